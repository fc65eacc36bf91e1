/*
 * Plays Dizo's character animations, dims or hides the symbol layers, and runs the wild column
 * feature. Dizo_WildReelPlayer::Play sorts the window's columns into move and lock lists, then
 * starts one coroutine that triggers the character and waits for each step to be reported through
 * a flag. The thunder and shake methods show the effects for those lists while the coroutine
 * waits. Locked columns gather in _lockFrameList, which outlives a spin, keeps them out of later
 * checks and can be rebuilt from the last roll after a reconnect.
 */
#include "titles/pick_wheel/Dizo/DizoPlayers.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/text/Color.h"
#include "platform/ui/Image.h"
#include "slot/core/DllSlotMachineBackend.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "slot/flow/features/SchemeSteps.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"

namespace SlotModule {

namespace {

// Matches on _OrderIndex, not on the place in the list, so the reels may be stored in any order.
// Null when there is no machine or no such reel.
SlotModule_Reel* DizoReelOf(int32_t order) {
    if (!SlotsMachine::IsExist()) return nullptr;
    for (auto& reel : SlotsMachine::Instance()->SlotModule_Reels)
        if (reel && reel->_OrderIndex == order) return reel.get();
    return nullptr;
}

// The column number is used as the child index, so the children of each effect root must stand in
// column order. Out of range gives null, which PlayAt ignores.
platform::Transform* DizoChild(const platform::Ref<platform::Transform>& root, int32_t c) {
    if (!root || c < 0 || c >= root->childCount()) return nullptr;
    return root->GetChild(c);
}

bool DizoContains(const std::vector<int32_t>& list, int32_t v) {
    for (int32_t x : list)
        if (x == v) return true;
    return false;
}

}  // namespace

// ---- the character ----

void Dizo_DizoController::Start() {
    // An animator that is already assigned wins; otherwise the one on this object is used.
    if (!_animatorDizo) _animatorDizo = sceneObject()->GetComponent<platform::Animator>();
    if (_LogoAni) LogoEffect();
}

void Dizo_DizoController::Trigger(const char* name) {
    if (_animatorDizo) _animatorDizo->SetTrigger(name);
}
void Dizo_DizoController::DizoLookA() {
    Trigger("LookA");
}
void Dizo_DizoController::DizoLookB() {
    Trigger("LookB");
}
void Dizo_DizoController::DizoLookReset() {
    Trigger("LookReset");
}
void Dizo_DizoController::DizoThunder() {
    Trigger("Thunder");
}
void Dizo_DizoController::DizoBigWin() {
    Trigger("Big");
}
void Dizo_DizoController::DizoMegaWin() {
    Trigger("Mega");
}
// Decides what follows the first look. _IsLookB must therefore be set before DizoLookA, as the
// wild column player does.
void Dizo_DizoController::LookAFin() {
    Trigger(_IsLookB ? "LookB" : "LookReset");
}

// Compares the win in multiples of the bet, trying the higher threshold first. If _MinimalBet were
// 10 and _BetweenBet 20, a score of 150 on a bet of 10 would give 15 and play the big win. A bet
// of 0 or a missing response counts as no ratio and ends in OnPass.
void Dizo_DizoController::DizoScorePlay(double score) {
    if (!GameProxy::IsExist()) return;
    // With no RandEngineProxy the main game's response is used.
    const bool main = !RandEngineProxy::IsExist() || RandEngineProxy::Instance()->GameSlotType() == SlotType::MainGame;
    auto r = main ? GameProxy::Instance()->SlotModule_Response() : GameProxy::Instance()->SlotModule_FreeGameResponse();
    const double bet = r ? r->Bet : 0;
    const double ratio = bet > 0 ? score / bet : 0;
    if (bet > 0 && ratio >= _BetweenBet) {
        DizoMegaWin();
    } else if (bet > 0 && ratio >= _MinimalBet) {
        DizoBigWin();
    } else {
        OnPass.Invoke();
    }
}

void Dizo_DizoController::LogoEffect() {
    StartCoroutine(Logo());
}

// Runs as long as the component does. After each delay a random draw decides whether the logo is
// switched on; this loop does not switch it off.
platform::Routine Dizo_DizoController::Logo() {
    for (;;) {
        co_await platform::WaitForSeconds{_DelayTime};
        if (_LogoAni && platform::Random::Range(0, 2) == 0) _LogoAni->setEnabled(true);
    }
}

// ---- the symbol layers ----

void Dizo_GameSymbolController::CheckOutFrameObject(bool check) {
    // The sense is reversed: true hides the frame, false shows it.
    if (SlotsMachineOutFrame) SlotsMachineOutFrame->sceneObject()->SetActive(!check);
}

// The grey is 140 ÷ 255. Switching back writes plain white and not a remembered colour, so a tint
// of an image's own would be lost.
void Dizo_GameSymbolController::CheckLockWildObject(bool check) {
    if (!_LockWildRoot) return;
    const platform::Color grey(0.54901963f, 0.54901963f, 0.54901963f, 1);
    for (platform::Image* image : _LockWildRoot->sceneObject()->GetComponentsInChildren<platform::Image>(false))
        image->setColor(check ? grey : platform::Color::white());
}

void Dizo_GameSymbolController::BothLockAndOutFrame(bool check) {
    CheckOutFrameObject(check);
    CheckLockWildObject(check);
}

// ---- the wild columns ----

std::optional<std::vector<int32_t>> Dizo_WildReelPlayer::ColumnStates(const SlotSpDictionary& sp, size_t reels) {
    // No value means the answer carries no column states, which differs from a list of zeros.
    // Otherwise the list has exactly `reels` entries: [1, 0, "x"] for five reels gives 1, 0, 0, 0,
    // 0, and surplus entries are dropped.
    auto it = sp.find("fg_col_wild_pos");
    if (it == sp.end() || !it->second.is_array()) return std::nullopt;
    std::vector<int32_t> out(reels, 0);
    for (size_t i = 0; i < reels && i < it->second.size(); ++i)
        if (it->second[i].is_number())
            out[i] = AnswerValue::Of<int32_t>(it->second[i]).value_or(0);  // 0 beyond 32 bits
    return out;
}

// The flags have to be cleared before a coroutine starts, or its waits would end at once on the
// last spin's reports. _lockFrameList is left alone on purpose of the locks: they carry over to
// the next spin.
void Dizo_WildReelPlayer::InitialAllData() {
    _isNormal = _isLockWild = _isMoveWild = false;
    _isLookAFin = _isLookBFin = _isThunderFin = _isThunderReelWinFin = _isShakeFin = _isReelMoveFin = false;
    _shakeList.clear();
    _lockList.clear();
}

// Cells are stored reel by reel, so entry j of reel i is at i × S + j. With S = 5, reel 1 holds
// cells 5 to 9: the lock check reads 7 to 9 and the move check 6 to 8. Without usable column
// states nothing is set, and Play passes.
void Dizo_WildReelPlayer::CheckReelAllWild(const SlotModule_SlotsResponse& response) {
    const auto* entry = response.GetCurSCRIPT_DATA_ST();
    const int32_t S =
        SlotsMachine::IsExist() ? static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_ReelSymbolCount()) : 3;
    const int32_t reels = S > 0 ? static_cast<int32_t>(response.WindowSymbolAndAttachementRanks.size()) / S : 0;
    auto P = entry ? ColumnStates(entry->sp, static_cast<size_t>(reels)) : std::nullopt;
    if (!P || S < 2) return;
    const auto& window = response.WindowSymbolAndAttachementRanks;
    auto wild = [&](int32_t cell, Scheme mask) {
        // A cell can be wild by its rank or by a flag in the response. The flag list may be
        // shorter than the window, hence the size check.
        const bool byRank = window[static_cast<size_t>(cell)].Rank == _Rank;
        const bool byFlag =
            static_cast<size_t>(cell) < response.Scheme.size() &&
            (static_cast<int32_t>(response.Scheme[static_cast<size_t>(cell)]) & static_cast<int32_t>(mask)) != 0;
        return std::pair{byRank, byFlag};
    };
    // all entries `from` … `to` of a stretch wild, all by rank or all by flag
    auto stretch = [&](int32_t reel, int32_t from, int32_t to, Scheme mask) {
        // The two kinds do not mix: a stretch with one cell wild only by rank and the next only by
        // flag fails both tests.
        bool ranks = true, flags = true;
        for (int32_t j = from; j <= to; ++j) {
            auto [r, f] = wild(reel * S + j, mask);
            ranks = ranks && r;
            flags = flags && f;
        }
        return ranks || flags;
    };
    for (int32_t i = 0; i < reels; ++i) {
        // A column locked earlier is skipped, so its lock is not played again.
        if (DizoContains(_lockFrameList, i)) continue;
        const int32_t p = (*P)[static_cast<size_t>(i)];
        // The column's state must agree with the window: 1 or 2 goes with a lock, 0 with the plain
        // look, 3 with a move. As these exclude one another, a column enters _lockList at most
        // once per check.
        if (stretch(i, 2, S - 1, lockSchemeType) && (p == 1 || p == 2)) {
            _isLockWild = true;
            _lockList.push_back(i);
        }
        if (stretch(i, 1, S - 2, moveSchemeType)) {
            if (p == 0) {
                _isNormal = true;
            } else if (p == 3) {
                _isMoveWild = true;
                // A moving column goes in both lists, because the thunder that ends the move walks
                // _lockList.
                _shakeList.push_back(i);
                _lockList.push_back(i);
            }
        }
    }
}

// Exactly one path runs, in the order look, move, lock; a single column that sets _isNormal is
// enough to choose the look for the whole window. A null response or one for another dllIndex goes
// straight to OnPass.
void Dizo_WildReelPlayer::Play(Response response) {
    if (!response || response->DllIndex != dllIndex) {
        OnPass.Invoke(response);
        return;
    }
    InitialAllData();
    CheckReelAllWild(*response);
    if (_isNormal) {
        StartCoroutine(Look(response));
    } else if (!_shakeList.empty() && _isMoveWild) {
        StartCoroutine(Move(response));
    } else if (!_lockList.empty() && _isLockWild) {
        StartCoroutine(Lock(response));
    } else {
        OnPass.Invoke(response);
    }
}

// The flag lives inside this component, so the condition tests self before reading it. The flag is
// not cleared here, so a report that arrived before the wait began counts at once. When the limit
// runs out the step is logged and play goes on, so a lost report cannot hold up the game.
platform::Routine Dizo_WildReelPlayer::WaitFor(const bool* flag, const char* what) {
    platform::Ref<Dizo_WildReelPlayer> self = this;
    bool held = false;
    co_await SlotBoundedWait([self, flag] { return !self || *flag; }, kDizoReportWaitLimit, &held);
    if (!held) Debug::LogError(std::string("Dizo_WildReelPlayer: no report of ") + what + "; the step goes on");
}

platform::Routine Dizo_WildReelPlayer::Look(Response response) {
    if (_Dizo) {
        _Dizo->_IsLookB = _isMoveWild;
        _Dizo->DizoLookA();
    }
    co_await WaitFor(&_isLookAFin, "the look");
    OnStop.Invoke(response);
}

// The first look is not waited for: LookAFin leads on to the second look because _IsLookB is true
// here. Thunder starts only after that, and OnStop comes once both the thunder and the lock wild
// have been reported or timed out.
platform::Routine Dizo_WildReelPlayer::Move(Response response) {
    if (_Dizo) {
        _Dizo->_IsLookB = _isMoveWild;
        _Dizo->DizoLookA();
    }
    co_await WaitFor(&_isLookBFin, "the second look");
    if (_Dizo) _Dizo->DizoThunder();
    co_await WaitFor(&_isThunderFin, "the thunder");
    co_await WaitFor(&_isThunderReelWinFin, "the lock wild");
    OnStop.Invoke(response);
}

// Same ending as Move, without the looks.
platform::Routine Dizo_WildReelPlayer::Lock(Response response) {
    if (_Dizo) _Dizo->DizoThunder();
    co_await WaitFor(&_isThunderFin, "the thunder");
    co_await WaitFor(&_isThunderReelWinFin, "the lock wild");
    OnStop.Invoke(response);
}

void Dizo_WildReelPlayer::PlayAt(const std::string& name, platform::Transform* parent) {
    if (!parent) return;
    if (Effect* e = SchemeSteps::SpawnAt(name, parent, nullptr)) e->Play();
}

// A column is recorded as locked before its reel is looked up, so it counts as locked even if no
// reel is found to show it on. All columns share one flag, so the first wild effect to start
// playing, or the first that cannot be spawned, ends the wait.
void Dizo_WildReelPlayer::PlayThunderEffect() {
    for (int32_t c : _lockList) {
        if (!DizoContains(_lockFrameList, c)) _lockFrameList.push_back(c);
        SlotModule_Reel* reel = DizoReelOf(c);
        if (!reel) continue;
        if (_Root) _Root->SetTrigger("ThunderShake");
        PlayAt(_thunderEffectName, DizoChild(_thunderRoot, c));
        PlayAt(_lockFrameEffectName, DizoChild(_reelRoot, c));
        Effect* wild = SchemeSteps::SpawnAt(_lockWildEffectName, reel->transform(), _lockWildRoot.get());
        if (!wild) {
            // nothing to wait for: the lock is shown as far as it can be
            _isThunderReelWinFin = true;
            continue;
        }
        platform::Ref<Dizo_WildReelPlayer> self = this;
        // The listener is added before Play, so a report raised during Play is not missed. The
        // effect may outlive this player, hence the check of self.
        wild->OnPlay().AddListener(this, [self] {
            if (self) self->_isThunderReelWinFin = true;
        });
        wild->Play();
    }
}

// Only the shake's flag is cleared here; the reel move's flag was cleared by InitialAllData when
// Play began.
void Dizo_WildReelPlayer::PlayShakeEffect() {
    _isShakeFin = false;
    StartCoroutine(Shake());
}

platform::Routine Dizo_WildReelPlayer::Shake() {
    if (_Root) _Root->SetTrigger("Shake");
    if (_shakeList.empty()) co_return;
    // Taken before the waits, so later changes to the list do not matter. Columns are added in
    // rising order, so the last one is the highest.
    const int32_t order = _shakeList.back();
    co_await WaitFor(&_isShakeFin, "the shake");
    if (SlotModule_Reel* reel = DizoReelOf(order))
        if (reel->_Animator) reel->_Animator->SetTrigger("Move");
    co_await WaitFor(&_isReelMoveFin, "the reel's move");
    PlayAt(_shakeEffectName, DizoChild(_shakeRoot, order));
}

// Shifts the reel's front symbols down by one and brings in the window's top symbol: A, B, C with
// T on top becomes T, A, B. The shifted symbols keep their rank but not their attachment.
void Dizo_WildReelPlayer::MoveReelStop() {
    if (_shakeList.empty()) return;
    SlotModule_Reel* reel = DizoReelOf(_shakeList.back());
    if (!reel) return;
    const auto front = reel->FrontSymbols();
    std::vector<SlotModule_SymbolAndAttachementRank> moved;
    moved.push_back(reel->WindoiwTopSymbol());
    for (size_t k = 1; k < front.size(); ++k) moved.push_back({front[k - 1].Rank, {}});
    reel->FrontSymbols(moved);
}

// Restores the locks from the last roll's data. Each level's type is checked before it is read, so
// missing or odd data adds no columns. Any state above 0 counts as locked, and columns already in
// the list are not added twice.
void Dizo_WildReelPlayer::InitialByReconnectProxy(const platform::Json& lastRoll) {
    if (lastRoll.is_object() && lastRoll.contains("reel") && lastRoll["reel"].is_object() &&
        lastRoll["reel"].contains("script") && lastRoll["reel"]["script"].is_array()) {
        const auto& script = lastRoll["reel"]["script"];
        if (dllIndex >= 0 && static_cast<size_t>(dllIndex) < script.size()) {
            const auto& entry = script[static_cast<size_t>(dllIndex)];
            if (entry.is_object() && entry.contains("sp") && entry["sp"].is_object()) {
                SlotSpDictionary sp;
                for (auto it = entry["sp"].begin(); it != entry["sp"].end(); ++it) sp[it.key()] = it.value();
                const size_t reels = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_Reels.size() : 5;
                if (auto P = ColumnStates(sp, reels))
                    for (size_t i = 0; i < P->size(); ++i)
                        if ((*P)[i] > 0 && !DizoContains(_lockFrameList, static_cast<int32_t>(i)))
                            _lockFrameList.push_back(static_cast<int32_t>(i));
            }
        }
    }
    // Plays the frame and the wild for each locked column, with no listener, since no coroutine
    // waits on them here.
    for (int32_t c : _lockFrameList) {
        PlayAt(_lockFrameEffectName, DizoChild(_reelRoot, c));
        SlotModule_Reel* reel = DizoReelOf(c);
        if (Effect* wild =
                reel ? SchemeSteps::SpawnAt(_lockWildEffectName, reel->transform(), _lockWildRoot.get()) : nullptr)
            wild->Play();
    }
}

// Columns that are wild in the result become 2, and the others keep the input's value. Input 0, 1,
// 0 with result 3, 0, 0 gives 2, 1, 0. With no input the result itself is the base, so its zeros
// stay.
std::vector<int32_t> Dizo_WildReelPlayer::NextTestColumns(const std::optional<std::vector<int32_t>>& input,
                                                          const std::vector<int32_t>& result) {
    std::vector<int32_t> out = input && !input->empty() && !result.empty() ? *input : result;
    for (size_t i = 0; i < result.size() && i < out.size(); ++i)
        if (result[i] > 0) out[i] = 2;
    return out;
}

// In tester builds on a Dll backend, carries the wild columns of this result into the backend's
// input. Elsewhere it does nothing.
void Dizo_WildReelPlayer::HackerInsert(Response response) {
#ifdef GLIX_TESTER_TOOLS
    if (!SlotsMachine::IsExist() || !response) return;
    auto* backend = dynamic_cast<DllSlotMachineBackend*>(SlotsMachine::Instance()->Backend());
    if (!backend || SlotsMachine::Instance()->GetBackendType() != BackendType::Dll) return;
    // A local copy is edited, so the backend sees the change only when the whole input is handed
    // back at the end, with its other entries kept.
    platform::Json input = backend->InputData();
    std::optional<std::vector<int32_t>> N;
    if (input.contains("fg_col_wild_pos") && input["fg_col_wild_pos"].is_array()) {
        N.emplace();
        for (const auto& v : input["fg_col_wild_pos"])
            N->push_back(v.is_number() ? AnswerValue::Of<int32_t>(v).value_or(0) : 0);  // 0 beyond 32 bits
    }
    if (response->SCRIPT_DATA_ST.empty()) return;
    const auto& sp = response->SCRIPT_DATA_ST.front().sp;
    auto it = sp.find("fg_col_wild_pos");
    if (it == sp.end() || !it->second.is_array()) return;
    auto C = ColumnStates(sp, it->second.size());
    if (!C || C->empty()) return;
    platform::Json written = platform::Json::array();
    for (int32_t v : NextTestColumns(N, *C)) written.push_back(v);
    input["fg_col_wild_pos"] = written;
    backend->InputData(input);
#else
    (void)response;
#endif
}

}  // namespace SlotModule
