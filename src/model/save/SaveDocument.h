#pragma once

#include "model/rules/AdventureState.h"

/// The state as JSON, field for field. Whether it makes sense is not asked here.
namespace Dovi::Adventure::SaveDocument {

struct Contents {
    /// Read by itself, since a newer game may have changed the shape of everything else.
    std::optional<int> Version;
    /// Absent when any field is not of its type. A missing field keeps its default, and an unknown one is skipped.
    std::optional<AdventureState> State;
};

Contents Read(std::string_view json);
std::string Write(const AdventureState& state);

} // namespace Dovi::Adventure::SaveDocument
