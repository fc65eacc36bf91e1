/*
 * Resolves the addresses of three web services: a getter returns the address that was set, or
 * builds one from the gate address when that is empty. Getters and setters share one settings
 * struct, kept by the current engine or by the process when there is none. The fallback is built
 * anew on each read, so it follows the gate address of that moment.
 */
#include "platform/services/OutsideServices.h"

#include "platform/app/Application.h"
#include "platform/core/Engine.h"
#include "platform/services/StandInServer.h"

namespace platform::services {

namespace {

// An empty string means unset, so setting "" brings the fallback back.
struct OutsideServicesSettings {
    std::string geolocation, whatIsMyIp, worldTime;
};

OutsideServicesSettings& OutsideServicesCurrent() {
    if (Engine* engine = Engine::Current()) return engine->Extension<OutsideServicesSettings>();
    // Addresses set while no engine is current land here and are not seen once an engine is.
    static OutsideServicesSettings process;
    return process;
}

// The stand-in of that service on the server at the gate address.
std::string OutsideServicesStandIn(const char* path) {
    return StandInServerPath(Application::gateUrl(), path);
}

}  // namespace

std::string OutsideServices::GeolocationUrl() {
    const auto& s = OutsideServicesCurrent().geolocation;
    return s.empty() ? OutsideServicesStandIn("/outside/geolocation/") : s;
}
void OutsideServices::SetGeolocationUrl(std::string url) {
    OutsideServicesCurrent().geolocation = std::move(url);
}

std::string OutsideServices::WhatIsMyIpUrl() {
    const auto& s = OutsideServicesCurrent().whatIsMyIp;
    return s.empty() ? OutsideServicesStandIn("/outside/myip/") : s;
}
void OutsideServices::SetWhatIsMyIpUrl(std::string url) {
    OutsideServicesCurrent().whatIsMyIp = std::move(url);
}

std::string OutsideServices::WorldTimeApiUrl() {
    const auto& s = OutsideServicesCurrent().worldTime;
    // Ends in a slash because the zone id is appended directly: "Europe/Paris" makes
    // ".../api/timezone/Europe/Paris".
    return s.empty() ? OutsideServicesStandIn("/outside/worldtime/api/timezone/") : s;
}
void OutsideServices::SetWorldTimeApiUrl(std::string url) {
    OutsideServicesCurrent().worldTime = std::move(url);
}

}  // namespace platform::services
