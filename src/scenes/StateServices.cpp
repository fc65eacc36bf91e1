/*
 * Builds the state components on one object and registers that builder as a prefab. Each build
 * makes its own mixer and hands it to the settings component, so two built roots do not share
 * volume groups.
 */
#include "scenes/StateServices.h"

#include "foundation/state/ApplicationStatusProxy.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "foundation/state/SystemProxy.h"
#include "platform/audio/AudioMixer.h"

namespace scenes {

namespace {

// The scene's mixer: music (with the activity and festival music under it) and sound effects, each
// volume exposed under the name the settings drive.
std::shared_ptr<platform::AudioMixer> MakeMixer() {
    auto mixer = platform::AudioMixer::Create("Main");
    auto music = mixer->AddGroup("Master/Music");
    auto activity = mixer->AddGroup("Master/Music/Activity");
    auto festival = mixer->AddGroup("Master/Music/Festival");
    auto sound = mixer->AddGroup("Master/Sound");
    // The exposed names are constants of SharedInformationProxy, the class that is given this
    // mixer, so both sides use the same keys. A new volume needs its group, its constant and a
    // line here.
    mixer->ExposeVolume(SharedInformationProxy::kMusicVolume, music);
    mixer->ExposeVolume(SharedInformationProxy::kActivityVolume, activity);
    mixer->ExposeVolume(SharedInformationProxy::kFestivalVolume, festival);
    mixer->ExposeVolume(SharedInformationProxy::kSoundVolume, sound);
    return mixer;
}

}  // namespace

void BuildStateServices(platform::SceneObject& root) {
    auto* shared = root.AddComponent<SharedInformationProxy>();
    // Set once the component has been added, so code that runs during AddComponent cannot count on
    // this mixer yet.
    shared->_AudioMixer = MakeMixer();
    root.AddComponent<PlayerProxy>();
    root.AddComponent<SystemProxy>();
    root.AddComponent<ApplicationStatusProxy>();
}

std::shared_ptr<const platform::Prefab> RegisterStateServices() {
    return platform::PrefabRegistry::Register(kStateServices, BuildStateServices);
}

}  // namespace scenes
