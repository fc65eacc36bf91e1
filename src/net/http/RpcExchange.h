// RpcExchange: one request of a routine through an RpcRequester, awaited until it has ended in one of
// four ways: answered ("200"), an error code handed to the feature, refused at the send (the requester
// was busy or had no transport), or settled by the request layer itself (a code it shows or sends to the
// error scene) without reaching either callback. A routine waits on it and never waits for good:
//
//   auto exchange = RpcExchange::Send(*requester, "/api/buy/init", "POST", body, platform::Json::object());
//   co_await exchange->Ended();
//   if (exchange->end == RpcExchange::End::Answer) ...
#pragma once

#include <memory>
#include <string>

#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class RpcExchange {
  public:
    enum class End { Pending, Answer, Error, Refused, Settled };
    End end = End::Pending;
    platform::Json answer;
    ErrorInfo error;

    static std::shared_ptr<RpcExchange> Send(RpcRequester* requester, const std::string& path, const std::string& verb,
                                             const platform::Json& body, const platform::Json& query,
                                             bool isGameToken = false, const rpc_form::Pairs& extraHeader = {}) {
        auto exchange = std::make_shared<RpcExchange>();
        exchange->requester_ = platform::Ref<RpcRequester>(requester);
        // A requester that carries a request already refuses this one.
        const bool busy = requester && requester->IsCarryingRequest();
        bool sent = requester && requester->Request(
                                     path, verb, body, query,
                                     [exchange](const platform::Json& a) {
                                         if (exchange->end != End::Pending) return;
                                         exchange->answer = a;
                                         exchange->end = End::Answer;
                                     },
                                     [exchange](const ErrorInfo& e) {
                                         if (exchange->end != End::Pending) return;
                                         exchange->error = e;
                                         exchange->end = End::Error;
                                     },
                                     isGameToken, "", 0, extraHeader);
        // A send held back for a token refresh answers false too, and goes out after the refresh.
        if (!sent && exchange->end == End::Pending && (busy || !(requester && requester->IsCarryingRequest())))
            exchange->end = End::Refused;
        return exchange;
    }

    // The wait: over once a callback came, or once the requester carries nothing any more.
    platform::WaitUntil Ended() {
        return platform::WaitUntil{[this] {
            if (end != End::Pending) return true;
            if (!requester_ || !requester_->IsCarryingRequest()) end = End::Settled;
            return end != End::Pending;
        }};
    }

  private:
    platform::Ref<RpcRequester> requester_;
};
