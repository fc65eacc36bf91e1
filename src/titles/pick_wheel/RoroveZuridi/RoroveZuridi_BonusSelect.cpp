/*
 * Builds the choice buttons from pooled effects, turns the choice into a scene name and fills the
 * labels of the selection screen. The controller holds the list of button effects; RandButtomClick
 * and ButtonClick reach it through the singleton and do nothing while it is empty. GoToScene
 * changes the response held by GameProxy in place, while the layout's Init methods only read it.
 * Steps that need the response return early when there is none.
 */
#include "titles/pick_wheel/RoroveZuridi/RoroveZuridi_BonusSelect.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "slot/core/GameProxy.h"
#include "slot/flow/features/EventProcessor.h"

namespace RoroveZuridi {

// A repeated call first despawns the effects of the previous one, so buttons do not pile up. Names
// and events are paired by index and the shorter list sets the count: three names with two events
// give at most two buttons.
void RoroveZuridi_BonusGameSelectController::OnInitial() {
    OnInit.Invoke();
    for (auto& e : bonusSelectEffects)
        if (e) e->Despawn();
    bonusSelectEffects.clear();
    if (!EffectPool::IsExist()) return;
    for (size_t i = 0; i < _buttonEffectName.size() && i < bonusSelectEvent.size(); ++i) {
        Effect* effect = EffectPool::Instance()->GetEffect(_buttonEffectName[i], _effectRoot.get(), _effectRoot.get());
        if (!effect) continue;
        auto* text = effect->sceneObject()->GetComponentInChildren<EventProcessor>(true);
        if (auto* button = effect->sceneObject()->GetComponentInChildren<platform::Button>(true)) {
            // A pooled effect can come back with the listener of an earlier use, and a click would
            // then be dispatched twice.
            button->onClick().RemoveAllListeners();
            // Both are held as Ref and tested at the click, since either may be gone by then. The
            // title is read from the carrier at that moment, which is why the label can be set
            // after the listener.
            platform::Ref<EventProcessor> carrier = text;
            platform::Ref<RoroveZuridi_BonusGameSelectController> self = this;
            button->onClick().AddListener([self, carrier] {
                if (self && carrier) self->Click(carrier->String());
            });
        }
        effect->Play();
        if (text) text->EventListener(bonusSelectEvent[i].indexTitle);
        bonusSelectEffects.push_back(effect);
    }
}

// The first choice with the title ends the search, so titles have to be unique. OnCommon follows
// the choice's event and is raised even when no title matched.
void RoroveZuridi_BonusGameSelectController::Click(const std::string& title) {
    for (const auto& choice : bonusSelectEvent)
        if (choice.indexTitle == title) {
            choice.indexEvent->Invoke();
            break;
        }
    OnCommon.Invoke();
}

std::string RoroveZuridi_BonusSelectGame::ChosenScene(SlotModule::SlotModule_SlotsResponse& response, int32_t bonusID,
                                                      const SlotModule::SlotModule_PayTableParameter& payTable) {
    // A negative index counts as 0, since the cast to size_t would make it a huge start. An index
    // past the end skips the loop and gives "".
    for (size_t i = static_cast<size_t>(std::max(0, response.FeatureGameResultIndex));
         i < response.FeatureGameResult.size(); ++i) {
        auto& result = response.FeatureGameResult[i];
        result.FeatureID += bonusID;
        // The first row with the kind settles this result: if its scene is empty, later rows of
        // the same kind are not read and the next result is tried.
        for (const auto& row : payTable.FeatureGameSceneTable())
            if (row.KindID == result.FeatureID) {
                if (!row.FeatureGameScene.empty()) return row.FeatureGameScene;
                break;
            }
    }
    return {};
}

// The flag is set only when a response and a pay table are at hand, so a call made too early
// changes nothing and a later one can still choose.
void RoroveZuridi_BonusSelectGame::GoToScene() {
    if (!chosen_) {
        auto response = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
        if (!response || !_PayTableParameter) return;
        chosen_ = true;
        scene_ = ChosenScene(*response, _bonusID, *_PayTableParameter);
    }
    if (!scene_.empty()) _GoToFeatureScene.Invoke(scene_);
}

// Raises the button's own click event, so the automatic choice takes the same path through Click
// as a tap. If the drawn effect is gone, there is no second draw.
void RoroveZuridi_BonusSelectGame::RandButtomClick() {
    if (!RoroveZuridi_BonusGameSelectController::IsExist()) return;
    const auto& effects = RoroveZuridi_BonusGameSelectController::Instance()->bonusSelectEffects;
    if (effects.empty()) return;
    const auto& chosen = effects[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(effects.size())))];
    if (!chosen) return;
    if (auto* button = chosen->sceneObject()->GetComponentInChildren<platform::Button>(true))
        button->onClick().Invoke();
}

void RoroveZuridi_BonusSelectGame::ButtonClick(int32_t index) {
    if (!RoroveZuridi_BonusGameSelectController::IsExist()) return;
    const auto& effects = RoroveZuridi_BonusGameSelectController::Instance()->bonusSelectEffects;
    for (size_t i = 0; i < effects.size(); ++i) {
        if (!effects[i]) continue;
        if (auto* animator = effects[i]->sceneObject()->GetComponent<platform::Animator>())
            animator->SetTrigger(static_cast<int32_t>(i) == index ? "Select" : "NotSelected");
    }
}

#ifdef GLIX_TESTER_TOOLS
void RoroveZuridi_BonusSelectGame::TestFeatureBounsID() {
    auto response = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
    if (!response) return;
    SlotModule::SlotModule_FeatureGameResult only;
    only.FeatureID = 2;
    response->FeatureGameResult = {only};
}
#endif

// The timer event comes before the lookup, so it is raised even when there is no bet or win to
// show.
void RoroveZuridi_BonusSelectLayoutInit::Init() {
    _OnTimer.Invoke();
    auto r = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
    if (!r) return;
    _OnBet.Invoke(r->Bet);
    _OnTotalWin.Invoke(AnswerValue::Sum(r->TotalScore, r->CurrentScore).value_or(r->TotalScore));
}

// Adds in two steps, each with its own fallback: TotalScore 100, CurrentScore 20 and a bonus of 50
// show 170. A null bonus response counts as 0 and shows 120.
void RoroveZuridi_BonusSelectLayoutInit::Init(const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& response) {
    _OnTimer.Invoke();
    auto r = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
    if (!r) return;
    _OnBet.Invoke(r->Bet);
    {
        // a sum that does not fit shows the total held
        const double spin = AnswerValue::Sum(r->TotalScore, r->CurrentScore).value_or(r->TotalScore);
        _OnTotalWin.Invoke(AnswerValue::Sum(spin, response ? response->TotalScore : 0.0).value_or(spin));
    }
}

}  // namespace RoroveZuridi
