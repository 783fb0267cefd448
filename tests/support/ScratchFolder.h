/*
 * Gives a test its own directory on disk: the constructor makes it, Write puts files in it by
 * name, and the destructor removes the tree.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace Dovi::Testing {

/// An empty folder that goes, with everything in it, when the test ends.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "dovi-test-XXXXXX";
        // mkdtemp replaces the six X's in place, so it needs a writable buffer, which afterwards
        // holds the real name.
        if (!mkdtemp(name.data()))
            throw std::runtime_error("Cannot make " + name);
        _path = name;
    }
    // A copy's destructor would delete the folder while the original still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(_path); }

    const std::filesystem::path& Path() const { return _path; }

    void Write(const std::string& name, std::string_view contents) const {
        std::ofstream(_path / name, std::ios::binary) << contents;
    }

private:
    std::filesystem::path _path;
};

} // namespace Dovi::Testing
