// GreenHandControl: a tutorial element shown or hidden by a number (non-zero shows it).
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

class GreenHandControl : public platform::Component {
  public:
    GreenHandControl() = default;

    void ShowCtrl(int32_t isShow);
};
