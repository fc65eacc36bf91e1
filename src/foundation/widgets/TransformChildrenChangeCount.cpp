/*
 * Raises the child count as it stands when the change is reported, not the difference.
 */
#include "foundation/widgets/TransformChildrenChangeCount.h"

#include "platform/core/Transform.h"

void TransformChildrenChangeCount::OnTransformChildrenChanged() {
    _OnChildrenCount.Invoke(transform()->childCount());
}
