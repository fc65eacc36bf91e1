// Verure's thunder, fire dragon, block rank and collect meter.
//
//   Verure_ThunderPlayer     on a Wild_Row result: the thunder of every reel of "wild_multi" with a value
//                            above 1, and the multiplier on each such cell
//   Verure_FireDragonPlayer  on a Wild_Rand result: the dragon burns the window from the last cell to the
//                            first; the random-wild cells turn wild
//   Verure_BlockRankPlayer   shows the block rank ("rank") whenever it rises
//   Verure_Collect           the collect meter's level, stepped up as its count grows
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"

class Effect;

namespace platform {
class SceneObject;
class Text;
class Transform;
}  // namespace platform

class Verure_ThunderPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    platform::Ref<platform::Transform> _effectRoot;
    std::vector<platform::Ref<platform::Text>> _multiTextFormats, _winMultiTextFormats;
    std::vector<platform::Ref<platform::SceneObject>> _thunders;
    std::string _effectName;
    SlotModule::SlotModule_SlotsResponseEvent _OnPlay, _OnStop, _OnPass;
    bool _wait = false;

    void Play(Response response);
    void EndWait() { _wait = false; }
    void ClearTextFormats();
    void CleanTextFormatsByIndex(int32_t index);
    void DespawnAllEffect();
    // "wild_multi" of the entry: one list per reel; empty when absent.
    static std::vector<std::vector<int32_t>> ReadMulti(const SlotModule::SlotModule_SlotsResponse& response);

  private:
    platform::Routine _Play(Response response);
    platform::Coroutine routine_;
};

class Verure_FireDragonPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    platform::Ref<platform::Transform> _effectRoot;
    std::string _changeEffectName, _unchangeEffectName;
    float _waitSpitfire = 0, _waitBurn = 0;
    Event<> _OnPlayAnimation;
    IntEvent _OnEffectIndex;
    SlotModule::SlotModule_SlotsResponseEvent _OnPlay, _OnStop, _OnPass;
    std::vector<platform::Ref<Effect>> _effectsList;  // run time: the spawned effects

    void Play(Response response);
    void StopAllEffect();
    // The window positions of the feature results whose line symbols hold ScatterB, in result order.
    static std::vector<int32_t> ScatterBPositions(const SlotModule::SlotModule_SlotsResponse& response);
    // How many cells burn before each pause: every (reels + 1) cells, none after the last.
    static std::vector<int32_t> BurnPauses(int32_t cells, int32_t reels);

  private:
    platform::Routine _Play(Response response);
    platform::Coroutine routine_;
};

class Verure_BlockRankPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    int32_t _defaultRank = 0;
    IntEvent _OnRank;
    SlotModule::SlotModule_SlotsResponseEvent _OnPlay, _OnStop, _OnPass;
    bool _wait = false;
    int32_t _currentRank = 0;

    void Start() override { ResetRank(); }
    void Play(Response response);
    void EndWait() { _wait = false; }
    void ResetRank() { _currentRank = _defaultRank; }

  private:
    platform::Routine _Play(Response response);
};

class Verure_Collect : public platform::Component {
  public:
    struct TypeAndCount {
        int32_t Type = 0;
        int32_t Count = 0;
    };
    std::vector<TypeAndCount> _typeAndCounts;
    int32_t _currentType = 0;
    int32_t _collectCount = 0;
    IntEvent _OnTypeChanged;

    void AddCollectCount(int32_t count) {
        _collectCount += count;
        CheckType();
    }
    void ResetTypeAndCount();
    void CheckType();
};
