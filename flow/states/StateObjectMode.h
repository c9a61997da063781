#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tovel::States {

// One entry of a state's list: a whole scene object, or a single component.
struct StateObjectMode {
    enum class ObjectMode : std::int32_t { Object = 0, Behaviour = 1 };

    ObjectMode Mode = ObjectMode::Object;
    Platform::Ref<Platform::GameObject> SceneObject;
    Platform::Ref<Platform::Component> Behaviour;
    // Content only: picks the component of this registered type on the Behaviour's object, since
    // a path alone names the object's first component.
    std::string BehaviourType;

    // The referenced thing's identity plus 17 x the mode; entries are equal when these are.
    std::uint64_t Hash() const;
    bool HasTarget() const { return Mode == ObjectMode::Object ? bool(SceneObject) : bool(Behaviour); }
    bool operator==(const StateObjectMode& other) const { return Hash() == other.Hash(); }

    static void Describe(Platform::Fields<StateObjectMode>& f) {
        f.Add("Mode", &StateObjectMode::Mode);
        f.Add("SceneObject", &StateObjectMode::SceneObject);
        f.Add("Behaviour", &StateObjectMode::Behaviour);
        f.Add("BehaviourType", &StateObjectMode::BehaviourType);
    }
};

struct StateObjectInfo {
    std::int32_t State = 0;
    std::vector<StateObjectMode> ActiveObjects;

    static void Describe(Platform::Fields<StateObjectInfo>& f) {
        f.Add("State", &StateObjectInfo::State);
        f.Add("ActiveObjects", &StateObjectInfo::ActiveObjects);
    }
};

} // namespace Tovel::States
