// PositionParameter: named screen positions, each a UI rectangle of the scene. A lookup takes the first
// entry whose key equals the one asked; an empty key is a key like any other.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

struct ObjPosition {
    std::string Key;
    platform::Ref<platform::RectTransform> Position;
};

class PositionParameter {
  public:
    // ---- editor data ----
    std::vector<ObjPosition> _ObjPosition;

    // The entry's rectangle; null when no entry has the key (or its rectangle is gone).
    platform::RectTransform* GetRect(std::string_view key) const;
};
