/*
 * Plays hand-built spin records through a WinPlayer and checks what can be seen from outside: its
 * events, the names of the clips it raises and the effects left playing. The fixture's listeners
 * write events, sounds and result indexes into logs. A test changes settings, calls Play, reads
 * the logs and then ends the playing effects, which lets the player move on to its next cycle.
 * Table-driven tests use one player for all their cases, so each loop clears the logs it depends
 * on and sets again what an earlier case may have changed.
 */
#include "slot/present/win/WinPlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "slot/flow/features/SlotModule_EffectScaleManager.h"
#include "slot/present/PresentTestSupport.h"

using namespace present_test;
using SlotModule::AudioClipRef;
using SlotModule::WinPlayer;

namespace {

// Positions in these tests follow a window of 15 cells with three rows to a reel: cells 0 to 2 lie
// on reel 0, 3 to 5 on reel 1, 6 to 8 on reel 2.
class WinPlayerTest : public PresentFixture {
  protected:
    void SetUp() override {
        Build([this](platform::Scene& s) {
            player = s.CreateObject("WinPlayer")->AddComponent<WinPlayer>();
            player->_EffectRoot = root;
        });
        // Every cell starts with the same rank, so a test needs its own window only when the
        // symbols on the cells matter.
        FillWindow(Bit(0));
        player->_OnStart.AddListener([this](auto) { events.push_back("start"); });
        player->_OnStop.AddListener([this](auto) { events.push_back("stop"); });
        player->_OnPass.AddListener([this](auto) { events.push_back("pass"); });
        // A raised event without a clip is logged as "null", so it cannot be mistaken for no event
        // at all when a test expects an empty list.
        player->_OnAudio.AddListener([this](const AudioClipRef& c) { sounds.push_back(c ? c->name() : "null"); });
        player->_OnAloneWinEffectStart.AddListener([this](int32_t i) { aloneStarts.push_back(i); });
        player->_OnAloneWinEffectStop.AddListener([this](int32_t i) { aloneStops.push_back(i); });
    }

    static AudioClipRef Clip(const std::string& name) { return platform::AudioClip::Create(name, 1.0f); }

    // The default score of 100 on a bet of 10 makes a win multiple of 10. Tests about gates pass
    // their own pair.
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> Record(
        std::vector<SlotModule::SlotModule_LinePayResult> lines,
        std::vector<SlotModule::SlotModule_FeatureGameResult> features = {}, double score = 100, double bet = 10) {
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        r->LinePayResults = std::move(lines);
        r->FeatureGameResult = std::move(features);
        r->CurrentScore = score;
        r->Bet = bet;
        return r;
    }

    // Ends the cycles one after another until the showing stops (at most `cycles`).
    void RunCycles(int cycles) {
        // The bound keeps a showing that does not finish from hanging the test; callers therefore
        // check Stopped() afterwards. A bound larger than the number of cycles does no harm, since
        // the loop leaves at the stop event.
        for (int i = 0; i < cycles && !Stopped(); ++i) EndAll();
    }
    // Only the last event counts. A "stop" left over from an earlier case would make this true at
    // once, above all one by one, where no "start" is logged after it, so loops clear events
    // before Play.
    bool Stopped() const { return !events.empty() && events.back() == "stop"; }

    WinPlayer* player = nullptr;
    std::vector<std::string> events, sounds;
    std::vector<int32_t> aloneStarts, aloneStops;
};

TEST_F(WinPlayerTest, GatesDecideWhetherAShowingStarts) {
    struct Case {
        const char* name;
        std::function<void(WinPlayer&, SlotsMachine&)> set;
        bool hasResults;
        double score, bet;
        std::vector<std::string> events;  // right after Play
    };
    // The multiple is score / bet and the least multiple is inclusive: 49 / 10 = 4.9 is below 5
    // and stops, 50 / 10 = 5 shows. A bet of 0 must not divide; it counts as multiple 0, which
    // passes a least multiple of 0 but not of 1.
    const Case cases[] = {
        {"no result passes", {}, false, 100, 10, {"pass"}},
        {"the machine's skip flag stops at once",
         [](WinPlayer&, SlotsMachine& m) { m.Skip(true); },
         true,
         100,
         10,
         {"stop"}},
        {"a multiple below the least one stops at once",
         [](WinPlayer& p, SlotsMachine&) { p._theSmallestWinBet = 5; },
         true,
         49,
         10,
         {"stop"}},
        {"the least multiple itself shows",
         [](WinPlayer& p, SlotsMachine&) { p._theSmallestWinBet = 5; },
         true,
         50,
         10,
         {"start"}},
        {"a bet of 0 is a multiple of 0, which shows at a least multiple of 0",
         [](WinPlayer& p, SlotsMachine&) { p._theSmallestWinBet = 0; },
         true,
         100,
         0,
         {"start"}},
        {"a bet of 0 is below a least multiple of 1",
         [](WinPlayer& p, SlotsMachine&) { p._theSmallestWinBet = 1; },
         true,
         100,
         0,
         {"stop"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // The second case turns the machine's skip flag on, and it would stop every later case
        // too.
        machine->Skip(false);
        player->_theSmallestWinBet = -1;
        player->_DefaultClip = Clip("default");
        sounds.clear();
        // The case's change comes after the resets, or they would undo it. The first case has no
        // change, and calling an empty std::function would throw.
        if (c.set) c.set(*player, *machine);
        auto record = c.hasResults ? Record({Line(Bit(0), {0, 3, 6})}, {}, c.score, c.bet) : Record({});
        player->Play(record);
        // Read before any effect ends, so the event must be raised inside Play itself. The whole
        // list is compared, so a "stop" that follows the "start" too early fails as well.
        EXPECT_EQ(events, c.events);
        if (c.events.front() == "start") {
            EXPECT_EQ(Playing().size(), 3u);
            EXPECT_EQ(sounds, (std::vector<std::string>{"default"}));
            // One call is enough because _PlayEffectTimes keeps its default of 1.
            RunCycles(1);
            EXPECT_TRUE(Stopped());
        } else {
            EXPECT_TRUE(sounds.empty());
            EXPECT_TRUE(Playing().empty());
        }
        // For a case that shows, this is read after its cycle has ended. The flag begins as true,
        // so the passing case, which runs first, proves that Play clears it, and the next case
        // proves that a stop sets it again.
        EXPECT_EQ(player->SkipAnimation(), c.events.front() != "pass");
    }
}

// Each case sets up one rule, or a mix of rules, and compares the full list of raised clips, so
// both a missing and an extra sound fail.
TEST_F(WinPlayerTest, SoundRulesChooseTheClipsOfAShowing) {
    using WPT = WinPlayer::WinPlayType;
    using DT = WinPlayer::DescendType;
    // Keeps the gates in the order given, which lets a case list them out of order on purpose.
    auto bets = [](std::vector<std::pair<double, std::string>> gates) {
        std::vector<WinPlayer::WinBetAudioClipPair> out;
        for (auto& [g, n] : gates) out.push_back({g, Clip(n)});
        return out;
    };
    auto counts = [](std::vector<std::pair<int, std::string>> entries) {
        std::vector<WinPlayer::WinCountAudioClipPair> out;
        for (auto& [c, n] : entries) out.push_back({c, Clip(n)});
        return out;
    };
    auto rankClips = [](WinPlayer& p) {
        p._SortDescends._SymbolAudios = {
            {Bit(0), Clip("r0")}, {Bit(1), Clip("r1")}, {Bit(2), Clip("r2")}, {Rank::ScatterA, Clip("scatter")}};
    };
    struct Case {
        const char* name;
        std::function<void(WinPlayer&)> set;
        std::vector<SlotModule::SlotModule_LinePayResult> lines;
        std::vector<SlotModule::SlotModule_FeatureGameResult> features;
        // Win multiple of the spin; the loop turns it into a score on a bet of 10.
        double multiple;
        std::vector<std::string> sounds;
    };
    const std::vector<Case> cases = {
        {"win multiple: the last gate passed",
         [&](WinPlayer& p) {
             // With multiple 10, gates 0 and 10 are passed and 20 is not. A gate equal to the
             // multiple counts as passed, so the clip is b10.
             p._WinPlayType = WPT::WinBet, p._WinBetAudios = bets({{0, "b0"}, {10, "b10"}, {20, "b20"}});
         },
         {Line(Bit(0), {0, 3, 6})},
         {},
         10,
         {"b10"}},
        {"win multiple: the walk stops at the first gate above it",
         [&](WinPlayer& p) {
             // Multiple 5 fails the first gate, 10, and the walk ends there. Gate 0 behind it is
             // not reached although 5 would pass it, which is why the table must be in ascending
             // order.
             p._WinPlayType = WPT::WinBet, p._WinBetAudios = bets({{10, "b10"}, {0, "b0"}});
         },
         {Line(Bit(0), {0, 3, 6})},
         {},
         5,
         {}},
        {"win count: the later of two equal counts",
         [&](WinPlayer& p) {
             // The line has three cells. Both entries for 3 match and the later one replaces the
             // earlier, even with another count between them.
             p._WinPlayType = WPT::LineType, p._WinCountAudios = counts({{3, "c3a"}, {4, "c4"}, {3, "c3b"}});
         },
         {Line(Bit(0), {0, 3, 6})},
         {},
         10,
         {"c3b"}},
        {"win count: the largest count of the spin",
         [&](WinPlayer& p) {
             // The lines hold three and four cells; the longer one decides, so c3 stays silent
             // although a line of three is there.
             p._WinPlayType = WPT::LineType, p._WinCountAudios = counts({{3, "c3"}, {4, "c4"}});
         },
         {Line(Bit(0), {0, 3, 6}), Line(Bit(1), {1, 4, 7, 10})},
         {},
         10,
         {"c4"}},
        {"one sound only: the win-multiple clip",
         [&](WinPlayer& p) {
             // Both rules would find a clip here. The win multiple comes first in rule order, so
             // its clip is the one kept.
             p._WinPlayType = WPT::WinBet | WPT::LineType, p._partPlay = true;
             p._WinBetAudios = bets({{0, "b0"}});
             p._WinCountAudios = counts({{3, "c3"}});
         },
         {Line(Bit(0), {0, 3, 6})},
         {},
         10,
         {"b0"}},
        {"without one-sound: both, in rule order",
         [&](WinPlayer& p) {
             p._WinPlayType = WPT::WinBet | WPT::LineType;
             p._WinBetAudios = bets({{0, "b0"}});
             p._WinCountAudios = counts({{3, "c3"}});
         },
         {Line(Bit(0), {0, 3, 6})},
         {},
         10,
         {"b0", "c3"}},
        {"rank ordering: the highest rank, earliest on ties",
         [&](WinPlayer& p) {
             p._WinPlayType = WPT::SortDescend, p._SortDescends._DescendType = DT::Rank, rankClips(p);
         },
         {Line(Bit(1), {0, 3, 6}), Line(Bit(2), {1, 4, 7}), Line(Bit(0), {2, 5, 8})},
         {},
         10,
         {"r2"}},
        {"rank ordering: lines shorter than the least count take no part",
         [&](WinPlayer& p) {
             // Bit(2) is the higher rank, but its line has three cells and the least count is 4.
             // Only the line of four cells competes, which gives r1.
             p._WinPlayType = WPT::SortDescend, p._SortDescends._DescendType = DT::Rank, rankClips(p);
             p._SortDescends._theSmallestPrizeCount = 4;
         },
         {Line(Bit(2), {1, 4, 7}), Line(Bit(1), {0, 3, 6, 9})},
         {},
         10,
         {"r1"}},
        {"rank ordering: a scatter feature replaces the line's clip",
         [&](WinPlayer& p) {
             p._WinPlayType = WPT::SortDescend, p._SortDescends._DescendType = DT::Rank, rankClips(p);
             p._SortDescends._addScatterOrderByDescend = true;
         },
         {Line(Bit(2), {1, 4, 7})},
         {Feature(Rank::ScatterA, {0, 6, 12})},
         10,
         {"scatter"}},
        {"rank ordering: features compete only without lines when asked",
         [&](WinPlayer& p) {
             // The same record as the case before, with one more flag: the spin has a line result,
             // so the feature stays out and the line's clip r2 remains.
             p._WinPlayType = WPT::SortDescend, p._SortDescends._DescendType = DT::Rank, rankClips(p);
             p._SortDescends._addScatterOrderByDescend = true, p._isFeatureRankAudioNone = true;
         },
         {Line(Bit(2), {1, 4, 7})},
         {Feature(Rank::ScatterA, {0, 6, 12})},
         10,
         {"r2"}},
        {"prize ordering: the feature wins only with a larger prize",
         [&](WinPlayer& p) {
             // The best line prize is 50, on Bit(1), and the feature's prize is 50 as well. A tie
             // goes to the line; the next case raises the feature to 51 and gets the scatter clip.
             p._WinPlayType = WPT::SortDescend, p._SortDescends._DescendType = DT::Prize, rankClips(p);
             p._SortDescends._addScatterOrderByDescend = true;
         },
         {Line(Bit(0), {1, 4, 7}, 30), Line(Bit(1), {2, 5, 8}, 50)},
         {Feature(Rank::ScatterA, {0, 6, 12}, 50)},
         10,
         {"r1"}},
        {"prize ordering: a larger feature prize takes the scatter clip",
         [&](WinPlayer& p) {
             p._WinPlayType = WPT::SortDescend, p._SortDescends._DescendType = DT::Prize, rankClips(p);
             p._SortDescends._addScatterOrderByDescend = true;
         },
         {Line(Bit(1), {2, 5, 8}, 50)},
         {Feature(Rank::ScatterA, {0, 6, 12}, 51)},
         10,
         {"scatter"}},
        {"rank and count: the first table sharing a bit with the top line",
         [&](WinPlayer& p) {
             // The first table shares no bit with the line. The second does and is taken before
             // the exact Bit(2) table behind it, so table order decides. Inside it the count of
             // three cells picks y3, though y4 is listed first.
             p._WinPlayType = WPT::RankLineType;
             p._rankAndLineTypes = {{Bit(5), counts({{3, "x"}})},
                                    {static_cast<Rank>(6), counts({{4, "y4"}, {3, "y3"}})},
                                    {Bit(2), counts({{3, "z"}})}};
         },
         {Line(Bit(1), {0, 3, 6}), Line(Bit(2), {1, 4, 7})},
         {},
         10,
         {"y3"}},
        {"no rule finds a clip: the default",
         [&](WinPlayer& p) { p._WinPlayType = WPT::WinBet, p._DefaultClip = Clip("default"); },
         {Line(Bit(0), {0, 3, 6})},
         {},
         10,
         {"default"}},
        {"a wild line replaces every sound",
         [&](WinPlayer& p) {
             // Gate 0 is passed, so b0 would sound if the line's rank did not match the wild
             // clip's rank.
             p._WinPlayType = WPT::WinBet, p._WinBetAudios = bets({{0, "b0"}});
             p._HasWildPlayOtherClip = true, p._HasWildClipData = {Bit(3), Clip("wild")};
         },
         {Line(Bit(3), {0, 3, 6})},
         {},
         10,
         {"wild"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->_WinPlayType = WPT::None;
        player->_SortDescends = {};
        player->_WinBetAudios.clear();
        player->_WinCountAudios.clear();
        player->_rankAndLineTypes.clear();
        player->_partPlay = player->_isFeatureRankAudioNone = player->_HasWildPlayOtherClip = false;
        // A default clip would sound wherever no rule finds one and would break the case that
        // expects silence.
        player->_DefaultClip.reset();
        c.set(*player);
        events.clear();
        sounds.clear();
        // With a bet of 10, a multiple of 5 becomes a score of 50, and the player's division gives
        // 5 again.
        player->Play(Record(c.lines, c.features, c.multiple * 10, 10));
        EXPECT_EQ(sounds, c.sounds);
        RunCycles(2);
        EXPECT_TRUE(Stopped());
    }
}

TEST_F(WinPlayerTest, CyclesRepeatTheShowingAndTheWinCountClipCanSoundOnce) {
    player->_PlayEffectTimes = 3;
    player->_lineTypeAudioPlayOnce = true;
    player->_WinPlayType = WinPlayer::WinPlayType::WinBet | WinPlayer::WinPlayType::LineType;
    player->_WinBetAudios = {{0, Clip("bet")}};
    player->_WinCountAudios = {{3, Clip("count")}};
    std::vector<int32_t> started, ended;
    player->_OnPlayEffectIndex.AddListener([&](int32_t p) { started.push_back(p); });
    player->_OnEffectIndex.AddListener([&](int32_t p) { ended.push_back(p); });
    // The two lines name six cells, but 3 and 6 lie on both. Shared cells play once in a cycle,
    // leaving 0, 3, 6 and 9.
    player->Play(Record({Line(Bit(0), {0, 3, 6}), Line(Bit(0), {3, 6, 9})}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"bet", "count"}));
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        EXPECT_EQ(Playing().size(), 4u);  // cells 0, 3, 6, 9 once each
        EXPECT_FALSE(Stopped());
        // Ending the last effect of a cycle starts the next one, so the count at the top of the
        // loop belongs to a new cycle. After the third pass there is none, and the showing stops.
        EndAll();
    }
    // The win-multiple clip is raised in all three cycles; the win-count clip only in the first,
    // because of _lineTypeAudioPlayOnce.
    EXPECT_EQ(sounds, (std::vector<std::string>{"bet", "count", "bet", "bet"}));
    EXPECT_TRUE(Stopped());
    EXPECT_EQ(started, (std::vector<int32_t>{0, 3, 6, 9, 0, 3, 6, 9, 0, 3, 6, 9}));
    // Four cells in three cycles. Only the number is checked, not the order in which the effects
    // end.
    EXPECT_EQ(ended.size(), 12u);
    EXPECT_TRUE(player->SkipAnimation());
}

TEST_F(WinPlayerTest, ASpecialRankPlaysOnlyInItsCyclesAndIsNotWaitedFor) {
    Window({Bit(0), Bit(1), Bit(0), Bit(1), Bit(0), Bit(0), Bit(0), Bit(0), Bit(0), Bit(0), Bit(0), Bit(0), Bit(0),
            Bit(0), Bit(0)});
    player->_PlayEffectTimes = 3;
    // Cycles count from 0, so Bit(1) plays only in the second of the three. Cycle 0 shows just the
    // two cells of the Bit(0) line.
    player->_specialEffectAndTimes = {{Bit(1), {1}}};
    player->Play(Record({Line(Bit(0), {0, 6}), Line(Bit(1), {1, 3})}));
    EXPECT_EQ(PlayingNames(), (std::vector<std::string>{"win0", "win0"}));
    EndAll();
    // cycle 1: both kinds play; ending the two ordinary ones ends it
    ASSERT_EQ(Playing().size(), 4u);
    // Ends the ordinary effects alone, picked by name prefix, and leaves both win1 effects
    // running.
    for (auto* e : Playing()) {
        if (e->sceneObject()->name().rfind("win0", 0) == 0) e->End();
    }
    Step();
    auto names = PlayingNames();
    std::sort(names.begin(), names.end());
    // Cycle 2 has begun with two new win0 effects while the two win1 are still those of cycle 1.
    // Four win1 would mean the special rank also played in cycle 2; no win0 would mean the player
    // was waiting for it.
    EXPECT_EQ(names, (std::vector<std::string>{"win0", "win0", "win1", "win1"}));
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    EndAll();
    EXPECT_TRUE(Stopped());
}

TEST_F(WinPlayerTest, ACellOnAScatterAndALinePlaysOnceWithTheFeaturesRank) {
    Window({Rank::ScatterA, Bit(0), Bit(0), Bit(0), Bit(0), Bit(0), Bit(0), Bit(0), Bit(0), Bit(0), Bit(0), Bit(0),
            Bit(0), Bit(0), Bit(0)});
    player->_OrderBySymbolPos = true;
    // Cell 0 belongs to the line and to the feature. By the line's rank it would show win0; the
    // expected winS proves that the feature's rank is used, and the single entry that the cell is
    // not played twice.
    player->Play(Record({Line(Bit(0), {3, 0, 6})}, {Feature(Rank::ScatterA, {0})}));
    std::vector<std::pair<int32_t, std::string>> shown;
    auto names = PlayingNames();
    auto playing = Playing();
    // Zorder serves as the cell's position. Names are matched to effects by index, so both lists
    // must be read with no step between them. Sorting then makes the check independent of launch
    // order.
    for (size_t i = 0; i < playing.size(); ++i) shown.push_back({playing[i]->Zorder(), names[i]});
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::pair<int32_t, std::string>>{{0, "winS"}, {3, "win0"}, {6, "win0"}}));
}

TEST_F(WinPlayerTest, FeatureResultsWithoutPrizeShowOnlyWhenAsked) {
    struct Case {
        const char* name;
        bool alone, regardless;
        size_t effects;
    };
    const Case cases[] = {
        {"together", false, false, 0},
        {"together, regardless of prize", false, true, 2},
        {"one by one ignores the setting", true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed for the one-by-one case: it logs no "start", so an old "stop" would pass for its
        // own.
        events.clear();
        player->_IsWinPlayAlone = c.alone;
        player->_regardlessFeaturePlay = c.regardless;
        player->Play(Record({}, {Feature(Rank::ScatterA, {0, 4}, 0)}));
        EXPECT_EQ(Playing().size(), c.effects);
        RunCycles(2);
        // Also holds where no effect was launched: a showing with nothing to play must still reach
        // its stop event, or the players after it would wait for ever.
        EXPECT_TRUE(Stopped());
    }
}

TEST_F(WinPlayerTest, EffectsThePoolCannotGiveAndCellsOutsideTheWindowAreSkipped) {
    Window({Rank::Lucky, Rank::Heart, Bit(0), Bit(0), Bit(0), Bit(0), Bit(0), Bit(0), Bit(0), Bit(0), Bit(0), Bit(0),
            Bit(0), Bit(0), Bit(0)});
    for (bool alone : {false, true}) {
        SCOPED_TRACE(alone ? "one by one" : "together");
        events.clear();
        player->_IsWinPlayAlone = alone;
        // an unknown effect name, a rank without identity, a cell past the window, a negative cell
        player->Play(Record({Line(Rank::Lucky, {0}), Line(Rank::Heart, {1}), Line(Bit(0), {2, 15, -1})}));
        // Checked straight after Play. One by one, the playable cell is in the third result, so
        // the two results before it must have gone by during Play without waiting for an effect.
        EXPECT_EQ(PlayingNames(), (std::vector<std::string>{"win0"}));
        RunCycles(3);
        EXPECT_TRUE(Stopped());
    }
}

TEST_F(WinPlayerTest, OneByOnePlaysEachResultAsACycle) {
    player->_IsWinPlayAlone = true;
    player->_WinPlayType = WinPlayer::WinPlayType::SortDescend;
    // Only Bit(1) has a clip, so the other lines and both features fall back to the default.
    player->_SortDescends._SymbolAudios = {{Bit(1), Clip("r1")}};
    player->_DefaultClip = Clip("default");
    player->Play(Record({Line(Bit(0), {0, 3}), Line(Bit(1), {1, 4}), Line(Bit(0), {2, 5})},
                        {Feature(Rank::ScatterA, {6}), Feature(Rank::ScatterA, {7})}));
    EXPECT_TRUE(std::find(events.begin(), events.end(), "start") == events.end());
    std::vector<size_t> perCycle;
    // Five results make five cycles; the sixth turn is spare and would show up as an extra entry
    // in perCycle.
    for (int i = 0; i < 6 && !Stopped(); ++i) {
        perCycle.push_back(Playing().size());
        EndAll();
    }
    EXPECT_TRUE(Stopped());
    EXPECT_EQ(perCycle, (std::vector<size_t>{1, 1, 2, 2, 2}));
    // Indexes count within their own list: the features run 0, 1 and the lines start again from 0.
    // The stop event is seen for the three lines only.
    EXPECT_EQ(aloneStarts, (std::vector<int32_t>{0, 1, 0, 1, 2}));
    EXPECT_EQ(aloneStops, (std::vector<int32_t>{0, 1, 2}));
    // Eight sounds for five cycles, in step with the effects shown: one for each feature, two for
    // each line.
    EXPECT_EQ(sounds,
              (std::vector<std::string>{"default", "default", "default", "default", "r1", "r1", "default", "default"}));
}

TEST_F(WinPlayerTest, OneByOneDropsTheRestWhenTheMachineSkips) {
    player->_IsWinPlayAlone = true;
    player->Play(Record({Line(Bit(0), {0, 3}), Line(Bit(0), {1, 4}), Line(Bit(0), {2, 5})}));
    // Set after Play, so the first result is already showing. It still ends with its own stop
    // event, and the two results behind it do not start.
    machine->Skip(true);
    EndAll();
    EXPECT_EQ(aloneStarts, (std::vector<int32_t>{0}));
    EXPECT_EQ(aloneStops, (std::vector<int32_t>{0}));
    EXPECT_TRUE(Stopped());
}

TEST_F(WinPlayerTest, ShowAllPlatePlaysEveryCellInTheNextCycleOnly) {
    player->_PlayEffectTimes = 3;
    player->ShowAllPlate();
    player->Play(Record({Line(Bit(0), {0, 3, 6})}));
    // All 15 cells play although only three won. The request is used up by this cycle, so the next
    // two show the winning cells again.
    EXPECT_EQ(Playing().size(), 15u);
    EndAll();
    EXPECT_EQ(Playing().size(), 3u);
    EndAll();
    EXPECT_EQ(Playing().size(), 3u);
    EndAll();
    EXPECT_TRUE(Stopped());
}

TEST_F(WinPlayerTest, StopAllEffectEndsTheCycleAndNoFurtherOneStarts) {
    // Stopping with no showing must not raise a stop event, which would send the chain on to the
    // next player.
    player->StopAllEffect();  // idle: nothing
    EXPECT_TRUE(events.empty());
    player->_PlayEffectTimes = 3;
    player->Play(Record({Line(Bit(0), {0, 3, 6})}));
    ASSERT_EQ(Playing().size(), 3u);
    player->StopAllEffect();
    // The routine gets a step to notice that its effects have ended. Two of the three cycles were
    // still due, so empty Playing() together with the stop event proves they were dropped.
    Step();
    EXPECT_TRUE(Playing().empty());
    EXPECT_TRUE(Stopped());
    EXPECT_TRUE(player->SkipAnimation());
}

TEST_F(WinPlayerTest, SymbolsTurnTransparentWhileTheirCycleShows) {
    player->_isSymbolImageEnable = true;
    player->Play(Record({Line(Bit(0), {0, 3})}));
    auto window = machine->SlotModule_GetWindowSymbols();
    EXPECT_TRUE(window[0]->Transparent());
    EXPECT_TRUE(window[3]->Transparent());
    // Cell 1 is not on the line, so its symbol must stay visible.
    EXPECT_FALSE(window[1]->Transparent());
    EndAll();
    EXPECT_FALSE(window[0]->Transparent());
    EXPECT_FALSE(window[3]->Transparent());
}

}  // namespace

namespace {

TEST_F(WinPlayerTest, CellsOfSingleItemLinesPlayTheOtherEffect) {
    Window(std::vector<Rank>(15, Rank::ScatterA));
    // A line counts as single-item when it holds two of ScatterA. The first line does; the second
    // has one, next to a Bit(0), and does not.
    player->_WildLineData._RankData = {{2, Rank::ScatterA}};
    struct Case {
        const char* name;
        bool other;
        std::vector<std::string> effects;
    };
    const Case cases[] = {{"asked", true, {"other", "other", "win0", "winS"}},
                          {"not asked", false, {"win0", "winS", "winS", "winS"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        player->_HasWildPlayOtherEffect = c.other;
        // the first line holds two of the rank, so its cells are single-item cells; the second holds one
        auto single = Line(Rank::ScatterA, {0, 3});
        auto mixed = Line(Rank::ScatterA, {6, 9});
        // Ranks go by place in the line: cell 6 is ScatterA and cell 9 is Bit(0), while the window
        // holds ScatterA on both.
        mixed.LineSymbolRanks = {Rank::ScatterA, Bit(0)};
        player->Play(Record({single, mixed}));
        auto names = PlayingNames();
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.effects);  // cell 9 plays the effect of its own rank on the line
        RunCycles(1);
        EXPECT_TRUE(Stopped());
    }
}

}  // namespace

TEST_F(WinPlayerTest, EachEffectTakesTheScaleOfItsReelWhenAsked) {
    auto* scales = machine->sceneObject()->AddComponent<SlotModule_EffectScaleManager>();
    // Reel is cell / 3: cells 0 and 2 take 0.5 from reel 0, cells 6 and 8 take 2 from reel 2. Reel
    // 1 has no entry, and its effects get scale 0.
    scales->_ScaleInfo = {{0, {0.5f, 0.5f, 1.0f}}, {2, {2.0f, 2.0f, 1.0f}}};
    player->_EffectScaleManager = scales;
    struct Case {
        const char* name;
        bool change, allPlate;
        std::map<int32_t, float> scaleByCell;  // x scale of the effect on each cell
    };
    const Case cases[] = {
        {"the template's scale when not asked", false, false, {{0, 1.0f}, {3, 1.0f}, {6, 1.0f}}},
        // cell 3 lies on reel 1, which the table leaves out
        {"by the reel's entry", true, false, {{0, 0.5f}, {3, 0.0f}, {6, 2.0f}}},
        {"every plate by its reel", true, true, {{0, 0.5f}, {2, 0.5f}, {3, 0.0f}, {6, 2.0f}, {8, 2.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        player->_ChangeScaleWithSymbol = c.change;
        // The request lasts for one cycle, so it has to be made again for each Play that needs it.
        if (c.allPlate) player->ShowAllPlate();
        player->Play(Record({Line(Bit(0), {0, 3, 6})}));
        std::map<int32_t, float> shown;
        for (auto* e : Playing()) shown[e->Zorder()] = e->transform()->localScale().x;
        for (const auto& [cell, x] : c.scaleByCell) {
            SCOPED_TRACE(cell);
            // Must come before the lookup: operator[] would insert 0 for a cell without an effect,
            // and cell 3, which expects 0, would then pass with nothing playing.
            ASSERT_TRUE(shown.count(cell));
            EXPECT_FLOAT_EQ(shown[cell], x);
        }
        RunCycles(2);
        EXPECT_TRUE(Stopped());
    }
}
