#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/net/HttpErrors.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/Reachability.h"

namespace platform {

namespace {

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string ReadFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    if (!ok) return {};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The system's authority bundle as libcurl was built to find it.
std::string SystemCaBundle() {
    std::string text;
    CURL* probe = curl_easy_init();
    if (!probe) return text;
    char* path = nullptr;
    if (curl_easy_getinfo(probe, CURLINFO_CAINFO, &path) == CURLE_OK && path) {
        bool ok = false;
        text = ReadFile(path, ok);
    }
    curl_easy_cleanup(probe);
    return text;
}

bool IsVerb(const std::string& method) {
    if (method.empty()) return false;
    for (char c : method) {
        if (c < 'A' || c > 'Z') return false;
    }
    return true;
}

bool SameName(std::string_view a, std::string_view b) {
    CaseInsensitiveLess less;
    return !less(a, b) && !less(b, a);
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

// One exchange on the wire: the easy handle and what has arrived so far.
struct Transfer {
    HttpRequest* request = nullptr;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpHeaders headers;
    std::string reason;
    std::vector<uint8_t> body;
    int64_t maxBody = 0;

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        size_t bytes = size * count;
        if (static_cast<int64_t>(self->body.size() + bytes) > self->maxBody) return 0;  // too long: fail
        self->body.insert(self->body.end(), data, data + bytes);
        return bytes;
    }

    // Header lines arrive one by one; a status line starts the headers of a new answer (after a redirect
    // or an interim answer), so only the final answer's headers are kept.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        size_t bytes = size * count;
        std::string_view line(data, bytes);
        if (line.rfind("HTTP/", 0) == 0) {
            self->headers.clear();
            self->reason.clear();
            size_t code = line.find(' ');
            size_t reason = code == std::string_view::npos ? code : line.find(' ', code + 1);
            if (reason != std::string_view::npos) self->reason = std::string(Trim(line.substr(reason + 1)));
            return bytes;
        }
        size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0) return bytes;
        std::string name(Trim(line.substr(0, colon)));
        std::string value(Trim(line.substr(colon + 1)));
        // A value holding a line break or NUL is refused as if it had not come: stored (a token, say) it
        // could neither be sent again nor trusted.
        if (!IsValidHeaderValue(value)) return bytes;
        auto it = self->headers.find(name);
        if (it != self->headers.end()) {
            it->second = std::move(value);
        } else {
            self->headers.emplace(std::move(name), std::move(value));
        }
        return bytes;
    }
};

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::string caFile;
    std::string caBundle;  // the system's authorities and the added file, when that file could be read
    bool caFileReadable = true;
    std::unordered_map<HttpRequest*, std::unique_ptr<Transfer>> transfers;
    std::vector<HttpRequest*> refused;    // ended before reaching the wire, finished at the next poll
    std::vector<HttpRequest*> finishing;  // being finished by Poll; a cancelled one turns null
    bool polling = false;

    bool Configure(Transfer& transfer, const HttpRequest& request);
    HttpAnswer Outcome(Transfer& transfer, CURLcode code);
};

bool HttpClient::Impl::Configure(Transfer& transfer, const HttpRequest& request) {
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_URL, request.url().c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Only the web's protocols: an address taken from data never reads a local file or talks to other services.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.redirectLimit() > 0 ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(request.redirectLimit()));
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    // TLS 1.2 at least, whatever older versions the system's policy would still allow.
    curl_easy_setopt(easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    if (request.timeout() > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout()) * 1000L);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxResponseBytes()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    transfer.maxBody = request.maxResponseBytes();

    if (!caFile.empty()) {
        if (caFileReadable) {
            curl_blob blob{caBundle.data(), caBundle.size(), CURL_BLOB_COPY};
            curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
        } else {
            curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());  // fails the transfer with a CA error
        }
    }

    const std::string& method = request.method();
    const auto& body = request.uploadData();
    bool sendsBody = false;
    if (method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (method == "POST") {
        sendsBody = true;
    } else if (IsVerb(method)) {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
        sendsBody = !body.empty();
    } else {
        return false;
    }
    if (sendsBody) {
        // The body stays in the request, which keeps it unchanged while the request is in flight.
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.empty() ? "" : reinterpret_cast<const char*>(body.data()));
    }

    bool hasContentType = false;
    bool hasExpect = false;
    for (const auto& [name, value] : request.requestHeaders()) {
        std::string line = name;
        // libcurl sends "Name;" as a header with an empty value ("Name:" would remove it).
        line += value.empty() ? ";" : ": " + value;
        transfer.headerList = curl_slist_append(transfer.headerList, line.c_str());
        if (SameName(name, "Content-Type")) hasContentType = true;
        if (SameName(name, "Expect")) hasExpect = true;
    }
    if (sendsBody && !hasContentType)
        transfer.headerList = curl_slist_append(transfer.headerList, "Content-Type: application/octet-stream");
    // A body goes out with the request at once, without waiting for a "100 Continue" first.
    if (!hasExpect) transfer.headerList = curl_slist_append(transfer.headerList, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList);
    return true;
}

HttpAnswer HttpClient::Impl::Outcome(Transfer& transfer, CURLcode code) {
    HttpAnswer answer;
    if (code != CURLE_OK) {
        long verify = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_SSL_VERIFYRESULT, &verify);
        answer.result = HttpResult::ConnectionError;
        answer.error = std::string(http_errors::DescribeTransferFailure(code, verify));
        return answer;
    }
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    answer.responseCode = status;
    answer.headers = std::move(transfer.headers);
    answer.body = std::move(transfer.body);
    if (status >= 400) {
        answer.result = HttpResult::ProtocolError;
        answer.error = http_errors::DescribeStatus(status, transfer.reason);
    } else {
        answer.result = HttpResult::Success;
    }
    return answer;
}

// ---- life cycle ----

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    InitCurlOnce();
    impl_->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Requests still in flight end as aborted, without their callbacks: their owners are going away too.
    HttpAnswer aborted{HttpResult::ConnectionError, 0, {}, {}, std::string(http_errors::kAborted)};
    auto transfers = std::move(impl_->transfers);
    for (auto& [request, transfer] : transfers) {
        curl_multi_remove_handle(impl_->multi, transfer->easy);
        request->Finish(aborted, false);
    }
    transfers.clear();
    for (HttpRequest* request : impl_->refused) request->Finish(aborted, false);
    curl_multi_cleanup(impl_->multi);
}

// ---- settings ----

void HttpClient::SetCaFile(std::string path) {
    impl_->caFile = std::move(path);
    impl_->caBundle.clear();
    impl_->caFileReadable = true;
    if (impl_->caFile.empty()) return;
    bool ok = false;
    std::string extra = ReadFile(impl_->caFile, ok);
    impl_->caFileReadable = ok;
    if (ok) impl_->caBundle = SystemCaBundle() + "\n" + extra;
}

const std::string& HttpClient::caFile() const {
    return impl_->caFile;
}

// ---- transfers ----

void HttpClient::Start(HttpRequest& request) {
    if (!IsNetworkReachable()) {
        impl_->refused.push_back(&request);
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = &request;
    transfer->easy = curl_easy_init();
    if (!transfer->easy) {
        request.Finish(HttpAnswer{HttpResult::ConnectionError, 0, {}, {}, std::string(http_errors::kOutOfMemory)});
        return;
    }
    if (!impl_->Configure(*transfer, request)) {
        request.Finish(HttpAnswer{HttpResult::ConnectionError, 0, {}, {}, std::string(http_errors::kUnknown)});
        return;
    }
    curl_multi_add_handle(impl_->multi, transfer->easy);
    impl_->transfers.emplace(&request, std::move(transfer));
    // Puts the request on the wire now rather than at the next poll (it never waits); what ends here is
    // collected and finished by the next poll.
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
}

void HttpClient::Cancel(HttpRequest& request) {
    auto it = impl_->transfers.find(&request);
    if (it != impl_->transfers.end()) {
        curl_multi_remove_handle(impl_->multi, it->second->easy);
        impl_->transfers.erase(it);
    }
    std::erase(impl_->refused, &request);
    for (HttpRequest*& finishing : impl_->finishing) {
        if (finishing == &request) finishing = nullptr;
    }
}

void HttpClient::Poll() {
    if (impl_->polling) return;
    if (impl_->transfers.empty() && impl_->refused.empty()) return;
    impl_->polling = true;

    std::vector<HttpAnswer> answers;
    for (HttpRequest* request : impl_->refused) {
        impl_->finishing.push_back(request);
        answers.push_back(HttpAnswer{HttpResult::ConnectionError, 0, {}, {}, std::string(http_errors::kNoNetwork)});
    }
    impl_->refused.clear();

    if (!impl_->transfers.empty()) {
        int running = 0;
        curl_multi_perform(impl_->multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            char* owner = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
            auto* transfer = reinterpret_cast<Transfer*>(owner);
            if (!transfer) continue;
            CURLcode code = message->data.result;
            answers.push_back(impl_->Outcome(*transfer, code));
            impl_->finishing.push_back(transfer->request);
            curl_multi_remove_handle(impl_->multi, transfer->easy);
            impl_->transfers.erase(transfer->request);
        }
    }

    // Callbacks may send, dispose or destroy requests, including the ones still waiting in this list.
    for (size_t i = 0; i < impl_->finishing.size(); ++i) {
        HttpRequest* request = impl_->finishing[i];
        if (!request) continue;
        impl_->finishing[i] = nullptr;
        request->Finish(std::move(answers[i]));
    }
    impl_->finishing.clear();
    impl_->polling = false;
}

void HttpClient::WaitForTraffic(int milliseconds) {
    if (impl_->transfers.empty() || !impl_->refused.empty() || milliseconds <= 0) return;
    curl_multi_poll(impl_->multi, nullptr, 0, milliseconds, nullptr);
}

size_t HttpClient::activeCount() const {
    return impl_->transfers.size() + impl_->refused.size();
}

}  // namespace platform

namespace platform {

namespace {

// The engine's client: made on first use, polled by a frame hook, destroyed with the engine's other
// extensions after its scenes (whose requests are gone by then).
struct EngineHttpClient {
    std::unique_ptr<HttpClient> client;
};

}  // namespace

HttpClient* HttpClient::ForCurrentEngine() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    auto& slot = engine->Extension<EngineHttpClient>();
    if (!slot.client) {
        slot.client = std::make_unique<HttpClient>();
        HttpClient* client = slot.client.get();
        engine->AddFrameHook([client] { client->Poll(); });
    }
    return slot.client.get();
}

}  // namespace platform
