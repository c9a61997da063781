/*
 * Builds a working combo editor in code for tests that drag icons between the inventory and the
 * sequence. Editor writes the save, creates the catalogue, lays out slots and cells on a canvas
 * and opens the inventory. Tests then take screen positions from SlotPoint and CellPoint, drag
 * with DragFinger and read the result with SlotCombos. The canvas uses constant pixel size, so
 * layout sizes and pointer positions share one unit.
 */
#pragma once

#include "combos/editor/ComboInventory.h"
#include "combos/editor/IconDragManager.h"
#include "combos/editor/IconDropAreas.h"
#include "platform/core/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/combos/ComboProgressionFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace Testing {

// The combo editor on an 800 x 600 screen, in screen pixels: four slots in a row at y 450 and two
// rows of four inventory cells at y 250 and 80, columns at x 100, 300, 500 and 700.
class ComboEditorFixture : public ComboProgressionFixture {
protected:
    static constexpr float kColumns[4] = {100, 300, 500, 700};

    ComboEditorFixture() { Platform::Input::SetScreenSize({800, 600}); }

    // slots: the saved sequence; unlocked: the saved unlocked list; combos: size of the catalogue.
    Brakka::ComboInventory& Editor(const std::vector<int>& slots, const std::vector<int>& unlocked,
                                   int combos = 9) {
        // The save must hold the test's lists before the handler is made and the inventory opened.
        Brakka::GameSaver::Save().UnlockedCombos = unlocked;
        Brakka::GameSaver::Save().CombosInRotation = slots;
        PlayerHandler(static_cast<int>(slots.size()));
        // Has to exist before any cell is built, because MakeCell hands this same pointer to each
        // cell.
        catalogue = std::make_shared<Brakka::ComboDataList>();
        for (int i = 0; i < combos; ++i)
            catalogue->_comboDataList.push_back({nullptr, "Combo" + std::to_string(i), nullptr, nullptr});
        Platform::GameObject& canvasObject = CreateObject("Canvas");
        canvasObject.AddComponent<Platform::Canvas>()->SetScaleMode(
            Platform::CanvasScaleMode::ConstantPixelSize);
        Platform::Transform& root = canvasObject.GetTransform();
        Platform::GameObject& editorObject = CreateObject("Editor", &root);
        // Kept off while its fields and cell lists are filled, then activated and opened once
        // everything is in place.
        editorObject.SetActive(false);
        editorObject.AddComponent<Platform::RectTransform>();
        editor = editorObject.AddComponent<Brakka::ComboInventory>();
        editor->_comboDataList = catalogue;
        editor->_comboSequenceHandler = handler;
        editor->_comboNameField = Rect("Name", root, {0, -280}, {300, 40}).AddComponent<Platform::Text>();
        for (int i = 0; i < static_cast<int>(slots.size()); ++i)
            editor->_sequnceCells.emplace_back(&Slot(root, i));
        // The number of cells is fixed at eight, one fewer than the default catalogue of nine
        // combos.
        for (int i = 0; i < 8; ++i)
            editor->_inventoryCells.emplace_back(&Cell(root, i));
        dragLayer = &Rect("DragLayer", root, {0, 0}, {800, 600});
        editorObject.SetActive(true);
        editor->OpenInventory();
        return *editor;
    }

    // Lists the combos in slot order, ready to compare with an expected sequence.
    std::vector<int> SlotCombos() const {
        std::vector<int> out;
        for (const auto& slot : editor->SequenceCells())
            out.push_back(slot->CurrentCombo());
        return out;
    }
    Brakka::ComboInventoryCell& InventoryCell(int i) const {
        return *editor->InventoryCells()[static_cast<std::size_t>(i)];
    }
    Brakka::ComboSequenceCell& SequenceCell(int i) const {
        return *editor->SequenceCells()[static_cast<std::size_t>(i)];
    }
    static Platform::Vector2 SlotPoint(int i) { return {kColumns[i], 450}; }
    // Cells 0 to 3 form the upper row and 4 to 7 the lower: cell 5 is in column 5 % 4 = 1, at
    // (300, 80).
    static Platform::Vector2 CellPoint(int i) { return {kColumns[i % 4], i < 4 ? 250.0f : 80.0f}; }

    // A finger that presses at `from`, carries in steps to `to` and lifts there.
    void DragFinger(Platform::Vector2 from, Platform::Vector2 to, int pointer = 0) {
        PointerDown(from, pointer);
        StepFrames(1);
        // Moves in fifths of the way with a frame after each, so the drag is seen as motion and
        // not as a jump. From x 100 to 300 the finger passes 140, 180, 220, 260 and 300.
        for (int step = 1; step <= 5; ++step) {
            PointerMove(from + (to - from) * (static_cast<float>(step) / 5), pointer);
            StepFrames(1);
        }
        PointerUp(to, pointer);
        StepFrames(1);
    }

    Brakka::ComboInventory* editor = nullptr;
    std::shared_ptr<Brakka::ComboDataList> catalogue;
    Platform::GameObject* dragLayer = nullptr;

    // centre: the offset from the parent's centre.
    Platform::GameObject& Rect(const std::string& name, Platform::Transform& parent, Platform::Vector2 centre,
                               Platform::Vector2 size) {
        Platform::GameObject& object = CreateObject(name, &parent);
        auto* rect = object.AddComponent<Platform::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(centre);
        return object;
    }

private:
    // The cell's background catches the pointer for its drop area; its icon can be carried.
    template <class Cell, class Drag, class Drop>
    Cell& MakeCell(const std::string& name, Platform::Transform& root, Platform::Vector2 point) {
        // Turns a screen point into an offset from the centre of the 800 x 600 screen: (100, 450)
        // becomes (-300, 150). With columns 200 apart and rows at least 170 apart, cells of 150 do
        // not overlap.
        Platform::GameObject& object = Rect(name, root, point - Platform::Vector2{400, 300}, {150, 150});
        object.AddComponent<Platform::UiImage>();
        auto* cell = object.AddComponent<Cell>();
        cell->_comboDataList = catalogue;
        // An icon of 120 in a cell of 150 leaves a border of 15 on each side where only the
        // background is hit.
        Platform::GameObject& icon = Rect(name + "Icon", object.GetTransform(), {0, 0}, {120, 120});
        cell->_comboIconImage = icon.AddComponent<Platform::UiImage>();
        auto* drag = icon.AddComponent<Drag>();
        drag->_cell = cell;
        drag->_image = cell->_comboIconImage;
        drag->_dragParent = dragLayer ? dragLayer : &root.GetGameObject();
        drag->_scaleChange = 1.5f;
        auto* drop = object.AddComponent<Drop>();
        // The two drop types name their cell field differently, so the branch is chosen at compile
        // time; with a plain if, the unused branch would not compile.
        if constexpr (std::is_same_v<Drop, Brakka::IconDropToSequenceManager>)
            drop->_rotationCell = cell;
        else
            drop->_inventoryCell = cell;
        return *cell;
    }
    Brakka::ComboSequenceCell& Slot(Platform::Transform& root, int i) {
        auto& cell =
            MakeCell<Brakka::ComboSequenceCell, Brakka::SequenceIconDragManager,
                     Brakka::IconDropToSequenceManager>("Slot" + std::to_string(i), root, SlotPoint(i));
        // Ties the slot to its place in the sequence, matching its order in the editor's list.
        cell._cellIndex = i;
        return cell;
    }
    Brakka::ComboInventoryCell& Cell(Platform::Transform& root, int i) {
        auto& cell =
            MakeCell<Brakka::ComboInventoryCell, Brakka::InventoryIconDragManager,
                     Brakka::IconDropToInventoryManager>("Cell" + std::to_string(i), root, CellPoint(i));
        cell._lockIcon = &Rect("Lock" + std::to_string(i), cell.GetTransform(), {0, 0}, {10, 10});
        return cell;
    }
};

} // namespace Testing
