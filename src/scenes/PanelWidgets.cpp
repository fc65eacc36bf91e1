/*
 * Builds simple widgets as child objects in code, and makes words and amounts fit the rects they
 * are shown in. Fitting works by trial: a text is set, measured at the smallest font size it may
 * shrink to, and then cut or replaced by a shorter form. That happens once, at the call, or
 * through a small component that looks again after each frame. Since the measuring reads the
 * text's rect, a text needs its final size before it is fitted at once.
 */
#include "scenes/PanelWidgets.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/core/AnswerValue.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/services/Picture.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/AccountPanelsScene.h"
#include "scenes/ButtonLabel.h"

namespace scenes::panel_widgets {

namespace {

// Cuts the text's words to its rect's width, whole characters off the end (not into a character's UTF-8
// bytes) with "..." after them: measured at the smallest size the text may shrink to, and as the frame
// lays it out (no line of it lost past its rect).
void PanelWidgetsCutToOneLine(platform::Text& text) {
    const float width = text.rectTransform()->rect().width;
    auto fits = [&text, width] {
        const int size = text.fontSize();
        if (text.resizeTextForBestFit()) text.setFontSize(std::min(size, text.resizeTextMinSize()));
        const bool narrow = text.preferredWidth() <= width;
        // The real size goes back before the dropped glyphs are asked for, because that check must
        // see the text as the frame will lay it out.
        text.setFontSize(size);
        return narrow && platform::CanvasRenderer::DroppedGlyphsOf(text) == 0;
    };
    if (fits()) return;
    std::string words = text.text();
    while (!words.empty()) {
        // UTF-8 continuation bytes have the top bits 10, so the cut moves back to the character's
        // first byte. For "é" (C3 A9) it starts at A9, steps to C3 and removes both; stopping at
        // A9 would leave a broken character.
        size_t cut = words.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(words[cut]) & 0xC0) == 0x80) --cut;
        words.erase(cut);
        // The dots go on the text but not into words, so the next pass cuts a real character:
        // "Player" becomes "Playe...", then "Play...". If nothing fits, the loop ends with "..."
        // alone.
        text.setText(words + "...");
        if (fits()) break;
    }
}

// What FitOnOneLine adds: after each frame, a text it has not fitted yet is cut to its rect's width.
class PanelWidgetsOneLine : public platform::Component {
  protected:
    void LateUpdate() override {
        auto* text = sceneObject()->GetComponent<platform::Text>();
        // Only the words are compared, so a change of the rect or font alone brings no new fit. An
        // empty text equals the initial value and is never measured.
        if (!text || text->text() == _fitted) return;
        PanelWidgetsCutToOneLine(*text);
        // The text is stored as cut. Storing the words as they came would make the cut text look
        // new in the next frame and have it measured again.
        _fitted = text->text();
    }

  private:
    std::string _fitted;
};

// The plate of a button that cannot be pressed: a mid grey, clearly not the white of one that can, on
// which the dark caption still reads.
constexpr platform::Color kDisabledPlate = platform::Color::FromBytes(165, 165, 170);
}  // namespace

std::string WholeAmount(double value) {
    return platform::Format("{0:N0}", AnswerValue::Whole(value).value_or(0));
}

// For 2,092,600 the unit is M and count is 2, so two decimals are kept: 2,092,600 / 10,000 = 209,
// which splits into "2" and "09" and gives "2.09M".
std::string ShortAmount(double value) {
    const std::optional<int64_t> whole = AnswerValue::Whole(value);
    if (!whole) return "0";
    const int64_t amount = *whole;
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart in int64_t
    // and negating it there would overflow.
    const uint64_t size = amount < 0 ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
    if (size < 1000) return platform::Format("{0:N0}", amount);
    struct Unit {
        uint64_t of;
        const char* mark;
    };
    // Largest first, as the first unit the amount reaches is taken; with K in front, 5,000,000
    // would come out as "5,000K".
    const Unit units[] = {{1000000000000ull, "T"}, {1000000000ull, "B"}, {1000000ull, "M"}, {1000ull, "K"}};
    for (const Unit& u : units) {
        if (size < u.of) continue;
        // three figures: 1.23, 12.3 or 123 of the unit, cut down
        const uint64_t count = size / u.of;
        // The more digits before the point, the fewer after it: 12,345,678 has count 12 and gives
        // "12.3M", and 999,999 has count 999 and gives "999K", not "1M".
        const int decimals = count >= 100 ? 0 : count >= 10 ? 1 : 2;
        // Dividing the unit by the scale, instead of multiplying the amount by it, keeps large
        // amounts from overflowing.
        const uint64_t scale = decimals == 2 ? 100 : decimals == 1 ? 10 : 1;
        // the amount in hundredths, tenths or whole units of the unit: a unit is a multiple of the scale
        const uint64_t kept = size / (u.of / scale);
        std::string digits = std::to_string(kept / scale);
        // The remainder loses its leading zeros as a number, so they are put back first: 9 must
        // read "09", or 2.09 would become 2.9. Then zeros at the end go, so 5,000,000,000 gives
        // "5B" and not "5.00B".
        std::string fraction = decimals ? std::to_string(kept % scale) : "";
        while (fraction.size() < static_cast<size_t>(decimals)) fraction.insert(0, "0");
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        // Only T can get here, since a larger unit takes over from the others at 1000: 1,234
        // trillion gives "1,234T".
        if (count >= 1000) digits = platform::Format("{0:N0}", static_cast<int64_t>(count));
        return (amount < 0 ? "-" : "") + digits + (fraction.empty() ? "" : "." + fraction) + u.mark;
    }
    return platform::Format("{0:N0}", amount);
}

// A single cut: words set on the text later by other code are not fitted unless FitOnOneLine was
// called too.
void SetOnOneLine(platform::Text& text, const std::string& words) {
    text.setText(words);
    PanelWidgetsCutToOneLine(text);
}

void FitOnOneLine(platform::Text& text) {
    // The component finds the text on its own object, so it must sit there; the test keeps a
    // repeated call from adding a second one.
    if (!text.sceneObject()->GetComponent<PanelWidgetsOneLine>()) text.sceneObject()->AddComponent<PanelWidgetsOneLine>();
}

void SetAmountThatFits(platform::Text& text, double value) {
    // The whole amount has to be on the text before measuring, as preferredWidth speaks of the
    // words now set. If 1,234,567 is too wide, "1.23M" replaces it, and that is not measured
    // again.
    text.setText(WholeAmount(value));
    // measured at the smallest size the text may shrink to
    const int size = text.fontSize();
    if (text.resizeTextForBestFit()) text.setFontSize(std::min(size, text.resizeTextMinSize()));
    const bool fits = text.preferredWidth() <= text.rectTransform()->rect().width;
    text.setFontSize(size);
    if (!fits) text.setText(ShortAmount(value));
}

std::string PriceWithItsCurrencyOnce(const std::string& codeAndPrice) {
    const size_t space = codeAndPrice.find(' ');
    const std::string price = space == std::string::npos ? codeAndPrice : codeAndPrice.substr(space + 1);
    const size_t symbol = price.find('$');
    // A "$" at the start does not say whose dollar it is, so "USD $0.90" keeps its code, while
    // "USD US$0.90" has the "$" at index 2 and gives "US$0.90". A price with no "$" also keeps its
    // code.
    return symbol != std::string::npos && symbol > 0 ? price : codeAndPrice;
}

std::string GroupedIfWhole(const std::string& text) {
    const size_t sign = text.starts_with('-') ? 1 : 0;
    const bool digits =
        text.size() > sign && std::all_of(text.begin() + sign, text.end(), [](char c) { return c >= '0' && c <= '9'; });
    const std::optional<int64_t> whole = digits ? AnswerValue::Of<int64_t>(platform::Json(text)) : std::nullopt;
    return whole ? platform::Format("{0:N0}", *whole) : text;
}

platform::SceneObject* Panel(platform::SceneObject& parent, const char* name, platform::Vector2 size, bool shown) {
    platform::SceneObject* panel = parent.CreateChild(name);
    platform::EnsureRectTransform(*panel)->setSizeDelta(size);
    panel->SetActive(shown);
    return panel;
}

platform::Button* Button(platform::SceneObject& parent, const std::string& name, const std::string& caption,
                         platform::Vector2 at, std::function<void()> click) {
    platform::SceneObject* o = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*o);
    rect->setSizeDelta({280, 72});
    rect->setAnchoredPosition(at);
    auto* button = o->AddComponent<platform::Button>();
    button->setTargetGraphic(o->AddComponent<platform::Image>());
    // a button that cannot be pressed greys out opaque: the default half see-through tint lets a dark
    // window show through its plate, and its dark caption no longer reads there
    platform::ColorBlock colors = button->colors();
    colors.disabledColor = kDisabledPlate;
    // The colours were read into a copy, so the change takes effect only when the block is set
    // back.
    button->setColors(colors);
    BuildButtonLabel(*o, caption);
    // An empty function is not added, since calling one throws on the first tap.
    if (click) button->onClick().AddListener(std::move(click));
    return button;
}

std::shared_ptr<platform::Sprite> Plate(const char* name, platform::Color32 colour) {
    // A few pixels are enough, as one colour looks the same stretched to any size.
    std::shared_ptr<platform::Picture> pixels = platform::Picture::Create(name, 4, 4);
    pixels->Fill(colour);
    return platform::Sprite::Create(name, 4, 4, 100.0f, pixels);
}

platform::Text* Label(platform::SceneObject& parent, const std::string& name, const std::string& text,
                      platform::Vector2 at, platform::Vector2 size) {
    platform::SceneObject* o = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*o);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    auto* label = o->AddComponent<platform::Text>();
    label->setText(text);
    label->setFontSize(28);
    label->setResizeTextForBestFit(true);
    // This is also the size at which the fitting functions measure such a label, so raising it
    // makes names and amounts get shortened sooner.
    label->setResizeTextMinSize(10);
    label->setResizeTextMaxSize(28);
    // Captions and field texts lie over what the player taps, so they must let the tap through.
    label->setRaycastTarget(false);
    return label;
}

platform::InputField* Input(platform::SceneObject& parent, const std::string& name, platform::Vector2 at,
                            std::function<void(const std::string&)> changed) {
    platform::SceneObject* o = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*o);
    rect->setSizeDelta({400, 64});
    rect->setAnchoredPosition(at);
    o->AddComponent<platform::Image>();
    auto* field = o->AddComponent<platform::InputField>();
    platform::Text* text = Label(*o, "Text", "", {0, 0}, {380, 56});
    field->setTextComponent(text);
    if (changed) field->onValueChanged().AddListener(std::move(changed));
    return field;
}

void Backdrop(platform::SceneObject& window) {
    const platform::Image* plate = window.GetComponent<platform::Image>();
    const platform::RectTransform* rect = platform::RectTransform::Of(&window);
    platform::SceneObject* backdrop = window.CreateChild("Backdrop");
    platform::EnsureRectTransform(*backdrop)->setSizeDelta({8000, 8000});
    auto* dim = backdrop->AddComponent<platform::Image>();
    dim->setColor(platform::Color::FromBytes(20, 22, 34));
    dim->setRaycastTarget(false);
    // A parent's image is drawn before its children, so this backdrop also covers the window's own
    // plate. That is why the plate is drawn again as a child, at index 1: above the backdrop and
    // below the window's other children.
    backdrop->transform()->SetAsFirstSibling();
    if (!plate || !rect) return;
    platform::SceneObject* again = window.CreateChild("Plate");
    platform::EnsureRectTransform(*again)->setSizeDelta(rect->sizeDelta());
    auto* look = again->AddComponent<platform::Image>();
    // The look and size are copied once, so the window needs its plate set up before this call;
    // later changes to it do not reach the copy.
    look->setSprite(plate->sprite());
    look->setColor(plate->color());
    look->setRaycastTarget(false);
    again->transform()->SetSiblingIndex(1);
}

void Show(platform::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowObject(platform::SceneObject& object) {
    object.SetActive(true);
}

void HideObject(platform::SceneObject& object) {
    object.SetActive(false);
}

void UnderLobbyOverlays(platform::SceneObject& object) {
    platform::Transform* self = object.transform();
    platform::Transform* parent = self->parent();
    if (!parent) return;
    // Moved to the end first, so that its own place does not shift the overlays' indices. From [A,
    // self, X, Y] with X and Y as overlays, it becomes [A, X, Y, self], the lowest overlay index
    // is 1, and self lands just before X. Without this step the index would be 2 and self would
    // end up between X and Y.
    self->SetAsLastSibling();
    int index = -1;
    // The lower index of the two is taken, so the object goes under both whatever their order, and
    // one of them may be absent.
    for (const char* over : {"AnnouncementControl", kFeatureMainUI})
        if (platform::Transform* t = parent->Find(over))
            index = index < 0 ? t->GetSiblingIndex() : std::min(index, t->GetSiblingIndex());
    if (index >= 0) self->SetSiblingIndex(index);
}

}  // namespace scenes::panel_widgets
