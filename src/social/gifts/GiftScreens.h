// The gift screens' components: the refusal alert, the receiver box (nickname entry), the transfer panel
// (sender and receiver, amount, fee, day quota), the list of players gifts went to, the pending-gift list
// with its rows and code panel, and the log. Each turns the player's input into the value that an
// operation of GiftRequest takes and raises it; the scene connects those events to the operations.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "social/gifts/GiftProxy.h"

namespace platform {
class InputField;
class SceneObject;
}  // namespace platform

class GiftAlert : public platform::Component {
  public:
    BoolEvent _OnShowAlert;
    BoolEvent _OnVip;
    BoolEvent _OnLevel;
    BoolEvent _OnFrozen;
    BoolEvent _OnTel;
    BoolEvent _OnTel24hr;

    void Initialize(const GiftQualifications& data);
};

// Whether the proxy's record list is empty, for the pages that show either the rows or a "none" text.
class GiftGiftPanel : public platform::Component {
  public:
    Event<> _OnDataIsEmpty;
    Event<> _OnDataNotEmpty;
    void CheckIsDataEmpty();
};

class GiftPanel : public platform::Component {
  public:
    platform::Ref<platform::InputField> _inputField;  // the receiver's nickname
    StringEvent _OnSelectPlayerName;
    StringEvent _OnVip;       // no code raises it
    IntEvent _OnNeedReserve;  // no code raises it
    IntEvent _OnQuota;        // no code raises it
    GiftProxy::GiftGoldData _data;
    std::string _MultiLanguageKeyEmptyInput = "a080";

    GiftProxy::GiftGoldData& GoldDatac() { return _data; }
    void GoldDatac(const GiftProxy::GiftGoldData& value) { _data = value; }
    void SendRequest();
    void SetGoldData() {}
};

class GiftPlayerPanel : public platform::Component {
  public:
    GiftProxy::GiftPlayerData _mySelfData;
    GiftProxy::GiftPlayerData _targetSelfData;
    GiftProxy::GiftGoldData _goldData;
    platform::Ref<platform::InputField> _inputField;  // the amount
    LongEvent _OnGiftCheck;                           // the checked amount
    Event<std::string, int64_t> _OnGiftSend;          // the receiver's uid and the amount
    StringEvent _OnMyAvatar, _OnMyName, _OnMyID;
    StringEvent _OnTargetAvatar, _OnTargetName, _OnTargetID;
    StringEvent _OnVip;  // never raised
    IntEvent _OnNeedReserve;
    LongEvent _OnFee;
    LongEvent _OnQuota;

    void MyPlayerData(const GiftProxy::GiftPlayerData& data) { _mySelfData = data; }
    void TargetPlayerData(const GiftProxy::GiftPlayerData& data) { _targetSelfData = data; }
    void GoldData(const GiftProxy::GiftGoldData& data) { _goldData = data; }
    void SetUIData();
    void SetGoldData();
    void SetFee(const std::string& value);
    // The fee of an amount at a percentage: the amount times the percentage, rounded up, in double.
    static int64_t FeeOf(const std::string& amount, int32_t percent);
    bool CheckGiftProcessing();
    void DoGiftCheck();
    bool CheckProcessing();
    void SendRequest();

  private:
    std::string AmountText() const;
    void AmountText(const std::string& text);
};

class GiftPlayerItem : public platform::Component {
  public:
    std::string _NickName;
    std::string _ID;
    StringEvent _OnName, _OnID, _OnDate, _OnClickName, _OnClickID;

    void SetData(const GiftProxy::GiftUsedPlayer& data);
    void SetName(const std::string& name);
    void SetID(const std::string& id);
    void SetDate(int64_t time);
    void SelectItem();
};

// The rows under a list's root are made by the scene's builder and kept for reuse: a rebuild hides
// every row, then fills one per record in order.
using GiftRowBuilder = std::function<platform::SceneObject*(platform::SceneObject& root, int32_t index)>;

class GiftSendPlayerListPanel : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> _root;
    GiftRowBuilder _rowBuilder;
    Event<> _OnDataIsEmpty;
    Event<> _OnDataNotEmpty;
    void CheckIsDataEmpty();
    void CreateItem();
};

class GiftMessageItem : public platform::Component {
  public:
    std::string _uid;
    std::string _Serial;
    std::string _ID;
    std::string _format = "{0:D2}/{1:D2}/{2:D2} {3:D2}:{4:D2}";
    GiftProxy::GiftMessageData _giftMessageData;
    StringEvent _OnName, _OnUID, _OnID, _OnTimeString, _OnSerial, _OnAcceptRequest, _OnCancelRequest,
        _OnCodeRequest, _OnKeepID, _OnTmpName, _OnTmpUID, _OnOpenProfileEvent, _OnTransfer;
    IntEvent _OnTime;
    DoubleEvent _OnGold;
    Event<> _OnIsSenderIcon, _OnIsReceiverIcon, _OnIsSenderBtn, _OnIsReceiverBtn, _OnIsWait, _OnSendSuccess,
        _OnSendFail, _OnBGEven, _OnBGOdd;

    void SetData(const GiftProxy::GiftMessageData& data);
    void GetData(int32_t index);
    void AcceptRequest() { _OnAcceptRequest.Invoke(_ID); }
    void CancelRequest() { _OnCancelRequest.Invoke(_ID); }
    void SelectItemID() { _OnKeepID.Invoke(_ID); }
    void OpenOtherPlayerProfile() { _OnOpenProfileEvent.Invoke(_uid); }
    void CodeRequest();
    void CodePanelOpen();
};

class GiftMessagePanel : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> _root;
    GiftRowBuilder _rowBuilder;
    platform::Ref<platform::InputField> _inputField;  // the code
    std::string _curTransID;
    std::string _targetTmpIndex;
    std::string _targetTmpName;
    StringStringStringStringEvent _OnCodeConfirm;
    StringEvent _OnCodeRequestAgain;
    Event<> _OnDataIsEmpty;
    Event<> _OnDataNotEmpty;

    void CurTransID(const std::string& v) { _curTransID = v; }
    void TargetTmpName(const std::string& v) { _targetTmpName = v; }
    void TargetTmpIndex(const std::string& v) { _targetTmpIndex = v; }
    void CodeConfirm();
    void CodeRequireAgain() { _OnCodeRequestAgain.Invoke(_curTransID); }
    void CheckIsDataEmpty();
    void CreateItem();
};
