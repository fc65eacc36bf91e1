/*
 * Turns gift data into events for the screens to show, and turns what the player types into
 * checked values that leave as events. The lists and the least gold are read from GiftProxy, the
 * fee percentage and VIP level from PlayerProxy; a missing proxy counts as an empty list or gives
 * a default. No request is sent from here. The transfer panel shows data handed to it earlier, so
 * its setters must run before SetUIData. A list row copies its record in SetData, and its later
 * actions work from that copy.
 */
#include "social/gifts/GiftScreens.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/UTC.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"
#include "platform/ui/InputField.h"

namespace {

// Without a window manager the message is dropped, but the caller still refuses the input.
void GiftScreenAlert(const std::string& text) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Alert(text);
}

std::string GiftScreenText(const char* key) {
    return MultilanguageManager::GetMultiLanguageData(key);
}

// An amount typed as digits; none for anything else (signs, fractions, letters, more than 64 bits).
std::optional<int64_t> GiftScreenAmount(const std::string& text) {
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    // from_chars stops at the first foreign character and reports overflow in ec. "12a" therefore
    // reads as 12 with end left on the 'a', and only the comparison with the end of the text
    // refuses it.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// A missing proxy counts as empty, so a page shows its "none" text rather than stale rows. The
// gift page and the pending list share this test because both look at the same record list.
bool GiftScreenEmpty() {
    return !GiftProxy::IsExist() || GiftProxy::Instance()->GiftMessageDataList().empty();
}

// The row of `index` under `root`: the kept one, or a new one from the builder.
platform::SceneObject* GiftScreenRow(platform::SceneObject& root, const GiftRowBuilder& builder, int32_t index) {
    // Rows are found again by name, "Row0", "Row1" and so on, so a builder has to name its row
    // this way or the next rebuild will ask for another one. Null comes back when there is neither
    // a kept row nor a builder.
    if (platform::Transform* kept = root.transform()->Find("Row" + std::to_string(index))) return kept->sceneObject();
    return builder ? builder(root, index) : nullptr;
}

// Hiding comes first in a rebuild: when the list shrinks from five records to three, rows 3 and 4
// are not refilled and must stay out of sight.
void GiftScreenHideRows(platform::SceneObject& root) {
    for (int i = 0; i < root.childCount(); ++i) root.child(i)->SetActive(false);
}

}  // namespace

// ---- the refusal alert ----

void GiftAlert::Initialize(const GiftQualifications& data) {
    // The lv, frozen, tel and vip flags mark a condition that failed, so they are inverted here: a
    // level below the least sends false to _OnLevel.
    _OnShowAlert.Invoke(true);
    _OnVip.Invoke(!data.vip);
    _OnLevel.Invoke(!data.lv);
    _OnFrozen.Invoke(!data.frozen);
    _OnTel.Invoke(!data.tel);
    _OnTel24hr.Invoke(data.tel24ok);
}

void GiftGiftPanel::CheckIsDataEmpty() {
    if (GiftScreenEmpty())
        _OnDataIsEmpty.Invoke();
    else
        _OnDataNotEmpty.Invoke();
}

// ---- the receiver box ----

void GiftPanel::SendRequest() {
    const std::string nickname = _inputField ? _inputField->text() : std::string();
    if (nickname.empty()) {
        GiftScreenAlert(GiftScreenText(_MultiLanguageKeyEmptyInput.c_str()));
        return;
    }
    _OnSelectPlayerName.Invoke(nickname);
}

// ---- the transfer panel ----

std::string GiftPlayerPanel::AmountText() const {
    // No input field reads as empty text, so the checks below stop at their empty-entry alert.
    return _inputField ? _inputField->text() : std::string();
}

void GiftPlayerPanel::AmountText(const std::string& text) {
    if (_inputField) _inputField->setText(text);
}

void GiftPlayerPanel::SetUIData() {
    _OnMyAvatar.Invoke(_mySelfData.avatar);
    _OnMyName.Invoke(_mySelfData.nickname);
    _OnMyID.Invoke(_mySelfData.uid);
    _OnTargetAvatar.Invoke(_targetSelfData.avatar);
    _OnTargetName.Invoke(_targetSelfData.nickname);
    _OnTargetID.Invoke(_targetSelfData.uid);
    SetGoldData();
}

// Separate from SetUIData so that the reserve and quota can be shown again without touching names
// and avatars. It shows the _goldData last set through GoldData.
void GiftPlayerPanel::SetGoldData() {
    _OnNeedReserve.Invoke(_goldData.needToReserve);
    _OnQuota.Invoke(_goldData.quotaToday);
}

int64_t GiftPlayerPanel::FeeOf(const std::string& amount, int32_t percent) {
    const std::optional<int64_t> value = GiftScreenAmount(amount);
    if (!value || percent <= 0) return 0;
    // amount × percent is exact in double up to 2^53; one division, rounded up (3 % of 20001 is 601)
    // (a fee past 64 bits, of a percent above 100, is none)
    return AnswerValue::Whole(std::ceil(static_cast<double>(*value) * percent / 100.0)).value_or(0);
}

// Without a PlayerProxy the percentage is 0, and FeeOf then gives a fee of 0.
void GiftPlayerPanel::SetFee(const std::string& value) {
    const int32_t percent = PlayerProxy::IsExist() ? PlayerProxy::Instance()->CurGiftFee() : 0;
    _OnFee.Invoke(FeeOf(value, percent));
}

// Tests the entry in a fixed order: empty, above the quota, below the least gold. A refused entry
// that isn't empty is also rewritten, to "0" over the quota or to the least gold otherwise, so the
// player sees a corrected field beside the alert.
bool GiftPlayerPanel::CheckGiftProcessing() {
    const std::string text = AmountText();
    if (text.empty()) {
        GiftScreenAlert(GiftScreenText("a089"));
        return false;
    }
    const std::optional<int64_t> amount = GiftScreenAmount(text);
    const int32_t vip = PlayerProxy::IsExist() ? PlayerProxy::Instance()->Vip() : 0;
    // digits beyond 64 bits are above any quota; VIP 6 has no day quota on this screen
    const bool digits = text.find_first_not_of("0123456789") == std::string::npos;
    // An unreadable entry is split here: twenty nines are all digits and count as over the quota,
    // while "12a" does not and goes on to be replaced by the least gold.
    const bool aboveQuota = amount ? *amount > _goldData.quotaToday : digits;
    if (vip != 6 && aboveQuota) {
        AmountText("0");
        GiftScreenAlert(GiftScreenText("giftQuotaOver"));
        return false;
    }
    const int64_t least = GiftProxy::IsExist() ? GiftProxy::Instance()->GiftLeastGold() : 20000;
    // VIP 6 skips the quota only; this lower bound holds for that level too.
    if (amount && *amount >= least) return true;
    AmountText(std::to_string(least));
    GiftScreenAlert(platform::Format(GiftScreenText("a0811"), least));
    return false;
}

void GiftPlayerPanel::DoGiftCheck() {
    // The field can be read again because a passing check leaves its text untouched.
    if (CheckGiftProcessing()) _OnGiftCheck.Invoke(GiftScreenAmount(AmountText()).value_or(0));
}

bool GiftPlayerPanel::CheckProcessing() {
    const std::string text = AmountText();
    if (text.empty()) {
        GiftScreenAlert(GiftScreenText("nicknameErrEmpty"));
        return false;
    }
    // The limit counts characters, not value. Nineteen nines pass it and still exceed 64 bits,
    // which is why SendRequest parses the text once more.
    if (text.size() >= 20) {
        GiftScreenAlert(GiftScreenText("a076"));
        return false;
    }
    return true;
}

void GiftPlayerPanel::SendRequest() {
    if (!CheckProcessing()) return;
    const std::string text = AmountText();
    // The fee is raised before the text is parsed, so an unreadable entry shows a fee of 0 and
    // then sends nothing.
    SetFee(text);
    // only a checked amount goes out: digits, and not below the least gold
    const std::optional<int64_t> amount = GiftScreenAmount(text);
    if (!amount) return;
    _OnGiftSend.Invoke(_targetSelfData.uid, *amount);
}

// ---- the used-player list ----

void GiftPlayerItem::SetData(const GiftProxy::GiftUsedPlayer& data) {
    SetName(data.nickname);
    SetID(data.uid);
    SetDate(data.time);
}

void GiftPlayerItem::SetName(const std::string& name) {
    _NickName = name;
    _OnName.Invoke(name);
}

void GiftPlayerItem::SetID(const std::string& id) {
    _ID = id;
    _OnID.Invoke(id);
}

void GiftPlayerItem::SetDate(int64_t time) {
    _OnDate.Invoke(UTC::GetDate(time, "{0:yyyy/MM/dd HH:mm}"));
}

// Raises the name and id kept by SetName and SetID, so SetData has to have filled the row before
// it can be picked.
void GiftPlayerItem::SelectItem() {
    _OnClickName.Invoke(_NickName);
    _OnClickID.Invoke(_ID);
}

void GiftSendPlayerListPanel::CheckIsDataEmpty() {
    if (!GiftProxy::IsExist() || GiftProxy::Instance()->GiftUsedPlayerList().empty())
        _OnDataIsEmpty.Invoke();
    else
        _OnDataNotEmpty.Invoke();
}

void GiftSendPlayerListPanel::CreateItem() {
    if (!_root || !GiftProxy::IsExist()) return;
    GiftScreenHideRows(*_root);
    const auto& list = GiftProxy::Instance()->GiftUsedPlayerList();
    for (size_t i = 0; i < list.size(); ++i) {
        platform::SceneObject* row = GiftScreenRow(*_root, _rowBuilder, static_cast<int32_t>(i));
        // Without a row the loop ends, and the remaining records stay unshown until the next
        // rebuild.
        if (!row) break;
        row->SetActive(true);
        if (auto* item = row->GetComponent<GiftPlayerItem>()) item->SetData(list[i]);
    }
}

// ---- the pending list and the log ----

void GiftMessageItem::SetData(const GiftProxy::GiftMessageData& data) {
    if (data.index % 2 != 0)
        _OnBGOdd.Invoke();
    else
        _OnBGEven.Invoke();
    // The whole record is kept because CodeRequest and CodePanelOpen later read the nickname, uid
    // and last code time from it.
    _giftMessageData = data;
    _OnName.Invoke(data.nickname);
    _uid = data.uid;
    _OnUID.Invoke(_uid);
    _ID = std::to_string(data.id);
    _OnID.Invoke(_ID);
    if (data.logtype == GiftProxy::GiftMessageData::LOGTYPE::eGiftLog)
        _OnTimeString.Invoke(UTC::GetDate(data.createDate, "{0:yyyy/MM/dd HH:mm}"));
    else
        _OnTime.Invoke(AnswerValueHeld<int32_t>(data.time));
    _OnGold.Invoke(data.gold);
    _Serial = data.serial;
    _OnSerial.Invoke(_Serial);

    // The type picks the icon, and the status decides between button and wait: a sender can act at
    // "1" or "2", a receiver at "0". A type other than these two raises neither.
    if (data.type == "send") {
        _OnIsSenderIcon.Invoke();
        if (data.status == "1" || data.status == "2")
            _OnIsSenderBtn.Invoke();
        else
            _OnIsWait.Invoke();
    } else if (data.type == "receive") {
        _OnIsReceiverIcon.Invoke();
        if (data.status == "0")
            _OnIsReceiverBtn.Invoke();
        else
            _OnIsWait.Invoke();
    }
    // The outcome is judged apart from the type, so a received gift at status "3" raises both the
    // wait and the success event.
    if (data.status == "3") _OnSendSuccess.Invoke();
    if (data.status == "4" || data.status == "5") _OnSendFail.Invoke();
}

void GiftMessageItem::GetData(int32_t index) {
    // Blanked before the checks, so an index without a record does not leave the former gift's
    // data in _giftMessageData.
    _giftMessageData = GiftProxy::GiftMessageData{};
    if (!GiftProxy::IsExist()) return;
    const auto& list = GiftProxy::Instance()->GiftMessageDataList();
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
    for (const auto& record : list)
        if (record.index == index) {
            sceneObject()->SetActive(true);
            SetData(record);
            return;
        }
}

void GiftMessageItem::CodeRequest() {
    _OnCodeRequest.Invoke(_ID);
    _OnTmpName.Invoke(_giftMessageData.nickname);
    _OnTmpUID.Invoke(_giftMessageData.uid);
}

// Opens the code panel and asks for a code at once if the proxy allows it. With no code sent yet
// (-1) the request goes out; 179 seconds after the last one only the panel opens, and the proxy
// announces the remaining second.
void GiftMessageItem::CodePanelOpen() {
    _OnTransfer.Invoke(_ID);
    _OnTmpName.Invoke(_giftMessageData.nickname);
    _OnTmpUID.Invoke(_giftMessageData.uid);
    if (GiftProxy::IsExist() && GiftProxy::Instance()->UpdateLastSendTime(_ID, _giftMessageData.snsLastSendTime))
        CodeRequest();
}

void GiftMessagePanel::CodeConfirm() {
    // The argument order is that of GiftRequest::GiftCodeConfirm: id, code, target name, target
    // index. All are strings, so a swap would still compile.
    _OnCodeConfirm.Invoke(_curTransID, _inputField ? _inputField->text() : std::string(), _targetTmpName,
                          _targetTmpIndex);
}

void GiftMessagePanel::CheckIsDataEmpty() {
    if (GiftScreenEmpty())
        _OnDataIsEmpty.Invoke();
    else
        _OnDataNotEmpty.Invoke();
}

void GiftMessagePanel::CreateItem() {
    if (!_root || !GiftProxy::IsExist()) return;
    GiftScreenHideRows(*_root);
    const auto& list = GiftProxy::Instance()->GiftMessageDataList();
    for (size_t i = 0; i < list.size(); ++i) {
        platform::SceneObject* row = GiftScreenRow(*_root, _rowBuilder, static_cast<int32_t>(i));
        if (!row) break;
        row->SetActive(true);
        if (auto* item = row->GetComponent<GiftMessageItem>()) item->SetData(list[i]);
    }
}
