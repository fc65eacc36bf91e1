// The HTTP client's cost per request against libcurl's own: 1,000 sequential small POSTs of the API frame
// to the stand-in server, once through platform::HttpClient polled in a loop without frame pacing (one poll
// per loop turn, as the engine polls once per frame), once through one reused libcurl easy handle. It prints
// both per-request times, the loop's turns per second and the ratio, and fails when the ratio reaches 1.5.
//
//   http_bench                      starts `node devserver --port 0` from the source tree and stops it after
//   GLIX_DEVSERVER_PORT=N http_bench   uses a stand-in server already listening on 127.0.0.1:N
#include <curl/curl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRequests = 1000;
constexpr int kWarmUp = 100;
constexpr int kRounds = 3;
constexpr double kLimit = 1.5;

// The stand-in server, started for the run unless one is named.
struct Server {
    pid_t pid = -1;
    int port = 0;

    bool Start() {
        if (const char* port_text = std::getenv("GLIX_DEVSERVER_PORT")) {
            port = std::atoi(port_text);
            return port > 0;
        }
        int fds[2];
        if (pipe(fds) != 0) return false;
        pid = fork();
        if (pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            std::string dir = std::string(GLIX_SOURCE_DIR) + "/devserver";
            execlp("node", "node", dir.c_str(), "--port", "0", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        FILE* out = fdopen(fds[0], "r");
        char line[256];
        // "devserver listening on http://127.0.0.1:PORT"
        while (out && std::fgets(line, sizeof line, out)) {
            if (std::sscanf(line, "devserver listening on http://127.0.0.1:%d", &port) == 1) break;
        }
        if (out) std::fclose(out);
        return port > 0;
    }

    ~Server() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

std::vector<uint8_t> Frame() {
    return nlohmann::json::to_msgpack(nlohmann::json(nlohmann::json{{"refreshToken", "bench"}}.dump()));
}

struct Run {
    double seconds = 0;
    long turns = 0;  // loop turns (polls) of the polled client
    int failures = 0;
};

Run ThroughPolledClient(platform::HttpClient& client, const std::string& url, const std::vector<uint8_t>& body,
                        int count) {
    Run run;
    auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
        auto request = platform::HttpRequest::Post(url, body);
        request->SetRequestHeader("Authorization", "Bearer bench");
        request->SetRequestHeader("compression", "true");
        request->SetTimeout(90);
        request->Send(client);
        while (!request->isDone()) {
            client.Poll();
            ++run.turns;
        }
        if (request->responseCode() != 200) ++run.failures;
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return run;
}

size_t Discard(char*, size_t size, size_t count, void* sink) {
    static_cast<std::string*>(sink)->clear();
    return size * count;
}

Run ThroughEasyHandle(CURL* easy, int count) {
    Run run;
    auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
        long status = 0;
        if (curl_easy_perform(easy) != CURLE_OK) ++run.failures;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (status != 200) ++run.failures;
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return run;
}

}  // namespace

int main() {
    Server server;
    if (!server.Start()) {
        std::fprintf(stderr, "http_bench: no stand-in server (node devserver did not start)\n");
        return 2;
    }
    std::string url = "http://127.0.0.1:" + std::to_string(server.port) + "/api/auth/refresh?d=1";
    std::vector<uint8_t> body = Frame();

    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURL* easy = curl_easy_init();
    std::string sink;
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Authorization: Bearer bench");
    headers = curl_slist_append(headers, "compression: true");
    headers = curl_slist_append(headers, "Content-Type: application/octet-stream");
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, reinterpret_cast<const char*>(body.data()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, 90000L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);

    platform::HttpClient client;
    ThroughEasyHandle(easy, kWarmUp);
    ThroughPolledClient(client, url, body, kWarmUp);

    Run bestEasy, bestPolled;
    bestEasy.seconds = bestPolled.seconds = 1e9;
    int failures = 0;
    for (int round = 0; round < kRounds; ++round) {
        Run e = ThroughEasyHandle(easy, kRequests);
        Run p = ThroughPolledClient(client, url, body, kRequests);
        failures += e.failures + p.failures;
        if (e.seconds < bestEasy.seconds) bestEasy = e;
        if (p.seconds < bestPolled.seconds) bestPolled = p;
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);

    double easyUs = bestEasy.seconds * 1e6 / kRequests;
    double polledUs = bestPolled.seconds * 1e6 / kRequests;
    double ratio = polledUs / easyUs;
    std::printf("%d sequential POSTs of %zu bytes to the stand-in server, best of %d rounds\n", kRequests, body.size(),
                kRounds);
    std::printf("  libcurl easy handle     %8.1f us per request\n", easyUs);
    std::printf("  polled HttpClient       %8.1f us per request (%.0f loop turns per second)\n", polledUs,
                bestPolled.turns / bestPolled.seconds);
    std::printf("  ratio                   %8.2f (limit %.1f)%s\n", ratio, kLimit,
                failures ? "  [some requests failed]" : "");
    return (ratio < kLimit && failures == 0) ? 0 : 1;
}
