// ProfileRequestGate: one request at a time for the profile and record components, each through its own
// requester. A request made while another is under way is refused and has no effect; the answer and error
// callbacks reach the owner only while it lives.
//
//   _gate.Send(this, _RpcRequester.get(), "/api/me/update", "POST", body, Json(),
//              [](Owner& o, const Json& answer) {...}, [](Owner& o, const ErrorInfo& e) {...});
#pragma once

#include <functional>
#include <string>

#include "net/http/ErrorInfo.h"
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
              std::function<void(Owner&, const ErrorInfo&)> fail = {}) {
        if (!rpc || _busy) return false;
        _busy = true;
        platform::Ref<Owner> self(owner);
        ProfileRequestGate* gate = this;
        const bool sent = rpc->Request(
            path, verb, body, query,
            [self, gate, ok = std::move(ok)](const platform::Json& answer) {
                if (!self) return;
                gate->_busy = false;
                if (ok) ok(*self.get(), answer);
            },
            [self, gate, fail = std::move(fail)](const ErrorInfo& error) {
                if (!self) return;
                gate->_busy = false;
                if (fail) fail(*self.get(), error);
            });
        if (!sent) _busy = false;
        return sent;
    }

  private:
    bool _busy = false;
};
