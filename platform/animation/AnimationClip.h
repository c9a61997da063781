#pragma once

#include "platform/animation/AnimationContent.h"
#include "platform/animation/KeyframeCurve.h"
#include "platform/core/Asset.h"
#include "platform/core/MathTypes.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Platform {

// The keyed motion of one bone. Rotations are kept as quaternion components (w, x, y, z in a
// Vector4) with neighbouring keys on the same hemisphere, so that interpolating them never takes
// the long way round.
struct BoneTrack {
    std::string bone;
    KeyframeCurve<Vector3> position;
    KeyframeCurve<Vector4> rotation;
    KeyframeCurve<Vector3> scale;
};

// One animation: bone tracks, a length in seconds, a loop flag and an optional root curve (the
// path of the animated object in its own space, plus its turn about y), from which the animator
// takes the displacement of each frame.
// Loaded by name from content/animation/clips/<Name>.json (see docs/animation.md).
class AnimationClip : public Asset {
public:
    float GetLength() const { return _length; }
    bool IsLooping() const { return _loop; }
    const std::vector<BoneTrack>& Tracks() const { return _tracks; }
    bool HasRootMotion() const { return !_rootPosition.IsEmpty() || !_rootYaw.IsEmpty(); }

    // Local rotation of a track at a time in seconds within [0, length].
    static Quaternion SampleRotation(const BoneTrack& track, float time);

    // Root displacement and turn (degrees about y) between two clip times in seconds. Times may
    // run past the length: a looping clip repeats its root path, a one-shot clip stands still.
    void RootDelta(float fromTime, float toTime, Vector3& deltaPosition, float& deltaYaw) const;

    // Builds a clip from its JSON form; errors name the file and field.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json, const std::string& name,
                                                   const std::string& file);
    // The resource store's loader for clips: null when there is no such file.
    static std::shared_ptr<Asset> LoadFromContent(const std::string& name);

    // For clips built in code (tests, tools).
    AnimationClip() = default;
    AnimationClip(const std::string& name, float length, bool loop) : _length(length), _loop(loop) {
        SetName(name);
    }
    BoneTrack& AddTrack(const std::string& bone);
    KeyframeCurve<Vector3>& RootPosition() { return _rootPosition; }
    KeyframeCurve<float>& RootYaw() { return _rootYaw; }
    // Call after adding keys in code: computes tangents and aligns rotation hemispheres.
    void Finish(bool smooth = true);

private:
    Vector3 RootPositionAt(float time) const;
    float RootYawAt(float time) const;

    float _length = 1;
    bool _loop = false;
    std::vector<BoneTrack> _tracks;
    KeyframeCurve<Vector3> _rootPosition;
    KeyframeCurve<float> _rootYaw;
};

} // namespace Platform
