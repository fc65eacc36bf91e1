/*
 * Turns the box's JSON answers into mail records and keeps them in one held box, _TmpMailData,
 * that the rest of the class works on. A list answer goes through ReadList, which replaces the
 * held lists first and raises _OnResponse after, so listeners get the finished box. A collect
 * answer goes through ReadCollect, which writes the player's balances before it raises
 * _OnCollectResponse and the amount events. Collecting leaves the held box as it is; a mail goes
 * only when RemoveMail is called with its id.
 */
#include "social/mail/MailBoxProxy.h"

#include <charconv>
#include <optional>

#include "foundation/assets/GamePlatformParameter.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/WebViewPanel.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"

using platform::Json;

namespace {

// The whole text must be one decimal int32: "12" gives 12, while "", "x", " 1", "+1" and a number
// out of range fail. "12a" fails too, but only after 12 was written to out, so use out only when
// the result is true.
bool MailBoxDecimal(const std::string& text, int32_t& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && at == end;
}

// An unset start object gives a null transform, so the amount events are still raised, just
// without a place to start from.
platform::Transform* StartOf(const platform::Ref<platform::SceneObject>& at) {
    return at ? at->transform() : nullptr;
}

}  // namespace

// ---- records ----

bool MailMsg::Read(const Json& entry, MailMsg& m) {
    // The optional parts (go, from, chip, ticket) are written only when the entry carries them. A
    // record used for a second entry would keep the first one's values, which is why ReadList
    // makes a new one for each entry.
    if (!entry.is_object()) return false;
    if (!MailBoxDecimal(SafeJsonRead::Text(entry, "class1"), m.class1)) return false;
    m.id = SafeJsonRead::Text(entry, "id");
    m.refId = SafeJsonRead::Text(entry, "refId");
    m.publishDate = SafeJsonRead::Text(entry, "publishDate");
    m.creDate = SafeJsonRead::Text(entry, "creDate");
    // Rows are ordered by creDate, so a message without one takes its publish date instead of
    // sorting as an empty text.
    if (m.creDate.empty()) m.creDate = m.publishDate;
    m.eDate = SafeJsonRead::Text(entry, "eDate");
    // Only a present "0" unpins a message; a missing value or any other text leaves it pinned.
    m.isTop = !(SafeJsonRead::HasValue(entry, "isTop") && SafeJsonRead::Text(entry, "isTop") == "0");
    m.title = SafeJsonRead::Text(entry, "title");
    m.body = SafeJsonRead::Text(entry, "body");
    m.pic = SafeJsonRead::Text(entry, "pic");
    // The text decides whether there is a go at all, the object whether it has content. A plain
    // "x" gives a go whose url and path are both empty, so test those as well as the optional.
    if (SafeJsonRead::HasValue(entry, "go") && SafeJsonRead::Text(entry, "go") != "") {
        MailGoData go;
        if (const Json* o = SafeJsonRead::Object(entry, "go")) {
            go.url = SafeJsonRead::Text(*o, "url");
            go.path = SafeJsonRead::Text(*o, "path");
        }
        m.go = go;
    }
    if (SafeJsonRead::HasValue(entry, "from") && SafeJsonRead::Text(entry, "from") != "") {
        UserFrom from;
        if (const Json* o = SafeJsonRead::Object(entry, "from")) {
            from.mxid = SafeJsonRead::Text(*o, "mxid");
            from.nickname = SafeJsonRead::Text(*o, "nickname");
            from.pic = SafeJsonRead::Text(*o, "pic");
        }
        m.from = from;
    }
    if (const Json* collect = SafeJsonRead::Object(entry, "collect")) {
        const double chip = AnswerValue::Read<double>(*collect, "chip").value_or(0);
        const double ticket = AnswerValue::Read<double>(*collect, "ticket").value_or(0);
        // The comparison also turns a negative amount into 0, so a gift read here is never below
        // zero.
        m.chip = chip > 0 ? chip : 0;
        m.ticket = ticket > 0 ? ticket : 0;
    }
    return true;
}

// For "pack_gold_100" the last underscore is at index 9, which leaves "pack_gold"; "plain" has
// none and comes back unchanged.
std::string Buy::ProductIdOf(const std::string& text) {
    const size_t at = text.rfind('_');
    return at == std::string::npos ? text : text.substr(0, at);
}

eMailBannerClickState MailBanner::ClickState() const {
    int32_t kind = 4;
    // The range is checked before the cast, so the result is one of the enum's named values: "3"
    // gives eBannerClickStateAppOpen, "9" reads as a number but lies past 4 and gives
    // eBannerClickTypeNone.
    if (!MailBoxDecimal(click, kind) || kind < 0 || kind > 4) return eMailBannerClickState::eBannerClickTypeNone;
    return static_cast<eMailBannerClickState>(kind);
}

bool MailBanner::Read(const Json& entry, MailBanner& b) {
    if (!entry.is_object()) return false;
    b.id = SafeJsonRead::Text(entry, "id");
    b.refId = b.id;
    b.pic = SafeJsonRead::Text(entry, "pic");
    b.url = SafeJsonRead::Text(entry, "url");
    b.goUrl = SafeJsonRead::Text(entry, "goUrl");
    b.goPath = SafeJsonRead::Text(entry, "goPath");
    b.path = SafeJsonRead::Text(entry, "path");
    b.creDate = SafeJsonRead::Text(entry, "creDate");
    b.click = SafeJsonRead::Text(entry, "click");
    if (const Json* buy = SafeJsonRead::Object(entry, "buy")) {
        // A name's position here is its index in b.buy, so changing the order would swap the two
        // stores' offers. A store the entry has no object for leaves its slot empty.
        const char* stores[] = {"google", "apple"};
        for (size_t i = 0; i < 2; ++i) {
            const Json* offer = SafeJsonRead::Object(*buy, stores[i]);
            if (!offer) continue;
            Buy made;
            made.productId = Buy::ProductIdOf(SafeJsonRead::Text(*offer, "productId"));
            made.currency = SafeJsonRead::Text(*offer, "currency");
            made.price = SafeJsonRead::Text(*offer, "price");
            made.priceReport = SafeJsonRead::Text(*offer, "priceReport");
            made.pCoin = SafeJsonRead::Text(*offer, "pCoin");
            made.vipPoint = SafeJsonRead::Text(*offer, "vipPoint");
            made.chip = SafeJsonRead::Text(*offer, "chip");
            made.ticket = SafeJsonRead::Text(*offer, "ticket");
            b.buy[i] = made;
        }
    }
    return true;
}

// ---- the proxy ----

bool MailBoxProxy::IsTestData() const {
#ifdef GLIX_TESTER_TOOLS
    return _MailBoxParameter && _MailBoxParameter->_controlType == MailBoxParameter::ControlType::OffLineTestData;
#else
    return false;  // the test box stays out of release builds
#endif
}

void MailBoxProxy::Init() {
    if (IsTestData()) {
        ResetMail();
    } else {
        // The lists become absent, not empty: an empty array from the server would give a list
        // that is there with no entries.
        _TmpMailData._msg.reset();
        _TmpMailData._banner.reset();
    }
}

void MailBoxProxy::ResetMail() {
#ifdef GLIX_TESTER_TOOLS
    if (!_MailBoxParameter) return;
    // These are copies, so RemoveMail takes a mail out of the held box only, and the next
    // ResetMail brings it back.
    _TmpMailData._msg = _MailBoxParameter->_msg;
    _TmpMailData._banner = _MailBoxParameter->_banner;
#endif
}

// Each list is handled by itself: an answer with "msg": [] and no "banner" empties the messages
// and keeps the banners. A list is built aside and moved in whole, and an entry that does not read
// costs only itself.
void MailBoxProxy::ReadList(const Json& answer) {
    if (answer.is_object() && answer.contains("msg") && answer["msg"].is_array()) {
        std::vector<MailMsg> list;
        for (const Json& entry : answer["msg"]) {
            MailMsg m;
            if (MailMsg::Read(entry, m))
                list.push_back(std::move(m));
            else
                Debug::Log("box.getList: a message that is no object or has no kind, skipped");
        }
        _TmpMailData._msg = std::move(list);
    }
    if (answer.is_object() && answer.contains("banner") && answer["banner"].is_array()) {
        std::vector<MailBanner> list;
        for (const Json& entry : answer["banner"]) {
            MailBanner b;
            if (MailBanner::Read(entry, b))
                list.push_back(std::move(b));
            else
                Debug::Log("box.getList: a banner that is no object, skipped");
        }
        _TmpMailData._banner = std::move(list);
    }
    // Raised even when the answer carried neither list; listeners then get the box as it was held.
    _OnResponse.Invoke(_TmpMailData);
    _OnGreenHand.Invoke(0);
}

void MailBoxProxy::Request() {
    // Comes before the requester is checked, so the panel event is raised even when no request can
    // be sent.
    _OnOpenPanel.Invoke();
    if (!_RpcRequester) return;
    // The answer comes later, when this object may be gone; the callback tests the reference
    // before it uses the proxy. A failed request is only logged: the held box stays and
    // _OnResponse is not raised.
    platform::Ref<MailBoxProxy> self(this);
    _RpcRequester->Request(
        kListPath, Json::object(),
        [self](const Json& answer) {
            if (self) self->ReadList(answer);
        },
        [](const ErrorInfo& error) { Debug::Log("Code: " + error.Code + " Message" + error.Message); });
}

void MailBoxProxy::ReadCollect(const std::string& id, const Json& answer) {
    MailBoxCollectResponse response;
    // The id is the one the request was made for, not one read from the answer, so listeners can
    // match the response to its row.
    response.id.id = id;
    MailBoxCollectResultResponse result;
    // Kept as optionals next to the record, whose -1 for a missing total must not reach the
    // player's balance.
    const std::optional<double> chipTotal = AnswerValue::Read<double>(answer, "chipTotal");
    const std::optional<double> ticketTotal = AnswerValue::Read<double>(answer, "ticketTotal");
    result.chipTotal = chipTotal.value_or(-1);
    AnswerValue::Keep(answer, "chip", result.chip);  // one left out, or that does not read, is the record's none
    result.ticketTotal = ticketTotal.value_or(-1);
    AnswerValue::Keep(answer, "ticket", result.ticket);
    response.resultData = result;
    // The server's totals are the player's balances after the collect; a total it left out keeps the held one.
    if (PlayerProxy::IsExist()) {
        // With a chipTotal of 500 and no ticketTotal, the chips become 500, the tickets stay as
        // held, the record says 500 and -1, and only _OnChip follows. The balances are set before
        // the events, so a listener that reads them sees the new ones.
        if (chipTotal) PlayerProxy::Instance()->Chip(*chipTotal);
        if (ticketTotal) PlayerProxy::Instance()->Ticket(*ticketTotal);
    }
    _OnCollectResponse.Invoke(response);
    // The event carries the new total, not the gift. A total of 0 is stored as the balance but
    // starts no amount.
    if (result.chipTotal > 0) _OnChip.Invoke(StartOf(_BoxChipStartPos), result.chipTotal);
    if (result.ticketTotal > 0) _OnTicket.Invoke(StartOf(_BoxTicketStartPos), result.ticketTotal);
}

void MailBoxProxy::RequestClick(const std::string& id) {
    if (_RpcRequester) {
        platform::Ref<MailBoxProxy> self(this);
        _RpcRequester->Request(
            kCollectPath, Json{{"id", id}},
            [self, id](const Json& answer) {
                if (self) self->ReadCollect(id, answer);
            },
            [](const ErrorInfo& error) { Debug::Log("Code: " + error.Code + " Message" + error.Message); });
    }
    // From here on only the test box is served; otherwise the work ends with the request.
    if (!IsTestData() || !_TmpMailData._msg || !PlayerProxy::IsExist()) return;
    // The test box answers at once; its totals are shown, not credited.
    for (const auto& m : *_TmpMailData._msg) {
        // The first message with the id answers and ends the loop; an unknown id raises nothing.
        if (m.id != id) continue;
        MailBoxCollectResponse response;
        response.id.id = id;
        MailBoxCollectResultResponse result;
        // totals that do not count in whole units show no collect
        const std::optional<double> chipTotal = AnswerValue::Sum(PlayerProxy::Instance()->Chip(), m.chip);
        const std::optional<double> ticketTotal = AnswerValue::Sum(PlayerProxy::Instance()->Ticket(), m.ticket);
        if (!chipTotal || !ticketTotal) {
            Debug::LogError("[MailBoxProxy] mail " + id + "'s prize and the held balance make no total");
            return;
        }
        // With 1000 chips held and a gift of 200, the response shows 1200 while the player's
        // balance stays at 1000.
        result.chipTotal = *chipTotal;
        result.ticketTotal = *ticketTotal;
        result.chip = m.chip;
        result.ticket = m.ticket;
        response.resultData = result;
        _OnCollectResponse.Invoke(response);
        _OnChip.Invoke(StartOf(_BoxChipStartPos), result.chipTotal);
        _OnTicket.Invoke(StartOf(_BoxTicketStartPos), result.ticketTotal);
        return;
    }
}

void MailBoxProxy::RemoveMail(const std::string& id) {
    if (!_TmpMailData._msg) return;
    auto& list = *_TmpMailData._msg;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->id == id) {
            // Erasing makes the iterator invalid and moves the later messages, so the loop ends
            // here, and pointers kept into the list must not be used afterwards.
            list.erase(it);
            return;
        }
}

std::shared_ptr<platform::Sprite> MailBoxProxy::GetGameSprite(const std::string& name) const {
    if (!Parameter) {
        Debug::Log("[LOG][ERROR] mailBoxParameter is null.");
        return nullptr;
    }
    return Parameter->GetGameEnterImage(name);
}

// Looks the name up by exact match in the mail box's own table, where the first entry wins. Null
// means no parameter, an unknown name or an entry without a sprite.
std::shared_ptr<platform::Sprite> MailBoxProxy::GetGameSpriteFromMailParameter(const std::string& name) const {
    if (!_MailBoxParameter) {
        Debug::Log("[LOG][ERROR] mailBoxParameter is null.");
        return nullptr;
    }
    for (const auto& identity : _MailBoxParameter->_MailBoxIdentities)
        if (identity._GameName == name) return identity._GameSprite;
    return nullptr;
}

// Does nothing when the panel object is unset or has no WebViewPanel component.
void MailBoxProxy::ShowWebView(const std::string& url, const std::string& gourl, const std::string& gopath) {
    if (!_WebViewPanel) return;
    if (auto* panel = _WebViewPanel->GetComponent<WebViewPanel>()) panel->OpenWebViewPanel(url, gourl, gopath);
}
