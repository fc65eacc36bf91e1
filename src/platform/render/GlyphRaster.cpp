/*
 * Turns a character, pixel size and weight into a coverage bitmap through FreeType and keeps the
 * result in one cache shared by the whole process. A request that misses the cache picks a face,
 * sets its size, renders, copies the pixels out and stores them. The library, faces, cache and
 * hold count sit in one state object behind one mutex; the public calls take the lock, while the
 * state's own methods expect it to be held already. Fonts load on first need, and a failed load is
 * not tried again.
 */
#include "platform/render/GlyphRaster.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "platform/core/Log.h"

namespace platform {

namespace {

// DejaVu Sans regular and bold draw the Latin, Greek and Cyrillic texts; the characters they lack (the
// Chinese texts: hall names, the Chinese language tables and entries) come from WenQuanYi Zen Hei
// (fonts-wqy-zenhei), in one weight.
constexpr int kGlyphFaceCount = 3;
constexpr int kGlyphFallbackFace = 2;
constexpr const char* kGlyphFacePaths[kGlyphFaceCount] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
};

struct GlyphRasterState {
    std::mutex mutex;
    bool tried = false;
    FT_Library library = nullptr;
    FT_Face faces[kGlyphFaceCount] = {};
    int faceSize[kGlyphFaceCount] = {};
    std::unordered_map<uint64_t, GlyphBitmap> glyphs;  // nodes: a glyph stays where it is as others come
    int holds = 0;
    uint64_t emptied = 0;  // times the cache was emptied

    // Faces go before the library, because FT_Done_FreeType also destroys the faces it still owns
    // and releasing them afterwards would touch freed memory.
    ~GlyphRasterState() {
        for (FT_Face f : faces)
            if (f) FT_Done_Face(f);
        if (library) FT_Done_FreeType(library);
    }

    void Load() {
        if (tried) return;
        tried = true;
        if (FT_Init_FreeType(&library) != 0) {
            library = nullptr;
            Log::Warning("GlyphRaster: FreeType did not start; texts draw as blocks");
            return;
        }
        for (int i = 0; i < kGlyphFaceCount; ++i)
            if (FT_New_Face(library, kGlyphFacePaths[i], 0, &faces[i]) != 0) faces[i] = nullptr;
        if (!faces[0]) Log::Warning("GlyphRaster: no DejaVu Sans face (fonts-dejavu-core); texts draw as blocks");
        if (!faces[kGlyphFallbackFace])
            Log::Warning("GlyphRaster: no WenQuanYi Zen Hei face (fonts-wqy-zenhei); Chinese texts draw as '?'");
    }

    // Bold falls back to the regular face when the bold one did not load.
    FT_Face FaceAt(int pixelSize, bool bold) { return SizedFace(bold && faces[1] ? 1 : 0, pixelSize); }
    FT_Face FallbackAt(int pixelSize) { return SizedFace(kGlyphFallbackFace, pixelSize); }

    FT_Face SizedFace(int index, int pixelSize) {
        Load();
        FT_Face face = faces[index];
        if (!face) return nullptr;
        // A face carries one current size, so it is set again only when the request differs from
        // the last one.
        if (faceSize[index] != pixelSize) {
            if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return nullptr;
            faceSize[index] = pixelSize;
        }
        return face;
    }
};

GlyphRasterState& GlyphRasterShared() {
    static GlyphRasterState state;
    return state;
}

// Clamping comes before the key is built, so sizes 400 and 1000 share one entry.
int GlyphRasterClampSize(int pixelSize) {
    return std::clamp(pixelSize, 1, GlyphRaster::kMaxPixelSize);
}

}  // namespace

const GlyphBitmap* GlyphRaster::Glyph(char32_t ch, int pixelSize, bool bold) {
    auto& s = GlyphRasterShared();
    std::lock_guard lock(s.mutex);
    pixelSize = GlyphRasterClampSize(pixelSize);
    // The size and weight fill the low 24 bits: at most 400 * 2 + 1 = 801, so they never run into
    // the character. 'A' at 24 bold gives 0x41000031.
    uint64_t key = (static_cast<uint64_t>(ch) << 24) | (static_cast<uint64_t>(pixelSize) << 1) | (bold ? 1u : 0u);
    if (auto it = s.glyphs.find(key); it != s.glyphs.end()) return &it->second;
    FT_Face face = s.FaceAt(pixelSize, bold);
    if (!face) return nullptr;
    // bounded (many sizes of many characters), unless glyphs returned before are held
    if (s.glyphs.size() > kCacheBound && s.holds == 0) {
        // Emptying happens before the new glyph is stored, so the pointer returned below outlives
        // it.
        s.glyphs.clear();
        ++s.emptied;
    }
    GlyphBitmap out;
    FT_UInt index = FT_Get_Char_Index(face, ch);
    // Index 0 means the face lacks the character. A space is exempt, so it can't turn into a
    // visible '?'.
    if (index == 0 && ch != U' ') {
        FT_Face fallback = s.FallbackAt(pixelSize);
        FT_UInt there = fallback ? FT_Get_Char_Index(fallback, ch) : 0;
        if (there != 0) {
            face = fallback;
            index = there;
        } else {
            index = FT_Get_Char_Index(face, U'?');
        }
    }
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) == 0) {
        FT_GlyphSlot slot = face->glyph;
        out.width = static_cast<int>(slot->bitmap.width);
        out.rows = static_cast<int>(slot->bitmap.rows);
        out.left = slot->bitmap_left;
        out.top = slot->bitmap_top;
        // Advances are in 1/64 pixel and round to nearest: 864 (13.5 pixels) gives 14.
        out.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        if (slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && out.width > 0 && out.rows > 0) {
            // A width of 13 gives a stride of 16.
            out.stride = (out.width + 3) / 4 * 4;
            out.coverage.assign(static_cast<size_t>(out.stride) * out.rows, 0);
            for (int y = 0; y < out.rows; ++y)
                std::copy_n(slot->bitmap.buffer + static_cast<ptrdiff_t>(y) * slot->bitmap.pitch, out.width,
                            out.coverage.begin() + static_cast<ptrdiff_t>(y) * out.stride);
        } else {
            // A glyph without ink, such as a space, keeps its advance but has no coverage.
            out.width = out.rows = 0;
        }
    }
    // A glyph that failed to load is stored too, empty and with advance 0.
    return &s.glyphs.emplace(key, std::move(out)).first->second;
}

int GlyphRaster::LineHeight(int pixelSize, bool bold) {
    auto& s = GlyphRasterShared();
    std::lock_guard lock(s.mutex);
    FT_Face face = s.FaceAt(GlyphRasterClampSize(pixelSize), bold);
    // Rounds up, so lines don't overlap by a fraction: 1793/64 gives 29.
    return face ? static_cast<int>((face->size->metrics.height + 63) >> 6) : 0;
}

int GlyphRaster::Ascender(int pixelSize, bool bold) {
    auto& s = GlyphRasterShared();
    std::lock_guard lock(s.mutex);
    FT_Face face = s.FaceAt(GlyphRasterClampSize(pixelSize), bold);
    return face ? static_cast<int>((face->size->metrics.ascender + 63) >> 6) : 0;
}

GlyphRaster::Hold::Hold() {
    auto& s = GlyphRasterShared();
    std::lock_guard lock(s.mutex);
    ++s.holds;
}

GlyphRaster::Hold::~Hold() {
    // Ending the last hold frees nothing by itself; the next cache miss does the emptying.
    auto& s = GlyphRasterShared();
    std::lock_guard lock(s.mutex);
    --s.holds;
}

uint64_t GlyphRaster::emptied() {
    auto& s = GlyphRasterShared();
    std::lock_guard lock(s.mutex);
    return s.emptied;
}

size_t GlyphRaster::cachedCount() {
    auto& s = GlyphRasterShared();
    std::lock_guard lock(s.mutex);
    return s.glyphs.size();
}

bool GlyphRaster::available() {
    auto& s = GlyphRasterShared();
    std::lock_guard lock(s.mutex);
    s.Load();
    return s.faces[0] != nullptr;
}

}  // namespace platform
