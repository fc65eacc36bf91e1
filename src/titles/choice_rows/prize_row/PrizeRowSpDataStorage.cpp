/*
 * Turns a result's sp into the JSON text kept between scenes and back into an object; the text
 * "null" stands for a result without a prize row.
 */
#include "titles/choice_rows/prize_row/PrizeRowSpDataStorage.h"

#include "foundation/core/PlayerPrefsUtility.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace SlotModule::prize_row_storage {

std::string SpinText(const SlotModule_SlotsResponse& response) {
    if (response.SCRIPT_DATA_ST.empty()) return "null";
    const SlotSpDictionary& sp = response.SCRIPT_DATA_ST[0].sp;
    auto row = sp.find("special_prize_row");
    if (row == sp.end() || row->second.is_null()) return "null";
    // The prize row only decides whether to store; every key of the sp is then copied, so readers
    // find its neighbours too.
    platform::Json object = platform::Json::object();
    for (const auto& [key, value] : sp) object[key] = value;
    return object.dump();
}

std::string ResultText(const platform::Json& Dic) {
    if (!Dic.is_object()) return "null";
    auto it = Dic.find("sp");
    if (it == Dic.end() || it->is_null()) return "null";
    return it->dump();
}

platform::Json Decode(const std::string& text) {
    if (text.empty()) return {};
    // With exceptions off, bad text gives a discarded value, so a damaged record decodes to null
    // like the stored "null".
    platform::Json decoded = platform::Json::parse(text, nullptr, false);
    if (decoded.is_discarded() || !decoded.is_object()) return {};
    return decoded;
}

void Save(const SpData& data) {
    PlayerPrefsUtility::SaveData(data, kSpDataName);
}

void Load(SpData& data) {
    PlayerPrefsUtility::LoadDataOverwrite(data, kSpDataName);
}

}  // namespace SlotModule::prize_row_storage
