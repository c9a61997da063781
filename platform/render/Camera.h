#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/MathTypes.h"
#include "platform/render/ActiveList.h"
#include "platform/render/RenderTexture.h"

#include <memory>
#include <vector>

namespace Platform {

// A half-line in world space.
struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClearFlags { SolidColor, DepthOnly, Nothing };

// A perspective camera looking along its object's forward (+z) axis. Screen points are pixels
// from the bottom-left of the camera's picture plus, as z, the depth in world units in front of
// the camera. All of it is plain math, so it works headless too.
class Camera : public Component {
public:
    // Vertical field of view in degrees.
    float GetFieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float GetNearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float GetFarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    Color GetBackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
    CameraClearFlags GetClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    // Cameras draw in increasing depth; a later one draws over an earlier one.
    float GetDepth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    // Layers (bit per layer) this camera draws.
    unsigned GetCullingMask() const { return _cullingMask; }
    void SetCullingMask(unsigned mask) { _cullingMask = mask; }

    // When set, the camera draws into this texture instead of the screen.
    RenderTexture* GetTargetTexture() const { return _targetTexture.get(); }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _targetTexture = std::move(texture); }

    // Size of the picture: the target texture's, else the screen's.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // screen.z is the depth in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(const Vector3& screen) const;
    // Like the screen conversions with (0, 0) to (1, 1) across the picture.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;

    // World to the camera's own left-handed space (x right, y up, z forward).
    Matrix4 WorldToCameraMatrix() const;
    // Camera space to OpenGL clip space; includes the flip from left- to right-handed.
    Matrix4 ProjectionMatrix() const;

    // The camera tagged "MainCamera" that was enabled first, else the first enabled camera.
    static void Describe(Fields<Camera>& f);

    static Camera* Main();
    static const std::vector<Camera*>& AllCameras();

    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _fieldOfView = 60;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000;
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 1};
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    float _depth = 0;
    unsigned _cullingMask = 0xFFFFFFFFu;
    std::shared_ptr<RenderTexture> _targetTexture;
};

} // namespace Platform
