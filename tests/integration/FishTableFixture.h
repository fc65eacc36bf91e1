// A client in front of the stand-in's fish tables: signed in, the fish table scene registered, two
// accounts ("a" and "b") of the test's own, and the lobby's table entry for game 9101 (or the test's own). Enter() asks
// for a seat of the fixture's room as one account and gives the machine record it leaves.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DevServer.h"
#include "IntegrationSupport.h"
#include "fish/net/FishMachineEntry.h"
#include "foundation/assets/GameNameParameter.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SystemProxy.h"
#include "net/http/RpcTestKit.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketInitializer.h"
#include "net/socket/SocketManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "scenes/FishTableScene.h"

namespace glix::integration {

class FishTableFixture : public rpc_test::RpcSceneFixture {
  protected:
    explicit FishTableFixture(int32_t room) : room_(room) {}

    void SetUp() override {
        ASSERT_TRUE(DevServer::Get().ok()) << DevServer::Get().error;
        RpcSceneFixture::SetUp();
        SignIn(DevServer::Get().Url(""));
        scenes::RegisterFishTableScene();
        tokenA_ = Session("a")["glixToken"].get<std::string>();
        tokenB_ = Session("b")["glixToken"].get<std::string>();
        auto games = std::make_shared<GameNameParameter>();
        GameNameParameterInformation fish;
        fish.GameId = gameId_;
        fish.gameType = GameType::FishGame;
        fish.BundleName = std::string(scenes::kFishTable);
        games->_GameNameParameterInformation.push_back(fish);
        entry_ = platform::SceneObject::Create("FishMachineEntry")->AddComponent<FishMachineEntry>();
        entry_->_rpcRequester = rpc_;
        entry_->_GameNameParameter = games;
        entry_->_enteringFromLobby.AddListener([this](const std::string& bundle) { entered_.push_back(bundle); });
    }

    static platform::Json Session(const std::string& who) {
        return Control("POST", "/__control/tokens", {{"uid", OwnTestPath("", "." + who)}});
    }
    void Account(const std::string& token) { SystemProxy::Instance()->_GlixToken(token); }
    bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(30)) {
        return glix::integration::StepUntil([this] { Step(); }, done, limit, std::chrono::milliseconds(2));
    }

    // Steps `seconds` of the clock at the same pace.
    void StepFor(double seconds) {
        double end = platform::Time::realtimeSinceStartup() + seconds;
        StepUntil([&] { return platform::Time::realtimeSinceStartup() >= end; });
    }

    // The lobby's entry request as the account of `token`; the machine record it leaves.
    PlayerProxy::PlayerMachineInfo Enter(const std::string& token) {
        Account(token);
        size_t before = entered_.size();
        entry_->RandomEntryByRoot(gameId_ + "/" + std::to_string(room_));
        EXPECT_TRUE(StepUntil([&] { return entered_.size() > before; }));
        return PlayerProxy::Instance()->GetPlayerMachineInfo();
    }
    // Another player's connection: a socket service of its own, unreachable through the scene's
    // singleton, that notes what it hears of `rows` in `heard`.
    static SocketIOManager* ConnectOther(const std::string& name, std::initializer_list<const char*> rows,
                                         std::vector<std::pair<std::string, platform::Json>>& heard) {
        platform::SceneObject* object = platform::SceneObject::Create(name);
        auto* other = object->AddComponent<SocketIOManager>();
        other->_BuildVersion = BuildVersion::BuildGlixServerVersion;
        for (const char* row : rows) {
            other->_OnSocketIOReceiveData.push_back(SocketIOReceiveData{row, {}, {}, {}});
            std::string event = row;
            other->_OnSocketIOReceiveData.back()._OnDicReceiveData.AddListener(
                [&heard, event](const platform::Json& data) { heard.emplace_back(event, data); });
        }
        platform::SceneObject* connection = object->CreateChild("Connection");
        connection->AddComponent<socket_io::SocketManager>();
        connection->AddComponent<socket_io::SocketInitializer>();
        return other;
    }
    std::string Label(int32_t seat, const char* label) {
        auto* text = FindComponent<platform::Text>("FishCanvas/Seats/Seat" + std::to_string(seat) + "/" + label);
        return text ? text->text() : "(none)";
    }
    // Whether a seat shows `nickname`: whole, or cut to the seat's width with "..." (the tests' names are long).
    bool ShowsNickname(int32_t seat, const std::string& nickname) {
        const std::string shown = Label(seat, "Nickname");
        const std::string kept = shown.ends_with("...") ? shown.substr(0, shown.size() - 3) : shown;
        return shown == nickname || (!kept.empty() && nickname.starts_with(kept));
    }

    int32_t room_;
    // The game of the tables; a test that moves its table's scenario takes a game of its own.
    std::string gameId_ = "9101";
    std::string tokenA_, tokenB_;
    FishMachineEntry* entry_ = nullptr;
    std::vector<std::string> entered_;
};

}  // namespace glix::integration
