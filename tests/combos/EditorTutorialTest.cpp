// The combo editor's tutorials: when each starts, its steps through pointer events and buttons,
// what the save keeps, and the repair of a damaged record.

#include "combos/CombosTypes.h"
#include "combos/tutorials/InventoryTutorialRecord.h"
#include "platform/core/ContentError.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Storage.h"
#include "tests/combos/EditorTutorialFixture.h"
#include "utilities/activatable/ActivationTypes.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <vector>

using namespace Brakka;

namespace {

class EditorTutorialTest : public Testing::EditorTutorialFixture {
protected:
    static std::string SavedFile() { return Platform::Storage::ReadFile("Prog/SData.json").value_or(""); }
    // Drops the loaded record, so the next GameSaver::Save() reads the file again and shows what
    // was really stored. The scene's objects stay as they are.
    static void Restart() { GameSaver::ForgetLoadedRecord(); }
};

TEST_F(EditorTutorialTest, ANewSaveStartsAtTutorialOneWithOneOpenEntryPerTutorial) {
    // Editor must come before Tutorials, which hangs its object beside the editor's and gives the
    // logic a pointer to it.
    Editor({0, -1, -1, -1}, {0, 1});
    Tutorials(3);
    EXPECT_EQ(GameSaver::Save().Tutorials.CurrentInventoryTutorial, 1);
    EXPECT_EQ(GameSaver::Save().Tutorials.InventoryTutorialsCompletion,
              std::vector<bool>({false, false, false}));
    // The text must match to the character, so the two fields have to be neighbours in this order,
    // without spaces.
    EXPECT_NE(SavedFile().find(
                  R"("CurrentInventoryTutorial":1,"InventoryTutorialsCompletion":[false,false,false])"),
              std::string::npos)
        << "written at once: " << SavedFile();
    EXPECT_EQ(ScreensShown(), 0) << "nothing shows before the editor opens";
    // Making the list for a new save is not a repair and logs no error.
    EXPECT_EQ(Log().Count(Platform::LogLevel::Error), 0);
}

// Which tutorial the editor's opening starts, from the saved record and the player's combos.
struct StartCase {
    const char* what;
    std::vector<int> unlocked;
    std::vector<int> slots;
    // One-based, like the saved field, and used only when `done` is not empty.
    int current;
    std::vector<bool> done;
    int startsTutorial; // zero-based; -1: none starts
};

// GoogleTest finds this through the type's namespace and prints the case's words where it would
// otherwise print its raw bytes.
void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.what;
}

class EditorTutorialStart : public EditorTutorialTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(EditorTutorialStart, StartsOnlyTheDueTutorialOnceItsCombosAreThere) {
    const StartCase& c = GetParam();
    // An empty list means a new save. Otherwise the record is set before Tutorials runs, because
    // that is when the logic checks it.
    if (!c.done.empty()) {
        GameSaver::Save().Tutorials.CurrentInventoryTutorial = c.current;
        GameSaver::Save().Tutorials.InventoryTutorialsCompletion = c.done;
    }
    Editor(c.slots, c.unlocked);
    Tutorials(3);
    logic->StartTutorial();
    EXPECT_EQ(logic->Started(), c.startsTutorial >= 0);
    if (c.startsTutorial < 0) {
        EXPECT_EQ(ScreensShown(), 0);
        return;
    }
    EXPECT_EQ(logic->CurrentTutorialNumber(), c.startsTutorial);
    EXPECT_TRUE(Shown(c.startsTutorial, PointAtIcon));
    EXPECT_EQ(ScreensShown(), 1);
}

// Tutorial 1 needs two combos and tutorial 2 three, with one of them in the inventory to drag.
// With 0, 1 and 2 unlocked and 0 and 1 in slots, combo 2 is left, so tutorial 2, index 1, starts.
// A saved number of 4 is one past the last tutorial. Test names allow just letters, digits and
// underscores, so the index names the case and not its text.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorTutorialStart,
    ::testing::Values(
        StartCase{"one combo is not enough for tutorial 1", {0}, {0, -1, -1, -1}, 1, {}, -1},
        StartCase{"two combos, both equipped: nothing to drag", {0, 1}, {0, 1, -1, -1}, 1, {}, -1},
        StartCase{"two combos, one in the inventory", {0, 1}, {0, -1, -1, -1}, 1, {}, 0},
        StartCase{"tutorial 2 waits for a third combo", {0, 1}, {0, -1, -1, -1}, 2, {true, false, false}, -1},
        StartCase{"tutorial 2 with three combos", {0, 1, 2}, {0, 1, -1, -1}, 2, {true, false, false}, 1},
        StartCase{"all three done", {0, 1, 2, 3, 4}, {0, -1, -1, -1}, 4, {true, true, true}, -1}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(EditorTutorialTest, TheStepsRunThroughTheDragToTheCloseScreenAndTheSaveKeepsTheTutorialDone) {
    Editor({0, -1, -1, -1}, {0, 1});
    Tutorials(3);
    logic->StartTutorial();
    // The first screen is left by a direct call; the drag screen is left by its own
    // OnSuccessfulDrag listener, so no call follows the good drop below.
    logic->GoToNextStep();
    EXPECT_FALSE(Shown(0, PointAtIcon));
    ASSERT_TRUE(Shown(0, DragToSlot));

    // A drop beside the slot it shows (the dimmed editor takes it) changes nothing.
    DragFinger(CellPoint(0), SlotPoint(3));
    EXPECT_TRUE(Shown(0, DragToSlot));
    EXPECT_EQ(SlotCombos(), std::vector<int>({0, -1, -1, -1}));

    // The first tutorial's drag screen has its copy over slot 1. Cell 0 holds combo 1, the one
    // combo in the inventory, so the slots become 0 and 1.
    DragFinger(CellPoint(0), SlotPoint(1));
    EXPECT_EQ(SlotCombos(), std::vector<int>({0, 1, -1, -1}));
    EXPECT_EQ(GameSaver::Save().CombosInRotation, std::vector<int>({0, 1, -1, -1}));
    EXPECT_FALSE(Shown(0, DragToSlot));
    // The drag emptied the inventory; the close button's screen needs no combo and still shows.
    EXPECT_FALSE(editor->HasCombosInInventory());
    EXPECT_TRUE(Shown(0, PressDone));
    EXPECT_EQ(completions, 0);

    logic->GoToNextStep();
    EXPECT_EQ(ScreensShown(), 0);
    EXPECT_TRUE(logic->Completed());
    EXPECT_EQ(completions, 1);
    logic->GoToNextStep();
    logic->CompleteTutorial();
    EXPECT_EQ(completions, 1) << "a tutorial completes once";

    // The record is read from the file from here on, so these checks prove that finishing the
    // tutorial was written.
    Restart();
    EXPECT_EQ(GameSaver::Save().Tutorials.CurrentInventoryTutorial, 2);
    EXPECT_EQ(GameSaver::Save().Tutorials.InventoryTutorialsCompletion,
              std::vector<bool>({true, false, false}));
}

TEST_F(EditorTutorialTest, APlayRunsOneTutorialAtMostAndTheNextPlayRunsTheNextOne) {
    Editor({0, -1, -1, -1}, {0, 1, 2, 3});
    Tutorials(3);
    logic->StartTutorial();
    // The three screens are passed without a drag, so combos 1, 2 and 3 stay in the inventory.
    // Tutorial 2 then has all it needs, and just the rule of one tutorial per play holds it back.
    for (int step = 0; step < 3; ++step)
        logic->GoToNextStep();
    ASSERT_TRUE(logic->Completed());
    editor->CloseInventory();
    editor->OpenInventory();
    logic->StartTutorial();
    EXPECT_EQ(ScreensShown(), 0) << "tutorial 2 waits for the next play";

    // The next play builds the scene again: a new tutorial logic over the same save.
    GetWorld().DestroyImmediate(logic->GetGameObject());
    Tutorials(3);
    logic->StartTutorial();
    EXPECT_EQ(logic->CurrentTutorialNumber(), 1);
    EXPECT_TRUE(Shown(1, PointAtIcon));
    EXPECT_EQ(ScreensShown(), 1);
}

// A record the tutorials cannot follow, and the sound one it becomes.
struct RecordCase {
    const char* what;
    int current;
    std::vector<bool> done;
    int expectCurrent;
    std::vector<bool> expectDone;
    std::vector<const char*> errorFields; // one error naming each, in order
};

TEST(EditorTutorialRecord, ADamagedRecordBecomesTheNearestSoundOneWithAnErrorPerField) {
    // A sound record has one flag per tutorial, no done flag after an open one, and a current
    // number one above the count of done flags. The list's length is mended first, then the flags,
    // then the number: 5 with {false, true} is filled to three flags, loses flag 1 because
    // tutorial 1 is still open, and gets number 1, which makes three errors.
    const RecordCase cases[] = {
        {"sound", 2, {true, false, false}, 2, {true, false, false}, {}},
        {"all done", 4, {true, true, true}, 4, {true, true, true}, {}},
        {"too short", 2, {true}, 2, {true, false, false}, {"InventoryTutorialsCompletion:"}},
        {"too long",
         3,
         {true, true, false, true, true},
         3,
         {true, true, false},
         {"InventoryTutorialsCompletion:"}},
        {"current zero", 0, {false, false, false}, 1, {false, false, false}, {"CurrentInventoryTutorial:"}},
        {"current negative",
         -7,
         {true, false, false},
         2,
         {true, false, false},
         {"CurrentInventoryTutorial:"}},
        {"current past the end", 9, {true, true, true}, 4, {true, true, true}, {"CurrentInventoryTutorial:"}},
        {"current ahead of the flags",
         3,
         {true, false, false},
         2,
         {true, false, false},
         {"CurrentInventoryTutorial:"}},
        {"tutorial 1 done but due: it would never start again",
         1,
         {true, false, false},
         2,
         {true, false, false},
         {"CurrentInventoryTutorial:"}},
        {"a flag after an open tutorial",
         1,
         {false, true, false},
         1,
         {false, false, false},
         {"InventoryTutorialsCompletion[1]:"}},
        {"short and out of order",
         5,
         {false, true},
         1,
         {false, false, false},
         {"InventoryTutorialsCompletion:", "InventoryTutorialsCompletion[1]:", "CurrentInventoryTutorial:"}},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture per case starts the count of errors at zero.
        Platform::LogCapture log;
        TutorialsInfo record;
        record.CurrentInventoryTutorial = c.current;
        record.InventoryTutorialsCompletion = c.done;
        EXPECT_EQ(InventoryTutorialRecord::Prepare(record, 3), !c.errorFields.empty());
        EXPECT_EQ(record.CurrentInventoryTutorial, c.expectCurrent);
        EXPECT_EQ(record.InventoryTutorialsCompletion, c.expectDone);
        ASSERT_EQ(log.Count(Platform::LogLevel::Error), static_cast<int>(c.errorFields.size()));
        for (std::size_t i = 0; i < c.errorFields.size(); ++i) {
            const std::string expected = std::string("save record, Tutorials.") + c.errorFields[i];
            // With position 0, rfind matches at the start of the message alone. The colon in the
            // expected text keeps an error on the whole list apart from one on a single flag.
            EXPECT_EQ(log.Entries()[i].message.rfind(expected, 0), 0u) << log.Entries()[i].message;
        }
    }
}

TEST_F(EditorTutorialTest, ADamagedSaveFileIsRepairedWhenTheTutorialsAreMadeAndItsTutorialCanBeFinished) {
    // Tutorial 1 marked done while still due, and a list for two tutorials.
    Restart();
    // The record was dropped first, so the next use of the save loads this text and not an older
    // one in memory.
    Platform::Storage::WriteFileAtomic(
        "Prog/SData.json",
        R"({"Tutorials":{"CurrentInventoryTutorial":1,"InventoryTutorialsCompletion":[true,false]}})");
    Editor({0, 1, -1, -1}, {0, 1, 2});
    Tutorials(3);
    // One error is for the list with two flags for three tutorials, the other for number 1
    // although that tutorial is done.
    EXPECT_EQ(Log().Count(Platform::LogLevel::Error), 2);
    EXPECT_TRUE(Log().Contains("Tutorials.InventoryTutorialsCompletion", Platform::LogLevel::Error));
    EXPECT_TRUE(Log().Contains("Tutorials.CurrentInventoryTutorial", Platform::LogLevel::Error));
    EXPECT_NE(
        SavedFile().find(R"("CurrentInventoryTutorial":2,"InventoryTutorialsCompletion":[true,false,false])"),
        std::string::npos)
        << SavedFile();

    logic->StartTutorial();
    ASSERT_TRUE(Shown(1, PointAtIcon));
    logic->GoToNextStep();
    // Tutorial 2 shows a copy of slot 2, and combo 2 is the one left in cell 0. The drop moves on
    // to the close screen by itself; the next call finishes.
    DragFinger(CellPoint(0), SlotPoint(2));
    EXPECT_EQ(SlotCombos(), std::vector<int>({0, 1, 2, -1}));
    logic->GoToNextStep();
    EXPECT_TRUE(logic->Completed());
    Restart();
    EXPECT_EQ(GameSaver::Save().Tutorials.CurrentInventoryTutorial, 3);
    EXPECT_EQ(GameSaver::Save().Tutorials.InventoryTutorialsCompletion,
              std::vector<bool>({true, true, false}));
}

// A tutorial that could start and never finish is refused with the content.
TEST_F(EditorTutorialTest, ATutorialWithoutScreensOrWithAMissingOneIsAContentError) {
    // The loader makes components from the type names in the JSON, so both kinds must be
    // registered before a scene is loaded.
    RegisterCombosTypes();
    Tovel::Activation::RegisterActivationTypes();
    const std::pair<const char*, const char*> cases[] = {
        {R"([])", "a tutorial needs at least one screen"},
        {R"(["Hero", null])", "screen 1 is missing"},
    };
    for (const auto& [screens, message] : cases) {
        SCOPED_TRACE(message);
        // The first tutorial is sound and the case's list goes into the second, which is why the
        // error names _tutorialScreens[1]. The logic is the object's second component, hence
        // components[1].
        const std::string json =
            std::string(R"({"objects":[{"name":"Hero","components":[{"type":"Activatable"},)") +
            R"({"type":"InventoryTutorialLogic","_tutorialScreens":[{"TutorialScreensList":["Hero"]},)" +
            R"({"TutorialScreensList":)" + screens + "}]}]}]}";
        try {
            Platform::Scene& scene = GetWorld().CreateScene("Bad", -1);
            Platform::ContentLoader::LoadSceneFromJson(nlohmann::json::parse(json), "scenes/Bad.json", scene,
                                                       GetWorld());
            ADD_FAILURE() << "expected a content error";
        } catch (const Platform::ContentError& e) {
            EXPECT_EQ(e.ObjectPath(), "Hero") << e.what();
            EXPECT_EQ(e.Field(), "components[1]._tutorialScreens[1]") << e.what();
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

} // namespace
