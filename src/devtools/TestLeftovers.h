// Small components for testers, built into tester builds only: a copy of a template placed in the scene
// (TestAddressable), a sample pack written to the silent log (TestCodeSample) and a list element that only
// reports its height, for trying scroll lists (ScrollElementTestTool).
#pragma once

#ifdef GLIX_TESTER_TOOLS

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class RectTransform;
class SceneObject;
}  // namespace platform

class CommonPack;

class TestAddressable : public platform::Component {
  public:
    // A new copy of the template in the scene.
    platform::SceneObject* Initialize(const platform::SceneObject* obj);
};

class TestCodeSample : public platform::Component {
  public:
    void RunTest();
    void TestCode(const CommonPack& commonPack);
};

class ScrollElementTestTool : public platform::Component {
  public:
    platform::RectTransform* RectTransform();
    float ElementHeight();

  private:
    platform::Ref<platform::RectTransform> _rectTransform;
};

#endif
