#include "engine/core/Random.h"

#include "engine/core/Shared.h"

#include <random>

namespace Dovi::Engine::Random {
namespace {

struct Sequence {
    std::mt19937 Next;
};

} // namespace

void Seed(std::uint32_t seed) {
    Shared<Sequence>().Next.seed(seed);
}

float Value() {
    // The standard distributions differ from one library to the next; the generator does not.
    return float(Shared<Sequence>().Next() >> 8) / float(1 << 24);
}

float Range(float least, float most) {
    return least + (most - least) * Value();
}

} // namespace Dovi::Engine::Random
