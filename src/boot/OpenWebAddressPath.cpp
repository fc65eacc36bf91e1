/*
 * Looks a key up in the address table, takes the column for the current server type and hands a
 * web address to the system, at once or, for the messenger key, after a coroutine has filled the
 * clipboard and waited. A missing table, row or address ends the call silently.
 */
#include "boot/OpenWebAddressPath.h"

#include "boot/AccountPanelSupport.h"
#include "foundation/state/SharedInformationProxy.h"
#include "net/http/WebAddressPathParameter.h"
#include "platform/app/Application.h"
#include "platform/app/Device.h"
#include "platform/services/Clipboard.h"
#include "platform/text/Format.h"

std::string OpenWebAddressPath::AddressOf(const std::string& key, const std::string& serverType) const {
    if (!_parameter) return {};
    const Address* row = _parameter->Find(key);
    if (!row) return {};
    // The review server shares the production column; a type other than these three, even an empty
    // one, falls through to RdvmAndroid.
    if (serverType == "review" || serverType == "prod") return row->ProductionAndroid;
    if (serverType == "dev") return row->DevAndroid;
    return row->RdvmAndroid;
}

std::string OpenWebAddressPath::ContactText(const std::string& playerId, const std::string& device) {
    return platform::Format("ID : {0}\nDEVICE : {1}", playerId, device);
}

void OpenWebAddressPath::OpenWebAddress(const std::string& key) {
    if (!_parameter) return;
    const std::string type =
        SharedInformationProxy::IsExist() ? SharedInformationProxy::Instance()->RpcServerString() : "";
    const std::string address = AddressOf(key, type);
    if (address.empty()) return;
    // Only web addresses leave the app; anything else in the table opens nothing.
    if (!platform::Application::IsWebAddress(address)) return;
    if (key == kMessengerKey) {
        StartCoroutine(OpenFacebookMessager(address));
    } else {
        platform::Application::OpenURL(address);
    }
}

// Takes the address by value, because the caller's string is gone once the coroutine resumes after
// its wait.
platform::Routine OpenWebAddressPath::OpenFacebookMessager(std::string address) {
    PlayerProxy* player = account_panels::Player();
    platform::Clipboard::setText(
        ContactText(player ? player->Id() : std::string(), platform::Device::operatingSystem()));
    account_panels::Prompt(account_panels::Text("contactInfoCopied"));
    co_await platform::WaitForSeconds{kMessengerWaitSeconds};
    platform::Application::OpenURL(address);
}
