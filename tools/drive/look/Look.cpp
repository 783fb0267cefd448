/*
 * Describes the present state of the game as JSON, for the driver to send after each command.
 * `Look` gathers it from the active scene, the adventure's chapter, the player and the engine's
 * inspection of texts and buttons. It runs no frames, and copes with screens that have no chapter
 * or player: names are then empty strings and positions null.
 */
#include "look/Look.h"

#include "adventure/AdventureGame.h"
#include "adventure/ChapterFeatures.h"
#include "engine/platform/Inspection.h"
#include "framework/camera/CameraBounds.h"
#include "framework/world/SceneDoor.h"

namespace Dovi::Drive {
namespace {

using Json = nlohmann::ordered_json;

// Left, top, width and height, not two corners.
Json ToJson(Rect area) {
    return {RoundToInt(area.Min.x), RoundToInt(area.Min.y), RoundToInt(area.Width()), RoundToInt(area.Height())};
}

// Keeps three decimals: 1.23456 becomes 1235 and then 1.235. Dividing by a double avoids the long
// tail of digits that a float would print.
Json ToJson(Vec2 point) {
    return {RoundToInt(point.x * 1000) / 1000.0, RoundToInt(point.y * 1000) / 1000.0};
}

Json PlayerPosition() {
    const auto* player = Player::PlayerController::Find();
    return player ? ToJson(player->Body().Position()) : Json();
}

// Null when there is no adventure or it has no features, so callers must check.
const Adventure::ChapterFeatures* Chapter() {
    const auto* game = Adventure::AdventureGame::Instance();
    return game ? game->Features() : nullptr;
}

Json Thing(const char* kind, std::string_view name, const Component& component) {
    return {{"kind", kind}, {"name", name}, {"at", ToJson(component.Owner().Position())}};
}

Json Things() {
    Json things = Json::array();
    const auto* player = Player::PlayerController::Find();
    if (!player)
        return things;
    // Only things within the same camera bounds as the player are listed. If the player is in
    // none, this is null and matches things that are in none either.
    const auto* area = Core::CameraBounds::FindContaining(player->Body().Position());
    for (const Component* component : Scenes::FindAll<Component>()) {
        // Doors are found by their own type, so they are listed whether or not they are
        // interactable.
        const auto* door = dynamic_cast<const World::SceneDoor*>(component);
        const bool isThing = door || dynamic_cast<const Characters::IInteractable*>(component);
        if (!isThing || !component->IsEnabled() ||
            Core::CameraBounds::FindContaining(component->Owner().Position()) != area)
            continue;
        // The order decides the name: a point goes by its target, a bound door by the area it
        // leads to while there is a chapter, and the rest by their owner's name.
        if (const auto* point = dynamic_cast<const Adventure::AdventurePoint*>(component))
            things.push_back(Thing("point", point->Target, *point));
        else if (door && door->IsBound() && Chapter())
            things.push_back(Thing("door", Chapter()->Session.AreaName(door->DestinationArea()), *door));
        else
            things.push_back(Thing(door ? "door" : "object", component->Owner().Name, *component));
    }
    return things;
}

Json Texts() {
    Json texts = Json::array();
    // Sizes keep one decimal: 17.96 becomes 180 and then 18.0.
    for (const SeenText& text : Inspection::Texts())
        texts.push_back({{"text", text.Content},
                         {"rect", ToJson(text.Area)},
                         {"size", RoundToInt(text.Size * 10) / 10.0},
                         {"fits", text.Fits}});
    return texts;
}

Json Buttons() {
    Json buttons = Json::array();
    // `enabled` tells whether a press would work now, so an enabled button that still ignores
    // presses shows as false.
    for (const SeenButton& button : Inspection::Buttons())
        buttons.push_back({{"label", button.Label},
                           {"rect", ToJson(button.Area)},
                           {"enabled", button.TakesPresses()},
                           {"focused", button.Focused}});
    return buttons;
}

} // namespace

Json Look() {
    const Adventure::ChapterFeatures* chapter = Chapter();
    // Null without a chapter, and also when the guide marks nothing.
    const GameObject* marked = chapter ? chapter->Guide.Marked() : nullptr;
    return {{"scene", Scenes::ActiveName()},
            {"screen", chapter ? Adventure::AdventureGame::Instance()->ScreenName() : ""},
            {"area", chapter ? chapter->Session.AreaName() : ""},
            {"player", PlayerPosition()},
            {"marker", marked ? ToJson(marked->Position()) : Json()},
            {"texts", Texts()},
            {"buttons", Buttons()},
            {"things", Things()}};
}

} // namespace Dovi::Drive
