// The free-form values of the choose-your-free-game titles (DEDIDAZU and VazoZezoZezovi), read from the
// first script entry's "sp" of every result, and the result store that keeps them class-wide so that
// every component of the title reads the values of the latest result.
//
//   "hit_times"  → HitTimes   pending free-game choices
//   "wild_index" → WildIndex  the result's wild number (kept, not read)
//   "wild_multi" → WildMulti  the wild's win multiplier of the result (shown only)
//   "wild_times" → WildTimes  free spins the wild adds
//
// A result that lacks a key (or holds no number there, or has no script entry) reads 0 for it: nothing
// pending, no multiplier shown, nothing added. Such a result is logged as an error, never a crash.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/data/Json.h"
#include "slot/core/EngineResultRecords.h"

namespace SlotModule {

struct ChoiceResultValues {
    int32_t HitTimes = 0;
    int32_t WildIndex = 0;
    int32_t WildMulti = 0;
    int32_t WildTimes = 0;

    // The four values of a result's entries; `missing` (when given) receives the keys that read 0.
    static ChoiceResultValues Read(const std::vector<SCRIPT_DATA_ST>& entries,
                                   std::vector<std::string>* missing = nullptr);
    // A decoded value as int: a whole number (clamped to 32 bits) or a fraction cut to its whole part;
    // nullopt for anything else.
    static std::optional<int32_t> ToInt(const platform::Json& value);
};

// The store component; its values belong to the concrete class (one set per title).
template <class Derived>
class ChoiceResultStore : public platform::Component {
  public:
    // ---- class-wide values of the latest result ----
    inline static int32_t HitTimes = 0;
    inline static int32_t WildIndex = 0;
    inline static int32_t WildMulti = 0;
    inline static int32_t WildTimes = 0;
    static int32_t SetHitTimes() { return HitTimes; }
    static void SetHitTimes(int32_t value) { HitTimes = value; }

    // ---- events ----
    DictionaryEvent _ReelEvent;  // the "reel" object of an answer
    Event<> _SetScatterCount;    // the values of a new result are in

    // Copies the four values of the result's first entry, in table order, then raises _SetScatterCount.
    void Set(std::vector<SCRIPT_DATA_ST> ScriptST) {
        std::vector<std::string> missing;
        const ChoiceResultValues v = ChoiceResultValues::Read(ScriptST, &missing);
        if (!missing.empty()) LogMissing(missing);
        HitTimes = v.HitTimes;
        WildIndex = v.WildIndex;
        WildMulti = v.WildMulti;
        WildTimes = v.WildTimes;
        _SetScatterCount.Invoke();
    }
    // Hands an answer's "reel" object on; an answer without one (or with no object there) does nothing.
    void SetRpc(const platform::Json& Rpcresult) {
        if (!Rpcresult.is_object()) return;
        auto reel = Rpcresult.find("reel");
        if (reel == Rpcresult.end() || !reel->is_object()) return;
        _ReelEvent.Invoke(*reel);
    }
    // Diagnostic output only.
    void Show() const;

    // Resets the class-wide values (a new process has them at 0).
    static void ResetValues() { HitTimes = WildIndex = WildMulti = WildTimes = 0; }

  private:
    static void LogMissing(const std::vector<std::string>& keys);
};

// Logs the keys a result lacked, naming the store.
void LogChoiceResultMissing(std::string_view store, const std::vector<std::string>& keys);
// Writes the four values to the (silent) debug log.
void ShowChoiceResultValues(std::string_view store, int32_t hit, int32_t index, int32_t multi, int32_t times);

template <class Derived>
void ChoiceResultStore<Derived>::LogMissing(const std::vector<std::string>& keys) {
    LogChoiceResultMissing(Derived::kStoreName, keys);
}

template <class Derived>
void ChoiceResultStore<Derived>::Show() const {
    ShowChoiceResultValues(Derived::kStoreName, HitTimes, WildIndex, WildMulti, WildTimes);
}

}  // namespace SlotModule
