/*
 * Keeps a timed event's figures as the server gives them and turns answers and pushes into events
 * for listeners. A show answer fills CurrentData and settles whether the event runs; a player-bag
 * answer fills PlayerData, price included; a collect answer hands out balances and leads to a new
 * player-bag request. These paths share the two zero flags, and Update ends a running event once
 * both are set. SetShow and SetShowPlayer store their figures before they raise events, so
 * listeners can read the new ones.
 */
#include "events/rewards/timed/MoneyBagProxy.h"

#include "content/MultilanguageManager.h"
#include "events/rewards/timed/MoneyBagViews.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SceneCheck.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Image.h"
#include "slot/present/BetLevelAPI.h"

using platform::Json;
namespace S = SafeJsonRead;

namespace {

int32_t MoneyBagRoom() {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
}

void MoneyBagLoading(const platform::Ref<platform::SceneObject>& panel, bool on) {
    if (panel) panel->SetActive(on);
}

}  // namespace

void MoneyBagProxy::Start() {
    if (!NeedCallApi) return;
    isRealTime = false;
    GetMoneyBagShowRequest();
}

void MoneyBagProxy::Update() {
    // Both flags are needed: an empty pool does not end the event for a player who still holds
    // bags. TimeOut clears isMoneyBagPlay, so this acts once and not on every frame.
    if (isMoneyBagPlay && isMoneyBagTotalZero && isMoneyBagSelfZero) TimeOut();
}

// ---- requests ----

void MoneyBagProxy::GetMoneyBagShowRequest() {
    if (!rpcRequester) return;
    platform::Ref<MoneyBagProxy> self = this;
    rpcRequester->Request(
        kShowPath, "POST", Json{{"room", MoneyBagRoom()}}, Json(),
        [self](const Json& answer) {
            if (self) self->SetShow(answer);
        },
        [](const ErrorInfo&) {});  // nothing changes and nothing is shown
}

void MoneyBagProxy::GetShowPlayerRequest() {
    if (!rpcRequester) return;
    platform::Ref<MoneyBagProxy> self = this;
    MoneyBagLoading(_LoadingPanel, true);
    rpcRequester->Request(
        kShowPlayerPath, "POST", Json{{"room", MoneyBagRoom()}}, Json(),
        [self](const Json& answer) {
            if (self) self->SetShowPlayer(answer);
        },
        [self](const ErrorInfo& error) {
            // The message is shown even when self is null; the expired event needs the proxy and
            // comes for this one code.
            if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(error.Message);
            if (self && error.Code == "352.001") self->_OnExpiredEvent.Invoke();
        });
    MoneyBagLoading(_LoadingPanel, false);
}

// Compares the price with the balance of the same type and ignores the other balances. Only
// diamonds are rounded, halves going to the even number: against a price of 100, 99.5 becomes 100
// and passes, 99.4 becomes 99 and fails.
bool MoneyBagProxy::HasBalance(const MoneyBagPlayerNeedData& need, double diamonds, double gold, double ePoint,
                               double gem) {
    // whole numbers, without a 32-bit limit
    if (need.type == "diamond") return platform::RoundHalfEven(diamonds) >= static_cast<double>(need.playerNeedTicket);
    if (need.type == "gold") return gold >= static_cast<double>(need.playerNeedGold);
    if (need.type == "ePoint") return ePoint >= static_cast<double>(need.playerNeedEpoint);
    if (need.type == "gem") return gem >= static_cast<double>(need.playerNeedGem);
    return true;
}

void MoneyBagProxy::GetCollect() {
    // Without a PlayerProxy the balances count as 0, so a price above 0 is refused here while a
    // price of 0 passes.
    const PlayerProxy* p = PlayerProxy::IsExist() ? PlayerProxy::Instance() : nullptr;
    const MoneyBagPlayerNeedData& need = PlayerData.playerNeedData;
    if (!HasBalance(need, p ? p->Ticket() : 0, p ? p->Gold() : 0, p ? p->EPoint() : 0, p ? p->Gem() : 0)) {
        if (WindowManager::IsExist())
            WindowManager::Instance()->Alert(MultilanguageManager::GetMultiLanguageData("moneyBagAssetNotEnough"));
        return;
    }
    GetCollectRequest(need.type);
}

void MoneyBagProxy::GetCollectRequest(const std::string& type) {
    // A second tap ends here while a collect is out. The flag goes up before the send, so a
    // handler that runs during the send still lowers it last.
    if (!rpcRequester || _collecting) return;
    _collecting = true;
    platform::Ref<MoneyBagProxy> self = this;
    MoneyBagLoading(_LoadingPanel, true);
    // Each of the three handlers lowers _collecting; a way out that left it up would block later
    // collects on this proxy.
    RpcExchange::SendReleasing(
        rpcRequester.get(), kCollectPath, "POST", Json{{"room", MoneyBagRoom()}, {"type", type}}, Json(),
        [self](const Json& answer) {
            if (!self) return;
            self->_collecting = false;
            self->SetCollect(answer);
        },
        [self](const ErrorInfo& error) {
            if (!self) return;
            self->_collecting = false;
            if (WindowManager::IsExist()) WindowManager::Instance()->Alert(error.Message);
            self->_OnTimeOut.Invoke();
        },
        [self] {
            // refused (a request under way) or settled without an answer: the next tap may try again
            if (self) self->_collecting = false;
        });
    MoneyBagLoading(_LoadingPanel, false);
}

// ---- answers and pushes ----

void MoneyBagProxy::SetShow(const Json& answer) {
    // a figure the answer leaves out, or gives as no number that fits, keeps the one held
    AnswerValue::Keep(answer, "countdown", CurrentData.countDown);
    AnswerValue::Keep(answer, "amount", CurrentData.currentAmount);
    AnswerValue::Keep(answer, "gold", CurrentData.currentGold);
    if (const Json* bag = S::Object(answer, "playerBag")) {
        AnswerValue::Keep(*bag, "totalGold", CurrentData.currenTotalGold);
        AnswerValue::Keep(*bag, "totalAmount", CurrentData.currenTotalAmount);
    }
    // Judged by the figures now held, not by the answer alone: an answer with just a count-down is
    // weighed with the amounts kept from earlier.
    isMoneyBagTotalZero = CurrentData.currentAmount < 1;
    isMoneyBagSelfZero = CurrentData.currenTotalAmount < 1;
    const bool off = CurrentData.countDown < 1 || (CurrentData.currentAmount < 1 && CurrentData.currenTotalAmount < 1);
    if (SceneCheck::CheckInSlotGame() && betLevelAPI) betLevelAPI->ShowBetMoneyBag(!off);
    if (off) {
        _OnIcon.Invoke(false);
        isMoneyBagPlay = false;
    } else {
        // isRealTime still holds what MoneyBagStart was given, so the hint must go out before the
        // flag is cleared at the end.
        _OnIconHint.Invoke(isRealTime);
        _OnIcon.Invoke(true);
        // With a room list the icon event goes out twice: true, then whether the player's room is
        // listed. In room 2 with the list {1, 3}, listeners get true and then false.
        if (!CurrentData.openBetLevel.empty()) {
            const int32_t room = MoneyBagRoom();
            bool open = false;
            for (int32_t r : CurrentData.openBetLevel) open = open || r == room;
            _OnIcon.Invoke(open);
        }
        isMoneyBagPlay = true;
    }
    ApplyThemeSprites();
    isRealTime = false;
}

void MoneyBagProxy::SetShowPlayer(const Json& answer) {
    if (S::HasValue(answer, "detail")) PlayerData.detail = S::Text(answer, "detail");
    AnswerValue::Keep(answer, "totalGold", PlayerData.playerTotalGold);
    AnswerValue::Keep(answer, "totalAmount", PlayerData.playerTotalAmount);
    if (S::HasValue(answer, "canUseAd")) PlayerData.canUseAd = S::Flag(answer, "canUseAd");
    // the price of a collect: one that names an amount that is no number that fits is not taken, and the
    // price held stays; an amount it leaves out is none
    MoneyBagPlayerNeedData need;
    // Filled from blank and not over the held price, so a prop id or amount of an earlier answer
    // cannot linger.
    need.type = S::Text(answer, "type");
    const Json* prop = S::Object(answer, "needProp");
    if (prop) need.propId = S::Text(*prop, "propId");
    // The chain takes the price as a whole or not at all: one unreadable amount leaves the held
    // type, prop id and amounts together.
    if (AnswerValue::ReadOr(answer, "needGold", int64_t(0), need.playerNeedGold) &&
        AnswerValue::ReadOr(answer, "needDiamond", int64_t(0), need.playerNeedTicket) &&
        AnswerValue::ReadOr(answer, "needGem", int64_t(0), need.playerNeedGem) &&
        AnswerValue::ReadOr(answer, "needEPoint", int64_t(0), need.playerNeedEpoint) &&
        (!prop || AnswerValue::ReadOr(*prop, "propAmount", int64_t(0), need.playerNeedPropCount)))
        PlayerData.playerNeedData = need;
    if (S::HasValue(answer, "bundle")) {
        CurrentData.bundleName = S::Text(answer, "bundle");
        ApplyThemeSprites();
    }
    isMoneyBagSelfZero = PlayerData.playerTotalAmount < 1;
    _OnShow.Invoke();
}

void MoneyBagProxy::SetCollect(const Json& answer) {
    if (const Json* info = S::Object(answer, "playerInfo")) {
        // the gold counts up to its new figure on the bag's show; the others are written now
        AnswerBalances balances = AnswerBalances::Read(*info);
        if (balances.gold) _OnCollectGold.Invoke(*balances.gold);
        // Cleared after the event has read it, so SetPlayerAssets gets the other balances without
        // the gold.
        balances.gold.reset();
        if (PlayerProxy::IsExist()) PlayerProxy::Instance()->SetPlayerAssets(balances);
    }
    isMoneyBagSelfZero = true;
    CollectFinish();
}

void MoneyBagProxy::MoneyBagStart(bool realtimeDB) {
    isRealTime = realtimeDB;
    GetMoneyBagShowRequest();
}

// A push without a room counts as the player's own. In room 1, a push of room 2 is dropped, while
// one with only a count of 5 raises the event with 5.
void MoneyBagProxy::Remain(const Json& data) {
    // a push of another room's pool is not the player's
    // (a room that is no number that fits names no room of the player's either)
    if (AnswerValue::Has(data, "room") && AnswerValue::Read<int32_t>(data, "room") != MoneyBagRoom()) return;
    AnswerValue::Take<int32_t>(data, "count", [this](int32_t count) { _OnRemainEvent.Invoke(count); });
}

void MoneyBagProxy::CollectFinish() {
    GetShowPlayerRequest();
    _OnCollectFinish.Invoke();
}

void MoneyBagProxy::TimeOut() {
    isMoneyBagPlay = false;
    _OnIcon.Invoke(false);
}

// ---- theme sprites ----

std::string MoneyBagProxy::SetNameOf(const std::string& bundleName) {
    if (bundleName == "default") return bundleName;
    const size_t first = bundleName.find('_');
    if (first == std::string::npos) return {};
    const size_t second = bundleName.find('_', first + 1);
    // In "bag_spring_2027" the underscores are at 3 and 10, so 10 - 3 - 1 = 6 characters from
    // position 4 give "spring". With one underscore, as in "bag_winter", the rest of the name is
    // taken.
    return bundleName.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

void MoneyBagProxy::ApplyThemeSprites() {
    if (_MoneyBagConfigImageData.empty() || CurrentData.bundleName.empty()) return;
    // Raised on each call that gets here with a theme bundle held, so repeated show answers repeat
    // it. It precedes the underscore check: "plain" is announced too, but changes no sprite.
    if (CurrentData.bundleName != "default") _OnBundleDownload.Invoke(CurrentData.bundleName);
    if (CurrentData.bundleName != "default" && CurrentData.bundleName.find('_') == std::string::npos) return;
    const std::string set = SetNameOf(CurrentData.bundleName);
    if (!_ConfigSpriteParameter) return;
    for (auto& row : _MoneyBagConfigImageData) {
        // The set is empty for a name such as "bag_", with nothing after the underscore; the
        // one-argument form then asks for "Default".
        auto sprite =
            set.empty() ? _ConfigSpriteParameter->GetSprite(row.key) : _ConfigSpriteParameter->GetSprite(row.key, set);
        if (!sprite) continue;
        for (auto& image : row.image)
            if (image) image->setSprite(sprite);
        row._curSprite = sprite;
    }
}
