// The rookie tutorial: the step code of each stage by place, which steps count as done and open, the
// progress report's answer (stage, flags, prompts, analytics), the mask that a due step opens and its tap,
// and the list's scroll to the highlighted entry.
#include "lobby/NewbieManager.h"

#include <gtest/gtest.h>

#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "hall/SimpleChatLayout.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::Json;
using platform::SceneObject;

// Builds a fresh manager for each test. One log takes the mask, close and finish events and the
// analytics names, so an exact comparison of it checks their order and that nothing else fired.
class NewbieManagerTest : public rpc_test::RpcFixture {
  protected:
    // The base SetUp comes first, because rpc_ and the sign-in used below are inherited from the
    // base fixture.
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        SceneObject* object = SceneObject::Create("NewbieManager");
        manager = object->AddComponent<NewbieManager>();
        manager->_RpcRequester = rpc_;
        // "2-1" has one area with a text key and otherwise default fields, "3-1-1" has no area
        // list, and the entry with the empty code is there to be dropped when the table is read.
        manager->_stepParameter = std::make_shared<NewbieStepParameter>(NewbieStepParameter::FromJson(Json{
            {"NewbieStep",
             Json::array({{{"StepIndex", "2-1"}, {"NewbieAreaDataList", Json::array({{{"TextLanguageKey", "t21"}}})}},
                          {{"StepIndex", ""}},
                          {{"StepIndex", "3-1-1"}}})}}));
        manager->_mainRoot = platform::Ref<SceneObject>(SceneObject::Create("Mask"));
        manager->_mainTextRoot = platform::Ref<SceneObject>(SceneObject::Create("Text"));
        manager->_OnMaskOpen.AddListener([this] { log.push_back("mask"); });
        manager->_OnMaskClose.AddListener([this] { log.push_back("close"); });
        manager->_OnFinishNewbie.AddListener([this] { log.push_back("finish"); });
        manager->_OnGAEvent.AddListener([this](const std::string& e) { log.push_back(e); });
    }
    // Sets the player's stage directly, without a report to the server. It can be static because
    // the stage lives in the PlayerProxy singleton and not in the fixture.
    static void Stage(int32_t stage) { PlayerProxy::Instance()->RookieStep(stage); }
    NewbieManager* manager = nullptr;
    std::vector<std::string> log;
};

TEST_F(NewbieManagerTest, TheStepCodeFollowsTheStageAndThePlace) {
    struct Case {
        int32_t stage;
        const char* lobby;
        const char* elsewhere;
    };
    // Stages 1 and 2 share their codes. From stage 5 the place matters: stage 6 gives "4-1" in the
    // lobby but still "3-3-3" elsewhere, and stage 7 has a step in the lobby alone. Stage 100
    // gives the empty code in both places.
    for (Case c : {Case{1, "2-1", "2-3"}, Case{2, "2-1", "2-3"}, Case{3, "3-1-1", "3-1-1"}, Case{4, "3-2-1", "3-2-1"},
                   Case{5, "3-3-1", "3-3-2"}, Case{6, "4-1", "3-3-3"}, Case{7, "4-1", ""}, Case{100, "", ""}}) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(NewbieManager::CurrentStepOf(c.stage, true), c.lobby);
        EXPECT_EQ(NewbieManager::CurrentStepOf(c.stage, false), c.elsewhere);
    }
    // Unlike the static CurrentStepOf, CheckCurrentStep takes no arguments: the stage comes from
    // the player and the place from the current scene.
    Stage(6);
    EXPECT_EQ(manager->CheckCurrentStep(), "4-1");              // the test scene is the lobby
    EXPECT_EQ(manager->_stepParameter->NewbieStep.size(), 2u);  // a step without a code is left out
}

TEST_F(NewbieManagerTest, OnlyADueStepOpensAndTheTriggerStepsNever) {
    Stage(1);
    EXPECT_TRUE(manager->CheckNewbieTutorial("2-1"));  // stage 1 counts as 2
    // Opening the step also writes the stage: the player was at 1 and is at 2 afterwards.
    EXPECT_EQ(PlayerProxy::Instance()->RookieStep(), 2);
    EXPECT_EQ(log, std::vector<std::string>{"mask"});
    EXPECT_FALSE(manager->CheckNewbieTutorial("3-1-1"));  // not yet
    Stage(3);
    EXPECT_TRUE(manager->CheckNewbieStepFinish("2-1"));
    EXPECT_FALSE(manager->CheckNewbieTutorial("2-1"));
    EXPECT_FALSE(manager->CheckNewbieTutorial("5-2-1"));
    // Whether "5-2-1" is done hangs on the RookiePoke flag and not on the stage: it is false at
    // stage 3 and turns true once the flag is set, with the stage still 3.
    EXPECT_FALSE(manager->CheckNewbieStepFinish("5-2-1"));
    PlayerProxy::Instance()->RookiePoke(true);
    EXPECT_TRUE(manager->CheckNewbieStepFinish("5-2-1"));
    Stage(100);
    EXPECT_TRUE(manager->CheckNewbieStepFinish("3-1-1"));
}

TEST_F(NewbieManagerTest, TheReportsAnswerSetsTheStageShowsTheRewardAndNamesTheAnalyticsEvent) {
    // Makes a prompt that starts inactive, so that an active prompt later shows that the answer
    // opened it. The listener keeps a reference to the vector, which therefore has to outlive the
    // prompt's events.
    auto prompt = [](const char* name, std::vector<double>& values) {
        SceneObject* object = SceneObject::Create(name);
        auto* p = object->AddComponent<NewbiePrompt>();
        p->_OnValue.AddListener([&values](double v) { values.push_back(v); });
        object->SetActive(false);
        return platform::Ref<NewbiePrompt>(p);
    };
    std::vector<double> gold, tickets;
    manager->_GoldPrompt = prompt("Gold", gold);
    manager->_TicketPrompt = prompt("Ticket", tickets);
    manager->UpdateRookieNormalSteps(5);
    const Json body = rpc_test::JsonBody(http_.last());
    EXPECT_EQ(body, (Json{{"type", "rookieCurrentStep"}, {"step", 5}, {"pass", "y"}}));
    // The envelope of the answer takes the d of the request, so it is read back from the URL that
    // was sent.
    const int d = std::stoi(rpc_test::Query(http_.last().url, "d"));
    // The two gold values differ on purpose: the outer 5000000000 is the reward the prompt shows,
    // and the 7000000000 in assetInfo is the player's new balance. Both exceed 2147483647, so a
    // 32-bit integer on either path would break the test. The diamond of 0 must leave the ticket
    // prompt without a value.
    http_.Answer(200, rpc_test::Envelope("200", d, NewbieManager::kUpdatePath,
                                         {{"rookieCurrentStep", 5},
                                          {"rookieTriggerJp", 1},
                                          {"gold", 5000000000.0},
                                          {"diamond", 0},
                                          {"assetInfo", {{"gold", 7000000000.0}}}}));
    // The answer is checked after one more frame has run.
    Step();
    EXPECT_EQ(PlayerProxy::Instance()->RookieStep(), 5);
    EXPECT_TRUE(PlayerProxy::Instance()->RookieJP());
    EXPECT_EQ(gold, std::vector<double>{5000000000.0});
    EXPECT_TRUE(manager->_GoldPrompt->sceneObject()->activeSelf());
    EXPECT_TRUE(tickets.empty());
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 7000000000.0);
    EXPECT_EQ(log, std::vector<std::string>{"treasuremap_collect"});

    log.clear();
    // The overload without a step passes 0, and the body then has no "step" key at all.
    manager->UpdateNewbieStatus("rookieTriggerPoke");
    EXPECT_EQ(rpc_test::JsonBody(http_.last()), (Json{{"type", "rookieTriggerPoke"}, {"pass", "y"}}));
    // Hands the answer straight to the handler, with no HTTP exchange. The log was cleared above,
    // so "finish" must come from this call.
    manager->NewbieStatusBack(Json{{"rookieCurrentStep", 100}});
    EXPECT_EQ(log, std::vector<std::string>{"finish"});  // the last stage has no analytics event
}

TEST_F(NewbieManagerTest, ADueStepsMaskOpensUnderTheRootsAndItsTapClosesIt) {
    Stage(2);
    SceneObject* target = SceneObject::Create("Tile");
    SceneObject* hole = target->CreateChild("Unmask");
    auto* element = hole->AddComponent<NewbieMaskElement>();
    // The hole and the bubble start hidden, so the checks below can tell that the control showed
    // them.
    hole->SetActive(false);
    SceneObject* bubble = target->CreateChild("UnmaskText");
    auto* text = bubble->AddComponent<NewbieMaskTextElement>();
    std::string shown;
    text->_OnText.AddListener([&](const std::string& t) { shown = t; });
    bubble->SetActive(false);
    // The control is added after both children exist and gets its step before the first frame,
    // because its start looks at the step and opens the mask at once by default.
    auto* control = target->AddComponent<NewbieMaskControl>();
    control->_step = "2-1";
    int clicks = 0;
    control->_OnClick.AddListener([&] { ++clicks; });
    Step();  // its start opens the due step
    EXPECT_TRUE(hole->activeSelf());
    // Both objects leave the target for the manager's roots, the hole to the mask root and the
    // bubble to the text root.
    EXPECT_EQ(hole->transform()->parent(), manager->_mainRoot->transform());
    EXPECT_EQ(bubble->transform()->parent(), manager->_mainTextRoot->transform());
    EXPECT_EQ(shown, "t21");
    EXPECT_EQ(element->StepKey(), "2-1");
    // The tap enters at the hole, reaches the control's _OnClick, and hides both the hole and the
    // bubble. The manager's close event fires once.
    element->OnMouseDown();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(hole->activeSelf());
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"mask", "close"}));
}

TEST_F(NewbieManagerTest, TheDarkCoverFramesTheHoleAndStaysOnTheScreen) {
    using platform::Rect;
    // The arguments are x, y, width and height, so this screen runs from -640 to 640 and from -360
    // to 360 around the origin.
    const Rect screen(-640, -360, 1280, 720);
    struct Case {
        const char* name;
        Rect hole;
        std::array<Rect, 4> frame;  // below, above, left, right
    };
    // The corner hole is first cut to x -640 to -540 and y -360 to -260, so the panels below and
    // left have no area, and the one above is 360 + 260 = 620 high. An empty hole at the origin
    // leaves two halves of 360 that cover everything. A hole larger than the screen leaves four
    // panels without area.
    for (const Case& c : {
             // The hole runs from -50 to 50 in height, so the panels below and above are 360 - 50
             // = 310 high and span the full width. The side panels are 640 - 100 = 540 wide and
             // only as high as the hole, so the four never overlap.
             Case{"inside",
                  Rect(-100, -50, 200, 100),
                  {Rect(-640, -360, 1280, 310), Rect(-640, 50, 1280, 310), Rect(-640, -50, 540, 100),
                   Rect(100, -50, 540, 100)}},
             Case{"over the lower left corner",
                  Rect(-700, -400, 160, 140),
                  {Rect(-640, -360, 1280, 0), Rect(-640, -260, 1280, 620), Rect(-640, -360, 0, 100),
                   Rect(-540, -360, 1180, 100)}},
             Case{"no hole",
                  Rect(0, 0, 0, 0),
                  {Rect(-640, -360, 1280, 360), Rect(-640, 0, 1280, 360), Rect(-640, 0, 640, 0), Rect(0, 0, 640, 0)}},
             Case{"wider than the screen",
                  Rect(-1280, -720, 2560, 1440),
                  {Rect(-640, -360, 1280, 0), Rect(-640, 360, 1280, 0), Rect(-640, -360, 0, 720),
                   Rect(640, -360, 0, 720)}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NewbieMaskCover::Frame(screen, c.hole), c.frame);
    }
    // On the scene: the panels lie around the open hole, in the cover's space.
    Stage(2);
    SceneObject* cover = SceneObject::Create("Cover");
    // The cover and the mask root get the same size and are both left at their default position,
    // so the hole's numbers hold in the cover's space too.
    platform::EnsureRectTransform(*cover)->setSizeDelta({1280, 720});
    auto* frame = cover->AddComponent<NewbieMaskCover>();
    for (auto& panel : frame->_panels)
        panel = platform::Ref<platform::RectTransform>(platform::EnsureRectTransform(*cover->CreateChild("Dark")));
    platform::EnsureRectTransform(*manager->_mainRoot)->setSizeDelta({1280, 720});
    SceneObject* hole = manager->_mainRoot->CreateChild("Unmask");
    hole->AddComponent<NewbieMaskElement>();
    platform::RectTransform* holeRect = platform::EnsureRectTransform(*hole);
    // The hole is centred here and runs from x 200 to 400 and y 50 to 150. The panel below is 50 +
    // 360 = 410 high with its centre at -360 + 205 = -155, and the right one is 640 - 400 = 240
    // wide.
    holeRect->setAnchoredPosition({300, 100});
    holeRect->setSizeDelta({200, 100});
    Step();
    EXPECT_EQ(frame->_panels[0]->anchoredPosition(), platform::Vector2(0, -155));  // 310 high below the hole
    EXPECT_EQ(frame->_panels[0]->sizeDelta(), platform::Vector2(1280, 410));
    EXPECT_EQ(frame->_panels[3]->sizeDelta(), platform::Vector2(240, 100));  // right of it
    // The hole stays a child of the mask root, so its active state alone decides. Once hidden it
    // counts as the empty hole above, with a lower panel 360 high.
    hole->SetActive(false);                                                  // the mask closed: dark all over
    Step();
    EXPECT_EQ(frame->_panels[0]->sizeDelta(), platform::Vector2(1280, 360));
}

#ifdef GLIX_TESTER_TOOLS
TEST_F(NewbieManagerTest, TheLuckyWheelTestStepPromptsTheTicketsAndGoesOnWhenItCloses) {
    Stage(6);
    manager->_NewbieEventList.push_back({"3-3-2", {}});
    // The listener goes on the element already stored in the list, because that is the event the
    // manager will fire.
    manager->_NewbieEventList.back()._OnEvent.AddListener([this] { log.push_back("continue 3-3-2"); });
    manager->_NewbieEventOpenList.push_back({"3-3-3", {}});
    manager->_NewbieEventOpenList.back()._OnEvent.AddListener([this] { log.push_back("open 3-3-3"); });
    manager->TestLuckyWheelStep();
    ASSERT_EQ(WindowManager::Instance()->promptPool.size(), 1u);
    EXPECT_EQ(Content(WindowManager::Instance()->promptPool[0]), "Congratulations\nYou Got 100 Ticket");
    EXPECT_TRUE(log.empty());
    // Waits up to 600 frames for the prompt to close and stops at the first entry. Both entries
    // must therefore arrive in the same frame, the continue event before the open event.
    for (int i = 0; i < 60 * 10 && log.empty(); ++i) Step();
    EXPECT_EQ(log, (std::vector<std::string>{"continue 3-3-2", "open 3-3-3"}));
}
#endif

// A mask's hole, moved under the mask root when it opens, comes back for the next opening and stands
// over its target again; a mask that is open is not opened a second time.
TEST_F(NewbieManagerTest, AMaskOpensAgainOverItsTargetAfterItClosedAndOnceWhileOpen) {
    platform::EnsureRectTransform(*manager->_mainRoot)->setSizeDelta({1280, 720});
    SceneObject* target = SceneObject::Create("Seat");
    platform::RectTransform* place = platform::EnsureRectTransform(*target);
    place->setSizeDelta({110, 36});
    place->setAnchoredPosition({-500, -200});
    SceneObject* hole = target->CreateChild("Unmask");
    auto* element = hole->AddComponent<NewbieMaskElement>();
    hole->SetActive(false);
    auto* control = target->AddComponent<NewbieMaskControl>();
    control->_step = "2-1";
    // With the immediate start off, the frame below runs the control's start without opening the
    // mask, so the count starts at 0 and ForceInit alone opens it.
    control->_IsStartImmediate = false;
    int opened = 0;
    control->_OnInitEvent.AddListener([&] { ++opened; });
    Step();
    // The second round matters most: the hole was moved to the mask root in the first, so the
    // control must still find it there and place it over the target again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        control->ForceInit();
        control->ForceInit();  // open already: nothing more
        EXPECT_EQ(opened, round + 1);
        ASSERT_TRUE(hole->activeSelf());
        EXPECT_EQ(hole->transform()->parent(), manager->_mainRoot->transform());
        // the default hole: 15 beyond the target on every side
        const auto seat = place->GetWorldCorners();
        // World corners are compared because the hole and the target have different parents.
        // Corner 0 is the lower left and corner 2 the upper right, so a 110 by 36 target gets a
        // 140 by 66 hole.
        const auto cut = platform::EnsureRectTransform(*hole)->GetWorldCorners();
        EXPECT_NEAR(cut[0].x, seat[0].x - 15, 0.01f);
        EXPECT_NEAR(cut[0].y, seat[0].y - 15, 0.01f);
        EXPECT_NEAR(cut[2].x, seat[2].x + 15, 0.01f);
        EXPECT_NEAR(cut[2].y, seat[2].y + 15, 0.01f);
        // The tap closes the mask, without which the next round's ForceInit would do nothing.
        element->OnMouseDown();
        EXPECT_FALSE(hole->activeSelf());
    }
}

TEST_F(NewbieManagerTest, TheSeatRowStartsTheTutorialMaskOfTheOwnSeatOnly) {
    Stage(2);
    PlayerProxy::Instance()->Id("me");
    auto* layout = SceneObject::Create("SeatRow")->AddComponent<SimpleChatLayout>();
    std::vector<SceneObject*> holes;
    for (int i = 0; i < 2; ++i) {
        SceneObject* seatObject = layout->sceneObject()->CreateChild("Seat" + std::to_string(i));
        layout->_simpleChatPlayer.emplace_back(seatObject->AddComponent<SimpleChatPlayer>());
        auto* control = seatObject->AddComponent<NewbieMaskControl>();
        control->_step = "2-1";
        control->_IsStartImmediate = false;  // opened by the row, not by its start
        // The seats have no "UnmaskText" child, so this also covers a mask that opens without a
        // bubble although its step has a text key.
        SceneObject* hole = seatObject->CreateChild("Unmask");
        hole->AddComponent<NewbieMaskElement>();
        hole->SetActive(false);
        holes.push_back(hole);
    }
    Step();
    SimpleChatPlayerDataList list;
    list.listSimpleChatPlayerData = {{"9006_0_1", {1, "someone-else", "", "", 0, 0, 0}},
                                     {"9006_0_2", {2, "me", "", "", 0, 0, 0}}};
    // Filling the seats opens no mask; that waits for the separate call below, which opens the
    // seat whose data carries the player's own id, "me".
    layout->Initialize(list);
    EXPECT_FALSE(holes[0]->activeSelf());
    EXPECT_FALSE(holes[1]->activeSelf());
    layout->SimplePlayerNewbieTutorial();
    EXPECT_FALSE(holes[0]->activeSelf());
    EXPECT_TRUE(holes[1]->activeSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"mask"}));
}

TEST_F(NewbieManagerTest, TheListScrollsToTheHighlightedEntry) {
    struct Case {
        const char* type;
        const char* gameId;
        int32_t offset;
    };
    const std::vector<std::string> games = {"9001", "9002", "9003"};
    const std::vector<std::string> shown = {"Daily", "BingoQuestEntry", "Store"};
    // For "2-1", game "9003" is at index 2 and 3 entries stand before the games, so the offset is
    // -250 * 5 = -1250. An unknown game falls back to the last of those entries, -250 * 2 = -500.
    // A step that needs no scrolling gives 0, and "4-3" is the one case here that scrolls the
    // other way.
    for (Case c : {Case{"2-1", "9003", -250 * (2 + 3)}, Case{"2-1", "1234", -250 * (3 - 1)}, Case{"4-1", "", -250},
                   Case{"4-3", "", 250}, Case{"3-1-1", "", 0}}) {
        SCOPED_TRACE(std::string(c.type) + " " + c.gameId);
        EXPECT_EQ(NewbieMoveControl::OffsetOf(c.type, games, c.gameId, shown, 3, 250), c.offset);
    }
}

}  // namespace
