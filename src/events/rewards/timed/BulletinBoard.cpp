/*
 * Takes the bulletin board from the server's answer to the widgets, mostly by events.
 * BulletinBoardProxy asks for a tab, or is handed an answer, and turns it into one construction.
 * The layout controller keeps a copy of it and passes on the tab and the bonus at once, but the
 * activities only when PassAllActivitiesData is called. The list object builds one entry per
 * activity, and an entry hands on its window data or follows its link. The download gate holds an
 * answer until the proxy can be found, then delivers it once.
 */
#include "events/rewards/timed/BulletinBoard.h"

#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/core/UTC.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/CallerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/LayoutGroup.h"

using platform::Json;
namespace S = SafeJsonRead;

// ---- the records ----

InfoWindowData::InfoWindowData(const Json& detail) {
    windowType = S::Text(detail, "type");
    infoBanner = S::Text(detail, "banner");
    link = S::Text(detail, "link");
    // Without a text, infoContent keeps its default value.
    if (S::HasValue(detail, "text")) infoContent = S::Text(detail, "text");
}

DirectInfo::DirectInfo(const Json& go) {
    urlOpenBlank = S::Text(go, "urlOpenBlank");
    url = S::Text(go, "url");
}

// ---- the proxy ----

void BulletinBoardProxy::AskBulletionBoardInfo(int32_t curType) {
    // The tab is noted before the requester is checked, so ReloadBulletinBoard asks for it even if
    // this request was not sent or failed.
    _currentBoardPage = std::to_string(curType);
    if (!_RpcRequester) return;
    // The answer may come after the proxy is gone, so the callback holds a reference it can test
    // instead of a bare this.
    platform::Ref<BulletinBoardProxy> self = this;
    _RpcRequester->Request(
        kBoardPath, "GET", Json(), Json{{"status", _currentBoardPage}},
        [self](const Json& answer) {
            if (self) self->SetBoard(answer);
        },
        [](const ErrorInfo&) {});  // nothing changes and nothing is shown
}

void BulletinBoardProxy::ReloadBulletinBoard() {
    int32_t tab = 1;
    try {
        // stoi throws on an empty text, on one that does not start with a number and on one out of
        // range; each of these falls back to tab 1.
        tab = std::stoi(_currentBoardPage);
    } catch (...) {
        tab = 1;
    }
    AskBulletionBoardInfo(tab);
}

void BulletinBoardProxy::BannerBonusCollect() {
    if (!_RpcRequester) return;
    platform::Ref<BulletinBoardProxy> self = this;
    _RpcRequester->Request(
        kCollectPath, "POST", Json::object(), Json::object(),
        [self](const Json& answer) {
            if (self) self->SetCollect(answer);
        },
        [](const ErrorInfo&) {});
}

// Works once: asking clears the flag, so the first start after registration is skipped and the
// next one opens the board. Both ProxyInit overloads must ask before they do anything else.
bool BulletinBoardProxy::SkipAfterRegistration() {
    if (!PlayerProxy::IsExist() || !PlayerProxy::Instance()->IsRegCreateBulletinPage()) return false;
    PlayerProxy::Instance()->IsRegCreateBulletinPage(false);
    return true;
}

void BulletinBoardProxy::ProxyInit(const Json& result, const std::string& curType) {
    if (SkipAfterRegistration()) return;
    // Set before the event, so a listener that reloads the board asks for this tab.
    _currentBoardPage = curType;
    _OnProxyInitEvent.Invoke();
    SetBoard(result);
}

void BulletinBoardProxy::ProxyInit() {
    if (SkipAfterRegistration()) return;
    _OnBulletinBoardSystemStartEvent.Invoke();
}

BannerBonusInfo BulletinBoardProxy::BonusOf(const Json& rewardInfo) {
    BannerBonusInfo info;
    info.bonusIsCollect = S::Flag(rewardInfo, "isCollect");
    // no cool-down, or none that fits: no count-down is shown
    AnswerValue::Keep(rewardInfo, "cdTime", info.bonusRemainingTime);
    const auto reward = rewardInfo.find("reward");
    // A missing reward is built from a null Json, so bonusItem always points to an object.
    info.bonusItem = std::make_shared<CollectRewardData>(reward != rewardInfo.end() ? *reward : Json());
    return info;
}

void BulletinBoardProxy::SetBoard(const Json& answer) {
    BulletinBoardConstruction construction;
    AnswerValue::Keep(answer, "status", construction.currentTab);
    if (const Json* reward = S::Object(answer, "rewardInfo")) construction.bannerBonusInfo = BonusOf(*reward);
    const Json* data = S::List(answer, "data");
    // Without a "data" list no event is raised and the board keeps what it shows; an empty list
    // does go through and shows an empty board.
    if (!data) return;
    for (const auto& item : *data) {
        BulletinBoardSingleActivityBody body;
        // an activity whose status or times are there but no numbers that fit is not shown; one without
        // times has none
        if (!item.is_object() || !AnswerValue::ReadOr(item, "status", int32_t(0), body.activityStatus) ||
            !AnswerValue::ReadOr(item, "startTime", int64_t(-1), body.startTime) ||
            !AnswerValue::ReadOr(item, "endTime", int64_t(-1), body.endTime))
            continue;
        body.imageType = S::Text(item, "icon");
        body.activityTitle = S::Text(item, "title");
        body.activityText = S::Text(item, "content");
        if (const Json* detail = S::Object(item, "detail")) body.infoWindowData = InfoWindowData(*detail);
        if (const Json* go = S::Object(item, "go")) body.directInfo = DirectInfo(*go);
        construction.bulletionBoardActivityListBody._bulletionBoardActivityListBody.push_back(std::move(body));
    }
    _OnPassBulletionBoardDataEvent.Invoke(construction);
}

void BulletinBoardProxy::SetCollect(const Json& answer) {
    // The assets are updated before the bonus event, so its listeners already find the new ones in
    // PlayerProxy.
    if (const Json* player = S::Object(answer, "playerInfo"); player && PlayerProxy::IsExist())
        PlayerProxy::Instance()->SetPlayerAssets(*player);
    if (const Json* reward = S::Object(answer, "rewardInfo")) _OnPassBannerBonusInfoEvent.Invoke(BonusOf(*reward));
}

// ---- the layout ----

void BulletinBoardLayOutController::SaveBulletinBoardConstructionData(const BulletinBoardConstruction& construction) {
    // Saved before the events, so a listener that calls PassAllActivitiesData during them gets the
    // new list.
    _construction = construction;
    _OnOpenBulletinBoardEvent.Invoke();
    _OnPassCurrentTabEvent.Invoke(std::to_string(construction.currentTab));
    _OnPassBannerBonusDataEvent.Invoke(construction.bannerBonusInfo);
    SetBannerBonusTip();
}

// The argument only drives the red spot; the hint is hidden either way, until
// BannerBonusHintDisappear decides on it again.
void BulletinBoardLayOutController::SwitchOnBonusHit(bool turnOn) {
    _OnShowRedSpotEvent.Invoke(turnOn);
    _OnShowBannerBonusHintEvent.Invoke(false);
}

void BulletinBoardLayOutController::PassAllActivitiesData() {
    const auto& list = _construction.bulletionBoardActivityListBody;
    _OnPassActivityListEvent.Invoke(list);
    // The message is set even when there are activities; the last event decides whether it is
    // seen.
    _OnShowNoActivityMessageEvent.Invoke(MultilanguageManager::GetMultiLanguageData(
        _construction.currentTab == 1 ? "NoOnGoingEvent" : "NoComingSoonEvent"));
    _OnShowNoActivityNowTextEvent.Invoke(list._bulletionBoardActivityListBody.empty());
}

// The hint shows on tab 1, with a bonus to collect, once the scroll position is a tenth past the
// bonus block's share of the content. With heights 200 and 1000 the limit is 0.2 + 0.1 = 0.3, so
// 0.35 shows it and 0.25 does not. The test for a positive content height also guards the
// division.
void BulletinBoardLayOutController::BannerBonusHintDisappear(float vertical, float bonusHeight, float contentHeight) {
    const bool show = _construction.currentTab == 1 && _construction.bannerBonusInfo.bonusIsCollect &&
                      contentHeight > 0 && vertical >= bonusHeight / contentHeight + 0.1f;
    _OnShowBannerBonusHintEvent.Invoke(show);
}

void BulletinBoardLayOutController::RefreshBannerBonusInfoThroughLayOut(const BannerBonusInfo& info) {
    // Only the collect flag is kept, which BannerBonusHintDisappear reads; the event carries the
    // whole info.
    _construction.bannerBonusInfo.bonusIsCollect = info.bonusIsCollect;
    _OnPassBannerBonusDataEvent.Invoke(info);
}

// ---- the banner bonus block ----

void BulletinBoaedBonusManager::Init() {
    // Tab "2" has no bonus block, so it is hidden and none of its parts are filled.
    if (_curTab == "2") {
        _OnBannerBonusObjEvent.Invoke(false);
        return;
    }
    if (_info.bonusRemainingTime > 0) _OnShowRemainingTimeEvent.Invoke(_info.bonusRemainingTime);
    _OnShowCollectBtnEvent.Invoke(_info.bonusIsCollect);
    _OnShowBonusItemEvent.Invoke(_info.bonusItem);
    // Shown last, when its parts already hold the new values.
    _OnBannerBonusObjEvent.Invoke(true);
}

void BulletinBoaedBonusManager::ChangeMyPlace() {
    // Siblings are laid out in order, so the block stands after the entries that exist at this
    // moment; entries added later need another call.
    transform()->SetAsLastSibling();
}

// ---- one activity ----

std::string BulletinBoardSingleActivity::TimeText(int64_t time) {
    // SetBoard stores -1 for a time the answer lacks, and that gets a text instead of a date. This
    // holds for the start as well as the end.
    if (time == -1) return MultilanguageManager::GetMultiLanguageData("noEndTime");
    return UTC::GetDate(time, "{0:yyyy/MM/dd HH:mm:ss}");
}

void BulletinBoardSingleActivity::Init(const BulletinBoardSingleActivityBody& data) {
    _data = data;
    _OnActivityTitleEvent.Invoke(data.activityTitle);
    _OnExpressIconEvent.Invoke(data.imageType);
    _OnActivityTextEvent.Invoke(data.activityText);
    _OnShowInfoWindowEvent.Invoke(!data.infoWindowData.windowType.empty());
    // The button needs a go command: an activity without one has an empty urlOpenBlank, and
    // "neither" turns it off explicitly.
    _OnShowGoButtonEvent.Invoke(!data.directInfo.urlOpenBlank.empty() && data.directInfo.urlOpenBlank != "neither");
    const std::string start = TimeText(data.startTime), end = TimeText(data.endTime);
    _OnStartTimeTextEvent.Invoke(start);
    _OnEndTimeTextEvent.Invoke(end);
    _timeSpan = start + "~" + end;
}

void BulletinBoardSingleActivity::PassInfoWindowContent() {
    // The times come from Init, not from the server's detail, so Init must have run before the
    // window opens.
    _data.infoWindowData.infoTimes = _timeSpan;
    _OnPassInfoWindowDataEvent.Invoke(_data.infoWindowData);
}

void BulletinBoardSingleActivity::DirectToSomeWhere() {
    const DirectInfo& go = _data.directInfo;
    // "n" is a path inside the app and is also passed to Analysis; "y" opens the browser, but only
    // for a web address. Other values do nothing.
    if (go.urlOpenBlank == "n") {
        _OnGoPathEvent.Invoke(go.url);
        if (CallerProxy::IsExist()) CallerProxy::Instance()->Analysis(go.url);
    } else if (go.urlOpenBlank == "y" && platform::Application::IsWebAddress(go.url)) {
        platform::Application::OpenURL(go.url);
    }
}

void BulletinBoardSingleActivity::Despawn() {
    // Raised before the destruction, so listeners can still use the entry.
    _OnDespawnEvent.Invoke();
    platform::Object::Destroy(sceneObject());
}

// ---- the list ----

void BulletinBoardAllActivities::Clear() {
    // The entries are collected first, because listeners of the despawn event could change the
    // children during the walk.
    std::vector<BulletinBoardSingleActivity*> entries;
    for (int i = 0; i < sceneObject()->childCount(); ++i)
        if (auto* e = sceneObject()->child(i)->GetComponent<BulletinBoardSingleActivity>()) entries.push_back(e);
    for (auto* e : entries) {
        e->sceneObject()->SetActive(false);  // gone from the list at once; destroyed at the frame's end
        e->Despawn();
    }
}

void BulletinBoardAllActivities::Initialize(const BulletionBoardActivityListBody& list) {
    Clear();
    for (const auto& body : list._bulletionBoardActivityListBody) {
        const std::string status = std::to_string(body.activityStatus);
        const std::string* name = nullptr;
        // The table's keys are texts, so status 2 is looked up as "2". The first matching row
        // names the template, and an activity without a row gets no entry.
        for (const auto& [type, templateName] : _bulletinBoardPrefabMatchTable)
            if (type == status) {
                name = &templateName;
                break;
            }
        if (!name || !GameObjectPool::IsExist()) continue;
        platform::SceneObject* made = GameObjectPool::Instance()->GetGameObject(*name, transform(), transform());
        auto* entry = made ? made->GetComponent<BulletinBoardSingleActivity>() : nullptr;
        if (!entry) continue;
        made->SetActive(true);
        // Announced before Init, so a listener can connect to the entry's events in time to get
        // the values that Init raises.
        _OnEntryMade.Invoke(entry);
        entry->Init(body);
    }
    // Raised after the entries are made, so a listener can place the bonus block relative to them.
    _ChangeOrderOfBonusItem.Invoke();
    int32_t children = 0;
    for (int i = 0; i < sceneObject()->childCount(); ++i)
        if (sceneObject()->child(i)->activeSelf()) ++children;
    // Exactly one active child selects the padding for an empty list; any other count, zero
    // included, gets the normal one.
    _topPadding = children == 1 ? noActivityPadding : normalPadding;
    if (auto* layout = sceneObject()->GetComponent<platform::VerticalLayoutGroup>()) {
        // The padding is read, changed and written back whole, so the other three sides keep their
        // values.
        platform::RectOffset padding = layout->padding();
        padding.top = _topPadding;
        layout->setPadding(padding);
    }
}

// ---- the information windows ----

void BulletinBoardInfoWindowType::Init(const InfoWindowData& data) {
    _OnShowInfoWindowEvent.Invoke();
    _OnExpressInfoContentEvent.Invoke(data.infoContent);
    _OnExpressInfoTimeEvent.Invoke(data.infoTimes);
    _OnExpressBannerEvent.Invoke(data.infoBanner);
    // a web page only from an http or https address
    _OnExpressWebviewEvent.Invoke(platform::Application::IsWebAddress(data.link) ? data.link : std::string());
}

void BulletinBoardInfoWindowCtrl::Awake() {
    // Emptied first, so running this again cannot list a window twice.
    _types.clear();
    for (auto* t : sceneObject()->GetComponentsInChildren<BulletinBoardInfoWindowType>(true)) _types.emplace_back(t);
}

void BulletinBoardInfoWindowCtrl::ShowInfoWindowType(const InfoWindowData& data) {
    for (auto& t : _types) {
        // The first window of the type takes the data; a type without a window opens nothing.
        if (t && t->WindowType() == data.windowType) {
            t->Init(data);
            return;
        }
    }
}

// ---- the download gate ----

void BannerBonusDownloadCtrl::ProxyInit(const Json& result, const std::string& status) {
    // Both values are stored before OpenSystem, so an Initialize that follows from the opening
    // finds them.
    openData = result;
    openStatus = status;
    OpenSystem();
}

void BannerBonusDownloadCtrl::Initialize() {
    if (!_systamProxy && _object) _systamProxy = _object->GetComponentInChildren<BulletinBoardProxy>(true);
    // Returning here leaves the stored answer in place, so a later call can still deliver it.
    if (!_systamProxy) return;
    if (!openData) {
        _systamProxy->ProxyInit();
        return;
    }
    const Json data = *openData;
    const std::string status = openStatus;
    // The store is emptied before the proxy is called, so an Initialize raised from inside that
    // call cannot deliver the same answer twice. The local copies carry it over.
    openData.reset();
    openStatus.clear();
    _systamProxy->ProxyInit(data, status);
}

void BannerBonusDownloadCtrl::Initialize(const std::string& eventString) {
    // A stored answer came with its own status, which the event's text must not replace.
    if (!openData) openStatus = eventString;
    Initialize();
}
