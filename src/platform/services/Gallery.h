// Gallery: the phone's picture gallery. The picker lets the player choose one picture and gives its path;
// saving writes a picture as PNG into the app's gallery folder.
//
//   Gallery::Current().PickImage("Select a PNG image", "image/png", [](const std::string& path) {
//       if (auto picture = Gallery::LoadImageAtPath(path, 512)) ...
//   });
//
// Here the gallery is the folder "DCIM/GlixSlots" under the data folder. The local stand-in ("Gallery" in
// script documents) answers "PickImage" as scripted: an answer {"path": ...} is the picked picture, a
// cancel, a failure or no script gives "" (the player picked nothing). Tests offer a picture with
// Offer(picture), which writes it into the gallery and queues it as the next pick.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services/Picture.h"
#include "platform/services/ServiceStandIn.h"

namespace platform::services {

class Gallery {
  public:
    using Picked = std::function<void(const std::string& path)>;
    virtual ~Gallery() = default;
    static Gallery& Current();

    // The picker for one picture of `mimeType`; `done` gets its path, or "" when none was picked.
    virtual void PickImage(std::string title, std::string mimeType, Picked done) = 0;
    // Writes `picture` as PNG to GalleryFolder() + "/" + fileName, making the folder when missing. A name
    // that is empty or holds a folder part ("/", "\", "..") is refused; false when nothing was written.
    virtual bool SavePicture(const Picture& picture, const std::string& fileName) = 0;

    // The gallery folder: "DCIM/GlixSlots" under the data folder.
    static std::string GalleryFolder();
    // The picture of the file at `path`, scaled down (bilinear, aspect kept) so that its larger side is at
    // most `maxSize` pixels (-1: any size); null when the file is missing or no PNG or JPEG.
    static std::shared_ptr<Picture> LoadImageAtPath(const std::string& path, int maxSize = -1);
};

class GalleryStandIn : public Gallery, public ServiceStandIn {
  public:
    GalleryStandIn() : ServiceStandIn("Gallery") {}
    static GalleryStandIn& Current();

    void PickImage(std::string title, std::string mimeType, Picked done) override;
    bool SavePicture(const Picture& picture, const std::string& fileName) override;

    // Writes `picture` into the gallery as `fileName` and queues its path as the next pick's answer;
    // returns the path.
    std::string Offer(const Picture& picture, const std::string& fileName = "offered.png");
};

}  // namespace platform::services
