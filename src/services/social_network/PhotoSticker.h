// PhotoSticker: a picture loader for players' pictures (rank rows, friends). An empty value shows the
// basic picture; a picture id shows the packaged avatar of that id ("Avatar_<id>"); an address is loaded
// over the network, only when it is http or https (any other address shows the basic picture), and is
// shown once it arrives. A value set while the loader's object is inactive is loaded when it next
// becomes active.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Image;
class Sprite;
}  // namespace platform

class PhotoSticker : public platform::Component {
  public:
    static constexpr int kLoadTimeoutSeconds = 20;

    platform::Ref<platform::Image> _image;
    std::shared_ptr<platform::Sprite> _basicSprite;

    const std::string& PhotoStickerUrl() const { return _url; }
    void PhotoStickerUrl(const std::string& value);
    // The address or id that is shown (or loading); "" for the basic picture.
    const std::string& shown() const { return _shown; }

  protected:
    void OnEnable() override;

  private:
    void Load();
    platform::Routine LoadAddress(std::string url);
    std::string _url;
    std::string _shown;
    bool _pending = false;
};
