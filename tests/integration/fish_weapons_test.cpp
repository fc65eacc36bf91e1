// The special weapons of a stand-in fish table, seen by two players: A is the client with the table scene,
// B a second connection driven by hand. A won water cannon waits in A's icon line, mounts, its attack
// point reaches B and its catch is paid; a Zurav draw is picked and ended, and a draw of B's shows its
// title at B's seat in A's scene until B reports its end. The play of the lock and the exchange runs on
// the same table.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "DevServer.h"
#include "FishTwoSeatsFixture.h"
#include "IntegrationSupport.h"
#include "app/ScriptPlayer.h"
#include "fish/draw/DrawResultProxy.h"
#include "fish/net/FishGameEntryProxy.h"
#include "fish/net/FishMachineProxy.h"
#include "fish/seat/AimControl.h"
#include "fish/seat/CannonControl.h"
#include "fish/seat/FortShoot.h"
#include "fish/seat/IconInLineController.h"
#include "fish/seat/LockTargetManager.h"
#include "fish/seat/PlayController.h"
#include "fish/seat/PlayersGroupControl.h"
#include "fish/table/FishControl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Text.h"
#include "scenes/FishTableScene.h"
#include "scenes/FishWeaponsScene.h"

namespace {

using glix::integration::DevServer;
using platform::Json;

constexpr int32_t kFishWeaponsRoom = 2;

class FishWeaponsTest : public glix::integration::FishTwoSeatsFixture {
  protected:
    FishWeaponsTest()
        : FishTwoSeatsFixture(kFishWeaponsRoom, {scenes::kFishTableEntry, scenes::kFishCatchResult,
                                                 scenes::kFishFireResult, scenes::kFishDrawResult, "notification"}) {}

    void Award(const std::string& uid, const char* specId) {
        Json answer = glix::integration::Control("POST", "/__control/fish/award", {{"uid", uid}, {"specId", specId}});
        ASSERT_EQ(answer.value("ok", false), true) << answer.dump();
    }
    IconInLineController* LineOf(int32_t seat) {
        PlayController* c = table_->_groupControl->ControllerOf(seat);
        return c ? c->_IconInLineController.get() : nullptr;
    }
    // Plays a fish table's play from the moment the lobby's table entry seated the player (alone at the
    // table, as in the play); the play's seat is the first one, here the seat the table gave.
    void PlayFromTheSeat(const char* name) {
        std::ifstream file(std::string(DevServer::SourceDir()) + "/scripts/plays/" + name);
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The table scene stands beside the test's own; the play goes on from the seat's log-in.
        size_t from = text.find("wait object FishCanvas/Seats/Seat0/Nickname");
        ASSERT_NE(from, std::string::npos);
        // a play that checks its layout checks the table's screens here too
        const bool layout = text.find("\ncheck layout\n") < from;
        text = (layout ? "check layout\n" : "") + text.substr(from);
        // The play's seat is the first one; here it is the seat the table gave.
        static const char* kColours[] = {"Red", "Yellow", "Blue", "Green"};
        const std::string seat = std::to_string(seatA_);
        for (auto [was, is] : {std::pair<std::string, std::string>{"Seat0", "Seat" + seat},
                               {"Aim0", "Aim" + seat},
                               {"FortShoot0", "FortShoot" + seat},
                               {"OneShotBullet0", "OneShotBullet" + seat},
                               {"Cannon_Red_", std::string("Cannon_") + kColours[seatA_ % 4] + "_"}})
            for (size_t at = 0; (at = text.find(was, at)) != std::string::npos; at += is.size())
                text.replace(at, was.size(), is);
        ScriptPlayer play;
        std::string error;
        ASSERT_TRUE(play.Load(text, error)) << error;
        ASSERT_TRUE(
            StepUntil([&] { return !play.Step(platform::Time::realtimeSinceStartup()); }, std::chrono::seconds(120)));
        EXPECT_FALSE(play.failed()) << play.failure();
    }
    // The stand-in seats the player alone with a weapon of `specId` waiting, and the play goes on from the seat.
    void SitWithTheWeaponAndPlay(const char* specId, const char* seat, int seatNumber, const char* play) {
        // set aside for this test's player alone: another test's player may sit first
        Json award = glix::integration::Control(
            "POST", "/__control/fish/award",
            {{"next", true}, {"specId", specId}, {"uid", glix::integration::OwnTestPath("", std::string(".") + seat)}});
        ASSERT_EQ(award.value("ok", false), true) << award.dump();
        SitAlone(seat, seatNumber);
        if (HasFatalFailure()) return;
        PlayFromTheSeat(play);
    }
    // The path of the bonus title on a seat's cannon.
    static std::string TitleOf(int32_t seat) {
        return "FishCanvas/Seats/Seat" + std::to_string(seat) + "/TitleRoot/CannonTitle_Zurav(Clone)";
    }
    // The relays B heard of a kind from A.
    std::vector<Json> RelaysFromA(const std::string& subEvent) const {
        std::vector<Json> out;
        for (const Json& n : HeardByB("notification")) {
            const Json message = n.value("message", Json::object());
            if (message.value("subEvent", "") == subEvent && message.value("seatNumber", 0) == atA_.SeatNumber)
                out.push_back(message);
        }
        return out;
    }
    // A fish that swims in the middle of the table now.
    const FishData* MiddleFish() {
        const FishData* aim = nullptr;
        StepUntil([&] {
            for (auto& [id, fish] : table_->_fishDic)
                if (fish._fishControl && fish.status == "active" && fish._fishControl->IsVisible() &&
                    std::fabs(fish._fishControl->transform()->position().x) < 5)
                    aim = &fish;
            return aim != nullptr;
        });
        return aim;
    }
    // A wins a weapon of `specId`: the next catch carries it into A's icon line, which mounts it once its
    // icon arrived.
    void WinWeapon(const char* specId, int32_t status) {
        Award(uidA_, specId);
        ASSERT_FALSE(ShootUntilWin().empty());
        IconInLineController* line = LineOf(seatA_);
        ASSERT_NE(line, nullptr);
        ASSERT_TRUE(StepUntil([&] { return line->WaitIconCount() == 1; }));
        ASSERT_TRUE(StepUntil([&] { return CannonAt(seatA_) == status; }));
    }
};

TEST_F(FishWeaponsTest, AWonWaterCannonWaitsMountsRelaysItsPointAndItsCatchIsPaid) {
    glix::integration::ServerStateLock lock;
    SitBoth("w", "x");
    if (HasFatalFailure()) return;
    const int32_t normal = 10 * (seatA_ + 1) + 1;
    ASSERT_TRUE(StepUntil([&] { return CannonAt(seatA_) == normal; }));
    Award(uidA_, "Spec_012_1");
    ASSERT_FALSE(ShootUntilWin().empty());
    // The weapon waits in A's line as an icon until its icon has flown in, then the seat mounts it.
    IconInLineController* line = LineOf(seatA_);
    ASSERT_TRUE(StepUntil([&] { return line->WaitIconCount() == 1; }));
    const std::string slot =
        "FishCanvas/Seats/Seat" + std::to_string(seatA_) + "/IconLine/Slot0/Icon_WaterCannon(Clone)";
    EXPECT_NE(Find(slot), nullptr);
    ASSERT_TRUE(StepUntil([&] { return CannonAt(seatA_) == 202; }));
    EXPECT_TRUE(table_->IsPlayerHaveSpecIcon());

    // A holds the screen on a fish: the attack point is placed there, and B hears it, then its moves.
    const FishData* fish = MiddleFish();
    ASSERT_NE(fish, nullptr);
    auto* camera = FindComponent<platform::Camera>("FishCamera");
    ASSERT_NE(camera, nullptr);
    platform::Vector3 at = camera->WorldToScreenPoint(fish->_fishControl->transform()->position());
    platform::Input::TouchDown(0, {at.x, at.y});
    ASSERT_TRUE(StepUntil([&] { return !RelaysFromA("specWeaponFirstAttack").empty(); }));
    const Json first = RelaysFromA("specWeaponFirstAttack").front();
    EXPECT_EQ(first.value("weaponIndex", ""), "WaterCannon");
    EXPECT_DOUBLE_EQ(first.value("targetPositionZ", 0.0), 50.0);
    platform::Input::TouchMove(0, {at.x + 20, at.y});
    ASSERT_TRUE(StepUntil([&] { return !RelaysFromA("specWeaponMovingToTarget").empty(); }));
    // Moves are relayed ten times a second at most (a move every frame would be thirty in half a second):
    // counted over half a second of the table's clock once they flow, since those sent while the first
    // was on its way arrive late by however long the exchange took: five turns of the throttle, one at
    // the window's edge and one for the exchange's jitter.
    const size_t flowing = RelaysFromA("specWeaponMovingToTarget").size();
    StepFor(0.5);
    EXPECT_LE(RelaysFromA("specWeaponMovingToTarget").size() - flowing, 7u);

    // A fires: one shot, its catch of what lies under the point, paid to A and heard by B.
    const double before = table_->PlayerCurrentScore(seatA_);
    fish = MiddleFish();
    ASSERT_NE(fish, nullptr);
    at = camera->WorldToScreenPoint(fish->_fishControl->transform()->position());
    platform::Input::TouchMove(0, {at.x, at.y});
    StepFor(0.2);
    Button("FishCanvas/ShootArea")->onClick().Invoke();
    platform::Input::TouchUp(0, {at.x, at.y});
    Json catchOfA;
    ASSERT_TRUE(StepUntil([&] {
        for (const Json& c : HeardByB(scenes::kFishCatchResult))
            if (c.value("seatNumber", 0) == atA_.SeatNumber && c.value("weaponType", "") == "1") catchOfA = c;
        return !catchOfA.is_null();
    }));
    EXPECT_EQ(catchOfA.value("weaponIndex", ""), "WaterCannon");
    EXPECT_EQ(catchOfA.value("weaponIsLast", 0), 1);
    const int64_t won = catchOfA.value("totalWinFishCoins", int64_t{-1});
    EXPECT_GE(won, 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(catchOfA.value("remainFishCoins", int64_t{0})),
                     before + static_cast<double>(won));
    // The weapon is spent: its icon leaves the line and the seat has its cannon again.
    ASSERT_TRUE(StepUntil([&] { return line->WaitIconCount() == 0 && CannonAt(seatA_) == normal; }));
    EXPECT_DOUBLE_EQ(table_->PlayerCurrentScore(seatA_), before + static_cast<double>(won));

    LeaveBoth();
}

// A special "fire" answered with a re-sync code: the seat's line takes the server's list of its weapons,
// and nothing is fired.
TEST_F(FishWeaponsTest, AReSyncAnswerOfASpecialShotReplacesTheSeatsWeaponLineAndFiresNothing) {
    glix::integration::ServerStateLock lock;
    SitBoth("r", "s");
    if (HasFatalFailure()) return;
    WinWeapon("Spec_012_1", 202);
    if (HasFatalFailure()) return;
    IconInLineController* line = LineOf(seatA_);
    int resyncs = 0;
    table_->_groupControl->_OnUpdateIconRewardDataEvent.AddListener([&](const Json&) { ++resyncs; });
    const Json weapon = {{"weaponType", "1"},  {"specId", "Spec_006_1"}, {"totalWinFishCoins", 0}, {"amount", 3},
                         {"amtOfShooting", 3}, {"amtOfFired", 0},        {"amtOfCatched", 0}};
    glix::integration::Control("POST", "/__control/sockets/emit",
                               {{"uid", uidA_},
                                {"event", scenes::kFishFireResult},
                                {"data",
                                 {{"code", "5512.005"},
                                  {"message", "weapons out of step"},
                                  {"data",
                                   {{"seatNumber", atA_.SeatNumber},
                                    {"weaponType", "1"},
                                    {"weaponIndex", "WaterCannon"},
                                    {"bulletId", "resync"},
                                    {"playerWeaponList", Json::array({weapon, weapon})}}}}}});
    ASSERT_TRUE(StepUntil([&] { return resyncs == 1; }));
    EXPECT_EQ(line->WaitIconCount(), 2);
    EXPECT_EQ(table_->_BulletDic.count("resync"), 0u);
    LeaveBoth();
}

// The free bullet: each shot is a "fire" of the weapon whose answer flies a bullet of its own id at every
// seat; the bullet that meets a fish sends its catch for the weapon, which the seat is paid.
TEST_F(FishWeaponsTest, AFreeBulletFiresBulletsOfItsOwnThatCatchForTheWeapon) {
    glix::integration::ServerStateLock lock;
    SitBoth("f", "g");
    if (HasFatalFailure()) return;
    WinWeapon("Spec_013_1", 204);
    if (HasFatalFailure()) return;
    std::vector<std::string> flying;
    auto freeBullets = [&] {
        flying.clear();
        if (platform::SceneObject* root = Find("FishWorld/Bullets"))
            for (int k = 0; k < root->transform()->childCount(); ++k) {
                platform::SceneObject* b = root->transform()->GetChild(k)->sceneObject();
                if (b->activeSelf() && b->name() == "Bullet_Special_FreeSpin(Clone)") flying.push_back(b->name());
            }
        return flying.size();
    };
    const size_t firesBefore = HeardByB(scenes::kFishFireResult).size();
    const std::vector<ShotResultResponse> wins = ShootUntilWin(20);
    ASSERT_FALSE(wins.empty());
    // Every shot was the weapon's, answered to both seats with a bullet id of its own.
    std::vector<std::string> ids;
    const std::vector<Json> fires = HeardByB(scenes::kFishFireResult);
    for (size_t k = firesBefore; k < fires.size(); ++k)
        if (const Json& f = fires[k]; f.value("seatNumber", 0) == atA_.SeatNumber) {
            EXPECT_EQ(f.value("weaponType", ""), "1");
            EXPECT_EQ(f.value("weaponIndex", ""), "Spec_013_1");
            ids.push_back(f.value("bulletId", ""));
        }
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
    // The catch named the weapon and paid the seat.
    Json catchOfA;
    for (const Json& c : HeardByB(scenes::kFishCatchResult))
        if (c.value("seatNumber", 0) == atA_.SeatNumber && c.value("weaponIndex", "") == "Spec_013_1") catchOfA = c;
    ASSERT_FALSE(catchOfA.is_null());
    EXPECT_EQ(catchOfA.value("weaponType", ""), "1");
    EXPECT_GT(catchOfA.value("totalWinFishCoins", int64_t{0}), 0);
    // The weapon stays mounted while it has shots, and the next shot flies one of its bullets.
    EXPECT_EQ(CannonAt(seatA_), 204);
    StepFor(0.3);
    Button("FishCanvas/ShootArea")->onClick().Invoke();
    EXPECT_TRUE(StepUntil([&] { return freeBullets() > 0; }));
    LeaveBoth();
}

// The one-shot weapon, the bomb cannon: its one shot is a "fire" of the weapon, whose answer launches the
// seat's own bomb from the muzzle at every seat (nothing from the pool); the bomb that meets a fish sends
// the catch of the weapon's bullet, which uses the weapon up: the bomb is put away and the seat's normal
// cannon is back.
TEST_F(FishWeaponsTest, TheOneShotWeaponLaunchesTheSeatsOwnBombWhoseCatchUsesItUp) {
    glix::integration::ServerStateLock lock;
    SitBoth("o", "p");
    if (HasFatalFailure()) return;
    WinWeapon("Spec_011_1", 203);
    if (HasFatalFailure()) return;
    FortShoot* fort = table_->_groupControl->FortOf(seatA_);
    ASSERT_NE(fort, nullptr);
    platform::SceneObject* bomb = fort->specialBullet.get();
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->name(), "OneShotBullet" + std::to_string(seatA_));
    EXPECT_FALSE(bomb->activeSelf());  // put away until its shot

    auto firesOfA = [&] {
        std::vector<Json> fires;
        for (const Json& f : HeardByB(scenes::kFishFireResult))
            if (f.value("seatNumber", 0) == atA_.SeatNumber) fires.push_back(f);
        return fires;
    };
    const size_t firesBefore = firesOfA().size();
    const size_t catchesBefore = HeardByB(scenes::kFishCatchResult).size();
    bool launched = false;
    platform::Vector3 launchedAt{};
    const FishData* aim = MiddleFish();
    ASSERT_NE(aim, nullptr);
    platform::Vector3 from = fort->RotateRoot()->position(), to = aim->_fishControl->transform()->position();
    float world = BulletCollider::GetAngle({to.x - from.x, to.y - from.y}, {0, 1});
    float parent = fort->RotateRoot()->parent()->eulerAngles().z;
    fort->RotateRoot()->setLocalRotation(platform::Quaternion::Euler(0, 0, world - parent));
    StepFor(0.3);
    Button("FishCanvas/ShootArea")->onClick().Invoke();
    ASSERT_TRUE(StepUntil([&] {
        if (bomb->activeSelf() && !launched) {
            launched = true;
            launchedAt = bomb->transform()->position();
        }
        return launched;
    }));
    // it left from the muzzle, a bullet of the weapon's own id
    const platform::Vector3 muzzle = fort->_BulletStartRoot->position();
    EXPECT_NEAR(launchedAt.x, muzzle.x, 0.5f);
    EXPECT_NEAR(launchedAt.y, muzzle.y, 0.5f);
    const std::vector<Json> fires = firesOfA();
    ASSERT_EQ(fires.size(), firesBefore + 1);
    const Json fire = fires.back();
    EXPECT_EQ(fire.value("weaponType", ""), "1");
    EXPECT_EQ(fire.value("weaponIndex", ""), "Spec_010_1");
    EXPECT_EQ(fire.value("amtOfFired", 0), 1);
    if (platform::SceneObject* root = Find("FishWorld/Bullets"))
        for (int k = 0; k < root->transform()->childCount(); ++k) {
            platform::SceneObject* b = root->transform()->GetChild(k)->sceneObject();
            EXPECT_FALSE(b->activeSelf() && b->name().find("(Clone)") != std::string::npos) << b->name();
        }

    // the catch of the weapon's bullet
    ASSERT_TRUE(StepUntil(
        [&] {
            const std::vector<Json> catches = HeardByB(scenes::kFishCatchResult);
            for (size_t k = catchesBefore; k < catches.size(); ++k)
                if (catches[k].value("seatNumber", 0) == atA_.SeatNumber &&
                    catches[k].value("bulletId", "") == fire.value("bulletId", "-"))
                    return true;
            return false;
        },
        std::chrono::seconds(60)));
    Json catchOfA;
    for (const Json& c : HeardByB(scenes::kFishCatchResult))
        if (c.value("bulletId", "") == fire.value("bulletId", "-")) catchOfA = c;
    EXPECT_EQ(catchOfA.value("weaponIndex", ""), "Spec_010_1");
    EXPECT_EQ(catchOfA.value("weaponIsLast", 0), 1);
    EXPECT_TRUE(StepUntil([&] { return !bomb->activeSelf(); }));
    const int32_t normal = 10 * (seatA_ + 1) + 1;
    EXPECT_TRUE(StepUntil([&] { return CannonAt(seatA_) != 203; }, std::chrono::seconds(30)));
    EXPECT_EQ(CannonAt(seatA_) / 10, normal / 10);
    for (const std::string& e : errors()) EXPECT_EQ(e.find("was not taken from a pool"), std::string::npos) << e;
    LeaveBoth();
}

TEST_F(FishWeaponsTest, AZuravDrawIsPickedAndEndedAndAnotherSeatsDrawShowsItsTitle) {
    glix::integration::ServerStateLock lock;
    SitBoth("z", "y");
    if (HasFatalFailure()) return;
    WinWeapon("Spec_005_1", 205);
    if (HasFatalFailure()) return;

    // A fires the draw cannon: the draw starts and the pick game opens for A.
    const double before = table_->PlayerCurrentScore(seatA_);
    StepFor(0.3);
    Button("FishCanvas/ShootArea")->onClick().Invoke();
    platform::SceneObject* game = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        game = Find("FishCanvas/DrawGames/Zurav");
        return game && game->activeInHierarchy();
    }));
    ASSERT_TRUE(StepUntil([&] { return !HeardByB(scenes::kFishDrawResult).empty(); }));
    Json draw = HeardByB(scenes::kFishDrawResult).front();
    ASSERT_EQ(draw.value("targetId", ""), "bonusGame");
    const Json& prizes = draw["result"]["bg"]["scriptInfo"];
    double best3 = prizes[0].get<double>() + prizes[1].get<double>() + prizes[2].get<double>();
    // The title of the draw stands on A's cannon and counts the draw's normal win.
    auto* title = FindComponent<platform::Text>(TitleOf(seatA_) + "/Name");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Zurav");
    EXPECT_TRUE(title->sceneObject()->activeInHierarchy());
    // Three picks on any buttons show the three best prizes; the total is theirs.
    for (int pick : {4, 0, 2}) {
        Button("FishCanvas/DrawGames/Zurav/Pick" + std::to_string(pick))->onClick().Invoke();
        Step();
    }
    auto* total = FindComponent<platform::Text>("FishCanvas/DrawGames/Zurav/Total");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->text(), Number(best3));
    // The game ends by itself: the panel closes, the draw's end reaches B and the seat shows the win.
    ASSERT_TRUE(StepUntil([&] { return !game->activeInHierarchy(); }));
    ASSERT_TRUE(StepUntil([&] { return !RelaysFromA("drawResultFinish").empty(); }));
    ASSERT_TRUE(StepUntil([&] { return CannonAt(seatA_) == 10 * (seatA_ + 1) + 1; }));
    EXPECT_DOUBLE_EQ(table_->PlayerCurrentScore(seatA_),
                     before + static_cast<double>(draw.value("totalWinFishCoins", 0)));
    EXPECT_EQ(Label(seatA_, "FishCoins"), Number(before + best3));

    // ---- B's own draw, by hand: its title shows at B's seat in A's scene until B reports its end ----
    Award(uidB_, "Spec_005_1");
    const FishData* target = MiddleFish();
    ASSERT_NE(target, nullptr);
    const std::string fishId = target->id;
    const Json table{{"tableId", atB_.TableId}, {"seatNumber", atB_.SeatNumber}, {"nickname", ""}};
    Json shot = table;
    shot.update({{"fortAngle", 0}, {"isLockTarget", false}, {"weaponType", "0"}});
    b_->SendData("fire", shot);
    std::string bullet;
    ASSERT_TRUE(StepUntil([&] {
        for (const Json& f : HeardByB(scenes::kFishFireResult))
            if (f.value("seatNumber", 0) == atB_.SeatNumber && f.value("weaponType", "") == "0")
                bullet = f.value("bulletId", "");
        return !bullet.empty();
    }));
    Json catchOfB = table;
    catchOfB.update({{"bulletId", bullet},
                     {"weaponType", "0"},
                     {"weaponIndex", "0"},
                     {"fishList", Json::array({{{"scriptId", ""}, {"fishId", fishId}, {"specType", ""}}})}});
    b_->SendData("catch_fish", catchOfB);
    std::string uk;
    ASSERT_TRUE(StepUntil([&] {
        for (const Json& c : HeardByB(scenes::kFishCatchResult))
            if (c.value("seatNumber", 0) == atB_.SeatNumber)
                for (const Json& f : c["fishList"])
                    for (const Json& r : f["featureResults"])
                        if (r.value("specId", "") == "Spec_005_1") uk = r["gotWeapon"].value("uk", "");
        return !uk.empty();
    }));
    Json fireDraw = table;
    fireDraw.update(
        {{"fortAngle", 0}, {"isLockTarget", false}, {"fishCoins", 0}, {"weaponType", "2"}, {"weaponIndex", "Zurav"}});
    // B's weapon stands on B's seat in A's scene before B fires it.
    ASSERT_TRUE(StepUntil([&] { return CannonAt(seatB_) == 205; }));
    b_->SendData("fire", fireDraw);
    Json askDraw = table;
    askDraw.update({{"targetId", "bonusGame"}, {"specId", "Spec_005_1"}, {"uk", uk}});
    b_->SendData("draw", askDraw);
    platform::Text* titleB = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        titleB = FindComponent<platform::Text>(TitleOf(seatB_) + "/Name");
        return titleB && titleB->sceneObject()->activeInHierarchy();
    }));
    EXPECT_EQ(titleB->text(), "Zurav");
    // B's own socket hears the draw's result in its own time (A's scene may show it first)
    Json drawOfB;
    ASSERT_TRUE(StepUntil([&] {
        for (const Json& d : HeardByB(scenes::kFishDrawResult))
            if (d.value("seatNumber", 0) == atB_.SeatNumber) drawOfB = d;
        return !drawOfB.is_null();
    }));
    // An end that B relays for A's seat is not B's to end; B's own end closes B's title.
    Json forged = drawOfB;
    forged["seatNumber"] = atA_.SeatNumber;
    b_->SendNotification("drawResultFinish", atB_.TableId, Json{{"rawData", forged}});
    b_->SendNotification("drawResultFinish", atB_.TableId, Json{{"rawData", drawOfB}});
    ASSERT_TRUE(StepUntil([&] {
        platform::SceneObject* t = Find(TitleOf(seatB_));
        return !t || !t->activeInHierarchy();
    }));

    LeaveBoth();
}

TEST_F(FishWeaponsTest, AClickGameCountsItsStagesOnTheServersWordAndEndsWithItsTotal) {
    glix::integration::ServerStateLock lock;
    SitBoth("p", "q");
    if (HasFatalFailure()) return;
    WinWeapon("Spec_014_1", 206);
    if (HasFatalFailure()) return;
    const double before = table_->PlayerCurrentScore(seatA_);
    Button("FishCanvas/ShootArea")->onClick().Invoke();
    platform::SceneObject* game = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        game = Find("FishCanvas/DrawGames/SeventyTwoTrans");
        return game && game->activeInHierarchy();
    }));
    // The cannon's title counts up to the game's normal win in its steps.
    ASSERT_TRUE(StepUntil([&] { return !HeardByB(scenes::kFishDrawResult).empty(); }));
    const Json start = HeardByB(scenes::kFishDrawResult).front();
    const double normalWin = start["result"]["weapon"]["extra"].value("normalWin", 0.0);
    ASSERT_GT(normalWin, 0);
    const std::string title = "FishCanvas/Seats/Seat" + std::to_string(seatA_) + "/TitleRoot/CannonTitle_Paipai(Clone)";
    auto* name = FindComponent<platform::Text>(title + "/Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "72 transformations");
    auto* counted = FindComponent<platform::Text>(title + "/Score");
    ASSERT_TRUE(StepUntil([&] { return counted->text() == Number(normalWin); }));
    // Each stage reached by taps asks for its win, which shows in the stage's crit text.
    auto* crit0 = FindComponent<platform::Text>("FishCanvas/DrawGames/SeventyTwoTrans/Crit0");
    auto* crit1 = FindComponent<platform::Text>("FishCanvas/DrawGames/SeventyTwoTrans/Crit1");
    ASSERT_NE(crit0, nullptr);
    for (int tap = 0; tap < 5; ++tap) Button("FishCanvas/DrawGames/SeventyTwoTrans/ClickButton")->onClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return crit0->text() != "0"; }));
    for (int tap = 0; tap < 10; ++tap) Button("FishCanvas/DrawGames/SeventyTwoTrans/ClickButton")->onClick().Invoke();
    // The last stage ends the game: the server's total is paid and shown, and the panel closes.
    Json finish;
    ASSERT_TRUE(StepUntil([&] {
        for (const Json& d : HeardByB(scenes::kFishDrawResult))
            if (d["result"].value("isFinished", false)) finish = d;
        return !finish.is_null() && !game->activeInHierarchy();
    }));
    EXPECT_NE(crit1->text(), "0");
    const double total = finish.value("totalWinFishCoins", 0.0);
    EXPECT_GT(total, 0);
    EXPECT_EQ(FindComponent<platform::Text>("FishCanvas/DrawGames/SeventyTwoTrans/Total")->text(), Number(total));
    ASSERT_TRUE(StepUntil([&] { return CannonAt(seatA_) == 10 * (seatA_ + 1) + 1; }));
    EXPECT_DOUBLE_EQ(table_->PlayerCurrentScore(seatA_), before + total);
    ASSERT_TRUE(StepUntil([&] { return !RelaysFromA("drawResultFinish").empty(); }));

    LeaveBoth();
}

// A seat locked on groups: its lock cannon shows its ring, an answered lock shot plays the lock's firing
// on the locked fish; logged in again with the table's word that it locks, the seat locks on the same
// groups, which the device kept.
TEST_F(FishWeaponsTest, ALockedSeatFiresItsLockAndTakesItsGroupsAgainOnReEntry) {
    glix::integration::ServerStateLock lock;
    SitAlone("lr");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StepUntil([&] { return table_->CheckPlayInfoByIndex(seatA_); }));
    Button("FishCanvas/LockButton")->onClick().Invoke();
    Step();
    Button("FishCanvas/LockSelectPanel/SelectAllButton")->onClick().Invoke();
    Button("FishCanvas/LockSelectPanel/ConfirmButton")->onClick().Invoke();
    const std::vector<int32_t> groups = LockTargetManager::Instance()->GetSelectOrderList(seatA_);
    ASSERT_FALSE(groups.empty());
    const int32_t locked = 101 + seatA_;
    ASSERT_TRUE(StepUntil([&] { return CannonAt(seatA_) == locked; }));
    static const char* kColours[] = {"Red", "Yellow", "Blue", "Green"};
    const std::string view = "FishWorld/FortShoot" + std::to_string(seatA_) + "/Rotate/Cannon_" + kColours[seatA_ % 4] +
                             "_Lock(Clone)/LockView";
    platform::SceneObject* ring = Find(view + "/LockRing");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->activeInHierarchy());
    auto* animator = FindComponent<platform::Animator>(view);
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->GetInteger("Fire"), 0);

    // A lock shot at the aimed fish: the lock fires and its sight stands on the fish.
    AimControl* aim = table_->_groupControl->ControllerOf(seatA_)->_AimControl.get();
    ASSERT_TRUE(StepUntil([&] { return aim->CurrentLcokFishData() != nullptr; }));
    for (int shot = 0; shot < 5 && animator->GetInteger("Fire") != 1; ++shot) {
        StepFor(0.3);  // the cannon's firing pace
        Button("FishCanvas/ShootArea")->onClick().Invoke();
        StepUntil([&] { return animator->GetInteger("Fire") == 1; }, std::chrono::seconds(3));
    }
    ASSERT_EQ(animator->GetInteger("Fire"), 1);
    platform::SceneObject* sight = Find(view + "/Sight");
    ASSERT_NE(sight, nullptr);
    EXPECT_TRUE(sight->activeInHierarchy());

    // The seat logs in again as a client that comes back does: a new table scene has no groups of its
    // own; the table says the seat locks, and the seat takes the groups it kept again.
    LockTargetManager* manager = LockTargetManager::Instance();
    manager->ClickCancelAllItems(seatA_);
    manager->CloseLockEvent(seatA_, true);
    ASSERT_TRUE(StepUntil([&] { return CannonAt(seatA_) == 10 * (seatA_ + 1) + 1; }));
    ASSERT_TRUE(manager->GetSelectOrderList(seatA_).empty());
    login_->ReConnect();
    ASSERT_TRUE(StepUntil([&] { return CannonAt(seatA_) == locked; }));
    EXPECT_EQ(LockTargetManager::Instance()->GetSelectOrderList(seatA_), groups);
    EXPECT_TRUE(table_->GetPlayInfoByIndex(seatA_)->IsLockTarget);
    EXPECT_TRUE(StepUntil([&] {
        platform::SceneObject* marker = Find("FishWorld/Aim" + std::to_string(seatA_));
        return marker && marker->activeInHierarchy();
    }));

    // Unlocked, the device forgets the groups.
    Button("FishCanvas/LockButton")->onClick().Invoke();
    Button("FishCanvas/LockSelectPanel/CloseButton")->onClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return CannonAt(seatA_) == 10 * (seatA_ + 1) + 1; }));
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("FishLockGroups_" + table_->_FishMachineInfo().FishRoomId));
    login_->Exit();
    StepFor(0.3);
    Release();
}

// The play of the lock and the exchange, from the moment the lobby's table entry seated the player (alone
// at the table here, as in the play). The plays run from the first seat on their own; here each takes
// another of the table's seats, so that every seat's screens are checked (the top ones are turned).
TEST_F(FishWeaponsTest, ThePlayOfTheLockAndTheExchangeRunsAtTheTable) {
    glix::integration::ServerStateLock lock;
    SitAlone("l", 4);
    if (HasFatalFailure()) return;

    PlayFromTheSeat("fish-lock-exchange.play");

    login_->Exit();
    StepFor(0.3);
    Release();
}

// The play of the free-bullet weapon: the seat comes with one waiting, which mounts and flies its bullets.
TEST_F(FishWeaponsTest, ThePlayOfTheFreeBulletRunsAtTheTable) {
    glix::integration::ServerStateLock lock;
    SitWithTheWeaponAndPlay("Spec_013_1", "fb", 2, "fish-free-bullet.play");
    if (HasFatalFailure()) return;
    // the weapon the seat brought in is no reward: no score board is looked up for it
    for (const std::string& e : errors()) EXPECT_EQ(e.find("GameObject  not found"), std::string::npos) << e;

    login_->Exit();
    StepFor(0.3);
    Release();
}

// The play of the one-shot weapon: the seat comes with the bomb cannon waiting, which mounts, launches
// the seat's own bomb and is used up by its catch.
TEST_F(FishWeaponsTest, ThePlayOfTheOneShotWeaponRunsAtTheTable) {
    glix::integration::ServerStateLock lock;
    SitWithTheWeaponAndPlay("Spec_011_1", "os", 3, "fish-one-shot.play");
    if (HasFatalFailure()) return;
    // the bomb's catch, not its cannon's animation, sends the weapon's catch: nothing is left unheard
    for (const std::string& e : errors()) EXPECT_EQ(e.find("has no receiver"), std::string::npos) << e;

    login_->Exit();
    StepFor(0.3);
    Release();
}

}  // namespace
