// RewardController: the reward effects of a table. When a catch, a special weapon, a dropped item, a stage
// or an activity pays, the effect named for it flies from where the reward started to the paying seat;
// for the own seat the marquee keys that the server put on a win are sent back once with "marquee_send".
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "fish/draw/RewardPlayData.h"
#include "fish/net/FishMachineRecords.h"
#include "platform/core/Component.h"

namespace platform {
class Transform;
}
class BasicPrefabParameter;
class Effect;
class PlayersGroupControl;
class RewardControl;
class RewardSizeParameter;

class RewardController : public platform::Component {
  public:
    std::shared_ptr<const RewardSizeParameter> _rewardSizeParameter;
    std::shared_ptr<const BasicPrefabParameter> _specIconParameter, _normalRewardParameter, _activityRewardParameter,
        _dropItemParameter, _stageItemParameter;
    platform::Ref<platform::Transform> _rewardRoot;  // a fixed start point
    platform::Ref<PlayersGroupControl> _groupControl;

    // By the result's action type; a type that is not a decimal number shows nothing.
    void RewardPlay(const ShotResultResponse& response, const RewardPlayData& data);
    void NormalRewardPlay(const ShotResultResponse& response, const RewardPlayData& data);
    void SpecialRewardPlay(const ShotResultResponse& response, const RewardPlayData& data);
    void NormalItemRewardPlay(const ShotResultResponse& response, const RewardPlayData& data);
    void RandomRewardItemPlay(const ShotResultResponse& response, const RewardPlayData& data);
    void StageRewarwdItemPlay(const ShotResultResponse& response, const RewardPlayData& data);
    void DelayRewarwdItemPlay(const ShotResultResponse& response, const RewardPlayData& data);
    void AvtivityItemPlay(const ActivityResponse& activity);
    // Coins fly from the in-game activity button of the reward's event to the seat.
    void ActivityRewardSpecialPlay(const FishMachineCompetitionReward& reward);
    void PlayFinishMarquee(const ShotResultResponse& response) { SendMarquee(response, false); }
    void PlayBigWinMarquee(const ShotResultResponse& response) { SendMarquee(response, true); }
    // 1 to 4 by the start's world position against (1, 1).
    static int32_t GetQuadrantByPosition(float x, float y);

    // Sends the response's finish (or big-win) marquee key, for the own seat only and once per key: the
    // reward and the score board of one win hold copies of its response, and whichever comes first sends.
    static void SendMarquee(const ShotResultResponse& response, bool bigWin);

  private:
    static std::set<std::string>& SentMarquees();
    enum class Turn { Zero, KeepXY };
    Effect* Spawn(const std::string& name, platform::Transform* start, platform::Transform* parent, Turn turn,
                  bool quadrant);
    static void Launch(Effect* effect);
    void PlayToSeat(const std::string& name, platform::Transform* start, const ShotResultResponse& response,
                    platform::Transform* parent, Turn turn, bool quadrant);
    platform::Transform* SeatRewardRoot(int32_t seat) const;
    platform::Transform* SeatTarget(int32_t seat, int32_t index) const;
};
