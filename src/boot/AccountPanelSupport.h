// The small reads and dialogs that the account panels share: the text of a key, alerts and prompts
// through the window manager when it exists, the player state, and the checked reads of answer keys
// (a key that is missing or of another kind gives the empty value, never a guess).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/data/Json.h"
#include "slot/core/RandEngineProxy.h"

namespace account_panels {

inline std::string Text(const std::string& key) {
    return MultilanguageManager::GetMultiLanguageData(key);
}

inline void Alert(const std::string& content, std::function<void()> next = {}) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Alert(content, "", std::move(next));
}

inline void Prompt(const std::string& content, std::function<void()> next = {}) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(content, std::move(next));
}

inline PlayerProxy* Player() {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance() : nullptr;
}

// The text under `key` of an object; "" when it is missing or not a text.
inline std::string String(const platform::Json& object, const char* key) {
    if (!object.is_object()) return {};
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The whole number under `key` of an object (a number, or a text of digits); none otherwise.
inline std::optional<int64_t> Integer(const platform::Json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    if (it->is_number_integer()) return AnswerValue::Of<int64_t>(*it);
    if (it->is_number_float()) {
        // the whole part; none beyond 64 bits
        const std::optional<double> v = AnswerValue::Of<double>(*it);
        return v ? AnswerValue::Whole(*v) : std::nullopt;
    }
    if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        if (s.empty() || s.size() > 18) return std::nullopt;
        int64_t value = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] < '0' || s[i] > '9') return std::nullopt;
            value = value * 10 + (s[i] - '0');
        }
        return value;
    }
    return std::nullopt;
}

// Inside a free-game or bonus-game scene: the engine bridge exists and plays no main game. The settings
// rows of account functions hide themselves there.
inline bool InBonusScene() {
    return RandEngineProxy::IsExist() && RandEngineProxy::Instance()->GameSlotType() != SlotModule::SlotType::MainGame;
}

// A typed phone number without its one leading "0" (only the first character, only when it is "0").
inline std::string DropLeadingZero(const std::string& number) {
    return !number.empty() && number[0] == '0' ? number.substr(1) : number;
}

}  // namespace account_panels
