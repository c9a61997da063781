/*
 * Switches objects and components by working out the difference between the present state and the
 * requested one. Awake settles component references and gathers the entries of all states into one
 * set; SetState compares the new state's list with that set and with the two sets kept from the
 * last change. SetNewState adds the stored number and the notification. Entries are matched by
 * hash throughout.
 */
#include "flow/states/StateControllerBase.h"

#include "utilities/activatable/ObjectActivator.h"

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace Tovel::States {

std::uint64_t StateObjectMode::Hash() const {
    const Platform::Object* target = nullptr;
    if (Mode == ObjectMode::Object) {
        target = SceneObject.Get();
    } else {
        target = Behaviour.Get();
    }
    const std::uint64_t id = target ? target->GetInstanceID() : 0;
    // A target with id 100 gives 100 in Object mode and 117 in Behaviour mode. Entries without a
    // target would share 0 or 17, which is why callers test HasTarget() first.
    return id + 17u * static_cast<std::uint64_t>(Mode);
}

bool StateObjectSet::Add(const StateObjectMode& entry) {
    // A duplicate is refused and keeps its first position in the order.
    if (!_hashes.insert(entry.Hash()).second) return false;
    _items.push_back(entry);
    return true;
}

void StateControllerBase::Awake() {
    // Must run before entries are collected: replacing Behaviour changes an entry's hash, and one
    // stored under the old hash would no longer match its list.
    ResolveBehaviourTypes();
    // With both sets empty, the first SetState switches every usable entry on or off, whatever its
    // condition in the scene.
    currentActive = {};
    currentInactive = {};
    for (const StateObjectInfo& info : stateInfo) {
        for (const StateObjectMode& entry : info.ActiveObjects) {
            // An entry without a target has no identity; leaving it out keeps the others working.
            if (!entry.HasTarget()) {
                Platform::Log::Error("State controller on '" + GetGameObject().GetName() +
                                     "': an entry of state " + std::to_string(info.State) +
                                     " refers to nothing and is ignored");
                continue;
            }
            objectsSet.Add(entry);
        }
    }
}

void StateControllerBase::ResolveBehaviourTypes() {
    for (StateObjectInfo& info : stateInfo) {
        for (StateObjectMode& entry : info.ActiveObjects) {
            if (entry.BehaviourType.empty() || !entry.Behaviour) continue;
            Platform::Component* chosen = nullptr;
            for (const auto& c : entry.Behaviour->GetGameObject().Components()) {
                if (c->GetTypeInfo() && c->GetTypeInfo()->IsOrDerivesFrom(entry.BehaviourType)) {
                    chosen = c.get();
                    break;
                }
            }
            if (!chosen) {
                Platform::Log::Error("State controller on '" + GetGameObject().GetName() + "': object '" +
                                     entry.Behaviour->GetGameObject().GetName() + "' has no component '" +
                                     entry.BehaviourType + "'");
            }
            // Null when nothing matched, so a Behaviour entry loses its target and is left out
            // instead of switching the wrong component.
            entry.Behaviour = chosen;
        }
    }
}

bool StateControllerBase::SetNewState(int newState) {
    if (!SetState(newState)) return false;
    // Set before the hook so that overrides of StateChanged already see the new number. Calling
    // SetState directly switches objects but leaves this number alone and notifies nobody.
    currentIntState = newState;
    StateChanged(newState);
    return true;
}

bool StateControllerBase::SetState(int newState) {
    const StateObjectInfo* target = nullptr;
    for (const StateObjectInfo& info : stateInfo) {
        if (info.State == newState) {
            target = &info;
            break;
        }
    }
    if (!target) {
        Platform::Log::Error("State controller on '" + GetGameObject().GetName() +
                             "' has no list for state " + std::to_string(newState));
        return false;
    }
    StateObjectSet targetSet;
    for (const StateObjectMode& entry : target->ActiveObjects) {
        if (entry.HasTarget()) targetSet.Add(entry);
    }
    // For example, going from a state listing A and B to one listing B and C activates C,
    // deactivates A and leaves B untouched.
    std::vector<StateObjectMode> toActivate;
    for (const StateObjectMode& entry : targetSet.Items()) {
        if (!currentActive.Contains(entry)) toActivate.push_back(entry);
    }
    std::vector<StateObjectMode> toDeactivate;
    StateObjectSet inactive;
    for (const StateObjectMode& entry : objectsSet.Items()) {
        if (targetSet.Contains(entry)) continue;
        inactive.Add(entry);
        if (!currentInactive.Contains(entry)) toDeactivate.push_back(entry);
    }
    currentActive = std::move(targetSet);
    currentInactive = std::move(inactive);

    const auto apply = [](const std::vector<StateObjectMode>& entries, bool isActive) {
        std::vector<Platform::GameObject*> objects;
        std::vector<Platform::Component*> components;
        for (const StateObjectMode& entry : entries) {
            if (entry.Mode == StateObjectMode::ObjectMode::Object) {
                // Checked again because the target may have been destroyed since Awake collected
                // the entry.
                if (entry.SceneObject) objects.push_back(entry.SceneObject.Get());
            } else if (entry.Behaviour) {
                components.push_back(entry.Behaviour.Get());
            }
        }
        Tovel::Activation::ObjectActivator::SetActive(isActive, objects);
        Tovel::Activation::ObjectActivator::SetActive(isActive, components);
    };
    // The old state's entries go off before the new ones come on, so the two groups do not
    // overlap.
    apply(toDeactivate, false);
    apply(toActivate, true);
    return true;
}

} // namespace Tovel::States
