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
