// The common base of the local stand-ins of the phone's services (push, analytics, ads, ...): how a test or
// a script document tells a stand-in to answer, and what the stand-in records of the calls it gets.
//
//   auto& ads = RewardedAdsStandIn::Current();               // made on first use, one per engine
//   ads.Script("Load", StandInReply::Fail("no fill"));         // the next Load fails
//   ads.Script("Show", StandInReply::Answer({{"amount", 10}}).Late(2.0));  // answers 2 s later
//   ads.SetDefault("Load", StandInReply::Cancel());           // every later Load is cancelled
//   ... the system calls the service ...
//   EXPECT_EQ(ads.CountOf("Load"), 2);
//   EXPECT_EQ(ads.CallsOf("Show")[0].args["placement"], "lobby");
//
// A stand-in takes the reply of each call from the operation's queue (scripted replies, used once each, in
// order), else from the operation's default, else from the fallback that the stand-in passes (its normal
// answer). Replies are delivered on the main thread, in the frame loop: at the first frame once `delay`
// seconds of the engine's clock (the harness's manual clock in tests) have passed since the call; a delay
// of 0 means the next frame. A reply of kind Never is never delivered (a service that does not call back).
//
// Recorded arguments are redacted first (RedactSecrets): a token, password or authorization code never
// reaches the record, its printout or a test's failure message.
//
// Script documents (the stand-in server hands one to the executable of `./run`; Services::LoadScript applies
// it): an object of service names, each an object of operation names, each a reply object (the default)
// or an array of reply objects (queued):
//   {"RewardedAds": {"Load": [{"fail": "no fill"}, {"answer": true, "delay": 1.5}], "Show": {"cancel": true}}}
// A reply object holds one of "answer" (any value), "fail" (a text), "cancel" (true) or "never" (true), and
// optionally "delay" (seconds, 0 to one day).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"

namespace platform::services {

// What a stand-in does with one call.
struct StandInReply {
    enum class Kind { Answer, Fail, Cancel, Never };

    Kind kind = Kind::Answer;
    Json value;          // the answer (its meaning is the operation's)
    std::string error;   // the failure text of Fail
    double delay = 0.0;  // seconds of the engine's clock before the reply is delivered

    static StandInReply Answer(Json value = nullptr);
    static StandInReply Fail(std::string error);
    static StandInReply Cancel();
    static StandInReply Never();
    // The same reply, delivered `seconds` later.
    StandInReply Late(double seconds) const;

    bool answered() const { return kind == Kind::Answer; }
    bool failed() const { return kind == Kind::Fail; }
    bool cancelled() const { return kind == Kind::Cancel; }

    // Reads a reply object of a script document; false (and `error` set) when it is not one.
    static bool FromJson(const Json& object, StandInReply& reply, std::string& error);
};

// One call that a stand-in received, with its arguments (secrets redacted).
struct ServiceCall {
    std::string service;
    std::string operation;
    Json args;      // an object of the call's arguments by name
    int64_t frame;  // the frame count at the call

    // "Service.Operation {args}", for failure messages and printouts.
    std::string ToString() const;
};

// Replaces, in place, the value of every object member whose name marks a secret (a token, password,
// authorization code, secret or receipt signature, matched without regard to case) with "(redacted)",
// at any depth.
void RedactSecrets(Json& value);
// Whether a member of that name holds a secret (as RedactSecrets decides).
bool IsSecretName(std::string_view name);

// One service's section of a script document, read and checked.
struct ServiceScriptSection {
    struct Entry {
        std::string operation;
        bool isDefault = false;  // a reply object: the default; an array: queued replies
        std::vector<StandInReply> replies;
    };
    std::vector<Entry> entries;

    // False (and `error` set) when `section` is not an object of operations with replies.
    static bool Parse(const Json& section, ServiceScriptSection& out, std::string& error);
};

class ServiceStandIn {
  public:
    // `service` is the name that script documents use ("Push", "Analytics", ...). The stand-in registers
    // with the current engine's services (Services), which applies what a loaded script says of it.
    explicit ServiceStandIn(std::string service);
    virtual ~ServiceStandIn();
    ServiceStandIn(const ServiceStandIn&) = delete;
    ServiceStandIn& operator=(const ServiceStandIn&) = delete;

    const std::string& serviceName() const { return service_; }

    // ---- scripting ----
    // Queues a reply for the next call of `operation` that takes one.
    void Script(const std::string& operation, StandInReply reply);
    // The reply of every call of `operation` once its queue is empty (replaces the earlier default).
    void SetDefault(const std::string& operation, StandInReply reply);
    // Forgets the queues and defaults of every operation.
    void ClearScript();
    // Applies one service's section of a script document; false (and `error` set) when it is malformed,
    // then nothing of it is applied.
    bool LoadScript(const Json& section, std::string& error);
    void ApplyScript(const ServiceScriptSection& section);

    // ---- the record ----
    const std::vector<ServiceCall>& calls() const { return calls_; }
    std::vector<ServiceCall> CallsOf(std::string_view operation) const;
    int CountOf(std::string_view operation) const;
    // The arguments of the last call of `operation` (null when there was none).
    Json LastArgs(std::string_view operation) const;
    void ClearCalls() { calls_.clear(); }
    // Every recorded call, one ToString() a line.
    std::string Printout() const;

  protected:
    // Records one call (its arguments are redacted first).
    void Record(std::string operation, Json args = Json::object());
    // The reply of one call of `operation`: the next queued one, else the default, else `fallback`.
    StandInReply NextReply(const std::string& operation, StandInReply fallback = StandInReply::Answer());
    // Delivers `reply` to `done` on the main thread, after its delay (next frame for 0); Never drops it.
    // Deliveries still waiting when the engine shuts down are dropped.
    void Deliver(StandInReply reply, std::function<void(const StandInReply&)> done);

  private:
    struct Plan {
        std::deque<StandInReply> queue;
        bool hasDefault = false;
        StandInReply fallback;
    };
    std::string service_;
    std::map<std::string, Plan, std::less<>> plans_;
    std::vector<ServiceCall> calls_;
};

}  // namespace platform::services
