#pragma once

// Everything that game code uses of the engine.

#include "base/Log.h"
#include "engine/audio/Audio.h"
#include "engine/core/Host.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Resources.h"
#include "engine/input/InputActions.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Tween.h"
#include "engine/text/Font.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace Dovi {
using namespace Engine;
}
