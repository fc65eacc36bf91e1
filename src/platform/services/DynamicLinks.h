// The dynamic-link service: short links made from a deep link (a task that ends on a background thread;
// its ending is handed to the main thread before the caller hears of it), and the links the app was
// opened through, handed to link listeners.
//
//   ShortLinkRequest request;
//   request.link = "https://social.example/page?invitedby=123"; request.domainUriPrefix = "https://ex.page.link";
//   DynamicLinks::Current().GetShortLink(request, [](const ShortLinkResult& r) { ... on the main thread ... });
//   int id = DynamicLinks::Current().AddLinkListener([](const std::string& url) { ... });
//
// The stand-in answers GetShortLink from its "GetShortLink" reply: an answer {"shortLink", "warnings"} (by
// default a link under the domain prefix with a made-up path), a failure with its text, or a cancel; a late
// reply reaches the caller that much later after the task ended. Received links come from a test
// (ReceiveLink); one received while no listener exists waits for the first listener.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/ServiceStandIn.h"

namespace platform::services {

struct ShortLinkRequest {
    std::string link;             // the deep link
    std::string domainUriPrefix;  // the prefix of the short link
    std::string iosBundleId;
    std::string iosAppStoreId;
    std::string androidPackageName;
    std::string socialTitle;
    std::string socialDescription;
    std::string socialImageUrl;
    bool unguessable = true;  // a long random path rather than a short one
};

struct ShortLinkResult {
    enum class Status { Done, Failed, Cancelled };
    Status status = Status::Done;
    std::string shortLink;
    std::vector<std::string> warnings;
    std::string error;  // of Failed
};

class DynamicLinks {
  public:
    virtual ~DynamicLinks() = default;

    virtual void GetShortLink(const ShortLinkRequest& request, std::function<void(const ShortLinkResult&)> done) = 0;
    virtual int AddLinkListener(std::function<void(const std::string& url)> listener) = 0;
    virtual void RemoveLinkListener(int id) = 0;

    static DynamicLinks& Current();
};

class DynamicLinksStandIn : public DynamicLinks, public ServiceStandIn {
  public:
    DynamicLinksStandIn() : ServiceStandIn("DynamicLinks") {}
    // Waits for the background tasks still running.
    ~DynamicLinksStandIn() override;
    static DynamicLinksStandIn& Current();

    void GetShortLink(const ShortLinkRequest& request, std::function<void(const ShortLinkResult&)> done) override;
    int AddLinkListener(std::function<void(const std::string& url)> listener) override;
    void RemoveLinkListener(int id) override;

    // A link the app was opened through: handed to the listeners in the next frame.
    void ReceiveLink(std::string url);
    // Waits until every background task started so far has ended (its ending then waits for a frame).
    void FinishBackgroundTasks();

  private:
    struct Listener {
        int id;
        std::function<void(const std::string&)> fn;
    };
    void HandOut();

    std::vector<Listener> listeners_;
    std::vector<std::string> waiting_;
    int nextId_ = 1;
    std::vector<std::thread> tasks_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::services
