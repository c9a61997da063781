#include "presentation/effects/HitImpact.h"

#include "presentation/effects/PunchOf.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "utilities/camera_shake/CameraShake.h"

namespace Brakka {

namespace {
constexpr float kCrumb = 1e-4f;
} // namespace

void HitImpact::Awake() {
    auto* health = _healthSystem.Get();
    if (!health) return;
    health->OnDamageApplied.Subscribe(this, [this](const HealthSystems::DamageArgs& a) { OnDamage(a); });
    _subscribed = health;
}

void HitImpact::Start() {
    PrepareFlash();
}

// Every renderer of the body, hidden ones too (they may show by the time of a hit), gets the room
// for its flash material now, and the lists a flash fills get their size.
void HitImpact::PrepareFlash() {
    Platform::GameObject* root = _flashRoot.Get();
    if (!root || !(_flashSeconds > 0)) return;
    root->GetComponentsInChildren(_renderers, true);
    for (Platform::MeshRenderer* renderer : _renderers)
        renderer->PrepareOwnMaterial();
    _flashed.reserve(_renderers.size());
    _flashedMaterials.reserve(_renderers.size());
}

void HitImpact::OnDisable() {
    // Updates stop with the object: a hold or a flash left running would never end.
    if (_holdLeft > 0) Release();
    if (_flashLeft > 0) EndFlash();
}

void HitImpact::OnDestroy() {
    if (auto* health = _subscribed.Get()) health->OnDamageApplied.Unsubscribe(this);
    _subscribed = nullptr;
}

void HitImpact::OnDamage(const HealthSystems::DamageArgs& args) {
    const PunchAction* punch = PunchOf(args);
    if (!punch || !(args.Damage() > 0)) return;
    const bool finisher = punch->IsLastInCombo();
    const float seconds = finisher ? _finisherHitStop : _hitStop;
    Hold(seconds);
    // The striker holds too, so the blow reads as one shared moment.
    if (auto* causer = dynamic_cast<Platform::Component*>(args.DamageCauser())) {
        if (auto* striker = causer->GetGameObject().GetComponentInParent<HitImpact>()) {
            if (striker != this) striker->Hold(seconds);
        }
    }
    StartFlash();
    if (finisher) Tovel::CameraEffects::CameraShake::Kick(Tovel::CameraEffects::ShakeKind::Finisher);
}

void HitImpact::Hold(float seconds) {
    if (!(seconds > 0)) return;
    Platform::Animator* animator = _animator.Get();
    if (!animator) return;
    if (_holdLeft <= 0) {
        _speedBefore = animator->GetSpeed();
        animator->SetSpeed(0);
    }
    if (seconds > _holdLeft) _holdLeft = seconds;
}

void HitImpact::Release() {
    _holdLeft = 0;
    if (Platform::Animator* animator = _animator.Get()) animator->SetSpeed(_speedBefore);
}

void HitImpact::StartFlash() {
    if (!(_flashSeconds > 0)) return;
    Platform::GameObject* root = _flashRoot.Get();
    if (!root) return;
    if (_flashLeft <= 0) {
        root->GetComponentsInChildren(_renderers);
        for (Platform::MeshRenderer* renderer : _renderers) {
            _flashed.emplace_back(renderer);
            _flashedMaterials.push_back(renderer->GetSharedMaterial());
            renderer->GetMaterial().SetColor(_flashColor);
        }
    }
    _flashLeft = _flashSeconds;
}

void HitImpact::EndFlash() {
    _flashLeft = 0;
    // Back to the shared material, so the fighter batches with the others again.
    for (std::size_t i = 0; i < _flashed.size(); ++i) {
        if (auto* renderer = _flashed[i].Get()) renderer->SetSharedMaterial(_flashedMaterials[i]);
    }
    _flashed.clear();
    _flashedMaterials.clear();
}

void HitImpact::Update() {
    const float dt = Platform::Time::DeltaTime();
    if (_holdLeft > 0) {
        _holdLeft -= dt;
        // A hold of whole frames ends on its last frame, not one later for a rounding crumb.
        if (_holdLeft <= kCrumb) Release();
    }
    if (_flashLeft > 0) {
        _flashLeft -= dt;
        if (_flashLeft <= kCrumb) EndFlash();
    }
}

} // namespace Brakka
