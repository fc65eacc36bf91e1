#include "platform/render/CanvasRenderer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__clang__) || defined(__GNUC__))
#include <immintrin.h>
#define GLIX_RENDER_AVX2 1
#endif

#include "platform/anim/LineRenderer.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/app/Screen.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/ShownChanges.h"
#include "platform/render/GlyphRaster.h"
#include "platform/render/NameTile.h"
#include "platform/services/ScreenCapture.h"
#include "platform/text/ColorUtility.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineChart.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIState.h"

namespace platform {

namespace {

struct CanvasRendererState {
    int frames = 0;
    int64_t pixelsWritten = 0;  // by the last frame drawn
    std::set<std::string> logged;
};

// Pixels written while a frame draws, each write counted (so overdraw counts a pixel as often as it
// is drawn over).
int64_t canvasRendererWritten = 0;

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

uint8_t RenderByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Source-over blending of a straight colour (channels 0..1) onto a pixel.
inline void RenderBlend(Color32& d, float r, float g, float b, float a) {
    if (a <= 0.0f) return;
    ++canvasRendererWritten;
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

// Lays an opaque colour `s` over a pixel with a weight of `a` out of 256, in whole numbers: two channels
// per 32-bit word (bytes 0 and 2, then 1 and 3), which cannot carry into each other.
inline void RenderMix(Color32& d, uint32_t s, uint32_t a) {
    const uint32_t keep = 256 - a;
    uint32_t v;
    std::memcpy(&v, &d, 4);
    uint32_t e = (((s & 0x00FF00FFu) * a + (v & 0x00FF00FFu) * keep + 0x00800080u) >> 8) & 0x00FF00FFu;
    uint32_t o = ((((s >> 8) & 0x00FF00FFu) * a + ((v >> 8) & 0x00FF00FFu) * keep + 0x00800080u) >> 8) & 0x00FF00FFu;
    v = e | (o << 8);
    std::memcpy(&d, &v, 4);
}

// A colour made ready once for the runs of pixels it covers: its bytes (alpha 255) and its alpha out of
// 256 (0 paints nothing, 256 stores the colour without blending).
struct RenderPaint {
    Color32 solid;
    uint32_t packed = 0;
    uint32_t weight = 0;

    explicit RenderPaint(Color c) : solid{RenderByte(c.r), RenderByte(c.g), RenderByte(c.b), 255} {
        std::memcpy(&packed, &solid, 4);
        weight = c.a <= 0.0f ? 0 : c.a >= 1.0f ? 256 : static_cast<uint32_t>(c.a * 256.0f + 0.5f);
    }
};

// Paints the pixels [p, end) of a row: an opaque colour is stored, a translucent one blended. The paint
// comes by value: pixels are bytes, which the compiler must assume may overwrite anything reached
// through a reference, so a paint read through one would be read again after every pixel.
#if defined(GLIX_RENDER_AVX2)
// Whether the processor has the eight-pixel instructions; asked once.
bool RenderHasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// Eight pixels blended: each channel times `keep`, plus `add` (the colour's channel times its weight, plus
// 128 to round), over 256.
__attribute__((target("avx2"))) inline __m256i RenderBlendEight(__m256i d, __m256i keep, __m256i add) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i lo = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), keep), add), 8);
    __m256i hi = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), keep), add), 8);
    return _mm256_packus_epi16(lo, hi);
}

// The loops over pixels (here, RenderUpright's, the glyphs') are a few instructions each: their functions
// start on a cache line, so that where the code before them ends does not move a loop across two lines,
// which made a frame a fifth slower in some builds.
//
// The blend of RenderPaintRun eight pixels at a time (the same sums), for runs of eight or more. The last
// eight, ending at `end`, are blended from the pixels as they were before the run and stored after it:
// the pixels they share with the eight before come out the same, and no load waits on a store it
// overlaps.
__attribute__((target("avx2"))) inline void RenderBlendEights(Color32* p, Color32* const end, const __m256i keep,
                                                              const __m256i add) {
    const __m256i last = RenderBlendEight(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(end - 8)), keep, add);
    for (; p + 8 <= end; p += 8) {
        __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), RenderBlendEight(d, keep, add));
    }
    if (p < end) _mm256_storeu_si256(reinterpret_cast<__m256i*>(end - 8), last);
}

// A paint's lanes for RenderBlendEight: what each channel keeps of the pixel, and what the colour adds.
struct RenderPaintLanes {
    __m256i keep, add;
};
__attribute__((target("avx2"))) inline RenderPaintLanes RenderLanesOf(const RenderPaint& paint) {
    const Color32 s = paint.solid;
    const auto w = static_cast<int>(paint.weight);
    const auto k = [w](uint8_t c) { return static_cast<int16_t>(c * w + 128); };
    return {_mm256_set1_epi16(static_cast<int16_t>(256 - w)),
            _mm256_setr_epi16(k(s.r), k(s.g), k(s.b), k(s.a), k(s.r), k(s.g), k(s.b), k(s.a), k(s.r), k(s.g), k(s.b),
                              k(s.a), k(s.r), k(s.g), k(s.b), k(s.a))};
}

// An opaque colour stored over [p, end), eight pixels a store, the last eight ending at `end`: for runs
// of eight or more, half the stores of four at a time.
__attribute__((target("avx2"))) inline void RenderStoreEights(Color32* p, Color32* const end, const __m256i eight) {
    for (; p + 8 <= end; p += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), eight);
    if (p < end) _mm256_storeu_si256(reinterpret_cast<__m256i*>(end - 8), eight);
}
__attribute__((target("avx2"))) inline __m256i RenderEightOf(Color32 c) {
    uint32_t packed;
    std::memcpy(&packed, &c, 4);
    return _mm256_set1_epi32(static_cast<int32_t>(packed));
}

__attribute__((target("avx2"), aligned(64))) void RenderBlendRunAvx2(Color32* p, Color32* const end,
                                                                     const RenderPaint paint) {
    const RenderPaintLanes lanes = RenderLanesOf(paint);
    RenderBlendEights(p, end, lanes.keep, lanes.add);
}

__attribute__((target("avx2"), aligned(64))) void RenderStoreRunAvx2(Color32* p, Color32* const end,
                                                                     const Color32 colour) {
    RenderStoreEights(p, end, RenderEightOf(colour));
}

// An upright block whose inside is eight pixels wide or more, row after row in one loop: `b` the box
// drawn (inside the frame and the clip), `r` the block's own box, whose first and last rows and, where
// `left` and `right` say they are inside `b`, first and last columns take the outline's paint. The
// paints' lanes are made once for the block rather than once a row, and no row calls out: a lobby's
// tiles are short rows, where the calls and the paints made again cost as much as the pixels.
__attribute__((target("avx2"), aligned(64))) void RenderUprightAvx2(Color32* row, const ptrdiff_t width,
                                                                    const RenderBox b, const RenderBox r,
                                                                    const bool left, const bool right,
                                                                    const RenderPaint fill, const RenderPaint edge) {
    const int x0 = b.x0 + (left ? 1 : 0), x1 = b.x1 - (right ? 1 : 0);
    if (fill.weight >= 256) {
        // opaque (the outline has the fill's alpha): stored without blending
        const __m256i inside = RenderEightOf(fill.solid), outline = RenderEightOf(edge.solid);
        for (int y = b.y0; y < b.y1; ++y, row += width) {
            if (y == r.y0 || y == r.y1 - 1) {
                RenderStoreEights(row + b.x0, row + b.x1, outline);
                continue;
            }
            if (left) row[b.x0] = edge.solid;
            if (right) row[b.x1 - 1] = edge.solid;
            RenderStoreEights(row + x0, row + x1, inside);
        }
        return;
    }
    const RenderPaintLanes inside = RenderLanesOf(fill), outline = RenderLanesOf(edge);
    for (int y = b.y0; y < b.y1; ++y, row += width) {
        if (y == r.y0 || y == r.y1 - 1) {
            RenderBlendEights(row + b.x0, row + b.x1, outline.keep, outline.add);
            continue;
        }
        if (left) RenderMix(row[b.x0], edge.packed, edge.weight);
        if (right) RenderMix(row[b.x1 - 1], edge.packed, edge.weight);
        RenderBlendEights(row + x0, row + x1, inside.keep, inside.add);
    }
}

#endif

// Stores an opaque colour over the pixels [p, end), the most of a frame's pixels: four at a time, the
// last four ending at `end` (over pixels the four before them may have stored already), so that no run
// ends in single stores.
inline void RenderStoreRun(Color32* p, Color32* const end, const Color32 colour) {
#if defined(GLIX_RENDER_AVX2)
    if (end - p >= 8 && RenderHasAvx2()) {
        RenderStoreRunAvx2(p, end, colour);
        return;
    }
#endif
#if defined(__SSE2__)
    if (end - p >= 4) {
        uint32_t packed;
        std::memcpy(&packed, &colour, 4);
        const __m128i four = _mm_set1_epi32(static_cast<int32_t>(packed));
        for (; p + 4 <= end; p += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p), four);
        if (p < end) _mm_storeu_si128(reinterpret_cast<__m128i*>(end - 4), four);
        return;
    }
#endif
    std::fill(p, end, colour);
}

inline void RenderPaintRun(Color32* p, Color32* const end, const RenderPaint paint) {
    if (p >= end || paint.weight == 0) return;
    if (paint.weight >= 256) {
        RenderStoreRun(p, end, paint.solid);
        return;
    }
#if defined(GLIX_RENDER_AVX2)
    if (end - p >= 8 && RenderHasAvx2()) {
        RenderBlendRunAvx2(p, end, paint);
        return;
    }
#endif
#if defined(__SSE2__)
    // Four pixels at a time, each channel in a 16-bit lane (255 * 256 + 128 fits): the same sums as
    // RenderMix, eight channels a multiply.
    const Color32 s = paint.solid;
    const auto w = static_cast<int>(paint.weight);
    const __m128i keep = _mm_set1_epi16(static_cast<int16_t>(256 - w));
    const __m128i add = _mm_setr_epi16(static_cast<int16_t>(s.r * w + 128), static_cast<int16_t>(s.g * w + 128),
                                       static_cast<int16_t>(s.b * w + 128), static_cast<int16_t>(s.a * w + 128),
                                       static_cast<int16_t>(s.r * w + 128), static_cast<int16_t>(s.g * w + 128),
                                       static_cast<int16_t>(s.b * w + 128), static_cast<int16_t>(s.a * w + 128));
    const __m128i zero = _mm_setzero_si128();
    for (; p + 4 <= end; p += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep), add), 8);
        __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep), add), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; p < end; ++p) RenderMix(*p, paint.packed, paint.weight);
}

// One pixel of a paint.
inline void RenderPaintPixel(Color32& d, const RenderPaint paint) {
    if (paint.weight >= 256)
        d = paint.solid;
    else if (paint.weight > 0)
        RenderMix(d, paint.packed, paint.weight);
}

// Lays an opaque colour over a run of `n` pixels through a row of coverage (0..255): each pixel with a
// weight of (coverage × the paint's weight + 127) / 255 out of 256, as RenderMix does it (a weight of 0
// leaves the pixel, 256 stores the colour). Returns how many pixels it wrote (weight above 0).
int RenderCoverSpan(Color32* out, const uint8_t* cover, int n, const RenderPaint paint) {
    int written = 0, i = 0;
#if defined(__SSE2__)
    const Color32& s = paint.solid;
    const __m128i colour = _mm_setr_epi16(s.r, s.g, s.b, s.a, s.r, s.g, s.b, s.a);
    const __m128i weight = _mm_set1_epi16(static_cast<int16_t>(paint.weight));
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(256), half = _mm_set1_epi16(128), round = _mm_set1_epi16(127);
    // x / 255 for 16-bit x is (x * 32897) >> 23, exactly
    const __m128i by255 = _mm_set1_epi16(static_cast<int16_t>(32897));
    // the pixels written, counted in the lanes of their weights (one a lane for every four pixels: a
    // glyph's row is far from the 16 bits' limit)
    __m128i count = zero;
    for (; i + 4 <= n; i += 4) {
        int32_t four;
        std::memcpy(&four, cover + i, 4);
        if (four == 0) continue;
        __m128i c = _mm_unpacklo_epi8(_mm_cvtsi32_si128(four), zero);
        __m128i a = _mm_srli_epi16(_mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(c, weight), round), by255), 7);
        count = _mm_sub_epi16(count, _mm_cmpgt_epi16(a, zero));
        __m128i pairs = _mm_unpacklo_epi16(a, a);
        __m128i wLo = _mm_unpacklo_epi32(pairs, pairs), wHi = _mm_unpackhi_epi32(pairs, pairs);
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        __m128i lo = _mm_unpacklo_epi8(d, zero), hi = _mm_unpackhi_epi8(d, zero);
        lo = _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(colour, wLo), _mm_mullo_epi16(lo, _mm_sub_epi16(full, wLo))),
                          half),
            8);
        hi = _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(colour, wHi), _mm_mullo_epi16(hi, _mm_sub_epi16(full, wHi))),
                          half),
            8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
    // the four lanes of the weights (the upper four stay 0) summed
    count = _mm_add_epi16(count, _mm_srli_si128(count, 4));
    count = _mm_add_epi16(count, _mm_srli_si128(count, 2));
    written += _mm_extract_epi16(count, 0);
#endif
    for (; i < n; ++i) {
        const uint32_t a = (cover[i] * paint.weight + 127) / 255;
        if (a == 0) continue;
        ++written;
        if (a >= 256)
            out[i] = paint.solid;
        else
            RenderMix(out[i], paint.packed, a);
    }
    return written;
}

bool RenderAxisAligned(const RenderQuad& q) {
    return q[0].x == q[1].x && q[3].x == q[2].x && q[0].y == q[3].y && q[1].y == q[2].y && q[3].x > q[0].x &&
           q[1].y > q[0].y;
}

// A block of the colour with an outline of the colour darkened, one pixel wide.
// An upright block made ready once for every band it is drawn in: its box of whole pixels and the paints
// of its fill and outline.
struct RenderUprightBlock {
    RenderBox r;
    RenderPaint fill{Color{}}, edge{Color{}};

    RenderUprightBlock() = default;
    RenderUprightBlock(const RenderQuad& q, Color c)
        : r(RenderBoundsOf(q)), fill(c), edge(Color{c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, c.a}) {}
};

// Draws an upright block inside the clip: whole runs of each row at once.
__attribute__((aligned(64))) void RenderUpright(Picture& target, const RenderUprightBlock& block,
                                                const RenderBox& clip) {
    const RenderBox r = block.r;
    const RenderPaint fill = block.fill, edge = block.edge;
    const RenderBox b = r.Intersect(clip).Intersect({0, 0, target.width(), target.height()});
    if (b.empty() || fill.weight == 0) return;
    // The left and right outline columns, where they are inside the clip.
    const bool left = b.x0 == r.x0, right = b.x1 == r.x1 && b.x1 > b.x0 + (left ? 1 : 0);
    const int x0 = b.x0 + (left ? 1 : 0), x1 = b.x1 - (right ? 1 : 0);
    // every pixel of the box is painted once, by the outline or the fill
    canvasRendererWritten += static_cast<int64_t>(b.x1 - b.x0) * (b.y1 - b.y0);
    const ptrdiff_t width = target.width();
    Color32* row = target.data() + static_cast<ptrdiff_t>(b.y0) * width;
#if defined(GLIX_RENDER_AVX2)
    if (x1 - x0 >= 8 && RenderHasAvx2()) {
        RenderUprightAvx2(row, width, b, r, left, right, fill, edge);
        return;
    }
#endif
    if (fill.weight >= 256) {
        // opaque (the outline has the fill's alpha): stored without blending
        const Color32 inside = fill.solid, outline = edge.solid;
        for (int y = b.y0; y < b.y1; ++y, row += width) {
            if (y == r.y0 || y == r.y1 - 1) {
                RenderStoreRun(row + b.x0, row + b.x1, outline);
                continue;
            }
            if (left) row[b.x0] = outline;
            if (right) row[b.x1 - 1] = outline;
            RenderStoreRun(row + x0, row + x1, inside);
        }
        return;
    }
    for (int y = b.y0; y < b.y1; ++y, row += width) {
        if (y == r.y0 || y == r.y1 - 1) {
            RenderPaintRun(row + b.x0, row + b.x1, edge);
            continue;
        }
        if (left) RenderPaintPixel(row[b.x0], edge);
        if (right) RenderPaintPixel(row[b.x1 - 1], edge);
        RenderPaintRun(row + x0, row + x1, fill);
    }
}

void RenderBlock(Picture& target, const RenderQuad& q, const RenderBox& clip, Color c, const Image* filled) {
    if (!filled && RenderAxisAligned(q)) {
        RenderUpright(target, RenderUprightBlock(q, c), clip);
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
// word on it. Upright quads take the label across their whole box; turned ones in the largest upright box
// of their own proportions that lies inside them (a fish swimming at a slant keeps a readable name).
void RenderNameTile(Picture& target, const RenderQuad& q, const RenderBox& clip, const std::string& name, Color tint,
                    const Image* filled) {
    Color hue = NameTile::ColorOf(name);
    Color tile{hue.r * tint.r, hue.g * tint.g, hue.b * tint.b, tint.a};
    RenderBlock(target, q, clip, tile, filled);
    RenderBox bounds = RenderBoundsOf(q);
    RenderBox label = bounds;
    if (!RenderAxisAligned(q)) {
        // the tile's sides u and v; an upright box a by b lies inside it when its extents along u and v fit:
        // a cos + b sin <= |u| and a sin + b cos <= |v|, the angle being u's from the horizontal
        const float lu = std::hypot(q[1].x - q[0].x, q[1].y - q[0].y);
        const float lv = std::hypot(q[3].x - q[0].x, q[3].y - q[0].y);
        if (lu > 0 && lv > 0) {
            const float c = std::fabs(q[1].x - q[0].x) / lu, s = std::fabs(q[1].y - q[0].y) / lu;
            // the box keeps the tile's proportions, its long side along the side nearer the horizontal
            const float a0 = c >= s ? lu : lv, b0 = c >= s ? lv : lu;
            const float k = std::min({1.0f, lu / (a0 * c + b0 * s), lv / (a0 * s + b0 * c)});
            const int halfW = static_cast<int>(a0 * k * 0.5f), halfH = static_cast<int>(b0 * k * 0.5f);
            const int cx = (bounds.x0 + bounds.x1) / 2, cy = (bounds.y0 + bounds.y1) / 2;
            label = {cx - halfW, cy - halfH, cx + halfW, cy + halfH};
        }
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

// How an image or raw image shows: a block of its colour, its art's name tile, or its pixels.
enum class RenderLook { Block, NameTile, Pixels };

// How an image shows; `name` is its sprite's name for a name tile.
RenderLook RenderLookOf(const Image& image, const std::string*& name) {
    const auto& sprite = image.activeSprite();
    const Picture* source = sprite ? RenderPixelsOf(sprite->texture()) : nullptr;
    if (source && (sprite->width() > source->width() + 0.5f || sprite->height() > source->height() + 0.5f)) {
        CanvasRendererLogOnce("rect:" + sprite->name(),
                              "sprite \"" + sprite->name() + "\" is larger than its texture; drawn as a block");
        return RenderLook::Block;
    }
    if (!source && sprite && !sprite->name().empty()) {
        name = &sprite->name();
        return RenderLook::NameTile;
    }
    if (!source || sprite->width() < 1 || sprite->height() < 1) return RenderLook::Block;
    return RenderLook::Pixels;
}

// The pixels of an image whose look is RenderLook::Pixels.
void RenderImagePixels(Picture& target, const Image& image, Color tint, const RectTransform& rt, const RenderQuad& q,
                       const RenderBox& clip) {
    const auto& sprite = image.activeSprite();
    const Image* filled = image.type() == Image::Type::Filled ? &image : nullptr;
    const Picture* source = RenderPixelsOf(sprite->texture());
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

// How a raw image shows; `name` is its texture's name for a name tile.
RenderLook RenderLookOf(const RawImage& image, const std::string*& name) {
    if (RenderPixelsOf(image.texture())) return RenderLook::Pixels;
    if (image.texture() && !image.texture()->name().empty()) {
        name = &image.texture()->name();
        return RenderLook::NameTile;
    }
    return RenderLook::Block;
}

// The pixels of a raw image whose look is RenderLook::Pixels.
void RenderRawImagePixels(Picture& target, const RawImage& image, Color tint, const RenderQuad& q,
                          const RenderBox& clip) {
    const Picture* source = RenderPixelsOf(image.texture());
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
    int size;                            // in the text's units; 0 for the text's own size
    int px = 0;                          // pixel size, set by the layout
    const GlyphBitmap* glyph = nullptr;  // its glyph at that size, found by the layout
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
    return c.glyph ? c.glyph->advance : 0;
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

// One glyph of a laid-out text where it lands: its bitmap's left column and baseline in pixels of the
// frame, its paint and slant.
struct RenderPlacedGlyph {
    const GlyphBitmap* glyph = nullptr;
    int64_t left = 0;  // the pen plus the glyph's own left offset
    int64_t baseline = 0;
    RenderPaint paint{Color{}};
    bool italic = false;
};

// Lays a text out in its rectangle (sizes, best fit, lines, alignment) and appends its glyphs, in the
// order they are drawn, to `out`; counts into `dropped` (when given) the inked characters of the lines
// that do not fit the rect's height and are left out.
void RenderLayoutText(const Text& text, Color shown, const RectTransform& rt, const RenderQuad& q,
                      std::vector<RenderPlacedGlyph>& out, int* dropped = nullptr) {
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
        CanvasRendererLogOnce("size0:" + text.name(),
                              "text \"" + text.name() + "\" has font size " + std::to_string(unitSize) + "; not drawn");
        return;
    }
    auto chars = RenderTextChars(text, shown);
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
        for (auto& c : chars) {
            c.px = c.size > 0 ? pixelsOf(c.size) : basePx;
            c.glyph = c.ch == U'\n' ? nullptr : GlyphRaster::Glyph(c.ch, c.px, c.bold);
        }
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
        if (dropped)
            for (size_t l = fit; l < lines.size(); ++l)
                for (size_t i = lines[l].begin; i < lines[l].end; ++i)
                    if (chars[i].glyph && chars[i].glyph->rows > 0) ++*dropped;
        lines.resize(fit);
    }
    if (lines.empty()) return;
    int64_t total = totalHeight(lines);
    int anchor = static_cast<int>(text.alignment());
    int row = anchor / 3, col = anchor % 3;
    int64_t top = row == 0 ? box.y1 : row == 1 ? (box.y0 + box.y1 + total) / 2 : box.y0 + total;
    for (const auto& line : lines) {
        int step = lineStep(line.px);
        // The ascender and descender share the line's spacing.
        int lead = (step - GlyphRaster::LineHeight(line.px, false)) / 2;
        int64_t baseline = top - lead - GlyphRaster::Ascender(line.px, false);
        top -= step;
        int64_t pen = col == 0 ? box.x0 : col == 1 ? (box.x0 + box.x1 - line.width) / 2 : box.x1 - line.width;
        for (size_t i = line.begin; i < line.end; ++i) {
            const RenderGlyphChar& c = chars[i];
            const GlyphBitmap* g = c.glyph;
            if (!g) continue;
            RenderPlacedGlyph placed{g, pen + g->left, baseline, RenderPaint(c.color), c.italic};
            if (placed.paint.weight > 0 && g->rows > 0) out.push_back(placed);
            pen += g->advance;
        }
    }
}

// The rows a placed glyph can ink, [y0, y1).
std::pair<int64_t, int64_t> RenderGlyphRows(const RenderPlacedGlyph& p) {
    return {p.baseline + p.glyph->top - p.glyph->rows, p.baseline + p.glyph->top};
}

// Draws placed glyphs, only inside `clip`. What the loops read is copied to locals first (pixels are
// bytes, which may alias anything the compiler cannot see is local).
__attribute__((aligned(64))) void RenderPlacedGlyphs(Picture& target, const RenderPlacedGlyph* begin,
                                                     const RenderPlacedGlyph* end, const RenderBox& clip) {
    Color32* const pixels = target.data();
    const ptrdiff_t width = target.width();
    const RenderBox limit = clip.Intersect({0, 0, target.width(), target.height()});
    if (limit.empty()) return;
    int64_t written = 0;
    for (const RenderPlacedGlyph* p = begin; p != end; ++p) {
        const RenderPlacedGlyph placed = *p;
        const GlyphBitmap& g = *placed.glyph;
        // whole padded rows: the padding's coverage is 0 and leaves its pixels as they are
        const int rows = g.rows, glyphWidth = g.stride, glyphTop = g.top;
        const uint8_t* const coverage = g.coverage.data();
        auto [rows0, rows1] = RenderGlyphRows(placed);
        if (rows1 <= limit.y0 || rows0 >= limit.y1) continue;
        // the glyph's rows inside the limit: gy counts down from the top row
        const int gyFirst = static_cast<int>(std::max<int64_t>(0, placed.baseline + glyphTop - limit.y1));
        const int gyEnd = static_cast<int>(std::min<int64_t>(rows, placed.baseline + glyphTop - limit.y0));
        for (int gy = gyFirst; gy < gyEnd; ++gy) {
            const int above = glyphTop - 1 - gy;  // rows above the baseline
            const int64_t y = placed.baseline + above;
            const int lean = placed.italic ? static_cast<int>(std::lround(above * kRenderItalicSlant)) : 0;
            // The glyph's row clipped to the limit before it is blended; each pixel weighted by the
            // glyph's coverage there.
            const int64_t left = placed.left + lean;
            const int64_t gx0 = std::clamp<int64_t>(limit.x0 - left, 0, glyphWidth);
            const int64_t gx1 = std::clamp<int64_t>(limit.x1 - left, 0, glyphWidth);
            if (gx0 >= gx1) continue;
            const uint8_t* cover = coverage + static_cast<ptrdiff_t>(gy) * glyphWidth;
            Color32* row = pixels + static_cast<ptrdiff_t>(y) * width;
            written += RenderCoverSpan(row + left + gx0, cover + gx0, static_cast<int>(gx1 - gx0), placed.paint);
        }
    }
    canvasRendererWritten += written;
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

// A line chart: its points (local positions from the rectangle's pivot) joined by strokes of its
// thickness, in its colour, inside the clip.
void RenderChartLines(Picture& target, const LineChart& chart, const RectTransform& rt, const RenderQuad& q,
                      const RenderBox& clip, Color c) {
    const auto& points = chart.points();
    const Rect r = rt.rect();
    if (points.size() < 2 || r.width <= 0 || r.height <= 0) return;
    const Vector2 pivot = rt.pivot();
    const Vector2 ux = (q[3] - q[0]) / r.width, uy = (q[1] - q[0]) / r.height;
    const Vector2 origin = q[0] + (q[3] - q[0]) * pivot.x + (q[1] - q[0]) * pivot.y;
    auto toScreen = [&](Vector2 p) { return origin + ux * p.x + uy * p.y; };
    const float half = std::max(0.5f, chart.thickness() * std::max(ux.magnitude(), uy.magnitude()) / 2.0f);
    const RenderBox box = clip.Intersect({0, 0, target.width(), target.height()});
    if (box.empty()) return;
    Color32* pixels = target.data();
    const int width = target.width();
    for (size_t k = 1; k < points.size(); ++k) {
        const Vector2 a = toScreen(points[k - 1]), b = toScreen(points[k]);
        const Vector2 d = b - a;
        const float len2 = d.x * d.x + d.y * d.y;
        const int x0 = std::max(box.x0, static_cast<int>(std::floor(std::min(a.x, b.x) - half)));
        const int x1 = std::min(box.x1, static_cast<int>(std::ceil(std::max(a.x, b.x) + half)) + 1);
        const int y0 = std::max(box.y0, static_cast<int>(std::floor(std::min(a.y, b.y) - half)));
        const int y1 = std::min(box.y1, static_cast<int>(std::ceil(std::max(a.y, b.y) + half)) + 1);
        for (int y = y0; y < y1; ++y) {
            Color32* row = pixels + static_cast<ptrdiff_t>(y) * width;
            for (int x = x0; x < x1; ++x) {
                // the distance of the pixel's centre to the segment
                const Vector2 p{x + 0.5f - a.x, y + 0.5f - a.y};
                const float t = len2 > 0 ? std::clamp((p.x * d.x + p.y * d.y) / len2, 0.0f, 1.0f) : 0.0f;
                const Vector2 e{p.x - d.x * t, p.y - d.y * t};
                if (e.x * e.x + e.y * e.y <= half * half) RenderBlend(row[x], c.r, c.g, c.b, c.a);
            }
        }
    }
}

// One thing a frame draws over the canvases, recorded by the walk and drawn later band by band: the
// graphic (or art) it draws, where, inside which clip, and the rows it can touch.
struct RenderCommand {
    enum class Kind { Upright, Block, NameTile, Image, RawImage, Text, Art, Lines };
    Kind kind = Kind::Block;
    const Graphic* graphic = nullptr;
    const Image* filled = nullptr;      // Block, NameTile: an image filled in part
    const std::string* name = nullptr;  // NameTile: the art's name
    const RectTransform* rt = nullptr;
    RenderQuad q{};
    RenderBox clip;
    Color color;
    size_t art = 0;                    // Art: its place in the frame's list of art
    size_t glyphs = 0, glyphsEnd = 0;  // Text: its placed glyphs in the frame's list
    int y0 = 0, y1 = 0;                // rows it can touch
    RenderUprightBlock upright;        // Upright: a block without a fill amount, made ready
};

// What the walk records for a frame, kept from frame to frame: a frame that follows no change to what
// it shows (ShownChanges) draws the kept list again without walking the canvases.
struct RenderDrawList {
    std::vector<RenderCommand> commands;
    std::vector<RenderArt> art;
    std::vector<RenderPlacedGlyph> glyphs;
    std::vector<std::vector<uint32_t>> bands;  // the commands touching each band of rows, in order

    // What the list was built from: the count of changes when its walk began, the frame's size, the
    // canvases' turns and the glyph cache's emptyings (its placed glyphs point into that cache).
    bool kept = false;
    uint64_t changes = 0;
    int width = 0, height = 0;
    std::vector<const Canvas*> turns;
    uint64_t glyphsEmptied = 0;
    // Art (skeletons, particle systems, sprites in a canvas) is read from fields that count no change:
    // a list that holds art is walked again every frame.
    bool holdsArt = false;
    // Each text's command (the text as its changes file it), and the glyphs the walk placed: a text laid
    // out again puts its glyphs after them, and the list is walked afresh once these grow too many.
    std::vector<std::pair<const void*, uint32_t>> texts;
    size_t glyphsWalked = 0;

    void Clear() {
        commands.clear();
        art.clear();
        glyphs.clear();
        texts.clear();
        holdsArt = false;
    }
    bool StillShows(int w, int h, const std::vector<const Canvas*>& now) const {
        return kept && changes == detail::ShownChanges() && width == w && height == h && turns == now &&
               glyphsEmptied == GlyphRaster::emptied();
    }
};

// The rows of a band: small enough that a band of a wide frame stays in a core's own cache.
constexpr int kRenderBandRows = 64;

// The draw list of the engine's frames (of the process's without an engine).
RenderDrawList& RenderDrawListCurrent() {
    struct Lists {
        RenderDrawList list;
    };
    if (Engine* engine = Engine::Current()) return engine->Extension<Lists>().list;
    static Lists process;
    return process.list;
}

struct RenderPass {
    Picture& target;
    RenderView view;
    RenderBox screen;
    // Objects of the canvases that draw by their own sorting order: left to their own turn.
    const std::vector<const SceneObject*>* ownTurns = nullptr;
    RenderDrawList* list = nullptr;
};

// The rows a text's placed glyphs [from, to) can touch, inside the screen's (its columns: the screen's).
RenderBox RenderGlyphsReach(const std::vector<RenderPlacedGlyph>& glyphs, size_t from, size_t to,
                            const RenderBox& screen) {
    RenderBox reach{screen.x0, 0, screen.x1, 0};
    bool first = true;
    for (size_t k = from; k < to; ++k) {
        auto [g0, g1] = RenderGlyphRows(glyphs[k]);
        const int r0 = static_cast<int>(std::clamp<int64_t>(g0, screen.y0, screen.y1));
        const int r1 = static_cast<int>(std::clamp<int64_t>(g1, screen.y0, screen.y1));
        reach.y0 = first ? r0 : std::min(reach.y0, r0);
        reach.y1 = first ? r1 : std::max(reach.y1, r1);
        first = false;
    }
    return reach;
}

// Records a command unless it can touch no pixel: `reach` is the box it draws inside (the clip and the
// frame cut it further).
void RenderRecord(RenderPass& pass, RenderCommand command, RenderBox reach) {
    reach = reach.Intersect(command.clip).Intersect(pass.screen);
    if (reach.empty()) return;
    if (command.kind == RenderCommand::Kind::Block && !command.filled && RenderAxisAligned(command.q)) {
        command.kind = RenderCommand::Kind::Upright;
        command.upright = RenderUprightBlock(command.q, command.color);
    }
    command.y0 = reach.y0;
    command.y1 = reach.y1;
    pass.list->commands.push_back(command);
}

// Draws one recorded command inside `band` (rows of the frame).
void RenderCommandIn(Picture& target, const RenderDrawList& list, const RenderCommand& c, const RenderBox& band) {
    const RenderBox clip = c.clip.Intersect(band);
    if (clip.empty()) return;
    switch (c.kind) {
        case RenderCommand::Kind::Upright:
            RenderUpright(target, c.upright, clip);
            break;
        case RenderCommand::Kind::Block:
            RenderBlock(target, c.q, clip, c.color, c.filled);
            break;
        case RenderCommand::Kind::NameTile:
            RenderNameTile(target, c.q, clip, *c.name, c.color, c.filled);
            break;
        case RenderCommand::Kind::Image:
            RenderImagePixels(target, static_cast<const Image&>(*c.graphic), c.color, *c.rt, c.q, clip);
            break;
        case RenderCommand::Kind::RawImage:
            RenderRawImagePixels(target, static_cast<const RawImage&>(*c.graphic), c.color, c.q, clip);
            break;
        case RenderCommand::Kind::Text:
            RenderPlacedGlyphs(target, list.glyphs.data() + c.glyphs, list.glyphs.data() + c.glyphsEnd, clip);
            break;
        case RenderCommand::Kind::Art:
            RenderArtAt(target, c.q, clip, list.art[c.art]);
            break;
        case RenderCommand::Kind::Lines:
            RenderChartLines(target, static_cast<const LineChart&>(*c.graphic), *c.rt, c.q, clip, c.color);
            break;
    }
}

// What the walk needs of an object's UI components: the first graphic, mask and rect mask (as the
// lookups of a component find them) and the product of its enabled canvas groups' alpha.
struct RenderParts {
    const UIBehaviour::Roles* graphic = nullptr;
    const Mask* mask = nullptr;
    const RectMask2D* rectMask = nullptr;
    float groupsAlpha = 1.0f;
    bool ignoreParentGroups = false;
};

// What a rect mask leaves seen of its rect's screen box `b`: the box less its padding.
RenderBox RenderRectMaskBox(RenderBox b, const RectTransform& rt, const RectMask2D& mask) {
    Rect r = rt.rect();
    float scale = r.width > 0 ? (b.x1 - b.x0) / r.width : 1.0f;
    Vector4 pad = mask.padding();
    b.x0 += static_cast<int>(std::lround(pad.x * scale));
    b.y0 += static_cast<int>(std::lround(pad.y * scale));
    b.x1 -= static_cast<int>(std::lround(pad.z * scale));
    b.y1 -= static_cast<int>(std::lround(pad.w * scale));
    return b;
}

RenderParts RenderPartsOf(const RectTransform& rt) {
    RenderParts parts;
    for (const UIBehaviour* u : rt.uiComponents()) {
        if (u->isBeingDestroyed()) continue;
        const UIBehaviour::Roles& roles = u->roles();
        if (roles.graphic && !parts.graphic) parts.graphic = &roles;
        if (roles.mask && !parts.mask) parts.mask = roles.mask;
        if (roles.rectMask && !parts.rectMask) parts.rectMask = roles.rectMask;
        if (const CanvasGroup* g = roles.canvasGroup; g && g->enabled()) {
            parts.groupsAlpha *= g->alpha();
            parts.ignoreParentGroups = parts.ignoreParentGroups || g->ignoreParentGroups();
        }
    }
    return parts;
}

// Draws an object and its children, depth first. `groupsAlpha` is the canvas groups' alpha above the
// object (CanvasGroup::EffectAt of its parent), carried down instead of looked up again for each object.
// The walk starts at an enabled canvas, so every graphic in it has one.
void RenderObject(RenderPass& pass, const SceneObject* object, const RenderBox& clip, float groupsAlpha) {
    if (!object->activeInHierarchy()) return;
    RenderBox childClip = clip;
    if (const RectTransform* rt = RectTransform::Of(object)) {
        const RenderParts parts = RenderPartsOf(*rt);
        groupsAlpha = parts.ignoreParentGroups ? parts.groupsAlpha : groupsAlpha * parts.groupsAlpha;
        RenderQuad q = RenderQuadOf(rt, pass.view);
        const Mask* mask = parts.mask;
        bool masking = mask && mask->MaskEnabled();
        const UIBehaviour::Roles* graphic = parts.graphic;
        if (graphic && graphic->graphic->isActiveAndEnabled() && !(masking && !mask->showMaskGraphic())) {
            const Color shown = graphic->graphic->shownColorWithGroups(groupsAlpha);
            if (shown.a > 0) {
                const MaskableGraphic* maskable = graphic->maskableGraphic;
                RenderBox own = maskable && !maskable->maskable() ? pass.screen : clip;
                RenderCommand c;
                c.graphic = graphic->graphic;
                c.rt = rt;
                c.q = q;
                c.clip = own;
                c.color = shown;
                RenderBox reach = RenderBoundsOf(q);
                // what an image shows is found now, not in each band it is drawn in
                auto imageKind = [](RenderLook look, RenderCommand::Kind pixels) {
                    return look == RenderLook::Block      ? RenderCommand::Kind::Block
                           : look == RenderLook::NameTile ? RenderCommand::Kind::NameTile
                                                          : pixels;
                };
                if (const Image* image = graphic->image) {
                    c.kind = imageKind(RenderLookOf(*image, c.name), RenderCommand::Kind::Image);
                    if (c.kind != RenderCommand::Kind::Image && image->type() == Image::Type::Filled) c.filled = image;
                } else if (graphic->rawImage) {
                    c.kind = imageKind(RenderLookOf(*graphic->rawImage, c.name), RenderCommand::Kind::RawImage);
                } else if (graphic->text) {
                    // laid out once; its glyphs may reach beyond its rectangle
                    c.kind = RenderCommand::Kind::Text;
                    auto& glyphs = pass.list->glyphs;
                    c.glyphs = glyphs.size();
                    RenderLayoutText(*graphic->text, shown, *rt, q, glyphs);
                    c.glyphsEnd = glyphs.size();
                    reach = RenderGlyphsReach(glyphs, c.glyphs, c.glyphsEnd, pass.screen);
                    const size_t recorded = pass.list->commands.size();
                    RenderRecord(pass, c, reach);
                    if (pass.list->commands.size() > recorded)
                        pass.list->texts.emplace_back(static_cast<const void*>(graphic->text),
                                                      static_cast<uint32_t>(recorded));
                    reach = {};  // recorded
                } else if (const auto* chart = dynamic_cast<const LineChart*>(graphic->graphic)) {
                    // its strokes may leave its rectangle
                    c.kind = RenderCommand::Kind::Lines;
                    (void)chart;
                    reach = pass.screen;
                } else {
                    c.kind = RenderCommand::Kind::Block;
                }
                if (c.kind != RenderCommand::Kind::Text) RenderRecord(pass, c, reach);
            }
        } else if (!graphic) {
            // Skeletons and particles keep no pixels here: their rectangle shows where they play.
            // as faint as their canvas groups make them; nothing under a group at alpha 0
            if (RenderArt art = RenderArtOf(*object); art.any) {
                pass.list->holdsArt = true;
                art.tint.a *= groupsAlpha;
                if (art.tint.a > 0.0f) {
                    RenderCommand c;
                    c.kind = RenderCommand::Kind::Art;
                    c.q = q;
                    c.clip = clip;
                    c.art = pass.list->art.size();
                    pass.list->art.push_back(std::move(art));
                    RenderRecord(pass, c, RenderBoundsOf(q));
                }
            }
        }
        if (masking) childClip = childClip.Intersect(RenderBoundsOf(q));
        if (const RectMask2D* rm = parts.rectMask; rm && rm->IsActive())
            childClip = childClip.Intersect(RenderRectMaskBox(RenderBoundsOf(q), *rt, *rm));
    } else {
        groupsAlpha = CanvasGroup::EffectAt(object).alpha;
    }
    if (childClip.empty()) return;
    for (int i = 0; i < object->childCount(); ++i) {
        const SceneObject* child = object->child(i);
        if (!child) continue;
        if (!pass.ownTurns->empty() &&
            std::find(pass.ownTurns->begin(), pass.ownTurns->end(), child) != pass.ownTurns->end())
            continue;
        RenderObject(pass, child, childClip, groupsAlpha);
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

// The world art of the loaded scenes, each with its object.
std::vector<std::pair<const SceneObject*, RenderArt>> RenderWorldArtOfScenes() {
    std::vector<std::pair<const SceneObject*, RenderArt>> art;
    auto gather = [&art](const Scene* scene) {
        if (!scene) return;
        for (const SceneObject* root : scene->GetRootGameObjects()) RenderGatherWorldArt(root, art);
    };
    for (int i = 0; i < SceneManager::sceneCount(); ++i) gather(SceneManager::GetSceneAt(i));
    gather(SceneManager::dontDestroyOnLoadScene());
    return art;
}

// The screen quad of a world art's bounds through `camera`; false when a corner lies behind it.
bool RenderWorldQuadOf(const Camera& camera, const SceneObject& object, const RenderArt& look, RenderQuad& q) {
    static constexpr std::array<Vector2, 4> kCorners{Vector2{0.0f, 0.0f}, Vector2{0.0f, 1.0f}, Vector2{1.0f, 1.0f},
                                                     Vector2{1.0f, 0.0f}};
    for (size_t k = 0; k < kCorners.size(); ++k) {
        Vector3 local{(kCorners[k].x - look.pivot.x) * look.size.x, (kCorners[k].y - look.pivot.y) * look.size.y, 0.0f};
        Vector3 p = camera.WorldToScreenPoint(object.transform()->TransformPoint(local));
        if (p.z <= 0.0f) return false;
        q[k] = {p.x, p.y};
    }
    return true;
}

// Draws each world sprite, skeleton and particle system at its bounds (its sprite's size or a square of
// one unit in its object's plane, with the object's scale and turn) through every camera, cameras of
// lower depth first; bounds with a corner behind a camera are not drawn by it.
void RenderWorldArt(Picture& target, const RenderBox& screen, const std::function<void()>& beforeDrawing) {
    std::vector<Camera*> cameras = Camera::allCameras();
    if (cameras.empty()) return;
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    std::vector<std::pair<const SceneObject*, RenderArt>> art = RenderWorldArtOfScenes();
    if (art.empty()) return;
    beforeDrawing();
    for (const Camera* camera : cameras) {
        Rect view = camera->pixelRect();
        RenderBox clip = screen.Intersect({static_cast<int>(std::lround(view.x)), static_cast<int>(std::lround(view.y)),
                                           static_cast<int>(std::lround(view.x + view.width)),
                                           static_cast<int>(std::lround(view.y + view.height))});
        if (clip.empty()) continue;
        for (const auto& [object, look] : art) {
            RenderQuad q;
            if (RenderWorldQuadOf(*camera, *object, look, q)) RenderArtAt(target, q, clip, look);
        }
    }
}

// Gathers the active line renderers of the world under `object`.
void RenderGatherWorldLines(const SceneObject* object, std::vector<const LineRenderer*>& out) {
    if (!object || !object->activeInHierarchy() || RectTransform::Of(object)) return;
    if (auto* line = object->GetComponent<LineRenderer>();
        line && line->isActiveAndEnabled() && line->positionCount() > 1)
        out.push_back(line);
    for (int i = 0; i < object->childCount(); ++i) RenderGatherWorldLines(object->child(i), out);
}

// One segment of a polyline: every pixel within half the width of it, blended in the line's colour.
void RenderSegment(Picture& target, const RenderBox& clip, Vector2 a, Vector2 b, float width, const Color& c) {
    float half = std::max(width, 1.0f) / 2.0f;
    int x0 = std::max(clip.x0, static_cast<int>(std::floor(std::min(a.x, b.x) - half)));
    int x1 = std::min(clip.x1, static_cast<int>(std::ceil(std::max(a.x, b.x) + half)) + 1);
    int y0 = std::max(clip.y0, static_cast<int>(std::floor(std::min(a.y, b.y) - half)));
    int y1 = std::min(clip.y1, static_cast<int>(std::ceil(std::max(a.y, b.y) + half)) + 1);
    float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    Color32* pixels = target.data();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float px = x + 0.5f - a.x, py = y + 0.5f - a.y;
            float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
            float ex = px - t * dx, ey = py - t * dy;
            if (ex * ex + ey * ey > half * half) continue;
            RenderBlend(pixels[static_cast<ptrdiff_t>(y) * target.width() + x], c.r, c.g, c.b, c.a);
        }
}

// Draws each world line through every camera, as a polyline of its points; a line with a point behind
// a camera is not drawn by it.
void RenderWorldLines(Picture& target, const RenderBox& screen, const std::function<void()>& beforeDrawing) {
    std::vector<const LineRenderer*> lines;
    auto gather = [&lines](const Scene* scene) {
        if (!scene) return;
        for (const SceneObject* root : scene->GetRootGameObjects()) RenderGatherWorldLines(root, lines);
    };
    for (int i = 0; i < SceneManager::sceneCount(); ++i) gather(SceneManager::GetSceneAt(i));
    gather(SceneManager::dontDestroyOnLoadScene());
    if (lines.empty()) return;
    beforeDrawing();
    for (const Camera* camera : Camera::allCameras()) {
        Rect view = camera->pixelRect();
        RenderBox clip = screen.Intersect({static_cast<int>(std::lround(view.x)), static_cast<int>(std::lround(view.y)),
                                           static_cast<int>(std::lround(view.x + view.width)),
                                           static_cast<int>(std::lround(view.y + view.height))});
        if (clip.empty()) continue;
        for (const LineRenderer* line : lines) {
            std::vector<Vector2> points;
            bool seen = true;
            for (const Vector3& p : line->positions()) {
                Vector3 world = line->useWorldSpace ? p : line->transform()->TransformPoint(p);
                Vector3 s = camera->WorldToScreenPoint(world);
                if (s.z <= 0.0f) seen = false;
                points.push_back({s.x, s.y});
            }
            if (!seen) continue;
            for (size_t k = 1; k < points.size(); ++k)
                RenderSegment(target, clip, points[k - 1], points[k], line->widthPixels, line->color);
        }
    }
}

// Walks the canvases in their turns and records what they draw into `list`, with the commands of each
// band of rows; the list is kept for the frames after unless it holds art.
void RenderBuildDrawList(RenderDrawList& list, Picture& target, const std::vector<const Canvas*>& turns,
                         const std::vector<const SceneObject*>& ownTurns) {
    const int w = target.width(), h = target.height();
    // counted before the walk: a change the walk itself makes (a rectangle placed on first reading)
    // leaves the list out of date
    const uint64_t changes = detail::ShownChanges();
    list.Clear();
    for (const Canvas* canvas : turns) {
        RenderPass pass{target, {}, {0, 0, w, h}, &ownTurns, &list};
        const Canvas* root = canvas->rootCanvas() ? canvas->rootCanvas() : canvas;
        if (root->renderMode() != RenderMode::ScreenSpaceOverlay) pass.view.camera = root->worldCamera();
        const SceneObject* top = canvas->sceneObject();
        RenderObject(pass, top, pass.screen, top->parent() ? CanvasGroup::EffectAt(top->parent()).alpha : 1.0f);
    }
    const int bandCount = (h + kRenderBandRows - 1) / kRenderBandRows;
    if (static_cast<int>(list.bands.size()) < bandCount) list.bands.resize(static_cast<size_t>(bandCount));
    for (int b = 0; b < bandCount; ++b) list.bands[static_cast<size_t>(b)].clear();
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const RenderCommand& c = list.commands[i];
        for (int b = c.y0 / kRenderBandRows; b < bandCount && b * kRenderBandRows < c.y1; ++b)
            list.bands[static_cast<size_t>(b)].push_back(static_cast<uint32_t>(i));
    }
    list.kept = !list.holdsArt;
    list.glyphsWalked = list.glyphs.size();
    list.changes = changes;
    list.width = w;
    list.height = h;
    list.turns = turns;
    list.glyphsEmptied = GlyphRaster::emptied();
}

// Brings a kept list up to date without a walk when every change since it was built changed the words
// of a text it draws (a ticker's figure): each such text is laid out again, its new glyphs put after the
// others. False, leaving the list to be walked afresh, when anything else changed, a text has no command
// (it drew nothing), its new glyphs reach rows its command was not filed in, the glyph cache was emptied
// meanwhile (the other texts' glyphs point into it) or the glyphs laid out again grew as many as the walk's.
bool RenderRelayChangedTexts(RenderDrawList& list, int w, int h, const std::vector<const Canvas*>& turns) {
    if (!list.kept || list.width != w || list.height != h || list.turns != turns ||
        list.glyphsEmptied != GlyphRaster::emptied())
        return false;
    const uint64_t now = detail::ShownChanges();
    if (now - list.changes > detail::kTextChangesKept || list.glyphs.size() > 2 * list.glyphsWalked + 1024)
        return false;
    const RenderBox screen{0, 0, w, h};
    for (uint64_t count = list.changes + 1; count <= now; ++count) {
        const void* text = detail::TextOfChange(count);
        if (!text) return false;
        auto found = std::find_if(list.texts.begin(), list.texts.end(),
                                  [text](const std::pair<const void*, uint32_t>& t) { return t.first == text; });
        if (found == list.texts.end()) return false;
        RenderCommand& c = list.commands[found->second];
        const size_t from = list.glyphs.size();
        RenderLayoutText(*static_cast<const Text*>(text), c.color, *c.rt, c.q, list.glyphs);
        if (GlyphRaster::emptied() != list.glyphsEmptied) return false;
        const RenderBox reach =
            RenderGlyphsReach(list.glyphs, from, list.glyphs.size(), screen).Intersect(c.clip).Intersect(screen);
        if (!reach.empty() && (reach.y0 < c.y0 || reach.y1 > c.y1)) return false;
        c.glyphs = from;
        c.glyphsEnd = list.glyphs.size();
    }
    list.changes = now;
    return true;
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
    CanvasRendererState& state = CanvasRendererCurrent();
    ++state.frames;
    canvasRendererWritten = 0;
    // the glyphs laid out while the canvases are walked are drawn after the walk
    GlyphRaster::Hold glyphHold;
    // The background is laid over the whole frame before the world draws; when nothing of the world
    // does, each band of the canvases lays its own rows just before drawing over them.
    bool filled = false;
    auto fillAll = [&] {
        if (!filled) target.Fill(kBackground);
        filled = true;
    };
    // The world first: the canvases show over it.
    RenderWorldArt(target, {0, 0, w, h}, fillAll);
    RenderWorldLines(target, {0, 0, w, h}, fillAll);
    detail::UIState* ui = detail::UIState::Existing();
    if (!ui) {
        fillAll();
        state.pixelsWritten = canvasRendererWritten;
        return;
    }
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
    RenderDrawList& list = RenderDrawListCurrent();
    if (!list.StillShows(w, h, turns) && !RenderRelayChangedTexts(list, w, h, turns)) {
        RenderBuildDrawList(list, target, turns, ownTurns);
    }
    // Drawn a band of rows at a time, each band's commands in the order recorded: every pixel sees the
    // same draws in the same order as a walk that drew at once, while the band's rows stay in the
    // processor's cache through all the draws over them.
    const int bandCount = (h + kRenderBandRows - 1) / kRenderBandRows;
    for (int b = 0; b < bandCount; ++b) {
        const RenderBox band{0, b * kRenderBandRows, w, std::min(h, (b + 1) * kRenderBandRows)};
        if (!filled) target.FillRows(band.y0, band.y1, kBackground);
        for (uint32_t i : list.bands[static_cast<size_t>(b)]) RenderCommandIn(target, list, list.commands[i], band);
    }
    state.pixelsWritten = canvasRendererWritten;
}

void CanvasRenderer::DrawCaptures() {
    ScreenCapture::SetFrameSource([](Picture& frame) { DrawFrame(frame); });
}

int CanvasRenderer::drawnFrames() {
    return CanvasRendererCurrent().frames;
}

int64_t CanvasRenderer::pixelsWritten() {
    return CanvasRendererCurrent().pixelsWritten;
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

CanvasRenderer::PixelBox CanvasRenderer::ShownBoxOf(const RectTransform& rect) {
    const RenderView view = CanvasRendererViewOf(rect.sceneObject());
    RenderBox shown = RenderBoundsOf(RenderQuadOf(&rect, view));
    for (const SceneObject* o = rect.sceneObject()->parent(); o && !shown.empty(); o = o->parent()) {
        const RectTransform* rt = RectTransform::Of(o);
        if (!rt) continue;
        const RenderParts parts = RenderPartsOf(*rt);
        if (parts.mask && parts.mask->MaskEnabled()) shown = shown.Intersect(RenderBoundsOf(RenderQuadOf(rt, view)));
        if (const RectMask2D* rm = parts.rectMask; rm && rm->IsActive())
            shown = shown.Intersect(RenderRectMaskBox(RenderBoundsOf(RenderQuadOf(rt, view)), *rt, *rm));
    }
    return {shown.x0, shown.y0, shown.x1, shown.y1};
}

bool CanvasRenderer::InkedBoxOf(const Text& text, PixelBox& ink, int* dropped) {
    if (dropped) *dropped = 0;
    const RectTransform* rt = text.rectTransform();
    int w = Screen::width(), h = Screen::height();
    if (!rt || w <= 0 || h <= 0) return false;
    // One clear scratch frame for every text (a layout check asks for each text of the screen): the text's
    // glyphs are drawn into it, and only the box their bitmaps can reach is read and cleared again,
    // instead of making, filling and reading a whole frame for each text.
    static thread_local Picture scratch("Ink", 0, 0);
    if (scratch.width() != w || scratch.height() != h) {
        scratch.Reinitialize(w, h);
        scratch.Fill({0, 0, 0, 0});
    }
    GlyphRaster::Hold hold;
    std::vector<RenderPlacedGlyph> glyphs;
    RenderLayoutText(text, text.shownColor(), *rt, RenderQuadOf(rt, CanvasRendererViewOf(text.sceneObject())), glyphs,
                     dropped);
    const RenderBox screen{0, 0, w, h};
    RenderBox reach{w, h, 0, 0};
    for (const RenderPlacedGlyph& placed : glyphs) {
        auto [rows0, rows1] = RenderGlyphRows(placed);
        // an italic row leans by at most its height above or below the baseline
        const int64_t lean =
            placed.italic ? static_cast<int64_t>(std::ceil(std::max(std::abs(placed.glyph->top),
                                                                    std::abs(placed.glyph->top - placed.glyph->rows)) *
                                                           std::abs(kRenderItalicSlant))) +
                                1
                          : 0;
        const int64_t x0 = placed.left - lean, x1 = placed.left + placed.glyph->stride + lean;
        reach.x0 = static_cast<int>(std::clamp<int64_t>(std::min<int64_t>(reach.x0, x0), 0, w));
        reach.y0 = static_cast<int>(std::clamp<int64_t>(std::min<int64_t>(reach.y0, rows0), 0, h));
        reach.x1 = static_cast<int>(std::clamp<int64_t>(std::max<int64_t>(reach.x1, x1), 0, w));
        reach.y1 = static_cast<int>(std::clamp<int64_t>(std::max<int64_t>(reach.y1, rows1), 0, h));
    }
    ink = {w, h, 0, 0};
    if (reach.empty()) return false;
    RenderPlacedGlyphs(scratch, glyphs.data(), glyphs.data() + glyphs.size(), screen);
    Color32* p = scratch.data();
    for (int y = reach.y0; y < reach.y1; ++y) {
        Color32* row = p + static_cast<ptrdiff_t>(y) * w;
        for (int x = reach.x0; x < reach.x1; ++x)
            if (row[x].a > 0) {
                ink[0] = std::min(ink[0], x), ink[1] = std::min(ink[1], y);
                ink[2] = std::max(ink[2], x + 1), ink[3] = std::max(ink[3], y + 1);
            }
        std::fill(row + reach.x0, row + reach.x1, Color32{0, 0, 0, 0});
    }
    return ink[0] < ink[2];
}

int CanvasRenderer::DroppedGlyphsOf(const Text& text) {
    const RectTransform* rt = text.rectTransform();
    if (!rt || Screen::width() <= 0 || Screen::height() <= 0) return 0;
    GlyphRaster::Hold hold;
    std::vector<RenderPlacedGlyph> glyphs;
    int dropped = 0;
    RenderLayoutText(text, text.shownColor(), *rt, RenderQuadOf(rt, CanvasRendererViewOf(text.sceneObject())), glyphs,
                     &dropped);
    return dropped;
}

std::string CanvasRenderer::TileNameOf(const Image& image) {
    const std::string* name = nullptr;
    return RenderLookOf(image, name) == RenderLook::NameTile && name ? *name : std::string();
}

std::vector<CanvasRenderer::WorldTile> CanvasRenderer::WorldSpriteTiles() {
    std::vector<std::pair<const SceneObject*, RenderArt>> art = RenderWorldArtOfScenes();
    std::vector<WorldTile> tiles;
    for (const Camera* camera : Camera::allCameras())
        for (const auto& [object, look] : art) {
            RenderQuad q;
            if (look.name.empty() || !object->GetComponent<SpriteRenderer>() ||
                !RenderWorldQuadOf(*camera, *object, look, q))
                continue;
            const RenderBox b = RenderBoundsOf(q);
            tiles.push_back({object, camera, {b.x0, b.y0, b.x1, b.y1}, look.name});
        }
    return tiles;
}

}  // namespace platform
