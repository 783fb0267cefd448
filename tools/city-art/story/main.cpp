/*
 * Paints every picture in a table, reduces its colours and saves it as a PNG under the assets
 * folder, then writes a JSON index of some of them. RunGenerator receives DrawAll, which spreads
 * the table over four threads. They share only constant data, so drawing functions must not change
 * common state.
 */
#include "common/ColorCount.h"
#include "common/Generator.h"
#include "common/Png.h"
#include "story/pictures/Pictures.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <future>
#include <string>

namespace {

using namespace Dovi::Art;
using namespace Dovi::Art::Story;

struct Picture {
    const char* Name;
    Canvas (*Draw)();
    /// Few colours bind a picture together, and keep its file small.
    int Colors = 112;
};

// A name is both the output path without its extension and the source of the library key, so it
// must be unique. Entries with no third value use 112 colours.
constexpr Picture Pictures[] = {
    {"Menu/Town", MenuTown, 160},
    {"Menu/Foreground", MenuForeground},
    {"Menu/Logo", Logo},
    {"Menu/Chapter1", ArrivalCard},
    {"Menu/Chapter2", LoanCard},
    {"Menu/Chapter3", GamblingCard},
    {"Menu/Chapter4", DeceitCard},
    {"Menu/Chapter5", PyramidCard},
    {"Story/panel_tiba", Platform},
    {"Story/stasiun_depan", StationFront},
    {"Story/cerita_pasar", Market},
    {"Story/cerita_kafe", CafeStreet},
    {"Story/cerita_pusat", TownSquare},
    {"Story/cerita_kampus", Campus},
    {"Story/cerita_taman", Park},
    {"Story/warung_depan", WarungFront},
    {"Story/warung_dalam", WarungRoom},
    {"Story/warung_dapur", WarungKitchen},
    {"Story/warung_sambut", WarungWelcome},
    {"Story/warung_antar", WarungServing},
    {"Story/warung_raka", WarungOffer},
    {"Story/kos_kamar", KosRoom},
    {"Story/kos_halaman", KosYard},
    {"Story/Promotion", PromotionPoster},
    {"Story/Radio", Radio},
    {"Story/Evidence", Evidence},
    {"Cutscenes/Train", TrainCrossing},
    {"Cutscenes/Notebook", TrainWindow},
    {"Cutscenes/WarungNight", WarungAtNight},
    {"Cutscenes/KosNight", KosAtNight},
    {"Cutscenes/Dimas", DimasAwake},
    {"Cutscenes/LoanOffer", LoanOffer},
};

constexpr std::size_t Painters = 4;

/// The game's index of the pictures that story scenes ask for by key, which are those named in lower case.
void WriteLibrary(const std::filesystem::path& assets) {
    constexpr std::string_view Folder = "Story/";
    nlohmann::json library;
    // "Story/kos_kamar" is stored under "kos_kamar" with its full name as the value, while
    // "Story/Promotion" is passed over for its capital.
    for (const Picture& picture : Pictures)
        if (const std::string name = picture.Name; name.starts_with(Folder) && std::islower(name[Folder.size()]))
            library[name.substr(Folder.size())] = name;
    std::ofstream file(assets / "Story/StoryArt.json");
    // If the file did not open, its fail bit is already set and this call throws at once.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file << library.dump(2) << std::endl;
}

void DrawAll(const std::filesystem::path& assets) {
    std::vector<std::future<void>> painters;
    for (std::size_t first = 0; first < Painters; ++first)
        painters.push_back(std::async(std::launch::async, [&assets, first] {
            // Each painter strides by four from its own start, so painter 1 takes 1, 5, 9 and no
            // picture is drawn twice.
            for (std::size_t index = first; index < std::size(Pictures); index += Painters) {
                const Picture& picture = Pictures[index];
                SavePng(Quantized(picture.Draw(), picture.Colors), assets / (std::string(picture.Name) + ".png"));
            }
        }));
    // Waiting here also rethrows a painter's exception, so the index is not written after a failed
    // picture.
    for (auto& painter : painters)
        painter.get();
    WriteLibrary(assets);
}

} // namespace

int main(int argc, char** argv) {
    return RunGenerator(argc, argv, DrawAll);
}
