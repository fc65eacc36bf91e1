#include "platform/services/Services.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/ServiceStandIn.h"

namespace platform::services {

// ---- the main-thread queue ----

void MainThreadQueue::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(mutex_);
    work_.push_back(std::move(work));
}

std::vector<std::function<void()>> MainThreadQueue::Take() {
    std::lock_guard lock(mutex_);
    std::vector<std::function<void()>> out;
    out.swap(work_);
    return out;
}

namespace {

struct ServicesHub;
// The hub whose services are being destroyed: they leave its registry while the engine no longer lists it.
ServicesHub* servicesHubTearingDown = nullptr;

// What one engine holds of the services (an engine extension, so it ends with the engine).
struct ServicesHub {
    struct Impl {
        std::type_index type;
        void* impl;
        void (*destroy)(void*);
    };
    struct Timer {
        double at;  // engine clock seconds
        int frame;  // frame count when it was asked for: runs in a later frame
        uint64_t seq;
        std::function<void()> work;
    };

    std::vector<Impl> impls;
    std::vector<ServiceStandIn*> standIns;
    std::vector<std::pair<std::string, ServiceScriptSection>> waitingSections;
    std::vector<Timer> timers;
    uint64_t nextSeq = 0;
    std::shared_ptr<MainThreadQueue> inbox = std::make_shared<MainThreadQueue>();
    Engine* engine = nullptr;
    int hookId = 0;

    ServicesHub() {
        engine = Engine::Current();
        if (engine) hookId = engine->AddFrameHook([this] { RunDue(); });
    }

    ~ServicesHub() {
        // The services go first, newest first, while the registry they leave is still whole.
        ServicesHub* outer = servicesHubTearingDown;
        servicesHubTearingDown = this;
        while (!impls.empty()) {
            Impl last = impls.back();
            impls.pop_back();
            last.destroy(last.impl);
        }
        servicesHubTearingDown = outer;
        if (engine && hookId) engine->RemoveFrameHook(hookId);
    }

    static void RunGuarded(const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("a service callback failed: ") + e.what());
        } catch (...) {
            Log::Error("a service callback failed");
        }
    }

    void RunDue() {
        for (auto& work : inbox->Take()) RunGuarded(work);
        if (timers.empty()) return;
        double now = engine->clock().Now();
        int frame = Time::frameCount();
        std::vector<Timer> due;
        for (auto it = timers.begin(); it != timers.end();) {
            if (it->at <= now && it->frame < frame) {
                due.push_back(std::move(*it));
                it = timers.erase(it);
            } else {
                ++it;
            }
        }
        std::sort(due.begin(), due.end(),
                  [](const Timer& a, const Timer& b) { return a.at != b.at ? a.at < b.at : a.seq < b.seq; });
        for (auto& t : due) RunGuarded(t.work);
    }
};

ServicesHub& CurrentServicesHub() {
    if (servicesHubTearingDown) return *servicesHubTearingDown;
    if (Engine* e = Engine::Current()) return e->Extension<ServicesHub>();
    static ServicesHub processWide;
    return processWide;
}

}  // namespace

// ---- implementations ----

void* Services::Find(std::type_index type) {
    for (auto& i : CurrentServicesHub().impls)
        if (i.type == type) return i.impl;
    return nullptr;
}

void Services::Put(std::type_index type, void* impl, void (*destroy)(void*)) {
    auto& impls = CurrentServicesHub().impls;
    for (auto& i : impls) {
        if (i.type != type) continue;
        void* old = i.impl;
        void (*oldDestroy)(void*) = i.destroy;
        i.impl = impl;
        i.destroy = destroy;
        oldDestroy(old);
        return;
    }
    impls.push_back({type, impl, destroy});
}

// ---- stand-ins ----

void Services::Register(ServiceStandIn& standIn) {
    ServicesHub& hub = CurrentServicesHub();
    hub.standIns.push_back(&standIn);
    auto& waiting = hub.waitingSections;
    for (auto it = waiting.begin(); it != waiting.end();) {
        if (it->first == standIn.serviceName()) {
            standIn.ApplyScript(it->second);
            it = waiting.erase(it);
        } else {
            ++it;
        }
    }
}

void Services::Unregister(ServiceStandIn& standIn) {
    auto& list = CurrentServicesHub().standIns;
    list.erase(std::remove(list.begin(), list.end(), &standIn), list.end());
}

ServiceStandIn* Services::FindStandIn(std::string_view service) {
    for (ServiceStandIn* s : CurrentServicesHub().standIns)
        if (s->serviceName() == service) return s;
    return nullptr;
}

std::vector<ServiceStandIn*> Services::StandIns() {
    return CurrentServicesHub().standIns;
}

// ---- script documents ----

bool Services::LoadScript(const Json& document, std::string& error) {
    if (!document.is_object()) {
        error = "a script document must be an object of services";
        return false;
    }
    std::vector<std::pair<std::string, ServiceScriptSection>> sections;
    for (auto it = document.begin(); it != document.end(); ++it) {
        ServiceScriptSection section;
        if (!ServiceScriptSection::Parse(*it, section, error)) {
            error = it.key() + "." + error;
            return false;
        }
        sections.emplace_back(it.key(), std::move(section));
    }
    ServicesHub& hub = CurrentServicesHub();
    for (auto& [name, section] : sections) {
        if (ServiceStandIn* s = FindStandIn(name)) {
            s->ApplyScript(section);
        } else {
            hub.waitingSections.emplace_back(name, std::move(section));
        }
    }
    return true;
}

bool Services::LoadScriptText(std::string_view text, std::string& error) {
    Json document = Json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) {
        error = "a script document must be JSON text";
        return false;
    }
    return LoadScript(document, error);
}

// ---- the main thread ----

void Services::After(double seconds, std::function<void()> work) {
    if (!work) return;
    ServicesHub& hub = CurrentServicesHub();
    if (!hub.engine) return;  // no frame loop to run it
    double delay = seconds > 0 ? seconds : 0.0;
    hub.timers.push_back({hub.engine->clock().Now() + delay, Time::frameCount(), hub.nextSeq++, std::move(work)});
}

std::shared_ptr<MainThreadQueue> Services::MainThread() {
    return CurrentServicesHub().inbox;
}

}  // namespace platform::services
