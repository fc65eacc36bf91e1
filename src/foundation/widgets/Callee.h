// Callee: a marker component without behaviour.
#pragma once

#include "platform/core/Component.h"

class Callee : public platform::Component {
  public:
    Callee() = default;
};
