/*
 * Returns the preview fighters to their marks in steps parted by two end-of-frame waits: start the
 * idle state, move the fighters, then activate their objects and raise the done flag. Callers
 * start it with ResetScene and poll Reseted. A missing fighter or mark is skipped, so the reset
 * still completes.
 */
#include "combos/preview/PreviewSceneReseter.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"

namespace Brakka {

namespace {
Platform::Animator* AnimatorOf(const RootMotionMovement* movement) {
    return movement ? movement->Animator() : nullptr;
}

void PlaceAt(Platform::Animator* animator, const Platform::GameObject* mark) {
    if (!animator || !mark) return;
    animator->GetTransform().SetPositionAndRotation(mark->GetTransform().GetPosition(),
                                                    mark->GetTransform().GetRotation());
}
} // namespace

void PreviewSceneReseter::ResetScene(bool sceneEnabled) {
    if (!sceneEnabled) return;
    // A reset under way is dropped and begun afresh, so two never move the fighters at once.
    StopRoutine(_resetRoutine);
    _reseted = false;
    _resetRoutine = StartRoutine(ResetRoutine());
}

Platform::Routine PreviewSceneReseter::ResetRoutine() {
    Platform::Animator* player = AnimatorOf(_playerMovement.Get());
    Platform::Animator* enemy = AnimatorOf(_enemyMovement.Get());
    for (Platform::Animator* animator : {player, enemy}) {
        if (animator) animator->Play("IDLE", 0);
    }
    co_await Platform::Wait::EndOfFrame();
    // The animators are looked up again here, because the references may have changed during the
    // wait.
    PlaceAt(AnimatorOf(_playerMovement.Get()), _playerPosition.Get());
    PlaceAt(AnimatorOf(_enemyMovement.Get()), _enemyPosition.Get());
    co_await Platform::Wait::EndOfFrame();
    for (RootMotionMovement* movement : {_playerMovement.Get(), _enemyMovement.Get()}) {
        if (Platform::Animator* animator = AnimatorOf(movement)) animator->GetGameObject().SetActive(true);
    }
    _resetRoutine = {};
    _reseted = true;
}

} // namespace Brakka
