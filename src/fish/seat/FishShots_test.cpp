// Shooting at a fish table: the own seat's fire checks and its "fire", the answered bullet's flight,
// reflection and net, the catch the own seat reports (and another seat's bullet does not), and the
// shot results that pay the seat and kill or keep the fish hit.
#include <gtest/gtest.h>

#include "fish/net/FishMachineProxy.h"
#include "fish/seat/CannonControl.h"
#include "fish/seat/FortShoot.h"
#include "fish/seat/PlayController.h"
#include "fish/seat/PlayerStatusControl.h"
#include "fish/seat/PlayersGroupControl.h"
#include "fish/seat/WeaponInputController.h"
#include "fish/table/BulletCollider.h"
#include "fish/table/FishControl.h"
#include "fish/table/FishTableTemplates.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/BalanceAnswerCases.h"
#include "net/socket/SocketIOTestKit.h"
#include "platform/core/Transform.h"
#include "scenes/PoolTemplates.h"

namespace {

using platform::Json;

// Two seats share one table. Cannons and seat records are indexed from 0 while the messages number
// seats from 1, so seatNumber 1 is forts[0] and GetPlayInfoByIndex(0). The entry data names seat 1
// as "me", which makes index 0 the own seat and index 1 the other player in the tests below.
class FishShotsTest : public socket_test::SocketIOFixture {
  protected:
    void SetUp() override {
        SocketIOFixture::SetUp();
        MakeTable();
        platform::SceneObject* poolObject = platform::SceneObject::Create("GameObjectPool");
        poolObject->AddComponent<GameObjectPool>();
        // The pools are filled by template name: answered bullets come from "Bullet_Normal" and
        // the nets they open from the default net's template. Both must stand before a test
        // answers a shot.
        scenes::AddPoolTemplate(poolObject->transform(), "Bullet_Normal", fish_templates::BuildNormalBullet);
        platform::SceneObject* effects = platform::SceneObject::Create("EffectPool");
        effects->AddComponent<EffectPool>();
        scenes::AddPoolTemplate(effects->transform(), BulletCollider::kBulletDefaultNet, fish_templates::BuildNet);
        proxy = platform::SceneObject::Create("FishMachineProxy")->AddComponent<FishMachineProxy>();
        group = proxy->sceneObject()->CreateChild("PlayersGroupControl")->AddComponent<PlayersGroupControl>();
        for (int seat = 0; seat < 2; ++seat) {
            platform::SceneObject* cannon = platform::SceneObject::Create("Cannon" + std::to_string(seat));
            // The cannons stand at x -5 and 5, y -4. With the muzzle one unit above its root, an
            // unturned cannon launches from y -3, the height the bullet checks expect.
            cannon->transform()->setPosition({seat == 0 ? -5.0f : 5.0f, -4, 0});
            auto* fort = cannon->AddComponent<FortShoot>();
            fort->_seatIndex = seat;
            fort->_RotateRoot = platform::Ref<platform::Transform>(cannon->CreateChild("Rotate")->transform());
            // The muzzle hangs under the rotating root and not under the cannon, so turning that
            // root moves the launch point along with the barrel.
            fort->_BulletStartRoot = platform::Ref<platform::Transform>(
                fort->_RotateRoot->sceneObject()->CreateChild("Muzzle")->transform());
            fort->_BulletStartRoot->setLocalPosition({0, 1, 0});
            fort->_BulletRoot =
                platform::Ref<platform::Transform>(platform::SceneObject::Create("Bullets")->transform());
            // The group's list is filled in seat order, and `forts` keeps the same order, so one
            // index means the same seat in both.
            group->_fortShootList.emplace_back(fort);
            forts.push_back(fort);
        }
        Step();
        proxy->ReceivePlayersDataEntryInit(Json{{"me", {{"seatNumber", 1}, {"tableId", "1001"}}},
                                                {"playerList", {Player(1, "Nemo", 500), Player(2, "Dory", 300)}}});
    }
    // The bet level of 2 matters beyond this record: it becomes the level of the seat's bullets
    // and so sets the size of the net they open.
    static Json Player(int seatNumber, const char* nickname, double fishCoins) {
        return Json{{"seatNumber", seatNumber},
                    {"uid", "u" + std::to_string(seatNumber)},
                    {"nickname", nickname},
                    {"fishCoins", fishCoins},
                    {"betLevel", 2}};
    }
    // Gives the newest frame of that name, or a null Json when none was sent, so that a missing
    // frame shows up as failed comparisons and not as a read from an empty list.
    Json Last(const std::string& name) const {
        auto frames = SentOf(name);
        return frames.empty() ? Json() : socket_test::SentData(frames.back(), name);
    }
    // A fish of the table at `at`, registered as the director "s1" would register it.
    FishControl* Fish(const char* id, platform::Vector2 at) {
        platform::SceneObject* o = platform::SceneObject::Create(id);
        fish_templates::BuildFish(*o, 2, 1);
        o->transform()->setPosition({at.x, at.y, 0});
        auto* control = o->GetComponent<FishControl>();
        FishData data;
        data.id = id;
        data.groupId = "s1";
        data.type = data.subType = "shark";
        data.status = "active";
        // The reference back to the object is set before the record goes to Init and AddFishData,
        // because the record found later by fish id is expected to lead to its FishControl.
        data._fishControl = platform::Ref<FishControl>(control);
        control->Init(data);
        proxy->AddFishData(data);
        return control;
    }
    // Builds the server's answer to a shot. `coins` is the balance left after the shot and not its
    // price: a seat holding 500 that is answered with 490 then holds 490. The angle is 0 and the
    // weapon type "0" unless a test overwrites them.
    static Json FireAnswer(int seatNumber, const char* bulletId, int bullets, double coins) {
        return Json{
            {"seatNumber", seatNumber},     {"weaponType", "0"},        {"bulletId", bulletId}, {"isLockTarget", false},
            {"playerBulletCount", bullets}, {"remainFishCoins", coins}, {"fortAngle", 0}};
    }

    FishMachineProxy* proxy = nullptr;
    PlayersGroupControl* group = nullptr;
    std::vector<FortShoot*> forts;
};

// Drives DoClickFire through its checks and tells the outcome by what leaves the cannon: a "fire"
// frame, the event about coins, the event about too many bullets, or nothing. Only a shot that
// went out has its frame's fields checked.
TEST_F(FishShotsTest, TheOwnSeatFiresOnlyWhenItsCoinsAndBulletsAllow) {
    struct Case {
        const char* name;
        double keepScore;
        int bullets;
        int status;
        bool lock;
        bool force;
        const char* expect;  // "fire", "gold", "exceed" or "none"
    };
    // The own seat holds 500 coins, so a keepScore of 500 leaves 0 to spend and raises the gold
    // event; under status 151 the same amount kept back does not stop the shot. 3 bullets on the
    // table still allow a shot, 15 do not. The lock-target case fails without any event, which is
    // why "none" is an outcome of its own.
    const Case cases[] = {
        {"a touch", 0, 0, 10, false, false, "fire"},
        {"forced by the idle timer", 0, 3, 10, false, true, "fire"},
        {"every coin kept back", 500, 0, 10, false, false, "gold"},
        {"every coin kept back on a power cannon", 500, 0, 151, false, false, "fire"},
        {"15 bullets on the table", 0, 15, 10, false, false, "exceed"},
        {"a lock-target shot without a locked fish", 0, 0, 100, true, false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FishMachinePlayerInfo* me = proxy->GetPlayInfoByIndex(0);
        // The cases work on one shared seat and cannon, so each of them writes all the fields that
        // vary; otherwise the 500 kept back in one case would also stop the next.
        me->keepScore = c.keepScore;
        me->bulletCount = c.bullets;
        me->IsLockTarget = c.lock;
        forts[0]->_fortSetProcessStatus = c.status;
        forts[0]->_RotateRoot->setLocalRotation(platform::Quaternion::Euler(0, 0, -30));
        int gold = 0, exceed = 0;
        forts[0]->_OnShootCheckGold.AddListener([&] { ++gold; });
        forts[0]->_OnTipBulletExceed.AddListener([&] { ++exceed; });
        // Frames of earlier cases stay in the list, so a new shot shows only as a count higher
        // than the one taken before the click.
        size_t sent = SentOf("fire").size();
        forts[0]->DoClickFire(c.force);
        // A frame that went out outranks both events, and the gold event outranks the bullet
        // event, so each case ends with exactly one word.
        std::string got = SentOf("fire").size() > sent ? "fire" : gold ? "gold" : exceed ? "exceed" : "none";
        EXPECT_EQ(got, c.expect);
        // The listeners hold references to this pass's counters. They have to go before the
        // `continue` below, or the next case's click would write to variables that no longer
        // exist.
        forts[0]->_OnShootCheckGold.RemoveAllListeners();
        forts[0]->_OnTipBulletExceed.RemoveAllListeners();
        if (got != "fire") continue;
        Json fire = Last("fire");
        EXPECT_EQ(fire["tableId"], "1001");
        EXPECT_EQ(fire["seatNumber"], 1);
        EXPECT_EQ(fire["nickname"], "Nemo");
        // The cannon was turned by -30 degrees; the frame carries the angle in the range from 0 to
        // 360, hence 330.
        EXPECT_NEAR(fire["fortAngle"].get<double>(), 330, 1e-3);
        EXPECT_EQ(fire["weaponType"], "0");
        EXPECT_EQ(fire["isLockTarget"], false);
        // The "idle" key is present only on a forced shot. A shot by touch leaves the key out and
        // does not send it as false.
        EXPECT_EQ(fire.contains("idle"), c.force);
    }
}

// Follows one bullet through its whole life: the answer creates it in _BulletDic under its id, the
// hit removes it from there and opens a net, and the own seat then sends "catch_fish" with what
// lies in that net.
TEST_F(FishShotsTest, AnAnsweredBulletFliesOpensItsNetAndTheOwnSeatReportsTheCatch) {
    // The shark lies straight above the own muzzle at (-5, -3), so an unturned shot meets it. "f2"
    // is half a unit further up, within the net's reach, while "far" is more than ten units away.
    FishControl* shark = Fish("f1", {-5, 0});
    // A part of the first shark lies in the net as well: the shark is still caught once.
    platform::SceneObject* fin = shark->sceneObject()->CreateChild("Fin");
    fin->setTag("FishPart");
    fin->AddComponent<platform::CircleCollider2D>()->setRadius(0.3f);
    // The part leads to its owner through this reference. The net touches both the body and the
    // fin, and the report must still hold one entry for the shark: 2 entries in all, not 3.
    fin->AddComponent<FishPart>()->_fishControl = platform::Ref<FishControl>(shark);
    Fish("f2", {-5, 0.5f});
    Fish("far", {5, 5});
    group->BulletShoot(FireAnswer(1, "b1", 1, 490));
    EXPECT_EQ(proxy->GetPlayInfoByIndex(0)->bulletCount, 1);
    EXPECT_DOUBLE_EQ(proxy->PlayerCurrentScore(0), 490);
    ASSERT_EQ(proxy->_BulletDic.count("b1"), 1u);
    // This pointer is read only before the flight. Once the bullet has hit, its entry is gone from
    // _BulletDic and the pointer should not be relied on.
    BulletCollider* bullet = proxy->_BulletDic["b1"].get();
    EXPECT_EQ(bullet->OwnerId(), 0);
    EXPECT_EQ(bullet->BulletLevel(), 2);                       // the seat's bet level picks the net
    EXPECT_NEAR(bullet->transform()->position().y, -3, 1e-4);  // at the muzzle
    (void)shark;

    // 10 units a second straight up: the bullet reaches the fish within the second
    for (int i = 0; i < 100 && proxy->_BulletDic.count("b1"); ++i) Advance(0.01);
    // The loop above also ends when its 100 steps run out, so this check tells a hit from a miss.
    // At 10 units a second a step of 0.01 moves the bullet 0.1 units, small enough to stop it near
    // the shark's edge.
    EXPECT_EQ(proxy->_BulletDic.count("b1"), 0u);
    // the default net opens where the bullet hit and is gone at its animation's end
    platform::SceneObject* net = Find("Net01_1(Clone)");
    ASSERT_NE(net, nullptr);
    EXPECT_TRUE(net->activeSelf());
    // The net lies below the shark's centre at y 0, because the bullet ends where it first touches
    // the fish. The tolerance covers the length of a flight step.
    EXPECT_NEAR(net->transform()->position().y, -0.5, 0.3);
    // The two waits bracket the end of the animation: the net is still open 0.3 seconds after the
    // hit and closed at 0.5.
    Advance(0.3);
    EXPECT_TRUE(net->activeSelf());
    Advance(0.2);
    EXPECT_FALSE(net->activeSelf());
    Json caught = Last("catch_fish");
    EXPECT_EQ(caught["bulletId"], "b1");
    EXPECT_EQ(caught["seatNumber"], 1);
    EXPECT_EQ(caught["weaponType"], "0");
    EXPECT_EQ(caught["weaponIndex"], "0");
    ASSERT_EQ(caught["fishList"].size(), 2u);  // net radius 2 of level 2: both sharks, not the far one
    // The fish's groupId "s1" goes out under the key "scriptId". The list's order counts too: the
    // shark that was hit is expected before "f2".
    EXPECT_EQ(caught["fishList"][0], (Json{{"scriptId", "s1"}, {"fishId", "f1"}, {"specType", "shark"}}));
    EXPECT_EQ(caught["fishList"][1]["fishId"], "f2");

#ifdef GLIX_TESTER_TOOLS
    // The developer must-die switch marks each entry; a random event leaves out the feature's choice.
    proxy->_isMustDead = true;
    FishMachineToolSetting& tool = proxy->FishMachineToolSettingData();
    // With a random event chosen, the selected feature "Bomb" must not appear in the entry. The
    // whole "debug" object is compared, so an extra key would fail as well.
    tool.isRandEvent = true;
    tool.featureUsing = true;
    tool.featureFeatureSelect = 1;
    tool.featureFeatureSelectString = "Bomb";
    // The fish is still found here, since reporting a catch does not take it off the table; its
    // status changes with the shot result.
    FishData* data = proxy->GetFishDataByFishID("f2");
    EXPECT_EQ(FishCatchEntry(*data, *data->_fishControl)["debug"], (Json{{"action", "dead"}, {"event", true}}));
    proxy->_isMustDead = false;
    EXPECT_FALSE(FishCatchEntry(*data, *data->_fishControl).contains("debug"));
#endif

    // The other seat's bullet opens its net here too but reports nothing.
    size_t reports = SentOf("catch_fish").size();
    group->BulletShoot(FireAnswer(2, "b2", 1, 290));
    ASSERT_EQ(proxy->_BulletDic.count("b2"), 1u);
    // From its muzzle at y -3 this bullet would need 8 units to reach the fish at y 5, but half a
    // second carries it only 5. Starting it at y 4 makes the hit fall within the wait.
    proxy->_BulletDic["b2"]->transform()->setPosition({5, 4, 0});
    Advance(0.5);
    EXPECT_EQ(proxy->_BulletDic.count("b2"), 0u);
    EXPECT_EQ(SentOf("catch_fish").size(), reports);
}

// Runs every balance case through both messages that can write a seat's coins, the fire answer and
// the shot result, as each has to keep or replace the held balance by the same rule.
TEST_F(FishShotsTest, AShotAnswerWritesTheSeatsCoinsOnlyWhenItCarriesThemAndWritesThemWhole) {
    for (const auto& c : balance_test::kBalanceAnswerCases) {
        SCOPED_TRACE(c.name);
        proxy->ScoreUpdate2(0, balance_test::kHeld);
        group->BulletShoot(balance_test::WithBalance(FireAnswer(1, "c1", 1, 0), "remainFishCoins", c));
        EXPECT_EQ(proxy->PlayerCurrentScore(0), balance_test::Expected(c)) << "fire_result";
        // The held balance is put back between the two messages. Without this the shot result
        // would start from what the fire answer had just written, and a result that wrote nothing
        // could still pass.
        proxy->ScoreUpdate2(0, balance_test::kHeld);
        proxy->ReceiveShotResultNew(balance_test::WithBalance(
            Json{{"seatNumber", 1}, {"weaponType", "0"}, {"bulletId", "c1"}, {"fishList", Json::array()}},
            "remainFishCoins", c));
        EXPECT_EQ(proxy->PlayerCurrentScore(0), balance_test::Expected(c)) << "shot result";
    }
}

// An edge at the side turns a rotation r into 360 - r, so 300 becomes 60 and 30 becomes 330. An
// edge at the top or bottom turns it into 180 - r, so 30 becomes 150, and 200 becomes -20, which
// reads as 340.
TEST_F(FishShotsTest, BulletsReflectAtTheTableEdges) {
    platform::SceneObject* o = platform::SceneObject::Create("Bullet");
    fish_templates::BuildNormalBullet(*o);
    auto* bullet = o->GetComponent<BulletCollider>();
    auto* body = o->GetComponent<platform::Rigidbody2D>();
    platform::SceneObject* side = platform::SceneObject::Create("Side");
    side->setTag("BoundaryRightLeft");
    // Both edges are plain boxes at the same place, so nothing but the tag of the object tells
    // AngleReflect which way to mirror.
    auto* sideCollider = side->AddComponent<platform::BoxCollider2D>();
    platform::SceneObject* top = platform::SceneObject::Create("Top");
    top->setTag("BoundaryUpDown");
    auto* topCollider = top->AddComponent<platform::BoxCollider2D>();
    struct Case {
        float rotation;
        platform::Collider2D* edge;
        float expected;  // the rotation after the reflection
    };
    for (const Case c : {Case{300, sideCollider, 60}, Case{30, topCollider, 150}, Case{30, sideCollider, 330},
                         Case{200, topCollider, 340}}) {
        // Only the rotation is set; the velocity is whatever the last case left. The reflection
        // therefore has to build the velocity anew from the rotation, at the bullet's full _speed.
        body->setRotation(c.rotation);
        bullet->AngleReflect(c.edge);
        EXPECT_NEAR(body->rotation(), c.expected, 1e-2) << c.rotation;
        EXPECT_NEAR(std::hypot(body->velocity().x, body->velocity().y), bullet->_speed, 1e-3);
        // The direction of flight and the drawn rotation have to agree: the angle of the velocity
        // against straight up equals the body's rotation, both from 0 to 360.
        EXPECT_NEAR(BulletCollider::GetAngle(body->velocity(), {0, 1}), c.expected, 1e-2);
    }
}

TEST_F(FishShotsTest, TheRewardKindOfAFeatureFollowsItsActionType) {
    struct Case {
        int actType;
        bool normal;
        const char* type;  // checkRewardType
        const char* uk;    // checkUk: "guid" for a new unique id
    };
    // Types 3, 4 and 10 keep their number and get a new id. Types 1 and 7 take the weapon's id,
    // but 1 is rewarded as kind "0" while 7 stays "7". Type 0 depends on the shot: a normal one
    // gives "0" with the fish's id, a special one "1" with the shot's id, and type 9 from a
    // special shot ends the same way.
    for (const Case c : {Case{4, true, "4", "guid"}, Case{10, false, "10", "guid"}, Case{1, true, "0", "wp"},
                         Case{7, false, "7", "wp"}, Case{0, true, "0", "fish"}, Case{0, false, "1", "shot"},
                         Case{3, true, "3", "guid"}, Case{9, false, "1", "shot"}}) {
        ShotResultResponse r;
        r.SpecType = c.normal ? "0" : "1";
        r.SpecIndex = c.normal ? "0" : "Spec_013_1";
        r.actType = std::to_string(c.actType);
        r.actSpecId = "A" + r.actType;
        // The three possible sources hold different texts, so checkUk shows which of them was
        // taken.
        r.fishId = "fish";
        r.uk = "shot";
        r.getWPuk = "wp";
        FishMachineProxy::SetRewardCheck(r, c.actType);
        EXPECT_EQ(r.checkRewardType, c.type) << c.actType << (c.normal ? " normal" : " special");
        if (std::string(c.uk) == "guid") {
            // A new id cannot be known ahead, so only its form is checked: 36 characters with a
            // hyphen after the first eight.
            EXPECT_EQ(r.checkUk.size(), 36u);
            EXPECT_EQ(r.checkUk[8], '-');
        } else {
            EXPECT_EQ(r.checkUk, c.uk);
        }
    }
}

TEST_F(FishShotsTest, AShotResultPaysTheSeatAndKillsOrKeepsTheFishHit) {
    FishControl* dying = Fish("f1", {0, 0});
    FishControl* growing = Fish("f2", {3, 0});
    FishControl* special = Fish("f3", {6, 0});
    // FishStatusChange does its work as a listener of this event, so it has to be attached before
    // the result arrives for the hit fish to change their status.
    proxy->_OnMainShootingResponse.AddPersistentListener(proxy, &FishMachineProxy::FishStatusChange);
    std::vector<std::string> scores;
    proxy->_OnShootingScoreFeatureResponse.AddListener(
        [&](const ShotResultResponse& r) { scores.push_back(r.fishId + " " + std::to_string(r.fishCoins)); });
    int dead = 0;
    dying->_OnDeadPlay.AddListener([&](platform::Transform* const&) { ++dead; });
    // The amount is too large for 32 bits, and a float would lose its last digits, yet it stays
    // below 2^53. A double therefore holds it exactly, and the balance can be compared with
    // EXPECT_EQ.
    const int64_t big = 5'000'000'000'123LL;
    auto feature = [](const char* name, const char* actType, int64_t coins) {
        return Json{{"name", name}, {"actType", actType}, {"specId", "S"}, {"fishCoins", coins}, {"multi", 2}};
    };
    proxy->ReceiveShotResultNew(
        Json{{"seatNumber", 1},
             {"weaponType", "0"},
             {"playerBulletCount", 0},
             {"bulletId", "b1"},
             {"totalWinFishCoins", big},
             {"remainFishCoins", big + 500},
             {"fishList",
              {{{"id", "f1"}, {"status", "dead"}, {"featureResults", {feature("Normal", "0", big)}}},
               {{"id", "f2"}, {"status", "active"}, {"featureResults", {feature("Type3_成長魚", "3", 0)}}},
               {{"id", "f3"},
                {"status", "active"},
                {"featureResults", {feature("Bomb", "6", 20), feature("Odd", "x", 9)}}}}}});
    // Four features came in and two are paid. The one on "f2" carries 0 coins and raises no score
    // event, and "Odd" is dropped for its type although it carries 9.
    EXPECT_EQ(scores, (std::vector<std::string>{"f1 " + std::to_string(big), "f3 20"}));
    EXPECT_EQ(dead, 1);
    EXPECT_EQ(dying->fishData().status, "dead");
    EXPECT_EQ(growing->fishData().status, "active");
    EXPECT_EQ(special->fishData().status, "specialDead");  // an action type 6 kills whatever the status says
    EXPECT_EQ(proxy->PlayerCurrentScore(0), static_cast<double>(big + 500));
    EXPECT_TRUE(LoggedError("actType"));  // the feature of a non-decimal type is logged and left out
}

}  // namespace

namespace {

TEST_F(FishShotsTest, SpecialWeaponResultsCompetitionsAndRefusedShots) {
    // The fish has to be on the table, because the count of scoring features below takes in only
    // fish found there.
    Fish("f1", {0, 0});
    std::vector<std::string> seen;
    proxy->_OnSpecialWeaponTmpScoreSet.AddListener(
        [&](const ShotResultResponse& r) { seen.push_back("tmp " + std::to_string(r.hitScoreCount)); });
    proxy->_OnSpecialUnSettingWeaponTmpScoreSet.AddListener(
        [&](const ShotResultResponse& r) { seen.push_back("unsetting " + std::to_string(r.hitScoreCount)); });
    proxy->_OnShootingSpecialResponse.AddListener(
        [&](const ShotResultResponse& r) { seen.push_back("special " + std::to_string(r.hitScoreCount)); });
    auto feature = [](const char* actType, int coins) {
        return Json{{"name", "F"}, {"actType", actType}, {"fishCoins", coins}};
    };
    // Not the weapon's last result: only its running score.
    proxy->ReceiveShotResultNew(Json{{"seatNumber", 2}, {"weaponType", "2"}, {"weaponIsLast", 0}});
    // A result that is not the last raises this one event and neither of the other two; comparing
    // the whole list proves their absence.
    EXPECT_EQ(seen, (std::vector<std::string>{"unsetting 0"}));
    seen.clear();
    // The last one counts the scoring features of fish on the table (action types 0, 3 and 9 above 0).
    proxy->ReceiveShotResultNew(Json{{"seatNumber", 2},
                                     {"weaponType", "1"},
                                     {"weaponIsLast", 1},
                                     {"fishList",
                                      {{{"id", "f1"},
                                        {"status", "dead"},
                                        {"featureResults", {feature("0", 50), feature("3", 0), feature("9", 20)}}}}}});
    // Of the three features, those with 50 and 20 coins count and the type 3 with 0 coins does
    // not, which gives 2. The running score is raised before the special response.
    EXPECT_EQ(seen, (std::vector<std::string>{"tmp 2", "special 2"}));

    // Competition data rides on the own seat's shots; only "fg_" competitions count.
    std::vector<std::string> competitions;
    proxy->_OnCompetitionDataEventStringListDouble.AddListener(
        [&](const std::string& key, const std::vector<double>& values) {
            competitions.push_back(key + " " + std::to_string(static_cast<int>(values[0])) + " " +
                                   std::to_string(static_cast<int>(values[1])));
        });
    proxy->ReceiveShotResultNew(Json{{"seatNumber", 1},
                                     {"weaponType", "0"},
                                     {"extra",
                                      {{"competition",
                                        {{"a", {{"type", "fg_daily"}, {"total", 30}, {"platformTotalScore", 7}}},
                                         {"b", {{"type", "fgx_daily"}, {"total", 40}}},
                                         {"c", {{"type", "fg"}, {"total", 5}}}}}}}});
    // The values arrive as platform total first, then the own total. "c" sends no
    // platformTotalScore and gets 0. A bare "fg" is accepted like "fg_daily", while "fgx_daily" is
    // not, so testing only whether the type starts with "fg" would let too much through.
    EXPECT_EQ(competitions, (std::vector<std::string>{"a 7 30", "c 0 5"}));

    // The cannon's capsule check finds the fish ahead of it, not those beside it.
    Fish("ahead", {-5, 2});
    // The unturned cannon at x -5 points straight up, so "ahead" lies on its line while "beside"
    // is 4 units to the right at the same height.
    Fish("beside", {-1, 2});
    forts[0]->_FireRoot = forts[0]->_BulletStartRoot;
    forts[0]->_RotateRoot->setLocalRotation(platform::Quaternion::Euler(0, 0, 0));
    forts[0]->sceneObject()->AddComponent<AreaCollisionCheck>();
    forts[0]->Capsule2DCheck();
    EXPECT_EQ(forts[0]->_collideList, (std::vector<std::string>{"ahead"}));

    // A refused shot of the own seat tells the seat; another seat's refusal does nothing here.
    int exceeded = 0, broke = 0;
    forts[0]->_OnTipBulletExceed.AddListener([&] { ++exceeded; });
    group->_OnSelfOutOfCoinEvent.AddListener([&] { ++broke; });
    // The code picks the event: 5510.004 raises the cannon's bullet tip and 5510.002 the group's
    // out-of-coin event. The last two refusals, one for seat 2 and one that names no seat, must
    // add nothing, so both counters end at 1.
    group->ReceiveFireResultError(Json{{"code", "5510.004"}, {"data", {{"seatNumber", 1}}}});
    group->ReceiveFireResultError(Json{{"code", "5510.002"}, {"data", {{"seatNumber", 1}}}});
    group->ReceiveFireResultError(Json{{"code", "5510.002"}, {"data", {{"seatNumber", 2}}}});
    group->ReceiveFireResultError(Json{{"code", "5510.004"}});
    EXPECT_EQ(exceeded, 1);
    EXPECT_EQ(broke, 1);
}

// A lock-target shot answered under automatic fire is told apart from one fired by hand; a refund of
// shots gives a weapon its input back, also one its last shot had closed.
TEST_F(FishShotsTest, AnotherSeatsCannonTurnsOnlyToAnAngleThatReads) {
    struct Case {
        const char* name;
        Json angle;  // null: left out
        float z;     // the cannon's turn after the shot
    };
    // The order matters. The first case turns the cannon to 40, the next three must leave it
    // there, and the last shows that a readable angle still turns it afterwards.
    const Case cases[] = {
        {"an angle", 40, 40},
        {"no angle", nullptr, 40},
        {"an angle that is no number", "left", 40},
        {"an angle beyond its range", 5'000'000'000, 40},
        {"another angle", 20, 20},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each answer gets its own bullet id, from "t0" on, so that no shot meets a bullet of an
        // earlier case under the same id. FireAnswer's own angle of 0 would show as a turn to 0 if
        // it were not replaced.
        Json answer = FireAnswer(2, ("t" + std::to_string(n++)).c_str(), 1, 290);
        if (c.angle.is_null())
            answer.erase("fortAngle");
        else
            answer["fortAngle"] = c.angle;
        group->BulletShoot(answer);
        EXPECT_NEAR(forts[1]->_RotateRoot->localEulerAngles().z, c.z, 1e-3);
    }
}

TEST_F(FishShotsTest, ALockShotTellsAutomaticFireAndARefundGivesTheWeaponItsInputBack) {
    platform::SceneObject* seatObject = platform::SceneObject::Create("Seat0");
    auto* controller = seatObject->AddComponent<PlayController>();
    auto* status = seatObject->AddComponent<PlayerStatusControl>();
    controller->_PlayerStatusControl = platform::Ref<PlayerStatusControl>(status);
    // Automatic fire is read along a chain, from the cannon to its PlayController and on to the
    // PlayerStatusControl, so both references must be set before DoLockFire.
    forts[0]->_PlayController = platform::Ref<PlayController>(controller);
    proxy->GetPlayInfoByIndex(0)->IsLockTarget = true;
    std::vector<std::string> shots;
    forts[0]->_OnLockTargetShoot.AddListener([&](bool lock) { shots.push_back(lock ? "hand locked" : "hand"); });
    forts[0]->_OnLockTargetAutoShoot.AddListener([&](bool lock) { shots.push_back(lock ? "auto locked" : "auto"); });
    forts[0]->DoLockFire();
    status->IsAutoFire(true);
    forts[0]->DoLockFire();
    // Each shot raises exactly one of the two events, and both pass on the seat's lock flag.
    EXPECT_EQ(shots, (std::vector<std::string>{"hand locked", "auto locked"}));

    platform::SceneObject* cannonObject = platform::SceneObject::Create("WeaponCannon");
    auto* cannon = cannonObject->AddComponent<CannonControl>();
    auto* input = cannonObject->AddComponent<SpecialWeaponInputController>();
    forts[0]->_currentCannonControl = platform::Ref<CannonControl>(cannon);
    std::vector<int32_t> shown;
    forts[0]->_OnUpdateWPAmount.AddListener([&](int32_t n) { shown.push_back(n); });
    ShotResultResponse last;
    // No shots remaining closes the input of the weapon the cannon currently holds; the refund
    // below has to open it again.
    last.weaponFireRemainingAmount = 0;
    forts[0]->CheckAmountCount(last);
    EXPECT_FALSE(input->IsCanControl());
    ShotResultResponse none;
    // A refund of 0 shots must neither reopen the input nor show an amount, which is why `shown`
    // ends with the single entry 2.
    none.getWPAmount = 0;
    forts[0]->RefundSpecialWeaponUseCount(none);
    EXPECT_FALSE(input->IsCanControl());
    ShotResultResponse refund;
    refund.getWPAmount = 2;
    forts[0]->RefundSpecialWeaponUseCount(refund);
    EXPECT_TRUE(input->IsCanControl());
    EXPECT_EQ(shown, (std::vector<int32_t>{2}));
}

// The aim takes a fish's first visible part and its index; a fish showing none is aimed at whole.
TEST_F(FishShotsTest, TheAimTakesTheFirstVisiblePartAndItsIndexElseTheFishItself) {
    FishControl* fish = Fish("parts", {0, 0});
    std::vector<FishPart*> parts;
    for (int k = 0; k < 3; ++k) {
        auto* part = fish->sceneObject()->CreateChild("Part" + std::to_string(k))->AddComponent<FishPart>();
        fish->_fishPartList.emplace_back(part);
        parts.push_back(part);
    }
    // The index starts at a value that is no place in a list, so the 0 below proves that it is
    // written even when the whole fish is the target.
    int32_t index = -7;
    EXPECT_EQ(fish->GetAimTargetPart(&index), fish->transform());
    EXPECT_EQ(index, 0);
    // Parts 1 and 2 are both visible and the earlier one wins. The index is the part's place in
    // the full list, 1, and not its place among the visible parts, which would be 0.
    parts[1]->_isVisible = true;
    parts[2]->_isVisible = true;
    EXPECT_EQ(fish->GetAimTargetPart(&index), parts[1]->transform());
    EXPECT_EQ(index, 1);
}

// The one-shot weapon's answer launches the cannon's own bullet object from the muzzle under the
// answer's bullet id (none from the pool); a seat whose cannon holds no such object launches nothing.
TEST_F(FishShotsTest, AOneShotWeaponLaunchesItsCannonsOwnBullet) {
    Json answer = FireAnswer(1, "one1", 1, 480);
    answer["weaponType"] = "1";
    answer["weaponIndex"] = "Spec_010_1";
    answer["amount"] = 1;
    answer["amtOfFired"] = 1;
    group->BulletShoot(answer);
    // The cannon has no specialBullet yet. The answer must then launch nothing at all and not fall
    // back to a pooled bullet.
    EXPECT_EQ(proxy->_BulletDic.count("one1"), 0u);

    // The object hangs under the cannon itself, at y -4 and not at the muzzle, so finding it at y
    // -3 afterwards proves that the launch moved it.
    platform::SceneObject* own = forts[0]->sceneObject()->CreateChild("OneShotBullet");
    fish_templates::BuildNormalBullet(*own);
    forts[0]->specialBullet = platform::Ref<platform::SceneObject>(own);
    forts[0]->_RotateRoot->setLocalRotation(platform::Quaternion::Euler(0, 0, 0));
    answer["bulletId"] = "one2";
    group->BulletShoot(answer);
    ASSERT_EQ(proxy->_BulletDic.count("one2"), 1u);
    BulletCollider* bullet = proxy->_BulletDic["one2"].get();
    // The very object of the cannon flies, not a copy, so it is registered in _BulletDic while it
    // still belongs to the cannon's specialBullet reference.
    EXPECT_EQ(bullet->sceneObject(), own);
    EXPECT_EQ(bullet->OwnerId(), 0);
    EXPECT_NEAR(bullet->transform()->position().y, -3, 1e-4);  // at the muzzle
    EXPECT_NEAR(bullet->transform()->position().x, -5, 1e-4);
}

}  // namespace
