/*
 * Turns the loosely typed values of a result's first script entry into four 32-bit integers. Read
 * looks up each key and passes what it finds to ToInt; where either step gives nothing, the field
 * keeps its initial 0 and the key is reported to the caller. The two log functions take the
 * store's name as text, so the stores of all titles can share them.
 */
#include "titles/choice_rows/dedidazu/ChoiceResultValues.h"

#include <cmath>
#include <limits>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"

namespace SlotModule {

namespace {

// Read pairs these keys with its `fields` array by index, so both must keep the same order and
// length.
constexpr const char* kChoiceResultKeys[] = {"hit_times", "wild_index", "wild_multi", "wild_times"};

}  // namespace

std::optional<int32_t> ChoiceResultValues::ToInt(const platform::Json& value) {
    if (!value.is_number()) return std::nullopt;
    // a fraction is cut toward zero; a value beyond 32 bits is held at the end of the range on its side
    const std::optional<double> d = AnswerValue::Of<double>(value);
    if (!d) return std::nullopt;  // not a number
    // A fraction is cut before the conversion, so 1.9 becomes 1.0 and then 1; a whole number is
    // converted from the value as it was decoded.
    const std::optional<int32_t> whole = *d != std::trunc(*d) ? AnswerValue::Of<int32_t>(platform::Json(std::trunc(*d)))
                                                              : AnswerValue::Of<int32_t>(value);
    if (whole) return whole;
    // Reached when the number did not convert to 32 bits, so its sign picks the limit: 5000000000
    // gives 2147483647.
    return *d < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}

ChoiceResultValues ChoiceResultValues::Read(const std::vector<SCRIPT_DATA_ST>& entries,
                                            std::vector<std::string>* missing) {
    ChoiceResultValues out;
    int32_t* fields[] = {&out.HitTimes, &out.WildIndex, &out.WildMulti, &out.WildTimes};
    // Without entries `sp` stays null, and all four keys end up in `missing`.
    const SlotSpDictionary* sp = entries.empty() ? nullptr : &entries.front().sp;
    for (size_t i = 0; i < 4; ++i) {
        std::optional<int32_t> v;
        if (sp) {
            auto it = sp->find(kChoiceResultKeys[i]);
            if (it != sp->end()) v = ToInt(it->second);
        }
        // A 0 that was sent is a value like any other and is not reported as missing.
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
