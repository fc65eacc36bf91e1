// BackGroundMusicController: the scene service through which the lobby music and the festival music are
// started and stopped, and through which audio sources of panels loaded at run time join the groups of
// the shared mixer (SharedInformationProxy's), so that the player's music and sound switches act on them.
// It holds no state: the scene binds its events to the music players and to the mixer settings.
//
//   // a panel with its own music
//   void Open()  { if (BackGroundMusicController::IsExist()) { auto* m = BackGroundMusicController::Instance();
//                  m->CloseMusic(); m->CloseFestival(); } }
//   void Close() { if (BackGroundMusicController::IsExist()) BackGroundMusicController::Instance()->SetAudioMixer(); }
#pragma once

#include <string>

#include "foundation/core/Event.h"
#include "foundation/core/MonoSingleton.h"

namespace platform {
class AudioSource;
}

class BackGroundMusicController : public MonoSingleton<BackGroundMusicController> {
  public:
    // ---- events (bound by the scene) ----
    Event<> _OnOpenMusicEvent;     // start the background music
    Event<> _OnCloseMusicEvent;    // stop it
    Event<> _OnOpenFestivalEvent;  // start the festival music
    Event<> _OnCloseFestivalEvent;
    Event<> _OnSetAudioMixerEvent;  // apply the player's music and sound settings to the mixer again

    // ---- music ----
    void OpenMusic() { _OnOpenMusicEvent.Invoke(); }
    void CloseMusic() { _OnCloseMusicEvent.Invoke(); }
    void OpenFestival() { _OnOpenFestivalEvent.Invoke(); }
    void CloseFestival() { _OnCloseFestivalEvent.Invoke(); }
    void SetAudioMixer() { _OnSetAudioMixerEvent.Invoke(); }

    // ---- mixer routing ----
    // RecombineAudioMixer(source, "Sound").
    void RecombineSound(platform::AudioSource* source);
    // Routes the source to the first group of the shared mixer whose path matches `name`. Without a
    // match (or without the shared mixer) the source keeps its output.
    void RecombineAudioMixer(platform::AudioSource* source, const std::string& name);
};
