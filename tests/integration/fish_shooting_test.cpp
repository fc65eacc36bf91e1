// Shooting at a fish table of the stand-in server. Player A is the client: seated at the table, it sees
// the stand-in's scripted fish swim on their paths, aims its cannon at one, fires with a tap, its bullet
// opens its net and reports the catch, and the stand-in's shot result kills the fish and pays the seat.
// Player B, a second connection driven by hand, joins late and is given the same running scripts, so that
// its fish stand where A's do.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>

#include "DevServer.h"
#include "FishTableFixture.h"
#include "IntegrationSupport.h"
#include "fish/net/FishGameEntryProxy.h"
#include "fish/net/FishMachineEntry.h"
#include "fish/net/FishMachineProxy.h"
#include "fish/seat/FortShoot.h"
#include "fish/seat/PlayersGroupControl.h"
#include "fish/table/BulletCollider.h"
#include "fish/table/DirectorControl.h"
#include "fish/table/FishControl.h"
#include "net/http/RpcTestKit.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketInitializer.h"
#include "net/socket/SocketManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/text/Culture.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/FishTableScene.h"

namespace {

using glix::integration::DevServer;
using platform::Json;

constexpr int32_t kFishShootingRoom = 2;
// the seats' colours in the table's bullet pictures, by seat index
constexpr const char* kSeatColours[] = {"Red", "Blue", "Green", "Gold"};

class FishShootingTest : public glix::integration::FishTableFixture {
  protected:
    FishShootingTest() : FishTableFixture(kFishShootingRoom) {}

    // Turns the own cannon so that it fires at `target`.
    static void Aim(FortShoot& fort, platform::Vector3 target) {
        platform::Vector3 from = fort.RotateRoot()->position();
        float world = BulletCollider::GetAngle({target.x - from.x, target.y - from.y}, {0, 1});
        float parent = fort.RotateRoot()->parent() ? fort.RotateRoot()->parent()->eulerAngles().z : 0;
        fort.RotateRoot()->setLocalRotation(platform::Quaternion::Euler(0, 0, world - parent));
    }

};

TEST_F(FishShootingTest, ASeatedPlayerShootsAScriptedFishAndIsPaidAndALateJoinerGetsTheSameFish) {
    glix::integration::ServerStateLock lock;

    PlayerProxy::PlayerMachineInfo atA = Enter(tokenA_);
    const int32_t seatA = atA.SeatNumber - 1;
    LoadScene(scenes::kFishTable, platform::LoadSceneMode::Additive);
    FishMachineProxy* table = FishMachineProxy::Instance();
    auto* login = FindComponent<FishGameEntryProxy>("FishGameEntryProxy");
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(StepUntil([&] { return table->CheckPlayInfoByIndex(seatA); }));
    EXPECT_EQ(Label(seatA, "FishCoins"), "1,000");

    // ---- the scripted fish swim on their paths, each under the table's path proxy ----
    ASSERT_TRUE(StepUntil([&] { return !table->_fishDic.empty(); }));
    ASSERT_FALSE(table->_DirectorDic.empty());
    for (auto& [id, fish] : table->_fishDic) {
        ASSERT_TRUE(fish._fishControl) << id;
        EXPECT_EQ(fish._fishControl->transform()->parent()->sceneObject()->name(), "PathProxy");
    }
    double offset = table->TimeStampDiffWithServer();
    for (auto& [id, director] : table->_DirectorDic) {
        ASSERT_TRUE(director._directorControl) << id;
        double elapsed = SocketIOManager::NowUnixSeconds() - (director.StartTS + offset);
        EXPECT_NEAR(director._directorControl->CurrentTime(), elapsed, 0.5) << id;
    }

    // ---- A aims at a fish and taps the table: the bullet's catch is reported and paid ----
    FortShoot* fort = table->_groupControl->FortOf(seatA);
    ASSERT_NE(fort, nullptr);
    std::vector<std::string> dead;
    int64_t won = 0;
    table->_OnMainShootingResponse.AddListener([&](const MainShotResultResponse& m) {
        if (m.clientSeatNumber == seatA && m.fishStatus == "dead") dead.push_back(m.fishId);
    });
    table->_OnShootingScoreFeatureResponse.AddListener([&](const ShotResultResponse& r) {
        if (r.clientSeatNumber == seatA) won += r.fishCoins;
    });
    auto* tap = FindComponent<platform::Button>("FishCanvas/ShootArea");
    ASSERT_NE(tap, nullptr);
    int shots = 0;
    while (dead.empty() && shots < 10) {
        // One bullet at a time, at a swimming fish well inside the table.
        const FishData* aim = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            for (auto& [id, fish] : table->_fishDic)
                if (fish._fishControl && fish.status == "active" &&
                    std::fabs(fish._fishControl->transform()->position().x) < 6)
                    aim = &fish;
            return aim != nullptr;
        }));
        Aim(*fort, aim->_fishControl->transform()->position());
        tap->onClick().Invoke();
        ++shots;
        ASSERT_TRUE(StepUntil([&] { return !table->_BulletDic.empty(); }));  // the answered bullet flies
        // in the seat's own colours, at the seat's bet level
        BulletCollider* bullet = table->_BulletDic.begin()->second.get();
        ASSERT_TRUE(bullet && bullet->_bulletImage && bullet->_bulletImage->sprite);
        EXPECT_EQ(bullet->_bulletImage->sprite->name(), std::string("Bullet_") + kSeatColours[seatA] + "_Lv" +
                                                            std::to_string(table->CurrentBetLevel(seatA)));
        ASSERT_TRUE(StepUntil([&] { return table->_BulletDic.empty(); }));
        // its net opens where it hit, in the seat's colour, and is gone when its animation ends
        const std::string net = "FishNets/Net0" + std::to_string(seatA + 1) + "_1(Clone)";
        auto* opening = FindComponent<platform::Animator>(net);
        ASSERT_NE(opening, nullptr) << net;
        EXPECT_TRUE(opening->sceneObject()->activeSelf());
        EXPECT_TRUE(opening->GetCurrentAnimatorStateInfo(0).IsName("Open"));
        StepFor(0.3);
        EXPECT_TRUE(opening->sceneObject()->activeSelf());
        EXPECT_TRUE(StepUntil([&] { return !opening->sceneObject()->activeSelf(); }, std::chrono::seconds(1)));
        ASSERT_TRUE(StepUntil([&] {
            return table->GetPlayInfoByIndex(seatA)->bulletCount == 0;
        }));  // its shot result came back
    }
    ASSERT_FALSE(dead.empty());
    ASSERT_TRUE(StepUntil([&] { return table->GetPlayInfoByIndex(seatA)->bulletCount == 0; }));
    EXPECT_GT(won, 0);
    EXPECT_DOUBLE_EQ(table->PlayerCurrentScore(seatA), 1000.0 - shots + static_cast<double>(won));
    // The seat shows the win once its score board has counted it.
    const std::string paid = platform::FormatDouble(static_cast<double>(1000 - shots + won), "N0",
                                                    platform::CultureInfo::InvariantCulture());
    EXPECT_TRUE(StepUntil([&] { return Label(seatA, "FishCoins") == paid; })) << Label(seatA, "FishCoins");
    for (const std::string& id : dead) EXPECT_EQ(table->GetFishDataByFishID(id), nullptr) << id;

    // ---- B joins late: it is given the running scripts, without the fish A caught ----
    PlayerProxy::PlayerMachineInfo atB = Enter(tokenB_);
    ASSERT_EQ(atB.TableId, atA.TableId);
    Account(tokenB_);
    platform::SceneObject* other = platform::SceneObject::Create("PlayerB");
    auto* b = other->AddComponent<SocketIOManager>();
    b->_BuildVersion = BuildVersion::BuildGlixServerVersion;
    std::vector<Json> initOfB;
    b->_OnSocketIOReceiveData.push_back(SocketIOReceiveData{scenes::kFishDirectorInit, {}, {}, {}});
    b->_OnSocketIOReceiveData.back()._OnDicReceiveData.AddListener([&](const Json& d) { initOfB.push_back(d); });
    platform::SceneObject* connection = other->CreateChild("Connection");
    connection->AddComponent<socket_io::SocketManager>();
    connection->AddComponent<socket_io::SocketInitializer>();
    ASSERT_TRUE(StepUntil([&] { return b->IsSocketIOReady() && !b->GlixGameToken().empty(); }));
    Account(tokenA_);
    ASSERT_TRUE(b->SendData("seat_entry", Json{{"gameId", 9101},
                                               {"tableId", std::stoll(atB.TableId)},
                                               {"room", kFishShootingRoom},
                                               {"seatNumber", atB.SeatNumber},
                                               {"glixToken", "Bearer " + tokenB_}}));
    ASSERT_TRUE(StepUntil([&] { return !initOfB.empty(); }));
    const Json& scripts = initOfB[0]["scripts"];
    ASSERT_FALSE(scripts.empty());
    for (auto it = scripts.begin(); it != scripts.end(); ++it) {
        auto director = table->_DirectorDic.find(it.key());
        ASSERT_NE(director, table->_DirectorDic.end()) << it.key();
        EXPECT_DOUBLE_EQ(director->second.StartTS, (*it)["startTs"].get<double>());
        std::set<std::string> ofB, ofA;
        for (const Json& fish : (*it)["fishList"]) ofB.insert(fish["id"].get<std::string>());
        for (auto& [id, fish] : table->_fishDic)
            if (fish.groupId == it.key()) ofA.insert(id);
        EXPECT_EQ(ofB, ofA) << it.key();
        for (const std::string& id : dead) EXPECT_EQ(ofB.count(id), 0u);
    }

    b->SetReConnect(false);
    ASSERT_TRUE(b->SendData("seat_exit", Json{{"tableId", std::stoll(atB.TableId)},
                                              {"seatNumber", atB.SeatNumber},
                                              {"glixToken", "Bearer " + tokenB_}}));
    login->Exit();
    double end = platform::Time::realtimeSinceStartup() + 0.3;
    StepUntil([&] { return platform::Time::realtimeSinceStartup() >= end; });
}

}  // namespace
