/*
 * Measures a label's text and breaks it into lines. The setters store a value and, when it differs
 * from the old one, ask for a new layout; the layout then reads the preferred sizes. Those sizes,
 * like lines() and overflowsHeight(), are worked out afresh on each call by Wrap, which strips the
 * tags, decodes the text to code points and adds up the font's advances. Nothing measured is
 * cached, so a result holds only until the text, font, size or rectangle changes.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <array>

#include "platform/text/Utf16.h"
#include "platform/ui/LayoutRebuilder.h"

namespace platform {

namespace {
// One code point and the range of UTF-16 units it came from, so that lines can be cut by glyph
// index without splitting a surrogate pair.
struct Glyph {
    size_t begin, end;  // UTF-16 units
    char32_t cp;
};

std::vector<Glyph> Decode(const std::u16string& s) {
    std::vector<Glyph> out;
    for (size_t i = 0; i < s.size();) {
        char32_t c = s[i];
        size_t n = 1;
        // A high surrogate counts as a pair only when a low one follows; a lone surrogate stays a
        // glyph of one unit. For example D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            n = 2;
        }
        out.push_back({i, i + n, c});
        i += n;
    }
    return out;
}

// Wide characters let a line break on either side of them without a space. The range 0x2000 to
// 0x2E7F is left out, so a dash or a curly quote does not open a break by itself.
bool IsWide(char32_t c) {
    return c >= 0x1100 && c != 0xFFFD && !(c >= 0x2000 && c < 0x2E80);
}

bool IsTag(std::string_view body) {
    static constexpr std::array<std::string_view, 8> closed = {"b",      "/b",    "i",         "/i",
                                                               "/color", "/size", "/material", "/quad"};
    for (auto t : closed)
        if (body == t) return true;
    // The body must be longer than the prefix, so "<color=>" with no value is not a tag and stays
    // in the text.
    for (std::string_view prefix : {"color=", "size=", "material=", "quad "})
        if (body.size() > prefix.size() && body.substr(0, prefix.size()) == prefix) return true;
    return false;
}
}  // namespace

// Drops each known tag and keeps all other characters, including a '<' that opens no known tag:
// "a<b>x</b><3" becomes "ax<3". After such a '<' the scan moves on by one character only, so a
// real tag right behind it is still found.
std::string StripRichTextTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos && IsTag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

Text::Text() : font_(Font::Default()) {
    setColor(Color(50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1.0f));
}

void Text::setText(std::string value) {
    // Setting the same words again costs no layout, so callers may set the text repeatedly.
    if (text_ == value) return;
    text_ = std::move(value);
    // counted as a change of this text's words alone, so that the drawing lays out just this text again
    detail::NoteTextChange(this);
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

std::string Text::shownText() const {
    return supportRichText_ ? StripRichTextTags(text_) : text_;
}

// Compares pointers, so another font object counts as a change even if it measures alike. Null is
// accepted: the measuring methods then use the default font.
void Text::setFont(std::shared_ptr<Font> font) {
    if (font_ == font) return;
    font_ = std::move(font);
    SetLayoutDirty();
}

void Text::setFontSize(int size) {
    if (fontSize_ == size) return;
    fontSize_ = size;
    SetLayoutDirty();
}

void Text::setFontStyle(FontStyle style) {
    if (fontStyle_ == style) return;
    fontStyle_ = style;
    SetLayoutDirty();
}

void Text::setLineSpacing(float value) {
    if (lineSpacing_ == value) return;
    lineSpacing_ = value;
    SetLayoutDirty();
}

void Text::setSupportRichText(bool value) {
    if (supportRichText_ == value) return;
    supportRichText_ = value;
    SetLayoutDirty();
}

void Text::setHorizontalOverflow(HorizontalWrapMode mode) {
    if (horizontalOverflow_ == mode) return;
    horizontalOverflow_ = mode;
    SetLayoutDirty();
}

float Text::MeasureWidth(std::string_view line) const {
    const Font& f = font_ ? *font_ : *Font::Default();
    float w = 0;
    for (const Glyph& g : Decode(ToUtf16(line))) w += static_cast<float>(f.Advance(g.cp, fontSize_));
    return w;
}

float Text::lineHeight() const {
    const Font& f = font_ ? *font_ : *Font::Default();
    return static_cast<float>(f.LineHeight(fontSize_)) * lineSpacing_;
}

// Breaks the shown text greedily, filling each line before starting the next. A width of 0 or less
// turns wrapping off and leaves only the breaks at '\n'. Empty text gives no lines at all, while
// "a\n" gives two, "a" and an empty one. With advances of 10 and a width of 40, "ab cde" reaches
// 50 at 'd', so it breaks at the space into "ab" and "cde".
std::vector<std::string> Text::Wrap(float width) const {
    std::vector<std::string> lines;
    std::u16string s = ToUtf16(shownText());
    if (s.empty()) return lines;
    std::vector<Glyph> g = Decode(s);
    const Font& f = font_ ? *font_ : *Font::Default();
    auto adv = [&](size_t i) { return static_cast<float>(f.Advance(g[i].cp, fontSize_)); };
    // Adds the glyphs from a up to but not including b as a line, without trailing spaces. When a
    // is past the last glyph, as after a final '\n', the line is empty.
    auto emit = [&](size_t a, size_t b) {
        while (b > a && g[b - 1].cp == U' ') --b;
        size_t from = a < g.size() ? g[a].begin : s.size();
        size_t to = b > a ? g[b - 1].end : from;
        lines.push_back(FromUtf16(std::u16string_view(s).substr(from, to - from)));
    };
    bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap && width > 0;
    size_t p0 = 0;
    // The test is <= so that a '\n' at the very end still yields its empty last line.
    while (p0 <= g.size()) {
        size_t p1 = p0;
        while (p1 < g.size() && g[p1].cp != U'\n') ++p1;
        if (!wrap) {
            emit(p0, p1);
        } else {
            size_t start = p0;
            float w = 0;
            bool hasBreak = false;
            // The last possible break: the line would end before brEnd and the next begin at
            // brNext. They differ only at a space, which belongs to neither line.
            size_t brEnd = 0, brNext = 0;
            for (size_t i = p0; i < p1; ++i) {
                bool space = g[i].cp == U' ';
                if (!space && i > start && (IsWide(g[i].cp) || IsWide(g[i - 1].cp))) {
                    hasBreak = true;
                    brEnd = brNext = i;
                }
                // Loops because what is carried over may itself be too wide. A space never forces
                // a break, since emit trims it, and i > start leaves at least one glyph on a line,
                // so a width narrower than a glyph still ends. The 0.001 absorbs rounding when the
                // width equals the sum of the advances.
                while (!space && i > start && w + adv(i) > width + 0.001f) {
                    if (hasBreak) {
                        emit(start, brEnd);
                        start = brNext;
                    } else {
                        // With no place to break, the word itself is cut just before this glyph.
                        emit(start, i);
                        start = i;
                    }
                    while (start < i && g[start].cp == U' ') ++start;
                    hasBreak = false;
                    w = 0;
                    // The old width and break belong to the line just emitted, so both are found
                    // again for the glyphs from the new start up to i.
                    for (size_t k = start; k < i; ++k) {
                        w += adv(k);
                        if (g[k].cp == U' ') {
                            hasBreak = true;
                            brEnd = k;
                            brNext = k + 1;
                        } else if (k > start && (IsWide(g[k].cp) || IsWide(g[k - 1].cp))) {
                            hasBreak = true;
                            brEnd = brNext = k;
                        }
                    }
                    // The place just before glyph i is a break too, but only past the start, where
                    // it would give an empty line.
                    if (IsWide(g[i].cp) || (i > start && IsWide(g[i - 1].cp))) {
                        if (i > start) {
                            hasBreak = true;
                            brEnd = brNext = i;
                        }
                    }
                }
                if (space) {
                    hasBreak = true;
                    brEnd = i;
                    brNext = i + 1;
                }
                w += adv(i);
            }
            emit(start, p1);
        }
        if (p1 >= g.size()) break;
        p0 = p1 + 1;
    }
    return lines;
}

std::vector<std::string> Text::lines() const {
    return Wrap(rectTransform()->rect().width);
}

// Uses the same 0.001 margin as Wrap, so lines that exactly fill the rectangle do not count as
// overflowing.
bool Text::overflowsHeight() const {
    return static_cast<float>(lines().size()) * lineHeight() > rectTransform()->rect().height + 0.001f;
}

// Wrap(0) splits at '\n' only, so this does not depend on the current rectangle. Trailing spaces
// are already trimmed and add no width.
float Text::preferredWidth() const {
    float widest = 0;
    for (const std::string& line : Wrap(0)) widest = std::max(widest, MeasureWidth(line));
    return widest;
}

// Depends on the rectangle's current width, so the width has to be settled before this is asked.
float Text::preferredHeight() const {
    return static_cast<float>(Wrap(rectTransform()->rect().width).size()) * lineHeight();
}

// Shows the raw text, tags included, with each '\n' written as two characters to keep the state on
// one line.
std::string Text::DebugState() const {
    std::string out = "\"";
    for (char c : text_) {
        if (c == '\n')
            out += "\\n";
        else
            out.push_back(c);
    }
    out += "\"";
    std::string extra = Graphic::DebugState();
    return extra.empty() ? out : out + " " + extra;
}

}  // namespace platform
