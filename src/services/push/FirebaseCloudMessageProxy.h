// FirebaseCloudMessageProxy: receives the push data messages while the app runs and turns the two kinds
// the servers send ("invite", "sendPresent") into typed events for the prompts. It listens from its
// creation to its destruction; messages that arrive while none exists are not seen.
#pragma once

#include "foundation/core/MonoSingleton.h"
#include "platform/services/PushMessaging.h"
#include "services/push/CloudMessageData.h"

class FirebaseCloudMessageProxy : public MonoSingleton<FirebaseCloudMessageProxy> {
  public:
    CloudMessageInviteEvent _OnCloudMessageInviteEvent;
    CloudMessageSendPresentEvent _OnCloudMessageSendPresentEvent;

    void OnMessageReceived(const platform::services::CloudMessage& message);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    int _listener = 0;
};
