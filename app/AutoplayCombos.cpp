// How the bot answers combo progression: it takes a newly unlocked combo's pop-up and now and
// then watches the video that unlocks an offered combo.

#include "app/AutoplayBot.h"
#include "app/SceneQueries.h"

#include "combat/combos/ComboSequenceHandler.h"
#include "combos/editor/ComboInventory.h"
#include "combos/editor/IconDragManager.h"
#include "combos/editor/IconDropAreas.h"
#include "combos/tutorials/InventoryTutorialLogic.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace Brakka {

namespace {
constexpr float kComboVideoChance = 0.5f;
// How often a person opens the editor without a new combo to try.
constexpr float kBrowseEditorChance = 0.25f;
// A finger's carry from the icon to the slot, in frames.
constexpr int kDragFrames = 10;

// Needs a current engine; BeforeFrame returns early without one, before any handler gets here.
Platform::GameObject* FindObject(const char* name) {
    return Platform::Engine::Current().GetWorld().Find(name);
}

// Nothing in front of it (the fade of a scene that is just showing).
bool Pressable(Platform::GameObject& object) {
    Platform::UiSystem* ui = Platform::UiSystem::Current();
    if (!ui) return false;
    // Only the frontmost graphic at the centre counts. The walk up its parents accepts a button
    // whose own label or icon is hit first, while a graphic from elsewhere in the tree means the
    // button is covered.
    const std::vector<Platform::Graphic*> hits = ui->Raycast(AutoplayBot::CentreOf(object));
    for (Platform::Transform* t = hits.empty() ? nullptr : &hits.front()->GetTransform(); t;
         t = t->GetParent()) {
        if (&t->GetGameObject() == &object) return true;
    }
    return false;
}

bool StaysInEditor() {
    // The variable may be unset, so the null test must come before the string is built.
    const char* pose = std::getenv("BRAKKA_BOT_POSE");
    return pose && std::string(pose) == "editor";
}

bool BadgeShown() {
    Platform::GameObject* badge = FindObject("Badge");
    const auto* image = badge ? badge->GetComponent<Platform::UiImage>() : nullptr;
    // The badge object may exist with its image switched off, which counts as not shown.
    return image && image->IsEnabled();
}

// Falls back to "?" so that log lines can be printed without the editor or its list. The text
// belongs to the list's string, so use it at once and do not keep the pointer.
const char* ComboName(int combo) {
    const ComboInventory* editor = ComboInventory::Instance();
    const std::string* name =
        editor && editor->_comboDataList ? editor->_comboDataList->GetNameByComboIndex(combo) : nullptr;
    return name ? name->c_str() : "?";
}
} // namespace

Platform::Vector2 AutoplayBot::CentreOf(Platform::GameObject& object) {
    // Layout is brought up to date first, or a freshly shown object would give an outdated
    // position. An object without a RectTransform yields (0, 0), so pass UI objects only.
    if (Platform::UiSystem* ui = Platform::UiSystem::Current()) ui->UpdateLayout();
    auto* rect = object.GetComponent<Platform::RectTransform>();
    if (!rect) return {0, 0};
    Platform::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

// Sends nothing itself; it lays out a timetable that FeedPendingPointer plays back. Called at
// frame 200, it plans the press for 200, moves for 201 to 210 and the lift for 211. Ready stays
// false until the list is empty, so no tap can cut into the drag.
void AutoplayBot::Drag(Platform::Vector2 from, Platform::Vector2 to) {
    const long frame = Platform::Time::FrameCount();
    _pendingPointer.push_back({frame, {1, Platform::PointerPhase::Down, from}});
    for (int i = 1; i <= kDragFrames; ++i) {
        // The cast avoids integer division, which would give 0 until the last step. t runs from
        // 0.1 to 1, so the finger is already on the target before it lifts.
        const float t = static_cast<float>(i) / kDragFrames;
        _pendingPointer.push_back({frame + i, {1, Platform::PointerPhase::Move, from + (to - from) * t}});
    }
    _pendingPointer.push_back({frame + kDragFrames + 1, {1, Platform::PointerPhase::Up, to}});
}

void AutoplayBot::FeedPendingPointer() {
    const long frame = Platform::Time::FrameCount();
    std::size_t fed = 0;
    // Stopping at the first event that is not yet due relies on the list being in frame order, as
    // Drag appends it. Overdue events are sent together: a press planned after this frame's
    // feeding goes out next frame along with the first move.
    while (fed < _pendingPointer.size() && _pendingPointer[fed].frame <= frame) {
        Platform::Input::QueuePointer(_pendingPointer[fed].event);
        ++fed;
    }
    _pendingPointer.erase(_pendingPointer.begin(), _pendingPointer.begin() + static_cast<long>(fed));
}

// Returns false with nothing queued when there is no editor, no usable combo or no slot;
// UseComboEditor then goes on to close the editor.
bool AutoplayBot::DragIntoSequence(double now) {
    ComboInventory* editor = ComboInventory::Instance();
    if (!editor) return false;
    ComboInventoryCell* source = nullptr;
    for (const auto& cell : editor->InventoryCells()) {
        // The icon image is required as well, because the drag starts from its centre and not from
        // the cell's.
        if (cell && !cell->IsEmpty() && !cell->Locked() && cell->_comboIconImage) {
            source = cell.Get();
            break;
        }
    }
    if (!source) return false;
    // The first empty slot, or any slot when all are taken.
    const auto& slots = editor->SequenceCells();
    ComboSequenceCell* target = nullptr;
    for (const auto& slot : slots) {
        if (slot && slot->IsEmpty()) {
            target = slot.Get();
            break;
        }
    }
    if (!target && !slots.empty())
        target =
            slots[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(slots.size())))].Get();
    if (!target) return false;
    // Remembered so that UseComboEditor can check and report the result on a later frame, when the
    // drag is over.
    _editor.combo = source->CurrentCombo();
    _editor.slot = target->CellIndex();
    // The wait set after this is 13/60, about 0.22 seconds, plus the usual reaction time.
    Drag(CentreOf(source->_comboIconImage->GetGameObject()), CentreOf(target->GetGameObject()));
    // Look again once the finger has lifted and the editor has taken the drop.
    WaitReaction(now + (kDragFrames + 3) / 60.0);
    return true;
}

namespace {
InventoryTutorialLogic* EditorTutorial() {
    const auto& logics = FindAll<InventoryTutorialLogic>();
    return logics.empty() ? nullptr : logics.front();
}

// The drop place that a tutorial screen offers: the slot's copy above the dimmed editor, the one
// a finger can reach.
IconDropToSequenceManager* TutorialDropPlace() {
    for (IconDropToSequenceManager* drop : FindAll<IconDropToSequenceManager>()) {
        if (Pressable(drop->GetGameObject())) return drop;
    }
    return nullptr;
}
} // namespace

void AutoplayBot::ReportEditorTutorial() {
    const InventoryTutorialLogic* logic = EditorTutorial();
    // The flag lives in _editor, which is renewed on each arrival at the start screen, so a
    // completed tutorial is printed once per visit.
    if (_editor.tutorialReported || !logic || !logic->Completed()) return;
    _editor.tutorialReported = true;
    std::fprintf(_out, "editor tutorial %d: done\n", logic->CurrentTutorialNumber() + 1);
    std::fflush(_out);
}

// Returns true only when it has queued a gesture. Buttons are tried before the drag, so a screen
// that offers a reachable button is answered with a tap.
bool AutoplayBot::FollowEditorTutorial(double now) {
    const InventoryTutorialLogic* logic = EditorTutorial();
    if (!logic || !logic->Started() || logic->Completed()) return false;
    const int number = logic->CurrentTutorialNumber() + 1;
    for (const char* button : {"TutorialNextButton", "TutorialDoneButton"}) {
        Platform::GameObject* object = FindObject(button);
        // A button can exist while hidden behind something else; tapping there would hit whatever
        // covers it.
        if (!object || !Pressable(*object)) continue;
        std::fprintf(_out, "editor tutorial %d: %s\n", number, button);
        std::fflush(_out);
        return TapObject(*object, now);
    }
    // The screen hands over a copy of the new combo's icon: carry it onto the slot it shows.
    const auto& icons = FindAll<TutorialInventoryIconDragManager>();
    IconDropToSequenceManager* drop = TutorialDropPlace();
    // Every piece of the drag is checked before anything is printed or queued.
    if (icons.empty() || !drop || !icons.front()->_image || !drop->_rotationCell) return false;
    const int combo = icons.front()->_cell ? icons.front()->_cell->CurrentCombo() : -1;
    // Printed before the drag is played, so the line records the attempt and not a confirmed
    // result.
    std::fprintf(_out, "editor tutorial %d: dragged %s into slot %d\n", number, ComboName(combo),
                 drop->_rotationCell->CellIndex());
    std::fflush(_out);
    Drag(CentreOf(icons.front()->_image->GetGameObject()), CentreOf(drop->GetGameObject()));
    WaitReaction(now + (kDragFrames + 3) / 60.0);
    return true;
}

// Works through one visit over many frames, with at most one gesture per call: tap the edit
// button, drag a combo, report the outcome, close. False tells OnStartScreen to carry on with the
// shop or the start tap.
bool AutoplayBot::UseComboEditor(double now) {
    ReportEditorTutorial();
    // The presence of the close button is what tells that the editor is open.
    if (FindObject("CloseEditorButton")) {
        // A tutorial over the editor comes first, as it does for a new player.
        if (FollowEditorTutorial(now)) return true;
        if (!_editor.dragged) {
            // Set before the attempt, so a visit tries only once even if there is nothing to drag.
            _editor.dragged = true;
            if (DragIntoSequence(now)) return true;
        }
        if (_editor.combo >= 0) {
            const ComboSequenceHandler* handler = ComboSequenceHandler::Instance();
            // Asks the sequence itself whether the combo is in it, since a drop can miss or be
            // refused.
            const bool equipped = handler && handler->IsComboInSequence(_editor.combo);
            std::fprintf(_out, "combo editor: %s %s into slot %d\n",
                         equipped ? "equipped" : "failed to equip", ComboName(_editor.combo), _editor.slot);
            std::fflush(_out);
            // Back to -1 so that the result is not printed again while the editor remains open.
            _editor.combo = -1;
        }
        // For a picture of the editor (BRAKKA_BOT_POSE=editor) it stays open with its preview.
        return StaysInEditor() || TapObjectNamed("CloseEditorButton", now);
    }
    Platform::GameObject* button = FindObject("EditCombosButton");
    // A covered button returns before the decision is made, so the bot asks again on a later
    // frame, for instance once a fade has gone.
    if (_editor.decided || !button || !Pressable(*button)) return false;
    _editor.decided = true;
    // A shown badge opens the editor without a roll. Otherwise a roll of 0.1 opens it and 0.6 does
    // not, and the answer stands for this start screen.
    _editor.open = BadgeShown() || Platform::Random::Value() < kBrowseEditorChance;
    return _editor.open && TapObjectNamed("EditCombosButton", now);
}

bool AutoplayBot::AnswerComboPopups(double now) {
    if (Platform::GameObject* name = Platform::Engine::Current().GetWorld().Find("UnlockedComboName")) {
        const auto* text = name->GetComponent<Platform::Text>();
        // The tap is only queued here, so the pop-up's text can still be read for the line below.
        if (text && TapObjectNamed("ComboOkButton", now)) {
            std::fprintf(_out, "combo unlocked: %s\n", text->GetText().c_str());
            std::fflush(_out);
            return true;
        }
    }
    // Reached when no unlocked combo was acknowledged. The decision is kept in _choices, so it
    // lasts across the frames of the offer.
    return AnswerOffer("ComboRVButton", "NoComboButton", kComboVideoChance, _choices.comboDecided,
                       _choices.combo, now);
}

} // namespace Brakka
