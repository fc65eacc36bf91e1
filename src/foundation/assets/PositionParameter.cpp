/*
 * Searches in stored order; a matching entry without a rectangle ends the search with null.
 */
#include "foundation/assets/PositionParameter.h"

platform::RectTransform* PositionParameter::GetRect(std::string_view key) const {
    for (const auto& entry : _ObjPosition) {
        if (entry.Key == key) return entry.Position.get();
    }
    return nullptr;
}
