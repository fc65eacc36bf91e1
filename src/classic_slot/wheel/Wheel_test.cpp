// The classic wheel: the stored bonus rows, the ring and small-slot backends that replay them, the light's
// run, the prizes and the score check, the round counting of the round loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>

#include "classic_slot/bonus/BonusGameProxy.h"
#include "classic_slot/core/Linelegacy.h"
#include "classic_slot/core/Symbol.h"
#include "classic_slot/wheel/ClassicSceneUtilities.h"
#include "classic_slot/wheel/WheelBackends.h"
#include "classic_slot/wheel/WheelBonusGameController.h"
#include "classic_slot/wheel/WheelMachines.h"
#include "classic_slot/wheel/WheelPrizePlayers.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/EffectState.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/RectTransform.h"
#include "scenes/PoolTemplates.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_SlotParameters.h"

namespace {

using platform::Json;

// A wheel scene of game `gameId`: the game state, the bonus rows, a ring of six grids (Three, Lucky,
// Three, Five, Seven, Five; the coin grids pay 2, 5 and 10 times the bet) and a one-reel small slot.
class WheelTest : public platform::testing::EngineFixture {
  protected:
    // Must run before a test touches the pointers below, which stay null until then. The settings
    // are filled first and then handed to the scene's components as shared pointers, so a test can
    // still change mary, keys or small afterwards and the components see the change.
    void Build(const std::string& gameId = "1004") {
        // The order of this ring fixes the numbers the tests expect: Three stands on grids 0 and
        // 2, Lucky on 1, Five on 3 and 5, Seven on 4. Two ranks have two grids, so a stop on them
        // is a choice; the other two leave just one.
        mary = std::make_shared<MaryParameter>();
        const SymbolRank ring[] = {SymbolRank::Three, SymbolRank::Lucky, SymbolRank::Three,
                                   SymbolRank::Five,  SymbolRank::Seven, SymbolRank::Five};
        const std::pair<SymbolRank, Reflection> kinds[] = {{SymbolRank::Three, {ReflectionType::WinPrize, 2, 0}},
                                                           {SymbolRank::Five, {ReflectionType::WinPrize, 5, 0}},
                                                           {SymbolRank::Seven, {ReflectionType::WinPrize, 10, 0}},
                                                           {SymbolRank::Lucky, {ReflectionType::Lucky, 0, 0}}};
        for (const auto& [rank, reflection] : kinds) {
            WheelSymbolIdentity id;
            id._Rank = rank;
            id._Reflection = reflection;
            mary->_SymbolIdentities.push_back(id);
        }
        // Both directions of the link are written together: the grid gets its rank and its own
        // index, and the identity of that rank collects the index, so Five ends with {3, 5}. A
        // ring changed on one side only would send the light to a grid whose rank pays something
        // else.
        for (int32_t g = 0; g < 6; ++g) {
            mary->_IndexAndPosition.push_back({ring[g], {0, 0}, g, ""});
            for (auto& id : mary->_SymbolIdentities)
                if (id._Rank == ring[g]) id._GridIndex.push_back(g);
        }
        keys = std::make_shared<SymbolRankParameter>();
        // The same map serves the ring backend and the small slot's backend: lamps use "3", "5",
        // "7" and "L", the roll keys "a" and "b". A key such as "zz" is absent on purpose, for the
        // case of a roll the map does not know.
        keys->_ServerSymbolRank = {{"3", SymbolRank::Three}, {"5", SymbolRank::Five}, {"7", SymbolRank::Seven},
                                   {"L", SymbolRank::Lucky}, {"a", SymbolRank::King}, {"b", SymbolRank::Queen}};
        LoadScene([this, gameId](platform::Scene& s) {
            platform::SceneObject* m = s.CreateObject("Slots");
            slotsBackend = m->AddComponent<WheelSlotsMachineBackend>();
            slotsBackend->_SymbolRankParameter = keys;
            slots = m->AddComponent<WheelSlotsMachine>();
            auto id = std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>();
            id->GameId(gameId);
            slots->_SlotModule_SlotMachineParameter = id;
            small = std::make_shared<SlotsMachineParameter>();
            small->_ReelCount = 1;
            small->_ReelSymbolCount = 3;
            // One strip of five cells for a window of three. Only the first cell has an attachment
            // rank (Two), which makes it recognisable after the strip is rotated and its rank is
            // overwritten.
            small->_ReelRanks = {{0,
                                  0,
                                  {{SymbolRank::One, SymbolRank::Two},
                                   {SymbolRank::Two, {}},
                                   {SymbolRank::Three, {}},
                                   {SymbolRank::Four, {}},
                                   {SymbolRank::Five, {}}}}};
            slots->_SlotsMachineParameter = small;
            game = s.CreateObject("Game")->AddComponent<GameProxy>();
            bonus = s.CreateObject("Bonus")->AddComponent<BonusGameProxy>();
            // The backend and the machine share the object "Wheel"; later tests add their prize,
            // score and round components to this same object through Find("Wheel").
            platform::SceneObject* w = s.CreateObject("Wheel");
            backend = w->AddComponent<WheelBackend>();
            backend->_SymbolRankParameter = keys;
            wheel = w->AddComponent<WheelMachine>();
            wheel->MaryParameter = mary;
        });
        Step();
    }
    // A "1004" bonus object of rows {lamp, lamp multiplier, roll multiplier}, at bet 100.
    static Json Rows1004(std::initializer_list<std::tuple<const char*, double, double>> rows) {
        // Each win follows from the multiplier at bet 100: {"5", 5, 0} gives a lamp win of 500 and
        // a row win of 500, {"L", 0, 15} a roll win of 1500. "times" is the number of rows, so the
        // object agrees with itself unless a test changes it.
        Json data = Json::array();
        for (const auto& [lamp, lampMulti, rollMulti] : rows)
            data.push_back({{"curLamp", lamp},
                            {"lampPrize", {{"multi", lampMulti}, {"win", lampMulti * 100}}},
                            {"rollPrize", {{"multi", rollMulti}, {"win", rollMulti * 100}}},
                            {"win", (lampMulti + rollMulti) * 100}});
        return {{"gameNo", 0}, {"times", rows.size()}, {"bgWin", 0}, {"data", data}};
    }
    // Sends one ring request at bet 100 and returns the filled record. The check that the answer
    // is this very record also proves that the callback has run by the time Request returns, so
    // callers can read the result without advancing time.
    std::shared_ptr<WheelResponse> Ring(BackendType type) {
        auto record = std::make_shared<WheelResponse>();
        record->Bet = 100;
        std::shared_ptr<WheelResponse> answered;
        backend->Request(
            {0, 0, 0}, record, [&](std::shared_ptr<WheelResponse> r) { answered = r; }, type);
        EXPECT_EQ(answered, record);
        return record;
    }

    // An effect pool of the named lights and effects, in a scene of its own: each is lit from its play,
    // may play "Win", and "FadeOut" (trigger or state) ends it and returns it to the pool. A name in
    // `once` plays for 0.4 s and ends by itself; one in `endless` never ends.
    void Pool(const std::vector<std::string>& names, const std::vector<std::string>& once = {},
              const std::vector<std::string>& endless = {}) {
        // The controllers below name EffectStateEnter, EffectState and EffectStateExit as state
        // behaviours, so these are registered before the JSON is read.
        RegisterEffectStateBehaviours();
        // The pooled light: after 0.4 s "Lit" passes to the looping "Shown", and the FadeOut
        // trigger leaves either of them. "FadeOut" lasts 0.1 s, and its exit behaviour is what
        // reports the effect's end. "Win" has no transition out, so once played it stays until
        // another state is played directly.
        auto controller = platform::AnimatorController::FromJsonText(R"({"name": "Light",
          "parameters": [{"name": "FadeOut", "type": "Trigger"}],
          "layers": [{"defaultState": "Lit", "states": [
            {"name": "Lit", "length": 0.4, "behaviours": [{"type": "EffectStateEnter"}],
             "transitions": [{"to": "FadeOut", "conditions": [{"parameter": "FadeOut"}]},
                             {"to": "Shown", "hasExitTime": true, "exitTime": 1}]},
            {"name": "Shown", "length": 1, "loop": true,
             "transitions": [{"to": "FadeOut", "conditions": [{"parameter": "FadeOut"}]}]},
            {"name": "Win", "length": 1, "loop": true},
            {"name": "FadeOut", "length": 0.1, "behaviours": [{"type": "EffectStateExit"}],
             "transitions": [{"to": "Dark", "hasExitTime": true, "exitTime": 1}]},
            {"name": "Dark", "length": 1, "loop": true}]}]})");
        // Here start and end are reported by one behaviour on the 0.4 s state, so the effect stops
        // without a trigger. The prize tests add this 0.4 to the time they expect a prize to take.
        auto single = platform::AnimatorController::FromJsonText(R"({"name": "Once",
          "layers": [{"defaultState": "Lit", "states": [
            {"name": "Lit", "length": 0.4, "behaviours": [{"type": "EffectState"}],
             "transitions": [{"to": "Dark", "hasExitTime": true, "exitTime": 1}]},
            {"name": "Dark", "length": 1, "loop": true}]}]})");
        // This state loops, has no transition and carries only the enter behaviour, so no end is
        // ever reported. It serves to show that a waiting prize gives up at its limit.
        auto still = platform::AnimatorController::FromJsonText(R"({"name": "Still",
          "layers": [{"defaultState": "Lit", "states": [
            {"name": "Lit", "length": 1, "loop": true, "behaviours": [{"type": "EffectStateEnter"}]}]}]})");
        // Loaded additively, so the scene made by Build stays and its components remain valid
        // beside the pool.
        LoadScene(
            [&](platform::Scene& s) {
                platform::SceneObject* pool = s.CreateObject("EffectPool");
                pool->AddComponent<EffectPool>();
                auto in = [](const std::vector<std::string>& list, const std::string& name) {
                    return std::find(list.begin(), list.end(), name) != list.end();
                };
                std::vector<std::string> all = names;
                all.insert(all.end(), once.begin(), once.end());
                all.insert(all.end(), endless.begin(), endless.end());
                for (const auto& name : all) {
                    // A name listed in both lists would be taken as endless, since that list is
                    // asked first; names in neither get the light that fades on its trigger.
                    auto c = in(endless, name) ? still : in(once, name) ? single : controller;
                    scenes::AddPoolTemplate(pool->transform(), name, [c](platform::SceneObject& root) {
                        platform::EnsureRectTransform(root);
                        root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(c);
                        auto* effect = root.AddComponent<AnimationEffect>();
                        // Stopping and returning to the pool are two steps: the controller reports
                        // the end, and this listener despawns the effect. Without it a finished
                        // effect would stay under the effects' root and still be counted by Shown.
                        effect->_OnStopEffect.AddPersistentListener(effect,
                                                                    [](AnimationEffect& e, Effect*) { e.Despawn(); });
                    });
                }
                // The effects play under a root apart from the pool's object, so the templates
                // kept in the pool are not mistaken for effects on show.
                effectRoot = platform::EnsureRectTransform(*s.CreateObject("Effects"));
            },
            "Pool", platform::LoadSceneMode::Additive);
        Step();
    }
    // The names of the active effects under the effects' root ("<template>(Clone)").
    std::vector<std::string> Shown() const {
        // The names come in the order of the hierarchy, which depends on when each effect was
        // placed. A test that expects several effects sorts them before it compares.
        std::vector<std::string> names;
        for (Effect* e : effectRoot->sceneObject()->GetComponentsInChildren<Effect>()) names.push_back(e->name());
        return names;
    }
    static std::string State(Effect* effect) {
        // A null effect fails the cast too, so an empty text covers no effect, an effect of
        // another kind and one without an animator. A question mark means that an animator plays,
        // but none of the four states asked for, for example "Dark".
        auto* animated = dynamic_cast<AnimationEffect*>(effect);
        if (!animated || !animated->Animator()) return "";
        for (const char* name : {"Lit", "Shown", "Win", "FadeOut"})
            if (animated->Animator()->GetCurrentAnimatorStateInfo(0).IsName(name)) return name;
        return "?";
    }

    // Stays null until Pool has run; a test that shows effects calls Pool before it hands this
    // root to a player or calls Shown.
    platform::Transform* effectRoot = nullptr;
    std::shared_ptr<MaryParameter> mary;
    std::shared_ptr<SymbolRankParameter> keys;
    std::shared_ptr<SlotsMachineParameter> small;
    // Plain pointers to components that belong to their scene objects: nothing here frees them,
    // and they hold only while the scene loaded by Build does.
    WheelSlotsMachineBackend* slotsBackend = nullptr;
    WheelSlotsMachine* slots = nullptr;
    GameProxy* game = nullptr;
    BonusGameProxy* bonus = nullptr;
    WheelBackend* backend = nullptr;
    WheelMachine* wheel = nullptr;
};

TEST_F(WheelTest, TheRingRequestStopsOnAGridOfTheRowsLampAndMovesThe1004PointerUnlessLucky) {
    Build();
    // Three rows that cover the ways a lamp can fall: "5" has two grids to choose from, "L" pays
    // through the small slot's roll, and "7" has a single grid.
    ASSERT_TRUE(bonus->SetBonusServerData(Rows1004({{"5", 5, 0}, {"L", 0, 15}, {"7", 10, 0}}), "1004"));
    auto& rows = bonus->RovuziziBonusGameData();
    // The first row reads lamp "5", so grid 3 or 5, 5 x 100 = 500, and the pointer goes from 0 to
    // 1. The Lucky row gives 15 x 100 = 1500 but leaves the pointer on 1, because the small slot
    // still has to play its roll. The last row moves it to 3, one past the end.
    struct Case {
        int32_t pointer;
        std::vector<int32_t> grids;  // where the light may stop
        double server;
        int32_t pointerAfter;
    } cases[] = {{0, {3, 5}, 500, 1}, {1, {1}, 1500, 1}, {2, {4}, 1000, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        // Set by hand for each case, since the Lucky row does not move the pointer on by itself
        // and the third case would otherwise read the second row again.
        rows.SingleDataIndex = c.pointer;
        auto r = Ring(BackendType::Server);
        EXPECT_NE(std::find(c.grids.begin(), c.grids.end(), r->WindowTargetIndex), c.grids.end());
        EXPECT_EQ(r->ServerTotalScore, c.server);
        // The server's figure is kept apart from the record's own total, which is still 0 here:
        // the request books nothing, it only tells what the score check will later compare with.
        EXPECT_EQ(r->TotalScore, 0);
        EXPECT_EQ(rows.SingleDataIndex, c.pointerAfter);
        // The index of the row just served stays readable after the pointer has moved on, so later
        // steps of the round can still find their row.
        EXPECT_EQ(bonus->NowBonusGameIndex(), c.pointer);
    }
    // a local request keeps the editor's target (-1: drawn) and has no server figure
    backend->_TargetIndex = -1;
    // With an even draw over six grids the chance that 300 draws miss a given grid is (5/6)^300,
    // about 2 in 10^24, so the check on six distinct grids below does not fail by bad luck.
    std::map<int32_t, int32_t> drawn;
    for (int i = 0; i < 300; ++i) {
        auto r = Ring(BackendType::Clinet);
        EXPECT_EQ(r->ServerTotalScore, 0);
        ++drawn[r->WindowTargetIndex];
    }
    EXPECT_EQ(drawn.size(), 6u);
    // an id that is none of the three wheels: no row, a drawn grid
    EXPECT_EQ(backend->SetBonusSlotWheelRank("1002"), -1);
}

TEST_F(WheelTest, A1004RollIsShownAsSpinsTakingItsMultiplierDownToAnExit) {
    Build();
    auto& rows = bonus->RovuziziBonusGameData();
    // What a spin showing each rank takes off the row's multiplier. A roll of 35 can thus be shown
    // as 20, 10 and 5 before the exit.
    const std::map<SymbolRank, float> cut{{SymbolRank::King, 20}, {SymbolRank::Queen, 10}, {SymbolRank::Jack, 5}};
    // Shown and multi differ where a remainder is smaller than the least cut: 7 shows one spin of
    // 5 and leaves 2, which no rank can show, and 3 shows nothing at all. Both rows must still
    // reach the exit.
    struct Case {
        float multi;
        float shown;  // what the non-exit spins add up to
    } cases[] = {{35, 35}, {5, 5}, {0, 0}, {7, 5}, {3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multi);
        // The second row gives the pointer somewhere to go: it must stand on 0 while spins remain
        // and move to 1 with the exit.
        ASSERT_TRUE(bonus->SetBonusServerData(Rows1004({{"L", 0, c.multi}, {"5", 5, 0}}), "1004"));
        float shown = 0;
        int spins = 0;
        // The bound turns a countdown that never ends into a failed check rather than a test that
        // hangs. The longest case needs far fewer spins than 20.
        for (; spins < 20; ++spins) {
            auto window = slotsBackend->SetBonusSlotReelRank("1004");
            ASSERT_TRUE(window && window->size() == 1u);
            if ((*window)[0].Rank == SymbolRank::Exit) break;
            ASSERT_EQ(rows.SingleDataIndex, 0);
            // The lookup throws for a rank that is not in the map, so a spin showing anything but
            // King, Queen, Jack or the exit fails the test here.
            shown += cut.at((*window)[0].Rank);
        }
        // a remainder no cell shows ends the row with the exit instead of repeating one spin for good
        EXPECT_LT(spins, 20);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(rows.SingleDataIndex, 1);
        // The exit clears the multiplier even when a remainder was left: the 2 left of 7 and the
        // untouched 3 both end at 0, so a row that is read again has no roll to replay.
        EXPECT_EQ(rows.data[0].rollPrize.multi, 0);
    }
}

TEST_F(WheelTest, A1004RollMultiplierThatCannotCountDownToAnExitRefusesTheObjectAndKeepsTheHeldRounds) {
    Build();
    ASSERT_TRUE(bonus->SetBonusServerData(Rows1004({{"L", 0, 35}, {"5", 5, 0}}), "1004"));
    auto& rows = bonus->RovuziziBonusGameData();
    // 1e39 and 1e300 lie beyond the largest float, about 3.4e38. 2147483648 is one more than a
    // 32-bit count holds and 9007199254740992 is far past it. The rest are below zero, not whole,
    // or not a number at all.
    const Json cases[] = {1e39, 1e300, 2147483648.0, 9007199254740992.0, -1, 7.5, nullptr, "n/a"};
    for (const Json& multi : cases) {
        SCOPED_TRACE(multi.dump());
        Json bg = Rows1004({{"L", 0, 0}});
        bg["data"][0]["rollPrize"]["multi"] = multi;
        EXPECT_FALSE(bonus->SetBonusServerData(bg, "1004"));
        // Refusal is all or nothing: the offered object has one row and multiplier 0, the held one
        // two rows and 35, so a partly copied object would show in one of these two checks.
        ASSERT_EQ(rows.data.size(), 2u);
        EXPECT_EQ(rows.data[0].rollPrize.multi, 35);
    }
    Json missing = Rows1004({{"L", 0, 0}});
    // A key that is absent is refused in the same way as one that is null; neither is read as a
    // roll of 0.
    missing["data"][0]["rollPrize"].erase("multi");
    EXPECT_FALSE(bonus->SetBonusServerData(missing, "1004"));
    EXPECT_EQ(rows.data.size(), 2u);
    // a held row (a stored record) whose multiplier no count reaches 0 from ends at the exit at once
    for (float held : {std::numeric_limits<float>::infinity(), 2147483648.0f, 7.5f}) {
        // These values are written straight into the row, past the parser's check, so the
        // countdown has to guard itself. Infinity less 20 is still infinity; at 2147483648
        // neighbouring floats are at least 128 apart, so taking 20 off rounds back to the same
        // value; 7.5 less 5 leaves 2.5, which no spin shows.
        SCOPED_TRACE(held);
        // Each exit moves the pointer to 1, so it is put back for the next value to be read from
        // the same row.
        rows.SingleDataIndex = 0;
        rows.data[0].rollPrize.multi = held;
        auto window = slotsBackend->SetBonusSlotReelRank("1004");
        ASSERT_TRUE(window && window->size() == 1u);
        EXPECT_EQ((*window)[0].Rank, SymbolRank::Exit);
        EXPECT_EQ(rows.SingleDataIndex, 1);
    }
}

TEST_F(WheelTest, TheSmallSlotsStripIsRotatedToItsStopAndTakesTheWindowsRanks) {
    Build("1001");
    // The rotated strip begins with the cell after the stop and ends with the stop itself. For
    // stop 2 it starts at index 3: Four, Five, then around to One, Two, Three. Stop 4 is the last
    // cell, so (4 + 1) mod 5 = 0 and the strip keeps its stored order.
    struct Case {
        int32_t stop;
        std::vector<SymbolRank> strip;
    } cases[] = {{4, {SymbolRank::One, SymbolRank::Two, SymbolRank::Three, SymbolRank::Four, SymbolRank::Five}},
                 {0, {SymbolRank::Two, SymbolRank::Three, SymbolRank::Four, SymbolRank::Five, SymbolRank::One}},
                 {2, {SymbolRank::Four, SymbolRank::Five, SymbolRank::One, SymbolRank::Two, SymbolRank::Three}}};
    slotsBackend->_Types = {0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stop);
        slotsBackend->_Indices = {c.stop};
        SlotsResponse r;
        // No window is passed here, so the strip shows its own ranks and the rotation can be
        // checked alone; the request further down adds the window's ranks on top.
        slotsBackend->GenerateWindowSymbolRanksFromReelRanks(r, std::nullopt);
        ASSERT_TRUE(r.ReelRanks && r.ReelRanks->size() == 1u);
        std::vector<SymbolRank> strip;
        for (const auto& e : (*r.ReelRanks)[0].SymbolAndAttachementRanks) strip.push_back(e.Rank);
        EXPECT_EQ(strip, c.strip);
        // The answer keeps the stop as it was given, not as a position within the rotated strip.
        EXPECT_EQ((*r.ReelRanks)[0].Index, c.stop);
    }
    // a stored "1001" row: its roll keys become the window; the strip keeps its attachment ranks
    Json bg = {{"times", 1},
               {"bgWin", 0},
               {"data",
                {{{"curLamp", "5"},
                  {"curRoll", {"a", "b", "zz"}},
                  {"lampPrize", {{"result", "1"}, {"type", "0"}, {"data", 0}, {"multi", 0}, {"win", 0}}},
                  {"rollPrize", {{"result", 1}, {"type", "0"}, {"data", 0}, {"multi", 0}, {"win", 0}}},
                  {"win", 0}}}}};
    ASSERT_TRUE(bonus->SetBonusServerData(bg, "1001"));
    EXPECT_EQ(bonus->GlixBonusGameData().data[0].rollPrize.result, "");  // not a text: none
    // With stop 4 the strip starts at its first stored cell, One with the attachment Two, which is
    // where the window's first rank will be written.
    slotsBackend->_Indices = {4};
    std::shared_ptr<SlotsResponse> answered;
    slotsBackend->Request(
        {0, 0, 0}, [&](std::shared_ptr<SlotsResponse> r) { answered = r; }, BackendType::Server);
    ASSERT_TRUE(answered && answered->WindowSymbolAndAttachementRanks);
    // The unknown key "zz" is not dropped: it holds its place with the value SymbolRank{}, so the
    // window keeps its three cells and the ranks before it stay in their rows.
    EXPECT_EQ(
        *answered->WindowSymbolAndAttachementRanks,
        (std::vector<SymbolAndAttachementRank>{{SymbolRank::King, {}}, {SymbolRank::Queen, {}}, {SymbolRank{}, {}}}));
    // King comes from the roll key "a" and replaces One, while Two is the attachment of the
    // strip's own cell. Writing the whole pair from the window would lose it.
    EXPECT_EQ((*answered->ReelRanks)[0].SymbolAndAttachementRanks[0],
              (SymbolAndAttachementRank{SymbolRank::King, SymbolRank::Two}));
    EXPECT_EQ(bonus->GlixBonusGameData().SingleDataIndex, 1);
}

TEST_F(WheelTest, TheLightRunsWholeTurnsInStepsAndLandsOnItsTarget) {
    // Start equal to target counts as a full turn: 24 + 2 x 24 = 72. With skip 1 the light moves
    // two grids a step, and 7 + 2 x 25 = 57 is odd, so another turn makes it 82. From 20 to 2 on
    // 24 grids is 4 + 2 = 6. With skip 4 no whole turns make 1 + 25n a multiple of 5, and the
    // distance is one step of 5.
    struct Case {
        int32_t grids, start, target, turns, skip, distance;
    } cases[] = {{24, 5, 5, 2, 0, 72}, {25, 3, 10, 2, 1, 82}, {24, 20, 2, 0, 0, 6}, {25, 0, 1, 0, 4, 5},
                 // a run past what a count holds is none: the light stays where it stands
                 {24, 5, 5, std::numeric_limits<int32_t>::max() / 2, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(WheelRunPlayer::RunDistance(c.grids, c.start, c.target, c.turns, c.skip), c.distance);
    }
    Build();
    WheelRunPlayer* run = nullptr;
    LoadScene([&](platform::Scene& s) { run = s.CreateObject("Run")->AddComponent<WheelRunPlayer>(); }, "Run",
              platform::LoadSceneMode::Additive);
    run->_maryParameter = mary;
    run->_startCount = 0;  // counts as 1: the first wait ends
    run->_roundTimes = 1;
    run->_startGrids = {2};
    run->Intialize();
    // The start grid is written to the game state's shared record, where other parts of the wheel
    // read where the light stands.
    EXPECT_EQ(game->WheelResponse().WindowStartIndex, 2);
    auto record = std::make_shared<WheelResponse>();
    record->WheelStates(mary->WheelState());
    record->WindowTargetIndex = 4;
    int stops = 0;
    run->_WheelStop.AddListener([&](const std::shared_ptr<WheelResponse>&) { ++stops; });
    run->Go(record);
    // Far longer than the run needs, so the checks below see its end and would also see a second
    // stop.
    Advance(10);
    EXPECT_EQ(stops, 1);
    // From grid 2 to grid 4 is 2, plus one whole turn of 6 grids, which makes 8 steps.
    EXPECT_EQ(run->_steps, 8);
    // The landing grid becomes the record's new start. The run flag is cleared along with it,
    // which is why the same record handed in again below does not run a second time.
    EXPECT_EQ(record->WindowStartIndex, 4);
    EXPECT_FALSE(record->HasState(WheelResponse::WheelState::GoRound));
    // a record without its run flag leaves the light where it is
    run->Go(record);
    Advance(2);
    EXPECT_EQ(stops, 1);
    // a target beyond the ring (even less its grid count) lands where the light stands, at once
    for (int32_t target : {13, -2}) {
        SCOPED_TRACE(target);
        // A fresh record is needed for each target because the run clears the flag of the one it
        // has finished.
        auto far = std::make_shared<WheelResponse>();
        far->WheelStates(WheelResponse::WheelState::GoRound);
        far->WindowTargetIndex = target;
        const int before = stops;
        run->Go(far);
        Advance(1);
        // The stop is announced even though the light made no step; whoever waits for the landing
        // would otherwise wait for good.
        EXPECT_EQ(stops, before + 1);
        EXPECT_EQ(run->_steps, 0);
        EXPECT_EQ(far->WindowStartIndex, 4);
    }
}

// Every grid the light stands on shows its own pooled light: the grid symbol's effect, or on a rotary ring
// the grid's own; the step that leaves a grid fades its light, so that one light stays where the run
// lands, and a ring run first fades what is lit. A grid without a light only shows none.
TEST_F(WheelTest, EachGridShowsItsOwnLightAndTheLightsItLeavesFadeOut) {
    Build();
    // Two sets of names over the same ring: the symbol's light is shared by the grids of a rank,
    // the grid's own light is not. Grids 0 and 2 both use the light of Three, yet have "Grid0" and
    // "Grid2" on a rotary ring.
    for (auto& id : mary->_SymbolIdentities)
        id._SymbolEffectName = "Light" + std::to_string(static_cast<int>(id._Rank));
    for (auto& grid : mary->_IndexAndPosition) {
        grid.GridPrefabName = "Grid" + std::to_string(grid.GridIndex);
        // The x position is ten times the grid index, so the place of the landed light tells which
        // grid it was put on, even where two grids share a light.
        grid.Position = {10.0f * static_cast<float>(grid.GridIndex), 5};
    }
    // One grid without a name of its own, and the pool has no "Grid3" either: on a rotary ring
    // this grid must show nothing.
    mary->_IndexAndPosition[3].GridPrefabName = "";
    const std::string three = "Light" + std::to_string(static_cast<int>(SymbolRank::Three));
    const std::string seven = "Light" + std::to_string(static_cast<int>(SymbolRank::Seven));
    Pool({three, seven, "Light" + std::to_string(static_cast<int>(SymbolRank::Five)),
          "Light" + std::to_string(static_cast<int>(SymbolRank::Lucky)), "Grid0", "Grid1", "Grid2", "Grid4", "Grid5"});
    WheelRunPlayer* run = nullptr;
    LoadScene([&](platform::Scene& s) { run = s.CreateObject("Run")->AddComponent<WheelRunPlayer>(); }, "Run",
              platform::LoadSceneMode::Additive);
    run->_maryParameter = mary;
    run->_root = effectRoot;
    // No whole turns, so each run below takes four steps: from 0 to 4 directly, and from 4 to 2
    // over the ring's end by way of 5, 0 and 1. The short waits keep a run well inside the time
    // advanced.
    run->_roundTimes = 0;
    run->_runingNextTime = 0.05f;
    run->_stopWaitTime = 0.1f;

    // The same grid 4 gives the symbol's light or its own, depending on the rotary flag. Grid 3
    // has a blank name, and 6 and -1 lie outside the six grids: all three give an empty name
    // rather than an error.
    struct NameCase {
        bool rotary;
        int32_t grid;
        std::string name;
    } names[] = {{false, 4, seven}, {false, 0, three}, {true, 4, "Grid4"},
                 {true, 3, ""},     {false, 6, ""},    {true, -1, ""}};
    for (const NameCase& c : names) {
        SCOPED_TRACE(c.grid);
        run->_isRotary = c.rotary;
        EXPECT_EQ(run->LightName(c.grid), c.name);
    }

    struct RunCase {
        bool rotary;
        int32_t start, target;
        std::string landed;
    } runs[] = {{false, 0, 4, seven}, {true, 4, 2, "Grid2"}};
    for (const RunCase& c : runs) {
        SCOPED_TRACE(c.landed);
        run->_isRotary = c.rotary;
        run->_startGrids = {c.start};
        // A fresh shared record keeps the former case's landing grid out of this one; the start
        // comes from the start grids set above.
        game->WheelResponse(WheelResponse{});
        run->Intialize();
        Advance(0.5f);
        const size_t before = Shown().size();  // the former case's landed light, and this start's
        ASSERT_GE(before, 1u);
        auto record = std::make_shared<WheelResponse>();
        record->WheelStates(WheelResponse::WheelState::GoRound);
        record->WindowTargetIndex = c.target;
        run->Go(record);
        Step();
        Advance(0.2f);
        // "Lit" lasts 0.4 s and little more than 0.2 s has passed since Go, so a light put on by
        // this run is still in its first state. A light left behind would already be fading.
        EXPECT_EQ(State(run->_effect.get()), "Lit");  // the light of the grid the run stands on now
        Advance(5);
        ASSERT_TRUE(run->_effect);
        // The whole list is compared, not just the landed name: a light that was passed and not
        // faded, or the former case's landed light, would make it longer than one.
        EXPECT_EQ(Shown(), std::vector<std::string>{c.landed + "(Clone)"});
        const float x = 10.0f * static_cast<float>(c.target);
        EXPECT_EQ(platform::RectTransform::Of(run->_effect->sceneObject())->anchoredPosition().x, x);
        run->PlayWheelItemAnimation("Win");
        Step();
        // The player animates the light it holds after the landing, so the effect kept from the
        // last step must be the one on show.
        EXPECT_EQ(State(run->_effect.get()), "Win");
    }
}

// A free spin's run starts on the grid the game state's record stands on, runs whatever the record's
// flags and clears none of them.
TEST_F(WheelTest, AFreeWheelRunStartsWhereTheLastRunLandedAndClearsNoFlag) {
    Build("1009");
    FreeWheelRunPlayer* run = nullptr;
    LoadScene([&](platform::Scene& s) { run = s.CreateObject("FreeRun")->AddComponent<FreeWheelRunPlayer>(); },
              "FreeRun", platform::LoadSceneMode::Additive);
    run->_maryParameter = mary;
    run->_roundTimes = 0;
    int stops = 0;
    run->_WheelStop.AddListener([&](const std::shared_ptr<WheelResponse>&) { ++stops; });
    // From 3 to 1 on six grids is 3 + 1 = 4 steps over the ring's end, and from 1 to 5 is 4 steps
    // straight on. The second record carries no flag at all and must run just the same.
    struct Case {
        WheelResponse::WheelState flags;
        int32_t start, target, steps;
    } cases[] = {{WheelResponse::WheelState::GoRound, 3, 1, 4}, {WheelResponse::WheelState{}, 1, 5, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        // The start is taken from the shared record: no start grids are set and the player is not
        // initialized here, so this index alone decides the number of steps.
        game->WheelResponse().WindowStartIndex = c.start;
        auto record = std::make_shared<WheelResponse>();
        record->WheelStates(c.flags);
        record->WindowTargetIndex = c.target;
        const int before = stops;
        run->Go(record);
        Advance(10);
        EXPECT_EQ(stops, before + 1);
        EXPECT_EQ(run->_steps, c.steps);
        EXPECT_EQ(record->WindowStartIndex, c.target);
        // The landing is written to the shared record as well as to the spin's own, so that the
        // next free spin sets off from there.
        EXPECT_EQ(game->WheelResponse().WindowStartIndex, c.target);
        EXPECT_EQ(record->WheelStates(), c.flags);
    }
}

// A coin prize on a window that shows its rank lights the line's symbols of that rank (their win effect
// on a flute party, else their hit effect) and plays the rank's icon at its place, the amount showing as
// the icon plays; the prize ends after the icon. Without its rank on the window the amount shows at once.
TEST_F(WheelTest, ACoinPrizeLightsItsRanksLineSymbolsAndShowsItsAmountWithItsIconWaitedFor) {
    Build();
    // Only Seven gets an icon; its place is set below to {40, 60}, and the check on y = 60 tells
    // it from the place of Three, which is at height 0.
    for (auto& id : mary->_SymbolIdentities)
        if (id._Rank == SymbolRank::Seven) id._PrizeIconName = "Icon7";
    mary->_RankPrizeIconPosition = {{SymbolRank::Three, {-40, 0}}, {SymbolRank::Seven, {40, 60}}};
    Pool({}, {"Hit7", "Win7", "Icon7"});
    auto faces = std::make_shared<SlotsMachineParameter>();
    faces->_SymbolIdentities = {{SymbolRank::Seven, "Hit7", "Win7", ""}, {SymbolRank::Three, "Hit3", "Win3", ""}};
    WheelPayResultPlayer* prize = nullptr;
    LoadScene(
        [&](platform::Scene& s) {
            platform::SceneObject* o = s.CreateObject("Prize");
            platform::SceneObject* line = o->CreateChild("Line");
            std::vector<platform::Ref<Symbol>> symbols;
            // Two Sevens around a Three: lighting the line by rank must give exactly two effects.
            // The effects of Three are not in the pool, since they are never asked for.
            for (SymbolRank rank : {SymbolRank::Seven, SymbolRank::Three, SymbolRank::Seven}) {
                platform::SceneObject* cell = s.CreateObject("Cell" + std::to_string(symbols.size()));
                platform::EnsureRectTransform(*cell);
                auto* symbol = cell->AddComponent<Symbol>();
                symbol->_Parameter = faces;
                symbol->Rank(rank);
                symbols.emplace_back(symbol);
            }
            line->AddComponent<Linelegacy>()->SetSymbols(std::move(symbols));
            // The line is hidden before the player is added, and the check on the player's line
            // after loading shows that it finds this child although it is inactive.
            line->SetActive(false);
            prize = o->AddComponent<WheelPayResultPlayer>();
        },
        "Prize", platform::LoadSceneMode::Additive);
    ASSERT_TRUE(prize->_line);
    prize->_maryParameter = mary;
    prize->_root = effectRoot;
    prize->_winDuration = 0.2f;
    // The times add up as 0.3 s before the prize, 0.4 s of the icon's own length and 0.2 s of the
    // win's duration, 0.9 s in all. When the window shows Five instead of Seven there is no icon
    // to wait for, and the prize ends after 0.5 s.
    struct Case {
        bool flute;
        SymbolRank onWindow;
        std::vector<std::string> effects;
        double stopsBy;
    } cases[] = {{false, SymbolRank::Seven, {"Hit7(Clone)", "Hit7(Clone)", "Icon7(Clone)"}, 0.3 + 0.4 + 0.2},
                 {true, SymbolRank::Seven, {"Icon7(Clone)", "Win7(Clone)", "Win7(Clone)"}, 0.3 + 0.4 + 0.2},
                 {false, SymbolRank::Five, {}, 0.3 + 0.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effects.size() + (c.flute ? 10 : 0));
        prize->_isFluteParty = c.flute;
        std::vector<double> shown;
        int stops = 0;
        prize->_OnWinPrize.RemoveAllListeners();
        prize->_OnStop.RemoveAllListeners();
        prize->_OnWinPrize.AddListener([&](double v) { shown.push_back(v); });
        prize->_OnStop.AddListener([&](const std::shared_ptr<WheelResponse>&) { ++stops; });
        auto r = std::make_shared<WheelResponse>();
        r->WheelStates(WheelResponse::WheelState::OnPrize);
        r->WheelPayResult = {SymbolRank::Seven, 4, {ReflectionType::WinPrize, 1000}};
        r->WindowSymbolAndAttachementRanks = std::vector<SymbolAndAttachementRank>{{c.onWindow, {}}};
        // Play hands over the record and WheelStop reports that the light has landed. Both are
        // needed before the prize starts, so the times of the case count from here.
        prize->Play(r);
        prize->WheelStop();
        Advance(0.35);
        // At 0.35 s the 0.3 s wait is over and the 0.4 s icon still plays: the amount has been
        // shown once, together with the icon and not after it.
        EXPECT_EQ(shown, std::vector<double>{1000});
        std::vector<std::string> effects = Shown();
        std::sort(effects.begin(), effects.end());
        EXPECT_EQ(effects, c.effects);
        for (Effect* e : effectRoot->sceneObject()->GetComponentsInChildren<Effect>())
            if (e->name() == "Icon7(Clone)")
                EXPECT_EQ(platform::RectTransform::Of(e->sceneObject())->anchoredPosition().y, 60);
        // The end is pinned between two looks: no stop 0.05 s before the expected time, exactly
        // one 0.05 s after it. For 0.9 s this first advance is 0.9 - 0.35 - 0.05 = 0.5 s.
        Advance(c.stopsBy - 0.35 - 0.05);
        EXPECT_EQ(stops, 0);
        Advance(0.1);
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(r->CurrentScore, 1000);
        // Gives the case's effects time to end and leave the root, so the next case counts only
        // its own.
        Advance(0.5);
    }
}

// The exit plays its effect at its place and ends after it; a blank name plays none and ends after its
// pause only; an effect that never stops holds the prize no longer than the effects' limit.
TEST_F(WheelTest, AnExitWaitsForItsEffectAndNoLongerThanTheLimit) {
    Build();
    Pool({}, {"Exit"}, {"Stuck"});
    auto* prize = Find("Wheel")->AddComponent<WheelPayResultPlayer>();
    prize->_root = effectRoot;
    prize->_exitDuration = 0.2f;
    // A name of blanks counts as none, so it ends after 0.3 + 0.2 = 0.5 s. "Exit" adds its 0.4 s,
    // and for "Stuck" the limit takes the place of a length that never comes.
    struct Case {
        const char* name;
        double endsAfter;
    } cases[] = {{" \t", 0.3 + 0.2}, {"Exit", 0.3 + 0.4 + 0.2}, {"Stuck", 0.3 + kWheelPrizeEffectLimit + 0.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prize->_exitName = c.name;
        int exits = 0, stops = 0;
        prize->_OnExit.RemoveAllListeners();
        prize->_OnStop.RemoveAllListeners();
        prize->_OnExit.AddListener([&] { ++exits; });
        prize->_OnStop.AddListener([&](const std::shared_ptr<WheelResponse>&) { ++stops; });
        auto r = std::make_shared<WheelResponse>();
        r->WheelStates(WheelResponse::WheelState::OnPrize);
        r->WheelPayResult.MaryPrize.Type = ReflectionType::Exit;
        prize->Play(r);
        prize->WheelStop();
        Advance(0.35);
        // The exit is announced when the prize starts, not when the effect ends, so it is already
        // there at 0.35 s in all cases, the stuck one included.
        EXPECT_EQ(exits, 1);
        Advance(c.endsAfter - 0.35 - 0.05);
        EXPECT_EQ(stops, 0);
        Advance(0.1);
        EXPECT_EQ(stops, 1);
        // The limit ends the wait, not the effect: a stuck one goes on playing under the root
        // until it is despawned by hand.
        for (Effect* e : effectRoot->sceneObject()->GetComponentsInChildren<Effect>()) e->Despawn();
        Step();
    }
}

// A free spin's prize: a coin prize is shown and counted, any other kind only waits; both end the prize.
TEST_F(WheelTest, AFreeWheelPrizeShowsAndCountsCoinsOnly) {
    Build("1009");
    auto* prize = Find("Wheel")->AddComponent<FreeWheelPayResultPlayer>();
    prize->_winDuration = prize->_duration = 0.1f;
    // The first case shows and counts its 300. A prize of free games ends the step without showing
    // or counting its 5. The third has the coins but not the flag, so the step passes the record
    // on and announces no stop.
    struct Case {
        ReflectionType type;
        double value;
        bool flagged;
        std::vector<double> shown;
        double counted;
        int stops, passes;
    } cases[] = {{ReflectionType::WinPrize, 300, true, {300}, 300, 1, 0},
                 {ReflectionType::FreeGame, 5, true, {}, 0, 1, 0},
                 {ReflectionType::WinPrize, 300, false, {}, 0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        std::vector<double> shown;
        int stops = 0, passes = 0;
        prize->_OnWinPrize.RemoveAllListeners();
        prize->_OnStop.RemoveAllListeners();
        prize->_OnPass.RemoveAllListeners();
        prize->_OnWinPrize.AddListener([&](double v) { shown.push_back(v); });
        prize->_OnStop.AddListener([&](const std::shared_ptr<WheelResponse>&) { ++stops; });
        prize->_OnPass.AddListener([&](const std::shared_ptr<WheelResponse>&) { ++passes; });
        auto r = std::make_shared<WheelResponse>();
        if (c.flagged) r->WheelStates(WheelResponse::WheelState::OnPrize);
        r->WheelFreeTimePayResult.MaryPrize.Type = c.type;
        r->WheelFreeTimePayResult.MaryPrize.Value = c.value;
        // the ring's prize is not the free spin's
        r->WheelPayResult.MaryPrize.Value = 7;
        prize->Play(r);
        // A full second, ten times the prize's own durations, so a prize that did not wait for
        // WheelStop would have ended by now.
        Advance(1);
        EXPECT_EQ(stops, 0);  // the prize waits for the free light's landing
        prize->WheelStop();
        Advance(2);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(r->CurrentScore, c.counted);
        EXPECT_EQ(stops, c.stops);
        EXPECT_EQ(passes, c.passes);
        EXPECT_FALSE(r->HasState(WheelResponse::WheelState::OnPrize));
    }
}

// The small slot's pay lines: only prizes of 1 or more are shown and announced, all of them counted; a
// skipping machine announces their total once; a record without the step's flag passes.
TEST_F(WheelTest, TheSmallSlotsLinesAnnounceWholePrizesAndCountAll) {
    Build("1009");
    WheelLinePayResultPlayer* lines = nullptr;
    LoadScene(
        [&](platform::Scene& s) {
            platform::SceneObject* o = s.CreateObject("Lines");
            for (int k = 0; k < 2; ++k) {
                platform::SceneObject* line = o->CreateChild("Line" + std::to_string(k));
                line->AddComponent<Linelegacy>();
                line->SetActive(false);
            }
            lines = o->AddComponent<WheelLinePayResultPlayer>();
        },
        "Lines", platform::LoadSceneMode::Additive);
    // The player collects the lines from its children when it is added, the inactive ones too; the
    // line index of a pay result then picks from this list.
    ASSERT_EQ(lines->_Lines.size(), 2u);
    // The prizes are 0.5 and 30. Announced or skipped is 30 alone, since 0.5 is below 1, while the
    // score counts both, 30.5. With skip on, the amount comes once through the skip event and not
    // through the line event. Without the flag nothing is counted.
    struct Case {
        bool skip, flagged;
        std::vector<double> announced, skipped;
        int stops, passes;
    } cases[] = {{false, true, {30}, {}, 1, 0}, {true, true, {}, {30}, 1, 0}, {false, false, {}, {}, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skip);
        // Skipping is a state of the machine and not of the player, so it is set there, and set
        // again for each case to undo the one before.
        slots->Skip(c.skip);
        std::vector<double> announced, skipped;
        int stops = 0, passes = 0;
        lines->_OnLineWinPrize.RemoveAllListeners();
        lines->_OnSkip.RemoveAllListeners();
        lines->_OnWheelStop.RemoveAllListeners();
        lines->_OnWheelPass.RemoveAllListeners();
        lines->_OnLineWinPrize.AddListener([&](double v) { announced.push_back(v); });
        lines->_OnSkip.AddListener([&](double v) { skipped.push_back(v); });
        lines->_OnWheelStop.AddListener([&](const std::shared_ptr<WheelResponse>&) { ++stops; });
        lines->_OnWheelPass.AddListener([&](const std::shared_ptr<WheelResponse>&) { ++passes; });
        auto r = std::make_shared<WheelResponse>();
        if (c.flagged) r->SlotStates(ProcessState::LinePayResults);
        LinePayResult half, whole;
        half.LineIndex = 0;
        half.PayPrize = {SymbolRank::Three, 3, 0.5};
        whole.LineIndex = 1;
        whole.PayPrize = {SymbolRank::Five, 3, 30};
        r->LinePayResults = std::vector<LinePayResult>{half, whole};
        lines->Play(r);
        Advance(1);
        EXPECT_EQ(announced, c.announced);
        EXPECT_EQ(skipped, c.skipped);
        EXPECT_EQ(stops, c.stops);
        EXPECT_EQ(passes, c.passes);
        EXPECT_EQ(r->CurrentScore, c.flagged ? 30.5 : 0);
        // Played or skipped, the step clears its own flag, so the record does not go through the
        // pay lines twice.
        EXPECT_FALSE(r->HasState(ProcessState::LinePayResults));
    }
}

TEST_F(WheelTest, PrizesAndTheScoreCheckBookTheServersAmount) {
    Build();
    // a coin grid pays its value times the bet; another kind keeps its value
    WheelPayResult p = WheelPayTable::WheelPrize(mary->SymbolIdentities(), mary->IndexAndPosition(), 4, 50);
    EXPECT_EQ(p.MaryPrize.Type, ReflectionType::WinPrize);
    EXPECT_EQ(p.MaryPrize.Value, 500);
    EXPECT_EQ(p.Rank, SymbolRank::Seven);
    EXPECT_EQ(WheelPayTable::WheelPrize(mary->SymbolIdentities(), mary->IndexAndPosition(), 1, 50).MaryPrize.Type,
              ReflectionType::Lucky);

    auto* score = Find("Wheel")->AddComponent<WheelScorePlayer>();
    // When the answer is the server's, its amount is booked even if the client counted something
    // else, and a difference (1000 against 1200) also ends the automatic spins. Equal amounts
    // leave them running. A local answer books the client's 1000 and ignores the server's figure.
    struct Case {
        BackendType type;
        double client, server, booked;
        bool stopsAuto;
    } cases[] = {{BackendType::Server, 1000, 1200, 1200, true},
                 {BackendType::Server, 1200, 1200, 1200, false},
                 {BackendType::Clinet, 1000, 1200, 1000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.client);
        game->Response(SlotsResponse{});
        // Any total other than 0 will do here: the score player stops automatic play by setting it
        // to 0, which the check below looks for.
        game->AutoTotalCount(9);
        game->AutoCurrentCount(4);
        auto r = std::make_shared<WheelResponse>();
        r->WheelStates(WheelResponse::WheelState::Score);
        r->_ResponseType = c.type;
        r->TotalScore = c.client;
        r->ServerTotalScore = c.server;
        // Starts at -1, so that a play event that never came cannot pass for an amount of 0.
        double played = -1;
        int stopped = 0;
        score->_OnPlay.RemoveAllListeners();
        score->_OnStop.RemoveAllListeners();
        score->_OnPlay.AddListener([&](double v) { played = v; });
        score->_OnStop.AddListener([&](const std::shared_ptr<WheelResponse>&) { ++stopped; });
        score->Play(r);
        EXPECT_EQ(played, c.booked);
        // No time is advanced: booking, the play event and the stop all happen within Play.
        EXPECT_EQ(stopped, 1);
        EXPECT_EQ(game->Response().TotalScore, c.booked);
        EXPECT_EQ(game->Response().CurrentScore, c.booked);
        EXPECT_EQ(game->AutoTotalCount() == 0, c.stopsAuto);
        EXPECT_FALSE(r->HasState(WheelResponse::WheelState::Score));
    }
}

TEST_F(WheelTest, TheRoundLoopCountsBonusFeaturesAndFinishesOnceAfterItsRounds) {
    SlotsResponse r;
    auto feature = [](FeatureGameType type, int32_t count) {
        FeatureGame f;
        f.Type = type;
        f.FratureGameCount = count;
        return f;
    };
    // Bonus rounds are gathered from both lists: 5 from a line and 3 from a scatter make 8. The
    // free games between them belong to another feature and must be left in place.
    r.LineFeatureGameResults.push_back({false, 0, feature(FeatureGameType::BonusGame, 5), {}, {}});
    r.LineFeatureGameResults.push_back({false, 1, feature(FeatureGameType::FreeGame, 4), {}, {}});
    r.ScatterFeatureGameResults.push_back({feature(FeatureGameType::BonusGame, 3), {}});
    EXPECT_EQ(WheelBonusGameController::GetWheelGameTimes(r), 8);
    ASSERT_EQ(r.LineFeatureGameResults.size(), 1u);
    EXPECT_EQ(r.LineFeatureGameResults[0].FeatureGame.Type, FeatureGameType::FreeGame);
    EXPECT_TRUE(r.ScatterFeatureGameResults.empty());
    // Counting also takes the bonus features out of the response, so a second count of the same
    // response gives 0 and rounds are not granted twice.
    EXPECT_EQ(WheelBonusGameController::GetWheelGameTimes(r), 0);

    Build();
    auto* controller = Find("Wheel")->AddComponent<WheelBonusGameController>();
    controller->_addTimesDuration = 0.5f;
    SlotsResponse main;
    main.Bet = 100;
    main.ScatterFeatureGameResults.push_back({feature(FeatureGameType::BonusGame, 2), {}});
    // The loop reads the rounds won and the bet from the game state's response, so this is set
    // before Initialize.
    game->Response(main);
    float announced = 0;
    int runs = 0, finished = 0;
    double total = -1;
    controller->_OnAddTimes.AddListener([&](float n) { announced = n; });
    // each round: a record whose totals the loop hands back at the end
    controller->_OnWheelRun.AddListener([&](const std::shared_ptr<WheelResponse>& w) {
        // The totals are 100 and then 200. The loop hands back the last record's total, so 200 is
        // expected at the end; a loop that added the rounds up would give 300.
        ++runs;
        w->TotalScore = 100.0 * runs;
        wheel->Record(w);
        // Asks for the next round from within the run event itself, so the loop must be able to go
        // on while it is still announcing the current one.
        controller->Next();
    });
    controller->_OnFinish.AddListener([&](const std::shared_ptr<SlotsResponse>& s) {
        ++finished;
        total = s->TotalScore;
        EXPECT_EQ(s->Bet, 100);
    });
    controller->Initialize();
    Advance(2);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(runs, 2);
    // The second Next finds no round left and finishes, once; the count is back at 0 and the bet
    // of the main response has come through unchanged.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(total, 200);
    EXPECT_EQ(game->WheelCurrentCount(), 0);
}

TEST_F(WheelTest, RoundsWonPastWhatACountHoldsAreRefusedAndTheHeldCountStays) {
    Build();
    auto* controller = Find("Wheel")->AddComponent<WheelBonusGameController>();
    controller->_addTimesDuration = 0.5f;
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    // The first case holds 2 and its first round takes one, leaving 1. In the second the answer's
    // own sum is one too many, so nothing is added and no round runs. In the third 2147483646 + 5
    // does not fit, so the held count stays and one round takes it to 2147483645.
    struct Case {
        std::vector<int32_t> scatters, lines;
        int32_t held;
        float announced;  // 0: none
        int runs;
        int32_t left;  // the held count once the first round has taken one
    } cases[] = {
        {{2}, {}, 0, 2, 1, 1},                   // a good answer
        {{kMost}, {1}, 0, 0, 0, 0},              // the answer's own sum
        {{5}, {}, kMost - 1, 0, 1, kMost - 2},   // the held count cannot take them
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scatters.front() << " + " << c.held);
        SlotsResponse main;
        for (int32_t n : c.scatters) {
            ScatterFeatureGameResult r;
            r.FeatureGame.Type = FeatureGameType::BonusGame;
            r.FeatureGame.FratureGameCount = n;
            main.ScatterFeatureGameResults.push_back(r);
        }
        for (int32_t n : c.lines) {
            LineFeatureGameResult r;
            r.FeatureGame.Type = FeatureGameType::BonusGame;
            r.FeatureGame.FratureGameCount = n;
            main.LineFeatureGameResults.push_back(r);
        }
        game->Response(main);
        game->WheelCurrentCount(c.held);
        float announced = 0;
        int runs = 0;
        controller->_OnAddTimes.RemoveAllListeners();
        controller->_OnWheelRun.RemoveAllListeners();
        controller->_OnAddTimes.AddListener([&](float n) { announced = n; });
        // This handler does not call Next, so the loop stops after its first round and the held
        // count can be read with just one taken off.
        controller->_OnWheelRun.AddListener([&](const std::shared_ptr<WheelResponse>&) { ++runs; });
        controller->Initialize();
        Advance(1);
        EXPECT_EQ(announced, c.announced);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(game->WheelCurrentCount(), c.left);
        // The features are taken out of the response even when their rounds are refused, so the
        // same answer is not offered again on the next start.
        EXPECT_TRUE(game->Response().ScatterFeatureGameResults.empty());
    }
    // a wheel left mid-way gives its round its count back, unless the held count is already at its top
    WheelResponse left;
    // A flag still set on the shared record is what marks the wheel as left mid-way.
    left.WheelStates(static_cast<WheelResponse::WheelState>(1));
    game->WheelResponse(left);
    game->Response(SlotsResponse{});
    // One more would overflow the count, so the round is not given back. It still runs and takes
    // one, which leaves 2147483646.
    game->WheelCurrentCount(kMost);
    int runs = 0;
    controller->_OnWheelRun.RemoveAllListeners();
    controller->_OnWheelRun.AddListener([&](const std::shared_ptr<WheelResponse>&) { ++runs; });
    controller->Initialize();
    Advance(1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(game->WheelCurrentCount(), kMost - 1);
}

TEST_F(WheelTest, BonusObjectsParseByKindAndARejectedOneKeepsTheStoredRows) {
    Build();
    ASSERT_TRUE(bonus->SetBonusServerData(Rows1004({{"5", 5, 0}, {"L", 0, 15}}), "1004"));
    // Moved off 0 on purpose: an accepted object starts again at 0, as checked further down, so a
    // pointer still on 1 proves that the rejected ones left the record untouched.
    bonus->RovuziziBonusGameData().SingleDataIndex = 1;
    // Three ways to fail: no rows at all, a row with a lamp and a win but without its prizes, and
    // a count that is a text but not a number. The last has an empty row list, so only the count
    // can be the reason.
    struct Case {
        const char* name;
        Json bg;
    } rejected[] = {{"no data", {{"times", 1}, {"bgWin", 0}}},
                    {"no prize", {{"times", 1}, {"bgWin", 0}, {"data", {{{"curLamp", "5"}, {"win", 1}}}}}},
                    {"not a number", {{"times", "x"}, {"bgWin", 0}, {"data", Json::array()}}}};
    for (const Case& c : rejected) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(bonus->SetBonusServerData(c.bg, "1004"));
        EXPECT_EQ(bonus->RovuziziBonusGameData().data.size(), 2u);
        EXPECT_EQ(bonus->RovuziziBonusGameData().SingleDataIndex, 1);
    }
    // numbers may come as texts; other ids leave the record alone
    Json texts = Rows1004({{"7", 10, 0}});
    texts["times"] = "1";
    ASSERT_TRUE(bonus->SetBonusServerData(texts, "1004"));
    EXPECT_EQ(bonus->RovuziziBonusGameData().times, 1);
    EXPECT_EQ(bonus->RovuziziBonusGameData().SingleDataIndex, 0);
    // The id is accepted, yet its record stays empty: the picks of "1002" are stored by the
    // separate call below, which takes another shape of object.
    EXPECT_TRUE(bonus->SetBonusServerData(texts, "1002"));
    EXPECT_TRUE(bonus->VadavIravBonusGameData().win.empty());
    // the "1002" pick: one prize per entry, the choices not taken from the entry that holds them
    Json pick = {{"bgWin", 9},
                 {"data",
                  {{{"win", 1}, {"showTimes", {3, 0}}},
                   {{"win", 2}, {"showTimes", {2, 5}}},
                   {{"win", 3}, {"showTimes", {0, 4}}}}}};
    // Three entries give Times 3. The first and third hold a 0 among their choices and are passed
    // over, so {2, 5} comes from the second entry, wherever in the list it stands.
    ASSERT_TRUE(bonus->SetBonusServerDataForSeperateData(pick, "1002"));
    EXPECT_EQ(bonus->VadavIravBonusGameData().Times, 3);
    EXPECT_EQ(bonus->VadavIravBonusGameData().showTimes, (std::vector<int32_t>{2, 5}));
    // the "1009" rows carry their lamps in "result"
    bonus->CreateVadovAdiziBonusGameFakeData();
    EXPECT_EQ(bonus->VadovAdiziBonusGameData().data.size(), 5u);
    EXPECT_EQ(bonus->VadovAdiziBonusGameData().data[0].lampPrize[2].win, 54000);

    // stored under the player's prefix and back in the next scene
    bonus->Save();
    // Loaded into an object of its own, so the values checked come from the store and not from the
    // proxy's memory. The single row with lamp "7" is the last accepted object, and the other
    // record is the one just created.
    BonusGameProxy::BonusGameData empty;
    PlayerPrefsUtility::LoadDataOverwrite(empty, "BonusGameData");
    EXPECT_EQ(empty._rovuziziBonusGameData.data.size(), 1u);
    EXPECT_EQ(empty._rovuziziBonusGameData.data[0].curLamp, "7");
    EXPECT_EQ(empty._VadovAdiziBonusGameData.bgWin, 166680);
}

}  // namespace

namespace {

class ClassicSceneUtilitiesTest : public platform::testing::EngineFixture {};

// This fixture builds no wheel scene: the test loads just the objects it needs, and the missing
// controller is its first case.
TEST_F(ClassicSceneUtilitiesTest, DecorationsStartFromAnyObjectOnlyWithTheirControllerAndLoopsStayShown) {
    platform::SceneObject* banner = nullptr;
    LoadScene([&](platform::Scene& s) {
        s.CreateObject("Caller")->AddComponent<SceneAttachObject>();
        banner = s.CreateObject("Banner");
        banner->AddComponent<AnimationController>();
    });
    Step();
    // no controller in the scene: nothing happens
    Find("Caller")->GetComponent<SceneAttachObject>()->DoScenePlay("Open");
    int inits = 0;
    LoadScene(
        [&](platform::Scene& s) {
            auto* c = s.CreateObject("Attach")->AddComponent<SceneAttachController>();
            c->_OnInit.AddListener([&] { ++inits; });
        },
        "Attach", platform::LoadSceneMode::Additive);
    // The caller is the same object as before and the controller sits in a scene loaded later, so
    // it is looked up at the time of the call and not once at the start.
    Find("Caller")->GetComponent<SceneAttachObject>()->DoScenePlay("Open");
    EXPECT_EQ(inits, 1);  // an empty animator list still announces the start
    auto* animation = banner->GetComponent<AnimationController>();
    // While looping, the request to disable is ignored and the banner stays active; the same call
    // hides it as soon as the loop is off.
    animation->Loop(true);
    animation->GameObjectDisable();
    EXPECT_TRUE(banner->activeSelf());
    animation->Loop(false);
    animation->GameObjectDisable();
    EXPECT_FALSE(banner->activeSelf());
#ifdef GLIX_TESTER_TOOLS
    // The base scene has no game state of its own, so one is added here for the debug text to
    // read. Two flags set together come out as their names joined by a comma and a space.
    auto* game = Find("Caller")->AddComponent<GameProxy>();
    WheelResponse w;
    w.WheelStates(WheelResponse::WheelState::GoRound | WheelResponse::WheelState::Score);
    game->WheelResponse(w);
    EXPECT_EQ(Find("Caller")->AddComponent<DebugState>()->WheelState(), "GoRound, Score");
#endif
}

}  // namespace
