/*
 * Turns the text of one step into a typed record and hands it on through an event, or reports that
 * there was none. Read finds the object that holds the values and converts key by key, so one
 * unusable value costs only its own field and not the step. GenerateRawData adds the parsing,
 * keeps the last record and raises the events.
 */
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovPayTableProducer.h"

#include <cmath>
#include <limits>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"

namespace SlotModule {

namespace {

// A value present but empty: null or an empty text.
bool ZuzuvoReadEmpty(const platform::Json& v) {
    return v.is_null() || (v.is_string() && v.get_ref<const std::string&>().empty());
}

// The empty test comes before the conversion so that null and "" give −1 and raise no error. A
// value such as 2.5 is logged and read as 0, the same number an absent key gives.
int32_t ZuzuvoReadInt(const platform::Json& obj, const char* key) {
    if (!obj.is_object()) return 0;
    auto it = obj.find(key);
    if (it == obj.end()) return 0;
    if (ZuzuvoReadEmpty(*it)) return -1;
    // a whole number of 32 bits, written as a number, a flag or a text; a fraction is none
    if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
    if (const std::optional<double> d = AnswerValue::Of<double>(*it); d && *d == std::trunc(*d))
        if (const std::optional<int32_t> n = AnswerValue::Of<int32_t>(*it)) return *n;
    Debug::LogError(std::string("ZuzuvoZidovPayTableProducer: \"") + key + "\" is no whole number; read as 0");
    return 0;
}

// A win: whole amounts up to 64 bits keep every unit (no 32-bit cut); fractions as they are.
double ZuzuvoReadWin(const platform::Json& obj, const char* key) {
    if (!obj.is_object()) return 0;
    auto it = obj.find(key);
    if (it == obj.end()) return 0;
    if (ZuzuvoReadEmpty(*it)) return -1;
    // a number, or a text of one
    if (const std::optional<double> d = AnswerValue::Of<double>(*it)) return *d;
    Debug::LogError(std::string("ZuzuvoZidovPayTableProducer: \"") + key + "\" is no number; read as 0");
    return 0;
}

}  // namespace

std::optional<ZuzuvoZidovData> ZuzuvoZidovPayTableProducer::Read(const platform::Json& root,
                                                                 const std::string& dataObjectName) {
    if (!root.is_object()) return std::nullopt;
    auto bg = root.find("bg_script");
    if (bg == root.end() || !bg->is_object()) return std::nullopt;
    const platform::Json* data = &*bg;
    if (!dataObjectName.empty()) {
        // An entry that is missing or is no object leaves data on "bg_script" itself, so both
        // layouts go through the same reads below.
        if (auto entry = bg->find(dataObjectName); entry != bg->end() && entry->is_object()) data = &*entry;
    }
    ZuzuvoZidovData out;
    out.Digit = ZuzuvoReadInt(*data, "digit");
    out.Result = ZuzuvoReadInt(*data, "result");
    out.Rounds = ZuzuvoReadInt(*data, "rounds");
    out.Times = ZuzuvoReadInt(*data, "times");
    out.TotalWin = ZuzuvoReadWin(*data, "total_win");
    out.Win = ZuzuvoReadWin(*data, "win");
    // Without this object the three card fields keep their 0 defaults.
    if (auto round = data->find("oneround"); round != data->end() && round->is_object()) {
        out.OneRound.GoldenChanceFlag = ZuzuvoReadInt(*round, "golden_chance_flag");
        out.OneRound.GoldenResult = ZuzuvoReadInt(*round, "golden_result");
        out.OneRound.PlayerResult = ZuzuvoReadInt(*round, "player_result");
    }
    return out;
}

void ZuzuvoZidovPayTableProducer::GenerateRawData(const std::string& json) {
    // Parsing without exceptions turns malformed text into a discarded value; that is no object,
    // so Read returns nullopt and the text ends in _OnNoData.
    const platform::Json root = platform::Json::parse(json, nullptr, false);
    auto data = Read(root, _dataObjectName);
    if (!data) {
        Debug::LogError("ZuzuvoZidovPayTableProducer: a card-bonus answer without \"bg_script\"");
        _OnNoData.Invoke();
        return;
    }
    _zuzuvoZidovData = *data;
    // Listeners get a copy, since one of them may bring in the next step and overwrite the member
    // while this event is still being delivered.
    const ZuzuvoZidovData copy = _zuzuvoZidovData;
    _OnStop.Invoke(copy);
}

}  // namespace SlotModule
