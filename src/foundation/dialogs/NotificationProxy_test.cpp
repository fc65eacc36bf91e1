/*
 * Runs the notice queue and its banners in small built scenes, stepping frames and checking which
 * kinds were shown and what is on screen. Build chooses the scene, the spin helpers put a result
 * in play or end it, and Finish lets a banner run out so that the next one can come. The fixture
 * records each shown kind through the proxy's _ShowNotification event. Because the queue is
 * static, it is emptied around every test.
 */
#include "foundation/dialogs/NotificationProxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/dialogs/NotificationCtrl.h"
#include "foundation/dialogs/WindowPool.h"
#include "foundation/state/StateTestSupport.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/DialogTemplates.h"
#include "scenes/NotificationTemplates.h"
#include "scenes/PoolTemplates.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/present/AchievementSpriteParameter.h"

using platform::SceneObject;

namespace {

// The kinds differ in which objects exist: Lobby has no GameProxy, ClassicSlot has one, and
// ModuleSlot adds a RandEngineProxy. These are what CheckKeepShow looks for when it chooses the
// result to wait on.
enum class NoticeScene { Lobby, ClassicSlot, ModuleSlot };

// A scene with the player state, the dialog service with the notice templates and a few honour
// pictures, and the notice service; `shown` lists the kinds of the notices shown, in order.
class NotificationTest : public state_test::StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        // The queue and the waiting slot are static and outlive a scene, so a notice left by one
        // test would otherwise show in the next.
        NotificationProxy::_NotificationDatas.clear();
        NotificationProxy::notificationInfo.reset();
    }
    void TearDown() override {
        StateFixture::TearDown();
        NotificationProxy::_NotificationDatas.clear();
        NotificationProxy::notificationInfo.reset();
    }

    // Can be called twice in a test to change scenes; the queue and the shown list carry over.
    // With init false the proxy exists but shows nothing until the test calls Initialize.
    void Build(NoticeScene kind, bool init = true) {
        LoadStateScene([kind](platform::Scene&) {
            SceneObject* canvas = SceneObject::Create("Canvas");
            canvas->AddComponent<platform::Canvas>();
            SceneObject* windows = canvas->transform()->sceneObject()->CreateChild(scenes::kWindowManager);
            scenes::BuildWindowManager(*windows);
            scenes::AddNotificationTemplates(*windows);
            // Bare pool templates that serve as honour pictures: the tests check only which one
            // was cloned, where it sits and whether it is active.
            for (const char* picture : {"PicScatter", "Pic7", "PicW1", "PicW3", "PicO1", "PicO10", "PicNone"}) {
                scenes::AddPoolTemplate(windows->transform(), picture, [](SceneObject&) {});
            }
            scenes::BuildNotificationProxy(*canvas->CreateChild("Top"));
            if (kind != NoticeScene::Lobby) SceneObject::Create("GameProxy")->AddComponent<GameProxy>();
            if (kind == NoticeScene::ModuleSlot) SceneObject::Create("RandEngine")->AddComponent<RandEngineProxy>();
        });
        Step();
        // The id that CheckKeepShow compares with a notice's uid, so Notice(4, "me") is the
        // player's own.
        Player().Id("me");
        // Attached before Initialize, so the first notice shown is recorded too. Each Build adds
        // it to the new scene's proxy.
        proxy()._ShowNotification.AddListener([this](int32_t kind) { shown.push_back(kind); });
        if (init) proxy().Initialize();
    }

    // Looks the instance up on every call, because a second Build brings another proxy.
    static NotificationProxy& proxy() { return *NotificationProxy::Instance(); }
    // The default empty uid makes a general notice, which does not wait for a spin unless it is a
    // quest notice.
    static NotificationInfo Notice(int32_t class1, std::string uid = "") {
        NotificationInfo info;
        info.class1 = class1;
        info.uid = std::move(uid);
        info.content = "notice " + std::to_string(class1);
        return info;
    }
    // The template a clone was taken from (clones are named "<template>(Clone)").
    static std::string TemplateOf(const SceneObject& clone) {
        std::string name = clone.name();
        const std::string suffix = "(Clone)";
        // The size test comes first because the subtraction is unsigned and would wrap for a short
        // name. "LevelUP(Clone)" has 14 characters and the suffix 7, so the comparison starts at 7
        // and "LevelUP" remains. A name without the suffix comes back unchanged.
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            name.resize(name.size() - suffix.size());
        }
        return name;
    }
    static std::string OnScreen() {
        const auto& obj = proxy()._Obj;
        // The reference may outlast the banner's time on screen, so an inactive object counts as
        // none.
        return obj && obj->activeSelf() ? TemplateOf(*obj) : "(none)";
    }
    // A classic spin in play (or over).
    static void ClassicSpin(bool playing) { GameProxy::Instance()->Response().State(static_cast<ProcessState>(playing ? 4 : 0)); }
    // A slot-module result with a window (or none).
    static void ModuleSpin(bool playing) {
        auto response = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        // Only the emptiness of the window counts, so three default elements are enough. With
        // false the response exists but has no window, which is a different case from a null
        // response.
        if (playing) response->WindowSymbolAndAttachementRanks.resize(3);
        GameProxy::Instance()->SlotModule_Response(response);
    }
    // Lets the banner on screen run out.
    void Finish() { Advance(scenes::kNotificationShowSeconds + 0.1); }

    std::vector<int32_t> shown;
};

TEST_F(NotificationTest, ThePlayersOwnNoticeWaitsForTheClassicSpinAndBlocksTheOnesBehind) {
    Build(NoticeScene::ClassicSlot);
    ClassicSpin(true);
    // Three cases in one queue: a general notice, the player's own, and another player's. The last
    // could show during a spin but stands behind the second.
    NotificationProxy::Enqueue({Notice(1), Notice(4, "me"), Notice(8, "someone else")});
    Step();
    EXPECT_EQ(shown, (std::vector<int32_t>{1}));  // a general notice shows during the spin
    EXPECT_EQ(OnScreen(), "Attemtion");
    Step(10);
    EXPECT_EQ(shown.size(), 1u);  // one at a time
    Finish();
    EXPECT_EQ(OnScreen(), "(none)");
    EXPECT_EQ(shown.size(), 1u);  // the own level-up waits, and the gift behind it too
    // The second state is set before the first is cleared, so no moment without a spin in play
    // lets the level-up through.
    GameProxy::Instance()->Response().SecondState(static_cast<SecondProcessState>(2));
    ClassicSpin(false);
    Step();
    EXPECT_EQ(shown.size(), 1u);  // the second pass is still in play
    GameProxy::Instance()->Response().SecondState(static_cast<SecondProcessState>(0));
    Step();
    EXPECT_EQ(shown, (std::vector<int32_t>{1, 4}));
    // The ticket is empty here, not "0", so the plain level-up template is chosen.
    EXPECT_EQ(OnScreen(), "LevelUP");
    Finish();
    // The gift belongs to another player and needs no idle spin; it waited only for the slot and
    // the screen to be free.
    Step();
    EXPECT_EQ(shown, (std::vector<int32_t>{1, 4, 8}));
}

TEST_F(NotificationTest, QuestNoticesWaitForTheSlotModuleResultWhateverTheirPlayer) {
    Build(NoticeScene::ModuleSlot);
    ClassicSpin(true);  // the classic result does not count where the slot module runs
    ModuleSpin(true);
    // A quest notice skips the comparison of players, so another player's uid does not make it
    // show at once.
    NotificationProxy::Enqueue(Notice(10, "someone else"));
    Step(5);
    EXPECT_TRUE(shown.empty());
    ModuleSpin(false);
    Step();
    // The classic state is still 4 at this point, so the notice came through on the module's empty
    // result alone.
    EXPECT_EQ(shown, (std::vector<int32_t>{10}));
    EXPECT_EQ(OnScreen(), "Quest_Notice_Completed");

    Finish();
    GameProxy::Instance()->SlotModule_Response(nullptr);  // before the first result: nothing in play
    NotificationProxy::Enqueue(Notice(11, "me"));
    Step();
    EXPECT_EQ(shown, (std::vector<int32_t>{10, 11}));
}

// The uid matches the player, so the notice gets as far as the spin check, where the missing
// GameProxy releases it.
TEST_F(NotificationTest, OutsideSlotScenesTheOwnNoticesShowAtOnce) {
    Build(NoticeScene::Lobby);
    NotificationProxy::Enqueue(Notice(4, "me"));
    Step();
    EXPECT_EQ(shown, (std::vector<int32_t>{4}));
}

TEST_F(NotificationTest, EachKindTakesItsTemplateAndAKindWithoutOneIsDropped) {
    Build(NoticeScene::Lobby);
    // One row for each kind, with the two fields that choose between variants. Kinds 7, 12 and -1
    // have no template.
    struct Case {
        int32_t class1;
        const char* ticket;
        const char* jpType;
        const char* shownAs;  // null: dropped
    };
    const Case cases[] = {
        {1, "", "", "Attemtion"},    {2, "", "", "SpecialOffer"},   {3, "", "", "HonorGet"},
        {4, "0", "", "LevelUPChip"}, {4, "5", "", "LevelUP"},       {5, "", "JP4", "JackPotx4"},
        {5, "", "JP3", "JackPotx5"}, {6, "", "", "LuckTime"},       {7, "", "", nullptr},
        {8, "", "", "Gifts"},        {9, "", "", "GreatWinNotice"}, {11, "", "", "Quest_Notice_Unlock"},
        {12, "", "", nullptr},       {13, "", "", "GameUnlock"},    {14, "", "", "LuckyTimeUnlock"},
        {-1, "", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.class1);
        // The log is cleared for each row, or the error from kind 7 would also satisfy the check
        // for kind 12.
        ClearLog();
        shown.clear();
        NotificationInfo info = Notice(c.class1);
        info.ticket = c.ticket;
        info.jpType = c.jpType;
        NotificationProxy::Enqueue(info);
        NotificationProxy::Enqueue(Notice(1));  // must not be blocked by the first
        // One Update handles one notice: it either shows the row's banner or drops the notice with
        // an error. The general notice behind it is still queued after this step.
        Step();
        if (c.shownAs) {
            EXPECT_EQ(shown, (std::vector<int32_t>{c.class1}));
            EXPECT_EQ(OnScreen(), c.shownAs);
            // The row's banner has to end before the general notice can show. A dropped kind left
            // no banner, so the other branch needs no wait.
            Finish();
        } else {
            EXPECT_TRUE(LoggedError("no template for the notice kind"));
        }
        Step();
        EXPECT_EQ(shown.back(), 1);
        // Clears the screen for the next row, whose first step expects its own banner at once.
        Finish();
    }
}

TEST_F(NotificationTest, TheQueueAndTheWaitingNoticeGoOnInTheNextScene) {
    Build(NoticeScene::ClassicSlot);
    ClassicSpin(true);
    NotificationProxy::Enqueue({Notice(4, "me"), Notice(1)});
    // This step moves the level-up from the queue into the waiting slot, while the general notice
    // stays in the queue. The scene change below therefore has to preserve both places.
    Step();
    ASSERT_TRUE(NotificationProxy::notificationInfo);  // the level-up waits
    // The new scene has no GameProxy, so after this only the missing Initialize holds the level-up
    // back.
    Build(NoticeScene::Lobby, false);
    Step(3);
    EXPECT_TRUE(shown.empty());  // not before the scene initialises its proxy
    proxy().Initialize();
    Step();
    // The waiting slot is served before the queue, so the order from the old scene holds: 4 first,
    // then 1.
    EXPECT_EQ(shown, (std::vector<int32_t>{4}));
    Finish();
    Step();
    EXPECT_EQ(shown, (std::vector<int32_t>{4, 1}));
}

TEST_F(NotificationTest, TheNoticesFieldsReachItsTemplate) {
    Build(NoticeScene::Lobby);
    NotificationInfo info = Notice(9);
    info.title = "Ann";
    info.chip = "1,000";
    info.ticket = "7";
    // The only number among these fields; its widget is expected to show it as the text "3".
    info.luckTime = 3;
    info.wintimes = "x50";
    NotificationProxy::Enqueue(info);
    Step();
    SceneObject* obj = proxy()._Obj.get();
    // Stops the test here when no banner came, since the lambda below dereferences the object.
    ASSERT_NE(obj, nullptr);
    auto text = [&](const char* child) {
        return obj->transform()->Find(child)->sceneObject()->GetComponent<platform::Text>()->text();
    };
    EXPECT_EQ(text("Message"), "notice 9");
    EXPECT_EQ(text("UserName"), "Ann");
    EXPECT_EQ(text("Chip"), "1,000");
    EXPECT_EQ(text("Ticket"), "7");
    EXPECT_EQ(text("LuckTime"), "3");
    EXPECT_EQ(text("WinTimes"), "x50");
    // The banner hangs where Rect() points, which in this scene is the proxy's own transform.
    EXPECT_EQ(obj->transform()->parent(), proxy().transform());
}

TEST_F(NotificationTest, TheHonourPictureFollowsTheHonoursClassAndNumber) {
    Build(NoticeScene::Lobby);
    auto table = std::make_shared<AchievementSpriteParameter>();
    // Keyed by game and then by picture key. The "other" game also has a scatter entry, but with
    // PicW1, so a lookup that ignored the game could not pass as PicScatter. The empty key has its
    // own picture, which makes lookups with numbers outside both runs visible.
    table->AchiImage = {{"other", {{"scatter", "PicW1"}}},
                        {"g1",
                         {{"scatter", "PicScatter"},
                          {"7", "Pic7"},
                          {"W1", "PicW1"},
                          {"W3", "PicW3"},
                          {"O1", "PicO1"},
                          {"O10", "PicO10"},
                          {"", "PicNone"}}}};
    // Set before any notice is shown, because Initialize copies the proxy's table into the banner
    // each time.
    proxy()._Parameter = table;
    using T = eNotificationAchievementType;
    // A row gives the honour's input and the three results: the animator's number, the notice type
    // and the picture. For 0/13 the key is O10, since 13 - 3 = 10, and the animator gets 1. The
    // rows without a picture for classes 1 and 2 still expect a number and a type, because
    // SetHonorInfo sets those before the lookup.
    struct Case {
        int32_t achiClass1;
        int32_t refVal;
        const char* gameid;
        int32_t honor;
        T type;
        const char* picture;  // null: none
    };
    const Case cases[] = {
        // Another class changes nothing at all (here on a fresh banner, later ones reuse it).
        {3, 1, "g1", 0, T::eNotificationAchievementTypeNone, nullptr},
        {2, 0, "g1", 2, T::eNotificationAchievementType5Scatter, "PicScatter"},
        {1, 7, "g1", 3, T::eNotificationAchievementTypeMultiple, "Pic7"},
        {0, 1, "g1", 1, T::eNotificationAchievementTypeAllRoll, "PicW1"},
        {0, 3, "g1", 1, T::eNotificationAchievementTypeAllRoll, "PicW3"},
        {0, 4, "g1", 1, T::eNotificationAchievementTypeAllRoll, "PicO1"},
        {0, 13, "g1", 1, T::eNotificationAchievementTypeAllRoll, "PicO10"},
        {0, 14, "g1", 1, T::eNotificationAchievementTypeAllRoll, "PicNone"},  // the key ""
        {0, 0, "g1", 1, T::eNotificationAchievementTypeAllRoll, "PicNone"},
        {1, 8, "g1", 3, T::eNotificationAchievementTypeMultiple, nullptr},  // no picture of that key
        {2, 0, "unknown game", 2, T::eNotificationAchievementType5Scatter, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.achiClass1) + "/" + std::to_string(c.refVal));
        NotificationInfo info = Notice(3);
        info.achiClass1 = c.achiClass1;
        info.refVal = c.refVal;
        info.gameid = c.gameid;
        NotificationProxy::Enqueue(info);
        Step();
        SceneObject* obj = proxy()._Obj.get();
        ASSERT_NE(obj, nullptr);
        auto* ctrl = obj->GetComponent<NotificationCtrl>();
        EXPECT_EQ(ctrl->NotificationType(), c.type);
        EXPECT_EQ(obj->GetComponent<platform::Animator>()->GetInteger("Honor"), c.honor);
        if (c.picture) {
            ASSERT_TRUE(ctrl->_ImageObj);
            EXPECT_EQ(TemplateOf(*ctrl->_ImageObj), c.picture);
            // The picture goes under the template's HonorRect and not directly under the banner,
            // so _Rect is in use here and not the fallback to the banner's own transform.
            EXPECT_EQ(ctrl->_ImageObj->transform()->parent(), obj->transform()->Find("HonorRect"));
        } else {
            // The banner is reused, so this also relies on Despawn having cleared the reference
            // left by an earlier row.
            EXPECT_FALSE(ctrl->_ImageObj);
        }
        // A copy of the reference, because Despawn clears _ImageObj when the banner ends and the
        // picture could not be checked afterwards.
        platform::Ref<SceneObject> picture = ctrl->_ImageObj;
        Finish();
        if (picture) EXPECT_FALSE(picture->activeSelf());  // handed back with the banner
        // The next row depends on this too: while the banner is active, the proxy takes no further
        // notice from the queue.
        EXPECT_FALSE(obj->activeSelf());
    }
}

}  // namespace
