// ShownChanges: a count of the changes to what a frame can show. Every change that the drawing of a
// frame reads counts one: an object made, moved in the hierarchy, turned on or off or destroyed; a
// component added, enabled, disabled or destroyed; a transform's pose or a rectangle's layout; a
// graphic's colour, picture, text or look; a canvas group's alpha, a mask's settings, a canvas's or a
// camera's settings; a picture's size.
//
//   detail::NoteShownChange();                    // in a setter of something drawn
//   if (detail::ShownChanges() != keptAt) ...     // the drawing kept at `keptAt` may be out of date
//
// The renderer keeps its list of what to draw from frame to frame and builds it again only when the
// count moved since it was built.
#pragma once

#include <atomic>
#include <cstdint>

namespace platform::detail {

inline std::atomic<uint64_t> shownChangeCount{0};

inline void NoteShownChange() {
    shownChangeCount.fetch_add(1, std::memory_order_relaxed);
}

inline uint64_t ShownChanges() {
    return shownChangeCount.load(std::memory_order_relaxed);
}

}  // namespace platform::detail
