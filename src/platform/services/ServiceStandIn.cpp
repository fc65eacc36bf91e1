#include "platform/services/ServiceStandIn.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/services/Services.h"

namespace platform::services {

namespace {
// Longest delay a script may ask for: a day of the engine's clock.
constexpr double kStandInMaxDelaySeconds = 24.0 * 3600.0;
constexpr const char* kStandInRedacted = "(redacted)";

std::string LowerAsciiForStandIn(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed: tolower is undefined for negative values, which a plain
    // char can hold for bytes above 127.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

// ---- replies ----

StandInReply StandInReply::Answer(Json value) {
    StandInReply r;
    r.value = std::move(value);
    return r;
}

StandInReply StandInReply::Fail(std::string error) {
    StandInReply r;
    r.kind = Kind::Fail;
    r.error = std::move(error);
    return r;
}

StandInReply StandInReply::Cancel() {
    StandInReply r;
    r.kind = Kind::Cancel;
    return r;
}

StandInReply StandInReply::Never() {
    StandInReply r;
    r.kind = Kind::Never;
    return r;
}

// Sets the delay rather than adding to it, so the last of two Late calls counts. Negative,
// infinite and NaN values become 0, and 100000 is cut to 86400.
StandInReply StandInReply::Late(double seconds) const {
    StandInReply r = *this;
    r.delay = seconds > 0 && std::isfinite(seconds) ? std::min(seconds, kStandInMaxDelaySeconds) : 0.0;
    return r;
}

// The reply is built in a local and assigned at the end, so `reply` is untouched when this returns
// false.
bool StandInReply::FromJson(const Json& object, StandInReply& reply, std::string& error) {
    if (!object.is_object()) {
        error = "a reply must be an object";
        return false;
    }
    // Counts the kinds present: {"answer": 1, "fail": "x"} gives 2 and {"delay": 1} gives 0, and
    // both are refused below.
    int kinds = 0;
    StandInReply r;
    // The presence of the member counts, not its value: {"answer": null} is a valid answer.
    if (auto it = object.find("answer"); it != object.end()) {
        r = Answer(*it);
        ++kinds;
    }
    if (auto it = object.find("fail"); it != object.end()) {
        if (!it->is_string()) {
            error = "\"fail\" must be a text";
            return false;
        }
        r = Fail(it->get<std::string>());
        ++kinds;
    }
    if (auto it = object.find("cancel"); it != object.end()) {
        // {"cancel": false} is an error rather than the same as leaving the member out.
        if (!it->is_boolean() || !it->get<bool>()) {
            error = "\"cancel\" must be true";
            return false;
        }
        r = Cancel();
        ++kinds;
    }
    if (auto it = object.find("never"); it != object.end()) {
        if (!it->is_boolean() || !it->get<bool>()) {
            error = "\"never\" must be true";
            return false;
        }
        r = Never();
        ++kinds;
    }
    if (kinds != 1) {
        error = "a reply holds exactly one of \"answer\", \"fail\", \"cancel\" or \"never\"";
        return false;
    }
    // Read after the kinds, because each of them replaces r as a whole and would lose the delay. A
    // value out of range is refused here, where Late would clamp it: 90000 is an error in a
    // document but gives 86400 through Late.
    if (auto it = object.find("delay"); it != object.end()) {
        if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0 ||
            it->get<double>() > kStandInMaxDelaySeconds) {
            error = "\"delay\" must be 0 to 86400 seconds";
            return false;
        }
        r = r.Late(it->get<double>());
    }
    reply = std::move(r);
    return true;
}

// `out` is assigned only after every operation has been read, so a bad entry leaves it as it was.
// Errors get the operation's name in front, as in "Ping: a reply must be an object".
bool ServiceScriptSection::Parse(const Json& section, ServiceScriptSection& out, std::string& error) {
    if (!section.is_object()) {
        error = "a service's section must be an object of operations";
        return false;
    }
    ServiceScriptSection parsed;
    for (auto it = section.begin(); it != section.end(); ++it) {
        Entry entry;
        entry.operation = it.key();
        // An empty array is accepted and makes an entry that queues nothing.
        if (it->is_array()) {
            for (const Json& item : *it) {
                StandInReply r;
                if (!StandInReply::FromJson(item, r, error)) {
                    error = entry.operation + ": " + error;
                    return false;
                }
                entry.replies.push_back(std::move(r));
            }
        } else {
            StandInReply r;
            if (!StandInReply::FromJson(*it, r, error)) {
                error = entry.operation + ": " + error;
                return false;
            }
            entry.isDefault = true;
            entry.replies.push_back(std::move(r));
        }
        parsed.entries.push_back(std::move(entry));
    }
    out = std::move(parsed);
    return true;
}

// ---- calls ----

std::string ServiceCall::ToString() const {
    return service + "." + operation + " " + args.dump();
}

bool IsSecretName(std::string_view name) {
    static constexpr std::array<std::string_view, 7> kStandInSecretWords = {
        "token", "password", "authcode", "authorizationcode", "auth_code", "secret", "signature"};
    // The words are sought anywhere in the lowered name: "accessToken" becomes "accesstoken" and
    // matches "token", and so would "tokenCount". Words added to the table must be in lower case
    // to match.
    std::string lower = LowerAsciiForStandIn(name);
    return std::any_of(kStandInSecretWords.begin(), kStandInSecretWords.end(),
                       [&](std::string_view w) { return lower.find(w) != std::string::npos; });
}

void RedactSecrets(Json& value) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            // A secret member is replaced whole, even when it holds an object or array. Null stays
            // null, so the record still shows that no secret was given.
            if (IsSecretName(it.key()) && !it->is_null()) {
                *it = kStandInRedacted;
            } else {
                RedactSecrets(*it);
            }
        }
    } else if (value.is_array()) {
        for (Json& item : value) RedactSecrets(item);
    }
}

// ---- the stand-in ----

ServiceStandIn::ServiceStandIn(std::string service) : service_(std::move(service)) {
    // Runs before the derived class is built. Registration can therefore use the members of this
    // base, which are initialised by now, but nothing of the derived one.
    Services::Register(*this);
}

ServiceStandIn::~ServiceStandIn() {
    Services::Unregister(*this);
}

void ServiceStandIn::Script(const std::string& operation, StandInReply reply) {
    plans_[operation].queue.push_back(std::move(reply));
}

void ServiceStandIn::SetDefault(const std::string& operation, StandInReply reply) {
    Plan& plan = plans_[operation];
    plan.hasDefault = true;
    plan.fallback = std::move(reply);
}

void ServiceStandIn::ClearScript() {
    plans_.clear();
}

// Adds to what is scripted already: queued replies go behind those still waiting, while a default
// replaces the earlier one.
void ServiceStandIn::ApplyScript(const ServiceScriptSection& section) {
    for (const auto& entry : section.entries) {
        if (entry.isDefault) {
            // front() relies on Parse, which gives a default entry exactly one reply.
            SetDefault(entry.operation, entry.replies.front());
        } else {
            for (const auto& r : entry.replies) Script(entry.operation, r);
        }
    }
}

bool ServiceStandIn::LoadScript(const Json& section, std::string& error) {
    ServiceScriptSection parsed;
    if (!ServiceScriptSection::Parse(section, parsed, error)) return false;
    ApplyScript(parsed);
    return true;
}

// Returns copies, which stay valid when later calls grow calls_ or ClearCalls empties it.
std::vector<ServiceCall> ServiceStandIn::CallsOf(std::string_view operation) const {
    std::vector<ServiceCall> out;
    for (const auto& c : calls_)
        if (c.operation == operation) out.push_back(c);
    return out;
}

int ServiceStandIn::CountOf(std::string_view operation) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const ServiceCall& c) { return c.operation == operation; }));
}

Json ServiceStandIn::LastArgs(std::string_view operation) const {
    // Searches from the newest call backwards, so the first match is the last call.
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->operation == operation) return it->args;
    return nullptr;
}

std::string ServiceStandIn::Printout() const {
    std::string out;
    for (const auto& c : calls_) {
        out += c.ToString();
        out += '\n';
    }
    return out;
}

void ServiceStandIn::Record(std::string operation, Json args) {
    // Must come before the push: from there on the arguments can be read through calls() and
    // Printout().
    RedactSecrets(args);
    int64_t frame = Engine::Current() ? Time::frameCount() : 0;
    calls_.push_back(ServiceCall{service_, std::move(operation), std::move(args), frame});
}

// A queued reply is moved out and so serves one call; the default is copied and serves each later
// one. With "once" queued and "always" as default, three calls get "once", "always", "always".
StandInReply ServiceStandIn::NextReply(const std::string& operation, StandInReply fallback) {
    auto it = plans_.find(operation);
    if (it == plans_.end()) return fallback;
    Plan& plan = it->second;
    if (!plan.queue.empty()) {
        StandInReply r = std::move(plan.queue.front());
        plan.queue.pop_front();
        return r;
    }
    return plan.hasDefault ? plan.fallback : fallback;
}

void ServiceStandIn::Deliver(StandInReply reply, std::function<void(const StandInReply&)> done) {
    // A Never reply has already been taken from its queue by NextReply, so it uses up its turn
    // although nothing is scheduled.
    if (reply.kind == StandInReply::Kind::Never || !done) return;
    // Read beforehand, because the order in which arguments are evaluated is not fixed and one of
    // them moves `reply`.
    double delay = reply.delay;
    // Even a delay of 0 goes through After, so `done` does not run inside the service call and the
    // caller can finish its own work first.
    Services::After(delay, [reply = std::move(reply), done = std::move(done)] { done(reply); });
}

}  // namespace platform::services
