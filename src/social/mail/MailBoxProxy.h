// The older mail box: announcements (with an optional link), gifts of chips and tickets from the
// operator, gifts shared by other players, and banners (a store pack, a web page or an in-app path).
// MailBoxProxy asks for the whole box ("box.getList"), keeps it, collects one message ("box.collect"),
// hands the results to the panels and starts the flying amounts. A collect answer's totals become the
// player's balances. The parameter's test box stands in for the server only in tester builds, and its
// local collect answers show their amounts without crediting anything. Entries that are no objects or
// whose kind is no number are skipped (and logged).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "social/mail/MailData.h"

class RpcRequester;
class GamePlatformParameter;

enum class eMailMainType { eMailMainTypeBanner = 0, eMailMainTypeMsg = 1 };
enum class eMailBannerClickState {
    eBannerClickStateBuy = 0,
    eBannerClickStateWebView = 1,
    eBannerClickStateBrowser = 2,
    eBannerClickStateAppOpen = 3,
    eBannerClickTypeNone = 4,
};

class MailBase {
  public:
    virtual ~MailBase() = default;
    std::string id;
    std::string creDate;
    virtual eMailMainType mainType() const = 0;
};

class UserFrom {
  public:
    std::string mxid;
    std::string nickname;
    std::string pic;
};

class MailMsg : public MailBase {
  public:
    std::string refId;
    int32_t class1 = 0;
    std::string publishDate;
    std::string eDate;
    bool isTop = true;
    std::string title;
    std::string body;
    std::string pic;
    std::optional<MailGoData> go;
    std::optional<UserFrom> from;
    double chip = 0;
    double ticket = 0;

    eMailMainType mainType() const override { return eMailMainType::eMailMainTypeMsg; }
    // False (the entry is skipped) for an entry that is no object or whose "class1" is no number.
    static bool Read(const platform::Json& entry, MailMsg& out);
};

class Buy {
  public:
    std::string productId, currency, price, priceReport, pCoin, vipPoint, chip, ticket;
    // The product id up to its last underscore (the whole id without one).
    static std::string ProductIdOf(const std::string& text);
};

class MailBanner : public MailBase {
  public:
    std::string refId;
    std::string pic;
    std::string url, goUrl, goPath, path;
    std::string click;
    std::array<std::optional<Buy>, 2> buy;  // 0: the Android store's offer, 1: the iOS store's

    eMailMainType mainType() const override { return eMailMainType::eMailMainTypeBanner; }
    // The click kind; eBannerClickTypeNone for a text that is no kind.
    eMailBannerClickState ClickState() const;
    static bool Read(const platform::Json& entry, MailBanner& out);
};

class MailBoxIDResponse {
  public:
    std::string dxid, mxid, id;
};

class MailBoxListResponse {
  public:
    MailBoxIDResponse _id;
    std::optional<std::vector<MailMsg>> _msg;
    std::optional<std::vector<MailBanner>> _banner;
};

class MailBoxCollectResultResponse {
  public:
    // -1 where the answer carried no number
    double chipTotal = -1;
    double ticketTotal = -1;
    double chip = -1;
    double ticket = -1;
};

class MailBoxCollectErrorResponse {
  public:
    int32_t ErrorID = 0;
    std::string ErrorMessage;
};

class MailBoxCollectResponse {
  public:
    MailBoxIDResponse id;
    std::string refId;
    std::optional<MailBoxCollectResultResponse> resultData;
    std::optional<MailBoxCollectErrorResponse> errorData;
};

class MailDataResponseEvent : public Event<MailBoxListResponse> {};
class MailMsgResponseEvent : public Event<MailMsg> {};
class MailBannerResponseEvent : public Event<MailBanner> {};
class MailDataCollectResponseEvent : public Event<MailBoxCollectResponse> {};
class BannerClickEvent : public Event<MailBanner> {};

class MailBoxIdentities {
  public:
    std::shared_ptr<platform::Sprite> _GameSprite;
    std::string _GameName;
};

class MailBoxParameter {
  public:
    enum class ControlType { OffLineTestData = 0, OnlineNormal = 1 };

    std::vector<MailBoxIdentities> _MailBoxIdentities;
    std::vector<MailMsg> _msg;  // the test box
    std::vector<MailBanner> _banner;
    ControlType _controlType = ControlType::OnlineNormal;
};

class MailBoxProxy : public MonoSingleton<MailBoxProxy> {
  public:
    static constexpr const char* kListPath = "box.getList";
    static constexpr const char* kCollectPath = "box.collect";

    platform::Ref<RpcRequester> _RpcRequester;
    std::shared_ptr<const MailBoxParameter> _MailBoxParameter;
    std::shared_ptr<const GamePlatformParameter> Parameter;
    platform::Ref<platform::SceneObject> _WebViewPanel;
    platform::Ref<platform::SceneObject> _BoxChipStartPos;
    platform::Ref<platform::SceneObject> _BoxTicketStartPos;
    Event<> _OnOpenPanel;
    MailDataResponseEvent _OnResponse;
    MailDataCollectResponseEvent _OnCollectResponse;
    ObjectDoubleMoveEvent _OnChip;
    ObjectDoubleMoveEvent _OnTicket;
    IntEvent _OnGreenHand;

    MailBoxListResponse& CurrentMailBoxResponse() { return _TmpMailData; }
    void CurrentMailBoxResponse(MailBoxListResponse box) { _TmpMailData = std::move(box); }

    void Init();
    void Request();
    void RequestClick(const std::string& id);
    void RemoveMail(const std::string& id);
    void ResetMail();
    std::shared_ptr<platform::Sprite> GetGameSprite(const std::string& name) const;
    std::shared_ptr<platform::Sprite> GetGameSpriteFromMailParameter(const std::string& name) const;
    void ShowWebView(const std::string& url, const std::string& gourl, const std::string& gopath);

    // Takes in a list answer: "msg" and "banner" lists replace the kept ones; absent ones keep them.
    void ReadList(const platform::Json& answer);
    // Takes in a collect answer of the mail `id`.
    void ReadCollect(const std::string& id, const platform::Json& answer);

  private:
    bool IsTestData() const;
    MailBoxListResponse _TmpMailData;
};
