// The guide's prompts: which stage each check raises by the player's level, experience, diamonds, credit and
// hour and by the scene it runs in, and that the record (with the pack check's flags) survives the scenes.
#include "lobby/GuideFingerProxy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/RectTransform.h"

namespace {

// Runs the guide's checks in small named scenes and compares the events raised and the progress
// stored. A test enters a scene with chosen player values, listens to an event if it needs one,
// calls a check and reads the result. Each entry builds a new guide, so progress reaches the next
// scene only through the stored record, while bound objects, listeners and the stage on screen do
// not. Tests that need a player without progress call Fresh() first, because the record otherwise
// carries over from one entry to the next.
class GuideFingerProxyTest : public platform::testing::EngineFixture {
  protected:
    // A scene of that name with the player (level, experience, credit, diamonds) and the guide, started.
    GuideFingerProxy* Enter(const std::string& scene, int32_t level = 1, int32_t exp = 0, double credit = 0,
                            double diamonds = 0) {
        LoadScene(
            [&](platform::Scene&) {
                platform::SceneObject::Create("PlayerProxy")->AddComponent<PlayerProxy>();
                guide_ = platform::SceneObject::Create("GuideFingerProxy")->AddComponent<GuideFingerProxy>();
            },
            scene);
        Step();
        // the player's service reads its stored record as it starts
        PlayerProxy* player = PlayerProxy::Instance();
        // All four values are set on every entry, so an argument left out puts the player back to
        // level 1 with no experience, credit or diamonds, even in the middle of a test.
        player->Level(level);
        player->Exp(exp);
        player->Gold(credit);
        player->Ticket(diamonds);
        // The pointer is good until the next scene load. After another Enter, use the new result
        // or guide_, which then refers to the new guide.
        return guide_.get();
    }
    // A player without a stored record: the scene's guide (which saves as it goes) is gone first.
    void Fresh() {
        LoadScene([](platform::Scene&) {}, "Empty");
        Step();
        // Only the guide's record is deleted. What the player's service has stored stays, which
        // does not matter here because Enter sets the four values again.
        PlayerPrefsUtility::Delete(GuideFingerProxy::kRecordName);
    }
    // Every value the event raises, in order.
    static std::shared_ptr<std::vector<int32_t>> Record(IntEvent& event) {
        // The listener holds its own share of the vector, so the list stays valid for whichever of
        // the event and the test lives longer. Values raised before this call are missed, so
        // record first and check afterwards.
        auto values = std::make_shared<std::vector<int32_t>>();
        event.AddListener([values](int32_t v) { values->push_back(v); });
        return values;
    }
    platform::Ref<GuideFingerProxy> guide_;
};

TEST_F(GuideFingerProxyTest, TheRatingIsDueAfterAGameVisitThatRaisedTheCreditByTheRatio) {
    struct Case {
        const char* name;
        double inGame, back;
        int32_t before;  // the rating state before
        int32_t after;
    };
    for (const Case& c : {
             // With the default ratio of 1.1, a visit begun with 100 has its limit at 110: 120 is
             // above it and 105 below. The last case rises fivefold, so only the stored state 2
             // can hold the question back.
             Case{"a rise of 20% makes it due", 100, 120, 0, 1},
             Case{"a rise of 5% does not", 100, 105, 0, 0},
             Case{"a first credit of 0 asks nothing", 0, 120, 0, 0},
             Case{"once done nothing changes it", 100, 500, 2, 2},
         }) {
        SCOPED_TRACE(c.name);
        Fresh();
        Enter("Lobby", 3, 0, c.inGame)->isFiveRattingPanel(c.before);
        // The record keeps where the last check ran, so the test checks in the order lobby, game,
        // lobby. The middle check has the entry credit to note and the last one has the credit to
        // compare with it.
        guide_->CheckFiveRattingPanel();
        Enter("SampleMainGame", 3, 0, c.inGame)->CheckFiveRattingPanel();
        Enter("Lobby", 3, 0, c.back)->CheckFiveRattingPanel();
        EXPECT_EQ(guide_->isFiveRattingPanel(), c.after);
    }
}

TEST_F(GuideFingerProxyTest, OnlyAFreshPlayerGetsTheNovicePromptsAndTheFirstGameStepsByScene) {
    struct Case {
        const char* name;
        int32_t level, exp;
        bool prompted;
    };
    for (const Case& c : {
             Case{"level 1 without experience", 1, 0, true},
             Case{"level 1 with experience", 1, 5, false},
             Case{"level 2", 2, 0, false},
         }) {
        SCOPED_TRACE(c.name);
        Fresh();
        GuideFingerProxy* guide = Enter("Lobby", c.level, c.exp);
        auto money = Record(guide->_OnFreeMoneyPanel);
        guide->CheckFreeMoneyPanel();
        guide->CheckPlayerGamePanel();
        // The value 0 is what opens a prompt in GuideFingerTrigger. A player who is not fresh gets
        // no event, and both steps are stored as finished instead (1 and 3), which is why the
        // novice guide then counts as complete.
        EXPECT_EQ(*money, c.prompted ? std::vector<int32_t>{0} : std::vector<int32_t>{});
        EXPECT_EQ(guide->isFreeMoneyPanel(), c.prompted ? 0 : 1);
        EXPECT_EQ(guide->IsPlayerGameProcess(), c.prompted ? 1 : 3);
        EXPECT_EQ(guide->CheckNoviceGudieFinish(), !c.prompted);
    }

    // the first game: the arrow under the first tile in the lobby, the panel in the hall, done in a game
    Fresh();
    GuideFingerProxy* guide = Enter("Lobby");
    platform::SceneObject* tiles = platform::SceneObject::Create("Tiles");
    platform::SceneObject* first = tiles->CreateChild("9001");
    // A second tile makes the parent check below meaningful: the arrow has to go to the first
    // child, not just to any tile.
    tiles->CreateChild("9002");
    platform::SceneObject* arrow = platform::SceneObject::Create("Arrow");
    platform::EnsureRectTransform(*arrow);
    // Hidden beforehand, so that finding it active later shows the check turned it on.
    arrow->SetActive(false);
    guide->_GameEntrance = platform::Ref<platform::SceneObject>(tiles);
    guide->_GameArrow = platform::Ref<platform::SceneObject>(arrow);
    guide->CheckPlayerGamePanel();
    EXPECT_EQ(arrow->transform()->parent(), first->transform());
    EXPECT_EQ(arrow->GetComponent<platform::RectTransform>()->anchoredPosition().y, -30.0f);
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_EQ(guide->IsPlayerGameProcess(), 1);
    // This guide has no tiles or arrow bound. The step moves from 1 to 2 by the scene's name and
    // the stored progress alone.
    Enter("MachineHall")->CheckPlayerGamePanel();
    EXPECT_EQ(guide_->IsPlayerGameProcess(), 2);
    Enter("SampleMainGame")->CheckPlayerGamePanel();
    EXPECT_EQ(guide_->IsPlayerGameProcess(), 3);
    EXPECT_EQ(guide_->IsPlayerGamePanel(), 1);
    // The stage is not part of the record and starts at 0 in each guide, so the value 1 comes from
    // the check made in this scene.
    EXPECT_EQ(guide_->_GudieState, GuideFingerProxy::kPlayerGameStage);
}

TEST_F(GuideFingerProxyTest, LuckyTimeAsksForALowLevelWithDiamondsAndMaryTimeKeepsItsHours) {
    struct Lucky {
        const char* name;
        int32_t level;
        double diamonds;
        bool prompted;
    };
    for (const Lucky& c : {
             // The cases sit on both limits: level 15 still qualifies and 16 does not, 10 diamonds
             // are enough and 9 are not.
             Lucky{"level 15 with 10 diamonds", 15, 10, true},
             Lucky{"level 16", 16, 10, false},
             Lucky{"9 diamonds", 3, 9, false},
         }) {
        SCOPED_TRACE(c.name);
        Fresh();
        GuideFingerProxy* guide = Enter("Lobby", c.level, 0, 0, c.diamonds);
        auto lucky = Record(guide->_OnLuckyTimePanel);
        guide->CheckLuckyTimePanel();
        EXPECT_EQ(lucky->size(), c.prompted ? 1u : 0u);
        // Finishing counts only where the prompt was due. For the other players the flag stays 0.
        guide->CheckLuckyFinish();
        EXPECT_EQ(guide->IsLuckyTimeFinish(), c.prompted ? 1 : 0);
    }
    // The last hour of each span belongs to it, so 15 is inside and 16 outside. One guide takes
    // the hours in turn, so the steps from 15 to 16 and from 23 to 0 also show that the mark is
    // cleared again.
    for (auto [hour, on] : std::vector<std::pair<int, bool>>{
             {11, false}, {12, true}, {15, true}, {16, false}, {20, false}, {21, true}, {23, true}, {0, false}}) {
        SCOPED_TRACE(hour);
        guide_->CheckMaryTime(hour);
        EXPECT_EQ(guide_->_GuideFingerData._MaryTimeData.MaryTimeTimeStamp, on ? 1 : 0);
    }
}

TEST_F(GuideFingerProxyTest, TheBindingPromptFollowsThePhoneAndTheSocialLink) {
    struct Case {
        const char* phone;
        const char* regType;
        bool facebook;
        int32_t status;
    };
    for (const Case& c : {
             // Either the registration type "AF" or the connected flag counts as linked. An empty
             // phone status is neither verified nor unverified, so it gives 3 even without a link.
             // The event is raised for 3 as well.
             Case{"unverified", "AA", false, 0},
             Case{"unverified", "AF", false, 1},
             Case{"unverified", "AA", true, 1},
             Case{"verified", "AA", false, 2},
             Case{"verified", "AF", false, 3},
             Case{"", "AA", false, 3},
         }) {
        SCOPED_TRACE(std::string(c.phone) + " " + c.regType);
        GuideFingerProxy* guide = Enter("Lobby");
        PlayerProxy::Instance()->_Account.TelStatus = c.phone;
        PlayerProxy::Instance()->_Account.regType = c.regType;
        PlayerProxy::Instance()->_Account.FBConnected = c.facebook;
        auto shown = Record(guide->_OnFBAndTelConnent);
        guide->CheckFBTelPanel();
        EXPECT_EQ(*shown, std::vector<int32_t>{c.status});
    }
}

TEST_F(GuideFingerProxyTest, TheFirstDiamondPromptComesOnceAndEndsWithItsAnimation) {
    Fresh();
    GuideFingerProxy* guide = Enter("Lobby");
    auto heart = Record(guide->_OnHeartTimeGetPromptPanel);
    guide->GetDiamond();  // no diamonds: nothing
    EXPECT_TRUE(heart->empty());
    PlayerProxy::Instance()->Ticket(5);
    guide->GetDiamond();
    guide->GetDiamond();  // the animation runs
    EXPECT_EQ(*heart, std::vector<int32_t>{0});
    // Despite the setter's name, false is what reports the end of the animation. The waiting
    // routine sees it on the next step and raises 1, which closes the prompt.
    guide->IsHeartAniFinish(false);
    Step();
    EXPECT_EQ(*heart, (std::vector<int32_t>{0, 1}));
    guide->GetDiamond();  // once per player
    // Gives a routine started by mistake the chance to raise its value before the count is
    // compared.
    Step();
    EXPECT_EQ(heart->size(), 2u);
}

TEST_F(GuideFingerProxyTest, ThePackChecksFlagsGoThroughTheLiveRecordAndSurviveTheScenes) {
    Fresh();
    GuideFingerProxy::NeedToCallPackCheck(true);  // no guide yet: straight to the store
    GuideFingerProxy* guide = Enter("Lobby");
    EXPECT_TRUE(GuideFingerProxy::NeedToCallPackCheck());
    // One flag is written through the static accessor and one value through the guide. Both must
    // land in the same live record, or the save on leaving the scene would overwrite one of them.
    GuideFingerProxy::GoFromBoot(true);
    guide->isFreeMoneyPanel(1);
    // the guide's save on leaving the scene keeps what was written while it lived
    LoadScene([](platform::Scene&) {}, "Empty");
    Step();
    EXPECT_FALSE(GuideFingerProxy::IsExist());
    EXPECT_TRUE(GuideFingerProxy::GoFromBoot());
    EXPECT_TRUE(GuideFingerProxy::NeedToCallPackCheck());
    // Again written without a guide. The change must touch this flag alone: the next guide still
    // has to load GoFromBoot and the free-money progress as they were.
    GuideFingerProxy::NeedToCallPackCheck(false);
    Enter("Lobby");
    EXPECT_FALSE(GuideFingerProxy::NeedToCallPackCheck());
    EXPECT_TRUE(guide_->_GuideFingerData._PackCheckData.GoFromBoot);
    EXPECT_EQ(guide_->isFreeMoneyPanel(), 1);
}

}  // namespace
