// The base of tests that play the client from a new guest's lobby against the stand-in: the client's
// engine, frames stepped until a condition holds, taps, the boot to the lobby, and the way into a
// title by its lobby tile and back. Each such test has a stand-in of its own (OwnServer) and plays on a
// device of its own, so its guest is a new player.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include <unistd.h>

#include "ClientEngine.h"
#include "DevServer.h"
#include "IntegrationSupport.h"
#include "RecordingHttp.h"
#include "boot/CheckCountryCode.h"
#include "foundation/state/SharedInformationProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/app/Device.h"
#include "platform/testing/PointerHarness.h"
#include "platform/testing/TestEngine.h"
#include "scenes/BootScene.h"
#include "scenes/LobbyGameList.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/SlotReconnectScene.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"

namespace glix::integration {

class LobbyClientTest : public ::testing::Test {
  protected:
    static constexpr const char* kAlertOkButton = "LoadingCanvas/Alert(Clone)/OkButton";
    OwnServer serverState_;

    void SetUp() override {
        ASSERT_TRUE(DevServer::Get().ok()) << DevServer::Get().error;
        engine_ = StartClientEngine();
        // a device of its own, so that the test's guest is a new player whose spins, draws and
        // balances no other test shares
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        platform::Device::setDeviceUniqueIdentifier(std::string("itest-") + test->test_suite_name() + "." +
                                                    test->name() + "-" + std::to_string(::getpid()));
        http_ = std::make_unique<RecordingHttp>();
    }
    void TearDown() override {
        // a failed test shows the errors the client logged
        if (HasFailure() && engine_)
            for (const auto& e : engine_->errors()) std::cerr << "[error] " << e << "\n";
        StopClientEngine(engine_);
        // the requests that went through it are gone with the engine
        http_.reset();
        if (!dataPath_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(dataPath_, ec);
        }
    }

    // ---- a test that stops and starts the client again on one data folder ----
    // Makes the test's own data folder (named after `tag` and the test) and starts the client on it;
    // TearDown removes the folder.
    void UseOwnDataFolder(const std::string& tag) {
        dataPath_ =
            (std::filesystem::temp_directory_path() / ("glix-" + tag + "-" + std::to_string(::getpid()) + "-" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                .string();
        std::filesystem::remove_all(dataPath_);
        std::filesystem::create_directories(dataPath_);
        StartOnTheFolder();
    }
    // The client stops and starts again on the folder, with a new record of its requests.
    virtual void StartOnTheFolder() {
        StopClientEngine(engine_);
        http_.reset();
        engine_ = StartClientEngine("", dataPath_);
        http_ = std::make_unique<RecordingHttp>();
    }
    // The started client loads "Boot" (the geolocation asked of the stand-in).
    void StartAtBoot() {
        engine_->LoadScene("Boot");
        engine_->FindComponent<CheckCountryCode>(scenes::kBootDriver)->countrycodeUrl =
            DevServer::Get().Url("/outside/geolocation/");
    }
    // Runs after every frame that StepUntil steps.
    virtual void EveryFrame() {}

    static std::string ActiveScene() { return ActiveSceneName(); }
    bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(90)) {
        return glix::integration::StepUntil(
            [this] {
                engine_->Step();
                EveryFrame();
            },
            done, limit);
    }
    bool Tap(const std::string& path) {
        platform::testing::PointerHarness pointer(*engine_);
        return pointer.Tap(path);
    }

    // A new guest boots to the lobby; its uid is kept and, unless `resetBalance` is false, the server's
    // balances start where a new profile's do (a guest's uid belongs to the device, which earlier runs
    // on this server may have spent from).
    void BootToLobby(bool resetBalance = true) {
        StartAtBoot();
        const std::string guest = std::string("BootCanvas/") + scenes::kBootLoginPanel + "/" + scenes::kBootGuestButton;
        ASSERT_TRUE(StepUntil([&] {
            platform::SceneObject* button = engine_->Find(guest);
            return (button && button->activeInHierarchy()) || ActiveScene() == "ExitRoom";
        }));
        ASSERT_TRUE(Tap(guest));
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby" || ActiveScene() == "ExitRoom"; }));
        ASSERT_EQ(ActiveScene(), "Lobby") << RpcRequester::_SaveData.errorMsg;
        uid_ = SharedInformationProxy::Instance()->UID();
        ASSERT_FALSE(uid_.empty());
        if (resetBalance)
            Control("POST", "/__control/game/balance", platform::Json{{"uid", uid_}, {"gold", 100000}, {"chip", 5000}});
    }

    // The announcement a new player's lobby opens with, closed once it shows (when it does within 30 s).
    void CloseAnnouncement() {
        auto shown = [this](const std::string& path) {
            platform::SceneObject* o = engine_->Find(path);
            return o && o->activeInHierarchy();
        };
        const std::string close = "LobbyCanvas/AnnouncementControl/Body/CloseButton";
        if (StepUntil([&] { return shown(close); }, std::chrono::seconds(30))) ASSERT_TRUE(Tap(close));
        ASSERT_TRUE(StepUntil([&] { return !shown("LobbyCanvas/AnnouncementControl/Body"); }));
    }

    static std::string TilePath(const std::string& gameId) {
        return std::string(scenes::kLobbyCanvas) + "/" + scenes::kLobbyMiddleLayout + "/" +
               scenes::kLobbyGameEntranceRoot + "/" + gameId;
    }
    static bool ReelsStill() {
        if (!SlotsMachine::IsExist()) return false;
        for (const auto& reel : SlotsMachine::Instance()->SlotModule_Reels)
            if (reel && reel->IsSpin()) return false;
        return true;
    }
    bool SpinButtonShown() const {
        platform::SceneObject* button = engine_->Find(std::string("Canvas/") + scenes::kSlotTitleSpinButton);
        return button && button->activeSelf();
    }
    // From the lobby into a title by its tile, until its window is still and its spin button shown.
    void EnterByTile(const std::string& gameId, const std::string& scene) {
        const std::string tile = TilePath(gameId);
        ASSERT_TRUE(StepUntil([&] { return engine_->Find(tile) != nullptr; }));
        ASSERT_TRUE(Tap(tile));
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == scene || ActiveScene() == "ExitRoom"; }));
        ASSERT_EQ(ActiveScene(), scene) << RpcRequester::_SaveData.errorMsg;
        ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    }
    // The scene's game entry has been answered; its notice of the seat's last spin, when it shows one, is
    // closed.
    void CloseLastSpinNotice() {
        ASSERT_TRUE(StepUntil([&] {
            return engine_->Find(kAlertOkButton) ||
                   (ReconnectProxy::IsExist() && ReconnectProxy::Instance()->ReconnectAlertFinish());
        }));
        if (engine_->Find(kAlertOkButton)) {
            ASSERT_TRUE(Tap(kAlertOkButton));
            ASSERT_TRUE(StepUntil([&] { return !engine_->Find(kAlertOkButton); }));
        }
    }
    // The title's exit, its question confirmed: the seat is freed and the lobby follows. The scene's
    // game entry comes first: its notice of the seat's last spin, when it shows one, is closed.
    void BackToLobby() {
        ASSERT_NO_FATAL_FAILURE(CloseLastSpinNotice());
        // the exit asks first (a title may hold a second "Canvas", so the tap is judged by its question)
        Tap(std::string("Canvas/") + scenes::kSlotTitleExitButton);
        ASSERT_TRUE(StepUntil([&] { return engine_->Find(scenes::kSlotLeaveConfirmButton) != nullptr; }));
        ASSERT_TRUE(Tap(scenes::kSlotLeaveConfirmButton));
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));
    }
    // One spin, until its chain has ended (the button is back).
    void SpinAndSettle() {
        ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleSpinButton));
        engine_->Step();
        ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    }

    std::unique_ptr<platform::testing::TestEngine> engine_;
    std::unique_ptr<RecordingHttp> http_;  // every request the client sent
    std::string uid_;
    std::string dataPath_;  // the test's own data folder (UseOwnDataFolder), else empty
};

}  // namespace glix::integration
