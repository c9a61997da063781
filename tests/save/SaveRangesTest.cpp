/*
 * Loads saves with numbers outside their range and checks the corrected record, the logged errors
 * and that the file is not set aside as damaged. The number of combos is not part of the save: it
 * comes from SaveRanges::SetComboCount(), which holds it outside the fixture, so it is set before
 * and reset after each test. The last test changes the count after loading, to cover a record that
 * is already in memory.
 */
#include "SaveFixture.h"

#include "persistence/SaveRanges.h"
#include "platform/core/Log.h"

namespace Brakka::Testing {
namespace {

// Well-formed files whose numbers a real play never writes: each field is brought back into its
// range with one error naming it, and the rest of the save is kept.
class SaveRangesTest : public SaveFixture {
protected:
    // The base goes first: it switches to this test's directory and drops any loaded record, so
    // the new count does not meet an earlier save.
    void SetUp() override {
        SaveFixture::SetUp();
        SaveRanges::SetComboCount(6);
    }
    void TearDown() override {
        // The count outlives the fixture and would otherwise carry over into later tests.
        SaveRanges::SetComboCount(0);
        SaveFixture::TearDown();
    }
};

// A save with a single bad number and the record it must become. The two JSON fragments are joined
// into one file by the loop.
struct RangeCase {
    const char* levelInfo;  // the LevelInfo object of the file
    const char* combos;     // the combo keys of the file
    const char* named;      // the field the error names
    LevelInfo expectedInfo; // level, sequence, pass-through, bonuses, last played, attempts
    std::vector<int> expectedUnlocked;
    std::vector<int> expectedRotation;
};

TEST_F(SaveRangesTest, EachOutOfRangeFieldIsClampedWithOneErrorAndTheRestIsKept) {
    // With six combos, the valid numbers are 0 to 5; a rotation may also hold -1.
    const std::vector<int> unlocked{0, 2};
    const std::vector<int> rotation{2, 0, -1};
    const char* goodCombos = R"("UnlockedCombos":[0,2],"CombosInRotation":[2,0,-1])";
    // Negative counters rise to 0, and a PassThrough that is too large drops to kMostLevels. The
    // two combo lists differ: a bad unlocked entry is removed, so [0,9,2] becomes [0,2], while a
    // bad rotation entry turns into -1, so [2,6,-1] becomes [2,-1,-1] and the other slots keep
    // their places.
    const RangeCase cases[] = {
        {R"({"Level":-2,"PassThrough":3,"AttemptsCount":2})",
         goodCombos,
         "LevelInfo.Level",
         {0, 0, 3, 0, 0, 2},
         unlocked,
         rotation},
        {R"({"Level":1,"PassThrough":-4,"AttemptsCount":2})",
         goodCombos,
         "LevelInfo.PassThrough",
         {1, 0, 0, 0, 0, 2},
         unlocked,
         rotation},
        {R"({"Level":1,"PassThrough":2147483647})",
         goodCombos,
         "LevelInfo.PassThrough",
         {1, 0, SaveRanges::kMostLevels, 0, 0, 0},
         unlocked,
         rotation},
        {R"({"Level":1,"AttemptsCount":-7})",
         goodCombos,
         "LevelInfo.AttemptsCount",
         {1, 0, 0, 0, 0, 0},
         unlocked,
         rotation},
        {R"({"Level":1,"BonusLevelsPassed":-1})",
         goodCombos,
         "LevelInfo.BonusLevelsPassed",
         {1, 0, 0, 0, 0, 0},
         unlocked,
         rotation},
        {R"({"Level":1})",
         R"("UnlockedCombos":[0,9,2],"CombosInRotation":[2,0,-1])",
         "UnlockedCombos[1]",
         {1, 0, 0, 0, 0, 0},
         unlocked,
         rotation},
        {R"({"Level":1})",
         R"("UnlockedCombos":[0,2],"CombosInRotation":[2,6,-1])",
         "CombosInRotation[1]",
         {1, 0, 0, 0, 0, 0},
         unlocked,
         {2, -1, -1}},
        {R"({"Level":1})",
         R"("UnlockedCombos":[0,2],"CombosInRotation":[-3,0,-1])",
         "CombosInRotation[0]",
         {1, 0, 0, 0, 0, 0},
         unlocked,
         {-1, 0, -1}},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.named);
        WriteText("Prog/SData.json", std::string(R"({"LevelInfo":)") + c.levelInfo + "," + c.combos +
                                         R"(,"Currency":321,"RunNumber":9})");
        Platform::LogCapture log;
        const BrakkaSave& save = GameSaver::Save();
        EXPECT_EQ(save.LevelInfo, c.expectedInfo);
        EXPECT_EQ(save.UnlockedCombos, c.expectedUnlocked);
        EXPECT_EQ(save.CombosInRotation, c.expectedRotation);
        EXPECT_EQ(save.Currency, 321) << "the rest of the save is kept";
        EXPECT_EQ(save.RunNumber, 9);
        // One bad number gives exactly one error, so neighbouring fields must not be reported as
        // well.
        ASSERT_EQ(log.Count(Platform::LogLevel::Error), 1);
        EXPECT_NE(log.Entries()[0].message.find(c.named), std::string::npos) << log.Entries()[0].message;
        EXPECT_FALSE(Exists("Prog/SData.json.damaged")) << "the file is not thrown away";
        Restart();
    }
}

TEST_F(SaveRangesTest, AFreshOrSoundSaveIsLeftAloneAndLateNewsOfTheComboListStillCorrects) {
    Platform::LogCapture log;
    WriteText("Prog/SData.json", kFreshSaveText);
    EXPECT_EQ(GameSaver::Save(), BrakkaSave{});
    Restart();
    // 5 is the highest combo number allowed while the count is six, so this save sits right at the
    // limit.
    WriteText("Prog/SData.json", R"({"LevelInfo":{"Level":5,"PassThrough":40,"AttemptsCount":3},)"
                                 R"("UnlockedCombos":[0,5],"CombosInRotation":[5,-1]})");
    EXPECT_EQ(GameSaver::Save().LevelInfo, LevelInfo(5, 0, 40, 0, 0, 3));
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0);

    // A record read before the game knew its combos is corrected, and written, once it does.
    SaveRanges::SetComboCount(5);
    // With five combos, number 5 is no longer valid: it is removed from the unlocked list and
    // becomes -1 in the rotation. That makes the two errors counted below, one for each list.
    EXPECT_EQ(GameSaver::Save().UnlockedCombos, (std::vector<int>{0}));
    EXPECT_EQ(GameSaver::Save().CombosInRotation, (std::vector<int>{-1, -1}));
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 2);
    // The test does not call SaveChanged(), so the text can have changed only through the
    // correction itself.
    EXPECT_NE(ReadText("Prog/SData.json").find(R"("CombosInRotation":[-1,-1])"), std::string::npos);
}

} // namespace
} // namespace Brakka::Testing
