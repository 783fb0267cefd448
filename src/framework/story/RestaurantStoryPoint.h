#pragma once

#include "framework/player/IInteractable.h"
#include "framework/story/RestaurantStoryTrigger.h"

namespace Dovi::World {

/// A place in the warung that moves its story on. Without a story of its own it looks for the scene's.
class RestaurantStoryPoint : public Component, public Characters::IInteractable {
public:
    enum class PointType { Cashier, Seat, Menu };

    explicit RestaurantStoryPoint(PointType pointType, Handle<RestaurantStoryTrigger> story = nullptr)
        : _story(story), _pointType(pointType) {}

    void Interact() override {
        if (!_story)
            _story = Scenes::Find<RestaurantStoryTrigger>();
        if (!_story)
            return Log::Warning("[Dovi] RestaurantStoryTrigger tidak ditemukan.");
        switch (_pointType) {
        case PointType::Cashier: return _story->RequestOrder();
        case PointType::Seat: return _story->RequestSeat();
        case PointType::Menu: return _story->RequestMenu();
        }
    }

private:
    Handle<RestaurantStoryTrigger> _story;
    PointType _pointType;
};

} // namespace Dovi::World
