// LayoutCheck: whether the current frame reads, as a player sees it. One line per fault, naming the scene,
// the objects and their paths:
//   - a visible text whose inked box overlaps another visible text, or a button that is not its own
//     (the text is no part of the button), unless an opaque image drawn between the two hides the lower
//     one there;
//   - a button a player can press whose middle another element takes the tap of;
//   - a button or a visible text that leaves the screen;
//   - a text that inks outside its own rect (sideways only where it is set to overflow it: a marquee);
//   - a world sprite whose name tile is larger than its object (its collider, or the camera's view for
//     one without: a backdrop);
//   - a picture (not a button's own plate or icon) over part of a text's ink or of a button: a text partly
//     under an opaque picture, a character over a caption;
//   - a picture partly off the screen, unless it spans the screen's width or height (a backdrop, a bar);
//   - a text whose colour, against what the frame shows around its ink (inside the masks above it: past a
//     mask's edge nothing of the text is drawn), falls below a contrast of 4.5:1
//     (3:1 for large text: 24 pixels, or 19 bold), unless a see-through veil drawn over the whole of it
//     dims it or it is the caption of a button that cannot be pressed now (it is not there to be read
//     then);
//   - a text that shows a text-table key or an identifier ("mallEvent", "en-US"), a minute or more in raw
//     seconds ("86,400 s left") or a number of five digits or more without group separators (what a
//     player typed into a field stands as typed);
//   - a text whose lines past its rect's height are dropped: a word longer than its line split and its
//     end lost ("5,000,0" for "5,000,000,000");
//   - a text hidden whole under an opaque picture of its own, or of a sibling of about its size (a
//     button's plate laid over its caption), that shows no words of its own there;
//   - data inside a sentence (a key or identifier among its words, JSON, a currency named twice: "gold.100
//     NT$30", "USD US$0.90"), an amount shortened wrongly ("1,000,000k", "2500 chips"), and a bare amount
//     where the texts like it (the same path but for its numbers) show prices with their currency.
//   - a pick's prize readable before its pick: a figure beside the "?" of a face-down item, or on an item
//     whose animator ("Select", "NoSelect") has not turned it yet, other than its caption;
//   - a picture's name tile whose word reads as a figure ("2") or a language's code ("en");
//   - a count against its goal ("0/30") with no word beside it of what it counts;
//   - a slot machine's main game without its bet control: the bet shown, its plus, minus and maximum;
//   - a reel's symbol standing past its machine's frame at rest (one drawn larger than its cell may
//     reach over the frame's border, not past it).
//
//   for (const std::string& fault : LayoutCheck::Faults("Lobby")) ...
//
// The play scripts' player runs it at rest points when GLIX_LAYOUT_CHECK is set, and (all but the taps)
// at the middle of the shows that play between them; the layout test runs it on the scenes it enters.
#pragma once

#include <string>
#include <vector>

class LayoutCheck {
  public:
    static std::vector<std::string> Faults(const std::string& scene);
    // The same at a moment of a show: what the texts say, whether they are whole, what the show's
    // effects lay over them (a light over the balance, a plate over the next seat's score, an effect
    // left at the screen's corner) and how they read on what is drawn under them now (a frame drawn for
    // it), but not the taps, which are weighed at rest.
    static std::vector<std::string> ShowFaults(const std::string& scene);
    // A show that reaches its middle in this frame: an animator of the loaded scenes whose first layer
    // plays a state other than its first, once through (not a loop), of a length a player sees (a
    // quarter of a second or more), whose half falls in the last frame's time. "Path (State)", or ""
    // when none does; the script player checks the screen then too.
    static std::string ShowAtItsMiddle();
};
