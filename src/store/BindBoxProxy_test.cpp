// The bind box's event request: the loading cover comes down however the request ends.
#include "store/BindBoxProxy.h"

#include <gtest/gtest.h>

#include "net/http/RpcTestKit.h"
#include "platform/core/SceneObject.h"

namespace {

using platform::Json;

class BindBoxRequestTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        proxy = platform::SceneObject::Create("BindBoxProxy")->AddComponent<BindBoxProxy>();
        proxy->_RpcRequester = rpc_;
        cover = platform::SceneObject::Create("Cover");
        cover->SetActive(false);
        proxy->_LoadingWaitPanel = platform::Ref<platform::SceneObject>(cover);
    }
    BindBoxProxy* proxy = nullptr;
    platform::SceneObject* cover = nullptr;
};

TEST_F(BindBoxRequestTest, TheCoverComesDownWhenTheRequestIsRefusedOrSettledWithoutAnAnswer) {
    // an answer that does not decode: the request layer reaches no callback
    proxy->OpenPanel("");
    ASSERT_EQ(http_.open(), 1u);
    EXPECT_TRUE(cover->activeSelf());
    EXPECT_TRUE(proxy->IsLoading());
    http_.Answer(200, "not an envelope");
    Step(2);
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_FALSE(proxy->IsLoading());

    // a request under way on the one-at-a-time transport: the event request is dropped at the send
    rpc_->Request("/api/other", "GET", Json(), Json::object(), nullptr, nullptr);
    proxy->OpenPanel("");
    EXPECT_EQ(http_.count(), 2u);
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_FALSE(proxy->IsLoading());

    // the next opening asks again
    const int d = std::stoi(rpc_test::Query(http_.last().url, "d"));
    http_.Answer(200, rpc_test::Envelope("200", d, "/api/other"));
    Step();
    proxy->OpenPanel("");
    EXPECT_EQ(http_.count(), 3u);
    EXPECT_TRUE(cover->activeSelf());
}

}  // namespace
