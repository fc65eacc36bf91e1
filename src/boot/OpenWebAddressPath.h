// OpenWebAddressPath: opens the operator's web addresses by key from the web-address table, in the column
// of the device's server type. The messenger contact first copies the player's id and device to the
// clipboard. Only web addresses (http or https) are opened.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class WebAddressPathParameter;

class OpenWebAddressPath : public platform::Component {
  public:
    static constexpr const char* kMessengerKey = "FacebookMessager";
    static constexpr float kMessengerWaitSeconds = 2.0f;

    std::shared_ptr<WebAddressPathParameter> _parameter;

    void OpenWebAddress(const std::string& key);
    platform::Routine OpenFacebookMessager(std::string address);

    // The address of `key` for a server type ("" when no row or no address).
    std::string AddressOf(const std::string& key, const std::string& serverType) const;
    // The clipboard text of the messenger contact.
    static std::string ContactText(const std::string& playerId, const std::string& device);
};
