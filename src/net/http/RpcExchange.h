// RpcExchange: one request of a routine through an RpcRequester, awaited until it has ended in one of
// four ways: answered ("200"), an error code handed to the feature, refused at the send (the requester
// was busy or had no transport), or settled by the request layer itself (a code it shows or sends to the
// error scene) without reaching either callback. A routine waits on it and never waits for good:
//
//   auto exchange = RpcExchange::Send(*requester, "/api/buy/init", "POST", body, platform::Json::object());
//   co_await exchange->Ended();
//   if (exchange->end == RpcExchange::End::Answer) ...
//
// A caller with callbacks of its own that marks itself busy or puts a cover up before its request hands
// the undoing to SendReleasing, which runs it when neither callback will come:
//
//   _loading = true;
//   RpcExchange::SendReleasing(requester, path, "POST", body, query, onAnswer, onError, [self] { ... });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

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

    // Sends as RpcRequester::Request does, and runs `unanswered` once when neither callback will come: the
    // send was refused (a request under way on a transport that sends one at a time, no requester or no
    // transport) or the request layer settled the request itself (an answer that did not decode, a code
    // it shows or takes to the error scene). A callback that comes after all still runs. A callback that
    // fails partway (a reader refused a value of the answer) runs `unanswered` too, since what it would have
    // undone at its end stays undone; the failure goes on to the request layer, which logs it. Answers
    // whether a callback may come.
    static bool SendReleasing(RpcRequester* requester, const std::string& path, const std::string& verb,
                              const platform::Json& body, const platform::Json& query,
                              RpcRequester::RpcResponse response, RpcRequester::RpcError error,
                              std::function<void()> unanswered, bool isGameToken = false,
                              const std::string& gameUri = "") {
        auto ended = std::make_shared<bool>(false);
        const bool busy = requester && requester->IsCarryingRequest();
        const bool sent =
            requester && requester->Request(
                             path, verb, body, query,
                             [ended, response = std::move(response), unanswered](const platform::Json& a) {
                                 *ended = true;
                                 UndoneOnFailure(unanswered, [&] {
                                     if (response) response(a);
                                 });
                             },
                             [ended, error = std::move(error), unanswered](const ErrorInfo& e) {
                                 *ended = true;
                                 UndoneOnFailure(unanswered, [&] {
                                     if (error) error(e);
                                 });
                             },
                             isGameToken, gameUri);
        if (*ended) return true;
        // A send held back for a token refresh answers false too, and goes out after the refresh.
        if (!sent && (busy || !(requester && requester->IsCarryingRequest()))) {
            *ended = true;
            if (unanswered) unanswered();
            return false;
        }
        platform::Coroutine watch =
            requester->StartCoroutine(WatchUnanswered(platform::Ref<RpcRequester>(requester), ended, unanswered));
        // a requester whose object is inactive runs no watch: its request is taken as unanswered now
        if (!watch.isRunning() && !*ended) {
            *ended = true;
            if (unanswered) unanswered();
            return false;
        }
        return true;
    }

  private:
    template <class Call>
    static void UndoneOnFailure(const std::function<void()>& unanswered, Call&& call) {
        try {
            call();
        } catch (...) {
            if (unanswered) unanswered();
            throw;
        }
    }

    static platform::Routine WatchUnanswered(platform::Ref<RpcRequester> requester, std::shared_ptr<bool> ended,
                                             std::function<void()> unanswered) {
        co_await platform::WaitUntil{
            [requester, ended] { return *ended || !requester || !requester->IsCarryingRequest(); }};
        if (*ended) co_return;
        *ended = true;
        if (unanswered) unanswered();
    }

    platform::Ref<RpcRequester> requester_;
};
