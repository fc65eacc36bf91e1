// The scene of the store's tests: the request layer's scene with the lobby's router and purchase pipeline,
// signed in, and the open request of a path answered by the test.
#pragma once

#include <string>

#include "net/http/RpcTestKit.h"
#include "scenes/RouterAndStore.h"

namespace store_test {

class StoreFixture : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
    }
    void Build() override {
        RpcFixture::Build();
        scenes::BuildLobbyRouterAndStore();
    }
    // Answers the open request of `path` with these members beside the code; false when none is open.
    bool Answer(const std::string& path, platform::Json members, const std::string& code = "200") {
        const auto& sent = http_.sent();
        for (size_t i = 0; i < sent.size(); ++i) {
            if (!sent[i].live || sent[i].url.find(path + "?") == std::string::npos) continue;
            const int64_t d = std::stoll(rpc_test::Query(sent[i].url, "d"));
            http_.Answer(200, rpc_test::Envelope(code, d, path, std::move(members)), {}, static_cast<int>(i));
            Step();
            return true;
        }
        return false;
    }
};

}  // namespace store_test
