// The idle watch in the running client: a guest enters a title by its lobby tile and spins once; then no
// answer counts as activity (the heartbeat and the jackpot list do not). Ten minutes after the spin's
// answer the idle notice shows, once; fifteen minutes after it the player goes to the error scene with the
// idle text, whose button leads to the boot scene. The client's time and the wall clock move on together
// in frames of ten seconds.
#include <gtest/gtest.h>

#include <string>

#include "LobbyClientTest.h"
#include "classic_slot/titles/ClassicTitleScenes.h"
#include "content/MultilanguageManager.h"
#include "foundation/core/UTC.h"
#include "foundation/state/GameIdleProxy.h"
#include "foundation/state/WaitRpcProxy.h"
#include "foundation/widgets/ScreenProcessor.h"
#include "platform/time/TimeSpan.h"
#include "platform/time/WallClock.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kIdleWatchAlertContent = "LoadingCanvas/Alert(Clone)/Content";

class IdleWatchTest : public glix::integration::LobbyClientTest {
  protected:
    void TearDown() override {
        platform::WallClock::UseSystemClock();
        LobbyClientTest::TearDown();
    }
    std::string AlertText() const {
        auto* text = engine_->FindComponent<platform::Text>(kIdleWatchAlertContent);
        platform::SceneObject* object = engine_->Find(kIdleWatchAlertContent);
        return text && object && object->activeInHierarchy() ? text->text() : "";
    }
    // Ten seconds of the client's time and of the wall clock.
    void TenSeconds() {
        platform::WallClock::Advance(platform::TimeSpan::FromSeconds(10));
        engine_->StepFrameOf(10.0);
    }
};

TEST_F(IdleWatchTest, AnIdlePlayerIsAskedAfterTenMinutesAndSentAwayAfterFifteen) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile(classic_titles::kRovuzizeGameId, classic_titles::kRovuzizi));
    ASSERT_NO_FATAL_FAILURE(CloseLastSpinNotice());
    // the title's scene holds the watch services; its start wait ended with the profile's answer
    ASSERT_TRUE(GameIdleProxy::IsExist());
    ASSERT_TRUE(ScreenProcessor::IsExist());
    ASSERT_TRUE(WaitRpcProxy::IsExist());
    EXPECT_TRUE(StepUntil([] { return WaitRpcProxy::Instance()->IsWaitEnd(); }));
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    const std::string notice = MultilanguageManager::GetMultiLanguageData("sleep10Mins");
    ASSERT_NE(notice, "sleep10Mins");
    ASSERT_TRUE(AlertText().empty()) << AlertText();

    platform::WallClock::SetUnixTimeMilliseconds(platform::WallClock::UnixTimeMilliseconds());
    const int64_t last = GameIdleProxy::Instance()->IdelTime();
    ASSERT_GT(last, 0);
    // in the watch's own clock (whole seconds, rounded), so that a last answer past a second's half
    // does not read a second short
    auto idle = [&] { return UTC::GetUtcTimeStamp(0) - last; };
    while (idle() < 590) {
        TenSeconds();
        ASSERT_TRUE(AlertText().empty()) << "after " << idle() << " s: " << AlertText();
    }
    while (AlertText().empty() && idle() < 700) TenSeconds();
    EXPECT_EQ(AlertText(), notice);
    EXPECT_GE(idle(), 600);
    EXPECT_LT(idle(), 620);
    EXPECT_EQ(GameIdleProxy::Instance()->IdelTime(), last);  // nothing counted as activity meanwhile

    // the notice is left open: the kick comes from the same last answer
    while (ActiveScene() != "ExitRoom" && idle() < 1000) TenSeconds();
    EXPECT_EQ(ActiveScene(), "ExitRoom");
    EXPECT_GE(idle(), 900);
    EXPECT_LT(idle(), 920);
    EXPECT_EQ(RpcRequester::_SaveData.errorMsg, MultilanguageManager::GetMultiLanguageData("sleepTooLong"));
}

}  // namespace
