// The HTTP client against the stand-in server: static files, the API frame, scripted faults, TLS.
// Tests run in parallel against one server, so each scripts its faults on paths of its own.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "DevServer.h"
#include "IntegrationSupport.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpErrors.h"
#include "platform/net/HttpRequest.h"

namespace {

using glix::integration::DevServer;
using nlohmann::json;
using platform::HttpClient;
using platform::HttpRequest;
using platform::HttpResult;
namespace errors = platform::http_errors;

// A new fixture object, and so a new client_, is made for each test, while the server and its
// control state are shared by all of them. Nothing moves in the background on the test's side: an
// exchange advances when the client is polled, which Run does for client_.
class HttpClientTest : public ::testing::Test {
  protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so a server that did not start
    // is reported once with its own error text instead of as a row of failed requests.
    void SetUp() override {
        ASSERT_TRUE(server().ok()) << server().error;
        client_.SetCaFile(server().caFile);
    }

    static const DevServer& server() { return DevServer::Get(); }

    // Polls until the request ends; a wall-clock bound keeps a hung exchange from hanging the test.
    void Run(HttpRequest& request, std::chrono::seconds limit = std::chrono::seconds(20)) {
        // A request that is already in flight is just waited for, so a test may send several
        // requests first and then call Run on them one after another.
        if (!request.isSent()) {
            ASSERT_TRUE(request.Send(client_));
        }
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
            // Poll is given no request: it works on the client as a whole, so waiting for one
            // request also moves the others sent through client_.
            client_.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal assertion returns from Run alone. The calling test carries on with its next
        // line, so expectations after a hung exchange still execute and add their own failures.
        ASSERT_TRUE(request.isDone()) << request.url() << " did not end";
    }

    // A path of this test alone: "/api/it/<suite>.<test><suffix>".
    static std::string OwnPath(std::string_view prefix, std::string_view suffix = "") {
        return glix::integration::OwnTestPath(std::string(prefix), std::string(suffix));
    }

    // Scripting does not pass through client_, so it leaves that client's count of active requests
    // alone.
    static json Control(const std::string& path, const json& body) {
        return glix::integration::Control("POST", path, body);
    }

    // The fault is taken by value because the path is added to it; the const tables of the tests
    // stay as they are. A fault {"status": 502, "count": 2} for path P is posted as {"status":
    // 502, "count": 2, "path": P}.
    void Fault(const std::string& path, json fault) {
        fault["path"] = path;
        Control("/__control/fault", fault);
    }

    // Asks for a fresh pair of tokens; the tests read "glixToken" and "refreshToken" from the
    // reply. The default is an empty object because a default-constructed json would be sent as
    // null.
    json Session(json options = json::object()) { return Control("/__control/tokens", options); }

    // The API frame: the body is one MessagePack string holding the JSON text.
    static std::vector<uint8_t> Frame(const json& body) { return json::to_msgpack(json(body.dump())); }

    // Builds the request without sending it, so a test can still add headers or a time-out before
    // Run. The number d goes into the query, hence path must not carry a query of its own. A body
    // written as {} becomes a json null, and Frame turns it into the string "null": the byte 0xA4
    // for a four-byte string, then the four letters. An empty token leaves the Authorization
    // header out.
    std::unique_ptr<HttpRequest> ApiPost(const std::string& path, const json& body, const std::string& token,
                                         int d = 1) {
        auto request = HttpRequest::Post(server().Url(path + "?d=" + std::to_string(d)), Frame(body));
        if (!token.empty()) request->SetRequestHeader("Authorization", "Bearer " + token);
        request->SetRequestHeader("compression", "true");
        return request;
    }

    // The flags ask for the whole input to be consumed and for no exception on bad input. A body
    // that is not MessagePack therefore yields a discarded value, whose is_object() is false;
    // looking up a key in it throws.
    static json Answer(const HttpRequest& request) { return json::from_msgpack(request.downloadedData(), true, false); }

    // Being a fixture member, it outlives the requests that a test body holds in local variables.
    HttpClient client_;
};

TEST_F(HttpClientTest, GetServesAStaticFileWithItsHeaders) {
    auto request = HttpRequest::Get(server().Url("/http-probe/probe.json"));
    Run(*request);

    EXPECT_EQ(request->result(), HttpResult::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(json::parse(request->downloadedText())["probe"], "stand-in static files");
    // Names keep the server's spelling; lookups ignore case.
    auto stored = request->responseHeaders().find("content-type");
    ASSERT_NE(stored, request->responseHeaders().end());
    EXPECT_EQ(stored->first, "Content-Type");
    const std::string* type = request->GetResponseHeader("content-type");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(*type, "application/json; charset=utf-8");
}

TEST_F(HttpClientTest, HeadAnswersTheHeadersWithoutTheBody) {
    auto get = HttpRequest::Get(server().Url("/http-probe/probe.json"));
    Run(*get);
    // The size of the GET body serves as the expected Content-Length, so the probe file can change
    // without a change here.
    auto head = HttpRequest::Head(server().Url("/http-probe/probe.json"));
    Run(*head);

    EXPECT_EQ(head->responseCode(), 200);
    EXPECT_TRUE(head->downloadedData().empty());
    ASSERT_NE(head->GetResponseHeader("Content-Length"), nullptr);
    EXPECT_EQ(*head->GetResponseHeader("Content-Length"), std::to_string(get->downloadedData().size()));
}

TEST_F(HttpClientTest, StaticPathsNeverLeaveTheStaticFolder) {
    // %2e stands for a dot and %2F for a slash. The first path hides the dots alone, the second
    // hides the slashes too, so it has no parent step until it is decoded. The third is a plain
    // missing file: all three must get the same 404.
    for (const char* path : {"/http-probe/%2e%2e/%2e%2e/%2e%2e/devserver/package.json",
                             "/%2E%2E%2F%2E%2E%2F%2E%2E%2Fdevserver%2Fpackage.json", "/http-probe/missing.json"}) {
        SCOPED_TRACE(path);
        auto request = HttpRequest::Get(server().Url(path));
        Run(*request);
        // The exchange itself completed, so this is a ProtocolError with a status, and the error
        // text is the status line. ConnectionError is kept for exchanges that give no usable
        // answer.
        EXPECT_EQ(request->result(), HttpResult::ProtocolError);
        EXPECT_EQ(request->responseCode(), 404);
        EXPECT_EQ(request->error(), "HTTP/1.1 404 Not Found");
    }
}

TEST_F(HttpClientTest, RefreshTradesTheRefreshTokenForNewTokensInTheAnswerAndItsHeaders) {
    json session = Session({{"uid", "refresher"}});
    // 17 differs from the default d of 1, so the echo checked below must come from this request.
    auto request = ApiPost("/api/auth/refresh", {{"refreshToken", session["refreshToken"]}}, "", 17);
    Run(*request);

    ASSERT_EQ(request->responseCode(), 200);
    json answer = Answer(*request);
    ASSERT_TRUE(answer.is_object()) << request->downloadedText();
    EXPECT_EQ(answer["code"], "200");
    EXPECT_EQ(answer["p"], "/api/auth/refresh");
    EXPECT_EQ(answer["d"], 17);
    ASSERT_TRUE(answer["glixToken"].is_string());
    EXPECT_NE(answer["glixToken"], session["glixToken"]);
    EXPECT_EQ(answer["expiresIn"], 3600);
    EXPECT_NE(answer["refreshToken"], session["refreshToken"]);
    ASSERT_NE(request->GetResponseHeader("glixToken"), nullptr);
    EXPECT_EQ(*request->GetResponseHeader("glixToken"), answer["glixToken"].get<std::string>());
    ASSERT_NE(request->GetResponseHeader("gameToken"), nullptr);
    EXPECT_FALSE(request->GetResponseHeader("gameToken")->empty());

    // The new account token is accepted; the used refresh token is not.
    auto withNewToken = ApiPost(OwnPath("/api/it/"), {}, answer["glixToken"]);
    Run(*withNewToken);
    EXPECT_EQ(Answer(*withNewToken)["code"], "404");
    auto again = ApiPost("/api/auth/refresh", {{"refreshToken", session["refreshToken"]}}, "");
    Run(*again);
    EXPECT_EQ(Answer(*again)["code"], "010.001");
}

TEST_F(HttpClientTest, ApiAnswersItsErrorCodesInTheAnswerMap) {
    json live = Session();
    // A lifetime of 0 gives a token that has already run out when the cases use it, without any
    // waiting.
    json expired = Session({{"expiresIn", 0}});
    struct Case {
        const char* name;
        std::string path;
        std::string token;
        std::vector<uint8_t> body;
        const char* code;
    };
    // Nothing is scripted on this path. With a valid account token it answers 404, and with a
    // missing or wrong one 401, so the code tells whether the token was accepted.
    std::string unknown = OwnPath("/api/it/");
    // The last four rows vary the frame. 0xC1 is the one byte MessagePack never uses, so decoding
    // fails at once. 0xA0 is a valid string of length zero, so it passes as a frame and ends in
    // the code for a bad refresh token instead of 400.
    const Case cases[] = {
        {"no token", unknown, "", Frame({}), "401"},
        {"expired token", unknown, expired["glixToken"], Frame({}), "401"},
        {"refresh token as bearer", unknown, live["refreshToken"], Frame({}), "401"},
        {"unknown path", unknown, live["glixToken"], Frame({}), "404"},
        {"body is not MessagePack", "/api/auth/refresh", "", {0xC1}, "400"},
        {"body is not a string", "/api/auth/refresh", "", json::to_msgpack(json(42)), "400"},
        {"string is not JSON", "/api/auth/refresh", "", json::to_msgpack(json("{no")), "400"},
        {"no body", "/api/auth/refresh", "", {0xA0}, "010.001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Posted without ApiPost, which would wrap the body in a correct frame and hide the
        // malformed ones.
        auto request = HttpRequest::Post(server().Url(c.path + "?d=9"), c.body);
        if (!c.token.empty()) request->SetRequestHeader("Authorization", "Bearer " + c.token);
        Run(*request);
        // API errors travel inside the answer map; the HTTP status stays 200 even when the code in
        // the map is 401 or 404.
        ASSERT_EQ(request->responseCode(), 200);
        json answer = Answer(*request);
        EXPECT_EQ(answer["code"], c.code);
        EXPECT_EQ(answer["p"], c.path);
        EXPECT_EQ(answer["d"], 9);
        EXPECT_TRUE(answer["message"].is_string());
        EXPECT_TRUE(answer["data"].is_object());
    }
}

TEST_F(HttpClientTest, ScriptedFaultsEndTheExchangeWithTheMatchingErrorText) {
    struct Case {
        const char* name;
        json fault;
        // Passed to SetTimeout in seconds; a value above 0 also turns on the check of the elapsed
        // time.
        int timeout;
        HttpResult result;
        int64_t status;
        std::string_view error;
        const char* answerCode;  // the code of the answer map in the body, if one is expected
    };
    const Case cases[] = {
        {"status 502", {{"status", 502}}, 0, HttpResult::ProtocolError, 502, "HTTP/1.1 502 Bad Gateway", nullptr},
        {"status 500 with an answer map",
         {{"status", 500}, {"code", "500"}},
         0,
         HttpResult::ProtocolError,
         500,
         "HTTP/1.1 500 Internal Server Error",
         "500"},
        {"feature code", {{"code", "062.023"}}, 0, HttpResult::Success, 200, "", "062.023"},
        {"delay past the time-out", {{"delayMs", 4000}}, 1, HttpResult::ConnectionError, 0, errors::kTimeout, nullptr},
        // libcurl sends a request once more when a reused connection closes without an answer.
        {"dropped connection",
         {{"drop", true}, {"count", 2}},
         0,
         HttpResult::ConnectionError,
         0,
         errors::kEmptyResponse,
         nullptr},
    };
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The index gives the cases paths ending in 0 to 4, so a fault that was not used up, such
        // as a second drop when no repeat was sent, cannot reach the next case.
        std::string path = OwnPath("/api/it/", std::to_string(i++));
        Fault(path, c.fault);
        auto request = ApiPost(path, {}, "");
        request->SetTimeout(c.timeout);
        // Taken before Run, because Run is what sends the request.
        auto started = std::chrono::steady_clock::now();
        Run(*request);
        EXPECT_EQ(request->result(), c.result);
        EXPECT_EQ(request->responseCode(), c.status);
        EXPECT_EQ(request->error(), c.error);
        // Faults without a code are not expected to carry an answer map, so their body is not
        // decoded.
        if (c.answerCode) {
            EXPECT_EQ(Answer(*request)["code"], c.answerCode);
        }
        if (c.timeout > 0) {
            auto elapsed = std::chrono::steady_clock::now() - started;
            // The time-out is 1 s, with 100 ms of slack below it. The upper bound stays under the
            // scripted delay of 4000 ms, which shows that the time-out ended the exchange and not
            // the late answer.
            EXPECT_GE(elapsed, std::chrono::milliseconds(900));
            EXPECT_LT(elapsed, std::chrono::milliseconds(3500));
        }
    }
}

TEST_F(HttpClientTest, AFaultAppliesToAsManyRequestsAsItsCountThenTheNormalAnswerReturns) {
    std::string path = OwnPath("/api/it/");
    Fault(path, {{"status", 502}, {"count", 2}});
    std::vector<int64_t> statuses;
    for (int n = 0; n < 3; ++n) {
        auto request = ApiPost(path, {}, "");
        Run(*request);
        statuses.push_back(request->responseCode());
    }
    // The closing 200 is the ordinary API answer to a request without a token: success at the HTTP
    // level, with the refusal in its map.
    EXPECT_EQ(statuses, (std::vector<int64_t>{502, 502, 200}));
}

TEST_F(HttpClientTest, RequestHeadersReachTheServerAndTheBearerTokenIsNotLogged) {
    std::string path = OwnPath("/api/it/");
    auto request = ApiPost(path, {}, "secret-token");
    request->SetRequestHeader("X-Probe", "probe value");
    request->SetRequestHeader("X-Empty", "");
    // A line break in a value would start a second header on the wire. The call returns false and
    // the header is dropped whole, so neither name may show up in the log below.
    EXPECT_FALSE(request->SetRequestHeader("X-Injected", "a\r\nX-Smuggled: 1"));
    Run(*request);

    // The log is filtered by the test's own path, and this GET goes to a different one, so exactly
    // one entry is expected.
    auto log = HttpRequest::Get(server().Url("/__control/requests?path=" + path));
    Run(*log);
    json seen = json::parse(log->downloadedText());
    ASSERT_EQ(seen.size(), 1u) << seen.dump();
    const json& headers = seen[0]["headers"];
    EXPECT_EQ(seen[0]["method"], "POST");
    // Query values are logged as text, hence "1" and not the number 1.
    EXPECT_EQ(seen[0]["query"]["d"], "1");
    EXPECT_EQ(headers["X-Probe"], "probe value");
    EXPECT_EQ(headers["X-Empty"], "");
    EXPECT_EQ(headers["compression"], "true");
    // Neither ApiPost nor this test sets the type; it comes with HttpRequest::Post.
    EXPECT_EQ(headers["Content-Type"], "application/octet-stream");
    EXPECT_EQ(headers["Authorization"], "(redacted)");
    EXPECT_FALSE(headers.contains("X-Smuggled"));
    EXPECT_FALSE(headers.contains("X-Injected"));
}

TEST_F(HttpClientTest, TlsVerifiesTheAuthorityAndTheHostName) {
    struct Case {
        const char* name;
        std::string host;
        bool trustTestAuthority;
        std::string_view error;
    };
    const Case cases[] = {
        {"trusted authority", "127.0.0.1", true, ""},
        {"unknown authority", "127.0.0.1", false, errors::kSslAuthority},
        {"host not named by the certificate", "localhost", true, errors::kSslCertificate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // client_ already has the test authority from SetUp, so the unknown-authority case needs a
        // client without it. Run polls client_, which is why its loop is repeated here. The client
        // is declared before the request and is thus destroyed after it.
        HttpClient client;
        if (c.trustTestAuthority) client.SetCaFile(server().caFile);
        auto request = HttpRequest::Get(server().TlsUrl("/http-probe/probe.json", c.host));
        ASSERT_TRUE(request->Send(client));
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(request->isDone());
        EXPECT_EQ(request->error(), c.error);
        // A failed handshake ends before any HTTP is spoken, so there is no status to report.
        EXPECT_EQ(request->responseCode(), c.error.empty() ? 200 : 0);
    }
}

TEST_F(HttpClientTest, ARefusedConnectionIsReportedAsUnableToConnect) {
    // A port that was free a moment ago and that nobody listens on.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    // The zeroed address asks for port 0, which lets the system pick a free port; getsockname then
    // tells which one. The socket is never put into listening state.
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    int port = ntohs(address.sin_port);
    ::close(fd);

    auto request = HttpRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/");
    Run(*request);
    EXPECT_EQ(request->result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_EQ(request->error(), errors::kCannotConnect);
}

TEST_F(HttpClientTest, AnAnswerLongerThanTheLimitFails) {
    auto request = HttpRequest::Get(server().Url("/http-probe/probe.json"));
    // The probe file is longer than 8 bytes, since its "probe" value alone has 21 characters.
    // Passing the limit counts as a ConnectionError although the server did answer, and no partial
    // body is left behind.
    request->SetMaxResponseBytes(8);
    Run(*request);
    EXPECT_EQ(request->result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->error(), errors::kReceiveBody);
    EXPECT_TRUE(request->downloadedData().empty());
}

TEST_F(HttpClientTest, RequestsRunSideBySideAndOneDestroyedInFlightLeavesTheOthersRunning) {
    std::string slow = OwnPath("/api/it/", ".slow");
    // The count of 2 covers the abandoned request and the slow one sent last. A delay without a
    // status ends in the normal answer, so the surviving slow request still gets 200.
    Fault(slow, {{"delayMs", 300}, {"count", 2}});
    auto abandoned = ApiPost(slow, {}, "");
    ASSERT_TRUE(abandoned->Send(client_));
    std::vector<std::unique_ptr<HttpRequest>> requests;
    for (int n = 0; n < 8; ++n) {
        requests.push_back(HttpRequest::Get(server().Url("/http-probe/probe.json")));
        ASSERT_TRUE(requests.back()->Send(client_));
    }
    requests.push_back(ApiPost(slow, {}, ""));
    ASSERT_TRUE(requests.back()->Send(client_));
    // A few polls set the exchanges going before one is destroyed. They take far less than the 300
    // ms delay, so the abandoned request is still waiting for its answer.
    for (int n = 0; n < 5; ++n) client_.Poll();
    abandoned.reset();

    for (auto& request : requests) {
        // These were sent above, so Run just polls until each is done.
        Run(*request);
        EXPECT_EQ(request->responseCode(), 200) << request->url() << ": " << request->error();
    }
    // Ten requests were sent: one abandoned, eight static and one slow. Zero shows that the
    // destroyed one was taken off the client's books as well as the nine that finished.
    EXPECT_EQ(client_.activeCount(), 0u);
}

}  // namespace
