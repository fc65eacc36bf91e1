// LayoutRebuilder: runs automatic layout. Elements whose layout may have changed mark it; the marked
// layouts are rebuilt at the start and at the end of each frame, or at once on request.
//
// A rebuild starts at the layout root: the highest ancestor reached through parents that carry a layout
// group. Per axis (horizontal first, then vertical) it computes the layout input of every element bottom
// up (children before parents), then lets the controllers set rectangles top down (an object's own
// fitters before its group, parents before children).
#pragma once

namespace platform {

class RectTransform;

class LayoutRebuilder {
  public:
    // Rebuilds the layout that `rect` belongs to, now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Marks that layout for the next rebuild.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Rebuilds the layout under `root` now (the root as given, not searched for).
    static void Rebuild(RectTransform* root);
};

}  // namespace platform
