#include "titles/choice_rows/dedidazu/ChoiceResultValues.h"

#include <limits>

#include "foundation/core/Debug.h"

namespace SlotModule {

namespace {

constexpr const char* kChoiceResultKeys[] = {"hit_times", "wild_index", "wild_multi", "wild_times"};

}  // namespace

std::optional<int32_t> ChoiceResultValues::ToInt(const platform::Json& value) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    if (value.is_number_integer()) {
        // unsigned values above the signed range read as the top of the range
        if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(hi))
            return static_cast<int32_t>(hi);
        const int64_t v = value.get<int64_t>();
        return static_cast<int32_t>(v < lo ? lo : (v > hi ? hi : v));
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!(d == d)) return std::nullopt;  // not a number
        if (d <= static_cast<double>(lo)) return static_cast<int32_t>(lo);
        if (d >= static_cast<double>(hi)) return static_cast<int32_t>(hi);
        return static_cast<int32_t>(d);
    }
    return std::nullopt;
}

ChoiceResultValues ChoiceResultValues::Read(const std::vector<SCRIPT_DATA_ST>& entries,
                                            std::vector<std::string>* missing) {
    ChoiceResultValues out;
    int32_t* fields[] = {&out.HitTimes, &out.WildIndex, &out.WildMulti, &out.WildTimes};
    const SlotSpDictionary* sp = entries.empty() ? nullptr : &entries.front().sp;
    for (size_t i = 0; i < 4; ++i) {
        std::optional<int32_t> v;
        if (sp) {
            auto it = sp->find(kChoiceResultKeys[i]);
            if (it != sp->end()) v = ToInt(it->second);
        }
        if (v) {
            *fields[i] = *v;
        } else if (missing) {
            missing->push_back(kChoiceResultKeys[i]);
        }
    }
    return out;
}

void LogChoiceResultMissing(std::string_view store, const std::vector<std::string>& keys) {
    std::string text;
    for (const auto& k : keys) text += (text.empty() ? "" : ", ") + k;
    Debug::LogError(std::string(store) + ": the result lacks " + text + "; read as 0");
}

void ShowChoiceResultValues(std::string_view store, int32_t hit, int32_t index, int32_t multi, int32_t times) {
    Debug::Log(std::string(store) + " HitTimes " + std::to_string(hit) + " WildIndex " + std::to_string(index) +
               " WildMulti " + std::to_string(multi) + " WildTimes " + std::to_string(times));
}

}  // namespace SlotModule
