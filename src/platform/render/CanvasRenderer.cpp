#include "platform/render/CanvasRenderer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/app/Screen.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/render/GlyphRaster.h"
#include "platform/render/NameTile.h"
#include "platform/services/ScreenCapture.h"
#include "platform/text/ColorUtility.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIState.h"

namespace platform {

namespace {

struct CanvasRendererState {
    int frames = 0;
    std::set<std::string> logged;
};

CanvasRendererState& CanvasRendererCurrent() {
    if (Engine* engine = Engine::Current()) return engine->Extension<CanvasRendererState>();
    static CanvasRendererState process;
    return process;
}

void CanvasRendererLogOnce(const std::string& key, const std::string& message) {
    if (CanvasRendererCurrent().logged.insert(key).second) Log::Warning("CanvasRenderer: " + message);
}

// A box of whole pixels, [x0, x1) by [y0, y1).
struct RenderBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    RenderBox Intersect(const RenderBox& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

// Where one canvas's world points land on the screen.
struct RenderView {
    const Camera* camera = nullptr;
    Vector2 ToScreen(const Vector3& p) const {
        return camera ? RectTransformUtility::WorldToScreenPoint(camera, p) : Vector2{p.x, p.y};
    }
};

// Screen corners of a rect transform: lower left, upper left, upper right, lower right.
using RenderQuad = std::array<Vector2, 4>;

RenderQuad RenderQuadOf(const RectTransform* rt, const RenderView& view) {
    auto c = rt->GetWorldCorners();
    return {view.ToScreen(c[0]), view.ToScreen(c[1]), view.ToScreen(c[2]), view.ToScreen(c[3])};
}

RenderBox RenderBoundsOf(const RenderQuad& q) {
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (const auto& p : q) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), static_cast<int>(std::lround(x1)),
            static_cast<int>(std::lround(y1))};
}

// The box of whole pixels of a text, in 64 bits: a text's rectangle may reach far beyond the frame
// (wider than an int counts) and still place its lines on it. Corners beyond 2^52 pixels count as there;
// `width` is the box's width all the same (in whole pixels while the box is within that).
struct RenderTextBox {
    int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double width = 0;
};

RenderTextBox RenderTextBoundsOf(const RenderQuad& q) {
    constexpr double kFar = 4503599627370496.0;  // 2^52
    double x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (const auto& p : q) {
        x0 = std::min<double>(x0, p.x), x1 = std::max<double>(x1, p.x);
        y0 = std::min<double>(y0, p.y), y1 = std::max<double>(y1, p.y);
    }
    auto whole = [&](double v) { return static_cast<int64_t>(std::llround(std::clamp(v, -kFar, kFar))); };
    RenderTextBox box{whole(x0), whole(y0), whole(x1), whole(y1)};
    box.width = x0 >= -kFar && x1 <= kFar ? static_cast<double>(box.x1 - box.x0) : x1 - x0;
    return box;
}

uint8_t RenderByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Source-over blending of a straight colour (channels 0..1) onto a pixel.
inline void RenderBlend(Color32& d, float r, float g, float b, float a) {
    if (a <= 0.0f) return;
    if (a >= 1.0f) {
        d = {RenderByte(r), RenderByte(g), RenderByte(b), 255};
        return;
    }
    float keep = 1.0f - a;
    d.r = static_cast<uint8_t>(std::clamp(r, 0.0f, 1.0f) * 255.0f * a + d.r * keep + 0.5f);
    d.g = static_cast<uint8_t>(std::clamp(g, 0.0f, 1.0f) * 255.0f * a + d.g * keep + 0.5f);
    d.b = static_cast<uint8_t>(std::clamp(b, 0.0f, 1.0f) * 255.0f * a + d.b * keep + 0.5f);
    d.a = static_cast<uint8_t>(255.0f * a + d.a * keep + 0.5f);
}

// Runs `shade(u, v, pixel)` for every pixel whose centre lies inside the quad and the clip; u and v are
// the pixel's place across the quad (0..1 from its lower-left corner).
template <class Shade>
void RenderFillQuad(Picture& target, const RenderQuad& q, const RenderBox& clip, Shade&& shade) {
    RenderBox box = RenderBoundsOf(q).Intersect(clip).Intersect({0, 0, target.width(), target.height()});
    if (box.empty()) return;
    float eux = q[3].x - q[0].x, euy = q[3].y - q[0].y;
    float evx = q[1].x - q[0].x, evy = q[1].y - q[0].y;
    float det = eux * evy - euy * evx;
    if (std::fabs(det) < 1e-6f) return;
    float inv = 1.0f / det;
    Color32* pixels = target.data();
    const int width = target.width();
    for (int y = box.y0; y < box.y1; ++y) {
        float dy = y + 0.5f - q[0].y;
        float dx = box.x0 + 0.5f - q[0].x;
        float u = (dx * evy - dy * evx) * inv;
        float v = (eux * dy - euy * dx) * inv;
        float du = evy * inv, dv = -euy * inv;
        Color32* row = pixels + static_cast<ptrdiff_t>(y) * width;
        for (int x = box.x0; x < box.x1; ++x, u += du, v += dv)
            if (u >= 0.0f && u < 1.0f && v >= 0.0f && v < 1.0f) shade(u, v, row[x]);
    }
}

// ---- images ----

// The picture behind a texture, when it has pixels.
const Picture* RenderPixelsOf(const std::shared_ptr<Texture>& texture) {
    auto* picture = dynamic_cast<const Picture*>(texture.get());
    return picture && picture->width() > 0 && picture->height() > 0 ? picture : nullptr;
}

// Maps a place along one side of a sliced image (canvas units) to the sprite's pixels, keeping the
// borders at their size and stretching the middle.
float RenderSliceMap(float at, float length, float border0, float border1, float spriteLength, float pixelsPerUnit,
                     bool& inCentre) {
    float b0 = border0 / pixelsPerUnit, b1 = border1 / pixelsPerUnit;
    if (b0 + b1 > length && b0 + b1 > 0) {
        float k = length / (b0 + b1);
        b0 *= k, b1 *= k;
    }
    if (at < b0) {
        inCentre = false;
        return b0 > 0 ? at / b0 * border0 : 0;
    }
    if (at >= length - b1) {
        inCentre = false;
        return b1 > 0 ? spriteLength - (length - at) / b1 * border1 : spriteLength;
    }
    float middle = length - b0 - b1;
    float source = spriteLength - border0 - border1;
    return border0 + (middle > 0 ? (at - b0) / middle : 0) * source;
}

constexpr float kRenderPi = 3.14159265358979f;

// Whether a place (u, v) of a filled image is inside what its fill amount shows.
bool RenderInsideFill(const Image& image, float u, float v) {
    float amount = image.fillAmount();
    if (amount >= 1.0f) return true;
    if (amount <= 0.0f) return false;
    int origin = image.fillOrigin();
    bool clockwise = image.fillClockwise();
    switch (image.fillMethod()) {
        case Image::FillMethod::Horizontal:
            return origin == 1 ? u >= 1.0f - amount : u < amount;
        case Image::FillMethod::Vertical:
            return origin == 1 ? v >= 1.0f - amount : v < amount;
        case Image::FillMethod::Radial90:
        case Image::FillMethod::Radial180:
        case Image::FillMethod::Radial360: {
            // Centre and the lower end of the swept angles (degrees) by method and origin.
            float cx = 0.5f, cy = 0.5f, low = 0.0f, span = 360.0f;
            if (image.fillMethod() == Image::FillMethod::Radial90) {
                static constexpr float corners[4][3] = {{0, 0, 0}, {0, 1, -90}, {1, 1, 180}, {1, 0, 90}};
                const auto& c = corners[origin & 3];
                cx = c[0], cy = c[1], low = c[2], span = 90.0f;
            } else if (image.fillMethod() == Image::FillMethod::Radial180) {
                static constexpr float edges[4][3] = {{0.5f, 0, 0}, {0, 0.5f, -90}, {0.5f, 1, 180}, {1, 0.5f, 90}};
                const auto& e = edges[origin & 3];
                cx = e[0], cy = e[1], low = e[2], span = 180.0f;
            } else {
                static constexpr float starts[4] = {-90, 0, 90, 180};  // bottom, right, top, left
                low = starts[origin & 3];
            }
            float angle = std::atan2(v - cy, u - cx) * 180.0f / kRenderPi;
            float from = angle - low;
            from = std::fmod(std::fmod(from, 360.0f) + 360.0f, 360.0f);
            float fraction;
            if (span >= 360.0f) {
                fraction = clockwise ? (from == 0 ? 0 : 360.0f - from) / 360.0f : from / 360.0f;
            } else {
                if (from > span) return false;
                fraction = clockwise ? (span - from) / span : from / span;
            }
            return fraction <= amount;
        }
    }
    return true;
}

// Blends one colour over a run of pixels [x0, x1) of a row, in whole numbers.
void RenderSolidSpan(Color32* row, int x0, int x1, Color c) {
    if (x0 >= x1 || c.a <= 0.0f) return;
    Color32 s{RenderByte(c.r), RenderByte(c.g), RenderByte(c.b), 255};
    if (c.a >= 1.0f) {
        std::fill(row + x0, row + x1, s);
        return;
    }
    // Two channels per 32-bit word (bytes 0 and 2, then 1 and 3), each weighted out of 256.
    const uint32_t a = static_cast<uint32_t>(c.a * 256.0f + 0.5f), keep = 256 - a;
    uint32_t packed;
    std::memcpy(&packed, &s, 4);
    const uint32_t even = (packed & 0x00FF00FFu) * a + 0x00800080u;
    const uint32_t odd = ((packed >> 8) & 0x00FF00FFu) * a + 0x00800080u;
    for (Color32* p = row + x0; p < row + x1; ++p) {
        uint32_t d;
        std::memcpy(&d, p, 4);
        uint32_t e = (((d & 0x00FF00FFu) * keep + even) >> 8) & 0x00FF00FFu;
        uint32_t o = ((((d >> 8) & 0x00FF00FFu) * keep + odd) >> 8) & 0x00FF00FFu;
        d = e | (o << 8);
        std::memcpy(p, &d, 4);
    }
}

bool RenderAxisAligned(const RenderQuad& q) {
    return q[0].x == q[1].x && q[3].x == q[2].x && q[0].y == q[3].y && q[1].y == q[2].y && q[3].x > q[0].x &&
           q[1].y > q[0].y;
}

// A block of the colour with an outline of the colour darkened, one pixel wide.
void RenderBlock(Picture& target, const RenderQuad& q, const RenderBox& clip, Color c, const Image* filled) {
    if (!filled && RenderAxisAligned(q)) {
        // The common case of an upright rectangle: whole runs of the row at once.
        RenderBox r = RenderBoundsOf(q);
        RenderBox b = r.Intersect(clip).Intersect({0, 0, target.width(), target.height()});
        if (b.empty()) return;
        Color edge{c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, c.a};
        for (int y = b.y0; y < b.y1; ++y) {
            Color32* row = target.data() + static_cast<ptrdiff_t>(y) * target.width();
            if (y == r.y0 || y == r.y1 - 1) {
                RenderSolidSpan(row, b.x0, b.x1, edge);
                continue;
            }
            int x0 = b.x0, x1 = b.x1;
            if (x0 == r.x0) {
                RenderSolidSpan(row, x0, x0 + 1, edge);
                ++x0;
            }
            if (x1 == r.x1 && x1 > x0) {
                RenderSolidSpan(row, x1 - 1, x1, edge);
                --x1;
            }
            RenderSolidSpan(row, x0, x1, c);
        }
        return;
    }
    float lu = std::hypot(q[3].x - q[0].x, q[3].y - q[0].y);
    float lv = std::hypot(q[1].x - q[0].x, q[1].y - q[0].y);
    if (lu <= 0 || lv <= 0) return;
    float eu = 1.0f / lu, ev = 1.0f / lv;
    RenderFillQuad(target, q, clip, [&](float u, float v, Color32& px) {
        if (filled && !RenderInsideFill(*filled, u, v)) return;
        bool edge = u < eu || v < ev || u >= 1.0f - eu || v >= 1.0f - ev;
        float k = edge ? 0.5f : 1.0f;
        RenderBlend(px, c.r * k, c.g * k, c.b * k, c.a);
    });
}

// Art that has a name but no pixels: a block of the name's colour (times the tint) with the name's last
// word on it. Upright quads take the label across their whole box; turned ones in a square inside them.
void RenderNameTile(Picture& target, const RenderQuad& q, const RenderBox& clip, const std::string& name, Color tint,
                    const Image* filled) {
    Color hue = NameTile::ColorOf(name);
    Color tile{hue.r * tint.r, hue.g * tint.g, hue.b * tint.b, tint.a};
    RenderBlock(target, q, clip, tile, filled);
    RenderBox bounds = RenderBoundsOf(q);
    RenderBox label = bounds;
    if (!RenderAxisAligned(q)) {
        float side =
            std::min(std::hypot(q[3].x - q[0].x, q[3].y - q[0].y), std::hypot(q[1].x - q[0].x, q[1].y - q[0].y));
        int half = static_cast<int>(side * 0.35f);
        int cx = (bounds.x0 + bounds.x1) / 2, cy = (bounds.y0 + bounds.y1) / 2;
        label = {cx - half, cy - half, cx + half, cy + half};
    }
    RenderBox limit = clip.Intersect(bounds);
    NameTile::DrawLabel(target, NameTile::LabelOf(name), {label.x0, label.y0, label.x1, label.y1},
                        {limit.x0, limit.y0, limit.x1, limit.y1}, NameTile::LabelColorOf(tile));
}

void RenderTexel(Color32& px, const Picture& source, int sx, int sy, Color tint) {
    sx = std::clamp(sx, 0, source.width() - 1);
    sy = std::clamp(sy, 0, source.height() - 1);
    Color32 s = source.pixels()[static_cast<size_t>(sy) * source.width() + sx];
    RenderBlend(px, s.r / 255.0f * tint.r, s.g / 255.0f * tint.g, s.b / 255.0f * tint.b, s.a / 255.0f * tint.a);
}

void RenderImage(Picture& target, const Image& image, const RectTransform& rt, const RenderQuad& q,
                 const RenderBox& clip) {
    Color tint = image.shownColor();
    const auto& sprite = image.activeSprite();
    const Image* filled = image.type() == Image::Type::Filled ? &image : nullptr;
    const Picture* source = sprite ? RenderPixelsOf(sprite->texture()) : nullptr;
    if (source && (sprite->width() > source->width() + 0.5f || sprite->height() > source->height() + 0.5f)) {
        CanvasRendererLogOnce("rect:" + sprite->name(), "sprite \"" + sprite->name() +
                                                             "\" is larger than its texture; drawn as a block");
        RenderBlock(target, q, clip, tint, filled);
        return;
    }
    if (!source && sprite && !sprite->name().empty()) {
        RenderNameTile(target, q, clip, sprite->name(), tint, filled);
        return;
    }
    if (!source || sprite->width() < 1 || sprite->height() < 1) {
        RenderBlock(target, q, clip, tint, filled);
        return;
    }
    float sw = sprite->width(), sh = sprite->height();
    if (image.type() == Image::Type::Sliced && sprite->hasBorder()) {
        Rect r = rt.rect();
        float ppu = image.pixelsPerUnit() * image.pixelsPerUnitMultiplier();
        if (ppu <= 0) ppu = 1;
        Vector4 b = sprite->border();
        bool fillCenter = image.fillCenter();
        RenderFillQuad(target, q, clip, [&](float u, float v, Color32& px) {
            bool cx = true, cy = true;
            float sx = RenderSliceMap(u * r.width, r.width, b.x, b.z, sw, ppu, cx);
            float sy = RenderSliceMap(v * r.height, r.height, b.y, b.w, sh, ppu, cy);
            if (cx && cy && !fillCenter) return;
            RenderTexel(px, *source, static_cast<int>(sx), static_cast<int>(sy), tint);
        });
        return;
    }
    if (image.type() == Image::Type::Tiled) {
        // The sprite repeats at its own size from the rectangle's lower-left corner.
        Rect r = rt.rect();
        float ppu = image.pixelsPerUnit() * image.pixelsPerUnitMultiplier();
        if (ppu <= 0) ppu = 1;
        RenderFillQuad(target, q, clip, [&](float u, float v, Color32& px) {
            RenderTexel(px, *source, static_cast<int>(std::fmod(u * r.width * ppu, sw)),
                        static_cast<int>(std::fmod(v * r.height * ppu, sh)), tint);
        });
        return;
    }
    RenderQuad shown = q;
    if (image.preserveAspect()) {
        // The sprite's shape kept: the rectangle narrowed on one axis, about its pivot.
        Rect r = rt.rect();
        Vector2 pivot = rt.pivot();
        float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
        if (r.width > 0 && r.height > 0) {
            float want = sw / sh, have = r.width / r.height;
            if (have > want) {
                float keep = want / have;
                u0 = pivot.x * (1 - keep), u1 = u0 + keep;
            } else if (have < want) {
                float keep = have / want;
                v0 = pivot.y * (1 - keep), v1 = v0 + keep;
            }
        }
        auto at = [&](float u, float v) {
            Vector2 bottom{q[0].x + (q[3].x - q[0].x) * u, q[0].y + (q[3].y - q[0].y) * u};
            Vector2 topSide{q[1].x + (q[2].x - q[1].x) * u, q[1].y + (q[2].y - q[1].y) * u};
            return Vector2{bottom.x + (topSide.x - bottom.x) * v, bottom.y + (topSide.y - bottom.y) * v};
        };
        shown = {at(u0, v0), at(u0, v1), at(u1, v1), at(u1, v0)};
    }
    RenderFillQuad(target, shown, clip, [&](float u, float v, Color32& px) {
        if (filled && !RenderInsideFill(*filled, u, v)) return;
        RenderTexel(px, *source, static_cast<int>(u * sw), static_cast<int>(v * sh), tint);
    });
}

void RenderRawImage(Picture& target, const RawImage& image, const RenderQuad& q, const RenderBox& clip) {
    Color tint = image.shownColor();
    const Picture* source = RenderPixelsOf(image.texture());
    if (!source && image.texture() && !image.texture()->name().empty()) {
        RenderNameTile(target, q, clip, image.texture()->name(), tint, nullptr);
        return;
    }
    if (!source) {
        RenderBlock(target, q, clip, tint, nullptr);
        return;
    }
    Rect uv = image.uvRect();
    float w = static_cast<float>(source->width()), h = static_cast<float>(source->height());
    RenderFillQuad(target, q, clip, [&](float u, float v, Color32& px) {
        float su = uv.x + u * uv.width, sv = uv.y + v * uv.height;
        su -= std::floor(su), sv -= std::floor(sv);  // repeats outside 0..1
        RenderTexel(px, *source, static_cast<int>(su * w), static_cast<int>(sv * h), tint);
    });
}

// ---- texts ----

struct RenderGlyphChar {
    char32_t ch;
    Color color;
    bool bold;
    bool italic;
    int size;  // in the text's units; 0 for the text's own size
    int px = 0;  // pixel size, set by the layout
};

// How far an italic glyph leans: its columns move right by this share of their height above the baseline.
constexpr float kRenderItalicSlant = 0.2f;

char32_t RenderNextCodePoint(std::string_view s, size_t& i) {
    auto b = static_cast<unsigned char>(s[i++]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0) return U'?';
    char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return U'?';
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

// The value of a tag such as color=#ff0000 or size="30", quotes taken off.
std::string_view RenderTagValue(std::string_view tag, size_t nameLength) {
    std::string_view value = tag.substr(nameLength);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return value;
}

// The characters of a text with their colours, boldness, slant and size; rich-text tags are read, not
// shown. A tag that is not understood (a size that is no positive whole number, say) is shown as text.
std::vector<RenderGlyphChar> RenderTextChars(const Text& text, Color base) {
    std::vector<RenderGlyphChar> out;
    std::vector<Color> colors{base};
    std::vector<int> sizes{0};
    FontStyle style = text.fontStyle();
    int bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic ? 1 : 0;
    int italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic ? 1 : 0;
    const std::string& s = text.text();
    size_t i = 0;
    while (i < s.size()) {
        if (text.supportRichText() && s[i] == '<') {
            size_t end = s.find('>', i);
            if (end != std::string::npos) {
                std::string_view tag(s.data() + i + 1, end - i - 1);
                bool known = true;
                if (tag.rfind("color=", 0) == 0) {
                    Color c;
                    if (ColorUtility::TryParseHtmlString(RenderTagValue(tag, 6), c))
                        colors.push_back({c.r, c.g, c.b, c.a * base.a});
                    else
                        colors.push_back(colors.back());
                } else if (tag == "/color") {
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag == "b") {
                    ++bold;
                } else if (tag == "/b") {
                    bold = std::max(0, bold - 1);
                } else if (tag == "i") {
                    ++italic;
                } else if (tag == "/i") {
                    italic = std::max(0, italic - 1);
                } else if (tag.rfind("size=", 0) == 0) {
                    std::string_view value = RenderTagValue(tag, 5);
                    int size = 0;
                    auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
                    known = ec == std::errc() && ptr == value.data() + value.size() && size > 0;
                    if (known) sizes.push_back(size);
                } else if (tag == "/size") {
                    if (sizes.size() > 1) sizes.pop_back();
                } else {
                    known = false;
                }
                if (known) {
                    i = end + 1;
                    continue;
                }
            }
        }
        char32_t cp = RenderNextCodePoint(s, i);
        if (cp == U'\r') continue;
        out.push_back({cp, colors.back(), bold > 0, italic > 0, sizes.back()});
    }
    return out;
}

int RenderAdvance(const RenderGlyphChar& c) {
    const GlyphBitmap* g = GlyphRaster::Glyph(c.ch, c.px, c.bold);
    return g ? g->advance : 0;
}

struct RenderTextLine {
    size_t begin = 0, end = 0;  // characters [begin, end)
    int width = 0;
    int px = 0;          // the largest pixel size on the line (the text's own on an empty line)
    bool split = false;  // ends inside a word longer than the line
};

// Lines at line breaks and, when wrapping, at spaces before `maxWidth` (a word longer than a line is
// broken between characters). Each line's pixel size is that of its largest character.
std::vector<RenderTextLine> RenderLayoutLines(const std::vector<RenderGlyphChar>& chars, int basePx, bool wrap,
                                              int maxWidth) {
    std::vector<RenderTextLine> lines;
    RenderTextLine line;
    size_t lastSpace = SIZE_MAX;
    int widthAtSpace = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (chars[i].ch == U'\n') {
            line.end = i;
            lines.push_back(line);
            line = {i + 1, i + 1, 0};
            lastSpace = SIZE_MAX;
            continue;
        }
        int adv = RenderAdvance(chars[i]);
        if (wrap && line.width + adv > maxWidth && i > line.begin && chars[i].ch != U' ') {
            if (lastSpace != SIZE_MAX && lastSpace > line.begin) {
                lines.push_back({line.begin, lastSpace, widthAtSpace});
                line.begin = lastSpace + 1;
                line.width = 0;
                for (size_t k = line.begin; k < i; ++k) line.width += RenderAdvance(chars[k]);
            } else {
                lines.push_back({line.begin, i, line.width, 0, true});
                line = {i, i, 0};
            }
            lastSpace = SIZE_MAX;
        }
        if (chars[i].ch == U' ') {
            lastSpace = i;
            widthAtSpace = line.width;
        }
        line.width += adv;
    }
    line.end = chars.size();
    lines.push_back(line);
    for (auto& l : lines) {
        l.px = l.begin == l.end ? basePx : 0;
        for (size_t k = l.begin; k < l.end; ++k) l.px = std::max(l.px, chars[k].px);
    }
    return lines;
}

void RenderText(Picture& target, const Text& text, const RectTransform& rt, const RenderQuad& q,
                const RenderBox& clip) {
    if (text.text().empty()) return;
    Rect r = rt.rect();
    if (r.width <= 0 || r.height <= 0) return;
    if (!GlyphRaster::available()) {
        CanvasRendererLogOnce("noface", "no font face to draw texts with; texts are not drawn");
        return;
    }
    RenderTextBox box = RenderTextBoundsOf(q);
    float scale = static_cast<float>(box.width / r.width);
    int unitSize = text.fontSize();
    if (unitSize <= 0 && !text.resizeTextForBestFit()) {
        CanvasRendererLogOnce("size0:" + text.name(), "text \"" + text.name() + "\" has font size " +
                                                          std::to_string(unitSize) + "; not drawn");
        return;
    }
    auto chars = RenderTextChars(text, text.shownColor());
    bool wrap = text.horizontalOverflow() == HorizontalWrapMode::Wrap;
    // A box wider or taller than an int counts as the widest an int holds: no line is that long.
    const int boxW = static_cast<int>(std::min<int64_t>(box.x1 - box.x0, std::numeric_limits<int>::max()));
    const int boxH = static_cast<int>(std::min<int64_t>(box.y1 - box.y0, std::numeric_limits<int>::max()));
    auto pixelsOf = [&](int size) {
        double px = std::round(static_cast<double>(size) * scale);
        if (px > GlyphRaster::kMaxPixelSize) {
            CanvasRendererLogOnce("huge:" + text.name(), "text \"" + text.name() +
                                                             "\" is too large to draw; drawn at " +
                                                             std::to_string(GlyphRaster::kMaxPixelSize) + " pixels");
            return GlyphRaster::kMaxPixelSize;
        }
        return px >= 1 ? static_cast<int>(px) : 1;
    };
    auto lineStep = [&](int px) {
        return static_cast<int>(std::lround(GlyphRaster::LineHeight(px, false) * text.lineSpacing()));
    };
    // Sizes the characters for the text's own size `size`; characters of a size tag keep theirs.
    auto layout = [&](int size) {
        int basePx = pixelsOf(size);
        for (auto& c : chars) c.px = c.size > 0 ? pixelsOf(c.size) : basePx;
        return RenderLayoutLines(chars, basePx, wrap, boxW);
    };
    auto totalHeight = [&](const std::vector<RenderTextLine>& ls) {
        int total = 0;
        for (const auto& l : ls) total += lineStep(l.px);
        return total;
    };
    std::vector<RenderTextLine> lines;
    if (text.resizeTextForBestFit()) {
        // The largest size from the minimum to the maximum that fits, found by halving the range (a text
        // grows with its size); the minimum when none fits.
        int hi = std::max(text.resizeTextMaxSize(), 1), lo = std::clamp(text.resizeTextMinSize(), 1, hi);
        auto fits = [&](int size) {
            auto ls = layout(size);
            bool inside = totalHeight(ls) <= boxH;
            // a size that breaks a word is too large: best fit shrinks a long word rather than split it
            for (const auto& l : ls) inside = inside && l.width <= boxW && !l.split;
            return inside;
        };
        int best = lo;
        for (int low = lo, high = hi; low <= high;) {
            int mid = low + (high - low) / 2;
            if (fits(mid)) {
                best = mid;
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
        lines = layout(best);
    } else {
        lines = layout(std::max(unitSize, 1));
    }
    if (text.verticalOverflow() == VerticalWrapMode::Truncate) {
        size_t fit = 0;
        for (int used = 0; fit < lines.size() && used + lineStep(lines[fit].px) <= boxH; ++fit)
            used += lineStep(lines[fit].px);
        lines.resize(fit);
    }
    if (lines.empty()) return;
    int64_t total = totalHeight(lines);
    int anchor = static_cast<int>(text.alignment());
    int row = anchor / 3, col = anchor % 3;
    int64_t top = row == 0 ? box.y1 : row == 1 ? (box.y0 + box.y1 + total) / 2 : box.y0 + total;
    Color32* pixels = target.data();
    RenderBox limit = clip.Intersect({0, 0, target.width(), target.height()});
    for (const auto& line : lines) {
        int step = lineStep(line.px);
        // The ascender and descender share the line's spacing.
        int lead = (step - GlyphRaster::LineHeight(line.px, false)) / 2;
        int64_t baseline = top - lead - GlyphRaster::Ascender(line.px, false);
        top -= step;
        int64_t pen = col == 0 ? box.x0 : col == 1 ? (box.x0 + box.x1 - line.width) / 2 : box.x1 - line.width;
        for (size_t i = line.begin; i < line.end; ++i) {
            const RenderGlyphChar& c = chars[i];
            const GlyphBitmap* g = GlyphRaster::Glyph(c.ch, c.px, c.bold);
            if (!g) continue;
            for (int gy = 0; gy < g->rows; ++gy) {
                int above = g->top - 1 - gy;  // rows above the baseline
                int64_t y = baseline + above;
                if (y < limit.y0 || y >= limit.y1) continue;
                int lean = c.italic ? static_cast<int>(std::lround(above * kRenderItalicSlant)) : 0;
                for (int gx = 0; gx < g->width; ++gx) {
                    int64_t x = pen + g->left + gx + lean;
                    if (x < limit.x0 || x >= limit.x1) continue;
                    uint8_t cover = g->coverage[static_cast<size_t>(gy) * g->width + gx];
                    if (cover == 0) continue;
                    RenderBlend(pixels[static_cast<ptrdiff_t>(y) * target.width() + x], c.color.r, c.color.g,
                                c.color.b, c.color.a * (cover / 255.0f));
                }
            }
            pen += g->advance;
        }
    }
}

// ---- the hierarchy ----

// The faint block that stands for skeletons and particle systems without a name to show.
constexpr Color kRenderAnimatedBounds{1.0f, 0.4f, 1.0f, 0.35f};

// What stands for art that keeps no pixels here: world sprites, skeletons and particle systems. A world
// sprite shows as its sprite's name tile in its colour over its bounds; a skeleton as the name tile of
// its data asset and a particle system as that of its object, faint (what plays over a symbol leaves the
// symbol readable); either without a name as the faint block.
struct RenderArt {
    bool any = false;
    std::string name;
    Color tint = kRenderAnimatedBounds;
    Vector2 size{1.0f, 1.0f};  // world units, for world sprites
    Vector2 pivot{0.5f, 0.5f};
};

RenderArt RenderArtOf(const SceneObject& object) {
    RenderArt art;
    if (auto* look = object.GetComponent<SpriteRenderer>(); look && look->isActiveAndEnabled()) {
        art.any = true;
        art.tint = look->color;
        if (const Sprite* sprite = look->sprite.get()) {
            art.name = sprite->name();
            art.pivot = sprite->pivot();
            if (sprite->width() > 0 && sprite->height() > 0)
                art.size = {sprite->width() / sprite->pixelsPerUnit(), sprite->height() / sprite->pixelsPerUnit()};
        }
        return art;
    }
    const Color faint{1.0f, 1.0f, 1.0f, kRenderAnimatedBounds.a};
    auto* skeleton = object.GetComponent<spine::SkeletonRenderer>();
    if (skeleton && skeleton->isActiveAndEnabled()) {
        art.any = true;
        if (skeleton->skeletonDataAsset && !skeleton->skeletonDataAsset->name().empty()) {
            art.name = skeleton->skeletonDataAsset->name();
            art.tint = faint;
        }
        return art;
    }
    auto* particles = object.GetComponent<ParticleSystem>();
    if (particles && particles->isActiveAndEnabled()) {
        art.any = true;
        art.name = object.name();
        art.tint = faint;
    }
    return art;
}

void RenderArtAt(Picture& target, const RenderQuad& q, const RenderBox& clip, const RenderArt& art) {
    if (art.name.empty())
        RenderBlock(target, q, clip, art.tint, nullptr);
    else
        RenderNameTile(target, q, clip, art.name, art.tint, nullptr);
}

struct RenderPass {
    Picture& target;
    RenderView view;
    RenderBox screen;
    // Objects of the canvases that draw by their own sorting order: left to their own turn.
    const std::vector<const SceneObject*>* ownTurns = nullptr;
};

void RenderObject(RenderPass& pass, const SceneObject* object, const RenderBox& clip) {
    if (!object->activeInHierarchy()) return;
    RenderBox childClip = clip;
    if (const RectTransform* rt = RectTransform::Of(object)) {
        RenderQuad q = RenderQuadOf(rt, pass.view);
        const Mask* mask = object->GetComponent<Mask>();
        bool masking = mask && mask->MaskEnabled();
        auto* graphic = object->GetComponent<Graphic>();
        if (graphic && graphic->isShown() && !(masking && !mask->showMaskGraphic())) {
            auto* maskable = dynamic_cast<const MaskableGraphic*>(graphic);
            RenderBox own = maskable && !maskable->maskable() ? pass.screen : clip;
            if (auto* image = dynamic_cast<const Image*>(graphic))
                RenderImage(pass.target, *image, *rt, q, own);
            else if (auto* raw = dynamic_cast<const RawImage*>(graphic))
                RenderRawImage(pass.target, *raw, q, own);
            else if (auto* text = dynamic_cast<const Text*>(graphic))
                RenderText(pass.target, *text, *rt, q, own);
            else
                RenderBlock(pass.target, q, own, graphic->shownColor(), nullptr);
        } else if (!graphic) {
            // Skeletons and particles keep no pixels here: their rectangle shows where they play.
            // as faint as their canvas groups make them; nothing under a group at alpha 0
            if (RenderArt art = RenderArtOf(*object); art.any) {
                art.tint.a *= CanvasGroup::EffectAt(object).alpha;
                if (art.tint.a > 0.0f) RenderArtAt(pass.target, q, clip, art);
            }
        }
        if (masking) childClip = childClip.Intersect(RenderBoundsOf(q));
        if (const RectMask2D* rm = object->GetComponent<RectMask2D>(); rm && rm->IsActive()) {
            RenderBox b = RenderBoundsOf(q);
            Rect r = rt->rect();
            float scale = r.width > 0 ? (b.x1 - b.x0) / r.width : 1.0f;
            Vector4 pad = rm->padding();
            b.x0 += static_cast<int>(std::lround(pad.x * scale));
            b.y0 += static_cast<int>(std::lround(pad.y * scale));
            b.x1 -= static_cast<int>(std::lround(pad.z * scale));
            b.y1 -= static_cast<int>(std::lround(pad.w * scale));
            childClip = childClip.Intersect(b);
        }
    }
    if (childClip.empty()) return;
    for (int i = 0; i < object->childCount(); ++i) {
        const SceneObject* child = object->child(i);
        if (!child) continue;
        if (std::find(pass.ownTurns->begin(), pass.ownTurns->end(), child) != pass.ownTurns->end()) continue;
        RenderObject(pass, child, childClip);
    }
}

// ---- the world outside canvases ----

// Gathers the active sprites, skeletons and particle systems of the world under `object`; what carries a
// rect transform belongs to a canvas and takes its turn there.
void RenderGatherWorldArt(const SceneObject* object, std::vector<std::pair<const SceneObject*, RenderArt>>& out) {
    if (!object || !object->activeInHierarchy() || RectTransform::Of(object)) return;
    if (RenderArt art = RenderArtOf(*object); art.any) out.emplace_back(object, std::move(art));
    for (int i = 0; i < object->childCount(); ++i) RenderGatherWorldArt(object->child(i), out);
}

// Draws each world sprite, skeleton and particle system at its bounds (its sprite's size or a square of
// one unit in its object's plane, with the object's scale and turn) through every camera, cameras of
// lower depth first; bounds with a corner behind a camera are not drawn by it.
void RenderWorldArt(Picture& target, const RenderBox& screen) {
    std::vector<Camera*> cameras = Camera::allCameras();
    if (cameras.empty()) return;
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    std::vector<std::pair<const SceneObject*, RenderArt>> art;
    auto gather = [&art](const Scene* scene) {
        if (!scene) return;
        for (const SceneObject* root : scene->GetRootGameObjects()) RenderGatherWorldArt(root, art);
    };
    for (int i = 0; i < SceneManager::sceneCount(); ++i) gather(SceneManager::GetSceneAt(i));
    gather(SceneManager::dontDestroyOnLoadScene());
    if (art.empty()) return;
    static constexpr std::array<Vector2, 4> kCorners{Vector2{0.0f, 0.0f}, Vector2{0.0f, 1.0f}, Vector2{1.0f, 1.0f},
                                                     Vector2{1.0f, 0.0f}};
    for (const Camera* camera : cameras) {
        Rect view = camera->pixelRect();
        RenderBox clip = screen.Intersect({static_cast<int>(std::lround(view.x)), static_cast<int>(std::lround(view.y)),
                                           static_cast<int>(std::lround(view.x + view.width)),
                                           static_cast<int>(std::lround(view.y + view.height))});
        if (clip.empty()) continue;
        for (const auto& [object, look] : art) {
            RenderQuad q;
            bool seen = true;
            for (size_t k = 0; k < kCorners.size() && seen; ++k) {
                Vector3 local{(kCorners[k].x - look.pivot.x) * look.size.x,
                              (kCorners[k].y - look.pivot.y) * look.size.y, 0.0f};
                Vector3 p = camera->WorldToScreenPoint(object->transform()->TransformPoint(local));
                seen = p.z > 0.0f;
                q[k] = {p.x, p.y};
            }
            if (seen) RenderArtAt(target, q, clip, look);
        }
    }
}

}  // namespace

void CanvasRenderer::DrawFrame(Picture& target) {
    int w = Screen::width(), h = Screen::height();
    if (w <= 0 || h <= 0) {
        CanvasRendererLogOnce("screen0", "the screen has no size; nothing drawn");
        if (target.width() != 0 || target.height() != 0) target.Reinitialize(0, 0);
        return;
    }
    if (target.width() != w || target.height() != h) target.Reinitialize(w, h);
    target.Fill(kBackground);
    ++CanvasRendererCurrent().frames;
    // The world first: the canvases show over it.
    RenderWorldArt(target, {0, 0, w, h});
    detail::UIState* ui = detail::UIState::Existing();
    if (!ui) return;
    // Root canvases and nested ones that override sorting each take a turn by their sorting order; the
    // other nested canvases draw with the canvas above them.
    std::vector<const Canvas*> turns;
    std::vector<const SceneObject*> ownTurns;
    for (const Canvas* c : ui->canvases) {
        if (!c || !c->isActiveAndEnabled()) continue;
        bool root = c->isRootCanvas();
        if (!root && !c->overrideSorting()) continue;
        turns.push_back(c);
        if (!root) ownTurns.push_back(c->sceneObject());
    }
    std::stable_sort(turns.begin(), turns.end(), [](const Canvas* a, const Canvas* b) {
        if (a->effectiveSortingOrder() != b->effectiveSortingOrder())
            return a->effectiveSortingOrder() < b->effectiveSortingOrder();
        return a->enableOrder() < b->enableOrder();
    });
    for (const Canvas* canvas : turns) {
        RenderPass pass{target, {}, {0, 0, w, h}, &ownTurns};
        const Canvas* root = canvas->rootCanvas() ? canvas->rootCanvas() : canvas;
        if (root->renderMode() != RenderMode::ScreenSpaceOverlay) pass.view.camera = root->worldCamera();
        RenderObject(pass, canvas->sceneObject(), pass.screen);
    }
}

void CanvasRenderer::DrawCaptures() {
    ScreenCapture::SetFrameSource([](Picture& frame) { DrawFrame(frame); });
}

int CanvasRenderer::drawnFrames() {
    return CanvasRendererCurrent().frames;
}

namespace {

RenderView CanvasRendererViewOf(const SceneObject* object) {
    RenderView view;
    const RectTransform* rt = RectTransform::Of(object);
    const Canvas* canvas = nullptr;
    for (const Transform* t = rt; t && !canvas; t = t->parent()) {
        const Canvas* c = t->sceneObject()->GetComponent<Canvas>();
        if (c) canvas = c->rootCanvas() ? c->rootCanvas() : c;
    }
    if (canvas && canvas->renderMode() != RenderMode::ScreenSpaceOverlay) view.camera = canvas->worldCamera();
    return view;
}

}  // namespace

CanvasRenderer::PixelBox CanvasRenderer::ScreenBoxOf(const RectTransform& rect) {
    RenderBox b = RenderBoundsOf(RenderQuadOf(&rect, CanvasRendererViewOf(rect.sceneObject())));
    return {b.x0, b.y0, b.x1, b.y1};
}

bool CanvasRenderer::InkedBoxOf(const Text& text, PixelBox& ink) {
    const RectTransform* rt = text.rectTransform();
    int w = Screen::width(), h = Screen::height();
    if (!rt || w <= 0 || h <= 0) return false;
    Picture scratch("Ink", w, h);
    scratch.Fill({0, 0, 0, 0});
    RenderText(scratch, text, *rt, RenderQuadOf(rt, CanvasRendererViewOf(text.sceneObject())), {0, 0, w, h});
    ink = {w, h, 0, 0};
    const Color32* p = scratch.data();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (p[static_cast<ptrdiff_t>(y) * w + x].a > 0) {
                ink[0] = std::min(ink[0], x), ink[1] = std::min(ink[1], y);
                ink[2] = std::max(ink[2], x + 1), ink[3] = std::max(ink[3], y + 1);
            }
    return ink[0] < ink[2];
}

}  // namespace platform
