#pragma once

#include "platform/animation/AnimatorController.h"
#include "platform/animation/StateMachineBehaviour.h"

#include <memory>

namespace Platform {

// A new copy of a state behaviour from its content: the type registered with
// TypeRegistry::RegisterObject<T>("Name") (T derives from StateMachineBehaviour), with its
// designer fields read from the content. Unknown types and bad fields are content errors.
std::unique_ptr<StateMachineBehaviour> MakeStateBehaviour(const BehaviourSpec& spec);

} // namespace Platform
