#pragma once

// Everything a room is furnished from.
#include "city/rooms/kit/Bystanders.h"
#include "city/rooms/kit/Fixtures.h"
#include "city/rooms/kit/Food.h"
#include "city/rooms/kit/Furniture.h"
#include "city/rooms/kit/Plants.h"
#include "city/rooms/kit/Room.h"
#include "city/rooms/kit/Shelving.h"
#include "city/rooms/kit/Things.h"
#include "common/Lettering.h"
