#include "engine/storage/Files.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace Dovi::Engine {
namespace {

namespace fs = std::filesystem;

/// Standard streams can neither flush to the disk nor say why they failed.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : _descriptor(Checked(open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    void Read(std::string& bytes) {
        std::size_t filled = 0;
        while (const auto count = Checked(read(_descriptor, bytes.data() + filled, bytes.size() - filled)))
            filled += count;
        bytes.resize(filled);
    }

    void Write(std::string_view bytes) {
        while (!bytes.empty())
            bytes.remove_prefix(Checked(write(_descriptor, bytes.data(), bytes.size())));
    }

    void FlushToDisk() {
        // Some file systems have no way to flush a folder, and need none.
        if (fsync(_descriptor) != 0 && errno != EINVAL)
            Checked(-1);
    }

private:
    template <class Result>
    static Result Checked(Result result) {
        if (result < 0)
            throw std::system_error(errno, std::generic_category());
        return result;
    }

    int _descriptor;
};

} // namespace

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    try {
        std::string contents(fs::file_size(file), '\0');
        OpenFile(file, O_RDONLY).Read(contents);
        return contents;
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

void ReplaceFile(const fs::path& file, std::string_view contents) {
    // Named by process, so that two copies of the game never write into one file.
    const fs::path draft = file.string() + '.' + std::to_string(getpid()) + ".tmp";
    try {
        OpenFile output(draft, O_WRONLY | O_CREAT | O_TRUNC);
        output.Write(contents);
        output.FlushToDisk();
        fs::rename(draft, file);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
    OpenFile(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).FlushToDisk();
}

} // namespace Dovi::Engine
