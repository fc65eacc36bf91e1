// SlotsMachine: the machine of one slot scene. It owns the scene's reels, answers every question about
// the machine's shape, starts a spin with the current bet, hands the request to one of three spin
// sources (backends), takes the bet from the player's balance when the answer comes, and raises the spin
// event that starts the reel, feature and pay steps of the scene.
//
// A spin: SlotModule_Spin → bet lookup and credit check → the backend's Request → SlotModule_OnResponse
// → debit (chip first) → _SlotModule_OnSpin. A bet level that does not index the bet table refuses the
// spin with an error line: no request, no debit.
//
// Hooks: Awake (singleton, CanSpin, reels found under the machine), Start (backend looked up, _Awake).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "slot/core/BackendType.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_SlotsResponse.h"

class SlotModule_Reel;
class SlotModule_Symbol;
class SlotsMachineOutFrame;
class Reel;
class Symbol;
class SlotsMachineParameter;
struct ReelRank;
class SymbolIdentity;

// The size and attachment position symbols of one out-of-frame rank take.
struct SlotsMachineOutFrameInformation {
    SlotModule::SlotModule_SymbolRank _gameOutFrameRank{};
    platform::Vector2 _OutSymbolSize;
    platform::Vector2 _OutAttachePos;
};

// One out-of-frame reel set of the machine; the set may be absent.
struct SlotsMachineOutFrameInfo {
    platform::Ref<SlotsMachineOutFrame> SlotsMachineOutFrame;
};

// The value list of one reel's window-top attachment, kept by the machine for the reel's other views.
struct SymbolAttachStreamerInfo {
    int32_t reelOrderIndex = 0;
    std::shared_ptr<std::vector<int32_t>> StreamerList;
};

// The value passed to a backend.
struct SlotsRequest {
    int32_t BetLevel = 0;       // the room
    int32_t ChildBetLevel = 0;  // the sub-bet level
    double Bet = 0;
};

// A spin source placed on the machine's object. It answers a request by calling `onResponse` (at once or
// later); a backend that fails reports through its own events and never calls it.
class SlotModule_SlotMachineBackend : public platform::Component {
  public:
    using ResponseHandler = std::function<void(std::shared_ptr<SlotModule::SlotModule_SlotsResponse>)>;
    virtual BackendType Type() const = 0;
    virtual void Request(const SlotsRequest& request, ResponseHandler onResponse) = 0;
};

class SlotsMachine : public MonoSingleton<SlotsMachine> {
  public:
    SlotsMachine();

    // ---- scene data ----
    BackendType _BackendType = BackendType::Dll;
    bool _FreeSpin = false;  // a spin costs nothing: no credit check, no debit
    bool IsAttachHintCloseStaticImage = false;
    bool _IsSameGame = false;  // an elimination machine
    std::shared_ptr<const SlotModule::SlotModule_SameGameParameter> _SlotModule_SameGameParameter;
    bool _AttachementSymbolTransparent = true;
    bool _IsGameOnlyPlayFirstScript = false;
    bool _Skip = false;
    bool _CanSpin = true;
    std::shared_ptr<const SlotModule::SlotModule_SlotsMachineParameter> _SlotModule_SlotMachineParameter;
    std::shared_ptr<const SlotModule::SlotModule_SymbolRankParameter> _SlotModule_SymbolRankParameter;
    std::vector<SlotsMachineOutFrameInfo> _SlotsMachineOutFrameInfo;
    platform::Vector2 _OriginSymbolSize;
    platform::Vector2 _OriginAttachePos;
    std::vector<SlotsMachineOutFrameInformation> _gameOutFrameRankInfo;  // built at creation
    SlotModule::SlotModule_SlotsResponseEvent _SlotModule_OnSpin;
    DoubleEvent _OnOutOfCoins;
    Event<> _Awake;
    SlotModule::SlotModule_SymbolAndAttachementRanksEvent _OnSymbolInitiated;
    SlotModule::SlotModule_SymbolAndAttachementRanksEvent _SlotModule_SymbolAndAttachementRankArrayInvoke;
    std::vector<int32_t> _OnFinalTopSymbol;
    std::vector<int32_t> _OnFinalBotSymbol;
    std::vector<platform::Ref<SlotModule_Reel>> SlotModule_Reels;         // in reel order
    std::vector<platform::Ref<SlotsMachineOutFrame>> _thisGameOutFrames;  // in entry order
    bool _isSymbolAttachUse = false;
    std::shared_ptr<const SlotModule::SlotModule_SymbolAttachParameter> _SymbolAttachParameter;
    int32_t _SymbolAttachDllIndex = 0;
    std::vector<int32_t> _SymbolAttachGameData;
    std::vector<int32_t> _SymbolAttachPrizeData;
    std::vector<SymbolAttachStreamerInfo> _GameSymbolAttachStreamerInfo;

    // ---- spin and answer ----
    // The bet of (room, sub-bet level) in the scene's bet table; nullopt when either does not index it.
    static std::optional<double> BetOf(int32_t betLevel, int32_t subBetLevel);
    virtual void SlotModule_Spin();
    void SlotModule_OnResponse(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response);
    SlotModule::SlotModule_SlotsResponseEvent& SlotModuleOnSpin() { return _SlotModule_OnSpin; }
    DoubleEvent& OnOutOfCoins() { return _OnOutOfCoins; }
    SlotModule::SlotModule_SymbolAndAttachementRanksEvent& OnSymbolInitiated() { return _OnSymbolInitiated; }
    bool FreeSpin() const { return _FreeSpin; }
    void FreeSpin(bool v) { _FreeSpin = v; }
    bool CanSpin() const { return _CanSpin; }
    void CanSpin(bool v) { _CanSpin = v; }
    bool Skip() const { return _Skip; }
    void Skip(bool v) { _Skip = v; }
    bool IsGameOnlyPlayFirstScript() const { return _IsGameOnlyPlayFirstScript; }
    BackendType GetBackendType() const { return _BackendType; }
    // The backend the scene's start found for the backend type; null when none.
    SlotModule_SlotMachineBackend* Backend() const { return backend_.get(); }

    // ---- window set-up ----
    void SlotModule_Initialize(std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> windowSymbolRanks);
    void SlotModule_Initialize(const SlotModule::SlotModule_SlotsResponse& response);
    void SlotModule_RandomInitialize();
    // A window drawn from the first strip of the first reel; empty when there is no usable strip.
    std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> _Random_SlotModule_windowSymbolRanks();

    // ---- machine shape ----
    uint32_t SlotModule_ReelCount() const;
    uint32_t SlotModule_ReelSymbolCount() const;
    uint32_t SlotModule_WindowRowCount() const;
    uint32_t SlotModule_WindowColumnCount() const;
    // The cells of the window and of the reels (0 without a machine parameter); nothing when the product
    // of the machine's sizes does not fit.
    std::optional<size_t> SlotModule_WindowCellCount() const;
    std::optional<size_t> SlotModule_ReelCellCount() const;
    int32_t SlotModule_JPMaxCount() const;
    const std::vector<SlotModule::SlotModule_SymbolIdentity>& SlotModule_SymbolIdentities() const;
    // The first identity of the rank; null when the table has none.
    const SlotModule::SlotModule_SymbolIdentity* FindIdentity(SlotModule::SlotModule_SymbolRank rank) const;
    const std::shared_ptr<const SlotModule::SlotModule_SlotsMachineParameter>& SlotModule_SlotMachineParameter() const {
        return _SlotModule_SlotMachineParameter;
    }
    void SlotModule_SlotMachineParameter(std::shared_ptr<const SlotModule::SlotModule_SlotsMachineParameter> p) {
        _SlotModule_SlotMachineParameter = std::move(p);
    }
    const SlotModule::SlotModule_SymbolRankParameter* SlotModule_SymbolRankParameter() const {
        return _SlotModule_SymbolRankParameter.get();
    }
    const SlotModule::SlotModule_SameGameParameter* SameGameParameter() const {
        return _SlotModule_SameGameParameter.get();
    }
    bool IsSameGame() const { return _IsSameGame; }
    bool AttachementSymbolTransparent() const { return _AttachementSymbolTransparent; }
    std::string GameId() const;

    // ---- symbol views ----
    std::vector<SlotModule_Symbol*> SlotModule_GetWindowSymbols() const;
    std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> GetRowSymbolsRank(int32_t reelIndex) const;
    void SlotModule_SymbolTransparent(int32_t index, bool enable);
    void SlotModule_SymbolTransparent(SlotModule_Symbol* symbol, bool enable);
    void SlotModule_AllSymbolTransparent(bool enable);
    void SlotModule_BlackWindowSymbols(bool black);
    std::vector<std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>> _SlotModule_WindowToReels(
        const std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>& ranks) const;
    std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> _SlotModule_ReelsToWindow(
        const std::vector<std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>>& list) const;
    const std::vector<int32_t>& OnFinalTopSymbol() const { return _OnFinalTopSymbol; }
    void OnFinalTopSymbol(std::vector<int32_t> v) { _OnFinalTopSymbol = std::move(v); }
    const std::vector<int32_t>& OnFinalBotSymbol() const { return _OnFinalBotSymbol; }
    void OnFinalBotSymbol(std::vector<int32_t> v) { _OnFinalBotSymbol = std::move(v); }

    // ---- out-of-frame sets ----
    const std::vector<platform::Ref<SlotsMachineOutFrame>>& ThisGameOutFrames() const { return _thisGameOutFrames; }
    bool HasOutFrames() const { return !_thisGameOutFrames.empty(); }
    // The out-of-frame rank entry of a rank; null when the rank is none of them.
    const SlotsMachineOutFrameInformation* OutFrameInfoOf(SlotModule::SlotModule_SymbolRank rank) const;
    platform::Vector2 OriginSymbolSize() const { return _OriginSymbolSize; }
    platform::Vector2 OriginAttachePos() const { return _OriginAttachePos; }
    std::vector<SlotModule_Symbol*> SlotModule_GetOutFrameWindowSymbols(int32_t index) const;
    void SlotModule_AllOutFrameStartSpin(int32_t orderIndex);
    void SlotModule_AllOutFrameStopSpin(int32_t orderIndex);
    void SlotModule_AllOutFrameBlackWindowOutSymbols(bool black);
    void SetOutFrames();
    void SetOutInfo();

    // ---- symbol attachments ----
    bool IsSymbolAttachUse() const { return _isSymbolAttachUse; }
    const SlotModule::SlotModule_SymbolAttachParameter* SymbolAttachParameter() const {
        return _SymbolAttachParameter.get();
    }
    int32_t SymbolAttachDllIndex() const { return _SymbolAttachDllIndex; }
    void SymbolAttachDllIndex(int32_t v) { _SymbolAttachDllIndex = v; }
    const std::vector<int32_t>& SymbolAttachGameData() const { return _SymbolAttachGameData; }
    const std::vector<int32_t>& SymbolAttachPrizeData() const { return _SymbolAttachPrizeData; }
    std::vector<SymbolAttachStreamerInfo>& GameSymbolAttachStreamerInfo() { return _GameSymbolAttachStreamerInfo; }
    // Takes the attachment values of a result from its sp under the table's two key names; a key that is
    // absent or holds no list of 32-bit numbers keeps the values held.
    void SymbolAttachData(const SlotModule::SlotModule_SlotsResponse& response);
    void AllSymbolAttachReelStop();

    // ---- spin state ----
    // True only when every reel spins.
    bool SlotModule_IsSpin() const;

    // ---- the older slot layer's machine (its reels and parameter; defined with that layer) ----
    std::vector<platform::Ref<Reel>> Reels;  // the older layer's reels, in reel order
    std::shared_ptr<SlotsMachineParameter> _SlotsMachineParameter;
    uint32_t ReelCount() const;
    uint32_t ReelSymbolCount() const;
    uint32_t WindowRowCount() const;
    uint32_t WindowColumnCount() const;
    const std::vector<ReelRank>& ReelRanks() const;
    const std::vector<SymbolIdentity>& SymbolIdentities() const;
    const std::vector<SymbolIdentity>& SpecSymbolIdentities() const;
    // Every reel's window symbols, reel after reel, each reel top to bottom.
    std::vector<Symbol*> GetWindowSymbols() const;
    // True while any of the older layer's reels spins.
    bool IsSpin() const;

  protected:
    void Awake() override;
    void Start() override;

  private:
    std::vector<SlotModule_Reel*> LiveReels() const;
    platform::Ref<SlotModule_SlotMachineBackend> backend_;
};
