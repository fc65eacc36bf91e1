/*
 * Drives the client against loopback sockets and a simulated loss of network, so no outside host
 * is needed. Requests are sent to a client and then polled by hand or by engine frames, because
 * exchanges advance and callbacks run on the polling thread. One helper server never answers,
 * which holds requests in flight; the other records what it received and sends a fixed answer from
 * its own thread. The later tests check lifetimes: requests, clients and the engine may end in
 * different orders.
 */
#include "platform/net/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/net/HttpErrors.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/Reachability.h"

namespace platform {
namespace {

// A listening socket on a free loopback port; its port goes to `port`.
int ListenOnLoopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The braces leave the port at zero, which asks the system to pick a free one, so tests
    // running side by side do not collide.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd, 16);
    // Reads the address back, since the chosen port is known only after the bind. It arrives in
    // network byte order, hence the ntohs below.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

// A loopback port that takes connections into its backlog and never answers.
class SilentListener {
  public:
    // Nothing ever calls accept. The system still completes the connection from the backlog, so a
    // client connects, sends its request and then stays in flight.
    SilentListener() { fd_ = ListenOnLoopback(port_); }
    ~SilentListener() { ::close(fd_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  private:
    int fd_ = -1;
    int port_ = 0;
};

// A loopback server for one connection, on its own thread: it reads until `enough` says it has what it
// wanted, writes `answer` and closes.
class OneAnswerServer {
  public:
    OneAnswerServer(std::string answer, std::function<bool(const std::string&)> enough)
        : answer_(std::move(answer)), enough_(std::move(enough)) {
        // Listening starts before the thread does, so the port is known when the constructor
        // returns and a client may connect even before accept is reached.
        fd_ = ListenOnLoopback(port_);
        thread_ = std::thread([this] { Serve(); });
    }
    ~OneAnswerServer() {
        ::shutdown(fd_, SHUT_RDWR);  // wakes the accept when no client came
        // The join comes before the close: the descriptor must stay valid while the thread may
        // still be using it.
        if (thread_.joinable()) thread_.join();
        ::close(fd_);
    }
    std::string Url(const char* scheme) const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + "/";
    }
    // What the client sent; read once the exchange is over.
    std::string Received() {
        // Joining first makes it fine to read the string the other thread was filling. It blocks
        // until the server has finished, so a client must have connected by then. The destructor
        // later finds nothing left to join.
        if (thread_.joinable()) thread_.join();
        return received_;
    }

  private:
    void Serve() {
        int client = ::accept(fd_, nullptr, nullptr);
        if (client < 0) return;
        char buffer[4096];
        // The test runs on everything received so far, because TCP may deliver one request in
        // several pieces.
        while (!enough_(received_)) {
            ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            // Zero means the client closed its side, a negative value an error; either way the
            // answer below is still attempted.
            if (n <= 0) break;
            received_.append(buffer, static_cast<size_t>(n));
        }
        // An empty answer just closes the connection. MSG_NOSIGNAL turns a write to a client that
        // has left into an error return instead of a signal that would end the process.
        if (!answer_.empty()) ::send(client, answer_.data(), answer_.size(), MSG_NOSIGNAL);
        ::shutdown(client, SHUT_RDWR);
        ::close(client);
    }

    std::string answer_;
    std::function<bool(const std::string&)> enough_;
    std::string received_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// Polls until the exchange with a local server ends (it answers at once; the bound only keeps a broken
// server from hanging the test).
void PollUntilServed(HttpClient& client, const HttpRequest& request) {
    // The steady clock keeps the limit right even if the system time is changed during the test.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!request.isDone() && std::chrono::steady_clock::now() < deadline) client.Poll();
}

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
    // The first four are left for libcurl to reject. The last fails earlier, in Configure, because
    // a space is not a letter from A to Z; Start then finishes the request at once, without a
    // poll.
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
        // True means only that the request was handed over. The failure shows up later in its
        // result.
        ASSERT_TRUE(request.Send(client));
        PollUntilDone(client, request);
        ASSERT_TRUE(request.isDone());
        EXPECT_EQ(request.result(), HttpResult::ConnectionError);
        EXPECT_EQ(request.responseCode(), 0);
        EXPECT_EQ(request.error(), c.error);
    }
    EXPECT_EQ(client.activeCount(), 0u);
}

TEST(HttpClient, AnAnswerHeaderWithALineBreakOrNulIsTakenAsAbsent) {
    struct Case {
        const char* name;
        std::string line;
    };
    // The NUL case passes its length, 20 bytes, because a string built from the bare literal would
    // stop at the NUL after 15.
    const Case cases[] = {
        {"carriage return inside", "glixToken: evil\rInjected: yes"},
        {"carriage return first", "glixToken: \revil"},
        {"NUL inside", std::string("glixToken: evil\0tail", 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // X-Clean comes after the bad line, to show that only the refused header is dropped and
        // reading goes on with the next.
        OneAnswerServer server(
            "HTTP/1.1 200 OK\r\n" + c.line + "\r\nX-Clean: fine\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok",
            [](const std::string& got) { return got.find("\r\n\r\n") != std::string::npos; });
        HttpClient client;
        HttpRequest request("GET", server.Url("http"));
        ASSERT_TRUE(request.Send(client));
        PollUntilServed(client, request);
        ASSERT_TRUE(request.isDone());
        if (request.result() != HttpResult::Success) {
            // libcurl may refuse the whole answer itself; then no value reached us either.
            EXPECT_EQ(request.responseCode(), 0) << request.error();
            continue;
        }
        EXPECT_EQ(request.GetResponseHeader("glixToken"), nullptr);
        ASSERT_NE(request.GetResponseHeader("X-Clean"), nullptr);
        EXPECT_EQ(*request.GetResponseHeader("X-Clean"), "fine");
        EXPECT_EQ(request.downloadedText(), "ok");
    }
}

// The TLS versions a ClientHello offers (its supported_versions extension), or its record version alone
// when it has none; empty when the bytes are not a whole ClientHello.
std::vector<int> OfferedTlsVersions(const std::string& hello) {
    // Reading past the end gives 0 instead of touching memory outside the string, so the offsets
    // below need no checks of their own.
    auto byte = [&](size_t at) { return at < hello.size() ? static_cast<unsigned char>(hello[at]) : 0u; };
    // TLS writes its numbers with the high byte first: 0x03 then 0x03 gives 0x0303.
    auto word = [&](size_t at) { return static_cast<size_t>(byte(at) << 8 | byte(at + 1)); };
    if (hello.size() < 9 || byte(0) != 0x16 || byte(5) != 0x01) return {};
    // This lands on byte 43, the length of the session id. Each variable field is then skipped by
    // its length prefix plus its content: a 32-byte session id moves on by 33, to 76.
    size_t at = 9 + 2 + 32;  // record and handshake headers, client version, random
    at += 1 + byte(at);      // session id
    at += 2 + word(at);      // cipher suites
    at += 1 + byte(at);      // compression methods
    // The two-byte length of the extension block, cut to the bytes that really arrived.
    size_t end = std::min(hello.size(), at + 2 + word(at));
    // An extension is a two-byte type, a two-byte length and its data, so each step is 4 plus that
    // length.
    for (at += 2; at + 4 <= end; at += 4 + word(at + 2)) {
        if (word(at) != 0x002B) continue;  // supported_versions
        std::vector<int> versions;
        // The byte at offset 4 counts the bytes of the list and the entries follow it, two bytes
        // each. A count of 4 gives the versions at offsets 5 and 7.
        for (size_t v = at + 5; v + 1 < at + 5 + byte(at + 4); v += 2) versions.push_back(static_cast<int>(word(v)));
        return versions;
    }
    return {static_cast<int>(word(9))};
}

TEST(HttpClient, HttpsOffersNoTlsVersionBelowOnePointTwo) {
    // A system policy that still allows TLS 1.0 and 1.1. OpenSSL reads it when it starts in this process,
    // which is here when this test runs on its own (as the test runner runs every test).
    auto config = std::filesystem::temp_directory_path() / ("glix-openssl-" + std::to_string(::getpid()) + ".cnf");
    // The unnamed stream is destroyed at the end of this statement, so the file is complete before
    // the variable points to it. The policy is loose on purpose: under a strict one the old
    // versions would be missing even if the client set no minimum itself.
    std::ofstream(config) << "openssl_conf = glix_conf\n[glix_conf]\nssl_conf = glix_ssl\n[glix_ssl]\n"
                             "system_default = glix_tls\n[glix_tls]\nMinProtocol = TLSv1\n"
                             "CipherString = DEFAULT@SECLEVEL=0\n";
    ::setenv("OPENSSL_CONF", config.c_str(), 1);

    OneAnswerServer server("", [](const std::string& got) {
        if (got.size() < 5) return false;
        // Bytes 3 and 4 of the five-byte record header hold the length of what follows. For a
        // length of 512 the server waits for 517 bytes.
        size_t record =
            static_cast<size_t>(static_cast<unsigned char>(got[3]) << 8 | static_cast<unsigned char>(got[4]));
        return got.size() >= 5 + record;  // the whole first record: the ClientHello
    });
    HttpClient client;
    HttpRequest request("GET", server.Url("https"));
    ASSERT_TRUE(request.Send(client));
    PollUntilServed(client, request);
    EXPECT_TRUE(request.isDone());
    // Expected, since the server hangs up in the middle of the handshake; only the versions
    // offered before that matter here.
    EXPECT_EQ(request.result(), HttpResult::ConnectionError);
    std::vector<int> versions = OfferedTlsVersions(server.Received());
    ::unsetenv("OPENSSL_CONF");
    std::filesystem::remove(config);

    // A failing ASSERT leaves the test at once, so the variable and the file are removed before
    // this one.
    ASSERT_FALSE(versions.empty());
    for (int version : versions) {
        SCOPED_TRACE(version);
        // GREASE values repeat a byte ending in A, so the mask turns 0x2A2A into 0x0A0A. TLS 1.1,
        // 0x0302, meets neither condition.
        EXPECT_TRUE(version >= 0x0303 || (version & 0x0F0F) == 0x0A0A);  // 1.2, 1.3 or a GREASE value
    }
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
        // Start only queues a request while offline, so a caller never sees its callback run from
        // inside Send.
        EXPECT_FALSE(request.isDone());
        client.Poll();
        EXPECT_TRUE(request.isDone());
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(request.result(), HttpResult::ConnectionError);
        EXPECT_EQ(request.responseCode(), 0);
        EXPECT_EQ(request.error(), http_errors::kNoNetwork);
    }
    // The simulated state ends with its scope, so it does not leak into later tests.
    EXPECT_EQ(GetReachability(), Reachability::ReachableViaLocalAreaNetwork);
}

TEST(HttpClient, ACallbackMayDestroyARequestThatEndsInTheSamePoll) {
    ScopedReachability offline(Reachability::NotReachable);
    HttpClient client;
    auto first = HttpRequest::Get("http://127.0.0.1:9/a");
    auto second = HttpRequest::Get("http://127.0.0.1:9/b");
    int secondCallbacks = 0;
    // Both requests are on the list that one Poll is finishing. Destroying the second from here
    // cancels it, which turns its entry null, and the loop skips it instead of using a dead
    // pointer.
    first->SetOnDone([&] { second.reset(); });
    second->SetOnDone([&] { ++secondCallbacks; });
    // Refused requests are finished in the order they were sent, so the first must go first for
    // its callback to find the second still waiting.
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
        // Enough polls to move the exchanges along. None can end, because the listener stays
        // silent.
        for (int i = 0; i < 50; ++i) client.Poll();
        {
            ScopedReachability offline(Reachability::NotReachable);
            // Being offline matters only at this moment. The request then waits in the refused
            // queue, and since nobody polls again it is still there when the client is destroyed.
            refused->Send(client);
        }
        // Two on the wire and one refused: the count covers both.
        EXPECT_EQ(client.activeCount(), 3u);
        dropped.reset();
        EXPECT_EQ(client.activeCount(), 2u);
    }
    // The client's destructor finished both, the one on the wire and the queued one, and told them
    // to skip their callbacks, hence the zero below.
    for (auto* request : {onWire.get(), refused.get()}) {
        EXPECT_TRUE(request->isDone());
        EXPECT_EQ(request->error(), http_errors::kAborted);
        EXPECT_EQ(request->responseCode(), 0);
    }
    EXPECT_EQ(callbacks, 0);
}

TEST(HttpClient, TheEngineOwnsAClientThatItPollsEveryFrame) {
    // Other tests must not leave an engine behind, or the null check that follows would fail.
    ASSERT_EQ(Engine::Current(), nullptr);
    EXPECT_EQ(HttpClient::ForCurrentEngine(), nullptr);

    SilentListener listener;
    // Declared outside the engine's scope, so that it outlives the engine and can be examined
    // afterwards.
    auto inFlight = HttpRequest::Get(listener.Url());
    int inFlightCallbacks = 0;
    inFlight->SetOnDone([&] { ++inFlightCallbacks; });
    {
        Engine::Options options;
        options.clock = std::make_unique<ManualClock>();
        Engine engine(std::move(options));
        HttpClient* client = HttpClient::ForCurrentEngine();
        ASSERT_NE(client, nullptr);
        // The second call finds the client already in the engine's slot, so the frame hook that
        // polls it is added only once.
        EXPECT_EQ(HttpClient::ForCurrentEngine(), client);
        EXPECT_EQ(HttpBackend::Current(), client);

        HttpRequest offline("GET", listener.Url());
        {
            ScopedReachability noNetwork(Reachability::NotReachable);
            EXPECT_TRUE(offline.Send());
        }
        EXPECT_FALSE(offline.isDone());
        // The network counts as reachable again by now, yet the request still fails: the refusal
        // was decided when it was sent, and the frame only delivers it.
        engine.StepFrame();
        EXPECT_TRUE(offline.isDone());
        EXPECT_EQ(offline.error(), http_errors::kNoNetwork);

        EXPECT_TRUE(inFlight->Send());
        engine.StepFrame();
        // The offline request has ended, so only the one held by the silent listener is left.
        EXPECT_EQ(client->activeCount(), 1u);
    }
    // The engine's end ends what its client still carried.
    EXPECT_TRUE(inFlight->isDone());
    EXPECT_EQ(inFlight->error(), http_errors::kAborted);
    EXPECT_EQ(inFlightCallbacks, 0);
}

}  // namespace
}  // namespace platform
