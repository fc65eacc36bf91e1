// Canned messages: the quick emojis and short texts that players at one machine group or fish table
// throw at each other. CannedMsgContent is the picker (the basic set, then the current game's set),
// CannedMsgItem one of its buttons, CannedMsgCDTimeCtrl the send gate with its own cool-down (started on
// the client alone, before the message is passed on), CannedMsgPlayer the seat's player of a received
// message (the emoji's animation template "canned<group><key>", or the text bubble "cannedText_L" or
// "cannedText_R"), CannedMsgTextItem the bubble's text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/Events.h"
#include "hall/SimpleChatPlayerStatus.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "social/chat/CannedMsgData.h"

class EmojiSpriteParameter;
namespace platform {
class RectTransform;
}

class CannedMsgDataEvent : public Event<CannedMsgData> {};

class CannedMsgCDTimeCtrl : public platform::Component {
  public:
    static constexpr const char* kCoolDownKey = "a0731";
    int32_t _countDownTime = 5;
    IntEvent _OnTimerStartEvent;
    EmojiKeyInfoEvent _OnSendCanndeMsgEvent;
    StringEvent _OnSendMsgEvent;

    void SendEmojiMessage(const EmojiKeyInfo& info);
    void SendCannedTextMsg(const std::string& msg);
    void TimerStart();
    bool IsCountingDown() const { return _isCountingDown; }
    void IsCountingDown(bool value) { _isCountingDown = value; }

  private:
    bool PassGate();
    bool _isCountingDown = false;
};

class CannedMsgItem : public platform::Component {
  public:
    std::shared_ptr<const EmojiSpriteParameter> _parameter;
    SpriteEvent _OnSpriteEvent;
    EmojiKeyInfoEvent _OnSendCanndeMsgEvent;
    EmojiKeyInfo _keyInfo;

    void Initialize(const EmojiKeyInfo& info);
    void SendEmojiMessage() { _OnSendCanndeMsgEvent.Invoke(_keyInfo); }
    void Despawn();
};

class CannedMsgContent : public platform::Component {
  public:
    static constexpr const char* kItemTemplate = "Img_Canned_Item";
    static constexpr const char* kBasicGroup = "basic";
    std::shared_ptr<const EmojiSpriteParameter> _parameter;
    platform::Ref<platform::RectTransform> _rect;
    bool _createGameCanned = true;

    void Initialize();
    void CreateCanned(const std::string& id);
    void Despawn();

  private:
    platform::RectTransform* Area();
};

class CannedMsgTextItem : public platform::Component {
  public:
    StringEvent _OnMsgEvent;
    void Initialize(const std::string& msg) { _OnMsgEvent.Invoke(msg); }
};

class CannedMsgPlayer : public platform::Component {
  public:
    enum class eMessagePos { eLeft = 0, eRight = 1 };
    eMessagePos _eMessagePos = eMessagePos::eLeft;
    platform::Ref<platform::RectTransform> _rect;

    void PlayCannedMsg(const CannedMsgData& data);
    void CannedMessage(const EmojiKeyInfo& info);
    void CannedMessage(const std::string& name);
    void CannedTextMessage(const std::string& msg);
    void SetLeftType() { _eMessagePos = eMessagePos::eLeft; }
    void SetRightType() { _eMessagePos = eMessagePos::eRight; }
    void testcode() { CannedTextMessage("testtesttesttesttesttest"); }
    // The name of the template that the last message took ("" before any).
    const std::string& lastTemplate() const { return _lastTemplate; }

  private:
    platform::SceneObject* Spawn(const std::string& name);
    platform::RectTransform* Area();
    std::string _lastTemplate;
};
