// What the integration tests share besides the server's address: frame stepping that waits for real
// exchanges under a wall-clock bound, and the control requests to the stand-in ("/__control/...",
// "/__services/...") sent and awaited outside the engine's frames.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DevServer.h"
#include "app/LayoutCheck.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/data/Json.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/render/GlyphRaster.h"

namespace glix::integration {

// The first fault the layout check finds on the screen of `scene` that names an object under `under` (a
// panel's path): a picture over part of it, a picture off the screen, a colour that does not read, ...;
// empty when it reads, or when there is no font face to draw its texts with.
inline std::string LayoutUnread(const std::string& scene, const std::string& under = "") {
    if (!platform::GlyphRaster::available()) return {};
    for (const std::string& found : LayoutCheck::Faults(scene))
        if (found.find(under) != std::string::npos) return found;
    return {};
}

// Calls `step` (one engine frame) until `done` holds; false once `limit` of the wall clock has passed, so
// a hung exchange cannot hang the test. The frames run as fast as they are stepped: while a request of
// the engine is in flight, each waits for the network's next traffic (a few milliseconds at most) instead
// of stepping game time past an answer that is on its way. A test whose stand-in moves on the wall clock
// (the fish tables' own timers) gives a `pause` after each frame, to keep game time near that pace.
template <class StepFrame>
bool StepUntil(StepFrame&& step, const std::function<bool()>& done,
               std::chrono::seconds limit = std::chrono::seconds(20),
               std::chrono::milliseconds pause = std::chrono::milliseconds(0)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        if (pause.count() > 0) {
            std::this_thread::sleep_for(pause);
        } else if (platform::Engine::Current()) {
            if (platform::HttpClient* http = platform::HttpClient::ForCurrentEngine()) http->WaitForTraffic(5);
        }
    }
    return true;
}

// Sends `request` on a client of its own and polls it outside the engine's frames until it ends or
// `limit` of the wall clock passes. False when it could not be sent.
inline bool SendAndAwait(platform::HttpRequest& request, std::chrono::seconds limit = std::chrono::seconds(10)) {
    platform::HttpClient client;
    if (!request.Send(client)) return false;
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A control request to the stand-in ("GET", or "POST" with `body` as JSON); expects 200 and gives the
// parsed answer (a discarded value when it is not JSON).
inline platform::Json Control(const std::string& method, const std::string& path,
                              const platform::Json& body = platform::Json::object()) {
    const DevServer& server = DevServer::Get();
    std::unique_ptr<platform::HttpRequest> request;
    if (method == "GET") {
        request = platform::HttpRequest::Get(server.Url(path));
    } else {
        std::string text = body.dump();
        request = platform::HttpRequest::Post(server.Url(path), std::vector<uint8_t>(text.begin(), text.end()));
        request->SetRequestHeader("Content-Type", "application/json");
    }
    EXPECT_TRUE(SendAndAwait(*request)) << path;
    EXPECT_EQ(request->responseCode(), 200) << path << " " << request->downloadedText();
    return platform::Json::parse(request->downloadedText(), nullptr, false);
}

// "<prefix><suite>.<test><suffix>": a name of the running test alone, so that tests sharing the one
// server touch only their own paths and players.
inline std::string OwnTestPath(const std::string& prefix, const std::string& suffix = "") {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return prefix + info->test_suite_name() + "." + info->name() + suffix;
}

// Held for the whole of a test that changes or relies on the stand-in's server-wide state (the gate
// document, the faults of the log-in paths): tests run in processes of their own, so the lock is a file
// lock beside the stand-in's state file, and such tests take turns.
class ServerStateLock {
  public:
    ServerStateLock() {
        const std::string path = std::string(DevServer::EnvFile()) + ".lock";
        fd_ = ::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~ServerStateLock() {
        if (fd_ < 0) return;
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
    ServerStateLock(const ServerStateLock&) = delete;
    ServerStateLock& operator=(const ServerStateLock&) = delete;

  private:
    int fd_ = -1;
};

// Held as a member of the fixture of a test that changes or relies on a stand-in's server-wide state
// (the gate document, the faults of shared paths, the lists every player sees), so that it is built
// before the fixture's SetUp: it takes one of the private stand-ins that the fixture started for such
// tests, alone (a file lock beside the state file, since tests run in processes of their own), and the
// test talks to that one. Such tests run side by side, each on its own stand-in, instead of taking turns
// on the shared one. With no private stand-in it takes the shared one's ServerStateLock instead.
class OwnServer {
  public:
    OwnServer() {
        // a second one in the same process (a fixture's member beside its base's) shares the one held:
        // flock locks belong to the open file, so taking the held stand-in's lock again through a new
        // one would wait on this process itself, for good
        if (Depth()++ > 0) return;
        const size_t count = DevServer::All().size() - 1;
        if (count == 0) {
            shared_ = std::make_unique<ServerStateLock>();
            return;
        }
        // a free one if there is one, from a place of this process's own; else wait for that first one
        const size_t first = static_cast<size_t>(::getpid()) % count;
        for (size_t k = 0; k < count && fd_ < 0; ++k) Take(1 + (first + k) % count, LOCK_EX | LOCK_NB);
        if (fd_ < 0) Take(1 + first, LOCK_EX);
    }
    ~OwnServer() {
        --Depth();
        if (fd_ < 0) return;
        DevServer::Use(0);
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
    OwnServer(const OwnServer&) = delete;
    OwnServer& operator=(const OwnServer&) = delete;

  private:
    static int& Depth() {
        static int depth = 0;
        return depth;
    }
    void Take(size_t index, int how) {
        const std::string path = std::string(DevServer::EnvFile()) + ".lock." + std::to_string(index);
        const int fd = ::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
        if (fd < 0) return;
        if (::flock(fd, how) != 0) {
            ::close(fd);
            return;
        }
        fd_ = fd;
        DevServer::Use(index);
    }

    int fd_ = -1;
    std::unique_ptr<ServerStateLock> shared_;
};

// The name of the active scene, "" when none.
inline std::string ActiveSceneName() {
    platform::Scene* scene = platform::SceneManager::GetActiveScene();
    return scene ? scene->name() : "";
}

}  // namespace glix::integration
