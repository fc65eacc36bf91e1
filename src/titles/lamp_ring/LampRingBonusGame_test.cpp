#include "titles/lamp_ring/LampRingBonusGame.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Time.h"
#include "titles/lamp_ring/LampRingTestSupport.h"

namespace {

using lamp_ring_test::Answer;
using lamp_ring_test::ExitRound;
using platform::Json;
using namespace SlotModule;

class LampRingGameTest : public lamp_ring_test::LampRingFixture {
  protected:
    // Builds a game that asks the engine itself, with spinWin as the win it starts from. The
    // switch is set in the callback because the first request has already gone out when BuildGame
    // returns; for the same reason answers must be queued before this call.
    template <class T = DozevUvoradBonusMari>
    T* Engine(double spinWin = 0) {
        return BuildGame<T>([](T* g) { g->_AskEngineForRounds = true; }, spinWin);
    }
    // Several lamps can show one object and the stop among them is random, so tests ask for
    // membership and not for a fixed lamp.
    static bool IsOneOf(int32_t lamp, int32_t object) {
        auto c = LampRingCandidates(object);
        return std::find(c.begin(), c.end(), lamp) != c.end();
    }
    // The number after `label` in the diagnostic text.
    static int32_t Diagnostic(const LampRingBonusGame* g, const std::string& label) {
        // Reads the first number behind the label and ignores the text after it. A label that is
        // absent gives −1, which is no lamp.
        const std::string& text = g->UIText.at(3)->text();
        auto at = text.find(label);
        return at == std::string::npos ? -1 : std::stoi(text.substr(at + label.size()));
    }
    // The fixture's spin already holds 100, so a bonus total of 1800 is expected here as 1900.
    double SpinTotal() const { return game->SlotModule_Response()->TotalScore; }
    // An exit round whose inner reels 0 to 2 win 300 on object 5.
    static Json InnerWinRound() {
        // Entries of 255 in a position list stand for no reel, so three reels win here and the
        // fourth place stays empty.
        Json round = ExitRound();
        round["inner_obj"] = {5, 5, 5, 3};
        round["inner_pos"] = {0, 1, 2, 255};
        round["inner_win"] = 300;
        round["win"] = 300;
        return round;
    }
};

TEST_F(LampRingGameTest, AnExitRoundLandsOnAnExitLampAndBooksTheTotalOnce) {
    Json round = InnerWinRound();
    StandInRandEngine::Queue(LampRingBonusGame::kLampRingFunction, Answer(round));
    auto* g = Engine(1500);
    // The light stands on a lamp of object 11 before it has run at all, which is why the start
    // point read further down is checked against 11 too.
    EXPECT_TRUE(IsOneOf(g->OuterReelNumber, 11));
    EXPECT_EQ(g->UIText[0]->text(), "1500");
    EXPECT_EQ(game->SlotModule_Response()->CurrentScore, 0);
    const double t0 = platform::Time::time();
    PlayUntilEnd(g);

    EXPECT_EQ(ends, 1);
    // The spin's 1500 and the inner win of 300 make 1800, added once to the 100 already there.
    EXPECT_EQ(SpinTotal(), 100 + 1800);
    EXPECT_EQ(g->UIText[0]->text(), "1800");
    EXPECT_EQ(g->UIText[2]->text(), "0");
    EXPECT_TRUE(IsOneOf(g->OuterReelNumber, 11)) << g->OuterReelNumber;
    // The three labels read start point, target point and distance. The distance is shown without
    // its sign, hence the absolute value of the ring delta.
    const int32_t s = Diagnostic(g, "起始點:"), t = Diagnostic(g, "目標點:");
    EXPECT_TRUE(IsOneOf(s, 11));
    EXPECT_EQ(t, g->OuterReelNumber);
    EXPECT_EQ(Diagnostic(g, "距離:"), std::abs(LampRingDelta(s, t)));
    // set-up 1 s, start steps 1.4 s, 89..107 fast steps of 0.03 s, end steps 2.1 s, check 0.5 s + effects
    const double took = platform::Time::time() - t0;
    // The fixed parts come to 5.0 s and the fast steps to 2.67 to 3.21 s, so a round takes about
    // 7.7 to 8.2 s. The upper limit leaves room for the effects.
    EXPECT_GT(took, 7.5);
    EXPECT_LT(took, 10.5);
    const auto inputs = StandInRandEngine::Inputs(LampRingBonusGame::kLampRingFunction);
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(Json::parse(inputs[0])["bet_per_line"], 100.0);
    // nothing runs on after the end
    Advance(5);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(SpinTotal(), 1900);
}

TEST_F(LampRingGameTest, ANextRoundStartsWhereTheLastLightStoppedAndAddsItsMatch) {
    Json first = ExitRound();
    // This round pays 50 for a match with inner reels 0 and 2, and its times of 1 makes the game
    // go on to a second round.
    first["outer_obj"] = 8;
    first["outer_inner_same_pos"] = {0, 2, 255, 255};
    first["outer_inner_same_win"] = 50;
    first["win"] = 50;
    first["times"] = 1;
    Json second = ExitRound();
    second["outer_obj"] = 9;
    second["outer_inner_same_pos"] = {3, 255, 255, 255};
    // Larger than a 32-bit integer can hold (2147483647), so the win has to stay whole from the
    // answer through to the total and its text.
    second["outer_inner_same_win"] = 4000000000LL;
    second["win"] = 4000000000LL;
    StandInRandEngine::Queue(LampRingBonusGame::kLampRingFunction, Answer(first));
    StandInRandEngine::Queue(LampRingBonusGame::kLampRingFunction, Answer(second));
    auto* g = Engine();
    PlayUntilEnd(g);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(StandInRandEngine::Inputs(LampRingBonusGame::kLampRingFunction).size(), 2u);
    // The diagnostic text now describes the second round: its start is a lamp of object 8, where
    // the first light stopped.
    EXPECT_TRUE(IsOneOf(Diagnostic(g, "起始點:"), 8));
    EXPECT_TRUE(IsOneOf(g->OuterReelNumber, 9));
    EXPECT_EQ(g->TotalWin(), 4000000050.0);
    EXPECT_EQ(g->UIText[0]->text(), "4000000050");
    EXPECT_EQ(SpinTotal(), 4000000150.0);
}

TEST_F(LampRingGameTest, WildLightsNeverStopOnThePreviousLightsLampAndSkipObjectsNoLampShows) {
    struct Case {
        const char* name;
        Json objects;
        size_t lights;
        double won;
    };
    // Object 12 is on no lamp, so its light is left out and three remain. The amount won is the
    // same in each case, because the skipped light is the one that has no match anyway.
    const Case cases[] = {
        {"four lights of object 8", {8, 8, 8, 8}, 4, 10 + 20 + 30},
        {"object 3 twice stops on lamp 4 twice", {3, 3, 4, 4}, 4, 10 + 20 + 30},
        {"an object no lamp shows", {8, 12, 8, 10}, 3, 10 + 20 + 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StandInRandEngine::Reset();
        ends = 0;
        Json round = ExitRound();
        // Object 0 sends the main light to the wild lamp, which sets off the wild lights.
        round["outer_obj"] = 0;
        round["outer_wild_obj"] = c.objects;
        // lights 0 and 2 match inner reels, light 1's row has no match whatever its win says
        round["outer_wild_inner_same_pos"] = {{0, 1, 255, 255}, {255, 0, 0, 0}, {2, 255, 255, 255}, {3, 255, 255, 255}};
        // Light 1's row opens with 255, so the zeros after it do not count as reel 0 and its 999
        // stays unpaid: 10 + 20 + 30 = 60. The test sets no overall win, so the total must come
        // from the single wins.
        round["outer_wild_win"] = {10, 999, 20, 30};
        StandInRandEngine::Queue(LampRingBonusGame::kLampRingFunction, Answer(round));
        auto* g = Engine();
        PlayUntilEnd(g);
        EXPECT_EQ(ends, 1);
        ASSERT_EQ(g->Position.size(), c.lights);
        for (size_t i = 0; i < g->Position.size(); ++i) {
            // Position lists just the lights that ran. With one skipped, index i no longer lines
            // up with the round's objects, so a lamp of 8 or 10 is accepted there.
            EXPECT_TRUE(IsOneOf(g->Position[i], c.lights == 4 ? c.objects[i].get<int>() : 8) ||
                        IsOneOf(g->Position[i], 10));
            // Checked for object 8 alone: object 3 stops on lamp 4 twice in a row, so neighbours
            // may be equal in that case.
            if (i > 0 && c.objects[0] == 8 && c.lights == 4) EXPECT_NE(g->Position[i], g->Position[i - 1]);
        }
        EXPECT_EQ(g->TotalWin(), c.won);
        // The wild lights leave the main light's own position untouched.
        EXPECT_EQ(g->OuterReelNumber, kLampRingWildLamp);
        platform::Object::DestroyImmediate(g->sceneObject());
    }
}

TEST_F(LampRingGameTest, ARoundThatCannotBeReadEndsTheGameWithItsTotalSoFar) {
    Json noKey = ExitRound();
    // One missing key makes the whole round unusable; it is not read as a round with a zero win.
    noKey.erase("outer_wild_win");
    struct Case {
        const char* name;
        std::optional<std::string> answer;
    };
    const Case cases[] = {
        {"no answer", std::nullopt},
        {"not JSON", std::string("<html>")},
        {"no bg_script", ExitRound().dump()},
        {"a key missing", Answer(noKey)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StandInRandEngine::Reset();
        ends = 0;
        // With no value nothing is queued, so the engine has no answer to give.
        if (c.answer) StandInRandEngine::Queue(LampRingBonusGame::kLampRingFunction, *c.answer);
        auto* g = Engine(700);
        const double t0 = platform::Time::time();
        PlayUntilEnd(g, 10);
        EXPECT_EQ(ends, 1);
        // The 700 won by the spin is still booked on top of the 100, though no round was played.
        EXPECT_EQ(SpinTotal(), 800);
        // About 1 s of this is the set-up. An unusable answer must end the game at once and not
        // run into the round wait of 30 s.
        EXPECT_LT(platform::Time::time() - t0, 1.5);
        platform::Object::DestroyImmediate(g->sceneObject());
    }
}

// The engine switch stays off here, so the first round is handed in by the test and the second is
// asked for through _OnAskRound.
TEST_F(LampRingGameTest, RoundsFromTheControllersStepsEndTheGameWhenTheyFailOrNeverCome) {
    struct Case {
        const char* name;
        std::function<void(LampRingBonusGame*)> answer;  // what arrives once the game asked
        double endsBefore;
    };
    const Case cases[] = {
        {"a failed step", [](LampRingBonusGame* g) { g->RoundResultFailed(); }, 2},
        {"a step that is no round", [](LampRingBonusGame* g) { g->SetRoundRawData(R"({"bg_script": {}})"); }, 2},
        {"no step at all", [](LampRingBonusGame*) {}, 6.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ends = 0;
        int asked = 0;
        auto* g = BuildGame<DodirAdad_BonusMari>([&](DodirAdad_BonusMari* d) {
            // Shortened from 30 s. A step that never comes may then take 5 s plus a margin, which
            // is the 6.5 s of the last case.
            d->_RoundWaitLimit = 5;
            d->_OnAskRound.AddListener([&asked] { ++asked; });
        });
        // the controller's first step is in before the game starts its round
        g->SetRoundRawData(Answer([] {
            Json r = ExitRound();
            r["times"] = 1;
            r["outer_inner_same_win"] = 20;
            r["outer_inner_same_pos"] = {1, 255, 255, 255};
            r["outer_obj"] = 11;
            return r;
        }()));
        g->GetBonusGameResult();  // DodirAdad fetches nothing itself
        // No request yet: the first round's data was already handed in, and DodirAdad's own fetch
        // does nothing.
        EXPECT_EQ(asked, 0);
        // The time limit turns a game that never asks into a failed check below instead of an
        // endless loop.
        const double end = platform::Time::time() + 30;
        while (asked == 0 && platform::Time::time() < end) Step();
        ASSERT_EQ(asked, 1);
        const double t0 = platform::Time::time();
        c.answer(g);
        PlayUntilEnd(g, 20);
        EXPECT_EQ(ends, 1);
        EXPECT_LT(platform::Time::time() - t0, c.endsBefore);
        // The 20 from the first round is kept when the second one fails.
        EXPECT_EQ(g->TotalWin(), 20);
        EXPECT_TRUE(StandInRandEngine::Inputs(LampRingBonusGame::kLampRingFunction).empty());
        platform::Object::DestroyImmediate(g->sceneObject());
    }
}

// A win must be paid whether or not its effects can be shown, and effects may delay the end only
// up to _EffectWaitLimit.
TEST_F(LampRingGameTest, InnerWinsArePaidWhenTheirShowCannotBePlayedAndEffectWaitsEnd) {
    struct Case {
        const char* name;
        Json innerPos;
        bool endless;
        double shortest, longest;  // seconds from start to end
    };
    // the round takes 7.5 .. 8.3 s without effects to wait for; endless ones hold it 3 s
    const Case cases[] = {
        {"a pattern that matches none: paid without effects", {2, 3, 255, 255}, false, 7.0, 9.5},
        {"effects that never stop: waited for their limit", {0, 1, 2, 255}, true, 10.5, 12.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StandInRandEngine::Reset();
        ends = 0;
        endlessEffects = c.endless;
        Json round = ExitRound();
        round["inner_pos"] = c.innerPos;
        round["inner_win"] = 250;
        round["win"] = 250;
        StandInRandEngine::Queue(LampRingBonusGame::kLampRingFunction, Answer(round));
        auto* g = BuildGame<DozevUvoradBonusMari>([](DozevUvoradBonusMari* d) {
            d->_AskEngineForRounds = true;
            // Shortened from 10 s. Added to a round of about 7.7 to 8.2 s, the full wait gives
            // 10.7 to 11.2 s, inside the second case's range.
            d->_EffectWaitLimit = 3;
        });
        const double t0 = platform::Time::time();
        PlayUntilEnd(g, 60);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(g->TotalWin(), 250);
        EXPECT_GT(platform::Time::time() - t0, c.shortest);
        EXPECT_LT(platform::Time::time() - t0, c.longest);
        platform::Object::DestroyImmediate(g->sceneObject());
    }
}

#ifdef GLIX_TESTER_TOOLS
TEST_F(LampRingGameTest, TheDeveloperSwitchSendsTheDeveloperInputInPlaceOfOrAfterTheNormalOne) {
    // The two answers differ in one win, 0 against 40, so the record shows which answer was read
    // last.
    Json normal = ExitRound();
    Json developer = ExitRound();
    developer["outer_inner_same_win"] = 40;
    // Answers come back in queue order whatever the input was. Reset also drops the inputs
    // recorded so far, so each title is checked from an empty list.
    auto queue = [&] {
        StandInRandEngine::Reset();
        StandInRandEngine::Queue(LampRingBonusGame::kLampRingFunction, Answer(normal));
        StandInRandEngine::Queue(LampRingBonusGame::kLampRingFunction, Answer(developer));
    };
    auto inputs = [] {
        std::vector<bool> developerInputs;
        // The developer input is recognised by its reset_flag key, which the normal input lacks.
        for (const auto& in : StandInRandEngine::Inputs(LampRingBonusGame::kLampRingFunction))
            developerInputs.push_back(Json::parse(in).contains("reset_flag"));
        return developerInputs;
    };
    queue();
    auto* d = BuildGame<DozevUvoradBonusMari>([](DozevUvoradBonusMari* g) {
        g->_AskEngineForRounds = true;
        g->BackDoor = true;
    });
    // DozevUvorad sends the developer input alone, so that single request receives the first
    // queued answer, the one with a win of 0.
    EXPECT_EQ(inputs(), std::vector<bool>{true});
    EXPECT_EQ(d->Outer_Inner_Same_Win, 0);  // the first queued answer
    platform::Object::DestroyImmediate(d->sceneObject());

    queue();
    auto* r = BuildGame<Radureride_BonusMari>([](Radureride_BonusMari* g) {
        g->_AskEngineForRounds = true;
        g->BackDoor = true;
    });
    // Radureride sends the normal input first and the developer one after it. The second answer
    // replaces the first in the record, which leaves 40.
    EXPECT_EQ(inputs(), (std::vector<bool>{false, true}));
    EXPECT_EQ(r->Outer_Inner_Same_Win, 40);
}
#endif

}  // namespace

// Measures how much longer a round lasts when it waits for the title's show, against a round
// played without the wait.
TEST_F(LampRingGameTest, AnInnerWinWaitsForTheTitlesOwnShowOrItsLimit) {
    struct Case {
        const char* name;
        double answerAfter;  // seconds after the show was asked for; below 0: never
        double extraShortest, extraLongest;
    };
    // the light's run differs by up to 0.6 s from round to round
    const Case cases[] = {
        {"the show's end lets the round go on", 2.0, 1.2, 2.8},
        {"a show that never ends holds the round for its limit", -1, 3.2, 4.8},
    };
    double base = 0;
    for (int pass = 0; pass < 3; ++pass) {
        // The first pass has no case and must stay first: it sets the base time the other two are
        // compared with.
        const Case* c = pass == 0 ? nullptr : &cases[pass - 1];
        SCOPED_TRACE(c ? c->name : "without the wait");
        StandInRandEngine::Reset();
        ends = 0;
        Json round = InnerWinRound();
        StandInRandEngine::Queue(LampRingBonusGame::kLampRingFunction, Answer(round));
        int asked = 0;
        auto* g = BuildGame<DozevUvoradBonusMari>([&](DozevUvoradBonusMari* d) {
            d->_AskEngineForRounds = true;
            d->_WaitInnerWinShow = c != nullptr;
            // Shortened from 30 s, so the show that never ends should add about 4 s, checked as
            // 3.2 to 4.8.
            d->_InnerWinShowLimit = 4;
            d->_OnInnerWinShow.AddListener([&] { ++asked; });
        });
        const double t0 = platform::Time::time();
        double askedAt = -1;
        const double end = t0 + 60;
        while (!g->Ended() && platform::Time::time() < end) {
            Step();
            if (asked == 1 && askedAt < 0) askedAt = platform::Time::time();
            // Once the time is reached this calls InnerWinShown on each further step, which does
            // no harm because it only sets a flag.
            if (c && askedAt >= 0 && c->answerAfter >= 0 && platform::Time::time() - askedAt >= c->answerAfter)
                g->InnerWinShown();
        }
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(g->TotalWin(), 300);
        // Without _WaitInnerWinShow the event is not raised at all, even though the round has an
        // inner win.
        EXPECT_EQ(asked, c ? 1 : 0);
        const double took = platform::Time::time() - t0;
        if (!c) {
            base = took;
        } else {
            EXPECT_GT(took - base, c->extraShortest);
            EXPECT_LT(took - base, c->extraLongest);
        }
        platform::Object::DestroyImmediate(g->sceneObject());
    }
}
