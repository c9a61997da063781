#include "platform/animation/StateBehaviourTypes.h"

namespace Platform {

StateBehaviourTypes& StateBehaviourTypes::Global() {
    static StateBehaviourTypes types;
    return types;
}

std::unique_ptr<StateMachineBehaviour> StateBehaviourTypes::Make(const std::string& name,
                                                                 const nlohmann::json& fields,
                                                                 const ContentPlace& place) const {
    const auto it = _makers.find(name);
    if (it == _makers.end())
        ThrowContentError(place, "type", "unknown state behaviour type \"" + name + "\"");
    return it->second(fields, place);
}

} // namespace Platform
