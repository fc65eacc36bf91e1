// SchemeSteps: the steps every scheme feature player of a slot scene shares (the wild cells and reels,
// the symbol changes, expanding symbols and full reels). A spin result carries, per window cell, the
// feature flags of its current script entry, reel-major (cell = column × rows + row); a player finds work
// when some cell has (flags AND its flag) > 0, lays pooled effects over those cells and counts them down
// as they end.
//
//   if (!SchemeSteps::AnyCell(*response, Scheme::Wild_Rand)) { _OnPass.Invoke(response); return; }
//   counter.Reset();
//   for (int32_t c : SchemeSteps::FlaggedCells(*response, Scheme::Wild_Rand))
//       if (Effect* e = SchemeSteps::SpawnAt(name, window[c], _EffectRoot.get())) {
//           counter.Count(*e, this);
//           SchemeSteps::PlayEffect(e, 0, 0);
//       }
//   co_await counter.Wait("GiveWildPlayer");
//
// An effect the pool cannot give, a cell outside the window or a symbol view that is gone is skipped and
// never counted, so a wait on the counter always has something to end it; the wait is also bounded.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace platform {
class Transform;
}
class Effect;
class SlotModule_Symbol;

namespace SlotModule {

namespace SchemeSteps {

// The longest a scheme player waits on its effects or on a scene callback (seconds of game time).
inline constexpr float kMaxWaitSeconds = 30.0f;

// The current script entry's flags; null without an entry or a scheme.
const std::vector<int32_t>* EntryScheme(const SlotModule_SlotsResponse& response);
// Cell `cell` of a flag list carries `flag` (a signed AND above zero); false past the list.
bool CellHas(const std::vector<int32_t>* scheme, size_t cell, Scheme flag);
// Some cell of the current entry (of a flag list) carries `flag`.
bool AnyCell(const SlotModule_SlotsResponse& response, Scheme flag);
bool AnyCell(const std::vector<int32_t>* scheme, Scheme flag);
// The cells of the current entry carrying `flag`, ascending, within the machine's window (flags past it
// are left out).
std::vector<int32_t> FlaggedCells(const SlotModule_SlotsResponse& response, Scheme flag);
// The machine's window symbol views, reel-major; empty without a machine.
std::vector<SlotModule_Symbol*> WindowSymbols();
// The view of a cell, or null when the cell lies outside the window.
SlotModule_Symbol* SymbolAt(const std::vector<SlotModule_Symbol*>& window, int32_t cell);
// The machine's window rows and columns (0 without a machine).
int32_t Rows();
int32_t Columns();
// The rank the machine's rank table gives the server's symbol key; 0 when no row has it.
SlotModule_SymbolRank RankOfKey(const std::string& key);
// The server rank of a cell: the rank of the current entry's symbol number there (0 outside the list).
SlotModule_SymbolRank ServerRank(const SlotModule_SlotsResponse& response, size_t cell);

// ---- the expanding symbol of an entry: its "sp" {"obj", "win"} ----
struct ExpandingSymbol {
    SlotModule_SymbolRank rank{};  // 0 when the key names no rank
    double win = 0;
};
// The current entry's expanding symbol; nullopt (an error logged, naming `who`) when "sp" lacks "obj" or
// "win" or holds them in a form that is no key or number.
std::optional<ExpandingSymbol> ReadExpandingSymbol(const SlotModule_SlotsResponse& response, const char* who);

// ---- effects ----
// A pooled effect at the world pose of `at` under `root`; with no root, there as a child of `at` itself. Null (nothing
// spawned) for an empty name, no pool, no place, or a name the pool lacks.
Effect* SpawnAt(const std::string& name, const platform::Transform* at, platform::Transform* root);
Effect* SpawnAt(const std::string& name, const SlotModule_Symbol* symbol, platform::Transform* root);
// The pool's play: the return delay and z-order are set, then the effect plays.
void PlayEffect(Effect* effect, float delay, int32_t zorder);
// Every active animation effect on or under `root` ends now (its stop events run).
void EndAllEffects(platform::Transform* root);
// When `root` has a child: "OnDespawn", then "Despawn", to `root` and all below it (effects go back to
// their pools).
void DespawnAllEffects(platform::Transform* root);
// The float parameter "Boost" and an integer parameter of an animation effect's state machine.
void SetEffectFloat(Effect* effect, const char* name, float value);
void SetEffectInt(Effect* effect, const char* name, int32_t value);

}  // namespace SchemeSteps

// The effect counter of a scheme player: each counted effect lowers it once, at its stop (or its
// animation end). It outlives the routine that set it, so a late stop never reaches freed state.
class SchemeEffectCounter {
  public:
    enum class EndAt { Stop, AnimationEnd };

    void Reset() { *count_ = 0; }
    // Counts the effect; `owner` is the player, whose destruction drops the listener.
    void Count(Effect& effect, const platform::Object* owner, EndAt at = EndAt::Stop);
    // Lowers the count by one without an effect (not below 0).
    void Lower() {
        if (*count_ > 0) --*count_;
    }
    void Raise() { ++*count_; }
    int32_t Value() const { return *count_; }
    // Waits until the count is below 1, or kMaxWaitSeconds; an error names `who` when the wait gave up.
    platform::Routine Wait(std::string who) const;

  private:
    std::shared_ptr<int32_t> count_ = std::make_shared<int32_t>(0);
};

// Waits, frame by frame, until `done` holds or kMaxWaitSeconds have passed; an error names `who` and
// `what` when it gave up.
template <class Done>
platform::Routine SchemeBoundedWait(Done done, std::string who, std::string what);

}  // namespace SlotModule

#include "foundation/core/Debug.h"
#include "slot/flow/BoundedWait.h"

template <class Done>
platform::Routine SlotModule::SchemeBoundedWait(Done done, std::string who, std::string what) {
    bool held = false;
    co_await SlotBoundedWait(std::move(done), SchemeSteps::kMaxWaitSeconds, &held);
    if (!held) Debug::LogError(who + ": " + what + " did not come in time; the step goes on");
}
