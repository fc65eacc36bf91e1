#include "lobby/JackpotUpdater.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/core/PlayerPrefsUtility.h"
#include "lobby/JackpotProvider.h"
#include "lobby/JackpotProxy.h"
#include "lobby/JpInfoProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"

namespace {

using platform::Json;

Jackpot JackpotUpdaterTestEntry(const std::string& jpClass, const std::string& gameId, int32_t room, double jp,
                                double jpDefault) {
    Jackpot j;
    j.jpClass = jpClass;
    j.gameId = gameId;
    j.room = room;
    j.jp = jp;
    j.jpDefault = jpDefault;
    j.key = Jackpot::MakeKey(jpClass, gameId, room);
    return j;
}

class JackpotUpdaterTest : public platform::testing::EngineFixture {
  protected:
    // A scene with the poll (not asking), the provider holding `list`, the updater and one display.
    // The scene before it is unloaded first (its updater saves what it showed); `clearStored` then forgets
    // the stored record.
    void Build(const std::vector<Jackpot>& list, bool clearStored = true) {
        LoadScene([](platform::Scene&) {});
        Step();
        if (clearStored) PlayerPrefsUtility::Delete(JackpotUpdater::kJackpotRecord);
        const bool withPoll = true;
        LoadScene([&](platform::Scene&) {
            if (withPoll) {
                poll_ = platform::SceneObject::Create("JpInfoProxy")->AddComponent<JpInfoProxy>();
                poll_->CanRunJP = false;
                poll_->_OnJpEvent.AddPersistentListener(poll_.get(), &JpInfoProxy::UpdateJackpot);
            }
            provider_ = platform::SceneObject::Create("JackpotProvider")->AddComponent<JackpotProvider>();
            provider_->Jackpots(list);
            updater_ = platform::SceneObject::Create("JackpotUpdater")->AddComponent<JackpotUpdater>();
            updater_->_Provider = provider_;
            display_ = platform::SceneObject::Create("Display")->AddComponent<JackpotProxy>();
            display_->_OnScore.AddListener([this](double v) { scores_.push_back(v); });
            display_->_OnBetLevel.AddListener([this](int32_t v) { betLevels_.push_back(v); });
        });
        Step();
    }
    double Current(size_t i) const { return updater_->_CurrentJackpots.at(i).jp; }

    platform::Ref<JpInfoProxy> poll_;
    platform::Ref<JackpotProvider> provider_;
    platform::Ref<JackpotUpdater> updater_;
    platform::Ref<JackpotProxy> display_;
    std::vector<double> scores_;
    std::vector<int32_t> betLevels_;
};

TEST_F(JackpotUpdaterTest, StartsJustBelowTheSampleClimbsLinearlyAndNeverCountsDown) {
    struct Case {
        const char* name;
        double jp, jpDefault;
        double start;       // the first window's start
        double shown;       // shown at once
        double halfway;     // 10 s later
        double nextSample;  // the provider's list at the first shift, 20 s after the start
        double afterShift;  // 10 s after the first shift
    };
    for (const Case& c : {
             // 200 × the single-precision 0.95 widened
             Case{"a little below the sample", 200, 100, 189.9999976158142, 189.9999976158142, 194.9999988079071, 300,
                  250},
             // the start never goes below the default; a target below the start is shown at once
             Case{"never below the default", 50, 100, 100, 50, 50, 120, 85},
             Case{"a lower sample at once", 200, 100, 189.9999976158142, 189.9999976158142, 194.9999988079071, 150,
                  150},
             // above 2^31: no 32-bit value could hold it
             Case{"beyond 32 bits", 5e9, 1000, 4749999940.395355, 4749999940.395355, 4874999970.197678, 6e9, 5.5e9},
         }) {
        SCOPED_TRACE(c.name);
        Build({JackpotUpdaterTestEntry("gameJp", "1006", 1, c.jp, c.jpDefault)});
        updater_->Initialize();
        const double exact = 1e-9 * c.jp;
        EXPECT_NEAR(updater_->_PreviousJackpots.at(0).jp, c.start, exact);
        EXPECT_NEAR(Current(0), c.shown, exact);
        // a frame's worth of climbing either way
        const double frame = 1e-9 * c.jp + 0.01 * std::abs(c.jp - c.start);
        Advance(10.0);
        EXPECT_NEAR(Current(0), c.halfway, frame);
        // the next window starts from the target of the last and moves to the freshest list
        provider_->Jackpots({JackpotUpdaterTestEntry("gameJp", "1006", 1, c.nextSample, c.jpDefault)});
        Advance(10.0);
        Step();
        if (c.nextSample < c.jp) EXPECT_DOUBLE_EQ(Current(0), c.nextSample);
        Advance(10.0);
        EXPECT_NEAR(Current(0), c.afterShift, 1e-9 * c.jp + 0.01 * std::abs(c.nextSample - c.jp));
    }
}

TEST_F(JackpotUpdaterTest, StoredValuesResumeAndListsOfUnequalLengthPairByKey) {
    // the last run showed B and C; the server now lists A and C
    PlayerPrefsUtility::SaveArrayData(std::vector<Jackpot>{JackpotUpdaterTestEntry("gameJp", "B", 0, 500, 10),
                                                           JackpotUpdaterTestEntry("gameJp", "C", 0, 700, 10)},
                                      JackpotUpdater::kJackpotRecord);
    Build({JackpotUpdaterTestEntry("gameJp", "A", 0, 100, 10), JackpotUpdaterTestEntry("gameJp", "C", 0, 900, 10)},
          false);
    updater_->Initialize();
    ASSERT_EQ(updater_->_CurrentJackpots.size(), 2u);
    EXPECT_DOUBLE_EQ(updater_->GetJp(JackpotClass::gameJp, "B", 0), 500);
    Advance(10.0);
    // B has no target and holds; C climbs from its stored value toward its own sample, not A's
    EXPECT_DOUBLE_EQ(updater_->GetJp(JackpotClass::gameJp, "B", 0), 500);
    EXPECT_NEAR(updater_->GetJp(JackpotClass::gameJp, "C", 0), 800, 2.0);
    // after the shift the list is the server's: the display of A finds its jackpot
    display_->ID("A");
    display_->BetLevel(0);
    Advance(10.1);
    Step();
    ASSERT_FALSE(scores_.empty());
    EXPECT_DOUBLE_EQ(scores_.back(), 100);
    EXPECT_EQ(updater_->GetJp(5), 0);
    EXPECT_EQ(updater_->GetJp(-1), 0);
}

TEST_F(JackpotUpdaterTest, AWonJackpotRestartsFromItsDefaultInEveryList) {
    Build({JackpotUpdaterTestEntry("gameJp", "1001", 1, 300, 30),
           JackpotUpdaterTestEntry("premiumJp", "1006", 1, 400, 40),
           JackpotUpdaterTestEntry("gameJp", "1006", 1, 500, 50)});
    updater_->Initialize();
    Advance(5.0);
    Jackpot won;
    won.gameId = "1006";
    won.room = 1;
    updater_->setJpakpot(won);
    Step();
    // the first entry of game 1006 in room 1, whatever its class; the later one is not touched
    EXPECT_DOUBLE_EQ(updater_->_CurrentJackpots[1].jp, 40);
    EXPECT_DOUBLE_EQ(updater_->_NextJackpots[1].jp, 40);
    EXPECT_DOUBLE_EQ(updater_->_PreviousJackpots[1].jp, 40);
    EXPECT_DOUBLE_EQ(provider_->Jackpots()[1].jp, 40);
    EXPECT_GT(updater_->_CurrentJackpots[2].jp, 50);
    EXPECT_GT(updater_->_CurrentJackpots[0].jp, 30);
}

TEST_F(JackpotUpdaterTest, ADisplayFindsItsJackpotOnceAndRaisesOnlyForANewBetLevel) {
    Build({JackpotUpdaterTestEntry("gameJp", "1006", 2, 200, 100),
           JackpotUpdaterTestEntry("premiumJp", "", 2, 900, 800)});
    // no jackpot of game 1007: nothing is raised, and the display keeps trying
    display_->ID("1007");
    display_->BetLevel(2);
    updater_->Initialize();
    Step(3);
    EXPECT_TRUE(scores_.empty());
    display_->ID("1006");
    Step();
    ASSERT_FALSE(scores_.empty());
    EXPECT_NEAR(scores_.back(), updater_->GetJp(JackpotClass::gameJp, "1006", 2), 1.0);
    // the same bet level raises nothing; the id never raises
    display_->BetLevel(2);
    EXPECT_EQ(betLevels_, (std::vector<int32_t>{2}));
    // a premium display with an empty id looks for the entry without a game
    display_->jpClass = JackpotClass::premiumJp;
    display_->ID("");
    Step();
    EXPECT_GE(scores_.back(), 800);
}

TEST_F(JackpotUpdaterTest, TheListIsBuiltFromTheAnswerAndAWrongShapeKeepsTheShownList) {
    Build({});
    std::vector<std::vector<Jackpot>> built;
    poll_->_OnJpEvent.AddListener([&](const std::vector<Jackpot>& list) { built.push_back(list); });
    poll_->SetJpList(
        Json{{"jpList",
              Json::array(
                  {{{"jpClass", "gameJp"}, {"gameId", "9001"}, {"room", 0}, {"jp", 3000000000LL}, {"jpDefault", 100}},
                   {{"jpClass", "premiumJp"}, {"gameId", ""}, {"room", 0}}})}});
    ASSERT_EQ(built.size(), 1u);
    ASSERT_EQ(built[0].size(), 2u);
    EXPECT_EQ(built[0][0].key, "gameJp_9001_0");
    EXPECT_DOUBLE_EQ(built[0][0].jp, 3000000000.0);
    // missing members read as the defaults
    EXPECT_DOUBLE_EQ(built[0][1].jp, -1);
    EXPECT_EQ(provider_->Jackpots().size(), 2u);
    // the updater started with the first list
    EXPECT_TRUE(poll_->_JpUpdaterInit);
    for (const Json& bad : {Json{{"jpClass", "gameJp"}, {"jp", "many"}}, Json{{"jpClass", "gameJp"}, {"room", 1e12}},
                            Json("not an entry")}) {
        SCOPED_TRACE(bad.dump());
        poll_->SetJpList(Json{{"jpList", Json::array({bad})}});
        EXPECT_EQ(built.size(), 1u);
        EXPECT_EQ(provider_->Jackpots().size(), 2u);
    }
}

}  // namespace
