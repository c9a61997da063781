/*
 * Runs the saver against real files in a temporary data directory and compares both the record in
 * memory and the text on disk. The usual path is to change the record, write it with
 * SaveChanged(), drop it with Restart() and load it again through Save(). Tests of bad input put
 * literal JSON in place first, then check the resulting record, the logged errors and the backup
 * files. Loading happens on first access, so a file has to be in place before the first Save()
 * after a start or Restart(); later changes to it go unseen.
 */
#include "SaveFixture.h"

#include "platform/core/Log.h"

#include <cstring>
#include <limits>

namespace Brakka::Testing {
namespace {

using Tovel::Save::GameSaverBase;

// Adds nothing to the fixture, but its name becomes part of the temporary directory's name.
class GameSaverTest : public SaveFixture {};

TEST_F(GameSaverTest, FirstAccessCreatesTheDefaultFileBeforeReturning) {
    EXPECT_FALSE(Exists("Prog"));
    int writesAnnounced = 0;
    // Subscribed before the first access, so an announcement raised while the file is being
    // created would be counted.
    GameSaver::OnBeforeSave.Subscribe(this, [&] { ++writesAnnounced; });

    BrakkaSave& save = GameSaver::Save();

    EXPECT_EQ(ReadText("Prog/SData.json"), kFreshSaveText);
    EXPECT_EQ(save, BrakkaSave{});
    EXPECT_EQ(save.UnlockedCombosCount(), 0);
    EXPECT_EQ(save.EnemyUpgrade.DamageCoef, 1.0f);
    EXPECT_EQ(writesAnnounced, 0) << "the first write is not a change the game made";
}

TEST_F(GameSaverTest, ReadingAFreshFileAndWritingItAgainGivesTheSameText) {
    GameSaver::Save();
    // Without this the second Save() would return the record still in memory, and the rewrite
    // would not test the reader at all.
    Restart();
    GameSaver::Save();
    GameSaver::SaveChanged();
    EXPECT_EQ(ReadText("Prog/SData.json"), kFreshSaveText);
}

TEST_F(GameSaverTest, EveryFieldSurvivesARestartAndRewritesToTheSameText) {
    // Save() hands out a reference to the live record. Edits through it stay in memory until the
    // record is written, here by SaveChanged().
    BrakkaSave& save = GameSaver::Save();
    save.LevelInfo = LevelInfo(4, 0, 17, 2, 16, 3);
    save.UnlockedCombos = {0, 3, 1};
    save.UnlockedRvInventoryCombos = {5};
    save.NewComboUnlocked = true;
    save.CombosInRotation = {0, -1, 3};
    save.RunNumber = 40;
    save.Currency = 123456;
    save.Tutorials.BaseTutorialCompleted = true;
    save.Tutorials.CurrentInventoryTutorial = 2;
    save.Tutorials.InventoryTutorialsCompletion = {true, false, true};
    save.Upgrades = CharacterUpgrade(3, 7);
    // The constructor takes the health coefficient before the damage coefficient, while the file
    // lists DamageCoef first. So 0.1f and 1.15f appear in the text as 1.15, then 0.1.
    save.EnemyUpgrade = EnemyUpgrade(0.1f, 1.15f, 12);
    // A copy, because save refers to the saver's own record, which Restart() drops before the
    // comparison.
    const BrakkaSave written = save;
    GameSaver::SaveChanged();
    const std::string text = ReadText("Prog/SData.json");

    Restart();
    EXPECT_EQ(GameSaver::Save(), written);
    GameSaver::SaveChanged();
    EXPECT_EQ(ReadText("Prog/SData.json"), text);
    // Floats are written with few digits: 0.1f widened to a double and printed in full would read
    // 0.10000000149011612 instead of 0.1.
    EXPECT_NE(text.find(R"("DamageCoef":1.15,"HealthCoef":0.1,)"), std::string::npos) << text;
}

TEST_F(GameSaverTest, FloatsReadBackBitForBit) {
    // Edge values of the format: both zeros, fractions with no exact binary form, and the smallest
    // normal, smallest subnormal and largest float. The literal 16777217 is 2^24 + 1, which a
    // float cannot hold, so the value tested is already rounded to 16777216.
    const float cases[] = {0.0f,
                           -0.0f,
                           1.0f / 3.0f,
                           0.1f,
                           16777217.0f,
                           std::numeric_limits<float>::min(),
                           std::numeric_limits<float>::denorm_min(),
                           std::numeric_limits<float>::max(),
                           -2.5e-7f};
    for (float value : cases) {
        GameSaver::Save().EnemyUpgrade.HealthCoef = value;
        GameSaver::SaveChanged();
        // Forces the next Save() to parse the file; otherwise the value would come straight back
        // from memory.
        Restart();
        const float back = GameSaver::Save().EnemyUpgrade.HealthCoef;
        // Compares bytes because == treats -0.0 and 0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << value;
    }
}

TEST_F(GameSaverTest, TheLoadedRecordIsNotReadAgain) {
    GameSaver::Save().Currency = 10;
    // Changes the file while a record is loaded. A saver that went back to the disk would return
    // 99 here instead of 10.
    WriteText("Prog/SData.json", R"({"Currency":99})");
    EXPECT_EQ(GameSaver::Save().Currency, 10);
}

TEST_F(GameSaverTest, MissingKeysDefaultAndUnknownKeysAreIgnored) {
    // Three kinds of gap in one file: keys that are absent, keys the record does not know (one at
    // the top, one nested), and a known key whose value is null.
    WriteText("Prog/SData.json",
              R"({"Currency":5,"FutureThing":{"x":[1,2]},"LevelInfo":{"Level":2,"Extra":true},)"
              R"("CombosInRotation":null})");
    BrakkaSave& save = GameSaver::Save();
    EXPECT_EQ(save.Currency, 5);
    EXPECT_EQ(save.LevelInfo, LevelInfo(2, 0, 0, 0, 0, 0));
    // An absent object takes the record's own defaults, not plain zeros: the damage coefficient
    // starts at 1.
    EXPECT_EQ(save.EnemyUpgrade, EnemyUpgrade(0, 1, 0));
    EXPECT_TRUE(save.CombosInRotation.empty());
    GameSaver::SaveChanged();
    // The record has no place for unknown keys, so the next write drops them from the file.
    EXPECT_EQ(ReadText("Prog/SData.json").find("FutureThing"), std::string::npos);
}

// An empty file is a normal state, since DeleteAllSaves() leaves one behind. It must therefore
// load as defaults without an error, unlike the damaged files below.
TEST_F(GameSaverTest, EmptyFileStandsForNoRecord) {
    WriteText("Prog/SData.json", "");
    Platform::LogCapture log;
    EXPECT_EQ(GameSaver::Save(), BrakkaSave{});
    EXPECT_EQ(ReadText("Prog/SData.json"), kFreshSaveText);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0);
}

// One unusable file, and a fragment that its single error message must contain.
struct DamagedCase {
    std::string text;
    const char* named; // what the error must point at
};

// Builds a save whose combo list holds the given number of zeros. The first zero is written before
// the loop, so 3 gives [0,0,0], and a count of 0 would still give one item.
std::string ComboList(std::size_t entries) {
    std::string text = R"({"UnlockedCombos":[0)";
    for (std::size_t i = 1; i < entries; ++i)
        text += ",0";
    return text + "]}";
}

TEST_F(GameSaverTest, ADamagedFileIsKeptAsABackupAndPlayStartsFromDefaults) {
    // The rows go from broken JSON through wrong kinds to numbers that do not fit. 5000000000 is
    // beyond a 32-bit int, 1e308 fits a double but not a float, and 1e400 fits neither. The two
    // long lists meet different limits: 2000 items are refused by their count, while a million
    // items make about 2,000,000 bytes and are refused by the size of the file.
    const DamagedCase cases[] = {
        {R"({"Currency":12,)", "not valid JSON"},
        {R"([1,2,3])", "expected a JSON object"},
        {R"({"Currency":"lots"})", "Currency"},
        {R"({"LevelInfo":{"Level":1.5}})", "LevelInfo.Level"},
        {R"({"LevelInfo":7})", "LevelInfo"},
        {R"({"RunNumber":5000000000})", "RunNumber"},
        {R"({"UnlockedCombos":[0,true]})", "UnlockedCombos[1]"},
        // Hostile files: each once aborted the program, loaded as infinity or took minutes.
        {R"({"Currency":1e400})", "not valid JSON"},
        {R"({"EnemyUpgrade":{"DamageCoef":1e308}})", "EnemyUpgrade.DamageCoef: expected a finite number"},
        {R"({"Currency":18446744073709551615})", "Currency: integer out of range"},
        {ComboList(2000), "UnlockedCombos: the list holds 2000 items"},
        {ComboList(1000000), "bytes, more than"},
    };
    for (const auto& c : cases) {
        // Cut to 80 characters, as the longest case would put two million into the trace of a
        // failure.
        SCOPED_TRACE(c.text.substr(0, 80));
        WriteText("Prog/SData.json", c.text);
        Platform::LogCapture log;
        EXPECT_EQ(GameSaver::Save(), BrakkaSave{});
        // An ASSERT rather than an EXPECT: the next lines index the first entry, which must exist.
        ASSERT_EQ(log.Count(Platform::LogLevel::Error), 1);
        EXPECT_NE(log.Entries()[0].message.find(c.named), std::string::npos) << log.Entries()[0].message;
        EXPECT_NE(log.Entries()[0].message.find("Prog/SData.json"), std::string::npos);
        // Loading has already replaced the bad file with a fresh one; its old text lives on only
        // in the backup.
        EXPECT_EQ(ReadText("Prog/SData.json"), kFreshSaveText);
        EXPECT_EQ(ReadText("Prog/SData.json.damaged"), c.text);
        // If this backup stayed, the next case would be stored under a numbered name, and the
        // check above would read the text of the earlier case.
        std::filesystem::remove(Full("Prog/SData.json.damaged"));
        // The fresh record is a working one: it saves and loads like any other.
        GameSaver::Save().Currency = 7;
        GameSaver::SaveChanged();
        Restart();
        EXPECT_EQ(GameSaver::Save().Currency, 7);
        // Drops the record with Currency 7, so that the next pass reads its own file instead of
        // getting this record back.
        Restart();
    }
}

// The tutorials' flags are worth less than the rest of the save: a value of the wrong kind there
// is repaired to the nearest sound one, with one error naming it, and everything else is kept.
TEST_F(GameSaverTest, AWrongKindInTheTutorialsIsRepairedAndTheRestOfTheSaveKept) {
    // Builds an expected value; the parameters follow the order of the keys in the file.
    const auto tutorials = [](bool base, bool upgrade, int current, std::vector<bool> completion,
                              bool super) {
        TutorialsInfo t;
        t.BaseTutorialCompleted = base;
        t.UpgradeTutorialComplete = upgrade;
        t.CurrentInventoryTutorial = current;
        t.InventoryTutorialsCompletion = std::move(completion);
        t.SuperPunchTutorialComplete = super;
        return t;
    };
    // The string holds just the value of the "Tutorials" key; the loop below wraps it in a
    // complete save.
    struct Case {
        std::string tutorials;
        TutorialsInfo expected;
        std::vector<const char*> named; // one error for each
    };
    // One item here and 1499 from the loop make 1500, which is over the limit of 1024.
    std::string manyTrues = "[true";
    for (int i = 1; i < 1500; ++i)
        manyTrues += ",true";
    manyTrues += "]";
    // The repairs keep what can be read from the wrong kind. For flags, 1 and "true" become true,
    // while 0, "yes" and [true] become false. For the integer, 2.6 rounds to 3, "2" is read as 2,
    // an object gives 0, and 5000000000 is held at 2147483647. A bad list item is repaired in its
    // place, so the later items keep their index, and an overlong list keeps its first 1024 items.
    const Case cases[] = {
        {R"({"BaseTutorialCompleted":1,"UpgradeTutorialComplete":"true","SuperPunchTutorialComplete":0})",
         tutorials(true, true, 0, {}, false),
         {"Tutorials.BaseTutorialCompleted: expected true or false; using true",
          "Tutorials.UpgradeTutorialComplete: expected true or false; using true",
          "Tutorials.SuperPunchTutorialComplete: expected true or false; using false"}},
        {R"({"SuperPunchTutorialComplete":"yes","BaseTutorialCompleted":[true]})",
         tutorials(false, false, 0, {}, false),
         {"Tutorials.BaseTutorialCompleted", "Tutorials.SuperPunchTutorialComplete"}},
        {R"({"CurrentInventoryTutorial":2.6})",
         tutorials(false, false, 3, {}, false),
         {"Tutorials.CurrentInventoryTutorial: expected an integer; using 3"}},
        {R"({"CurrentInventoryTutorial":"2"})",
         tutorials(false, false, 2, {}, false),
         {"Tutorials.CurrentInventoryTutorial"}},
        {R"({"CurrentInventoryTutorial":{"a":1}})",
         tutorials(false, false, 0, {}, false),
         {"Tutorials.CurrentInventoryTutorial: expected an integer; using 0"}},
        {R"({"CurrentInventoryTutorial":5000000000})",
         tutorials(false, false, 2147483647, {}, false),
         {"Tutorials.CurrentInventoryTutorial: integer out of range"}},
        {R"({"CurrentInventoryTutorial":2,"InventoryTutorialsCompletion":{"a":1}})",
         tutorials(false, false, 2, {}, false),
         {"Tutorials.InventoryTutorialsCompletion: expected an array"}},
        {R"({"InventoryTutorialsCompletion":[true,0,"x",1,"false"]})",
         tutorials(false, false, 0, {true, false, false, true, false}, false),
         {"Tutorials.InventoryTutorialsCompletion[1]", "Tutorials.InventoryTutorialsCompletion[2]",
          "Tutorials.InventoryTutorialsCompletion[3]", "Tutorials.InventoryTutorialsCompletion[4]"}},
        {R"({"InventoryTutorialsCompletion":)" + manyTrues + "}",
         tutorials(false, false, 0, std::vector<bool>(1024, true), false),
         {"Tutorials.InventoryTutorialsCompletion: the list holds 1500 items, more than 1024; using the "
          "first 1024"}},
        {R"("lots")", TutorialsInfo{}, {"Tutorials: expected an object; using the defaults"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tutorials.substr(0, 80));
        // Currency and PassThrough stand beside the bad tutorials to show that the repair does not
        // spread to the rest of the record.
        WriteText("Prog/SData.json",
                  R"({"Currency":40,"LevelInfo":{"PassThrough":3},"Tutorials":)" + c.tutorials + "}");
        Platform::LogCapture log;
        const BrakkaSave& save = GameSaver::Save();
        EXPECT_EQ(save.Tutorials, c.expected);
        EXPECT_EQ(save.Currency, 40) << "the rest of the save is kept";
        EXPECT_EQ(save.LevelInfo.PassThrough, 3);
        EXPECT_FALSE(Exists("Prog/SData.json.damaged")) << "nothing to recover by hand";
        ASSERT_EQ(log.Count(Platform::LogLevel::Error), static_cast<int>(c.named.size()));
        // Errors are matched by position. They come in the record's field order, not the file's:
        // the second case lists SuperPunchTutorialComplete first, yet the error for
        // BaseTutorialCompleted is expected first.
        for (std::size_t i = 0; i < c.named.size(); ++i) {
            // rfind with position 0 can match only at the start of the message, so this tests for
            // a prefix.
            EXPECT_EQ(log.Entries()[i].message.rfind("save record, ", 0), 0u) << log.Entries()[i].message;
            EXPECT_NE(log.Entries()[i].message.find(c.named[i]), std::string::npos)
                << log.Entries()[i].message;
        }
        // The repaired record saves and loads like any other, without a word.
        GameSaver::SaveChanged();
        Restart();
        // A new capture, because the first one already holds the errors of the repair.
        Platform::LogCapture again;
        EXPECT_EQ(GameSaver::Save().Tutorials, c.expected);
        EXPECT_EQ(again.Count(Platform::LogLevel::Error), 0);
        Restart();
    }
}

TEST_F(GameSaverTest, OnlyTheNewestDamagedCopiesAreKept) {
    // Seven bad starts make seven backups: start 0 goes to ".damaged" and starts 1 to 6 to
    // ".damaged.1" to ".damaged.6". Five are kept, so those of starts 0 and 1 disappear.
    for (int start = 0; start < 7; ++start) {
        WriteText("Prog/SData.json", "broken " + std::to_string(start));
        Platform::LogCapture log;
        GameSaver::Save();
        // Makes the next pass load again; with a record in memory, the new broken text would not
        // be read.
        Restart();
    }
    // Numbers keep rising, so the highest is always the newest; the two oldest are gone.
    EXPECT_FALSE(Exists("Prog/SData.json.damaged"));
    EXPECT_FALSE(Exists("Prog/SData.json.damaged.1"));
    // The number in the name equals the number in the text, so a renumbered or overwritten backup
    // would show up here.
    for (int n = 2; n <= 6; ++n)
        EXPECT_EQ(ReadText("Prog/SData.json.damaged." + std::to_string(n)), "broken " + std::to_string(n));
}

TEST_F(GameSaverTest, BackupsOfDamagedFilesNeverOverwriteEachOther) {
    WriteText("Prog/SData.json", "first {");
    GameSaver::Save();
    Restart();
    // Replaces the fresh file that the first load created, at a time when the name ".damaged" is
    // already taken.
    WriteText("Prog/SData.json", "second {");
    Platform::LogCapture log;
    GameSaver::Save();

    EXPECT_EQ(ReadText("Prog/SData.json.damaged"), "first {");
    EXPECT_EQ(ReadText("Prog/SData.json.damaged.1"), "second {");
    EXPECT_TRUE(log.Contains("Prog/SData.json.damaged.1", Platform::LogLevel::Error));
}

TEST_F(GameSaverTest, DeletingSavesGivesAFreshRecordAndKeepsSubfolders) {
    GameSaver::Save().Currency = 50;
    GameSaver::SaveChanged();
    // Deletion clears files directly in the saves folder, whatever their type, but does not go
    // down into subfolders. These two files cover both sides of that rule.
    WriteText("Prog/portrait.png", "x");
    WriteText("Prog/Keep/inner.txt", "kept");

    GameSaverBase::DeleteAllSaves();
    // Deletion also drops the record in memory; otherwise the next access would bring back
    // Currency 50.
    EXPECT_FALSE(GameSaver::IsLoaded());
    EXPECT_EQ(ReadText("Prog/SData.json"), "") << "deletion leaves an empty file behind";
    EXPECT_FALSE(Exists("Prog/portrait.png"));
    EXPECT_EQ(ReadText("Prog/Keep/inner.txt"), "kept");

    // The empty file left by the deletion now loads as no record, and a fresh one is written over
    // it.
    EXPECT_EQ(GameSaver::Save(), BrakkaSave{});
    EXPECT_EQ(ReadText("Prog/SData.json"), kFreshSaveText);
}

TEST_F(GameSaverTest, DeletingWithoutASavesFolderStillTellsListeners) {
    bool told = false;
    // The handler is static and outlives the test, so the old one is kept and put back. The
    // replacement captures a local variable by reference and must not stay installed after the
    // test returns.
    auto previous = GameSaverBase::OnSavesDeleted;
    GameSaverBase::OnSavesDeleted = [&] { told = true; };
    GameSaverBase::DeleteAllSaves();
    GameSaverBase::OnSavesDeleted = previous;
    EXPECT_TRUE(told);
    // With no folder to clear, deletion creates neither the folder nor an empty save.
    EXPECT_FALSE(Exists("Prog"));
}

TEST_F(GameSaverTest, WritesAreAnnouncedBeforeAndAfter) {
    GameSaver::Save();
    std::string seenBefore, seenAfter;
    // Both handlers read the file at the moment they run, which shows on which side of the write
    // each one is called.
    GameSaver::OnBeforeSave.Subscribe(this, [&] { seenBefore = ReadText("Prog/SData.json"); });
    GameSaver::OnSaved.Subscribe(this, [&] { seenAfter = ReadText("Prog/SData.json"); });
    GameSaver::Save().Currency = 7;
    GameSaver::SaveChanged();
    // Currency is already 7 in memory at this point, but the file still holds the old text.
    EXPECT_EQ(seenBefore, kFreshSaveText);
    EXPECT_NE(seenAfter.find(R"("Currency":7)"), std::string::npos);
    // No temporary file may remain beside the save once the write is done.
    EXPECT_FALSE(Exists("Prog/SData.json.tmp"));
}

TEST_F(GameSaverTest, RenamedSettingsRedirectLaterReadsAndWrites) {
    GameSaver::Save();
    // The settings change while a record is loaded and without a restart. The same record then
    // goes to the new path, so the path cannot be fixed at load time.
    ASSERT_TRUE(settings.SetSaveName("Second"));
    ASSERT_TRUE(settings.SetSavesRelativeDirectory("Slots/B"));
    GameSaver::Save().Currency = 3;
    GameSaver::SaveChanged();
    EXPECT_NE(ReadText("Slots/B/Second.json").find(R"("Currency":3)"), std::string::npos);
    // The file at the old path is neither moved nor updated.
    EXPECT_EQ(ReadText("Prog/SData.json"), kFreshSaveText);
    EXPECT_EQ(settings.SavePath(), Full("Slots/B/Second.json"));
}

TEST_F(GameSaverTest, NamesLeadingOutsideTheDataDirectoryAreRefused) {
    // An absolute path, a step up, a path that leaves only after normalising (from Prog, two steps
    // up end above the data directory), and a backslash.
    const char* directories[] = {"/tmp", "..", "Prog/../../x", "a\\b"};
    // A save name must be one plain file name: even "a/b", which stays inside the data directory,
    // is refused.
    const char* names[] = {"", "../SData", "a/b", "..", "sub\\file"};
    for (const char* directory : directories) {
        Platform::LogCapture log;
        EXPECT_FALSE(settings.SetSavesRelativeDirectory(directory)) << directory;
        EXPECT_TRUE(log.Contains("_savesRelativeDirectory", Platform::LogLevel::Error)) << directory;
    }
    for (const char* name : names) {
        Platform::LogCapture log;
        EXPECT_FALSE(settings.SetSaveName(name)) << name;
        EXPECT_TRUE(log.Contains("_saveName", Platform::LogLevel::Error)) << name;
    }
    // Refused values leave the earlier settings untouched.
    EXPECT_EQ(settings.SaveFileRelative(), "Prog/SData.json");
}

TEST_F(GameSaverTest, PicturesRoundTripBesideTheSave) {
    EXPECT_FALSE(GameSaver::LoadTexture("never").has_value());
    Platform::Image picture;
    picture.width = 3;
    picture.height = 2;
    // Four bytes for each of the 3 x 2 pixels, 24 in all, rising from 0 to 230 so that each
    // differs. The fourth byte varies too, so pixels that are not opaque must also come back
    // unchanged.
    for (int i = 0; i < 3 * 2 * 4; ++i)
        picture.rgba.push_back(static_cast<std::uint8_t>(i * 10));
    // The name is given without an extension; the saver adds ".png" and the saves folder.
    ASSERT_TRUE(GameSaver::SaveTexture(picture, "shot"));
    EXPECT_TRUE(Exists("Prog/shot.png"));

    auto back = GameSaver::LoadTexture("shot");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->rgba, picture.rgba);
}

TEST_F(GameSaverTest, ABrokenPictureReadsAsNone) {
    // A file that exists but cannot be decoded gives no picture, as a missing one does, and also
    // logs an error naming the file.
    WriteText("Prog/bad.png", "not a png");
    Platform::LogCapture log;
    EXPECT_FALSE(GameSaver::LoadTexture("bad").has_value());
    EXPECT_TRUE(log.Contains("Prog/bad.png", Platform::LogLevel::Error));
}

} // namespace
} // namespace Brakka::Testing
