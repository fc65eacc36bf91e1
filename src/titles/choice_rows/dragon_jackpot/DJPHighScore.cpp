/*
 * Plays the score ticks as a timed routine and wraps the number counter's count between those
 * ticks and the closing sound.
 */
#include "titles/choice_rows/dragon_jackpot/DJPHighScore.h"

#include "platform/audio/AudioSource.h"

void DJPHighScoreEffectPlayer::PlayScoreAudio(int32_t Number) {
    StartCoroutine(Ticks(Number));
}

platform::Routine DJPHighScoreEffectPlayer::Ticks(int32_t number) {
    for (int32_t i = 0; i <= number; ++i) {
        co_await platform::WaitForSeconds{NextTime};
        PlayScoreClipOnce(0);
    }
}

void DJPDoubleCounter::PlaySound(double destination) {
    soundCount_ = true;
    Play(destination);
    soundCount_ = false;
}

platform::Routine DJPDoubleCounter::StartCount() {
    // PlaySound holds the flag only around Play, so StartCount must run inside that call to get
    // the sounding count.
    if (soundCount_) return SoundCount();
    return DoubleCounter::StartCount();
}

platform::Routine DJPDoubleCounter::SoundCount() {
    platform::Ref<::DJPHighScoreEffectPlayer> player = DJPHighScoreEffectPlayer;
    if (player) player->PlayScoreAudio(100);
    co_await CountPerFrame();
    // Tested again after the wait, as the player may have gone meanwhile.
    if (player) {
        player->PlayScoreAudioStop();
        player->PlayScoreAudioEnd();
    }
}
