/*
 * Carries one HTTP exchange from its setup to its answer, together with the header name and value
 * rules it depends on. A request starts idle, and setters work only then. Send marks it in flight
 * and hands it to a backend, which reports back through Finish, and Finish stores the answer
 * before running the done callback. Abort ends a flight through the same Finish, while Dispose
 * cancels it without any callback. The state field guards each of these steps, so a late or
 * repeated call has no effect on an exchange that has ended.
 */
#include "platform/net/HttpRequest.h"

#include "platform/net/HttpBackend.h"
#include "platform/net/HttpErrors.h"

namespace platform {

namespace {

// Works on ASCII alone and ignores the locale, so header names compare the same on every device.
// Bytes outside A to Z pass unchanged.
char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    // The view's length leaves out the literal's terminating NUL, so a NUL byte is not found and
    // is refused, as are the colon and the space.
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// Form escaping: letters, digits and "*-._" stay, a space becomes "+", every other byte "%XX".
void AppendFormEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (char ch : text) {
        // char may be signed, and a byte above 0x7F would then give a negative index into kHex. As
        // unsigned, 0xE9 splits into 14 and 9 and is written "%E9".
        auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
            c == '.' || c == '_') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
}

}  // namespace

// Two names that differ only in case are neither less nor greater, so the map treats them as one
// key. When one name is a prefix of the other, the shorter sorts first: "Accept" before
// "accept-encoding".
bool CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        char x = LowerAscii(a[i]);
        char y = LowerAscii(b[i]);
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    return a.size() < b.size();
}

bool IsValidHeaderName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        if (!IsTokenChar(c)) return false;
    }
    return true;
}

// An empty value passes, unlike an empty name.
bool IsValidHeaderValue(std::string_view value) {
    for (char c : value) {
        if (c == '\r' || c == '\n' || c == '\0') return false;
    }
    return true;
}

// ---- construction ----

HttpRequest::HttpRequest(std::string method, std::string url) : method_(std::move(method)), url_(std::move(url)) {}

HttpRequest::~HttpRequest() {
    Dispose();
}

std::unique_ptr<HttpRequest> HttpRequest::Get(std::string url) {
    return std::make_unique<HttpRequest>("GET", std::move(url));
}

std::unique_ptr<HttpRequest> HttpRequest::Head(std::string url) {
    return std::make_unique<HttpRequest>("HEAD", std::move(url));
}

std::unique_ptr<HttpRequest> HttpRequest::Post(std::string url, std::vector<uint8_t> body) {
    auto request = std::make_unique<HttpRequest>("POST", std::move(url));
    request->SetRawBody(std::move(body));
    return request;
}

std::unique_ptr<HttpRequest> HttpRequest::PostForm(std::string url, const HttpFormFields& fields) {
    auto request = std::make_unique<HttpRequest>("POST", std::move(url));
    request->SetFormBody(fields);
    return request;
}

// ---- request ----

bool HttpRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if (isSent() || !IsValidHeaderName(name) || !IsValidHeaderValue(value)) return false;
    auto it = requestHeaders_.find(name);
    // Assigning to the existing entry would keep its old key. Erasing it first lets the new
    // spelling take over, as when "content-type" is replaced by "Content-Type".
    if (it != requestHeaders_.end()) requestHeaders_.erase(it);
    requestHeaders_.emplace(name, value);
    return true;
}

// The pointer refers into the map and dies when that header is replaced or the request is disposed
// of.
const std::string* HttpRequest::GetRequestHeader(std::string_view name) const {
    auto it = requestHeaders_.find(name);
    return it == requestHeaders_.end() ? nullptr : &it->second;
}

bool HttpRequest::SetRawBody(std::vector<uint8_t> body) {
    if (isSent()) return false;
    uploadData_ = std::move(body);
    return true;
}

bool HttpRequest::SetRawBody(std::string_view body) {
    return SetRawBody(std::vector<uint8_t>(body.begin(), body.end()));
}

bool HttpRequest::SetFormBody(const HttpFormFields& fields) {
    if (isSent()) return false;
    std::string encoded = EncodeForm(fields);
    uploadData_.assign(encoded.begin(), encoded.end());
    if (!GetRequestHeader("Content-Type")) requestHeaders_.emplace("Content-Type", "application/x-www-form-urlencoded");
    return true;
}

std::string HttpRequest::EncodeForm(const HttpFormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Each pair writes at least "=", so a non-empty string means that a pair came before, even
        // one with an empty name and value. Order and repeated names are kept.
        if (!out.empty()) out += '&';
        AppendFormEscaped(out, name);
        out += '=';
        AppendFormEscaped(out, value);
    }
    return out;
}

// ---- life cycle ----

bool HttpRequest::Send() {
    if (isSent()) return false;
    HttpBackend* backend = HttpBackend::Current();
    if (!backend) {
        FailAtOnce(http_errors::kInternal);
        return false;
    }
    return Send(*backend);
}

bool HttpRequest::Send(HttpBackend& backend) {
    if (isSent()) return false;
    // State and backend are set before Start because a backend may finish the request inside that
    // call, and Finish ignores a request that is not in flight. The done callback may then destroy
    // the request, so no member is touched after Start.
    state_ = State::InFlight;
    backend_ = &backend;
    backend.Start(*this);
    return true;
}

void HttpRequest::FailAtOnce(std::string_view error) {
    // Set directly, since Finish would ignore a request that is still idle.
    state_ = State::Done;
    answer_ = HttpAnswer{HttpResult::ConnectionError, 0, {}, {}, std::string(error)};
}

void HttpRequest::Abort() {
    if (state_ != State::InFlight) return;
    // Cancel must come before Finish, which clears backend_.
    if (backend_) backend_->Cancel(*this);
    Finish(HttpAnswer{HttpResult::ConnectionError, 0, {}, {}, std::string(http_errors::kAborted)});
}

// Can be called in any state and repeatedly, as Cancel is reached only from a flight. Afterwards
// isDone() is true although result() reads InProgress, and a late Finish is ignored.
void HttpRequest::Dispose() {
    if (state_ == State::InFlight && backend_) backend_->Cancel(*this);
    backend_ = nullptr;
    state_ = State::Disposed;
    onDone_ = nullptr;
    answer_ = HttpAnswer{HttpResult::InProgress, 0, {}, {}, {}};
    // Swapping with an empty vector gives the memory back, whereas clear() would keep the
    // capacity.
    std::vector<uint8_t>().swap(uploadData_);
    requestHeaders_.clear();
}

void HttpRequest::Finish(HttpAnswer answer, bool notify) {
    if (state_ != State::InFlight) return;
    state_ = State::Done;
    backend_ = nullptr;
    answer_ = std::move(answer);
    // A finished request must not read as still running, so a backend that left the result at
    // InProgress is recorded as a connection failure.
    if (answer_.result == HttpResult::InProgress) answer_.result = HttpResult::ConnectionError;
    // The callback may destroy this request, so it runs from a local copy and nothing touches `this` after.
    auto onDone = std::move(onDone_);
    // A moved-from std::function has an unspecified content, so it is emptied explicitly. The
    // callback is dropped even when notify is false.
    onDone_ = nullptr;
    if (notify && onDone) onDone();
}

// ---- answer ----

const std::string* HttpRequest::GetResponseHeader(std::string_view name) const {
    auto it = answer_.headers.find(name);
    return it == answer_.headers.end() ? nullptr : &it->second;
}

}  // namespace platform
