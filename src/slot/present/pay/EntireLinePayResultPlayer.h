// EntireLinePayResultPlayer: celebrates pay lines won across the whole window width (a line whose count
// reaches the window's column count). It plays a win effect on each distinct cell of those lines,
// EffectTimes times in a row, while a "5 OF A KIND" card runs beside them, and ends when the card has
// ended. A spin with an all-plate N-of-a-kind result passes: the N-of-a-kind player shows that one.
//
//   Play → _OnPass (skip, all-plate result, or no full-width line)
//        → OnInitial → card + cell effects (repeats) → _OnEffectStop → card's end → _OnStop
//
// A card the pool does not hold, or one that never reports its end, releases the show after a bound.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"
#include "slot/present/pay/PayCells.h"

class Effect;
class SlotModule_Symbol;
namespace platform {
class AudioClip;
}

namespace SlotModule {

struct FiveKindOfEffectData {
    SlotModule_SymbolRank Rank{};
    std::string EffectName;
};

class EntireLinePayResultPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    static constexpr int32_t kWildAll = 16382;
    // How long the card may run before the show goes on without its end.
    static constexpr float kCardWaitSeconds = 30.0f;

    // ---- scene data ----
    EffectPlayerType _EffectPlayerType = EffectPlayerType::WinEffect;
    int32_t EffectTimes = 1;
    bool _isSymbolImageEnable = false;
    bool _isSymbolAniEndOpenEnable = false;
    platform::Ref<platform::Transform> _EffectRoot;
    float _effectDelayTime = 0.032f;
    platform::Vector2 _effectSize{};
    platform::Ref<platform::Transform> _FiveKindEffectRoot;
    std::string _FiveKindEffectName = "FiveOfKind";
    std::shared_ptr<platform::AudioClip> _FiveKindAudio;
    std::string _FiveKindCardString = "5 OF A KIND";
    std::vector<FiveKindOfEffectData> FiveKindEffectData;
    Event<> _OnInitial;
    Event<> _OnEffectStop;
    SlotModule_SlotsResponseEvent _OnStop, _OnPass;

    // ---- run-time state ----
    std::vector<int32_t> _symbolsPosList;
    bool SkipAnimation = false;
    bool isFiveEffectEnd = false;

    // ---- operations ----
    void Play(Response response);
    void OnInitial(const Response& response);
    void CheckLineSymbol(const Response& response);
    Effect* PlayEffect(SlotModule_Symbol* symbol) const;
    void StopAllEffect();

  private:
    platform::Routine MainRoutine(Response response);
    platform::Routine CellRoutine();
    void PlayCard();

    std::vector<platform::Ref<Effect>> live_;
    int32_t liveCount_ = 0;
};

}  // namespace SlotModule
