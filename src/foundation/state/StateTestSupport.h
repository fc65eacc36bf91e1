// Shared pieces of the state services' tests: a fixture with the state services in a scene, a log of
// the events they raise, and a way to start a second run of the app on the first run's data folder.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SceneCheck.h"
#include "foundation/state/SharedInformationProxy.h"
#include "foundation/state/SystemProxy.h"
#include "platform/testing/EngineFixture.h"
#include "platform/time/WallClock.h"
#include "scenes/StateServices.h"

namespace state_test {

using EventLog = std::vector<std::string>;

inline std::string Text(const std::string& v) {
    return v;
}
inline std::string Text(bool v) {
    return v ? "true" : "false";
}
template <class N>
std::string Text(N v) {
    if constexpr (std::is_floating_point_v<N>) {
        if (std::trunc(v) == v && std::fabs(v) < 9e18) return std::to_string(static_cast<int64_t>(v));
        std::ostringstream out;
        out.precision(17);
        out << v;
        return out.str();
    } else {
        return std::to_string(v);
    }
}

// Writes "name=value" into the log each time the event is raised.
template <class E>
void Watch(E& event, std::string name, EventLog& log) {
    event.AddListener([&log, name](const auto& value) { log.push_back(name + "=" + Text(value)); });
}

// Every value event of the player state.
inline void WatchPlayer(PlayerProxy& p, EventLog& log) {
    Watch(p._OnChip, "Chip", log);
    Watch(p._OnGold, "Gold", log);
    Watch(p._OnMai, "Mai", log);
    Watch(p._OnEPoint, "EPoint", log);
    Watch(p._OnGemEvent, "Gem", log);
    Watch(p._OnFollowEvent, "Follow", log);
    Watch(p._OnTicket, "Ticket", log);
    Watch(p._OnId, "Id", log);
    Watch(p._OnRegType, "RegType", log);
    Watch(p._OnName, "Name", log);
    Watch(p._OnAccountName, "AccountName", log);
    Watch(p._OnPlayerPicture, "Pic", log);
    Watch(p._OnPlayerLocate, "Locate", log);
    Watch(p._OnChatRoomNickName, "ChatRoomNickname", log);
    Watch(p._OnClass1, "class1", log);
    Watch(p._OnExp, "Exp", log);
    Watch(p._OnCredit, "Credit", log);
    Watch(p._OnMaxExp, "maxExp", log);
    Watch(p._OnLevel, "Level", log);
    Watch(p._OnNextLevel, "nextLevel", log);
    Watch(p._OnVip, "Vip", log);
    Watch(p._OnNextVipLevel, "nextVipLevel", log);
    Watch(p._OnVipExp, "VipExp", log);
    Watch(p._OnMaxVipExp, "maxVipExp", log);
    Watch(p._OnBetLevel, "BetLevel", log);
    Watch(p._OnChildBetLevel, "ChildBetLevel", log);
    Watch(p._OnGlobalRank, "GlobalRank", log);
    Watch(p._OnLocalRank, "LocalRank", log);
    Watch(p._PlayerMachineNumber, "MachineNumber", log);
    Watch(p._OnIsPush, "isPush", log);
    Watch(p._OnChatRoomStatus, "ChatRoomStatus", log);
    Watch(p._OnChatRoomTimeStamp, "ChatRoomTimeStamp", log);
    Watch(p._OnPremiumExpire, "PremiumExpire", log);
    Watch(p._OnPremium, "Premium", log);
    Watch(p._OnOppsitePremium, "OppsitePremium", log);
    Watch(p._OnHiddenVIP6, "HiddenVIP6", log);
}

// A test engine whose first scene holds the state services. The per-player key prefix, the spin flag and
// the wall clock are process-wide, so each test starts them afresh.
class StateFixture : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        PlayerPrefsUtility::uid = "";
        SceneCheck::isSlotSpinningState = false;
    }
    void TearDown() override {
        platform::testing::EngineFixture::TearDown();
        PlayerPrefsUtility::uid = "";
        SceneCheck::isSlotSpinningState = false;
        platform::WallClock::Reset();
    }

    // Loads a scene (in place of the others) with the state services and whatever `more` adds.
    platform::Scene* LoadStateScene(std::function<void(platform::Scene&)> more = {}) {
        return LoadScene([more](platform::Scene& s) {
            scenes::BuildStateServices(*s.CreateObject("StateServices"));
            if (more) more(s);
        });
    }
    // The scene change that ends the current services: their records are saved, the next ones load them.
    platform::Scene* NextScene(std::function<void(platform::Scene&)> more = {}) { return LoadStateScene(more); }

    PlayerProxy& Player() { return *PlayerProxy::Instance(); }
    SystemProxy& System() { return *SystemProxy::Instance(); }
    SharedInformationProxy& Shared() { return *SharedInformationProxy::Instance(); }
};

// A copy of a data folder as it is now (the stores as their last save left them), to start a later run
// on it; Restore moves it into the new run's folder before anything opens its stores.
inline std::string Snapshot(const std::string& dataFolder) {
    static int count = 0;
    std::filesystem::path to =
        std::filesystem::path(dataFolder).parent_path() /
        (std::filesystem::path(dataFolder).filename().string() + "-run" + std::to_string(++count));
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder)) {
        if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), to / entry.path().filename());
    }
    return to.string();
}

inline void Restore(const std::string& snapshot, const std::string& dataFolder) {
    for (const auto& entry : std::filesystem::directory_iterator(snapshot)) {
        std::filesystem::copy_file(entry.path(), std::filesystem::path(dataFolder) / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    std::filesystem::remove_all(snapshot);
}

}  // namespace state_test
