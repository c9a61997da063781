#pragma once

#include "combos/tutorials/InventoryTutorialLogic.h"
#include "combos/tutorials/TutorialCell.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "tests/combos/ComboEditorFixture.h"

#include <string>

namespace Testing {

// The editor of ComboEditorFixture with three tutorials above it, as the game lays them out: each
// a screen that points at inventory cell 0, a screen with a copy of that cell's icon to carry
// onto a copy of slot `number` (the tutorial's number, one-based), and a screen for the close
// button. Each screen dims the whole editor, so only its own copies take the pointer.
class EditorTutorialFixture : public ComboEditorFixture {
protected:
    enum Screen { PointAtIcon = 0, DragToSlot = 1, PressDone = 2 };

    Brakka::InventoryTutorialLogic& Tutorials(int count = 3) {
        Platform::Transform& root = *editor->GetTransform().GetParent();
        Platform::GameObject& object = CreateObject("Tutorials", &root);
        object.SetActive(false);
        object.AddComponent<Platform::RectTransform>();
        logic = object.AddComponent<Brakka::InventoryTutorialLogic>();
        logic->_inventory = editor;
        logic->OnTutorialCompleted.AddListener([this] { ++completions; });
        for (int t = 0; t < count; ++t) {
            Brakka::TutorialScreens screens;
            const std::string name = "Tutorial" + std::to_string(t + 1);
            screens.TutorialScreensList = {&MakeScreen(name + "Icon", object.GetTransform()),
                                           &DragScreen(name + "Drag", object.GetTransform(), t + 1),
                                           &MakeScreen(name + "Done", object.GetTransform())};
            logic->_tutorialScreens.push_back(screens);
        }
        object.SetActive(true);
        return *logic;
    }

    bool Shown(int tutorial, Screen screen) const {
        const auto& list = logic->_tutorialScreens[static_cast<std::size_t>(tutorial)].TutorialScreensList;
        return list[static_cast<std::size_t>(screen)]->GetGameObject().IsActiveSelf();
    }
    int ScreensShown() const {
        int shown = 0;
        for (const auto& tutorial : logic->_tutorialScreens) {
            for (const auto& screen : tutorial.TutorialScreensList)
                shown += screen->GetGameObject().IsActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    Brakka::InventoryTutorialLogic* logic = nullptr;
    int completions = 0;

private:
    // The screens fill the 800 x 600 screen; places inside them are offsets from its centre.
    static Platform::Vector2 FromCentre(Platform::Vector2 screenPoint) {
        return screenPoint - Platform::Vector2{400, 300};
    }
    Tovel::Activation::Activatable& MakeScreen(const std::string& name, Platform::Transform& parent) {
        Platform::GameObject& screen = Rect(name, parent, {0, 0}, {800, 600});
        screen.AddComponent<Platform::UiImage>();
        auto* gate = screen.AddComponent<Tovel::Activation::Activatable>();
        gate->OnActivationChanged().AddListener([&screen](bool on) { screen.SetActive(on); });
        screen.SetActive(false);
        return *gate;
    }
    Tovel::Activation::Activatable& DragScreen(const std::string& name, Platform::Transform& parent,
                                               int slot) {
        Tovel::Activation::Activatable& gate = MakeScreen(name, parent);
        Platform::Transform& screen = gate.GetTransform();
        Platform::GameObject& drop = Rect("SlotCopy", screen, FromCentre(SlotPoint(slot)), {150, 150});
        drop.AddComponent<Platform::UiImage>();
        drop.AddComponent<Brakka::IconDropToSequenceManager>()->_rotationCell = &SequenceCell(slot);
        Platform::GameObject& copy = Rect("CellCopy", screen, FromCentre(CellPoint(0)), {150, 150});
        Platform::GameObject& icon = Rect("Icon", copy.GetTransform(), {0, 0}, {120, 120});
        auto* image = icon.AddComponent<Platform::UiImage>();
        auto* cell = copy.AddComponent<Brakka::TutorialCell>();
        cell->_comboIcon = image;
        cell->_realComboIcon = InventoryCell(0)._comboIconImage;
        auto* drag = icon.AddComponent<Brakka::TutorialInventoryIconDragManager>();
        drag->_cell = &InventoryCell(0);
        drag->_image = image;
        drag->_dragParent = &screen.GetGameObject();
        drag->OnSuccessfulDrag.AddListener([this] { logic->GoToNextStep(); });
        return gate;
    }
};

} // namespace Testing
