/*
 * Runs the file-backed preference store against a real scratch folder, where tests write or save a
 * preferences file and mostly open a second store on the same folder to see what reached the disk.
 * Leftover files are counted as well, since a save or a failed read may create extra ones. The
 * fixture listens to the log for its whole life, so a test can state how many messages its steps
 * caused.
 */
#include "engine/storage/FilePreferenceStore.h"

#include "base/Log.h"
#include "engine/storage/Files.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

namespace Dovi::Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// No file may grow beyond a few bytes while this lives.
class FullDisk {
public:
    // A write past RLIMIT_FSIZE raises SIGXFSZ, which by default kills the process. With the
    // signal ignored the write fails with an error instead, and the test can go on.
    FullDisk() : _signalHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Lowers the soft limit alone: an unprivileged process could not raise the hard one again.
        const rlimit full{16, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        // The limit goes back first, so that it is never in force while the old handler is.
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _signalHandler);
    }

private:
    void (*_signalHandler)(int);
    rlimit _limit{};
};

class FileStore : public testing::Test {
protected:
    FilePreferenceStore Open() { return FilePreferenceStore(Folder.Path()); }
    std::optional<std::string> Contents(const std::string& name) { return ReadWholeFile(Folder.Path() / name); }
    auto FileCount() { return std::distance(std::filesystem::directory_iterator(Folder.Path()), {}); }

    Testing::ScratchFolder Folder;
    int Warnings = 0;
    // Declared after Warnings, so it is destroyed before the counter that its callback changes.
    Subscription Listening = Log::Listen([this](Log::Level, std::string_view) { ++Warnings; });
};

TEST_F(FileStore, KeepsWhatWasSavedAndNothingElse) {
    Folder.Write("preferences.json", R"({"gone": 1, "number": -2147483648})");
    auto store = Open();
    store.DeleteKey("gone");
    store.SetString("text", "{\"kas\": \"💧\"}\n");
    // The byte FF is never valid UTF-8, so it is expected back as the replacement character
    // U+FFFD.
    store.SetString("broken", "a\xff");
    store.Save();
    store.SetInt("unsaved", 1);

    const MemoryPreferenceStore::Values saved{
        {"number", -2147483647 - 1}, {"text", "{\"kas\": \"💧\"}\n"}, {"broken", "a\uFFFD"}};
    EXPECT_EQ(Open().All(), saved);
    EXPECT_EQ(FileCount(), 1);
    EXPECT_EQ(Warnings, 0);
}

TEST_F(FileStore, ASaveThatRunsOutOfRoomIsReportedAndLeavesTheLastOneWhole) {
    auto store = Open();
    store.SetInt("day", 1);
    store.Save();
    store.SetInt("day", 2);
    store.SetString("notes", std::string(100, 'x'));
    {
        const FullDisk full;
        EXPECT_THROW(store.Save(), StoreError);
    }
    EXPECT_EQ(FileCount(), 1);
    EXPECT_EQ(Open().GetInt("day"), 1);

    store.Save();
    EXPECT_EQ(Open().GetInt("day"), 2);
}

TEST_F(FileStore, EveryUnreadableFileIsKeptUnderANameOfItsOwn) {
    // Empty, cut short, not an object, out of range and fractional. 4294967297 is 2^32 + 1, which
    // would pass for 1 if it were cut to 32 bits.
    const std::string unreadable[] = {"", R"({"day": 1)", "[1]", R"({"day": 4294967297})", R"({"day": 1.5})"};
    for (const std::string& text : unreadable) {
        Folder.Write("preferences.json", text);
        auto store = Open();
        EXPECT_FALSE(store.HasKey("day")) << text;
        store.Save();
    }
    int number = 0;
    for (const std::string& text : unreadable)
        EXPECT_EQ(Contents("preferences.unreadable-" + std::to_string(++number) + ".json"), text);
    EXPECT_EQ(Warnings, number);
}

TEST_F(FileStore, OneOddValueDoesNotCostTheOthersEvenIfTheGameNeverSaves) {
    Folder.Write("preferences.json", R"({"day": 3, "odd": null})");
    // This store is dropped without a save, yet the next one must raise no second warning, so
    // opening alone has to leave a readable file.
    Open();
    EXPECT_EQ(Open().GetInt("day"), 3);
    EXPECT_THAT(Contents("preferences.unreadable-1.json").value(), HasSubstr("odd"));
    EXPECT_EQ(Warnings, 1);
}

TEST_F(FileStore, MakesItsFolderOrSaysWhatToDo) {
    EXPECT_NO_THROW(FilePreferenceStore(Folder.Path() / "new/deeper").Save());

    // A plain file stands where a parent folder is needed, so the folder cannot be made.
    Folder.Write("file", "");
    EXPECT_THAT([&] { FilePreferenceStore store(Folder.Path() / "file/data"); },
                ThrowsMessage<StoreError>(HasSubstr("--data-dir")));
}

} // namespace
} // namespace Dovi::Engine
