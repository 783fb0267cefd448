#pragma once

#include "base/MemoryPreferenceStore.h"

#include <filesystem>

namespace Dovi::Engine {

/// The store in `preferences.json`. A file that cannot be read is kept under another name, never written over.
class FilePreferenceStore : public MemoryPreferenceStore {
public:
    /// Makes the folder if need be. Throws StoreError, with one line for the player, if nothing can be saved there.
    explicit FilePreferenceStore(const std::filesystem::path& dataFolder);

    void Save() override;

    const std::filesystem::path& File() const { return _file; }

private:
    void Load();
    void SetUnreadableFileAside();

    std::filesystem::path _file;
};

/// Where the desktop keeps this user's data for the named application. Throws StoreError if the user has no home.
std::filesystem::path UserDataFolder(std::string_view application);

} // namespace Dovi::Engine
