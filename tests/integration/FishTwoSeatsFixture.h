// Two players at one stand-in fish table: A is the client with the table scene; B is a second connection
// driven by hand, noting what it hears of the rows a test names.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "FishTableFixture.h"
#include "IntegrationSupport.h"
#include "fish/net/FishGameEntryProxy.h"
#include "fish/net/FishMachineProxy.h"
#include "fish/seat/CannonControl.h"
#include "fish/seat/FortShoot.h"
#include "fish/seat/PlayersGroupControl.h"
#include "fish/table/BulletCollider.h"
#include "fish/table/FishControl.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/text/Culture.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Button.h"
#include "scenes/FishTableScene.h"

namespace glix::integration {

class FishTwoSeatsFixture : public FishTableFixture {
  protected:
    FishTwoSeatsFixture(int32_t room, std::initializer_list<const char*> rowsOfB)
        : FishTableFixture(room), rowsOfB_(rowsOfB.begin(), rowsOfB.end()) {}
    // B's connection, noting what it hears.
    SocketIOManager* ConnectB() {
        platform::SceneObject* object = platform::SceneObject::Create("PlayerB");
        auto* other = object->AddComponent<SocketIOManager>();
        other->_BuildVersion = BuildVersion::BuildGlixServerVersion;
        for (const std::string& row : rowsOfB_) {
            other->_OnSocketIOReceiveData.push_back(SocketIOReceiveData{row, {}, {}, {}});
            other->_OnSocketIOReceiveData.back()._OnDicReceiveData.AddListener(
                [this, row](const platform::Json& data) { heardByB_.emplace_back(row, data); });
        }
        platform::SceneObject* connection = object->CreateChild("Connection");
        connection->AddComponent<socket_io::SocketManager>();
        connection->AddComponent<socket_io::SocketInitializer>();
        return other;
    }
    std::vector<platform::Json> HeardByB(const std::string& event) const {
        std::vector<platform::Json> out;
        for (const auto& [name, data] : heardByB_)
            if (name == event) out.push_back(data);
        return out;
    }
    // The status of the cannon mounted at a seat, a CannonControl under "FishWorld/FortShoot<i>/Rotate".
    int32_t CannonAt(int32_t seat) {
        FortShoot* fort = table_->_groupControl->FortOf(seat);
        CannonControl* cannon = fort ? fort->CurCannonControl() : nullptr;
        platform::SceneObject* rotate = Find("FishWorld/FortShoot" + std::to_string(seat) + "/Rotate");
        if (!cannon || !rotate || cannon->transform()->parent() != rotate->transform()) return -1;
        return static_cast<int32_t>(cannon->CannonStatusSetting());
    }
    platform::Button* Button(const std::string& path) { return FindComponent<platform::Button>(path); }
    static std::string Number(double v) {
        return platform::FormatDouble(v, "N0", platform::CultureInfo::InvariantCulture());
    }
    // Sits A (the account of `a`) at the table scene and B (of `b`) beside it by hand, both from seats
    // that no earlier run holds.
    void SitBoth(const char* a = "a", const char* b = "b") {
        uidA_ = glix::integration::OwnTestPath("", std::string(".") + a);
        uidB_ = glix::integration::OwnTestPath("", std::string(".") + b);
        tokenA_ = Session(a)["glixToken"].get<std::string>();
        tokenB_ = Session(b)["glixToken"].get<std::string>();
        Release();
        atB_ = Enter(tokenB_);
        atA_ = Enter(tokenA_);
        ASSERT_EQ(atA_.TableId, atB_.TableId);
        seatA_ = atA_.SeatNumber - 1;
        seatB_ = atB_.SeatNumber - 1;
        LoadScene(scenes::kFishTable, platform::LoadSceneMode::Additive);
        table_ = FishMachineProxy::Instance();
        login_ = FindComponent<FishGameEntryProxy>("FishGameEntryProxy");
        ASSERT_NE(login_, nullptr);
        ASSERT_TRUE(StepUntil([&] { return table_->CheckPlayInfoByIndex(seatA_); }));
        Account(tokenB_);
        b_ = platform::Ref<SocketIOManager>(ConnectB());
        ASSERT_TRUE(StepUntil([&] { return b_->IsSocketIOReady() && !b_->GlixGameToken().empty(); }));
        Account(tokenA_);
        ASSERT_TRUE(b_->SendData("seat_entry", platform::Json{{"gameId", 9101},
                                                              {"tableId", std::stoll(atB_.TableId)},
                                                              {"room", room_},
                                                              {"seatNumber", atB_.SeatNumber},
                                                              {"glixToken", "Bearer " + tokenB_}}));
        ASSERT_TRUE(StepUntil(
            [&] { return table_->CheckPlayInfoByIndex(seatB_) && !HeardByB(scenes::kFishTableEntry).empty(); }));
    }
    // Sits A alone (the account of `who`) at the table scene, from a seat that no earlier run holds: the
    // table's first free one, or with `seatNumber` (1 to 4) that seat of a table where it is free.
    void SitAlone(const char* who, int seatNumber = 0) {
        uidA_ = glix::integration::OwnTestPath("", std::string(".") + who);
        tokenA_ = Session(who)["glixToken"].get<std::string>();
        Release();
        if (seatNumber > 0) {
            platform::Json chosen = glix::integration::Control("POST", "/__control/fish/seat",
                                                               {{"uid", uidA_}, {"seatNumber", seatNumber}});
            ASSERT_EQ(chosen.value("ok", false), true) << chosen.dump();
        }
        atA_ = Enter(tokenA_);
        seatA_ = atA_.SeatNumber - 1;
        if (seatNumber > 0) ASSERT_EQ(atA_.SeatNumber, seatNumber);
        LoadScene(scenes::kFishTable, platform::LoadSceneMode::Additive);
        table_ = FishMachineProxy::Instance();
        login_ = FindComponent<FishGameEntryProxy>("FishGameEntryProxy");
        ASSERT_NE(login_, nullptr);
    }
    // Turns A's cannon on a fish near the middle of the table and fires one shot at a time until a catch
    // of A's pays; the wins of that catch (empty when none came of `maxShots`).
    std::vector<ShotResultResponse> ShootUntilWin(int maxShots = 12) {
        std::vector<ShotResultResponse> wins;
        FortShoot* fort = table_->_groupControl->FortOf(seatA_);
        auto* tap = Button("FishCanvas/ShootArea");
        if (!fort || !tap) return wins;
        int listener = table_->_OnShootingScoreFeatureResponse.AddListener([&](const ShotResultResponse& r) {
            if (r.clientSeatNumber == seatA_ && r.fishCoins > 0) wins.push_back(r);
        });
        for (int shots = 0; wins.empty() && shots < maxShots; ++shots) {
            const FishData* aim = nullptr;
            if (!StepUntil([&] {
                    for (auto& [id, fish] : table_->_fishDic)
                        if (fish._fishControl && fish.status == "active" &&
                            std::fabs(fish._fishControl->transform()->position().x) < 6)
                            aim = &fish;
                    return aim != nullptr;
                }))
                break;
            platform::Vector3 from = fort->RotateRoot()->position(), to = aim->_fishControl->transform()->position();
            float world = BulletCollider::GetAngle({to.x - from.x, to.y - from.y}, {0, 1});
            float parent = fort->RotateRoot()->parent()->eulerAngles().z;
            fort->RotateRoot()->setLocalRotation(platform::Quaternion::Euler(0, 0, world - parent));
            StepFor(0.25);  // the cannon's firing pace
            tap->onClick().Invoke();
            StepUntil([&] { return !table_->_BulletDic.empty() || !wins.empty(); });
            StepUntil(
                [&] { return table_->_BulletDic.empty() && table_->GetPlayInfoByIndex(seatA_)->bulletCount == 0; });
        }
        table_->_OnShootingScoreFeatureResponse.RemoveListener(listener);
        return wins;
    }
    void Release() {
        for (const std::string& uid : {uidA_, uidB_})
            if (!uid.empty()) glix::integration::Control("POST", "/__control/fish/release", {{"uid", uid}});
    }
    void LeaveBoth() {
        b_->SetReConnect(false);
        b_->SendData("seat_exit", platform::Json{{"tableId", std::stoll(atB_.TableId)},
                                                 {"seatNumber", atB_.SeatNumber},
                                                 {"glixToken", "Bearer " + tokenB_}});
        login_->Exit();
        StepFor(0.3);
        Release();
    }

    std::vector<std::string> rowsOfB_;
    std::vector<std::pair<std::string, platform::Json>> heardByB_;
    std::string uidA_, uidB_;
    PlayerProxy::PlayerMachineInfo atA_, atB_;
    int32_t seatA_ = 0, seatB_ = 0;
    FishMachineProxy* table_ = nullptr;
    FishGameEntryProxy* login_ = nullptr;
    platform::Ref<SocketIOManager> b_;
};

}  // namespace glix::integration
