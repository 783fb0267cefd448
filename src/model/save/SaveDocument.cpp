/*
 * Turns the game state into JSON text and back, using one list of fields per record for both
 * directions. ToJson and FromJson choose at compile time between record, list and plain value, and
 * call themselves for whatever is nested. Reading parses without exceptions, takes the version by
 * itself, and limits the depth before it fills a state. A value of the wrong type or out of range
 * makes the whole state absent, while the version may still be known.
 */
#include "model/save/SaveDocument.h"

#include "model/content/Lists.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Dovi::Adventure::SaveDocument {
namespace {

// Reading uses the sorted kind of object, which grows without copying its values: a copy recurses as deep as the text
// nests.
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

/// A saved game goes four deep.
constexpr int MaxDepth = 16;

// Each record's fields are listed once, for reading and writing alike.

template <class Visit>
void Fields(const TaskProgress*, Visit&& visit) {
    // The unnamed pointer only selects the overload and is not read. The quoted names are the keys
    // in the saved text: if one is changed, older saves no longer supply that field and it keeps
    // its default.
    visit("Id", &TaskProgress::Id);
    visit("Step", &TaskProgress::Step);
    visit("Complete", &TaskProgress::Complete);
    visit("Choices", &TaskProgress::Choices);
    visit("Placements", &TaskProgress::Placements);
}

template <class Visit>
void Fields(const SideQuestProgress*, Visit&& visit) {
    visit("Id", &SideQuestProgress::Id);
    visit("Step", &SideQuestProgress::Step);
    visit("Complete", &SideQuestProgress::Complete);
    visit("Placements", &SideQuestProgress::Placements);
}

template <class Visit>
void Fields(const ItemStack*, Visit&& visit) {
    visit("Name", &ItemStack::Name);
    visit("Quantity", &ItemStack::Quantity);
}

template <class Visit>
void Fields(const NpcBond*, Visit&& visit) {
    visit("Npc", &NpcBond::Npc);
    visit("Hearts", &NpcBond::Hearts);
}

template <class Visit>
void Fields(const Holding*, Visit&& visit) {
    visit("Listing", &Holding::Listing);
    visit("Units", &Holding::Units);
    visit("StartDay", &Holding::StartDay);
    visit("PaidPeriods", &Holding::PaidPeriods);
}

template <class Visit>
void Fields(const AdventureState*, Visit&& visit) {
    // Keys are written in the order of these lines. ReadOnlySave is not among them, so that mark
    // is neither saved nor loaded.
    visit("Version", &AdventureState::Version);
    visit("Chapter", &AdventureState::Chapter);
    visit("Area", &AdventureState::Area);
    visit("Money", &AdventureState::Money);
    visit("Bank", &AdventureState::Bank);
    visit("HighestUnlocked", &AdventureState::HighestUnlocked);
    visit("TutorialStep", &AdventureState::TutorialStep);
    visit("Day", &AdventureState::Day);
    visit("RentPerDay", &AdventureState::RentPerDay);
    visit("HasPosition", &AdventureState::HasPosition);
    visit("X", &AdventureState::X);
    visit("Y", &AdventureState::Y);
    visit("IntroductionSeen", &AdventureState::IntroductionSeen);
    visit("Completed", &AdventureState::Completed);
    visit("CompletedChapters", &AdventureState::CompletedChapters);
    visit("Tasks", &AdventureState::Tasks);
    visit("Evidence", &AdventureState::Evidence);
    visit("Discoveries", &AdventureState::Discoveries);
    visit("SideQuests", &AdventureState::SideQuests);
    visit("Items", &AdventureState::Items);
    visit("Bonds", &AdventureState::Bonds);
    visit("PickedUp", &AdventureState::PickedUp);
    visit("SeenStories", &AdventureState::SeenStories);
    visit("Cards", &AdventureState::Cards);
    visit("Holdings", &AdventureState::Holdings);
    visit("Debt", &AdventureState::Debt);
    visit("DebtPrincipal", &AdventureState::DebtPrincipal);
    visit("DebtDay", &AdventureState::DebtDay);
    visit("DebtAccruedDay", &AdventureState::DebtAccruedDay);
    visit("DebtPaid", &AdventureState::DebtPaid);
    visit("PlaySeconds", &AdventureState::PlaySeconds);
}

// Strings, vectors and plain numbers are not aggregates, which is what tells them from records. A
// saved struct must therefore stay an aggregate: giving it a constructor would take it out of the
// record branch.
template <class T>
concept Record = std::is_aggregate_v<T>;

// A type without value_type, such as int, simply does not match. A string has one, but is not a
// vector of char, so it goes on to the plain values.
template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;

template <class T>
OrderedJson ToJson(const T& value) {
    if constexpr (Record<T>) {
        OrderedJson object = OrderedJson::object();
        // The visitor receives a pointer to member, so the same field list serves any object of
        // that type.
        Fields(&value, [&](const char* name, auto field) { object[name] = ToJson(value.*field); });
        return object;
    } else if constexpr (List<T>) {
        OrderedJson array = OrderedJson::array();
        for (const auto& entry : value)
            array.push_back(ToJson(entry));
        return array;
    } else {
        return value;
    }
}

template <class T>
bool Holds(const Json& json) {
    // bool counts as an integral type in C++, so it has to be singled out before the number
    // branch. For an int, 2.0 is refused because it is not stored as an integer, and 3000000000
    // because it is above 2147483647. A float takes whole numbers too.
    if constexpr (std::is_same_v<T, bool>)
        return json.is_boolean();
    else if constexpr (std::is_same_v<T, std::string>)
        return json.is_string();
    else
        return (std::is_integral_v<T> ? json.is_number_integer() : json.is_number()) &&
               json.get<double>() >= std::numeric_limits<T>::lowest() &&
               json.get<double>() <= std::numeric_limits<T>::max();
}

template <class T>
bool FromJson(const Json& json, T& value) {
    if constexpr (Record<T>) {
        bool readable = json.is_object();
        Fields(&value, [&](const char* name, auto field) {
            // The visits cannot be cut short, so once readable is false it stays false and the
            // remaining fields are skipped. On anything but an object, find gives end, so no field
            // is touched.
            if (const auto found = json.find(name); readable && found != json.end())
                readable = FromJson(*found, value.*field);
        });
        return readable;
    } else if constexpr (List<T>) {
        // Entries are appended to what the list already holds, and reading stops at the first bad
        // one. The partly filled value is left as it is, for the caller to drop.
        return json.is_array() &&
               Lists::All(json, [&](const Json& entry) { return FromJson(entry, value.emplace_back()); });
    } else {
        // The check comes before the conversion because get_to throws on a wrong type and would
        // silently narrow a number that is too large.
        if (!Holds<T>(json))
            return false;
        json.get_to(value);
        return true;
    }
}

// Each object or array uses up one level, and plain values none. Starting from 16, sixteen nested
// levels pass and a seventeenth fails, which also bounds this function's own recursion.
bool Shallow(const Json& json, int depthLeft) {
    return !json.is_structured() ||
           (depthLeft > 0 && Lists::All(json, [&](const Json& inner) { return Shallow(inner, depthLeft - 1); }));
}

} // namespace

Contents Read(std::string_view json) {
    // The parser takes a zero byte for the end, and would overlook whatever damage follows it.
    if (json.find('\0') != std::string_view::npos)
        return {};
    // Text that cannot be parsed gives a discarded value instead of an exception. It has no
    // members and is not an object, so both parts of the result stay absent.
    const Json document = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    Contents contents;
    if (const auto version = document.find("Version"); version != document.end() && Holds<int>(*version))
        contents.Version = version->get<int>();
    // Shallow has to run first, since FromJson sets no limit of its own. The state is handed over
    // only when every field was readable.
    if (AdventureState state; Shallow(document, MaxDepth) && FromJson(document, state))
        contents.State = std::move(state);
    return contents;
}

std::string Write(const AdventureState& state) {
    return ToJson(state).dump();
}

} // namespace Dovi::Adventure::SaveDocument
