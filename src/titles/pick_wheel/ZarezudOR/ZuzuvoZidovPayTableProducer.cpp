#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovPayTableProducer.h"

#include <cmath>
#include <limits>

#include "foundation/core/Debug.h"

namespace SlotModule {

namespace {

// A value present but empty: null or an empty text.
bool ZuzuvoReadEmpty(const platform::Json& v) {
    return v.is_null() || (v.is_string() && v.get_ref<const std::string&>().empty());
}

int32_t ZuzuvoReadInt(const platform::Json& obj, const char* key) {
    if (!obj.is_object()) return 0;
    auto it = obj.find(key);
    if (it == obj.end()) return 0;
    if (ZuzuvoReadEmpty(*it)) return -1;
    if (it->is_number_integer()) {
        const int64_t v = it->get<int64_t>();
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(v);
    } else if (it->is_number_float()) {
        const double d = it->get<double>();
        if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) <= 2147483647.0) return static_cast<int32_t>(d);
    } else if (it->is_boolean()) {
        return it->get<bool>() ? 1 : 0;
    } else if (it->is_string()) {
        try {
            size_t used = 0;
            const long long v = std::stoll(it->get_ref<const std::string&>(), &used);
            if (used == it->get_ref<const std::string&>().size() && v >= std::numeric_limits<int32_t>::min() &&
                v <= std::numeric_limits<int32_t>::max())
                return static_cast<int32_t>(v);
        } catch (...) {
        }
    }
    Debug::LogError(std::string("ZuzuvoZidovPayTableProducer: \"") + key + "\" is no whole number; read as 0");
    return 0;
}

// A win: whole amounts up to 64 bits keep every unit (no 32-bit cut); fractions as they are.
double ZuzuvoReadWin(const platform::Json& obj, const char* key) {
    if (!obj.is_object()) return 0;
    auto it = obj.find(key);
    if (it == obj.end()) return 0;
    if (ZuzuvoReadEmpty(*it)) return -1;
    if (it->is_number_unsigned()) return static_cast<double>(it->get<uint64_t>());
    if (it->is_number_integer()) return static_cast<double>(it->get<int64_t>());
    if (it->is_number_float()) {
        const double d = it->get<double>();
        if (std::isfinite(d)) return d;
    } else if (it->is_string()) {
        try {
            size_t used = 0;
            const double d = std::stod(it->get_ref<const std::string&>(), &used);
            if (used == it->get_ref<const std::string&>().size() && std::isfinite(d)) return d;
        } catch (...) {
        }
    }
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
        if (auto entry = bg->find(dataObjectName); entry != bg->end() && entry->is_object()) data = &*entry;
    }
    ZuzuvoZidovData out;
    out.Digit = ZuzuvoReadInt(*data, "digit");
    out.Result = ZuzuvoReadInt(*data, "result");
    out.Rounds = ZuzuvoReadInt(*data, "rounds");
    out.Times = ZuzuvoReadInt(*data, "times");
    out.TotalWin = ZuzuvoReadWin(*data, "total_win");
    out.Win = ZuzuvoReadWin(*data, "win");
    if (auto round = data->find("oneround"); round != data->end() && round->is_object()) {
        out.OneRound.GoldenChanceFlag = ZuzuvoReadInt(*round, "golden_chance_flag");
        out.OneRound.GoldenResult = ZuzuvoReadInt(*round, "golden_result");
        out.OneRound.PlayerResult = ZuzuvoReadInt(*round, "player_result");
    }
    return out;
}

void ZuzuvoZidovPayTableProducer::GenerateRawData(const std::string& json) {
    const platform::Json root = platform::Json::parse(json, nullptr, false);
    auto data = Read(root, _dataObjectName);
    if (!data) {
        Debug::LogError("ZuzuvoZidovPayTableProducer: a card-bonus answer without \"bg_script\"");
        _OnNoData.Invoke();
        return;
    }
    _zuzuvoZidovData = *data;
    const ZuzuvoZidovData copy = _zuzuvoZidovData;
    _OnStop.Invoke(copy);
}

}  // namespace SlotModule
