#include "platform/net/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/core/Engine.h"
#include "platform/net/HttpErrors.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/Reachability.h"

namespace platform {
namespace {

// A loopback port that takes connections into its backlog and never answers.
class SilentListener {
  public:
    SilentListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 16);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() { ::close(fd_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  private:
    int fd_ = -1;
    int port_ = 0;
};

// Polls a bounded number of times: these exchanges end without waiting on any peer.
void PollUntilDone(HttpClient& client, const HttpRequest& request) {
    for (int i = 0; i < 10000 && !request.isDone(); ++i) client.Poll();
}

TEST(HttpClient, AddressesOutsideTheWebFailWithTheirTexts) {
    struct Case {
        const char* name;
        const char* method;
        std::string url;
        std::string_view error;
    };
    const Case cases[] = {
        {"local file", "GET", "file:///etc/hostname", http_errors::kUnsupportedProtocol},
        {"other protocol", "GET", "ftp://127.0.0.1/", http_errors::kUnsupportedProtocol},
        {"no host", "GET", "http://", http_errors::kMalformedUrl},
        {"bare path", "POST", "/api/lobby/login", http_errors::kMalformedUrl},
        {"verb that is not a token", "get it", "http://127.0.0.1/", http_errors::kUnknown},
    };
    HttpClient client;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request(c.method, c.url);
        ASSERT_TRUE(request.Send(client));
        PollUntilDone(client, request);
        ASSERT_TRUE(request.isDone());
        EXPECT_EQ(request.result(), HttpResult::ConnectionError);
        EXPECT_EQ(request.responseCode(), 0);
        EXPECT_EQ(request.error(), c.error);
    }
    EXPECT_EQ(client.activeCount(), 0u);
}

TEST(HttpClient, WithoutNetworkRequestsFailAtTheNextPoll) {
    HttpClient client;
    {
        ScopedReachability offline(Reachability::NotReachable);
        EXPECT_FALSE(IsNetworkReachable());
        HttpRequest request("GET", "http://127.0.0.1:9/");
        int callbacks = 0;
        request.SetOnDone([&] { ++callbacks; });
        request.Send(client);
        EXPECT_FALSE(request.isDone());
        client.Poll();
        EXPECT_TRUE(request.isDone());
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(request.result(), HttpResult::ConnectionError);
        EXPECT_EQ(request.responseCode(), 0);
        EXPECT_EQ(request.error(), http_errors::kNoNetwork);
    }
    EXPECT_EQ(GetReachability(), Reachability::ReachableViaLocalAreaNetwork);
}

TEST(HttpClient, ACallbackMayDestroyARequestThatEndsInTheSamePoll) {
    ScopedReachability offline(Reachability::NotReachable);
    HttpClient client;
    auto first = HttpRequest::Get("http://127.0.0.1:9/a");
    auto second = HttpRequest::Get("http://127.0.0.1:9/b");
    int secondCallbacks = 0;
    first->SetOnDone([&] { second.reset(); });
    second->SetOnDone([&] { ++secondCallbacks; });
    first->Send(client);
    second->Send(client);
    client.Poll();
    EXPECT_TRUE(first->isDone());
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(secondCallbacks, 0);
    EXPECT_EQ(client.activeCount(), 0u);
}

TEST(HttpClient, RequestsOutliveTheirClientAndClientsOutliveTheirRequests) {
    SilentListener listener;
    auto onWire = HttpRequest::Get(listener.Url());
    auto refused = HttpRequest::Get(listener.Url());
    auto dropped = HttpRequest::Get(listener.Url());
    int callbacks = 0;
    onWire->SetOnDone([&] { ++callbacks; });
    {
        HttpClient client;
        onWire->Send(client);
        dropped->Send(client);
        for (int i = 0; i < 50; ++i) client.Poll();
        {
            ScopedReachability offline(Reachability::NotReachable);
            refused->Send(client);
        }
        EXPECT_EQ(client.activeCount(), 3u);
        dropped.reset();
        EXPECT_EQ(client.activeCount(), 2u);
    }
    for (auto* request : {onWire.get(), refused.get()}) {
        EXPECT_TRUE(request->isDone());
        EXPECT_EQ(request->error(), http_errors::kAborted);
        EXPECT_EQ(request->responseCode(), 0);
    }
    EXPECT_EQ(callbacks, 0);
}

TEST(HttpClient, TheEngineOwnsAClientThatItPollsEveryFrame) {
    ASSERT_EQ(Engine::Current(), nullptr);
    EXPECT_EQ(HttpClient::ForCurrentEngine(), nullptr);

    SilentListener listener;
    auto inFlight = HttpRequest::Get(listener.Url());
    int inFlightCallbacks = 0;
    inFlight->SetOnDone([&] { ++inFlightCallbacks; });
    {
        Engine::Options options;
        options.clock = std::make_unique<ManualClock>();
        Engine engine(std::move(options));
        HttpClient* client = HttpClient::ForCurrentEngine();
        ASSERT_NE(client, nullptr);
        EXPECT_EQ(HttpClient::ForCurrentEngine(), client);
        EXPECT_EQ(HttpBackend::Current(), client);

        HttpRequest offline("GET", listener.Url());
        {
            ScopedReachability noNetwork(Reachability::NotReachable);
            EXPECT_TRUE(offline.Send());
        }
        EXPECT_FALSE(offline.isDone());
        engine.StepFrame();
        EXPECT_TRUE(offline.isDone());
        EXPECT_EQ(offline.error(), http_errors::kNoNetwork);

        EXPECT_TRUE(inFlight->Send());
        engine.StepFrame();
        EXPECT_EQ(client->activeCount(), 1u);
    }
    // The engine's end ends what its client still carried.
    EXPECT_TRUE(inFlight->isDone());
    EXPECT_EQ(inFlight->error(), http_errors::kAborted);
    EXPECT_EQ(inFlightCallbacks, 0);
}

}  // namespace
}  // namespace platform
