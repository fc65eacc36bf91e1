// ApplicationVersion: shows the app's version with the build number when its scene starts, and opens
// the feedback page. A version "2.3.1" (or "store_2.3.1": a prefix up to the first "_" is dropped) with
// build number 0 shows "Version : 2.3.1.0" and "Version : 2.3.1.0.apk", and raises "2.3.1.0".
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Text;
}

class ApplicationVersion : public platform::Component {
  public:
    // The feedback page unless the scene sets another.
    static constexpr const char* kDefaultFeedBackUrl = "https://www.glixslots.com/";

    // ---- fields ----
    platform::Ref<platform::Text> VersionCodeType;  // optional: the version with the ".apk" ending
    platform::Ref<platform::Text> VersionCode;      // optional: the version
    StringEvent _OnVersion;
    std::string _url = kDefaultFeedBackUrl;  // the feedback web page (a setting)

    // CurrentBundleVersion's code as a decimal number; 0 when it is not one.
    int32_t GetBuildCode() const;
    // Opens _url in the system's browser.
    void FeedBack();

  protected:
    void Start() override;
};
