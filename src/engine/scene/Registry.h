#pragma once

#include "engine/core/Shared.h"

#include <algorithm>
#include <vector>

namespace Dovi::Engine {

/// The enabled components of one class, oldest first. A class adds itself in `OnEnable` and leaves in `OnDisable`.
template <class T>
class Registry {
public:
    static const std::vector<T*>& All() { return Members(); }
    static T* Newest() { return Members().empty() ? nullptr : Members().back(); }
    static void Add(T& member) { Members().push_back(&member); }
    static void Remove(T& member) {
        auto& members = Members();
        if (const auto found = std::find(members.rbegin(), members.rend(), &member); found != members.rend())
            members.erase(std::next(found).base());
    }
    static void Clear() { Members().clear(); }

private:
    static std::vector<T*>& Members() { return Shared<Registry>()._members; }

    std::vector<T*> _members;
};

} // namespace Dovi::Engine
