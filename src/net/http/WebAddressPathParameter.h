// WebAddressPathParameter: the editor-made table of web addresses by key, with one address per server
// kind (the review server, production, development) and platform. The settings panel and the information
// menu look up "StorePage", "FacebookMessager", "FacebookFanPage", "TermsofServices" and "FAQ" and open
// the production Android address.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/data/Record.h"

struct Address {
    std::string KeyName;
    std::string RdvmAndroid;
    std::string RdvmIOS;
    std::string ProductionAndroid;
    std::string ProductionIOS;
    std::string DevAndroid;
    std::string DevIos;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("KeyName", &Address::KeyName),
                          platform::Field("RdvmAndroid", &Address::RdvmAndroid),
                          platform::Field("RdvmIOS", &Address::RdvmIOS),
                          platform::Field("ProductionAndroid", &Address::ProductionAndroid),
                          platform::Field("ProductionIOS", &Address::ProductionIOS),
                          platform::Field("DevAndroid", &Address::DevAndroid),
                          platform::Field("DevIos", &Address::DevIos)};
    }
};

class WebAddressPathParameter {
  public:
    std::vector<::Address> _Address;

    const std::vector<::Address>& Address() const { return _Address; }
    // The first row of the key (exact comparison), or null.
    const ::Address* Find(std::string_view key) const {
        for (const ::Address& row : _Address) {
            if (row.KeyName == key) return &row;
        }
        return nullptr;
    }

    static constexpr auto Fields() {
        return std::tuple{platform::Field("_Address", &WebAddressPathParameter::_Address)};
    }
};
