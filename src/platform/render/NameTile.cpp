#include "platform/render/NameTile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/GlyphRaster.h"

namespace platform {

namespace {

// FNV-1a over the name's bytes: fixed, so a name keeps its colour across runs and machines.
uint32_t NameTileHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// The label's characters: ASCII as it is, any other character as '?' (sprite names are ASCII).
std::vector<char32_t> NameTileChars(std::string_view label) {
    std::vector<char32_t> out;
    for (unsigned char c : label) {
        if (c < 0x80)
            out.push_back(c);
        else if ((c & 0xC0) != 0x80)
            out.push_back(U'?');
    }
    return out;
}

// The inked box of a run of glyphs at one pixel size, relative to the pen's start on the baseline.
struct NameTileInk {
    int left = 0, right = 0, bottom = 0, top = 0;
    bool any = false;
};

NameTileInk NameTileMeasure(const std::vector<char32_t>& chars, int px) {
    NameTileInk ink;
    int pen = 0;
    for (char32_t ch : chars) {
        const GlyphBitmap* g = GlyphRaster::Glyph(ch, px, true);
        if (!g) continue;
        if (g->width > 0 && g->rows > 0) {
            int l = pen + g->left, r = l + g->width, t = g->top, b = g->top - g->rows;
            if (!ink.any) ink = {l, r, b, t, true};
            ink.left = std::min(ink.left, l), ink.right = std::max(ink.right, r);
            ink.bottom = std::min(ink.bottom, b), ink.top = std::max(ink.top, t);
        }
        pen += g->advance;
    }
    return ink;
}

// The size a label is drawn at in a box of `availW` by `availH` pixels and its ink there.
struct NameTileFit {
    bool fits = false;
    int px = 0;
    NameTileInk ink;
};

NameTileFit NameTileMeasureFit(const std::vector<char32_t>& chars, int availW, int availH) {
    // measured once at a reference size, scaled, then brought down until the ink fits
    constexpr int kReference = 32;
    NameTileInk ref = NameTileMeasure(chars, kReference);
    if (!ref.any) return {};
    const float k = std::min(static_cast<float>(availW) / static_cast<float>(ref.right - ref.left),
                             static_cast<float>(availH) / static_cast<float>(ref.top - ref.bottom));
    int px = std::clamp(static_cast<int>(kReference * k) + 1, NameTile::kMinLabelPixels,
                        std::min(NameTile::kMaxLabelPixels, GlyphRaster::kMaxPixelSize));
    NameTileInk ink = NameTileMeasure(chars, px);
    while (px > NameTile::kMinLabelPixels && (ink.right - ink.left > availW || ink.top - ink.bottom > availH))
        ink = NameTileMeasure(chars, --px);
    const bool fits = ink.any && ink.right - ink.left <= availW && ink.top - ink.bottom <= availH;
    return {fits, px, ink};
}

// The fits found so far, by label and box: a tile keeps its label and size from frame to frame (and a
// frame drawn in bands draws a tile's label once per band), so measuring again is wasted. Glyphs of a
// size do not change, so a fit stays true; the memory is dropped whole when it grows large.
NameTileFit NameTileFitOf(std::string_view label, const std::vector<char32_t>& chars, int availW, int availH) {
    static std::mutex mutex;
    static std::unordered_map<std::string, NameTileFit> fits;
    std::lock_guard lock(mutex);
    std::string key = std::to_string(availW) + "x" + std::to_string(availH) + ":";
    key.append(label);
    if (auto it = fits.find(key); it != fits.end()) return it->second;
    if (fits.size() >= 4096) fits.clear();
    NameTileFit fit = NameTileMeasureFit(chars, availW, availH);
    fits.emplace(std::move(key), fit);
    return fit;
}

}  // namespace

Color NameTile::ColorOf(std::string_view name) {
    const uint32_t h = NameTileHash(name);
    // hue from the low bits; saturation and brightness vary a little with higher ones
    const float hue = static_cast<float>(h % 360u);
    const float s = 0.45f + 0.1f * static_cast<float>((h >> 9) % 4u);
    const float v = 0.6f + 0.1f * static_cast<float>((h >> 11) % 3u);
    const float c = v * s;
    const float x = c * (1.0f - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1.0f));
    const float m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue / 60.0f)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m, 1.0f};
}

std::string NameTile::LabelOf(std::string_view name) {
    constexpr std::string_view kSeparators = "_ -/.";
    // the name's words, its separators left out
    std::vector<std::string_view> words;
    for (size_t at = 0; at < name.size();) {
        const size_t end = std::min(name.find_first_of(kSeparators, at), name.size());
        if (end > at) words.push_back(name.substr(at, end - at));
        at = end + 1;
    }
    if (words.empty()) return std::string(name);
    // a localized picture ends in its language ("Title_Info1_en", "Banner_zh_TW"): its own name is the
    // word before it
    auto language = [](std::string_view w) {
        static const std::vector<std::string_view> codes = {"en", "zh", "ja", "ko", "th", "vi", "id", "ms", "es",
                                                            "pt", "fr", "de", "it", "ru", "tw", "cn", "hk"};
        std::string lower(w);
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return std::find(codes.begin(), codes.end(), lower) != codes.end();
    };
    size_t last = words.size() - 1;
    while (last > 0 && language(words[last]) && (words[last].size() == 2)) --last;
    const std::string_view word = words[last];
    // a word of digits alone reads as a count or a rank where it stands: the name's first word goes with it
    const bool digits = std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits && last > 0) return std::string(words.front()) + " " + std::string(word);
    return std::string(word);
}

Color NameTile::LabelColorOf(Color tile) {
    // relative luminance of the tile; black reads on light tiles, white on dark ones
    auto linear = [](float u) { return u <= 0.04045f ? u / 12.92f : std::pow((u + 0.055f) / 1.055f, 2.4f); };
    float lum = 0.2126f * linear(tile.r) + 0.7152f * linear(tile.g) + 0.0722f * linear(tile.b);
    // contrast ratios against black (lum + 0.05) / 0.05 and white 1.05 / (lum + 0.05) are equal at 0.179
    return lum > 0.179f ? Color{0, 0, 0, tile.a} : Color{1, 1, 1, tile.a};
}

void NameTile::DrawLabel(Picture& target, std::string_view label, const NameTileBox& box, const NameTileBox& clip,
                         Color color) {
    if (label.empty() || color.a <= 0.0f || !GlyphRaster::available()) return;
    const int w = box.x1 - box.x0, h = box.y1 - box.y0;
    const int margin = std::max(2, std::min(w, h) / 10);
    const int availW = w - 2 * margin, availH = h - 2 * margin;
    if (availW < kMinLabelPixels || availH < kMinLabelPixels) return;
    const std::vector<char32_t> chars = NameTileChars(label);
    const NameTileFit fit = NameTileFitOf(label, chars, availW, availH);
    if (!fit.fits) return;
    const int px = fit.px;
    const NameTileInk& ink = fit.ink;

    const int x0 = std::max({clip.x0, box.x0, 0}), x1 = std::min({clip.x1, box.x1, target.width()});
    const int y0 = std::max({clip.y0, box.y0, 0}), y1 = std::min({clip.y1, box.y1, target.height()});
    // the ink's box centred in the tile
    int pen = box.x0 + (w - (ink.right - ink.left)) / 2 - ink.left;
    const int baseline = box.y0 + (h - (ink.top - ink.bottom)) / 2 - ink.bottom;
    const float cr = std::clamp(color.r, 0.0f, 1.0f) * 255.0f, cg = std::clamp(color.g, 0.0f, 1.0f) * 255.0f,
                cb = std::clamp(color.b, 0.0f, 1.0f) * 255.0f;
    Color32* pixels = target.data();
    for (char32_t ch : chars) {
        const GlyphBitmap* g = GlyphRaster::Glyph(ch, px, true);
        if (!g) continue;
        for (int gy = 0; gy < g->rows; ++gy) {
            const int y = baseline + g->top - 1 - gy;
            if (y < y0 || y >= y1) continue;
            Color32* row = pixels + static_cast<ptrdiff_t>(y) * target.width();
            for (int gx = 0; gx < g->width; ++gx) {
                const int x = pen + g->left + gx;
                const uint8_t cover = g->coverage[static_cast<size_t>(gy) * g->stride + gx];
                if (x < x0 || x >= x1 || cover == 0) continue;
                const float a = color.a * (cover / 255.0f), keep = 1.0f - a;
                Color32& d = row[x];
                d.r = static_cast<uint8_t>(cr * a + d.r * keep + 0.5f);
                d.g = static_cast<uint8_t>(cg * a + d.g * keep + 0.5f);
                d.b = static_cast<uint8_t>(cb * a + d.b * keep + 0.5f);
                d.a = static_cast<uint8_t>(255.0f * a + d.a * keep + 0.5f);
            }
        }
        pen += g->advance;
    }
}

}  // namespace platform
