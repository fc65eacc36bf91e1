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

// Effects that a step waits for: each one counted when it starts and uncounted when it stops, or when it
// has gone back to its pool (hidden) without a stop, so that a step never waits for an effect that another
// step took away. A tracked effect's stop can also hide the line it belongs to. Shared, so that a stop after
// the step's routine is gone does no harm.
class ClassicLiveEffects {
  public:
    ClassicLiveEffects() : state_(std::make_shared<State>()) {}
    // Counts the effect until its stop, which also hides `line` when one is given; `owner` owns the listener.
    void Track(Effect* effect, const platform::Object* owner, platform::Ref<platform::SceneObject> line = {});
    bool Empty() const { return Count() == 0; }
    int32_t Count() const;
    // The stop listeners go: the effects play on, no longer counted nor hiding their line.
    void DropListeners();

  private:
    struct State {
        std::vector<platform::Ref<Effect>> live;
        std::vector<std::pair<platform::Ref<Effect>, int>> listeners;
    };
    std::shared_ptr<State> state_;
};
