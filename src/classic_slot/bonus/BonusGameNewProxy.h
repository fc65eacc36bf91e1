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

// The record of the bonus in progress, stored as "BaseBonusGameData" with the fields of its kind.
struct BaseBonusGameData {
    virtual ~BaseBonusGameData() = default;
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

// One pick of a click-select bonus: the item the server revealed and what it pays.
struct ClickSelectData {
    int32_t result = 0;
    double win = 0;
    double endWin = 0;  // paid when the collection completes at this pick
    int32_t showTimes = 0;
    double jpwin = 0;    // the pick's jackpot prize
    double jpTotal = 0;  // the jackpot shown after the pick
    static constexpr auto Fields() {
        using R = ClickSelectData;
        return std::tuple{platform::Field("result", &R::result),   platform::Field("win", &R::win),
                          platform::Field("endWin", &R::endWin),   platform::Field("showTimes", &R::showTimes),
                          platform::Field("jpwin", &R::jpwin),     platform::Field("jpTotal", &R::jpTotal)};
    }
};

struct ClickSelectBonusGameData : BaseBonusGameData {
    std::vector<ClickSelectData> data;
    static constexpr auto Fields() {
        return std::tuple_cat(BaseBonusGameData::Fields(),
                              std::tuple{platform::Field("data", &ClickSelectBonusGameData::data)});
    }
};

// Per block of a lane, how many of its cells open.
struct PathData {
    std::vector<int32_t> pathdata;
    static constexpr auto Fields() { return std::tuple{platform::Field("pathdata", &PathData::pathdata)}; }
};

// The lanes as a title's player lays them out: per lane its prize, multiplier and path.
struct PerformanceData {
    std::vector<double> prize;
    std::vector<int32_t> multi;
    std::vector<PathData> path;
};

// The three lanes of a performance bonus; entry 0 is the lane the player chose.
struct PerformanceBonusGameData : BaseBonusGameData {
    std::vector<double> prize;
    std::vector<int32_t> multi;
    std::vector<PathData> path;
    double worth = 0;  // one opened cell
    double win = 0;    // the player's prize
    static constexpr auto Fields() {
        using R = PerformanceBonusGameData;
        return std::tuple_cat(BaseBonusGameData::Fields(),
                              std::tuple{platform::Field("prize", &R::prize), platform::Field("multi", &R::multi),
                                         platform::Field("path", &R::path), platform::Field("worth", &R::worth),
                                         platform::Field("win", &R::win)});
    }
};

class ClickGameParameter;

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
    std::shared_ptr<BaseBonusGameData> _BonusGameData;
    std::shared_ptr<const ClickGameParameter> _ClickGameParameter;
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
    void ClearAll() { _BonusGameData = std::make_shared<BaseBonusGameData>(); }
    // Makes an empty click-select record the current one.
    void SetTmpData() { _BonusGameData = std::make_shared<ClickSelectBonusGameData>(); }
    // Rebuilds the click-select record with one more pick: the last pick's item moves to the new last
    // pick (with no prize), the pick before it takes the item of the one before (or the first item that
    // is no exit). Nothing without a click-select record of at least one pick.
    void ResetData();
    template <class T>
    T* GetBonusGameData() const {
        return dynamic_cast<T*>(_BonusGameData.get());
    }
    // The parses of the two pick kinds; false (the record keeps what it had) when a required key is missing.
    static bool ParseClickSelect(const platform::Json& BG, ClickSelectBonusGameData& out);
    static bool ParsePerformance(const platform::Json& BG, PerformanceBonusGameData& out);
    // The local backend's demonstration records.
    static ClickSelectBonusGameData ClickSelectFakeData();
    static PerformanceBonusGameData PerformanceFakeData();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    std::optional<BonusGameType> KindOf(int32_t type) const;
    platform::Routine RaiseRoutine(SlotsResponseEvent* event, std::shared_ptr<SlotsResponse> response);
    platform::Coroutine _Coroutine;
};
