#pragma once

#include "platform/animation/AnimationContent.h"
#include "platform/animation/StateMachineBehaviour.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace Platform {

// Content of a state behaviour: its registered type and its designer fields.
struct StateBehaviourContent {
    std::string type;
    nlohmann::json fields;
    ContentPlace place;
};

// A new copy of a state behaviour from its content: the type registered with
// TypeRegistry::RegisterObject<T>("Name") (T derives from StateMachineBehaviour), with its
// designer fields read from the content. Unknown types and bad fields are content errors.
std::unique_ptr<StateMachineBehaviour> MakeStateBehaviour(const StateBehaviourContent& entry);

} // namespace Platform
