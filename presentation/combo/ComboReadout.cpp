/*
 * Follows the player's punches by polling the current action each frame, and hits given and taken
 * through two damage events. A change of action closes the old punch, which may count as a miss,
 * and opens the next one as a new combo or a further step. Whatever changes the counters or the
 * step ends in Show, which rebuilds the three labels from that state.
 */
#include "presentation/combo/ComboReadout.h"

#include "combat/actions/PunchAction.h"
#include "platform/core/Time.h"

namespace Brakka {

void ComboReadout::Start() {
    if (auto* damage = _damage.Get()) {
        damage->OnDamageApplied.AddListener([this] { Landed(); }, this);
        _listenedDamage = damage;
    }
    if (auto* health = _health.Get()) {
        health->OnDamageApplied.Subscribe(this, [this](const HealthSystems::DamageArgs&) { Taken(); });
        _listenedHealth = health;
    }
    if (auto* miss = _miss.Get()) miss->SetActive(false);
    Show();
}

// The listeners capture this, so they must go before the component does. The _listened references
// name the objects really subscribed to, even if the public fields were reassigned after Start.
void ComboReadout::OnDestroy() {
    if (auto* damage = _listenedDamage.Get()) damage->OnDamageApplied.RemoveListener(this);
    if (auto* health = _listenedHealth.Get()) health->OnDamageApplied.Unsubscribe(this);
}

void ComboReadout::Landed() {
    _punchLanded = true;
    ++_hits;
    Show();
}

void ComboReadout::Taken() {
    _hits = 0;
    Show();
}

void ComboReadout::Miss() {
    ++_misses;
    _hits = 0;
    _missLeft = _missSeconds;
    if (auto* miss = _miss.Get()) miss->SetActive(true);
    _onMiss.Invoke();
    Show();
}

void ComboReadout::PunchChanged(const PunchAction* now) {
    // A punch is judged when its move ends: one that landed on nobody is a miss.
    if (_punch && _punchSwung && !_punchLanded) Miss();
    // Must be worked out before _punch is overwritten. In a three-move combo the second and third
    // punches are chained, giving steps 0, 1, 2; a punch after the last move starts again at 0.
    const bool chained = _punch && now && !_punch->IsLastInCombo();
    _punch = now;
    _punchLanded = false;
    _punchSwung = false;
    if (!now) {
        _step = -1;
    } else if (chained && _step >= 0) {
        ++_step;
    } else {
        _step = 0;
        const ComboManager* manager = _comboManager.Get();
        // The combo index is read only at the first step and kept for the whole chain.
        _combo = manager ? manager->CurrentComboIndex() : -1;
    }
    Show();
}

void ComboReadout::Update() {
    const AnimatorActionProcessor* actions = _actions.Get();
    const auto* now = actions ? dynamic_cast<const PunchAction*>(actions->CurrentAction()) : nullptr;
    if (now != _punch) PunchChanged(now);
    // A punch cut short before its blow (the player was struck first) is no miss.
    if (const AnimationDamage* damage = _damage.Get())
        _punchSwung |= _punch && damage->CurrentDamageAppliedCount() > 0;
    if (_missLeft > 0) {
        _missLeft -= Platform::Time::UnscaledDeltaTime();
        if (_missLeft <= 0) {
            if (auto* miss = _miss.Get()) miss->SetActive(false);
        }
    }
}

void ComboReadout::SetLabel(Platform::Text* label, const std::string& value) {
    if (!label) return;
    label->GetGameObject().SetActive(!value.empty());
    if (!value.empty() && label->GetText() != value) label->SetText(value);
}

void ComboReadout::Show() {
    const bool known = _step >= 0 && _combo >= 0 && _combo < static_cast<int>(_comboNames.size());
    SetLabel(_comboName.Get(), known ? _comboNames[static_cast<std::size_t>(_combo)] : "");
    std::string next;
    if (known && _combo < static_cast<int>(_comboMoves.size())) {
        const auto& moves = _comboMoves[static_cast<std::size_t>(_combo)];
        // With three moves, step 0 gives 1 and shows the second move; step 2 gives 3, past the
        // end, and shows the finish text.
        const auto after = static_cast<std::size_t>(_step) + 1;
        next = after < moves.size() ? "next: " + moves[after] : "FINISH!";
    }
    SetLabel(_nextMove.Get(), next);
    SetLabel(_counter.Get(), _hits >= 2 ? std::to_string(_hits) + " HITS" : "");
}

} // namespace Brakka
