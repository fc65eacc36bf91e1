// Emoji messages: every chat window's emoji picker. EmojiMessageProxy keeps the conversation that opened
// the picker, fetches the emoji categories the player owns ("/api/texture/list") and sends a tapped emoji
// as a message of type "2" ("<group or category id>_<key>"); it keeps the seven often-used emojis, newest
// first, in the player's stored record "ChatEmoji". EmojiContent fills the picker's three areas (often
// used, the free group of the emoji table, the owned ones); EmojiSpriteElement is one emoji button.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "social/EmojiOften.h"
#include "social/chat/ChatRoomData.h"
#include "social/chat/ChatTables.h"

class RpcRequester;

namespace platform {
class RectTransform;
class Sprite;
}  // namespace platform

// The chat's emoji key (the machine group's emoji key of the hall is another record of this name).
namespace SocialChat {
struct EmojiKeyInfo {
    std::string Index;  // the group's or category's id
    std::string Key;    // the emoji's key inside it
    std::string type;   // the category's kind ("exclusive" shows the limit mark)
};
class EmojiKeyInfoEvent : public Event<EmojiKeyInfo> {};
}  // namespace SocialChat

struct EmojiTextureInfo {
    std::string id;
    std::string categoryId;
    std::string type;
    int32_t stars = 0;
    int32_t amount = 0;  // 0: not owned
};

struct EmojiData {
    std::string id;
    std::string title;
    std::vector<EmojiTextureInfo> listTextureInfo;
};

struct EmojiMain {
    std::vector<EmojiData> listCategory;
    std::vector<EmojiOften> listEmojiOften;
};

class EmojiMainEvent : public Event<EmojiMain> {};
class EmojiDataEvent : public Event<EmojiData> {};
class EmojiTextureInfoEvent : public Event<EmojiTextureInfo> {};
class EmojiOftenEvent : public Event<EmojiOften> {};

class EmojiMessageProxy : public MonoSingleton<EmojiMessageProxy> {
  public:
    static constexpr const char* kListPath = "/api/texture/list";
    static constexpr size_t kOftenCount = 7;

    Event<> _OnStartTimer;
    platform::Ref<RpcRequester> _RpcRequester;
    BoolEvent _OnShowUIEvent;
    EmojiMainEvent _OnCreateEvent;

    // The conversation to send to; the emoji list is fetched.
    void Initialize(const CahtRoomSendMessage& record);
    void rpcGetEmojiList();
    // Takes a list answer.
    void ReadListAnswer(const platform::Json& answer);
    void SendEmojiMessage(const SocialChat::EmojiKeyInfo& info);
    bool rpcSendMessage(const CahtRoomSendMessage& record);
    void AddOftenEmoji(const EmojiOften& often);
    // Loads the often-used list from the player's record (also when the proxy starts).
    void LoadOften();

    const CahtRoomSendMessage& ChatRoomSendMessage() const { return _ChatRoomSendMessage; }
    void ChatRoomSendMessage(const CahtRoomSendMessage& record) { _ChatRoomSendMessage = record; }
    void message(const std::string& value) { _ChatRoomSendMessage.message = value; }
    bool IsCountingDown() const { return _isCountingDown; }
    void IsCountingDown(bool value) { _isCountingDown = value; }
    const std::vector<EmojiOften>& emojiOften() const { return _emojiOften; }
    const EmojiMain& emojiMain() const { return _emojiMain; }

  protected:
    void Start() override { LoadOften(); }

  private:
    CahtRoomSendMessage _ChatRoomSendMessage;
    bool _isCountingDown = false;
    EmojiMain _emojiMain;
    std::vector<EmojiOften> _emojiOften;
};

class EmojiContent : public platform::Component {
  public:
    static constexpr const char* kItemTemplate = "Img_Emoji_Item";

    std::shared_ptr<const EmojiSpriteParameter> _parameter;
    platform::Ref<platform::RectTransform> _oftenRect, _freeEmojiRect, _rect;
    BoolEvent _OnMessageTipEvent;
    // The binding of each filled button (the scene's).
    std::function<void(class EmojiSpriteElement&)> _OnItemMade;

    void Initialize(const EmojiMain& main);
    void InitOftenEmoji();
    void InitFreeEmoji();
    void InitializeEmoji();
    void CreateEmojiItem(const std::string& index, const std::string& key, const std::string& type,
                         platform::RectTransform* area);
    void Despawn();

  private:
    EmojiMain _emojiMain;
};

class EmojiSpriteElement : public platform::Component {
  public:
    std::shared_ptr<const EmojiSpriteParameter> _parameter;
    SpriteEvent _OnEmojiSpriteEvent;
    BoolEvent _OnLimitEvent;
    EmojiOftenEvent _OnOftenEvent;
    SocialChat::EmojiKeyInfoEvent _OnSendEmojiEvent;

    void Initialize(const SocialChat::EmojiKeyInfo& info);
    void SendEmoji();
    void Despawn();
    const SocialChat::EmojiKeyInfo& emojiInfo() const { return _emojiInfo; }

  private:
    SocialChat::EmojiKeyInfo _emojiInfo;
};
