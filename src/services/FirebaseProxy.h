// FirebaseProxy: the push service as the boot uses it. It sends the device's push token to the server
// and subscribes the push topics the server lists for the player; each step reports itself done through
// a flag the boot waits on. A failed request is logged and still reports the step done, so the boot goes
// on without push messages rather than waiting for good.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;

class FirebaseProxy : public MonoSingleton<FirebaseProxy> {
  public:
    static constexpr const char* kPushTokenPath = "/api/device/pushToken";
    static constexpr const char* kTopicsPath = "/api/device/topics";

    platform::Ref<RpcRequester> _requester;  // found on the same object at creation when left empty

    // Sends the stored push token; IsSavePushToken once the server answered (or the request failed).
    void SavePushToken();
    // Fetches the player's topics and subscribes each; IsInitEnd once done (or the request failed).
    void GetTopics();

    bool IsSavePushToken() const { return _isSavePushToken; }
    bool IsInitEnd() const { return _isInitEnd; }
    const std::vector<std::string>& Topics() const { return _topics; }

    // The topic names of a topics answer: the texts of its "topics" list (in its data), others skipped.
    static std::vector<std::string> ReadTopics(const platform::Json& answer);

  protected:
    void Awake() override;

  private:
    bool _isSavePushToken = false;
    bool _isInitEnd = false;
    std::vector<std::string> _topics;
    int _tokenListener = 0;
};
