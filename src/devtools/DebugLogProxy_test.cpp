/*
 * Checks the capture rules of DebugLogProxy and the behaviour of ConsoleView against a test
 * engine. Tests of the rules call HandleLog directly, which files a message at once. The threading
 * test goes through the app's log instead and needs a Step before the lists fill. The view tests
 * build their scene objects in LoadScene, then read Rows() or the drawn text. The proxy's lists
 * and settings are static, so the fixture resets them around each test.
 */
#include "devtools/DebugLogProxy.h"

#ifdef GLIX_TESTER_TOOLS

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "foundation/core/Debug.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Clipboard.h"
#include "platform/testing/EngineFixture.h"
#include "platform/app/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using platform::LogType;

// Resets on both sides of a test: before it, so that nothing left over changes the counts, and
// after it, so that a changed cap or a switched-off capture doesn't reach tests outside this
// fixture.
class DebugLogProxyTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        EngineFixture::TearDown();
    }
    static void Reset() {
        DebugLogProxy::ClearDebugLog();
        DebugLogProxy::ClearSpecLog();
        // The queue isn't among the things cleared. A message queued but not drained by one test
        // would show up in the next test that drains.
        DebugLogProxy::ClearHashLog();
        DebugLogProxy::ClearTmpLog();
        DebugLogProxy::showLog = true;
        DebugLogProxy::restrictLogCount = false;
        DebugLogProxy::maxLogs = 1000;
    }
    static std::vector<std::string> Messages(const std::vector<DebugLogProxy::Log>& list) {
        std::vector<std::string> out;
        for (const auto& l : list) out.push_back(l.message);
        return out;
    }
};

TEST_F(DebugLogProxyTest, CaptureSortsMessagesIntoTheWholeLogAndThePlateErrors) {
    struct Case {
        const char* message;
        LogType type;
        bool showLog;
        bool whole, plate;
    } cases[] = {
        {"a warning", LogType::Warning, true, false, false},
        {"an error while capture is off", LogType::Error, false, false, false},
        {"x[Plate Error] 3", LogType::Error, true, true, true},
        {"[Plate Error] at the start", LogType::Error, true, true, false},
        {"x[Plate Error ] with a blank", LogType::Error, true, true, false},
        {"x] before [Plate Error", LogType::Log, true, true, false},
        {"an exception", LogType::Exception, true, true, false},
    };
    // Each case starts from empty lists, so a size of 0 or 1 tells whether this one message was
    // kept. Reset also turns capture on again, which is why showLog is set after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Reset();
        DebugLogProxy::showLog = c.showLog;
        DebugLogProxy::HandleLog(c.message, "", c.type);
        EXPECT_EQ(DebugLogProxy::GetDebugLog().size(), c.whole ? 1u : 0u);
        EXPECT_EQ(DebugLogProxy::GetSpecLog().size(), c.plate ? 1u : 0u);
    }
}

TEST_F(DebugLogProxyTest, TheCapDropsTheOldestAndSecretsNeverReachTheLists) {
    DebugLogProxy::restrictLogCount = true;
    // Logs 1001 messages, m0 to m1000, one more than the default cap of 1000. The last one pushes
    // out m0, so m1 becomes the front.
    for (int i = 0; i <= 1000; ++i) DebugLogProxy::HandleLog("m" + std::to_string(i), "", LogType::Log);
    ASSERT_EQ(DebugLogProxy::GetDebugLog().size(), 1000u);
    EXPECT_EQ(DebugLogProxy::GetDebugLog().front().message, "m1");

    struct Case {
        const char* text;
        const char* masked;
    } cases[] = {
        {"Authorization: Bearer abc.DEF-123", "Authorization: Bearer ***"},
        {R"({"glixToken":"t0k3n","uid":"7"})", R"({"glixToken":"***","uid":"7"})"},
        {"refresh_token=xyz&x=1", "refresh_token=***&x=1"},
        {R"({"passWord": "hunter2"})", R"({"passWord": "***"})"},
        {"a plain line", "a plain line"},
    };
    // The same text is passed as message and as stack trace, because HandleLog masks the two
    // separately. The cap is still on and the log full, so the checks look at back() and not at
    // the size.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DebugLogProxy::HandleLog(c.text, c.text, LogType::Error);
        EXPECT_EQ(DebugLogProxy::GetDebugLog().back().message, c.masked);
        EXPECT_EQ(DebugLogProxy::GetDebugLog().back().stackTrace, c.masked);
    }
}

TEST_F(DebugLogProxyTest, LinesFromAnotherThreadReachTheListsOnTheMainThread) {
    DebugLogProxy* proxy = nullptr;
    LoadScene([&](platform::Scene&) { proxy = platform::SceneObject::Create("Log")->AddComponent<DebugLogProxy>(); });
    Step();
    std::thread writer([] {
        // Logged as errors, since lower levels of the app's log don't reach the platform's log and
        // so wouldn't reach the listener.
        for (int i = 0; i < 50; ++i) Debug::LogError("from the socket " + std::to_string(i));
    });
    // Joining first means that the 50 lines have been logged before the lists are checked. The
    // empty list then shows that the listener only queued them, and not that the thread was slow.
    writer.join();
    // queued until the proxy's frame
    EXPECT_TRUE(DebugLogProxy::GetDebugLog().empty());
    Step();
    ASSERT_EQ(DebugLogProxy::GetDebugLog().size(), 50u);
    EXPECT_EQ(DebugLogProxy::GetDebugLog()[49].message, "from the socket 49");
    (void)proxy;
}

TEST_F(DebugLogProxyTest, TheViewCollapsesSearchesCopiesAndClears) {
    ConsoleView* view = nullptr;
    platform::InputField* search = nullptr;
    LoadScene([&](platform::Scene&) {
        platform::SceneObject* o = platform::SceneObject::Create("Console");
        view = o->AddComponent<ConsoleView>();
        search = platform::SceneObject::Create("Search")->AddComponent<platform::InputField>();
        view->InputSearchString = platform::Ref<platform::InputField>(search);
    });
    // The third A follows B, so it must survive collapsing: just neighbours with equal messages
    // are merged.
    for (const char* m : {"A", "A", "B", "A"}) DebugLogProxy::HandleLog(m, "", LogType::Log);
    DebugLogProxy::HandleLog("E", "at frame 3", LogType::Error);
    EXPECT_EQ(view->Rows(), (std::vector<std::string>{"A", "A", "B", "A", "E\nat frame 3"}));
    view->Collapse(true);
    EXPECT_EQ(view->Rows(), (std::vector<std::string>{"A", "B", "A", "E\nat frame 3"}));
    // Row 3 is the error only when collapsed rows are counted; entry 3 of the list itself is the
    // last A. The copied text includes the stack trace, as shown.
    view->Copy(3);
    EXPECT_EQ(platform::Clipboard::text(), "E\nat frame 3");

    struct Case {
        const char* search;
        ConsoleView::eLogType shown;
        size_t rows;
    } cases[] = {{"", ConsoleView::eLogType::DebugLog, 4},
                 {"B", ConsoleView::eLogType::TmpLog, 1},
                 {"b", ConsoleView::eLogType::TmpLog, 0}};
    // Collapse is still on, so the empty search gives 4 rows for 5 messages. "B" finds one message
    // and "b" none, as the search is case-sensitive.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        search->setText(c.search);
        view->SetTmpLog();
        EXPECT_EQ(view->logType, c.shown);
        EXPECT_EQ(view->Rows().size(), c.rows);
    }
    DebugLogProxy::AddHashLog("lobby", "0a1b");
    view->logType = ConsoleView::eLogType::BundleHashLog;
    EXPECT_EQ(view->Rows(), (std::vector<std::string>{"lobby  0a1b"}));
    view->Clear();
    EXPECT_TRUE(DebugLogProxy::GetBundleHashLog().empty());
    // Clearing the hash list must leave the 5 captured messages in the whole log.
    EXPECT_EQ(DebugLogProxy::GetDebugLog().size(), 5u);
}

TEST_F(DebugLogProxyTest, TheConsoleScrollsByADragInsideAndMovesByItsTitleBar) {
    ConsoleView* view = nullptr;
    platform::RectTransform* window = nullptr;
    platform::Text* rows = nullptr;
    LoadScene([&](platform::Scene&) {
        platform::SceneObject* canvas = platform::SceneObject::Create("Canvas");
        canvas->AddComponent<platform::Canvas>();
        platform::SceneObject* console = canvas->CreateChild("Console");
        window = platform::EnsureRectTransform(*console);
        // The height of 400 matters further down: the title bar is pressed at a point worked out
        // from half of it, 200.
        window->setSizeDelta({600, 400});
        view = console->AddComponent<ConsoleView>();
        view->_window = platform::Ref<platform::RectTransform>(window);
        view->shownRows = 3;
        rows = console->CreateChild("Rows")->AddComponent<platform::Text>();
        view->_rows = platform::Ref<platform::Text>(rows);
    });
    for (int i = 0; i < 10; ++i) DebugLogProxy::HandleLog("line " + std::to_string(i), "", LogType::Log);
    Step();
    EXPECT_EQ(rows->text(), "line 7\nline 8\nline 9");
    const platform::Vector2 centre{platform::Screen::width() / 2.0f, platform::Screen::height() / 2.0f};
    // two rows down inside the window: two older rows; far down, no further than the first page
    platform::Input::TouchDown(0, centre);
    // The press needs a frame of its own, so that FollowPointer records where the drag begins
    // before the finger moves.
    Step();
    platform::Input::TouchMove(0, {centre.x, centre.y - 2 * view->rowPixels});
    Step();
    EXPECT_EQ(rows->text(), "line 5\nline 6\nline 7");
    // Measured from the centre again, so this step adds 38 rows to the 2 already scrolled. The sum
    // of 40 is clamped to 7.
    platform::Input::TouchMove(0, {centre.x, centre.y - 40 * view->rowPixels});
    Step();
    EXPECT_EQ(rows->text(), "line 0\nline 1\nline 2");
    platform::Input::TouchUp(0, {centre.x, centre.y - 40 * view->rowPixels});
    // This frame lets the view see the release and end the drag before the next press.
    Step();
    // the title bar drags the window and scrolls nothing
    const platform::Vector2 before = window->anchoredPosition();
    // The window's top edge lies 200 above the centre, and half the bar's height below it is the
    // middle of the bar: 200 - 20 = 180 above the centre.
    const platform::Vector2 bar{centre.x, centre.y + 200 - view->titleBarHeight / 2};
    platform::Input::TouchDown(0, bar);
    Step();
    platform::Input::TouchMove(0, {bar.x + 30, bar.y - 50});
    Step();
    platform::Input::TouchUp(0, {bar.x + 30, bar.y - 50});
    Step();
    // The window moves by the same offset as the finger, 30 right and 50 down, counted from its
    // place at the press.
    EXPECT_FLOAT_EQ(window->anchoredPosition().x, before.x + 30);
    EXPECT_FLOAT_EQ(window->anchoredPosition().y, before.y - 50);
    EXPECT_EQ(rows->text(), "line 0\nline 1\nline 2");
}

}  // namespace

#endif  // GLIX_TESTER_TOOLS
