// The request road's less common ways against the stand-in server: the MessagePack-native requester and
// its transport, a server that refuses every refreshed token, a connection dropped without an answer
// (status 0 through the real HTTP client), and the answer's way on to the idle watch and the scene-start
// wait.
#include <gtest/gtest.h>

#include "RpcRoadFixture.h"
#include "content/Barrier.h"
#include "foundation/state/GameIdleProxy.h"
#include "foundation/state/WaitRpcProxy.h"
#include "platform/core/SceneManager.h"

namespace {

using platform::Json;
using platform::MsgValue;

class RpcRoadFaultsTest : public rpc_road::RpcRoadFixture {
  protected:
    void SendNew(const std::string& path, const Json& body = Json::object()) {
        rpcNew_->Request(
            path, "POST", body, Json(), [this](const RpcResponse& answer) { newAnswers_.push_back(answer); },
            [this](const ErrorInfoNew& error) { newErrors_.push_back(error); });
    }
    // Sends on the requester of the case.
    void SendOn(bool newRequester, const std::string& path) {
        if (newRequester) {
            SendNew(path);
        } else {
            Send(path);
        }
    }
    size_t AnswerCount(bool newRequester) const { return newRequester ? newAnswers_.size() : answers_.size(); }

    std::vector<RpcResponse> newAnswers_;
    std::vector<ErrorInfoNew> newErrors_;
};

TEST_F(RpcRoadFaultsTest, TheMessagePackNativeRequesterGetsTheServersMapThroughItsOwnTransport) {
    UseSession();
    std::string path = OwnPath();
    SendNew(path, {{"hello", "world"}, {"big", 6'000'000'000}});
    ASSERT_TRUE(StepUntil([&] { return !newAnswers_.empty() || !newErrors_.empty(); }));
    ASSERT_EQ(newAnswers_.size(), 1u);
    EXPECT_TRUE(newErrors_.empty());
    const RpcResponse& answer = newAnswers_[0];
    EXPECT_EQ(answer.code, "200");
    ASSERT_EQ(answer.result.type(), MsgValue::Type::Map);
    ASSERT_NE(answer.result.Find("p"), nullptr);
    EXPECT_EQ(answer.result.Find("p")->AsString(), path);
    const MsgValue* data = answer.result.Find("data");
    ASSERT_NE(data, nullptr);
    const MsgValue* body = data->Find("body");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->Find("big"), nullptr);
    EXPECT_EQ(body->Find("big")->ToJson(), 6'000'000'000);  // 64 bits on the whole way
    EXPECT_TRUE(WebRequesterNew::_wwwList.empty());
    EXPECT_TRUE(WebRequester::_wwwList.empty());

    // Its own id counter and the standard headers.
    Json seen = Seen(path);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]["query"]["d"], "0");
    EXPECT_EQ(seen[0]["headers"]["compression"], "true");
    EXPECT_EQ(RpcRequester::_RpcId, -1);
}

TEST_F(RpcRoadFaultsTest, TheMessagePackNativeRequesterRefreshesThroughItsOwnRefresh) {
    Json session = UseSession({{"expiresIn", 0}});  // the account token has already expired
    std::string path = OwnPath();
    SendNew(path);
    ASSERT_TRUE(StepUntil([&] { return !newAnswers_.empty() || !newErrors_.empty(); }));
    ASSERT_EQ(newAnswers_.size(), 1u);
    EXPECT_EQ(newAnswers_[0].code, "200");
    EXPECT_NE(SystemProxy::Instance()->_GlixToken(), session["glixToken"].get<std::string>());
    Json seen = Seen(path);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0]["query"]["d"], "0");
    EXPECT_EQ(seen[1]["query"]["d"], "0");
    // The refresh took the next id of this requester's counter.
    EXPECT_EQ(RpcRequesterNew::_RpcId, 1);
    EXPECT_EQ(RpcRequester::_RpcId, -1);
}

TEST_F(RpcRoadFaultsTest, AServerThatRefusesEveryTokenGetsThreeRefreshesThenTheRefreshFailure) {
    struct Case {
        const char* name;
        bool newRequester;
    };
    for (const Case& c : {Case{"RpcRequester", false}, Case{"RpcRequesterNew", true}}) {
        SCOPED_TRACE(c.name);
        UseSession();
        std::string path = OwnPath("/api/echo/", std::string(".") + c.name);
        Fault(path, {{"code", "401"}, {"count", 50}});
        size_t alerts = Alerts().size();
        SendOn(c.newRequester, path);
        ASSERT_TRUE(StepUntil([&] { return Alerts().size() > alerts; }));
        EXPECT_EQ(Content(Alerts().back()), "Server error\nCODE:[401]");
        // The first send and three resends, each after a refresh; then nothing more.
        Step(30);
        EXPECT_EQ(Seen(path).size(), 4u);
        EXPECT_EQ(AnswerCount(c.newRequester), 0u);
        EXPECT_TRUE(errors_.empty());
        EXPECT_TRUE(newErrors_.empty());
        WebRequesterForToken::_isNetworkErrorNow = false;
        WebRequesterForTokenNew::_isNetworkErrorNow = false;
    }
}

TEST_F(RpcRoadFaultsTest, ADroppedConnectionIsStatusZeroAndSendsThePlayerToTheErrorScene) {
    struct Case {
        const char* name;
        bool newRequester;
    };
    for (const Case& c : {Case{"RpcRequester", false}, Case{"RpcRequesterNew", true}}) {
        SCOPED_TRACE(c.name);
        ResetRequestLayer();
        LoadScene([this](platform::Scene&) { Build(); }, "Lobby");
        Step();
        SignIn(server().Url(""));
        UseSession();
        std::string path = OwnPath("/api/echo/", std::string(".") + c.name);
        Fault(path, {{"drop", true}});
        SendOn(c.newRequester, path);

        // No answer at all: the client reports a transport failure without status, which sends the player
        // to the error scene with its description. The silent resend of a status 0 is started as well, and
        // goes with the scene it was started in: nothing is left in flight.
        const RpcSaveData& record = c.newRequester ? RpcRequesterNew::_SaveData : RpcRequester::_SaveData;
        ASSERT_TRUE(
            StepUntil([&] { return c.newRequester ? RpcRequesterNew::isChangeScene : RpcRequester::isChangeScene; }));
        EXPECT_EQ(record.errorMsg, platform::http_errors::kEmptyResponse);
        EXPECT_EQ(record.isGoToBoot, 1);
        ASSERT_TRUE(StepUntil([] { return platform::SceneManager::GetActiveScene()->name() == "ExitRoom"; }));
        Step();
        EXPECT_TRUE(WebRequester::_wwwList.empty());
        EXPECT_TRUE(WebRequesterNew::_wwwList.empty());
        EXPECT_EQ(AnswerCount(c.newRequester), 0u);
        ASSERT_FALSE(Alerts().empty());
        EXPECT_EQ(Content(Alerts().back()), platform::http_errors::kEmptyResponse);
    }
}

// The scene with the idle watch and the scene-start wait, whose barrier waits for this test's path.
class RpcRoadWatchTest : public RpcRoadFaultsTest {
  protected:
    void Build() override {
        RpcRoadFaultsTest::Build();
        platform::SceneObject* watch = platform::SceneObject::Create("Watches");
        idle_ = watch->AddComponent<GameIdleProxy>();
        barrier_ = watch->AddComponent<Barrier>();
        barrier_->RegisterNewTrigger(OwnPath());
        barrier_->RegisterNewTrigger(OwnPath("/api/echo/", ".new"));
        wait_ = watch->AddComponent<WaitRpcProxy>();
        barrier_->_OnAllFinish.AddPersistentListener(wait_.get(), &WaitRpcProxy::WaitEnd);
    }

    platform::Ref<GameIdleProxy> idle_;
    platform::Ref<Barrier> barrier_;
    platform::Ref<WaitRpcProxy> wait_;
};

TEST_F(RpcRoadWatchTest, AnswersOfBothRequestersReachTheIdleWatchAndEndTheSceneStartWait) {
    UseSession();
    // A feature whose callback fails does not keep its answer from the watches.
    rpc_->Request(OwnPath(), Json::object(), [](const Json&) { throw std::runtime_error("feature fault"); }, {});
    ASSERT_TRUE(StepUntil([&] { return idle_->IdelTime() != 0; }));
    EXPECT_TRUE(barrier_->triggers.at(0).Value);
    EXPECT_FALSE(wait_->IsWaitEnd());
    EXPECT_TRUE(LoggedError(OwnPath()));

    SendNew(OwnPath("/api/echo/", ".new"));
    ASSERT_TRUE(StepUntil([&] { return wait_->IsWaitEnd(); }));
    EXPECT_EQ(newAnswers_.size(), 1u);
    EXPECT_TRUE(WebRequester::_wwwList.empty());
    EXPECT_TRUE(WebRequesterNew::_wwwList.empty());
}

}  // namespace
