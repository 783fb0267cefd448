#include "Allocations.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::int64_t> allocations = 0, liveBytes = 0;

// Each block carries its size in front of it, so that an unsized delete can give it back. The header keeps the
// alignment that `new` promises.
constexpr std::size_t Header = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
static_assert(Header >= sizeof(std::size_t));

} // namespace

// Not inlined, or the compiler would see `free` paired with `new` and object.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (auto* block = static_cast<std::byte*>(std::malloc(Header + std::max<std::size_t>(size, 1)))) {
        *reinterpret_cast<std::size_t*>(block) = size;
        liveBytes.fetch_add(std::int64_t(size), std::memory_order_relaxed);
        return block + Header;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    if (!memory)
        return;
    std::byte* block = static_cast<std::byte*>(memory) - Header;
    liveBytes.fetch_sub(std::int64_t(*reinterpret_cast<std::size_t*>(block)), std::memory_order_relaxed);
    std::free(block);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}

std::int64_t Dovi::Bench::Allocations() {
    return allocations;
}

std::int64_t Dovi::Bench::LiveBytes() {
    return liveBytes;
}
