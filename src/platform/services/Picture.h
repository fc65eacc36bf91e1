// Picture: a texture that keeps its pixels, for what reads, makes or sends pictures (the gallery, the
// screen capture, uploads): decoding PNG and JPEG files, reading and writing blocks of pixels, scaling with
// bilinear filtering, quarter turns, and encoding as PNG or JPEG.
//
//   auto picture = Picture::Decode(bytes);                 // null when the bytes are no PNG or JPEG
//   auto small = picture->ScaledBilinear(256, 128);
//   std::vector<uint8_t> jpeg = small->EncodeToJPG(75);
//
// Pixels are 8-bit RGBA, stored row by row; rows and columns count from the lower-left corner (row 0 is
// the bottom row), as the engine addresses textures. Files keep their top row first; decoding and
// encoding turn the order round.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/Texture.h"

namespace platform {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

class Picture : public Texture {
  public:
    // Decoded files may not exceed this many pixels on either side (a bigger header is refused, not
    // allocated).
    static constexpr int kMaxSide = 8192;

    // A picture of `width` by `height` pixels, all transparent black.
    Picture(std::string name, int width, int height);
    static std::shared_ptr<Picture> Create(std::string name, int width, int height);
    // A PNG or a JPEG file (told apart by its first bytes); null when it is neither or cannot be read.
    static std::shared_ptr<Picture> Decode(std::span<const uint8_t> bytes, std::string name = "");
    // Replaces size and pixels with the decoded file; false (and nothing changed) when it cannot be read.
    bool LoadImage(std::span<const uint8_t> bytes);
    // A new size with every pixel transparent black.
    void Reinitialize(int width, int height);

    // ---- pixels ----
    // Out-of-range reads give transparent black; out-of-range writes do nothing.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    // A block of `blockWidth` by `blockHeight` pixels whose lower-left corner is (x, y), row by row from
    // its bottom row; empty when the block does not lie inside the picture.
    std::vector<Color32> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    // Writes such a block; false (nothing written) when it does not fit or `block` has the wrong size.
    bool SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> block);
    const std::vector<Color32>& pixels() const { return pixels_; }
    // The pixels for writing in place (row by row from the bottom row), as drawing fills them.
    Color32* data() { return pixels_.data(); }
    void Fill(Color32 color);
    // Only the rows [y0, y1) (brought inside the picture).
    void FillRows(int y0, int y1, Color32 color);

    // ---- new pictures ----
    std::shared_ptr<Picture> Copy() const;
    // A copy of `width` by `height` pixels, each sampled between the four nearest source pixels.
    std::shared_ptr<Picture> ScaledBilinear(int width, int height) const;
    // A quarter turn: counter-clockwise, the source's top row becomes the first column and its bottom row
    // the last; clockwise, the other way round.
    std::shared_ptr<Picture> RotatedQuarter(bool clockwise) const;

    // ---- encoding (empty on failure) ----
    std::vector<uint8_t> EncodeToPNG() const;
    // The same picture compressed for speed over size (about a quarter larger): for the run's own
    // snapshots, written while the frames go on.
    std::vector<uint8_t> EncodeToPNGQuickly() const;
    // RGB at `quality` (1 to 100; other values are brought into that range); alpha is dropped.
    std::vector<uint8_t> EncodeToJPG(int quality = 75) const;

  private:
    std::vector<Color32> pixels_;
};

}  // namespace platform
