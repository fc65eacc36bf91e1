/*
 * Checks the choice screen from the click to its effects: the events raised, the main-game
 * response, the stored wild and the looks of the buttons. Build sets up a fresh scene for a
 * backend and a controller type, and its listeners write each event into one shared list, so a
 * test can compare both content and order. Tests that loop over cases build again for each case
 * and must clear what outlives a scene, such as that list, the stored record and the queued engine
 * answers. The last test stands apart and counts the events of the two select-finish components.
 */
#include "titles/choice_rows/dedidazu/DEDIDAZUButtonController.h"

#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "slot/core/GameProxy.h"
#include "slot/core/LocalRandEngine.h"
#include "slot/core/SlotCoreTestSupport.h"
#include "titles/choice_rows/dedidazu/ChoiceSteps.h"
#include "titles/choice_rows/dedidazu/ChoiceTestSupport.h"
#include "titles/choice_rows/dedidazu/SelectFinish.h"
#include "titles/choice_rows/dedidazu/WildChangeTexture.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_ButtonController.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_SelectFinish.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_WildChangeTexture.h"

namespace {

using SlotModule::DEDIDAZUButtonController;
using SlotModule::VazoZezoZezovi_ButtonController;

std::shared_ptr<platform::Sprite> ChoiceButtonSprite(const std::string& name) {
    return platform::Sprite::Create(name, 10, 10);
}

// A choice screen with five buttons (each with background, picture and number below it) under "Buttons",
// on a machine of the given backend, and the game state's main-game result with one feature result.
class ChoiceButtonTest : public slot_test::SlotCoreFixture {
  protected:
    void SetUp() override { PlayerPrefsUtility::uid = "9"; }
    void TearDown() override {
        // The uid is static, so without this it would carry over into later tests.
        PlayerPrefsUtility::uid.clear();
        SlotCoreFixture::TearDown();
    }

    // Works for both controller types because they share the field names used here. Both wild
    // keepers are put in the scene, so either controller finds its own. The scene owns the
    // returned controller, so a pointer from an earlier Build must not be used after the next one.
    template <class Controller>
    Controller* Build(BackendType backend) {
        Controller* controller = nullptr;
        auto anim = choice_test::TriggerKeepingController();
        BuildMachine([&](platform::Scene& s, SlotsMachine* m) {
            m->_BackendType = backend;
            game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            s.CreateObject("Wild")->AddComponent<SlotModule::WildChangeTexture>();
            s.CreateObject("VazoWild")->AddComponent<SlotModule::VazoZezoZezovi_WildChangeTexture>();
            auto* root = s.CreateObject("Buttons");
            // The controller is added before its buttons exist, so the setup relies on Awake
            // walking the children only after this callback has returned.
            controller = root->AddComponent<Controller>();
            controller->ButtonIndexTimes = {5, 8, 10, 15, 20};
            platform::SceneObject::Create("Title", root->transform());  // no button: not a choice
            for (int i = 0; i < 5; ++i) {
                auto* b = platform::SceneObject::Create("B" + std::to_string(i), root->transform());
                b->AddComponent<platform::Image>();
                b->AddComponent<platform::Button>();
                b->AddComponent<platform::Animator>()->setRuntimeAnimatorController(anim);
                // The order of the parts matters: the walk tells background, picture and number
                // apart by child position, not by name.
                for (const char* part : {"Background", "Image", "Number"}) {
                    auto* p = platform::SceneObject::Create(part, b->transform());
                    p->AddComponent<platform::Image>();
                    p->AddComponent<platform::Animator>()->setRuntimeAnimatorController(anim);
                }
            }
            // Both listeners append to the same list, which lets a test see that the request comes
            // before the finish.
            controller->_CallAPI.AddListener([this](int32_t n) { events.push_back("api " + std::to_string(n)); });
            controller->_OnFinish.AddListener([this] { events.push_back("finish"); });
        });
        auto main = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        main->FeatureGameResult.resize(1);
        // Feature 7 with 1 spin matches nothing a choice writes in these tests, so finding both
        // unchanged proves that the result was left alone.
        main->FeatureGameResult[0].FeatureID = 7;
        main->FeatureGameResult[0].PlayTimes = 1;
        SlotModule::SCRIPT_DATA_ST first;
        // These two bet values come back in the engine input that the local-engine test expects.
        first.bet_lines = 25;
        first.bet_per_line = 40;
        main->SCRIPT_DATA_ST = {first};
        // The response is set after the scene is built, which is early enough because the
        // controller asks for it only when a choice is made.
        game->SlotModule_Response(main);
        return controller;
    }
    // A missing record reads as 0, the same as a record in which no wild was chosen.
    static int32_t StoredWild() {
        auto d = PlayerPrefsUtility::LoadData<SlotModule::DedidazuData>("DedidazuData");
        return d ? d->WildIndex : 0;
    }
    static platform::Animator* AnimatorOf(const platform::Ref<platform::SceneObject>& o) {
        return o->GetComponent<platform::Animator>();
    }

    GameProxy* game = nullptr;
    std::vector<std::string> events;
};

// Clicks button 2 on each backend. On the server path the result becomes feature 1 with
// ButtonIndexTimes[2] = 10 spins, and wild 2 + 1 = 3 is stored.
TEST_F(ChoiceButtonTest, TheChoiceByBackend) {
    struct Case {
        const char* name;
        BackendType backend;
        std::vector<std::string> events;
        int32_t featureId, playTimes, stored;
    };
    // Without an engine answer (none is registered here) the local-engine path keeps the spin's feature.
    const Case cases[] = {
        {"server", BackendType::Server, {"api 3", "finish"}, 1, 10, 3},
        {"local engine", BackendType::Dll, {"finish"}, 7, 1, 3},
        {"client random", BackendType::Clinet, {}, 7, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The record outlives the scene: without this the 3 stored by the local-engine case would
        // still be there when the client case expects 0.
        PlayerPrefsUtility::Delete("DedidazuData");
        events.clear();
        auto* controller = Build<DEDIDAZUButtonController>(c.backend);
        // Five and not six shows that the child without a button was passed over; the assert also
        // guards the indexing below.
        ASSERT_EQ(controller->_Button.size(), 5u);
        // Raising the button's own event, not calling the listener directly, also tests the hook
        // made in Awake.
        controller->_ButtonClick[2]->onClick().Invoke();
        EXPECT_EQ(events, c.events);
        const auto& feature = game->SlotModule_Response()->FeatureGameResult[0];
        EXPECT_EQ(feature.FeatureID, c.featureId);
        EXPECT_EQ(feature.PlayTimes, c.playTimes);
        EXPECT_EQ(StoredWild(), c.stored);
        // the buttons' looks change on every backend
        for (size_t i = 0; i < 5; ++i) {
            // The chosen button is locked along with the others, so the loop makes no exception
            // for index 2.
            EXPECT_FALSE(controller->_ButtonClick[i]->interactable());
            EXPECT_EQ(AnimatorOf(controller->_Button[i])->GetTrigger(i == 2 ? "Select" : "Small"), true) << i;
        }
        // a second choice before Idle changes nothing
        controller->_ButtonClick[4]->onClick().Invoke();
        controller->AutoSelect();
        EXPECT_EQ(events, c.events);
    }
}

// Only an answer with a usable first feature changes the result: of the two entries in the first
// row, times 12 and id 1 are taken and 99 is ignored. An id without times is not taken either, so
// the feature stays 7 with 1 spin.
TEST_F(ChoiceButtonTest, TheLocalEngineAnswersTheChosenFreeGame) {
    struct Case {
        const char* name;
        const char* answer;  // nullptr: nothing queued
        int32_t featureId, playTimes;
    };
    const Case cases[] = {
        {"answered", R"({"prize": {"feature": [{"times": 12, "id": 1}, {"times": 99, "id": 2}]}})", 1, 12},
        {"no feature list", R"({"prize": {}})", 7, 1},
        {"no times", R"({"prize": {"feature": [{"id": 1}]}})", 7, 1},
        {"not JSON", "prize", 7, 1},
        {"no answer", nullptr, 7, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the inputs and answers of the row before, which the count of exactly one input
        // below depends on.
        StandInRandEngine::Reset();
        if (c.answer) StandInRandEngine::Queue(SlotModule::kChoiceEngineFunction, c.answer);
        events.clear();
        auto* controller = Build<DEDIDAZUButtonController>(BackendType::Dll);
        // Must be set before the pick, because ClickButtonListener calls the engine at once and
        // the result is read right after it.
        engine->_libRandEngineClassName = StandInRandEngine::kClassName;
        controller->ClickButtonListener(2);
        const auto& feature = game->SlotModule_Response()->FeatureGameResult[0];
        EXPECT_EQ(feature.FeatureID, c.featureId);
        EXPECT_EQ(feature.PlayTimes, c.playTimes);
        EXPECT_EQ(events, std::vector<std::string>{"finish"});  // the choice ends either way, with no request
        EXPECT_EQ(StoredWild(), 3);
        EXPECT_EQ(SlotModule::WildChangeTexture::Instance()->Wild, 3);
        if (c.answer) {
            const auto& inputs = StandInRandEngine::Inputs(SlotModule::kChoiceEngineFunction);
            ASSERT_EQ(inputs.size(), 1u);
            // Comparing parsed JSON leaves key order and spacing free. The wild_index is the
            // picked button plus one, 2 + 1 = 3.
            EXPECT_EQ(platform::Json::parse(inputs[0]), (platform::Json{{"mg_setup_rate", 0},
                                                                        {"mg_setup_rate_type", 0},
                                                                        {"bet_lines", 25},
                                                                        {"bet_per_line", 40},
                                                                        {"wild_index", 3}}));
        }
    }
    // Keeps answers queued here from reaching other tests.
    StandInRandEngine::Reset();
}

// Uses the client backend because there a pick changes looks only, with no request, engine call or
// stored wild to set up.
TEST_F(ChoiceButtonTest, NotChosenButtonsShowTheirDarkLookUntilIdle) {
    auto* c = Build<DEDIDAZUButtonController>(BackendType::Clinet);
    c->_BlackBackGround = ChoiceButtonSprite("darkBack");
    c->_NormalBackGround = ChoiceButtonSprite("back");
    // Each name carries its index, so a picture put on the wrong button would show in the
    // comparison. The normal number list is left empty on purpose for the check after Idle.
    for (int i = 0; i < 5; ++i) {
        c->_BlackImage.push_back(ChoiceButtonSprite("darkImage" + std::to_string(i)));
        c->_BlackNumber.push_back(ChoiceButtonSprite("darkNumber" + std::to_string(i)));
        c->_NormalImage.push_back(ChoiceButtonSprite("image" + std::to_string(i)));
    }
    c->ClickButtonListener(1);
    auto spriteOf = [](const platform::Ref<platform::SceneObject>& o) {
        auto s = o->GetComponent<platform::Image>()->sprite();
        return s ? s->name() : std::string("none");
    };
    EXPECT_EQ(spriteOf(c->_Background[0]), "darkBack");
    EXPECT_EQ(spriteOf(c->_Image[3]), "darkImage3");
    EXPECT_EQ(spriteOf(c->_Number[4]), "darkNumber4");
    // No picture was set on this object during Build, so "none" means the pick did not write a
    // dark one to it.
    EXPECT_EQ(spriteOf(c->_Image[1]), "none");  // the chosen one keeps its look
    EXPECT_FALSE(AnimatorOf(c->_Image[3])->enabled());
    // The trigger goes to the parts of the chosen button as well as to the button itself.
    EXPECT_TRUE(AnimatorOf(c->_Image[1])->GetTrigger("Select"));

    c->Idle();
    EXPECT_EQ(spriteOf(c->_Background[0]), "back");
    EXPECT_EQ(spriteOf(c->_Image[3]), "image3");
    EXPECT_EQ(spriteOf(c->_Number[4]), "none");  // no normal number pictures given
    EXPECT_TRUE(AnimatorOf(c->_Image[3])->enabled());
    EXPECT_TRUE(c->_ButtonClick[3]->interactable());
    EXPECT_TRUE(AnimatorOf(c->_Button[0])->GetTrigger("Idle"));
    // Idle has reopened the row, so this second pick is accepted where it would otherwise be
    // ignored.
    c->ClickButtonListener(0);
    EXPECT_TRUE(c->Chosen());
}

// Fixed seeds make each draw repeatable. Every seed checks the range of the pick and that the
// spins written belong to the button announced.
TEST_F(ChoiceButtonTest, AutoSelectPicksOneOfTheFiveButtons) {
    for (int seed = 0; seed < 30; ++seed) {
        SCOPED_TRACE(seed);
        platform::Random::InitState(seed);
        auto* c = Build<DEDIDAZUButtonController>(BackendType::Server);
        events.clear();
        c->AutoSelect();
        ASSERT_EQ(events.size(), 2u);
        // Skips the four characters of "api ", so "api 4" gives 4, and the spins must then be
        // ButtonIndexTimes[3] = 15.
        const int n = std::stoi(events[0].substr(4));
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 5);
        EXPECT_EQ(game->SlotModule_Response()->FeatureGameResult[0].PlayTimes,
                  c->ButtonIndexTimes[static_cast<size_t>(n - 1)]);
    }
}

// Runs the other controller through the same three backends. It is read back through the same
// record name, so the record must be deleted between cases here too.
TEST_F(ChoiceButtonTest, VazoZezoZezoviChoosesItsKindTheSameWay) {
    struct Case {
        const char* name;
        BackendType backend;
        std::vector<std::string> events;
        int32_t stored;
    };
    const Case cases[] = {{"server", BackendType::Server, {"api 3", "finish"}, 3},
                          {"local engine", BackendType::Dll, {"finish"}, 3},
                          {"client random", BackendType::Clinet, {}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefsUtility::Delete("DedidazuData");
        events.clear();
        auto* controller = Build<VazoZezoZezovi_ButtonController>(c.backend);
        ASSERT_EQ(controller->_Button.size(), 5u);
        controller->_ButtonClick[2]->onClick().Invoke();
        controller->AutoSelect();  // ignored after the choice
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(StoredWild(), c.stored);
        // The looks are checked on the background's animator: triggered on the chosen button,
        // switched off on another until Idle.
        EXPECT_TRUE(AnimatorOf(controller->_Background[2])->GetTrigger("Select"));
        EXPECT_FALSE(AnimatorOf(controller->_Background[0])->enabled());
        controller->Idle();
        EXPECT_TRUE(AnimatorOf(controller->_Background[0])->enabled());
        EXPECT_TRUE(controller->_ButtonClick[0]->interactable());
    }
}

// One component adds 1 and the other 10, so each digit of a total counts one component's events
// and neither can hide a fault of the other.
TEST_F(ChoiceButtonTest, SelectFinishRaisesTheFirstFinishOnce) {
    SlotModule::SelectFinish* d = nullptr;
    SlotModule::VazoZezoZezovi_SelectFinish* v = nullptr;
    LoadScene([&](platform::Scene& s) {
        d = s.CreateObject("D")->AddComponent<SlotModule::SelectFinish>();
        v = s.CreateObject("V")->AddComponent<SlotModule::VazoZezoZezovi_SelectFinish>();
    });
    int first = 0, later = 0;
    d->_OnFirstFinish.AddListener([&] { ++first; });
    d->_OnFinish.AddListener([&] { ++later; });
    v->_OnFirstFinish.AddListener([&] { first += 10; });
    v->_OnFinish.AddListener([&] { later += 10; });
    for (int i = 0; i < 3; ++i) {
        d->SelectFreeGame();
        v->SelectFreeGame();
    }
    // Of three calls on each component only the first raises _OnFirstFinish: 1 + 10.
    EXPECT_EQ(first, 11);
    // The two remaining calls raise _OnFinish instead: 2 × 1 + 2 × 10.
    EXPECT_EQ(later, 22);
}

}  // namespace
