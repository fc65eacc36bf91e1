// LayoutCheck: whether the current frame reads, as a player sees it. One line per fault, naming the scene,
// the objects and their paths:
//   - a visible text whose inked box overlaps another visible text, or a button that is not its own
//     (the text is no part of the button), unless an opaque image drawn between the two hides the lower
//     one there;
//   - a button a player can press whose middle another element takes the tap of;
//   - a button or a visible text that leaves the screen;
//   - a text that inks outside its own rect (sideways only where it is set to overflow it: a marquee);
//   - a world sprite whose name tile is larger than its object (its collider, or the camera's view for
//     one without: a backdrop).
//
//   for (const std::string& fault : LayoutCheck::Faults("Lobby")) ...
//
// The play scripts' player runs it at rest points when GLIX_LAYOUT_CHECK is set; the layout test runs it
// on the scenes it enters.
#pragma once

#include <string>
#include <vector>

class LayoutCheck {
  public:
    static std::vector<std::string> Faults(const std::string& scene);
};
