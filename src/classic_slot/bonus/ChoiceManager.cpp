/*
 * Runs a one-pick choice screen whose winning symbol is fixed before the player touches it, so the
 * index picked decides only where that symbol appears. Initialized opens the screen for a pick and
 * reports the free games won. ChoiceItem on the manager accepts the first valid pick, plays the
 * winning effect there and spreads the shuffled remaining symbols over the other items. Control
 * comes back through ChoiceManager::End, called when the winning effect stops, or at once if that
 * effect could not be obtained.
 */
#include "classic_slot/bonus/ChoiceManager.h"

#include <algorithm>
#include <optional>

#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "slot/core/GameProxy.h"

// ---- one item ----

platform::RectTransform* ChoiceItem::Rect() {
    if (!_Rect) _Rect = GetComponent<platform::RectTransform>();
    return _Rect.get();
}

void ChoiceItem::ChoiceAni(const std::string& name, bool show) {
    _OnStart.Invoke();
    Effect* effect = nullptr;
    if (!name.empty() && EffectPool::IsExist())
        effect = EffectPool::Instance()->GetEffect(name, Rect() ? Rect() : transform(),
                                                   _EffectRoot ? _EffectRoot.get() : transform());
    if (effect) {
        // The listener is attached before Play so that even an immediate stop is caught. It
        // captures nothing and looks the manager up when it fires, so it holds no pointer to this
        // item.
        if (show)
            effect->OnStop().AddListener([] {
                if (ChoiceManager::IsExist()) ChoiceManager::Instance()->End();
            });
        effect->Play();
    }
    _OnAudio.Invoke();
    // without its effect the choice would never end: it ends at once
    if (!effect && show) {
        Debug::LogError("ChoiceItem: no effect \"" + name + "\" to show the choice");
        if (ChoiceManager::IsExist()) ChoiceManager::Instance()->End();
    }
}

// ---- the screen ----

void ChoiceManager::Initialized() {
    // Reopens the screen for one pick; without this ChoiceItem would ignore every press after the
    // first.
    _chosen = false;
    _OnShow.Invoke();
    // Starts at 0, so without GameProxy a count of 0 is reported. Empty means the sum did not fit;
    // _OnShow has been raised by then, and only the count event is left out.
    std::optional<int32_t> total = 0;
    if (GameProxy::IsExist())
        total = FeatureGamesWon(GameProxy::Instance()->Response().ScatterFeatureGameResults, FeatureGameType::FreeGame);
    // a count of games past what a count holds is not shown
    if (!total) {
        Debug::LogError("ChoiceManager: the free games won do not fit a count; none is shown");
        return;
    }
    _OnFreeGameTotalCount.Invoke(*total);
}

void ChoiceManager::ChoiceItem(int32_t index) {
    // An invalid index returns before _chosen is set, so the player can still pick again.
    if (_chosen || index < 0 || static_cast<size_t>(index) >= ChoiceItems.size() || !ChoiceItems[static_cast<size_t>(index)])
        return;
    // Set before ChoiceAni, which can call End straight away when its effect is missing; a pick
    // made from an end listener is then already refused.
    _chosen = true;
    const ChoiceSymboData won = parameter ? parameter->GetChoice(_ChoiceSymbol) : ChoiceSymboData{};
    ChoiceItems[static_cast<size_t>(index)]->ChoiceAni(won.Choice, true);
    _OnSymbol.Invoke(won.Image);
    const std::vector<SymbolRank> sequence = GetRandomSequence(_ChoiceSymbol);
    size_t next = 0;
    for (size_t i = 0; i < ChoiceItems.size(); ++i) {
        // The picked item and empty entries do not use up the sequence. Items left over once it
        // runs out are not animated.
        if (static_cast<int32_t>(i) == index || !ChoiceItems[i] || next >= sequence.size()) continue;
        const ChoiceSymboData other = parameter ? parameter->GetChoice(sequence[next]) : ChoiceSymboData{};
        ++next;
        ChoiceItems[i]->ChoiceAni(other.NoChoice, false);
    }
}

void ChoiceManager::TimeStopChoiceItem() {
    if (ChoiceItems.empty()) return;
    // Goes through ChoiceItem, so a timeout after the player has picked changes nothing.
    ChoiceItem(platform::Random::Range(0, static_cast<int32_t>(ChoiceItems.size())));
}

// The result is one entry shorter than the table, whether or not the won symbol is in it: a table
// of 3 gives 2 symbols for the 2 other items. The early return matters because end() - 1 needs a
// non-empty list.
std::vector<SymbolRank> ChoiceManager::GetRandomSequence(SymbolRank result) const {
    std::vector<SymbolRank> list = _SymbolTable;
    if (list.empty()) return list;
    auto it = std::find(list.begin(), list.end(), result);
    list.erase(it != list.end() ? it : list.end() - 1);
    const int32_t n = static_cast<int32_t>(list.size());
    for (int32_t t = 0; t < n; ++t) {
        const int32_t a = platform::Random::Range(0, n);
        const int32_t b = platform::Random::Range(0, n);
        if (a != b) std::swap(list[static_cast<size_t>(a)], list[static_cast<size_t>(b)]);
    }
    return list;
}

// ---- the animation relay ----

void AnimatorControl::Start() { _animator = GetComponent<platform::Animator>(); }

void AnimatorControl::SetInterget(const std::string& name, int32_t index) {
    // _animator is filled in Start, so calls made before that have no effect.
    if (_animator) _animator->SetInteger(name, index);
}
