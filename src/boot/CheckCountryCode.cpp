#include "boot/CheckCountryCode.h"

#include <arpa/inet.h>

#include <filesystem>
#include <memory>

#include "foundation/core/Debug.h"
#include "foundation/state/SystemProxy.h"
#include "net/http/WebRequesterBase.h"
#include "platform/data/JsonText.h"
#include "platform/net/HttpRequest.h"
#include "platform/services/OutsideServices.h"

namespace {

// Whether the stored code is one that a lookup may replace.
bool CountryCheckReplaceable(const std::string& stored) {
    return stored.empty() || stored == "US";
}

}  // namespace

const std::vector<std::string> CheckSimulator::s_BlueStacksDirSigs = {"/sdcard/windows/BstSharedFolder",
                                                                      "/mnt/windows/BstSharedFolder"};

bool CheckSimulator::IsRunningBlueStacks() {
    for (const std::string& dir : s_BlueStacksDirSigs) {
        std::error_code ec;
        if (std::filesystem::is_directory(dir, ec)) return true;
    }
    return false;
}

bool CheckCountryCode::IsCountryCode(std::string_view text) {
    if (text.size() != 2) return false;
    for (char c : text) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    }
    return true;
}

bool CheckCountryCode::IsIpAddress(const std::string& text) {
    if (text.empty() || text.size() > 45) return false;
    unsigned char buffer[16];
    return inet_pton(AF_INET, text.c_str(), buffer) == 1 || inet_pton(AF_INET6, text.c_str(), buffer) == 1;
}

void CheckCountryCode::GetUserCountryCode() {
    StartCoroutine(GetCountryCode());
}

platform::Routine CheckCountryCode::GetCountryCode() {
    std::string url = countrycodeUrl.empty() ? platform::services::OutsideServices::GeolocationUrl() : countrycodeUrl;
    std::unique_ptr<platform::HttpRequest> request = platform::HttpRequest::Get(std::move(url));
    // A lookup that never answers ends at the time-out and takes the failure path: the boot goes on.
    request->SetTimeout(TimeOut > 0 ? TimeOut : WebRequesterBase::TimeOut);
    request->Send();
    co_await platform::WaitUntil{[&] { return request->isDone(); }};
    SystemProxy* system = SystemProxy::IsExist() ? SystemProxy::Instance() : nullptr;
    if (request->result() != platform::HttpResult::Success || _forceFailed) {
        request->Dispose();
        Debug::LogError("[Error] Get countryCode connect error !!");
        if (system) {
            if (CountryCheckReplaceable(system->CountryCode())) {
                system->CountryCode("");
                system->CountryCodeBackup("unknown");
            }
            system->IpAddr("");
        }
        _OnCheckCountry.Invoke();
        co_return;
    }
    platform::Json answer;
    bool parsed = platform::TryParseJson(request->downloadedText(), answer) && answer.is_object();
    request->Dispose();
    if (parsed && system) {
        auto country = answer.find("country");
        if (country != answer.end() && country->is_string() && IsCountryCode(country->get<std::string>())) {
            std::string code = country->get<std::string>();
            if (CountryCheckReplaceable(system->CountryCode())) system->CountryCode(code);
            system->CountryCodeBackup(code);
        }
        auto ip = answer.find("ip");
        if (ip != answer.end() && ip->is_string() && IsIpAddress(ip->get<std::string>())) {
            system->IpAddr(ip->get<std::string>());
        }
    }
    _OnCheckCountry.Invoke();
}
