/*
 * Carries the device token and the topic list between the push service, the device state and the
 * servers. The token comes in through a listener that copies it to SystemProxy and to the
 * instance, and savePushToken later reads it back and sends it. saveTopic fills the static queue,
 * which Update empties into subscriptions. Callbacks hold a Ref to the proxy and test it before
 * they touch its members, since an answer can come after the object is gone.
 */
#include "services/push/FirebaseProxy.h"

#include "foundation/core/Debug.h"
#include "foundation/state/SystemProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/services/PushMessaging.h"
#include "platform/text/Format.h"

void FirebaseProxy::Awake() {
    MonoSingleton<FirebaseProxy>::Awake();
    if (!_RpcRequester) _RpcRequester = sceneObject()->GetComponent<RpcRequester>();
    Initialize();
}

void FirebaseProxy::OnDestroy() {
    // A listener id above 0 means registered and 0 means none, so a proxy without a listener
    // removes nothing.
    if (_tokenListener > 0) platform::services::PushMessaging::Current().RemoveListener(_tokenListener);
    _tokenListener = 0;
    MonoSingleton<FirebaseProxy>::OnDestroy();
}

void FirebaseProxy::Initialize() {
    _IsInitialized = true;
    // A repeated call stops here, which keeps a single token listener per instance.
    if (_tokenListener > 0) return;
    platform::Ref<FirebaseProxy> self = this;
    // The token is kept for the next start too; it is never written to a log.
    _tokenListener = platform::services::PushMessaging::Current().AddTokenListener([self](const std::string& token) {
        if (SystemProxy::IsExist()) SystemProxy::Instance()->FireBaseToken(token);
        if (self) self->_Token = token;
    });
}

void FirebaseProxy::Update() {
    if (!_IsInitialized || _topics.empty()) return;
    std::string topic = std::move(_topics.front());
    _topics.pop_front();
    // An empty topic uses up its frame: it leaves the queue but is neither recorded nor
    // subscribed.
    if (topic.empty()) return;
    _unSubscribeTopics.push_back(topic);
    platform::services::PushMessaging::Current().Subscribe(topic);
}

std::vector<std::string> FirebaseProxy::ReadTopics(const platform::Json& answer) {
    std::vector<std::string> topics;
    if (!answer.is_object()) return topics;
    auto list = answer.find("topics");
    // A "topics" entry at the top wins. If it is there but is no array, the result is empty and
    // "data" is not tried.
    if (list == answer.end()) {
        auto data = answer.find("data");
        if (data == answer.end() || !data->is_object()) return topics;
        list = data->find("topics");
        if (list == data->end()) return topics;
    }
    if (!list->is_array()) return topics;
    for (const platform::Json& topic : *list) {
        if (topic.is_string() && !topic.get<std::string>().empty()) topics.push_back(topic.get<std::string>());
    }
    return topics;
}

void FirebaseProxy::savePushToken() {
    // Each run of the step waits for its own answer.
    _IsSavePushToken = false;
    // The device state holds the token the boot waited for.
    std::string token = SystemProxy::IsExist() ? SystemProxy::Instance()->FireBaseToken() : _Token;
    if (token.empty()) {
        _IsSavePushToken = true;
        Debug::LogError("[Log] PushToken Error Token is Null !!!!!!");
        return;
    }
    rpcPushToken(token);
}

void FirebaseProxy::rpcPushToken(const std::string& token) {
    // Without a requester no callback would come, so the flag is raised here to end the step.
    if (!_RpcRequester) {
        _IsSavePushToken = true;
        return;
    }
    platform::Ref<FirebaseProxy> self = this;
    _RpcRequester->Request(
        kPushTokenPath, platform::Json{{"pushToken", token}},
        [self](const platform::Json&) {
            if (self) self->_IsSavePushToken = true;
        },
        [self](const ErrorInfo& error) {
            Debug::LogError(platform::Format("device/pushToken Code: {0} Message{1}", error.Code, error.Message));
            if (self) self->_IsSavePushToken = true;
        });
}

void FirebaseProxy::saveTopic() {
    _IsInitEnd = false;
    if (!_RpcRequester) {
        _IsInitEnd = true;
        return;
    }
    platform::Ref<FirebaseProxy> self = this;
    _RpcRequester->Request(
        kTopicsPath, "GET", platform::Json::object(), platform::Json::object(),
        [self](const platform::Json& answer) {
            // Enqueue works on the static queue, so the topics are kept even when the proxy is
            // gone. The flag then means queued, not yet subscribed.
            for (const std::string& topic : ReadTopics(answer)) Enqueue(topic);
            if (self) self->_IsInitEnd = true;
        },
        [self](const ErrorInfo& error) {
            Debug::LogError(platform::Format("Code: {0} Message{1}", error.Code, error.Message));
            if (self) self->_IsInitEnd = true;
        });
}

void FirebaseProxy::unSubscribe() {
    for (const std::string& topic : _unSubscribeTopics) platform::services::PushMessaging::Current().Unsubscribe(topic);
}
