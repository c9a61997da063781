/*
 * Checks file storage below the data directory: replacing files whole, refusing paths that lead
 * out, keeping earlier backups, warning once when nothing can be written, and the lock that keeps
 * a second holder out. The tests work on real files in the fixture's directory and judge the
 * outcome by reading them back, by the log or by the lock's state.
 */
#include "platform/core/Storage.h"
#include "platform/core/DataDirectoryLock.h"
#include "tests/support/EngineTest.h"

#include <fstream>
#include <unistd.h>

using namespace Platform;

namespace {

class StorageTest : public Testing::EngineTest {};

TEST_F(StorageTest, WritesAtomicallyAndReadsBack) {
    ASSERT_TRUE(Storage::WriteFileAtomic("Prog/file.json", "{\"a\":1}"));
    EXPECT_EQ(Storage::ReadFile("Prog/file.json").value_or(""), "{\"a\":1}");
    // The second text is shorter than the first, so leftovers of the old content would show when
    // it is read back.
    ASSERT_TRUE(Storage::WriteFileAtomic("Prog/file.json", "{}"));
    EXPECT_EQ(Storage::ReadFile("Prog/file.json").value_or(""), "{}");
    // A finished write must not leave its temporary file beside the target.
    EXPECT_FALSE(std::filesystem::exists(DataDirectory() / "Prog/file.json.tmp"));
}

TEST_F(StorageTest, RefusesPathsLeavingTheDataDirectory) {
    // Besides the plain step upward and the absolute path, a/../../b starts out inside but ends
    // one level above the directory.
    for (const char* path : {"../escape.json", "/etc/passwd", "a/../../b", ""}) {
        EXPECT_FALSE(Storage::IsSafeRelativePath(path)) << path;
        EXPECT_FALSE(Storage::WriteFileAtomic(path, "x")) << path;
    }
    EXPECT_TRUE(Log().Contains("Refused to write outside the data directory", LogLevel::Error));
}

TEST_F(StorageTest, MoveAsideNeverOverwritesAnEarlierBackup) {
    Storage::WriteFileAtomic("save.json", "first");
    auto one = Storage::MoveAside("save.json", ".broken");
    Storage::WriteFileAtomic("save.json", "second");
    // Asks for the same suffix again, so the plain backup name is already taken and another has to
    // be chosen. The returned paths are the only way to tell the two apart.
    auto two = Storage::MoveAside("save.json", ".broken");
    ASSERT_TRUE(one && two);
    EXPECT_NE(*one, *two);
    EXPECT_EQ(Storage::ReadFile(*one).value_or(""), "first");
    EXPECT_EQ(Storage::ReadFile(*two).value_or(""), "second");
}

} // namespace

namespace {

// A data directory that cannot hold files: a plain file stands where the folder should be (this
// holds for root too, unlike a read-only folder).
std::filesystem::path FileInTheWay(const std::filesystem::path& scratch) {
    const auto file = scratch / "not-a-folder";
    // The temporary stream is closed at the end of this statement, so the file is there before its
    // path is returned.
    std::ofstream(file) << "x";
    return file;
}

TEST_F(StorageTest, AnUnwritableDataDirectoryWarnsOnceHoweverOftenItIsWritten) {
    for (const char* below : {"", "deeper"}) {
        SCOPED_TRACE(below);
        Log().Clear();
        // DataDirectory() belongs to the fixture and does not follow this change, which is why the
        // end of the loop can use it to restore the good directory.
        Storage::SetDataDirectory(FileInTheWay(DataDirectory()) / below);
        for (int i = 0; i < 5; ++i)
            EXPECT_FALSE(Storage::WriteFileAtomic("Prog/SData.json", "{}"));
        // Five failed writes give one entry. The second pass expects its own warning, so setting a
        // directory has to allow a new one.
        ASSERT_EQ(Log().Entries().size(), 1u);
        EXPECT_EQ(Log().Entries()[0].level, LogLevel::Warning);
        // A search with rfind from position 0 can match only at the very start, so this tests the
        // beginning of the message.
        EXPECT_EQ(Log().Entries()[0].message.rfind("progress will not be saved: cannot write ", 0), 0u)
            << Log().Entries()[0].message;
        Storage::SetDataDirectory(DataDirectory());
    }
    // A good directory again: writes work and warn of nothing.
    Log().Clear();
    EXPECT_TRUE(Storage::WriteFileAtomic("Prog/SData.json", "{}"));
    EXPECT_TRUE(Log().Entries().empty());
}

TEST_F(StorageTest, TheDataDirectoryLockKeepsASecondHolderOutUntilTheFirstLetsGo) {
    const auto directory = DataDirectory() / "locked";
    {
        // Lives until the block ends, where its destructor lets go of the directory.
        DataDirectoryLock first(directory);
        ASSERT_EQ(first.GetState(), DataDirectoryLock::State::Held) << first.Problem();
        // The lock has to shut out a second holder within the same process too, so the process
        // named in the message is this one.
        DataDirectoryLock second(directory);
        EXPECT_EQ(second.GetState(), DataDirectoryLock::State::InUse);
        EXPECT_NE(second.Problem().find(directory.string()), std::string::npos) << second.Problem();
        EXPECT_NE(second.Problem().find("process " + std::to_string(::getpid())), std::string::npos)
            << second.Problem();
    }
    // Succeeds only if the first holder let go and the refused one left nothing behind.
    DataDirectoryLock again(directory);
    EXPECT_EQ(again.GetState(), DataDirectoryLock::State::Held) << again.Problem();
}

TEST_F(StorageTest, TheLockOfAnUnwritableDirectorySaysWhy) {
    // The path lies below a plain file, so the folder cannot be created, and the message has to
    // name what is in the way.
    DataDirectoryLock lock(FileInTheWay(DataDirectory()) / "data");
    EXPECT_EQ(lock.GetState(), DataDirectoryLock::State::Unwritable);
    EXPECT_NE(lock.Problem().find("not-a-folder"), std::string::npos) << lock.Problem();
}

} // namespace
