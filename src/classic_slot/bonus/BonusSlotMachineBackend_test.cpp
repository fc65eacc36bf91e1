// The bonus backend and proxy: the local spin's window from the strips, the choice's body and the reading
// of its answer into the rows, the current result's server total, the lucky-time events and the notices.
#include "classic_slot/bonus/BonusSlotMachineBackend.h"

#include <gtest/gtest.h>

#include <memory>

#include "classic_slot/bonus/BonusGameNewProxy.h"
#include "classic_slot/bonus/BonusGameProxy.h"
#include "classic_slot/wheel/WheelMachines.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/data/JsonText.h"
#include "platform/testing/EngineFixture.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_SlotParameters.h"

namespace {

using platform::Json;

// Strip k of length 10 holds the ranks 1 << ((k + p) % 10) at position p.
class BonusBackendTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadScene([this](platform::Scene& s) {
            platform::SceneObject* m = s.CreateObject("Slots");
            machine = m->AddComponent<WheelSlotsMachine>();
            auto id = std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>();
            id->GameId("1004");
            machine->_SlotModule_SlotMachineParameter = id;
            auto p = std::make_shared<SlotsMachineParameter>();
            p->_ReelCount = 3;
            p->_ReelSymbolCount = 3;
            for (int32_t k = 0; k < 3; ++k) {
                ReelRank strip{k, 0, {}};
                for (int32_t q = 0; q < 10; ++q)
                    strip.SymbolAndAttachementRanks.push_back({static_cast<SymbolRank>(1 << ((k + q) % 10)), {}});
                p->_ReelRanks.push_back(strip);
            }
            machine->_SlotsMachineParameter = p;
            game = s.CreateObject("Game")->AddComponent<GameProxy>();
            bonus = s.CreateObject("Bonus")->AddComponent<BonusGameProxy>();
            platform::SceneObject* c = s.CreateObject("Choice");
            backend = c->AddComponent<BonusSlotMachineBackend>();
            proxy = c->AddComponent<BonusGameNewProxy>();
            proxy->_BonusGameType = {BonusGameNewProxy::BonusGameType::LittleMary};
        });
        Step();
        bonus->ClearAll();
    }
    static int32_t Bit(SymbolRank r) {
        int32_t bit = 0;
        for (auto v = static_cast<int32_t>(r); v > 1; v >>= 1) ++bit;
        return bit;
    }

    platform::Ref<WheelSlotsMachine> machine;
    platform::Ref<GameProxy> game;
    platform::Ref<BonusGameProxy> bonus;
    platform::Ref<BonusSlotMachineBackend> backend;
    platform::Ref<BonusGameNewProxy> proxy;
};

TEST_F(BonusBackendTest, TheLocalWindowTakesEachReelsStripTurnedToBeginAfterItsStop) {
    struct Case {
        std::vector<int32_t> types, indices;
        std::vector<int32_t> window;  // the bits of the nine cells, reel-major
    };
    const Case cases[] = {
        // a stop on the strip's last position leaves it unturned; a stop at 3 begins at 4, 5, 6
        {{0, 1, 2}, {9, 3, 0}, {0, 1, 2, 5, 6, 7, 3, 4, 5}},
        {{2, 0, 1}, {3, 3, 9}, {6, 7, 8, 4, 5, 6, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        backend->_Types = c.types;
        backend->_Indices = c.indices;
        std::shared_ptr<SlotsResponse> got;
        backend->Request({0, 0, 50}, [&](std::shared_ptr<SlotsResponse> r) { got = std::move(r); });
        ASSERT_TRUE(got && got->WindowSymbolAndAttachementRanks && got->ReelRanks);
        std::vector<int32_t> bits;
        for (const auto& cell : *got->WindowSymbolAndAttachementRanks) bits.push_back(Bit(cell.Rank));
        EXPECT_EQ(bits, c.window);
        ASSERT_EQ(got->ReelRanks->size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ((*got->ReelRanks)[i].Type, c.types[i]);
            EXPECT_EQ((*got->ReelRanks)[i].Index, c.indices[i]);
        }
    }
    // a negative kind draws one of the strips
    backend->_Types = {-1, 0, 2};
    backend->_Indices = {9, 9, 9};
    for (int k = 0; k < 20; ++k) {
        std::shared_ptr<SlotsResponse> got;
        backend->Request({0, 0, 50}, [&](std::shared_ptr<SlotsResponse> r) { got = std::move(r); });
        ASSERT_TRUE(got && got->ReelRanks);
        EXPECT_GE((*got->ReelRanks)[0].Type, 0);
        EXPECT_LT((*got->ReelRanks)[0].Type, 3);
        EXPECT_EQ((*got->ReelRanks)[1].Type, 0);
        EXPECT_EQ((*got->ReelRanks)[2].Type, 2);
    }
}

TEST_F(BonusBackendTest, TheChoiceBodyCarriesTheTierAsTextAndTheChoiceAsANumber) {
    const Json body = BonusSlotMachineBackend::SelectBody("1004", {2, 1, 1});
    EXPECT_EQ(body, platform::ParseJson(R"({"gameId":"1004","useBet":"2","select":1})"));
}

TEST_F(BonusBackendTest, AnAnswerFillsTheRowsTheServerTotalAndTheEventsOrIsRefusedWhole) {
    const char* rows =
        R"({"gameNo":0,"times":1,"bgWin":250,"data":[{"curLamp":"5","lampPrize":{"multi":5,"win":250},
            "rollPrize":{"multi":0,"win":0},"win":250}]})";
    struct Case {
        std::string answer;
        bool read;
        size_t rows, notices;
        double total;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {std::string(R"({"bg":)") + rows +
             R"(,"achievement":[{"class1":1,"ref":7}],"totalWin":250,"luckyTime":{"goal":9,"lvPoint":2,"ticket":3}})",
         true,
         1,
         1,
         250,
         {"total", "goal", "level", "ticket"}},
        // no bonus object: the achievements are not read, the total and the events are
        {R"({"bg":null,"achievement":[{"class1":1,"ref":7}],"totalWin":40,"luckyTime":{"goal":9,"lvPoint":0,"ticket":3}})",
         true,
         0,
         0,
         40,
         {"total", "goal", "ticket"}},
        // a level beyond 32 bits is no level: none raised, never cast
        {R"({"bg":null,"totalWin":40,"luckyTime":{"goal":9,"lvPoint":9007199254740992,"ticket":3}})",
         true,
         0,
         0,
         40,
         {"total", "goal", "ticket"}},
        {R"({"bg":null,"totalWin":40,"luckyTime":{"goal":9,"lvPoint":1e300,"ticket":3}})",
         true,
         0,
         0,
         40,
         {"total", "goal", "ticket"}},
        // the lucky-time bar's numbers are floats: one no float holds, or no number, is not raised (never an
        // infinity, nor a throw out of the answer)
        {R"({"bg":null,"totalWin":1e300,"luckyTime":{"goal":1e300,"lvPoint":2,"ticket":"n/a"}})",
         true,
         0,
         0,
         1e300,
         {"level"}},
        {R"({"bg":null,"totalWin":40,"luckyTime":{"goal":-1e39,"ticket":3.5e38}})", true, 0, 0, 40, {"total"}},
        {R"({"bg":null,"totalWin":40,"luckyTime":{"goal":null,"ticket":"12"}})", true, 0, 0, 40, {"total", "ticket"}},
        // an achievement's kind or reference beyond 32 bits leaves the notice's own, no throw
        {std::string(R"({"bg":)") + rows + R"(,"achievement":[{"class1":3000000000,"ref":1e300}],"totalWin":250})",
         true,
         1,
         1,
         250,
         {}},
        {R"({"bg":{"times":1,"bgWin":250,"data":[]},"totalWin":250})", false, 0, 0, 0, {}},
        {std::string(R"({"bg":)") + rows + "}", false, 0, 0, 0, {}},
        {R"({"bg":{"gameNo":0,"times":1,"bgWin":250,"data":[{"curLamp":"5"}]},"totalWin":250})", false, 0, 0, 0, {}},
    };
    for (const auto& c : cases) {
        bonus->ClearAll();
        backend->NotificationInfos({});
        game->Response().ServerTotalScore = 0;
        std::vector<std::string> events;
        backend->_LuckyTimeTotalWin.RemoveAllListeners();
        backend->_LuckyTimeGoal.RemoveAllListeners();
        backend->_LuckyTimeLvPoint.RemoveAllListeners();
        backend->_LuckyTimeTicket.RemoveAllListeners();
        backend->_LuckyTimeTotalWin.AddListener([&](float) { events.push_back("total"); });
        backend->_LuckyTimeGoal.AddListener([&](float) { events.push_back("goal"); });
        backend->_LuckyTimeLvPoint.AddListener([&](int32_t) { events.push_back("level"); });
        backend->_LuckyTimeTicket.AddListener([&](float) { events.push_back("ticket"); });
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(backend->TakeSelectAnswer(platform::ParseJson(c.answer)), c.read);
        EXPECT_EQ(bonus->RovuziziBonusGameData().data.size(), c.rows);
        EXPECT_EQ(backend->NotificationInfos().size(), c.notices);
        EXPECT_EQ(game->Response().ServerTotalScore, c.total);
        EXPECT_EQ(events, c.events);
        if (c.notices == 1) {
            const NotificationInfo& n = backend->NotificationInfos().front();
            const bool fits = c.answer.find("3000000000") == std::string::npos;
            EXPECT_EQ(n.class1, 3);
            EXPECT_EQ(n.achiClass1, fits ? 1 : 0);
            EXPECT_EQ(n.refVal, fits ? 7 : 0);
            EXPECT_EQ(n.gameid, "1004");
        }
    }
}

TEST_F(BonusBackendTest, AChoiceWaitsForTheMachineAndTheProxyReadsObjectsByItsKinds) {
    machine->CanSpin(false);
    backend->RequestSelect({0, 0, 0}, nullptr);
    EXPECT_FALSE(backend->Busy());
    EXPECT_TRUE(backend->_IsGetAPIDone);

    const Json bg = platform::ParseJson(
        R"({"gameNo":3,"times":1,"bgWin":10,"data":[{"curLamp":"5","lampPrize":{"multi":5,"win":10},
            "rollPrize":{"multi":0,"win":0},"win":10}]})");
    // one kind: every object is read as it, whatever its number
    EXPECT_TRUE(proxy->SetBonusServerData(bg, 3));
    EXPECT_EQ(bonus->RovuziziBonusGameData().data.size(), 1u);
    // several kinds: a number that names none refuses the object
    bonus->ClearAll();
    proxy->_BonusGameType = {BonusGameNewProxy::BonusGameType::LittleMary, BonusGameNewProxy::BonusGameType::None};
    EXPECT_FALSE(proxy->SetBonusServerData(bg, 3));
    EXPECT_TRUE(bonus->RovuziziBonusGameData().data.empty());
    // the held-back kind parses the held-back object by its own number; none held does nothing
    EXPECT_TRUE(proxy->SetBonusServerDataTmp());
    Json held = bg;
    held["gameNo"] = 0;
    proxy->SetBonusServerDataTmp(held);
    EXPECT_TRUE(proxy->SetBonusServerData(bg, 1));
    EXPECT_EQ(bonus->RovuziziBonusGameData().data.size(), 1u);
    // no kinds: the object is kept and nothing is filled
    bonus->ClearAll();
    proxy->_BonusGameType.clear();
    EXPECT_TRUE(proxy->SetBonusServerData(bg, 0));
    EXPECT_TRUE(bonus->RovuziziBonusGameData().data.empty());
    EXPECT_TRUE(proxy->_BGData.has_value());
}

}  // namespace
