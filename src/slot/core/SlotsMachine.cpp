/*
 * Runs one slot machine scene: it prepares the reels, turns a spin into a backend request and
 * passes the answer on through events. Awake must have collected the reels and out-of-frame sets,
 * and Start the backend, before a spin can get through. SlotModule_Spin checks bet and credit, and
 * the backend's callback leads to SlotModule_OnResponse, which raises _SlotModule_OnSpin. Window
 * data travels as one flat list, reel after reel, followed by one top symbol per reel; set-up, the
 * conversions and the symbol views rely on that order. Sizes come from the shared machine
 * parameter and fall back to defaults without one.
 */
#include "slot/core/SlotsMachine.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/Random.h"
#include "slot/core/GameProxy.h"
#include "slot/core/PayTable.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"

// Both levels are tested for negatives before the cast to size_t, because -1 would turn into a
// huge index. With three rooms in the table, betLevel 2 is the last valid one and 3 gives nullopt.
// Callers must handle nullopt as "no such bet", not as a bet of zero.
std::optional<double> SlotsMachine::BetOf(int32_t betLevel, int32_t subBetLevel) {
    if (!PayTable::IsExist()) return std::nullopt;
    const auto& bets = PayTable::Instance()->SlotModule_Bets();
    if (betLevel < 0 || static_cast<size_t>(betLevel) >= bets.size()) return std::nullopt;
    const auto& sub = bets[static_cast<size_t>(betLevel)].SubBet;
    if (subBetLevel < 0 || static_cast<size_t>(subBetLevel) >= sub.size()) return std::nullopt;
    return sub[static_cast<size_t>(subBetLevel)];
}

SlotsMachine::SlotsMachine() = default;

// ---- life cycle ----

void SlotsMachine::Awake() {
    MonoSingleton::Awake();
    if (Instance()) Instance()->_CanSpin = true;
    // Reels assigned in the scene keep their order; the search through the children happens only
    // when the list holds no live reel. Null entries are cleared first so that found reels start
    // at position 0.
    if (LiveReels().empty()) {
        SlotModule_Reels.clear();
        for (auto* reel : GetComponentsInChildren<SlotModule_Reel>(true)) SlotModule_Reels.emplace_back(reel);
    }
    // SetOutInfo reads the list that SetOutFrames builds, so this order must stay.
    SetOutFrames();
    SetOutInfo();
}

// ---- out-of-frame sets ----

void SlotsMachine::SetOutFrames() {
    // Absent sets are dropped, so an index into _thisGameOutFrames counts present sets only.
    // Entries A, none, B give A at 0 and B at 1, although B is the third entry of the scene data.
    _thisGameOutFrames.clear();
    for (const auto& info : _SlotsMachineOutFrameInfo) {
        if (info.SlotsMachineOutFrame) _thisGameOutFrames.push_back(info.SlotsMachineOutFrame);
    }
}

// Flattens the rank records of the sets into one table with one record per rank. The table is
// emptied first because OutFrameInfoOf searches it during the build to detect duplicates;
// leftovers would block new records.
void SlotsMachine::SetOutInfo() {
    _gameOutFrameRankInfo.clear();
    for (const auto& frame : _thisGameOutFrames) {
        if (!frame) continue;
        for (const auto& info : frame->SlotsMachineOutFrameInformation) {
            // the first record of a rank wins
            if (!OutFrameInfoOf(info._gameOutFrameRank)) _gameOutFrameRankInfo.push_back(info);
        }
    }
}

// The pointer aims into _gameOutFrameRankInfo, so it must not be kept across another SetOutInfo,
// which clears and refills that vector.
const SlotsMachineOutFrameInformation* SlotsMachine::OutFrameInfoOf(SlotModule::SlotModule_SymbolRank rank) const {
    for (const auto& info : _gameOutFrameRankInfo) {
        if (info._gameOutFrameRank == rank) return &info;
    }
    return nullptr;
}

// The index counts present sets, as SetOutFrames stored them. An index out of range or a set that
// has gone gives an empty list.
std::vector<SlotModule_Symbol*> SlotsMachine::SlotModule_GetOutFrameWindowSymbols(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _thisGameOutFrames.size() ||
        !_thisGameOutFrames[static_cast<size_t>(index)])
        return {};
    return _thisGameOutFrames[static_cast<size_t>(index)]->GetWindowSymbols();
}

// The same orderIndex goes to each present set; nothing is filtered by set here.
void SlotsMachine::SlotModule_AllOutFrameStartSpin(int32_t orderIndex) {
    for (const auto& frame : _thisGameOutFrames) {
        if (frame) frame->StartSpin(orderIndex);
    }
}

void SlotsMachine::SlotModule_AllOutFrameStopSpin(int32_t orderIndex) {
    for (const auto& frame : _thisGameOutFrames) {
        if (frame) frame->StopOutFrameReel(orderIndex);
    }
}

void SlotsMachine::SlotModule_AllOutFrameBlackWindowOutSymbols(bool black) {
    for (const auto& frame : _thisGameOutFrames) {
        if (frame) frame->BlackWindowOutSymbols(black);
    }
}

// Picks the first component on this object whose Type() equals _BackendType. Each type has its own
// message, which is logged only if no component matches.
void SlotsMachine::Start() {
    const char* missing = nullptr;
    switch (_BackendType) {
        case BackendType::Server:
            missing = "請在SlotsMachine掛上ServerSlotsMachineBackend!";
            break;
        case BackendType::Dll:
            missing = "請在SlotsMachine掛上DllSlotMachineBackend!";
            break;
        case BackendType::Clinet:
            missing = "請在SlotsMachine掛上ClinetSlotMachineBackend!";
            break;
    }
    if (missing) {
        for (auto* candidate : GetComponents<SlotModule_SlotMachineBackend>()) {
            if (candidate->Type() == _BackendType) {
                backend_ = candidate;
                break;
            }
        }
        if (!backend_) Debug::LogError(missing);
    }
    // Raised after the lookup, so listeners can already use Backend(). It is raised even when no
    // backend was found, so they must allow for null.
    _Awake.Invoke();
}

// Skips null entries, so positions in the result are positions among live reels. If the second of
// five reels is gone, the third one is at index 1 here.
std::vector<SlotModule_Reel*> SlotsMachine::LiveReels() const {
    std::vector<SlotModule_Reel*> out;
    for (const auto& reel : SlotModule_Reels) {
        if (reel) out.push_back(reel.get());
    }
    return out;
}

// ---- spin and answer ----

void SlotsMachine::SlotModule_Spin() {
    if (!PlayerProxy::IsExist()) {
        Debug::LogError("SlotsMachine: no player to spin for");
        return;
    }
    auto* player = PlayerProxy::Instance();
    const int32_t betLevel = player->BetLevel();
    const int32_t childBetLevel = player->ChildBetLevel();
    // The bet is looked up before anything else happens, so an invalid level ends the spin with no
    // event and no request.
    auto bet = BetOf(betLevel, childBetLevel);
    if (!bet) {
        Debug::LogError("SlotsMachine: bet level " + std::to_string(betLevel) + ", sub-bet level " +
                        std::to_string(childBetLevel) + " is not in the bet table; the spin is refused");
        return;
    }
    if (!_FreeSpin) {
        const double credit = player->PlayerScoreCredit();
        // Credit equal to the bet is enough: with a bet of 50, a credit of 50 spins and 49.5
        // raises _OnOutOfCoins with 49.5. A free spin skips this test but still needs a valid bet
        // level.
        if (credit < *bet) {
            _OnOutOfCoins.Invoke(credit);
            return;
        }
    }
    // Without a backend the spin ends silently here; Start is where a missing one is logged.
    if (!backend_) return;
    SlotsRequest request{betLevel, childBetLevel, *bet};
    // The answer may come long after this call returns, so the callback holds a Ref and tests it
    // before use instead of relying on a raw this.
    platform::Ref<SlotsMachine> self = this;
    backend_->Request(request, [self](std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response) {
        if (self) self->SlotModule_OnResponse(std::move(response));
    });
}

// A null answer is dropped without any event. _FreeSpin is read again here, so its value at the
// time of the answer, not at the request, decides whether the balance is touched.
void SlotsMachine::SlotModule_OnResponse(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response) {
    if (!response) return;
    if (!_FreeSpin && PlayerProxy::IsExist()) {
        // the levels of the spin itself, not those current when the answer arrives
        if (auto bet = BetOf(response->BetLevel, response->SubBetLevel)) {
            PlayerProxy::Instance()->SubtractPlayerCredit(-*bet);
        } else {
            Debug::LogError("SlotsMachine: the answer's bet level is not in the bet table; nothing is debited");
        }
    }
    // Listeners get the answer even when the balance was left alone, as in a free spin, without a
    // player or with an unknown bet level.
    _SlotModule_OnSpin.Invoke(response);
}

// ---- window set-up ----

void SlotsMachine::SlotModule_Initialize(std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> ranks) {
    // The list is taken by value because it may be replaced here and extended below. An empty list
    // means "draw a random window".
    if (ranks.empty()) ranks = _Random_SlotModule_windowSymbolRanks();
    const std::optional<size_t> cells = SlotModule_WindowCellCount();
    const size_t reelCount = SlotModule_ReelCount();
    const size_t perReel = SlotModule_ReelSymbolCount();
    // Empty when the cell count itself is missing or when adding one top symbol per reel does not
    // fit. Both cases end in the error below, before any reel is changed.
    const std::optional<size_t> withTop = cells ? AnswerValue::Sum(*cells, reelCount) : std::nullopt;
    const std::optional<int32_t> cellsPerReel = AnswerValue::Fit<int32_t>(perReel);
    if (!withTop || !cellsPerReel) {
        Debug::LogError("SlotsMachine: the machine's window is beyond its counts; the reels keep what they show");
        return;
    }
    // Reading cells is valid here because withTop has a value only if cells has one.
    const size_t window = *cells;
    // A list without top symbols borrows its own first entries for them. With 5 reels of 3 cells,
    // 15 ranks are short of 20, so ranks 0 to 4 are appended as entries 15 to 19. The count is
    // fixed before the loop because the list grows inside it.
    if (ranks.size() < *withTop) {
        const size_t first = std::min(reelCount, ranks.size());
        for (size_t i = 0; i < first; ++i) ranks.push_back(ranks[i]);
    }
    auto reels = LiveReels();
    for (size_t i = 0; i < reels.size(); ++i) {
        // a reel whose cells the array does not hold is left as it is
        if ((i + 1) * perReel > window || (i + 1) * perReel > ranks.size() || window + i >= ranks.size()) break;
        std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> reelCells(
            ranks.begin() + static_cast<std::ptrdiff_t>(i * perReel),
            ranks.begin() + static_cast<std::ptrdiff_t>((i + 1) * perReel));
        // With 5 reels of 3 cells, reel 2 takes ranks 6 to 8 as its cells and rank 17 as its top
        // symbol. The loop stops at the first reel that the list cannot fill, so the reels after
        // it keep their symbols too.
        reels[i]->Initialize(reelCells, *cellsPerReel, ranks[window + i]);
    }
    // The sets and the event receive the complete list, including any borrowed top symbols.
    for (const auto& frame : _thisGameOutFrames) {
        if (frame) frame->SlotModule_InitializeOutFrame(ranks);
    }
    _OnSymbolInitiated.Invoke(ranks);
}

// Joins window and top symbols into the flat order the other overload expects. An answer without
// top symbols gets them borrowed there, and one with no symbols at all leads to a random window.
void SlotsMachine::SlotModule_Initialize(const SlotModule::SlotModule_SlotsResponse& response) {
    auto ranks = response.WindowSymbolAndAttachementRanks;
    ranks.insert(ranks.end(), response.WindowTopSymbolAndAttachementRanks.begin(),
                 response.WindowTopSymbolAndAttachementRanks.end());
    SlotModule_Initialize(std::move(ranks));
}

void SlotsMachine::SlotModule_RandomInitialize() {
    SlotModule_Initialize(_Random_SlotModule_windowSymbolRanks());
}

// Each reel gets its own random start on the same strip and then reads consecutive symbols,
// wrapping at the end. On a strip of 30, a start at 29 with 3 cells reads positions 29, 0 and 1.
// Attachments keep the default rank.
std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> SlotsMachine::_Random_SlotModule_windowSymbolRanks() {
    std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> out;
    const SlotModule::SlotModule_ReelRankInfos* strips = nullptr;
    if (RandEngineProxy::IsExist()) strips = RandEngineProxy::Instance()->CurrentStrips();
    const auto* strip = strips ? SlotModule::FindStrip(*strips, 0, 0) : nullptr;
    if (!strip || strip->empty()) {
        Debug::LogError("SlotsMachine: no reel strip to draw a window from");
        return out;
    }
    const int32_t length = static_cast<int32_t>(strip->size());
    for (uint32_t reel = 0; reel < SlotModule_ReelCount(); ++reel) {
        int32_t at = platform::Random::Range(0, length);
        for (uint32_t k = 0; k < SlotModule_ReelSymbolCount(); ++k) {
            out.push_back({(*strip)[static_cast<size_t>(at)], SlotModule::SlotModule_SymbolRank{}});
            at = (at + 1) % length;
        }
    }
    // Raised with the window cells only; top symbols are added later, in SlotModule_Initialize.
    _SlotModule_SymbolAndAttachementRankArrayInvoke.Invoke(out);
    return out;
}

// ---- machine shape ----

uint32_t SlotsMachine::SlotModule_ReelCount() const {
    // Zero without a parameter makes loops over reels and cells run no times, so callers need no
    // null test of their own.
    return _SlotModule_SlotMachineParameter ? _SlotModule_SlotMachineParameter->ReelCount() : 0;
}
uint32_t SlotsMachine::SlotModule_ReelSymbolCount() const {
    return _SlotModule_SlotMachineParameter ? _SlotModule_SlotMachineParameter->ReelSymbolCount() : 0;
}
uint32_t SlotsMachine::SlotModule_WindowRowCount() const {
    return _SlotModule_SlotMachineParameter ? _SlotModule_SlotMachineParameter->WindowRowCount() : 0;
}
uint32_t SlotsMachine::SlotModule_WindowColumnCount() const {
    return _SlotModule_SlotMachineParameter ? _SlotModule_SlotMachineParameter->WindowColumnCount() : 0;
}
std::optional<size_t> SlotsMachine::SlotModule_WindowCellCount() const {
    return _SlotModule_SlotMachineParameter ? _SlotModule_SlotMachineParameter->WindowCellCount() : size_t{0};
}
std::optional<size_t> SlotsMachine::SlotModule_ReelCellCount() const {
    return _SlotModule_SlotMachineParameter ? _SlotModule_SlotMachineParameter->ReelCellCount() : size_t{0};
}
int32_t SlotsMachine::SlotModule_JPMaxCount() const {
    // Unlike the sizes above, the fallback here is 5, not zero.
    return _SlotModule_SlotMachineParameter ? _SlotModule_SlotMachineParameter->JPMaxCount() : 5;
}

const std::vector<SlotModule::SlotModule_SymbolIdentity>& SlotsMachine::SlotModule_SymbolIdentities() const {
    // The empty list is static because a reference to it is returned and must outlive the call.
    static const std::vector<SlotModule::SlotModule_SymbolIdentity> kSlotsMachineNoIdentities;
    return _SlotModule_SlotMachineParameter ? _SlotModule_SlotMachineParameter->SymbolIdentities()
                                            : kSlotsMachineNoIdentities;
}

const SlotModule::SlotModule_SymbolIdentity* SlotsMachine::FindIdentity(SlotModule::SlotModule_SymbolRank rank) const {
    for (const auto& id : SlotModule_SymbolIdentities()) {
        if (id.Rank() == rank) return &id;
    }
    return nullptr;
}

std::string SlotsMachine::GameId() const {
    // The parameter's id wins if it is not empty; the game proxy is asked next, and an empty
    // string means neither source exists.
    if (_SlotModule_SlotMachineParameter && !_SlotModule_SlotMachineParameter->GameId().empty())
        return _SlotModule_SlotMachineParameter->GameId();
    if (GameProxy::IsExist()) return GameProxy::Instance()->GameId();
    return "";
}

// ---- symbol views ----

std::vector<SlotModule_Symbol*> SlotsMachine::SlotModule_GetWindowSymbols() const {
    std::vector<SlotModule_Symbol*> out;
    for (auto* reel : LiveReels()) {
        for (auto* s : reel->GetWindowSymbols()) out.push_back(s);
    }
    return out;
}

// Returns the cells of one reel, top symbols excluded, from the stored answer and not from the
// reels on screen. With 3 rows, reelIndex 2 reads cells 6 to 8; a shorter window gives fewer
// entries or none.
std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> SlotsMachine::GetRowSymbolsRank(int32_t reelIndex) const {
    std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> out;
    if (!GameProxy::IsExist() || reelIndex < 0) return out;
    // Anything but a confirmed main game, including a missing RandEngineProxy, reads
    // FreeGameResponse.
    const bool mainGame =
        RandEngineProxy::IsExist() && RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::MainGame;
    const auto& data = GameProxy::Instance()->_SlotModule_ResponseData;
    const auto& response = mainGame ? data.Response : data.FreeGameResponse;
    if (!response) return out;
    const size_t rows = SlotModule_WindowRowCount();
    const auto& window = response->WindowSymbolAndAttachementRanks;
    for (size_t k = 0; k < rows; ++k) {
        size_t at = static_cast<size_t>(reelIndex) * rows + k;
        if (at >= window.size()) break;
        out.push_back(window[at]);
    }
    return out;
}

// The index refers to the joined window list and is reused unchanged in each out-of-frame set.
// Only sets with isWinTransparent take part, and their symbols of default rank are left as they
// are.
void SlotsMachine::SlotModule_SymbolTransparent(int32_t index, bool enable) {
    auto symbols = SlotModule_GetWindowSymbols();
    if (index < 0 || static_cast<size_t>(index) >= symbols.size()) return;
    symbols[static_cast<size_t>(index)]->Transparent(enable);
    for (const auto& frame : _thisGameOutFrames) {
        if (!frame || !frame->isWinTransparent) continue;
        auto outs = frame->GetWindowSymbols();
        if (static_cast<size_t>(index) < outs.size() &&
            outs[static_cast<size_t>(index)]->Rank() != SlotModule::SlotModule_SymbolRank{})
            outs[static_cast<size_t>(index)]->Transparent(enable);
    }
}

// Translates the pointer into its window index so that the out-of-frame symbols at that index
// change as well. A symbol that is not in the window, such as an out-of-frame one, changes
// nothing.
void SlotsMachine::SlotModule_SymbolTransparent(SlotModule_Symbol* symbol, bool enable) {
    auto symbols = SlotModule_GetWindowSymbols();
    for (size_t i = 0; i < symbols.size(); ++i) {
        if (symbols[i] == symbol) {
            SlotModule_SymbolTransparent(static_cast<int32_t>(i), enable);
            return;
        }
    }
}

// Window symbols are all switched, whatever their rank; the flag and rank conditions apply to the
// out-of-frame sets only.
void SlotsMachine::SlotModule_AllSymbolTransparent(bool enable) {
    for (auto* s : SlotModule_GetWindowSymbols()) s->Transparent(enable);
    for (const auto& frame : _thisGameOutFrames) {
        if (!frame || !frame->isWinTransparent) continue;
        for (auto* s : frame->GetWindowSymbols()) {
            if (s->Rank() != SlotModule::SlotModule_SymbolRank{}) s->Transparent(enable);
        }
    }
}

// Covers the reels only; out-of-frame sets have their own call,
// SlotModule_AllOutFrameBlackWindowOutSymbols.
void SlotsMachine::SlotModule_BlackWindowSymbols(bool black) {
    for (auto* s : SlotModule_GetWindowSymbols()) s->Black(black);
}

// The result has the machine's full shape whatever the input length. For 2 reels of 3 cells, 5
// ranks leave the last cell of the second reel at its default, and ranks from index 6 on are
// ignored.
std::vector<std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>> SlotsMachine::_SlotModule_WindowToReels(
    const std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>& ranks) const {
    std::vector<std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>> out;
    const size_t perReel = SlotModule_ReelSymbolCount();
    for (size_t r = 0; r < SlotModule_ReelCount(); ++r) {
        std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> reel;
        for (size_t k = 0; k < perReel; ++k) {
            size_t at = r * perReel + k;
            reel.push_back(at < ranks.size() ? ranks[at] : SlotModule::SlotModule_SymbolAndAttachementRank{});
        }
        out.push_back(std::move(reel));
    }
    return out;
}

// Reverse of _SlotModule_WindowToReels. Short reels are padded so that later reels keep their
// offset: for 2 reels of 3, {a, b} and {c, d, e} become a, b, default, c, d, e.
std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> SlotsMachine::_SlotModule_ReelsToWindow(
    const std::vector<std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>>& list) const {
    std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> out;
    const size_t perReel = SlotModule_ReelSymbolCount();
    for (size_t r = 0; r < SlotModule_ReelCount(); ++r) {
        for (size_t k = 0; k < perReel; ++k) {
            bool held = r < list.size() && k < list[r].size();
            out.push_back(held ? list[r][k] : SlotModule::SlotModule_SymbolAndAttachementRank{});
        }
    }
    return out;
}

// ---- symbol attachments ----

void SlotsMachine::SymbolAttachData(const SlotModule::SlotModule_SlotsResponse& response) {
    if (!_isSymbolAttachUse || !_SymbolAttachParameter || response.sp.empty()) return;
    auto take = [&](const std::string& key, std::vector<int32_t>& into) {
        auto it = response.sp.find(key);
        if (it == response.sp.end()) return;
        // Parsed into a local list so that a failed parse cannot disturb the values held. The two
        // keys are handled separately, so one list may be renewed while the other stays from an
        // earlier answer.
        std::vector<int32_t> values;
        if (DimensionalArrayTool::DimensionalArrayData(it->second, values, true)) into = std::move(values);
    };
    take(_SymbolAttachParameter->SymbolAttachGameDataName(), _SymbolAttachGameData);
    take(_SymbolAttachParameter->SymbolAttachPrizeDataName(), _SymbolAttachPrizeData);
}

// Reaches the reels of the out-of-frame sets as well, which LiveReels does not include.
void SlotsMachine::AllSymbolAttachReelStop() {
    for (auto* reel : LiveReels()) reel->SymbolAttachReelStop();
    for (const auto& frame : _thisGameOutFrames) {
        if (!frame) continue;
        for (const auto& reel : frame->Reels) {
            if (reel) reel->SymbolAttachReelStop();
        }
    }
}

// ---- spin state ----

bool SlotsMachine::SlotModule_IsSpin() const {
    auto reels = LiveReels();
    // Without this test a machine with no reels would fall through the loop and report that it
    // spins.
    if (reels.empty()) return false;
    for (auto* reel : reels) {
        // One resting reel is enough for false, so false does not mean that the machine has come
        // to rest: with 5 reels and only the first stopped, the other four still spin.
        if (!reel->IsSpin()) return false;
    }
    return true;
}
