/*
 * Turns a set of vanishing cells into a fall of the symbols that stay. One of the two Eliminate
 * calls gathers the cells, and BuildSurvivors hides the real window and puts pooled copies in its
 * place. Play, called after that, sends the copies down and empties the lists when they have
 * landed. The two survivor lists carry the state between these calls and run in parallel: the same
 * position means the same copy. Each stage reports by event, and the scene joins those events into
 * a chain.
 */
#include "titles/elimination/ZODevaz/ZODevazSameMachine.h"

#include <algorithm>
#include <set>

#include "foundation/core/AnswerValue.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "titles/elimination/ZODevaz/ZODevazGameController.h"
#include "titles/elimination/ZODevaz/ZODevazProcessPlayer.h"

using SlotModule::SlotModule_SymbolRank;

namespace {

// A line's Position may hold this padding value, which names no cell and must not enter the vanish
// set.
constexpr int32_t kZODevazSameFiller = 255;

// The deadline is taken when the wait is created, so the two waits of a fall may last up to the
// limit one after the other.
platform::WaitUntil ZODevazSameBoundedWait(std::function<bool()> done) {
    const double limit = platform::Time::time() + ZODevazSameMachine::kZODevazFallWaitLimit;
    return platform::WaitUntil{[done = std::move(done), limit] { return done() || platform::Time::time() >= limit; }};
}

// The first identity with this rank wins; null covers both an unlisted rank and an absent machine.
const SlotModule::SlotModule_SymbolIdentity* ZODevazSameIdentity(SlotModule_SymbolRank rank) {
    if (!SlotsMachine::IsExist()) return nullptr;
    for (const auto& identity : SlotsMachine::Instance()->SlotModule_SymbolIdentities())
        if (identity.Rank() == rank) return &identity;
    return nullptr;
}

// Outside a same game, or without its parameter, no rank counts as hidden.
bool ZODevazSameHidden(SlotModule_SymbolRank rank) {
    if (!SlotsMachine::IsExist()) return false;
    const SlotsMachine* machine = SlotsMachine::Instance();
    if (!machine->IsSameGame() || !machine->SameGameParameter()) return false;
    const auto& hidden = machine->SameGameParameter()->NotDisplaySymbolRank();
    return std::find(hidden.begin(), hidden.end(), rank) != hidden.end();
}

// A null root counts as having no animation, so a wait on an unset root ends at once.
bool ZODevazSameAnimationUnder(const platform::Transform* root, bool includeInactive) {
    return root && !root->sceneObject()->GetComponentsInChildren<AnimationEffect>(includeInactive).empty();
}

}  // namespace

// ---- the dispatch ----

void ZODevazGameProcessor::Play(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response) {
    // Without a controller the type is 0, which takes the default branch and passes the step on
    // through _OnStop.
    const int32_t type = ZODevazGameController::IsExist() ? ZODevazGameController::Instance()->Type() : 0;
    switch (type) {
        case 3:
            _OnEliminate.Invoke(response);
            break;
        case 2:
            _OnRandom.Invoke(response);
            break;
        case 1:
            _OnChange.Invoke(response);
            break;
        default:
            _OnStop.Invoke(response);
            break;
    }
}

// ---- the falling copy ----

platform::Image* ZODevazSameSymbol::SymbolImage() const {
    // The assigned image goes first, then one on this component's own object; the result may still
    // be null.
    return _Image ? _Image.get() : sceneObject()->GetComponent<platform::Image>();
}

void ZODevazSameSymbol::Rank(SlotModule_SymbolRank value) {
    // Stored before the image is looked up, so PlayHintEffect knows the rank even when there is no
    // image.
    _Rank = value;
    platform::Image* image = SymbolImage();
    if (!image) return;
    // a rank without an identity in the symbol table falls as a blank copy
    const auto* identity = static_cast<int32_t>(value) != 0 ? ZODevazSameIdentity(value) : nullptr;
    image->setEnabled(identity != nullptr);
    image->setSprite(identity ? identity->Sprite() : nullptr);
}

void ZODevazSameSymbol::FallIndex(int32_t index) {
    if (animator) animator->SetInteger("Index", index);
}

// The hint is optional: without an identity, a hint root, an effect name or a pool nothing plays
// and nothing is reported.
void ZODevazSameSymbol::PlayHintEffect() {
    const auto* identity = ZODevazSameIdentity(_Rank);
    if (!identity || !_HintRoot || identity->HintEffectName().empty() || !EffectPool::IsExist()) return;
    EffectPool* pool = EffectPool::Instance();
    if (Effect* effect = pool->GetEffect(identity->HintEffectName(), transform(), _HintRoot.get()))
        pool->PlayEffect(effect, 0, 0);
}

// ---- the vanish sets ----

void ZODevazSameMachine::EliminateProcessPlay(Response response) {
    // A null response gives a window of 0 cells; BuildSurvivors then makes no copies but still
    // raises _OnProcessStop.
    const size_t window = response ? response->WindowSymbolAndAttachementRanks.size() : 0;
    const std::vector<int32_t> vanish = ZODevazGameController::IsExist()
                                            ? ZODevazGameController::Instance()->FlaggedCells(window)
                                            : std::vector<int32_t>{};
    BuildSurvivors(Kind::Process, vanish, response);
}

void ZODevazSameMachine::EliminatePayResultPlay(Response response) {
    std::vector<int32_t> vanish;
    // Feature cells and several lines may name the same cell; it enters the list once.
    auto add = [&vanish](int32_t cell) {
        if (std::find(vanish.begin(), vanish.end(), cell) == vanish.end()) vanish.push_back(cell);
    };
    if (response) {
        for (const auto& feature : response->FeatureGameResult)
            for (int32_t cell : feature.Position) add(cell);
        if (!response->LinePayResults.empty()) {
            if (ZODevazGameController::IsExist()) {
                auto* controller = ZODevazGameController::Instance();
                // Raised once per paying step, however many lines pay: two lines take 1 to 2, not
                // to 3. It happens before _OnPayResultStop, so the history records made there show
                // the new value.
                controller->CurrentMulti(controller->CurrentMulti() + 1);
            }
            static const std::vector<int32_t> kNone;
            // Without the process player no cell is spared. For a line on 0, 5, 10 with 5 turned
            // wild, only 0 and 10 vanish. The feature cells added above are not checked against
            // this list.
            const auto& wilds = _PayResultProcessPlayer ? _PayResultProcessPlayer->PayResultWildIndexList : kNone;
            for (const auto& line : response->LinePayResults)
                for (int32_t cell : line.Position)
                    if (cell != kZODevazSameFiller && std::find(wilds.begin(), wilds.end(), cell) == wilds.end())
                        add(cell);
        }
    }
    BuildSurvivors(Kind::PayResult, vanish, response);
}

void ZODevazSameMachine::BuildSurvivors(Kind kind, const std::vector<int32_t>& vanish, const Response& response) {
    // With nothing to vanish the window stays visible and the lists are left as they are, which
    // after a finished fall means empty, so that Play skips.
    if (!vanish.empty() && response && SlotsMachine::IsExist()) {
        SlotsMachine* machine = SlotsMachine::Instance();
        // The real symbols are hidden because the copies made below stand in for them. The scene
        // shows the window again when the next entry's board is set.
        machine->SlotModule_AllSymbolTransparent(true);
        _surviveIndexList.clear();
        _surviveEffectList.clear();
        const std::set<int32_t> gone(vanish.begin(), vanish.end());
        const auto views = machine->SlotModule_GetWindowSymbols();
        const auto& ranks = response->WindowSymbolAndAttachementRanks;
        EffectPool* pool = EffectPool::IsExist() ? EffectPool::Instance() : nullptr;
        for (size_t z = 0; z < ranks.size(); ++z) {
            const auto cell = static_cast<int32_t>(z);
            // A hidden rank gets no copy and is missing from the survivors, so FallDistances
            // treats its cell as a gap that the symbols above fall into.
            if (gone.count(cell) || ZODevazSameHidden(ranks[z].Rank)) continue;
            if (!pool || z >= views.size() || !views[z]) continue;
            Effect* effect = pool->GetEffect(_symbolName, views[z]->transform(), _symbolRoot.get());
            if (!effect) continue;
            if (auto* animation = dynamic_cast<AnimationEffect*>(effect)) animation->setBoost(_fallSpeed);
            if (auto* symbol = effect->sceneObject()->GetComponentInChildren<ZODevazSameSymbol>(true)) {
                symbol->HintRoot(_effectRoot.get());
                symbol->Rank(ranks[z].Rank);
            }
            pool->PlayEffect(effect, 0, cell);
            // Both lists grow together, and only for a copy that exists, which keeps their
            // positions matched. The loop's rising cell numbers give the ascending order that
            // FallDistances needs.
            _surviveIndexList.push_back(cell);
            _surviveEffectList.emplace_back(effect);
        }
        response->JackpotPos.clear();
    }
    // Raised in every case, even for a null response or an empty vanish set, since the next step
    // hangs on this event.
    if (kind == Kind::Process)
        _OnProcessStop.Invoke(response);
    else
        _OnPayResultStop.Invoke(response);
}

// ---- the fall ----

std::vector<int32_t> ZODevazSameMachine::FallDistances(const std::vector<int32_t>& survive, int32_t cellsPerReel) {
    std::vector<int32_t> out(survive.size(), 0);
    // Guards the divisions below; with no machine the size is 0 and the copies stay where they
    // are.
    if (cellsPerReel <= 0) return out;
    // from the bottom up: the lowest staying cell of a reel falls to its foot, each one above it as far as
    // the one below plus the cells between them
    for (size_t i = survive.size(); i-- > 0;) {
        const int32_t cell = survive[i];
        const int32_t reel = cell / cellsPerReel;
        // The size test comes first, as the last survivor has no entry after it to read.
        const bool lowest = i + 1 == survive.size() || survive[i + 1] / cellsPerReel != reel;
        if (!lowest) {
            // With 5 cells per reel and survivors 0, 1, 3, cell 3 is lowest and falls 5 - 1 - 3 =
            // 1. Cell 1 falls 1 + 3 - 1 - 1 = 2, and cell 0 falls 2 + 1 - 0 - 1 = 2, past the gaps
            // at 2 and 4.
            out[i] = out[i + 1] + survive[i + 1] - cell - 1;
            continue;
        }
        // down to the reel's last cell, the one before the next reel's first; a reel whose cells do not
        // fit (a machine's size read from outside) lets its cell stay
        const std::optional<int32_t> nextReel = AnswerValue::Sum(reel, 1);
        const std::optional<int32_t> nextFirst = nextReel ? AnswerValue::Product(*nextReel, cellsPerReel) : std::nullopt;
        out[i] = nextFirst ? *nextFirst - 1 - cell : 0;
    }
    return out;
}

void ZODevazSameMachine::Play(Response response) {
    // The list is empty both when nothing vanished and when no cell was left to copy; either way
    // there is nothing to wait for.
    if (_surviveEffectList.empty()) {
        _OnSkip.Invoke(response);
        return;
    }
    StartCoroutine(FallRoutine(std::move(response)));
}

platform::Routine ZODevazSameMachine::FallRoutine(Response response) {
    const int32_t perReel =
        SlotsMachine::IsExist() ? static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_ReelSymbolCount()) : 0;
    const std::vector<int32_t> distances = FallDistances(_surviveIndexList, perReel);
    effectCount = 0;
    bool falls = false;
    for (size_t i = 0; i < _surviveEffectList.size(); ++i) {
        Effect* effect = _surviveEffectList[i].get();
        // A missing copy is passed over before it is counted, otherwise the wait could only end by
        // its limit.
        if (!effect) continue;
        ++effectCount;
        effect->OnStop().AddListener(this, [this] { --effectCount; });
        // A distance of 0 is passed on as well, so no earlier "Index" value can stand.
        const int32_t distance = i < distances.size() ? distances[i] : 0;
        if (auto* symbol = effect->sceneObject()->GetComponentInChildren<ZODevazSameSymbol>(true))
            symbol->FallIndex(distance);
        falls = falls || distance > 0;
    }
    // Raised at most once, as the fall begins and before the waits, despite its name.
    if (falls) _OnFallStop.Invoke(response);
    co_await ZODevazSameBoundedWait([this] { return effectCount <= 0; });
    // Starts only after the copies are done or timed out, and looks at active effects only, so
    // inactive ones under the root do not delay the step.
    co_await ZODevazSameBoundedWait([this] { return !ZODevazSameAnimationUnder(_effectRoot.get(), false); });
    // The lists are emptied before _OnStop because a listener may build the next step's copies
    // during that call; emptying them afterwards would drop those.
    _surviveIndexList = {};
    _surviveEffectList = {};
    _OnStop.Invoke(response);
}

void ZODevazSameMachine::StopAllEffect() {
    // Inactive children count here, unlike in the fall's wait. The search covers this object's own
    // children, where the scene also places the copies. The survivor lists and effectCount are not
    // touched.
    if (!ZODevazSameAnimationUnder(transform(), true)) return;
    sceneObject()->BroadcastMessage("OnDespawn", {}, false);
    sceneObject()->BroadcastMessage("Despawn", {}, false);
}
