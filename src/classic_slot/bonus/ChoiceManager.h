// The choice screen of classic free games: the player picks one of the items (ChoiceItem); the picked
// item shows the free-game symbol that was won (ChoiceManager._ChoiceSymbol, set by the scene) and the
// others the symbols that were not, in a random order. The choice ends when the picked item's effect
// stops. AnimatorControl relays an integer parameter to its object's animation.
//
//   manager->Initialized();      // shows the screen and the run's free games
//   manager->ChoiceItem(index);  // the player's pick (TimeStopChoiceItem picks for the player)
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "classic_slot/core/SymbolRank.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "slot/present/SlotScreenTables.h"

namespace platform {
class Animator;
class RectTransform;
class Transform;
}  // namespace platform

class ChoiceItem : public platform::Component {
  public:
    int32_t _ItemIndex = 0;
    Event<> _OnStart, _OnAudio;
    IntEvent _OnClick;
    platform::Ref<platform::Transform> _EffectRoot;

    // Plays the pooled effect `name` on the item; when `show`, the choice ends with that effect.
    void ChoiceAni(const std::string& name, bool show);
    void ItemClick() { _OnClick.Invoke(_ItemIndex); }
    // The item's rectangle, taken from its own object when first needed.
    platform::RectTransform* Rect();

  private:
    platform::Ref<platform::RectTransform> _Rect;
};

class ChoiceManager : public MonoSingleton<ChoiceManager> {
  public:
    SymbolRank _ChoiceSymbol{};
    std::vector<SymbolRank> _SymbolTable;
    std::shared_ptr<const ChoiceManagerParameter> parameter;
    std::vector<platform::Ref<::ChoiceItem>> ChoiceItems;
    Event<> _OnShow, _OnEnd;
    SpriteEvent _OnSymbol;
    IntEvent _OnFreeGameTotalCount;

    SymbolRank ChoiceSymbol() const { return _ChoiceSymbol; }
    void ChoiceSymbol(SymbolRank v) { _ChoiceSymbol = v; }
    void Initialized();
    void ChoiceItem(int32_t index);
    // Picks a uniformly random item for the player.
    void TimeStopChoiceItem();
    // The symbols not won, shuffled: the table without `result` (without its last entry when `result` is
    // not in it).
    std::vector<SymbolRank> GetRandomSequence(SymbolRank result) const;
    void End() { _OnEnd.Invoke(); }
    // Whether a pick has been made since Initialized.
    bool Chosen() const { return _chosen; }

  private:
    bool _chosen = false;
};

class AnimatorControl : public platform::Component {
  public:
    int32_t _StartIndex = 1;
    int32_t _StopIndex = 0;

    void SetInterget(const std::string& name, int32_t index);
    void SetIntergetStart(const std::string& name) { SetInterget(name, _StartIndex); }
    void SetIntergetStop(const std::string& name) { SetInterget(name, _StopIndex); }

  protected:
    void Start() override;

  private:
    platform::Ref<platform::Animator> _animator;
};
