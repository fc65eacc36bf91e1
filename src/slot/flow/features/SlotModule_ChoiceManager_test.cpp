/*
 * Checks the pick from the spin answer to the events it raises, on a scene that Build makes afresh
 * for each test. Answer shapes a reply around an "sp" object, Stored feeds it to the manager, and
 * the tests then read the stored rank, the items' start events or the log of manager events. Build
 * has to come first, as it sets the `choice` pointer the other steps use. The expected ranks rest
 * on the number table of the fixture's engine.
 */
#include "slot/flow/features/SlotModule_ChoiceManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/core/PlayerPrefsUtility.h"
#include "slot/flow/SlotFlowTestSupport.h"

namespace {

using Rank = SlotModule::SlotModule_SymbolRank;

// The engine (its number table: "2" One, "3" Two, "4" Three, "5" Four), items and a parameter row per rank whose
// effects
// ("C<rank>" picked, "N<rank>" not) are recorded per item as they are asked for.
class ChoiceManagerTest : public slot_flow_test::SlotFlowFixture {
  protected:
    // The number of items and the symbol table are set apart, so that a test can make the table
    // shorter than the items.
    void Build(int items, std::vector<Rank> table) {
        BuildSlot([&](platform::Scene& s, SlotsMachine*) {
            auto* root = s.CreateObject("Choice");
            choice = root->AddComponent<SlotModule_ChoiceManager>();
            auto parameter = std::make_shared<SlotModule::ChoiceManagerParameter>();
            // All four ranks get a row whatever `table` holds, so a lookup does not fail merely
            // because a rank is left out of the table.
            for (Rank r : {Rank::One, Rank::Two, Rank::Three, Rank::Four})
                parameter->_choiceSymbolData.push_back(
                    {r, "C" + std::to_string(int(r)), "N" + std::to_string(int(r)), nullptr});
            choice->_parameter = parameter;
            choice->_symbolTable = std::move(table);
            for (int i = 0; i < items; ++i) {
                auto* item = root->CreateChild("Item" + std::to_string(i))->AddComponent<SlotModule_ChoiceItem>();
                item->_itemIndex = i;
                choice->_choiceItems.emplace_back(item);
            }
        });
        // The listeners append to one log, which shows the order of events as well as their
        // number.
        choice->_OnShow.AddListener([this] { log.push_back("show"); });
        choice->_OnEnd.AddListener([this] { log.push_back("end"); });
        choice->_OnReturn.AddListener([this](Rank r) { log.push_back("return " + std::to_string(int(r))); });
    }
    void Stored(const platform::Json& answer) { choice->SetSpObj(answer); }
    // Builds only the path SetSpObj walks: "reel", "script", its first element and "sp".
    static platform::Json Answer(platform::Json sp) {
        return platform::Json{{"reel", {{"script", platform::Json::array({platform::Json{{"sp", sp}}})}}}};
    }

    SlotModule_ChoiceManager* choice = nullptr;
    std::vector<std::string> log;
};

TEST_F(ChoiceManagerTest, TheServersSymbolIsStoredAndAnythingElseStoresRankZero) {
    Build(3, {Rank::One, Rank::Two, Rank::Three});
    struct Case {
        const char* name;
        platform::Json answer;
        Rank stored;
    };
    const Case cases[] = {
        {"a number as text", Answer({{"obj", "4"}}), Rank::Three},
        {"a number", Answer({{"obj", 3}}), Rank::Two},
        {"no row of that number", Answer({{"obj", "99"}}), Rank{}},
        {"no obj", Answer(platform::Json::object()), Rank{}},
        {"no script", platform::Json{{"reel", platform::Json::object()}}, Rank{}},
        {"no answer", platform::Json(), Rank{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Storing "5", which is rank Four, before each case makes sure that an expected rank 0 was
        // really written and is not just the absence of an earlier value.
        Stored(Answer({{"obj", "5"}}));
        Stored(c.answer);
        EXPECT_EQ(choice->ChoiceSymbol(), c.stored);
        // Reads the preference by its literal key, which pins the name under which it is kept. An
        // empty optional does not equal Rank{}, so the rank 0 cases also prove that a value was
        // saved.
        EXPECT_EQ(PlayerPrefsUtility::LoadData<Rank>("ChoiceSymbol"), c.stored);
    }
}

TEST_F(ChoiceManagerTest, ThePickedItemShowsTheStoredSymbolAndTheOthersTheRestShuffled) {
    Build(4, {Rank::One, Rank::Two, Rank::Three, Rank::Four});
    // "3" is the key of rank Two, the symbol expected in the event and missing from the rest
    // below.
    Stored(Answer({{"obj", "3"}}));
    std::vector<Rank> got;
    choice->_GotSpecialSymbolRankEvent.AddListener([&](Rank r) { got.push_back(r); });
    std::vector<int> shown;
    for (const auto& item : choice->_choiceItems) {
        const int index = item->_itemIndex;
        // The index is captured by value, because the loop variable is gone by the time the event
        // is raised.
        item->_OnStart.AddListener([&shown, index] { shown.push_back(index); });
    }
    choice->ChoiceItem(2);
    EXPECT_EQ(got, std::vector<Rank>{Rank::Two});
    EXPECT_EQ(shown, (std::vector<int>{2, 0, 1, 3}));  // the picked one first, then the others in order
    // with no effects in a pool the pick ends at once
    EXPECT_EQ(log, std::vector<std::string>{"end"});
    // The order is random, so the sequence is drawn many times and sorted before comparing: the
    // test checks which symbols remain, not how they are shuffled.
    for (int k = 0; k < 20; ++k) {
        auto rest = choice->GetRandomSequence(Rank::Two);
        std::sort(rest.begin(), rest.end());
        EXPECT_EQ(rest, (std::vector<Rank>{Rank::One, Rank::Three, Rank::Four}));
    }
    // a symbol outside the table leaves the table's last entry out
    EXPECT_EQ(choice->GetRandomSequence(static_cast<Rank>(1 << 20)).size(), 3u);
}

TEST_F(ChoiceManagerTest, ATableShorterThanTheItemsLeavesTheLastItemsBlank) {
    Build(4, {Rank::One, Rank::Two});
    // "2" is rank One, so the sequence for the other items holds Two alone: item 1 starts, while
    // items 2 and 3 do not.
    Stored(Answer({{"obj", "2"}}));
    int started = 0;
    for (const auto& item : choice->_choiceItems) item->_OnStart.AddListener([&started] { ++started; });
    choice->ChoiceItem(0);
    EXPECT_EQ(started, 2);  // the picked one and the one other symbol
    // An index past the items returns before any event is raised, so the number of starts stays at
    // 2.
    choice->ChoiceItem(9);  // no such item
    EXPECT_EQ(started, 2);
    choice->TimeStopChoiceItem();
    // The index is drawn at random, so the check asks only for at least one more start, which the
    // picked item gives wherever it lies.
    EXPECT_GE(started, 3);
}

TEST_F(ChoiceManagerTest, TheSeriesFirstGameShowsThePickAndLaterGamesTheStoredSymbol) {
    Build(3, {Rank::One, Rank::Two, Rank::Three});
    // "4" stores rank Three, whose number is 8; that is where "return 8" in the cases comes from.
    Stored(Answer({{"obj", "4"}}));
    struct Case {
        const char* name;
        platform::Json state;
        std::string event;
    };
    // In the last case 4294967297 is 2^32 + 1, so cutting it to 32 bits would leave 1 and make the
    // two counts look equal. The pair 1e300 and -1e300 differs, yet both count as -1 and so show
    // the pick.
    const Case cases[] = {
        {"none played", {{"fgTotalTimes", 10}, {"fgRemainder", 10}}, "show"},
        {"both missing", platform::Json::object(), "show"},
        {"three played", {{"fgTotalTimes", 10}, {"fgRemainder", 7}}, "return 8"},
        {"one missing", {{"fgTotalTimes", 10}}, "return 8"},
        // counts beyond 64 bits count as none, never cast; past 32 bits they are compared whole
        {"one beyond 64 bits", {{"fgTotalTimes", 10}, {"fgRemainder", 1e300}}, "return 8"},
        {"both beyond 64 bits", {{"fgTotalTimes", 1e300}, {"fgRemainder", -1e300}}, "show"},
        {"both past 32 bits and equal", {{"fgTotalTimes", 3000000000LL}, {"fgRemainder", 3000000000LL}}, "show"},
        {"past 32 bits, one apart", {{"fgTotalTimes", 4294967297LL}, {"fgRemainder", 1}}, "return 8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log gathers events over the whole test, so it is emptied for each case; the
        // comparison then also fails if a second logged event is raised.
        log.clear();
        choice->CheckTotalTimes(c.state);
        EXPECT_EQ(log, std::vector<std::string>{c.event});
    }
}

}  // namespace
