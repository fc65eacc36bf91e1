/*
 * Runs the reward display as a whole in a loaded scene: a test opens it through ChestShowProxy,
 * the scene's bindings carry the event to the panel or the chest display, and the test then looks
 * at the items, at what is visible and at the events raised. SetUp adds listeners that record
 * those events in starts, noRewards and chests. A display ends by a tap on the close button, or at
 * once when there is nothing to show, and Advance moves time past the opening of a chest. The last
 * test opens nothing and checks how credits change the PlayerProxy balances.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/PointerHarness.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/RewardDisplayScene.h"
#include "scenes/StateServices.h"
#include "social/rewards/ChestShowProxy.h"
#include "social/rewards/RewardGroupManager.h"

namespace {

using platform::Json;

// The reward display as the lobby places it, with the player state.
class RewardDisplayTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        scenes::RegisterRewardDisplayTemplates();
        LoadScene([](platform::Scene&) {
            scenes::BuildStateServices(*platform::SceneObject::Create("StateServices"));
            platform::SceneObject* canvas = platform::SceneObject::Create("Canvas");
            canvas->AddComponent<platform::Canvas>();
            platform::EnsureRectTransform(*canvas);
            scenes::BuildRewardDisplay(*canvas);
        });
        Step();
        // The proxy and the panel exist only once the scene is built, so they are looked up after
        // LoadScene.
        proxy = ChestShowProxy::Instance();
        group = FindComponent<RewardGroupManager>("Canvas/RewardPanel");
        group->_AnimationStart.AddListener([this](const Json& d) { starts.push_back(d); });
        group->_NoRewardEvent.AddListener([this](const Json& d) { noRewards.push_back(d); });
        // This listener is added beside those of the scene and replaces none, so the chest display
        // still opens while the treasure is recorded.
        proxy->_OnlyOpenChestEvent.AddListener([this](const Json& t) { chests.push_back(t); });
    }

    // The kind and amount lines of the items in the container, in order.
    std::vector<std::string> Items() {
        // One line per child of the container, in child order, so a comparison also checks the
        // order in which the items are shown.
        std::vector<std::string> out;
        platform::Transform* items = Find("Canvas/RewardPanel/Items")->transform();
        for (int i = 0; i < items->childCount(); ++i) {
            platform::Transform* item = items->GetChild(i);
            out.push_back(item->Find("Kind")->sceneObject()->GetComponent<platform::Text>()->text() + " " +
                          item->Find("Amount")->sceneObject()->GetComponent<platform::Text>()->text());
        }
        return out;
    }
    bool PanelShown() { return Find("Canvas/RewardPanel")->activeSelf(); }
    // Returns void because ASSERT_TRUE can only be used in such a function. A failed tap leaves
    // this helper but not the calling test, whose later checks then fail as well.
    void ClosePanel() {
        platform::testing::PointerHarness pointer(*this);
        ASSERT_TRUE(pointer.Tap("Canvas/RewardPanel/CloseButton"));
    }

    platform::Ref<ChestShowProxy> proxy;
    platform::Ref<RewardGroupManager> group;
    std::vector<Json> starts, noRewards, chests;
};

TEST_F(RewardDisplayTest, TheGroupedFormSplitsInKeyOrderAndTheCloseEndsTheDisplay) {
    int ended = 0;
    // The 7 among the presents is no object and gives no item. Diamond comes last in the expected
    // items as it does in the text; with sorted keys it would come first.
    const Json data = Json::parse(
        R"({"gold": 100, "presents": [{"id": "p1", "amount": 2}, 7, {"id": "p2", "amount": 1}], "diamond": 5})");
    proxy->OpenNormalAndChest(data, [&] { ++ended; });
    EXPECT_EQ(Items(), (std::vector<std::string>{"gold 100", "present p1 2", "present p2 1", "diamond 5"}));
    ASSERT_EQ(starts.size(), 1u);
    // The start event carries the dictionary as it was given, including the 7 that was not shown.
    EXPECT_EQ(starts[0], data);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(ended, 0);

    ClosePanel();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Items().empty());
    // The items went back to the pool and serve the next display.
    proxy->OpenNormalAndChest(Json{{"gem", 3}});
    EXPECT_EQ(Items(), std::vector<std::string>{"gem 3"});
}

// The opens pass no callback, so a row that ends at once has nothing to run, and the rows differ
// only in mode and data.
TEST_F(RewardDisplayTest, EachModeShowsWhatItShowsAndHandsTheChestOn) {
    using Open = std::function<void(ChestShowProxy&, const Json&)>;
    const Open normal = [](ChestShowProxy& p, const Json& d) { p.OpenNormalAndChest(d); };
    const Open chestOnly = [](ChestShowProxy& p, const Json& d) { p.OpenNotNormalButChest(d); };
    const Open captioned = [](ChestShowProxy& p, const Json& d) { p.OpenNormalWithText(d, "x"); };
    struct Case {
        const char* name;
        Open open;
        const char* data;
        std::vector<std::string> items;
        size_t starts, noRewards, chests;
        // The treasure the panel keeps after the open; a null Json when the data held no usable
        // one.
        Json treasureBackUp;
        Json resultsBackUp;  // null: the data itself
    };
    const Json t1 = {{"id", "t1"}, {"level", 2}};
    // In each row exactly one of the three counts is 1: the display starts, reports no reward, or
    // hands a treasure to the chest. In normal mode a treasure stops the walk over the keys, so
    // gold before it becomes an item and gold after it does not. The captioned mode turns the
    // treasure into an item, "chest level 2", and starts without the chest display, yet still
    // keeps the treasure. An empty list of presents counts as something to show and starts without
    // items, whereas a null treasure counts as nothing.
    const std::vector<Case> cases = {
        {"an empty list still marks", normal, R"({"presents": []})", {}, 1, 0, 0, Json(), Json()},
        {"currencies are not shown in chest mode", chestOnly, R"({"gold": 100})", {}, 0, 1, 0, Json(), Json()},
        {"a treasure first ends the walk",
         normal,
         R"({"treasure": {"id": "t1", "level": 2}, "gold": 100})",
         {},
         0,
         0,
         1,
         t1,
         Json()},
        {"a treasure after gold",
         normal,
         R"({"gold": 100, "treasure": {"id": "t1", "level": 2}})",
         {"gold 100"},
         0,
         0,
         1,
         t1,
         Json()},
        {"captioned shows the chest as an item",
         captioned,
         R"({"gold": 100, "treasure": {"id": "t1", "level": 2}})",
         {"gold 100", "chest level 2"},
         1,
         0,
         0,
         t1,
         Json()},
        {"a whole answer shows its paytoshow",
         normal,
         R"({"code": "200", "paytoshow": {"gem": 3}})",
         {"gem 3"},
         1,
         0,
         0,
         Json(),
         Json{{"gem", 3}}},
        {"a null treasure is skipped", normal, R"({"treasure": null})", {}, 0, 1, 0, Json(), Json()},
        {"a treasure that is no object is skipped", normal, R"({"treasure": "t1"})", {}, 0, 1, 0, Json(), Json()},
        {"a null paytoshow shows nothing",
         normal,
         R"({"code": "200", "paytoshow": null})",
         {},
         0,
         1,
         0,
         Json(),
         Json::object()},
        {"a paytoshow that is no object shows nothing",
         normal,
         R"({"code": "200", "paytoshow": [1]})",
         {},
         0,
         1,
         0,
         Json(),
         Json::object()},
        {"a dictionary that is no object shows nothing", normal, "null", {}, 0, 1, 0, Json(), Json::object()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        starts.clear();
        noRewards.clear();
        chests.clear();
        // The rows share one panel and none of them closes it, so its items are put away here,
        // just as the recorded events are cleared above.
        group->DespawnObject();
        const Json data = Json::parse(c.data);
        c.open(*proxy, data);
        EXPECT_EQ(Items(), c.items);
        EXPECT_EQ(starts.size(), c.starts);
        EXPECT_EQ(noRewards.size(), c.noRewards);
        // This has to be an ASSERT: if no treasure was recorded, the next check would read
        // chests[0] from an empty vector.
        ASSERT_EQ(chests.size(), c.chests);
        if (c.chests) EXPECT_EQ(chests[0], t1);
        EXPECT_EQ(group->treasureBackUp(), c.treasureBackUp);
        // Since null in a row stands for the data, a row that expects an empty result has to say
        // Json::object(). The last row does so: its data is itself null, but the panel keeps an
        // empty object.
        EXPECT_EQ(group->resultsBackUp(), c.resultsBackUp.is_null() ? data : c.resultsBackUp);
    }
    // The caption dates from the captioned row. The rows after it opened without a text, which
    // leaves the title as it was.
    EXPECT_EQ(Find("Canvas/RewardPanel/Title")->GetComponent<platform::Text>()->text(), "x");
}

TEST_F(RewardDisplayTest, TheChestDisplayOpensTheChestThenThePanelShowsTheWholeDictionary) {
    const Json data = Json::parse(R"({"gold": 100, "treasure": {"id": "t1", "level": 2}})");
    int ended = 0;
    proxy->OpenNormalAndChest(data, [&] { ++ended; });
    EXPECT_TRUE(Find("Canvas/ChestDisplay")->activeSelf());
    // The panel stays hidden while the chest opens, although gold stands before the treasure and
    // already has its item.
    EXPECT_FALSE(PanelShown());
    // The extra 0.1 seconds carry the time clearly past the end of the opening, so the result does
    // not hang on rounding at the limit.
    Advance(scenes::kChestOpenSeconds + 0.1f);
    EXPECT_FALSE(Find("Canvas/ChestDisplay")->activeSelf());
    ASSERT_EQ(starts.size(), 1u);
    // When the chest is done, the panel starts with the full dictionary, treasure included, and
    // not just with the part after the chest.
    EXPECT_EQ(starts[0], data);
    EXPECT_TRUE(PanelShown());
    // The hand-over to the chest kept the caller's callback for the end of the display.
    ClosePanel();
    EXPECT_EQ(ended, 1);
}

TEST_F(RewardDisplayTest, TheCallbackSlotBelongsToTheDisplayItWasGivenWith) {
    std::vector<std::string> ran;
    // Two opens with callbacks before the end: only the second runs.
    proxy->OpenNormalAndChest(Json{{"gold", 1}}, [&] { ran.push_back("first"); });
    // Replacing the held callback does not run it, so "first" appears neither here nor at the
    // close.
    proxy->OpenNormalAndChest(Json{{"gold", 2}}, [&] { ran.push_back("second"); });
    ClosePanel();
    EXPECT_EQ(ran, std::vector<std::string>{"second"});

    // An open without a callback drops an earlier caller's instead of running it at its own end.
    ran.clear();
    proxy->OpenNormalAndChest(Json{{"gold", 1}}, [&] { ran.push_back("earlier"); });
    proxy->OpenNormalAndChest(Json{{"gold", 2}});
    ClosePanel();
    EXPECT_TRUE(ran.empty());

    // A callback that opens the next display with its own keeps it for that display's end.
    ran.clear();
    proxy->OpenNormalAndChest(Json{{"gold", 1}}, [&] {
        ran.push_back("first");
        // The slot is already empty at this point, because RunCallBack clears it before it runs
        // the callback, so this call changes nothing. Placed after the open below, it would drop
        // the "chained" callback.
        proxy->ClearCallBack();
        proxy->OpenNotNormalButChest(Json{{"treasure", {{"id", "t1"}, {"level", 1}}}},
                                     [&] { ran.push_back("chained"); });
    });
    ClosePanel();
    // The chained display is open but not over, so its callback is still held and has not run.
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    EXPECT_TRUE(proxy->HasCallBack());
    // The chained display takes two steps to end: the chest has to finish opening, then the panel
    // appears and needs a close of its own.
    Advance(scenes::kChestOpenSeconds + 0.1f);
    ClosePanel();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "chained"}));

    // Nothing to show ends the display at once; an empty slot runs nothing.
    ran.clear();
    // With a null paytoshow the callback runs inside the open call itself, so the check follows
    // without a tap. Callers must expect their callback before the open returns.
    proxy->OpenNormalAndChest(Json{{"paytoshow", nullptr}}, [&] { ran.push_back("nothing shown"); });
    EXPECT_EQ(ran, std::vector<std::string>{"nothing shown"});
    proxy->RunCallBack();
    EXPECT_EQ(ran.size(), 1u);
}

// The balances are set to known values first, so each check below is the start value plus the
// credit.
TEST_F(RewardDisplayTest, CreditingAddsTheCurrenciesAboveZero) {
    PlayerProxy* player = PlayerProxy::Instance();
    player->Gold(1000);
    player->Ticket(10);
    player->Gem(4);
    player->EPoint(0);
    // Gold goes from 1000 to 5000001000, an amount beyond 32 bits. The text "5" reads as a number
    // and takes diamonds from 10 to 15. The gem amount of -3 is not above 0 and the ePoint "x" is
    // no number, so those balances stay at 4 and 0.
    proxy->UpdatePlayerValue(Json::parse(
        R"({"code": "200", "paytoshow": {"gold": 5000000000, "diamond": "5", "gem": -3, "ePoint": "x", "vipPoint": 3}})"));
    EXPECT_EQ(player->Gold(), 5000001000.0);
    EXPECT_EQ(player->Ticket(), 15.0);
    EXPECT_EQ(player->Gem(), 4.0);
    EXPECT_EQ(player->EPoint(), 0.0);
    // A null dictionary credits nothing and is no error.
    proxy->UpdatePlayerValue(Json());
    EXPECT_EQ(player->Gold(), 5000001000.0);

    // a credit that would carry a balance beyond 2^53 keeps the balance; the others still add
    player->Gem(9007199254740000.0);
    proxy->UpdatePlayerValue(Json::parse(
        R"({"code": "200", "paytoshow": {"gold": 1e300, "gem": 4611686018427387904, "diamond": 2, "ePoint": null}})"));
    EXPECT_EQ(player->Gold(), 5000001000.0);
    EXPECT_EQ(player->Gem(), 9007199254740000.0);
    EXPECT_EQ(player->Ticket(), 17.0);
    EXPECT_EQ(player->EPoint(), 0.0);
}

}  // namespace
