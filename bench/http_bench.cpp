// The HTTP client's cost per request against libcurl's own. Both send the same 1,000 sequential small
// POSTs of the API frame to a loopback server of this program (a few microseconds per answer, so that
// the server's time does not hide the clients'), and both are driven the same way: the request is put on
// the wire when it is sent, then one poll per loop turn (as the engine polls once per frame) until it is
// done. The floor is libcurl's multi interface with one reused easy handle; the client is
// platform::HttpClient with platform::HttpRequest. Each round measures both; it prints the median times
// and the median of the rounds' ratios, and fails when that reaches 1.5.
//
//   build/release/bench/http_bench
#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchSummary.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"

namespace {

using BenchClock = std::chrono::steady_clock;
using glix::bench::Median;

constexpr int kRequests = 1000;
constexpr int kWarmUp = 200;
constexpr int kRounds = 9;
constexpr double kLimit = 1.5;

// A keep-alive HTTP/1.1 server on 127.0.0.1 that answers every request with the same small body, one
// thread per connection. It serves until the program ends.
class LoopbackServer {
  public:
    bool Start(std::string answerBody) {
        answer_ = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                  std::to_string(answerBody.size()) + "\r\n\r\n" + answerBody;
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        if (listener_ < 0) return false;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return false;
        if (listen(listener_, 16) != 0) return false;
        socklen_t length = sizeof address;
        if (getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) return false;
        port_ = ntohs(address.sin_port);
        std::thread([this] { AcceptLoop(); }).detach();
        return true;
    }
    int port() const { return port_; }

  private:
    void AcceptLoop() {
        for (;;) {
            int connection = accept(listener_, nullptr, nullptr);
            if (connection < 0) return;
            int one = 1;
            setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            std::thread([this, connection] { Serve(connection); }).detach();
        }
    }

    // Reads requests (head, then as many body bytes as Content-Length says) and answers each.
    void Serve(int connection) {
        std::string in;
        char chunk[16384];
        for (;;) {
            size_t headEnd;
            while ((headEnd = in.find("\r\n\r\n")) == std::string::npos) {
                ssize_t n = read(connection, chunk, sizeof chunk);
                if (n <= 0) return Close(connection);
                in.append(chunk, static_cast<size_t>(n));
            }
            size_t bodyLength = ContentLength(in.substr(0, headEnd));
            size_t total = headEnd + 4 + bodyLength;
            while (in.size() < total) {
                ssize_t n = read(connection, chunk, sizeof chunk);
                if (n <= 0) return Close(connection);
                in.append(chunk, static_cast<size_t>(n));
            }
            in.erase(0, total);
            if (write(connection, answer_.data(), answer_.size()) != static_cast<ssize_t>(answer_.size()))
                return Close(connection);
        }
    }

    static size_t ContentLength(const std::string& head) {
        std::string lower = head;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        size_t at = lower.find("\r\ncontent-length:");
        if (at == std::string::npos) return 0;
        return static_cast<size_t>(std::strtoull(lower.c_str() + at + 17, nullptr, 10));
    }

    static void Close(int connection) { close(connection); }

    int listener_ = -1;
    int port_ = 0;
    std::string answer_;
};

std::vector<uint8_t> RequestFrame() {
    return nlohmann::json::to_msgpack(nlohmann::json(nlohmann::json{{"refreshToken", "bench"}}.dump()));
}

std::string AnswerBody() {
    auto bytes = nlohmann::json::to_msgpack(nlohmann::json{
        {"code", 0}, {"data", {{"accessToken", std::string(48, 'a')}, {"expiresIn", 3600}}}});
    return std::string(bytes.begin(), bytes.end());
}

struct Run {
    double seconds = 0;
    long turns = 0;  // loop turns (polls)
    int failures = 0;
};

Run ThroughHttpClient(platform::HttpClient& client, const std::string& url, const std::vector<uint8_t>& body,
                      int count) {
    Run run;
    auto start = BenchClock::now();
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
    run.seconds = std::chrono::duration<double>(BenchClock::now() - start).count();
    return run;
}

size_t CollectBody(char* data, size_t size, size_t count, void* sink) {
    static_cast<std::string*>(sink)->append(data, size * count);
    return size * count;
}

// libcurl's multi interface with one easy handle, re-added for every request (the multi handle keeps the
// connection): one perform when it is added, then one perform and a look at the finished transfers per
// loop turn.
struct CurlMultiFloor {
    CURLM* multi = curl_multi_init();
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::string sink;

    CurlMultiFloor(const std::string& url, const std::vector<uint8_t>& body) {
        headers = curl_slist_append(headers, "Authorization: Bearer bench");
        headers = curl_slist_append(headers, "compression: true");
        headers = curl_slist_append(headers, "Content-Type: application/octet-stream");
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, reinterpret_cast<const char*>(body.data()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, 90000L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CollectBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    }
    ~CurlMultiFloor() {
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }

    Run Requests(int count) {
        Run run;
        auto start = BenchClock::now();
        for (int i = 0; i < count; ++i) {
            sink.clear();
            curl_multi_add_handle(multi, easy);
            int running = 0;
            curl_multi_perform(multi, &running);
            bool done = false;
            while (!done) {
                curl_multi_perform(multi, &running);
                ++run.turns;
                int left = 0;
                while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                    if (message->msg != CURLMSG_DONE) continue;
                    long status = 0;
                    curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
                    if (message->data.result != CURLE_OK || status != 200) ++run.failures;
                    done = true;
                }
            }
            curl_multi_remove_handle(multi, easy);
        }
        run.seconds = std::chrono::duration<double>(BenchClock::now() - start).count();
        return run;
    }
};

}  // namespace

int main() {
    LoopbackServer server;
    if (!server.Start(AnswerBody())) {
        std::fprintf(stderr, "http_bench: the loopback server could not listen\n");
        return 2;
    }
    std::string url = "http://127.0.0.1:" + std::to_string(server.port()) + "/api/auth/refresh?d=1";
    std::vector<uint8_t> body = RequestFrame();

    curl_global_init(CURL_GLOBAL_DEFAULT);
    int failures = 0;
    bool fastEnough = false;
    {
        CurlMultiFloor floor(url, body);
        platform::HttpClient client;
        failures += floor.Requests(kWarmUp).failures;
        failures += ThroughHttpClient(client, url, body, kWarmUp).failures;

        std::vector<double> floorUs, clientUs, ratios, clientTurns;
        for (int round = 0; round < kRounds; ++round) {
            // The order alternates, so that neither side always runs on a warmer machine.
            Run f, c;
            if (round % 2) {
                c = ThroughHttpClient(client, url, body, kRequests);
                f = floor.Requests(kRequests);
            } else {
                f = floor.Requests(kRequests);
                c = ThroughHttpClient(client, url, body, kRequests);
            }
            failures += f.failures + c.failures;
            floorUs.push_back(f.seconds * 1e6 / kRequests);
            clientUs.push_back(c.seconds * 1e6 / kRequests);
            ratios.push_back(c.seconds / f.seconds);
            clientTurns.push_back(static_cast<double>(c.turns) / kRequests);
        }
        double ratio = Median(ratios);
        std::printf("%d sequential POSTs of %zu bytes to a loopback server, %d rounds (medians)\n", kRequests,
                    body.size(), kRounds);
        std::printf("  libcurl multi, one easy handle  %8.1f us per request\n", Median(floorUs));
        std::printf("  polled HttpClient               %8.1f us per request (%.1f polls per request)\n",
                    Median(clientUs), Median(clientTurns));
        std::printf("  HttpClient / libcurl = %.2f (at most %.1f wanted): %s%s\n", ratio, kLimit,
                    ratio <= kLimit ? "ok" : "TOO SLOW", failures ? "  [some requests failed]" : "");
        fastEnough = ratio <= kLimit;
    }
    curl_global_cleanup();
    return (fastEnough && failures == 0) ? 0 : 1;
}
