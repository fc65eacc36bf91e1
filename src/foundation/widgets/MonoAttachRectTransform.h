// MonoAttachRectTransform: a scene marker over the slot window. Slot features that place an effect over
// a window position look for it; its child number i is then both the anchor rectangle and the parent of
// the effect for position i.
#pragma once

#include "foundation/core/MonoSingleton.h"

class MonoAttachRectTransform : public MonoSingleton<MonoAttachRectTransform> {
  public:
    MonoAttachRectTransform() = default;
};
