/*
 * Keeps preferences in memory and mirrors them to one JSON file. Construction first proves that
 * the folder can be written to, then loads what is there; Save replaces the whole file with the
 * current values. File errors arrive as std::system_error, which the constructor and Save turn
 * into a StoreError with a message to show.
 */
#include "engine/storage/FilePreferenceStore.h"

#include "base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceJson.h"

#include <fmt/core.h>

#include <cstdlib>

namespace Dovi::Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Advice = "choose another folder with --data-dir";

/// Permission bits do not tell of a full or read-only disk; only writing does.
void ProveWritable(const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path probe = folder / ".writable";
    ReplaceFile(probe, "yes");
    fs::remove(probe);
}

bool NameIsTaken(const fs::path& path) {
    // Looks at the link itself, so a symbolic link that leads nowhere still counts as taken.
    return fs::exists(fs::symlink_status(path));
}

std::optional<fs::path> FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty or relative value counts as unset, since it would depend on the working directory.
    if (!value || !fs::path(value).is_absolute())
        return std::nullopt;
    return value;
}

} // namespace

FilePreferenceStore::FilePreferenceStore(const fs::path& dataFolder) : _file(dataFolder / "preferences.json") {
    try {
        ProveWritable(dataFolder);
        Load();
    } catch (const std::system_error& error) {
        throw StoreError(fmt::format("Cannot write to the data folder {} ({}); {}.", dataFolder.string(),
                                     error.code().message(), Advice));
    }
}

void FilePreferenceStore::Save() {
    try {
        ReplaceFile(_file, WritePreferenceJson(All()));
    } catch (const std::system_error& error) {
        throw StoreError(fmt::format("Cannot save to {} ({}).", _file.string(), error.code().message()));
    }
}

void FilePreferenceStore::Load() {
    if (!NameIsTaken(_file))
        return;
    const auto text = ReadWholeFile(_file);
    if (text && ReadPreferenceJson(*text, *this))
        return;

    // Reading may have failed halfway, with the good values already in the store. The old file is
    // moved away first, and then those values get a fresh one; if there are none, no file is
    // written.
    SetUnreadableFileAside();
    if (!All().empty())
        ReplaceFile(_file, WritePreferenceJson(All()));
}

void FilePreferenceStore::SetUnreadableFileAside() {
    fs::path kept = _file;
    // The first test finds the file itself, so numbering starts at 1 and goes on to the first free
    // name. A rename onto a taken name would destroy an earlier kept file.
    for (int number = 1; NameIsTaken(kept); ++number)
        kept.replace_filename(fmt::format("preferences.unreadable-{}.json", number));
    fs::rename(_file, kept);
    Log::Warning(fmt::format("{} could not be read; it is kept as {}.", _file.string(), kept.filename().string()));
}

fs::path UserDataFolder(std::string_view application) {
    if (const auto data = FolderFromEnvironment("XDG_DATA_HOME"))
        return *data / application;
    if (const auto home = FolderFromEnvironment("HOME"))
        return *home / ".local/share" / application;
    throw StoreError(fmt::format("There is no home folder to save in; {}.", Advice));
}

} // namespace Dovi::Engine
