/*
 * Turns the stop of a reel into hint effects on its matching window symbols and keeps count of
 * those still running. CheckHintEffectNum sets HintRankNum from the response, Play starts effects
 * reel by reel, and each effect's stop takes one off. CheckHintEffectStop then waits for zero,
 * clears the per-spin state and raises its event. The count has to be set before effects begin to
 * stop, because it is assigned and would overwrite any countdown already made.
 */
#include "titles/choice_rows/ruziz/RuZiz_HintEffectPlayer.h"

#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "titles/choice_rows/ruziz/RuZizWindow.h"

void RuZiz_HintSpecialEffectPlayer::Play(int32_t reelOrderIndex) {
    // insert reports false for a reel already in the set, so a reel hints once until ClearData; a
    // repeat only raises _OnPass.
    if (!ReelOrderIndexHashset.insert(reelOrderIndex).second) {
        _OnPass.Invoke(reelOrderIndex);
        return;
    }
    _OnStart.Invoke(reelOrderIndex);
    if (!SlotsMachine::IsExist()) return;
    SlotsMachine* machine = SlotsMachine::Instance();
    SlotModule_Reel* reel = nullptr;
    for (const auto& r : machine->SlotModule_Reels)
        if (r && r->_OrderIndex == reelOrderIndex) reel = r.get();
    if (!reel) return;
    // a cell reel hints at its own cell; a column reel at its column, row by row
    const std::optional<RuZizWindow::Cell> cell = RuZizWindowOf(*machine).CellOf(reelOrderIndex);
    const std::vector<SlotModule_Symbol*> symbols = reel->GetWindowSymbols();
    for (auto& entry : _HintSpecialEffectIdentify) {
        for (size_t j = 0; j < symbols.size(); ++j) {
            SlotModule_Symbol* symbol = symbols[j];
            if (!symbol || symbol->Rank() != entry.Rank()) continue;
            // With five columns, cell reel 7 gives column 2, row 1; without cells, the second
            // symbol of reel 2 gives the same pair.
            const int32_t column = cell ? cell->column : reelOrderIndex;
            const int32_t row = cell ? cell->row : static_cast<int32_t>(j);
            Hint(entry, *symbol, column, row);
            entry.CurrentHintNum(entry.CurrentHintNum() + 1);
        }
    }
}

void RuZiz_HintSpecialEffectPlayer::Hint(RuZiz_HintSpecialEffectIdentify& entry, SlotModule_Symbol& symbol,
                                         int32_t column, int32_t row) {
    if (!EffectPool::IsExist() || !entry.EffectRoot()) return;
    Effect* effect = EffectPool::Instance()->GetEffect(entry.HintEffectName(), symbol.transform(), symbol.transform());
    if (!effect) return;
    EffectData data;
    data.ColumnIndex = column;
    data.RowIndex = row;
    // Rows 0, 1 and 2 give 2, 3 and 4.
    data.AnimationWinCount = row + 2;
    data.Symbol = &symbol;
    data.EffectRoot = entry.EffectRoot();
    EffectDictionary[effect] = data;
    if (auto* animator = effect->GetComponent<platform::Animator>())
        animator->SetInteger("WinCount", data.AnimationWinCount);
    platform::Ref<platform::SceneObject> root = entry.EffectRoot();
    // The listeners are added before Play, so an event raised during Play still reaches them.
    effect->OnPlay().AddListener(this, [effect, root] {
        if (root) effect->transform()->SetParent(root->transform(), true);
    });
    // The rank is copied now, so the light row gets the rank that was hinted even if the symbol
    // shows another by the end of the animation.
    const SlotModule::SlotModule_SymbolRank rank = symbol.Rank();
    effect->OnAnimationEnd().AddListener(this, [this, rank, column] { _OnStartLightEfftect.Invoke(rank, column); });
    effect->OnStop().AddListener(this, [this, effect] {
        EffectDictionary.erase(effect);
        --HintRankNum;
    });
    effect->Play();
    _OnShooting.Invoke();
}

void RuZiz_HintSpecialEffectPlayer::CheckHintEffectNum() {
    if (!GameProxy::IsExist() || !RandEngineProxy::IsExist()) return;
    // In any other slot type HintRankNum keeps its value; in these two a null response sets it to
    // 0.
    const auto type = RandEngineProxy::Instance()->GameSlotType();
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response;
    if (type == SlotModule::SlotType::MainGame)
        response = GameProxy::Instance()->SlotModule_Response();
    else if (type == SlotModule::SlotType::FreeGame)
        response = GameProxy::Instance()->SlotModule_FreeGameResponse();
    else
        return;
    int32_t count = 0;
    if (response) {
        // Three matching cells give 3, so three effect stops bring the wait to its end.
        for (const auto& cell : response->WindowSymbolAndAttachementRanks) {
            for (const auto& entry : _HintSpecialEffectIdentify) {
                if (cell.Rank == entry.Rank()) {
                    ++count;
                    break;
                }
            }
        }
    }
    HintRankNum = count;
}

void RuZiz_HintSpecialEffectPlayer::CheckHintEffectStop() {
    StartCoroutine(StopRoutine());
}

platform::Routine RuZiz_HintSpecialEffectPlayer::StopRoutine() {
    const double limit = platform::Time::time() + kRuZizHintWaitLimit;
    co_await platform::WaitUntil{[this, limit] { return HintRankNum <= 0 || platform::Time::time() >= limit; }};
    // After a timeout the count may still be above zero, so it is reset here.
    HintRankNum = 0;
    // Cleared before the event, so its listeners find every reel free to hint again.
    ClearData();
    _CheckHintEffectStopAfter.Invoke();
}

// EffectDictionary is left alone, as each entry is erased by its own effect's stop.
void RuZiz_HintSpecialEffectPlayer::ClearData() {
    ReelOrderIndexHashset.clear();
    for (auto& entry : _HintSpecialEffectIdentify) entry.CurrentHintNum(0);
}
