/*
 * Fetches the group's collect counts and rewards, builds them as pooled rows and collects a chosen
 * reward. Opening, refreshing and collecting share one coroutine slot, _routine: each stops what
 * runs there before starting its own, so at most one request is awaited at a time. InfoRoutine
 * hands its answer to ShowInfo, and a successful CollectRoutine leads through RefreshPanel to a
 * new InfoRoutine. Rows are handed back before each information request, because ShowInfo only
 * adds rows and removes none.
 */
#include "hall/TeamInfoMainPanel.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/widgets/BackGroundMusicController.h"
#include "hall/TeamInfoItems.h"
#include "hall/TeamInfoProxy.h"
#include "net/http/RpcExchange.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace {

// A list member of the answer; an absent one (or one that is no list) lists nothing.
platform::Json TeamPanelList(const platform::Json& answer, const char* key) {
    if (!answer.is_object()) return platform::Json::array();
    auto it = answer.find(key);
    return it != answer.end() && it->is_array() ? *it : platform::Json::array();
}

}  // namespace

// ---- TeamInfoMainPanel ----

void TeamInfoMainPanel::Overlay(bool show) {
    if (LoadingWaitPanel) LoadingWaitPanel->SetActive(show);
}

// The overlay is hidden here because a stopped routine never reaches its own Overlay(false).
void TeamInfoMainPanel::StopRoutine() {
    if (_routine.isRunning()) StopCoroutine(_routine);
    Overlay(false);
    _routine = {};
}

void TeamInfoMainPanel::ReturnRows() {
    for (const auto& parent : {_CollectParent, _RewardParent}) {
        if (!parent) continue;
        // The children are copied first: handing a row back may take it out of the parent, which
        // would shift the indexes of a direct loop and skip rows.
        std::vector<platform::SceneObject*> rows;
        for (int i = 0; i < parent->childCount(); ++i) rows.push_back(parent->GetChild(i)->sceneObject());
        for (platform::SceneObject* row : rows) {
            if (_PrefabObjectPool)
                _PrefabObjectPool->DesGameObject(row, 0);
            else
                platform::Object::Destroy(row);
        }
    }
}

void TeamInfoMainPanel::ShowTeamInfoMain() {
    _ShowTeamInfoMainEvent.Invoke();
    StopRoutine();
    ReturnRows();
    _routine = StartCoroutine(InfoRoutine());
    RecombineAudioMixer();
    if (BackGroundMusicController::IsExist()) {
        BackGroundMusicController::Instance()->CloseMusic();
        BackGroundMusicController::Instance()->CloseFestival();
    }
}

void TeamInfoMainPanel::CloseTeamInfoMain() {
    if (BackGroundMusicController::IsExist()) BackGroundMusicController::Instance()->SetAudioMixer();
    StopRoutine();
    ReturnRows();
    _CloseTeamInfoMainEvent.Invoke();
}

// Unlike ShowTeamInfoMain, this leaves the music and audio routing alone and fires no opening
// event, so it suits a panel that is already open.
void TeamInfoMainPanel::RefreshPanel() {
    StopRoutine();
    ReturnRows();
    _routine = StartCoroutine(InfoRoutine());
}

void TeamInfoMainPanel::RecombineAudioMixer() {
    RouteActivityAudio(*sceneObject(), _AudioSourceDatas);
}

platform::Json TeamInfoMainPanel::RequestBody() const {
    platform::Json body = platform::Json::object();
    body["teamId"] = TeamInfoProxy::IsExist() ? TeamInfoProxy::Instance()->TeamId() : std::string();
    auto* player = PlayerProxy::IsExist() ? PlayerProxy::Instance() : nullptr;
    // The bet level goes out as text and the machine number as a number; without a player they are
    // "0" and 0.
    body["roomId"] = std::to_string(player ? player->BetLevel() : 0);
    body["slotMacNumber"] = player ? player->GetPlayerMachineInfo().Number : 0;
    return body;
}

platform::Routine TeamInfoMainPanel::InfoRoutine() {
    Overlay(true);
    auto exchange = RpcExchange::Send(_RpcRequester.get(), kInfoPath, "POST", RequestBody(), platform::Json::object());
    co_await exchange->Ended();
    Overlay(false);
    // Cleared before the branches below, because CloseTeamInfoMain calls StopRoutine, which would
    // otherwise try to stop the very coroutine that is running it.
    _routine = {};
    if (exchange->end == RpcExchange::End::Answer) {
        ShowInfo(exchange->answer);
    } else {
        // Error is the one end that raises an alert, while each end other than Answer closes the
        // panel.
        if (exchange->end == RpcExchange::End::Error && WindowManager::IsExist())
            WindowManager::Instance()->Alert(exchange->error.Message);
        CloseTeamInfoMain();
    }
}

void TeamInfoMainPanel::ShowInfo(const platform::Json& answer) {
    const std::string own =
        TeamInfoSlotGameGroupUI::IsExist() ? TeamInfoSlotGameGroupUI::Instance()->selfObjNo() : std::string();
    PrefabObjectPool* pool = _PrefabObjectPool.get();
    for (const platform::Json& entry : TeamPanelList(answer, "collect")) {
        platform::SceneObject* row =
            pool && _CollectParent ? pool->GetGameObject(_CollectItemName, _CollectParent.get(), _CollectParent.get())
                                   : nullptr;
        if (!row) continue;
        row->SetActive(true);
        if (auto* item = row->GetComponentInChildren<TeamInfoCollectItem>(true)) item->SetData(entry, own);
    }
    // Looked up once for all reward rows; it stays null when the pool, the proxy or the object is
    // missing, and SetData then leaves the picture alone.
    std::shared_ptr<platform::Sprite> ownSprite;
    if (TeamInfoBundlePool::IsExist() && TeamInfoProxy::IsExist())
        if (const ReelAttachData* object =
                TeamInfoBundlePool::Instance()->GetReelAttachDataObj(TeamInfoProxy::Instance()->TeamType(), own))
            ownSprite = object->Sprite;
    bool ready = false;
    for (const platform::Json& entry : TeamPanelList(answer, "rewardList")) {
        platform::SceneObject* row =
            pool && _RewardParent ? pool->GetGameObject(_RewardItemName, _RewardParent.get(), _RewardParent.get())
                                  : nullptr;
        // Read before the row check, so the collect hint does not depend on a row being spawned;
        // one entry with a true status is enough.
        if (entry.is_object() && AnswerValue::Read<bool>(entry, "status").value_or(false)) ready = true;
        if (!row) continue;
        row->SetActive(true);
        if (auto* item = row->GetComponentInChildren<TeamInfoRewardItem>(true)) item->SetData(entry, ownSprite);
    }
    if (TeamInfoSlotGameGroupUI::IsExist()) TeamInfoSlotGameGroupUI::Instance()->OpenCollectHint(ready);
    _CountDownTimer.Invoke(TeamInfoProxy::IsExist() ? TeamInfoProxy::Instance()->TeamRemaining() : 0);
}

void TeamInfoMainPanel::GetCollectInfo(const std::string& rewardId) {
    StopRoutine();
    _routine = StartCoroutine(CollectRoutine(rewardId));
}

// The id is taken by value so that it lives in the coroutine frame, independent of the caller's
// string.
platform::Routine TeamInfoMainPanel::CollectRoutine(std::string rewardId) {
    Overlay(true);
    platform::Json body = RequestBody();
    body["rewardId"] = rewardId;
    auto exchange = RpcExchange::Send(_RpcRequester.get(), kCollectPath, "POST", body, platform::Json::object());
    co_await exchange->Ended();
    Overlay(false);
    // RefreshPanel starts a new routine in this slot, so the finishing one is let go first and is
    // not stopped from inside itself.
    _routine = {};
    if (exchange->end == RpcExchange::End::Answer) {
        _GetRewardInitial.Invoke();
        _TeamInfoRewardEvent.Invoke(exchange->answer);
        if (exchange->answer.is_object() && PlayerProxy::IsExist()) {
            auto info = exchange->answer.find("playerInfo");
            if (info != exchange->answer.end() && info->is_object()) PlayerProxy::Instance()->SetPlayerAssets(*info);
        }
        RefreshPanel();
    } else if (exchange->end == RpcExchange::End::Error && WindowManager::IsExist()) {
        WindowManager::Instance()->Alert(exchange->error.Message);
    }
}

// ---- TeamInfoRewardItem ----

void TeamInfoRewardItem::SetData(const platform::Json& result, const std::shared_ptr<platform::Sprite>& ownSprite) {
    _OnInitial.Invoke();
    if (!result.is_object()) return;
    // Absent numbers read as -1, which the limit, use and own amount events pass on as it is.
    auto number = [&](const char* key) { return AnswerValue::Read<int64_t>(result, key).value_or(-1); };
    _id = AnswerValue::Read<std::string>(result, "id").value_or("");
    _idEvent.Invoke(_id);
    _status = AnswerValue::Read<bool>(result, "status").value_or(false);
    if (_status)
        _statusTrueEvent.Invoke(true);
    else
        _statusFalseEvent.Invoke(false);
    _limit = number("limit");
    _limitEvent.Invoke(_limit);
    _use = number("use");
    _useEvent.Invoke(_use);
    _ownAmount = number("ownAmount");
    _ownAmountEvent.Invoke(_ownAmount);
    // more other objects than placeholders show every placeholder
    _otherType = number("otherType");
    // The index is cast to signed so that a missing otherType of -1 hides every placeholder;
    // compared as unsigned, -1 would be huge and show them all. With four placeholders and
    // otherType 2, indexes 0 and 1 are shown, 2 and 3 hidden.
    for (size_t i = 0; i < _OtherGhostObjects.size(); ++i)
        if (_OtherGhostObjects[i]) _OtherGhostObjects[i]->SetActive(static_cast<int64_t>(i) < _otherType);
    _otherAmount = number("otherAmount");
    // Neither 0 nor the -1 of a missing amount is announced.
    if (_otherAmount > 0) _otherAmountEvnet.Invoke(_otherAmount);
    if (ownSprite) _ownSpriteEvent.Invoke(ownSprite);
    SetRewardItem(result);
}

// The initial event comes before the checks, so listeners hear it even for an entry without a
// reward object.
void TeamInfoRewardItem::SetRewardItem(const platform::Json& result) {
    _OnInitialReward.Invoke();
    if (!result.is_object()) return;
    auto reward = result.find("reward");
    if (reward == result.end() || !reward->is_object()) return;
    _OnCollectRewardDataEvent.Invoke(std::make_shared<CollectRewardData>(*reward));
}
