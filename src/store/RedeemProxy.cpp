/*
 * Keeps the typed code, sends it and spreads the answer over the panel's events. CheckString
 * decides which text counts as the code, Redeem sends the one kept, and RpcRedeem ends in
 * RedeemBack, RedeemError or the release callback. Each of these lowers the loading cover that
 * RpcRedeem raised.
 */
#include "store/RedeemProxy.h"

#include <algorithm>
#include <limits>

#include "foundation/core/AnswerValue.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/InputField.h"

using platform::Json;

namespace {

// Reads a number as 64 bits and clamps it to 32, so 3000000000 becomes 2147483647; a missing one
// counts as 0.
int32_t RedeemProxyInt(const Json& object, const char* key) {
    const int64_t value = AnswerValue::Read<int64_t>(object, key).value_or(0);
    return AnswerValue::Fit<int32_t>(
               std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()))
        .value_or(0);
}

}  // namespace

void RedeemProxy::Show() {
    _Show.Invoke();
    if (platform::InputField* field = inputField.get()) {
        field->SetTextWithoutNotify("");
        field->setCharacterLimit(_maxLength);
    }
    // With the length back at 0, the next text typed is accepted however short it is.
    _lengthSeen = 0;
}

void RedeemProxy::CheckString(const std::string& data) {
    const int32_t length = static_cast<int32_t>(std::min<size_t>(data.size(), std::numeric_limits<int32_t>::max()));
    // Length is compared with the last text seen, not with the code kept: after 12 characters a
    // cut to 6 keeps the 12, and a following text of 6 or more replaces them.
    if (!data.empty() && length >= _lengthSeen) {
        _lengthSeen = length;
        _redeem = data;
        if (platform::InputField* field = inputField.get()) {
            // Writing without notification keeps the field's change event from calling this method
            // again.
            field->SetTextWithoutNotify(data);
            field->MoveTextEnd(false);
        }
        return;
    }
    _lengthSeen = length;
}

void RedeemProxy::Redeem() {
    HideLoading();
    RpcRedeem(_redeem);
}

void RedeemProxy::HideLoading() {
    if (_LoadingPanel) _LoadingPanel->SetActive(false);
}

void RedeemProxy::RpcRedeem(const std::string& serial) {
    // The cover goes up before the request is handed over, so whichever callback ends it finds the
    // cover to take down.
    if (_LoadingPanel) _LoadingPanel->SetActive(true);
    platform::Ref<RedeemProxy> self(this);
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kRedeemPath, "POST", Json{{"sn", serial}}, Json::object(),
        [self](const Json& answer) {
            if (self) self->RedeemBack(answer);
        },
        [self](const ErrorInfo& error) {
            if (self) self->RedeemError(error);
        },
        // refused or settled without an answer: the code was not taken, and the cover comes down
        [self] {
            if (self) self->HideLoading();
        });
}

void RedeemProxy::RedeemBack(const Json& answer) {
    if (auto premium = answer.find("premiumInfo"); premium != answer.end() && premium->is_object()) {
        const int32_t days = RedeemProxyInt(*premium, "getPremiumDays");
        // Zero days means the code granted no premium, so neither the status update nor the two
        // events happen.
        if (days > 0) {
            if (PlayerProxy::IsExist()) PlayerProxy::Instance()->UpdatePlayerPremiumStatus();
            _getPremiumDay.Invoke(days);
            _PremiumSuccess.Invoke(*premium);
        }
    }
    if (auto vip = answer.find("vipInfo"); vip != answer.end() && vip->is_object()) {
        const int32_t before = RedeemProxyInt(*vip, "storeLvBefore");
        const int32_t after = RedeemProxyInt(*vip, "storeLvAfter");
        _storeLvBefore.Invoke(before);
        _storeLvAfter.Invoke(after);
        // Levels 3 and 5 report a rise of 2. The three level events go out for any VIP part, even
        // with no rise; only the one below needs isLevelUp.
        _storeLvSub.Invoke(after - before);
        if (AnswerValue::Read<bool>(*vip, "isLevelUp").value_or(false)) _VipPointSuccess.Invoke(*vip);
    }
    if (auto message = answer.find("message");
        message != answer.end() && message->is_string() && !message->get<std::string>().empty())
        _Success.Invoke(message->get<std::string>());
    HideLoading();
}

bool RedeemProxy::IsRedeemErrorCode(const std::string& code) {
    return code == "701.001" || code == "701.002" || code == "701.003";
}

void RedeemProxy::RedeemError(const ErrorInfo& error) {
    HideLoading();
    // The cover is already down here, so an error without text ends quietly but does not leave the
    // panel blocked.
    if (error.Message.empty()) return;
    if (IsRedeemErrorCode(error.Code) && WindowManager::IsExist()) WindowManager::Instance()->Alert(error.Message);
}
