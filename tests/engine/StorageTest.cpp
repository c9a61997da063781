#include "platform/core/Storage.h"
#include "tests/support/EngineTest.h"

using namespace Platform;

namespace {

class StorageTest : public Testing::EngineTest {};

TEST_F(StorageTest, WritesAtomicallyAndReadsBack) {
    ASSERT_TRUE(Storage::WriteFileAtomic("Prog/file.json", "{\"a\":1}"));
    EXPECT_EQ(Storage::ReadFile("Prog/file.json").value_or(""), "{\"a\":1}");
    ASSERT_TRUE(Storage::WriteFileAtomic("Prog/file.json", "{}"));
    EXPECT_EQ(Storage::ReadFile("Prog/file.json").value_or(""), "{}");
    EXPECT_FALSE(std::filesystem::exists(DataDirectory() / "Prog/file.json.tmp"));
}

TEST_F(StorageTest, RefusesPathsLeavingTheDataDirectory) {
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
    auto two = Storage::MoveAside("save.json", ".broken");
    ASSERT_TRUE(one && two);
    EXPECT_NE(*one, *two);
    EXPECT_EQ(Storage::ReadFile(*one).value_or(""), "first");
    EXPECT_EQ(Storage::ReadFile(*two).value_or(""), "second");
}

} // namespace
