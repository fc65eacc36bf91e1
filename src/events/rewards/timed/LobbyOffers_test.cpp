/*
 * Drives the two lobby components through hand-built JSON answers and checks the events they
 * raise. The fixture creates both components in a fresh scene, gives the entrance a one-row game
 * table and logs its events as text in a single vector, so an expected list fixes the events'
 * order as well as their values. The answers mix complete, partial and unusable values, and usable
 * ones are sent with them to show what still gets through.
 */
#include <gtest/gtest.h>

#include "events/rewards/timed/LobbyOffers.h"
#include "lobby/TicketGameParameter.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"

namespace {

using platform::Json;

class LobbyOffersTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            rebirth = s.CreateObject("ReBirth")->AddComponent<ReBirthProxy>();
            entrance = s.CreateObject("Entrance")->AddComponent<TicketGameEntranceItem>();
        });
        Step();
        // The table's only row ties "bingo" to "BingoScene"; a game type without a row, such as
        // "keno" below, is how the tests reach the unknown-game case.
        auto table = std::make_shared<TicketGameParameter>();
        TicketGameParameterInformation row;
        row.GameName = "bingo";
        row.MainGameBundleName = "BingoScene";
        table->_TicketGameParameterInformations.push_back(row);
        entrance->_TicketGameParameter = table;
        entrance->_OnlineEvent.AddListener([this] { raised.push_back("online"); });
        entrance->_ComingSoonEvent.AddListener([this] { raised.push_back("soon"); });
        entrance->_ShowRemaingTimeEvent.AddListener([this](int32_t s) { raised.push_back("show " + std::to_string(s)); });
        entrance->_NoShowRemaingTimeEvent.AddListener([this](int32_t s) { raised.push_back("hide " + std::to_string(s)); });
        entrance->_GameNameEvent.AddListener([this](const std::string& n) { raised.push_back("name " + n); });
        entrance->_GoToLoadingSceneEvent.AddListener([this](const std::string& n) { raised.push_back("go " + n); });
    }
    platform::Ref<ReBirthProxy> rebirth;
    platform::Ref<TicketGameEntranceItem> entrance;
    std::vector<std::string> raised;
};

TEST_F(LobbyOffersTest, TheOfferStatusAndTheActivityListReadPartialAnswers) {
    std::vector<int32_t> countDowns;
    int treasures = 0;
    rebirth->_OnCountDownEvent.AddListener([&](int32_t s) { countDowns.push_back(s); });
    rebirth->_OnTreasureEvent.AddListener([&] { ++treasures; });
    // no "status": off; a reset time that is missing or no number that fits counts nothing down
    for (const Json& bad : {Json(), Json("soon"), Json(3000000000LL), Json(1e300), Json::array({1})}) {
        Json answer = Json::object();
        // A null entry leaves the key out altogether, so the first round covers a missing reset
        // time and the other four a present but unusable one. 3000000000 is a number, yet above
        // the int32_t maximum of 2147483647.
        if (!bad.is_null()) answer["resetTime"] = bad;
        rebirth->SetStatus(answer);
    }
    rebirth->SetStatus(Json{{"status", false}, {"resetTime", 3600}});
    rebirth->SetStatus(Json{{"status", true}});
    // The one entry comes from the answer with status false and 3600; the one treasure comes from
    // status true, which needs no reset time.
    EXPECT_EQ(countDowns, (std::vector<int32_t>{3600}));
    EXPECT_EQ(treasures, 1);
    EXPECT_TRUE(SpecialiseActivityProxy::ReadList(Json::object()).ListSpecialiseActivityItemData.empty());
    // The second element, 5, is no object and is passed over, so two elements give one item.
    const auto list = SpecialiseActivityProxy::ReadList(
        Json{{"data", Json::array({{{"type", "accumulateValue"}, {"eventId", "e1"}, {"icon", "i"}}, 5})}});
    // ASSERT ends the test on a wrong size, before element 0 of an empty list could be read.
    ASSERT_EQ(list.ListSpecialiseActivityItemData.size(), 1u);
    EXPECT_EQ(list.ListSpecialiseActivityItemData[0].eventId, "e1");
}

TEST_F(LobbyOffersTest, ATicketGameEntranceShowsItsStateAndAnUnknownGameHasNoName) {
    entrance->StartSetValue(Json{{"type", "bingo"}, {"status", "online"}, {"showRemaining", false}, {"remaining", 3600}});
    entrance->GoToTicketGame();
    EXPECT_EQ(raised, (std::vector<std::string>{"name bingo", "hide 3600", "online", "go BingoScene"}));
    raised.clear();
    entrance->StartSetValue(Json{{"type", "keno"}, {"status", "coming soon"}, {"showRemaining", true}, {"remaining", 5}});
    entrance->GoToTicketGame();
    // The unknown game still raises its name and go events, both with empty text, while time and
    // status are shown as usual.
    EXPECT_EQ(raised, (std::vector<std::string>{"name ", "show 5", "soon", "go "}));
    // a time to show that is no number that fits is not counted down: the entrance shows none
    for (const Json& bad : {Json("soon"), Json(3000000000LL), Json(1e300)}) {
        SCOPED_TRACE(bad.dump());
        raised.clear();
        entrance->StartSetValue(Json{{"type", "bingo"}, {"status", "online"}, {"showRemaining", true}, {"remaining", bad}});
        // The 5 is the remaining time kept from the "keno" answer above, so this loop depends on
        // that call having come first. "hide" appears although showRemaining is true.
        EXPECT_EQ(raised, (std::vector<std::string>{"name bingo", "hide 5", "online"}));
    }
}

}  // namespace
