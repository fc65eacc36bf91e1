#include "foundation/widgets/ContinuousSounds.h"

#include "platform/audio/AudioClip.h"

void ContinuousSounds::PlaySound() {
    _soundRoutine = StartCoroutine(PlaySequence());
}

platform::Routine ContinuousSounds::PlaySequence() {
    co_await platform::WaitForSeconds{_startDuration};
    // By position: a listener may change the list while the sequence runs.
    for (size_t i = 0; i < _audioClips.size(); ++i) {
        AudioAndSetting entry = _audioClips[i];
        _AudioPlaying.Invoke(entry.AudioClip);
        co_await platform::WaitForSeconds{entry.Duration};
    }
    _soundRoutine = {};
}
