// One HTTP exchange: the request (verb, address, headers, raw or form body, time-out) and, once it has
// ended, the answer (status, headers, body) or the client's error description.
//
//   auto request = platform::HttpRequest::Post(url, body);
//   request->SetRequestHeader("Authorization", "Bearer " + token);
//   request->SetTimeout(90);
//   request->Send();                     // hands it to the engine's HTTP client, polled once per frame
//   ... once request->isDone(): responseCode(), GetResponseHeader("glixToken"), downloadedData(), error()
//
// A request is sent once. Dispose() (or destroying the request) releases its buffers and takes it out of
// flight; both are safe at any time. Everything happens on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/DecodeError.h"
#include "platform/net/HttpHeaders.h"

namespace platform {

class HttpBackend;

// How an exchange ended.
enum class HttpResult {
    InProgress = 0,       // not sent yet, or in flight
    Success = 1,          // an answer with a status below 400 arrived
    ConnectionError = 2,  // no complete answer: the connection, the transfer or the time-out failed
    ProtocolError = 3,    // an answer with a status of 400 or more arrived (its headers and body are kept)
};

// The outcome of an exchange, as a backend reports it.
struct HttpAnswer {
    HttpResult result = HttpResult::ConnectionError;
    int64_t responseCode = 0;  // 0 when no complete answer arrived
    HttpHeaders headers;
    std::vector<uint8_t> body;
    std::string error;  // empty when the exchange succeeded
};

using HttpFormFields = std::vector<std::pair<std::string, std::string>>;

class HttpRequest {
  public:
    static constexpr int kDefaultRedirectLimit = 32;
    // An answer is read whole into memory and decoded: the decoders take no more than this either.
    static constexpr int64_t kDefaultMaxResponseBytes = static_cast<int64_t>(DecodeLimits{}.maxBytes);
    // No exchange waits for good: a request that sets no time-out of its own ends after this many seconds.
    static constexpr int kDefaultTimeoutSeconds = 90;

    HttpRequest(std::string method, std::string url);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    static std::unique_ptr<HttpRequest> Get(std::string url);
    static std::unique_ptr<HttpRequest> Head(std::string url);
    static std::unique_ptr<HttpRequest> Post(std::string url, std::vector<uint8_t> body);
    static std::unique_ptr<HttpRequest> PostForm(std::string url, const HttpFormFields& fields);

    // request (changes are refused once the request was sent)
    const std::string& method() const { return method_; }
    const std::string& url() const { return url_; }
    // Sets or replaces a header (names compare without case). Refuses names and values that could break
    // the header block (line breaks, NUL, separators in the name).
    bool SetRequestHeader(const std::string& name, const std::string& value);
    const std::string* GetRequestHeader(std::string_view name) const;
    const HttpHeaders& requestHeaders() const { return requestHeaders_; }
    bool SetRawBody(std::vector<uint8_t> body);
    bool SetRawBody(std::string_view body);
    // An "application/x-www-form-urlencoded" body; sets that content type unless one is set already.
    bool SetFormBody(const HttpFormFields& fields);
    const std::vector<uint8_t>& uploadData() const { return uploadData_; }
    // Seconds the whole exchange may take; 0 or less gives the default limit.
    void SetTimeout(int seconds) { timeout_ = seconds > 0 ? seconds : kDefaultTimeoutSeconds; }
    int timeout() const { return timeout_; }
    void SetRedirectLimit(int limit) { redirectLimit_ = limit < 0 ? 0 : limit; }
    int redirectLimit() const { return redirectLimit_; }
    // Answers with a longer body fail with "Failed to receive response body data".
    void SetMaxResponseBytes(int64_t bytes) { maxResponseBytes_ = bytes; }
    int64_t maxResponseBytes() const { return maxResponseBytes_; }
    // Called once when the exchange ends by an answer or a failure (also by Abort), never after Dispose.
    void SetOnDone(std::function<void()> onDone) { onDone_ = std::move(onDone); }

    // life cycle
    // Hands the request to the current backend (the engine's HTTP client unless a test replaced it).
    // False when it was sent before or there is no backend; the request is then done with an error.
    bool Send();
    bool Send(HttpBackend& backend);
    // Ends an exchange in flight as failed with "Request was manually aborted by local code".
    void Abort();
    // Releases the buffers and takes the request out of flight; the request is done and empty after.
    void Dispose();
    bool isSent() const { return state_ != State::Idle; }
    bool isDone() const { return state_ == State::Done || state_ == State::Disposed; }
    bool isDisposed() const { return state_ == State::Disposed; }

    // answer
    HttpResult result() const { return answer_.result; }
    int64_t responseCode() const { return answer_.responseCode; }
    const std::string& error() const { return answer_.error; }
    const HttpHeaders& responseHeaders() const { return answer_.headers; }
    const std::string* GetResponseHeader(std::string_view name) const;
    const std::vector<uint8_t>& downloadedData() const { return answer_.body; }
    std::string downloadedText() const { return std::string(answer_.body.begin(), answer_.body.end()); }

    // for backends: ends the exchange with its outcome; `notify` calls the done callback
    void Finish(HttpAnswer answer, bool notify = true);

    // "a=1&b=x+y": names and values escaped for a form body.
    static std::string EncodeForm(const HttpFormFields& fields);

  private:
    enum class State { Idle, InFlight, Done, Disposed };

    void FailAtOnce(std::string_view error);

    std::string method_;
    std::string url_;
    HttpHeaders requestHeaders_;
    std::vector<uint8_t> uploadData_;
    int timeout_ = kDefaultTimeoutSeconds;
    int redirectLimit_ = kDefaultRedirectLimit;
    int64_t maxResponseBytes_ = kDefaultMaxResponseBytes;
    std::function<void()> onDone_;

    State state_ = State::Idle;
    HttpBackend* backend_ = nullptr;  // while in flight
    HttpAnswer answer_{HttpResult::InProgress, 0, {}, {}, {}};
};

}  // namespace platform
