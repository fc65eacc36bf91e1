// HighScoreState: the behaviour on the states of a feature transition's animation that tells its
// FeatureGameSceneChangeEffect when to go into the feature game (entering "FreeGame_Exit" or
// "BonusGame_Exit": LoadViceGame) and when to go back (leaving "FreeGameCount01" or "BonusGameCount01":
// LoadMainGame). Registered for the animation data as "HighScoreState".
#pragma once

#include "platform/anim/StateMachineBehaviour.h"

class HighScoreState : public platform::StateMachineBehaviour {
  public:
    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};

// Registers HighScoreState (again is harmless).
void RegisterHighScoreState();
