/*
 * Converts preferences to JSON text and back. Reading is lenient by entry but strict in its
 * answer: good values reach the store even when a bad one beside them makes the result false.
 */
#include "engine/storage/PreferenceJson.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Dovi::Engine {
namespace {

using Json = nlohmann::json;

bool FitsAnInt(const Json& value) {
    using Limits = std::numeric_limits<int>;
    if (!value.is_number_integer())
        return false;
    // A double holds each int exactly, so the comparison is sound at both limits: 3000000000 is
    // refused here instead of being wrapped by the later conversion to int.
    const auto number = value.get<double>();
    return number >= Limits::min() && number <= Limits::max();
}

} // namespace

std::string WritePreferenceJson(const MemoryPreferenceStore::Values& values) {
    constexpr int Indent = 2;
    // Without this, an empty store would be written as null, which ReadPreferenceJson refuses.
    Json object = Json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    // One broken byte in a string must not cost the player every other value.
    return object.dump(Indent, ' ', false, Json::error_handler_t::replace) + '\n';
}

bool ReadPreferenceJson(std::string_view text, PreferenceStore& store) {
    const Json object = Json::parse(text, nullptr, false);
    if (!object.is_object())
        return false;

    bool understood = true;
    for (const auto& [key, value] : object.items()) {
        if (value.is_string())
            store.SetString(key, value.get_ref<const std::string&>());
        else if (FitsAnInt(value))
            store.SetInt(key, value.get<int>());
        else
            understood = false;
    }
    return understood;
}

} // namespace Dovi::Engine
