#include "look/Look.h"

#include "engine/Engine.h"
#include "engine/platform/Inspection.h"
#include "framework/camera/CameraBounds.h"
#include "framework/world/SceneDoor.h"

namespace Dovi::Drive {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(Rect area) {
    return {RoundToInt(area.Min.x), RoundToInt(area.Min.y), RoundToInt(area.Width()), RoundToInt(area.Height())};
}

Json ToJson(Vec2 point) {
    return {RoundToInt(point.x * 1000) / 1000.0, RoundToInt(point.y * 1000) / 1000.0};
}

Json PlayerPosition() {
    const auto* player = Player::PlayerController::Find();
    return player ? ToJson(player->Body().Position()) : Json();
}

Json Things() {
    Json things = Json::array();
    const auto* player = Player::PlayerController::Find();
    if (!player)
        return things;
    const auto* area = Core::CameraBounds::FindContaining(player->Body().Position());
    for (const Component* component : Scenes::FindAll<Component>()) {
        const bool isDoor = dynamic_cast<const World::SceneDoor*>(component);
        if (!component->IsEnabled() || !(isDoor || dynamic_cast<const Characters::IInteractable*>(component)))
            continue;
        const GameObject& object = component->Owner();
        if (Core::CameraBounds::FindContaining(object.Position()) == area)
            things.push_back(
                {{"kind", isDoor ? "door" : "object"}, {"name", object.Name}, {"at", ToJson(object.Position())}});
    }
    return things;
}

Json Texts() {
    Json texts = Json::array();
    for (const SeenText& text : Inspection::Texts())
        texts.push_back({{"text", text.Content},
                         {"rect", ToJson(text.Area)},
                         {"size", RoundToInt(text.Size * 10) / 10.0},
                         {"fits", text.Fits}});
    return texts;
}

Json Buttons() {
    Json buttons = Json::array();
    for (const SeenButton& button : Inspection::Buttons())
        buttons.push_back({{"label", button.Label},
                           {"rect", ToJson(button.Area)},
                           {"enabled", button.Enabled},
                           {"focused", button.Focused}});
    return buttons;
}

} // namespace

Json Look() {
    return {{"scene", Scenes::ActiveName()}, {"screen", ""},      {"area", ""},
            {"player", PlayerPosition()},    {"marker", nullptr}, {"texts", Texts()},
            {"buttons", Buttons()},          {"things", Things()}};
}

} // namespace Dovi::Drive
