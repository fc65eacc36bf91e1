/*
 * Turns the invitation programme's server answers into the stage bar, sends a stage's collect
 * request, and prepares the player's invite link for copying and sharing. The components hold few
 * direct pointers to one another: they pass data on by invoking events, and the wiring of those
 * events lies outside this code. An info answer becomes progress data, which the bar lays out as
 * blocks of equal width. A collect answer that opens a next round is kept aside, and it reaches
 * the bar when the round status is confirmed, which has to happen before the round-end popup
 * clears the flag.
 */
#include "services/links/RecommendSystem.h"

#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Clipboard.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::Json;

// An integer member when present, not null and a number (or a decimal text), else `fallback`.
int32_t RecommendInt(const Json& map, const char* key, int32_t fallback) {
    return AnswerValue::Read<int32_t>(map, key).value_or(fallback);
}

void RecommendPrompt(const char* key) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(MultilanguageManager::GetMultiLanguageData(key));
}

}  // namespace

// ---- the progress requests ----

RecommendSystemProgressData RecommendSystemProgressProxy::ProgressOf(const Json& answer) {
    // An answer that is not an object, or has no reward array, still gives usable data with an
    // empty stage list, which the bar shows as no blocks.
    RecommendSystemProgressData data;
    data.maxValue = RecommendInt(answer, "maxValue", 0);
    data.currentValue = RecommendInt(answer, "currentValue", 0);
    data.round = RecommendInt(answer, "round", 0);
    if (!answer.is_object()) return data;
    auto list = answer.find("rewardList");
    if (list == answer.end() || !list->is_array()) return data;
    for (const Json& item : *list) {
        // Malformed entries are dropped, so a position in the list is not a stage number; the
        // stage's own field is what a collect request sends.
        if (!item.is_object()) continue;
        RecommendSystemRewardStageSingleData stage;
        stage.stage = RecommendInt(item, "stage", -1);
        stage.point = RecommendInt(item, "point", -1);
        stage.threshold = RecommendInt(item, "threshold", -1);
        stage.status = RecommendInt(item, "status", -1);
        auto reward = item.find("reward");
        stage.reward.SetRewardData(reward != item.end() ? *reward : Json());
        // The round is given once for the whole answer; it is copied into the stage because
        // AskCollectAPI has just the stage at hand and must send both numbers.
        stage.round = data.round;
        data.rewardList._rewardList.push_back(std::move(stage));
    }
    return data;
}

void RecommendSystemProgressProxy::AskProgressInfoAPI() {
    if (!_RpcRequester) return;
    // The answer can arrive after this component is gone, so the handler holds a reference and
    // tests it before use. A failed request changes nothing on the page.
    platform::Ref<RecommendSystemProgressProxy> self = this;
    _RpcRequester->Request(
        kInfoPath, "GET", Json::object(), Json::object(),
        [self](const Json& answer) {
            if (self) self->ApiProgress(answer);
        },
        [](const ErrorInfo&) {});
}

void RecommendSystemProgressProxy::ApiProgress(const Json& answer) {
    _OnPassProgressData.Invoke(ProgressOf(answer));
}

void RecommendSystemProgressProxy::AskCollectAPI(RecommendSystemProgressElement* element) {
    if (!_RpcRequester || !element) return;
    // The stage is read while the request body is built and is not kept for the answer; the
    // handler keeps references to the proxy and the button instead.
    const auto& stage = element->_recommendSystemRewardStageSingleData;
    platform::Ref<RecommendSystemProgressProxy> self = this;
    platform::Ref<RecommendSystemProgressElement> asker = element;
    _RpcRequester->Request(
        kCollectPath, Json{{"round", stage.round}, {"stage", stage.stage}},
        [self, asker](const Json& answer) {
            if (self) self->OnCollectAnswer(answer, asker.get());
        },
        [](const ErrorInfo&) {});
}

// Plays the collect animation for whatever answer arrives, then updates the player's assets and
// the button if they are there. An answer with a true isNextRound is stored whole, since it is
// later read as progress data in the same form as an info answer. The bar is not touched here, so
// the finished round stays visible until ConfirmProgressRoundStatus.
void RecommendSystemProgressProxy::OnCollectAnswer(const Json& answer, RecommendSystemProgressElement* element) {
    _OnCollectAnimationEvent.Invoke();
    if (answer.is_object()) {
        auto player = answer.find("playerInfo");
        if (player != answer.end() && player->is_object() && PlayerProxy::IsExist())
            PlayerProxy::Instance()->SetPlayerAssets(*player);
    }
    if (element) element->ShowCollectEffect();
    auto next = answer.is_object() ? answer.find("isNextRound") : answer.end();
    // The order of the tests matters: the iterator is looked at once the answer is known to be an
    // object, and the value is read as a bool once its type is known.
    if (answer.is_object() && next != answer.end() && next->is_boolean() && next->get<bool>()) {
        tempData = answer;
        RoundStatus = true;
    }
}

void RecommendSystemProgressProxy::ConfirmProgressRoundStatus() {
    // The flag stays set here, so a second call hands out the same kept answer again;
    // RoundEndPopOn is what ends the pending state.
    if (RoundStatus) ApiProgress(tempData);
}

void RecommendSystemProgressProxy::RoundEndPopOn() {
    if (!RoundStatus) return;
    _OnShowRoundEndEvent.Invoke();
    // Cleared after the event, so the flag still reads true while the popup's listeners run.
    RoundStatus = false;
}

// ---- the bar ----

void RecommendSystemProgressSingleBlock::Init(const RecommendSystemRewardStageSingleData& stage, float value) {
    _OnShowRewardEvent.Invoke(std::make_shared<CollectRewardData>(stage.reward));
    _OnShowStageIndexEvent.Invoke(std::to_string(stage.point));
    // Set before the last event, so a listener that reads the fill while handling the stage sees
    // the new value.
    fill = value;
    _OnRecommendSystemRewardStageSingleDataEvent.Invoke(stage);
}

platform::SceneObject* RecommendSystemProgressManager::Rect() {
    if (!_rect) _rect = sceneObject();
    return _rect.get();
}

std::vector<float> RecommendSystemProgressManager::Fills(const std::vector<int32_t>& thresholds, int32_t currentValue) {
    std::vector<float> fills;
    // The remainder is 64 bits wide because subtracting many 32-bit thresholds in turn could leave
    // the 32-bit range.
    int64_t remaining = currentValue;
    for (int32_t threshold : thresholds) {
        const int64_t left = remaining - threshold;
        float value = 0;
        // A stage met exactly leaves 0 and falls to the division, which also gives 1: threshold 3
        // at value 3 is 3 / 3. The next stage then starts with 0 remaining and stays empty.
        if (left >= 1) {
            value = 1;
        } else if (remaining < 1) {
            value = 0;
        } else {
            // here remaining >= 1 > left, so the threshold is positive
            value = AnswerValue::Float(static_cast<double>(remaining) / threshold).value_or(0.0f);
        }
        fills.push_back(value);
        remaining = left;
    }
    return fills;
}

// Rebuilds the bar from scratch: the active children are despawned and hidden first, so a shorter
// list leaves no old blocks behind, and then one block is requested for each stage. With no stages
// or no builder the bar stays cleared.
void RecommendSystemProgressManager::UpdateProgressData(const RecommendSystemProgressData& data) {
    platform::SceneObject* bar = Rect();
    if (!bar) return;
    for (int i = 0; i < bar->childCount(); ++i) {
        platform::SceneObject* child = bar->child(i);
        if (!child->activeSelf()) continue;
        if (auto* block = child->GetComponent<RecommendSystemProgressSingleBlock>()) block->Despawn();
        child->SetActive(false);
    }
    const auto& stages = data.rewardList._rewardList;
    if (stages.empty() || !_blockBuilder) return;
    std::vector<int32_t> thresholds;
    for (const auto& s : stages) thresholds.push_back(s.threshold);
    const std::vector<float> fills = Fills(thresholds, data.currentValue);
    // The stages share the width equally whatever their thresholds: four stages on the default 500
    // get 125 each.
    const float width = MaxProgressWidth / static_cast<float>(stages.size());
    for (size_t i = 0; i < stages.size(); ++i) {
        RecommendSystemProgressSingleBlock* block = _blockBuilder(*bar, static_cast<int32_t>(i));
        if (!block) break;
        // A reused block may be one that the loop above has just hidden, so it has to be switched
        // on again.
        block->sceneObject()->SetActive(true);
        block->Init(stages[i], fills[i]);
        if (auto* rect = platform::RectTransform::Of(block->sceneObject()))
            rect->setSizeDelta({width, rect->sizeDelta().y});
    }
}

// ---- a stage's reward button ----

void RecommendSystemProgressElement::CollectStatus(eCollectStatus state) {
    for (CollectStatusEvent& entry : _OnStateEvents)
        if (entry.State == state) {
            _OnCurrentStatus = state;
            return;
        }
}

void RecommendSystemProgressElement::Initialize(const RecommendSystemRewardStageSingleData& stage) {
    _recommendSystemRewardStageSingleData = stage;
    _OnInitEvent.Invoke();
    // The range check comes before the cast, so a missing status (-1) never becomes an enum value.
    // The animator below still receives the raw number.
    if (stage.status >= 0 && stage.status <= 2) CollectStatus(static_cast<eCollectStatus>(stage.status));
    OnAnimatorCtrlInfoEvent.Invoke(AnimatorCtrlInfo{"BonusType", stage.status, false});
    for (CollectStatusEvent& entry : _OnStateEvents)
        if (entry.State == _OnCurrentStatus) {
            entry.OnLayout.Invoke();
            break;
        }
}

void RecommendSystemProgressElement::ShowCollectEffect() {
    // Shows the collected look (2 is eCollect) without changing the stored stage or the current
    // status.
    OnAnimatorCtrlInfoEvent.Invoke(AnimatorCtrlInfo{"BonusType", 2, false});
}

// ---- the link ----

void RecommendSystemLinkManager::LinkInitAndSet() {
    // The link has to be stored before ShareOwnLink, which reads it from the member.
    _link = PlayerProxy::IsExist() ? PlayerProxy::Instance()->RecommendLink() : std::string();
    _OnPassDataToLayoutEvent.Invoke(_link);
    ShareOwnLink();
}

void RecommendSystemLinkManager::ShareOwnLink() {
    ShareTextPack pack;
    pack.subject = MultilanguageManager::GetMultiLanguageData("shareTextSubject");
    pack.content = MultilanguageManager::GetMultiLanguageData("shareTextContent");
    pack.url = _link;
    // The callback is a static function, so the pack carries no pointer to this component and can
    // be kept longer than it lives.
    pack.callBack = &RecommendSystemLinkManager::ShareActionCallBack;
    _OnSaveShareLinkTextEvent.Invoke(pack);
}

void RecommendSystemLinkManager::ShareActionCallBack(platform::services::ShareResult result, const std::string&) {
    RecommendPrompt(result == platform::services::ShareResult::Shared ? "shareLinkSuccess" : "referLinkShareFail");
}

void RecommendSystemLinkManager::CopyOwnLink() {
    platform::Clipboard::setText(_link);
    RecommendPrompt("copySuccess");
}

void RecommendSystemLayOutCtrl::RecommendSystemLayOutInit() {
    _OnGetLinkAndShowEvent.Invoke();
    _OnAskProgressAPIEvent.Invoke();
}

std::string RecommendSystemProgressPrefabParameter::GetPrefabName(const std::string& type) const {
    for (const BlockPair& pair : _oringinalImportDataArray)
        if (pair.type == type) return pair.prefabName;
    return "";
}

void ReferLinkDownloadCtrl::Initialize() {
    // The layout is looked up until it is found once and then reused, while its two events run
    // again at each call.
    if (!_layOut && _object) _layOut = _object->GetComponentInChildren<RecommendSystemLayOutCtrl>(true);
    if (_layOut) _layOut->RecommendSystemLayOutInit();
}
