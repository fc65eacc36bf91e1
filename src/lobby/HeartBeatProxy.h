// The server heartbeat and the player's location. HeartBeatProxy posts "/api/heartbeat/do" every
// _Duration seconds (the first _StartDelayTime after the scene's start, at once after a resume) with the
// player's position: "{game}_{room}_{table}_{seat}" at a fish table, "{game}_{room}_{machine}" at a slot
// machine, or the named place of the scene (HeartBeatPositionParameter), "lobby" where none is named. The
// position is also the player's online status. PlayerLocationProxy collects the trail of screens opened
// since the last heartbeat (PlayerLocationDetection appends to it), which the heartbeat sends and clears.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequesterNew;

enum class SceneType : int32_t { Lobby = 0, LuckyWheel = 1, SlotGame = 2, TicketGame = 3, MonopolyGame = 4 };

class HeartBeatPositionParameter {
  public:
    struct HeartBeatPositionInfo {
        std::string SceneName;
        SceneType ServerType = SceneType::Lobby;
        std::string ServerPosition;  // the text sent as the position
    };
    std::vector<HeartBeatPositionInfo> _Info;

    // The position of the first row naming the scene (ignoring case); "" when none does.
    std::string GetServerPosition(const std::string& sceneName) const;
    // The asset from its JSON form: {"_Info": [{"SceneName", "ServerType", "ServerPosition"}]}; rows of the
    // wrong shape are skipped.
    static HeartBeatPositionParameter FromJson(const platform::Json& data);
};

class HeartBeatProxy : public MonoSingleton<HeartBeatProxy> {
  public:
    static constexpr const char* kHeartBeatPath = "/api/heartbeat/do";

    // ---- fields ----
    std::shared_ptr<const HeartBeatPositionParameter> _Parameter;
    platform::Ref<RpcRequesterNew> _RpcRequester;
    float _Duration = 60;       // seconds between two heartbeats
    float _StartDelayTime = 2;  // seconds from the scene's start to the first
    float timer_f = 0;          // seconds since the last heartbeat

    // ---- requests ----
    // One heartbeat now; none where the player sits at a game without its id.
    void CallHeartBeatAPI();
    void ForceToCallHeartBeatDo() { CallHeartBeatAPI(); }
    // The position the heartbeat sends now; "" when none is to be sent.
    std::string Position() const;
    // A pause postpones the next heartbeat by a full period; a resume sends one on the next frame.
    void OnApplicationPause(bool paused) override;

  protected:
    void Start() override;
    void Update() override;
};

class PlayerLocationProxy : public MonoSingleton<PlayerLocationProxy> {
  public:
    std::string _location;  // the screen trail

    const std::string& PlayerLocation() const { return _location; }
    void PlayerLocation(std::string value) { _location = std::move(value); }
    void CleanLocation() { _location.clear(); }
};

class PlayerLocationDetection : public platform::Component {
  public:
    std::string _locationStr;  // the screen's name

    const std::string& Location() const { return _locationStr; }
    void Location(std::string value) { _locationStr = std::move(value); }
    // Appends "/" and the name to the trail and reports the screen to analytics.
    void AppenPlayerLocation(const std::string& location);
    void AppenPlayerLocation() { AppenPlayerLocation(_locationStr); }
};
