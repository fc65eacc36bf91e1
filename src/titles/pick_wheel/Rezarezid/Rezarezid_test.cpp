/*
 * Checks the bonus classes against a real scene instead of mocks. The fixture builds a board of
 * items and hands one bonus response to the game proxy; each test then edits that same response,
 * calls the board and reads the result from triggers, texts and button states. A disabled button
 * is how a test marks an item as already picked, so the order of disabling and stage-end calls
 * matters. The last test leaves the board aside and follows sums through the scene change and the
 * key display.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "titles/pick_wheel/Rezarezid/Rezarezid_BonusGame.h"

namespace {

using namespace SlotModule;

// Declares every trigger the tests look for on a single looping state without transitions. Nothing
// in the controller consumes a trigger, so GetTrigger can still read it after the call that set
// it.
std::shared_ptr<platform::AnimatorController> RezarezidTestController() {
    platform::Json parameters = platform::Json::array();
    for (const char* t :
         {"Pick", "Exit", "out", "Selected_x0", "Selected_x3", "Selected_x-1", "Reveal_x2", "Reveal_x5"})
        parameters.push_back({{"name", t}, {"type", "Trigger"}});
    platform::Json json = {{"name", "Item"},
                           {"parameters", parameters},
                           {"layers",
                            {{{"name", "Base Layer"},
                              {"defaultState", "Idle"},
                              {"states", {{{"name", "Idle"}, {"length", 1}, {"loop", true}}}}}}}};
    return platform::AnimatorController::FromJson(json);
}

// The pointers stay null until Build has run, so a test calls Build before anything else. TextOf
// and AnimatorOf index the lists the board collected, which also makes them depend on the board
// order being the creation order.
class RezarezidBoardTest : public platform::testing::EngineFixture {
  public:
    void Build(int items) {
        auto controller = RezarezidTestController();
        LoadScene([this, items, controller](platform::Scene& s) {
            game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            auto* root = s.CreateObject("Board");
            auto* pick = s.CreateObject("Controller")->AddComponent<BonusGameController>();
            auto data = std::make_shared<BonusGameDataParameter>();
            // Position 0 is the trigger for a revealed credit and position 1 the one for the exit.
            data->_AnimatorTrigger = {"Pick", "Exit"};
            pick->_BonusGameDataParameter = data;
            for (int i = 0; i < items; ++i) {
                auto* object = root->CreateChild("Item" + std::to_string(i));
                auto* animator = object->AddComponent<platform::Animator>();
                animator->setRuntimeAnimatorController(controller);
                auto* item = object->AddComponent<Rezarezid_BonusItem>();
                item->_selectItemIndex = i;
                item->_BonusController = pick;
                // The value is the index: 2 selects Reveal_x2 and 5 selects Reveal_x5. The empty
                // entries hold the places of values without a reveal, and six entries make 5 the
                // highest value in range.
                item->PrizeTriggers = {"", "", "Reveal_x2", "", "", "Reveal_x5"};
                item->animator = animator;
                auto* button = object->CreateChild("Button");
                button->AddComponent<platform::Button>();
                item->text = button->CreateChild("Value")->AddComponent<platform::Text>();
            }
            board = s.CreateObject("Player")->AddComponent<Rezarezid_ChooseGamePlayer>();
            board->_BonusRoot = root;
            // _BonusRoot is assigned only after the component has been added, so the board is
            // collected here with the root in place.
            board->CollectBoard();
        });
        Step();
        bonus = std::make_shared<SlotModule_BonusResponse>();
        // The tests keep changing this object after handing it over, and the board's pick methods
        // take no response argument, so both sides must share one instance.
        game->SlotModule_BonusGameResponse(bonus);
    }
    std::string TextOf(int i) const { return board->_Rezarezid_BonusItems[i]->text->text(); }
    platform::Animator* AnimatorOf(int i) const { return board->_ItemAnimator[i].get(); }
    GameProxy* game = nullptr;
    Rezarezid_ChooseGamePlayer* board = nullptr;
    std::shared_ptr<SlotModule_BonusResponse> bonus;
};

TEST_F(RezarezidBoardTest, AFirstStagePickShowsItsCreditOrTheExitAndTheStageEndFillsTheItemsLeftInBoardOrder) {
    Build(9);
    ASSERT_EQ(board->_ChooseButtons.size(), 9u);
    int stops = 0;
    board->_Rezarezid_BonusItems[2]->_OnStop.AddListener([&] { ++stops; });
    bonus->BonusChooseData.Win = 250;
    board->selectItemIndex(2);
    board->PlaySelectObj();
    EXPECT_TRUE(AnimatorOf(2)->GetTrigger("Pick"));
    EXPECT_FALSE(AnimatorOf(2)->GetTrigger("Exit"));
    EXPECT_EQ(TextOf(2), "250");
    // The stop is reported by a routine, so it takes a step to arrive; HasEffect is left false on
    // these items.
    Step();
    EXPECT_EQ(stops, 1);  // no effect to wait for
    // Takes item 2 out of the fill at the stage's end, which covers enabled buttons only.
    board->_ChooseButtons[2]->setInteractable(false);

    bonus->BonusChooseData.Win = 0;
    bonus->BonusChooseData.Exit = 1;
    board->selectItemIndex(5);
    board->PlaySelectObj();
    EXPECT_TRUE(AnimatorOf(5)->GetTrigger("Exit"));
    EXPECT_EQ(TextOf(5), "");
    board->_ChooseButtons[5]->setInteractable(false);

    bonus->BonusChooseData.RemainWin = std::vector<int64_t>{10, 20, 30, 40, 50, 60, 70};
    board->ChooseRoundEnd(bonus);
    // With 2 and 5 disabled, the seven values go to items 0, 1, 3, 4, 6, 7 and 8. Item 2 keeps its
    // 250 and the exit item stays blank.
    const std::vector<std::string> expected = {"10", "20", "250", "30", "40", "", "50", "60", "70"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(TextOf(i), expected[i]) << i;

    // a list shorter than the items left fills what it has
    bonus->BonusChooseData.RemainWin = std::vector<int64_t>{1};
    board->ChooseRoundEnd(bonus);
    EXPECT_EQ(TextOf(0), "1");
    // Item 1 still shows the 20 from the previous fill, so a short list leaves the remaining texts
    // untouched.
    EXPECT_EQ(TextOf(1), "20");
}

TEST_F(RezarezidBoardTest, ASecondStagePickKeepsOnlyTheMultipliedPartAndTheOthersPlayTheirValuesReveal) {
    Build(3);
    // The expected win is the old one less win / multi: 900 at 3 gives 900 - 300 = 600. At 0 there
    // is nothing to divide by and 900 stays. For -most at -1 the quotient fits but the subtraction
    // does not; for -most - 1 the division itself leaves the range.
    struct Case {
        int64_t win;
        int32_t multi;
        int64_t after;
        const char* trigger;
    };
    const int64_t most = std::numeric_limits<int64_t>::max();
    // a part past 64 bits keeps the win as it came
    for (const Case& c : {Case{900, 3, 600, "Selected_x3"}, Case{900, 0, 900, "Selected_x0"},
                          Case{-most, -1, -most, "Selected_x-1"}, Case{-most - 1, -1, -most - 1, "Selected_x-1"}}) {
        SCOPED_TRACE(c.win);
        bonus->BonusChooseData.Win = c.win;
        bonus->BonusChooseData.Multi = c.multi;
        board->selectItemIndex(0);
        board->PlaySelectPrize();
        EXPECT_EQ(bonus->BonusChooseData.Win, c.after);
        EXPECT_TRUE(AnimatorOf(0)->GetTrigger(c.trigger)) << c.trigger;
    }
    board->_ChooseButtons[0]->setInteractable(false);
    // the others: values 5 and 2; a value past the reveals (9) is skipped
    bonus->BonusChooseData.RemainWin = std::vector<int64_t>{5, 9};
    board->ChoosePrizeEnd(bonus);
    EXPECT_TRUE(AnimatorOf(1)->GetTrigger("Reveal_x5"));
    EXPECT_FALSE(AnimatorOf(2)->GetTrigger("Reveal_x2"));
}

TEST_F(RezarezidBoardTest, TheReconnectRebuildsTheStagesPicks) {
    Build(9);
    using platform::Json;
    // The position in the list is the item's index, -1 stands for an item not picked, and other
    // values are the credits shown: items 1 and 4 here.
    const Json record = {{"symbolRecord", {{"bg", {{"aSelectedItemList", {-1, 300, -1, -1, 500, -1, -1, -1, -1}}}}}}};
    EXPECT_FALSE(board->RebuildResponse(record, 1));  // no second-stage list
    EXPECT_FALSE(board->RebuildResponse(Json{{"symbolRecord", nullptr}}, 0));
    // Only types 0 and 1 name a stage, so any other type has to be refused as well.
    EXPECT_FALSE(board->RebuildResponse(record, 2));
    ASSERT_TRUE(board->RebuildResponse(record, 0));
    for (int i = 0; i < 9; ++i) {
        const bool picked = i == 1 || i == 4;
        EXPECT_EQ(board->_ChooseButtons[i]->interactable(), !picked) << i;
        EXPECT_EQ(AnimatorOf(i)->GetTrigger("out"), picked) << i;
    }
    EXPECT_EQ(TextOf(1), "300");
    EXPECT_EQ(TextOf(4), "500");
    // a pick beyond 32 bits is no pick (4294967596 would wrap to 300)
    for (int i = 0; i < 9; ++i) board->_ChooseButtons[i]->setInteractable(true);
    ASSERT_TRUE(board->RebuildResponse(
        Json::parse(R"({"symbolRecord": {"bg": {"aSelectedItemList": [-1, 4294967596, -1, -1, -1, -1, -1, -1, -1]}}})"),
        0));
    EXPECT_TRUE(board->_ChooseButtons[1]->interactable());
    // the random pick presses an enabled button only
    int pressed = -1;
    for (int i = 0; i < 9; ++i) board->_ChooseButtons[i]->onClick().AddListener([&pressed, i] { pressed = i; });
    // Leaving a single enabled button makes the random choice predictable.
    for (int i = 0; i < 9; ++i)
        if (i != 7) board->_ChooseButtons[i]->setInteractable(false);
    board->AutoChooseRound();
    EXPECT_EQ(pressed, 7);
    board->_ChooseButtons[7]->setInteractable(false);
    pressed = -1;
    // With no button enabled the call must return without pressing one.
    board->AutoChooseRound();
    EXPECT_EQ(pressed, -1);
}

TEST_F(RezarezidBoardTest, TheSceneChangeBooksTheCollectedWinOnceAndKeysFollowTheStagesLeft) {
    Build(1);
    auto main = std::make_shared<SlotModule_SlotsResponse>();
    main->CurrentScore = 100;
    main->TotalScore = 20;
    game->SlotModule_Response(main);
    Rezarezid_ChangeSceneEffect* change = nullptr;
    Rezarezid_BonusItemInit* init = nullptr;
    std::vector<platform::SceneObject*> keys;
    for (int i = 0; i < 3; ++i) keys.push_back(platform::SceneObject::Create("Key" + std::to_string(i)));
    auto* host = platform::SceneObject::Create("Change");
    change = host->AddComponent<Rezarezid_ChangeSceneEffect>();
    init = host->AddComponent<Rezarezid_BonusItemInit>();
    for (auto* k : keys) init->keySprite.push_back(k);
    // Empty names mean no effect to wait for, so Play finishes at once and the checks below need
    // no step.
    change->_changeEffectName = {"", ""};
    std::vector<int32_t> passed;
    change->_OnPass.AddListener([&](int32_t n) { passed.push_back(n); });
    change->AddScore(150);
    change->AddScore(50);
    change->NextSceneId = 1;
    change->Play();
    change->Play();
    // 100 + 150 + 50 = 300. The second Play finds nothing left to book, yet still passes on the
    // scene number.
    EXPECT_EQ(main->CurrentScore, 300);
    EXPECT_EQ(passed, (std::vector<int32_t>{1, 1}));
    change->AddScore(5);
    change->Play();
    // Only the 5 added since the last booking goes on top of 300.
    EXPECT_EQ(main->CurrentScore, 305);

    game->BonusGameTotalCount(3);
    init->CurrentStage = 1;
    bonus->TotalScore = 7;
    std::vector<int32_t> totals;
    init->_OnTotalWin.AddListener([&](int32_t t) { totals.push_back(t); });
    // Three games in total less stage 1 leaves two keys showing and the third hidden.
    init->Play(bonus);
    EXPECT_TRUE(keys[0]->activeSelf());
    EXPECT_TRUE(keys[1]->activeSelf());
    EXPECT_FALSE(keys[2]->activeSelf());
    // The total is the booked score 305, the main game's 20 and the bonus's 7, so 332.
    EXPECT_EQ(totals, std::vector<int32_t>{305 + 20 + 7});
}

}  // namespace
