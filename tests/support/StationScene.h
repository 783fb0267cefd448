#pragma once

#include "framework/camera/CameraBounds.h"
#include "scenes/pieces/Pieces.h"
#include "scenes/pieces/WorldPieces.h"

#include <nlohmann/json.hpp>

namespace Dovi::Testing {

/// One map of the town's layout files, placed in the world.
struct MapLayout {
    static constexpr float Tile = 16;

    nlohmann::json Data;
    Vec2 Center{0};

    static MapLayout Area(std::string_view name) {
        const auto file = nlohmann::json::parse(Resources::LoadText("Areas/areas").value());
        for (const auto& area : file.at("areas"))
            if (area.at("area").get<std::string>() == name)
                return {area, Pair(area, "centerX", "centerY")};
        throw std::out_of_range("No such area.");
    }

    static Vec2 Pair(const nlohmann::json& record, const char* x = "x", const char* y = "y") {
        return {record.at(x).get<float>(), record.at(y).get<float>()};
    }

    Vec2 Size() const { return Pair(Data, "width", "height") * Tile / Authored::Cast::PixelsPerUnit; }
    Vec2 World(Vec2 pixel) const {
        return Center + (pixel / Authored::Cast::PixelsPerUnit - Size() / 2.f) * Vec2(1, -1);
    }
    Vec2 Spawn() const { return World(Pair(Data, "spawnX", "spawnY")); }

    Vec2 Spot(std::string_view name) const {
        for (const auto& spot : Data.at("spots"))
            if (spot.at("name").get<std::string>() == name)
                return World(Pair(spot));
        throw std::out_of_range("No such spot.");
    }

    Rect Box(const nlohmann::json& box) const {
        const Vec2 corner = Pair(box), size = Pair(box, "w", "h");
        return {World(corner + Vec2(0, size.y)), World(corner + Vec2(size.x, 0))};
    }

    void Build(const std::string& folder) const {
        GameObject& map = GameObject::Create("Map", Center);
        map.AddComponent<SpriteRenderer>(
            Resources::LoadSprite(folder + Data.at("file").get<std::string>(), Authored::Cast::PixelsPerUnit));
        map.AddComponent<Core::CameraBounds>(Center, Size() / 2.f);
        for (const auto& box : Data.at("walk"))
            Authored::AddFloor(Box(box));
        for (const auto& box : Data.at("blocks"))
            Authored::AddBlocker(Box(box));
    }
};

/// The station and its forecourt with no chapter running: every piece of the framework, on its own.
inline void BuildStationScene() {
    using namespace Authored;
    const MapLayout hall = MapLayout::Area("Dalam stasiun"), forecourt = MapLayout::Area("Depan stasiun");
    AddWorldServices();
    AddDialogueBox();
    AddFadeCard();
    AddAtmPanel();
    AddTravelConfirmation();
    hall.Build("Areas/");
    forecourt.Build("Areas/");

    const auto& exit = hall.Data.at("doors").at(0);
    AddDoor("Pintu keluar", hall.World(MapLayout::Pair(exit)), forecourt.World(MapLayout::Pair(exit, "tx", "ty")),
            "Keluar ke Depan stasiun?");
    AddNpc(Person::BuSiti, hall.Spot("Dimas"),
           Dialogue::MakeDialogue({
               {.SpeakerName = "Bu Siti", .Text = "Baru turun dari kereta, Nak? Pasti lapar."},
               {.SpeakerName = "Bu Siti",
                .Text = "Mau yang mana?",
                .Choices = {{.ChoiceText = "Nasi ayam", .NextLineIndex = 2, .MoneyCost = 22'000},
                            {.ChoiceText = "Bakso", .NextLineIndex = 2, .AffinityChange = 10, .MoneyCost = 12'000}}},
               {.SpeakerName = "Bu Siti", .Text = "Selamat makan!"},
           }));
    AddCat(hall.Spot("Cat"));
    AddCoin(hall.Spot("Coin"));
    AddVoucher(hall.Spot("Voucher"));
    AddAtm(hall.Spot("Atm"));
    AddPlayer(hall.Spawn());
}

} // namespace Dovi::Testing
