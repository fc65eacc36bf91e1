/*
 * Tests the championship panels from two sides. The static helpers, marquee lines and progress,
 * are called with plain values. The components are built on an engine fixture, with listeners that
 * record what the events send, so the checks cover the order of events as well as their content.
 * Most expectations are one string or list gathered over several calls, which makes an extra, lost
 * or swapped event show up.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/I18n.h"
#include "foundation/widgets/BackGroundMusicController.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "social/championship/ChampionshipPanels.h"

namespace {

ChampionshipPlayerData ChampionshipPanelsEntry(int32_t rank, double score) {
    ChampionshipPlayerData d;
    d.rank = rank;
    d.score = score;
    return d;
}

TEST(ChampionshipPanels, MarqueeLinesByStatusAndOwnRank) {
    Mgl::I18n::reInit();
    Mgl::I18n::InitConfig(R"({"compMarqueeRunning": "running", "compMarqueeAwardSent": "{0} over",
        "compMarqueeYourScore1": "{0} first", "compMarqueeYourScore2": "{0} #{1} below {2}"})");
    // The status "other" is unknown, so it gives no status line, yet the line for the own rank
    // still comes.
    struct Case {
        std::string status;
        int32_t ownRank;  // 0: no own entry
        std::vector<std::string> lines;
    } cases[] = {
        {"open", 1, {"running", "Cup first"}},
        {"open", 3, {"running", "Cup #3 below 800"}},
        {"open", 9, {"running"}},  // the player above is not in the list: no second line
        {"close", 0, {"Cup over"}},
        {"other", 2, {"Cup #2 below 900"}},
    };
    for (const auto& c : cases) {
        ChampionshipMainData d;
        d.status = c.status;
        d.slogan = "Cup";
        d.playerDatas = {ChampionshipPanelsEntry(1, 900), ChampionshipPanelsEntry(2, 800)};
        // Without this, selfData stays unset, which is not the same as an own entry with rank 0.
        if (c.ownRank) d.selfData = ChampionshipPanelsEntry(c.ownRank, 10);
        const auto lines = ChampionshipLayout::MarqueeLines(d);
        EXPECT_EQ(lines, c.lines) << c.status << c.ownRank;
    }
    // The texts are shared by the whole process, so they are reset for the tests that follow.
    Mgl::I18n::reInit();
}

TEST(ChampionshipPanels, ProgressIsCutTowardZeroAndNeverDividesByZero) {
    EXPECT_EQ(ChampionshipPlayerElement::ProgressOf(100, 250), 40);
    EXPECT_EQ(ChampionshipPlayerElement::ProgressOf(99.9, 1000), 9);
    EXPECT_EQ(ChampionshipPlayerElement::ProgressOf(100, 0), 0);
    // The quotient overflows to infinity and must end at the int32_t maximum.
    EXPECT_EQ(ChampionshipPlayerElement::ProgressOf(1e300, 1e-300), 2147483647);
}

class ChampionshipPanelsTest : public platform::testing::EngineFixture {};

// The own row follows each answer: a model without an own entry leaves it empty, not showing the last
// one's rank.
TEST_F(ChampionshipPanelsTest, TheOwnRowIsEmptiedByAnAnswerWithoutAnOwnEntry) {
    auto* page = platform::SceneObject::Create("Page")->AddComponent<ChampionshipLayout>();
    auto* own = platform::SceneObject::Create("Own")->AddComponent<ChampionshipPlayerElement>();
    // An unset optional becomes a null pointer, which is how the row is told to empty itself.
    page->_OnSelfRankEvent.AddListener(
        [own](const std::optional<ChampionshipPlayerData>& d) { own->Initialize(d ? &*d : nullptr); });
    std::vector<std::string> seen;
    own->_OnRankEvent.AddListener([&](const int32_t& r) { seen.push_back("rank " + std::to_string(r)); });
    own->_OnNotRankEvent.AddListener([&](const bool& none) { seen.push_back(none ? "empty" : "ranked"); });
    ChampionshipMainData d;
    d.status = "open";
    d.selfData = ChampionshipPanelsEntry(4, 10);
    page->Initialize(d);
    d.selfData.reset();
    page->Initialize(d);
    // The second answer adds "empty" and no further rank: a null entry fires none of the row's
    // value events.
    EXPECT_EQ(seen, (std::vector<std::string>{"rank 4", "ranked", "empty"}));
    EXPECT_EQ(own->PlayerData().rank, ChampionshipPlayerData().rank);
}

TEST_F(ChampionshipPanelsTest, TheMarqueeCyclesAndTeamPagesWrap) {
    auto* o = platform::SceneObject::Create("Marquee");
    auto* marquee = o->AddComponent<CycleMarqueeProxy>();
    std::string shown;
    marquee->_OnMessageEvent.AddListener([&](const std::string& m) { shown += m; });
    marquee->ShowMessage();  // nothing before a list
    marquee->Initialize({"a", "b", "c"});
    for (int i = 0; i < 4; ++i) marquee->ShowMessage();
    // Initialize shows a itself and the four calls add b, c, a and b.
    EXPECT_EQ(shown, "abcab");
    marquee->Initialize({});
    marquee->ShowMessage();
    // An empty list replaces the old one and shows nothing, so the text is unchanged.
    EXPECT_EQ(shown, "abcab");

    auto* group = o->AddComponent<ChampionshipGroupRankLayout>();
    // TeamInfo is filled directly, without Initialize, so the ids alone decide what is asked.
    for (int i = 0; i < 5; ++i) group->TeamInfo.push_back({"t" + std::to_string(i), "", false, false, ""});
    std::string asked;
    group->_SearchTeamRankPanelEvent.AddListener([&](const std::string& id) { asked += id; });
    group->CurrentPage = 4;
    group->NextPage();
    group->CurrentPage = 0;
    group->PreviousPage();
    // From page 4 of five, NextPage wraps to t0; from page 0, PreviousPage wraps to t4.
    EXPECT_EQ(asked, "t0t4");

    auto* teams = o->AddComponent<ChampionshipTeamGroupLayout>();
    teams->MakeSlots(2);
    ChampionshipMainData d;
    d.teamInfo = {{"a", "A", false, false, "1"}, {"b", "B", false, false, "2"}, {"c", "C", false, false, "3"}};
    std::string names;
    // Listeners can be added only after MakeSlots, which creates the events.
    for (auto& e : teams->_TeamNameEvents) e->AddListener([&](const std::string& n) { names += n; });
    teams->Initialize(d);  // the third team has no slot: skipped
    EXPECT_EQ(names, "AB");
}

TEST_F(ChampionshipPanelsTest, TheMainPageSilencesTheLobbyMusicUntilItCloses) {
    auto* music = platform::SceneObject::Create("Music")->AddComponent<BackGroundMusicController>();
    std::string heard;
    music->_OnCloseMusicEvent.AddListener([&] { heard += "music "; });
    music->_OnCloseFestivalEvent.AddListener([&] { heard += "festival "; });
    music->_OnSetAudioMixerEvent.AddListener([&] { heard += "mixer"; });
    auto* layout = platform::SceneObject::Create("Page")->AddComponent<ChampionshipLayout>();
    layout->_OnOpenEvent.AddListener([&] { heard += "open "; });
    // The layout has no state entries, so no status is chosen and remaining() stops early; the
    // music calls must still follow.
    layout->Initialize(ChampionshipMainData{});
    // The page opens first and the music is closed after it; the mixer is not touched before
    // Close().
    EXPECT_EQ(heard, "open music festival ");
    layout->Close();
    EXPECT_EQ(heard, "open music festival mixer");
}

}  // namespace
