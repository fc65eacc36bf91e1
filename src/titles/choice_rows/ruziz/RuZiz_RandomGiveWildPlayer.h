// RuZiz_RandomGiveWildPlayer: gives each wild effect of a spin its own animation variant ("WinCount"),
// drawn without repetition from _EffectIndex: the first wild after a ClearData draws a random order of
// the variants, each later wild takes the next one, and once all are handed out wilds get none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class SceneObject;
}
class Effect;

class RuZiz_RandomGiveWildPlayer : public platform::Component {
  public:
    // ---- scene data ----
    Event<> _OnStart, _OnFadeinEffectStop;
    std::vector<int32_t> _EffectIndex;
    platform::Ref<platform::SceneObject> _FadeinEffectRoot;

    // ---- run-time state ----
    std::vector<int32_t> _RandomEffectIndex;
    int32_t CurrentEffectIndex = 0;

    const std::vector<int32_t>& EffectIndex() const { return _EffectIndex; }
    platform::SceneObject* FadeinEffectRoot() const { return _FadeinEffectRoot.get(); }

    void Play(Effect* WildEffect);
    void FadeinPlayer(const std::string& effectName);
    void ClearData();
    // A uniform random order of `values` (each entry once).
    static std::vector<int32_t> RandomPermutation(std::vector<int32_t> values);

  private:
    platform::Routine GiveVariant(platform::Ref<Effect> effect);
};
