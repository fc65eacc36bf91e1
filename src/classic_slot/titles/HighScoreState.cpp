/*
 * Turns two animator state callbacks into calls on the FeatureGameSceneChangeEffect beside the
 * animator: entering an exit state loads the feature game, leaving a count state loads the main
 * game, and a null animator, another state or a missing effect does nothing.
 */
#include "classic_slot/titles/HighScoreState.h"

#include "classic_slot/titles/FeatureGameSceneChangeEffect.h"
#include "platform/anim/Animator.h"

void HighScoreState::OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo, int) {
    if (!animator || !(stateInfo.IsName("FreeGame_Exit") || stateInfo.IsName("BonusGame_Exit"))) return;
    if (auto* effect = animator->GetComponent<FeatureGameSceneChangeEffect>()) effect->LoadViceGame();
}

void HighScoreState::OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo, int) {
    if (!animator || !(stateInfo.IsName("FreeGameCount01") || stateInfo.IsName("BonusGameCount01"))) return;
    if (auto* effect = animator->GetComponent<FeatureGameSceneChangeEffect>()) effect->LoadMainGame();
}

void RegisterHighScoreState() { platform::StateMachineBehaviourRegistry::Register<HighScoreState>("HighScoreState"); }
