#include "app/ScriptPlayer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "content/LoadingScreens.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/PointerEvents.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/UIBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/SceneChangeKit.h"

namespace {

// Counts the presses and releases a finger makes on it.
class ScriptPlayerPad : public platform::Component,
                        public platform::IPointerDownHandler,
                        public platform::IPointerUpHandler {
  public:
    int downs = 0, ups = 0;
    void OnPointerDown(platform::PointerEventData&) override { ++downs; }
    void OnPointerUp(platform::PointerEventData&) override { ++ups; }
};

TEST(ScriptPlayerParse, ReadsTheStepsAndNamesTheLineThatCannotBeRead) {
    struct Case {
        const char* script;
        const char* error;  // "" when the script reads
    };
    const std::vector<Case> cases = {
        {"# boot\n\nwait scene Lobby 60\ntap Canvas/Ok\ncheck object Canvas/Panel\ncheck scene Lobby\ntree\n", ""},
        {"wait scene Lobby\njump Canvas/Ok", "line 2: unknown step \"jump\""},
        {"check scene", "line 1: check needs \"scene NAME\" or \"object PATH\""},
        {"wait scene Lobby 0", "line 1: the wait needs a positive number of seconds"},
        {"\n\ntap", "line 3: tap needs an object path"},
        {"note Canvas/Balance\nwait raised Canvas/Balance 5\n", ""},
        {"wait raised Canvas/Balance", "line 1: wait raised needs an earlier note of Canvas/Balance"},
        {"check raised Canvas/Balance", "line 1: check needs \"scene NAME\" or \"object PATH\""},
        {"wait thing Lobby",
         "line 1: wait needs \"scene NAME\" or \"object PATH\" or \"raised PATH\" or \"gone PATH\""},
        {"wait gone Canvas/Notice 5\n", ""},
        {"note", "line 1: note needs a text's path"},
        {"type Canvas/Input Rival 1\nwait text Rival 1 20\nwait text score 10 points\n", ""},
        {"wait text", "line 1: wait text needs a text"},
        {"type", "line 1: type needs an input field's path and a text"},
        {"expect error Refused by the server\ncheck scene Menu\n", ""},
        {"expect error", "line 1: expect needs \"error TEXT\""},
        {"expect warning Slow", "line 1: expect needs \"error TEXT\""},
        {"hold Canvas/SpinButton 1.5\nrestart\n", ""},
        {"hold Canvas/SpinButton", "line 1: hold needs an object path and a positive number of seconds"},
        {"hold Canvas/SpinButton 0", "line 1: hold needs an object path and a positive number of seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ScriptPlayer player;
        std::string error;
        EXPECT_EQ(player.Load(c.script, error), !*c.error);
        EXPECT_EQ(error, c.error);
    }
}

class ScriptPlayerTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene(
            [this](platform::Scene&) {
                platform::SceneObject* canvas = platform::testing::MakeCanvas()->sceneObject();
                later_ = canvas->CreateChild("Later");
                later_->SetActive(false);
                shown_ = canvas->CreateChild("Shown");
                shown_->SetActive(false);
                balance_ = canvas->CreateChild("Balance")->AddComponent<platform::Text>();
                balance_->setText("1,000");
                balance_->setColor({0.95f, 0.95f, 0.95f, 1.0f});  // light on the dark screen
                ok_ = platform::testing::MakeButton(canvas->transform(), "Ok", {0, 0});
                ok_->onClick().AddListener([this] {
                    ++taps_;
                    shown_->SetActive(true);
                });
                // a panel over the button, shown by the tests that need it
                cover_ = platform::testing::MakeImage(canvas->transform(), "Cover", {0, 0}, {400, 300})->sceneObject();
                cover_->SetActive(false);
                far_ = platform::testing::MakeButton(canvas->transform(), "Far", {5000, 0});
                far_->onClick().AddListener([this] { ++taps_; });
            },
            "Menu");
        Step();
    }
    // Plays the script a frame at a time, one second apart, until it ends; the frames it took.
    int Play(ScriptPlayer& player, int maxFrames, int revealAt = -1) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (frame == revealAt) later_->SetActive(true);
            if (!player.Step(now_)) return frame + 1;
            Step();
            now_ += 1.0;
        }
        return -1;
    }

    platform::Ref<platform::SceneObject> later_, shown_, cover_;
    platform::Button* ok_ = nullptr;
    platform::Button* far_ = nullptr;
    platform::Text* balance_ = nullptr;
    int taps_ = 0;
    double now_ = 100.0;
};

TEST_F(ScriptPlayerTest, StepsWaitTapAndCheckInOrderAndTheScriptEndsWithThem) {
    ScriptPlayer player;
    std::string error;
    ASSERT_TRUE(player.Load("wait object Canvas/Later 10\ncheck object Canvas/Shown\n", error));
    // The check fails: nothing was tapped yet.
    Play(player, 20, 3);
    EXPECT_TRUE(player.failed());
    EXPECT_EQ(player.failure(), "line 2: no object Canvas/Shown");

    later_->SetActive(false);
    ScriptPlayer played;
    ASSERT_TRUE(
        played.Load("wait object Canvas/Later 10\ntap Canvas/Ok\ncheck object Canvas/Shown\n"
                    "check scene Menu\n",
                    error));
    int frames = Play(played, 20, 3);
    EXPECT_FALSE(played.failed()) << played.failure();
    EXPECT_EQ(taps_, 1);
    EXPECT_EQ(frames, 5);  // three frames of waiting, the tap's own frame, then the checks
}

TEST_F(ScriptPlayerTest, APlayFailsAtItsEndOnAnErrorThatItDoesNotExpect) {
    struct Case {
        const char* script;
        std::vector<const char*> errors;  // logged by the client while the play runs
        bool fails;
    };
    const std::vector<Case> cases = {
        {"check scene Menu\n", {}, false},
        {"check scene Menu\n", {"the spin was refused"}, true},
        {"expect error was refused\ncheck scene Menu\n", {"the spin was refused", "the gift was refused"}, false},
        {"expect error spin was refused\ncheck scene Menu\n", {"the spin was refused", "a bundle is missing"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ScriptPlayer player;
        std::string error;
        ASSERT_TRUE(player.Load(c.script, error)) << error;
        player.WatchErrors();
        for (const char* e : c.errors) platform::Log::Error(e);
        platform::Log::Warning("a warning is no error");
        Play(player, 5, 1);
        EXPECT_EQ(player.failed(), c.fails);
        EXPECT_EQ(player.finished(), !c.fails);
        if (c.fails) EXPECT_NE(player.failure().find("that the play does not expect"), std::string::npos);
    }
    // Errors before the watch starts, or of a player that does not watch, count for nothing.
    ScriptPlayer unwatched;
    std::string error;
    ASSERT_TRUE(unwatched.Load("check scene Menu\n", error));
    platform::Log::Error("not watched");
    Play(unwatched, 5, 1);
    EXPECT_TRUE(unwatched.finished());
}

TEST_F(ScriptPlayerTest, APlayStoppedShortIsNotFinishedAndNamesItsLine) {
    ScriptPlayer player;
    std::string error;
    ASSERT_TRUE(player.Load("# first\nwait object Canvas/Later 10\ncheck scene Menu\n", error));
    player.Step(0.0);
    EXPECT_FALSE(player.finished());
    EXPECT_FALSE(player.failed());
    EXPECT_EQ(player.lineNumber(), 2);
}

TEST_F(ScriptPlayerTest, AWaitGivesUpAtItsLimitAndATapNeedsAnActiveButton) {
    struct Case {
        const char* script;
        const char* failure;
    };
    const std::vector<Case> cases = {
        {"wait object Canvas/Later 3", "line 1: gave up waiting for object Canvas/Later"},
        {"wait scene Lobby 2", "line 1: gave up waiting for scene Lobby"},
        {"wait gone Canvas/Ok 2", "line 1: gave up waiting for gone Canvas/Ok"},
        {"tap Canvas/Later", "line 1: no active button at Canvas/Later"},
        {"tap Canvas/Shown", "line 1: no active button at Canvas/Shown"},
        {"check scene Lobby", "line 1: no scene Lobby"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ScriptPlayer player;
        std::string error;
        ASSERT_TRUE(player.Load(c.script, error));
        EXPECT_GT(Play(player, 10), 0);
        EXPECT_TRUE(player.failed());
        EXPECT_EQ(player.failure(), c.failure);
    }
    EXPECT_EQ(taps_, 0);
}

TEST_F(ScriptPlayerTest, TypeFillsAFieldAndWaitTextSeesShownTextsButNotAFieldsOwn) {
    platform::SceneObject* canvas = platform::SceneObject::Find("Canvas");
    platform::SceneObject* fieldObject = canvas->CreateChild("Input");
    auto* field = fieldObject->AddComponent<platform::InputField>();
    field->setTextComponent(fieldObject->CreateChild("Text")->AddComponent<platform::Text>());
    std::string typed;
    field->onValueChanged().AddListener([&](const std::string& t) { typed = t; });
    Step();

    ScriptPlayer player;
    std::string error;
    // the field's own text shows "Rival 1" but counts for nothing; the balance label does
    ASSERT_TRUE(player.Load("type Canvas/Input Rival 1\nwait text Rival 1 3\n", error));
    Play(player, 10);
    EXPECT_EQ(typed, "Rival 1");
    EXPECT_TRUE(player.failed());
    EXPECT_EQ(player.failure(), "line 2: gave up waiting for text Rival 1");

    balance_->setText("Following Rival 1");
    ScriptPlayer again;
    ASSERT_TRUE(again.Load("type Canvas/Input Rival 1\nwait text Rival 1 3\ntype Canvas/Missing x\n", error));
    Play(again, 10);
    EXPECT_EQ(again.failure(), "line 3: no active input field at Canvas/Missing");
}

// A spin is timed from the tap of its button to the wait that sees the button back; the times print
// once, when the script ends, in seconds and on the wall clock.
TEST_F(ScriptPlayerTest, ASpinIsTimedFromTheTapOfItsButtonToItsReturn) {
    platform::SceneObject* canvas = platform::SceneObject::Find("Canvas");
    platform::Button* button = platform::testing::MakeButton(canvas->transform(), "SpinButton", {0, 0});  // over Ok
    platform::Ref<platform::SceneObject> spinRef = button->sceneObject();
    button->onClick().AddListener([spinRef] { spinRef->SetActive(false); });
    Step();

    ScriptPlayer player;
    std::string error;
    ASSERT_TRUE(player.Load("tap Canvas/SpinButton\nwait object Canvas/SpinButton 10\ncheck scene Menu\n", error));
    ::testing::internal::CaptureStdout();
    bool going = true;
    for (int frame = 0; going && frame < 10; ++frame, now_ += 0.5) {
        if (frame == 5) spinRef->SetActive(true);  // the reels stopped: the button is back, 2.5 s after the tap
        going = player.Step(now_);
        Step();
    }
    EXPECT_FALSE(player.Step(now_));
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(player.failed()) << player.failure();
    size_t at = out.find("script: time spin 2.500 s from ");
    ASSERT_NE(at, std::string::npos) << out;
    EXPECT_EQ(out.find("script: time", at + 1), std::string::npos) << "printed once: " << out;
    double from = 0, to = 0;
    ASSERT_EQ(std::sscanf(out.c_str() + at, "script: time spin %*f s from %lf to %lf", &from, &to), 2);
    EXPECT_NEAR(to - from, 2500, 1);
}

TEST_F(ScriptPlayerTest, ATapThatAPlayerCouldNotMakeFailsWithTheReason) {
    struct Case {
        const char* name;
        std::function<void()> setUp, tearDown;
        const char* script;
        const char* failure;
    };
    platform::CanvasGroup* group = nullptr;
    const std::vector<Case> cases = {
        {"not interactable", [&] { ok_->setInteractable(false); }, [&] { ok_->setInteractable(true); }, "tap Canvas/Ok",
         "line 1: cannot tap Canvas/Ok: it is not interactable"},
        {"disabled", [&] { ok_->setEnabled(false); }, [&] { ok_->setEnabled(true); }, "tap Canvas/Ok",
         "line 1: cannot tap Canvas/Ok: it is disabled"},
        {"in a group that takes no input",
         [&] {
             group = ok_->sceneObject()->AddComponent<platform::CanvasGroup>();
             group->setInteractable(false);
         },
         [&] { group->setInteractable(true); }, "tap Canvas/Ok",
         "line 1: cannot tap Canvas/Ok: it is not interactable"},
        {"behind a panel", [&] { cover_->SetActive(true); }, [&] { cover_->SetActive(false); }, "tap Canvas/Ok",
         "line 1: cannot tap Canvas/Ok: it is behind Canvas/Cover"},
        {"off the screen", [] {}, [] {}, "tap Canvas/Far", "line 1: cannot tap Canvas/Far: it is off the screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        Step();
        ScriptPlayer player;
        std::string error;
        ASSERT_TRUE(player.Load(c.script, error));
        EXPECT_GT(Play(player, 5), 0);
        EXPECT_TRUE(player.failed());
        EXPECT_EQ(player.failure(), c.failure);
        c.tearDown();
    }
    EXPECT_EQ(taps_, 0);
    EXPECT_FALSE(shown_->activeSelf());
}

TEST_F(ScriptPlayerTest, ATapOnAButtonOfAListScrollsItIntoViewFirst) {
    // a masked view 200 wide over a row of content whose second button lies beyond the view
    platform::SceneObject* canvas = platform::SceneObject::Find("Canvas");
    platform::Image* view = platform::testing::MakeImage(canvas->transform(), "List", {0, 250}, {200, 80});
    view->sceneObject()->AddComponent<platform::Mask>();
    platform::RectTransform* content = platform::testing::MakeRect(view->transform(), "Content", {0, 0}, {600, 80});
    content->SetLayout({0, 1}, {0, 1}, {0, 1}, {0, 0}, {600, 80});
    platform::Button* hidden = platform::testing::MakeButton(content, "Hidden", {0, 0}, {100, 80});
    hidden->rectTransform()->SetLayout({0, 1}, {0, 1}, {0, 1}, {450, 0}, {100, 80});
    hidden->onClick().AddListener([this] { ++taps_; });
    auto* scroll = view->sceneObject()->AddComponent<platform::ScrollRect>();
    scroll->setContent(content);
    scroll->setVertical(false);
    Step();
    ScriptPlayer player;
    std::string error;
    ASSERT_TRUE(player.Load("tap Canvas/List/Content/Hidden\n", error));
    Play(player, 5);
    EXPECT_FALSE(player.failed()) << player.failure();
    EXPECT_EQ(taps_, 1);
    EXPECT_NEAR(content->anchoredPosition().x, -350, 0.01f);
}

TEST_F(ScriptPlayerTest, ARaisedWaitEndsOnceTheTextShowsMoreThanItsNoteOrGivesUp) {
    struct Case {
        const char* name;
        std::vector<const char*> shown;  // the text from the script's second frame on, one per frame
        const char* failure;             // "" when the wait ends
    };
    const std::vector<Case> cases = {
        {"raised after two frames", {"1,000", "999", "101,000"}, ""},
        {"never above the note",
         {"1,000", "1,000", "1,000", "1,000", "1,000"},
         "line 2: gave up waiting for raised Canvas/Balance"},
        {"no number while waiting", {"-", "", "abc", "-", "-"}, "line 2: gave up waiting for raised Canvas/Balance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        balance_->setText("1,000");
        ScriptPlayer player;
        std::string error;
        ASSERT_TRUE(player.Load("note Canvas/Balance\nwait raised Canvas/Balance 3\n", error));
        bool going = player.Step(now_);
        for (size_t frame = 0; going && frame < c.shown.size(); ++frame) {
            balance_->setText(c.shown[frame]);
            now_ += 1.0;
            going = player.Step(now_);
        }
        EXPECT_FALSE(going);
        EXPECT_EQ(player.failure(), c.failure);
    }
    // a note of a path that shows no number fails at once
    ScriptPlayer player;
    std::string error;
    ASSERT_TRUE(player.Load("note Canvas/Ok\n", error));
    EXPECT_FALSE(player.Step(now_));
    EXPECT_EQ(player.failure(), "line 1: no number shown at Canvas/Ok");
}

}  // namespace

namespace {

// A held press: the finger goes down on the object, stays down for the seconds given and comes up; a
// press where something else would take it is refused.
TEST_F(ScriptPlayerTest, HoldPressesTheObjectForItsSecondsAndIsRefusedBehindACover) {
    platform::SceneObject* canvas = platform::SceneObject::Find("Canvas");
    auto* pad = platform::testing::MakeImage(canvas->transform(), "Pad", {150, 100}, {60, 40})
                    ->sceneObject()
                    ->AddComponent<ScriptPlayerPad>();
    Step();
    ScriptPlayer player;
    std::string error;
    ASSERT_TRUE(player.Load("hold Canvas/Pad 2.5\ncheck scene Menu\n", error));
    for (int frame = 0; frame < 3; ++frame, now_ += 1.0) {
        ASSERT_TRUE(player.Step(now_));
        Step();
    }
    EXPECT_EQ(pad->downs, 1);
    EXPECT_EQ(pad->ups, 0);         // 2 s held of 2.5
    EXPECT_EQ(Play(player, 5), 3);  // the release, the frame it lands in, the check
    EXPECT_FALSE(player.failed()) << player.failure();
    EXPECT_EQ(pad->ups, 1);

    cover_->transform()->SetAsLastSibling();
    cover_->SetActive(true);
    ScriptPlayer covered;
    ASSERT_TRUE(covered.Load("hold Canvas/Pad 1\n", error));
    Play(covered, 5);
    EXPECT_EQ(covered.failure(), "line 1: cannot press Canvas/Pad: it is behind Canvas/Cover");
    EXPECT_EQ(pad->downs, 1);
}

// A restart ends the run at its line; the script of the restarted client goes on after it.
TEST_F(ScriptPlayerTest, RestartEndsTheRunAndTheRestartedScriptGoesOnAfterIt) {
    const char* script = "tap Canvas/Ok\nrestart\ncheck object Canvas/Shown\n";
    ScriptPlayer before;
    std::string error;
    ASSERT_TRUE(before.Load(script, error));
    EXPECT_EQ(Play(before, 10), 2);
    EXPECT_FALSE(before.failed()) << before.failure();
    ASSERT_TRUE(before.restartAsked());
    EXPECT_EQ(before.restartLine(), 2);

    ScriptPlayer after;
    ASSERT_TRUE(after.Load(script, error));
    after.ResumeAfter(before.restartLine());
    EXPECT_EQ(Play(after, 10), 1);
    EXPECT_FALSE(after.failed()) << after.failure();
    EXPECT_FALSE(after.restartAsked());
    EXPECT_EQ(taps_, 1);  // the tap before the restart is not played again
}

}  // namespace

// A "check layout" line checks the screen there and at every rest point after, failing the play on a fault.
TEST_F(ScriptPlayerTest, ACheckOfTheLayoutFailsThePlayOnAFaultFromItsLineOn) {
    ScriptPlayer player;
    std::string error;
    ASSERT_TRUE(player.Load("check layout\ntap Canvas/Ok\n", error)) << error;
    Play(player, 20);
    EXPECT_TRUE(player.failed());
    EXPECT_EQ(player.failure().rfind("line 1: layout: Menu: button Canvas/Far leaves the screen", 0), 0u)
        << player.failure();
    EXPECT_EQ(taps_, 0);

    // the button off the screen gone, the screen reads: the play goes on to its end
    far_->sceneObject()->SetActive(false);
    ScriptPlayer reads;
    ASSERT_TRUE(reads.Load("check layout\ntap Canvas/Ok\ncheck object Canvas/Shown\n", error)) << error;
    Play(reads, 20);
    EXPECT_FALSE(reads.failed()) << reads.failure();
    EXPECT_EQ(taps_, 1);

    // a client restarted after the check's line still fails on a fault at its rest points
    far_->sceneObject()->SetActive(true);
    ScriptPlayer restarted;
    ASSERT_TRUE(restarted.Load("check layout\nrestart\ntap Canvas/Ok\n", error)) << error;
    restarted.ResumeAfter(2);
    Play(restarted, 20);
    EXPECT_TRUE(restarted.failed());
    EXPECT_EQ(restarted.failure().rfind("line 3: layout:", 0), 0u) << restarted.failure();
    EXPECT_EQ(taps_, 1);
}

TEST_F(ScriptPlayerTest, AWaitedSceneThatGoesOnUnderItsEntryScreenIsReachedWithNoRestToCheck) {
    far_->sceneObject()->SetActive(false);
    // the scene's entry screen, shown as it starts
    platform::SceneObject* loading = platform::testing::MakeCanvas("LoadingCanvas", 100)->sceneObject();
    platform::SceneObject* panel = loading->CreateChild(scenes::kLoadingPanelNormal);
    platform::EnsureRectTransform(*panel);
    auto* entry = panel->AddComponent<LoadingEntryScreen>();
    entry->Show();
    ScriptPlayer player;
    std::string error;
    ASSERT_TRUE(player.Load("check layout\nwait scene Menu 30\nwait scene Next 30\n", error)) << error;
    // the check's line waits for the entry screen at most its rest bound (3 frames a second apart); the
    // scene goes on before its entry screen has left (a main game handing over to its free game): the
    // wait for it holds, and the play goes on to the next scene instead of waiting for its return
    bool going = true;
    int frame = 0;
    for (; going && frame < 20; ++frame) {
        if (frame == 4) LoadScene([](platform::Scene&) { platform::testing::MakeCanvas(); }, "Next");
        if (frame < 4) entry->Show();  // still up when the scene goes on
        going = player.Step(now_);
        Step();
        now_ += 1.0;
    }
    EXPECT_FALSE(going);
    EXPECT_FALSE(player.failed()) << player.failure();
    EXPECT_LT(frame, 10);
}
