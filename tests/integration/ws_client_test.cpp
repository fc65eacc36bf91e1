// The WebSocket client against the stand-in's socket channel: the polled handshake with the bearer header,
// the upgrade with its probe, the channel's framing and heartbeat, TLS verification, and the ways a
// connection ends. Tests that stop the server or cut every connection run their own channel server
// (ws_server.js), since the shared stand-in serves the other tests at the same time.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "DevServer.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/WebSocketClient.h"
#include "platform/text/Base64.h"

extern char** environ;

namespace {

using glix::integration::DevServer;
using nlohmann::json;
using platform::HttpClient;
using platform::HttpRequest;
using platform::WebSocketClient;
using Clock = std::chrono::steady_clock;

constexpr auto kWait = std::chrono::seconds(10);

// A client whose notifications are recorded for the test to wait on. The client is the last member, so
// that it is gone before what its handlers use.
class Probe {
  public:
    explicit Probe(const std::string& caFile = "") {
        client_->SetCaFile(caFile);
        client_->OnOpen([this] { Update([this] { opened_ = true; }); });
        // The stand-in greets every join of a namespace with "connect_result"; these tests look past it.
        client_->OnMessage([this](std::string text) {
            if (text.find("[\"connect_result\",") != std::string::npos) return;
            Update([&] { messages_.push_back(std::move(text)); });
        });
        client_->OnError([this](std::string text) { Update([&] { errors_.push_back(std::move(text)); }); });
        client_->OnDropped([this](std::string text) { Update([&] { dropped_.push_back(std::move(text)); }); });
        client_->OnClose([this](int code, std::string) { Update([&] { closeCode_ = code; }); });
    }

    WebSocketClient& client() { return *client_; }
    void Destroy() { client_.reset(); }

    // Connects and waits for the outcome: true once open, false once the attempt has ended.
    bool Open(const std::string& url, const WebSocketClient::Headers& headers = {}) {
        client_->Connect(url, headers);
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait_for(lock, kWait, [this] { return opened_ || closeCode_.has_value(); });
        return opened_ && !closeCode_;
    }

    // The next message, waiting for it; none when nothing arrives in time or the connection ends.
    std::optional<std::string> Next() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait_for(lock, kWait, [this] { return !messages_.empty() || closeCode_.has_value(); });
        if (messages_.empty()) return std::nullopt;
        std::string text = std::move(messages_.front());
        messages_.pop_front();
        return text;
    }

    // Sends a text and returns the answer.
    std::optional<std::string> Ask(const std::string& text) {
        if (!client_->Send(text)) return std::nullopt;
        return Next();
    }

    // The close code once the connection has ended; none when it does not end in time.
    std::optional<int> WaitClosed() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait_for(lock, kWait, [this] { return closeCode_.has_value(); });
        return closeCode_;
    }

    // Waits for the n-th error text.
    std::string WaitError(size_t n = 1) {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait_for(lock, kWait, [&] { return errors_.size() >= n; });
        return errors_.size() >= n ? errors_[n - 1] : "(no error)";
    }

    // Waits for the n-th note of a dropped message.
    std::string WaitDropped(size_t n = 1) {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait_for(lock, kWait, [&] { return dropped_.size() >= n; });
        return dropped_.size() >= n ? dropped_[n - 1] : "(nothing dropped)";
    }

    std::vector<std::string> errors() {
        std::lock_guard<std::mutex> lock(mutex_);
        return errors_;
    }
    size_t notifications() {
        std::lock_guard<std::mutex> lock(mutex_);
        return messages_.size() + errors_.size() + (opened_ ? 1 : 0) + (closeCode_ ? 1 : 0);
    }

  private:
    template <class F>
    void Update(F&& change) {
        std::lock_guard<std::mutex> lock(mutex_);
        change();
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool opened_ = false;
    std::deque<std::string> messages_;
    std::vector<std::string> errors_;
    std::vector<std::string> dropped_;
    std::optional<int> closeCode_;
    std::unique_ptr<WebSocketClient> client_ = std::make_unique<WebSocketClient>();
};

// ws_server.js as a child process of this test: started on a free port, ended with its standard input.
class OwnChannelServer {
  public:
    explicit OwnChannelServer(std::vector<std::string> args = {}) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
        std::string script = std::string(DevServer::SourceDir()) + "/tests/integration/ws_server.js";
        args.insert(args.begin(), {"node", script});
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, "node", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        input_ = in[1];
        output_ = out[0];
        std::string line = ReadLine();
        if (line.rfind("port ", 0) == 0) port_ = std::atoi(line.c_str() + 5);
    }

    ~OwnChannelServer() {
        if (input_ >= 0) close(input_);
        if (pid_ > 0) {
            auto deadline = Clock::now() + std::chrono::seconds(5);
            int status;
            while (waitpid(pid_, &status, WNOHANG) == 0) {
                if (Clock::now() > deadline) {
                    kill(pid_, SIGKILL);
                    waitpid(pid_, &status, 0);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        if (output_ >= 0) close(output_);
    }

    int port() const { return port_; }

    std::string Command(const std::string& command) {
        std::string line = command + "\n";
        if (write(input_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return "";
        return ReadLine();
    }

    // The server vanishes at once, as a crashed process does.
    void Kill() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        int status;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }

  private:
    std::string ReadLine() {
        std::string line;
        auto deadline = Clock::now() + kWait;
        while (Clock::now() < deadline) {
            pollfd fd{output_, POLLIN, 0};
            if (poll(&fd, 1, 100) <= 0) continue;
            char c;
            if (read(output_, &c, 1) != 1) break;
            if (c == '\n') return line;
            line += c;
        }
        return line;
    }

    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    int port_ = 0;
};

std::string Base64Json(const json& value) {
    return platform::ToBase64(value.dump());
}

// The JSON inside an event frame `42[name,"<Base64 JSON>"]` (with an optional namespace), or null.
json EventData(const std::string& frame, const std::string& name, const std::string& nsp = "/") {
    std::string prefix = nsp == "/" ? "42" : "42" + nsp + ",";
    if (frame.rfind(prefix, 0) != 0) return nullptr;
    json array = json::parse(frame.substr(prefix.size()), nullptr, false);
    if (!array.is_array() || array.size() != 2 || array[0] != name || !array[1].is_string()) return nullptr;
    std::string text;
    if (!platform::TryFromBase64(array[1].get<std::string>(), text)) return nullptr;
    return json::parse(text, nullptr, false);
}

class WsClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server().ok()) << server().error;
        http_.SetCaFile(server().caFile);
    }

    static const DevServer& server() { return DevServer::Get(); }
    std::string WsBase() const { return "ws://127.0.0.1:" + std::to_string(server().port); }
    std::string WssBase(const std::string& host = "127.0.0.1") const {
        return "wss://" + host + ":" + std::to_string(server().tlsPort);
    }

    void Run(HttpRequest& request) {
        ASSERT_TRUE(request.Send(http_));
        auto deadline = Clock::now() + kWait;
        while (!request.isDone() && Clock::now() < deadline) {
            http_.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(request.isDone()) << request.url() << " did not end";
    }

    // A live account token of a new session.
    std::string Token() {
        auto request = HttpRequest::Post(server().Url("/__control/tokens"), std::vector<uint8_t>{'{', '}'});
        request->SetRequestHeader("Content-Type", "application/json");
        Run(*request);
        json session = json::parse(request->downloadedText(), nullptr, false);
        return session.is_object() && session["glixToken"].is_string() ? session["glixToken"].get<std::string>() : "";
    }

    // The Engine.IO handshake over polling, as the connection manager makes it.
    std::unique_ptr<HttpRequest> Handshake(const std::string& authorization, const std::string& base) {
        auto request = HttpRequest::Get(base + "/socket.io/?EIO=4&transport=polling&t=PqX3a_1");
        if (!authorization.empty()) request->SetRequestHeader("Authorization", authorization);
        Run(*request);
        return request;
    }

    // The session id of a successful handshake.
    std::string Sid(const std::string& base, const std::string& token) {
        auto request = Handshake("Bearer " + token, base);
        std::string text = request->downloadedText();
        EXPECT_EQ(request->responseCode(), 200) << text;
        size_t open = text.find('{'), close = text.rfind('}');
        if (open == std::string::npos || close == std::string::npos) return "";
        json answer = json::parse(text.substr(open, close - open + 1), nullptr, false);
        return answer.is_object() && answer["sid"].is_string() ? answer["sid"].get<std::string>() : "";
    }

    // Handshake, WebSocket, probe and upgrade: the channel as the connection manager leaves it.
    void OpenChannel(Probe& probe, const std::string& wsBase, const std::string& httpBase) {
        std::string sid = Sid(httpBase, Token());
        ASSERT_FALSE(sid.empty());
        ASSERT_TRUE(probe.Open(wsBase + "/socket.io/?EIO=4&transport=websocket&sid=" + sid)) << probe.WaitError();
        EXPECT_TRUE(probe.client().IsConnected());
        ASSERT_EQ(probe.Ask("2probe"), "3probe");
        ASSERT_TRUE(probe.client().Send("5"));
    }
    void OpenChannel(Probe& probe) { OpenChannel(probe, WsBase(), server().Url("")); }

    HttpClient http_;
};

TEST_F(WsClientTest, HandshakeNeedsALiveBearerToken) {
    std::string token = Token();
    ASSERT_FALSE(token.empty());
    struct Case {
        const char* name;
        std::string authorization;
        int64_t status;
    };
    const Case cases[] = {
        {"no header", "", 403},
        {"not a bearer", "Basic " + token, 403},
        {"unknown token", "Bearer not-a-token", 403},
        {"live token", "Bearer " + token, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = Handshake(c.authorization, server().Url(""));
        EXPECT_EQ(request->responseCode(), c.status) << request->downloadedText();
        if (c.status == 200) {
            EXPECT_EQ(request->downloadedText().rfind("0{\"sid\":\"", 0), 0u);
        }
    }

    // The WebSocket-only handshake checks the header the same way.
    const std::string direct = WsBase() + "/socket.io/?EIO=4&transport=websocket";
    Probe refused;
    EXPECT_FALSE(refused.Open(direct, {{"Authorization", "Bearer not-a-token"}}));
    EXPECT_EQ(refused.WaitError(), "WebSocket connect failed: upgrade: the server declined it with HTTP 400");
    EXPECT_EQ(refused.WaitClosed(), WebSocketClient::kCloseAbnormal);
    Probe accepted;
    ASSERT_TRUE(accepted.Open(direct, {{"Authorization", "Bearer " + token}})) << accepted.WaitError();
    auto open = accepted.Next();
    ASSERT_TRUE(open.has_value());
    EXPECT_EQ(open->rfind("0{\"sid\":\"", 0), 0u) << *open;
}

TEST_F(WsClientTest, UpgradedChannelAnswersPingsEchoesEventsAndTheHeartbeat) {
    Probe probe;
    ASSERT_NO_FATAL_FAILURE(OpenChannel(probe));

    // The client's own Engine.IO ping is answered, and does not end the connection.
    EXPECT_EQ(probe.Ask("2"), "3");

    // Event data is Base64 of UTF-8 JSON both ways; the default namespace needs no connect packet.
    json payload = {{"text", "caf\u00e9 \u00fc"}, {"n", 12345678901234LL}};
    auto echo = probe.Ask("42[\"echo\",\"" + Base64Json(payload) + "\"]");
    ASSERT_TRUE(echo.has_value());
    EXPECT_EQ(EventData(*echo, "echo"), payload) << *echo;

    // The heartbeat goes out as raw JSON and comes back with the server's clock in milliseconds and the
    // client's time stamp, read whatever the decimal separator.
    for (const char* stamp : {"1712345678.25", "1712345678,25"}) {
        SCOPED_TRACE(stamp);
        int64_t before =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        auto ms = probe.Ask(std::string("42[\"ms\",{\"timestamp\":\"") + stamp + "\"}]");
        ASSERT_TRUE(ms.has_value());
        json answer = EventData(*ms, "ms");
        ASSERT_TRUE(answer.is_object()) << *ms;
        EXPECT_EQ(answer["code"], 200);
        EXPECT_DOUBLE_EQ(answer["data"]["requestTs"].get<double>(), 1712345678.25);
        EXPECT_GE(answer["data"]["serverTs"].get<int64_t>(), before);
        EXPECT_LT(answer["data"]["serverTs"].get<int64_t>(), before + 10000);
    }

    // A named namespace is joined with its connect packet; events of a namespace not joined are dropped.
    EXPECT_EQ(probe.client().Send("42/other,[\"echo\",\"" + Base64Json(1) + "\"]"), true);
    auto joined = probe.Ask("40/fish");
    ASSERT_TRUE(joined.has_value());
    EXPECT_EQ(joined->rfind("40/fish,{\"sid\":", 0), 0u) << *joined;
    auto inFish = probe.Ask("42/fish,[\"echo\",\"" + Base64Json({{"seat", 2}}) + "\"]");
    ASSERT_TRUE(inFish.has_value());
    EXPECT_EQ(EventData(*inFish, "echo", "/fish"), json({{"seat", 2}})) << *inFish;

    EXPECT_TRUE(probe.client().IsConnected());
    EXPECT_TRUE(probe.errors().empty());
}

TEST_F(WsClientTest, SecureChannelVerifiesTheServersCertificateAndName) {
    struct Case {
        const char* name;
        std::string host;
        bool withCa;
        const char* error;  // empty when the channel opens
    };
    const Case cases[] = {
        {"trusted authority", "127.0.0.1", true, ""},
        {"unknown authority", "127.0.0.1", false,
         "WebSocket connect failed: TLS handshake: certificate verify failed (unable to get local issuer "
         "certificate)"},
        // The test certificate names 127.0.0.1 only.
        {"other name", "localhost", true, "WebSocket connect failed: TLS handshake: certificate verify failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Probe probe(c.withCa ? server().caFile : "");
        if (*c.error == '\0') {
            ASSERT_NO_FATAL_FAILURE(OpenChannel(probe, WssBase(c.host), server().TlsUrl("")));
            json payload = {{"secure", true}};
            auto echo = probe.Ask("42[\"echo\",\"" + Base64Json(payload) + "\"]");
            ASSERT_TRUE(echo.has_value());
            EXPECT_EQ(EventData(*echo, "echo"), payload);
            probe.client().Close();
            EXPECT_EQ(probe.WaitClosed(), 1000);
        } else {
            EXPECT_FALSE(probe.Open(WssBase(c.host) + "/socket.io/?EIO=4&transport=websocket"));
            std::string error = probe.WaitError();
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
            EXPECT_EQ(probe.WaitClosed(), WebSocketClient::kCloseAbnormal);
        }
    }
}

TEST_F(WsClientTest, SecureChannelUsesTls12Only) {
    std::filesystem::path tls = std::filesystem::path(server().caFile).parent_path();
    OwnChannelServer own({"--tls-cert", (tls / "server.pem").string(), "--tls-key", (tls / "server.key").string(),
                          "--tls-min", "TLSv1.3"});
    ASSERT_GT(own.port(), 0);
    const std::string url = "wss://127.0.0.1:" + std::to_string(own.port()) + "/socket.io/?EIO=4&transport=websocket";
    const WebSocketClient::Headers bearer = {{"Authorization", "Bearer any"}};

    Probe tls12(server().caFile);
    EXPECT_FALSE(tls12.Open(url, bearer));
    std::string error = tls12.WaitError();
    EXPECT_EQ(error.rfind("WebSocket connect failed: TLS handshake: ", 0), 0u) << error;
    EXPECT_NE(error.find("protocol version"), std::string::npos) << error;

    // The same server is reached once TLS 1.3 is allowed: the refusal was the version's.
    Probe tls13(server().caFile);
    tls13.client().SetTlsProtocols(WebSocketClient::kTls12 | WebSocketClient::kTls13);
    EXPECT_TRUE(tls13.Open(url, bearer)) << tls13.WaitError();
}

TEST_F(WsClientTest, EitherSideEndsTheConnection) {
    struct Case {
        const char* name;
        std::string serverEvent;  // empty: the client closes
        int code;
        const char* error;  // empty: none expected
    };
    const Case cases[] = {
        {"client closes", "", 1000, ""},
        {"server closes", "test_close", WebSocketClient::kCloseNoStatus, ""},
        {"server cuts the connection", "test_drop", WebSocketClient::kCloseAbnormal, "WebSocket connection lost: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Probe probe;
        ASSERT_NO_FATAL_FAILURE(OpenChannel(probe));
        if (c.serverEvent.empty()) {
            probe.client().Close();
            EXPECT_FALSE(probe.client().IsConnected());
            EXPECT_FALSE(probe.client().Send("2"));
        } else {
            ASSERT_TRUE(probe.client().Send("42[\"" + c.serverEvent + "\"]"));
        }
        EXPECT_EQ(probe.WaitClosed(), c.code);
        EXPECT_FALSE(probe.client().IsConnected());
        auto errors = probe.errors();
        if (*c.error == '\0') {
            EXPECT_TRUE(errors.empty()) << errors.front();
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
        }
    }
}

TEST_F(WsClientTest, VanishedServerAndDroppedConnectionsEndWithAnError) {
    for (bool kill : {false, true}) {
        SCOPED_TRACE(kill ? "server killed" : "every connection dropped");
        OwnChannelServer own;
        ASSERT_GT(own.port(), 0);
        std::string base = "127.0.0.1:" + std::to_string(own.port());
        Probe probe;
        ASSERT_NO_FATAL_FAILURE(OpenChannel(probe, "ws://" + base, "http://" + base));
        EXPECT_EQ(probe.Ask("2"), "3");

        if (kill) {
            own.Kill();
        } else {
            EXPECT_EQ(own.Command("drop"), "dropped 1");
        }
        EXPECT_EQ(probe.WaitClosed(), WebSocketClient::kCloseAbnormal);
        std::string error = probe.WaitError();
        EXPECT_EQ(error.rfind("WebSocket connection lost: ", 0), 0u) << error;
        EXPECT_FALSE(probe.client().IsConnected());
        EXPECT_FALSE(probe.client().Send("2"));
    }
}

TEST_F(WsClientTest, BinaryMessagesAreDroppedAndOversizedOnesEndTheConnection) {
    Probe probe;
    ASSERT_NO_FATAL_FAILURE(OpenChannel(probe));
    ASSERT_TRUE(probe.client().Send("42[\"test_binary\"]"));
    EXPECT_EQ(probe.WaitDropped(), "WebSocket binary message of 4 bytes dropped: only text messages are accepted");
    // The connection goes on, and a dropped message is no failure.
    EXPECT_EQ(probe.Ask("2"), "3");
    EXPECT_TRUE(probe.client().IsConnected());
    EXPECT_TRUE(probe.errors().empty());

    Probe small;
    // Room for the stand-in's greeting at the upgrade, not for the echo.
    small.client().SetMaxMessageBytes(256);
    ASSERT_NO_FATAL_FAILURE(OpenChannel(small));
    EXPECT_EQ(small.Ask("2"), "3");
    ASSERT_TRUE(small.client().Send("42[\"echo\",\"" + Base64Json(std::string(400, 'x')) + "\"]"));
    EXPECT_EQ(small.WaitError(), "WebSocket message over the limit of 256 bytes: connection closed");
    EXPECT_EQ(small.WaitClosed(), WebSocketClient::kCloseAbnormal);
    EXPECT_FALSE(small.client().IsConnected());
}

// A loopback listener that takes connections and never answers, so that a client stays mid-connect.
class SilentListener {
  public:
    SilentListener() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        if (bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(fd_, 4) != 0) return;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() {
        if (peer_ >= 0) close(peer_);
        if (fd_ >= 0) close(fd_);
    }
    int port() const { return port_; }

    // Takes the client's connection and waits for its first bytes (the upgrade request or the TLS hello).
    bool TakeFirstBytes() {
        pollfd listening{fd_, POLLIN, 0};
        if (poll(&listening, 1, 10000) != 1) return false;
        peer_ = accept(fd_, nullptr, nullptr);
        pollfd peer{peer_, POLLIN, 0};
        char buffer[4096];
        return poll(&peer, 1, 10000) == 1 && read(peer_, buffer, sizeof(buffer)) > 0;
    }
    // Whether the client closed its side (read gives end of file or a reset).
    bool PeerClosed() {
        pollfd peer{peer_, POLLIN, 0};
        char buffer[4096];
        if (poll(&peer, 1, 10000) != 1) return false;
        ssize_t n;
        while ((n = read(peer_, buffer, sizeof(buffer))) > 0) {
        }
        return n <= 0;
    }

  private:
    int fd_ = -1;
    int peer_ = -1;
    int port_ = 0;
};

TEST_F(WsClientTest, DestroyingAClientMidConnectEndsAtOnceAndClosesItsSocket) {
    for (const char* scheme : {"ws", "wss"}) {
        SCOPED_TRACE(scheme);
        SilentListener listener;
        ASSERT_GT(listener.port(), 0);
        Probe probe(server().caFile);
        ASSERT_TRUE(probe.client().Connect(std::string(scheme) + "://127.0.0.1:" + std::to_string(listener.port()) +
                                           "/socket.io/?EIO=4&transport=websocket"));
        ASSERT_TRUE(listener.TakeFirstBytes());
        EXPECT_FALSE(probe.client().IsConnected());

        auto start = Clock::now();
        probe.Destroy();
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
        EXPECT_TRUE(listener.PeerClosed());
        EXPECT_EQ(probe.notifications(), 0u);
    }

    // Closing instead ends the attempt with a close notification and no error.
    SilentListener listener;
    Probe probe;
    ASSERT_TRUE(probe.client().Connect("ws://127.0.0.1:" + std::to_string(listener.port()) + "/"));
    ASSERT_TRUE(listener.TakeFirstBytes());
    probe.client().Close();
    EXPECT_EQ(probe.WaitClosed(), WebSocketClient::kCloseAbnormal);
    EXPECT_TRUE(probe.errors().empty());
    EXPECT_TRUE(listener.PeerClosed());
}

TEST_F(WsClientTest, UnreachableServerEndsTheAttemptWithAConnectError) {
    int port;
    {
        SilentListener taken;  // a port that was free a moment ago and is closed again
        port = taken.port();
    }
    Probe probe;
    EXPECT_FALSE(probe.Open("ws://127.0.0.1:" + std::to_string(port) + "/socket.io/"));
    EXPECT_EQ(probe.WaitError(), "WebSocket connect failed: TCP connect: Connection refused");
    EXPECT_EQ(probe.WaitClosed(), WebSocketClient::kCloseAbnormal);
}

}  // namespace
