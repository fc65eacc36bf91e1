#include "titles/hold_spin/HoldSpinShared.h"

#include <random>

#include "foundation/core/Debug.h"
#include "platform/core/Time.h"

namespace SlotModule::hold_spin {

namespace {

bool HoldSpinSharedIsBlank(const platform::Json& v) {
    return v.is_null() || (v.is_string() && v.get_ref<const std::string&>().empty());
}

template <class T>
std::optional<std::vector<T>> HoldSpinSharedList(const SlotSpDictionary& sp, const std::string& key) {
    auto it = sp.find(key);
    if (it == sp.end() || HoldSpinSharedIsBlank(it->second)) return std::nullopt;
    if (!it->second.is_array()) {
        Debug::LogError("hold-and-spin stage: \"" + key + "\" is no list");
        return std::nullopt;
    }
    std::vector<T> out;
    out.reserve(it->second.size());
    for (const auto& e : it->second) {
        if (!e.is_number_integer()) {
            Debug::LogError("hold-and-spin stage: \"" + key + "\" holds a value that is no whole number");
            return std::nullopt;
        }
        const int64_t v = e.get<int64_t>();
        if constexpr (sizeof(T) < sizeof(int64_t)) {
            if (v < INT32_MIN || v > INT32_MAX) {
                Debug::LogError("hold-and-spin stage: \"" + key + "\" holds a value beyond 32 bits");
                return std::nullopt;
            }
        }
        out.push_back(static_cast<T>(v));
    }
    return out;
}

}  // namespace

int32_t RowMajorToReelMajor(int32_t h, int32_t rows, int32_t columns) {
    if (rows <= 0 || columns <= 0 || h < 0 || h >= rows * columns) return -1;
    return h / columns + rows * (h % columns);
}

int32_t ReelMajorToRowMajor(int32_t v, int32_t rows, int32_t columns) {
    if (rows <= 0 || columns <= 0 || v < 0 || v >= rows * columns) return -1;
    return v / rows + columns * (v % rows);
}

std::optional<std::vector<int32_t>> SpIntList(const SlotSpDictionary& sp, const std::string& key) {
    return HoldSpinSharedList<int32_t>(sp, key);
}

std::optional<std::vector<int64_t>> SpLongList(const SlotSpDictionary& sp, const std::string& key) {
    return HoldSpinSharedList<int64_t>(sp, key);
}

std::optional<int64_t> SpCount(const SlotSpDictionary& sp, const std::string& key) {
    auto it = sp.find(key);
    if (it == sp.end()) return std::nullopt;
    if (HoldSpinSharedIsBlank(it->second)) return -1;
    if (it->second.is_number_integer()) return it->second.get<int64_t>();
    if (it->second.is_string()) {
        const auto& s = it->second.get_ref<const std::string&>();
        try {
            size_t used = 0;
            const long long v = std::stoll(s, &used);
            if (used == s.size()) return static_cast<int64_t>(v);
        } catch (const std::exception&) {
        }
    }
    Debug::LogError("hold-and-spin stage: \"" + key + "\" is no whole number");
    return std::nullopt;
}

uint64_t FreshSeed() {
    std::random_device rd;
    return (static_cast<uint64_t>(rd()) << 32) ^ rd();
}

platform::Routine WaitBounded(std::function<bool()> done, float limit, std::string what) {
    float waited = 0;
    while (!done()) {
        if (limit > 0 && waited >= limit) {
            Debug::LogError(what + ": no answer after " + std::to_string(static_cast<int>(limit)) +
                            " s; the bonus goes on");
            co_return;
        }
        waited += platform::Time::deltaTime();
        co_await platform::NextFrame{};
    }
}

}  // namespace SlotModule::hold_spin
