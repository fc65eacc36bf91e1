// ArrangementWinPlayer: a companion of the win player. It plays the win effects of the winning cells
// whose rank is in its list itself, gives each effect a drawing order by its place on the window (column
// by column, from the top), and takes those cells out of the caller's list of winning positions. One
// showing at a time: a Play while one runs leaves the caller's list as it was.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

class SlotModule_Symbol;

namespace SlotModule {

class ArrangementWinPlayer : public platform::Component {
  public:
    // ---- settings ----
    std::vector<SlotModule_SymbolRank> Ranks;        // ranks whose winning cells this player plays
    platform::Ref<platform::Transform> _effectRoot;  // parent of its effects
    float _effectDelayTime = 0.016f;                 // pool-return delay of each effect
    bool _IsSetSiblingEffect = true;                 // later cells draw above earlier ones; false: the reverse
    SlotModule_SlotsResponseEvent _OnStop, _OnPass;

    // ---- properties ----
    bool isInState() const { return _isInState; }
    void isInState(bool v) { _isInState = v; }
    const std::shared_ptr<std::vector<int32_t>>& SymbolsList() const { return _SymbolsList; }
    void SymbolsList(std::shared_ptr<std::vector<int32_t>> v) { _SymbolsList = std::move(v); }

    // ---- operations ----
    void Play(std::shared_ptr<SlotModule_SlotsResponse> response, std::shared_ptr<std::vector<int32_t>> symbolList,
              bool isblack);
    void StopAllEffect();

  protected:
    void Start() override;

  private:
    std::vector<int32_t> CheckList(const std::vector<SlotModule_Symbol*>& symbols);
    platform::Routine _Play(std::shared_ptr<SlotModule_SlotsResponse> response, std::vector<int32_t> rankPosList,
                            std::vector<platform::Ref<SlotModule_Symbol>> symbols, bool isblack);
    void PlayEffect(SlotModule_Symbol* symbol, int32_t order, bool isblack);

    uint32_t WindowColumnCount = 0;
    uint32_t WindowRowCount = 0;
    int32_t effectCount = 0;
    int32_t setSilbling = 0;
    std::vector<int32_t> setSiblingPos;  // drawing orders, one per cell of CheckList
    platform::Coroutine routine_;
    bool _isInState = false;
    std::shared_ptr<std::vector<int32_t>> _SymbolsList = std::make_shared<std::vector<int32_t>>();
};

}  // namespace SlotModule
