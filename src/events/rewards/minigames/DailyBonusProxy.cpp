/*
 * Sends the daily bonus requests, turns their answers into records and raises events from them for
 * the panel and the machine. Entry fills the award table and, once the game server's address is
 * accepted, stores it in gameUri, which Spin uses afterwards. A spin's answer and a purchase's
 * result both pass through SetResultToData, which checks the numbers before replacing the held
 * spin. The accepted spin is also saved on the device, so that CheckSpinResult can show it again
 * later.
 */
#include "events/rewards/minigames/DailyBonusProxy.h"

#include "events/rewards/minigames/MiniGameEntry.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/widgets/BackGroundMusicController.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "net/http/RpcRequester.h"
#include "net/http/SafeEndPoint.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PlayerPrefs.h"
#include "store/SimpleStoreDownloadProxy.h"

using platform::Json;
namespace S = SafeJsonRead;

namespace {

// A value of a list as text: texts as they are, numbers in their decimal form, anything else "".
std::string DailyBonusText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return AnswerValueNumberText(value);
    // Booleans become words too; objects, arrays and null end up as empty text.
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    return {};
}

void DailyBonusAlert(const ErrorInfo& error) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Alert("[" + error.Code + "] " + error.Message);
}

// Raises the first row whose type matches and stops there. A type that is not in the table raises
// nothing.
void RaiseType(std::vector<DailyBonusProxy::DailyBonusType>& table, const std::string& type) {
    for (auto& row : table) {
        if (row.type == type) {
            row.invoke.Invoke();
            return;
        }
    }
}

}  // namespace

// ---- properties ----

void DailyBonusProxy::PlateIndex(const std::string& value) {
    _plateIndex = value;
    _OnPlateSet.Invoke(MiniGameEntry::PlateNumber(value));
}

void DailyBonusProxy::IsHacker(bool value) {
    _IsHacker = value;
    _OnIsHacker.Invoke(value);
}

// ---- requests ----

void DailyBonusProxy::Entry(const std::string& miniGameType) {
    if (!_RpcRequester) {
        Debug::LogError("DailyBonusProxy: no requester for the entry");
        return;
    }
    // The answer arrives later, so the callbacks hold a Ref and test it before touching the
    // component.
    platform::Ref<DailyBonusProxy> self = this;
    _RpcRequester->Request(
        kEntryPath, "POST", Json{{"miniGameType", miniGameType}}, Json(),
        [self, miniGameType](const Json& answer) {
            if (self) self->SetEntryData(answer, miniGameType);
        },
        [self](const ErrorInfo& error) {
            if (self) self->EntryError(error);
        });
}

void DailyBonusProxy::Spin(std::function<void()> unanswered) {
    // This does not return as Entry does: the null requester is passed on to SendReleasing.
    if (!_RpcRequester) Debug::LogError("DailyBonusProxy: no requester for the spin");
    platform::Ref<DailyBonusProxy> self = this;
    // never a forced result from this client
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kPlayPath, "POST", Json{{"hacker", false}}, Json{{"type", _gameSpinType}},
        [self, unanswered](const Json& answer) {
            // Once the component is gone nothing more happens, and unanswered is not called
            // either. Otherwise a true result means that the spin was accepted and its listeners
            // have been told.
            if (!self || self->SetResultToData(answer, "normal")) return;
            // an answer without a result that can be shown ends the spin as one without an answer
            Debug::LogError("DailyBonusProxy: the spin's answer carries no result that can be shown");
            // Lets the caller release whatever it blocked for the spin, just as when no answer
            // came.
            if (unanswered) unanswered();
        },
        [](const ErrorInfo& error) { DailyBonusAlert(error); },
        [unanswered] {
            Debug::LogError("DailyBonusProxy: the spin ended without its result; it may be spun again");
            if (unanswered) unanswered();
        },
        true, gameUri);
}

void DailyBonusProxy::FinishAd(std::function<void()> unanswered) {
    platform::Ref<DailyBonusProxy> self = this;
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kAdPath, "POST", Json::object(), Json::object(),
        [self](const Json&) {
            if (!self) return;
            // Set before the event, so that its listeners already find the advertisement marked as
            // used.
            self->_isAdPlay = true;
            self->_OnFinishAD.Invoke();
        },
        [](const ErrorInfo& error) { DailyBonusAlert(error); },
        [unanswered = std::move(unanswered)] {
            Debug::LogError("DailyBonusProxy: the continuation ended without an answer; it may be asked again");
            if (unanswered) unanswered();
        });
}

void DailyBonusProxy::SendMarqueeSend() {
    // Sending does not empty the list: a second call sends the same entries until a spin result
    // brings new ones.
    if (_marquee.empty() || !_RpcRequester) return;
    // the answer and any error of the marquee are of no concern to the player
    _RpcRequester->Request(
        kMarqueePath, "POST", Json{{"marqueeList", _marquee}}, Json(), [](const Json&) {}, [](const ErrorInfo&) {});
}

// ---- answers ----

void DailyBonusProxy::SetEntryData(const Json& answer, const std::string& miniGameType) {
    // The earlier table is dropped before the new answer is read, so rows from two entries never
    // mix.
    _isSpin = false;
    _DailyBonusAwardData.clear();
    // a count the answer leaves out, or gives as no number that fits, keeps the one held
    AnswerValue::Keep(answer, "miniGameAdCd", _dailyBonusData.miniGameAdCd);
    AnswerValue::Keep(answer, "miniGameCd", _dailyBonusData.miniGameCd);
    // Unlike the counts, jp and isPremium are overwritten by every answer and do not keep their
    // earlier value.
    _dailyBonusData.jp = S::Text(answer, "jp");
    AnswerValue::Keep(answer, "vip", _dailyBonusData.vip);
    // no multiplier given is none (1)
    if (int32_t bonus = 1; AnswerValue::ReadOr(answer, "vipBonus", int32_t(1), bonus)) _dailyBonusData._vipBonus = bonus;
    _dailyBonusData.isPremium = S::Flag(answer, "isPremium");
    const Json* awards = S::List(answer, "awardList");
    // Without an award list the entry ends quietly here: no event is raised and gameUri keeps its
    // earlier value.
    if (!awards) return;
    int32_t index = 0;
    for (const auto& item : *awards) {
        ::DailyBonusAwardData row;
        // Counted for unusable rows as well, because GetAwardIndex returns this number and the
        // machine uses it as a position among its award animators.
        row.Index = index++;
        // a row whose numbers are there but none that fits keeps its place in the table, empty
        if (item.is_object() && AnswerValue::ReadOr(item, "winId", int32_t(0), row.winId) &&
            AnswerValue::ReadOr(item, "winType", int32_t(0), row.winType)) {
            row.goldType = S::Text(item, "gold");
            if (const Json* roll = S::List(item, "roll")) {
                for (const auto& r : *roll) row.rollList.push_back(DailyBonusText(r));
            }
        } else {
            // The first read may have succeeded before the second failed. With a good winId of 7
            // and a bad winType, both go back to 0, so the row cannot be found under 7.
            row.winId = row.winType = 0;
        }
        _DailyBonusAwardData.push_back(std::move(row));
    }
    // the game token goes only to a game server that the address check lets through
    const std::string endPoint = S::Text(answer, "gameEndPoint");
    // Checked before any opening event. After a refusal the award records are already replaced,
    // but nothing opens, gameUri is unchanged and GameEntry is not reached.
    if (!SafeEndPoint::IsAllowed(endPoint)) {
        Debug::LogError("[DailyBonusProxy] the entry's game server address is refused; nothing is entered");
        EntryError(MiniGameEntry::RefusedEndPoint());
        return;
    }
    RaiseType(_DailyBonusOpenTypes, miniGameType);
    _OnAwardReceive.Invoke(_dailyBonusData, _DailyBonusAwardData);
    // Must be set before GameEntry, which passes it to its listeners. The open and award listeners
    // above run while it still holds the earlier address.
    gameUri = endPoint;
    if (PlayerProxy::IsExist()) PlayerProxy::Instance()->GameEndPoint(gameUri);
    GameEntry();
}

void DailyBonusProxy::EntryError(const ErrorInfo& error) {
    platform::Ref<DailyBonusProxy> self = this;
    MiniGameEntry::ShowEntryError(error, "DailyBonus010", "b002", [self] {
        if (self) self->_OnGoAction.Invoke();
    });
}

bool DailyBonusProxy::SetResultToData(const Json& result, const std::string& miniGameType) {
    // The raw answer is stored even when the checks below refuse it.
    _spinResult = result;
    const Json* data = S::Object(result, "data");
    if (!data) return false;
    // Filled as a local first, so that a refusal halfway through leaves the held spin untouched.
    DailyBonusSpinResponse spin;
    if (const Json* roll = S::List(*data, "roll")) {
        // at most three reels; a shorter list leaves the last reels empty
        for (size_t i = 0; i < roll->size() && i < spin.roll.size(); ++i) spin.roll[i] = DailyBonusText((*roll)[i]);
    }
    // a number that is there but none that fits refuses the result, as one without "data"
    if (!AnswerValue::ReadOr(*data, "winId", int32_t(0), spin.winId) ||
        !AnswerValue::ReadOr(*data, "winPrize", 0.0, spin.winPrize) ||
        !AnswerValue::ReadOr(*data, "vipBonus", int32_t(1), spin.premium) ||
        !AnswerValue::ReadOr(*data, "vipBonusExtraRate", 0.0, spin.vipBonusExtraRate) ||
        !AnswerValue::ReadOr(*data, "vipBonusExtraWin", 0.0, spin.vipBonusExtraWin) ||
        !AnswerValue::ReadOr(*data, "totalWin", 0.0, spin.totalWin) ||
        !AnswerValue::ReadOr(*data, "jp", int64_t(0), spin.jp))
        return false;
    spin.jpType = S::Text(*data, "jpType");
    spin.winType = S::Text(*data, "winType");
    spin.listenType = S::Text(*data, "listenType");
    // From here on the result counts as accepted, and nothing below can return false.
    _DailyBonusSpinData = spin;
    for (auto& row : _DailyBonusSetSpinTypes) {
        if (row.type == miniGameType) {
            // These listeners run before the balances are updated and before the spin is saved, so
            // a listener that reads the player's gold still sees the earlier figure.
            row.invoke.Invoke(_DailyBonusSpinData);
            break;
        }
    }
    if (const Json* player = S::Object(result, "playerData"); player && PlayerProxy::IsExist()) {
        // the server has paid: the balances take its figures
        PlayerProxy::Instance()->SetPlayerAssets(*player);
    }
    // the marquee list sits at the top of the answer or inside "data"
    const Json* marquee = S::List(result, "marqueeList");
    if (!marquee) marquee = S::List(*data, "marqueeList");
    if (marquee) {
        // Replaced only when the answer brings a list, even an empty one. Without a list the
        // entries of an earlier spin stay and can still be sent.
        _marquee.clear();
        for (const auto& m : *marquee) _marquee.push_back(DailyBonusText(m));
    }
    // Saved under the name that CheckSpinResult loads from, and kept until
    // RemoveDailyBonusSpinData takes it away.
    PlayerPrefsUtility::SaveData(_DailyBonusSpinData, kSpinDataName);
    // Stays set until the next entry answer clears it.
    _isSpin = true;
    return true;
}

// ---- the panel and the machine ----

void DailyBonusProxy::OpenPanel() {
    _OnOpenPanel.Invoke();
    if (BackGroundMusicController::IsExist()) BackGroundMusicController::Instance()->CloseFestival();
}

void DailyBonusProxy::ClosePanel() {
    _OnClosePanel.Invoke();
    if (BackGroundMusicController::IsExist()) BackGroundMusicController::Instance()->SetAudioMixer();
}

void DailyBonusProxy::GameEntry() {
    _OnPrepareGameEntry.Invoke(gameUri, _gameSpinType);
}

void DailyBonusProxy::CheckSpinResult() {
    // The loaded spin goes into the same record that a fresh one uses, so JPUpdate also works from
    // it afterwards.
    if (MiniGameEntry::LoadResult(kSpinDataName, _DailyBonusSpinData)) _ShowReconnectInfo.Invoke(_DailyBonusSpinData);
}

void DailyBonusProxy::RemoveDailyBonusSpinData() {
    // Takes both the saved name and the held record, the same pair that the load uses.
    MiniGameEntry::RemoveResult(kSpinDataName, _DailyBonusSpinData);
}

void DailyBonusProxy::PressSlotMachine(const std::string& miniGameType) {
    RaiseType(_DailyBonusRollTypes, miniGameType);
}

void DailyBonusProxy::RollTheGoldMiniGame(const Json& result) {
    // A purchase result that comes while the object is inactive is ignored entirely: its balances
    // and marquee list are not read either.
    if (!sceneObject()->activeInHierarchy()) return;
    // a result that cannot be shown rolls nothing: the machine would stop on the one held before
    if (!SetResultToData(result, "gold")) {
        Debug::LogError("DailyBonusProxy: the purchase's mini-game result cannot be shown; nothing rolls");
        return;
    }
    // Pressed after the result has been stored, so the machine has its new stops before the roll
    // begins.
    PressSlotMachine("gold");
}

void DailyBonusProxy::JPUpdate() {
    // Reports the jackpot figure of the spin held at the moment; it asks the server for nothing.
    _OnJPUpdate.Invoke(_DailyBonusSpinData.jp);
}

void DailyBonusProxy::OpenSimpleStorePremium() {
    if (SimpleStoreDownloadProxy::IsExist()) SimpleStoreDownloadProxy::Instance()->OpenSimpleStore("PREMIUM");
}

// Gives the row's position in the table, not its winId: with winIds 5, 7 and 9, a search for 7
// gives 1. The first match wins, which matters for 0, the winId that unusable rows carry. No match
// gives -1, which RewardShow takes as nothing to light.
int32_t DailyBonusProxy::GetAwardIndex(int32_t winId) const {
    for (const auto& row : _DailyBonusAwardData) {
        if (row.winId == winId) return row.Index;
    }
    return -1;
}
