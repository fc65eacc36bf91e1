/*
 * Spreads one JSON spin answer over a single record and hands that record out in later steps.
 * SetPlatformBackend clears the per-answer values, then reads the top-level keys, the spin, the
 * dart data, the player data and the activities in that order, informing other proxies and raising
 * events on the way. The presentation methods and the sends read the same record afterwards, so
 * they work on the last answer applied and must run before the next answer clears it. Proxy
 * singletons are checked with IsExist first, so a step whose proxy is absent is skipped or falls
 * back to a default.
 */
#include "slot/core/ServerPlatformBackend.h"

#include <algorithm>
#include <limits>

#include "content/MultilanguageManager.h"
#include "events/boards/activities/GameActivityProxy.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/effects/DynamicEffect.h"
#include "foundation/state/PlayerProxy.h"
#include "hall/DartBoardProxy.h"
#include "hall/MechActivityProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/services/SocialAppEvents.h"
#include "platform/text/Culture.h"
#include "platform/text/NumberFormat.h"
#include "services/FirebaseAnalyticsManager.h"
#include "slot/core/GameProxy.h"
#include "slot/core/GlixPlusModuleProxy.h"
#include "slot/core/MachineExit.h"
#include "slot/core/PayTable.h"
#include "slot/core/SlotMachineProxy.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/present/hud/LevelUpEffect.h"
#include "social/mail/FreeSpinBoxProxy.h"
#include "store/VipLevelUpData.h"

namespace {

using platform::Json;

// The member when the object holds it as `kind`; null otherwise.
const Json* ServerPlatformMember(const Json& object, const char* key) {
    // A member that is present but JSON null still gives a non-null pointer, so callers test the
    // type themselves. The pointer leads into `object` and is valid only as long as that object
    // lives unchanged.
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A list's items as text (null items and others that are no text as their JSON text, null as "").
std::vector<std::string> ServerPlatformTexts(const Json& list) {
    std::vector<std::string> out;
    for (const Json& item : list) {
        // Strings are taken out directly because dump() would put quotes around them: ["a", null,
        // 7] becomes "a", "" and "7". An item is never dropped, so the result has the length and
        // order of the list.
        if (item.is_null())
            out.emplace_back();
        else if (item.is_string())
            out.push_back(item.get<std::string>());
        else
            out.push_back(item.dump());
    }
    return out;
}

// A list of realtime messages as the JSON text of {"data": list}; "" for an empty list.
std::string ServerPlatformRealtimeText(const Json& list) {
    // SendRealTime takes "" as nothing to send; wrapping an empty list would instead post a
    // message without content.
    if (list.empty()) return "";
    Json wrapped = Json::object();
    wrapped["data"] = list;
    return wrapped.dump();
}

// The levels whose reach is announced to the social network.
bool ServerPlatformAnnouncedLevel(int32_t level) {
    static constexpr int32_t kLevels[] = {5, 10, 50, 100, 1000, 10000, 50000};
    // Only an exact match counts: 50 is announced, 49 and 51 are not.
    return std::find(std::begin(kLevels), std::end(kLevels), level) != std::end(kLevels);
}

// Limits a 64-bit amount to the 32 bits handed to the player state. A plain cast could turn a
// large amount negative; here 3,000,000,000 becomes 2,147,483,647.
int32_t ServerPlatformClamp32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// ---- life cycle ----

void ServerPlatformBackend::Awake() {
    LoadData();
}

// Stores the record a last time, so that LoadData finds IsReconnect and the free-game counters at
// the next start.
void ServerPlatformBackend::OnDestroy() {
    SaveData();
}

// Stores on entering the pause only; on return the record in memory is still the current one.
void ServerPlatformBackend::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

// Stores the members listed in PlatformData::Fields(). lvUpgrade is not among them, so a level-up
// reward does not survive a restart.
void ServerPlatformBackend::SaveData() {
    PlayerPrefsUtility::SaveData(_PlatformData, kRecordName);
}

void ServerPlatformBackend::LoadData() {
    // Back to the defaults first, so that a value the load does not write cannot linger from the
    // record held before.
    _PlatformData = PlatformData{};
    PlayerPrefsUtility::LoadDataOverwrite(_PlatformData, kRecordName);
}

// ---- answers ----

void ServerPlatformBackend::CanDoubleGame(bool v) {
    // The event is raised on each call, even when the value stays the same. One answer can raise
    // it up to three times: from ClearSimpleData, from the top-level key and from "spinData". The
    // record is set first, so a listener that reads CanDoubleGame() sees the new value.
    _PlatformData.canDoubleGame = v;
    _CanDoubleGameEvent.Invoke(v);
}

// Leaves maxAllPlate, fgClientCurrentTimes and the dart values alone: they run across several
// spins, and clearing them here would lose the minimum and the client's free-game count between
// two answers.
void ServerPlatformBackend::ClearSimpleData() {
    PlatformData& d = _PlatformData;
    d.spinId.clear();
    d.randType.clear();
    d.allPlate = 0;
    d.heartValue = 0;
    d.totalWin = 0;
    d.allTotalWin = 0;
    d.bgTotalTimes = 0;
    d.bgRemainder = 0;
    d.fgTotalTimes = 0;
    d.fgRemainder = 0;
    d.gameSpecial = 0;
    d.jpWin = 0;
    d.jpType = 0;
    d.onceSpinExp = 0;
    d.finishSpin = true;
    d.lvNextExp = 0;
    d.lvExp = 0;
    d.vip = 0;
    d.vipBetExp = 0;
    d.vipExp = 0;
    d.lvUpgrade = nullptr;
    d.lv = 0;
    // Empty is not the same as 0: an empty balance means the answer named none, and the player's
    // held one stays in force.
    d.gold.reset();
    d.chip.reset();
    d.diamond.reset();
    d.marquee.clear();
    d.realtimeMsg.clear();
    d.realtimeFeatureGame.clear();
    d.jpDiamonds = 0;
    d.IsReconnect = false;
    // Goes through the setter rather than the field so that listeners hear of the reset as well.
    CanDoubleGame(true);
}

void ServerPlatformBackend::SetPlatformBackend(const Json& answer) {
    // Has to come before any read, because a key that is missing below simply leaves what stands
    // in the record. It also sets IsReconnect to false, so the next line must follow it.
    ClearSimpleData();
    IsReconnect(true);
    // An answer that is no object still leaves a cleared record with IsReconnect set.
    if (!answer.is_object()) return;
    // Lines and messages that are no lists are left out, with a note: they cannot be passed on.
    if (const Json* marquee = ServerPlatformMember(answer, "marquee")) {
        if (marquee->is_array())
            _PlatformData.marquee = ServerPlatformTexts(*marquee);
        else if (!marquee->is_null())
            Debug::LogError("[ServerPlatformBackend] \"marquee\" is no list; nothing passed on");
    }
    if (const Json* messages = ServerPlatformMember(answer, "realtimeMsg")) {
        if (messages->is_array())
            _PlatformData.realtimeMsg = ServerPlatformRealtimeText(*messages);
        else if (!messages->is_null())
            Debug::LogError("[ServerPlatformBackend] \"realtimeMsg\" is no list; nothing passed on");
    }
    if (const Json* begin = ServerPlatformMember(answer, "realtimeMsgBegin")) {
        if (begin->is_array())
            _PlatformData.realtimeFeatureGame = ServerPlatformRealtimeText(*begin);
        else if (!begin->is_null())
            Debug::LogError("[ServerPlatformBackend] \"realtimeMsgBegin\" is no list; nothing passed on");
    }
    // At the top level the flag is a number and only 1 allows the gamble. "spinData" can carry a
    // bool of the same name, which SetSpinData applies later and which therefore wins.
    AnswerValue::Take<int32_t>(answer, "canDoubleGame", [&](int32_t v) { CanDoubleGame(v == 1); });
    // The machine is told only when the answer brought a value; otherwise the cleared 0 would
    // overwrite the jackpot it holds.
    if (AnswerValue::Keep(answer, "jpDiamonds", _PlatformData.jpDiamonds) && SlotMachineProxy::IsExist())
        SlotMachineProxy::Instance()->JpDiamonds(_PlatformData.jpDiamonds);

    const Json* spinData = ServerPlatformMember(answer, "spinData");
    // Dropped to null so that the dart fallback in SetPokeIndex does not look for a reel in it
    // either.
    if (spinData && !spinData->is_object()) spinData = nullptr;
    if (spinData) SetSpinData(*spinData);

    // The machine group's activity takes the spin's share of it (an object; anything else stays out).
    const Json* mechInfo = ServerPlatformMember(answer, "mechInfo");
    if (mechInfo && mechInfo->is_object() && MechActivityProxy::IsExist())
        MechActivityProxy::Instance()->SetGamePlayMechInfo(*mechInfo);

    if (const Json* poke = ServerPlatformMember(answer, "pokeData"); poke && poke->is_object())
        SetPokeData(*poke, spinData);

    // Without "playerData" the balances stay empty, and SetPlayerCredit then announces none.
    if (const Json* player = ServerPlatformMember(answer, "playerData"); player && player->is_object())
        SetPlayerResult(*player);

    if (const Json* activities = ServerPlatformMember(answer, "activityList");
        activities && activities->is_array() && GameActivityProxy::IsExist())
        GameActivityProxy::Instance()->SetSpinActivityData(*activities);
}

void ServerPlatformBackend::SetSpinData(const Json& spinData) {
    PlatformData& d = _PlatformData;
    // ClearSimpleData emptied randType, so a missing key arrives at the last branch below and
    // becomes "Normal".
    AnswerValue::Keep(spinData, "randType", d.randType);
    if (d.randType == "fg") {
        d.randType = "FreeGame";
    } else if (d.randType == "bg") {
        d.randType = "BonusGame";
    } else if (d.randType == "dg") {
        d.randType = "Gamble";
    } else {
        // Only an explicit "mg" starts a new round of counting. Another unknown or missing type is
        // also called "Normal" but keeps the running minimum and the client's count. The reset
        // must precede the "fgRemainder" check below, or a count left from an earlier feature
        // could be taken for a mismatch.
        if (d.randType == "mg") {
            d.maxAllPlate = 0;
            d.fgClientCurrentTimes = 0;
        }
        d.randType = "Normal";
    }
    // The line after this keeps the smallest value from 1 to 254, with 0 in maxAllPlate meaning
    // none seen yet. After a reset, 120 gives 120, then 200 leaves 120, 80 gives 80, and 255 is
    // ignored.
    AnswerValue::Keep(spinData, "allPlate", d.allPlate);
    if (d.allPlate >= 1 && d.allPlate <= 254 && (d.allPlate < d.maxAllPlate || d.maxAllPlate == 0))
        d.maxAllPlate = d.allPlate;
    if (AnswerValue::Keep(spinData, "heartValue", d.heartValue))
        FirebaseAnalyticsManager::SendLogEvent("thief_caught", {{"thief_caught", "None"}});
    AnswerValue::Keep(spinData, "totalWin", d.totalWin);
    AnswerValue::Keep(spinData, "jpType", d.jpType);
    AnswerValue::Keep(spinData, "jpWin", d.jpWin);
    AnswerValue::Keep(spinData, "allTotalWin", d.allTotalWin);
    AnswerValue::Keep(spinData, "bgTotalTimes", d.bgTotalTimes);
    AnswerValue::Keep(spinData, "bgRemainder", d.bgRemainder);
    AnswerValue::Keep(spinData, "fgTotalTimes", d.fgTotalTimes);
    // The check runs only when the server sent a count. With the key missing, fgRemainder is the
    // cleared 0, and a client count of 5 would look like five games too many.
    if (AnswerValue::Keep(spinData, "fgRemainder", d.fgRemainder)) CheckFreeGameTimes();
    AnswerValue::Keep(spinData, "exp", d.onceSpinExp);
    AnswerValue::Take<bool>(spinData, "canDoubleGame", [&](bool v) { CanDoubleGame(v); });
}

void ServerPlatformBackend::SetPokeData(const Json& poke, const Json* spinData) {
    // Fills the record first, since the board calls below take dartStatus, dartScore and
    // dartPlayerWinGold from it.
    SetPokeIndex(poke, spinData);
    // The board takes the own hit on the dart's cell, and the settlement of a board this spin finished.
    if (!DartBoardProxy::IsExist()) return;
    DartBoardProxy* board = DartBoardProxy::Instance();
    board->MarkSpinPoke();
    if (_PlatformData.dartStatus) board->SpinUpdateCellItemData(_PlatformData.dartScore);
    // Asks this answer rather than dartFinish, which keeps its value when the key is missing; the
    // kept flag could settle a finished board again on a later spin.
    if (AnswerValue::Read<bool>(poke, "pokeFinish").value_or(false))
        board->SpinFinishPlaySet(_PlatformData.dartPlayerWinGold);
}

// Reads the dart values, then finds the dart's cell. The dart values are not cleared between
// answers, so a key that is missing here leaves the one from an earlier answer.
void ServerPlatformBackend::SetPokeIndex(const Json& poke, const Json* spinData) {
    PlatformData& d = _PlatformData;
    AnswerValue::Keep(poke, "pokeStatus", d.dartStatus);
    AnswerValue::Keep(poke, "pokeScore", d.dartScore);
    if (AnswerValue::Keep(poke, "pokeFinish", d.dartFinish) && DartBoardProxy::IsExist())
        DartBoardProxy::Instance()->_isDartFinish = d.dartFinish;
    AnswerValue::Keep(poke, "pokeOnScreen", d.dartOnScreen);
    AnswerValue::Keep(poke, "playerTotalScore", d.dartPlayerTotalScore);
    // Depends on dartFinish read above; while the board is still running, the gold of the last
    // finished board stays.
    if (d.dartFinish) AnswerValue::Keep(poke, "playerWinGold", d.dartPlayerWinGold);

    // The dart's cell: the first 4 of "pokeAttach", else of the spin's attachments.
    if (const Json* attach = ServerPlatformMember(poke, "pokeAttach"); attach && attach->is_array()) {
        // A list without a 4 means cell 0, not the cell of the spin before. With [0, 4, 4] the
        // result is 1, as the search stops at the first hit.
        d.dartPokeIndex = 0;
        for (size_t i = 0; i < attach->size(); ++i) {
            if ((*attach)[i].is_number() && AnswerValue::Of<double>((*attach)[i]) == 4) {
                d.dartPokeIndex = static_cast<int32_t>(i);
                break;
            }
        }
        // Any list, even an empty one, settles the cell, so the reel is consulted only when
        // "pokeAttach" is no list.
        return;
    }
    if (const Json* attach = ServerPlatformMember(poke, "pokeAttach"); attach && !attach->is_null())
        Debug::LogError("[ServerPlatformBackend] \"pokeAttach\" is no list; the dart's cell comes from the reel");
    const Json* reel = spinData ? ServerPlatformMember(*spinData, "reel") : nullptr;
    const Json* attach = reel && reel->is_object() ? ServerPlatformMember(*reel, "attach") : nullptr;
    // On the reel path nothing is reset: without an attachment list, or without a 4 in it,
    // dartPokeIndex keeps its earlier value.
    if (!attach || !attach->is_array()) return;
    std::vector<int32_t> allow;
    const Json* allowList = ServerPlatformMember(*reel, "allowAttach");
    if (allowList && allowList->is_array())
        for (const Json& v : *allowList) {
            // an entry that is no cell number (no number, or beyond 32 bits) matches no cell
            const std::optional<int32_t> cell = v.is_number() ? AnswerValue::Of<int32_t>(v) : std::nullopt;
            if (v.is_number() && !cell)
                Debug::LogError("[ServerPlatformBackend] an \"allowAttach\" entry beyond 32 bits is passed over");
            // Unusable entries are stored as -1 rather than skipped, because CheckAllowAttach
            // returns positions and a gap would shift the ones behind it. The -1 cannot match, as
            // the cells searched for start at 0.
            allow.push_back(cell.value_or(-1));
        }
    for (size_t i = 0; i < attach->size(); ++i) {
        // Compared as a double, so that 4 and 4.0 both count.
        if (!(*attach)[i].is_number() || AnswerValue::Of<double>((*attach)[i]) != 4) continue;
        const int32_t at = static_cast<int32_t>(i);
        // Translates the attachment's position into its position in "allowAttach". With attach [0,
        // 0, 4] and allowAttach [0, 2, 5], the 4 stands at 2, and 2 stands at position 1, so the
        // cell is 1. Without the list it stays 2.
        d.dartPokeIndex = CheckAllowAttach(allowList && allowList->is_array() ? &allow : nullptr, at, at);
        break;
    }
}

void ServerPlatformBackend::SetPlayerResult(const Json& playerData) {
    PlatformData& d = _PlatformData;
    AnswerValue::Keep(playerData, "lv", d.lv);
    // Assigned directly instead of through Keep, so that a balance without a usable value ends up
    // empty.
    d.chip = AnswerValue::Read<double>(playerData, "chip");
    d.gold = AnswerValue::Read<double>(playerData, "gold");
    d.diamond = AnswerValue::Read<double>(playerData, "diamond");
    AnswerValue::Keep(playerData, "vipBetExp", d.vipBetExp);
    AnswerValue::Keep(playerData, "vipExp", d.vipExp);
    AnswerValue::Keep(playerData, "vip", d.vip);
    AnswerValue::Keep(playerData, "lvExp", d.lvExp);
    AnswerValue::Keep(playerData, "lvNextExp", d.lvNextExp);
    // Raised after both experience values are in the record, so a listener can read lvNextExp
    // along with the lvExp it receives.
    _OnExpAddPlay.Invoke(d.lvExp);

    // A non-null "lvUpgrade" is what marks a level-up; a higher "lv" alone triggers none of these
    // steps. "lv" was read above because the panel, the announcement and the event use it.
    if (const Json* upgrade = ServerPlatformMember(playerData, "lvUpgrade"); upgrade && !upgrade->is_null()) {
        d.lvUpgrade = *upgrade;
        if (_LevelUpEffecObject)
            if (auto* panel = _LevelUpEffecObject->GetComponent<LevelUpEffect>()) panel->Play(d.lv, d.lvUpgrade);
        // The level the spin reached: the player state takes it only later, from SetPlayerValue.
        if (ServerPlatformAnnouncedLevel(d.lv))
            platform::services::SocialAppEvents::Current().LogAppEvent("fb_level_up", static_cast<float>(d.lv),
                                                                       Json{{"LEVEL", d.lv}});
        _OnLvUpgradeEvent.Invoke(d.lv);
    }
    // The refreshed free-spin box: its entries and the count of the one in use.
    if (ServerPlatformMember(playerData, "freeSpinSet") && FreeSpinBoxProxy::IsExist())
        FreeSpinBoxProxy::Instance()->ApplySpinAnswer(playerData);
}

// Compares the client's free-game count with the server's and leads to the exit room when the
// client is ahead by two or more. Client 7 against server 5 does so; 6 against 5 is tolerated, and
// so is 3 against 10, where the server has more.
void ServerPlatformBackend::CheckFreeGameTimes() {
    PlatformData& d = _PlatformData;
    const int32_t client = d.fgClientCurrentTimes;
    // The server's count is adopted before any return below, so each answer starts the next
    // comparison from it. The old client count has to be copied first for that reason.
    d.fgClientCurrentTimes = d.fgRemainder;
    // the difference of two 32-bit counts needs 33 bits
    if (client < d.fgRemainder || AnswerValue::Difference<int64_t>(client, d.fgRemainder).value_or(0) <= 1) return;
    // The client counts two or more free games more than the server: the game restarts from the server's.
    if (MachineExit::IsExist() && MachineExit::Instance()->IsSlotExit()) return;
    if (!GlixPlusModuleProxy::IsExist() || !GlixPlusModuleProxy::Instance()->RpcRequester()) return;
    GlixPlusModuleProxy::Instance()->RpcRequester()->ShowErrorAndGoToExitRoom(
        MultilanguageManager::GetMultiLanguageData("NetworkReboot"));
}

// ---- presentation steps ----

void ServerPlatformBackend::SetPlayerValue() {
    const PlatformData& d = _PlatformData;
    PlayerProxy* player = PlayerProxy::IsExist() ? PlayerProxy::Instance() : nullptr;
    // 0 means the answer named no next-level amount, in which case the player's current maximum
    // stays. The event carries the full 64-bit value while the player state gets the limited one.
    if (d.lvNextExp > 0) {
        if (player) player->maxExp(ServerPlatformClamp32(d.lvNextExp));
        _OnSetNextMaxValue.Invoke(d.lvNextExp);
    }
    if (player) {
        player->Level(d.lv);
        player->Vip(d.vip);
        player->Exp(ServerPlatformClamp32(d.lvExp));
        if (d.vipExp > 0) player->VipExp(ServerPlatformClamp32(d.vipExp));
    }
    // Raised even without a player and even for 0.
    _OnPlayAddExpValue.Invoke(d.onceSpinExp);
}

void ServerPlatformBackend::SetPlayerCredit() {
    // Tests for presence, not for an amount: a balance of 0 is announced, an empty one is not.
    if (_PlatformData.chip) _OnPlayerChip.Invoke(*_PlatformData.chip);
    if (_PlatformData.gold) _OnPlayerGold.Invoke(*_PlatformData.gold);
    if (_PlatformData.diamond && PlayerProxy::IsExist()) PlayerProxy::Instance()->Ticket(*_PlatformData.diamond);
    if (_PlatformData.allTotalWin > 0) _ChipPoolFrameValue.Invoke(0.0);
}

// Only the result record is written; the player's own balances are read but not changed here.
void ServerPlatformBackend::SetTotalWinScore(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response) {
    if (!response) return;
    response->TotalScore = static_cast<double>(_PlatformData.allTotalWin);
    const PlayerProxy* player = PlayerProxy::IsExist() ? PlayerProxy::Instance() : nullptr;
    const double heldChip = player ? player->Chip() : 0.0;
    const double heldGold = player ? player->Gold() : 0.0;
    // Adds chip and gold, each from the answer or else from the player. An answer with chip 500
    // and no gold, for a player holding 200 gold, gives 700. If the sum yields no value,
    // PlayerScoreCredit stands in, or 0 without a player.
    response->PlayerScore =
        AnswerValue::Sum(_PlatformData.chip.value_or(heldChip), _PlatformData.gold.value_or(heldGold))
            .value_or(player ? player->PlayerScoreCredit() : 0.0);
}

// Returns nothing: it writes jpWin into the current response. As jpWin is cleared for each answer,
// a spin without a jackpot writes 0 over an earlier score.
void ServerPlatformBackend::GetJackpotWinScore() {
    if (!GameProxy::IsExist()) return;
    if (const auto& response = GameProxy::Instance()->SlotModule_Response())
        response->JackpotPayResult.Score = static_cast<double>(_PlatformData.jpWin);
}

void ServerPlatformBackend::SetGameDataRecord(double win) {
    if (!PayTable::IsExist() || !GameProxy::IsExist()) return;
    // Stays 0 when there is no player or its bet levels lie outside the table; the spin is
    // recorded all the same.
    double bet = 0;
    if (PlayerProxy::IsExist()) {
        const auto& bets = PayTable::Instance()->SlotModule_Bets();
        const int32_t room = PlayerProxy::Instance()->BetLevel();
        const int32_t sub = PlayerProxy::Instance()->ChildBetLevel();
        // Both indexes are checked in this order because the child level can only be tested
        // against an existing room. Room 2 with child level 1 reads bets[2].SubBet[1].
        if (room >= 0 && static_cast<size_t>(room) < bets.size() && sub >= 0 &&
            static_cast<size_t>(sub) < bets[static_cast<size_t>(room)].SubBet.size())
            bet = bets[static_cast<size_t>(room)].SubBet[static_cast<size_t>(sub)];
    }
    GameProxy::Instance()->AddGameSpinRecord(_PlatformData.randType, bet, win);
}

// Needs neither the pay table nor the player, as the bet comes from the response and the win is
// the record's allTotalWin.
void ServerPlatformBackend::SetGameDataRecord(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response) {
    if (!response || !GameProxy::IsExist()) return;
    GameProxy::Instance()->AddGameSpinRecord(_PlatformData.randType, response->Bet,
                                             static_cast<double>(_PlatformData.allTotalWin));
}

void ServerPlatformBackend::TicketTimeGet() {
    if (_PlatformData.heartValue <= 0) return;
    if (_HeartTimeGetEffectObject) {
        if (auto* effect = _HeartTimeGetEffectObject->GetComponent<DynamicEffect>()) {
            // The object is activated before Play so that the effect does not start on an inactive
            // object.
            effect->sceneObject()->SetActive(true);
            effect->Play(static_cast<double>(_PlatformData.heartValue));
        }
    }
    // Outside the effect's test, so the reward is announced even in a scene that has no effect
    // object.
    _CollectDimond.Invoke(static_cast<float>(_PlatformData.heartValue));
}

// Changes the record, not the player state. The balance is then no longer empty, so a following
// SetPlayerCredit announces it. With no gold in the record and 1000 held by a paying player,
// adding 250 gives 1250, and adding 250 again gives 1500, now counted from the record.
void ServerPlatformBackend::UpdateCredit(double score) {
    const PlayerProxy* player = PlayerProxy::IsExist() ? PlayerProxy::Instance() : nullptr;
    // a balance that does not fit stays the one held
    if (player && player->isPaid()) {
        const double held = _PlatformData.gold.value_or(player->Gold());
        _PlatformData.gold = AnswerValue::Sum(held, score).value_or(held);
    } else {
        // Also the path without a player, where the count starts from 0 if the record has no chip.
        const double held = _PlatformData.chip.value_or(player ? player->Chip() : 0.0);
        _PlatformData.chip = AnswerValue::Sum(held, score).value_or(held);
    }
    _OnUpdateCreditEvent.Invoke();
}

// The gold of the VIP data goes through the same choice, so for a player who is not isPaid it is
// added to chip.
void ServerPlatformBackend::UpdateCredit(const VipLevelUpData& data) {
    UpdateCredit(data.gold);
}

// Returns nothing, but hands the recorded amount to the machine; that is 0 when the last answer
// had no "jpDiamonds".
void ServerPlatformBackend::GetJpDiamonds() {
    if (SlotMachineProxy::IsExist()) SlotMachineProxy::Instance()->DiamondJackpotUpdate(_PlatformData.jpDiamonds);
}

int32_t ServerPlatformBackend::CheckAllowAttach(const std::vector<int32_t>* allowAttach, int32_t i, int32_t index) {
    if (!allowAttach) return index;
    // Counts down with an unsigned index: the test comes before the decrement takes effect in the
    // body, so position 0 is still visited and an empty list ends at once. Among duplicates the
    // highest position wins: 3 in [3, 7, 3] gives 2.
    for (size_t j = allowAttach->size(); j-- > 0;) {
        if ((*allowAttach)[j] == i) return static_cast<int32_t>(j);
    }
    return index;
}

// ---- sends ----

void ServerPlatformBackend::SendMarqueeSend() {
    // Lines that were not sent wait in the record, but only until the next spin answer, when
    // ClearSimpleData empties them.
    if (_PlatformData.marquee.empty()) return;
    ::RpcRequester* requester =
        GlixPlusModuleProxy::IsExist() ? GlixPlusModuleProxy::Instance()->MarqueeRpcRequester() : nullptr;
    if (!requester) return;
    // The success callback may run after this method has returned, so it holds a Ref and tests it
    // before touching the record.
    platform::Ref<ServerPlatformBackend> self = this;
    Json body = Json::object();
    body["marqueeList"] = _PlatformData.marquee;
    requester->Request(
        kMarqueePath, "POST", body, Json(),
        [self](const Json&) {
            if (self) self->_PlatformData.marquee.clear();
        },
        [](const ErrorInfo&) {});
}

// Shared by both realtime messages. `sent` is a plain function pointer that names the field to
// clear, and it runs only on success, so a failed message stays in the record.
void ServerPlatformBackend::SendRealTime(const std::string& message, void (*sent)(ServerPlatformBackend&)) {
    if (message.empty()) return;
    ::RpcRequester* requester =
        GlixPlusModuleProxy::IsExist() ? GlixPlusModuleProxy::Instance()->MarqueeRpcRequester() : nullptr;
    if (!requester) return;
    // Text that is no object sends no body.
    Json body = Json::parse(message, nullptr, false);
    // Parsing runs without exceptions, so malformed text yields a value that is no object and ends
    // up here. The request is still made, and its success clears the text.
    if (!body.is_object()) body = Json();
    platform::Ref<ServerPlatformBackend> self = this;
    requester->Request(
        kRealtimePath, "POST", body, Json(),
        [self, sent](const Json&) {
            if (self) sent(*self);
        },
        [](const ErrorInfo&) {});
}

void ServerPlatformBackend::SendRealTimeSend() {
    // Clears its own text only; a feature-start message waiting beside it is untouched.
    SendRealTime(_PlatformData.realtimeMsg, [](ServerPlatformBackend& b) { b._PlatformData.realtimeMsg.clear(); });
}

void ServerPlatformBackend::SendRealTimeFeatureGameSend() {
    SendRealTime(_PlatformData.realtimeFeatureGame,
                 [](ServerPlatformBackend& b) { b._PlatformData.realtimeFeatureGame.clear(); });
}
