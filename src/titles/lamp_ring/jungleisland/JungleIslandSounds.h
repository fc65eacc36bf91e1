// The JungleIsland title's all-kind routing and sounds, beside the framework's reels and presentation:
//   JungleIsland_AllHandle             routes all-kind results and sets how often their presentation repeats
//   JungleIsland_FakeAllKindAudio      the call of a mixed all-kind result (14 characters, 15 weapons), by
//                                      the first listed symbol the window holds
//   JungleIsland_BonusAudioPlayer      a high or a low call for each symbol of the wheel bonus
//   JungleIsland_FeatureGamePlayAudio  the feature call by the number of trigger symbols (the lamp-ring
//                                      titles' player)
//   JungleIsland_RandomLineAudios      a random call for each pay line shown (the lamp-ring titles' player)
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/present/pay/KindOfKindPayResultPlayer.h"
#include "titles/lamp_ring/LampRingPlayers.h"

namespace platform {
class AudioClip;
}

namespace SlotModule {

class JungleIsland_AllHandle : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    platform::Ref<::SlotModule::KindOfKindPayResultPlayer> KindOfKindPayResultPlayer;
    int32_t _OnAllNormalNum = 1, _OnAllCharacterNum = 1, _OnAllＷeaponNum = 1;
    Event<> _OnAllNormal, _OnAllCharacter, _OnAllＷeapon;
    SlotModule_SlotsResponseEvent _Allword, _Normal;

    void CheckAll(Response response);
    void AllNormal();
    void AllMix();
};

class JungleIsland_FakeAllKindAudio : public platform::Component {
  public:
    struct RankAudioClip {
        SlotModule_SymbolRank Rank{};
        std::shared_ptr<platform::AudioClip> AudioClip;
    };
    std::vector<RankAudioClip> _SymbolAudios;
    AudioClipEvent _OnAudio;

    void Play();
};

class JungleIsland_BonusAudioPlayer : public platform::Component {
  public:
    SlotModule_SymbolRank _TargetRank = SlotModule_SymbolRank::Zero;
    std::vector<std::shared_ptr<platform::AudioClip>> audioClips;  // 0 low, 1 high
    AudioClipEvent _Audio;
    int32_t wildIndex = 0;

    void Play();
    void ResetData() { wildIndex = 0; }
};

class JungleIsland_FeatureGamePlayAudio : public WaterPlayEffectAudio {};
class JungleIsland_RandomLineAudios : public RandomLineAudios {};

}  // namespace SlotModule
