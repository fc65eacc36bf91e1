// The client's behaviour that needs no server: refused attempts and the life cycle around them. The
// connection itself is tested against the stand-in server (tests/integration/ws_client_test.cpp).
#include "platform/net/WebSocketClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {
namespace {

// Records the notifications of one client and lets the test wait for the closing one.
struct Recorder {
    // Guards `events` and `notifyThread`, which the client's thread writes and the test's thread
    // reads.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> events;
    std::thread::id notifyThread;

    // The callbacks keep a pointer to this recorder, so it must outlive the client. The tests
    // declare the recorder first, which destroys it last.
    void Attach(WebSocketClient& client) {
        client.OnOpen([this] { Add("open"); });
        client.OnError([this](std::string text) { Add("error: " + text); });
        client.OnClose([this](int code, std::string) { Add("close " + std::to_string(code)); });
    }
    void Add(std::string event) {
        std::lock_guard<std::mutex> lock(mutex);
        // Overwritten by each event, so after the wait it names the thread that delivered the
        // close.
        notifyThread = std::this_thread::get_id();
        events.push_back(std::move(event));
        changed.notify_all();
    }
    bool WaitForClose() {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate is checked under the lock before waiting, so a close that arrived earlier
        // is not missed. After ten seconds without one the result is false and the test fails
        // instead of hanging.
        return changed.wait_for(lock, std::chrono::seconds(10),
                                [this] { return !events.empty() && events.back().rfind("close", 0) == 0; });
    }
};

// Each case fails before any network traffic is needed: Connect returns false, yet the error and
// then the close still arrive through the callbacks, from a thread other than the caller's.
TEST(WebSocketClient, RefusedAttemptsEndWithAnErrorAndACloseOnTheClientsThread) {
    struct Case {
        const char* name;
        std::string url;
        WebSocketClient::Headers headers;
        int32_t tls;
        std::string caFile;
        const char* error;
    };
    const Case cases[] = {
        {"not a WebSocket address",
         "http://127.0.0.1/",
         {},
         WebSocketClient::kTls12,
         "",
         "WebSocket connect failed: the address is not ws:// or wss://"},
        {"header with a line break",
         "ws://127.0.0.1:1/",
         {{"Authorization", "Bearer a\r\nX: y"}},
         WebSocketClient::kTls12,
         "",
         "WebSocket connect failed: a header is malformed"},
        {"header the client sets itself",
         "ws://127.0.0.1:1/",
         {{"Sec-WebSocket-Key", "x"}},
         WebSocketClient::kTls12,
         "",
         "WebSocket connect failed: the header Sec-WebSocket-Key is set by the client itself"},
        {"no TLS version allowed",
         "wss://127.0.0.1:1/",
         {},
         192,
         "",
         "WebSocket connect failed: no TLS version is allowed"},
        {"CA file missing",
         "wss://127.0.0.1:1/",
         {},
         WebSocketClient::kTls12,
         "/nonexistent/ca.pem",
         "WebSocket connect failed: the CA file cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder recorder;
        WebSocketClient client;
        recorder.Attach(client);
        client.SetTlsProtocols(c.tls);
        // The TLS settings are given before Connect, which is where they are put to use.
        client.SetCaFile(c.caFile);

        EXPECT_FALSE(client.Connect(c.url, c.headers));
        ASSERT_TRUE(recorder.WaitForClose());
        // Declared after the client, so the lock is released before the client is destroyed.
        std::lock_guard<std::mutex> lock(recorder.mutex);
        ASSERT_EQ(recorder.events.size(), 2u);
        // Only the start is compared, since the CA file message goes on with the system's own
        // error text.
        EXPECT_EQ(recorder.events[0].rfind(std::string("error: ") + c.error, 0), 0u) << recorder.events[0];
        // 1006 is the WebSocket code for an abnormal closure, one without a close frame.
        EXPECT_EQ(recorder.events[1], "close 1006");
        EXPECT_NE(recorder.notifyThread, std::this_thread::get_id());
        EXPECT_FALSE(client.IsConnected());
        EXPECT_FALSE(client.Send("2"));
    }
}

// Covers a client that was never connected, then one whose single attempt has been used up by a
// refused address.
TEST(WebSocketClient, ConnectsOnceAndSendsOnlyWhileOpen) {
    WebSocketClient unused;
    EXPECT_FALSE(unused.IsConnected());
    EXPECT_FALSE(unused.Send("2"));
    unused.Close();  // nothing to close

    Recorder recorder;
    WebSocketClient client;
    recorder.Attach(client);
    EXPECT_FALSE(client.Connect("ftp://x/"));
    ASSERT_TRUE(recorder.WaitForClose());
    // A second attempt on the same client is refused without notifications.
    EXPECT_FALSE(client.Connect("ws://127.0.0.1:1/"));
    std::lock_guard<std::mutex> lock(recorder.mutex);
    // Still the error and the close of the first attempt; the second added nothing by the time of
    // this check.
    EXPECT_EQ(recorder.events.size(), 2u);
}

}  // namespace
}  // namespace platform
