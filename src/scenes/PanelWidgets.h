// The plain widgets of the account panels and the settings menu: a panel, a button with its caption, a
// text and an input field, each placed at a position inside its parent. A screen drawn without art still
// says what each one is.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace platform {
class Button;
class InputField;
class SceneObject;
class Sprite;
class Text;
struct Color32;
}  // namespace platform

namespace scenes::panel_widgets {

// A child of `parent` that holds other widgets; hidden when `shown` is false.
platform::SceneObject* Panel(platform::SceneObject& parent, const char* name, platform::Vector2 size, bool shown);
// A button child with its caption; `click` (may be empty) runs on a tap.
platform::Button* Button(platform::SceneObject& parent, const std::string& name, const std::string& caption,
                         platform::Vector2 at, std::function<void()> click = {});
// A picture of one colour: an image showing it is a plate of that colour, with no name printed over its
// texts as art without pixels has.
std::shared_ptr<platform::Sprite> Plate(const char* name, platform::Color32 colour);
// A text child showing `text`.
platform::Text* Label(platform::SceneObject& parent, const std::string& name, const std::string& text,
                      platform::Vector2 at, platform::Vector2 size = {480, 60});
// An input field child; `changed` (may be empty) gets each new text.
platform::InputField* Input(platform::SceneObject& parent, const std::string& name, platform::Vector2 at,
                            std::function<void(const std::string&)> changed = {});
// An amount as a text shows it: whole units, thousands grouped ("1,234,567"); "0" for one that no amount
// can be (beyond 64 bits, not finite), as an answer may send.
std::string WholeAmount(double value);
// An amount shortened to three figures at most after its unit of thousands, millions or billions, cut
// down (never shown above itself): "5B" for 5,000,000,000, "2.09M" for 2,092,600, "950K"; below a
// thousand whole. "0" as WholeAmount gives it.
std::string ShortAmount(double value);
// Keeps the text's words on one line within its rect: a name longer than it ends in "..." (wrapped, the
// lines past the rect were lost). Each new text set on it, by whatever sets it, is fitted after the frame.
void FitOnOneLine(platform::Text& text);
// Sets `words` on the text cut so at once.
void SetOnOneLine(platform::Text& text, const std::string& words);
// The amount whole where `text`'s rect holds it on one line (at the least size it shrinks to, when it
// fits itself to its rect), else shortened; set on the text.
void SetAmountThatFits(platform::Text& text, double value);
// A text that is a whole number ("8000000000", "-5000") grouped as an amount is ("8,000,000,000"); any other text
// (a prize's name, "x2", a number beyond 64 bits) as it came.
std::string GroupedIfWhole(const std::string& text);
// A currency's code and the store's price joined ("USD $0.90", "USD US$0.90"): the price alone where it
// names its currency itself ("US$0.90"), so the currency is not named twice; as it came otherwise.
std::string PriceWithItsCurrencyOnce(const std::string& codeAndPrice);
// Under a window that opens over a page (an offer over the store, a confirmation over its list): an
// opaque backdrop over the whole screen, drawn first of the window's children and taking no taps, and the
// window's own plate again over it, so that nothing of the page shows half covered around the window.
void Backdrop(platform::SceneObject& window);
// Shows or hides an object that may be gone.
void Show(platform::SceneObject* object, bool shown);
// The listeners that show or hide the object they are bound to.
void ShowObject(platform::SceneObject& object);
void HideObject(platform::SceneObject& object);
// Puts a lobby button built after the lobby's overlays (the announcement and the settings menu, which
// open over the lobby's buttons) just under them among its siblings, so that an open overlay takes the
// taps on its own buttons; left as it is where its parent holds neither.
void UnderLobbyOverlays(platform::SceneObject& object);

}  // namespace scenes::panel_widgets
