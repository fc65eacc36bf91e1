/*
 * Turns a result into an effect that flies to the paying seat. RewardPlay picks a method by action
 * type; that method looks up an effect name and goes through PlayToSeat, which spawns the effect,
 * hands it the data and then launches it. The activity rewards take these steps themselves, as
 * their data is of other types. An empty name, a null start or an absent pool stops Spawn, and
 * nothing is shown. Marquee sending is static and shares one set of sent keys among the
 * controllers.
 */
#include "fish/draw/RewardController.h"

#include "events/boards/activities/GameActivityProxy.h"
#include "fish/draw/RewardControl.h"
#include "fish/net/FishMachineProxy.h"
#include "fish/net/FishMachineSeatNumberConvert.h"
#include "fish/seat/PlayController.h"
#include "fish/seat/PlayersGroupControl.h"
#include "fish/table/FishTableParameters.h"
#include "foundation/effects/DynamicEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr const char* kRewardControllerDefaultCoin = "Win_Coin_L";
constexpr size_t kRewardControllerSentMax = 4096;

// A null table or a negative index gives an empty name. NormalRewardPlay replaces that with the
// default coin; for the other callers it ends in Spawn without an effect.
std::string RewardControllerByIndex(const std::shared_ptr<const BasicPrefabParameter>& table, const std::string& text) {
    int32_t index = ShotResultResponse::DecimalOf(text);
    return table && index >= 0 ? table->GetPrefabNameByIndex(index) : std::string();
}

std::string RewardControllerByName(const std::shared_ptr<const BasicPrefabParameter>& table, const std::string& name) {
    return table ? table->GetPrefabNameByName(name) : std::string();
}

}  // namespace

// A function static, so the set is built at the first call and outlives the single controller: a
// new table's controller still knows the keys sent before.
std::set<std::string>& RewardController::SentMarquees() {
    static std::set<std::string> sent;
    return sent;
}

void RewardController::SendMarquee(const ShotResultResponse& response, bool bigWin) {
    const std::string& key = bigWin ? response.bigWinMarquee : response.marqueeKey;
    // The text "null" counts as no key, just like an empty one.
    if (key.empty() || key == "null" || !FishMachineProxy::IsExist()) return;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    if (response.clientSeatNumber != proxy->OwnerFortIndex()) return;
    // Finish and big-win keys go into the same set, so a response with equal text in both fields
    // sends it once.
    std::set<std::string>& sent = SentMarquees();
    if (sent.count(key)) return;
    // Emptied whole at 4096 keys, which bounds its memory; a key from before that point counts as
    // new afterwards.
    if (sent.size() >= kRewardControllerSentMax) sent.clear();
    sent.insert(key);
    int64_t gameId = ShotResultResponse::DecimalOf(proxy->GameID());
    if (SocketIOManager::IsExist())
        SocketIOManager::Instance()->SendData(
            "marquee_send",
            platform::Json{
                {"gameId", gameId},
                {"tableId", proxy->_FishMachineInfo().FishRoomId},
                {"seatNumber", FishMachineSeatNumberConvert::GetFishMachineSeatNumberToServer(proxy->OwnerFortIndex())},
                {"marquee", key}});
}

// The borders belong to the upper and right sides: (1, 1) is 1, (0.5, 2) is 2, (0, 0) is 3 and (3,
// 0.5) is 4.
int32_t RewardController::GetQuadrantByPosition(float x, float y) {
    if (x >= 1 && y >= 1) return 1;
    if (x < 1 && y >= 1) return 2;
    if (x < 1 && y < 1) return 3;
    return 4;
}

platform::Transform* RewardController::SeatRewardRoot(int32_t seat) const {
    PlayController* c = _groupControl ? _groupControl->ControllerOf(seat) : nullptr;
    return c ? c->RewardRoot() : nullptr;
}

// The index comes from the effect's own RewardControl and is checked against this seat's target
// list. A null result makes SetData leave the flying effect's end position unset, while the
// amounts are still passed on.
platform::Transform* RewardController::SeatTarget(int32_t seat, int32_t index) const {
    PlayController* c = _groupControl ? _groupControl->ControllerOf(seat) : nullptr;
    if (!c || index < 0 || static_cast<size_t>(index) >= c->_rewardTargetRoots.size()) return nullptr;
    return c->_rewardTargetRoots[static_cast<size_t>(index)].get();
}

// Takes an effect from the pool and sets its turn, but does not start it: the caller fills in the
// data first and then calls Launch. Null means there is nothing to launch.
Effect* RewardController::Spawn(const std::string& name, platform::Transform* start, platform::Transform* parent,
                                Turn turn, bool quadrant) {
    if (name.empty() || !start || !EffectPool::IsExist()) return nullptr;
    Effect* effect = EffectPool::Instance()->GetEffect(name, start, parent);
    if (!effect) return nullptr;
    platform::Transform* t = effect->transform();
    if (turn == Turn::Zero) {
        t->setLocalRotation(platform::Quaternion::identity());
    } else {
        // Clears the turn about z alone: angles of (10, 20, 30) become (10, 20, 0). Turn::Zero
        // drops all three.
        platform::Vector3 e = t->localEulerAngles();
        t->setLocalRotation(platform::Quaternion::Euler(e.x, e.y, 0));
    }
    // The quadrant is taken from the world position of the start, not of the effect, and reaches
    // the animator before Launch.
    if (quadrant)
        if (auto* animator = effect->GetComponent<platform::Animator>())
            animator->SetInteger("Quadrant", GetQuadrantByPosition(start->position().x, start->position().y));
    return effect;
}

// An effect with a DynamicEffect is started by PlayMove, which needs its end position by then; one
// without it plays in place.
void RewardController::Launch(Effect* effect) {
    if (!effect) return;
    if (auto* flying = effect->GetComponent<DynamicEffect>())
        flying->PlayMove();
    else
        effect->Play();
}

void RewardController::PlayToSeat(const std::string& name, platform::Transform* start,
                                  const ShotResultResponse& response, platform::Transform* parent, Turn turn,
                                  bool quadrant) {
    Effect* effect = Spawn(name, start, parent, turn, quadrant);
    if (!effect) return;
    auto* control = effect->GetComponent<RewardControl>();
    // The control is optional: an effect without one is launched all the same, with no amount and
    // no target. With one, the target has to be set before Launch starts the move.
    if (control) control->SetData(response, SeatTarget(response.clientSeatNumber, control->RewardRootPositionIndex()));
    Launch(effect);
}

void RewardController::NormalRewardPlay(const ShotResultResponse& response, const RewardPlayData& data) {
    std::string name = RewardControllerByIndex(_normalRewardParameter, response.fishSize);
    // A size that names no effect still shows coins, so a normal win is not left without a reward
    // for want of a table entry.
    if (name.empty()) name = kRewardControllerDefaultCoin;
    PlayToSeat(name, data._StartTran.get(), response, SeatRewardRoot(response.clientSeatNumber), Turn::Zero, false);
}

void RewardController::SpecialRewardPlay(const ShotResultResponse& response, const RewardPlayData& data) {
    PlayToSeat(RewardControllerByName(_specIconParameter, response.actSpecId), data._StartTran.get(), response,
               SeatRewardRoot(response.clientSeatNumber), Turn::KeepXY, false);
}

void RewardController::NormalItemRewardPlay(const ShotResultResponse& response, const RewardPlayData& data) {
    PlayToSeat(RewardControllerByIndex(_dropItemParameter, response.actSpecId), data._StartTran.get(), response,
               SeatRewardRoot(response.clientSeatNumber), Turn::KeepXY, true);
}

// Starts at the controller's fixed root and hangs below it, so the start in the play data is
// ignored. The target is still the paying seat's.
void RewardController::RandomRewardItemPlay(const ShotResultResponse& response, const RewardPlayData&) {
    PlayToSeat(RewardControllerByName(_specIconParameter, response.actSpecId), _rewardRoot.get(), response,
               _rewardRoot.get(), Turn::KeepXY, false);
}

void RewardController::StageRewarwdItemPlay(const ShotResultResponse& response, const RewardPlayData& data) {
    // crackStage goes to the table as an index without being parsed from text, unlike fishSize or
    // actSpecId.
    PlayToSeat(_stageItemParameter ? _stageItemParameter->GetPrefabNameByIndex(response.crackStage) : std::string(),
               data._StartTran.get(), response, SeatRewardRoot(response.clientSeatNumber), Turn::Zero, false);
}

// Uses the stage table too, but looks up by the name in actSpecId instead of the stage index.
// RewardPlay does not lead here.
void RewardController::DelayRewarwdItemPlay(const ShotResultResponse& response, const RewardPlayData& data) {
    PlayToSeat(RewardControllerByName(_stageItemParameter, response.actSpecId), data._StartTran.get(), response,
               SeatRewardRoot(response.clientSeatNumber), Turn::Zero, false);
}

void RewardController::AvtivityItemPlay(const ActivityResponse& activity) {
    // The fixed name stands in for a missing table only. With a table that yields no name for the
    // index, the name stays empty and Spawn returns null.
    std::string name = _activityRewardParameter ? RewardControllerByIndex(_activityRewardParameter, activity.index)
                                                : std::string("Activity_Crystal");
    Effect* effect = Spawn(name, activity._trans.get(), SeatRewardRoot(activity.clientSeatNumber), Turn::KeepXY, true);
    if (!effect) return;
    if (auto* control = effect->GetComponent<RewardControl>())
        control->SetData(activity, SeatTarget(activity.clientSeatNumber, control->RewardRootPositionIndex()));
    Launch(effect);
}

void RewardController::ActivityRewardSpecialPlay(const FishMachineCompetitionReward& reward) {
    if (!GameActivityProxy::IsExist()) return;
    platform::Transform* button = GameActivityProxy::Instance()->GetItemButtonPosition(reward.eventId, reward.type);
    PlayController* c = _groupControl ? _groupControl->ControllerOf(reward.seatNumber) : nullptr;
    // The button is the start and the seat's activity root is both parent and end, so both ends
    // must be found before an effect is taken from the pool.
    if (!button || !c) return;
    Effect* effect = Spawn("Win_Coin_Activity", button, c->ActivityRewardRoot(), Turn::KeepXY, false);
    if (!effect) return;
    if (auto* control = effect->GetComponent<RewardControl>())
        control->SetData(static_cast<double>(reward.fishCoins), c->ActivityRewardRoot());
    Launch(effect);
}

void RewardController::RewardPlay(const ShotResultResponse& response, const RewardPlayData& data) {
    switch (response.ActionType()) {
        case 0:
        case 6:
            // Both marquees are tried for kinds 0 and 6; SendMarquee itself drops empty keys,
            // other seats and repeats. Kind 8 shows the same coins but sends nothing.
            PlayFinishMarquee(response);
            PlayBigWinMarquee(response);
            NormalRewardPlay(response, data);
            break;
        case 8:
            NormalRewardPlay(response, data);
            break;
        case 1:
        case 2:
        case 7:
            SpecialRewardPlay(response, data);
            break;
        case 3:
            NormalItemRewardPlay(response, data);
            break;
        case 5:
            RandomRewardItemPlay(response, data);
            break;
        case 9:
            StageRewarwdItemPlay(response, data);
            break;
        default:
            break;  // directly reported wins, jackpots and kinds that are not numbers show nothing
    }
}
