// VIPLevelImageControl: the VIP level shown as an icon or a banner, with its name. Without a name label
// the name comes from a text fetcher, fetched again when the level's name is asked.
#pragma once

#include <cstdint>

#include "content/MultiLanguageFetcher.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

enum class VipLevelKey : int32_t { Icon = 0, Banner = 1 };

class VIPLevelImageControl : public platform::Component {
  public:
    platform::Ref<platform::Image> TargetImage;
    VipLevelKey Key = VipLevelKey::Icon;
    platform::Ref<platform::Text> TargetName;
    platform::Ref<MultiLanguageFetcher> TargetMultilanguageKey;

    int32_t VIPLevel() const { return _VIPLevel; }
    void VIPLevel(int32_t level) { _VIPLevel = level; }
    // The name follows the fetcher's key; the level given is not needed for it.
    void VIPLevelName(int32_t) {
        if (!TargetName && TargetMultilanguageKey) TargetMultilanguageKey->ReFetch();
    }

  private:
    int32_t _VIPLevel = 1;
};
