// ChoiceRowsHighScore: the body of the big-win players of the choice-row titles (DJPHighScoreEffectPlayer,
// DEDIDAZUHighScoreEffectPlayer). Play takes the big-win panel (HighScoreEffect) from the scene's object
// pool under _Transform, lets it count the two chip counters up, and raises _Stop when it has ended and
// gone back to the pool; the titles differ only in the sounds they play at the start and at the panel's
// effect stop. Without a panel in the pool it raises _Stop at once, so that the score goes on.
//
//   score player's HighScoreAutoEvent → Play(value, AutoSkip) … _Stop → ScorePlayer.StopBigWinEffect
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class DoubleCounter;
namespace platform {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace platform
namespace SlotModule {
class HighScoreEffect;
}
namespace scenes {
struct SlotTitleScene;
}

class ChoiceRowsHighScore : public platform::Component {
  public:
    // ---- scene data ----
    platform::Ref<platform::Transform> _Transform;  // where the panel is placed; also its parent
    std::string _EffectName;                        // the panel's object-pool name
    platform::Ref<DoubleCounter> _InfoChip;
    platform::Ref<DoubleCounter> _CountrolChip;
    Event<> _Stop;
    float InitialInfoDuration = 0;
    float InitialControlDuration = 0;
    platform::Ref<platform::AudioSource> ScoreAudioSource;
    std::vector<std::shared_ptr<platform::AudioClip>> ScoreAudioClip;  // [0] count-up, [1] closing

    const std::string& EffectName() const { return _EffectName; }
    void EffectName(std::string v) { _EffectName = std::move(v); }

    void Play(double value, bool AutoSkip);

  protected:
    // Clip `i` of ScoreAudioClip; null past its end.
    std::shared_ptr<platform::AudioClip> ScoreClip(size_t i) const;
    // Plays clip `i` once on the score source (nothing when either is missing).
    void PlayScoreClipOnce(size_t i);
    virtual void OnPanelStart() = 0;
    virtual void OnPanelEffectStop() = 0;
};

// Puts `player` in the place of the kit's big-win player of a title scene: it takes the kit's panel,
// parent and counters, the score player's big-win event starts it and its _Stop releases the score.
void ReplaceKitBigWin(scenes::SlotTitleScene& title, ChoiceRowsHighScore& player);
