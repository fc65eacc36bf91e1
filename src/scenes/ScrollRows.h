// A scrolling list of rows of one height, each filled by its index in the list: only the rows near the
// visible part exist, so a list shows every entry of an answer however long. The rows are clones of one
// template kept by its pool; a row is named "Row<index>".
//
//   <panel>/List/Content/Row<i>      the rows (DynamicScrollContent on List)
//   <panel>/RowTemplates/<name>      the row's template, inactive
#pragma once

#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

class DynamicScrollContent;

namespace scenes {

// The scroll view "List" under `panel` at `at` of `size`, its rows under "List/Content" (no template yet).
DynamicScrollContent* ScrollRowsView(platform::SceneObject& panel, platform::Vector2 at, platform::Vector2 size);
// The list under `panel` at `at` of `size`, with a row template of `rowSize` that `fill` completes with
// its components and the listener of its index (the row's DynamicScrollElement::_gettingIndex).
DynamicScrollContent* ScrollRowsList(platform::SceneObject& panel, const std::string& name, platform::Vector2 at,
                                     platform::Vector2 size, platform::Vector2 rowSize,
                                     std::function<void(platform::SceneObject&)> fill);
// Shows `count` rows from the top, each asked to fill itself again.
void ScrollRowsShow(DynamicScrollContent& list, int32_t count);

}  // namespace scenes
