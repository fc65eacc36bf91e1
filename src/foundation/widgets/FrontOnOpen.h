// FrontOnOpen: a window that comes to the front of its canvas each time it opens, so that it draws over
// (and takes the taps of) the buttons and texts built after it on the same canvas.
//
//   panel->AddComponent<FrontOnOpen>();   // then panel->SetActive(true) brings it to the front
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

class FrontOnOpen : public platform::Component {
  protected:
    void OnEnable() override { transform()->SetAsLastSibling(); }
};
