// CellPhoneParameter: the editor-made table of countries for phone numbers (country code, name, dialling
// number, text key of the name), used by the phone-number screens of the account functions. Lookups
// take the first row that matches; an empty argument or no match gives an empty text.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/data/Record.h"

class CellPhoneParameter {
  public:
    struct KeyPair {
        std::string CountryCode;
        std::string CountryName;
        std::string Number;  // the dialling number, such as "+886"
        std::string MultilanguageKey;

        static constexpr auto Fields() {
            return std::tuple{platform::Field("CountryCode", &KeyPair::CountryCode),
                              platform::Field("CountryName", &KeyPair::CountryName),
                              platform::Field("Number", &KeyPair::Number),
                              platform::Field("MultilanguageKey", &KeyPair::MultilanguageKey)};
        }
    };

    std::string id;  // not read
    std::vector<KeyPair> _CellPhoneTable;

    const std::vector<KeyPair>& CellPhoneNumberTable() const { return _CellPhoneTable; }

    std::string GetNumber(std::string_view name) const;
    std::string GetCountry(std::string_view countryCode) const;
    std::string GetCountryMultilanguageKey(std::string_view countryCode) const;
    // The first row of a country code; null for an empty code or no match.
    const KeyPair* RowOfCode(std::string_view countryCode) const;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("id", &CellPhoneParameter::id),
                          platform::Field("_CellPhoneTable", &CellPhoneParameter::_CellPhoneTable)};
    }
};
