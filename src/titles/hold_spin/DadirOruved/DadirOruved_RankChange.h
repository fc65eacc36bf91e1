// DadirOruved's animal rank change (show type 4): marked cells all turn into one animal.
//
//   DadirOruved_SymbolChangeRankParameter  the table of effect names per animal: the change-out effect by
//                                          the animal a cell shows, the change-in effect and the dance by
//                                          the animal the cells become
//   DadirOruved_RankChangeEffectPlayer     starts the new animal's dance, plays the change-out effect on
//                                          every marked cell, then the change-in effect, and ends when the
//                                          effects and the dance are over
//   DadirOruved_AnimalDancePlayer          the dance effects; its count keeps IsAnimalDancing of the
//                                          feature state, which the wild steps wait on
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace platform {
class Transform;
}
class Effect;

struct AnimalRankChangeOutEffect {
    std::string StringEffectName;
    SlotModule::SlotModule_SymbolRank Rank{};
};
struct AnimalRankChangeInEffect {
    std::string StringEffectName;
    SlotModule::SlotModule_SymbolRank Rank{};
};
struct AnimalDanceEffectName {
    std::string StringEffectName;
    SlotModule::SlotModule_SymbolRank Rank{};
};

class DadirOruved_SymbolChangeRankParameter {
  public:
    std::vector<AnimalRankChangeOutEffect> _ChangeOutEffect;
    std::vector<AnimalRankChangeInEffect> _ChangeInEffect;
    std::vector<AnimalDanceEffectName> _DanceEffectName;

    const std::vector<AnimalRankChangeOutEffect>& ChangeOutEffect() const { return _ChangeOutEffect; }
    const std::vector<AnimalRankChangeInEffect>& ChangeInEffect() const { return _ChangeInEffect; }
    const std::vector<AnimalDanceEffectName>& DanceEffectName() const { return _DanceEffectName; }

    // The name of the first record of `rank`; nullopt when none.
    template <class Row>
    static std::optional<std::string> NameOf(const std::vector<Row>& rows, SlotModule::SlotModule_SymbolRank rank) {
        for (const auto& row : rows)
            if (row.Rank == rank) return row.StringEffectName;
        return std::nullopt;
    }
    // The asset's JSON form: {"_ChangeOutEffect": [{"StringEffectName", "Rank"}], ...}; rows that are not
    // objects are left out.
    static std::shared_ptr<DadirOruved_SymbolChangeRankParameter> FromJson(const platform::Json& json);
};

class DadirOruved_RankChangeEffectPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    // ---- scene data ----
    platform::Ref<platform::Transform> _EffectRoot;
    platform::Ref<platform::Transform> _DanceEffectRoot;
    float WaitAnimalEffectTime = 0.5f;
    SlotModule::SlotModule_SlotsResponseEvent _OnStart;
    StringEvent _OnStartPlayDanceEffect;
    Event<> _OnEffectStart;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop;
    SlotModule::SlotModule_SlotsResponseEvent _OnPass;
    // ---- run-time state ----
    std::vector<platform::Ref<Effect>> EffectsList;

    void Play(Response response);
    void EffectListClear();

  private:
    platform::Routine ChangeRoutine(Response response);
    Effect* SpawnOn(const std::string& name, int32_t cell);
    platform::Coroutine _routine;
};

class DadirOruved_AnimalDancePlayer : public platform::Component {
  public:
    platform::Ref<platform::Transform> _EffectRoot;
    std::vector<platform::Ref<Effect>> effects;

    int32_t EffectNum() const { return _EffectNum; }
    void EffectNum(int32_t value);
    void AnimalDanceEffectPlayer(const std::string& EffectName);

  private:
    int32_t _EffectNum = 0;
};
