/*
 * Holds an RGBA picture in memory, reads it from PNG or JPEG, writes both, and makes copied,
 * scaled and turned pictures. The pixels lie in one vector, bottom row first, with pixel (x, y) at
 * y * width() + x; image files run from the top row down, so decoders and encoders flip the rows.
 * The size kept by Texture and the length of the vector must change together, as the pixel methods
 * index by that size. libjpeg reports errors by a long jump, which decides where the JPEG helpers
 * keep their buffers.
 */
#include "platform/services/Picture.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace platform {

namespace {

// Decoders fill this and not the Picture, so a failed LoadImage leaves the old size and pixels as
// they were.
struct PictureFile {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // bottom row first
};

bool PictureIsPng(std::span<const uint8_t> bytes) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The length is tested first, so that shorter input is not read past its end.
    return bytes.size() >= 8 && std::memcmp(bytes.data(), signature, 8) == 0;
}

bool PictureIsJpeg(std::span<const uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff;
}

// Applied to the sizes in the file's header before pixel memory is reserved, so that a small file
// claiming a huge picture is turned away cheaply.
bool PictureSizeAllowed(long width, long height) {
    return width > 0 && height > 0 && width <= Picture::kMaxSide && height <= Picture::kMaxSide;
}

bool DecodePictureFromPng(std::span<const uint8_t> bytes, PictureFile& out) {
    png_image image;
    // libpng's simplified interface expects a zeroed struct with only the version set before
    // reading begins.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
    if (!PictureSizeAllowed(image.width, image.height)) {
        // Once reading has begun the image owns libpng state, which must be released when leaving
        // before the read is finished.
        png_image_free(&image);
        return false;
    }
    // Makes libpng convert grey, palette and RGB files to four 8-bit channels. The bytes go
    // straight into Color32, so its layout must stay r, g, b, a.
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels.assign(static_cast<size_t>(out.width) * out.height, Color32{});
    // A negative stride stores the rows bottom-up, the picture's own order.
    const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), stride, nullptr)) {
        png_image_free(&image);
        return false;
    }
    return true;
}

// `base` must stay the first member: libjpeg is given a pointer to it, and the error exit casts
// that pointer back to the whole struct.
struct PictureJpegError {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// libjpeg requires that this does not return; its default handler ends the process. The jump lands
// in the setjmp of the helper that was running.
void PictureJpegErrorExit(j_common_ptr info) {
    std::longjmp(reinterpret_cast<PictureJpegError*>(info->err)->jump, 1);
}

// Replaces the default, which prints messages to stderr.
void PictureJpegQuiet(j_common_ptr) {}

// Every object that outlives a failed decode is made before setjmp, so that the jump back skips no
// destructor.
bool DecodePictureFromJpeg(std::span<const uint8_t> bytes, PictureFile& out, std::vector<uint8_t>& row) {
    jpeg_decompress_struct info;
    PictureJpegError error;
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = PictureJpegErrorExit;
    error.base.output_message = PictureJpegQuiet;
    // Zero on the first pass; an error in a later libjpeg call comes back here with 1, and the
    // helper cleans up and reports failure.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !PictureSizeAllowed(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Has to stand between reading the header and starting: it asks for three bytes per pixel, as
    // `row` is sized for, also from a grey file.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.pixels.assign(static_cast<size_t>(out.width) * out.height, Color32{});
    row.assign(static_cast<size_t>(out.width) * 3, 0);
    // jpeg_read_scanlines advances output_scanline, which ends the loop.
    while (info.output_scanline < info.output_height) {
        const int fileRow = static_cast<int>(info.output_scanline);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        // Flips the rows: with a height of 4, file row 0 goes to row 3 and file row 3 to row 0.
        Color32* target = out.pixels.data() + static_cast<size_t>(out.height - 1 - fileRow) * out.width;
        // JPEG has no alpha, so each pixel becomes opaque.
        for (int x = 0; x < out.width; ++x) target[x] = {row[x * 3], row[x * 3 + 1], row[x * 3 + 2], 255};
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool DecodePictureFile(std::span<const uint8_t> bytes, PictureFile& out) {
    // The leading bytes decide the format; a file name or extension plays no part.
    if (PictureIsPng(bytes)) return DecodePictureFromPng(bytes, out);
    if (PictureIsJpeg(bytes)) {
        // `row` and `decoded` live in this frame, outside the reach of the error jump, so they are
        // destroyed normally after a failure too.
        std::vector<uint8_t> row;
        PictureFile decoded;
        if (!DecodePictureFromJpeg(bytes, decoded, row)) return false;
        out = std::move(decoded);
        return true;
    }
    return false;
}

// The row buffer, output pointer and size belong to the caller, so an error jump inside cannot
// lose them or skip a destructor.
bool EncodePictureToJpeg(int width, int height, const std::vector<Color32>& pixels, int quality,
                         std::vector<uint8_t>& row, unsigned char*& buffer, unsigned long& size) {
    jpeg_compress_struct info;
    PictureJpegError error;
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = PictureJpegErrorExit;
    error.base.output_message = PictureJpegQuiet;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Reads in_color_space, so it follows that assignment; it also sets a default quality, so
    // jpeg_set_quality must come after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    row.assign(static_cast<size_t>(width) * 3, 0);
    while (info.next_scanline < info.image_height) {
        const int fileRow = static_cast<int>(info.next_scanline);
        // The file wants the top row first, which is the last one in memory.
        const Color32* source = pixels.data() + static_cast<size_t>(height - 1 - fileRow) * width;
        for (int x = 0; x < width; ++x) {
            // Alpha is dropped and not blended, so a transparent pixel is written with its bare
            // colour.
            row[x * 3] = source[x].r;
            row[x * 3 + 1] = source[x].g;
            row[x * 3 + 2] = source[x].b;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

Picture::Picture(std::string name, int width, int height) : Texture(std::move(name), width, height) {
    // The member functions are used, not the parameters of the same name, so the vector matches
    // the size Texture holds.
    pixels_.assign(static_cast<size_t>(this->width()) * this->height(), Color32{});
}

std::shared_ptr<Picture> Picture::Create(std::string name, int width, int height) {
    return std::make_shared<Picture>(std::move(name), width, height);
}

std::shared_ptr<Picture> Picture::Decode(std::span<const uint8_t> bytes, std::string name) {
    auto picture = Create(std::move(name), 0, 0);
    if (!picture->LoadImage(bytes)) return nullptr;
    return picture;
}

bool Picture::LoadImage(std::span<const uint8_t> bytes) {
    PictureFile file;
    if (!DecodePictureFile(bytes, file)) return false;
    setSize(file.width, file.height);
    pixels_ = std::move(file.pixels);
    return true;
}

void Picture::Reinitialize(int width, int height) {
    // The old content is discarded and not rescaled; afterwards each pixel is Color32{}.
    setSize(width, height);
    pixels_.assign(static_cast<size_t>(this->width()) * this->height(), Color32{});
}

// ---- pixels ----

Color32 Picture::GetPixel(int x, int y) const {
    // Outside the picture a read gives Color32{} and SetPixel does nothing, so callers may run
    // over the edge.
    if (x < 0 || y < 0 || x >= width() || y >= height()) return {};
    return pixels_[static_cast<size_t>(y) * width() + x];
}

void Picture::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    pixels_[static_cast<size_t>(y) * width() + x] = color;
}

std::vector<Color32> Picture::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    // Comparing with width() - x avoids the sum x + blockWidth, which could overflow. A block is
    // never clipped: at x = 8 in a width of 10, a block 2 wide is returned and one 3 wide gives an
    // empty vector.
    if (x < 0 || y < 0 || blockWidth <= 0 || blockHeight <= 0 || blockWidth > width() - x || blockHeight > height() - y)
        return {};
    std::vector<Color32> block;
    block.reserve(static_cast<size_t>(blockWidth) * blockHeight);
    for (int row = 0; row < blockHeight; ++row) {
        auto first = pixels_.begin() + static_cast<ptrdiff_t>(y + row) * width() + x;
        block.insert(block.end(), first, first + blockWidth);
    }
    return block;
}

bool Picture::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> block) {
    // The checks come before the first write, so a refused block, also one with the wrong number
    // of colours, changes nothing.
    if (x < 0 || y < 0 || blockWidth <= 0 || blockHeight <= 0 || blockWidth > width() - x ||
        blockHeight > height() - y || block.size() != static_cast<size_t>(blockWidth) * blockHeight)
        return false;
    for (int row = 0; row < blockHeight; ++row) {
        std::copy_n(block.begin() + static_cast<ptrdiff_t>(row) * blockWidth, blockWidth,
                    pixels_.begin() + static_cast<ptrdiff_t>(y + row) * width() + x);
    }
    return true;
}

// Aligned to a cache line, so that its loop never straddles two: the drawing benchmark measures its
// frames against this fill, which would otherwise be faster or slower by a tenth from build to build as
// the code before it grows.
__attribute__((aligned(64))) void Picture::Fill(Color32 color) {
    std::fill(pixels_.begin(), pixels_.end(), color);
}

// Aligned to a cache line as Fill is: a band of the frame is laid with it before its drawing.
__attribute__((aligned(64))) void Picture::FillRows(int y0, int y1, Color32 color) {
    // The range is half open and clipped: with a height of 10, rows -3 to 4 fill rows 0 to 3.
    y0 = std::max(y0, 0);
    y1 = std::min(y1, height());
    // Also catches reversed ranges, for which the fill would start behind its end.
    if (y0 >= y1) return;
    const auto w = static_cast<ptrdiff_t>(width());
    std::fill(pixels_.begin() + y0 * w, pixels_.begin() + y1 * w, color);
}

// ---- new pictures ----

std::shared_ptr<Picture> Picture::Copy() const {
    auto copy = Create(name(), width(), height());
    copy->pixels_ = pixels_;
    return copy;
}

std::shared_ptr<Picture> Picture::ScaledBilinear(int targetWidth, int targetHeight) const {
    auto scaled = Create(name(), targetWidth, targetHeight);
    // There is no source pixel to sample, so the result keeps the requested size with each pixel
    // Color32{}.
    if (width() == 0 || height() == 0) return scaled;
    // Pixel centres are matched: target pixel x samples the source at (x + 0.5) * sw / tw - 0.5.
    const double stepX = static_cast<double>(width()) / std::max(1, scaled->width());
    // The floor of 1 prevents a division by zero when a target side is 0; the loops then do not
    // run.
    const double stepY = static_cast<double>(height()) / std::max(1, scaled->height());
    for (int ty = 0; ty < scaled->height(); ++ty) {
        // From 4 rows to 2 the step is 2, so the samples lie at 0.5 and 2.5, halfway between two
        // rows. From 2 rows to 4 the first would lie at -0.25, which the clamp moves to 0.
        const double sy = std::clamp((ty + 0.5) * stepY - 0.5, 0.0, static_cast<double>(height() - 1));
        const int y0 = static_cast<int>(sy);
        // On the last row both neighbours are the same row, so nothing beyond the picture is read.
        const int y1 = std::min(y0 + 1, height() - 1);
        const double fy = sy - y0;
        for (int tx = 0; tx < scaled->width(); ++tx) {
            const double sx = std::clamp((tx + 0.5) * stepX - 0.5, 0.0, static_cast<double>(width() - 1));
            const int x0 = static_cast<int>(sx);
            const int x1 = std::min(x0 + 1, width() - 1);
            const double fx = sx - x0;
            const Color32 a = GetPixel(x0, y0), b = GetPixel(x1, y0), c = GetPixel(x0, y1), d = GetPixel(x1, y1);
            // Blends along x in both rows, then between the rows. The weights add up to 1, so the
            // rounded result stays within 0 to 255. Alpha is mixed like a colour, without
            // weighting the colours by it.
            auto mix = [&](uint8_t Color32::*channel) {
                const double bottom = (a.*channel) * (1 - fx) + (b.*channel) * fx;
                const double top = (c.*channel) * (1 - fx) + (d.*channel) * fx;
                return static_cast<uint8_t>(std::lround(bottom * (1 - fy) + top * fy));
            };
            scaled->SetPixel(tx, ty, {mix(&Color32::r), mix(&Color32::g), mix(&Color32::b), mix(&Color32::a)});
        }
    }
    return scaled;
}

std::shared_ptr<Picture> Picture::RotatedQuarter(bool clockwise) const {
    const int w = width(), h = height();
    // The sides swap, so a 3 x 2 picture becomes 2 x 3.
    auto turned = Create(name(), h, w);
    for (int v = 0; v < h; ++v) {
        for (int u = 0; u < w; ++u) {
            const Color32 c = pixels_[static_cast<size_t>(v) * w + u];
            // In that 3 x 2 picture the bottom-left pixel (0, 0) goes to (0, 2), the top left,
            // when turned clockwise, and to (1, 0), the bottom right, otherwise.
            if (clockwise)
                turned->SetPixel(v, w - 1 - u, c);
            else
                turned->SetPixel(h - 1 - v, u, c);
        }
    }
    return turned;
}

// ---- encoding ----

namespace {
std::vector<uint8_t> PictureEncodePng(const Picture& picture, uint32_t flags) {
    // An empty vector stands for failure in both encoders, and a picture without pixels is treated
    // the same way.
    if (picture.width() == 0 || picture.height() == 0) return {};
    const std::vector<Color32>& pixels = picture.pixels();
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.flags = flags;
    image.width = static_cast<png_uint_32>(picture.width());
    image.height = static_cast<png_uint_32>(picture.height());
    image.format = PNG_FORMAT_RGBA;
    // Negative, so that libpng takes the last row in memory as the top one. The macro uses the
    // width and format, which must be set before it.
    const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    // Compressed once, into room for the largest stream the picture can make (asking for the size first
    // compressed the whole picture twice).
    std::vector<uint8_t> bytes(PNG_IMAGE_PNG_SIZE_MAX(image));
    // Goes in as the room available and comes back as the bytes written, or as the bytes needed
    // when the room was too small.
    png_alloc_size_t size = bytes.size();
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), stride, nullptr)) {
        if (size <= bytes.size()) return {};  // a failure, not a lack of room
        // Reached only when libpng asked for more room than there was; the second try gets exactly
        // that much.
        bytes.resize(size);
        if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), stride, nullptr)) return {};
    }
    // Cuts the worst-case room down to the real length of the stream.
    bytes.resize(size);
    return bytes;
}
}  // namespace

std::vector<uint8_t> Picture::EncodeToPNG() const {
    return PictureEncodePng(*this, 0);
}

std::vector<uint8_t> Picture::EncodeToPNGQuickly() const {
    // The flag makes libpng favour speed over a small file; the decoded pixels are the same.
    return PictureEncodePng(*this, PNG_IMAGE_FLAG_FAST);
}

std::vector<uint8_t> Picture::EncodeToJPG(int quality) const {
    if (width() == 0 || height() == 0) return {};
    std::vector<uint8_t> row;
    // Starting from null makes jpeg_mem_dest allocate the buffer with malloc, which is why it is
    // released with std::free and copied into a vector first.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool encoded =
        EncodePictureToJpeg(width(), height(), pixels_, std::clamp(quality, 1, 100), row, buffer, size);
    std::vector<uint8_t> bytes;
    if (encoded && buffer) bytes.assign(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

}  // namespace platform
