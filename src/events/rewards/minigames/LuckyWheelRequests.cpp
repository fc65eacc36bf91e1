/*
 * Turns the wheel's entry answer and its spin answers into events that the scene listens to.
 * InitializeEntry asks for the game server's address, which SetEntry passes on once the address
 * check accepts it. SpinRequest posts the bet of the manager's current tier, and SetSpin takes the
 * answer apart in a fixed order: stops, main prize, extra award, board, balances. A spin reports
 * its end through _success or _OnSpinFail. The balances are kept in the component until
 * UpdatePlayerProperty is called, so the counters can change later than the win show.
 */
#include "events/rewards/minigames/LuckyWheelRequests.h"

#include <cmath>
#include <memory>

#include "content/MultilanguageManager.h"
#include "content/ShortCuter.h"
#include "events/rewards/RewardJson.h"
#include "events/rewards/minigames/LuckyWheelManager.h"
#include "events/rewards/minigames/MiniGameEntry.h"
#include "events/rewards/minigames/RankBoard.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/CallerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "net/http/SafeEndPoint.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PlayerPrefs.h"
#include "services/social_network/FacebookProxy.h"

using platform::Json;
namespace S = SafeJsonRead;

// ---- the scene root ----

void LuckyWheelInit::DeleteAssetObj() {
    platform::Object::Destroy(sceneObject());
}

// ---- the entry ----

void LuckyWheelRequest::InitializeEntry() {
    if (!_rpcRequester) return;
    platform::Ref<LuckyWheelRequest> self = this;
    // The callbacks hold a Ref and test it, because the component can be gone by the time the
    // answer comes.
    _rpcRequester->Request(
        kEntryPath, "GET", Json(), Json(),
        [self](const Json& answer) {
            if (self) self->SetEntry(answer);
        },
        [self](const ErrorInfo& error) {
            if (self) self->EntryError(error);
        });
}

void LuckyWheelRequest::SetEntry(const Json& answer) {
    const std::string endPoint = S::Text(answer, "gameEndPoint");
    // the game token goes only to a game server that the address check lets through
    if (!SafeEndPoint::IsAllowed(endPoint)) {
        // A refused address ends like a failed request: none of the three entry events is raised
        // and the player's end point is not touched.
        EntryError(MiniGameEntry::RefusedEndPoint());
        return;
    }
    // Stored before the events go out, so a listener that reads the end point from the player
    // finds the new one. _OnFinishEntry stays last, after both events that carry the address.
    if (PlayerProxy::IsExist()) PlayerProxy::Instance()->GameEndPoint(endPoint);
    _OnGameEntry.Invoke(endPoint, kSpinType);
    _OnGameUriSet.Invoke(endPoint);
    _OnFinishEntry.Invoke();
}

void LuckyWheelRequest::EntryError(const ErrorInfo& error) {
    const std::string text = error.Code == "006.001"
                                 ? MultilanguageManager::GetMultiLanguageData("playTogetherRoomEntryFailedLV")
                                 : error.Message;
    // The way back to the lobby hangs on the alert's callback, so without a window manager there
    // is neither a message nor a change of scene.
    if (!WindowManager::IsExist()) return;
    WindowManager::Instance()->Alert(text, [] {
        if (CallerProxy::IsExist()) {
            CallerProxy::Instance()->Analysis("/lobby");
        } else if (ShortCuter::IsExist()) {
            ShortCuter::Instance()->GoTo("lobby");  // the wheel's own scene holds no router
        }
    });
}

// Keeps the order and the count of the input. The division drops the rest, so "25999" gives "25k"
// and "999" gives "0k". A text that does not begin with a number, or one beyond 64 bits, makes
// stoll throw and also gives "0k".
std::vector<std::string> LuckyWheelRequest::SetPrize(const std::vector<std::string>& value) {
    std::vector<std::string> shortTexts;
    for (const auto& v : value) {
        int64_t amount = 0;
        try {
            amount = std::stoll(v);
        } catch (...) {
            amount = 0;
        }
        shortTexts.push_back(std::to_string(amount / 1000) + "k");
    }
    return shortTexts;
}

// ---- the spin ----

void WheelSpinRequest::DiamondLevel(int32_t value) {
    _diamond = value;
    platform::PlayerPrefs::SetInt(kDiamondLevelKey, value);
    platform::PlayerPrefs::Save();
}

void WheelSpinRequest::SpinRequest() {
    const LuckyWheelPrizeDataList* tier =
        LuckyWheelManager::IsExist() ? LuckyWheelManager::Instance()->GetCurPrizeList() : nullptr;
    if (!_requester || !tier) {
        // Raised inside the call itself, so a listener has to be attached before SpinRequest runs.
        _OnSpinFail.Invoke();
        return;
    }
    platform::Ref<WheelSpinRequest> self = this;
    // Shared by both callbacks and WatchSpin, and on the heap because all of them outlive this
    // call. A callback sets it first, which keeps the watcher from raising a second failure.
    auto ended = std::make_shared<bool>(false);
    const bool sent = _requester->Request(
        kPlayPath, "POST", Json{{"bet", tier->bet}, {"class1", tier->isSN ? "entity" : "virtual"}},
        Json{{"type", LuckyWheelRequest::kSpinType}},
        [self, ended](const Json& answer) {
            *ended = true;
            if (self) self->SetSpin(answer);
        },
        [self, ended](const ErrorInfo& error) {
            *ended = true;
            if (WindowManager::IsExist()) WindowManager::Instance()->Confirm(error.Message);
            if (self) self->_OnSpinFail.Invoke();
        },
        true, _gameEndPoint);
    // refused at the send, or settled later by the request layer without a callback (an answer that did
    // not decode, a time-out it showed itself): the spin did not happen
    if (!sent && !_requester->IsCarryingRequest()) {
        *ended = true;
        _OnSpinFail.Invoke();
        return;
    }
    // Also reached when the send was refused while the requester still carries a request; the
    // watcher then raises the failure once the requester is idle.
    StartCoroutine(WatchSpin(ended));
}

platform::Routine WheelSpinRequest::WatchSpin(std::shared_ptr<bool> ended) {
    platform::Ref<RpcRequester> requester = _requester;
    co_await platform::WaitUntil{
        [ended, requester] { return *ended || !requester || !requester->IsCarryingRequest(); }};
    // The wait can end through the flag or through an idle or vanished requester. The flag tells
    // the two apart.
    if (!*ended) _OnSpinFail.Invoke();
}

void WheelSpinRequest::SetSpin(const Json& answer) {
    // The tier is looked up again here, so the current tier has to stay the same between send and
    // answer for the reported cost to match the bet that was sent.
    LuckyWheelManager* wheel = LuckyWheelManager::IsExist() ? LuckyWheelManager::Instance() : nullptr;
    const LuckyWheelPrizeDataList* tier = wheel ? wheel->GetCurPrizeList() : nullptr;
    const int32_t bet = tier ? tier->bet : 0;
    const bool entityTier = tier && tier->isSN;
    const Json* games = S::List(answer, "gameData");
    // Only the first entry is read. Without a usable one the method goes straight to the balances
    // and still raises _success.
    if (games && !games->empty() && (*games)[0].is_object()) {
        const Json& game = (*games)[0];
        // a prize, award or level that is there but no number that fits: the spin's result is refused
        // before any of it shows, and the spin button comes back
        double chip = 0, gold = 0, awardAmount = 0;
        int32_t awardType = 0, level = 0;
        int64_t timestamp = 0;
        // A missing key takes its default and passes. 3000000000 passes as a timestamp of 64 bits
        // but not as an awardType or level, which end at 2147483647.
        if (!AnswerValue::ReadOr(game, "chip", 0.0, chip) || !AnswerValue::ReadOr(game, "gold", 0.0, gold) ||
            !AnswerValue::ReadOr(game, "awardAmount", 0.0, awardAmount) ||
            !AnswerValue::ReadOr(game, "awardType", int32_t(0), awardType) ||
            !AnswerValue::ReadOr(game, "timestamp", int64_t(0), timestamp) ||
            !AnswerValue::ReadOr(game, "level", int32_t(0), level)) {
            Debug::LogError("WheelSpinRequest: the spin's result carries a number that does not fit; it is not shown");
            _OnSpinFail.Invoke();
            return;
        }
        // 1. the stops: a null stop does not reach its wheel; a missing list stops every wheel at 0
        std::vector<int32_t> stops(3, 0);
        // A list shorter than three is filled up with -1: [3] gives 3, -1, -1.
        if (const Json* index = S::List(game, "index")) {
            for (size_t i = 0; i < stops.size(); ++i)
                // a stop beyond 32 bits reaches no wheel, as a null one does
                stops[i] = i < index->size() && (*index)[i].is_number_integer()
                               ? AnswerValue::Of<int32_t>((*index)[i]).value_or(-1)
                               : -1;
        }
        _OnWinIndexArr.Invoke(stops);
        _OnWinInit.Invoke();
        // 2. the main prize
        const std::string lang = S::Text(game, "lang");
        std::string winType, winValue;
        // Chips go before gold, and the text in "lang" is the prize when neither amount is above
        // zero.
        if (chip > 0) {
            _winChip.Invoke(chip);
            winType = "chip";
            winValue = RewardJson::Text(Json(chip));
            if (wheel) wheel->SetPrizeCount(chip);
            _winFramePlay.Invoke(1);
        } else if (gold > 0) {
            _winGold.Invoke(gold);
            winType = "gold";
            winValue = RewardJson::Text(Json(gold));
            if (wheel) wheel->SetPrizeCount(gold);
            _winFramePlay.Invoke(1);
        } else {
            _winReal.Invoke(lang);
            winType = "entity";
            winValue = lang;
            // Zero replaces the count that an earlier chip or gold spin left in the manager.
            if (wheel) wheel->SetPrizeCount(0);
            _winFramePlay.Invoke(2);
        }
        if (wheel) wheel->SetRewardType(winType);
        // 3. the extra award
        // an award beyond 64 bits (1e300) is none
        const int64_t amount = AnswerValue::Whole(awardAmount).value_or(0);
        const std::string awardId = S::Text(game, "awardId");
        CollectRewardDataRef reward;
        // Indexed by awardType itself. Slot 0 is a filler that is not read, since type 0 has its
        // own branch.
        static const char* const kAwardTypes[] = {nullptr, "premium", "diamond", "ePoint", "gem", "prop", "texture"};
        if (awardType == 0) {
            if (wheel) {
                wheel->SetAwardType("chip");
                wheel->SetAwardPrizeCount(0);
            }
        } else if (awardType >= 1 && awardType <= 6) {
            // The record takes the whole part while the manager gets the unrounded amount: 30.9
            // becomes 30 here and stays 30.9 there. A type outside 0..6 builds no record.
            reward = std::make_shared<CollectRewardData>(kAwardTypes[awardType], awardId, amount);
            _winAward.Invoke(reward);
            // Type 1 raises its reward but leaves the manager's award type and count as they were.
            if (awardType >= 2 && wheel) {
                wheel->SetAwardType(kAwardTypes[awardType]);
                wheel->SetAwardPrizeCount(awardAmount);
            }
        }
        // 4. the core wheel's reward
        _winCoreReward.Invoke(reward ? reward : std::make_shared<CollectRewardData>());
        // 5. a big prize enters the board
        const bool onBoard = S::Flag(game, "onBoard");
        if (onBoard) {
            _SetOnBoard.Invoke(lang, timestamp);
            // The row needs an extra award above zero, whereas _SetOnBoard goes out for each big
            // prize.
            if (awardAmount > 0 && RankBoardManager::IsExist()) {
                const PlayerProxy* player = PlayerProxy::IsExist() ? PlayerProxy::Instance() : nullptr;
                RandPlayerData row{player ? player->Name() : "", player ? player->Pic() : "", lang, timestamp};
                RankBoardManager::Instance()->AddNewRewardData(row, true);
            }
        }
        // 6. the analytics event
        FacebookProxy::FBEvent(
            "fb_play_luckywheel", 0,
            {"fb_play_luckywheel_wheel_type", entityTier ? "entity" : "virtual", "fb_play_luckywheel_wheel_cost",
             std::to_string(bet), "fb_play_luckywheel_win_type", winType, "fb_play_luckywheel_win_value", winValue});
        // 7. the win show
        _winPlay.Invoke(level != 0 ? level : (onBoard ? 1 : 2));
    }
    // 8. the balances after the spin (none held from an earlier spin); the diamonds drop by the tier's cost now
    const Json* player = S::Object(answer, "playerData");
    // Without "playerData" all three balances become empty, and UpdatePlayerProperty then writes
    // nothing.
    const AnswerBalances balances = player ? AnswerBalances::Read(*player) : AnswerBalances{};
    _gold = balances.gold;
    _chip = balances.chip;
    _heartDiamond = balances.diamond;
    if (player) _OnDiamondSpent.Invoke(static_cast<double>(bet));
    _success.Invoke();
}

void WheelSpinRequest::UpdatePlayerProperty() {
    // The tests ask whether a balance is present, not whether it is above zero, so a balance of 0
    // is written too. Nothing is cleared, and a second call raises the same values again.
    if (_chip) _OnChip.Invoke(*_chip);
    if (_gold) _OnGold.Invoke(*_gold);
    if (_heartDiamond) _OnDiamond.Invoke(*_heartDiamond);
}
