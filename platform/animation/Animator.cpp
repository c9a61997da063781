/*
 * Sets up an animator's runtime data from its controller, ties it to the bones, and serves the
 * parameter, layer and state calls. SetController builds the behaviours, parameter values and
 * layer records; Rebind builds the bone tables. Parameters and layers are kept in the controller's
 * own order, so one index serves both the controller's description and the runtime value. Many
 * entry points run Prepare first, which calls SetController when the content field differs from
 * the controller in play. Play and CrossFade only leave a request on their layer.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/IAnimatorRootMotionHandler.h"
#include "platform/animation/StateBehaviourContent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <cmath>

namespace Platform {

namespace {
const char* TypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Bool:
        return "bool";
    default:
        return "trigger";
    }
}
// Lasts as long as the program, so GetLayerName can return a reference to it for a layer out of
// range.
const std::string kNoName;
} // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

// ---- set-up -------------------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    if (_stepping) {
        // A behaviour is being called from the current controller: swap once the phase is over.
        _deferredController = std::move(controller);
        // A flag of its own is needed because null is a valid controller to ask for, so the
        // pointer alone can't tell whether a swap is waiting.
        _hasDeferredController = true;
        return;
    }
    // The field is copied before the next line moves the pointer away. Both must be equal before
    // anything below runs, or a call to Prepare from there would enter SetController again.
    _controllerAsset = controller;
    _controller = std::move(controller);
    CreateBehaviours();
    _parameters.clear();
    if (_controller) {
        for (const AnimatorParameter& p : _controller->Parameters()) {
            ParameterValue v{};
            switch (p.type) {
            case AnimatorParameterType::Float:
                v.f = p.defaultFloat;
                break;
            case AnimatorParameterType::Int:
                v.i = p.defaultInt;
                break;
            // Bool and Trigger share this case, as both keep their value in b.
            default:
                v.b = p.defaultBool;
                break;
            }
            _parameters.push_back(v);
        }
    }
    // Every layer gets a fresh record, so playback, running transitions and pending requests of
    // the previous controller are dropped.
    _layers.assign(_controller ? _controller->Layers().size() : 0, LayerRuntime{});
    for (std::size_t i = 0; i < _layers.size(); ++i)
        _layers[i].weight = _controller->Layers()[i].defaultWeight;
    // These tables are keyed by the previous controller's clips and states. When the bones are
    // already bound, Rebind fills them again below; otherwise Awake does it later.
    _trackBones.clear();
    _stateBones.clear();
    _animated.clear();
    if (_bound) Rebind();
}

// Fills _stateBehaviours with plain pointers to objects that _behaviours owns, so the two must be
// cleared and rebuilt together. The pointers stay good while _behaviours grows, since only the
// unique_ptrs move.
void Animator::CreateBehaviours() {
    _behaviours.clear();
    _stateBehaviours.clear();
    if (!_controller) return;
    auto make = [&](const std::vector<StateBehaviourContent>& entries,
                    std::vector<StateMachineBehaviour*>& out) {
        for (const StateBehaviourContent& entry : entries) {
            _behaviours.push_back(MakeStateBehaviour(entry));
            out.push_back(_behaviours.back().get());
            // A null behaviour is still stored in both lists, so whoever walks them has to check
            // for null.
            if (out.back()) out.back()->OnCreated(*this);
        }
    };
    for (const AnimatorLayerData& layer : _controller->Layers()) {
        // A machine's behaviours are one copy shared by all the states inside it.
        std::vector<std::vector<StateMachineBehaviour*>> machineOwn(layer.machines.size());
        for (std::size_t m = 0; m < layer.machines.size(); ++m)
            make(layer.machines[m].behaviours, machineOwn[m]);
        auto& perState = _stateBehaviours.emplace_back(layer.states.size());
        for (std::size_t s = 0; s < layer.states.size(); ++s) {
            std::vector<int> chain;
            // Walks from the state's own machine out to the outermost, whose parent is negative.
            // Inserting at the front reverses that: for machine 2 with parent 0 the walk visits 2,
            // then 0, and the chain becomes 0, 2. A cycle among parents would never end.
            for (int m = layer.states[s].machine; m >= 0;
                 m = layer.machines[static_cast<std::size_t>(m)].parent) {
                chain.insert(chain.begin(), m);
            }
            for (int m : chain) {
                const auto& own = machineOwn[static_cast<std::size_t>(m)];
                perState[s].insert(perState[s].end(), own.begin(), own.end());
            }
            // The state's own behaviours are appended last, after those of all its machines.
            make(layer.states[s].behaviours, perState[s]);
        }
    }
}

// Sizes the per-bone buffers to the skeleton and works out which bone each clip track drives.
// Without a controller the buffers are still sized, but the tables stay empty.
void Animator::Rebind() {
    _skeleton.Bind(GetGameObject());
    _bound = true;
    _trackBones.clear();
    const std::size_t count = static_cast<std::size_t>(_skeleton.BoneCount());
    _pose.resize(count);
    _accPosition.resize(count);
    _accScale.resize(count);
    _accRotation.resize(count);
    _weightPosition.resize(count);
    _weightRotation.resize(count);
    _weightScale.resize(count);
    _touched.resize(count);
    _stateBones.clear();
    _animated.clear();
    if (!_controller) return;
    std::vector<unsigned char> moved(count, 0);
    for (const AnimatorLayerData& layer : _controller->Layers()) {
        auto& perState = _stateBones.emplace_back();
        for (const AnimatorStateData& state : layer.states) {
            if (!state.clip) {
                // The null entry keeps the list in step with the state indices.
                perState.push_back(nullptr);
                continue;
            }
            // States that share a clip share one bone list, looked up once. The address stored
            // below stays good while more clips are added, because unordered_map does not move its
            // elements when it grows.
            const auto [found, made] = _trackBones.try_emplace(state.clip.get());
            if (made) {
                // One entry per track, in track order, including the negative result for a bone
                // that was not found.
                for (const BoneTrack& track : state.clip->Tracks())
                    found->second.push_back(_skeleton.FindBone(track.bone));
            }
            for (const int bone : found->second) {
                if (bone >= 0) moved[static_cast<std::size_t>(bone)] = 1;
            }
            perState.push_back(&found->second);
        }
    }
    // Going through the flags in index order lists each moved bone once and in ascending order,
    // however many clips move it.
    for (std::size_t i = 0; i < count; ++i) {
        if (moved[i]) _animated.push_back(i);
    }
}

void Animator::ResetPlayback() {
    for (LayerRuntime& r : _layers) {
        // Keeps the weight and a Play or CrossFade asked for while the object was off.
        const float weight = r.weight;
        const Request pending = r.pending;
        r = LayerRuntime{};
        r.weight = weight;
        r.pending = pending;
    }
    // A trigger left over from before the object was switched off would fire out of context.
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        // Float, Int and Bool parameters keep their values through the restart.
        if (_controller->Parameters()[i].type == AnimatorParameterType::Trigger) _parameters[i].b = false;
    }
}

void Animator::Describe(Fields<Animator>& f) {
    // The content name _controller fills _controllerAsset, not the controller in play. The next
    // Prepare sees the difference and does the full set-up.
    f.Add("_controller", &Animator::_controllerAsset)
        .Add("_speed", &Animator::_speed)
        .Add("_applyRootMotion", &Animator::_applyRootMotion);
}

void Animator::Awake() {
    // Comes before Rebind so that the bone tables are built for the current controller. While
    // nothing is bound yet, SetController leaves the binding to the next line.
    Prepare();
    if (!_bound) Rebind();
    // The flag makes each animator count once, so that the single Gone in OnDestroy balances it.
    if (Engine::HasCurrent() && !_countedAwake) {
        Engine::Current().RequireSystem<AnimationSystem>().Woke();
        _countedAwake = true;
    }
}

void Animator::OnEnable() {
    // Switching the object on again starts its animation afresh from the default states.
    Prepare();
    // The first enable skips the reset: the layers are fresh anyway, and a trigger set before then
    // would be lost.
    if (_controller && _wasEnabled) ResetPlayback();
    _wasEnabled = true;
    if (Engine::HasCurrent()) Engine::Current().RequireSystem<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    if (Engine::HasCurrent()) {
        if (auto* system = Engine::Current().GetSystem<AnimationSystem>()) system->Remove(*this);
    }
    // Leaving the system's list does not stop an Advance that is already running on this animator,
    // so the flag records it for the phase in progress.
    if (_stepping) _halted = true;
}

void Animator::OnDestroy() {
    // Harmless when the animator was disabled before, because Remove ignores one that is not in
    // the list.
    OnDisable();
    if (_countedAwake && Engine::HasCurrent()) {
        if (auto* system = Engine::Current().GetSystem<AnimationSystem>()) system->Gone();
    }
    // Keeps a repeated call from lowering the system's count twice.
    _countedAwake = false;
}

// ---- parameters ---------------------------------------------------------------------------------

int Animator::ParameterIndex(const std::string& name, AnimatorParameterType type,
                             const char* operation) const {
    // Prepare may rebuild _parameters, so callers must index that vector only after this returns.
    // The result is -1, with a warning logged, for an unknown name or a wrong type.
    Prepare();
    const int index = _controller ? _controller->FindParameter(name) : -1;
    if (index < 0) {
        Log::Warning(std::string("Animator.") + operation + ": parameter \"" + name +
                     "\" does not exist on " + GetName());
        return -1;
    }
    // The values sit in a union, so this check also makes sure that a getter reads the same member
    // that was written.
    if (_controller->Parameters()[static_cast<std::size_t>(index)].type != type) {
        Log::Warning(std::string("Animator.") + operation + ": parameter \"" + name + "\" is not of type " +
                     TypeName(type));
        return -1;
    }
    return index;
}

// Turns the hash into a name and leaves the type check and warnings to the overload above. An
// unknown hash is passed on as decimal text, so that the warning shows the number.
int Animator::ParameterIndex(int hash, AnimatorParameterType type, const char* operation) const {
    Prepare();
    const int index = _controller ? _controller->FindParameterByHash(hash) : -1;
    if (index < 0) return ParameterIndex(std::to_string(hash), type, operation);
    return ParameterIndex(_controller->Parameters()[static_cast<std::size_t>(index)].name, type, operation);
}

bool Animator::HasParameter(const std::string& name) const {
    Prepare();
    return _controller && _controller->FindParameter(name) >= 0;
}

// Body of all the setters. __func__ expands inside the setter that uses the macro, so the warning
// names the call that was made. Nothing is written when ParameterIndex returns -1.
#define BRAKKA_PARAMETER_SETTER(KEY, TYPE, FIELD, VALUE)                                                     \
    if (const int i = ParameterIndex(KEY, AnimatorParameterType::TYPE, __func__); i >= 0)                    \
        _parameters[static_cast<std::size_t>(i)].FIELD = VALUE;

void Animator::SetBool(const std::string& name, bool value) {
    BRAKKA_PARAMETER_SETTER(name, Bool, b, value)
}
void Animator::SetInteger(const std::string& name, int value) {
    BRAKKA_PARAMETER_SETTER(name, Int, i, value)
}
void Animator::SetFloat(const std::string& name, float value) {
    BRAKKA_PARAMETER_SETTER(name, Float, f, value)
}
void Animator::SetTrigger(const std::string& name) {
    BRAKKA_PARAMETER_SETTER(name, Trigger, b, true)
}
void Animator::ResetTrigger(const std::string& name) {
    BRAKKA_PARAMETER_SETTER(name, Trigger, b, false)
}
void Animator::SetBool(int hash, bool value) {
    BRAKKA_PARAMETER_SETTER(hash, Bool, b, value)
}
void Animator::SetInteger(int hash, int value) {
    BRAKKA_PARAMETER_SETTER(hash, Int, i, value)
}
void Animator::SetFloat(int hash, float value) {
    BRAKKA_PARAMETER_SETTER(hash, Float, f, value)
}
void Animator::SetTrigger(int hash) {
    BRAKKA_PARAMETER_SETTER(hash, Trigger, b, true)
}
void Animator::ResetTrigger(int hash) {
    BRAKKA_PARAMETER_SETTER(hash, Trigger, b, false)
}
#undef BRAKKA_PARAMETER_SETTER

bool Animator::GetBool(const std::string& name) const {
    // Reads triggers too: whether one is still waiting to be consumed.
    Prepare();
    // Triggers are picked out before ParameterIndex is asked for a Bool, since it would log a type
    // warning for them. Unknown names fall through to it and are reported there.
    const int t = _controller ? _controller->FindParameter(name) : -1;
    if (t >= 0 &&
        _controller->Parameters()[static_cast<std::size_t>(t)].type == AnimatorParameterType::Trigger) {
        return _parameters[static_cast<std::size_t>(t)].b;
    }
    const int i = ParameterIndex(name, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && _parameters[static_cast<std::size_t>(i)].b;
}
int Animator::GetInteger(const std::string& name) const {
    const int i = ParameterIndex(name, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? _parameters[static_cast<std::size_t>(i)].i : 0;
}
float Animator::GetFloat(const std::string& name) const {
    const int i = ParameterIndex(name, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? _parameters[static_cast<std::size_t>(i)].f : 0.0f;
}

// ---- layers and requests ------------------------------------------------------------------------

int Animator::GetLayerIndex(const std::string& layerName) const {
    return _controller ? _controller->FindLayer(layerName) : -1;
}

const std::string& Animator::GetLayerName(int layer) const {
    // GetLayerCount runs Prepare and is zero without a controller, so a layer that passes this
    // check has a controller behind it.
    if (layer < 0 || layer >= GetLayerCount()) return kNoName;
    return _controller->Layers()[static_cast<std::size_t>(layer)].name;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= GetLayerCount()) return 0;
    return _layers[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= GetLayerCount()) {
        Log::Warning("Animator.SetLayerWeight: no layer " + std::to_string(layer) + " on " + GetName());
        return;
    }
    // Clamped to 0 to 1, so 1.5 is stored as 1. The weight outlasts switching the object off and
    // on, but SetController puts the default back.
    _layers[static_cast<std::size_t>(layer)].weight = Math::Clamp01(weight);
}

// Returns the layer and hands the state's index back through state. Any negative layer searches
// from the first layer up and stops at the first match.
int Animator::ResolveLayer(const std::string& stateName, int layer, int& state, const char* operation) const {
    Prepare();
    state = -1;
    if (_controller) {
        if (layer >= 0 && layer < GetLayerCount()) {
            state = _controller->Layers()[static_cast<std::size_t>(layer)].FindState(stateName);
        } else if (layer < 0) {
            for (layer = 0; layer < GetLayerCount(); ++layer) {
                state = _controller->Layers()[static_cast<std::size_t>(layer)].FindState(stateName);
                if (state >= 0) break;
            }
        }
    }
    // A missing controller, a layer out of range and an unknown state all leave state at -1 and
    // end here.
    if (state < 0) {
        Log::Warning(std::string("Animator.") + operation + ": state \"" + stateName +
                     "\" not found on layer " + std::to_string(layer) + " of " + GetName());
        return -1;
    }
    return layer;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    int state;
    layer = ResolveLayer(stateName, layer, state, "Play");
    if (layer < 0) return;
    // Each layer holds one request, so a later Play or CrossFade made before it is taken up
    // replaces this one.
    _layers[static_cast<std::size_t>(layer)].pending = {Request::Play, state, normalizedTime, 0};
}

void Animator::CrossFade(const std::string& stateName, float normalizedDuration, int layer,
                         float normalizedTimeOffset) {
    int state;
    layer = ResolveLayer(stateName, layer, state, "CrossFade");
    if (layer < 0) return;
    // A negative duration becomes 0, and so does NaN, because std::max returns its first argument
    // when the comparison is false.
    _layers[static_cast<std::size_t>(layer)].pending = {Request::CrossFade, state, normalizedTimeOffset,
                                                        std::max(0.0f, normalizedDuration)};
}

// ---- state queries ------------------------------------------------------------------------------

float Animator::StateSpeed(const AnimatorStateData& state) const {
    // The parameter is read as f, so speedParameter must be the index of a Float parameter. A
    // state speed of 2 with a parameter value of 0.5 gives 1; a negative index means no
    // multiplier.
    const float multiplier =
        state.speedParameter >= 0 ? _parameters[static_cast<std::size_t>(state.speedParameter)].f : 1.0f;
    return state.speed * multiplier;
}

AnimatorStateInfo Animator::Info(int layer, const Playback& playback) const {
    AnimatorStateInfo info;
    // A playback that has not entered a state holds -1, and the caller gets a default info.
    if (playback.state < 0) return info;
    const AnimatorStateData& s = _controller->Layers()[static_cast<std::size_t>(layer)]
                                     .states[static_cast<std::size_t>(playback.state)];
    info.name = s.name;
    info.fullPath = s.fullPath;
    info.nameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    info.normalizedTime = playback.normalizedTime;
    info.length = s.Length();
    info.speed = StateSpeed(s);
    info.loop = s.Loops();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= GetLayerCount()) return {};
    return Info(layer, _layers[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    return Info(layer, _layers[static_cast<std::size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    // Also false for a layer out of range, so callers may index _layers once this returns true.
    return layer >= 0 && layer < GetLayerCount() && _layers[static_cast<std::size_t>(layer)].inTransition;
}

float Animator::TransitionProgress(const LayerRuntime& r) const {
    if (!r.inTransition) return 0;
    // A transition without length counts as complete, which also avoids dividing by zero.
    // Otherwise 0.1 elapsed of 0.4 gives 0.25, and anything past the end stays at 1.
    if (r.transitionDuration <= 0) return 1;
    return Math::Clamp01(r.transitionElapsed / r.transitionDuration);
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    const LayerRuntime& r = _layers[static_cast<std::size_t>(layer)];
    AnimatorTransitionInfo info;
    info.name = r.transitionName;
    info.nameHash = r.transitionHash;
    // This is the progress of the fade from 0 to 1, not the playback time of either state.
    info.normalizedTime = TransitionProgress(r);
    info.duration = r.transitionDuration;
    info.anyState = r.transitionAnyState;
    return info;
}

} // namespace Platform
