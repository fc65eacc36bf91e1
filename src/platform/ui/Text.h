// Text: a label. It keeps the text, its font and size, style, colour, alignment and overflow settings,
// and measures itself with the font's glyph model (see Font): as a layout element it asks for the width
// of its longest line and for the height of its lines wrapped at its own width. With rich text on, the
// tags <b>, <i>, <color=...>, <size=...> and their closing tags are not measured or shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ShownChanges.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"

namespace platform {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

class Text : public MaskableGraphic, public ILayoutElement {
  public:
    Text();

    // ---- content ----
    const std::string& text() const { return text_; }
    void setText(std::string value);
    // The text as shown: without rich-text tags when rich text is on.
    std::string shownText() const;

    // ---- look ----
    const std::shared_ptr<Font>& font() const { return font_; }
    void setFont(std::shared_ptr<Font> font);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void setFontStyle(FontStyle style);
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float value);
    bool supportRichText() const { return supportRichText_; }
    void setSupportRichText(bool value);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor value) {
        alignment_ = value;
        detail::NoteShownChange();
    }
    bool alignByGeometry() const { return alignByGeometry_; }
    void setAlignByGeometry(bool value) {
        alignByGeometry_ = value;
        detail::NoteShownChange();
    }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void setHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void setVerticalOverflow(VerticalWrapMode mode) {
        verticalOverflow_ = mode;
        detail::NoteShownChange();
    }
    bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
    void setResizeTextForBestFit(bool value) {
        resizeTextForBestFit_ = value;
        detail::NoteShownChange();
    }
    int resizeTextMinSize() const { return resizeTextMinSize_; }
    void setResizeTextMinSize(int value) {
        resizeTextMinSize_ = value;
        detail::NoteShownChange();
    }
    int resizeTextMaxSize() const { return resizeTextMaxSize_; }
    void setResizeTextMaxSize(int value) {
        resizeTextMaxSize_ = value;
        detail::NoteShownChange();
    }

    // ---- measuring ----
    // Width in pixels of a single line of text (UTF-8, tags included as given) at this text's size.
    float MeasureWidth(std::string_view line) const;
    float lineHeight() const;
    // The shown text broken into lines: at line breaks, and at its rectangle's width when it wraps.
    std::vector<std::string> lines() const;
    // Whether the shown text needs more height than its rectangle has.
    bool overflowsHeight() const;

    // ---- layout element ----
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

    std::string TypeName() const override { return "Text"; }
    std::string DebugState() const override;

  private:
    std::vector<std::string> Wrap(float width) const;

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1.0f;
    bool supportRichText_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool alignByGeometry_ = false;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit_ = false;
    int resizeTextMinSize_ = 10;
    int resizeTextMaxSize_ = 40;
};

// The text without the rich-text tags that a label understands.
std::string StripRichTextTags(std::string_view text);

}  // namespace platform
