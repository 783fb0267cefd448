#pragma once

#include <memory>

namespace Dovi::Engine {

namespace Detail {

void KeepWithApplication(std::shared_ptr<void> value);
void ReleaseShared();

template <class T>
inline T* sharedValue = nullptr;
} // namespace Detail

/// The application's one `T`, made on first use. This is where instances, registries and caches live instead of in
/// statics: they end with the application, so a test can close the game and open it again.
template <class T>
T& Shared() {
    if (!Detail::sharedValue<T>) {
        Detail::sharedValue<T> = new T();
        Detail::KeepWithApplication(std::shared_ptr<T>(Detail::sharedValue<T>, [](T* value) {
            delete value;
            Detail::sharedValue<T> = nullptr;
        }));
    }
    return *Detail::sharedValue<T>;
}

} // namespace Dovi::Engine
