// BonusGameNewProxy: the first and last steps of a classic bonus scene. The scene names which kind of bonus
// each server bonus number stands for (_BonusGameType); the proxy keeps the bonus object the server sent,
// fills the record of its kind, sends the player's choice through the BonusSlotMachineBackend on its own
// object and raises the scene's step events. The lamp-and-roll kind (LittleMary) keeps its rounds in
// BonusGameProxy, where the wheel machines read them; the VadavIrav pick (OldClickSelect) likewise.
//
//   proxy->_BonusGameType = {BonusGameNewProxy::BonusGameType::LittleMary};
//   proxy->BonusSelect();   // "game.spin" with the player's bet and the choice; the answer fills the rows
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "classic_slot/core/SlotsResponse.h"
#include "foundation/core/Event.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "platform/data/Record.h"
#include "slot/core/SlotsMachine.h"

class BonusSlotMachineBackend;

// The player's bonus choice sent to the backend.
struct SelectRequest {
    int32_t BetLevel = 0;
    int32_t ChildLevel = 0;
    int32_t SelectIndex = 0;
};

// The record of the bonus in progress, stored as "BaseBonusGameData".
struct BaseBonusGameData {
    int32_t times = 0;
    int32_t nowGameIndex = 0;
    double bgWin = 0;
    int32_t SingleDataIndex = 0;  // lamp-and-roll bonuses: their rounds live in BonusGameProxy
    static constexpr auto Fields() {
        using R = BaseBonusGameData;
        return std::tuple{platform::Field("times", &R::times), platform::Field("nowGameIndex", &R::nowGameIndex),
                          platform::Field("bgWin", &R::bgWin), platform::Field("SingleDataIndex", &R::SingleDataIndex)};
    }
};

class BonusGameNewProxy : public MonoSingleton<BonusGameNewProxy> {
  public:
    enum class BonusGameType : int32_t {
        LittleMary = 0,
        ClickSelect = 1,
        PerformancePlay = 2,
        OldClickSelect = 3,
        None = 4
    };

    int32_t _bonusGameSelect = 0;
    BackendType _BackendType = BackendType::Server;
    platform::Ref<BonusSlotMachineBackend> _Backend;  // on the same object, taken when the scene starts
    Event<> _OnInit;
    SlotsResponseEvent _OnNext, _OnFinish, _OnPlayContinue;
    std::string _GameId;
    std::vector<BonusGameType> _BonusGameType;
    std::optional<platform::Json> _BGData, _BGDataTmp;
    std::optional<BaseBonusGameData> _BonusGameData;
    std::shared_ptr<SlotsResponse> _response;

    int32_t BonusGameSelect() const { return _bonusGameSelect; }
    void BonusGameSelect(int32_t v) { _bonusGameSelect = v; }

    void Initialize();
    void Play(std::shared_ptr<SlotsResponse> response);
    void PlayContinue();
    void PlayEnd(std::shared_ptr<SlotsResponse> response);
    void BonusSelect();
    void Response(std::shared_ptr<SlotsResponse> response) { _OnFinish.Invoke(response); }
    void GoNextRound();
    // Keeps the object and fills the record of the kind of server bonus number `type`. False when the
    // number names no kind or the kind's parse refuses the object (nothing is kept then).
    bool SetBonusServerData(const platform::Json& BG, int32_t type);
    void SetBonusServerDataTmp(const platform::Json& BG) { _BGDataTmp = BG; }
    // Parses the held-back object by its own "gameNo"; true (nothing done) without one.
    bool SetBonusServerDataTmp();
    bool CreateData(BonusGameType type);
    void Save();
    void Load();
    void ClearAll() { _BonusGameData = BaseBonusGameData{}; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    std::optional<BonusGameType> KindOf(int32_t type) const;
    platform::Routine RaiseRoutine(SlotsResponseEvent* event, std::shared_ptr<SlotsResponse> response);
    platform::Coroutine _Coroutine;
};
