// AudioManager: the sound tables of an older-layer machine scene. It plays one
// sound per request on the audio source its table entry names: game sounds by kind, a stop and a skip
// sound per reel, the scatter hints per symbol and hint count, a sound per pay line and the transition
// sound of each feature game. Playing stops the entry's source and plays the clip once on it. A request
// that finds no entry plays nothing.
//
// BetSwithcher keeps a bet list; its up and down do nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "classic_slot/core/SymbolRank.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

enum class GameAudioList : int32_t {
    SpinReel = 0,
    ListenReel = 1,
    Jackpot4 = 2,
    Jackpot5 = 3,
    LinePay = 4,
    FeaturePay = 5,
    FeatureGame = 6,
    GigaWin = 7,
    MegaWin = 8,
    SuperWin = 9,
    BigWin = 10,
    Jackpot3 = 11,
};
// The member's name ("SpinReel"); "" for a value that is none of them.
const char* GameAudioListName(GameAudioList type);

class AudioManager : public platform::Component {
  public:
    using Clip = std::shared_ptr<platform::AudioClip>;
    using Source = platform::Ref<platform::AudioSource>;
    struct GameAudio {
        GameAudioList AudioType{};
        Clip AudioClip;
        Source AudioSource;
    };
    struct ReelAudio {
        Clip ReelStop, ReelSkip;
        Source AudioSource;
    };
    struct HintAudio {
        Clip Hint;
        Source AudioSource;
    };
    struct HintAudioList {
        SymbolRank rank{};
        std::vector<HintAudio> hitaudio;  // the first, second, third ... hint of the symbol in a spin
    };
    struct LineAudio {
        Clip AudioClip;
        Source AudioSource;
    };
    struct FeatureGameTransAudio {
        int32_t FeatureID = 0;
        Clip AudioClip;
        Source AudioSource;
    };

    // ---- the tables (scene data) ----
    std::vector<GameAudio> _GameAudio;
    std::vector<ReelAudio> _EachReelAudio;
    std::vector<HintAudioList> _EachScatterHintAudio;
    std::vector<LineAudio> _LineHintAudio;
    std::vector<FeatureGameTransAudio> _FeatureGameTransAudio;

    // ---- requests ----
    void Play(const std::string& type);
    void PlayClip(const std::string& type);
    void Stop(const std::string& type);
    void PlayHintAudio(int32_t count, SymbolRank rank);
    void PlayReelStopAudio(int32_t index);
    void PlayReelSkipAudio(int32_t index);
    void PlayLineAudio(int32_t index);
    void PlayFeatureGameTransAudio(int32_t id);

  private:
    const GameAudio* FindGameAudio(const std::string& type) const;
};

class BetSwithcher : public platform::Component {
  public:
    std::vector<int32_t> _Bets;
    int32_t BetIndex = 0;

    void Initialized(std::vector<int32_t> bets) { _Bets = std::move(bets); }
    void BetUp() {}
    void BetDown() {}
};
