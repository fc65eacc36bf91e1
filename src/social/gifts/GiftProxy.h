// GiftProxy: the client's model of gold gifts between players. The server holds every gift and its state
// (waiting for the receiver, accepted and waiting for the sender's confirmation code, done, cancelled,
// expired); the client keeps only the lists of the open gift page, the players gifts went to, and the
// qualification check that decides whether the player may send at all. Nothing is stored on the phone.
//
//   if (GiftProxy::Instance()->CheckGiftQualifications()) ...;   // raises _OnShowLayout, or the refusal
//   GiftProxy::Instance()->UpdateLastSendTime("17", answerTime);  // true: a new code may be asked for
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"

namespace platform {
class SceneObject;
}

// Which conditions stop the player from sending: each flag is true when its condition blocks.
struct GiftQualifications {
    bool lv = true;       // level too low
    bool frozen = true;   // account frozen
    bool tel = true;      // phone condition not met
    bool vip = true;      // VIP level too low
    bool tel24ok = true;  // the 24-hour phone condition not met
};
class GiftQualificationsEvent : public Event<GiftQualifications> {};

class GiftProxy : public MonoSingleton<GiftProxy> {
  public:
    // One gift record: a pending gift (the message list) or a finished one (the log).
    struct GiftMessageData {
        enum class LOGTYPE : int32_t { eMessageLog = 0, eGiftLog = 1 };
        int32_t index = 0;  // position in the list when parsed; rows alternate their background by it
        int32_t id = 0;     // the gift's id on the server (pending records only)
        std::string nickname;
        std::string uid;
        std::string avatar;  // no answer fills it
        double gold = 0;
        std::string type;  // "send" or "receive"
        std::string serial;
        int64_t time = 0;
        int64_t createDate = 0;  // Unix seconds
        std::string status;      // "0" .. "5"
        int64_t snsLastSendTime = -1;  // Unix seconds of the last code sending; -1 when none
        int32_t snsSecCount = 0;
        LOGTYPE logtype = LOGTYPE::eMessageLog;
    };
    struct GiftUsedPlayer {
        std::string uid;
        std::string nickname;
        int64_t time = 0;  // Unix seconds of the last gift
    };
    struct GiftPlayerData {
        std::string uid;
        std::string nickname;
        std::string avatar;
    };
    struct GiftGoldData {
        int32_t vip = 0;
        int32_t needToReserve = 0;  // no answer fills it
        int64_t quotaToday = 0;     // the gold the sender may still give today
    };

    // ---- fields ----
    int64_t _giftLeastGold = 20000;
    static constexpr int32_t MESSAGE_SEND_CD_TIME = 180;  // seconds between two code sendings of one gift
    std::vector<GiftUsedPlayer> _giftUsedPlayer;
    std::vector<GiftMessageData> _giftMessageData;  // the pending list or the log, whichever came last
    std::vector<platform::Ref<platform::SceneObject>> _GameObjPage;  // 1: the pending page, 2: the log page
    Event<> _OnShowLayout;
    Event<> _OnButtonClick;
    Event<> _OnButtonClose;
    Event<> _OnMessagePageUpdate;
    Event<> _OnLogPageUpdate;
    IntEvent _OnSetWaitSec;
    Event<> _OnCanResend;
    GiftQualificationsEvent _OnGiftQualificationsEvent;

    // ---- the lists ----
    int64_t GiftLeastGold() const { return _giftLeastGold; }
    const std::vector<GiftUsedPlayer>& GiftUsedPlayerList() const { return _giftUsedPlayer; }
    const std::vector<GiftMessageData>& GiftMessageDataList() const { return _giftMessageData; }
    void ClearGiftUsedPlayer() { _giftUsedPlayer.clear(); }
    void ClearGiftMessageList() { _giftMessageData.clear(); }
    void AddGiftUsedPlayer(GiftUsedPlayer record) { _giftUsedPlayer.push_back(std::move(record)); }
    void AddGiftMessageData(GiftMessageData record) { _giftMessageData.push_back(std::move(record)); }
    void RemoveGiftMessageData(const std::string& uid);

    // ---- checks ----
    // True when the player may send; a refusal raises _OnGiftQualificationsEvent with the reasons.
    bool CheckSelfQualifications();
    // The same check; a pass also raises _OnShowLayout.
    bool CheckGiftQualifications();
    // Records the code sending time of gift `id`; true when a new code may be asked for now (raises
    // _OnCanResend), else raises the seconds to wait on _OnSetWaitSec.
    bool UpdateLastSendTime(const std::string& id, int64_t snsLastSendTime);

    // ---- pages ----
    void CheckPageOpen();
    void ButtonClickOpen() { _OnButtonClick.Invoke(); }
    void ButtonClickClose() { _OnButtonClose.Invoke(); }

    // ---- developer fillers ----
    void AddGiftMessageFakeData();
    void AddGiftLogeFakeData();
};
