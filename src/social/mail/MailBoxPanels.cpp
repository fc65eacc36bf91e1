/*
 * Builds the rows of the mail box panel and carries out their clicks. CreateMail starts a
 * coroutine that orders messages and banners, spawns a row for each and hands it its data; the row
 * keeps a copy and raises events that its widgets listen to. A later click runs RunEvent, which
 * works from that copy. Once a mail is collected, DoCollectResponse removes it from MailBoxProxy
 * and then takes its row off the panel.
 */
#include "social/mail/MailBoxPanels.h"

#include <algorithm>

#include "foundation/core/Debug.h"
#include "lobby/CallerProxy.h"
#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "social/chat/ChatChannels.h"

namespace {

// Returns the first entry set up for the state, passing over null entries; with duplicates the
// earlier one wins. Callers treat nullptr as "keep the current state".
template <class Entry, class State>
std::shared_ptr<Entry> MailBoxPanelsFirst(const std::vector<std::shared_ptr<Entry>>& entries, State state) {
    for (const auto& entry : entries)
        if (entry && entry->State == state) return entry;
    return nullptr;
}

}  // namespace

// ---- links ----

bool MailBaseUI::IsWebAddress(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

void MailBaseUI::OpenURL(const std::string& url) {
    if (url.empty()) return;
    // Links come with the mail data, so any other scheme is refused here before it reaches the
    // platform. The log line leaves the link itself out.
    if (!IsWebAddress(url)) {
        Debug::Log("mail box: a link that is no web address, not opened");
        return;
    }
    platform::Application::OpenURL(url);
}

void MailBaseUI::GoPath(const std::string& path) {
    if (!path.empty() && CallerProxy::IsExist()) CallerProxy::Instance()->Analysis(path);
}

// ---- a message row ----

void MailUIControl::MailTypeState(eMailMsgType state) {
    if (state == eMailMsgType::eMailTypeMsgNone) return;
    // A type without a set-up entry leaves the current one in place. Unlike the gift type below,
    // the switch does not raise OnEnter.
    if (auto found = MailBoxPanelsFirst(_StateMailTypeEvents, state)) _CurrentMailType = found;
}

void MailUIControl::MailGiftTypeState(eMailGiftType state) {
    if (state == eMailGiftType::eMailGiftTypeWithNone) return;
    if (auto found = MailBoxPanelsFirst(_StateMailGiftTypeEvents, state)) {
        _CurrentMailGiftType = found;
        found->OnEnter.Invoke();
    }
}

void MailUIControl::Init() {
    // Blanks the row before MailMsgSetting fills it. The button is switched on here because
    // MailMsgSetting only ever switches it off.
    _MsgData = MailMsg();
    if (StateMailTypeEvent* e = Current()) {
        e->_OnPhotoSticker.Invoke("");
        e->_OnName.Invoke("");
        e->_OnPic.Invoke("");
        e->_OnContent.Invoke("");
        e->_OnButtonSet.Invoke(eMailClickState::eMailClickTypeNone);
        e->_OnButtonShow.Invoke(true);
        e->_OnChip.Invoke(0);
        e->_OnTicket.Invoke(0);
    }
}

void MailUIControl::SetMsgMailType(const MailMsg& data) {
    // The range check comes before the cast, so a class1 outside 0 to 2 keeps the previous type
    // instead of producing an undefined state.
    if (data.class1 >= 0 && data.class1 <= 2) MailTypeState(static_cast<eMailMsgType>(data.class1));
}

void MailUIControl::SetClickType(const MailMsg& data) {
    if (data.class1 >= 0 && data.class1 <= 2) _MailClickState = static_cast<eMailClickState>(data.class1);
}

void MailUIControl::SetMsgGiftType(const MailMsg& data) {
    const bool chip = data.chip != 0, ticket = data.ticket != 0;
    // 500 chips and no ticket give the chip state. A message with neither gets the "nothing"
    // state, which is a real one that raises OnEnter, while "none" is ignored by
    // MailGiftTypeState.
    MailGiftTypeState(chip && ticket ? eMailGiftType::eMailGiftTypeWithChipTicket
                      : chip         ? eMailGiftType::eMailGiftTypeWithChip
                      : ticket       ? eMailGiftType::eMailGiftTypeWithTicket
                                     : eMailGiftType::eMailGiftTypeWithNothing);
}

void MailUIControl::MailMsgSetting(const MailMsg& data) {
    mailType = eMailMainType::eMailMainTypeMsg;
    createDate = data.creDate;
    _MsgData = data;
    _OnStart.Invoke(data);
    // Read after _OnStart, so if a listener of that event switches the mail type, the new state is
    // the one filled below.
    StateMailTypeEvent* e = Current();
    if (e) e->_OnTypeControl.Invoke(data);
    MailBoxProxy* box = MailBoxProxy::IsExist() ? MailBoxProxy::Instance() : nullptr;
    if (e && MailTypeState() == eMailMsgType::eMailTypeMsgShare) {
        e->_OnPhotoSticker.Invoke(data.from ? data.from->pic : std::string());
        e->_OnName.Invoke(data.from ? data.from->nickname : std::string());
        auto sprite = box ? box->GetGameSprite(data.pic) : nullptr;
        // The picture name is tried as a game sprite first and as a mail parameter second. If both
        // fail, the event still goes out with a null sprite.
        if (!sprite && box) sprite = box->GetGameSpriteFromMailParameter(data.pic);
        e->_OnSprite.Invoke(sprite);
    } else if (e) {
        e->_OnPhotoStickerOfficial.Invoke(box ? box->GetGameSpriteFromMailParameter("OfficialGM") : nullptr);
        e->_OnName.Invoke(data.title);
        e->_OnPic.Invoke(data.pic);
    }
    // A class1 such as 5 gives the "none" click state here; the cast is not made for it.
    const eMailClickState click = data.class1 >= 0 && data.class1 <= 2 ? static_cast<eMailClickState>(data.class1)
                                                                       : eMailClickState::eMailClickTypeNone;
    if (!e) return;
    // With class1 0 and no target there is nothing to go to, so the button is hidden. Its look is
    // still set on the next line.
    if (data.class1 == 0 && !data.go) e->_OnButtonShow.Invoke(false);
    e->_OnButtonSet.Invoke(click);
    e->_OnContent.Invoke(data.body);
    e->_OnChip.Invoke(data.chip);
    e->_OnTicket.Invoke(data.ticket);
}

void MailUIControl::CheckGamePic(const std::string& picIndexAddress, eMailMsgType msgType) {
    StateMailTypeEvent* e = Current();
    MailBoxProxy* box = MailBoxProxy::IsExist() ? MailBoxProxy::Instance() : nullptr;
    if (!e || !box) return;
    if (msgType == eMailMsgType::eMailTypeMsgShare)
        e->_OnSprite.Invoke(box->GetGameSprite(picIndexAddress));
    else
        e->_OnSprite.Invoke(box->GetGameSpriteFromMailParameter(
            msgType == eMailMsgType::eMailTypeMsgGift ? "giftPic" : "OfficialHeadPic"));
}

void MailUIControl::RunEvent() {
    // Works from the state SetClickType stored and the message MailMsgSetting stored, so both must
    // have run before a click can take effect.
    switch (_MailClickState) {
        case eMailClickState::eMailClickTypeMsgOfficialGift:
            _OnOfficialGiftBtnClick.Invoke();
            if (MailBoxProxy::IsExist()) MailBoxProxy::Instance()->RequestClick(_MsgData.id);
            break;
        case eMailClickState::eMailClickTypeMsgShareGift:
            _OnShareGiftBtnClick.Invoke();
            if (MailBoxProxy::IsExist()) MailBoxProxy::Instance()->RequestClick(_MsgData.id);
            break;
        case eMailClickState::eMailClickStateMsgAnnouncement:
            _OnAnnouncementBtnClick.Invoke();
            // A non-empty URL takes precedence over the path. If OpenURL refuses it, the path is
            // not tried instead.
            if (_MsgData.go && !_MsgData.go->url.empty())
                OpenURL(_MsgData.go->url);
            else if (_MsgData.go && !_MsgData.go->path.empty() && CallerProxy::IsExist())
                CallerProxy::Instance()->Analysis(_MsgData.go->path);
            break;
        case eMailClickState::eMailClickTypeNone:
            break;
    }
}

// ---- button looks ----

void MailButtonSwitcher::State(eMailClickState state) {
    if (state == eMailClickState::eMailClickTypeNone) return;
    auto found = MailBoxPanelsFirst(_StateEvents, state);
    if (!found) return;
    // Stored before the events go out, so a listener that reads the current look already gets the
    // new one.
    _Current = found;
    found->_OnStateChanged.Invoke(static_cast<int32_t>(state));
    found->OnEnter.Invoke();
}

void BannerButtonSwitcher::State(eMailBannerClickState state) {
    if (state == eMailBannerClickState::eBannerClickTypeNone) return;
    if (auto found = MailBoxPanelsFirst(_StateEvents, state)) _Current = found;
}

// ---- a banner row ----

void BannerUIControl::MailBannerSetting(const MailBanner& data) {
    mailType = eMailMainType::eMailMainTypeBanner;
    createDate = data.creDate;
    _BannerData = data;
    _OnStart.Invoke(data);
    // A picture address that is no web address is sent on as an empty string, so listeners never
    // receive the raw value.
    _OnPicByUrl.Invoke(IsWebAddress(data.pic) ? data.pic : std::string());
    SetBannerClickType(data);
}

void BannerUIControl::SetBannerClickType(const MailBanner& data) {
    MailClickTypeState = data.ClickState();
    if (MailClickTypeState != eMailBannerClickState::eBannerClickStateBuy) return;
#ifdef __APPLE__
    const size_t store = 1;
#else
    const size_t store = 0;
#endif
    // The buy data has one slot per store, picked at compile time: 1 on Apple platforms, 0
    // elsewhere. An empty slot leaves the button's product id as it was.
    if (data.buy[store]) SetIAPButtonID(data.buy[store]->productId);
}

void BannerUIControl::RunEvent() {
    switch (MailClickTypeState) {
        case eMailBannerClickState::eBannerClickStateBuy:
            _OnBuyItem.Invoke(_BannerData.refId);
            break;
        case eMailBannerClickState::eBannerClickStateWebView:
            // The web view gets the same address check as OpenURL, because this branch does not go
            // through it.
            if (MailBoxProxy::IsExist() && IsWebAddress(_BannerData.url))
                MailBoxProxy::Instance()->ShowWebView(_BannerData.url, _BannerData.goUrl, _BannerData.goPath);
            break;
        case eMailBannerClickState::eBannerClickStateBrowser:
            OpenURL(_BannerData.url);
            break;
        case eMailBannerClickState::eBannerClickStateAppOpen:
            if (!_BannerData.path.empty() && CallerProxy::IsExist())
                CallerProxy::Instance()->Analysis(_BannerData.path);
            break;
        case eMailBannerClickState::eBannerClickTypeNone:
            break;
    }
}

// ---- the box ----

std::vector<const MailBase*> MailMainUIControl::Order(const MailBoxListResponse& box) {
    // The returned pointers point into the given box and are valid only while it lives and its
    // lists are unchanged. Pinned messages come first, newest first, then the other messages mixed
    // with the banners. Pinned messages dated 1 and 3, a plain one dated 2 and a banner dated 2
    // come out as 3, 1, message 2, banner 2.
    auto newestFirst = [](const MailBase* a, const MailBase* b) { return a->creDate > b->creDate; };
    std::vector<const MailBase*> pinned, mixed;
    if (box._msg)
        for (const auto& m : *box._msg) (m.isTop ? pinned : mixed).push_back(&m);
    std::stable_sort(pinned.begin(), pinned.end(), newestFirst);
    std::stable_sort(mixed.begin(), mixed.end(), newestFirst);
    if (box._banner)
        for (const auto& b : *box._banner) mixed.push_back(&b);
    // The sort is stable and messages were added first, so a message stays ahead of a banner of
    // the same date.
    std::stable_sort(mixed.begin(), mixed.end(), newestFirst);
    pinned.insert(pinned.end(), mixed.begin(), mixed.end());
    return pinned;
}

void MailMainUIControl::OpenPanel() {
    isOpen = true;
    _OnOpenPanel.Invoke();
}

void MailMainUIControl::CloseMailUI() {
    isOpen = false;
    _CloseMailPanel.Invoke();
}

void MailMainUIControl::OpenMailUI(const MailBoxListResponse& response) {
    // A response that arrives after the panel was closed is dropped.
    if (!isOpen) return;
    _OnOpenMailPanel.Invoke(response);
    const bool noMsg = !response._msg || response._msg->empty();
    const bool noBanner = !response._banner || response._banner->empty();
    // The value is true when there is neither a message nor a banner, so listeners must read it as
    // "the box is empty".
    _OnHaveLetter.Invoke(noMsg && noBanner);
}

void MailMainUIControl::CreateMail(const MailBoxListResponse& response) {
    // Stops a build still under way, so that two lists do not both add rows. Rows already made
    // stay until ClearMailData.
    if (_create) StopCoroutine(_create);
    _create = StartCoroutine(CreateRoutine(response));
}

// The box is taken by value because the routine outlives the call that started it; Order's
// pointers refer to this copy in the coroutine frame.
platform::Routine MailMainUIControl::CreateRoutine(MailBoxListResponse box) {
    co_await platform::NextFrame{};
    for (const MailBase* entry : Order(box)) {
        if (!_PanelListTrans) break;
        if (entry->mainType() == eMailMainType::eMailMainTypeMsg) {
            platform::SceneObject* made = SpawnSocialTemplate(MailUIControl::kTemplate, _PanelListTrans.get());
            auto* row = made ? made->GetComponent<MailUIControl>() : nullptr;
            if (!row) continue;
            made->setName(std::string(MailUIControl::kTemplate) + "_" + entry->id);
            // Called before the row gets its data, so that listeners attached here receive the
            // events of Init and MailMsgSetting.
            if (_OnMailRowMade) _OnMailRowMade(*row);
            row->Init();
            row->MailMsgSetting(static_cast<const MailMsg&>(*entry));
            made->SetActive(true);
        } else {
            const auto& banner = static_cast<const MailBanner&>(*entry);
            // A banner without a picture gets no row at all.
            if (banner.pic.empty()) continue;
            platform::SceneObject* made = SpawnSocialTemplate(BannerUIControl::kTemplate, _PanelListTrans.get());
            auto* row = made ? made->GetComponent<BannerUIControl>() : nullptr;
            if (!row) continue;
            made->setName(std::string(BannerUIControl::kTemplate) + "_" + banner.id);
            if (_OnBannerRowMade) _OnBannerRowMade(*row);
            row->Init();
            row->MailBannerSetting(banner);
            made->SetActive(true);
        }
    }
    // Forgets the finished routine, so the next CreateMail does not try to stop it.
    _create = {};
}

void MailMainUIControl::DoCollectResponse(const MailBoxCollectResponse& response) {
    // An error, like an answer without a result, leaves both the mail and its row in place; only a
    // result removes them.
    if (response.errorData) {
        Debug::Log("[ERROR] Collect Error! CODE: " + std::to_string(response.errorData->ErrorID) +
                   ", Message: " + response.errorData->ErrorMessage);
        return;
    }
    if (!response.resultData) return;
    if (MailBoxProxy::IsExist()) MailBoxProxy::Instance()->RemoveMail(response.id.id);
    if (!_PanelListTrans) return;
    for (int i = 0; i < _PanelListTrans->childCount(); ++i) {
        platform::SceneObject* child = _PanelListTrans->GetChild(i)->sceneObject();
        auto* row = child->GetComponent<MailUIControl>();
        // Hidden rows are passed over, since ClearMailData hides a row before destroying it and it
        // may still be in the list.
        if (row && child->activeSelf() && row->MailId() == response.id.id) {
            ClearMailData(child);
            return;
        }
    }
}

void MailMainUIControl::ClearMailData(platform::SceneObject* obj) {
    if (!obj) return;
    obj->SetActive(false);
    platform::Object::Destroy(obj);
}

void MailMainUIControl::ClearMailData() {
    if (!_PanelListTrans) return;
    std::vector<platform::SceneObject*> rows;
    // The rows are gathered before any is removed, so the loop does not index into a list that may
    // shrink under it.
    for (int i = 0; i < _PanelListTrans->childCount(); ++i) rows.push_back(_PanelListTrans->GetChild(i)->sceneObject());
    for (auto* row : rows) ClearMailData(row);
}

void MailMainUIControl::ResetLayout() {
    if (!_PanelListTrans) return;
    platform::RectTransform* list = platform::EnsureRectTransform(*_PanelListTrans->sceneObject());
    // Runs four rebuild passes over the whole list, where a row's own ResetLayout runs one on
    // itself.
    for (int i = 0; i < 4; ++i) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
}

void MailUIControl::ResetLayout() {
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(platform::EnsureRectTransform(*sceneObject()));
}
