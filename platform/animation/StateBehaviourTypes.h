#pragma once

#include "platform/animation/AnimationContent.h"
#include "platform/animation/StateMachineBehaviour.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>

namespace Platform {

// The state behaviour types that controllers may name, each with a maker that builds one copy
// and sets its designer fields from content.
class StateBehaviourTypes {
public:
    using Maker = std::function<std::unique_ptr<StateMachineBehaviour>(const nlohmann::json& fields,
                                                                       const ContentPlace& place)>;

    static StateBehaviourTypes& Global();

    void Register(const std::string& name, Maker maker) { _makers[name] = std::move(maker); }
    // A type without designer fields; content that gives it fields is an error.
    template <class T> void Register(const std::string& name) {
        Register(name, [name](const nlohmann::json& fields, const ContentPlace& place) {
            if (!fields.empty()) ThrowContentError(place, fields.begin().key(), "unknown field of " + name);
            return std::unique_ptr<StateMachineBehaviour>(std::make_unique<T>());
        });
    }
    bool Contains(const std::string& name) const { return _makers.count(name) != 0; }
    std::unique_ptr<StateMachineBehaviour> Make(const std::string& name, const nlohmann::json& fields,
                                                const ContentPlace& place) const;

private:
    std::unordered_map<std::string, Maker> _makers;
};

} // namespace Platform
