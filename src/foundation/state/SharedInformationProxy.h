// SharedInformationProxy: the one record of the device that belongs to no player: the uid of the last
// player who logged in (the key prefix of every per-player record), the server environment and API base,
// the log-in type, the realtime-database end point, the festival theme, and the music, sound, vibration
// and chat-preview switches with the audio mixer that the first two drive. A scene singleton created
// with every scene; its record is stored under the bare name "PlayerAccount", loaded at creation and
// saved when the app is paused and when it is destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "foundation/core/MonoSingleton.h"
#include "platform/audio/AudioMixer.h"
#include "platform/data/Record.h"

class SharedInformationProxy : public MonoSingleton<SharedInformationProxy> {
  public:
    class PlayerAccount {
      public:
        std::string uid;              // the last player who logged in on this device
        std::string rpcServerString;  // server environment: "prod", "review", "dev", "rd"
        std::string specificUri;      // API base address chosen at boot
        std::string loginType;        // "glix", "playnow", "fb", "line", "apple", "google"; "" after a reset
        std::string realtimeDbEndPoint;
        int32_t isMusic = 1;  // 1 on, 0 off
        int32_t isSound = 1;
        std::string festival;
        int32_t isShock = 1;  // vibration
        int32_t isShowChatPreview = 1;

        static constexpr auto Fields() {
            using P = PlayerAccount;
            using platform::Field;
            return std::tuple{Field("uid", &P::uid),
                              Field("rpcServerString", &P::rpcServerString),
                              Field("specificUri", &P::specificUri),
                              Field("loginType", &P::loginType),
                              Field("realtimeDbEndPoint", &P::realtimeDbEndPoint),
                              Field("isMusic", &P::isMusic),
                              Field("isSound", &P::isSound),
                              Field("festival", &P::festival),
                              Field("isShock", &P::isShock),
                              Field("isShowChatPreview", &P::isShowChatPreview)};
        }
    };

    // The mixer's exposed volumes that the switches drive (the mixer's own spelling).
    static constexpr const char* kMusicVolume = "MusicVolumn";
    static constexpr const char* kActivityVolume = "ActivityVolumn";
    static constexpr const char* kFestivalVolume = "FestivalVolumn";
    static constexpr const char* kSoundVolume = "SoundVolumn";
    // Decibels of a switched-on and a switched-off volume.
    static constexpr float kOnDecibels = 0.0f;
    static constexpr float kOffDecibels = -80.0f;

    // ---- state ----
    PlayerAccount _PlayerAccount;
    std::shared_ptr<platform::AudioMixer> _AudioMixer;  // scene data

    // ---- the record ----
    const std::string& UID() const { return _PlayerAccount.uid; }
    // Stores the uid and makes it the per-player key prefix at once.
    void UID(const std::string& value);
    const std::string& RpcServerString() const { return _PlayerAccount.rpcServerString; }
    void RpcServerString(const std::string& value) { _PlayerAccount.rpcServerString = value; }
    const std::string& SpecificUri() const { return _PlayerAccount.specificUri; }
    void SpecificUri(const std::string& value) { _PlayerAccount.specificUri = value; }
    const std::string& LoginType() const { return _PlayerAccount.loginType; }
    void LoginType(const std::string& value) { _PlayerAccount.loginType = value; }
    const std::string& RealtimeDbEndPoint() const { return _PlayerAccount.realtimeDbEndPoint; }
    void RealtimeDbEndPoint(const std::string& value) { _PlayerAccount.realtimeDbEndPoint = value; }
    const std::string& Festival() const { return _PlayerAccount.festival; }
    void Festival(const std::string& value) { _PlayerAccount.festival = value; }
    int32_t IsShock() const { return _PlayerAccount.isShock; }
    void IsShock(int32_t value) { _PlayerAccount.isShock = value; }
    int32_t IsShowChatPreview() const { return _PlayerAccount.isShowChatPreview; }
    void IsShowChatPreview(int32_t value) { _PlayerAccount.isShowChatPreview = value; }

    // ---- sound switches ----
    // A change to 1 turns the music, activity and festival volumes on (0 dB), to 0 off (-80 dB); another
    // value is stored and touches no volume. Setting the stored value again does nothing.
    int32_t IsMusic() const { return _PlayerAccount.isMusic; }
    void IsMusic(int32_t value);
    // The same for the sound-effect volume.
    int32_t IsSound() const { return _PlayerAccount.isSound; }
    void IsSound(int32_t value);
    // One mixer volume off (-80 dB), on (0 dB), or to a given value in decibels.
    void SpecificMusicOff(std::string_view parameter);
    void SpecificMusicOn(std::string_view parameter);
    void ControlMusic(std::string_view parameter, float value);
    // Applies both switches to the mixer as they stand; nothing without a mixer.
    void SetAudioMixer();
    const std::shared_ptr<platform::AudioMixer>& AudioMixer() const { return _AudioMixer; }
    void AudioMixer(std::shared_ptr<platform::AudioMixer> mixer) { _AudioMixer = std::move(mixer); }

    // ---- storage ----
    void Load();
    void Save();

  protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    void ApplyMusic(int32_t value);
    void ApplySound(int32_t value);
    void SetVolume(std::string_view parameter, float decibels);
};
