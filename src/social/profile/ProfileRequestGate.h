// ProfileRequestGate: one request at a time for the profile and record components, each through its own
// requester. A request made while another is under way is refused and has no effect; the answer and error
// callbacks reach the owner only while it lives. The gate is free again however the request ends: answered,
// an error, refused at the send, or settled by the request layer without either callback (an answer that
// did not decode, a code the layer shows itself), when `unanswered` reaches the owner too.
//
//   _gate.Send(this, _RpcRequester.get(), "/api/me/update", "POST", body, Json(),
//              [](Owner& o, const Json& answer) {...}, [](Owner& o, const ErrorInfo& e) {...});
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "net/http/RpcRequester.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class ProfileRequestGate {
  public:
    bool busy() const { return _busy; }

    template <class Owner>
    bool Send(Owner* owner, RpcRequester* rpc, const std::string& path, const std::string& verb,
              const platform::Json& body, const platform::Json& query,
              std::function<void(Owner&, const platform::Json&)> ok,
              std::function<void(Owner&, const ErrorInfo&)> fail = {},
              std::function<void(Owner&)> unanswered = {}) {
        if (!rpc || _busy) return false;
        _busy = true;
        // each request frees the gate only while it is the one under way: a callback that sends the next
        // one and then fails leaves that next one's mark
        const uint64_t mine = ++_sent;
        platform::Ref<Owner> self(owner);
        ProfileRequestGate* gate = this;
        const auto release = [self, gate, mine] {
            if (self && gate->_sent == mine) gate->_busy = false;
        };
        return RpcExchange::SendReleasing(
            rpc, path, verb, body, query,
            [self, release, ok = std::move(ok)](const platform::Json& answer) {
                if (!self) return;
                release();
                if (ok) ok(*self.get(), answer);
            },
            [self, release, fail = std::move(fail)](const ErrorInfo& error) {
                if (!self) return;
                release();
                if (fail) fail(*self.get(), error);
            },
            [self, release, unanswered = std::move(unanswered)] {
                if (!self) return;
                release();
                if (unanswered) unanswered(*self.get());
            });
    }

  private:
    bool _busy = false;
    uint64_t _sent = 0;
};
