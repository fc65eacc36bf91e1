// The lobby's notices: the marquee's queues and its urgent frame, the banners' 60 seconds and their
// order, the announcement's check, the activity pages by kind, and the event strip's family.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/I18n.h"
#include "events/boards/monthly/MonthlyTaskPage.h"
#include "foundation/core/UTC.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "lobby/Announcement.h"
#include "lobby/LobbyEventCtrl.h"
#include "lobby/MarqueeProxy.h"
#include "lobby/NoticeProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/anim/Animator.h"
#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"

namespace {

using platform::Json;
using platform::SceneObject;

// Shared by the marquee, banner, page and strip fixtures. The notice queues and the text table are
// reached through their classes and not through a scene object, so TearDown() empties them itself;
// otherwise a notice left by one test could be shown or counted in the next.
class LobbyNoticesTest : public platform::testing::EngineFixture {
  protected:
    void TearDown() override {
        NoticeProxy::ClearQueues();
        MarqueeProxy::ClearQueues();
        Mgl::I18n::reInit();
        EngineFixture::TearDown();
    }
    // Builds the notice and does not queue it. The message doubles as the nickname, which is what
    // the banner tests record, and secondsAgo dates the notice back: 61 gives a timestamp 61
    // seconds before now.
    static MarqueeData Push(const std::string& message, int32_t priority, int64_t secondsAgo = 0,
                            const std::string& type = "") {
        MarqueeData m;
        m.action = "bigWin";
        m.message = message;
        m.priority = priority;
        m.type = type;
        m.timeStamp = UTC::GetUtcTimeStamp(0) - secondsAgo;
        m.noticeObjectData.nickname = message;
        return m;
    }
};

// ---- the marquee ----

class LobbyMarqueeTest : public LobbyNoticesTest {
  protected:
    // Lays out a way of 400 units from Start at 200 to End at -200, with Check at 100, and lets
    // both channels share its ends. The texts are 50 wide and have a speed of 400, fast enough for
    // six texts to be seen within the six seconds of the priority test. Key 02000 of the text
    // table holds the default text.
    void SetUp() override {
        Mgl::I18n::InitConfig(R"({"02000": "Welcome"})");
        LoadScene([this](platform::Scene&) {
            SceneObject* strip = SceneObject::Create("Marquee");
            platform::EnsureRectTransform(*strip)->setSizeDelta({400, 20});
            marquee = strip->AddComponent<MarqueeProxy>();
            auto point = [&](const char* name, float x) {
                SceneObject* o = strip->CreateChild(name);
                platform::EnsureRectTransform(*o)->setAnchoredPosition({x, 0});
                return platform::Ref<platform::Transform>(o->transform());
            };
            marquee->_allChannelPos.startPos = point("Start", 200);
            marquee->_allChannelPos.endPos = point("End", -200);
            marquee->_allChannelPos.checkPos = point("Check", 100);
            marquee->_allChannelPos.rect = platform::Ref<platform::RectTransform>(platform::RectTransform::Of(strip));
            marquee->_urgentChannelPos.startPos = marquee->_allChannelPos.startPos;
            marquee->_urgentChannelPos.endPos = marquee->_allChannelPos.endPos;
            SceneObject* green = strip->CreateChild("Green");
            platform::EnsureRectTransform(*green);
            green->SetActive(false);
            marquee->_urgentChannelPos.aniGreen = platform::Ref<SceneObject>(green);
            SceneObject* pool = strip->CreateChild("Pool");
            marquee->_ownPool = platform::Ref<PrefabObjectPool>(pool->AddComponent<PrefabObjectPool>());
            for (const char* name : {"MarqueeText", "MarqueeText_AttentionGreen"})
                scenes::AddPoolTemplate(pool->transform(), name, [](SceneObject& o) {
                    platform::EnsureRectTransform(o)->setSizeDelta({50, 20});
                    auto* text = o.AddComponent<platform::Text>();
                    auto* m = o.AddComponent<MarqueeText>();
                    m->_speed = 400;
                    m->_OnMessageEvent.AddPersistentListener(
                        text, [](platform::Text& t, const std::string& s) { t.setText(s); });
                });
        });
    }
    // The text on the main channel now, or (none) when there is none; urgent notices have their
    // own object and do not show up here.
    std::string Running() const {
        MarqueeText* text = marquee->MarqueeTextObject();
        return text ? text->sceneObject()->GetComponent<platform::Text>()->text() : "(none)";
    }
    // The texts the main channel starts, in order, over `seconds`.
    std::vector<std::string> Started(double seconds) {
        // Samples once per step and counts each step as 1/60 s, so six seconds make about 360
        // samples. An entry is added only when the text differs from the last one, and a gap does
        // not reset that: the default text run five times in a row leaves a single Welcome.
        std::vector<std::string> started;
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            Step();
            std::string now = Running();
            if (now != "(none)" && (started.empty() || started.back() != now)) started.push_back(now);
        }
        return started;
    }
    MarqueeProxy* marquee = nullptr;
};

TEST_F(LobbyMarqueeTest, NoticesScrollByPriorityThenTheDefaultTextAgainAndAgain) {
    Step();
    // The push order is not the expected order: priority 0 comes out before 2 and 8, and the two
    // notices of priority 2 keep the order of their pushes.
    marquee->pushNotice(Push("second", 2));
    marquee->pushNotice(Push("first", 0));
    marquee->pushNotice(Push("third", 2));
    marquee->pushNotice(Push("never", 9));
    marquee->pushNotice(Push("no priority", -1));
    // an old notice of the main channel is shown however old it is
    marquee->pushNotice(Push("old", 8, 100000));
    // Of six pushes four are queued: 9 and -1 lie outside the accepted priorities, while 0 and 8
    // are within.
    EXPECT_EQ(MarqueeProxy::Count(), 4u);
    std::vector<std::string> started = Started(6);
    // the default text ran when the first frame found nothing queued; the queue then goes in order
    ASSERT_GE(started.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(started.begin() + 1, started.begin() + 5),
              (std::vector<std::string>{"first", "second", "third", "old"}));
    EXPECT_EQ(started.front(), "Welcome");
    for (size_t i = 5; i < started.size(); ++i) EXPECT_EQ(started[i], "Welcome");
    EXPECT_EQ(MarqueeProxy::Count(), 0u);
}

TEST_F(LobbyMarqueeTest, TheDefaultTextWaitsForTheTextTable) {
    Mgl::I18n::reInit();
    Step(3);
    EXPECT_EQ(Running(), "(none)");
    // Shows that the three frames passed without the table, so the empty strip came from waiting
    // and not from a loaded table that lacks the key.
    EXPECT_FALSE(Mgl::I18n::isInit());
    Mgl::I18n::InitConfig(R"({"02000": "Welcome"})");
    // One frame is enough: the marquee looks for the table again as it runs and needs no new
    // notice to start.
    Step();
    EXPECT_EQ(Running(), "Welcome");
}

TEST_F(LobbyMarqueeTest, AnUrgentNoticeOpensItsFrameAndTheFrameClosesAfterIt) {
    Step();
    // The type picks the frame: green has one in this scene and blue has none. Both are priority
    // 0, so the green one, pushed first, goes first.
    marquee->pushUrgentNotice(Push("urgent", 0, 0, "green"));
    marquee->pushUrgentNotice(Push("no frame", 0, 0, "blue"));
    Step();
    SceneObject* green = marquee->_urgentChannelPos.aniGreen.get();
    EXPECT_TRUE(green->activeSelf());
    EXPECT_EQ(marquee->CurType(), "green");
    ASSERT_NE(marquee->UrgentMarqueeTextObject(), nullptr);
    EXPECT_FALSE(marquee->UrgentMarqueeTextObject()->Plural());
    // Three seconds let the green text run out and the blue notice be taken, after which the type
    // is empty and no urgent text is left.
    Advance(3);
    EXPECT_FALSE(green->activeSelf());
    EXPECT_EQ(marquee->CurType(), "");
    // the notice of an unknown colour was taken and not shown
    EXPECT_EQ(MarqueeProxy::Count(), 0u);
    EXPECT_EQ(marquee->UrgentMarqueeTextObject(), nullptr);
}

// ---- the banners ----

class LobbyBannerTest : public LobbyNoticesTest {
  protected:
    // Wires the whole path of a banner: the proxy takes a queued notice and shows the bigWin
    // template, the name Push() gives as the action, and the end of its one-second show calls
    // Destroy(), which frees the place for the next. The nickname goes into shown at each show, so
    // that list gives the order.
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            SceneObject* area = SceneObject::Create("NoticeArea");
            platform::EnsureRectTransform(*area);
            notices = area->AddComponent<NoticeProxy>();
            notices->_rect = platform::Ref<platform::RectTransform>(platform::RectTransform::Of(area));
            notices->_OnShowNotice.AddListener(
                [this](const NoticeMainData& n) { shown.push_back(n.noticeObjectData.nickname); });
            SceneObject* pool = SceneObject::Create("GameObjectPool");
            pool->AddComponent<GameObjectPool>();
            scenes::AddPoolTemplate(pool->transform(), "bigWin", [](SceneObject& o) {
                platform::EnsureRectTransform(o);
                auto* banner = o.AddComponent<NoticeObject>();
                // a show of 1 s: its end takes the banner down
                o.AddComponent<platform::Animator>()->setRuntimeAnimatorController(
                    scenes::PassingEffectController("bigWinShow", 1));
                o.AddComponent<AnimationEffect>()->_OnStopEffect.AddPersistentListener(
                    banner, [](NoticeObject& n, Effect*) { n.Destroy(); });
            });
        });
        Step();
    }
    NoticeProxy* notices = nullptr;
    std::vector<std::string> shown;
};

// The notice of 61 s has the best priority and was pushed first, so only its age can keep it from
// showing. Of the two with priority 1, the one pushed first is shown first.
TEST_F(LobbyBannerTest, ANoticeShowsWithinSixtySecondsOfItsPushInPriorityOrder) {
    notices->pushNotice(Push("61 s old", 0, 61));
    notices->pushNotice(Push("59 s old", 1, 59));
    notices->pushNotice(Push("later", 1));
    notices->pushNotice(Push("first", 0));
    notices->pushNotice(Push("out of range", 9));
    // Priority 9 is refused at the push, but age is not checked there: the 61 s notice is among
    // these four and falls out later.
    EXPECT_EQ(NoticeProxy::Count(), 4u);
    Step();
    EXPECT_EQ(shown, (std::vector<std::string>{"first"}));
    ASSERT_NE(notices->noticeObject(), nullptr);
    // one banner at a time: the next waits for the end of the show
    Advance(0.5);
    EXPECT_EQ(shown.size(), 1u);
    Advance(3);
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "59 s old", "later"}));
    EXPECT_EQ(NoticeProxy::Count(), 0u);
}

TEST_F(LobbyBannerTest, WithoutTheNoticeAreaOnScreenANoticeIsDropped) {
    notices->sceneObject()->SetActive(false);
    notices->pushNotice(Push("unseen", 0));
    // the proxy is on the hidden area: a proxy elsewhere finds the area hidden and drops the notice
    SceneObject* other = SceneObject::Create("Other");
    // The queue belongs to the class, so this proxy works on the notice that was pushed through
    // the other one.
    auto* second = other->AddComponent<NoticeProxy>();
    second->_rect = notices->_rect;
    Step(2);
    EXPECT_EQ(NoticeProxy::Count(), 0u);
    EXPECT_TRUE(shown.empty());
}

// ---- the announcement and the activity pages ----

class LobbyPagesTest : public LobbyNoticesTest {
  protected:
    // Each event of the panel appends a labelled line to seen, so a test compares which events
    // fired and in what order, and an event that should not fire shows as an extra line. Listeners
    // are added after the first frame, so nothing raised while the components start is recorded.
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            SceneObject* root = SceneObject::Create("Pages");
            manager = root->AddComponent<AnnouncementManager>();
            panel = root->AddComponent<AnnouncementPanel>();
            control = root->AddComponent<AnnouncementControl>();
        });
        Step();
        const char* names[] = {"image", "text", "web"};
        // The index is the page kind: 0 image, 1 text, 2 web. The name is captured by value
        // because i and names are gone when the event fires.
        for (size_t i = 0; i < 3; ++i)
            panel->_OnPageType[i].AddListener([this, name = names[i]] { seen.push_back(std::string("page ") + name); });
        panel->_OnTitle.AddListener([this](const std::string& s) { seen.push_back("title " + s); });
        panel->_OnImage.AddListener([this](const std::string& s) { seen.push_back("image " + s); });
        panel->_OnWebView.AddListener([this](const std::string& s) { seen.push_back("web " + s); });
        panel->_OnUrlButtonShowEvent.AddListener([this](bool b) { seen.push_back(b ? "link" : "no link"); });
        panel->_OnBuy.AddListener([this](bool b) { seen.push_back(b ? "buy" : "no buy"); });
        panel->_OnContent.AddListener([this](const std::string& s) { seen.push_back("content " + s); });
    }
    AnnouncementManager* manager = nullptr;
    AnnouncementPanel* panel = nullptr;
    AnnouncementControl* control = nullptr;
    std::vector<std::string> seen;
};

TEST_F(LobbyPagesTest, EachPageKindShowsItsOwnFields) {
    const Json entries = Json::parse(R"([
        {"id": "a", "title": "Picture", "type": "image", "image": "Pic"},
        {"id": "b", "title": "Sale", "type": "text", "content": "Buy now", "url": "/buy/pack-1"},
        {"id": "c", "title": "Plain", "type": "text", "content": "Read me"},
        {"id": "d", "title": "Site", "type": "webview", "url": "https://example.com/a"},
        {"id": "e", "title": "Odd", "type": "video"}])");
    // Passing the list's size as the order gives the five entries 0 to 4, which is why
    // GetAnnounceInfo(4) below is entry e.
    for (const Json& e : entries)
        manager->AddAnnouneInfo(
            AnnouncementManager::ReadInfo(e, static_cast<int32_t>(manager->AnnounceInfoList().size())));
    struct Case {
        const char* id;
        std::vector<std::string> seen;
        std::string current;
    };
    // A text page reports link and buy both ways, from its url: /buy/pack-1 gives both, no url
    // gives neither. The video entry has no page kind, yet its id becomes the current one, while
    // an id that is not in the list leaves -1.
    const std::vector<Case> cases = {
        {"a", {"page image", "title Picture", "image Pic"}, "a"},
        {"b", {"page text", "link", "buy", "title Sale", "content Buy now"}, "b"},
        {"c", {"page text", "no link", "no buy", "title Plain", "content Read me"}, "c"},
        {"d", {"page web", "web https://example.com/a"}, "d"},
        {"e", {}, "e"},
        {"missing", {}, "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        seen.clear();
        panel->ShowActivityContent(c.id);
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(panel->_CurContentID, c.current);
    }
    // a second list without emptying keeps counting the order
    EXPECT_EQ(manager->GetAnnounceInfo(4).id, "e");
}

TEST_F(LobbyPagesTest, APageLinkOpensOnlyWebAddressesInTheBrowser) {
    // The list is reached through the application class and may hold addresses from before, so the
    // test looks at its growth.
    const size_t before = platform::Application::openedUrls().size();
    for (const char* url : {"https://example.com/ok", "file:///etc/passwd", "javascript:alert(1)"}) {
        AnnouncementManager::AnnounceInfo info;
        info.url = url;
        info.urlOpenBlank = "y";
        AnnouncementManager::FollowLink(info);
    }
    AnnouncementManager::AnnounceInfo neither;
    neither.url = "https://example.com/never";
    neither.urlOpenBlank = "neither";
    AnnouncementManager::FollowLink(neither);
    // Four links are followed and one opens: https with y. The file and javascript addresses are
    // passed over in spite of the y, and the last one is held back by urlOpenBlank alone.
    ASSERT_EQ(platform::Application::openedUrls().size(), before + 1);
    EXPECT_EQ(platform::Application::openedUrls().back(), "https://example.com/ok");
}

TEST_F(LobbyPagesTest, TheAnnouncementCheckOpensWhatIsDue) {
    std::vector<std::string> versions;
    control->_OnVersion.AddListener([&](const std::string& v) { versions.push_back(v); });
    struct Case {
        const char* name;
        const char* answer;
        bool force;
        bool read;
        bool opens;
        const char* version;
    };
    // The cases run in order on one control and lean on each other: version goes v1, v2, v2, v2. A
    // check that is not due still stores its version without opening. A null counts as present, so
    // the third answer opens and keeps v2, whereas a missing content key makes the fourth unread:
    // v3 is not stored.
    const std::vector<Case> cases = {
        {"not due", R"({"version": "v1", "content": "x", "isAnnouncement": "0"})", false, true, false, "v1"},
        {"forced", R"({"version": "v2", "content": "x", "isAnnouncement": "0"})", true, true, true, "v2"},
        {"due with a null version keeps the last", R"({"version": null, "content": null, "isAnnouncement": "1"})",
         false, true, true, "v2"},
        {"a key missing opens nothing", R"({"version": "v3", "isAnnouncement": "1"})", false, false, false, "v2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closed before each case, or a panel opened by the one before would pass as opened by
        // this one; versions is emptied afterwards, so closing cannot add to it.
        control->PanelStatus(PanelStatus::Close);
        versions.clear();
        EXPECT_EQ(control->ReadCheckAnswer(Json::parse(c.answer), c.force), c.read);
        EXPECT_EQ(control->PanelStatus() == PanelStatus::Open, c.opens);
        EXPECT_EQ(versions.size(), c.opens ? 1u : 0u);
        EXPECT_EQ(control->version, c.version);
    }
}

// ---- the event strip ----

class LobbyStripTest : public LobbyNoticesTest {
  protected:
    // Sets up three templates, each named by an entry's type followed by lobby, which is how an
    // entry of type mainQuest gets its entrance. Listeners placed on a template also fire for the
    // objects spawned from it, so two mainQuest entries write four lines into the one seen list.
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            SceneObject* root = SceneObject::Create("Strip");
            platform::EnsureRectTransform(*root);
            strip = root->AddComponent<LobbyEventCtrl>();
            strip->_root = platform::Ref<SceneObject>(root);
            SceneObject* poolObject = SceneObject::Create("Pool");
            auto* pool = poolObject->AddComponent<PrefabObjectPool>();
            strip->_PrefabObjectPool = platform::Ref<PrefabObjectPool>(pool);
            scenes::AddPoolTemplate(poolObject->transform(), "mainQuestlobby", [this](SceneObject& o) {
                auto* c = o.AddComponent<LobbyMainQuestLayOutCtrl>();
                c->_OnEntranceActiveEvent.AddListener([this](bool b) { seen.push_back(b ? "main on" : "main off"); });
                c->_OnNoLimitTimeEvent.AddListener([this] { seen.push_back("main no limit"); });
                c->_OnRemainingEvent.AddListener([this](int64_t s) { seen.push_back("main " + std::to_string(s)); });
            });
            scenes::AddPoolTemplate(poolObject->transform(), "bingolobby", [this](SceneObject& o) {
                auto* c = o.AddComponent<LobbyBingoLayOutCtrl>();
                c->_OnLightenEvent.AddListener([this](bool b) { seen.push_back(b ? "bingo lit" : "bingo dark"); });
            });
            // the collection's themed banners: "spring" has its own, any other theme the default one
            themes.ConfigData = {{"entrance",
                                  {{"Default", platform::Sprite::Create("BannerDefault", 10, 10)},
                                   {"spring", platform::Sprite::Create("BannerSpring", 10, 10)}}}};
            auto* manager = poolObject->AddComponent<MonthlyConfigManager>();
            manager->_ConfigSpriteParameter = &themes;
            scenes::AddPoolTemplate(poolObject->transform(), "collectionlobby", [this, manager](SceneObject& o) {
                auto* c = o.AddComponent<LobbyMonthlyChallengeLayOutCtrl>();
                c->_MonthlyConfigManager = manager;
                // Picks the outer key of the table; the entry's bundle picks the sprite within it,
                // with Default for a missing or unknown bundle.
                c->_getSpriteKey = "entrance";
                c->_OnSetBannerEvent.AddListener([this](const std::shared_ptr<platform::Sprite>& banner) {
                    seen.push_back("month banner " + (banner ? banner->name() : std::string("none")));
                });
                c->_OnEntranceActiveEvent.AddListener([this](bool b) { seen.push_back(b ? "month on" : "month off"); });
                c->_OnLightenEvent.AddListener([this](bool b) { seen.push_back(b ? "month lit" : "month dark"); });
            });
        });
        Step();
    }
    // Counts active objects under the strip, which differs from what an entrance reports: null
    // data yields main off through the event while its object stays active and counts as 1.
    int Entrances() const {
        int n = 0;
        for (int i = 0; i < strip->_root->transform()->childCount(); ++i)
            if (strip->_root->transform()->GetChild(i)->sceneObject()->activeSelf()) ++n;
        return n;
    }
    MonthlyConfigSpriteParameter themes;
    LobbyEventCtrl* strip = nullptr;
    std::vector<std::string> seen;
};

TEST_F(LobbyStripTest, EachEntryTakesItsEntranceAndItsControllerReadsIt) {
    struct Case {
        const char* name;
        const char* answer;
        int entrances;
        std::vector<std::string> seen;
    };
    // The expected lines follow from the fields: endTime 30 gives main 30, and remaining 500
    // without endTime gives no limit. An awardable bingo stays dark once its status is close. The
    // field widths differ: 3000000000 is above 2147483647, the 32-bit limit, so a main quest's
    // endTime reads it whole while a month's remaining takes it as no time and goes off. The
    // month's light is separate from its time, so it can be lit while off.
    const std::vector<Case> cases = {
        {"a type twice, two entrances",
         R"({"list": [{"type": "mainQuest", "data": {"endTime": 30}}, {"type": "mainQuest", "data": {"endTime": 40}}]})",
         2,
         {"main on", "main 30", "main on", "main 40"}},
        {"no end time means no limit, whatever remains",
         R"({"list": [{"type": "mainQuest", "data": {"remaining": 500}}]})",
         1,
         {"main on", "main no limit"}},
        {"null data hides the entrance", R"({"list": [{"type": "mainQuest", "data": null}]})", 1, {"main off"}},
        {"a closed bingo does not light",
         R"({"list": [{"type": "bingo", "data": {"awardable": true, "status": "close"}}]})",
         1,
         {"bingo dark"}},
        {"a bingo without data spawns nothing", R"({"list": [{"type": "bingo"}]})", 0, {}},
        {"a month without time hides but lights",
         R"({"list": [{"type": "collection", "data": {"remaining": 0, "light": true}}]})",
         1,
         {"month banner BannerDefault", "month off", "month lit"}},
        {"a month shows its theme's banner, before its time",
         R"({"list": [{"type": "collection", "data": {"bundle": "spring", "remaining": 60}},
                      {"type": "collection", "data": {"bundle": "autumn", "remaining": 60}}]})",
         2,
         {"month banner BannerSpring", "month on", "month dark", "month banner BannerDefault", "month on",
          "month dark"}},
        {"unknown types and wrong shapes add nothing",
         R"({"list": [{"type": "casino"}, 7, {"type": "cheque", "data": {"chequeId": "x"}}]})",
         0,
         {}},
        {"no list", R"({"lists": []})", 0, {}},
        // a number beyond its field is taken as none, never cast
        {"an end time beyond 64 bits means no limit",
         R"({"list": [{"type": "mainQuest", "data": {"endTime": 1e300}}]})",
         1,
         {"main on", "main no limit"}},
        {"an end time past 32 bits is read whole",
         R"({"list": [{"type": "mainQuest", "data": {"endTime": 3000000000, "remaining": 3000000000}}]})",
         1,
         {"main on", "main 3000000000"}},
        {"a month's time beyond 32 bits hides it",
         R"({"list": [{"type": "collection", "data": {"remaining": 3000000000, "light": true}}]})",
         1,
         {"month banner BannerDefault", "month off", "month lit"}},
        {"a month's time of -1e300 hides it",
         R"({"list": [{"type": "collection", "data": {"remaining": -1e300}}]})",
         1,
         {"month banner BannerDefault", "month off", "month dark"}},
    };
    // The cases share one strip, so each answer must replace the entrances of the last: the first
    // leaves 2 and the second expects 1, and an answer without a list expects 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        strip->AnalyzeApiData(Json::parse(c.answer));
        EXPECT_EQ(Entrances(), c.entrances);
        EXPECT_EQ(seen, c.seen);
    }
}


// The announcement's close marks its version as read and closes the panel however that mark ends: answered,
// an error, an answer that does not decode, a code the request layer handles itself.
class AnnouncementCloseTest : public rpc_test::RpcFixture {};

// One control goes through the five endings in a row, so each ending must also release the mark
// that is under way: if it stayed, the next case would send nothing and fail at the request count.
TEST_F(AnnouncementCloseTest, TheCloseClosesThePanelHoweverTheReadMarkEnds) {
    SignIn();
    auto* control = platform::SceneObject::Create("Announcement")->AddComponent<AnnouncementControl>();
    control->_rpcRequest = rpc_;
    int closed = 0;
    control->_OnClosePanel.AddListener([&closed] { ++closed; });
    Step();
    // Echoes the d of the latest request, read from its address at the moment of the answer, so
    // the envelope belongs to the request just sent and not to an earlier case.
    const auto reply = [this](const std::string& code) {
        const int64_t d = std::stoll(rpc_test::Query(http_.last().url, "d"));
        http_.Answer(200, rpc_test::Envelope(code, d, "lobby.saveAnnouncement"));
    };
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"answered", [&] { reply("200"); }},
        {"an error", [&] { reply("397.002"); }},
        {"an answer that does not decode", [&] { http_.Answer(200, "not an envelope"); }},
        {"a code the layer alerts itself", [&] { reply("406"); }},
        {"a code the layer drops", [&] { reply("400"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = closed;
        const size_t sent = http_.count();
        control->SendReadAnnouncement();
        control->SendReadAnnouncement();  // a second tap while the mark is under way: nothing more
        // An ASSERT, because c.end() answers the last request and would hit an earlier one if none
        // had been sent.
        ASSERT_EQ(http_.count(), sent + 1);
        c.end();
        Step(2);
        // Exactly one more: no ending may leave the panel open, and none may close it twice.
        EXPECT_EQ(closed, before + 1);
    }
}

}  // namespace
