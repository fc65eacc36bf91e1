// CheckStorePack: asks the server whether the player has store-pack content waiting (packs that pay out
// over time) and, when so, collects it and shows each pack's reward. It runs when its scene starts, once
// the guide's record is loaded: unconditionally when the lobby was entered straight from the boot scene,
// else only when a check is due (after a pack purchase, or as the last check's answer said).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class RpcRequester;

class CheckStorePack : public platform::Component {
  public:
    static constexpr const char* kCheckPath = "/api/pack/check";
    static constexpr const char* kCollectPath = "/api/pack/collect";

    platform::Ref<RpcRequester> _RpcRequester;
    bool isInStartCall = true;

    // Marks the lobby as entered from the boot scene while "Boot" is the active scene.
    void InBootCheck();
    // Checks when a check is due.
    void CallApiPackCheck();
    // Checks unless a check is running.
    void CallApi();
    void CallApiPackCollect();
    bool IsChecking() const { return _checking; }

  protected:
    void Start() override;

  private:
    platform::Routine StartUp();
    void CheckBack(const platform::Json& answer);
    void CollectBack(const platform::Json& answer);
    bool _checking = false;
};
