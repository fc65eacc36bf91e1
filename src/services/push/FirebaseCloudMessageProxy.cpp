/*
 * Turns push messages into typed events for invitations and present notices. Awake registers a
 * listener whose handle stays in _listener until OnDestroy removes it. OnMessageReceived collects
 * the message, parses the JSON text of its "event" entry and chooses the event by "type"; text
 * that is not a JSON object, or has a missing or unknown type, raises none.
 */
#include "services/push/FirebaseCloudMessageProxy.h"

#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "platform/data/JsonText.h"

void FirebaseCloudMessageProxy::Awake() {
    MonoSingleton<FirebaseCloudMessageProxy>::Awake();
    // The callback holds a Ref instead of a bare this, so it can test that the object still exists
    // before calling it.
    platform::Ref<FirebaseCloudMessageProxy> self = this;
    _listener = platform::services::PushMessaging::Current().AddMessageListener(
        [self](const platform::services::CloudMessage& message) {
            if (self) self->OnMessageReceived(message);
        });
}

void FirebaseCloudMessageProxy::OnDestroy() {
    MonoSingleton<FirebaseCloudMessageProxy>::OnDestroy();
    if (_listener > 0) platform::services::PushMessaging::Current().RemoveListener(_listener);
    _listener = 0;
}

void FirebaseCloudMessageProxy::OnMessageReceived(const platform::services::CloudMessage& message) {
    CloudMessageData data;
    if (message.hasNotification) {
        data.title = message.title;
        data.body = message.body;
    }
    if (!message.data.empty()) {
        if (const std::string* event = message.Data("event")) {
            data.eventStr = *event;
        } else {
            Debug::LogError("[Log] FirebaseCloudMessageProxy OnMessageReceived not have 'event' key");
        }
    }
    platform::Json decoded;
    // Arrays and bare values are valid JSON too, but the lookups by key below need an object.
    if (!platform::TryParseJson(data.eventStr, decoded) || !decoded.is_object()) return;
    // Reads a field as text whatever its type: a missing or null one gives an empty string, and
    // the number 12 gives "12".
    auto field = [](const platform::Json& payload, const char* key) {
        auto it = payload.find(key);
        if (it == payload.end() || it->is_null()) return std::string();
        return it->is_string() ? it->get<std::string>() : it->dump();
    };
    auto typeIt = decoded.find("type");
    if (typeIt == decoded.end() || !typeIt->is_string()) return;
    const std::string type = typeIt->get<std::string>();
    auto payloadIt = decoded.find("data");
    // A missing or non-object "data" becomes an empty object, so the event is still raised, with
    // empty fields.
    const platform::Json payload =
        payloadIt != decoded.end() && payloadIt->is_object() ? *payloadIt : platform::Json::object();
    if (type == "invite") {
        CloudMessageInvite invite;
        invite.gameType = field(payload, "gameType");
        invite.number = field(payload, "number");
        invite.room = field(payload, "room");
        invite.gameId = field(payload, "gameId");
        invite.groupId = field(payload, "groupId");
        invite.message = field(payload, "message");
        _OnCloudMessageInviteEvent.Invoke(invite);
    } else if (type == "sendPresent") {
        CloudMessageSendPresent present;
        present.message = field(payload, "message");
        _OnCloudMessageSendPresentEvent.Invoke(present);
    }
}
