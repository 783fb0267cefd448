#include "engine/core/Shared.h"

#include <vector>

namespace Dovi::Engine::Detail {
namespace {

std::vector<std::shared_ptr<void>> kept;

} // namespace

void KeepWithApplication(std::shared_ptr<void> value) {
    kept.push_back(std::move(value));
}

void ReleaseShared() {
    // Newest first, and one at a time: a destructor may still ask for another value.
    while (!kept.empty()) {
        const std::shared_ptr<void> last = std::move(kept.back());
        kept.pop_back();
    }
}

} // namespace Dovi::Engine::Detail
