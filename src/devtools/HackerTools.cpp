/*
 * Holds the values entered on the tester page, sends them to the server and mirrors confirmed
 * results into the client's player. The rpc methods go through Post, which lets a handler accept
 * or reject the answer, then prompts the tester and, where asked, raises the success event. Asset
 * calls count as confirmed when the answer has a "playerInfo" object, and PlayerProxy changes only
 * then. The smaller classes keep a stepper's number, publish the slot page's settings and hand
 * pasted spins to GameProxyStorage.
 */
#include "devtools/HackerTools.h"

#ifdef GLIX_TESTER_TOOLS

#include <chrono>

#include "content/LoadingScreens.h"
#include "devtools/TesterInput.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SystemProxy.h"
#include "lobby/HeartBeatProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/ui/InputField.h"
#include "services/push/AndroidNotificationSender.h"
#include "slot/core/GameProxyStorage.h"

namespace {

// A member of the answer's "playerInfo" as a number; false when it is missing or no number.
bool HackerToolsNumber(const platform::Json& info, const char* key, double& out) {
    auto it = info.find(key);
    const std::optional<double> number =
        it != info.end() && it->is_number() ? AnswerValue::Of<double>(*it) : std::nullopt;
    // On failure out keeps its former value, so callers can share one variable across several keys
    // as long as they use it only after true.
    if (!number) return false;
    out = *number;
    return true;
}

// The pointer leads into the answer itself, so it may be used only while that answer lives, as the
// handlers here do. Null makes the asset handlers reject the answer.
const platform::Json* HackerToolsPlayerInfo(const platform::Json& answer) {
    auto it = answer.find("playerInfo");
    return it != answer.end() && it->is_object() ? &*it : nullptr;
}

}  // namespace

// ---- HackerToolProxy ----

void HackerToolProxy::ParseInto(const std::string& text, int32_t& value) {
    tester_input::ParseInt(text, value);
}

// The number must fill the text to its end: "120" is stored, while "120s" stops after three of
// four characters and is ignored. Empty, non-numeric or overflowing text makes stoll throw, which
// is caught, and the former value stays.
void HackerToolProxy::SetPremiumStr(const std::string& t) {
    try {
        size_t used = 0;
        const long long v = std::stoll(t, &used);
        if (used == t.size()) _hackerToolData.premiumTs = v;
    } catch (const std::exception&) {
    }
}

void HackerToolProxy::Prompt(const std::string& text) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(text);
}

// Takes the body by value, so the caller's own is not changed. An empty body becomes an object
// when the key is set, which is why callers can pass {}. Without a player the uid is sent as empty
// text.
platform::Json HackerToolProxy::WithUid(platform::Json body) const {
    body["uid"] = PlayerProxy::IsExist() ? PlayerProxy::Instance()->Id() : std::string();
    return body;
}

// Starts the page over: edits not yet sent are dropped. Level, gold, chip and diamond show 0
// because they are amounts to add, whereas experience, VIP and credit are values to set and so
// begin at the player's current ones.
void HackerToolProxy::Initialize() {
    HackerToolData data;
    if (PlayerProxy::IsExist()) {
        const PlayerProxy& p = *PlayerProxy::Instance();
        data.setCredit = p.Credit();
        data.setLvExp = p.Exp();
        data.setVip = p.Vip();
    }
    // Stored before the events go out, so a listener that reads or edits the data meets the fresh
    // values. The show event comes last, after the fields are filled.
    _hackerToolData = data;
    _OnLevelEvent.Invoke(0);
    _OnGoldEvent.Invoke(0);
    _OnChipEvent.Invoke(0);
    _OnDiamondEvent.Invoke(0);
    _OnLevelExpEvent.Invoke(data.setLvExp);
    _OnVipEvent.Invoke(data.setVip);
    _OnCreditEvent.Invoke(data.setCredit);
    _OnHeartTimeEvent.Invoke(_heartTimeSwitch);
    _OnRoomJackpotEventEvent.Invoke(_roomJackPotSwitch);
    _OnGameJackpotEventEvent.Invoke(_gameJackPotSwitch);
    if (LoadingSpriteProxy::IsExist()) _OnIgnoreTimeSettingEvent.Invoke(LoadingSpriteProxy::IgnoreTimeSetting());
    tel.clear();
    _OnTelEvent.Invoke("");
    _OnShowEvent.Invoke(true);
}

void HackerToolProxy::SetMonoHackerStatus(bool status) {
    // the board event's info service is not in this client: the page says so
    (void)status;
    Prompt("Error MonopolyInfoServer not Exist !");
    _OnSuccessEvent.Invoke();
}

void HackerToolProxy::ClickHackerCountryCode() {
    if (!SystemProxy::IsExist()) return;
    SystemProxy::Instance()->CountryCode(HackerCountryCode);
    Prompt("Country code set to \"" + HackerCountryCode + "\"");
}

void HackerToolProxy::ClickHackerCountryCodeBackup() {
    if (!SystemProxy::IsExist()) return;
    SystemProxy::Instance()->CountryCodeBackup(HackerCountryCodeBackup);
    Prompt("Backup country code set to \"" + HackerCountryCodeBackup + "\"");
}

void HackerToolProxy::ControlIgnoreTimeSetting(bool isOn) {
    if (LoadingSpriteProxy::IsExist()) LoadingSpriteProxy::IgnoreTimeSetting(isOn);
}

void HackerToolProxy::ForceToCallHeartBeatDo() {
    if (!HeartBeatProxy::IsExist()) return;
    HeartBeatProxy::Instance()->ForceToCallHeartBeatDo();
    _OnSuccessEvent.Invoke();
    Prompt("Call HeartBeatDo !");
}

// An empty handler accepts any answer. A handler that returns false ends the matter there, with
// neither prompt nor success event. The error callback does nothing, so a request that fails
// brings no prompt from here. promptFirst decides just the order of the prompt and the event.
void HackerToolProxy::Post(const std::string& path, platform::Json body,
                           std::function<bool(const platform::Json&)> handled, const std::string& prompt,
                           bool promptFirst, bool successEvent) {
    if (!_RpcRequester) {
        Debug::LogError("HackerToolProxy: no requester for " + path);
        return;
    }
    // The page may be gone when the answer comes, so the callback holds a reference it can test.
    // The prompt and handler are captured as copies and do not depend on the caller's arguments.
    platform::Ref<HackerToolProxy> self(this);
    _RpcRequester->Request(
        path, "POST", body, platform::Json(),
        [self, handled, prompt, promptFirst, successEvent](const platform::Json& answer) {
            if (!self) return;
            if (handled && !handled(answer)) return;
            if (promptFirst) Prompt(prompt);
            if (successEvent) self->_OnSuccessEvent.Invoke();
            if (!promptFirst) Prompt(prompt);
        },
        [](const ErrorInfo&) {});
}

// Addresses the account by the telephone number entered; rpcUnbindTel goes by the current player's
// uid instead.
void HackerToolProxy::rpcTelUnbind() {
    Post("/hacker/player/telUnbind", {{"tel", tel}}, {}, "telUnbind Success !", true);
}
void HackerToolProxy::rpcUnbindTel() {
    Post("/hacker/player/unbindTel", WithUid({}), {}, "unbindTel Success !", true);
}
void HackerToolProxy::rpcResetSpecialMap() {
    Post("/hacker/player/resetSpecialMap", WithUid({}), {}, "resetSpecialMap Success !", true);
}
void HackerToolProxy::rpcResetFirstBilling() {
    Post("/hacker/player/resetFirstBilling", WithUid({}), {}, "resetFirstBilling Success !", true);
}
void HackerToolProxy::rpcResetTreasureMap() {
    Post("/hacker/gold/map/cd", WithUid({}), {}, "ResetTreasureMap Success !", true);
}
void HackerToolProxy::rpcResetLuckyPick() {
    Post("/hacker/gold/map/pick", WithUid({}), {}, "ResetLuckyPick Success !", true);
}
void HackerToolProxy::HeartTimeStart() {
    Post("/hacker/heartTime/start", {{"room", _hackerHeartTimeData.room}, {"gameId", _hackerHeartTimeData.gameId}}, {},
         "HeartTimeStart Success !", false);
}
void HackerToolProxy::HeartTimeSchedule() {
    // The last argument turns the success event off, so listeners hear nothing and the tester sees
    // just the prompt.
    Post("/hacker/schedule/heartTime", platform::Json::object(), {}, "HeartTimeSchedule Success !", false, false);
}
void HackerToolProxy::LittleMaryOpen() {
    platform::Ref<HackerToolProxy> self(this);
    Post(
        "/hacker/miniGame", WithUid({}),
        [self](const platform::Json&) {
            if (self) self->_OnOpenMaryEvent.Invoke();
            return true;
        },
        "LittleMaryOpen Success !", false);
}

// Sends amounts to add but stores the answer's numbers as they come, with no sum made here. If 100
// is added and the answer says "gold" 600, the player is given 600. Keys missing from the answer
// leave their values alone.
void HackerToolProxy::rpcIncAssetUpdate() {
    const HackerToolData& d = _hackerToolData;
    platform::Json inc = {{"lv", d.incLevel},        {"gold", d.incGold},     {"chip", d.incChip},
                          {"diamond", d.incDiamond}, {"ePoint", d.incEPoint}, {"gem", d.incGem}};
    Post(
        "/hacker/asset/update", WithUid({{"incData", inc}}),
        [](const platform::Json& answer) {
            const platform::Json* info = HackerToolsPlayerInfo(answer);
            if (!info || !PlayerProxy::IsExist()) return false;
            PlayerProxy& p = *PlayerProxy::Instance();
            double v = 0;
            if (HackerToolsNumber(*info, "lv", v)) p.Level(static_cast<int32_t>(v));
            if (HackerToolsNumber(*info, "gold", v)) p.Gold(v);
            if (HackerToolsNumber(*info, "chip", v)) p.Chip(v);
            // The server's "diamond" is kept under the name Mai on the player.
            if (HackerToolsNumber(*info, "diamond", v)) p.Mai(v);
            if (HackerToolsNumber(*info, "ePoint", v)) p.EPoint(v);
            if (HackerToolsNumber(*info, "gem", v)) p.Gem(v);
            return true;
        },
        "Inc Asset Success !", false);
}

// Sends final values, not amounts to add. The player takes what the answer reports rather than
// what was sent, so a value the server changed is the one shown.
void HackerToolProxy::rpcSetAssetUpdate() {
    const HackerToolData& d = _hackerToolData;
    platform::Json set = {{"lvExp", d.setLvExp}, {"vip", d.setVip}, {"credit", d.setCredit}};
    Post(
        "/hacker/asset/update", WithUid({{"setData", set}}),
        [](const platform::Json& answer) {
            const platform::Json* info = HackerToolsPlayerInfo(answer);
            if (!info || !PlayerProxy::IsExist()) return false;
            PlayerProxy& p = *PlayerProxy::Instance();
            double v = 0;
            if (HackerToolsNumber(*info, "credit", v)) p.Credit(static_cast<int32_t>(v));
            if (HackerToolsNumber(*info, "lvExp", v)) p.Exp(static_cast<int32_t>(v));
            if (HackerToolsNumber(*info, "vip", v)) p.Vip(static_cast<int32_t>(v));
            return true;
        },
        "Set Asset Success !", false);
}

void HackerToolProxy::rpcSetPremiumTs() {
    // Copied at sending time, so an edit made while the request is under way does not alter what
    // the handler compares.
    const int64_t until = _hackerToolData.premiumTs;
    Post(
        "/hacker/asset/update", WithUid({{"premiumTs", until}, {"setData", platform::Json::object()}}),
        [until](const platform::Json& answer) {
            if (!HackerToolsPlayerInfo(answer) || !PlayerProxy::IsExist()) return false;
            const int64_t now =
                std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                    .count();
            // The end is exclusive and in seconds since the epoch: with until 1000, the player is
            // premium at 999 and no longer at 1000. The flag is set before the status update that
            // follows it.
            PlayerProxy::Instance()->Premium(now < until);
            PlayerProxy::Instance()->UpdatePlayerPremiumStatus();
            return true;
        },
        "Set Premium Success !", false);
}

void HackerToolProxy::rpcSetAssetPaid(const std::string& paid) {
    Post(
        "/hacker/asset/update", WithUid({{"setData", {{"paid", paid}}}}),
        [paid](const platform::Json& answer) {
            if (!HackerToolsPlayerInfo(answer) || !PlayerProxy::IsExist()) return false;
            // Only the exact text "Y" marks the player as paid; anything else clears the mark. The
            // value comes from what was sent, as the answer is checked just for its "playerInfo".
            PlayerProxy::Instance()->isPaid(paid == "Y");
            return true;
        },
        "Set Paid Success !", false);
}

void HackerToolProxy::rpcSetAssetFreeSpinItem() {
    const HackerFreeSpinItem& f = _hackerFreeSpinItem;
    // One item is sent, wrapped below in an explicit array because "freeSpinSet" is a list. The
    // handler checks for "playerInfo" but copies nothing into the player.
    platform::Json item = {{"gameId", f.gameId}, {"room", f.room}, {"bet", "max"}, {"spin", f.count}};
    Post(
        "/hacker/asset/update", WithUid({{"incData", {{"freeSpinSet", platform::Json::array({item})}}}}),
        [](const platform::Json& answer) { return HackerToolsPlayerInfo(answer) != nullptr; }, "Set FreeSpin Success !",
        false);
}

void HackerToolProxy::rpcSetRecommend() {
    Post("/hacker/invitedSession/reset", WithUid({{"value", _hackerToolData.recommend}}), {},
         "Set Recommend Point Success !", false);
}
// Shares its route with rpcSetCloseRedDot; the "value" flag alone tells switching on from
// switching off.
void HackerToolProxy::rpcSetRedDot(const std::string& name) {
    Post("/api/me/light", {{"name", name}, {"value", true}}, {}, "Set RedDot Success !", false);
}
void HackerToolProxy::rpcSetCloseRedDot(const std::string& name) {
    Post("/api/me/light", {{"name", name}, {"value", false}}, {}, "Set RedDot Success !", false);
}
void HackerToolProxy::rpcResetCheque() {
    Post("/hacker/cheque/reset", WithUid({}), {}, "Set ResetCheque Success !", false);
}

// ---- HackerToolElement ----

void HackerToolElement::Initialize(int32_t value) {
    // Raises the value event but not the update event, so filling in a starting number does not
    // count as an edit.
    _curValue = value;
    _OnValueEvent.Invoke(std::to_string(value));
}

// The label is refreshed before the update event hands the new number on. Neither button has a
// limit: from 0 with a step of 5, ClickLess gives -5.
void HackerToolElement::ClickPlus() {
    _curValue += _addValueOnce;
    _OnValueEvent.Invoke(std::to_string(_curValue));
    _OnUpdateEvent.Invoke(_curValue);
}

void HackerToolElement::ClickLess() {
    _curValue -= _addValueOnce;
    _OnValueEvent.Invoke(std::to_string(_curValue));
    _OnUpdateEvent.Invoke(_curValue);
}

// ---- GameHackerToolProxy ----

void GameHackerToolProxy::DartPosStr(const std::string& t) {
    tester_input::ParseInt(t, DartPos);
}
void GameHackerToolProxy::JpTypeStr(const std::string& t) {
    tester_input::ParseInt(t, JpType);
}
void GameHackerToolProxy::PremiumJpTypeStr(const std::string& t) {
    tester_input::ParseInt(t, PremiumJpType);
}
void GameHackerToolProxy::AttachTypeStr(const std::string& t) {
    tester_input::ParseInt(t, AttachType);
}
void GameHackerToolProxy::AttachAmountStr(const std::string& t) {
    tester_input::ParseInt(t, AttachAmount);
}

// Publishes the settings as they stand and resets none, so earlier choices survive reopening the
// page, unlike the amounts in HackerToolProxy.
void GameHackerToolProxy::Initialize() {
    _OnDartPosEvent.Invoke(DartPos);
    _OnDartPosSwitchEvent.Invoke(GameDartSwitch);
    _OnJPEvent.Invoke(JpType);
    _OnJPSwitchEvent.Invoke(JpSwitch);
    _OnPremiumJPEvent.Invoke(PremiumJpType);
    _OnPremiumJPSwitchEvent.Invoke(PremiumJpSwitch);
    _OnAttachTypeEvent.Invoke(AttachType);
    _OnAttachAmountEvent.Invoke(AttachAmount);
    _OnAttachSwitchEvent.Invoke(AttachSwitch);
    _OnShowEvent.Invoke(true);
}

// ---- NotificationSenderTest ----

void NotificationSenderTest::Start() {
    if (AndroidNotificationSender::IsExist()) AndroidNotificationSender::Instance()->Init();
}

// ---- ReproduceToolProxy ----

bool ReproduceToolProxy::SetData() {
    const std::string text = _inputField ? _inputField->text() : std::string();
    if (text.empty()) return false;
    const platform::Json spins = platform::Json::parse(text, nullptr, false);
    // The order matters: the text must be a non-empty array before its first element is looked at.
    // Only that first spin is checked, so [{"spinData": {}}] passes, while [] and [{}] are
    // refused.
    if (spins.is_discarded() || !spins.is_array() || spins.empty() || !spins[0].is_object() ||
        !spins[0].contains("spinData"))
        return false;
    if (!GameProxyStorage::IsExist()) return false;
    // The parsed copy served just for the check; the storage gets the text as it was pasted.
    GameProxyStorage::Instance()->SetAllSpinResultByString(text);
    return true;
}

// Empties the field and leaves reproduce mode; each half works without the other.
void ReproduceToolProxy::Clear() {
    if (_inputField) _inputField->setText("");
    if (GameProxyStorage::IsExist()) GameProxyStorage::Instance()->CloseReproduceMode();
}

#endif  // GLIX_TESTER_TOOLS
