// The lobby chat's channels and its preview. ChatRoomChannelsChartParameter maps a device language code
// to a channel code (the last matching row wins, else the default channel). ChannelsProxy lists one
// ChannelsItem per channel of the log-in and switches the chat to the chosen one. ChatRoomLiteProxy, the
// preview, shows the last text messages of other players, at most _maxMessage lines. Buttons and lines
// are copies of the registered templates "Btn_Language_Sample" and "ChatRoomLiteMessageSample".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "social/chat/ChatRoomData.h"

namespace platform {
class RectTransform;
}

class ChatRoomChannelsChartData {
  public:
    std::string channel;
    std::vector<std::string> languageCode;
};

class ChatRoomChannelsChartParameter {
  public:
    std::vector<ChatRoomChannelsChartData> _chatRoomChannelsChartParameter;
    std::string _defaultChannle;

    std::string GetChannelKey(const std::string& langCode) const;
    // The lobby's chart: "en" for English and by default, "tw" for the Chinese codes.
    static const ChatRoomChannelsChartParameter& Lobby();
};

enum class eChannels { eSelf = 0, eOther = 1 };

class ChannelsEvent {
  public:
    eChannels Status = eChannels::eOther;
    std::shared_ptr<Event<>> OnEvent = std::make_shared<Event<>>();
};

class ChannelsItem : public platform::Component {
  public:
    std::string _channel;
    StringEvent _OnLanguageEvent;
    StringEvent _OnClick;
    std::vector<ChannelsEvent> _OnStateEvents;

    eChannels Channels() const { return _status; }
    void Channels(eChannels status);
    void Initialize(const std::string& channel);
    void ClickChange() { _OnClick.Invoke(_channel); }
    void Despawn();

  private:
    eChannels _status = eChannels::eOther;
    const ChannelsEvent* _OnCurrentStatus = nullptr;
};

class ChannelsProxy : public platform::Component {
  public:
    static constexpr const char* kButtonTemplate = "Btn_Language_Sample";

    platform::Ref<platform::RectTransform> _rect;
    BoolEvent _OnLayoutEvent;
    StringEvent _OnChangeChannel;

    platform::RectTransform* Rect() const { return _rect.get(); }
    void OpenChannels();
    void Close();
    void ClickChange(const std::string& lan);
    void Despawn();
};

class ChatRoomLiteMessageItem : public platform::Component {
  public:
    StringEvent _OnNickNameEvent;
    StringEvent _OnMessageEvent;

    void Initialize(const ChatRoomData& chatRoomData);
    void Despawn();
};

class ChatRoomLiteProxy : public platform::Component {
  public:
    static constexpr const char* kLineTemplate = "ChatRoomLiteMessageSample";

    platform::Ref<platform::RectTransform> _rect;
    int32_t _maxMessage = 2;

    platform::RectTransform* Rect() const { return _rect.get(); }
    void ShowChatLite(const ChatRoomData& chatRoomData);
    // The lines on show, oldest first.
    std::vector<ChatRoomLiteMessageItem*> Lines() const;
};

// A copy of the registered template `name` under `parent`; null (and an error in the log) when there is
// no such template.
platform::SceneObject* SpawnSocialTemplate(const std::string& name, platform::Transform* parent);
// Takes a spawned row away: it is hidden and renamed at once (so that a path finds only the rows that
// stay), and destroyed at the end of the frame.
void SocialDespawn(platform::SceneObject& row);
