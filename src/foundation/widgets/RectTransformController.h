// RectTransformController: two stored poses (anchored position and size) of a UI rectangle, and small
// setters of its world position and rotation, for scene bindings.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

class RectTransformController : public platform::Component {
  public:
    RectTransformController() = default;

    // ---- editor data ----
    platform::Vector3 _originPosition{};
    platform::Vector2 _originSize{};
    platform::Vector3 _newPosition{};
    platform::Vector2 _newSize{};
    platform::Ref<platform::RectTransform> _rectTransform;  // its own rectangle when empty

    // ---- operations ----
    // The second pose when `need`, the first otherwise.
    void NeedSetNewRectTransformValue(bool need);
    void SetRectTransform(float positionX, float positionY, float positionZ, float sizeX, float sizeY);
    // One axis of the world position.
    void SetRecTransformVectorX(float x);
    void SetRecTransformVectorY(float y);
    void SetRecTransformVectorZ(float z);
    void ResetRotation();

  protected:
    void Awake() override;

  private:
    void TakeOwnRect();
};

// LayoutGroupResize: sizes a list's rectangle along one axis from the number of its children laid out
// in lines of GridColumnCount cells.
class LayoutGroupResize : public platform::Component {
  public:
    enum class StartAxis { Horizontal = 0, Vertical = 1 };

    LayoutGroupResize() = default;

    // ---- editor data ----
    bool ResizeOnStart = true;
    platform::Ref<platform::SceneObject> ChildRoot;
    StartAxis Axis = StartAxis::Horizontal;
    float CellSize = 0;
    float SpacingSize = 0;
    int32_t GridColumnCount = 1;  // cells per line; taken as 1 when below
    int32_t BottomLine = 0;       // added at the end
    int32_t _ChildObjectCount = 0;

    void Resize();

  protected:
    void Start() override;
};

// Rotate: a constant spin about its own axes, in degrees per second.
class Rotate : public platform::Component {
  public:
    Rotate() = default;

    float speedX = 0;
    float speedY = 0;
    float speedZ = 50;

  protected:
    void Awake() override;
    void Update() override;

  private:
    platform::Ref<platform::Transform> tr;
};
