/*
 * Fetches the flash missions' entrance status and full list, and collects a mission's reward,
 * passing each result on through events. The requests share one requester. The entrance request
 * reports its end through isGetFlashEntranceBack, a failed list request ends the lobby's flash
 * step, and a collection keeps its mission id in _collecting until it settles.
 */
#include "events/rewards/timed/FlashMissionProxy.h"

#include <algorithm>

#include "events/rewards/timed/FlashMissionViews.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/LobbyPanelOrderManager.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "social/rewards/ChestShowProxy.h"

using platform::Json;
namespace S = SafeJsonRead;

void FlashMissionProxy::EndFlashStep() {
    if (LobbyPanelOrderManager::IsExist())
        LobbyPanelOrderManager::Instance()->EndLobbyPanelOrderStatusData(
            LobbyPanelOrderManager::Instance()->_FlashMissionKey);
}

void FlashMissionProxy::GetFlashEntrance() {
    // Lowered for the time of the request and raised again on every way out: no requester, an
    // answer, an error or a release.
    isGetFlashEntranceBack = false;
    if (!_rpcRequester) {
        isGetFlashEntranceBack = true;
        return;
    }
    platform::Ref<FlashMissionProxy> self = this;
    RpcExchange::SendReleasing(
        _rpcRequester.get(), kEntrancePath, "GET", Json(), Json::object(),
        [self](const Json& answer) {
            if (self) self->SetEntrance(answer);
        },
        [self](const ErrorInfo&) {
            if (self) self->isGetFlashEntranceBack = true;
        },
        // refused by a busy requester or settled without an answer: the pop-up chain must not wait for it
        [self] {
            if (self) self->isGetFlashEntranceBack = true;
        });
}

// Without a "data" list the former status stays and no event is raised, but the flag still goes
// up. It goes up last, so whoever waits for it finds the new status in place.
void FlashMissionProxy::SetEntrance(const Json& answer) {
    if (const Json* data = S::List(answer, "data")) {
        FlashMissionEntranceStatus entrance;
        for (const auto& item : *data) {
            FlashMissionEntranceData e;
            // a mission whose time is there but no number that fits is left out
            if (!item.is_object() || !AnswerValue::ReadOr(item, "remaining", int32_t(0), e.remaining)) continue;
            e.id = S::Text(item, "id");
            e.status = S::Text(item, "status");
            entrance.listFlashMissionInfo.push_back(std::move(e));
        }
        flashMissionEntranceStatus = entrance;
        _OnFlashMissionEntranceStatusEvent.Invoke(flashMissionEntranceStatus);
    }
    isGetFlashEntranceBack = true;
}

// Only the failure ends the flash step here; an answer is left to SetInfo to judge.
void FlashMissionProxy::GetFlashInfo() {
    if (!_rpcRequester) return;
    platform::Ref<FlashMissionProxy> self = this;
    _rpcRequester->Request(
        kInfoPath, "POST", Json::object(), Json(),
        [self](const Json& answer) {
            if (self) self->SetInfo(answer);
        },
        [self](const ErrorInfo&) {
            if (self) self->EndFlashStep();
        });
}

void FlashMissionProxy::SetInfo(const Json& answer) {
    const Json* data = S::List(answer, "data");
    if (!data) {
        EndFlashStep();  // an answer without its list shows nothing and lets the chain go on
        return;
    }
    FlashMissionListData list;
    // Items are judged one by one, so a bad mission does not cost the others their place. The
    // event is raised even when none is left.
    for (const auto& item : *data) {
        FlashMissionInfoData m;
        // a mission whose time or bar is there but no number that fits is not shown
        if (!item.is_object() || !AnswerValue::ReadOr(item, "remaining", int32_t(0), m.remaining) ||
            !AnswerValue::ReadOr(item, "ownBar", int32_t(0), m.ownBar) ||
            !AnswerValue::ReadOr(item, "finishBar", int32_t(0), m.finishBar))
            continue;
        m.id = S::Text(item, "id");
        m.body = S::Text(item, "body");
        m.type = S::Text(item, "type");
        m.status = S::Text(item, "status");
        m.redirectType = S::Text(item, "redirectType");
        m.redirect = S::Text(item, "redirect");
        m.barFlag = S::Flag(item, "barFlag");
        // A mission without a reward gets data built from a null Json, so collectRewardData is
        // never a null pointer. Calling find needs an object, which the check above has made sure
        // of.
        const auto reward = item.find("reward");
        m.collectRewardData = std::make_shared<CollectRewardData>(reward != item.end() ? *reward : Json());
        list.listFlashMissionInfoData.push_back(std::move(m));
    }
    _OnFlashMissionListDataEvent.Invoke(list);
}

bool FlashMissionProxy::IsCollecting(const std::string& id) const {
    return std::find(_collecting.begin(), _collecting.end(), id) != _collecting.end();
}

// Asks for one mission's reward at a time per id: a second tap on the same mission is ignored
// while its id is in _collecting, though another mission may still be tried.
void FlashMissionProxy::FlashCollectReward(FlashMissionObjectInfo* objectInfo) {
    if (!objectInfo || !_rpcRequester) return;
    // A copy, because the callbacks need the id after this call and the row may be gone by then.
    const std::string id = objectInfo->Data().id;
    if (IsCollecting(id)) return;
    _collecting.push_back(id);
    platform::Ref<FlashMissionProxy> self = this;
    platform::Ref<FlashMissionObjectInfo> row = objectInfo;
    // Each outcome calls this, and a second call is harmless: erasing an id that is no longer
    // listed does nothing.
    auto done = [self, id] {
        if (self) std::erase(self->_collecting, id);
    };
    RpcExchange::SendReleasing(
        _rpcRequester.get(), kCollectPath, "POST", Json{{"id", id}}, Json(),
        [self, row, id, done](const Json& answer) {
            // The id is released first, so the mission is free again before any listener or window
            // reacts.
            done();
            if (!self) return;
            // The assets and the chest are optional parts of the answer; the mission is removed
            // whether or not they are there.
            if (const Json* info = S::Object(answer, "playerInfo"); info && PlayerProxy::IsExist())
                PlayerProxy::Instance()->SetPlayerAssets(*info);
            if (S::HasValue(answer, "paytoshow") && ChestShowProxy::IsExist())
                ChestShowProxy::Instance()->OpenNotNormalButChest(answer["paytoshow"]);
            self->_OnRemoveMissionEvent.Invoke(id);
            // Checked apart from self, since the row can go while the proxy lives on, for instance
            // through the removal event just raised.
            if (row) row->ShowCollectEffect();
        },
        [row, done](const ErrorInfo& error) {
            done();
            // Any other error code just frees the id, with no message and no change to the row.
            if (error.Code != "397.002") return;
            if (row) row->TimeOut();
            if (WindowManager::IsExist()) WindowManager::Instance()->Alert(error.Message);
        },
        // refused (a request under way) or settled without an answer: the next tap may try again
        done);
}

#ifdef GLIX_TESTER_TOOLS
// Posts the taskId and status fields to the list's path. Both callbacks are empty, so the answer
// changes nothing on screen; GetFlashInfo has to be called to see the effect.
void FlashMissionProxy::HackerFlashInfo() {
    if (!_rpcRequester) return;
    _rpcRequester->Request(
        kInfoPath, "POST", Json{{"id", taskId}, {"status", status}}, Json(), [](const Json&) {},
        [](const ErrorInfo&) {});
}
#endif
