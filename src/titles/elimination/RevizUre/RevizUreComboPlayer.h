// The combo state of RevizUre: the combo count, multiplier and scatter collection counts that the server
// reports in each step's "sp", the level bars, the list of the latest wins with one view per entry, and
// the scatter collectors. The client computes no amount.
//
//   Init()              _OnInit, bars reset, list emptied, multiplier 1, level 0
//   Play(r)             "combo_times" c: _OnCombo(c) when new, _OnComboEffect(c) when above 0, level
//                       c / _levelOrder, bars below it full, its bar c mod _levelOrder; "multiplier" m:
//                       _OnMulti(m); "cur_scatter_count": the collectors' counts (when as many as they)
//   ReconnectInitial(lastRoll)  the main game's last step: combo and multiplier only inside a feature,
//                       the collectors' counts (a full one starts over at 0)
//   PayResult(line)     one win into the list (_OnPayLine, "Fall", _OnWin with the full amount)
//   PayResult(r)        every win of the step not shown yet, _DelayTime apart
//   AllComboPayResult(entry)  the all-combo bonus into the list
//   PayFeatureResult(ranks), PlayScatterClearEffect(r)  the collectors after a scatter feature
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class Animator;
class Sprite;
class Transform;
}  // namespace platform

// One entry of the combo list. The amount is kept whole but 64-bit: a cut to 32 bits would corrupt a
// large prize.
struct RevizUreLineResult {
    int32_t scriptIndex = 0;
    int32_t key = 0;
    bool comboAll = false;
    SlotModule::SlotModule_SymbolRank rank{};
    int32_t count = 0;
    int32_t multi = 0;
    int64_t win = 0;
    int32_t level = 0;
};

struct RevizUreCollectResult {
    SlotModule::SlotModule_SymbolRank rank = SlotModule::SlotModule_SymbolRank::ScatterA;
    int32_t totalCount = 0;
    std::string effectName;
};

class RevizUreLevelItem : public platform::Component {
  public:
    int32_t _index = 0;
    int32_t _multi = 0;
    int32_t _combo = -1;
    platform::Ref<platform::Animator> animator;  // integer "combo"
    Event<> _OnInit, _OnMin, _OnMax;
    IntEvent _OnMulti;

    int32_t ItemIndex() const { return _index; }
    void Init(int32_t multi);
    void AnimatorRebind();
    void LevelComboSet(int32_t combo);

  protected:
    void Start() override;
};

class RevizUreComboItem : public platform::Component {
  public:
    struct RevizUreComboInfo {
        SlotModule::SlotModule_SymbolRank rank = SlotModule::SlotModule_SymbolRank::Zero;
        std::shared_ptr<platform::Sprite> sprite;
    };
    RevizUreLineResult _Result;
    std::vector<RevizUreComboInfo> _comboInfo;
    int32_t _orderIndex = 0;
    Event<> _OnInit, _OnComboAll;
    SpriteEvent _OnSprite;
    IntEvent _OnCount, _OnComboLevel, _OnMulti;
    DoubleEvent _OnWin;  // the whole amount, 64-bit

    int32_t OrderIndex() const { return _orderIndex; }
    void SetView(const RevizUreLineResult& entry);
};

class RevizUreCollectItem : public platform::Component {
  public:
    SlotModule::SlotModule_SymbolRank _targetRank = SlotModule::SlotModule_SymbolRank::ScatterA;
    int32_t _count = 0;
    int32_t _totalCount = 0;
    Event<> _OnInit, _OnHint;
    IntEvent _OnReconnectCount, _OnCount, _OnTotalCount;

    SlotModule::SlotModule_SymbolRank TargetRank() const { return _targetRank; }
    int32_t Count() const { return _count; }
    void Count(int32_t value) { _count = value; }
    int32_t TotalCount() const { return _totalCount; }
    void TotalCount(int32_t value) {
        _totalCount = value;
        _OnTotalCount.Invoke(value);
    }
    void Init() { _OnInit.Invoke(); }
    void SetMaxValue(int32_t full) {
        TotalCount(full);
        _OnInit.Invoke();
    }
    void SetCurrentValue() { _OnCount.Invoke(_count); }
    void SetReconnectCurrentValue() { _OnReconnectCount.Invoke(_count); }
    void PlayHint() { _OnHint.Invoke(); }
};

class RevizUreAudioPlayer : public platform::Component {
  public:
    struct RevizUreAudioEvent {
        int32_t combo = 0;
        Event<> invoke;
    };
    std::vector<RevizUreAudioEvent> _AudioEvents;
    Event<> _OnInit;

    void PlayBGM(int32_t combo);
    void OnInit() { _OnInit.Invoke(); }
};

class RevizUreComboPlayer : public MonoSingleton<RevizUreComboPlayer> {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    // ---- scene data ----
    std::vector<platform::Ref<RevizUreComboItem>> _comboItems;
    std::vector<platform::Ref<RevizUreLevelItem>> _levelItems;
    std::vector<platform::Ref<RevizUreCollectItem>> _collectItems;
    std::vector<RevizUreCollectResult> _collectResultInfo;
    std::vector<RevizUreCollectResult> _collectArray;
    std::vector<int32_t> _multiArray;
    platform::Ref<platform::Animator> _ComboAni;  // float "Boost", trigger "Fall"
    float _Speed = 4.0f;
    float _DelayTime = 0.2f;
    int32_t _levelOrder = 5;
    int32_t _comboLimit = 7;
    std::string _scatterClearEffectName;
    platform::Ref<platform::Transform> _effectRoot;
    Event<> _OnInit, _OnScatterCollect;
    IntEvent _OnCombo, _OnComboEffect, _OnMulti;
    DoubleEvent _OnWin;
    IntArrEvent _OnPayLine;

    // ---- run-time state ----
    struct RevizUreCollectCount {
        SlotModule::SlotModule_SymbolRank rank{};
        int32_t count = 0;
    };
    std::vector<RevizUreCollectCount> _collectResult;
    std::vector<RevizUreLineResult> lineResultData;  // oldest first
    std::vector<SlotModule::SlotModule_SymbolRank> _collectRank;

    int32_t Multi() const { return _multi; }
    int32_t Level() const { return _level; }
    int32_t Combo() const { return _combo; }

    // ---- operations ----
    void Init();
    void Play(Response response);
    void ReconnectInitial(const platform::Json& lastRoll);
    void PayResult(int32_t lineIndex);
    void PayResult(Response response);
    void AllComboPayResult(const RevizUreLineResult& entry);
    void SetComboLineData();
    void PayFeatureResult(const std::vector<SlotModule::SlotModule_SymbolRank>& ranks);
    void PlayScatterClearEffect(Response response);

    // Gathers the views, bars and collectors among the children (the scene calls it again after adding
    // them) and sets the bars' multipliers and the collectors' full counts.
    void Collect();

  protected:
    void Awake() override;
    void Start() override { Init(); }

  private:
    void ApplyStep(const platform::Json& sp, bool withEffects);
    void SetBoost();
    void AddEntry(const RevizUreLineResult& entry);
    static Response GameResponse();
    RevizUreLineResult EntryOf(const SlotModule::SlotModule_SlotsResponse& response, int32_t index) const;
    platform::Routine PayRoutine(std::vector<RevizUreLineResult> entries);

    int32_t _multi = 1;
    int32_t _level = 0;
    int32_t _combo = 0;
};
