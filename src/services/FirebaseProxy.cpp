/*
 * Carries push tokens and topics between the platform, the stored system state and the server. The
 * platform's listener stores a token whenever one arrives, and SavePushToken later sends the
 * stored one, so the two need not happen together. Both requests follow one pattern: lower the
 * done flag, send, and raise the flag on every outcome while the proxy lives.
 */
#include "services/FirebaseProxy.h"

#include "foundation/core/Debug.h"
#include "foundation/state/SystemProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/services/PushMessaging.h"

void FirebaseProxy::Awake() {
    MonoSingleton<FirebaseProxy>::Awake();
    // A requester set beforehand wins over the one found on the object.
    if (!_requester) _requester = sceneObject()->GetComponent<RpcRequester>();
    // The platform hands the device token over when it has one; it is kept for the next start too.
    _tokenListener = platform::services::PushMessaging::Current().AddTokenListener([](const std::string& token) {
        if (!token.empty() && SystemProxy::IsExist()) SystemProxy::Instance()->FireBaseToken(token);
    });
}

std::vector<std::string> FirebaseProxy::ReadTopics(const platform::Json& answer) {
    std::vector<std::string> topics;
    if (!answer.is_object()) return topics;
    // The list sits in the answer's data, or at its top for a server that answers it bare.
    auto data = answer.find("data");
    // Both {"data":{"topics":["a","",3]}} and {"topics":["a"]} give just "a". Once "data" is an
    // object, a list at the top is no longer looked at.
    const platform::Json& holder = data != answer.end() && data->is_object() ? *data : answer;
    auto list = holder.find("topics");
    if (list == holder.end() || !list->is_array()) return topics;
    for (const platform::Json& topic : *list) {
        if (topic.is_string() && !topic.get<std::string>().empty()) topics.push_back(topic.get<std::string>());
    }
    return topics;
}

void FirebaseProxy::SavePushToken() {
    // Lowered before the request goes out, so a repeated call is waited for anew and an early
    // answer is not overwritten.
    _isSavePushToken = false;
    std::string token = SystemProxy::IsExist() ? SystemProxy::Instance()->FireBaseToken() : std::string();
    if (!_requester || token.empty()) {
        Debug::LogWarning("[FirebaseProxy] no push token to send");
        // Nothing will answer here, so the flag must be raised at once or the waiting boot would
        // hang.
        _isSavePushToken = true;
        return;
    }
    // The answer may come after the proxy is gone; the Ref then tests empty and the handlers leave
    // the flag alone.
    platform::Ref<FirebaseProxy> self = this;
    _requester->Request(
        kPushTokenPath, platform::Json{{"token", token}},
        [self](const platform::Json&) {
            if (self) self->_isSavePushToken = true;
        },
        [self](const ErrorInfo& error) {
            Debug::LogWarning("[FirebaseProxy] push token not saved: " + error.Code);
            if (self) self->_isSavePushToken = true;
        });
}

void FirebaseProxy::GetTopics() {
    _isInitEnd = false;
    if (!_requester) {
        Debug::LogWarning("[FirebaseProxy] no requester for the topics");
        _isInitEnd = true;
        return;
    }
    platform::Ref<FirebaseProxy> self = this;
    _requester->Request(
        kTopicsPath, "GET", platform::Json::object(), platform::Json::object(),
        [self](const platform::Json& answer) {
            if (!self) return;
            self->_topics = ReadTopics(answer);
            for (const std::string& topic : self->_topics) platform::services::PushMessaging::Current().Subscribe(topic);
            // Raised last, so whoever waits on the flag finds the topics filled and the
            // subscriptions asked for.
            self->_isInitEnd = true;
        },
        [self](const ErrorInfo& error) {
            Debug::LogWarning("[FirebaseProxy] push topics not received: " + error.Code);
            if (self) self->_isInitEnd = true;
        });
}
