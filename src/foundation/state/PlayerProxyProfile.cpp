// The player's profile: the operations of PlayerProxy that read the answer of "/api/me/profile" (the
// account, balances, level and VIP, premium, flags, ranking, plates, the collections and the tutorial
// progress) and the two small profile requests that PlayerProxy sends itself, and the run's record of
// gold held back for bonuses that the whole balance of a profile makes void.
//
// A key that the answer does not carry (or carries as null or an empty value) leaves the value the player
// already has: a partial profile never writes the readers' defaults (-1, "") over a balance or a field.
// A value that does not convert is skipped the same way, so that one bad member cannot stop the rest.
#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SystemProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/ServiceStandIn.h"
#include "social/profile/ProfileReaders.h"

namespace {

using platform::Json;

// The own lists: a missing number reads as 0 and entries that are no objects are left out.
constexpr profile_read::ListReading kOwnLists{0, true};

std::string Trim(std::string text) {
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    return text;
}

}  // namespace

// ---- gold held back ----

std::map<std::string, double>& PlayerProxy::HeldBackGoldRecord() {
    static std::map<std::string, double> held;
    return held;
}

void PlayerProxy::HoldBackGold(const std::string& gameId, double amount) {
    if (!(amount > 0)) return;
    HeldBackGoldRecord()[gameId] += amount;
}

double PlayerProxy::ReleaseHeldBackGold(const std::string& gameId) {
    auto& held = HeldBackGoldRecord();
    auto it = held.find(gameId);
    if (it == held.end()) return 0;
    const double amount = it->second;
    held.erase(it);
    return amount;
}

double PlayerProxy::HeldBackGold(const std::string& gameId) {
    auto& held = HeldBackGoldRecord();
    auto it = held.find(gameId);
    return it == held.end() ? 0 : it->second;
}

// ---- the profile object ----

void PlayerProxy::SetPlayerData(const platform::Json& data) {
    if (!data.is_object()) return;

    // The crash report carries the profile as it came, less what is secret in it.
    platform::Json reported = data;
    platform::services::RedactSecrets(reported);
    platform::services::CrashReporter::Current().SetCustomKey("PlayerProxy.SetPlayerData.json", reported.dump());

    // The account and the balances are replaced without their change events.
    AnswerValue::Take<std::string>(data, "nickname", [&](std::string v) { _Account.Name = std::move(v); });
    AnswerValue::Take<std::string>(data, "avatar", [&](std::string v) { _Account.Pic = std::move(v); });
    AnswerValue::Take<std::string>(data, "intro", [&](std::string v) { _Account.Intro = std::move(v); });
    AnswerValue::Take<std::string>(data, "locate", [&](std::string v) { _Account.Locate = std::move(v); });
    AnswerValue::Take<std::string>(data, "uid", [&](std::string v) { _Account.Id = std::move(v); });
    AnswerValue::Take<int32_t>(data, "credit", [&](int32_t v) { _Account.Credit = v; });
    AnswerValue::Take<bool>(data, "fbConnected", [&](bool v) { _Account.FBConnected = v; });
    AnswerValue::Take<bool>(data, "lineConnected", [&](bool v) { _Account.LineConnected = v; });

    AnswerValue::Take<double>(data, "gold", [&](double v) {
        _Property.Gold = v;
        // the server's whole balance holds every bonus it has paid
        HeldBackGoldRecord().clear();
    });
    AnswerValue::Take<double>(data, "chip", [&](double v) { _Property.Chip = v; });
    AnswerValue::Take<double>(data, "diamond", [&](double v) { _Property.Ticket = v; });
    AnswerValue::Take<double>(data, "ePoint", [&](double v) { _Property.EPoint = v; });
    AnswerValue::Take<double>(data, "gem", [&](double v) { _Property.Gem = v; });

    AnswerValue::Take<int32_t>(data, "lv", [&](int32_t v) { Level(v); });
    AnswerValue::Take<int32_t>(data, "lvNextExp", [&](int32_t v) { maxExp(v); });
    if (_Account.nextLevel == 0) _Account.nextLevel = 1;
    AnswerValue::Take<int32_t>(data, "lvExp", [&](int32_t v) { Exp(v); });

    AnswerValue::Take<bool>(data, "isPremium", [&](bool v) { _Account.isPremium = v; });
    AnswerValue::Take<int32_t>(data, "vip", [&](int32_t v) { _Account.Vip = v; });
    AnswerValue::Take<int32_t>(data, "vipExp", [&](int32_t v) { _Account.VipExp = v; });
    AnswerValue::Take<int64_t>(data, "lastLogin", [&](int64_t v) { _Account.LastLogin = v; });

    // Raised on every profile, so that the premium service re-checks its state. Unix seconds, read as
    // 64 bits so that expiries after 2038 are not dropped.
    int64_t premiumEx = _Account.premiumEx;
    AnswerValue::Take<int64_t>(data, "premiumEx", [&](int64_t v) { premiumEx = v; });
    PremiumExpire(premiumEx);

    AnswerValue::Take<bool>(data, "isChat", [&](bool v) { _Account.isChat = v; });
    AnswerValue::Take<bool>(data, "holdNotice", [&](bool v) { _Account.holdNotice = v; });

    if (!_Account.isTrx && AnswerValue::HasText(data, "isTrxCondition")) TrxCondition = data["isTrxCondition"];

    AnswerValue::Take<std::string>(data, "hiddenVip6",
                                   [&](std::string v) { _Account.HiddenVIP6 = Trim(std::move(v)) == "Y"; });
    AnswerValue::Take<std::string>(data, "paid", [&](std::string v) { _Account.isPaid = Trim(std::move(v)) == "Y"; });
    AnswerValue::Take<std::string>(data, "onlineStatus", [&](std::string v) { _Account.onlineStatus = std::move(v); });

    AnswerValue::Take<int32_t>(data, "collectMapRemaining", [&](int32_t v) { _GamePlayInfo.GetChipSec = v; });
    AnswerValue::Take<int32_t>(data, "monopolyMapRemaining",
                               [&](int32_t v) { _GamePlayInfo.GetMonopolyTreasureSec = v; });
    _OnChipSec.Invoke(_GamePlayInfo.GetChipSec);
    _OnChipTimes.Invoke(_GamePlayInfo.GetChipTimes);
    _OnChipTotal.Invoke(_GamePlayInfo.GetChipTotal);
    _OnMonopolyTreasureSecEvent.Invoke(_GamePlayInfo.GetMonopolyTreasureSec);

    AnswerValue::Take<std::string>(data, "regType", [&](std::string v) { _Account.regType = std::move(v); });
    AnswerValue::Take<int32_t>(data, "isPush", [&](int32_t v) { _Setting.isPush = v; });

    if (AnswerValue::HasText(data, "ranking")) {
        const Json& ranking = data["ranking"];
        AnswerValue::Keep(ranking, "global", _Account.GlobalRank);
        AnswerValue::Keep(ranking, "local", _Account.LocalRank);
    }
    if (AnswerValue::HasText(data, "plateImages")) _Account.plateImages = profile_read::Plates(data, kOwnLists);
    AnswerValue::Take<double>(data, "followers", [&](double v) { _Account.follow = v; });

    _SaveData();
}

// ---- the collections ----

void PlayerProxy::SetMedalInfo(const platform::Json& answer) {
    MedalItemData = profile_read::Medals(answer, kOwnLists);
}

void PlayerProxy::SetTitleInfo(const platform::Json& answer) {
    TitleItemData = profile_read::Titles(answer, kOwnLists);
}

void PlayerProxy::SetPresentInfo(const platform::Json& answer) {
    PresentBoxMainData = profile_read::Presents(answer, kOwnLists);
}

void PlayerProxy::SetStampInfo(const platform::Json& answer) {
    StampAlbumTextureDatas = profile_read::Stamps(answer, kOwnLists);
}

void PlayerProxy::SetBlindBox(const platform::Json& answer) {
    if (answer.is_object() && answer.contains("bindBox")) _OnBlindBoxEvent.Invoke(answer);
}

// ---- the tutorial ----

void PlayerProxy::SetPlayerRookieData(const platform::Json& status) {
    if (!status.is_object()) return;
    AnswerValue::Take<int32_t>(status, "rookieCurrentStep", [&](int32_t v) { _NewbieInfo.rookieCurrentStep = v; });
    AnswerValue::Take<int32_t>(status, "rookieTriggerJp", [&](int32_t v) { _NewbieInfo.rookieTriggerJp = v == 1; });
    AnswerValue::Take<int32_t>(status, "rookieTriggerPoke", [&](int32_t v) { _NewbieInfo.rookieTriggerPoke = v == 1; });
    AnswerValue::Take<int32_t>(status, "rookieTriggerHt", [&](int32_t v) { _NewbieInfo.rookieTriggerHt = v == 1; });
}

std::string PlayerProxy::NewbieCurrentStep(int32_t stage) {
    switch (stage) {
        case 2:
            return "2-1";
        case 3:
            return "3-1";
        case 4:
            return "3-2";
        case 5:
            return "3-3-1";
        case 6:
            return "3-3-2";
        case 7:
            return "4-1";
        case 100:
            return "100";
        default:
            return "1-2";
    }
}

int32_t PlayerProxy::NewbieCurrentStatus(const std::string& code) {
    struct Stage {
        const char* code;
        int32_t stage;
    };
    static constexpr Stage kStages[] = {
        {"1-2", 1},   {"2-1", 2},   {"2-2", 2},   {"2-3", 2},   {"2-4", 2},   {"3-1", 3},
        {"3-1-1", 3}, {"3-1-2", 3}, {"3-1-3", 3}, {"3-2-1", 4}, {"3-2-2", 4}, {"3-3-1", 5},
        {"3-3-2", 6}, {"3-3-3", 6}, {"4-1", 7},   {"4-2", 7},   {"4-3", 7},   {"100", 100},
    };
    for (const auto& s : kStages) {
        if (code == s.code) return s.stage;
    }
    return 1;
}

// ---- premium ----

void PlayerProxy::UpdatePremiumData(const platform::Json& answer) {
    if (!answer.is_object() || !answer.contains("data")) return;
    const Json& data = answer["data"];
    AnswerValue::Take<bool>(data, "isPremium", [&](bool v) { Premium(v); });
    AnswerValue::Take<int64_t>(data, "premiumEx", [&](int64_t v) { PremiumExpire(v); });
}

// ---- the profile requests ----

namespace {

// A GET of the profile through the device state's shared requester; `apply` runs on this player state
// when the answer arrives while it still lives. A failure changes nothing.
void RequestProfile(PlayerProxy* player, std::function<void(PlayerProxy&, const Json&)> apply) {
    if (!SystemProxy::IsExist() || !SystemProxy::Instance()->RpcRequester()) {
        Debug::LogError("[PlayerProxy] no requester for the profile");
        return;
    }
    platform::Ref<PlayerProxy> self = player;
    SystemProxy::Instance()->RpcRequester()->Request(
        "/api/me/profile", "GET", Json(), Json(),
        [self, apply](const Json& answer) {
            if (self) apply(*self, answer);
        },
        [](const ErrorInfo& error) { Debug::Log("profile request failed: " + error.Code + " " + error.Message); });
}

}  // namespace

void PlayerProxy::UpdatePlayerAsset() {
    RequestProfile(this, [](PlayerProxy& player, const Json& answer) {
        if (answer.contains("data")) player.SetPlayerAssets(answer["data"]);
    });
}

void PlayerProxy::UpdatePlayerPremiumStatus() {
    RequestProfile(this, [](PlayerProxy& player, const Json& answer) { player.UpdatePremiumData(answer); });
}

// ---- the social log-in ----

void PlayerProxy::FBLoginAchi(const FacebookLoginInfo& info) {
    class1(info.class1);
    Chip(info.chip);
}

void PlayerProxy::FBLoginInfo(const FacebookLoginInfo& info) {
    _FirstTimeConnectFB.Invoke(_ConnectFBPos.get(), AnswerValue::Difference(info.chip, Chip()).value_or(0.0));
    _Account.class1 = info.class1;
    _Account.Name = info.nickName;
    _Account.Pic = info.pic;
    _Account.Id = info.uid;
    _UpdatePlayerData();
}
