// Camera: what a scene is seen through. Cameras map world positions to screen pixels and back, for the
// UI of canvases drawn by a camera and for taps on objects in the world. A camera looks along its
// object's forward axis (+z); an orthographic one sees `orthographicSize` world units above and below its
// centre, a perspective one sees `fieldOfView` degrees from bottom to top. Screen positions are in pixels
// from the screen's lower-left corner; their z is the distance in front of the camera.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ShownChanges.h"
#include "platform/text/Color.h"
#include "platform/ui/Rect.h"

namespace platform {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // of length 1
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
  public:
    Camera() = default;

    // The first enabled camera on an active object tagged "MainCamera" (null when there is none).
    static Camera* main();
    // The enabled cameras on active objects, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    // ---- projection ----
    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool value) {
        orthographic_ = value;
        detail::NoteShownChange();
    }
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float value) {
        orthographicSize_ = value;
        detail::NoteShownChange();
    }
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees) {
        fieldOfView_ = degrees;
        detail::NoteShownChange();
    }
    float nearClipPlane() const { return nearClipPlane_; }
    void setNearClipPlane(float value) {
        nearClipPlane_ = value;
        detail::NoteShownChange();
    }
    float farClipPlane() const { return farClipPlane_; }
    void setFarClipPlane(float value) {
        farClipPlane_ = value;
        detail::NoteShownChange();
    }
    // Cameras with a greater depth draw later (on top).
    float depth() const { return depth_; }
    void setDepth(float value) {
        depth_ = value;
        detail::NoteShownChange();
    }

    // ---- where it draws ----
    // The part of the screen it draws to, as fractions (0, 0, 1, 1 for the whole screen).
    Rect rect() const { return rect_; }
    void setRect(Rect r) {
        rect_ = r;
        detail::NoteShownChange();
    }
    // The same in pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // ---- looks ----
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void setClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color c) { backgroundColor_ = c; }
    int cullingMask() const { return cullingMask_; }
    void setCullingMask(int mask) { cullingMask_ = mask; }

    // ---- mapping points ----
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    // The ray from the camera through a screen point (z is ignored).
    Ray ScreenPointToRay(const Vector3& screen) const;

    std::string TypeName() const override { return "Camera"; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Half the height and width of what it sees at `distance` in front of it.
    Vector2 HalfExtents(float distance) const;

    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    float depth_ = 0.0f;
    Rect rect_{0, 0, 1, 1};
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 0.0f};
    int cullingMask_ = -1;
};

}  // namespace platform
