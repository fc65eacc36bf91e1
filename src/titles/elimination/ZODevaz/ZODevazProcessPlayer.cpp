/*
 * Runs the visible steps between a spin's result and its pay as coroutines: start an event, play
 * pooled effects, wait until they have ended, then raise the event that lets the scene's chain go
 * on. The step feature and the wilds of paying lines share PlayCounted and effectCount, so their
 * waits watch one counter. Both write new ranks into the shared response, which later steps read.
 * The cleared-board award and the cycling sounds are independent components with no effects to
 * count.
 */
#include "titles/elimination/ZODevaz/ZODevazProcessPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "titles/elimination/ZODevaz/ZODevazGameController.h"

using SlotModule::SlotModule_SymbolRank;

namespace {

// Entries of this value in a line's Position are padding, not cells, and are dropped before the
// cells are counted.
constexpr int32_t kZODevazProcessFiller = 255;
// The N-of-a-kind ids above this are no cleared-board award.
constexpr int32_t kZODevazProcessLastKind = 224;

// The deadline is fixed when the wait is created, so consecutive waits in a routine have a full
// limit apiece. A wait that runs out looks the same to the caller as one that succeeded.
platform::WaitUntil ZODevazProcessBoundedWait(std::function<bool()> done) {
    const double limit = platform::Time::time() + ZODevazProcessPlayer::kZODevazProcessWaitLimit;
    return platform::WaitUntil{[done = std::move(done), limit] { return done() || platform::Time::time() >= limit; }};
}

// Scheme values are tested as bit flags, so an entry that combines several schemes still matches.
bool ZODevazProcessHasScheme(const SlotModule::SlotModule_SlotsResponse& response, SlotModule::Scheme flag) {
    return std::any_of(response.Scheme.begin(), response.Scheme.end(), [flag](SlotModule::Scheme s) {
        return (static_cast<int32_t>(s) & static_cast<int32_t>(flag)) != 0;
    });
}

// Gives null without a machine and for a cell outside the window, and the entry found may itself
// be null, so callers test the result.
SlotModule_Symbol* ZODevazProcessSymbol(int32_t cell) {
    if (!SlotsMachine::IsExist() || cell < 0) return nullptr;
    const auto views = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    return static_cast<size_t>(cell) < views.size() ? views[static_cast<size_t>(cell)] : nullptr;
}

// The game's result of the kind being played.
std::shared_ptr<SlotModule::SlotModule_SlotsResponse> ZODevazProcessGameResponse() {
    if (!GameProxy::IsExist()) return nullptr;
    // Without a RandEngineProxy the game counts as the main one; a slot type other than MainGame
    // reads the free-game response.
    const bool main =
        !RandEngineProxy::IsExist() || RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::MainGame;
    return main ? GameProxy::Instance()->SlotModule_Response() : GameProxy::Instance()->SlotModule_FreeGameResponse();
}

}  // namespace

// ---- the step feature ----

void ZODevazProcessPlayer::Play(Response response) {
    // Returning here raises no event, not even _OnStop. A caller whose chain must continue has to
    // test for Symbol_Change first, as the scene's feature listener does.
    if (!response || !ZODevazProcessHasScheme(*response, SlotModule::Scheme::Symbol_Change)) return;
    StartCoroutine(ProcessRoutine(std::move(response)));
}

// Null means that nothing was started and the count is unchanged, so a missing pool, symbol or
// effect cannot hold up a wait.
Effect* ZODevazProcessPlayer::PlayCounted(const std::string& name, int32_t cell, bool atRoot) {
    if (!EffectPool::IsExist()) return nullptr;
    EffectPool* pool = EffectPool::Instance();
    Effect* effect = nullptr;
    if (atRoot) {
        effect = pool->GetEffect(name, _effectRoot.get(), _effectRoot.get());
    } else if (SlotModule_Symbol* symbol = ZODevazProcessSymbol(cell)) {
        effect = pool->GetEffect(name, symbol->transform(), _effectRoot.get());
    }
    if (!effect) return nullptr;
    // Counting and listening come before PlayEffect, so an effect that ends during that call is
    // still balanced.
    ++effectCount;
    effect->OnStop().AddListener(this, [this] { --effectCount; });
    pool->PlayEffect(effect, 0, 0);
    return effect;
}

platform::Routine ZODevazProcessPlayer::ProcessRoutine(Response response) {
    // Type and cells are copied before the first wait, so the whole routine works on one step even
    // if the controller's data changes meanwhile.
    const int32_t type = ZODevazGameController::IsExist() ? ZODevazGameController::Instance()->Type() : 0;
    const std::vector<int32_t> cells =
        ZODevazGameController::IsExist()
            ? ZODevazGameController::Instance()->FlaggedCells(response->WindowSymbolAndAttachementRanks.size())
            : std::vector<int32_t>{};
    // The flag is cleared before _OnStart because a listener may set it during the call, as the
    // scene's does. Clearing it afterwards would lose that and hold the step for the whole limit.
    _EffectStop = false;
    _OnStart.Invoke(response);
    co_await ZODevazProcessBoundedWait([this] { return _EffectStop; });

    effectCount = 0;
    // For type 2 the effects share the root, so the animator's "Index" tells the cells apart: cell
    // 0 gives 1, cell 7 gives 8.
    for (int32_t a : cells) {
        Effect* effect = PlayCounted(_effectName, a, type == 2);
        if (effect && type == 2) {
            if (auto* animator = effect->sceneObject()->GetComponent<platform::Animator>())
                animator->SetInteger("Index", a + 1);
        }
    }
    co_await ZODevazProcessBoundedWait([this] { return effectCount <= 0; });

    // The second batch starts its own count, also when the first wait ended by its time limit.
    effectCount = 0;
    for (int32_t a : cells) {
        SlotModule_Symbol* symbol = ZODevazProcessSymbol(a);
        if (!symbol) continue;
        // The rank comes from the symbol view, not from the response, and is read before type 3
        // sets the view again with that rank and no attachment.
        const SlotModule_SymbolRank rank = symbol->Rank();
        if (type == 3) symbol->SymbolAndAttachementRank({rank, {}});
        auto row = std::find_if(_EliminateData.begin(), _EliminateData.end(),
                                [rank](const ZODevazEliminateEffectData& d) { return d.currentRank == rank; });
        // A rank without a row is logged and skipped: its cell gets no second effect and keeps its
        // rank in the result.
        if (row == _EliminateData.end()) {
            Debug::LogError("[ZODevaz] Eliminate , rank = " + std::to_string(static_cast<int32_t>(rank)));
            continue;
        }
        PlayCounted(row->effectName, a, false);
        // This changes the shared response before _OnChange, so listeners and the later fall see
        // the target rank. The symbol view is not given that rank here.
        if (row->ImmediatelyChanage && static_cast<size_t>(a) < response->WindowSymbolAndAttachementRanks.size())
            response->WindowSymbolAndAttachementRanks[static_cast<size_t>(a)].Rank = row->targetRank;
    }
    _OnChange.Invoke(response);
    co_await ZODevazProcessBoundedWait([this] { return effectCount <= 0; });
    _OnStop.Invoke(response);
}

// ---- the wilds of a paying step ----

std::optional<int32_t> ZODevazProcessPlayer::PayResultWildCell(const SlotModule::SlotModule_LinePayResult& line) {
    std::vector<int32_t> cells;
    for (int32_t p : line.Position)
        if (p != kZODevazProcessFiller) cells.push_back(p);
    const size_t n = cells.size();
    // the rule reads the second or third cell: a shorter line turns none
    if (n < 3) return std::nullopt;
    // Integer division picks the middle: index 1 of 3 cells, index 2 of 5.
    if (n == 3 || n == 5) return cells[n / 2];
    if (line.LineIndex <= 4) return cells[cells[0] >= 5 ? 2 : 1];
    // For higher line numbers the first cell's remainder by 5 decides: 10, 11, 12, 13 give the
    // second, 11, while 11, 12, 13, 14 give the third, 13.
    return cells[cells[0] % 5 != 0 ? 2 : 1];
}

// Fetches the response itself, and without a paying line or the Score scheme returns with no event
// raised. The scene checks both conditions before calling.
void ZODevazProcessPlayer::PayResultPlay() {
    Response response = ZODevazProcessGameResponse();
    if (!response || response->LinePayResults.empty() || !ZODevazProcessHasScheme(*response, SlotModule::Scheme::Score))
        return;
    std::vector<int32_t> cells;
    for (const auto& line : response->LinePayResults) {
        auto cell = PayResultWildCell(line);
        // A cell chosen by two lines is kept once, so its effect plays and is counted once.
        if (cell && std::find(cells.begin(), cells.end(), *cell) == cells.end()) cells.push_back(*cell);
    }
    StartCoroutine(PayResultRoutine(std::move(response), std::move(cells)));
}

platform::Routine ZODevazProcessPlayer::PayResultRoutine(Response response, std::vector<int32_t> cells) {
    effectCount = 0;
    for (int32_t cell : cells) {
        PlayCounted(_effectName, cell, false);
        // Result and view are both turned wild: the falling copies take their ranks from the
        // result.
        if (static_cast<size_t>(cell) < response->WindowSymbolAndAttachementRanks.size())
            response->WindowSymbolAndAttachementRanks[static_cast<size_t>(cell)].Rank = SlotModule_SymbolRank::WildAll;
        if (SlotModule_Symbol* symbol = ZODevazProcessSymbol(cell)) symbol->Rank(SlotModule_SymbolRank::WildAll);
    }
    // Must be stored before _OnStop, whose listener leads to EliminatePayResultPlay, which spares
    // these cells. The assignment also replaces the previous step's list.
    PayResultWildIndexList = cells;
    co_await ZODevazProcessBoundedWait([this] { return effectCount <= 0; });
    _OnStop.Invoke(response);
}

// ---- the cleared-board award ----

void ZODevazPerfectEliminatePlayer::Play(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response) {
    // A null response ends the chain here without _OnStop or _OnPass.
    if (!response) return;
    const int32_t kind = response->KindOfKindResult.KindID;
    if (kind > kZODevazProcessLastKind || kind != _PerfectKindOfKindID) {
        _OnPass.Invoke(response);
        return;
    }
    StartCoroutine(AwardRoutine(std::move(response)));
}

platform::Routine ZODevazPerfectEliminatePlayer::AwardRoutine(
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response) {
    // the award is a 64-bit whole number of the prize, not a 32-bit cut of it
    // (a prize beyond 64 bits awards nothing)
    const auto award = static_cast<double>(AnswerValue::Whole(response->KindOfKindResult.Prize).value_or(0));
    // _OnScore carries the award alone, not the total. The award joins CurrentScore before the
    // delay, so listeners of _OnStop already see it included.
    _OnStart.Invoke();
    _OnScore.Invoke(award);
    AnswerValue::Add<double>(response->CurrentScore, award, "a round's win");
    co_await platform::WaitForSeconds{_ProcessDelayTime};
    _OnStop.Invoke(response);
}

// ---- the cycling sounds ----

CustomizedArrayAudio* ZODevazCircleAudio::Find(const std::string& key) {
    // With duplicate keys the first entry wins. The pointer refers into the vector and is valid
    // only until that vector changes.
    auto it = std::find_if(_CustomizedCycleAudio.begin(), _CustomizedCycleAudio.end(),
                           [&key](const CustomizedArrayAudio& a) { return a.Key == key; });
    return it == _CustomizedCycleAudio.end() ? nullptr : &*it;
}

void ZODevazCircleAudio::PlayCycleCustomizedAudio(const std::string& key) {
    CustomizedArrayAudio* entry = Find(key);
    if (!entry || entry->AudioClip.empty()) return;
    // The index is shared by all keys, so it may come from a longer set: index 4 left by five
    // clips restarts a set of two at 0.
    if (AudioClipPlayIndex < 0 || static_cast<size_t>(AudioClipPlayIndex) >= entry->AudioClip.size())
        AudioClipPlayIndex = 0;
    if (entry->AudioSource) entry->AudioSource->PlayOneShot(entry->AudioClip[static_cast<size_t>(AudioClipPlayIndex)]);
    // The index moves on even when the entry has no source to play through. Three clips run 0, 1,
    // 2, 0.
    AudioClipPlayIndex =
        static_cast<size_t>(AudioClipPlayIndex) + 1 >= entry->AudioClip.size() ? 0 : AudioClipPlayIndex + 1;
}

// The index is kept, so the next play goes on with the following clip instead of starting over.
void ZODevazCircleAudio::StopCycleCustomizedAudio(const std::string& key) {
    CustomizedArrayAudio* entry = Find(key);
    if (entry && entry->AudioSource) entry->AudioSource->Stop();
}
