// The pieces every presentation step of the older slot layer shares: the machine's skip switch and window,
// effects taken from the scene's effect pool at a symbol, their live count, and the skip's clean-up of the
// effects under a root. A cell or an effect that is not there is skipped, never read past.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform
class Effect;
class Symbol;

// The machine's skip switch (off without a machine).
bool ClassicMachineSkip();
// SlotsMachine.GetWindowSymbols(), empty without a machine.
std::vector<Symbol*> ClassicWindowSymbols();
// The window symbol at a cell; null outside the window.
Symbol* ClassicCell(const std::vector<Symbol*>& window, int32_t cell);

// The effect `name` from the effect pool at the symbol: under `root` at the symbol's pose when a root is
// given, else on the symbol itself at zero offset; null for an empty name, no pool or no such effect.
Effect* ClassicSpawnAt(const std::string& name, Symbol* symbol, platform::Transform* root);
// The integer parameter of the effect's animation state machine (nothing for an effect without one).
void ClassicSetEffectInt(Effect* effect, const char* parameter, int32_t value);
void ClassicSetEffectTrigger(Effect* effect, const char* trigger);

// Every active animation effect under `root` gets a despawn delay of 0 (and, with `despawn`, goes back to
// its pool); nothing without a root.
void ClassicZeroDelayUnder(platform::Transform* root, bool despawn = false);
// Every active animation effect under `holder` is ended.
void ClassicEndEffectsUnder(platform::SceneObject* holder);

// Drops from a wait list the effects that are gone: destroyed, or back in their pool (hidden) without a stop.
void ClassicPruneGone(std::vector<platform::Ref<Effect>>& effects);

// Effects that a step waits for: each one counted when it starts and uncounted when it stops, or when it
// has gone back to its pool (hidden) without a stop, so that a step never waits for an effect that another
// step took away. Shared, so that a stop after the step's routine is gone does no harm.
class ClassicLiveEffects {
  public:
    ClassicLiveEffects() : live_(std::make_shared<std::vector<platform::Ref<Effect>>>()) {}
    // Counts the effect until its stop; `owner` owns the stop listener.
    void Track(Effect* effect, const platform::Object* owner);
    bool Empty() const { return Count() == 0; }
    int32_t Count() const;

  private:
    std::shared_ptr<std::vector<platform::Ref<Effect>>> live_;
};
