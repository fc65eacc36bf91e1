// The fish table's error codes: which become a toast of which text (with or without the code), which
// leave the table for the error scene, and which show nothing but still reach their listener row.
#include <gtest/gtest.h>

#include "content/I18n.h"
#include "fish/net/NormalErrorManager.h"
#include "foundation/dialogs/WindowManager.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneManager.h"

namespace {

using platform::Json;

// Gives each test a manager wired to the fixture's requester and a small text table. Several keys
// the code table uses are left out on purpose of the lookup: fishgame0004, for one, has no text
// here.
class NormalErrorManagerTest : public rpc_test::RpcSceneFixture {
  protected:
    void SetUp() override {
        RpcSceneFixture::SetUp();
        Mgl::I18n::InitConfig(R"({"ok": "OK", "fishgame0001": "Try again", "fishgame0002": "The table closed",
                                  "fishgame0003": "No seat", "BET0036": "Bet too high", "ServerError": "Server error"})");
        manager = platform::SceneObject::Create("NormalErrorManager")->AddComponent<NormalErrorManager>();
        manager->_RpcRequester = rpc_;
    }
    // Reads the prompts from the window manager's pool, so tests compare what was really put up,
    // in order.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> out;
        for (const auto& w : WindowManager::Instance()->promptPool) out.push_back(Content(w));
        return out;
    }
    NormalErrorManager* manager = nullptr;
};

// Runs each code through the whole method and checks three results: the toast text, one call of
// the matching listener, and a scene that has not changed.
TEST_F(NormalErrorManagerTest, CodesBecomeToastsOrNothingAndStillReachTheirListeners) {
    struct Case {
        const char* code;
        bool format;
        const char* toast;  // "" for none
    };
    const Case cases[] = {
        {"408", true, "CODE:408, Try again"},
        {"004.004", true, "CODE:004.004, Bet too high"},
        {"004.004", false, "Bet too high"},
        {"5507.001", true, "No seat"},  // never prefixed
        {"1008.003", true, ""},         // its text key has no text
        {"5510.004", true, ""},         // the fire refusals are the seats' to show
        {"777.777", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.format ? "" : " unformatted"));
        WindowManager::Instance()->promptPool.clear();
        manager->_FishModuleErrorFormat = c.format;
        std::vector<Json> heard;
        // New rows for every case drop the listeners of the case before. The code waits in the
        // second row, which shows that rows with other keys are passed over.
        manager->_ReceiveErrorEvent = std::vector<FishErrorEvent>(2);
        manager->_ReceiveErrorEvent[0].key = "other";
        manager->_ReceiveErrorEvent[1].key = c.code;
        manager->_ReceiveErrorEvent[1]._OnReceiveErrorFinishDicEvent.AddListener(
            [&](const Json& e) { heard.push_back(e); });
        Json envelope{{"code", c.code}, {"message", "from the server"}};
        manager->ReceiveNormalSocketError(envelope);
        Step();
        EXPECT_EQ(Toasts(), *c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        ASSERT_EQ(heard.size(), 1u);
        // The listener must receive the envelope unchanged, with its message, even for codes that
        // show nothing.
        EXPECT_EQ(heard[0], envelope);
        EXPECT_NE(platform::SceneManager::GetActiveScene()->name(), "ExitRoom");
    }
    // An envelope without a code does nothing at all.
    WindowManager::Instance()->promptPool.clear();
    manager->_ReceiveErrorEvent[1].key = "";
    int heard = 0;
    manager->_ReceiveErrorEvent[1]._OnReceiveErrorFinishDicEvent.AddListener([&](const Json&) { ++heard; });
    // A missing code and a null code both have to stop the method before it reaches the listener
    // rows.
    manager->ReceiveNormalSocketError(Json{{"message", "x"}});
    manager->ReceiveNormalSocketError(Json{{"code", nullptr}});
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(Toasts().empty());
}

// Two exit codes arrive before time advances. The error scene must show the message of the first,
// so the second may not overwrite what was saved.
TEST_F(NormalErrorManagerTest, AnExitCodeLeavesForTheErrorSceneWithTheCodeAndShowsItOnce) {
    manager->ReceiveNormalSocketError(Json{{"code", "5504.001"}, {"message", "ignored"}});
    // The server's own message, "ignored", must not appear; the text comes from the table.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"CODE:5504.001, The table closed"}));
    manager->ReceiveNormalSocketError(Json{{"code", "1014.001"}});
    Advance(1);
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "ExitRoom");
    EXPECT_EQ(RpcRequester::_SaveData.errorMsg, "CODE:5504.001, The table closed");
}

// Codes of the plain exit row raise no toast. The scene shows "Server error", the text of the key,
// and not the key itself or the code.
TEST_F(NormalErrorManagerTest, APlainExitCodeShowsTheServerErrorTextWithoutAToast) {
    manager->ReceiveNormalSocketError(Json{{"code", "010.002"}});
    EXPECT_TRUE(Toasts().empty());
    Advance(1);
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "ExitRoom");
    EXPECT_EQ(RpcRequester::_SaveData.errorMsg, "Server error");
}

}  // namespace
