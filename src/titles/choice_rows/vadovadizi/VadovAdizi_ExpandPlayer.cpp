/*
 * Turns a spin's marked reels into effects and swaps the symbols underneath them. Play decides
 * whether there is anything to expand, and Expand then starts the effects and waits for them. The
 * routine and the effect callbacks share the counter effects_: a started effect raises it, its
 * stop lowers it, and the wait ends when it is back at zero. ChangeWindowsSymbol runs from the
 * effects' animation end, before the final _OnStop.
 */
#include "titles/choice_rows/vadovadizi/VadovAdizi_ExpandPlayer.h"

#include <algorithm>

#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

using SlotModule::Scheme;

// The result points into _ExpandData, so it is valid only while that list is unchanged. The first
// entry of a rank decides: a later entry of the same rank is not looked at.
const std::string* VadovAdizi_ExpandPlayer::EffectOf(SlotModule::SlotModule_SymbolRank rank) const {
    for (const auto& d : _ExpandData)
        if (d.SymbolRank == rank) return d.EffectName.empty() ? nullptr : &d.EffectName;
    return nullptr;
}

void VadovAdizi_ExpandPlayer::Play(Response response) {
    const auto scheme = response ? response->GetCurScheme() : std::vector<Scheme>{};
    // A null response gives an empty scheme, for which none_of is true, so it leaves here and
    // Expand may use its response unchecked.
    if (std::none_of(scheme.begin(), scheme.end(),
                     [](Scheme s) { return SlotModule::HasScheme(s, Scheme::Wild_Expand); })) {
        _OnStop.Invoke(response);
        return;
    }
    StartCoroutine(Expand(std::move(response)));
}

platform::Routine VadovAdizi_ExpandPlayer::Expand(Response response) {
    _OnStart.Invoke(response);
    effects_ = 0;
    SlotsMachine* machine = SlotsMachine::IsExist() ? SlotsMachine::Instance() : nullptr;
    const auto scheme = response->GetCurScheme();
    if (machine && EffectPool::IsExist()) {
        const auto count = static_cast<size_t>(machine->SlotModule_ReelSymbolCount());
        const std::vector<SlotModule_Symbol*> window = machine->SlotModule_GetWindowSymbols();
        for (size_t i = 0; i < machine->SlotModule_Reels.size(); ++i) {
            bool all = count > 0;
            // Cells are numbered reel by reel: with 3 rows, reel 1 owns cells 3, 4 and 5. A cell
            // past the scheme's end counts as unmarked.
            for (size_t k = 0; k < count && all; ++k)
                all =
                    i * count + k < scheme.size() && SlotModule::HasScheme(scheme[i * count + k], Scheme::Wild_Expand);
            if (!all || !machine->SlotModule_Reels[i]) continue;
            const std::string* name = nullptr;
            size_t row = 0;
            for (size_t j = 0; j < count && !name; ++j) {
                const size_t at = j + count * i;
                if (at < window.size() && window[at] && (name = EffectOf(window[at]->Rank()))) row = j;
            }
            if (!name) continue;
            Effect* effect =
                EffectPool::Instance()->GetEffect(*name, machine->SlotModule_Reels[i]->transform(), _EffectRoot.get());
            if (!effect) continue;
            // Counted, and the stop listener added, before Play, so an effect that stops at once
            // is still balanced.
            ++effects_;
            effect->OnStop().AddListener(this, [this] { --effects_; });
            if (auto* animator = effect->GetComponent<platform::Animator>())
                animator->SetInteger("Direction", static_cast<int32_t>(row) + 1);
            // The captured response stays alive until the animation ends. With several reels
            // expanding, later ends write the same ranks again.
            effect->OnAnimationEnd().AddListener(this, [this, response] { ChangeWindowsSymbol(response); });
            effect->Play();
        }
    }
    const double limit = platform::Time::time() + kVadovAdiziExpandWaitLimit;
    // With no effect started the condition holds at once.
    co_await platform::WaitUntil{[this, limit] { return effects_ <= 0 || platform::Time::time() >= limit; }};
    if (effects_ > 0) Debug::LogWarning("VadovAdizi_ExpandPlayer: expand effects did not stop");
    effects_ = 0;
    _OnStop.Invoke(response);
}

void VadovAdizi_ExpandPlayer::ChangeWindowsSymbol(const Response& response) {
    if (!response || response->SCRIPT_DATA_ST.size() < 2 || !SlotsMachine::IsExist()) return;
    auto ranks = ReelTool::TransFormToSymbolRank(response->SCRIPT_DATA_ST[1].symbol);
    if (!ranks) return;
    const std::vector<SlotModule_Symbol*> window = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    for (size_t i = 0; i < window.size() && i < ranks->size(); ++i)
        if (window[i]) window[i]->Rank((*ranks)[i]);
}
