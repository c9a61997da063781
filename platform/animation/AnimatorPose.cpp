// The animator's pose: clips sampled per layer, blended across cross-fades and layers, written
// to the bones; and the frame's root motion.
#include "platform/animation/Animator.h"

#include "platform/animation/IAnimatorRootMotionHandler.h"
#include "platform/core/GameObject.h"

#include <cmath>

namespace Platform {

namespace {
enum Channel : unsigned char { ChannelPosition = 1, ChannelRotation = 2, ChannelScale = 4 };

Vector4 AsVector(const Quaternion& q) {
    return {q.w, q.x, q.y, q.z};
}
Quaternion AsQuaternion(const Vector4& v) {
    return glm::normalize(Quaternion(v.x, v.y, v.z, v.w));
}

// Clip time in seconds for a normalised time: a loop wraps, a one-shot clip holds its ends.
float ClipTime(const AnimationClip& clip, float normalizedTime) {
    if (clip.IsLooping()) return (normalizedTime - std::floor(normalizedTime)) * clip.GetLength();
    return Math::Clamp01(normalizedTime) * clip.GetLength();
}

} // namespace

void Animator::SamplePlayback(int layer, const Playback& p, float weight) {
    if (p.state < 0 || weight <= 0) return;
    const AnimatorStateData& s =
        _controller->Layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(p.state)];
    if (!s.clip || static_cast<std::size_t>(layer) >= _stateBones.size()) return;
    const std::vector<int>* boneList =
        _stateBones[static_cast<std::size_t>(layer)][static_cast<std::size_t>(p.state)];
    if (!boneList) return;
    const std::vector<int>& bones = *boneList;
    const float time = ClipTime(*s.clip, p.normalizedTime);
    const auto& tracks = s.clip->Tracks();
    for (std::size_t k = 0; k < tracks.size(); ++k) {
        const int b = bones[k];
        if (b < 0) continue; // a bone this rig does not have
        const std::size_t i = static_cast<std::size_t>(b);
        const BoneTrack& track = tracks[k];
        if (!track.position.IsEmpty()) {
            _accPosition[i] += track.position.Evaluate(time) * weight;
            _weightPosition[i] += weight;
        }
        if (!track.rotation.IsEmpty()) {
            Vector4 q = AsVector(AnimationClip::SampleRotation(track, time));
            if (glm::dot(q, _accRotation[i]) < 0) q = -q;
            _accRotation[i] += q * weight;
            _weightRotation[i] += weight;
        }
        if (!track.scale.IsEmpty()) {
            _accScale[i] += track.scale.Evaluate(time) * weight;
            _weightScale[i] += weight;
        }
    }
}

// Each layer mixes its playing states by the transition's progress; a bone that only one of them
// moves drifts toward the pose beneath it as that state fades. The result overrides the layers
// below by the layer's weight, only on the bones the layer moves.
void Animator::EvaluatePose() {
    // Only the bones a clip moves are worked on: the others keep their rest pose untouched.
    for (const std::size_t i : _animated) {
        _pose[i] = _skeleton.RestPose(static_cast<int>(i));
        _touched[i] = 0;
    }
    for (int layer = 0; layer < GetLayerCount(); ++layer) {
        const LayerRuntime& r = _layers[static_cast<std::size_t>(layer)];
        const float layerWeight = layer == 0 ? 1.0f : r.weight;
        if (layerWeight <= 0 || r.current.state < 0) continue;
        for (const std::size_t i : _animated) {
            _accPosition[i] = Vector3(0);
            _accScale[i] = Vector3(0);
            _accRotation[i] = Vector4(0);
            _weightPosition[i] = _weightRotation[i] = _weightScale[i] = 0;
        }
        const float progress = TransitionProgress(r);
        SamplePlayback(layer, r.current, 1 - progress);
        if (r.inTransition) SamplePlayback(layer, r.next, progress);
        for (const std::size_t i : _animated)
            BlendLayer(i, layerWeight);
    }
    for (const std::size_t i : _animated)
        WriteBone(i);
}

void Animator::BlendLayer(std::size_t i, float layerWeight) {
    BonePose& pose = _pose[i];
    if (_weightPosition[i] > 0) {
        const float f = layerWeight * std::min(_weightPosition[i], 1.0f);
        pose.position += (_accPosition[i] / _weightPosition[i] - pose.position) * f;
        _touched[i] |= ChannelPosition;
    }
    if (_weightRotation[i] > 0) {
        const float f = layerWeight * std::min(_weightRotation[i], 1.0f);
        // Layers can differ by large angles: slerp keeps the turn proportional to the weight.
        const Quaternion target = AsQuaternion(_accRotation[i]);
        pose.rotation = f >= 1 ? target : glm::normalize(glm::slerp(pose.rotation, target, f));
        _touched[i] |= ChannelRotation;
    }
    if (_weightScale[i] > 0) {
        const float f = layerWeight * std::min(_weightScale[i], 1.0f);
        pose.scale += (_accScale[i] / _weightScale[i] - pose.scale) * f;
        _touched[i] |= ChannelScale;
    }
}

// A bone already holding its value (a held pose, a frozen animator) keeps the world placements
// under it cached: the Transform ignores a write of the value it holds.
void Animator::WriteBone(std::size_t i) {
    if (!_touched[i]) return;
    Transform* bone = _skeleton.Bone(static_cast<int>(i));
    if (!bone) return;
    const BonePose& pose = _pose[i];
    if (_touched[i] & ChannelPosition) bone->SetLocalPosition(pose.position);
    if (_touched[i] & ChannelRotation) bone->SetLocalRotation(pose.rotation);
    if (_touched[i] & ChannelScale) bone->SetLocalScale(pose.scale);
}

// The layer's root displacement for this frame, mixed across its transition like the pose.
void Animator::AccumulateRootMotion(int layer) {
    LayerRuntime& r = _layers[static_cast<std::size_t>(layer)];
    r.rootDelta = Vector3(0);
    r.rootYaw = 0;
    r.hasRoot = false;
    const float progress = TransitionProgress(r);
    auto add = [&](const Playback& p, float weight) {
        if (p.state < 0) return;
        const AnimatorStateData& s =
            _controller->Layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(p.state)];
        if (!s.clip || !s.clip->HasRootMotion()) return;
        r.hasRoot = true;
        Vector3 delta;
        float yaw;
        s.clip->RootDelta(p.previousTime * s.clip->GetLength(), p.normalizedTime * s.clip->GetLength(), delta,
                          yaw);
        r.rootDelta += delta * weight;
        r.rootYaw += yaw * weight;
    };
    add(r.current, 1 - progress);
    if (r.inTransition) add(r.next, progress);
}

IAnimatorRootMotionHandler* Animator::FindRootMotionHandler() {
    // Looked up again only when the object's components change or the handler is destroyed.
    const std::size_t count = GetGameObject().Components().size();
    if (count != _handlerComponentCount || (_handler && !_handlerOwner)) {
        _handlerComponentCount = count;
        _handler = GetGameObject().GetComponent<IAnimatorRootMotionHandler>();
        Component* owner = dynamic_cast<Component*>(_handler);
        _handlerOwner = owner;
    }
    if (!_handler || !_handlerOwner) return nullptr;
    return _handlerOwner->IsActiveAndEnabled() ? _handler : nullptr;
}

// Root motion comes from the layers whose clips have a root curve, mixed like the pose, and is
// turned from the object's own space into the world by the object's facing. A handler on the
// object is called every frame (with zero motion when nothing moves) so that it can do its own
// per-frame movement there; without one the transform moves.
void Animator::HandRootMotion() {
    Vector3 local(0);
    float yaw = 0;
    bool any = false;
    for (int layer = 0; layer < GetLayerCount(); ++layer) {
        const LayerRuntime& r = _layers[static_cast<std::size_t>(layer)];
        if (!r.hasRoot) continue;
        const float w = layer == 0 ? 1.0f : r.weight;
        local += (r.rootDelta - local) * w;
        yaw += (r.rootYaw - yaw) * w;
        any = true;
    }
    if (!_applyRootMotion) {
        local = Vector3(0);
        yaw = 0;
        any = false;
    }
    Transform& transform = GetTransform();
    _deltaPosition = transform.GetRotation() * local;
    _deltaRotation = Math::AngleAxis(yaw, Vector3(0, 1, 0));
    if (IAnimatorRootMotionHandler* handler = FindRootMotionHandler()) {
        handler->OnAnimatorMove(_deltaPosition, _deltaRotation);
        return;
    }
    if (_handler || !any) return; // a switched-off handler still owns the object's movement
    transform.SetPositionAndRotation(transform.GetPosition() + _deltaPosition,
                                     transform.GetRotation() * _deltaRotation);
}

} // namespace Platform
