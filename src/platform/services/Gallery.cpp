#include "platform/services/Gallery.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/app/Application.h"
#include "platform/services/Services.h"

namespace platform::services {

namespace {

// Accepts a single path component, since the name is appended to the folder as it stands: "a.png"
// passes, "..", "a/b.png" and "a\b.png" do not. A zero byte is refused because file calls that
// take C strings would end the name there.
bool GalleryPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

Gallery& Gallery::Current() {
    return Services::Get<Gallery>([] { return std::make_unique<GalleryStandIn>(); });
}

std::string Gallery::GalleryFolder() {
    return Application::persistentDataPath() + "/DCIM/GlixSlots";
}

std::shared_ptr<Picture> Gallery::LoadImageAtPath(const std::string& path, int maxSize) {
    if (path.empty()) return nullptr;
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto picture = Picture::Decode(bytes, std::filesystem::path(path).stem().string());
    // A limit of zero or less means no limit; a failed decode leaves here too, as null.
    if (!picture || maxSize <= 0) return picture;
    const int larger = std::max(picture->width(), picture->height());
    if (larger <= maxSize) return picture;
    // One factor for both sides keeps the aspect: 1000 x 600 with a limit of 512 gives 0.512, so
    // 512 x 307.
    const double scale = static_cast<double>(maxSize) / larger;
    // The floor of 1 keeps thin pictures alive: a side of 1 scaled by 0.256 would round to 0.
    const int w = std::max(1, static_cast<int>(std::lround(picture->width() * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(picture->height() * scale)));
    return picture->ScaledBilinear(w, h);
}

GalleryStandIn& GalleryStandIn::Current() {
    // The reference cast throws std::bad_cast when the current gallery is another implementation.
    return dynamic_cast<GalleryStandIn&>(Gallery::Current());
}

void GalleryStandIn::PickImage(std::string title, std::string mimeType, Picked done) {
    Record("PickImage", {{"title", title}, {"mimeType", mimeType}});
    Deliver(NextReply("PickImage", StandInReply::Cancel()), [done](const StandInReply& reply) {
        if (!done) return;
        // Stays empty unless the reply is an answer with text under "path", so a malformed answer
        // reads as no pick.
        std::string path;
        if (reply.answered() && reply.value.is_object() && reply.value.contains("path") &&
            reply.value["path"].is_string())
            path = reply.value["path"].get<std::string>();
        done(path);
    });
}

bool GalleryStandIn::SavePicture(const Picture& picture, const std::string& fileName) {
    // Recorded before the name is checked, so a refused save shows up in the record as well.
    Record("SavePicture", {{"fileName", fileName}, {"width", picture.width()}, {"height", picture.height()}});
    if (!GalleryPlainFileName(fileName)) return false;
    std::error_code error;
    std::filesystem::create_directories(GalleryFolder(), error);
    if (error) return false;
    const std::vector<uint8_t> png = picture.EncodeToPNG();
    // Leaving before the file is opened keeps an existing file of that name from being truncated
    // for nothing.
    if (png.empty()) return false;
    std::ofstream out(GalleryFolder() + "/" + fileName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

std::string GalleryStandIn::Offer(const Picture& picture, const std::string& fileName) {
    std::error_code error;
    std::filesystem::create_directories(GalleryFolder(), error);
    const std::string path = GalleryFolder() + "/" + fileName;
    const std::vector<uint8_t> png = picture.EncodeToPNG();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    Script("PickImage", StandInReply::Answer({{"path", path}}));
    return path;
}

}  // namespace platform::services
