/*
 * Turns a map's spec into game objects: day and night pictures, camera limits, walkable triggers
 * and solid blockers. The smaller helpers add marks, door triggers and entrance arrows for callers
 * that place things in a map. Pixel rectangles pass through the map's frame to become world
 * positions, and `AddMark` then makes those relative to the parent.
 */
#include "adventure/town/MapBuilder.h"

#include "adventure/points/WorldLabel.h"
#include "framework/camera/CameraBounds.h"
#include "framework/floor/WalkableArea.h"
#include "interface/effects/FloatingPrompt.h"
#include "interface/kit/PixelSkin.h"

#include <fmt/format.h>

namespace Dovi::Adventure::CityWorld {
namespace {

// Added to the day picture's path, so "Kota/x" is joined by "Kota/x_Malam" and "Kota/x_Lampu".
constexpr char NightSuffix[] = "_Malam", LampsSuffix[] = "_Lampu";

/// How far the camera may look past a room's walls, so that its door and corners come out from under the HUD.
constexpr Vec2 RoomMargin{1.5f, 0.9f};

void AddNightSwap(SpriteRenderer& renderer, Sprite day, Sprite night) {
    renderer.Owner().AddComponent<NightSwap>(renderer, day, night);
}

void AddPictures(GameObject& map, const std::string& path, float pixelsPerUnit) {
    const Sprite day = Resources::LoadSprite(path, pixelsPerUnit);
    auto& picture = map.AddComponent<SpriteRenderer>(day);
    // Night pictures are optional; without one no swap is added and the day picture stays.
    if (const Sprite night = Resources::LoadSprite(path + NightSuffix, pixelsPerUnit))
        AddNightSwap(picture, day, night);

    // The night's light can only darken, so what glows is a picture of its own that the light leaves alone.
    if (const Sprite lamps = Resources::LoadSprite(path + LampsSuffix, pixelsPerUnit)) {
        // Starts with an empty sprite, which is also its day picture, so the lamps appear only at
        // night.
        auto& glow = map.AddChild("Lamps").AddComponent<SpriteRenderer>(Sprite(), 1);
        glow.Lit = false;
        AddNightSwap(glow, Sprite(), lamps);
    }
}

GameObject& AddBox(GameObject& map, std::string name, const PixelRect& rect, const MapFrame& frame, Contact contact) {
    // Pixel rows count downward and world heights upward, so the lower left corner comes from `y +
    // h`. A rectangle at (10, 20) sized 30 by 40 runs from pixel (10, 60) to (40, 20).
    const Rect area(frame(rect.x, rect.y + rect.h), frame(rect.x + rect.w, rect.y));
    GameObject& box = AddMark(map, std::move(name), area.Center());
    box.AddComponent<BoxCollider>(area.Size(), contact);
    return box;
}

} // namespace

GameObject& BuildMap(const MapSpec& map, const MapFrame& frame, std::string_view folder) {
    GameObject& object = GameObject::Create("Map " + map.area, frame.Area.Center());
    AddPictures(object, std::string(folder) + map.file, frame.PixelsPerUnit);
    // The bounds take half sizes: a room of 16 by 9 gets 8 + 1.5 by 4.5 + 0.9. Outdoors no margin
    // is added, which keeps the bounds to the map's own area.
    object.AddComponent<Core::CameraBounds>(frame.Area.Center(),
                                            frame.Area.Size() / 2.f + (map.outdoors ? Vec2(0) : RoomMargin));
    // Walkable parts are triggers, which do not stop movement; the blocks below are solid.
    for (const PixelRect& rect : map.walk)
        AddBox(object, "WalkableArea", rect, frame, Contact::Trigger).AddComponent<World::WalkableArea>();
    for (const PixelRect& rect : map.blocks)
        AddBox(object, "Blocker", rect, frame, Contact::Solid);
    return object;
}

GameObject& AddMark(GameObject& parent, std::string name, Vec2 position) {
    // Callers pass world positions, but a child is placed by its offset: under a parent at (100,
    // -66), a mark at (103, -64) gets (3, 2).
    return parent.AddChild(std::move(name), position - parent.Position());
}

World::SceneDoor& AddDoorTrigger(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
    GameObject& trigger = AddMark(parent, std::move(name), position);
    trigger.AddComponent<BoxCollider>(size, Contact::Trigger);
    // The door is returned without a destination, so the caller has to configure it, as `AddDoors`
    // does.
    return trigger.AddComponent<World::SceneDoor>();
}

GameObject& AddEntranceMarker(std::string_view mapArea, std::string_view label, Vec2 position, float height) {
    constexpr float ArrowScale = 1.4f;
    constexpr int ArrowOrder = 8020;
    const Sprite sprite = UI::PixelSkin::EntranceArrow();
    // The arrow's lower tip sits 0.12 above the given height. With height 2 and a sprite 0.5 high,
    // half the scaled arrow is 0.35, its centre is at 2.47 and the label goes to 3.0.
    const float halfArrow = ArrowScale * sprite.Bounds().Height() / 2, arrowY = height + 0.12f + halfArrow;

    GameObject& marker = GameObject::Create(fmt::format("Entrance {} {}", mapArea, label), position);
    GameObject& arrow = marker.AddChild("Arrow", {0, arrowY});
    arrow.SetLocalScale(ArrowScale);
    // Unlit, so the night's light does not darken the arrow.
    arrow.AddComponent<SpriteRenderer>(sprite, ArrowOrder).Lit = false;
    arrow.AddComponent<UI::FloatingPrompt>();
    WorldLabel(marker, label, arrowY + halfArrow + 0.18f, 0.45f, UI::PixelSkin::Cream);
    return marker;
}

} // namespace Dovi::Adventure::CityWorld
