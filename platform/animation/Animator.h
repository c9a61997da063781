#pragma once

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Platform {

class IAnimatorRootMotionHandler;

// Plays an animator controller on the bones under its object. Each frame's animation phase
// advances the state machines of every layer, calls the state behaviours, writes the blended pose
// to the bones and hands the root motion on. Parameters, layer weights and speed may be changed at
// any time; Play and CrossFade take effect in the next animation phase.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    // Replaces the controller: new behaviour copies, parameters at their defaults, default states.
    // Called from a state behaviour, it takes effect when the animation phase is over.
    void SetController(std::shared_ptr<AnimatorController> controller);
    const AnimatorController* GetController() const {
        Prepare();
        return _controller.get();
    }

    // Parameters by name (or by StringToHash of the name). Unknown names and wrong kinds are
    // logged as warnings and change nothing; getters then read zero or false.
    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    // A trigger stays set until a transition that tests it fires (or ResetTrigger).
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    bool HasParameter(const std::string& name) const;
    void SetBool(int nameHash, bool value);
    void SetInteger(int nameHash, int value);
    void SetFloat(int nameHash, float value);
    void SetTrigger(int nameHash);
    void ResetTrigger(int nameHash);

    // Jumps to a state (short name, "Machine.State" or the full path) at a normalised time.
    // layer -1 means the first layer that has the state.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0);
    // Fades from the current state to the named one over normalizedDuration of the current
    // state's length; the target starts at normalizedTimeOffset.
    void CrossFade(const std::string& stateName, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = 0);

    int GetLayerCount() const {
        Prepare();
        return static_cast<int>(_layers.size());
    }
    int GetLayerIndex(const std::string& layerName) const;
    const std::string& GetLayerName(int layer) const;
    // Layers above the first override those below them by their weight; the first always counts fully.
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Playback speed; 0 freezes the state machines, their time and the behaviour callbacks.
    float GetSpeed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    bool GetApplyRootMotion() const { return _applyRootMotion; }
    void SetApplyRootMotion(bool apply) { _applyRootMotion = apply; }
    // Root motion of the latest animation phase, in world space.
    Vector3 GetDeltaPosition() const { return _deltaPosition; }
    Quaternion GetDeltaRotation() const { return _deltaRotation; }

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state being faded in; all zero when no transition runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // This animator's copies of the state behaviours of type T (or derived), in content order.
    template <class T> std::vector<T*> GetBehaviours() const {
        Prepare();
        std::vector<T*> out;
        for (const auto& b : _behaviours) {
            if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        }
        return out;
    }
    template <class T> T* GetBehaviour() const {
        Prepare();
        for (const auto& b : _behaviours) {
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        }
        return nullptr;
    }

    // Finds the bones again (after the rig under the object changed) and takes their rest pose.
    void Rebind();
    const Skeleton& GetSkeleton() const { return _skeleton; }

    // One animation phase: called by the animation system with the frame's game time.
    void Advance(float deltaTime);

    static void Describe(Fields<Animator>& f);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static int StringToHash(const std::string& text) { return Platform::StringToHash(text); }

private:
    struct Playback {
        int state = -1;
        float normalizedTime = 0;
        float previousTime = 0;
        bool justEntered = false; // entered during this phase: its time starts moving next frame
    };
    struct Request {
        enum Kind { None, Play, CrossFade } kind = None;
        int state = -1;
        float time = 0;
        float duration = 0;
    };
    struct LayerRuntime {
        Playback current, next;
        bool started = false;
        bool inTransition = false;
        bool transitionJustStarted = false;
        std::string_view transitionName;
        int transitionHash = 0;
        bool transitionAnyState = false;
        float transitionDuration = 0;
        float transitionElapsed = 0;
        float weight = 1;
        Request pending;
        Vector3 rootDelta{0};
        float rootYaw = 0;
        bool hasRoot = false;
    };
    union ParameterValue {
        float f;
        int i;
        bool b;
    };

    // Content sets the controller field before any hook runs, and other components may talk to
    // the animator before its Awake: whatever plays the controller is built on first use.
    void Prepare() const {
        if (_controllerAsset != _controller) const_cast<Animator*>(this)->SetController(_controllerAsset);
    }
    void CreateBehaviours();
    void ResetPlayback();
    int ParameterIndex(const std::string& name, AnimatorParameterType type, const char* operation) const;
    int ParameterIndex(int hash, AnimatorParameterType type, const char* operation) const;
    int ResolveLayer(const std::string& stateName, int layer, int& state, const char* operation) const;

    void StepLayer(int layer, float deltaTime);
    void ApplyRequest(int layer);
    void AdvancePlayback(int layer, Playback& playback, float deltaTime);
    void AccumulateRootMotion(int layer);
    const AnimatorTransitionData* FindTransition(int layer, bool& anyState) const;
    bool ConditionsHold(const AnimatorTransitionData& transition) const;
    static bool ExitTimeReached(const AnimatorTransitionData& transition, const Playback& playback,
                                bool loops);
    void StartTransition(int layer, const AnimatorTransitionData& transition, bool anyState);
    void FinishTransition(int layer);
    void CallEnter(int layer, const Playback& playback);
    void CallUpdate(int layer, const Playback& playback);
    void CallExit(int layer, const Playback& playback);
    AnimatorStateInfo Info(int layer, const Playback& playback) const;
    float StateSpeed(const AnimatorStateData& state) const;
    float TransitionProgress(const LayerRuntime& runtime) const;
    bool Halted() const { return _halted; }

    void EvaluatePose();
    void BlendLayer(std::size_t bone, float layerWeight);
    void WriteBone(std::size_t bone);
    void SamplePlayback(int layer, const Playback& playback, float weight);
    void HandRootMotion();
    IAnimatorRootMotionHandler* FindRootMotionHandler();

    std::shared_ptr<AnimatorController> _controllerAsset; // the designer field
    std::shared_ptr<const AnimatorController> _controller;
    std::shared_ptr<AnimatorController> _deferredController;
    bool _hasDeferredController = false;
    std::vector<ParameterValue> _parameters;
    std::vector<LayerRuntime> _layers;
    std::vector<std::unique_ptr<StateMachineBehaviour>> _behaviours;
    // Per layer and state: the behaviours called for it (its machines' first, outermost first).
    std::vector<std::vector<std::vector<StateMachineBehaviour*>>> _stateBehaviours;
    float _speed = 1;
    bool _applyRootMotion = true;
    bool _stepping = false;
    bool _wasEnabled = false;
    bool _halted = false; // deactivated by a behaviour during this phase
    Vector3 _deltaPosition{0};
    Quaternion _deltaRotation{1, 0, 0, 0};

    Skeleton _skeleton;
    bool _bound = false;
    bool _countedAwake = false; // counted by the animation system as woken
    std::unordered_map<const AnimationClip*, std::vector<int>> _trackBones;
    // Per layer and state: its clip's bone per track (null without a clip), looked up once at bind.
    std::vector<std::vector<const std::vector<int>*>> _stateBones;
    // The bones some clip of the controller moves, in bone order: the only ones a pose touches.
    std::vector<std::size_t> _animated;
    std::vector<BonePose> _pose;
    std::vector<Vector3> _accPosition, _accScale;
    std::vector<Vector4> _accRotation;
    std::vector<float> _weightPosition, _weightRotation, _weightScale;
    std::vector<unsigned char> _touched;

    Ref<Component> _handlerOwner;
    IAnimatorRootMotionHandler* _handler = nullptr;
    std::size_t _handlerComponentCount = static_cast<std::size_t>(-1);
};

} // namespace Platform
