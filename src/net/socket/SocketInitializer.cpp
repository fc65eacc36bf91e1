/*
 * Runs one connection attempt as a coroutine that reports through an observable. InitAsObservable
 * copies the socket, its address and the address's query items into a plan, and RunSocketAttempt
 * works on that plan alone: it polls for a session id, opens a WebSocket, waits for the probe
 * answer, upgrades and subscribes the socket to the transport. The query list is edited in place
 * along the way, so the order of those edits decides both addresses. After every wait the attempt
 * checks again for cancellation and for objects that have gone, because other code ran in between.
 */
#include "net/socket/SocketInitializer.h"

#include <memory>
#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/state/SystemProxy.h"
#include "net/http/SafeEndPoint.h"
#include "net/socket/Encoder.h"
#include "net/socket/Packet.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketManager.h"
#include "net/socket/TimeStamp.h"
#include "net/socket/WebSocketTrigger.h"
#include "net/socket/WebSocketWrapper.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/data/JsonText.h"
#include "platform/net/HttpRequest.h"
#include "platform/rx/RxErrors.h"
#include "platform/text/Format.h"
#include "platform/text/Uri.h"

namespace socket_io {

// ---- addresses ----

std::string SocketInitializer::BaseUrlOf(const std::string& url) {
    platform::Uri uri;
    if (!platform::Uri::TryCreate(url, uri)) return "";
    return uri.Scheme() + "://" + uri.Authority();
}

SocketInitializer::Queries SocketInitializer::QueriesOf(const std::string& url) {
    Queries queries;
    size_t question = url.find('?');
    if (question == std::string::npos) return queries;
    size_t end = url.find('#', question);
    std::string query = url.substr(question + 1, end == std::string::npos ? std::string::npos : end - question - 1);
    // the items between the separators, each up to the next one
    std::string_view rest = query;
    while (!rest.empty()) {
        // A further "?" separates items just as "&" does; empty items between two separators are
        // skipped.
        const size_t stop = rest.find_first_of("?&");
        const std::string_view item = rest.substr(0, stop);
        if (!item.empty()) {
            const size_t eq = item.find('=');
            if (eq == std::string_view::npos) {
                SetQuery(queries, std::string(item), "");
            } else {
                SetQuery(queries, std::string(item.substr(0, eq)), std::string(item.substr(eq + 1)));
            }
        }
        // The last item has no separator after it. Without this break, stop + 1 would wrap around
        // to 0, nothing would be removed and the loop would not end.
        if (stop == std::string_view::npos) break;
        rest.remove_prefix(stop + 1);
    }
    return queries;
}

// Replacing in place keeps each key once and at its position, which lets the attempt switch
// transport from polling to websocket without moving it in the address.
void SocketInitializer::SetQuery(Queries& queries, const std::string& key, const std::string& value) {
    for (auto& [k, v] : queries) {
        if (k == key) {
            v = value;
            return;
        }
    }
    queries.emplace_back(key, value);
}

namespace {
// A key with an empty value counts as present.
bool SocketInitHasQuery(const SocketInitializer::Queries& queries, const std::string& key) {
    for (const auto& item : queries) {
        if (item.first == key) return true;
    }
    return false;
}
void SocketInitRemoveQuery(SocketInitializer::Queries& queries, const std::string& key) {
    std::erase_if(queries, [&key](const auto& item) { return item.first == key; });
}
}  // namespace

std::string SocketInitializer::Compose(const std::string& base, const Queries& queries) {
    std::string url = base + "/socket.io/";
    bool first = true;
    for (const auto& [key, value] : queries) {
        url += first ? '?' : '&';
        first = false;
        url += key + "=" + value;
    }
    return url;
}

// The comparison is case-sensitive, and 7 and 8 are the lengths of the two prefixes. The attempt
// takes the empty result as its sign to refuse the scheme.
std::string SocketInitializer::WebSocketBase(const std::string& base) {
    if (base.rfind("http://", 0) == 0) return "ws://" + base.substr(7);
    if (base.rfind("https://", 0) == 0) return "wss://" + base.substr(8);
    return "";
}

// Takes the text from the first "{" to the last "}", so the packet digit in front of the object is
// ignored: 0{"sid":"abc","pingInterval":25000} gives "abc" and 25000. Each field is read on its
// own, and one that is missing or of another kind keeps its default without spoiling the rest.
SocketInitializer::PollingUrlAnswer SocketInitializer::ParsePollingAnswer(const std::string& text) {
    PollingUrlAnswer answer;
    size_t open = text.find('{');
    size_t close = text.rfind('}');
    if (open == std::string::npos || close == std::string::npos || close < open) return answer;
    platform::Json json;
    if (!platform::TryParseJson(std::string_view(text).substr(open, close - open + 1), json) || !json.is_object()) {
        return answer;
    }
    auto sid = json.find("sid");
    if (sid != json.end() && sid->is_string()) answer.sid = sid->get<std::string>();
    auto interval = json.find("pingInterval");
    if (interval != json.end() && interval->is_number_integer())
        if (std::optional<int64_t> read = AnswerValue::Of<int64_t>(*interval))
            answer.pingInterval = AnswerValueHeld<int32_t>(*read);
    auto timeout = json.find("pingTimeout");
    if (timeout != json.end() && timeout->is_number_integer())
        if (std::optional<int64_t> read = AnswerValue::Of<int64_t>(*timeout))
            answer.pingTimeout = AnswerValueHeld<int32_t>(*read);
    return answer;
}

std::string SocketInitializer::BaseUrl() const {
    return SocketRef ? BaseUrlOf(SocketRef->Url()) : "";
}
std::string SocketInitializer::PollingUrl() const {
    return Compose(BaseUrl(), _urlQueries);
}
std::string SocketInitializer::WebSocketUrl() const {
    return Compose(WebSocketBase(BaseUrl()), _urlQueries);
}

SocketManager* SocketInitializer::Manager() {
    if (!_socketManager) _socketManager = GetComponent<SocketManager>();
    return _socketManager.get();
}

// SocketManager calls this when an attempt has ended. The addresses are empty until the next
// InitAsObservable, while GlixToken stays.
void SocketInitializer::CleanUp() {
    SocketRef = nullptr;
    Reconnection = false;
    ReconnectionAttempts = 0;
    _urlQueries.clear();
}

// ---- the attempt ----

namespace {

// Everything the coroutine needs, held by itself: the component's fields may be cleared by CleanUp
// or overwritten by a later attempt while a cancelled coroutine has yet to reach its next check.
struct SocketAttemptPlan {
    platform::Ref<SocketManager> manager;
    platform::Ref<Socket> socket;
    std::string base;
    std::string address;  // the socket's whole address, as the game server's entry gave it
    SocketInitializer::Queries queries;
};

// Ends in one of three ways: one OnError, or OnNext followed by OnCompleted, or silently once the
// token is cancelled, when there is no one left to tell.
platform::Routine RunSocketAttempt(SocketAttemptPlan plan, platform::Observer<Socket*> out,
                                   platform::CancellationToken token) {
    auto gone = [&plan] { return !plan.socket || !plan.manager; };
    if (gone()) {
        out.OnError(platform::MakeError("socket.io => no socket or no manager to connect"));
        co_return;
    }

    SocketInitializer::Queries& queries = plan.queries;
    // An EIO or transport given in the socket's own address wins over these defaults; "t" is
    // overwritten for each attempt.
    if (!SocketInitHasQuery(queries, "EIO")) SocketInitializer::SetQuery(queries, "EIO", "4");
    if (!SocketInitHasQuery(queries, "transport")) SocketInitializer::SetQuery(queries, "transport", "polling");
    SocketInitializer::SetQuery(queries, "t", TimeStamp::Now());

    std::string wsBase = SocketInitializer::WebSocketBase(plan.base);
    if (wsBase.empty()) {
        out.OnError(platform::MakeError("socket.io => only http and https game end points are supported"));
        co_return;
    }
    // The bearer token must not cross a network in the clear (the stand-in on loopback is the exception),
    // nor go to a host that the address only seems to name.
    if (!SafeEndPoint::IsAllowed(plan.address)) {
        out.OnError(platform::MakeError("socket.io => an unsafe game end point is refused: " + plan.base));
        co_return;
    }

    // Without the SystemProxy service the bearer is empty, and both the request and the WebSocket
    // then go out without an Authorization header.
    std::string bearer = SystemProxy::IsExist() ? SystemProxy::Instance()->_GlixToken() : std::string();
    platform::Ref<WebSocketTrigger> trigger = plan.manager->GetWebSocketTrigger(plan.base);
    if (!(trigger && trigger->IsConnected())) {
        std::unique_ptr<platform::HttpRequest> request =
            platform::HttpRequest::Get(SocketInitializer::Compose(plan.base, queries));
        if (!bearer.empty()) request->SetRequestHeader("Authorization", "Bearer " + bearer);
        request->Send();
        // Three things can end this wait, so they are told apart below, and the result is read
        // only when the request itself has finished.
        platform::WaitUntil polled{[&] { return request->isDone() || token.IsCancellationRequested() || gone(); }};
        co_await polled;
        if (token.IsCancellationRequested()) {
            request->Dispose();
            co_return;
        }
        if (gone()) {
            request->Dispose();
            out.OnError(platform::MakeError("socket.io => the socket went away while connecting"));
            co_return;
        }
        if (request->result() != platform::HttpResult::Success) {
            std::string error = request->error().empty() ? std::string("the handshake failed") : request->error();
            out.OnError(platform::MakeError(error));
            co_return;
        }
        std::string text = request->downloadedText();
        request.reset();
        // An answer without "{" leaves the query list as it was. One with "{" but no usable id
        // sets sid to an empty value.
        if (text.find('{') != std::string::npos) {
            SocketInitializer::PollingUrlAnswer answer = SocketInitializer::ParsePollingAnswer(text);
            SocketInitializer::SetQuery(queries, "sid", answer.sid);
        }
        // Looked up again because frames have passed during the request: another transport may
        // have been registered for this address, or the old one may have gone.
        trigger = plan.manager->GetWebSocketTrigger(plan.base);
        if (!trigger) {
            platform::SceneObject* object =
                platform::SceneObject::Create(platform::Format("WebSocket - {0}", plan.base));
            trigger = object->AddComponent<WebSocketTrigger>();
            plan.manager->RegisterWebSocketTrigger(plan.base, trigger.get());
        }
    }

    // The list still holds the polling values, so they are turned over here. After a handshake
    // that gave "abc", the address ends in "?EIO=4&transport=websocket&sid=abc".
    SocketInitializer::SetQuery(queries, "transport", "websocket");
    SocketInitRemoveQuery(queries, "t");

    std::string wsUrl = SocketInitializer::Compose(wsBase, queries);
    std::unique_ptr<WebSocketWrapper> wrapper = SocketInitializer::WebSocketFactory
                                                    ? SocketInitializer::WebSocketFactory(wsUrl)
                                                    : std::make_unique<WebSocketWrapper>(wsUrl);
    if (!wrapper) {
        out.OnError(platform::MakeError("socket.io => no WebSocket connection could be made"));
        co_return;
    }
    // The WebSocket carries the bearer token as the handshake did: a reconnection beside a live connection
    // skips the handshake, has no session id, and opens a session of its own, which the server allows on
    // the token alone.
    if (!bearer.empty()) wrapper->SetRequestHeaders({{"Authorization", "Bearer " + bearer}});
    // The trigger takes ownership below; this pointer stays behind to send with and to recognise
    // whether the trigger still holds this very connection.
    WebSocketWrapper* connection = wrapper.get();
    // What the transport knew of its previous connection goes with it: its subscribers (each socket
    // subscribes again below, so none hears a text twice) and its probe and upgrade flags (the new
    // connection is upgraded only once the server answers its own probe).
    trigger->CancelOnRecv();
    trigger->IsProbed = false;
    trigger->IsUpgraded = false;
    trigger->SetWebSocket(std::move(wrapper));
    // Registered transports sit under the manager's object, so moving the socket here also makes
    // it one that SocketManager::GetSocket can find.
    plan.socket->transform()->SetParent(trigger->transform(), false);
    connection->Connect();

    // Closes this attempt's connection when it is still the transport's.
    auto closeOwn = [&] {
        if (trigger && trigger->WebSocket() == connection) connection->Close();
    };
    // The trigger is tested before it is asked for its connection. A different connection there
    // means that another attempt has taken over the transport.
    auto lost = [&] { return gone() || !trigger || trigger->WebSocket() != connection; };
    auto LostError = [&] {
        return platform::MakeError(gone() || !trigger ? "socket.io => the socket went away while connecting"
                                                      : "socket.io => the connection was replaced");
    };

    // lost() comes before IsConnected() on purpose: once the connection has been replaced, the
    // object behind the raw pointer may no longer exist.
    platform::WaitUntil opened{[&] { return token.IsCancellationRequested() || lost() || connection->IsConnected(); }};
    co_await opened;
    if (token.IsCancellationRequested() || lost()) {
        closeOwn();
        if (!token.IsCancellationRequested()) out.OnError(LostError());
        co_return;
    }
    connection->Send(Packet::Probe());

    // IsProbed was cleared before this connection was set, so a true value here belongs to this
    // connection's own probe.
    platform::WaitUntil probed{[&] { return token.IsCancellationRequested() || lost() || trigger->IsProbed; }};
    co_await probed;
    if (token.IsCancellationRequested() || lost()) {
        closeOwn();
        if (!token.IsCancellationRequested()) out.OnError(LostError());
        co_return;
    }
    connection->Send(Encoder::Encode(Packet(EnginePacketTypes::UPGRADE)));
    trigger->IsUpgraded = true;
    // Only a named namespace is announced; for the default one no CONNECT packet is sent here.
    if (plan.socket->HasNamespace()) {
        connection->Send(Encoder::Encode(
            Packet(EnginePacketTypes::MESSAGE, SocketPacketTypes::CONNECT, plan.socket->Namespace(), "")));
    }

    // The callback holds a Ref rather than a raw pointer, so a text that arrives after the socket
    // was destroyed is dropped. AddTo ties the subscription to the socket's life.
    platform::Ref<Socket> receiver = plan.socket;
    trigger->OnRecvAsObservable()
        .Subscribe([receiver](const std::string& text) {
            if (receiver) receiver->OnRecvWebSocketPacket(text);
        })
        .AddTo(plan.socket.get());

    Socket* delivered = plan.socket.get();
    out.OnNext(delivered);
    // SocketManager raises its connect callbacks on completion, not on delivery, so they come at
    // least a second after the socket has subscribed. Cancelling within that second suppresses the
    // completion.
    platform::WaitForSecondsRealtime settle{1.0f};
    co_await settle;
    if (token.IsCancellationRequested()) co_return;
    out.OnCompleted();
}

}  // namespace

// Sets the component's fields and raises the reconnecting callback within this call, before any
// network work. A null socket is accepted: the plan is then empty and the coroutine fails at its
// first check.
platform::Observable<Socket*> SocketInitializer::InitAsObservable(Socket* socket, bool reconnection, int32_t attempt) {
    SocketRef = socket;
    Reconnection = reconnection;
    ReconnectionAttempts = attempt;
    _urlQueries = socket ? QueriesOf(socket->Url()) : Queries{};
    if (socket && reconnection && socket->OnReconnecting()) socket->OnReconnecting()(attempt);

    SocketAttemptPlan plan{Manager(), socket, BaseUrl(), socket ? socket->Url() : std::string(), _urlQueries};
    return platform::Observables::FromRoutine<Socket*>(
        [plan](platform::Observer<Socket*> out, platform::CancellationToken token) -> platform::Routine {
            return RunSocketAttempt(plan, out, token);
        });
}

}  // namespace socket_io
