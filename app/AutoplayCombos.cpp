// How the bot answers combo progression: it takes a newly unlocked combo's pop-up and now and
// then watches the video that unlocks an offered combo.

#include "app/AutoplayBot.h"

#include "combat/combos/ComboSequenceHandler.h"
#include "combos/editor/ComboInventory.h"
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

Platform::GameObject* FindObject(const char* name) {
    return Platform::Engine::Current().GetWorld().Find(name);
}

// Nothing in front of it (the fade of a scene that is just showing).
bool Pressable(Platform::GameObject& object) {
    Platform::UiSystem* ui = Platform::UiSystem::Current();
    if (!ui) return false;
    const std::vector<Platform::Graphic*> hits = ui->Raycast(AutoplayBot::CentreOf(object));
    for (Platform::Transform* t = hits.empty() ? nullptr : &hits.front()->GetTransform(); t;
         t = t->GetParent()) {
        if (&t->GetGameObject() == &object) return true;
    }
    return false;
}

bool StaysInEditor() {
    const char* pose = std::getenv("BRAKKA_BOT_POSE");
    return pose && std::string(pose) == "editor";
}

bool BadgeShown() {
    Platform::GameObject* badge = FindObject("Badge");
    const auto* image = badge ? badge->GetComponent<Platform::UiImage>() : nullptr;
    return image && image->IsEnabled();
}

const char* ComboName(int combo) {
    const ComboInventory* editor = ComboInventory::Instance();
    const std::string* name =
        editor && editor->_comboDataList ? editor->_comboDataList->GetNameByComboIndex(combo) : nullptr;
    return name ? name->c_str() : "?";
}
} // namespace

Platform::Vector2 AutoplayBot::CentreOf(Platform::GameObject& object) {
    if (Platform::UiSystem* ui = Platform::UiSystem::Current()) ui->UpdateLayout();
    auto* rect = object.GetComponent<Platform::RectTransform>();
    if (!rect) return {0, 0};
    Platform::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

void AutoplayBot::Drag(Platform::Vector2 from, Platform::Vector2 to) {
    const long frame = Platform::Time::FrameCount();
    _pendingPointer.push_back({frame, {1, Platform::PointerPhase::Down, from}});
    for (int i = 1; i <= kDragFrames; ++i) {
        const float t = static_cast<float>(i) / kDragFrames;
        _pendingPointer.push_back({frame + i, {1, Platform::PointerPhase::Move, from + (to - from) * t}});
    }
    _pendingPointer.push_back({frame + kDragFrames + 1, {1, Platform::PointerPhase::Up, to}});
}

void AutoplayBot::FeedPendingPointer() {
    const long frame = Platform::Time::FrameCount();
    std::size_t fed = 0;
    while (fed < _pendingPointer.size() && _pendingPointer[fed].frame <= frame) {
        Platform::Input::QueuePointer(_pendingPointer[fed].event);
        ++fed;
    }
    _pendingPointer.erase(_pendingPointer.begin(), _pendingPointer.begin() + static_cast<long>(fed));
}

bool AutoplayBot::DragIntoSequence(double now) {
    ComboInventory* editor = ComboInventory::Instance();
    if (!editor) return false;
    ComboInventoryCell* source = nullptr;
    for (const auto& cell : editor->InventoryCells()) {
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
    _editor.combo = source->CurrentCombo();
    _editor.slot = target->CellIndex();
    Drag(CentreOf(source->_comboIconImage->GetGameObject()), CentreOf(target->GetGameObject()));
    // Look again once the finger has lifted and the editor has taken the drop.
    WaitReaction(now + (kDragFrames + 3) / 60.0);
    return true;
}

bool AutoplayBot::UseComboEditor(double now) {
    if (FindObject("CloseEditorButton")) {
        if (!_editor.dragged) {
            _editor.dragged = true;
            if (DragIntoSequence(now)) return true;
        }
        if (_editor.combo >= 0) {
            const ComboSequenceHandler* handler = ComboSequenceHandler::Instance();
            const bool equipped = handler && handler->IsComboInSequence(_editor.combo);
            std::fprintf(_out, "combo editor: %s %s into slot %d\n",
                         equipped ? "equipped" : "failed to equip", ComboName(_editor.combo), _editor.slot);
            std::fflush(_out);
            _editor.combo = -1;
        }
        // For a picture of the editor (BRAKKA_BOT_POSE=editor) it stays open with its preview.
        return StaysInEditor() || TapObjectNamed("CloseEditorButton", now);
    }
    Platform::GameObject* button = FindObject("EditCombosButton");
    if (_editor.decided || !button || !Pressable(*button)) return false;
    _editor.decided = true;
    _editor.open = BadgeShown() || Platform::Random::Value() < kBrowseEditorChance;
    return _editor.open && TapObjectNamed("EditCombosButton", now);
}

bool AutoplayBot::AnswerComboPopups(double now) {
    if (Platform::GameObject* name = Platform::Engine::Current().GetWorld().Find("UnlockedComboName")) {
        const auto* text = name->GetComponent<Platform::Text>();
        if (text && TapObjectNamed("ComboOkButton", now)) {
            std::fprintf(_out, "combo unlocked: %s\n", text->GetText().c_str());
            std::fflush(_out);
            return true;
        }
    }
    return AnswerOffer("ComboRVButton", "NoComboButton", kComboVideoChance, _choices.comboDecided,
                       _choices.combo, now);
}

} // namespace Brakka
