// The news list and the lobby's carousel: the items of each place, where a tap on an item leads, and the
// carousel's pages with their wrap-around at both ends, its own advance and the swipe's threshold.
#include <gtest/gtest.h>

#include "foundation/effects/GameObjectPool.h"
#include "lobby/CallerProxy.h"
#include "lobby/LobbyNewsPanelUIControl.h"
#include "lobby/NewsListProxy.h"
#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "scenes/PoolTemplates.h"
#include "services/FirebaseAnalyticsManager.h"

namespace {

// Picture arguments left out stay empty, and picLobby is never set, so these items belong to
// "News" and "Store" at most.
NewsListData NewsListTestItem(std::string id, std::string news, std::string store = "", std::string open = "",
                              std::string url = "") {
    NewsListData item;
    item.id = std::move(id);
    item.picNews = std::move(news);
    item.picStore = std::move(store);
    item.urlOpenBlank = std::move(open);
    item.url = std::move(url);
    return item;
}

// Builds a small scene for each test: the news proxy, the router with a recording listener, a pool
// with a page and a light template, and the carousel wired to its strip and lights. Tests put
// items straight into the proxy through Build or NewsListDataList, so no request is involved.
class NewsListTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        // Sent events are kept class-wide, so they are cleared before a test counts them.
        FirebaseAnalyticsManager::ClearSentEvents();
        LoadScene([this](platform::Scene&) {
            news = platform::SceneObject::Create("News")->AddComponent<NewsListProxy>();
            router = platform::SceneObject::Create("Game")->CreateChild("CallerProxy")->AddComponent<CallerProxy>();
            // The prefix shows which router event fired and the rest what it carried:
            // "/buyChip/vip" is recorded as "buy:vip".
            router->_OnOpenBuySpecial.AddListener([this](const std::string& tab) { paths.push_back("buy:" + tab); });
            platform::SceneObject* poolObject = platform::SceneObject::Create("GameObjectPool");
            poolObject->AddComponent<GameObjectPool>();
            // The templates are made before the carousel, because _newsItem is looked up under
            // "Page Pool/Page" further down.
            scenes::AddPoolTemplate(poolObject->transform(), "Page", [](platform::SceneObject& o) {
                platform::EnsureRectTransform(o)->setSizeDelta({100, 50});
                o.AddComponent<NewsSampleItem>();
            });
            scenes::AddPoolTemplate(poolObject->transform(), "PageLight(Sample)", [](platform::SceneObject& o) {
                platform::EnsureRectTransform(o);
                platform::EnsureRectTransform(*o.CreateChild("On"));
            });
            platform::SceneObject* panel = platform::SceneObject::Create("Carousel");
            platform::EnsureRectTransform(*panel);
            carousel = panel->AddComponent<LobbyNewsPanelUIControl>();
            platform::SceneObject* view = panel->CreateChild("Viewport");
            // The viewport is as wide as a page, 100, and SpacingWidth is 10, so neighbouring
            // pages lie 110 apart in the position checks.
            platform::EnsureRectTransform(*view)->setSizeDelta({100, 50});
            platform::SceneObject* strip = view->CreateChild("PageRoot");
            platform::EnsureRectTransform(*strip);
            platform::SceneObject* lights = panel->CreateChild("Lights");
            platform::EnsureRectTransform(*lights);
            carousel->PageRoot = platform::Ref<platform::SceneObject>(strip);
            carousel->PageLightRoot = platform::Ref<platform::SceneObject>(lights);
            carousel->SampleWidth =
                platform::Ref<platform::RectTransform>(view->GetComponent<platform::RectTransform>());
            carousel->SpacingWidth = 10;
            carousel->_newsItem =
                platform::Ref<platform::SceneObject>(poolObject->transform()->Find("Page Pool/Page")->sceneObject());
        });
        Step();
    }
    // The pages' items in strip order, as their ids.
    std::vector<std::string> Pages() const {
        std::vector<std::string> out;
        platform::Transform* strip = carousel->PageRoot->transform();
        // Children are read in sibling order, and one without a NewsSampleItem is passed over. The
        // copies at the ends are included.
        for (int i = 0; i < strip->childCount(); ++i)
            if (auto* item = strip->GetChild(i)->sceneObject()->GetComponent<NewsSampleItem>())
                out.push_back(item->BannerId());
        return out;
    }
    void Build(std::vector<NewsListData> items) {
        // The list has to be in place before Initialize, which builds the pages from it.
        news->NewsListDataList(std::move(items));
        carousel->Initialize();
    }
    NewsListProxy* news = nullptr;
    CallerProxy* router = nullptr;
    LobbyNewsPanelUIControl* carousel = nullptr;
    std::vector<std::string> paths;
};

TEST_F(NewsListTest, ThePlacesTakeTheItemsWithTheirPictureAndATapFollowsTheItemsLinkKind) {
    // Item 1 has both pictures, item 2 lacks the news one and item 3 the store one, so each place
    // must leave out a different item.
    news->NewsListDataList(
        {NewsListTestItem("1", "n1", "s1"), NewsListTestItem("2", "", "s2"), NewsListTestItem("3", "n3")});
    auto ids = [](const std::vector<NewsListData>& items) {
        std::vector<std::string> out;
        for (const auto& i : items) out.push_back(i.id);
        return out;
    };
    EXPECT_EQ(ids(news->GetEventData("News")), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(ids(news->GetEventData("Store")), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(news->GetEventData("Lobby").empty());
    // Place names are case-sensitive, so the lower-case name finds nothing although "News" has two
    // items.
    EXPECT_TRUE(news->GetEventData("news").empty());

    // `routed` is the expected return value of ClickButton; `opened` and `paths` are what the
    // browser and the router must have received from this one tap.
    struct Case {
        const char* name;
        NewsListData item;
        bool routed;
        std::vector<std::string> opened, paths;
    };
    const std::vector<Case> cases = {
        {"a web address to the browser",
         NewsListTestItem("a", "", "", "y", "https://example.com/a"),
         false,
         {"https://example.com/a"},
         {}},
        {"no other address leaves the app", NewsListTestItem("b", "", "", "y", "intent://pay"), false, {}, {}},
        {"a path to the router's table", NewsListTestItem("c", "", "", "n", "/buyChip/vip"), true, {}, {"buy:vip"}},
        {"neither does nothing", NewsListTestItem("d", "", "", "neither", "/buyChip/vip"), false, {}, {}},
        {"an unknown kind does nothing", NewsListTestItem("e", "", "", "Y", "https://example.com/e"), false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The opened addresses pile up over the cases, so the count before the tap marks where
        // this case's own begin. `paths` belongs to the fixture and is simply cleared.
        const size_t before = platform::Application::openedUrls().size();
        paths.clear();
        EXPECT_EQ(news->ClickButton(c.item), c.routed);
        std::vector<std::string> opened(platform::Application::openedUrls().begin() + static_cast<long>(before),
                                        platform::Application::openedUrls().end());
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(paths, c.paths);
    }
}

TEST_F(NewsListTest, TheCarouselWrapsAroundThroughTheCopiesAtBothEnds) {
    // Item "x" has no news picture and must get no page. The other three give five pages: a copy
    // of the last, the three items, and a copy of the first.
    Build({NewsListTestItem("1", "a"), NewsListTestItem("2", "b"), NewsListTestItem("3", "c"),
           NewsListTestItem("x", "")});
    EXPECT_EQ(Pages(), (std::vector<std::string>{"3", "1", "2", "3", "1"}));
    // There is one light for each real item, none for the two copies. The assertion stops the test
    // before Light is indexed below.
    ASSERT_EQ(carousel->Light.size(), 3u);
    // Page width plus spacing, 110. The strip moves left, so the page at index i is in view at
    // -110 * i; index 0 is the copy of item 3, and the first real item rests at -110.
    const float step = 100 + 10;
    EXPECT_FLOAT_EQ(carousel->StripX(), -step);  // the real first item
    // it advances by itself after five seconds
    Advance(5.05);
    Advance(0.3);
    EXPECT_EQ(carousel->Page(), 1);
    EXPECT_FLOAT_EQ(carousel->StripX(), -2 * step);
    carousel->Page(2);
    Advance(0.3);
    // past the last item: a slide onto the copy of the first, then the jump to the real one
    carousel->Page(3);
    // The page asked for is one past the last, index 2, and the slide onto the copy is still
    // running at this point.
    EXPECT_TRUE(carousel->IsPageOnShift());
    Advance(0.3);
    EXPECT_FALSE(carousel->IsPageOnShift());
    EXPECT_EQ(carousel->Page(), 0);
    // The copy of the first item lies at index 4, -440. Reading -110 proves that the strip has
    // jumped to the real one, which looks the same.
    EXPECT_FLOAT_EQ(carousel->StripX(), -step);
    EXPECT_TRUE(carousel->Light[0]->activeSelf());
    // back from the first item: onto the copy of the last, then the real last
    carousel->Page(-1);
    Advance(0.3);
    // Page -1 becomes page 2. The real last item is at strip index 3, so the strip must rest at
    // -330 and not at 0, where its copy lies.
    EXPECT_EQ(carousel->Page(), 2);
    EXPECT_FLOAT_EQ(carousel->StripX(), -3 * step);
    EXPECT_TRUE(carousel->Light[2]->activeSelf());
    EXPECT_FALSE(carousel->Light[0]->activeSelf());
}

TEST_F(NewsListTest, ACarouselOfOneItemNeverMovesAndASwipeNeedsItsTravel) {
    Build({NewsListTestItem("1", "a")});
    // A single item still gets its two copies, three pages in all, yet the strip is expected to
    // stay at 0.
    EXPECT_EQ(Pages().size(), 3u);
    // Twelve seconds cover two of the five-second advances, so a carousel that moved by itself
    // would show it here.
    Advance(12);
    EXPECT_EQ(carousel->Page(), 0);
    EXPECT_FLOAT_EQ(carousel->StripX(), 0);
    // A travel of 100 to the left is far beyond the threshold tested below, so it is the single
    // item that holds the page still.
    platform::Input::TouchDown(0, {300, 300});
    carousel->OnPointerDown();
    platform::Input::TouchUp(0, {200, 300});
    carousel->OnPointerUp();
    Advance(0.5);
    EXPECT_EQ(carousel->Page(), 0);

    struct Case {
        float travel;
        int32_t page;
        size_t sent;
    };
    // The two cases sit on either side of the threshold: a travel of 14 to the left keeps page 0
    // and sends nothing, while 15 goes to page 1 and sends one event.
    for (const Case& c : std::vector<Case>{{-14, 0, 0}, {-15, 1, 1}}) {
        SCOPED_TRACE(c.travel);
        // Cleared for each case, or an event of an earlier one would be counted again.
        FirebaseAnalyticsManager::ClearSentEvents();
        Build({NewsListTestItem("1", "a"), NewsListTestItem("2", "b")});
        Step();
        platform::Input::TouchDown(0, {300, 300});
        // A frame passes between touch down, move and up, so that each state of the touch is seen
        // in a frame of its own.
        Step();
        carousel->OnPointerDown();
        platform::Input::TouchMove(0, {300 + c.travel, 300});
        Step();
        platform::Input::TouchUp(0, {300 + c.travel, 300});
        carousel->OnPointerUp();
        // Long enough for the slide to end and far short of the five seconds, so a changed page
        // comes from the swipe and not from the carousel's own advance.
        Advance(0.5);
        EXPECT_EQ(carousel->Page(), c.page);
        // The assertion ends the test on a wrong count, so the first event below is read only when
        // it exists.
        ASSERT_EQ(FirebaseAnalyticsManager::SentEvents().size(), c.sent);
        if (c.sent) EXPECT_EQ(FirebaseAnalyticsManager::SentEvents()[0].name, "banner_control");
    }
}

}  // namespace
