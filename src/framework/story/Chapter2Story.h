#pragma once

#include "engine/Engine.h"
#include "framework/core/SceneNames.h"
#include "framework/player/IInteractable.h"

namespace Dovi::World {

/// Chapter 2 has no scripted story of its own: this sends the player on to its adventure, with no fade.
class Chapter2StoryController : public Component {
public:
    void RequestConversation() { Scenes::Load(Core::SceneNames::SceneFor(2)); }

private:
    void Start() override { RequestConversation(); }
};

class Chapter2StoryPoint : public Component, public Characters::IInteractable {
public:
    explicit Chapter2StoryPoint(Handle<Chapter2StoryController> story = nullptr) : _story(story) {}

    void Interact() override {
        if (_story)
            _story->RequestConversation();
    }

private:
    Handle<Chapter2StoryController> _story;
};

} // namespace Dovi::World
