// The big-win count-up of the Rideru Zezedov title: DJPHighScoreEffectPlayer shows the big-win panel
// (see ChoiceRowsHighScore) with a ticking score sound, NextTime apart, that the panel's effect stop ends
// with the closing sound. DJPDoubleCounter is the title's number counter (DoubleCounter's counting) whose
// PlaySound count ticks the big-win player's sound along and closes it at its end.
#pragma once

#include <cstdint>

#include "foundation/effects/DoubleCounter.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "titles/choice_rows/ChoiceRowsHighScore.h"

class DJPHighScoreEffectPlayer : public ChoiceRowsHighScore {
  public:
    float NextTime = 0.1f;  // seconds between ticks

    // Number + 1 ticks of ScoreAudioClip[0], the first after NextTime.
    void PlayScoreAudio(int32_t Number);
    // Ends the ticks (every timed routine of the player).
    void PlayScoreAudioStop() { StopAllCoroutines(); }
    // The closing sound, once.
    void PlayScoreAudioEnd() { PlayScoreClipOnce(1); }

  protected:
    void OnPanelStart() override { PlayScoreAudio(100); }
    void OnPanelEffectStop() override {
        PlayScoreAudioStop();
        PlayScoreAudioEnd();
    }

  private:
    platform::Routine Ticks(int32_t number);
};

class DJPDoubleCounter : public DoubleCounter {
  public:
    platform::Ref<DJPHighScoreEffectPlayer> DJPHighScoreEffectPlayer;

    // Play with the big-win player's ticks during the count and its closing sound at the end.
    void PlaySound(double destination);

  protected:
    platform::Routine StartCount() override;

  private:
    platform::Routine SoundCount();
    bool soundCount_ = false;
};
