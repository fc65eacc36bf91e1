/*
 * Sends the mail box's requests and turns the answers into events, which other components bind to.
 * A list answer refills MailProxy's list and announces each mail by its index. A collect answer is
 * split into events for the amounts won, one reward record, and the player's new balances, and
 * ends with the mail's id, which a collect-all loop can use to go on. Failed view, delete and
 * collect requests show the server's message; a failed list request leaves the list as it was.
 */
#include "social/mail/MailRequest.h"

#include <exception>

#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "social/mail/MailProxy.h"

namespace {

using JV = JsonValueCheck;

// The items of one kind of a collect object, appended to the record.
void MailAppendItems(const platform::Json& collect, const char* kind, std::vector<MailRewardData>& out) {
    auto list = collect.find(kind);
    if (list == collect.end() || !list->is_array()) return;
    for (const auto& item : *list) {
        if (!item.is_object()) continue;
        MailRewardData reward;
        reward.rewardType = kind;
        reward.name = JV::GetString(item, "title");
        reward.prizeLevel = JV::GetString(item, "type");
        reward.isPremiumOnly = AnswerValue::Read<int64_t>(item, "isPremium") == 1;
        reward.isActivityOnly = AnswerValue::Read<int64_t>(item, "isLimit") == 1;
        AnswerValue::Keep(item, "amount", reward.amount);
        // A texture is identified by two values, so its category goes to Id and its own id to Id2:
        // {"id":"t2","categoryId":"c1"} gives Id "c1" and Id2 "t2". The other kinds keep their own
        // id in Id.
        if (std::string(kind) == "texture") {
            reward.Id = JV::GetString(item, "categoryId");
            reward.Id2 = JV::GetString(item, "id");
        } else {
            reward.Id = JV::GetString(item, "id");
        }
        out.push_back(std::move(reward));
    }
}

}  // namespace

void MailRequest::Toast(const std::string& text) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(text);
}

// ---- requests ----

void MailRequest::GetMailListRequest() {
    _OnStart.Invoke();
    if (!_RpcRequester) return;
    // The answer arrives after this call has returned, so the callbacks hold a Ref and test it
    // before use instead of relying on a raw this. The other requests do the same.
    platform::Ref<MailRequest> self = this;
    _RpcRequester->Request(
        kListPath, "GET", platform::Json::object(), platform::Json::object(),
        [self](const platform::Json& answer) {
            if (self) self->OnListAnswer(answer);
        },
        [](const ErrorInfo&) {});
}

void MailRequest::MailCollectRequest(const std::string& id) {
    _OnStartCollect.Invoke();
    if (!_RpcRequester) return;
    platform::Ref<MailRequest> self = this;
    _RpcRequester->Request(
        kCollectPath, platform::Json{{"id", id}},
        [self](const platform::Json& answer) {
            if (self) self->OnCollectAnswer(answer);
        },
        [self](const ErrorInfo& error) {
            if (!self || !WindowManager::IsExist()) return;
            // The error event is raised from the prompt's callback, not at once, so a collect-all
            // loop bound to it asks for the next mail only when the prompt has called back.
            WindowManager::Instance()->Prompt(error.Message, [self] {
                if (self) self->_OnMailReceiveError.Invoke();
            });
        });
}

void MailRequest::MailViewRequest(const std::string& id) {
    // A mail already marked read sends nothing, so marking it with SetIsReadInClient before this
    // call suppresses the request. An id that is not in the list counts as unread and is sent.
    if (MailProxy::IsExist() && MailProxy::Instance()->CheckMailIsRead(id)) return;
    if (!_RpcRequester) return;
    platform::Ref<MailRequest> self = this;
    _RpcRequester->Request(
        kViewPath, platform::Json{{"id", id}}, [](const platform::Json&) {},
        [self](const ErrorInfo& error) {
            if (self) self->Toast(error.Message);
        });
}

void MailRequest::MailDeleteRequest(const std::string& id) {
    if (!_RpcRequester) return;
    platform::Ref<MailRequest> self = this;
    _RpcRequester->Request(
        kDeletePath, platform::Json{{"id", id}},
        [self](const platform::Json& answer) {
            if (!self) return;
            // The id reported is the one in the answer, not the one that was asked for.
            self->_OnReceiveDeleteMail.Invoke(JV::GetString(answer, "id"));
            self->Toast(MultilanguageManager::GetMultiLanguageData("deleteSuccess"));
        },
        [self](const ErrorInfo& error) {
            if (self) self->Toast(error.Message);
        });
}

void MailRequest::DeleteAllRequest() {
    if (!WindowManager::IsExist()) return;
    platform::Ref<MailRequest> self = this;
    WindowManager::Instance()->Confirm(MultilanguageManager::GetMultiLanguageData("deleteAllConfirm"), [self] {
        if (self) self->MailDeleteAllRequest();
    });
}

void MailRequest::MailDeleteAllRequest() {
    if (!_RpcRequester) return;
    platform::Ref<MailRequest> self = this;
    _RpcRequester->Request(
        kDeletePath, platform::Json{{"id", "all"}},
        [self](const platform::Json&) {
            if (!self) return;
            self->_OnReceiveDeleteAllMail.Invoke();
            self->Toast(MultilanguageManager::GetMultiLanguageData("deleteSuccess"));
        },
        [self](const ErrorInfo& error) {
            if (self) self->Toast(error.Message);
        });
}

// ---- answers ----

void MailRequest::OnListAnswer(const platform::Json& answer) {
    auto box = answer.find("box");
    // A missing or null box keeps the old list and raises no event. An empty array passes this
    // test, so it clears the list and still raises _OnEnd.
    if (box == answer.end() || box->is_null() || !MailProxy::IsExist()) return;
    MailProxy* proxy = MailProxy::Instance();
    proxy->ClearMailListData();
    if (box->is_array()) {
        for (const auto& entry : *box) {
            if (!entry.is_object()) continue;
            // The try is inside the loop so that an entry that throws costs only that mail, and
            // the rest of the box is still read.
            try {
                std::optional<MailData> mail = MailData::FromJson(entry);
                if (!mail) {
                    Debug::LogError("[MailRequest] a mail whose dates or amounts do not read is left out: " +
                                    entry.dump());
                    continue;
                }
                proxy->AddMailInList(std::move(*mail));
            } catch (const std::exception& e) {
                Debug::LogError(std::string("[MailRequest] a mail does not read: ") + e.what());
                continue;
            }
            // The index comes from the list's size, not from the position in the box: if the
            // second of three entries is left out, the events carry 0 and 1.
            _OnReceiving.Invoke(static_cast<int32_t>(proxy->MailDataList().size()) - 1);
        }
    }
    _OnEnd.Invoke();
}

void MailRequest::OnCollectAnswer(const platform::Json& answer) {
    const std::string id = JV::GetString(answer, "id");
    try {
        auto collect = answer.find("collect");
        if (collect != answer.end() && collect->is_object()) {
            MailRewardTotalData total;
            total.id = id;
            // A missing amount becomes 0 and its event is still raised, so the listeners of the
            // five amounts hear from each collect object.
            total.gold = AnswerValue::Read<double>(*collect, "gold").value_or(0);
            _OnCollectGold.Invoke(total.gold);
            total.chip = AnswerValue::Read<double>(*collect, "chip").value_or(0);
            _OnCollectChip.Invoke(total.chip);
            // The record carries the diamonds in its ticket field.
            total.ticket = AnswerValue::Read<int64_t>(*collect, "diamond").value_or(0);
            _OnCollectDiamond.Invoke(total.ticket);
            total.EPoint = AnswerValue::Read<double>(*collect, "ePoint").value_or(0);
            _OnCollectEPoint.Invoke(total.EPoint);
            total.gem = AnswerValue::Read<double>(*collect, "gem").value_or(0);
            _OnCollectGemEvent.Invoke(total.gem);
            for (const char* kind : {"present", "texture", "prop", "luxury"})
                MailAppendItems(*collect, kind, total._rewardData);
            if (JV::GetString(answer, "class1") == "treasureBox") {
                _OnReceiveTreasureReward.Invoke(total);
            } else {
                _OnReceiveNormalReward.Invoke(total);
            }
        }
        auto assets = answer.find("playerAsset");
        if (assets != answer.end() && assets->is_object()) {
            AnswerValue::Take<double>(*assets, "gold", [&](double v) { _OnAssetGold.Invoke(v); });
            AnswerValue::Take<double>(*assets, "chip", [&](double v) { _OnAssetChip.Invoke(v); });
            AnswerValue::Take<int64_t>(*assets, "diamond", [&](int64_t v) { _OnAssetDiamond.Invoke(v); });
            AnswerValue::Take<double>(*assets, "ePoint", [&](double v) { _OnAssetEPoint.Invoke(v); });
            AnswerValue::Take<double>(*assets, "gem", [&](double v) { _OnAssetGemEvent.Invoke(v); });
            // These are totals after the collect, not differences: with a balance of 100, an
            // answer with "gold":500 won and a "playerAsset" gold of 600 leaves 600.
            if (PlayerProxy::IsExist()) PlayerProxy::Instance()->SetPlayerAssets(*assets);
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("[MailRequest] the collect answer does not read: ") + e.what());
    }
    // This stands outside the try so that the mail is reported even when the answer throws
    // halfway; a collect-all run bound to it would otherwise stop there. Events raised before the
    // throw are not taken back.
    _OnReceiveCollect.Invoke(id);
}
