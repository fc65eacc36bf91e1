// FirebaseDynamicLinkProxy: the player's own invite link and the links the app was opened through. The
// own link is a short link of the platform's dynamic-link service that carries the player id; it is made
// once per player and kept in the player's stored link record. A received link's "invitedby" pair names
// the inviter, whom the log-in reports to the server; its "linkBonus" pairs are kept for the link reward.
// The proxy survives scene loads, so a link received at any time is kept until the log-in uses it.
//
//   FirebaseDynamicLinkProxy::Instance()->CreateMyLink();             // after the log-in gave the uid
//   body["invitedSessionId"] = FirebaseDynamicLinkProxy::Instance()->OtherOneLink();
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/EventFields.h"
#include "foundation/core/MonoSingletonDontDestroy.h"
#include "platform/data/Record.h"

// The product's deployment values of its invite links (the packaged data asset "DynamicLinkParameter"):
// an empty value keeps the proxy's own default.
struct DynamicLinkParameter {
    std::string baseLink;        // the product's page, ending in "?invitedby={0}"
    std::string dynamicLinkURI;  // the short links' domain prefix
    std::string imageHost;       // the host of the preview picture "/social/linkIcon.png"
    std::string iosBundleId;
    std::string iosAppStoreId;
    std::string androidPackageName;

    static constexpr auto Fields() {
        using D = DynamicLinkParameter;
        return std::tuple{platform::Field("baseLink", &D::baseLink), platform::Field("dynamicLinkURI", &D::dynamicLinkURI),
                          platform::Field("imageHost", &D::imageHost), platform::Field("iosBundleId", &D::iosBundleId),
                          platform::Field("iosAppStoreId", &D::iosAppStoreId),
                          platform::Field("androidPackageName", &D::androidPackageName)};
    }
};

class FirebaseDynamicLinkProxy : public MonoSingletonDontDestroy<FirebaseDynamicLinkProxy> {
  public:
    // ---- editor data ----
    std::string _baseLink = "https://social.example/glixslots?invitedby={0}";  // "{0}": the player id
    std::string _dynamicLinkURI = "https://glixslots.page.link";               // prefix of the short links
    std::string _image;  // preview picture; "" for the static file server's "/social/linkIcon.png"
    std::string _iosBundleId;         // "" for the app's identifier
    std::string _iosAppStoreId;
    std::string _androidPackageName;  // "" for the app's identifier
    // Takes the deployment values that the parameter gives.
    void ApplyParameter(const DynamicLinkParameter& parameter);

    StringEvent _OnInvitedbyEvent;  // the inviter's id of a received link
    StringEvent _OnLogEvent;        // progress and error texts for a log view
    StringEvent _OnPassLinkEvent;   // a newly made own link

    // Received "linkBonus" values not yet claimed, in arrival order.
    std::vector<std::string> dynamicLinkEventList;

    static std::vector<EventField<FirebaseDynamicLinkProxy>> EventFields() {
        return {MakeEventField("_OnInvitedbyEvent", &FirebaseDynamicLinkProxy::_OnInvitedbyEvent),
                MakeEventField("_OnLogEvent", &FirebaseDynamicLinkProxy::_OnLogEvent),
                MakeEventField("_OnPassLinkEvent", &FirebaseDynamicLinkProxy::_OnPassLinkEvent)};
    }

    // The inviter id of the last received "invitedby" pair ("" when none).
    const std::string& OtherOneLink() const { return otherOneLink; }
    const std::string& OwnLink() const { return _ownLink; }

    // True when the player state exists and holds no own link yet.
    static bool CheckClientUrl();
    // Makes the player's own link when none is stored, else takes the stored one.
    void CreateMyLink();
    // Asks the dynamic-link service for a short link to the player's deep link.
    void CreateLink();
    // Reads the pairs of a received link: the text after the first "?", split at "," and at "&", each
    // "key=value".
    void processUrl(const std::string& url);
    // Handles "key=value" texts: "invitedby" names the inviter, "linkBonus" adds a pending bonus.
    void DynamicLinkEvent(const std::vector<std::string>& pairs);
    // Asks the link reward service, when the scene has one, to claim the pending bonuses.
    void CallEventsApi();
    // Removes the first pending bonus equal to `value`.
    void DynamicLinkEventRemove(const std::string& value);

    std::string otherOneLink;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    std::string _ownLink;
    int _linkListener = 0;
};
