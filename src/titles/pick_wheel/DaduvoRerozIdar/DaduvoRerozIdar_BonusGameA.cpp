/*
 * Turns a choice of bonus game into shifted feature ids and a scene request, and runs a one-pick
 * bonus whose items are revealed from the controller's answer. In the pick, an item only reports
 * its index; the player locks the items, raises the request and waits in a coroutine. The answer
 * has to be stored through Play before IsApiDone(true) lets the reveal start. The picked item
 * opens first, the others follow, and _OnStop closes the round. A flag that stays unset delays a
 * step by _MaxWaitSeconds, after which the step goes on.
 */
#include "titles/pick_wheel/DaduvoRerozIdar/DaduvoRerozIdar_BonusGameA.h"

#include <algorithm>
#include <optional>
#include <span>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/flow/BoundedWait.h"

namespace SlotModule {

// ---- the choice ----

void DaduvoRerozIdar_SelectGamePlayer::Click(int32_t index) {
    OnClick.Invoke();
    for (size_t k = 0; k < animators.size(); ++k)
        if (animators[k]) animators[k]->SetTrigger(static_cast<int32_t>(k) == index ? "Select" : "NoSelect");
    const std::string title = std::to_string(index);
    // Titles are compared as text, so index 2 runs the first entry titled "2" and no later
    // duplicate. Without a match, only OnClick and OnCommon are raised.
    for (auto& e : _GameEvent)
        if (e.indexTitle == title) {
            e.indexEvent.Invoke();
            break;
        }
    OnCommon.Invoke();
}

std::string DaduvoRerozIdar_SelectGamePlayer::OffsetFeatures(SlotModule_SlotsResponse& response,
                                                             const std::vector<int32_t>& original, int32_t bonusID,
                                                             const SlotModule_PayTableParameter& table) {
    // A negative index is raised to 0 before the cast, since as size_t it would become a huge
    // position past the end.
    const size_t from = static_cast<size_t>(std::max(0, response.FeatureGameResultIndex));
    if (from >= response.FeatureGameResult.size()) return {};
    const std::span<SlotModule_FeatureGameResult> features = std::span(response.FeatureGameResult).subspan(from);
    for (size_t k = 0; k < features.size(); ++k) {
        auto& feature = features[k];
        // Counting from the kept id makes a repeat give the same result: id 3 with bonusID 100
        // becomes 103 on the first call and 103 again on the second. A record beyond the end of
        // original counts from its present id.
        feature.FeatureID = (k < original.size() ? original[k] : feature.FeatureID) + bonusID;
        for (const auto& row : table._FeatureGameSceneTable)
            if (row.KindID == feature.FeatureID) {
                if (!row.FeatureGameScene.empty()) return row.FeatureGameScene;
                // The first row with this id settles the lookup: if its scene name is empty, the
                // search moves to the next record, not to a later row.
                break;
            }
    }
    return {};
}

void DaduvoRerozIdar_SelectGamePlayer::GoToScene() {
    auto response = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
    if (!response || !_PayTableParameter) return;
    // the ids before the offset are kept per record, so that the offset is added once
    if (_offsetRecord != response.get()) {
        _offsetRecord = response.get();
        _originalIds.clear();
        // Starts at the same clamped index as OffsetFeatures, so that _originalIds[k] belongs to
        // features[k]; another start would pair ids with the wrong records.
        for (size_t i = static_cast<size_t>(std::max(0, response->FeatureGameResultIndex));
             i < response->FeatureGameResult.size(); ++i)
            _originalIds.push_back(response->FeatureGameResult[i].FeatureID);
    }
    const std::string scene = OffsetFeatures(*response, _originalIds, BonusID(), *_PayTableParameter);
    if (!scene.empty()) _GoToFeatureScene.Invoke(scene);
}

void DaduvoRerozIdar_SelectGamePlayer::RandButtomClick() {
    if (animators.empty()) return;
    const auto index = platform::Random::Range(0, static_cast<int32_t>(animators.size()));
    auto& choice = animators[static_cast<size_t>(index)];
    if (!choice) return;
    auto buttons = choice->sceneObject()->GetComponentsInChildren<platform::Button>(true);
    if (!buttons.empty()) buttons.front()->onClick().Invoke();
}

// ---- bonus A's items ----

void DaduvoRerozIdar_BonusGameAItem::Awake() {
    if (!_Animator) _Animator = GetComponent<platform::Animator>();
}

// The flag is set before the player is told, so a second tap on this item stops at the guard.
void DaduvoRerozIdar_BonusGameAItem::Click() {
    if (IsClick()) return;
    IsClick(true);
    if (DaduvoRerozIdar_BonusGameAPlayer::IsExist()) DaduvoRerozIdar_BonusGameAPlayer::Instance()->ClickIndex(Index());
}

void DaduvoRerozIdar_BonusGameAItem::SetView(int32_t result, bool isClick, int64_t point) {
    const std::string id = std::to_string(result);
    auto info = std::find_if(_GameInfos.begin(), _GameInfos.end(), [&](const auto& e) { return e.index == id; });
    // _OnPoint carries an int32, so a win that does not fit, or one below 1, raises no event.
    if (std::optional<int32_t> shown = AnswerValue::Fit<int32_t>(point); shown && *shown >= 1) _OnPoint.Invoke(*shown);
    if (info == _GameInfos.end()) {
        Debug::LogError("DaduvoRerozIdar_BonusGameAItem: no look for the result id " + id + "; shown without one");
    } else {
        info->indexEvent.Invoke();
    }
    // For a non-zero result, isClick decides between the two texts: _WinPoint on the picked item,
    // _LosePoint on the others. Result 0 leaves both as they are and raises _OnLose.
    if (result != 0) {
        if (_WinPoint) _WinPoint->setEnabled(isClick);
        if (_LosePoint) _LosePoint->setEnabled(!isClick);
    } else {
        _OnLose.Invoke(true);
    }
    if (info == _GameInfos.end()) return;
    const auto tint =
        isClick ? platform::Color::FromBytes(255, 255, 255, 255) : platform::Color::FromBytes(140, 140, 140, 255);
    for (auto& image : info->_images)
        if (image) image->setColor(tint);
}

// ---- bonus A ----

void DaduvoRerozIdar_BonusGameAPlayer::Awake() {
    MonoSingleton::Awake();
    // The list is rebuilt from the children, replacing earlier entries; its order decides which
    // remaining prize each unpicked item shows.
    _GameItems.clear();
    for (auto* item : sceneObject()->GetComponentsInChildren<DaduvoRerozIdar_BonusGameAItem>(true))
        _GameItems.emplace_back(item);
}

void DaduvoRerozIdar_BonusGameAPlayer::OnInit(const BonusResponse& response) {
    _OnInitEvent.Invoke();
    bonusResponse = response;
}

void DaduvoRerozIdar_BonusGameAPlayer::StageInit() {
    StartCoroutine(_OnStageInit());
}

platform::Routine DaduvoRerozIdar_BonusGameAPlayer::Gate(std::function<bool()> done, const char* what) {
    bool held = false;
    co_await SlotBoundedWait(done, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError(std::string("DaduvoRerozIdar_BonusGameAPlayer: ") + what + " did not come in time");
}

platform::Routine DaduvoRerozIdar_BonusGameAPlayer::_OnStageInit() {
    _OnStageInitStart.Invoke();
    co_await Gate([this] { return _canDoStage; }, "CanDoStage");
    _OnStageInitDo.Invoke();
    co_await Gate([this] { return _canInit; }, "CanInit");
    _OnStageInitStop.Invoke();
}

void DaduvoRerozIdar_BonusGameAPlayer::ClickIndex(int32_t index) {
    _clickIndex = index;
    // Locking every item before the request goes out keeps a tap on another item from starting a
    // second _Click while the answer is pending.
    for (auto& item : _GameItems)
        if (item) item->IsClick(true);
    StartCoroutine(_Click(index));
}

void DaduvoRerozIdar_BonusGameAPlayer::Click(int32_t index) {
    StartCoroutine(_Click(index));
}

void DaduvoRerozIdar_BonusGameAPlayer::RandomClick() {
    if (_GameItems.empty()) return;
    // The drawn number comes from the list's size, yet _Click looks it up by Index(), so the items
    // need the indexes 0 to size - 1.
    ClickIndex(platform::Random::Range(0, static_cast<int32_t>(_GameItems.size())));
}

platform::Routine DaduvoRerozIdar_BonusGameAPlayer::_Click(int32_t index) {
    // Cleared before the request, because an answer given inside _OnCallApi would otherwise be
    // wiped and the gate would wait out its full time.
    IsApiDone(false);
    _OnCallApi.Invoke(bonusResponse);
    _OnTimeKill.Invoke();
    co_await Gate([this] { return _isApiDone; }, "the bonus result");
    if (!bonusResponse) co_return;
    const ChooseResult& data = bonusResponse->BonusChooseData;
    platform::Ref<DaduvoRerozIdar_BonusGameAItem> picked;
    for (auto& item : _GameItems)
        if (item && item->Index() == index) {
            picked = item;
            break;
        }
    if (picked) {
        if (picked->_Animator) picked->_Animator->SetTrigger("Select");
        picked->SetView(data.Result, true, data.Win);
        _OnAudio.Invoke(data.Result != 0 ? _WinAudio : _LoseAudio);
        if (data.Result != 0)
            _OnWinEvent.Invoke();
        else
            _OnLoseEvent.Invoke();
        _OnPayResult.Invoke(bonusResponse);
        co_await Gate([picked] { return !picked || picked->IsOpen(); }, "the picked item's opening");
    } else {
        Debug::LogError("DaduvoRerozIdar_BonusGameAPlayer: no item " + std::to_string(index) + " to open");
        _OnPayResult.Invoke(bonusResponse);
    }
    // the others show what they held, in item order; a shorter list leaves the rest unshown (logged)
    const std::vector<int32_t> noIds;
    const std::vector<int64_t> noWins;
    const auto& ids = data.RemainId ? *data.RemainId : noIds;
    const auto& wins = data.RemainWin ? *data.RemainWin : noWins;
    size_t k = 0;
    for (auto& item : _GameItems) {
        if (!item || item == picked) continue;
        item->IsClick(true);
        if (item->_Animator) item->_Animator->SetTrigger("NoSelect");
        // k counts the unpicked items, not their indexes: with items 0, 1 and 2, item 1 picked and
        // RemainId {5, 0}, item 0 shows 5 and item 2 shows 0. A missing win counts as 0, which
        // raises no _OnPoint.
        if (k < ids.size()) {
            item->SetView(ids[k], false, k < wins.size() ? wins[k] : 0);
        } else {
            Debug::LogError("DaduvoRerozIdar_BonusGameAPlayer: no \"remain_id\" for item " +
                            std::to_string(item->Index()));
        }
        ++k;
    }
    if (_PayResultDelaySecond > 0) co_await platform::WaitForSeconds{_PayResultDelaySecond};
    _OnStop.Invoke(bonusResponse);
}

}  // namespace SlotModule
