/*
 * Sends the periodic heartbeat and gathers what it reports. Update adds frame time to timer_f
 * until _Duration is reached, and CallHeartBeatAPI then resets the timer, asks Position for the
 * place and takes along the location trail. Start and OnApplicationPause steer the schedule only
 * by setting that timer. PlayerLocationDetection fills the trail between beats through the shared
 * PlayerLocationProxy.
 */
#include "lobby/HeartBeatProxy.h"

#include <algorithm>
#include <cctype>

#include "foundation/core/AnswerValue.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SceneCheck.h"
#include "net/http/ErrorInfoNew.h"
#include "net/http/RpcRequesterNew.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "services/FirebaseAnalyticsManager.h"

namespace {

// The sizes are compared first because this form of std::equal would read past a shorter b. The
// casts are needed since tolower is undefined for negative char values.
bool HeartBeatSameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string HeartBeatPositionParameter::GetServerPosition(const std::string& sceneName) const {
    for (const HeartBeatPositionInfo& row : _Info)
        if (HeartBeatSameText(row.SceneName, sceneName)) return row.ServerPosition;
    return "";
}

HeartBeatPositionParameter HeartBeatPositionParameter::FromJson(const platform::Json& data) {
    HeartBeatPositionParameter table;
    if (!data.is_object()) return table;
    auto rows = data.find("_Info");
    if (rows == data.end() || !rows->is_array()) return table;
    for (const platform::Json& row : *rows) {
        if (!row.is_object()) continue;
        HeartBeatPositionInfo info;
        int32_t type = 0;
        // The type is checked against 0 to 4, the SceneType values, before it is cast. A row with
        // type 5 is skipped and the rows after it are still read.
        if (!AnswerValue::ReadOr<std::string>(row, "SceneName", "", info.SceneName) ||
            !AnswerValue::ReadOr<int32_t>(row, "ServerType", 0, type) ||
            !AnswerValue::ReadOr<std::string>(row, "ServerPosition", "", info.ServerPosition) || type < 0 || type > 4)
            continue;
        info.ServerType = static_cast<SceneType>(type);
        table._Info.push_back(std::move(info));
    }
    return table;
}

void HeartBeatProxy::Start() {
    // With the defaults the timer starts at 60 - 2 = 58, so the first beat is due after two
    // seconds.
    timer_f = _Duration - _StartDelayTime;
}

void HeartBeatProxy::Update() {
    timer_f += platform::Time::deltaTime();
    // The call sets the timer to 0, so time beyond the period is not carried into the next one.
    if (timer_f >= _Duration) CallHeartBeatAPI();
}

void HeartBeatProxy::OnApplicationPause(bool paused) {
    // a pause postpones the next heartbeat by a full period; a resume sends one on the next frame
    timer_f = paused ? 0 : _Duration;
}

// An empty result comes only from a fish or slot scene whose game id is empty. Elsewhere an
// unnamed scene falls back to "lobby", so a beat is still sent.
std::string HeartBeatProxy::Position() const {
    if (PlayerProxy::IsExist()) {
        const auto& machine = PlayerProxy::Instance()->GetPlayerMachineInfo();
        if (SceneCheck::CheckInFishGame()) {
            if (machine.GameId.empty()) return "";
            return machine.GameId + "_" + std::to_string(machine.Room) + "_" + machine.TableId + "_" +
                   std::to_string(machine.SeatNumber);
        }
        if (SceneCheck::CheckInSlotGame()) {
            if (machine.GameId.empty()) return "";
            return machine.GameId + "_" + std::to_string(machine.Room) + "_" + std::to_string(machine.Number);
        }
    }
    platform::Scene* active = platform::SceneManager::GetActiveScene();
    std::string position = _Parameter && active ? _Parameter->GetServerPosition(active->name()) : "";
    return position.empty() ? "lobby" : position;
}

void HeartBeatProxy::CallHeartBeatAPI() {
    // Reset before the early return, so that an empty position waits a full period too instead of
    // being tried again every frame.
    timer_f = 0;
    const std::string position = Position();
    if (position.empty()) return;
    if (PlayerProxy::IsExist()) PlayerProxy::Instance()->onlineStatus(position);
    platform::Json body{{"position", position}};
    if (PlayerLocationProxy::IsExist()) {
        // The trail must be copied into the body before it is cleared, as PlayerLocation returns a
        // reference to the stored text.
        body["location"] = PlayerLocationProxy::Instance()->PlayerLocation();
        PlayerLocationProxy::Instance()->CleanLocation();
    }
    if (!_RpcRequester) return;
    _RpcRequester->Request(
        kHeartBeatPath, "POST", body, platform::Json(), [](const RpcResponse&) {},
        [](const ErrorInfoNew& error) {
            if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(error.Message);
        });
}

// "Store" and then "Mail" make the trail "/Store/Mail". Analytics receives the bare name, even
// when no PlayerLocationProxy exists.
void PlayerLocationDetection::AppenPlayerLocation(const std::string& location) {
    if (PlayerLocationProxy::IsExist()) {
        PlayerLocationProxy* proxy = PlayerLocationProxy::Instance();
        proxy->PlayerLocation(proxy->PlayerLocation() + "/" + location);
    }
    FirebaseAnalyticsManager::SendLogEvent(location, {});
}
