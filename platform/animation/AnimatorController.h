#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/animation/StateBehaviourContent.h"
#include "platform/core/Asset.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace Platform {

class StateMachineBehaviour;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

// A transition with every name resolved: the target is a state index of the same layer.
struct AnimatorTransitionData {
    std::string name;
    int nameHash = 0; // 0 for an unnamed transition
    int target = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0; // seconds when fixedDuration, else a fraction of the source state's length
    bool fixedDuration = false;
    float offset = 0;                 // normalised time at which the target starts
    bool canTransitionToSelf = false; // any-state transitions only
};

struct AnimatorStateData {
    std::string name;     // short name, unique within its state machine
    std::string fullPath; // "Layer.Machine.State"
    int nameHash = 0;
    int fullPathHash = 0;
    std::shared_ptr<const AnimationClip> clip; // may be empty: the state then lasts 1 s and poses nothing
    float speed = 1;
    int speedParameter = -1; // float parameter multiplying the speed, -1 for none
    int machine = 0;         // index of the owning state machine in the layer
    std::vector<AnimatorTransitionData> transitions;
    std::vector<StateBehaviourContent> behaviours;

    // Never 0, so that time can always be divided by it (clips built in code are not checked).
    float Length() const { return clip ? std::max(clip->GetLength(), 1e-4f) : 1.0f; }
    bool Loops() const { return clip && clip->IsLooping(); }
};

struct StateMachineData {
    std::string name;
    std::string path; // "Machine.Sub" relative to the layer, empty for the layer's own machine
    int parent = -1;
    int entryState = -1; // where entering the machine leads (its default state, followed down)
    std::vector<StateBehaviourContent> behaviours;
};

struct AnimatorLayerData {
    std::string name;
    float defaultWeight = 1;
    std::vector<AnimatorStateData> states;
    std::vector<StateMachineData> machines; // [0] is the layer's own machine
    std::vector<AnimatorTransitionData> anyStateTransitions;

    // By full path, by path within the layer, or by short name (the first state so named).
    int FindState(const std::string& name) const;
    int FindStateByHash(int hash) const;
};

// Finds clips by name while a controller is read.
using ClipResolver = std::function<std::shared_ptr<const AnimationClip>(const std::string& name)>;

// The shared, read-only description of an animator's state machines. Every Animator that plays
// a controller keeps its own parameter values, playback and behaviour copies.
// Loaded by name from content/animation/controllers/<Name>.json (see docs/animation.md).
class AnimatorController : public Asset {
public:
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorLayerData>& Layers() const { return _layers; }
    int FindParameter(const std::string& name) const;
    int FindParameterByHash(int hash) const;
    int FindLayer(const std::string& name) const;

    // Reads a controller; unknown states, parameters, clips or behaviour types and conditions of
    // the wrong kind are content errors naming the file, the controller and the field.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json, const std::string& name,
                                                        const std::string& file, const ClipResolver& clips);
    // The resource store's loader for controllers, taking clips from the store: null when there
    // is no such file.
    static std::shared_ptr<Asset> LoadFromContent(const std::string& name);

private:
    friend class AnimatorControllerReader;
    std::vector<AnimatorParameter> _parameters;
    std::unordered_map<std::string, int> _parameterIndex;
    std::vector<AnimatorLayerData> _layers;
};

// The hash by which states, transitions and parameters can also be named (32-bit FNV-1a).
int StringToHash(const std::string& text);

} // namespace Platform
