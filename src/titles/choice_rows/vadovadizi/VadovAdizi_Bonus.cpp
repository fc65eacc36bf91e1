#include "titles/choice_rows/vadovadizi/VadovAdizi_Bonus.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "slot/core/GameProxy.h"
#include "slot/flow/bonus/BonusGamePlayers.h"
#include "titles/TitleAmounts.h"

namespace {

// The member at `path` of `o`, each step present, an object where one follows and not null; null when
// any is missing.
const platform::Json* VadovAdiziAt(const platform::Json& o, std::initializer_list<const char*> path) {
    const platform::Json* at = &o;
    for (const char* key : path) {
        if (!at->is_object()) return nullptr;
        auto it = at->find(key);
        if (it == at->end() || it->is_null()) return nullptr;
        at = &*it;
    }
    return at;
}

std::vector<int32_t> VadovAdiziInts(const platform::Json* list) {
    std::vector<int32_t> out;
    if (!list || !list->is_array()) return out;
    for (const auto& v : *list) {
        if (!v.is_number()) continue;
        // a number beyond 32 bits is skipped (logged), never cast
        if (const std::optional<int32_t> n = AnswerValue::Of<int32_t>(v))
            out.push_back(*n);
        else
            Debug::LogError("VadovAdizi: a list entry beyond 32 bits is skipped");
    }
    return out;
}

std::shared_ptr<SlotModule::SlotModule_SlotsResponse> VadovAdiziMain() {
    return GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
}

}  // namespace

// ---- the picture pick ----

void BonusChooseImagePlayer::Show(int32_t index) {
    StartCoroutine(ShowRoutine(index));
}

platform::Routine BonusChooseImagePlayer::ShowRoutine(int32_t index) {
    const double limit = platform::Time::time() + kVadovAdiziAnswerWaitLimit;
    co_await platform::WaitUntil{[this, limit] { return _isApiDone || platform::Time::time() >= limit; }};
    if (!_isApiDone) {
        Debug::LogWarning("BonusChooseImagePlayer: the pick's answer did not come");
        co_return;
    }
    Reveal(index, _response ? _response->BonusChooseData.Result : 0);
    _OnShowIndex.Invoke(index);
    _OnShow.Invoke();
    _isApiDone = false;
}

void BonusChooseImagePlayer::Reveal(int32_t index, int32_t result) {
    for (auto& rc : _resultAndCounts)
        if (rc.Result == result) --rc.Count;
    // a result outside the pictures shows none
    const bool pictured = result >= 0 && static_cast<size_t>(result) < _resultSprites.size();
    if (pictured && index >= 0 && static_cast<size_t>(index) < _targetImages.size()) {
        const auto& target = _targetImages[static_cast<size_t>(index)];
        const auto& sprites = _resultSprites[static_cast<size_t>(result)];
        if (target.LightImage) target.LightImage->setSprite(sprites.LightSprite);
        if (target.DarkImage) target.DarkImage->setSprite(sprites.DarkSprite);
    }
    if (index >= 0 && static_cast<size_t>(index) < _symbols.size() && _symbols[static_cast<size_t>(index)])
        _symbols[static_cast<size_t>(index)]->SetTrigger("Select");
    _usedIndex.push_back(index);
}

void BonusChooseImagePlayer::ShowPrize() {
    if (_response) _OnPrize.Invoke(static_cast<double>(_response->BonusChooseData.Win));
}
void BonusChooseImagePlayer::SetBonusPrize() {
    if (_response) _OnBonusPrize.Invoke(static_cast<double>(_response->BonusChooseData.Win));
}
void BonusChooseImagePlayer::ShowResult() {
    if (_response) _OnResult.Invoke(_response->BonusChooseData.Result);
}

void BonusChooseImagePlayer::ShowAll() {
    std::vector<std::pair<float, size_t>> order;
    for (size_t i = 0; i < _targetImages.size(); ++i)
        if (std::find(_usedIndex.begin(), _usedIndex.end(), static_cast<int32_t>(i)) == _usedIndex.end())
            order.push_back({platform::Random::Range(0.0f, 1.0f), i});
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    size_t next = 0;
    for (const auto& rc : _resultAndCounts) {
        for (int32_t k = 0; k < rc.Count && next < order.size(); ++k, ++next) {
            if (rc.Result < 0 || static_cast<size_t>(rc.Result) >= _resultSprites.size()) continue;
            const auto& target = _targetImages[order[next].second];
            const auto& sprites = _resultSprites[static_cast<size_t>(rc.Result)];
            if (target.LightImage) target.LightImage->setSprite(sprites.LightSprite);
            if (target.DarkImage) target.DarkImage->setSprite(sprites.DarkSprite);
        }
    }
    _OnShowAll.Invoke();
}

void BonusChooseImagePlayer::Reset() {
    _resultAndCounts = _originResultAndCounts;
    _usedIndex.clear();
}

void BonusChooseImagePlayer::InitState(const platform::Json& lastRoll) {
    _OnInit.Invoke();
    if (const platform::Json* selected = VadovAdiziAt(lastRoll, {"symbolRecord", "bg", "game2", "selectedItemList"})) {
        const std::vector<int32_t> picked = VadovAdiziInts(selected);
        std::vector<int32_t> items =
            VadovAdiziInts(VadovAdiziAt(lastRoll, {"symbolRecord", "bg", "game2", "itemList"}));
        for (size_t i = 0; i < picked.size(); ++i) {
            if (picked[i] != 1 || items.empty()) continue;
            Reveal(static_cast<int32_t>(i), items.front());
            items.erase(items.begin());
        }
    }
    if (const platform::Json* collect = VadovAdiziAt(lastRoll, {"bg_script", "item_collect"})) {
        const std::vector<int32_t> values = VadovAdiziInts(collect);
        for (size_t i = 0; i < values.size(); ++i) _Init.Invoke(static_cast<int32_t>(i), values[i]);
    }
}

void BonusChooseImagePlayer::InitBonusWin(const platform::Json& lastRoll) {
    _OnInit.Invoke();
    if (const platform::Json* score = VadovAdiziAt(lastRoll, {"bg_script", "sp", "screen_score"});
        score && score->is_number())
        if (const std::optional<double> prize = AnswerValue::Of<double>(*score))
            _OnBonusPrize.Invoke(std::trunc(*prize));
}

// ---- the next stage, the displays ----

void VadovAdizi_BonusNextPlayer::Play(const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& response) {
    if (!response) return;
    if (response->BonusChooseData.Next < 1)
        OnNoNext.Invoke(response);
    else
        OnNext.Invoke(response);
}

void VadovAdizi_BonusInitInfo::Init() {
    auto main = VadovAdiziMain();
    if (!main) return;
    if (std::optional<std::string> bet = TitleAmount(main->Bet)) _OnBet.Invoke(*bet);
    _OnTotalWin.Invoke(AnswerValue::Sum(main->TotalScore, main->CurrentScore).value_or(main->TotalScore));
}

void VadovAdizi_BonusInitInfo::Init(const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& response) {
    auto main = VadovAdiziMain();
    if (!main) return;
    if (std::optional<std::string> bet = TitleAmount(main->Bet)) _OnBet.Invoke(*bet);
    {
        // a sum that does not fit shows the total held
        const double spin = AnswerValue::Sum(main->TotalScore, main->CurrentScore).value_or(main->TotalScore);
        _OnTotalWin.Invoke(AnswerValue::Sum(spin, response ? response->TotalScore : 0.0).value_or(spin));
    }
}

// ---- the choice ----

void VadovAdizi_BonusSelectGame::GoToScene() {
    auto main = VadovAdiziMain();
    if (!main) return;
    // the offset belongs to the response once: choosing again on it keeps its ids
    const bool offset = chosen_.lock() != main;
    chosen_ = main;
    const auto from = static_cast<size_t>(std::max(0, main->FeatureGameResultIndex));
    for (size_t i = from; i < main->FeatureGameResult.size(); ++i) {
        auto& feature = main->FeatureGameResult[i];
        if (offset) feature.FeatureID += _bonusID;
        for (const auto& row : _FeatureGameSceneTable) {
            if (row.KindID != feature.FeatureID) continue;
            if (row.FeatureGameScene.empty()) break;
            _GoToFeatureScene.Invoke(row.FeatureGameScene);
            return;
        }
    }
}

void VadovAdizi_BonusSelectGame::ButtonClick(int32_t index) {
    if (!_SelectController) return;
    const auto& effects = _SelectController->bonusSelectEffects;
    for (size_t i = 0; i < effects.size(); ++i) {
        if (!effects[i]) continue;
        if (auto* animator = effects[i]->GetComponent<platform::Animator>())
            animator->SetTrigger(static_cast<int32_t>(i) == index ? "Select" : "NotSelected");
    }
}

void VadovAdizi_BonusSelectGame::RandButtomClick() {
    if (!_SelectController || _SelectController->bonusSelectEffects.empty()) return;
    const auto& effects = _SelectController->bonusSelectEffects;
    const auto& pick = effects[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(effects.size())))];
    if (!pick) return;
    auto buttons = pick->GetComponentsInChildren<platform::Button>(true);
    if (!buttons.empty()) buttons.front()->onClick().Invoke();
}

#ifdef GLIX_TESTER_TOOLS
void VadovAdizi_BonusSelectGame::TestFeatureBounsID() {
    auto main = VadovAdiziMain();
    if (!main) return;
    SlotModule::SlotModule_FeatureGameResult only;
    only.FeatureID = 2;
    main->FeatureGameResult = {only};
}
#endif
