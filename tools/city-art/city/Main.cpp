/*
 * Generates the town's pictures and layout files into an assets folder. `Generate` gathers streets
 * and rooms into one `Town`, saves the pictures of each place and of the phone map, and leaves the
 * layouts to `SaveLayouts`.
 */
#include "city/LayoutFiles.h"
#include "city/rooms/Rooms.h"
#include "city/streets/Streets.h"
#include "common/ColorCount.h"
#include "common/Generator.h"
#include "common/Png.h"

namespace Dovi::Art::City {
namespace {

/// The dark hides the difference, and the files are smaller.
constexpr int NightColors = 96;

void SavePictures(const Place& place, const std::filesystem::path& assets) {
    const Layout& layout = place.Plan();
    // The same test by which `SaveLayouts` sorts places into its two files, so pictures and layout
    // end up in the same folder.
    const std::filesystem::path folder = assets / (layout.WorldCenter ? "Areas" : "Kota");
    SavePng(Quantized(place.DayPicture()), folder / (layout.File + ".png"));
    // Outdoor night pictures are computed from the props; a room has one only if it painted its
    // own, and otherwise gets no night file.
    if (layout.Outdoors) {
        const Night night = place.NightPictures();
        SavePng(Quantized(night.Picture, NightColors), folder / (layout.File + "_Malam.png"));
        SavePng(Quantized(night.Lamps, NightColors), folder / (layout.File + "_Lampu.png"));
    } else if (const std::optional<Canvas>& night = place.RoomNight()) {
        SavePng(Quantized(*night, NightColors), folder / (layout.File + "_Malam.png"));
    }
    for (const Spot& spot : layout.Spots)
        if (!spot.File.empty())
            SavePng(spot.Picture, folder / (spot.File + ".png"));
}

void Generate(const std::filesystem::path& assets) {
    Town town{.Places = Streets(), .Roads = Roads(), .Map = DrawPhoneMap()};
    // The rooms are moved out of the temporary list, which lives until the loop ends.
    for (Place& room : Rooms())
        town.Places.push_back(std::move(room));

    for (const Place& place : town.Places)
        SavePictures(place, assets);
    SavePng(Quantized(town.Map.Picture), assets / "Kota/PhoneMap.png");
    SaveLayouts(town, assets);
}

} // namespace
} // namespace Dovi::Art::City

int main(int argc, char** argv) {
    return Dovi::Art::RunGenerator(argc, argv, Dovi::Art::City::Generate);
}
