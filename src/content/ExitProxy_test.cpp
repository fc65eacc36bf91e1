/*
 * Feeds records straight to ReceiveToLeave, confirms the alert that appears and checks which
 * addresses reach the browser.
 */
#include "content/ExitProxy.h"

#include <gtest/gtest.h>

#include "net/http/RpcTestKit.h"
#include "platform/app/Application.h"

namespace {

class ExitProxyTest : public rpc_test::RpcFixture {};

TEST_F(ExitProxyTest, ARecordWithoutRestartOpensOnlyWebAddressesOnConfirm) {
    auto* proxy = platform::SceneObject::Create("ExitProxy")->AddComponent<ExitProxy>();
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://help.test/faq", true},
        {"http://help.test/faq", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Both flags start as true in each case, so the expectations below can only pass if the
        // call itself cleared them.
        RpcRequester::isChangeScene = true;
        RpcRequesterNew::isChangeScene = true;
        // The list of opened addresses grows over the cases, so each case compares with the size
        // it found.
        size_t before = platform::Application::openedUrls().size();
        RpcSaveData data;
        data.errorMsg = "Try the help page";
        data.url = c.url;
        proxy->ReceiveToLeave(data);
        EXPECT_FALSE(RpcRequester::isChangeScene);
        EXPECT_FALSE(RpcRequesterNew::isChangeScene);
        // An assertion, not an expectation: back() on an empty list would be undefined.
        ASSERT_FALSE(Alerts().empty());
        EXPECT_EQ(Content(Alerts().back()), "Try the help page");
        Alerts().back()->Confirm();
        const auto& opened = platform::Application::openedUrls();
        ASSERT_EQ(opened.size(), before + (c.opened ? 1 : 0));
        // back() is read only where an address was expected; for a refused one it would belong to
        // an earlier case.
        if (c.opened) EXPECT_EQ(opened.back(), c.url);
        Step();
    }
}

}  // namespace
