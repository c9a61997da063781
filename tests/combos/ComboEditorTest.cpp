// The combo editor driven by pointer events, as a finger or a mouse drives it.

#include "platform/core/Storage.h"
#include "tests/combos/ComboEditorFixture.h"

#include <string>
#include <vector>

using namespace Brakka;

namespace {

class ComboEditorTest : public Testing::ComboEditorFixture {};

// Writes the list without spaces, as in [3,-1,5,-1], because the test looks for this exact text in
// the save file; an empty list gives [].
std::string Json(const std::vector<int>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i)
        out += (i ? "," : "") + std::to_string(values[i]);
    return out + "]";
}

enum class Place { Slot, Cell, Outside };
// One drag from a cell to a place. The same slots list is expected from the view, the handler, the
// save record and the file, so a drop that updates just some of them fails.
struct DropCase {
    const char* what;
    Place fromKind;
    int from;
    Place toKind;
    int to;
    std::vector<int> slots;
    int cell;      // an inventory cell to look at afterwards
    int cellCombo; // what it shows
};

// Slots [3, -1, 5, -1], unlocked 0 to 5: the inventory holds 0, 1, 2, 4, then two empty cells and
// two locked previews (6 and 7).
TEST_F(ComboEditorTest, EachDropSwapsTheTwoCellsAndSavesTheSequence) {
    // In the first case cell 3 holds 4 and slot 0 holds 3, so after the drop the slot holds 4 and
    // the cell 3. In the second the empty slot's -1 goes to the cell. Releasing outside or on a
    // locked preview leaves both ends as they were.
    const DropCase cases[] = {
        {"inventory onto a filled slot", Place::Cell, 3, Place::Slot, 0, {4, -1, 5, -1}, 3, 3},
        {"inventory onto an empty slot", Place::Cell, 3, Place::Slot, 1, {3, 4, 5, -1}, 3, -1},
        {"slot onto an empty inventory cell", Place::Slot, 2, Place::Cell, 4, {3, -1, -1, -1}, 4, 5},
        {"slot onto a filled inventory cell", Place::Slot, 0, Place::Cell, 1, {1, -1, 5, -1}, 1, 3},
        {"slot onto another slot", Place::Slot, 0, Place::Slot, 2, {5, -1, 3, -1}, 3, 4},
        {"slot onto itself", Place::Slot, 0, Place::Slot, 0, {3, -1, 5, -1}, 3, 4},
        {"inventory released outside", Place::Cell, 3, Place::Outside, 0, {3, -1, 5, -1}, 3, 4},
        {"slot onto a locked preview", Place::Slot, 0, Place::Cell, 6, {3, -1, 5, -1}, 6, 6},
    };
    const std::vector<int> start = {3, -1, 5, -1};
    Editor(start, {0, 1, 2, 3, 4, 5});
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one editor and earlier drops changed the slots, so the start sequence is
        // put back slot by slot before the inventory is opened again.
        for (int p = 0; p < 4; ++p)
            handler->ForceInsert(start[static_cast<std::size_t>(p)], p, true);
        editor->OpenInventory();
        ASSERT_EQ(InventoryCell(3).CurrentCombo(), 4);
        auto point = [](Place kind, int i) {
            return kind == Place::Slot   ? SlotPoint(i)
                   : kind == Place::Cell ? CellPoint(i)
                                         : Platform::Vector2{780, 580};
        };
        // The icon object is picked before the drag, together with its parent, so the later check
        // follows this same object, whatever combo it shows by then.
        Platform::GameObject& icon = c.fromKind == Place::Slot
                                         ? SequenceCell(c.from)._comboIconImage->GetGameObject()
                                         : InventoryCell(c.from)._comboIconImage->GetGameObject();
        Platform::Transform* home = icon.GetTransform().GetParent();
        DragFinger(point(c.fromKind, c.from), point(c.toKind, c.to));
        EXPECT_EQ(SlotCombos(), c.slots);
        EXPECT_EQ(handler->Sequence().Combos(), c.slots);
        EXPECT_EQ(GameSaver::Save().CombosInRotation, c.slots);
        const std::string file = Platform::Storage::ReadFile("Prog/SData.json").value_or("");
        EXPECT_NE(file.find("\"CombosInRotation\":" + Json(c.slots)), std::string::npos) << file;
        EXPECT_EQ(InventoryCell(c.cell).CurrentCombo(), c.cellCombo);
        EXPECT_EQ(icon.GetTransform().GetParent(), home) << "the icon is back in its cell";
        EXPECT_FALSE(ComboInventory::IsDragging);
    }
}

TEST_F(ComboEditorTest, ASecondFingerGetsNoScaleAndNoPreviewWhileAnIconIsHeld) {
    Editor({3, -1, 5, -1}, {0, 1, 2, 3, 4, 5});
    Platform::Transform& first = InventoryCell(0)._comboIconImage->GetTransform();
    Platform::Transform& second = InventoryCell(1)._comboIconImage->GetTransform();
    PointerDown(CellPoint(0), 0);
    StepFrames(1);
    EXPECT_FLOAT_EQ(first.GetLocalScale().x, 1.5f);
    EXPECT_EQ(editor->_comboNameField->GetText(), "Combo0");
    PointerDown(CellPoint(1), 1);
    StepFrames(1);
    EXPECT_FLOAT_EQ(second.GetLocalScale().x, 1);
    EXPECT_EQ(editor->_comboNameField->GetText(), "Combo0");
    // The second finger lifts first, so a release that ignored which finger it came from would end
    // the first finger's drag here.
    PointerUp(CellPoint(1), 1);
    StepFrames(1);
    EXPECT_TRUE(ComboInventory::IsDragging) << "the first finger still holds its icon";
    EXPECT_FLOAT_EQ(second.GetLocalScale().x, 1);
    PointerUp(CellPoint(0), 0);
    StepFrames(1);
    EXPECT_FALSE(ComboInventory::IsDragging);
    EXPECT_FLOAT_EQ(first.GetLocalScale().x, 1);
}

TEST_F(ComboEditorTest, ClosingPacksTheSequenceAndAnEmptySequenceKeepsTheEditorOpen) {
    Editor({3, -1, 5, -1}, {0, 1, 2, 3, 4, 5});
    int closed = 0;
    editor->OnInventoryClose.AddListener([&closed] { ++closed; });
    editor->CloseInventory();
    // Packing moves the filled slots to the front in their order and leaves the -1 entries last:
    // [3, -1, 5, -1] becomes [3, 5, -1, -1].
    EXPECT_EQ(handler->Sequence().Combos(), (std::vector<int>{3, 5, -1, -1}));
    EXPECT_EQ(GameSaver::Save().CombosInRotation, (std::vector<int>{3, 5, -1, -1}));
    EXPECT_FALSE(editor->Opened());
    EXPECT_EQ(closed, 1);

    editor->OpenInventory();
    // After packing, 3 and 5 sit in slots 0 and 1, and the inventory's 0, 1, 2, 4 take cells 0 to
    // 3, so the two drags go to the empty cells 4 and 5.
    for (int slot : {0, 1})
        DragFinger(SlotPoint(slot), CellPoint(4 + slot));
    ASSERT_EQ(handler->Sequence().Count(), 0);
    editor->CloseInventory();
    EXPECT_TRUE(editor->Opened());
    EXPECT_EQ(closed, 1);
}

TEST_F(ComboEditorTest, LockedPreviewsShowTheCombosStillToComeAndRepeatTheLast) {
    // Two entries saved, combos 0, 1 and 2 unlocked by the handler, seven combos in all.
    Editor({0, -1, -1, -1}, {0, 1}, 7);
    handler->UnlockCombo(2);
    // The unlock came after the editor was set up, so the cells are filled again before they are
    // read.
    editor->FillInventoryCells();
    std::vector<int> shown;
    // Six previews start at combo 3, the first one not unlocked, and end at 6, the last of seven;
    // cells 5, 6 and 7 all show it.
    for (int i = 2; i < 8; ++i) {
        EXPECT_TRUE(InventoryCell(i).Locked()) << i;
        shown.push_back(InventoryCell(i).CurrentCombo());
    }
    EXPECT_EQ(shown, (std::vector<int>{3, 4, 5, 6, 6, 6}));
    EXPECT_FALSE(InventoryCell(0).Locked());
    EXPECT_EQ(InventoryCell(0).CurrentCombo(), 1);
    EXPECT_TRUE(editor->HasCombosInInventory());
    EXPECT_FALSE(InventoryCell(2)._comboIconImage->GetRaycastTarget()) << "a locked icon cannot be picked up";
}

} // namespace
