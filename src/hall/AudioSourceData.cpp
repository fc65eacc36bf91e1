/*
 * Routes a view's audio in two passes: the sources found under the view get the common routing,
 * then the listed ones are moved to their entry's key. The second pass must come last, or the
 * common routing would replace the specific one. Null sources are skipped, and without the music
 * controller nothing is routed.
 */
#include "hall/AudioSourceData.h"

#include "foundation/widgets/BackGroundMusicController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"

void RouteActivityAudio(platform::SceneObject& view, const std::vector<AudioSourceData>& entries) {
    if (!BackGroundMusicController::IsExist()) return;
    BackGroundMusicController* music = BackGroundMusicController::Instance();
    for (platform::AudioSource* source : view.GetComponentsInChildren<platform::AudioSource>(true))
        music->RecombineSound(source);
    for (const AudioSourceData& entry : entries)
        for (const auto& source : entry._AudioSources)
            if (source) music->RecombineAudioMixer(source.get(), entry.outputKey);
}
