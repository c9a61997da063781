/*
 * Builds animation clips from JSON and answers what the root path did between two times. FromJson
 * validates the length first, reads the keys of bones and root curves through ReadKeys, rejects
 * unknown fields and ends with Finish, which prepares the curves for sampling. A clip built in
 * code follows the same order: add tracks and keys, then call Finish. Rotations travel as four
 * plain components from ToVector until SampleRotation turns them back into a quaternion.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/core/Resources.h"

#include <cmath>

namespace Platform {

namespace {

// Puts w in the x slot and shifts the rest along; SampleRotation relies on this order when it
// passes v.x first.
Vector4 ToVector(const Quaternion& q) {
    return {q.w, q.x, q.y, q.z};
}

// Flips keys onto the hemisphere of their predecessor: q and -q are the same rotation, but
// component-wise interpolation between them would pass through a zero-length quaternion.
KeyframeCurve<Vector4> AlignHemispheres(const KeyframeCurve<Vector4>& curve) {
    KeyframeCurve<Vector4> aligned;
    Vector4 previous{};
    for (std::size_t i = 0; i < curve.KeyCount(); ++i) {
        Vector4 value = curve.KeyValue(i);
        // The comparison is with the predecessor as already flipped, so a sign change carries down
        // the curve: q, -q, q becomes q, q, q.
        if (i > 0 && glm::dot(previous, value) < 0) value = -value;
        aligned.AddKey(curve.KeyTime(i), value);
        previous = value;
    }
    return aligned;
}

// Keys are [time, x, y, z] (or [time, value] for single numbers), times increasing.
template <class T, int N>
void ReadKeys(const nlohmann::json& keys, const char* field, const ContentPlace& place, float length,
              KeyframeCurve<T>& curve, T (*make)(const float*)) {
    ContentRead::Array(keys, field, place);
    if (keys.empty()) ThrowContentError(place, field, "needs at least one key");
    // Starting below zero lets a first key at time 0 pass the test for increasing times.
    float last = -1;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const nlohmann::json& key = keys[i];
        const std::string where = std::string(field) + "[" + std::to_string(i) + "]";
        // N counts the values after the time, so a vector key has 4 entries and a yaw key has 2.
        if (!key.is_array() || key.size() != N + 1) {
            ThrowContentError(place, where,
                              "expected [time" + std::string(N == 1 ? ", value]" : ", x, y, z]"));
        }
        float v[N + 1];
        for (int c = 0; c <= N; ++c)
            v[c] = ContentRead::Number(key[static_cast<std::size_t>(c)], where.c_str(), place);
        // Equal times are refused as well, so two neighbouring keys always span some time.
        if (v[0] <= last) ThrowContentError(place, where, "key times must increase");
        // The small margin absorbs rounding: with length 1, a key at 1.00005 is accepted and one
        // at 1.001 is not.
        if (v[0] < 0 || v[0] > length + 1e-4f)
            ThrowContentError(place, where, "key time lies outside the clip");
        last = v[0];
        curve.AddKey(v[0], make(v + 1));
    }
}

Vector3 MakeVector(const float* v) {
    return {v[0], v[1], v[2]};
}
// Rotation keys are written as Euler angles and stored as quaternion components. The sign of the
// result is left as it comes, since Finish aligns it with its neighbours.
Vector4 MakeRotation(const float* v) {
    return ToVector(Math::Euler({v[0], v[1], v[2]}));
}
float MakeFloat(const float* v) {
    return v[0];
}

} // namespace

// The reference points into the track vector, so adding another track may invalidate it. Fill one
// track before adding the next, as FromJson does.
BoneTrack& AnimationClip::AddTrack(const std::string& bone) {
    _tracks.push_back(BoneTrack{bone, {}, {}, {}});
    return _tracks.back();
}

void AnimationClip::Finish(bool smooth) {
    for (BoneTrack& track : _tracks) {
        // Alignment has to come before the rotation curve's own Finish: it builds a new curve from
        // the keys, and tangents must be computed from the flipped values.
        track.rotation = AlignHemispheres(track.rotation);
        track.position.Finish(smooth);
        track.rotation.Finish(smooth);
        track.scale.Finish(smooth);
    }
    _rootPosition.Finish(smooth);
    _rootYaw.Finish(smooth);
}

Quaternion AnimationClip::SampleRotation(const BoneTrack& track, float time) {
    const Vector4 v = track.rotation.Evaluate(time);
    // Interpolating the components separately does not keep unit length, so the result is
    // normalized before use as a rotation.
    return glm::normalize(Quaternion(v.x, v.y, v.z, v.w));
}

Vector3 AnimationClip::RootPositionAt(float time) const {
    // A clip may have a root turn without a root path, or the reverse; the absent curve counts as
    // zero.
    return _rootPosition.IsEmpty() ? Vector3(0) : _rootPosition.Evaluate(time);
}

float AnimationClip::RootYawAt(float time) const {
    return _rootYaw.IsEmpty() ? 0.0f : _rootYaw.Evaluate(time);
}

void AnimationClip::RootDelta(float fromTime, float toTime, Vector3& deltaPosition, float& deltaYaw) const {
    // A one-shot clip stops at its ends: with length 2, going from 1.5 to 2.5 yields the motion
    // from 1.5 to 2, and from 2.5 to 3 yields none. A length of zero also has to leave here,
    // because the looping branch divides by it.
    if (!_loop || _length <= 0) {
        const float a = Math::Clamp(fromTime, 0, _length);
        const float b = Math::Clamp(toTime, 0, _length);
        deltaPosition = RootPositionAt(b) - RootPositionAt(a);
        deltaYaw = RootYawAt(b) - RootYawAt(a);
        return;
    }
    // Unwrap the looping path: each whole cycle adds the path's end-to-start displacement, so the
    // deltas of consecutive frames always add up to the distance the clip covers.
    const Vector3 cyclePosition = RootPositionAt(_length) - RootPositionAt(0);
    const float cycleYaw = RootYawAt(_length) - RootYawAt(0);
    auto unwrapped = [&](float time, Vector3& position, float& yaw) {
        // Example: length 2 and a path moving evenly from 0 to 4. Time 1.5 is cycle 0 at position
        // 3; time 2.5 is cycle 1, local time 0.5, at position 4 + 1 = 5, so the delta is 2.
        // Rounding down also handles negative times: -0.5 becomes cycle -1 at local time 1.5.
        const float cycles = std::floor(time / _length);
        const float local = time - cycles * _length;
        position = cyclePosition * cycles + RootPositionAt(local);
        yaw = cycleYaw * cycles + RootYawAt(local);
    };
    Vector3 p0, p1;
    float y0, y1;
    unwrapped(fromTime, p0, y0);
    unwrapped(toTime, p1, y1);
    deltaPosition = p1 - p0;
    deltaYaw = y1 - y0;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, const std::string& name,
                                                       const std::string& file) {
    const ContentPlace place{file, name};
    if (!json.is_object()) ThrowContentError(place, "", "a clip must be a JSON object");
    const float length = ContentRead::Number(ContentRead::Required(json, "length", place), "length", place);
    // Written as a negation so that NaN is refused too.
    if (!(length > 0)) ThrowContentError(place, "length", "must be greater than 0");
    auto made = std::make_shared<AnimationClip>(name, length, ContentRead::Bool(json, "loop", false, place));
    AnimationClip& clip = *made;
    bool smooth = true;
    // One mode applies to every curve of the clip; without the field it stays smooth.
    if (const auto* mode = ContentRead::Optional(json, "interpolation")) {
        const std::string text = ContentRead::String(*mode, "interpolation", place);
        if (text != "smooth" && text != "linear") {
            ThrowContentError(place, "interpolation",
                              "must be \"smooth\" or \"linear\", got \"" + text + "\"");
        }
        smooth = text == "smooth";
    }
    if (const auto* bones = ContentRead::Optional(json, "bones")) {
        if (!bones->is_object()) ThrowContentError(place, "bones", "expected an object of bone names");
        for (const auto& [bone, channels] : bones->items()) {
            // Extends the place with the bone's name, so errors in its channels point to that
            // bone.
            const ContentPlace bonePlace = Child(place, "bones." + bone);
            if (!channels.is_object()) ThrowContentError(bonePlace, "", "expected an object of channels");
            BoneTrack& track = clip.AddTrack(bone);
            for (const auto& [channel, keys] : channels.items()) {
                if (channel == "rotation") {
                    ReadKeys<Vector4, 3>(keys, "rotation", bonePlace, length, track.rotation, MakeRotation);
                } else if (channel == "position") {
                    ReadKeys<Vector3, 3>(keys, "position", bonePlace, length, track.position, MakeVector);
                } else if (channel == "scale") {
                    ReadKeys<Vector3, 3>(keys, "scale", bonePlace, length, track.scale, MakeVector);
                } else {
                    ThrowContentError(bonePlace, channel,
                                      "unknown channel (use rotation, position or scale)");
                }
            }
        }
    }
    if (const auto* root = ContentRead::Optional(json, "rootPosition")) {
        ReadKeys<Vector3, 3>(*root, "rootPosition", place, length, clip._rootPosition, MakeVector);
    }
    if (const auto* yaw = ContentRead::Optional(json, "rootYaw")) {
        ReadKeys<float, 1>(*yaw, "rootYaw", place, length, clip._rootYaw, MakeFloat);
    }
    // Refuses misspelt optional fields: "rootyaw" would otherwise be skipped and the clip would
    // load without its turn.
    for (const auto& [key, value] : json.items()) {
        (void)value;
        if (key != "length" && key != "loop" && key != "interpolation" && key != "bones" &&
            key != "rootPosition" && key != "rootYaw") {
            ThrowContentError(place, key, "unknown field");
        }
    }
    // Must follow the last key read, since alignment and tangents depend on neighbouring keys.
    clip.Finish(smooth);
    return made;
}

std::shared_ptr<Asset> AnimationClip::LoadFromContent(const std::string& name) {
    // A missing file gives null, while a file that exists but has invalid content raises an error
    // from FromJson.
    const auto file = Resources::FindFile("animation/clips", name, ".json");
    if (!file) return nullptr;
    return FromJson(Resources::ReadJson(*file), name, Resources::DisplayName(*file));
}

} // namespace Platform
