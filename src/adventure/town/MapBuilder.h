#pragma once

#include "adventure/town/TownLayout.h"
#include "framework/world/SceneDoor.h"

/// What the town's maps and the hand-built areas are both made of.
namespace Dovi::Adventure::CityWorld {

inline constexpr Vec2 DoorTriggerSize{1.1f, 0.5f};

/// Where a map's picture lies in the world.
struct MapFrame {
    Rect Area;
    float PixelsPerUnit = 1;

    static Vec2 SizeOf(const Spec& spec, const MapSpec& map) {
        return Vec2(map.width, map.height) * float(spec.tile) / spec.ppu;
    }

    /// From a pixel of the picture to the world.
    Vec2 operator()(float x, float y) const { return Vec2(Area.Min.x, Area.Max.y) + Vec2(x, -y) / PixelsPerUnit; }
};

/// A picture that changes after dark. Either sprite may be none.
class NightSwap : public Component {
public:
    NightSwap(SpriteRenderer& renderer, Sprite day, Sprite night) : _renderer(renderer), _day(day), _night(night) {}

    void SetNight(bool night) const {
        if (_renderer)
            _renderer->Picture = night ? _night : _day;
    }

private:
    void OnEnable() override { Registry<NightSwap>::Add(*this); }
    void OnDisable() override { Registry<NightSwap>::Remove(*this); }

    Handle<SpriteRenderer> _renderer;
    Sprite _day, _night;
};

/// A root object with the map's pictures, from `folder`, and its camera area, floor and blockers.
GameObject& BuildMap(const MapSpec& map, const MapFrame& frame, std::string_view folder);

// These take world positions.
GameObject& AddMark(GameObject& parent, std::string name, Vec2 position);
World::SceneDoor& AddDoorTrigger(GameObject& parent, std::string name, Vec2 position, Vec2 size = DoorTriggerSize);

/// A bobbing arrow, with a label over it, above an entrance of that height.
GameObject& AddEntranceMarker(std::string_view mapArea, std::string_view label, Vec2 position, float height);

} // namespace Dovi::Adventure::CityWorld
