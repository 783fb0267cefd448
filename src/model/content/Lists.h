/*
 * Small helpers for searching, counting and joining lists. Counts and indices are plain `int`, so
 * they can be compared with negative markers such as `ActivityBoard::Unplaced`.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

/// The tables and the state's lists hold a few dozen entries each, so every lookup is a scan.
namespace Dovi::Adventure::Lists {

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// True for an empty list, so a caller that needs entries must check for them itself.
template <class List, class Test>
bool All(const List& list, Test test) {
    return std::all_of(std::begin(list), std::end(list), test);
}

/// The first entry whose `field` equals `key`, or null.
template <class List, class Field, class Key>
auto* FindBy(List& list, Field field, const Key& key) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.*field == key; });
    // Points into the list itself, so a vector that grows or loses entries can leave it dangling.
    // A const list gives a pointer to const.
    return found == list.end() ? nullptr : &*found;
}

template <class List>
auto* FindById(List& list, std::string_view id) {
    return FindBy(list, &List::value_type::Id, id);
}

// Keeps the first copy and its position, which lets `Boards::Match` use positions as slot numbers.
template <class T>
void AddOnce(std::vector<T>& list, T value) {
    if (!Contains(list, value))
        list.push_back(std::move(value));
}

// Copies entries in the order given and keeps duplicates.
template <class T>
std::vector<T> Join(std::initializer_list<std::vector<T>> lists) {
    std::vector<T> joined;
    for (const std::vector<T>& list : lists)
        joined.insert(joined.end(), list.begin(), list.end());
    return joined;
}

template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List>
bool HasIndex(const List& list, int index) {
    // The sign is tested too, so -1 is never an index, and an empty list has none.
    return index >= 0 && index < Count(list);
}

} // namespace Dovi::Adventure::Lists
