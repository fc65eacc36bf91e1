/*
 * Loads the device's shared record when the singleton awakes and writes it back on pause and on
 * destruction, so a setter alone changes memory and not storage. The uid is also copied to
 * PlayerPrefsUtility, and the sound switches are passed on to the audio mixer when there is one.
 */
#include "foundation/state/SharedInformationProxy.h"

#include "foundation/core/PlayerPrefsUtility.h"

namespace {
constexpr const char* kRecordName = "PlayerAccount";
}

void SharedInformationProxy::Awake() {
    MonoSingleton::Awake();
    Load();
}

void SharedInformationProxy::OnDestroy() {
    Save();
    MonoSingleton::OnDestroy();
}

void SharedInformationProxy::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void SharedInformationProxy::Load() {
    // Read without the uid prefix, because the uid comes out of this very record.
    PlayerPrefsUtility::LoadDataOverwriteWithoutUid(_PlayerAccount, kRecordName);
    // A device on which nobody has logged in yet keeps the empty prefix.
    PlayerPrefsUtility::uid = _PlayerAccount.uid;
}

void SharedInformationProxy::Save() {
    PlayerPrefsUtility::SaveDataWithoutUid(_PlayerAccount, kRecordName);
}

void SharedInformationProxy::UID(const std::string& value) {
    _PlayerAccount.uid = value;
    PlayerPrefsUtility::uid = value;
}

void SharedInformationProxy::IsMusic(int32_t value) {
    // Loading fills the switches without touching the mixer, and setting the same value again
    // stops here, so a loaded 0 reaches the mixer only through SetAudioMixer.
    if (_PlayerAccount.isMusic == value) return;
    ApplyMusic(value);
    _PlayerAccount.isMusic = value;
}

void SharedInformationProxy::IsSound(int32_t value) {
    if (_PlayerAccount.isSound == value) return;
    ApplySound(value);
    _PlayerAccount.isSound = value;
}

void SharedInformationProxy::SpecificMusicOff(std::string_view parameter) {
    // The stored switches stay as they are, so a later SetAudioMixer can override this volume.
    SetVolume(parameter, kOffDecibels);
}
void SharedInformationProxy::SpecificMusicOn(std::string_view parameter) {
    SetVolume(parameter, kOnDecibels);
}
void SharedInformationProxy::ControlMusic(std::string_view parameter, float value) {
    SetVolume(parameter, value);
}

void SharedInformationProxy::SetAudioMixer() {
    if (!_AudioMixer) return;
    ApplyMusic(_PlayerAccount.isMusic);
    ApplySound(_PlayerAccount.isSound);
}

void SharedInformationProxy::ApplyMusic(int32_t value) {
    // For example, going from 1 to 2 leaves the volumes at 0 dB.
    if (value != 0 && value != 1) return;
    float decibels = value == 1 ? kOnDecibels : kOffDecibels;
    SetVolume(kMusicVolume, decibels);
    SetVolume(kActivityVolume, decibels);
    SetVolume(kFestivalVolume, decibels);
}

void SharedInformationProxy::ApplySound(int32_t value) {
    if (value != 0 && value != 1) return;
    SetVolume(kSoundVolume, value == 1 ? kOnDecibels : kOffDecibels);
}

void SharedInformationProxy::SetVolume(std::string_view parameter, float decibels) {
    if (_AudioMixer) _AudioMixer->SetFloat(parameter, decibels);
}
