/*
 * Builds the JSON body from a send record, posts it through the caller's requester and turns
 * errors into prompts.
 */
#include "social/chat/ChatSend.h"

#include "content/I18n.h"
#include "foundation/dialogs/WindowManager.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"

using platform::Json;

namespace ChatSend {

Json Body(const CahtRoomSendMessage& record) {
    Json body = Json::object();
    body["uid"] = record.uid.empty() ? Json() : Json(record.uid);
    body["class1"] = record.class1;
    body["topicId"] = record.topicId;
    body["message"] = record.message;
    body["type"] = record.type;
    return body;
}

void Prompt(const std::string& text) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(text);
}

bool Send(RpcRequester* requester, const CahtRoomSendMessage& record, bool isCountingDown,
          std::function<void()> success) {
    // The order of the tests decides what the player sees: an empty message is dropped before the
    // cool-down prompt can show, and the prompt shows even when there is no requester.
    if (record.message.empty()) return false;
    if (isCountingDown) {
        Prompt(Mgl::I18n::Instance().__("chatTooFast"));
        return false;
    }
    if (!requester) return false;
    // True here means that the request was taken on, not that it succeeded; the outcome arrives
    // later through one of the callbacks.
    return requester->Request(
        kSendPath, "POST", Body(record), Json(),
        [success = std::move(success)](const Json&) {
            if (success) success();
        },
        [](const ErrorInfo& error) { Prompt(error.Message); });
}

std::string OnlyText(const Json& entry, const char* key) {
    if (!entry.is_object()) return {};
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace ChatSend
