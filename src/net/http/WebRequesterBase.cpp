#include "net/http/WebRequesterBase.h"

#include <algorithm>

#include "foundation/core/Debug.h"
#include "net/http/RpcRequesterBase.h"
#include "net/http/RpcServices.h"
#include "platform/app/Application.h"
#include "platform/assets/BundleCache.h"
#include "platform/assets/Hash128.h"
#include "platform/core/Time.h"
#include "platform/net/Reachability.h"

namespace {

// The text key of the failure dialogs: a missing network, or an answer with an error status.
std::string FailureKey(const std::string& code) {
    return code == "0" || code.empty() ? "noNetWork" : "errorMessage";
}

// The path of an address: without scheme, host and query.
std::string WebRequesterPathOf(const std::string& url) {
    size_t start = url.find("://");
    start = start == std::string::npos ? 0 : url.find('/', start + 3);
    if (start == std::string::npos) return "/";
    size_t end = url.find_first_of("?#", start);
    return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

// ---- requests ----

WebRequesterBase::Request WebRequesterBase::Build(const std::string& method, const std::string& uri,
                                                  const rpc_form::Pairs& headers) {
    auto request = std::make_shared<platform::HttpRequest>(method, uri);
    for (const auto& [name, value] : headers) {
        if (!value.empty()) request->SetRequestHeader(name, value);
    }
    return request;
}

bool WebRequesterBase::RequestPostText(const std::string& uri, const std::vector<uint8_t>& postData,
                                       const rpc_form::Pairs& headers) {
    Request request = Build("POST", uri, headers);
    request->SetRawBody(postData);
    _RequestType = RozirErazu::RequestType::Text;
    return _Request(std::move(request), TimeOut);
}

bool WebRequesterBase::RequestGetText(const std::string& uri, const rpc_form::Pairs& headers) {
    Request request = Build("GET", uri, headers);
    _RequestType = RozirErazu::RequestType::Text;
    return _Request(std::move(request), TimeOut);
}

bool WebRequesterBase::RequestText(const std::string& uri) {
    return RequestGetText(uri, {});
}

bool WebRequesterBase::RequestText(const std::string& uri, const platform::HttpFormFields& postForm,
                                   const rpc_form::Pairs& headers) {
    Request request = Build("POST", uri, headers);
    request->SetFormBody(postForm);
    request->SetRequestHeader("Content-Type", "application/json");
    _RequestType = RozirErazu::RequestType::Text;
    return _Request(std::move(request), TimeOut);
}

bool WebRequesterBase::RequestByte(const std::string& uri, const platform::HttpFormFields& postForm,
                                   const rpc_form::Pairs& headers) {
    Request request = Build("POST", uri, headers);
    request->SetFormBody(postForm);
    _RequestType = RozirErazu::RequestType::Byte;
    return _Request(std::move(request), TimeOut);
}

bool WebRequesterBase::ResendRequest(Request www) {
    if (!www) return false;
    return _Request(std::move(www), TimeOut);
}

bool WebRequesterBase::_Request(Request request, int32_t timeOut) {
    request->SetTimeout(timeOut);
    if (IsRequesting() && !Sendcontinuously) {
        request->Dispose();
        return false;
    }
    platform::Coroutine started = StartCoroutine(_Send(request));
    // A send that ended at once (dropped, or answered within the call) is not kept.
    std::erase_if(_sends, [](const platform::Coroutine& send) { return !send.isRunning(); });
    if (started.isRunning()) {
        _Coroutine = started;
        _sends.push_back(started);
    }
    return static_cast<bool>(started);
}

void WebRequesterBase::StopRequest() {
    // each stopped send releases its own request (its InFlight mark)
    std::vector<platform::Coroutine> sends;
    sends.swap(_sends);
    for (const platform::Coroutine& send : sends) StopCoroutine(send);
    _Coroutine = {};
}

// A send's request counted as out from its start until it ends; a send stopped before its end releases
// its request. A transport that sends continuously carries several at a time, and carries a request
// until the last of them ends, whichever order they end in.
class WebRequesterBase::InFlight {
  public:
    InFlight(WebRequesterBase& owner, Request request) : owner_(&owner), request_(std::move(request)) {
        ++owner_->_inFlight;
    }
    ~InFlight() {
        if (!ended_ && owner_) {
            End();
            owner_->Release(request_);
        }
    }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;
    void End() {
        if (ended_) return;
        ended_ = true;
        if (!owner_) return;
        --owner_->_inFlight;
        if (owner_->_current == request_) owner_->_current.reset();
    }

  private:
    platform::Ref<WebRequesterBase> owner_;
    Request request_;
    bool ended_ = false;
};

bool WebRequesterBase::CheckRequestData(const std::string& uri, const platform::Hash128& hash,
                                        const std::string& bundleName) {
    (void)bundleName;
    bool cached = platform::Caching::IsVersionCached(uri, hash);
    _OnCacheLoading.Invoke(cached);
    return cached;
}

bool WebRequesterBase::IsFail(const platform::HttpRequest& request) {
    return request.responseCode() != 200;
}

void WebRequesterBase::Release(const Request& request) {
    if (!request) return;
    request->Dispose();
    auto& list = liveRequests();
    list.erase(std::remove(list.begin(), list.end(), request), list.end());
}

void WebRequesterBase::ReleaseAll(std::vector<Request>& list) {
    std::vector<Request> all;
    all.swap(list);
    for (const auto& request : all) request->Dispose();
}

void WebRequesterBase::OnDestroy() {
    if (_current) Release(_current);
    _current.reset();
}

// ---- the send ----

platform::Routine WebRequesterBase::_Send(Request request) {
    if (_errorCount > 0) {
        // A failure of this transport is still being dealt with: its dialog or resend goes on.
        Release(request);
        co_return;
    }
    liveRequests().push_back(request);
    _current = request;
    InFlight mark(*this, request);
    request->Send();
    platform::HttpRequest* sent = request.get();
    co_await platform::WaitUntil{[sent] { return sent->isDone(); }};
    // no longer out: what handling the answer sends is not refused as a second request
    mark.End();
    // A request released while it was in flight (a scene unload) has nothing left to hand on.
    if (request->isDisposed()) co_return;
    if (!IsFail(*request)) {
        Succeed(request);
    } else {
        Fail(request);
    }
}

void WebRequesterBase::Succeed(const Request& request) {
    auto& counts = codeZeroCounts();
    if (auto it = counts.find(request->url()); it != counts.end()) it->second = 0;
    _errorCount = 0;
    _errorReBootCount = 0;

    if (const std::string* token = request->GetResponseHeader("glixToken"); token && !token->empty()) {
        rpc_services::SetAccountToken(*token);
        rpc_services::SetExpireTime(static_cast<float>(platform::Time::realtimeSinceStartup()) +
                                    rpc_services::TokenExpireEachTime());
    }
    if (const std::string* token = request->GetResponseHeader("gameToken"); token && !token->empty()) {
        rpc_services::SetGameToken(*token);
    }

    // The request is released before the answer is handed on, so that nothing a listener or a feature
    // does with the answer can keep it in the live list.
    std::vector<uint8_t> body = request->downloadedData();
    std::string url = request->url();
    Release(request);
    try {
        if (_RequestType == RozirErazu::RequestType::Byte) {
            _OnBytes.Invoke(body);
        } else if (_RequestType == RozirErazu::RequestType::Text) {
            if (_OnBytes.GetPersistentEventCount() > 0) {
                _OnBytes.Invoke(body);
            } else if (RpcRequesterBase* rpc = front()) {
                rpc->RequestBack(body);
            } else {
                Debug::LogErrorFormat("[ERROR] rpc is null, obj Name:{0}", sceneObject()->name());
            }
        }
    } catch (...) {
        // Only the path: the answer and the query may carry what the log must not hold.
        Debug::LogError("[WebRequester] the handling of the answer of " + WebRequesterPathOf(url) + " failed");
    }
}

void WebRequesterBase::Fail(const Request& request) {
    std::string code = std::to_string(request->responseCode());
    std::string description = request->error();
    CheckErrorMessage(description, "isFail");
    DoCheckRequestError(code, description);
    if (DoCheckOtherNetError(request->url(), code, description, request)) Release(request);
}

void WebRequesterBase::CheckErrorMessage(const std::string& webRequestErrorMsg, const std::string& rpcStatus) {
    (void)rpcStatus;
    if (!rpc_form::IsFatalTransportError(webRequestErrorMsg)) return;
    _errorCount = 0;
    _errorReBootCount = 0;
    if (RpcRequesterBase* rpc = front()) rpc->ShowErrorAndGoToExitRoom(webRequestErrorMsg, true);
}

void WebRequesterBase::DoCheckRequestError(const std::string& code, const std::string& errorMessage) {
    ++_errorCount;
    if (rpc_services::AssetBundleSource() == "local" && code == "404") {
        rpc_services::Alert("ERROR Code : " + code + "\n Can not find Local AssetBundle\n version: <color=yellow>" +
                            platform::Application::version() + "</color>");
    }
    RaiseError(code, errorMessage);
}

bool WebRequesterBase::DoCheckOtherNetError(const std::string& uri, const std::string& code, const std::string& message,
                                            const Request& request) {
    RpcRequesterBase* rpc = front();
    platform::Ref<WebRequesterBase> self = this;
    std::string key = FailureKey(code);

    if (platform::IsNetworkReachable()) {
        if (code == "0" || code == "502") {
            if (!rpc) {
                // Nothing can resend here; the transport takes new requests again.
                _errorCount = 0;
                return true;
            }
            auto& counts = codeZeroCounts();
            int32_t& count = counts[uri];
            if (count < _errorCountLimit) {
                _errorCount = 0;
                ++count;
                Release(request);
                rpc->RequestError();
                return false;
            }
            _errorCount = 0;
            platform::Ref<RpcRequesterBase> front = rpc;
            rpc_services::Confirm(
                rpc_services::Text("noNetWork"), rpc_services::Text("confirm"), rpc_services::Text("cancel"),
                [self, front, request, uri] {
                    if (!self) return;
                    self->codeZeroCounts()[uri] = 0;
                    self->Release(request);
                    if (front) front->RequestError();
                },
                [self, front, request] {
                    if (self) self->Release(request);
                    if (front) front->ShowErrorAndGoToExitRoom(rpc_services::Text("noNetWork"), true);
                });
            return false;
        }
        auto& counts = codeZeroCounts();
        if (auto it = counts.find(uri); it != counts.end()) it->second = 0;
        platform::Ref<RpcRequesterBase> front = rpc;
        rpc_services::Alert(rpc_services::Text(key) + "\nCODE:[" + code + "]", rpc_services::Text("ok"), [self, front] {
            if (!self) return;
            self->_errorCount = 0;
            if (self->_OnErrorReLoad.GetPersistentEventCount() > 0) {
                self->_OnErrorReLoad.Invoke();
            } else if (front) {
                front->RequestError();
            }
        });
        return true;
    }

    if (_errorReBootCount == _errorCountLimit) {
        _errorCount = 0;
        _errorReBootCount = 0;
        if (rpc) rpc->GoToExitRoom(code, "", message, "noNetWork", true);
        return true;
    }
    if (_errorCount > 1) return true;  // the dialog of an earlier failure is open
    if (rpc) {
        platform::Ref<RpcRequesterBase> front = rpc;
        rpc_services::Alert(rpc_services::Text("noNetWork"), rpc_services::Text("confirm"), [self, front] {
            if (!self) return;
            self->_errorCount = 0;
            ++self->_errorReBootCount;
            if (front) front->RequestError();
        });
    } else {
        rpc_services::Alert(rpc_services::Text("noNetWork"), rpc_services::Text("ok"), [self] {
            if (!self) return;
            self->_errorCount = 0;
            self->_OnErrorReLoad.Invoke();
        });
    }
    return true;
}
