/*
 * Routes an audio source into a group of the shared mixer, so that it follows the mixer's
 * settings.
 */
#include "foundation/widgets/BackGroundMusicController.h"

#include "foundation/state/SharedInformationProxy.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"

void BackGroundMusicController::RecombineSound(platform::AudioSource* source) {
    RecombineAudioMixer(source, "Sound");
}

void BackGroundMusicController::RecombineAudioMixer(platform::AudioSource* source, const std::string& name) {
    // The checks run from source to service, mixer and group; the first one missing ends the call
    // with the output unchanged.
    if (!source || !SharedInformationProxy::IsExist()) return;
    const auto& mixer = SharedInformationProxy::Instance()->AudioMixer();
    if (!mixer) return;
    auto groups = mixer->FindMatchingGroups(name);
    if (groups.empty()) return;
    source->setOutputAudioMixerGroup(groups.front());
}
