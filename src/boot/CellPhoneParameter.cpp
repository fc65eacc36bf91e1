/*
 * Searches the country table from the top; the two lookups by code share one row finder, while the
 * lookup by name scans for itself.
 */
#include "boot/CellPhoneParameter.h"

// The pointer leads into _CellPhoneTable and goes stale when that vector reallocates.
const CellPhoneParameter::KeyPair* CellPhoneParameter::RowOfCode(std::string_view countryCode) const {
    if (countryCode.empty()) return nullptr;
    for (const KeyPair& row : _CellPhoneTable) {
        if (row.CountryCode == countryCode) return &row;
    }
    return nullptr;
}

std::string CellPhoneParameter::GetNumber(std::string_view name) const {
    // Without this check, an empty name would match a row whose name is blank.
    if (name.empty()) return {};
    for (const KeyPair& row : _CellPhoneTable) {
        if (row.CountryName == name) return row.Number;
    }
    return {};
}

std::string CellPhoneParameter::GetCountry(std::string_view countryCode) const {
    const KeyPair* row = RowOfCode(countryCode);
    return row ? row->CountryName : std::string();
}

std::string CellPhoneParameter::GetCountryMultilanguageKey(std::string_view countryCode) const {
    const KeyPair* row = RowOfCode(countryCode);
    return row ? row->MultilanguageKey : std::string();
}
