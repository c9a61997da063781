/*
 * Passes a component's requests on to its GameObject and, through that, to the World that runs
 * routines and reacts to enabling. It relies on _gameObject having been set first.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace Platform {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

const std::string& Component::GetName() const {
    return _gameObject->GetName();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    // Changed before the world is told, so IsActiveAndEnabled already gives the new answer during
    // the call.
    _enabled = enabled;
    _gameObject->GetWorld().OnEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_gameObject->IsActiveInHierarchy() || _destroyed) {
        return {}; // an inactive object cannot run routines; the body never runs
    }
    ++_routinesStarted;
    return _gameObject->GetWorld().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    _gameObject->GetWorld().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    // A component that never started a routine skips the search for its routines.
    if (_routinesStarted > 0) _gameObject->GetWorld().Routines().StopAll(this);
}

} // namespace Platform
