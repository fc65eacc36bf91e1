// The inventory box windows: a row's events from its record (for each of the three kinds), the lists that
// take one pooled row per record, the luxury sale's two-step confirmation, the icon tables, and the
// present box's list and sale answers.
#include <gtest/gtest.h>

#include "foundation/effects/GameObjectPool.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/ui/RectTransform.h"
#include "scenes/PoolTemplates.h"
#include "services/FirebaseAnalyticsManager.h"
#include "store/InventoryBoxCommon.h"
#include "store/LuxuryBoxWindow.h"
#include "store/PresentBoxProxy.h"
#include "store/PresentBoxWindow.h"
#include "store/PropBoxWindow.h"

namespace {

using platform::Json;

// Adds to the RPC fixture a scene pool with one template for each kind of row, which the list test
// draws from by name. The tests of single rows bypass the pool: they build a row with Row, let its
// listeners write lines through Note, and compare the whole of seen, so a missing, extra or
// misplaced event fails alike.
class InventoryBoxWindowTest : public rpc_test::RpcFixture {
  protected:
    void Build() override {
        RpcFixture::Build();
        auto* pool = platform::SceneObject::Create("GameObjectPool");
        pool->AddComponent<GameObjectPool>();
        scenes::AddPoolTemplate(pool->transform(), "LuxuryRow",
                                [](platform::SceneObject& root) { root.AddComponent<LuxuryBoxElement>(); });
        scenes::AddPoolTemplate(pool->transform(), "PropRow",
                                [](platform::SceneObject& root) { root.AddComponent<PropBoxElement>(); });
        scenes::AddPoolTemplate(pool->transform(), "PresentRow",
                                [](platform::SceneObject& root) { root.AddComponent<PresentBoxElement>(); });
    }
    // The row stands on an object of its own, outside the pool and outside a list, so a test can
    // attach its listeners before the first Initialize.
    template <class T>
    T* Row() {
        return platform::SceneObject::Create("Row")->AddComponent<T>();
    }
    // A row's events as lines, in the order raised.
    std::vector<std::string> seen;
    void Note(const std::string& line) { seen.push_back(line); }
};

// The gold events carry doubles, and std::to_string on a double would print 6000 as "6000.000000".
// The cast drops the fraction, so the expected lines can say "premium 6000".
std::string InventoryNumber(double v) {
    return std::to_string(static_cast<int64_t>(v));
}

// Each case listens to the events of a new row, fills it once and compares the complete log. The
// expected order is part of the check: init comes first, then the layout, the two prices, the
// maximum flag, the amount, the name and the sprite.
TEST_F(InventoryBoxWindowTest, ARowShowsItsRecordLaidOutForThePlayersMembership) {
    auto icons = std::make_shared<LuxuryIconParameter>();
    icons->_luxuryItemData = {{"watch", platform::Sprite::Create("watch", 4, 4)}};
    struct Case {
        const char* name;
        LuxuryBoxElementData record;
        bool premium;
        bool premiumEntry;  // the row has a layout entry for the premium status
        std::vector<std::string> lines;
    };
    // The maximum flag compares the amount held with canHoldAmount: 5 of 5 gives "max 1", while 4
    // of 5 and 0 of 1 give "max 0". The icon table knows only "watch", so the "ring" row still
    // raises its sprite event, but with a null sprite, logged as "sprite none".
    const std::vector<Case> cases = {
        {"a full normal row",
         {.luxuryId = "watch",
          .commonGold = 5000,
          .premiumGold = 6000,
          .canHoldAmount = 5,
          .amount = 5,
          .name = "Watch"},
         false,
         true,
         {"init", "layout normal", "premium 6000", "common 5000", "max 1", "amount 5", "name Watch", "sprite watch"}},
        {"a premium member's row short of the maximum",
         {.luxuryId = "ring", .commonGold = 1, .premiumGold = 2, .canHoldAmount = 5, .amount = 4, .name = "Ring"},
         true,
         true,
         {"init", "layout premium", "premium 2", "common 1", "max 0", "amount 4", "name Ring", "sprite none"}},
        {"a premium member's row without a premium entry lays nothing out",
         {.luxuryId = "", .canHoldAmount = 1, .amount = 0},
         true,
         false,
         {"init", "premium 0", "common 0", "max 0", "amount 0", "name ", "sprite none"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log belongs to the fixture and outlives a case; without the clear, the second case
        // would start with the eight lines of the first.
        seen.clear();
        // Membership has to be set before Initialize, since the layout event raised during the
        // fill depends on it.
        PlayerProxy::Instance()->Premium(c.premium);
        auto* row = Row<LuxuryBoxElement>();
        row->_luxuryIconParameter = icons;
        // Entry 0 is the normal layout in every case. With a single entry, a premium member finds
        // no match, so no layout line appears and the row does not fall back to the normal layout.
        row->_OnStateEvents.resize(c.premiumEntry ? 2 : 1);
        row->_OnStateEvents[0].Status = LuxuryBoxElement::eLuxuryBoxStatus::normal;
        row->_OnStateEvents[0].OnLayout.AddListener([this] { Note("layout normal"); });
        if (c.premiumEntry) {
            row->_OnStateEvents[1].Status = LuxuryBoxElement::eLuxuryBoxStatus::premium;
            row->_OnStateEvents[1].OnLayout.AddListener([this] { Note("layout premium"); });
        }
        row->_OnInit.AddListener([this] { Note("init"); });
        row->_OnPremiumGoldEvent.AddListener([this](double g) { Note("premium " + InventoryNumber(g)); });
        row->_OnCommonGoldEvent.AddListener([this](double g) { Note("common " + InventoryNumber(g)); });
        row->_OnMaxAmountEvent.AddListener([this](bool b) { Note(std::string("max ") + (b ? "1" : "0")); });
        row->_OnAmountEvent.AddListener([this](int32_t a) { Note("amount " + std::to_string(a)); });
        row->_OnNameEvent.AddListener([this](const std::string& n) { Note("name " + n); });
        row->_OnSpriteEvent.AddListener([this](const std::shared_ptr<platform::Sprite>& s) {
            Note("sprite " + (s ? s->name() : std::string("none")));
        });
        row->Initialize(c.record);
        EXPECT_EQ(seen, c.lines);
        // The status follows the membership even in the last case, where no layout entry exists
        // for it.
        EXPECT_EQ(row->Status(),
                  c.premium ? LuxuryBoxElement::eLuxuryBoxStatus::premium : LuxuryBoxElement::eLuxuryBoxStatus::normal);
    }
}

// Covers what goes beyond the plain fill: the luxury row's close and content events, the prop
// row's content and sell events, and the present row's choice of kind and its two flags.
TEST_F(InventoryBoxWindowTest, TheLuxuryRowsContentAndCloseAndThePropAndPresentRowsExtras) {
    auto* luxury = Row<LuxuryBoxElement>();
    int closed = 0;
    luxury->_OnClosePageEvent.AddListener([&] { ++closed; });
    luxury->_OnContentTitleEvent.AddListener([this](const std::string& t) { Note("title " + t); });
    luxury->_OnContentEvent.AddListener([this](const std::string& t) { Note("content " + t); });
    luxury->_OnContentAppreciationEvent.AddListener([this](int32_t a) { Note("appreciation " + std::to_string(a)); });
    // A null record makes the luxury row raise its close event once. The expected log further down
    // begins with "title A", so this call adds no title or content line.
    luxury->Initialize(nullptr);
    EXPECT_EQ(closed, 1);
    // -1 stands for no appreciation and 0 is a real value: the first pass logs only title and
    // content, the second also logs "appreciation 0". A test for zero instead of -1 would lose
    // that last line.
    for (int32_t appreciation : {-1, 0}) {
        luxury->Initialize(
            LuxuryBoxElementData{.luxuryId = "a", .name = "A", .content = "C", .appreciation = appreciation});
        luxury->ClickContent();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"title A", "content C", "title A", "content C", "appreciation 0"}));
    // The default has to be -1, so that a record which never sets the field raises no appreciation
    // event.
    EXPECT_EQ(LuxuryBoxElementData{}.appreciation, -1);

    seen.clear();
    auto* prop = Row<PropBoxElement>();
    prop->_OnContentEvent.AddListener([this](const std::string& t) { Note("prop content " + t); });
    prop->Initialize(nullptr);  // nothing filled
    prop->Initialize(PropBoxElementData{.propId = "h", .name = "Hammer", .content = "Breaks eggs"});
    prop->ClickContent();
    PropBoxElement* sold = nullptr;
    // The sell event hands over the row itself, not its record, so the listener can compare it
    // with the row that was clicked.
    prop->_OnSellPropEvent.AddListener([&](PropBoxElement* r) { sold = r; });
    prop->ClickSell();
    EXPECT_EQ(sold, prop);

    auto* present = Row<PresentBoxElement>();
    // The kind is found by comparing the record's type with these entries, and the index of the
    // match is kept: "flower" gives 1 and raises only that entry's layout event.
    present->_presentTypes.resize(2);
    present->_presentTypes[0].Type = "car";
    present->_presentTypes[1].Type = "flower";
    present->_presentTypes[0].OnLayout.AddListener([this] { Note("kind car"); });
    present->_presentTypes[1].OnLayout.AddListener([this] { Note("kind flower"); });
    present->_OnTitle.AddListener([this](const std::string& t) { Note("present " + t); });
    present->_OnPremiumStatusEvent.AddListener([this](bool b) { Note(std::string("premium ") + (b ? "1" : "0")); });
    present->_OnLimitEvent.AddListener([this](bool b) { Note(std::string("limit ") + (b ? "1" : "0")); });
    // The limit flag is true for 1 and not for just any nonzero value: isLimit 2 logs "limit 0",
    // while the next record's 1 logs "limit 1".
    present->Initialize(
        PresentBoxElementData{.presentId = "rose", .type = "flower", .title = "Rose", .isPremium = 1, .isLimit = 2});
    EXPECT_EQ(present->_currentPresentType, 1);
    // The same row is filled again, as happens to a pooled row. "boat" matches no entry, so the
    // index must go to -1 instead of keeping the 1 of the previous record, and no kind line is
    // logged. Title and flags are still raised.
    present->Initialize(PresentBoxElementData{.type = "boat", .isLimit = 1});
    EXPECT_EQ(present->_currentPresentType, -1);
    EXPECT_EQ(seen, (std::vector<std::string>{"prop content Breaks eggs", "kind flower", "present Rose", "premium 1",
                                              "limit 0", "present ", "premium 0", "limit 1"}));
}

// Follows rows through their whole cycle: the lists take them from a pool, one for each record,
// hand them back on Despawn, and then report an empty list through the no-data event. Luxury and
// prop rows come from the scene's pool, present rows from a pool of their own.
TEST_F(InventoryBoxWindowTest, TheThreeListsTakeOneRowPerRecordAndHandThemBack) {
    PlayerProxy::Instance()->Premium(false);
    auto* root = platform::SceneObject::Create("Windows");
    platform::EnsureRectTransform(*root);
    auto content = [&](const char* name) {
        platform::SceneObject* object = root->CreateChild(name);
        platform::EnsureRectTransform(*object);
        return object;
    };
    auto* luxury = content("Luxury")->AddComponent<LuxuryBoxContent>();
    luxury->_objectName = "LuxuryRow";
    auto* prop = content("Prop")->AddComponent<PropBoxContent>();
    prop->_objectName = "PropRow";
    auto* present = content("Present")->AddComponent<PresentBoxContent>();
    present->_objectName = "PresentRow";
    // the present list takes its rows from its own pool when it has one
    platform::SceneObject* ownPool = root->CreateChild("OwnPool");
    auto* own = ownPool->AddComponent<PrefabObjectPool>();
    scenes::AddPoolTemplate(ownPool->transform(), "PresentRow",
                            [](platform::SceneObject& r) { r.AddComponent<PresentBoxElement>(); });
    // The template sits two levels down, inside a holder under the pool object, hence the two
    // GetChild calls.
    own->_SourceGameObject.emplace_back(ownPool->transform()->GetChild(0)->GetChild(0)->sceneObject());
    present->_prefabObjectPool = platform::Ref<PrefabObjectPool>(own);

    // All three lists write into this one vector, so its entries follow the order of the
    // Initialize calls below.
    std::vector<bool> empty;
    for (auto* e : {&luxury->_OnNoDataEvent, &prop->_OnNoDataEvent, &present->_OnNoDataEvent})
        e->AddListener([&](bool b) { empty.push_back(b); });
    auto* propLayout = content("PropLayout")->AddComponent<PropBoxLayout>();
    std::vector<std::string> layout;
    propLayout->_OnLayoutEvent.AddListener([&](bool b) { layout.push_back(b ? "shown" : "hidden"); });
    propLayout->_OnNoPropTipEvent.AddListener([&](bool b) { layout.push_back(b ? "tip" : "no tip"); });
    // The prop list is filled through its layout: the layout's Initialize passes the data on by
    // this event. Without this listener the list would get no record and raise no no-data event.
    propLayout->_OnPropBoxMainData.AddListener(prop, &PropBoxContent::Initialize);
    propLayout->_OnCloseEvent.AddListener([&] { layout.push_back("closed"); });

    // The outer braces are the main data, the next pair its list, and the inner ones the records.
    luxury->Initialize({{{.luxuryId = "a"}, {.luxuryId = "b"}}});
    propLayout->Initialize({{{.propId = "h"}}});
    present->Initialize({{{.presentId = "r"}, {.presentId = "s"}, {.presentId = "t"}}});
    auto ids = [](auto rows, auto id) {
        std::vector<std::string> out;
        for (auto* r : rows) out.push_back(id(r));
        return out;
    };
    // Comparing the ids, not just the number of rows, shows that the rows stand under the list in
    // the order of the records.
    EXPECT_EQ(ids(InventoryBoxRowsBelow<LuxuryBoxElement>(*luxury->transform()),
                  [](LuxuryBoxElement* r) { return r->LuxuryBoxElementData().luxuryId; }),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(InventoryBoxRowsBelow<PropBoxElement>(*prop->transform()).size(), 1u);
    EXPECT_EQ(ids(InventoryBoxRowsBelow<PresentBoxElement>(*present->transform()),
                  [](PresentBoxElement* r) { return r->PresentBoxElementData().presentId; }),
              (std::vector<std::string>{"r", "s", "t"}));
    EXPECT_EQ(ownPool->transform()->childCount(), 1);  // only the template's holder: the rows are out

    luxury->Despawn();
    present->Despawn();
    // InventoryBoxRowsBelow skips inactive children, so this holds whether a returned row has left
    // the list or merely been switched off beneath it.
    EXPECT_TRUE(InventoryBoxRowsBelow<LuxuryBoxElement>(*luxury->transform()).empty());
    EXPECT_TRUE(InventoryBoxRowsBelow<PresentBoxElement>(*present->transform()).empty());
    luxury->Initialize({});  // no row, the no-data flag
    propLayout->Initialize({});
    propLayout->Close();
    EXPECT_EQ(InventoryBoxRowsBelow<LuxuryBoxElement>(*luxury->transform()).size(), 0u);
    // The three filled lists gave false, then the empty luxury and prop lists gave true. Despawn
    // itself raises no no-data event, or there would be more than five entries.
    EXPECT_EQ(empty, (std::vector<bool>{false, false, false, true, true}));
    // The layout is shown for an empty box too, with the tip switched on: one prop gives "shown",
    // "no tip" and none gives "shown", "tip". Close hides the layout before it raises the close
    // event.
    EXPECT_EQ(layout, (std::vector<std::string>{"shown", "no tip", "shown", "tip", "hidden", "closed"}));
}

TEST_F(InventoryBoxWindowTest, TheLuxurySaleAsksTwiceWithTheItemsNameThenSells) {
    // The first text holds the placeholder twice, so replacing only the first occurrence would
    // fail the comparison of texts.
    Mgl::I18n::InitConfig(R"({"confirmSellLuxury": "Sell {0}? {0}!", "secondConfirmSellLuxury": "Really sell {0}?"})");
    auto* row = Row<LuxuryBoxElement>();
    row->Initialize(LuxuryBoxElementData{.luxuryId = "watch", .name = "Watch"});
    auto* check = platform::SceneObject::Create("Check")->AddComponent<LuxuryBoxCheckSell>();
    std::vector<std::string> texts;
    int shown = 0;
    check->_OnSellCheckContentEvent.AddListener([&](const std::string& t) { texts.push_back(t); });
    check->_OnShowEvent.AddListener([&] { ++shown; });
    // These two listeners form the chain: the row's sell event asks the first question, and Next
    // leads to the second. Only Sell, called after that, raises the event that passes the row on.
    row->_OnSellLuxuryEvent.AddListener(check, &LuxuryBoxCheckSell::SellCheck);
    check->_OnNextEvent.AddListener(check, &LuxuryBoxCheckSell::SellDoubleCheck);
    LuxuryBoxElement* sold = nullptr;
    check->_OnSellLuxuryEvent.AddListener([&](LuxuryBoxElement* r) { sold = r; });

    check->Sell();  // nothing asked yet: nothing sold
    EXPECT_EQ(sold, nullptr);
    row->ClickSell();
    check->Next();
    // Moving on to the second question must not sell anything yet.
    EXPECT_EQ(sold, nullptr);
    check->Sell();
    // Sell takes no argument, so the dialog has to keep the row from the first question through to
    // the last step.
    EXPECT_EQ(sold, row);
    EXPECT_EQ(texts, (std::vector<std::string>{"Sell Watch? Watch!", "Really sell Watch?"}));
    EXPECT_EQ(shown, 2);
}

// A lookup compares whole ids, returns the first match and gives null when there is none.
TEST_F(InventoryBoxWindowTest, TheIconTablesGiveTheFirstExactId) {
    auto a = platform::Sprite::Create("a", 1, 1), b = platform::Sprite::Create("b", 1, 1);
    const PropIconParameter props =
        PropIconParameter::FromJson(Json::parse(R"({"_propItemData": [{"id": "h"}, {"id": "x"}]})"));
    EXPECT_EQ(props._propItemData.size(), 2u);
    // "w" is listed twice with different sprites; the lookup has to stop at the first and give a.
    LuxuryIconParameter luxury{{{"w", a}, {"w", b}, {"", b}}};
    PresentItemParameter presents{{{"Rose", a}}};
    EXPECT_EQ(luxury.GetSpite("w"), a);
    EXPECT_EQ(luxury.GetSpite(""), nullptr);
    // Upper and lower case count: "rose" does not find "Rose".
    EXPECT_EQ(presents.GetSpite("rose"), nullptr);
    EXPECT_EQ(presents.GetSpite("Rose"), a);
    EXPECT_EQ(props.GetSpite("y"), nullptr);
}

// Checks parsing first, then the effect of a sale answer on balance and analytics, and last the
// request that a sale sends.
TEST_F(InventoryBoxWindowTest, ThePresentBoxListsAndSellsFromCompleteAnswersOnly) {
    SignIn();
    auto* proxy = platform::SceneObject::Create("PresentBoxProxy")->AddComponent<PresentBoxProxy>();
    proxy->_RpcRequester = rpc_;
    // Both amounts lie above 2147483647, the largest signed 32-bit value, so reading them through
    // a 32-bit integer would change them.
    const Json rose = {{"presentId", "rose"},
                       {"type", "flower"},
                       {"isLimit", 1},
                       {"isPremium", 0},
                       {"commonGold", 50},
                       {"premiumGold", 60},
                       {"amount", 3'000'000'000},
                       {"canHoldAmount", 5'000'000'000}};
    // a present without one of its numbers, or with one beyond its field, is not listed
    Json noPrice = rose, hugeFlag = rose;
    noPrice["presentId"] = "no price";
    noPrice.erase("commonGold");
    hugeFlag["presentId"] = "huge flag";
    hugeFlag["isLimit"] = 3'000'000'000;
    // The good record stands between bad ones, and the last element is a bare number, not an
    // object. One bad element is therefore skipped by itself, without ending the parse or
    // discarding the rest.
    PresentBoxMainData main = PresentBoxProxy::AnalyzeApiData({{"data", Json::array({noPrice, rose, hugeFlag, 3})}});
    ASSERT_EQ(main.PresentBoxElementDataList.size(), 1u);
    EXPECT_EQ(main.PresentBoxElementDataList[0].presentId, "rose");
    EXPECT_EQ(main.PresentBoxElementDataList[0].amount, 3'000'000'000);  // counts past 32 bits read whole
    EXPECT_EQ(main.PresentBoxElementDataList[0].canHoldAmount, 5'000'000'000);
    EXPECT_EQ(main.PresentBoxElementDataList[0].type, "flower");
    EXPECT_EQ(main.PresentBoxElementDataList[0].isLimit, 1);
    EXPECT_EQ(main.PresentBoxElementDataList[0].commonGold, 50);
    EXPECT_EQ(main.PresentBoxElementDataList[0].isPremium, 0);

    struct Case {
        const char* name;
        Json answer;
        bool applied;
        const char* price;
    };
    // The sale counts as premium when sellGold equals premiumGold. In the first case commonGold is
    // 60 as well, and premium still wins; in the second, 50 against 60 gives "non-premium". The
    // last two answers each lack one half and must be refused whole.
    const std::vector<Case> cases = {
        {"premium price",
         {{"playerData", {{"gold", 5000000000LL}}},
          {"present", {{"presentId", "rose"}, {"premiumGold", 60}, {"commonGold", 60}, {"sellGold", 60}}}},
         true,
         "premium"},
        {"common price",
         {{"playerData", {{"gold", 5000000000LL}}},
          {"present", {{"presentId", "rose"}, {"premiumGold", 60}, {"commonGold", 50}, {"sellGold", 50}}}},
         true,
         "non-premium"},
        {"no balance", {{"present", {{"presentId", "rose"}}}}, false, ""},
        {"no present", {{"playerData", {{"gold", 1}}}}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sent events are kept in a static record, so those of the previous case would upset the
        // count below.
        FirebaseAnalyticsManager::ClearSentEvents();
        // A starting balance of 100 tells the outcomes apart: a refused answer leaves 100, and an
        // applied one replaces it with exactly 5000000000, where adding would give 5000000100.
        PlayerProxy::Instance()->Gold(100);
        EXPECT_EQ(proxy->ApplySale(c.answer), c.applied);
        EXPECT_EQ(PlayerProxy::Instance()->Gold(), c.applied ? 5000000000.0 : 100.0);
        const auto& sent = FirebaseAnalyticsManager::SentEvents();
        ASSERT_EQ(sent.size(), c.applied ? 1u : 0u);
        // A refused answer sent no event, so there is no sent[0] to read.
        if (!c.applied) continue;
        EXPECT_EQ(sent[0].name, "sell_present_success");
        EXPECT_EQ(sent[0].parameters,
                  (std::vector<std::pair<std::string, std::string>>{
                      {"sell_success", "None"}, {"sell_present", "rose"}, {"sell_price", c.price}}));
    }
    // The cast selects the overload that takes a row. A null row must end without a request, which
    // the count of 0 confirms.
    proxy->SellPresent(static_cast<PresentBoxElement*>(nullptr));
    EXPECT_EQ(http_.count(), 0u);
    proxy->SellPresent(PresentBoxElementData{.presentId = "rose"});
    // This has to be an ASSERT, because the next lines read the last request and need one to
    // exist.
    ASSERT_EQ(http_.count(), 1u);
    EXPECT_NE(http_.last().url.find("/api/present/sell"), std::string::npos);
    EXPECT_EQ(rpc_test::JsonBody(http_.last())["presentId"], "rose");
}

}  // namespace
