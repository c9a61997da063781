/*
 * Shows the progress through a level's enemies as a fill, two labels and a title. Each loaded
 * level runs through Initialize, which sets the title and starts a routine that waits for the
 * enemy count before it resets the numbers and listens to that level's enemy manager. From then on
 * each death passes through ChangeProgress, which moves the fill and rewrites the labels.
 */
#include "enemies/EnemyProgressBar.h"

#include "enemies/EnemyCounter.h"
#include "enemies/EnemyManager.h"
#include "flow/LevelSequencer.h"
#include "platform/core/GameObject.h"

#include <algorithm>
#include <string>

namespace Brakka {

void EnemyProgressBar::Awake() {
    if (LevelManager* manager = _levelManager.Get()) {
        manager->OnLevelLoaded.Subscribe(this, [this](BrakkaLevel* level) { Initialize(level); });
        // Remembered apart from the _levelManager field, so that OnDestroy unsubscribes from the
        // very object subscribed to here.
        _subscribedManager = manager;
    }
}

void EnemyProgressBar::OnDestroy() {
    if (LevelManager* manager = _subscribedManager.Get()) manager->OnLevelLoaded.Unsubscribe(this);
    UnsubscribeLevel();
}

void EnemyProgressBar::UnsubscribeLevel() {
    if (Brakka::EnemyManager* enemies = _enemyManager.Get()) enemies->OnEnemyDead.RemoveListener(this);
    _enemyManager = nullptr;
}

void EnemyProgressBar::Initialize(BrakkaLevel* level) {
    if (Platform::Text* name = _levelName.Get()) {
        // The stored level number starts at 0, so 0 is shown as "Level 1".
        name->SetText(BonusLvlManager::BonusLvlActivated
                          ? std::string("Bonus Level")
                          : "Level " + std::to_string(LevelSequencer::LevelInfo().Level + 1));
    }
    StartRoutine(SetupProgressbar(Platform::Ref<BrakkaLevel>(level)));
}

Platform::Routine EnemyProgressBar::SetupProgressbar(Platform::Ref<BrakkaLevel> level) {
    Platform::Ref<EnemyCounter> counter(level ? level->GetGameObject().GetComponent<EnemyCounter>()
                                              : nullptr);
    // The total is valid only once the counter's Awake has run. A counter that is destroyed, or
    // was never there, ends the wait too, and the check after it leaves the bar as it was.
    Platform::Wait counted = Platform::Wait::Until([counter] { return !counter || counter->Counted; });
    co_await counted;
    if (!counter || !level) co_return;
    _target = counter->EnemyCount();
    _current = 0;
    bool boss = false;
    if (Platform::UiImage* icon = _bossIcon.Get()) {
        if (counter->HasBoss) {
            icon->SetSprite(counter->BossIcon);
            icon->SetEnabled(true);
        }
        // Read from the icon itself, so the title makes room whenever the icon is showing.
        boss = icon->IsEnabled();
    }
    SetupMargin(boss);
    // Drops the previous level's manager first; otherwise its deaths would still count here, and a
    // manager met again would count each death twice.
    UnsubscribeLevel();
    if (auto* enemies = dynamic_cast<Brakka::EnemyManager*>(level->EnemyManager())) {
        enemies->OnEnemyDead.AddListener([this] { ChangeProgress(); }, this);
        _enemyManager = enemies;
    }
    UpdateTexts();
}

void EnemyProgressBar::ChangeProgress() {
    ++_current;
    // A looping spawner can pass the count: the bar stays full, the labels tell the truth.
    const float fill = _target > 0 ? static_cast<float>(_current) / static_cast<float>(_target) : 1.0f;
    // Three down out of twelve fill 0.25; thirteen out of twelve give about 1.08, which is cut to
    // 1. A target of 0 counts as full and avoids a division by zero.
    if (Platform::UiImage* image = _fillImage.Get()) image->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    UpdateTexts();
}

void EnemyProgressBar::UpdateTexts() {
    if (Platform::Text* label = _currentLabel.Get()) label->SetText(std::to_string(_current));
    if (Platform::Text* label = _targetLabel.Get()) label->SetText(std::to_string(_target));
}

void EnemyProgressBar::SetupMargin(bool addMargin) {
    Platform::Text* name = _levelName.Get();
    if (!name) return;
    Platform::Vector4 margin = name->GetMargin();
    // Only x is replaced; the other three margins keep the values read from the label.
    margin.x = addMargin ? c_levelNameMargin : 0;
    name->SetMargin(margin);
}

} // namespace Brakka
