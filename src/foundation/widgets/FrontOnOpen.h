// FrontOnOpen: a window that comes to the front of its canvas each time it opens, so that it draws over
// (and takes the taps of) the buttons and texts built after it on the same canvas. A part of a window
// that opens by itself (a menu's page under an object that stays) brings that object, `window`, instead.
//
//   panel->AddComponent<FrontOnOpen>();   // then panel->SetActive(true) brings it to the front
//   page->AddComponent<FrontOnOpen>()->window = platform::Ref<platform::Transform>(menu->transform());
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class FrontOnOpen : public platform::Component {
  public:
    platform::Ref<platform::Transform> window;  // none: its own object

  protected:
    void OnEnable() override { (window ? window.get() : transform())->SetAsLastSibling(); }
};
