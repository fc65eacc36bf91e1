// Waits at a fish table of the stand-in that must end: a director update that names a script already
// playing leaves its one director and its fish as they are, and a table reloaded after a long absence
// logs into its seat again.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "DevServer.h"
#include "FishTableFixture.h"
#include "IntegrationSupport.h"
#include "LobbyClientTest.h"
#include "fish/net/FishGameEntryProxy.h"
#include "fish/net/FishMachineProxy.h"
#include "fish/table/DirectorControl.h"
#include "net/socket/SocketIOManager.h"
#include "platform/core/Time.h"
#include "scenes/FishTableScene.h"

namespace {

using platform::Json;

constexpr int32_t kFishTableWaitsRoom = 1;

class FishScriptTwiceTest : public glix::integration::FishTableFixture {
  protected:
    FishScriptTwiceTest() : FishTableFixture(kFishTableWaitsRoom) {}

    // The active directors of each script id on the table.
    static std::map<std::string, int> DirectorsById() {
        // Counts per script id, so two directors running one script show as 2 under a single key.
        // Without a FishWorld the map stays empty, and the caller's lookups fail as assertions.
        std::map<std::string, int> out;
        platform::SceneObject* world = platform::SceneObject::Find("FishWorld");
        if (!world) return out;
        for (DirectorControl* d : world->GetComponentsInChildren<DirectorControl>(false)) ++out[d->GroupId()];
        return out;
    }
};

TEST_F(FishScriptTwiceTest, AnUpdateNamingAPlayingScriptStartsNoSecondDirector) {
    // Held for the whole test so that a reset of the server's memory by another test cannot remove
    // the table between the entry and the repeated update.
    glix::integration::ServerStateLock lock;
    PlayerProxy::PlayerMachineInfo at = Enter(tokenA_);
    LoadScene(scenes::kFishTable, platform::LoadSceneMode::Additive);
    ASSERT_TRUE(SocketIOManager::IsExist());
    Json scripts;
    int updates = 0;
    // The listeners go on before the first StepUntil, so the init data is caught when it arrives.
    // It is kept whole because the test later sends the same data back as an update.
    for (auto& row : SocketIOManager::Instance()->_OnSocketIOReceiveData) {
        if (row._event == scenes::kFishDirectorInit)
            row._OnDicReceiveData.AddListener([&](const Json& data) { scripts = data; });
        if (row._event == scenes::kFishDirectorUpdate)
            row._OnDicReceiveData.AddListener([&](const Json&) { ++updates; });
    }
    FishMachineProxy* table = FishMachineProxy::Instance();
    // Waits for the player's own seat, the init data and at least one fish. Seat numbers count
    // from 1 and indexes from 0, so seat 1 is looked up at index 0.
    ASSERT_TRUE(StepUntil([&] {
        return table->CheckPlayInfoByIndex(at.SeatNumber - 1) && scripts.is_object() && !table->_fishDic.empty();
    }));
    // With no scripts the loops below would run zero times and the test would pass without
    // checking anything.
    ASSERT_TRUE(scripts.contains("scripts") && !scripts["scripts"].empty()) << scripts.dump();
    const std::map<std::string, int> before = DirectorsById();
    const size_t fish = table->_fishDic.size();
    // count on a map only tells that the id is present; that exactly one director runs it is
    // checked after the update.
    for (auto it = scripts["scripts"].begin(); it != scripts["scripts"].end(); ++it)
        ASSERT_EQ(before.count(it.key()), 1u) << it.key();

    // The server names the same running scripts again.
    const int seen = updates;
    glix::integration::Control("POST", "/__control/sockets/emit",
                               {{"uid", glix::integration::OwnTestPath("", ".a")},
                                {"event", scenes::kFishDirectorUpdate},
                                {"data", {{"code", "200"}, {"data", scripts}}}});
    ASSERT_TRUE(StepUntil([&] { return updates > seen; }));
    // The listener hearing the event does not prove that the table has finished with it; a few
    // more frames give a second director time to appear.
    Step(3);
    std::map<std::string, int> after = DirectorsById();
    for (auto it = scripts["scripts"].begin(); it != scripts["scripts"].end(); ++it) {
        SCOPED_TRACE(it.key());
        // An id that has vanished reads as 0 here, so a lost director fails just as a doubled one
        // (2) does.
        EXPECT_EQ(after[it.key()], 1);
        auto registered = table->_DirectorDic.find(it.key());
        ASSERT_NE(registered, table->_DirectorDic.end());
        EXPECT_TRUE(registered->second._directorControl);
    }
    // With 12 fish before, 11 or 12 pass; 13 would mean added fish, and 10 that more than one
    // went.
    EXPECT_GE(table->_fishDic.size() + 1, fish);  // no copies (a fish may have swum off meanwhile)
    EXPECT_LE(table->_fishDic.size(), fish);

    auto* login = FindComponent<FishGameEntryProxy>("FishGameEntryProxy");
    if (login) login->Exit();
    Step(5);
}

class FishAbsenceTest : public glix::integration::LobbyClientTest {};

TEST_F(FishAbsenceTest, ATableReloadedAfterALongAbsenceSitsInItsSeatAgain) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    const std::string button = std::string(scenes::kLobbyCanvas) + "/FishTableButton";
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(button) != nullptr; }));
    ASSERT_TRUE(Tap(button));
    // Fills entry with the login object of the table now loaded. The proxy's existence is checked
    // first, since there may be none while the scene reloads.
    auto seated = [this](platform::Ref<FishGameEntryProxy>& entry) {
        if (!FishMachineProxy::IsExist()) return false;
        entry = platform::Ref<FishGameEntryProxy>(engine_->FindComponent<FishGameEntryProxy>("FishGameEntryProxy"));
        return entry && entry->State() == FishGameEntryProxy::LoginState::StateReady &&
               FishMachineProxy::Instance()->CheckPlayInfoByIndex(FishMachineProxy::Instance()->OwnerFortIndex());
    };
    platform::Ref<FishGameEntryProxy> first;
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "FishTable" && seated(first); }));
    const PlayerProxy::PlayerMachineInfo machine = PlayerProxy::Instance()->GetPlayerMachineInfo();
    ASSERT_FALSE(machine.TableId.empty());

    // Away with the game stopped, twelve seconds and then ten minutes (the app paused as well): each time
    // the table reloads and logs into the same seat with its table id.
    platform::Ref<FishGameEntryProxy> seatedBefore = first;
    for (const double away : {12.0, 600.0}) {
        SCOPED_TRACE(away);
        // 12 seconds only loses the focus; 600 also pauses the app, with the pause wrapped around
        // the focus loss.
        const bool paused = away > 60;
        if (paused) engine_->Pause(true);
        engine_->Focus(false);
        // The engine's clock is moved by hand, so ten minutes of absence cost no real waiting.
        engine_->clock().Advance(away);
        engine_->Focus(true);
        if (paused) engine_->Pause(false);
        platform::Ref<FishGameEntryProxy> again;
        // The old reference must be empty first: the table from before the absence is still seated
        // and would otherwise satisfy the wait at once.
        ASSERT_TRUE(StepUntil([&] { return !seatedBefore && ActiveScene() == "FishTable" && seated(again); },
                              std::chrono::seconds(30)));
        // Compared with the id noted before the first absence, so a change of table in either
        // round fails, both in the player's record and in the table's own data.
        EXPECT_EQ(PlayerProxy::Instance()->GetPlayerMachineInfo().TableId, machine.TableId);
        EXPECT_EQ(FishMachineProxy::Instance()->_FishMachineInfo().FishRoomId, machine.TableId);
        EXPECT_FALSE(engine_->LoggedError("is not a decimal number; nothing sent"));
        seatedBefore = again;
    }
    seatedBefore->Exit();
    engine_->Step(5);
}

}  // namespace
