// The banner of a feature game's way in and out: it shows the score carried into or won in the feature
// game and, when its show has played, hands control to the feature-game step (LoadViceGame) or back to
// the main game (LoadMainGame, which lets the bonus's end step finish). The animation states that call
// these ("FreeGame_Exit", "BonusGame_Exit" entered; "FreeGameCount01", "BonusGameCount01" left) run
// HighScoreState, which calls them; FeatureGameBannerController is such an animation, its shows _ShowSeconds
// long. A banner without an animation stands its states in by a timed show of _ShowSeconds. The banner
// hides itself once its show has handed control on.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
class AnimatorController;
}
class ScatterFeatureGamePlayer;
class LineFeatureGamePlayer;
class BonusGameFinish;

class FeatureGameSceneChangeEffect : public platform::Component {
  public:
    enum class EffectPlayType : int32_t { Scatter = 0, Line = 1 };

    EffectPlayType _EffectPlayType = EffectPlayType::Scatter;
    platform::Ref<ScatterFeatureGamePlayer> _ScatterFeatureGamePlayer;
    platform::Ref<LineFeatureGamePlayer> _LineFeatureGamePlayer;
    platform::Ref<BonusGameFinish> _BonusGameFinish;
    bool _AddTotalWin = false;
    DoubleEvent _Text;
    Event<> _OnEffectStop;
    float _ShowSeconds = 1.0f;

    Event<>& OnEffectStop() { return _OnEffectStop; }
    // The score carried in: on a machine of the slot core (its engine-result service there) the core
    // response's (with its total by _AddTotalWin), only while that response is in its feature game;
    // elsewhere the classic response's.
    void ShowEntryScore();
    // Shows the banner with `chip`; at the show's end the main game is loaded back.
    void ShowEndScore(double chip, int32_t type);
    // Shows the entry banner; at the show's end the feature game is entered.
    void ShowEntry();
    void LoadViceGame();
    void LoadMainGame();
    // The state hooks of the banner's animation.
    void OnStateEnter(const std::string& state);
    void OnStateExit(const std::string& state);

  private:
    platform::Routine ShowRoutine(bool entry);
    platform::Coroutine _Coroutine;
    bool handedOn_ = false;  // the current show's state hook has run
};

// The banner's animation: on "Show" with "Entry" 1 the way in ("FreeGameIn", then "FreeGame_Exit"), with
// "Entry" 0 the way out ("FreeGameCount01"), each `showSeconds` long; both hook states run HighScoreState.
std::shared_ptr<platform::AnimatorController> FeatureGameBannerController(float showSeconds);

// Starts the end banner of a feature game of the slot core's machine with the core result's score (its
// total added when _ShouldAddTotalScore), kind 1 in a free game, else 0; _OnStopEffect when the banner
// has played, at once when there is no banner or no core result to show.
class PlayChangeSceneEffect : public platform::Component {
  public:
    platform::Ref<FeatureGameSceneChangeEffect> _FeatureGameSceneChangeEffect;
    bool _ShouldAddTotalScore = false;
    Event<> _OnStopEffect;

    void Play();

  private:
    bool _listening = false;
    bool _waiting = false;
};
