/*
 * Finds the corners of the box around the chart's points in one pass.
 */
#include "platform/ui/LineChart.h"

#include <algorithm>

namespace platform {

std::pair<Vector2, Vector2> LineChart::Bounds() const {
    if (points_.empty()) return {{0, 0}, {0, 0}};
    // Starting from a real point, not from zero, keeps the origin out of bounds that lie away from
    // it.
    Vector2 lo = points_.front(), hi = points_.front();
    for (const Vector2& p : points_) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi};
}

}  // namespace platform
