/*
 * Turns map answers into item lists, sends collects, credits the player and drives the item and
 * screen components through events. A map request ends in SetMap or SetRevival, whose event
 * carries the list; the screen hands entry i to item place i. A tap enters CheckAD, may pass
 * through the quick store or a video, and leaves as the item's collect event. SendCollect posts
 * the collect, and SetCollect credits the reward and initializes the item again as collected. The
 * item's inCollectProcess flag is shared by both classes: it blocks further taps until an answer,
 * an error or an end without either clears it.
 */
#include "events/rewards/collect/TreasureMap.h"

#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/widgets/BackGroundMusicController.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "platform/core/SceneObject.h"
#include "store/SimpleStoreDownloadProxy.h"

using platform::Json;

namespace {

// Used when the revival answer names no picture; SetMap falls back to 0 instead.
constexpr int32_t kTreasureMapRevivalPicture = 4;

}  // namespace

// ---- TreasureMapProxy ----

std::vector<TreasureItemData> TreasureMapProxy::ReadItems(const Json* list) {
    // A broken entry is kept, not dropped, because orderIndex and the place on the screen both
    // follow the position in the list. Three entries with a broken second one still give
    // orderIndex 0, 1, 2, with the third final.
    std::vector<TreasureItemData> items;
    if (!list) return items;
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& o = (*list)[i];
        TreasureItemData item;
        item.orderIndex = static_cast<int32_t>(i);
        // a cell without a status that fits, or with a value that is no number, can be neither shown nor
        // collected: it holds its place as a cell that is no object does
        if (o.is_object() && AnswerValue::Keep(o, "status", item.status) &&
            AnswerValue::ReadOr(o, "value", 0.0, item.value)) {
            item.type = JsonValueCheck::GetString(o, "type");
            item.ad = JsonValueCheck::GetBool(o, "ad");
        } else {
            // Both are reset, since the status may already have been read when the value failed.
            // -1 is none of the states 0, 1 and 2 that TreasureItem::Initialize knows.
            item.status = -1;
            item.value = -1;
        }
        item.final = i + 1 == list->size();
        items.push_back(std::move(item));
    }
    return items;
}

void TreasureMapProxy::ReadRemaining(const Json& answer, const char* key) {
    // A missing or unfitting number becomes -1 and so counts as no waiting time. The limit is 2:
    // an answer of 2 raises _OnChipSec, 1 raises _OnNoChipSec. The flag is set before the event,
    // so listeners see it up to date, and it is read again when the map closes.
    const int32_t remaining = AnswerValue::Read<int32_t>(answer, key).value_or(-1);
    if (remaining >= 2) {
        needToPopUpSpeedUp = true;
        _OnChipSec.Invoke(remaining);
    } else {
        needToPopUpSpeedUp = false;
        _OnNoChipSec.Invoke();
    }
}

void TreasureMapProxy::_rpcGetMap(const std::string& apiUrl) {
    if (!_RpcRequester) return;
    // The answer arrives later, so the callback tests this Ref before it touches the proxy.
    platform::Ref<TreasureMapProxy> self = this;
    _RpcRequester->Request(
        apiUrl, "GET", Json(), Json::object(),
        [self](const Json& answer) {
            if (self) self->SetMap(answer);
        },
        [](const ErrorInfo&) {});  // the map stays as it was; nothing is shown
}

void TreasureMapProxy::SetMap(const Json& answer) {
    TreasureMapData map;
    // a picture that is there but no number that fits: the map stays as it was, as after an error
    if (!AnswerValue::ReadOr(answer, "mapIndex", int32_t(0), map.mapIndex)) return;
    map.treasureList = ReadItems(SafeJsonRead::List(answer, "chipAwardList"));
    // The progress event goes out even without "pickFiveInfo", then with default values. The
    // totals come from the item list: statuses 1, 1, 0, 2 give 4 items, 2 of them complete.
    LuckyPickInfoData info;
    if (const Json* pick = SafeJsonRead::Object(answer, "pickFiveInfo")) {
        AnswerValue::Keep(*pick, "finishCount", info.finishCount);
        info.status = JsonValueCheck::GetBool(*pick, "status");
        info.treasureTotalCount = static_cast<int32_t>(map.treasureList.size());
        for (const auto& item : map.treasureList)
            if (item.status == 1) ++info.treasureCompleteCount;
    }
    _LuckyPickInfoDataEvent.Invoke(info);
    _OnTreasureMapDataEvent.Invoke(map);
    ReadRemaining(answer, "remaining");
}

void TreasureMapProxy::InitializeRevival() {
    if (!_RpcRequester) return;
    platform::Ref<TreasureMapProxy> self = this;
    _RpcRequester->Request(
        kRevivalPath, "GET", Json(), Json{{"osType", "a"}, {"triggerReborn", "y"}},
        [self](const Json& answer) {
            if (self) self->SetRevival(answer);
        },
        [](const ErrorInfo&) {});
}

void TreasureMapProxy::SetRevival(const Json& answer) {
    // The items lie inside "specialMap", but the picture is read from the answer's top level.
    // Neither Lucky Pick nor the remaining time is touched, so the speed-up flag stays as the last
    // gold or board answer left it.
    const Json* special = SafeJsonRead::Object(answer, "specialMap");
    if (!JsonValueCheck::GetBool(answer, "showGetChipPanel") || !special) return;
    TreasureMapData map;
    if (!AnswerValue::ReadOr(answer, "mapIndex", kTreasureMapRevivalPicture, map.mapIndex)) return;
    map.treasureList = ReadItems(SafeJsonRead::List(*special, "config"));
    _OnTreasureMapDataEvent.Invoke(map);
}

void TreasureMapProxy::_rpcCollectCoin(const std::string& apiUrl, TreasureItem* item) {
    SendCollect(apiUrl, item, true);
}

void TreasureMapProxy::CollectCoinRevival(TreasureItem* item) {
    SendCollect(kRevivalCollectPath, item, false);
}

// The item is marked here as well as in CheckAD, because CollectItem can be called without passing
// through CheckAD.
void TreasureMapProxy::SendCollect(const std::string& path, TreasureItem* item, bool boardOrGold) {
    if (!_RpcRequester || !item) return;
    item->inCollectProcess = true;
    platform::Ref<TreasureMapProxy> self = this;
    platform::Ref<TreasureItem> target = item;
    RpcExchange::SendReleasing(
        _RpcRequester.get(), path, "POST", Json::object(), Json(),
        [self, target, boardOrGold](const Json& answer) {
            if (self && target) self->SetCollect(target.get(), answer, boardOrGold);
        },
        [self, target](const ErrorInfo& error) {
            // The target may be gone by now; SetCollectError accepts null and still shows the
            // message.
            if (self) self->SetCollectError(target.get(), error);
        },
        [target] {
            // refused (the map's own request was under way) or settled without an answer: the item is
            // free for the next tap and nothing was collected
            Debug::LogError("[TreasureMapProxy] a collect ended without an answer; the item can be tapped again");
            if (target) target->inCollectProcess = false;
        });
}

void TreasureMapProxy::SetCollect(TreasureItem* item, const Json& answer, bool boardOrGold) {
    if (!item) return;
    // Set first, because the state shown at the end is derived from this status. It changes even
    // when the answer has no "collectObject" or there is no player; then no balance moves.
    item->MutableData().status = 1;
    if (const Json* got = SafeJsonRead::Object(answer, "collectObject"); got && PlayerProxy::IsExist()) {
        PlayerProxy* player = PlayerProxy::Instance();
        const std::string type = AnswerValue::Read<std::string>(*got, "type").value_or("");
        const std::optional<double> value = CollectedValue(*got);
        // The order matters: premium needs no value, and the check for a missing one must come
        // before the branches that dereference it. An "ePoint" from the revival map matches no
        // branch and is passed over without a log entry.
        if (type == "premium")
            player->Premium(true);
        else if ((type == "gold" || type == "diamond" || (type == "ePoint" && boardOrGold)) && !value)
            Debug::LogError("[TreasureMapProxy] a collect whose \"value\" is no amount; the balance stays");
        else if (type == "gold")
            player->AddGold(*value);
        else if (type == "diamond")
            player->AddTicket(*value);  // kept in double precision
        else if (type == "ePoint" && boardOrGold)
            player->AddEPoint(*value);
    }
    // Revival collects skip this block, so they change no waiting time and raise no success event.
    // The item counts keep their defaults here, as they are derived only from the full list in
    // SetMap.
    if (boardOrGold) {
        ReadRemaining(answer, "collectMapRemaining");
        LuckyPickInfoData info;
        if (const Json* pick = SafeJsonRead::Object(answer, "pickFiveInfo")) {
            AnswerValue::Keep(*pick, "finishCount", info.finishCount);
            AnswerValue::Keep(*pick, "status", info.status);
        }
        _LuckyPickInfoDataEvent.Invoke(info);
        // Listeners run while the item is still marked busy and before it is initialized as
        // collected.
        _OnCollectSuccess.Invoke();
    }
    // Initialize overwrites the item's own data, so it is given a copy and not a reference to that
    // same member.
    const TreasureItemData data = item->TreasureItemData();
    item->Initialize(data);
    item->inCollectProcess = false;
}

std::optional<double> TreasureMapProxy::CollectedValue(const Json& collected) {
    // an amount added to a balance: a whole count of at most 2^53 (where a double still counts by ones)
    constexpr double kLargestAmount = 9007199254740992.0;
    const std::optional<double> value = AnswerValue::Read<double>(collected, "value");
    // The empty case is tested first, as dereferencing an empty optional is undefined. Both bounds
    // are included: 0 and 2^53 pass, -1 does not.
    if (!value || *value < 0 || *value > kLargestAmount) return std::nullopt;
    return value;
}

std::string TreasureMapProxy::CollectErrorText(const ErrorInfo& error) {
    if (error.Code == "029.001") return MultilanguageManager::GetMultiLanguageData("a028");
    if (error.Code == "029.002") return MultilanguageManager::GetMultiLanguageData("a027");
    if (error.Code == "029.003") return MultilanguageManager::GetMultiLanguageData("a0271");
    return error.Message;
}

void TreasureMapProxy::SetCollectError(TreasureItem* item, const ErrorInfo& error) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(CollectErrorText(error));
    if (item) item->inCollectProcess = false;
}

void TreasureMapProxy::OpenSimpleStorePremium(const std::string& simpleStoreType) {
    if (SimpleStoreDownloadProxy::IsExist()) SimpleStoreDownloadProxy::Instance()->OpenSimpleStore(simpleStoreType);
}

void TreasureMapProxy::OpenSimpleStorePremium(const std::string& simpleStoreType, RunEvent func) {
    // There is one slot: a new callback replaces a waiting one, while an empty func leaves it in
    // place. It is stored before the store opens, so it is there however soon the store ends.
    if (func) _endRunFunc = std::move(func);
    OpenSimpleStorePremium(simpleStoreType);
}

void TreasureMapProxy::RunSimpleStoreCallBack() {
    // The slot is emptied before the call, so a callback runs once at most and may itself store a
    // new one without losing it. The explicit reset is needed because a moved-from std::function
    // has no specified content.
    RunEvent run = std::move(_endRunFunc);
    _endRunFunc = {};
    if (run) run();
}

void TreasureMapProxy::CloseToCheckTreasureMapSpeedUpMin() {
    // Without a player the level counts as 0. With the default minimum of 10, level 9 gets the
    // offer and level 10 does not.
    const int32_t vip = PlayerProxy::IsExist() ? PlayerProxy::Instance()->Vip() : 0;
    if (needToPopUpSpeedUp && vip < TreasureMapSpeedUpMin) _OnOpenTreasureMapSpeedUpEvent.Invoke();
}

// ---- TreasureItem ----

void TreasureItem::Initialize(const ::TreasureItemData& data) {
    _data = data;
    _hasData = true;
    _OnResetStatus.Invoke();
    // With an unknown status such as -1, the state and the chosen entry stay as they were, and
    // that entry's layout still gets the new data. Before a first match _current is -1 and no
    // layout is raised.
    bool known = true;
    if (data.status == 0)
        _state = eTreasureItemCollectState::eCollect;
    else if (data.status == 1)
        _state = eTreasureItemCollectState::eCollected;
    else if (data.status == 2)
        _state = eTreasureItemCollectState::eLock;
    else
        known = false;
    if (known)
        for (size_t i = 0; i < _OnCollectStateEvents.size(); ++i)
            if (_OnCollectStateEvents[i].State == _state) {
                _current = static_cast<int32_t>(i);
                break;
            }
    // Must come after the copy and before the layout event, so that both the look and the later
    // _CheckAD see the ad switched off.
    if (isForceAdClose) _data.ad = false;
    if (_current >= 0) _OnCollectStateEvents[static_cast<size_t>(_current)].OnLayout.Invoke(_data);
}

void TreasureItem::CheckAD() {
    if (inCollectProcess) return;
    inCollectProcess = true;
    const bool premium = PlayerProxy::IsExist() && PlayerProxy::Instance()->Premium();
    // The quick store is offered for the map's first item, to a player without premium, and once
    // per item while the flag stays set. Other taps go straight on to the video or the collect.
    if (premium || _data.orderIndex != 0 || isPopSimplePremiumStore || !TreasureMapProxy::IsExist()) {
        _CheckAD();
        return;
    }
    // Set before the store opens: the CheckAD made by the callback then takes the branch above
    // instead of opening the store again.
    isPopSimplePremiumStore = true;
    // After the quick store the collect goes on; the item is freed first, or the second CheckAD would
    // find its own collect still under way and the item would never be collected.
    platform::Ref<TreasureItem> self = this;
    TreasureMapProxy::Instance()->OpenSimpleStorePremium(_SimpleStoreType, [self] {
        if (!self) return;
        self->inCollectProcess = false;
        self->CheckAD();
    });
}

void TreasureItem::_CheckAD() {
    // With an ad, this raises just the video event; the collect is not sent until CollectItem is
    // called.
    if (_data.ad)
        _OnRewardVideoEvent.Invoke();
    else
        CollectItem();
}

void TreasureItem::ChangeStateCollect() {
    // Goes through Initialize so that the state and the layout follow the new status.
    _data.status = 0;
    const ::TreasureItemData data = _data;
    Initialize(data);
}

TreasureItem::TreasureItem() {
    RegisterMessage("EffectStop", [this] { EffectStop(); });
}

void TreasureItem::EffectStop() {
    if (_data.final)
        _OnFinalEvent.Invoke();
    else
        _OnCollectEvent.Invoke();
}

void TreasureItem::UpdateTreasurePremiumValue() {
    // An item never initialized is left alone; going on would mark it as having data.
    if (!_hasData) return;
    // Works on the stored value, so calls add up: with the default factor 3, 100 becomes 300 and a
    // second call makes it 900.
    _data.value *= _PremiumMultiValue;
    const ::TreasureItemData data = _data;
    Initialize(data);
}

// ---- TreasureItemButtonStatus ----

bool TreasureItemButtonStatus::StateOf(const ::TreasureItemData& data, eTreasureItemState& state) {
    using S = eTreasureItemState;
    // For an unknown type the caller's state is left untouched.
    if (data.type == "gold")
        state = data.final ? S::eFinalCoin : S::eCoin;
    else if (data.type == "diamond")
        state = data.final ? S::eFinalTicket : S::eTicket;
    else if (data.type == "premium")
        state = data.final ? S::eFinalPremium : S::ePremium;
    else if (data.type == "ePoint")
        state = data.final ? S::eFinalEPoint : S::eEPoint;
    else
        return false;
    return true;
}

void TreasureItemButtonStatus::Initialize(const ::TreasureItemData& data) {
    _data = data;
    _OnLayoutEvent.Invoke(true);
    _OnResetStatus.Invoke();
    StateOf(data, _state);
    // The first entry for the state wins; later duplicates are not raised.
    for (auto& entry : _OnItemStateEvents)
        if (entry.State == _state) {
            entry.OnLayout.Invoke(true);
            entry.OnValueEvent.Invoke(data.value);
            break;
        }
    _OnADEvent.Invoke(data.ad);
}

// ---- TreasureMapLayout ----

void TreasureMapLayout::OpenTreasureMapLayout(const TreasureMapData& map) {
    // Raised only on the change from hidden to shown. Opening a map that is already shown still
    // replaces its data, picture and items.
    if (!_shown) _OnLayoutEvent.Invoke(true);
    _shown = true;
    _treasureMapData = map;
    _OnLayoutOpen.Invoke();
    _OnAnimatorCtrlEvent.Invoke(AnimatorCtrlInfo{"Mode", map.mapIndex, false});
    SetTreasureMap(map.treasureList);
    if (BackGroundMusicController::IsExist()) BackGroundMusicController::Instance()->CloseFestival();
}

void TreasureMapLayout::SetTreasureMap(const std::vector<::TreasureItemData>& list) {
    // Has to precede the item data: an item reads this flag in Initialize, and one left over from
    // the last map would strip the ad from the new one.
    for (TreasureItem* item : sceneObject()->GetComponentsInChildren<TreasureItem>(true)) item->isForceAdClose = false;
    // Stops at the shorter side: with 8 places and 5 items, places 5 to 7 receive no event.
    for (size_t i = 0; i < _OnItemDataEvent.size() && i < list.size(); ++i) _OnItemDataEvent[i].Invoke(list[i]);
}

void TreasureMapLayout::Close() {
    // Cleared before the events, so a ReloadGoldMap called by a listener does nothing and Shown()
    // is already empty.
    _shown = false;
    _treasureMapData = TreasureMapData{};
    _OnLayoutClose.Invoke();
    _OnLayoutEvent.Invoke(false);
    if (BackGroundMusicController::IsExist()) BackGroundMusicController::Instance()->SetAudioMixer();
}

// Changes only what the looks show; the items' own ad setting, which decides on the video, stays.
void TreasureMapLayout::ControlAllTreasureItemButton(bool enabled) {
    for (auto* look : sceneObject()->GetComponentsInChildren<TreasureItemButtonStatus>(true))
        look->ControlAdObject(enabled);
}

// Here true means ads off. It takes effect at each item's next Initialize, not at once.
void TreasureMapLayout::ControlAllTreasureAdForce(bool enabled) {
    for (auto* item : sceneObject()->GetComponentsInChildren<TreasureItem>(true)) item->isForceAdClose = enabled;
}

void TreasureMapLayout::ControlAllTreasurePremiumValue() {
    for (auto* item : sceneObject()->GetComponentsInChildren<TreasureItem>(true)) item->UpdateTreasurePremiumValue();
}
