#pragma once

#include "flow/states/StateObjectMode.h"

#include "platform/core/Component.h"

#include <typeindex>
#include <unordered_set>
#include <vector>

namespace Tovel::States {

// An ordered set of entries by their identity hash (the order keeps transitions repeatable).
class StateObjectSet {
public:
    bool Contains(const StateObjectMode& entry) const { return _hashes.count(entry.Hash()) != 0; }
    bool Add(const StateObjectMode& entry);
    const std::vector<StateObjectMode>& Items() const { return _items; }
    std::size_t Size() const { return _items.size(); }

private:
    std::vector<StateObjectMode> _items;
    std::unordered_set<std::uint64_t> _hashes;
};

// Switches the objects listed per state: entering a state activates exactly its entries and
// deactivates every other listed one, touching only what changes.
class StateControllerBase : public Platform::Component {
public:
    void Awake() override;

    int GetIntState() const { return currentIntState; }
    // Returns false (and changes nothing) for a state that has no list.
    bool SetNewState(int newState);
    bool SetState(int newState);

    virtual std::type_index GetStateType() const { return typeid(int); }

    const StateObjectSet& CurrentActive() const { return currentActive; }
    const StateObjectSet& CurrentInactive() const { return currentInactive; }
    const StateObjectSet& ObjectsSet() const { return objectsSet; }

    std::vector<StateObjectInfo> stateInfo;

    static void Describe(Platform::Fields<StateControllerBase>& f) {
        f.Add("stateInfo", &StateControllerBase::stateInfo);
        f.Method("SetNewState", &StateControllerBase::SetNewStateFromScene);
    }

protected:
    virtual void StateChanged(int /*newState*/) {}
    void SetNewStateFromScene(int newState) { SetNewState(newState); }

    int currentIntState = 0;
    StateObjectSet currentActive;
    StateObjectSet currentInactive;
    StateObjectSet objectsSet;

private:
    void ResolveBehaviourTypes();
};

} // namespace Tovel::States
