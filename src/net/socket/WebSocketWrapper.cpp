#include "net/socket/WebSocketWrapper.h"

#include <iterator>
#include <utility>

#include "platform/net/HttpClient.h"
#include "platform/net/WebSocketClient.h"

namespace socket_io {

WebSocketWrapper::WebSocketWrapper(std::string url) : Url_(std::move(url)) {}

WebSocketWrapper::~WebSocketWrapper() {
    // The client's thread may still run a handler that takes the lock: it ends before the queues go.
    _webSocket.reset();
}

void WebSocketWrapper::EnqueueMessage(std::string bytes) {
    std::lock_guard lock(_recvLock);
    _messages.push_back(std::move(bytes));
}

void WebSocketWrapper::EnqueueError(std::string text) {
    std::lock_guard lock(_recvLock);
    _errors.push_back(std::move(text));
}

void WebSocketWrapper::EnqueueDropped(std::string text) {
    std::lock_guard lock(_recvLock);
    _dropped.push_back(std::move(text));
}

void WebSocketWrapper::ConnectInternal(const std::string& url) {
    _webSocket = std::make_unique<platform::WebSocketClient>();
    _webSocket->SetTlsProtocols(platform::WebSocketClient::kTls12);
    if (auto* http = platform::HttpClient::ForCurrentEngine()) _webSocket->SetCaFile(http->caFile());
    _webSocket->OnError([this](std::string text) { EnqueueError(std::move(text)); });
    _webSocket->OnMessage([this](std::string bytes) { EnqueueMessage(std::move(bytes)); });
    _webSocket->OnDropped([this](std::string text) { EnqueueDropped(std::move(text)); });
    _webSocket->Connect(url, _requestHeaders);
}

void WebSocketWrapper::SendInternal(const std::string& text) {
    if (_webSocket) _webSocket->Send(text);
}

void WebSocketWrapper::CloseInternal() {
    if (_webSocket) _webSocket->Close();
}

bool WebSocketWrapper::IsConnectedInternal() const {
    return _webSocket && _webSocket->IsConnected();
}

std::vector<std::string> WebSocketWrapper::RecvInternal() {
    // The emptiness test takes the lock too: the queue is written from the client's thread.
    std::lock_guard lock(_recvLock);
    std::vector<std::string> texts;
    if (_messages.empty()) return texts;
    texts.reserve(_messages.size());
    // The bytes are UTF-8 text as they arrived; decoding leaves them as they are.
    for (auto& bytes : _messages) texts.push_back(std::move(bytes));
    _messages.clear();
    return texts;
}

std::string WebSocketWrapper::ErrorInternal() {
    std::lock_guard lock(_recvLock);
    if (_errors.empty()) return "";
    std::string text = std::move(_errors.front());
    _errors.pop_front();
    return text;
}

std::vector<std::string> WebSocketWrapper::TakeDropped() {
    std::lock_guard lock(_recvLock);
    std::vector<std::string> notes(std::make_move_iterator(_dropped.begin()), std::make_move_iterator(_dropped.end()));
    _dropped.clear();
    return notes;
}

}  // namespace socket_io
