/*
 * Checks HttpRequest without a network: RecordingBackend takes the place of the transport, and a
 * test ends an exchange itself through Finish, Abort, Dispose or destruction. The first tests
 * cover what a request holds before it is sent, the later ones its way through Send into flight
 * and out again. Everything runs on the test's own thread, so a callback has already run when the
 * call that caused it returns.
 */
#include "platform/net/HttpRequest.h"

#include <gtest/gtest.h>

#include "platform/net/HttpBackend.h"
#include "platform/net/HttpErrors.h"

namespace platform {
namespace {

// Records what it is handed; the test ends the exchanges itself.
struct RecordingBackend : HttpBackend {
    // Bare pointers that the tests count or compare but never follow, because a request may
    // already be destroyed when its entry is looked at.
    std::vector<HttpRequest*> started;
    std::vector<HttpRequest*> cancelled;
    void Start(HttpRequest& request) override { started.push_back(&request); }
    void Cancel(HttpRequest& request) override { cancelled.push_back(&request); }
};

HttpAnswer Ok(std::string body) {
    HttpAnswer answer;
    answer.result = HttpResult::Success;
    answer.responseCode = 200;
    answer.headers.emplace("glixToken", "t1");
    answer.body.assign(body.begin(), body.end());
    return answer;
}

TEST(HttpRequest, FormBodiesAreEscaped) {
    struct Case {
        const char* name;
        HttpFormFields fields;
        std::string encoded;
    };
    // Only the & and = that the encoder writes itself may stay bare: in "x y&z=w" the space
    // becomes +, & becomes %26 and = becomes %3D. Escaping goes byte by byte, so the two bytes C3
    // A9 give %C3%A9, and a line feed stays a lone %0A.
    const Case cases[] = {
        {"plain", {{"a", "1"}, {"b", "two"}}, "a=1&b=two"},
        {"space and separators", {{"q", "x y&z=w"}}, "q=x+y%26z%3Dw"},
        {"kept marks", {{"k", "*-._~"}}, "k=*-._%7E"},
        {"utf-8 and line break", {{"name", "\xC3\xA9\n"}}, "name=%C3%A9%0A"},
        {"empty value", {{"e", ""}}, "e="},
        {"none", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = HttpRequest::PostForm("http://127.0.0.1/form", c.fields);
        EXPECT_EQ(std::string(request->uploadData().begin(), request->uploadData().end()), c.encoded);
        ASSERT_NE(request->GetRequestHeader("content-type"), nullptr);
        EXPECT_EQ(*request->GetRequestHeader("Content-Type"), "application/x-www-form-urlencoded");
    }

    HttpRequest typed("POST", "http://127.0.0.1/form");
    typed.SetRequestHeader("content-type", "application/json");
    typed.SetFormBody({{"a", "1"}});
    EXPECT_EQ(*typed.GetRequestHeader("Content-Type"), "application/json");
}

TEST(HttpRequest, HeadersIgnoreCaseAndRefuseWhatWouldBreakTheHeaderBlock) {
    HttpRequest request("GET", "http://127.0.0.1/");
    EXPECT_TRUE(request.SetRequestHeader("Authorization", "Bearer a"));
    EXPECT_TRUE(request.SetRequestHeader("authorization", "Bearer b"));
    // The second call replaces the first although the case differs. The stored name must read
    // "authorization" too, which assigning to the value under the existing map key would not
    // achieve.
    ASSERT_EQ(request.requestHeaders().size(), 1u);
    EXPECT_EQ(request.requestHeaders().begin()->first, "authorization");
    EXPECT_EQ(*request.GetRequestHeader("AUTHORIZATION"), "Bearer b");

    struct Case {
        const char* name;
        std::string header;
        std::string value;
    };
    // A line break would end the field and let the rest pass as a header of its own, here X-B. The
    // NUL case gives the length 3 because a plain C string would stop at the NUL and leave the
    // valid value "1"; its literal is split because \0 followed by 2 would be read as one octal
    // escape.
    const Case refused[] = {
        {"line break in value", "X-A", "1\r\nX-B: 2"},
        {"bare line feed", "X-A", "1\nX-B: 2"},
        {"NUL in value", "X-A",
         std::string("1\0"
                     "2",
                     3)},
        {"colon in name", "X-A: 1\r\nX-B", "2"},
        {"space in name", "X A", "1"},
        {"empty name", "", "1"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(request.SetRequestHeader(c.header, c.value));
    }
    EXPECT_EQ(request.requestHeaders().size(), 1u);
}

TEST(HttpRequest, AnswersAreCappedWhereTheDecodersStop) {
    // An answer the decoders would refuse for its size is not read whole into memory first.
    HttpRequest request("GET", "http://127.0.0.1/");
    // The first check ties the cap to the decoders' limit, the second pins the number, 64 << 20 =
    // 67108864 bytes, so a change of the shared limit shows up here.
    EXPECT_EQ(request.maxResponseBytes(), static_cast<int64_t>(DecodeLimits{}.maxBytes));
    EXPECT_EQ(request.maxResponseBytes(), int64_t{64} << 20);
}

TEST(HttpRequest, EveryRequestHasATimeLimitUnlessItSetsItsOwn) {
    struct Case {
        const char* name;
        std::unique_ptr<HttpRequest> request;
        int set;  // 0: not set; -1: set to 0
        int limit;
    };
    Case cases[] = {
        {"a GET left as made", HttpRequest::Get("http://127.0.0.1/x"), 0, HttpRequest::kDefaultTimeoutSeconds},
        {"a POST left as made", HttpRequest::Post("http://127.0.0.1/x", {1}), 0, HttpRequest::kDefaultTimeoutSeconds},
        {"a form POST left as made", HttpRequest::PostForm("http://127.0.0.1/x", {{"a", "1"}}), 0,
         HttpRequest::kDefaultTimeoutSeconds},
        {"a HEAD set to 0", HttpRequest::Head("http://127.0.0.1/x"), -1, HttpRequest::kDefaultTimeoutSeconds},
        {"a GET set below 0", HttpRequest::Get("http://127.0.0.1/x"), -7, HttpRequest::kDefaultTimeoutSeconds},
        {"a GET of its own limit", HttpRequest::Get("http://127.0.0.1/x"), 5, 5},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.set == -1)
            c.request->SetTimeout(0);
        else if (c.set != 0)
            c.request->SetTimeout(c.set);
        EXPECT_EQ(c.request->timeout(), c.limit);
    }
    // The rows compare with the constant itself and would still pass if it were 0, so its sign is
    // checked apart.
    EXPECT_GT(HttpRequest::kDefaultTimeoutSeconds, 0);
}

TEST(HttpRequest, IsSentOnceAndFrozenWhileInFlight) {
    // Declared before the request and so destroyed after it: the request is still in flight at the
    // end of the test, and its destructor calls Cancel on this backend.
    RecordingBackend backend;
    auto request = HttpRequest::Post("http://127.0.0.1/x", {1, 2, 3});
    EXPECT_TRUE(request->Send(backend));
    EXPECT_FALSE(request->Send(backend));
    EXPECT_EQ(backend.started.size(), 1u);
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->result(), HttpResult::InProgress);
    EXPECT_FALSE(request->SetRequestHeader("X-Late", "1"));
    EXPECT_FALSE(request->SetRawBody(std::string_view("late")));
    EXPECT_EQ(request->uploadData(), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(HttpRequest, FinishDeliversTheAnswerAndCallsBackOnceEvenWhenTheCallbackDestroysTheRequest) {
    RecordingBackend backend;
    auto request = HttpRequest::Get("http://127.0.0.1/x");
    int calls = 0;
    std::string seen;
    HttpRequest* raw = request.get();
    request->SetOnDone([&] {
        ++calls;
        seen = raw->downloadedText() + "/" + *raw->GetResponseHeader("GLIXTOKEN");
        // Destroys the request while its Finish is still on the stack, so Finish may touch no
        // member after the callback.
        request.reset();
    });
    request->Send(backend);
    raw->Finish(Ok("body"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, "body/t1");
    EXPECT_EQ(request, nullptr);
    // The exchange was over before the request was destroyed, so the destructor has nothing to
    // cancel.
    EXPECT_TRUE(backend.cancelled.empty());
}

TEST(HttpRequest, AbortDisposeAndDestructionTakeTheRequestOutOfFlight) {
    struct Case {
        const char* name;
        std::function<void(std::unique_ptr<HttpRequest>&)> end;
        int callbacks;
        std::string_view error;
    };
    // Each way reaches the backend's Cancel once, but only Abort runs the callback; Dispose and
    // destruction end silently.
    const Case cases[] = {
        {"abort", [](auto& r) { r->Abort(); }, 1, http_errors::kAborted},
        {"dispose", [](auto& r) { r->Dispose(); }, 0, ""},
        {"destruction", [](auto& r) { r.reset(); }, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingBackend backend;
        auto request = HttpRequest::Post("http://127.0.0.1/x", {1, 2, 3});
        HttpRequest* raw = request.get();
        int callbacks = 0;
        request->SetOnDone([&] { ++callbacks; });
        request->Send(backend);
        c.end(request);
        ASSERT_EQ(backend.cancelled.size(), 1u);
        EXPECT_EQ(backend.cancelled[0], raw);
        EXPECT_EQ(callbacks, c.callbacks);
        if (request) {
            EXPECT_TRUE(request->isDone());
            EXPECT_EQ(request->error(), c.error);
            EXPECT_EQ(request->responseCode(), 0);
            // A late answer from the backend changes nothing.
            request->Finish(Ok("late"));
            EXPECT_EQ(callbacks, c.callbacks);
            EXPECT_TRUE(request->downloadedData().empty());
        }
    }

    RecordingBackend backend;
    auto disposed = HttpRequest::Post("http://127.0.0.1/x", {1, 2, 3});
    disposed->SetRequestHeader("X-A", "1");
    disposed->Dispose();
    EXPECT_TRUE(disposed->isDisposed());
    EXPECT_TRUE(disposed->uploadData().empty());
    EXPECT_TRUE(disposed->requestHeaders().empty());
    EXPECT_FALSE(disposed->Send(backend));
    EXPECT_TRUE(backend.started.empty());
}

TEST(HttpRequest, SendGoesToTheInstalledBackendAndFailsAtOnceWithoutOne) {
    RecordingBackend backend;
    HttpBackend* previous = HttpBackend::Install(&backend);
    HttpRequest request("GET", "http://127.0.0.1/x");
    EXPECT_TRUE(request.Send());
    EXPECT_EQ(backend.started.size(), 1u);
    request.Finish(Ok("ok"));
    // The installed backend is a local of this test, so the previous one has to go back before it
    // is destroyed.
    HttpBackend::Install(previous);

    // With another backend installed the orphan would really be started there. Here a false from
    // Send comes with a finished request whose error can be read at once, unlike the false of a
    // second Send, which leaves the running exchange alone.
    if (HttpBackend::Current() == nullptr) {
        HttpRequest orphan("GET", "http://127.0.0.1/x");
        EXPECT_FALSE(orphan.Send());
        EXPECT_TRUE(orphan.isDone());
        EXPECT_EQ(orphan.result(), HttpResult::ConnectionError);
        EXPECT_EQ(orphan.error(), http_errors::kInternal);
    }
}

}  // namespace
}  // namespace platform
