/*
 * Holds the player's free-spin entries, the page shown from them, and the entry in use with its
 * on/off flag. The flag and the entry are mirrored into PlayerProxy's keep record, which Awake
 * reads back so that CheckEntryOpenFreeSpin can resume the mode. Choosing an entry stores it,
 * raises the flag and fires the open event. While the mode is on, SpinRequestFreeSpin names the
 * entry for a spin, and ApplySpinAnswer takes in the new list and brings the entry in use up to
 * date.
 */
#include "social/mail/FreeSpinBoxProxy.h"

#include <algorithm>
#include <string>

#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/widgets/PageControl.h"
#include "lobby/GuideFingerProxy.h"
#include "platform/core/SceneObject.h"
#include "slot/core/SlotsMachine.h"
#include "social/mail/FreeSpinGameProxy.h"

namespace {

// A whole number of 32 bits, or none.
std::optional<int32_t> FreeSpinBoxInt32(const platform::Json& item, const char* key) {
    auto it = item.find(key);
    if (it == item.end() || !it->is_number_integer()) return std::nullopt;
    return AnswerValue::Of<int32_t>(*it);  // nothing beyond 32 bits
}

std::optional<std::string> FreeSpinBoxText(const platform::Json& item, const char* key) {
    auto it = item.find(key);
    if (it == item.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

int32_t FreeSpinBoxPlayerRoom() {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
}

std::string FreeSpinBoxPlayerGame() {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->GetPlayerMachineInfo().GameId : std::string();
}

// The first entry that fits, ordered by the bet text ("max" before "min"); none when none fits.
template <class Fits>
std::optional<FreeSpinPlayInfo> FreeSpinBoxLowestBet(const std::vector<FreeSpinPlayInfo>& list, Fits fits) {
    // Bets compare as text, so "max" wins over "min", and the strict comparison keeps the earliest
    // of equal bets. The remaining count plays no part here; CheckCurFreeSpinUseCount tests it on
    // the result.
    const FreeSpinPlayInfo* best = nullptr;
    for (const auto& e : list)
        if (fits(e) && (!best || e.bet < best->bet)) best = &e;
    return best ? std::optional<FreeSpinPlayInfo>(*best) : std::nullopt;
}

}  // namespace

// ---- life cycle ----

void FreeSpinBoxProxy::Awake() {
    MonoSingleton<FreeSpinBoxProxy>::Awake();
    if (PlayerProxy::IsExist()) {
        // Copied here because Start calls IsUseFreeSpin(false), which overwrites the flag in this
        // same record. Read any later, the flag would be lost and no free spin could resume.
        const auto& kept = PlayerProxy::Instance()->_FreeSpinKeepInfo();
        _storedIsFreeSpin = kept.isFreeSpin;
        _storedInfo = kept.info;
    }
}

void FreeSpinBoxProxy::Start() {
    IsUseFreeSpin(false);
}

// ---- properties ----

void FreeSpinBoxProxy::CurrentPage(int32_t value) {
    _currentPage = value;
    _OnSetPageIndex.Invoke(value);
}

// Sets the flag in three places: here, in the keep record and in the slot machine. Assigning
// isUseFreeSpin directly would let them drift apart.
void FreeSpinBoxProxy::IsUseFreeSpin(bool use) {
    isUseFreeSpin = use;
    if (PlayerProxy::IsExist()) PlayerProxy::Instance()->_FreeSpinKeepInfo().isFreeSpin = use;
    if (SlotsMachine::IsExist()) SlotsMachine::Instance()->FreeSpin(use);
}

// The record has no "none" of its own, so none is written as a default entry.
// CheckEntryOpenFreeSpin recognises that by its empty gameType.
void FreeSpinBoxProxy::CurUseFreeSpinInfo(std::optional<FreeSpinPlayInfo> info) {
    curUseFreeSpinInfo = std::move(info);
    if (PlayerProxy::IsExist())
        PlayerProxy::Instance()->_FreeSpinKeepInfo().info = curUseFreeSpinInfo.value_or(FreeSpinPlayInfo{});
}

// ---- the list ----

void FreeSpinBoxProxy::SetFreeSpinBoxDataList(const platform::Json& list) {
    // Adds to freeSpinDataList without clearing it, so passing the same list twice doubles its
    // entries; ApplySpinAnswer calls ResetData first. A bad entry is logged and skipped while the
    // others are still taken.
    if (!list.is_array()) {
        Debug::LogError("FreeSpinBoxProxy: the free-spin list is not a list");
        return;
    }
    for (const auto& item : list) {
        if (!item.is_object()) {
            Debug::LogError("FreeSpinBoxProxy: a free-spin entry is not an object");
            continue;
        }
        auto room = FreeSpinBoxInt32(item, "room");
        auto game = FreeSpinBoxText(item, "gameId");
        auto bet = FreeSpinBoxText(item, "bet");
        auto remaining = FreeSpinBoxInt32(item, "remaining");
        auto total = FreeSpinBoxInt32(item, "total");
        if (!room || !game || !bet || !remaining || !total) {
            Debug::LogError("FreeSpinBoxProxy: a free-spin entry lacks a key or holds a wrong value: " + item.dump());
            continue;
        }
        FreeSpinPlayInfo info;
        info.roomType = *room;
        info.gameType = *game;
        info.bet = *bet;
        info.remaining = *remaining;
        info.total = *total;
        freeSpinDataList.push_back(std::move(info));
    }
}

// ---- the shown page ----

void FreeSpinBoxProxy::SetShowRoomTypePlayListInfo(int32_t roomType) {
    // Cleared first because the next call only appends. The page holds copies, so later changes to
    // the full list do not reach it until it is built again.
    _freeSpinPlayShowInfoDic.clear();
    GetCurRoomTypePlayListInfo(roomType);
}

void FreeSpinBoxProxy::GetCurRoomTypePlayListInfo(int32_t roomType) {
    for (const auto& e : freeSpinDataList)
        if (e.roomType == roomType) _freeSpinPlayShowInfoDic.push_back(e);
}

std::optional<FreeSpinPlayInfo> FreeSpinBoxProxy::GetShowTypeInfo(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _freeSpinPlayShowInfoDic.size()) return std::nullopt;
    return _freeSpinPlayShowInfoDic[static_cast<size_t>(index)];
}

bool FreeSpinBoxProxy::CheckRoomTypeCanUse() const {
    // Only the VIP page has a condition; there, having no player counts as too low a level.
    if (_currentPage != kVipPage) return true;
    return PlayerProxy::IsExist() && PlayerProxy::Instance()->Vip() >= kVipPageLevel;
}

// ---- using an entry ----

void FreeSpinBoxProxy::ClickUseFreeSpinByIndex(int32_t index) {
    auto entry = GetShowTypeInfo(index);
    if (!entry) return;
    // Stored before opening, so that listeners of the open event already find the new entry in
    // use. A bad index returns earlier and leaves a running free spin as it was.
    CurUseFreeSpinInfo(entry);
    OpenUseFreeSpin(entry);
}

void FreeSpinBoxProxy::ClickUseFreeSpin() {
    // Picks again from the list by the game of the entry in use and the player's present bet
    // level. When nothing fits, the entry is cleared and no open event fires.
    auto entry = GetCurUseFreeSpinPlayInfo();
    CurUseFreeSpinInfo(entry);
    if (entry) OpenUseFreeSpin(entry);
}

void FreeSpinBoxProxy::OpenUseFreeSpin(const std::optional<FreeSpinPlayInfo>& data) {
    IsUseFreeSpin(true);
    _OnFreeSpinOpen.Invoke(data);
}

void FreeSpinBoxProxy::ClickUseNormalFreeSpin() {
    const int32_t room = FreeSpinBoxPlayerRoom();
    const std::string game = FreeSpinBoxPlayerGame();
    // Only announces the result, which may be none; the flag and the entry in use stay unchanged.
    _OnFreeSpinOpen.Invoke(FreeSpinBoxLowestBet(
        freeSpinDataList, [&](const FreeSpinPlayInfo& e) { return e.roomType == room && e.gameType == game; }));
}

void FreeSpinBoxProxy::CloseFreeSpin() {
    IsUseFreeSpin(false);
    CurUseFreeSpinInfo(std::nullopt);
}

void FreeSpinBoxProxy::OpenBoxActivityPage() {
    auto* tabs = sceneObject()->GetComponent<PageControl>();
    _OnPageOpen.Invoke(tabs ? tabs->_startIndex : 0);
}

void FreeSpinBoxProxy::OpenBoxCurPage() {
    _OnPageOpenWithIndex.Invoke(FreeSpinBoxPlayerRoom());
}

std::optional<FreeSpinPlayInfo> FreeSpinBoxProxy::GetCurUseFreeSpinPlayInfo() const {
    if (!curUseFreeSpinInfo) return std::nullopt;
    const int32_t room = FreeSpinBoxPlayerRoom();
    const std::string& game = curUseFreeSpinInfo->gameType;
    // An entry for exactly this room and game goes first. Failing that, any-room entries of the
    // game and all-games entries of the room compete on bet alone: in room 2, an all-games "max"
    // entry beats an any-room "min" one.
    if (auto exact = FreeSpinBoxLowestBet(
            freeSpinDataList, [&](const FreeSpinPlayInfo& e) { return e.roomType == room && e.gameType == game; }))
        return exact;
    return FreeSpinBoxLowestBet(freeSpinDataList, [&](const FreeSpinPlayInfo& e) {
        return (e.roomType == kAnyRoom && e.gameType == game) || (e.roomType == room && e.gameType == kAllGames);
    });
}

std::optional<FreeSpinPlayInfo> FreeSpinBoxProxy::UpdateUseFreeSpin() {
    if (!curUseFreeSpinInfo) return std::nullopt;
    // Room, game and bet together identify an entry, while the counts may change. If the entry in
    // use had 5 left and the new list holds the same three values with 4 left, it becomes the one
    // with 4; if the list has no match, the entry becomes none.
    const FreeSpinPlayInfo was = *curUseFreeSpinInfo;
    std::optional<FreeSpinPlayInfo> found;
    for (const auto& e : freeSpinDataList) {
        if (e.roomType == was.roomType && e.gameType == was.gameType && e.bet == was.bet) {
            found = e;
            break;
        }
    }
    CurUseFreeSpinInfo(found);
    return curUseFreeSpinInfo;
}

void FreeSpinBoxProxy::CheckCurFreeSpinUseCount() {
    if (!isUseFreeSpin) return;
    auto entry = GetCurUseFreeSpinPlayInfo();
    // One spin left passes quietly; zero left, or no fitting entry, stops auto spin and shows the
    // alert. The flag stays on until CloseFreeSpin or another caller lowers it.
    if (entry && entry->remaining >= 1) return;
    _OnAutoSpinStop.Invoke();
    if (WindowManager::IsExist())
        WindowManager::Instance()->Alert(MultilanguageManager::GetMultiLanguageData("05020a"));
}

void FreeSpinBoxProxy::CheckEntryOpenFreeSpin() {
    // The record as it was before this scene's start cleared its flag.
    const bool stored = _storedIsFreeSpin;
    const FreeSpinPlayInfo kept = _storedInfo;
    // The stored flag is used up by the first call. A second call reads false and so switches the
    // mode off.
    _storedIsFreeSpin = false;
    IsUseFreeSpin(stored);
    if (!stored) return;
    // An empty game id means the record held no entry, so both flag and entry are cleared instead
    // of opening with nothing.
    if (kept.gameType.empty()) {
        IsUseFreeSpin(false);
        CurUseFreeSpinInfo(std::nullopt);
        return;
    }
    CurUseFreeSpinInfo(kept);
    OpenUseFreeSpin(kept);
    CheckEntryFreeSpinUseCount(kept);
}

void FreeSpinBoxProxy::CheckEntryFreeSpinUseCount(const FreeSpinPlayInfo& playInfo) {
    // Judges the kept entry's own count, without searching the list, and stops auto spin without
    // an alert.
    if (playInfo.remaining < 1) _OnAutoSpinStop.Invoke();
}

void FreeSpinBoxProxy::CheckBookShow() {
    if (isUseFreeSpin) return;
    const int32_t room = FreeSpinBoxPlayerRoom();
    const std::string game = FreeSpinBoxPlayerGame();
    auto fits = std::count_if(freeSpinDataList.begin(), freeSpinDataList.end(), [&](const FreeSpinPlayInfo& e) {
        // Used-up entries do not count, so a single matching entry with 0 left still gives "none".
        return e.roomType == room && (e.gameType == game || e.gameType == kAllGames) && e.remaining > 0;
    });
    if (fits == 0) {
        _OnBookState.Invoke("none");
        return;
    }
    _OnBookState.Invoke("normal");
    if (GuideFingerProxy::IsExist()) GuideFingerProxy::Instance()->_isFreeSpinAPIFinish = true;
}

// ---- the slot machine core's side ----

platform::Json FreeSpinBoxProxy::SpinRequestFreeSpin() const {
    // A null answer stands for an ordinary spin. The three fields sent are the ones
    // UpdateUseFreeSpin matches on.
    if (!isUseFreeSpin || !curUseFreeSpinInfo) return nullptr;
    return platform::Json{{"bet", curUseFreeSpinInfo->bet},
                          {"gameId", curUseFreeSpinInfo->gameType},
                          {"room", curUseFreeSpinInfo->roomType}};
}

void FreeSpinBoxProxy::ApplySpinAnswer(const platform::Json& playerData) {
    if (!playerData.is_object()) return;
    auto set = playerData.find("freeSpinSet");
    // An absent or null set leaves the current list alone, whereas an empty array goes on to
    // replace it.
    if (set == playerData.end() || set->is_null()) return;
    ResetData();
    SetFreeSpinBoxDataList(*set);
    if (FreeSpinGameProxy::IsExist()) {
        FreeSpinGameProxy::Instance()->UpdatePlayCount();
    } else {
        UpdateUseFreeSpin();
    }
    if (isUseFreeSpin && PlayerProxy::IsExist()) {
        // Has to come after the update above, since the search starts from the entry in use. If
        // that has become none, the player's data is not touched.
        if (auto entry = GetCurUseFreeSpinPlayInfo()) PlayerProxy::Instance()->SetPlayerFreeSpinData(*entry);
    }
}
