// The lobby's notice queue against the stand-in's realtime topics: a big win pushed to every player
// reaches the lobby's notice service, is shown (one banner after the other) and leaves the queue, so that
// the queue does not grow while the lobby stays open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IntegrationSupport.h"
#include "TokenLobbyTest.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "lobby/NoticeProxy.h"
#include "platform/services/RealtimeDatabase.h"

namespace {

using platform::Json;

class LobbyNoticeTest : public glix::integration::TokenLobbyTest {
  protected:
    // The lobby's dispatcher listens on the stand-in's database, on this test's own topic of all players.
    void BeforeLobbyStarts() override {
        SharedInformationProxy::Instance()->RealtimeDbEndPoint(server().Url(""));
        PlayerProxy::Instance()->ActionAll(all_);
        Write(R"({"type":"none"})");
    }
    void Write(const Json& value) const {
        glix::integration::Control("POST", "/__services/database", {{"path", all_ + "/c"}, {"value", value}});
    }
    const std::string all_ = glix::integration::OwnTestPath("it/", "/all");
};

TEST_F(LobbyNoticeTest, PushedNoticesAreShownAndLeaveTheQueue) {
    ASSERT_TRUE(NoticeProxy::IsExist());
    NoticeProxy* notices = NoticeProxy::Instance();
    std::vector<std::string> shown;
    notices->_OnShowNotice.AddListener([&](const NoticeMainData& m) { shown.push_back(m.action); });
    // The listens go in order on one connection: once a later value listener hears its value, they are in.
    auto root = platform::services::RealtimeDatabaseStandIn::Current().GetReference(server().Url(""));
    bool listening = false;
    root.Child(all_ + "/c").AddValueChangedListener([&](const platform::services::DatabaseEvent&) {
        listening = true;
    });
    ASSERT_TRUE(StepUntil([&] { return listening; }));

    for (int n = 0; n < 3; ++n) {
        Write(Json(R"({"type":"bigWin","n":)" + std::to_string(n) +
                   R"(,"data":{"priority":1,"playerInfo":{"uid":"9"},"winInfo":{"room":1,"multiple":20}}})"));
        ASSERT_TRUE(StepUntil([&] { return shown.size() == static_cast<size_t>(n + 1); }));
        engine_->Step();
        EXPECT_EQ(notices->Count(), 0u);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"bigWin", "bigWin", "bigWin"}));
}

}  // namespace
