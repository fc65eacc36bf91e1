// The typed events that carry the fish table's records between its components; their listeners are
// bound in the table scene.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "fish/net/FishMachinePlayerInfo.h"
#include "fish/net/FishMachineRecords.h"
#include "foundation/core/Event.h"

class FishMachineInfoEvent : public Event<FishMachineInfo> {};
class FishMachineInfoDetailEvent : public Event<FishMachineInfoDetail> {};
class SlotResultResponseListEvent : public Event<std::vector<ShotResultResponse>> {};
// seat index, every seat's record by index
class PlayerSeatSetEvent : public Event<int32_t, std::map<int32_t, FishMachinePlayerInfo>> {};
// own seat index, seat index, the seat's record
class PlayerSingleSeatSetEvent : public Event<int32_t, int32_t, FishMachinePlayerInfo> {};
class FishDataEvent : public Event<FishData> {};
class IntFishDataEvent : public Event<int32_t, FishData> {};
class PlayerBetUpdateEvent : public Event<int32_t, UseBetData> {};
// seat index, bet, the change asked for
class PlayerBetClickEvent : public Event<int32_t, UseBetData, int32_t> {};
class WeaponIconDataEvent : public Event<WeaponIconData> {};
class ShootingResponseEvent : public Event<ShotResultResponse> {};
class MainShootingResponseEvent : public Event<MainShotResultResponse> {};
class FishMachineCompetitonRewardEvent : public Event<FishMachineCompetitionReward> {};
class FishMachineActivityDropEvent : public Event<ActivityResponse> {};
