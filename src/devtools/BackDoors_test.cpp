/*
 * Clicks through each kind of panel and reads back what was stored in the local backend. Build
 * loads a fresh scene holding an engine, a backend and one panel, and renews the fixture's
 * pointers, so a test can go through several panels in turn. Random windows are checked by the set
 * of codes they may hold, fixed ones cell by cell. The last two tests cover the event-raising
 * Dezur panel and the buttons from the local engine tools.
 */
#include "devtools/BackDoors.h"

#ifdef GLIX_TESTER_TOOLS

#include <gtest/gtest.h>

#include <set>

#include "devtools/LocalEngineTools.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "slot/core/DllSlotMachineBackend.h"
#include "slot/core/RandEngineProxy.h"

namespace {

using platform::Json;

// engine_, backend_ and code_ belong to the scene loaded last, so they have to be read again after
// another Build.
class BackDoorsTest : public platform::testing::EngineFixture {
  protected:
    // A scene with the engine (25 lines), a local-engine backend and a panel of class T.
    template <class T>
    T* Build(int32_t lines = 25) {
        T* panel = nullptr;
        LoadScene([&](platform::Scene&) {
            engine_ = platform::SceneObject::Create("Engine")->AddComponent<RandEngineProxy>();
            // The line count decides the bet per line in the base keys; 0 stands for an engine
            // that is not initialised.
            engine_->RandomEngine.max_line_num = lines;
            backend_ = platform::SceneObject::Create("Machine")->AddComponent<DllSlotMachineBackend>();
            platform::SceneObject* o = platform::SceneObject::Create("Panel");
            panel = o->AddComponent<T>();
            // The button group is a child object, so hiding it does not switch off the object that
            // carries the panel.
            panel->obj = platform::Ref<platform::SceneObject>(o->CreateChild("Buttons"));
            // Set directly, so the panel does not have to search the scene for a backend.
            panel->dll = platform::Ref<DllSlotMachineBackend>(backend_);
            code_ = o->CreateChild("Code")->AddComponent<platform::Text>();
        });
        Step();
        return panel;
    }
    static std::vector<int32_t> Roll(const Json& input, const char* key = "roll") {
        return input.at(key).get<std::vector<int32_t>>();
    }
    RandEngineProxy* engine_ = nullptr;
    DllSlotMachineBackend* backend_ = nullptr;
    platform::Text* code_ = nullptr;
};

TEST_F(BackDoorsTest, AMariPanelShowsStandsTheMachineStillAndStoresItsWindow) {
    auto* panel = Build<Radureride_TextBtn>();
    panel->BtnClick(7);
    EXPECT_TRUE(panel->obj->activeSelf());
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_TRUE(backend_->OpenTestMode);
    panel->BtnClick(2);
    EXPECT_FALSE(panel->obj->activeSelf());
    // a closing panel starts the machine again
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    const Json& input = backend_->InputData();
    EXPECT_EQ(input["bet_lines"], 25);
    EXPECT_EQ(input["bet_per_line"], 7);  // 180 div 25
    EXPECT_EQ(input["mg_setup_rate"], 0);
    EXPECT_EQ(Roll(input), (std::vector<int32_t>{7, 6, 5, 6, 7, 7, 6, 5, 6, 7, 7, 6, 5, 6, 7}));
    EXPECT_EQ(input["show_type"], 1);
    // Code 1 comes from the coin; 13, 0 and 3 to 10 come from getRank for the draws 0 to 9.
    const std::set<int32_t> secondCodes{1, 0, 13, 3, 4, 5, 6, 7, 8, 9, 10};
    ASSERT_EQ(Roll(input, "second_roll").size(), 15u);
    for (int32_t c : Roll(input, "second_roll")) EXPECT_TRUE(secondCodes.count(c)) << c;
    // an index without a meaning does nothing; hiding keeps the input
    const Json kept = input;
    // Neither index has a branch in the Mari panel, so test mode stays on from the earlier choice.
    panel->BtnClick(8);
    panel->BtnClick(-1);
    EXPECT_TRUE(backend_->OpenTestMode);
    panel->BtnClick(0);
    EXPECT_FALSE(backend_->OpenTestMode);
    EXPECT_EQ(backend_->InputData(), kept);
}

TEST_F(BackDoorsTest, AllSameTakesTheCodeFieldOrADrawAndKeepsTheInputOnAFieldThatIsNoNumber) {
    auto* panel = Build<DodirAdad_Backdoor>();
    panel->InputText = platform::Ref<platform::Text>(code_);
    struct Case {
        const char* field;
        bool stored;
    } cases[] = {{"7", true}, {"", true}, {"7x", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // A marker input, so that the failing field can be told from one that stored something.
        backend_->InputData(Json{{"before", 1}});
        code_->setText(c.field);
        panel->btnClick(4);
        // Holds for the field "7x" too: the panel closes with test mode on although nothing new is
        // stored.
        EXPECT_TRUE(backend_->OpenTestMode);
        const Json& input = backend_->InputData();
        if (!c.stored) {
            EXPECT_EQ(input, (Json{{"before", 1}}));
            continue;
        }
        const auto roll = Roll(input);
        EXPECT_EQ(roll, Roll(input, "second_roll"));
        EXPECT_EQ(input["show_type"], 3);
        // A set of one element means that all 15 cells hold the same code.
        EXPECT_EQ(std::set<int32_t>(roll.begin(), roll.end()).size(), 1u);
        if (*c.field)
            EXPECT_EQ(roll.front(), 7);
        else
            EXPECT_TRUE((std::set<int32_t>{0, 3, 4, 5, 6, 7, 8, 9}).count(roll.front()));
    }
}

TEST_F(BackDoorsTest, TheTitlesButtonsBuildTheirWindowsAndKeys) {
    // With no lines there is nothing to spread the 180 over, and the bet per line must come out as
    // 0.
    auto* ririzu = Build<RirizuRozuBackdoor>(0);
    ririzu->btnClick(4);
    EXPECT_TRUE(ririzu->obj->activeSelf());
    // Index 4 shows the panel, and showing stores nothing.
    EXPECT_TRUE(backend_->InputData().empty());
    ririzu->btnClick(7);
    EXPECT_EQ(backend_->InputData()["bet_per_line"], 0);  // the engine not initialised
    EXPECT_EQ(Roll(backend_->InputData(), "second_roll"), std::vector<int32_t>(15, 4));
    EXPECT_EQ(backend_->InputData()["sp_obj"], 4);

    auto* rerov = Build<RerovOriz_TestBtn>();
    rerov->BtnClick(3);
    EXPECT_EQ(Roll(backend_->InputData()), (std::vector<int32_t>{5, 0, 0, 0, 6, 7, 0, 6, 0, 6, 6, 0, 0, 6, 8}));
    EXPECT_EQ(backend_->InputData()["roll_type"], 12);
    // A door of 0 must be present as a key, not be left out as if it were absent.
    EXPECT_EQ(backend_->InputData()["door_obj"], 0);
    EXPECT_EQ(backend_->InputData()["count"], 7);
    EXPECT_EQ(backend_->InputData()["bet_per_line"], 8);  // 200 div 25
    rerov->BtnClick(5);
    // The door is the drawn code D, so the outer columns can be checked without knowing the draw:
    // each cell is 11 or that same code.
    const int32_t door = backend_->InputData()["door_obj"];
    const auto roll = Roll(backend_->InputData());
    for (int32_t r = 0; r < 3; ++r)
        for (int32_t c : {0, 4})
            EXPECT_TRUE(roll[static_cast<size_t>(r * 5 + c)] == 11 || roll[static_cast<size_t>(r * 5 + c)] == door);

    auto* razor = Build<Razorudi_TextBtn>();
    razor->btnClick(5);
    const auto all = Roll(backend_->InputData());
    for (int32_t r = 0; r < 3; ++r) {
        // Columns 0 and 4 share one code, whatever was drawn, and the three columns between them
        // are 0.
        EXPECT_EQ(all[static_cast<size_t>(r * 5)], all[static_cast<size_t>(r * 5 + 4)]);
        for (int32_t c = 1; c <= 3; ++c) EXPECT_EQ(all[static_cast<size_t>(r * 5 + c)], 0);
    }
    EXPECT_EQ(backend_->InputData()["wild_type"], 3);

    auto* zazer = Build<Zazer_TextBtn>();
    zazer->BtnClick(5);
    const auto z = Roll(backend_->InputData());
    for (int32_t c = 0; c < 5; ++c) EXPECT_EQ(z[static_cast<size_t>(c)], 0);
    for (int32_t c : {10, 12, 14}) EXPECT_EQ(z[static_cast<size_t>(c)], 13);
    // The cells that button 5 leaves random. Cells 5 to 7 are set to 5, and 10, 12 and 14 to 13.
    // The set has no 4, as GetRank skips it.
    for (int32_t c : {8, 9, 11, 13})
        EXPECT_TRUE((std::set<int32_t>{3, 5, 6, 7, 8, 9, 10}).count(z[static_cast<size_t>(c)]));
    EXPECT_EQ(backend_->InputData()["sp_obj"], 4);
    // The first index past the last button shows the panel again.
    zazer->BtnClick(6);
    EXPECT_TRUE(zazer->obj->activeSelf());

    // Built with 40 lines to prove that this panel ignores the engine's count and sends its own
    // 58.
    auto* deduzu = Build<DeduzuRE_TestBtn>(40);
    deduzu->BtnClick(2);
    EXPECT_EQ(backend_->InputData()["bet_lines"], 58);
    EXPECT_EQ(backend_->InputData()["bet_per_line"], 1);
    EXPECT_EQ(backend_->InputData()["type"], 1);
    EXPECT_EQ(backend_->InputData()["dfdc_jp_game"], (Json{{"dfdc_prize_type", 1}}));
}

TEST_F(BackDoorsTest, TheDezurPanelRaisesTheLastSwitchOnAndTheNoWinButtonTheSameWindow) {
    EgyptBgBackDoor* dezur = nullptr;
    std::vector<platform::Toggle*> toggles;
    LoadScene([&](platform::Scene&) {
        dezur = platform::SceneObject::Create("Dezur")->AddComponent<EgyptBgBackDoor>();
        for (int i = 0; i < 3; ++i) {
            toggles.push_back(platform::SceneObject::Create("T" + std::to_string(i))->AddComponent<platform::Toggle>());
            dezur->_toggles.push_back(platform::Ref<platform::Toggle>(toggles.back()));
        }
    });
    std::vector<Json> raised;
    dezur->_OnInputData.AddListener([&](const Json& j) { raised.push_back(j); });
    // No switch is on yet, so the initial -1 is raised.
    dezur->SelectTestResult(true);
    toggles[0]->setIsOn(true);
    toggles[2]->setIsOn(true);
    // Switches 0 and 2 are on and the later one wins, giving 2. The call with false after it
    // raises nothing, so two events are expected in all.
    dezur->SelectTestResult(true);
    dezur->SelectTestResult(false);
    EXPECT_EQ(raised, (std::vector<Json>{Json{{"result", -1}}, Json{{"result", 2}}}));

    // Loads a new scene just for its backend; the panel itself is not used.
    auto* none = Build<RodoZadudiBackdoor>();
    (void)none;
    NoScoreBtn* noScore = platform::SceneObject::Create("NoScore")->AddComponent<NoScoreBtn>();
    noScore->dll = platform::Ref<DllSlotMachineBackend>(backend_);
    noScore->NoScore();
    const Json first = backend_->InputData();
    // Pressed twice to show that the window is fixed: a random one would be likely to differ from
    // the first.
    noScore->NoScore();
    EXPECT_EQ(backend_->InputData(), first);
    EXPECT_EQ(Roll(first), (std::vector<int32_t>{3, 4, 5, 6, 7, 3, 4, 5, 6, 7, 3, 4, 5, 6, 7}));
}

TEST_F(BackDoorsTest, ATestButtonWrapsItsShortcutDataAndAMissingResultKeepsTheInput) {
    Build<RodoZadudiBackdoor>();
    TestBtn* test = platform::SceneObject::Create("Test")->AddComponent<TestBtn>();
    test->dll = platform::Ref<DllSlotMachineBackend>(backend_);
    TestBtn::RollData r;
    r.ResultName = "Feature";
    r.Rolls = {{{1, 2, 3}}};
    r.OtherInputs = {{"count", 5, {}, false, {}}};
    // The keys are nested from the inside out: the first, k1, wraps the data directly and the
    // last, k2, is outermost.
    r.Keys = {"k1", "k2"};
    test->rollDatas = {r};
    // Button 0 only hides, so the entries of rollDatas start at button 1.
    test->btnClick(0);
    EXPECT_FALSE(backend_->OpenTestMode);
    test->btnClick(1);
    EXPECT_TRUE(backend_->OpenTestMode);
    const Json S = {{"count", 5}, {"roll", Json::array({Json{{"symbol", {1, 2, 3}}}})}};
    EXPECT_EQ(backend_->InputData()["shortcut_data"], (Json{{"k2", Json{{"k1", S}}}}));
    EXPECT_EQ(backend_->InputData()["bet_rate"], 1.0f);
    const Json kept = backend_->InputData();
    // InputResult counts from 0, and with one entry both 1 and -1 are out of range. Each returns
    // false and leaves the input as it was.
    EXPECT_FALSE(test->InputResult(1));
    EXPECT_FALSE(test->InputResult(-1));
    EXPECT_EQ(backend_->InputData(), kept);
}

}  // namespace

#endif  // GLIX_TESTER_TOOLS
