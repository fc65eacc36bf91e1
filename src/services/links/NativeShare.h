// The share sheet's text pack and the component that opens the system's share sheet with the pack that
// another component prepared (the referral page prepares its invite link this way).
#pragma once

#include <functional>
#include <string>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/services/ShareSheet.h"

struct ShareTextPack {
    std::string subject;
    std::string content;
    std::string url;
    // The share sheet's result and the name of the app the player chose.
    std::function<void(platform::services::ShareResult, const std::string&)> callBack;
};
class ShareTextPackEvent : public Event<ShareTextPack> {};

class NativeShareCtrl : public platform::Component {
  public:
    ShareTextPack pack;

    void SaveShareTextPackData(const ShareTextPack& value) { pack = value; }
    // Opens the share sheet with the kept pack's subject, text and link; the result goes to its callback.
    void ShareOwnLink();
};
