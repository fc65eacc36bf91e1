// Internal to the WebSocket client: the members of an open connection that read, write and close it
// (see WebSocketClientStream.h).
#pragma once

#include "platform/net/WebSocketClientStream.h"

namespace platform::websocket_client {

template <class NextLayer>
void ConnectionOf<NextLayer>::Read() {
    ws_.async_read(buffer_, [this](beast::error_code ec, size_t) { OnRead(ec); });
}

template <class NextLayer>
void ConnectionOf<NextLayer>::OnRead(beast::error_code ec) {
    if (finished_) return;
    if (ec == websocket::error::closed) return FinishClosed();
    // Once the close frame is out, the close operation reads the answer and reports the end.
    if (ec && closeStarted_ && !aborted_) return;
    if (ec) {
        if (!aborted_) {
            if (ec == websocket::error::message_too_big) {
                shared_->Error("WebSocket message over the limit of " + std::to_string(maxMessageBytes_) +
                               " bytes: connection closed");
            } else {
                shared_->Error("WebSocket connection lost: " + Describe(ec));
            }
        }
        Abort();
        Finish(WebSocketClient::kCloseAbnormal, "");
        return;
    }
    if (ws_.got_text()) {
        shared_->Message(beast::buffers_to_string(buffer_.data()));
    } else {
        shared_->Dropped("WebSocket binary message of " + std::to_string(buffer_.size()) +
                         " bytes dropped: only text messages are accepted");
    }
    buffer_.consume(buffer_.size());
    Read();
}

template <class NextLayer>
void ConnectionOf<NextLayer>::WriteNext() {
    writing_ = true;
    ws_.text(true);
    ws_.async_write(net::buffer(outbox_.front()), [this](beast::error_code ec, size_t) { OnWritten(ec); });
}

template <class NextLayer>
void ConnectionOf<NextLayer>::OnWritten(beast::error_code ec) {
    writing_ = false;
    if (finished_) return;
    if (ec) {
        if (!aborted_) shared_->Error("WebSocket send failed: " + Describe(ec));
        Abort();
        Finish(WebSocketClient::kCloseAbnormal, "");
        return;
    }
    outbox_.pop_front();
    if (!outbox_.empty()) {
        WriteNext();
    } else if (closeRequested_) {
        StartClose();
    }
}

// The close frame goes out; the read that is always pending ends with the peer's answer.
template <class NextLayer>
void ConnectionOf<NextLayer>::StartClose() {
    if (closeStarted_ || finished_) return;
    closeStarted_ = true;
    if (!shuttingDown_) {
        ArmDeadline(kCloseTimeout, [this] {
            Abort();
            Finish(WebSocketClient::kCloseAbnormal, "");
        });
    }
    ws_.async_close(websocket::close_code::normal, [this](beast::error_code ec) {
        if (finished_) return;
        if (!ec || ec == websocket::error::closed) return FinishClosed();
        Abort();
        Finish(WebSocketClient::kCloseAbnormal, "");
    });
}

// The close handshake is complete: the peer's close frame gives the code.
template <class NextLayer>
void ConnectionOf<NextLayer>::FinishClosed() {
    const websocket::close_reason& reason = ws_.reason();
    int code =
        reason.code == websocket::close_code::none ? WebSocketClient::kCloseNoStatus : static_cast<int>(reason.code);
    std::string text(reason.reason.c_str());
    Abort();
    Finish(code, std::move(text));
}

}  // namespace platform::websocket_client

// Instantiates these members for one layer (in the file that makes that kind).
#define GLIX_WEBSOCKET_EXCHANGE_MEMBERS(Layer)                       \
    template void ConnectionOf<Layer>::Read();                       \
    template void ConnectionOf<Layer>::OnRead(beast::error_code);    \
    template void ConnectionOf<Layer>::WriteNext();                  \
    template void ConnectionOf<Layer>::OnWritten(beast::error_code); \
    template void ConnectionOf<Layer>::StartClose();                 \
    template void ConnectionOf<Layer>::FinishClosed();
