/*
 * Turns the plans of all places into the two JSON files that `SaveLayouts` writes. A place with a
 * world centre becomes an area and any other a map; both share `PlaceJson`, which looks up where
 * each door lands by finding the door back. `Save` then writes each document through `Print`,
 * which decides the line breaks.
 */
#include "city/LayoutFiles.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <utility>

namespace Dovi::Art::City {
namespace {

using Json = nlohmann::ordered_json;

// Starting from `Json::array()` matters for empty input: a default `Json` is null, and the file
// would say `null` instead of `[]`.
template <class Items, class Convert>
Json ListOf(const Items& items, Convert convert) {
    Json list = Json::array();
    for (const auto& item : items)
        list.push_back(convert(item));
    return list;
}

Json BoxJson(Box box) {
    return {{"x", box.X}, {"y", box.Y}, {"w", box.W}, {"h", box.H}};
}

// A door from A to B lands at the `Arrival` of B's door back to A. If B has several doors to A,
// the first one found is used for all of them.
Point Landing(const Town& town, const Layout& from, const Door& door) {
    for (const Place& place : town.Places)
        for (const Door& back : place.Plan().Doors)
            if (place.Plan().Area == door.To && back.To == from.Area)
                return back.Arrival;
    throw std::runtime_error("no door leads back from " + door.To + " to " + from.Area);
}

Json PlaceJson(const Town& town, const Layout& layout) {
    // The return type is spelled out because a braced list gives the compiler nothing to deduce it
    // from.
    const auto doorJson = [&](const Door& door) -> Json {
        const Point landing = Landing(town, layout, door);
        return {{"label", door.Label}, {"area", door.To}, {"x", door.At.X}, {"y", door.At.Y},
                {"h", door.Height},    {"tx", landing.X}, {"ty", landing.Y}};
    };
    return {{"area", layout.Area},
            {"file", layout.File},
            {"width", layout.TilesWide},
            {"height", layout.TilesHigh},
            {"spawnX", layout.Spawn.X},
            {"spawnY", layout.Spawn.Y},
            {"walk", ListOf(layout.Walk, BoxJson)},
            {"blocks", ListOf(layout.Blocks, BoxJson)},
            {"doors", ListOf(layout.Doors, doorJson)},
            {"outdoors", layout.Outdoors}};
}

Json MapJson(const Town& town, const Layout& layout) {
    // The id is the file name up to its first underscore, so `a_b_c` gives `a`. Without an
    // underscore `find` returns `npos` and the whole name is used. Set first, it also comes first
    // in the file, as `ordered_json` keeps the order of insertion.
    Json map = {{"id", layout.File.substr(0, layout.File.find('_'))}};
    map.update(PlaceJson(town, layout));
    map["npcs"] = ListOf(layout.Spots, [](const Spot& spot) -> Json {
        return {{"id", spot.Name}, {"x", spot.At.X}, {"y", spot.At.Y}};
    });
    return map;
}

Json AreaJson(const Town& town, const Layout& layout) {
    Json area = PlaceJson(town, layout);
    // `WorldCenter` is read unchecked, so this may be called only for a layout that has one.
    // `SaveLayouts` tests for that.
    area["centerX"] = layout.WorldCenter->X;
    area["centerY"] = layout.WorldCenter->Y;
    area["spots"] = ListOf(layout.Spots, [](const Spot& spot) -> Json {
        return {{"name", spot.Name},
                {"x", spot.At.X},
                {"y", spot.At.Y},
                {"person", spot.Person},
                {"picture", spot.File.empty() ? "" : "Areas/" + spot.File}};
    });
    return area;
}

/// One record a line, so that moving a bench changes one line of the file.
void Print(std::ostream& out, const Json& value, const std::string& indent) {
    // A value with no arrays or objects inside goes on one line, such as `{"x":1,"y":2}`. Plain
    // values and empty lists also end here, which stops the recursion.
    if (std::none_of(value.begin(), value.end(), [](const Json& item) { return item.is_structured(); })) {
        out << value.dump();
        return;
    }
    const char* separator = value.is_array() ? "[" : "{";
    for (const auto& item : value.items()) {
        // The first pass prints the opening bracket and leaves a comma behind for the later ones,
        // so no comma trails the last item.
        out << std::exchange(separator, ",") << '\n' << indent << ' ';
        if (value.is_object())
            out << '"' << item.key() << "\": ";
        Print(out, item.value(), indent + ' ');
    }
    out << '\n' << indent << (value.is_array() ? ']' : '}');
}

void Save(const Json& document, const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    Print(file, document, "");
    // Flushing before the test brings out errors in buffered output, such as a full disk. The
    // stream's destructor would swallow them.
    if (!(file << '\n' << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

void SaveLayouts(const Town& town, const std::filesystem::path& assets) {
    Json maps = Json::array(), areas = Json::array();
    for (const Place& place : town.Places) {
        if (place.Plan().WorldCenter)
            areas.push_back(AreaJson(town, place.Plan()));
        else
            maps.push_back(MapJson(town, place.Plan()));
    }
    const auto pinJson = [](const Pin& pin) -> Json {
        return {{"area", pin.Area}, {"x", pin.At.X}, {"y", pin.At.Y}, {"up", pin.LabelAbove}};
    };
    const auto roadJson = [](const Road& road) -> Json { return {{"west", road.West}, {"east", road.East}}; };

    // Some chapter has a task in every hand-built area, so none is retired or given a door from the town instead.
    Save({{"tile", Tile},
          {"mapWidth", town.Map.Picture.Width()},
          {"mapHeight", town.Map.Picture.Height()},
          {"ppu", PixelsPerUnit},
          {"maps", maps},
          {"pins", ListOf(town.Map.Pins, pinJson)},
          {"roads", ListOf(town.Roads, roadJson)},
          {"sceneDoors", Json::array()},
          {"retired", Json::array()},
          {"hiddenProps", Json::array()}},
         assets / "Kota/city.json");
    Save({{"tile", Tile}, {"ppu", PixelsPerUnit}, {"areas", areas}}, assets / "Areas/areas.json");
}

} // namespace Dovi::Art::City
