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

// The last changes that were a text's words alone, each filed under its count: the drawing can lay out
// again only the texts whose words changed, instead of walking every canvas, when every change since
// its list was built is one of these (a jackpot ticker's figure changing every frame).
struct TextChange {
    uint64_t count = 0;  // the count this change took (0: none filed here)
    const void* text = nullptr;
};
inline constexpr uint64_t kTextChangesKept = 16;
inline TextChange textChanges[kTextChangesKept];

// In the setter of a text's words: counts one change, as NoteShownChange does, and files which text.
inline void NoteTextChange(const void* text) {
    const uint64_t count = shownChangeCount.fetch_add(1, std::memory_order_relaxed) + 1;
    textChanges[count % kTextChangesKept] = TextChange{count, text};
}

// The text whose words made change `count`, or null when that change was another kind (or is no longer
// kept).
inline const void* TextOfChange(uint64_t count) {
    const TextChange& c = textChanges[count % kTextChangesKept];
    return c.count == count ? c.text : nullptr;
}

}  // namespace platform::detail
