// ShareSheet: the system's share sheet, for a text, a link or a picture. The player chooses an app in it
// (or closes it); the result comes back on the main thread.
//
//   ShareSheet::Current().Share({.subject = "Join me", .text = "...", .url = link},
//                               [](ShareResult result, const std::string& app) { ... });
//
// The local stand-in ("ShareSheet" in script documents) keeps every request (requests(), pictures
// included) and answers "Share" as scripted: an answer {"app": name} is Shared through that app (the
// default: "Messages"), a cancel is NotShared, a failure Unknown.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/Picture.h"
#include "platform/services/ServiceStandIn.h"

namespace platform::services {

enum class ShareResult { Unknown = 0, Shared = 1, NotShared = 2 };

struct ShareRequest {
    std::string subject;
    std::string text;
    std::string url;
    std::shared_ptr<const Picture> picture;  // none for a text or a link
    std::string type = "text/plain";         // the content type ("image/png" for a picture)
};

class ShareSheet {
  public:
    using Done = std::function<void(ShareResult result, const std::string& app)>;
    virtual ~ShareSheet() = default;
    static ShareSheet& Current();

    // Opens the sheet; `done` (may be empty) gets the result and the chosen app's name ("" when none).
    virtual void Share(ShareRequest request, Done done) = 0;
};

class ShareSheetStandIn : public ShareSheet, public ServiceStandIn {
  public:
    ShareSheetStandIn() : ServiceStandIn("ShareSheet") {}
    static ShareSheetStandIn& Current();

    void Share(ShareRequest request, Done done) override;
    const std::vector<ShareRequest>& requests() const { return requests_; }

  private:
    std::vector<ShareRequest> requests_;
};

}  // namespace platform::services
