// TransformChildrenChangeCount: reports its object's number of children whenever they change.
#pragma once

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class TransformChildrenChangeCount : public platform::Component {
  public:
    TransformChildrenChangeCount() = default;

    IntEvent _OnChildrenCount;

  protected:
    void OnTransformChildrenChanged() override;
};
