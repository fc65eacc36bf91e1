// WaitRpcProxy: the front of the scene's start barrier. When it is created it starts the barrier's bundle
// downloads; the request layer hands it the path of every successful answer, which sets the barrier's
// trigger of that name; the barrier's finish, wired in the scene data to WaitEnd, announces the end of the
// wait. The screen-orientation service waits for IsWaitEnd before it turns the screen.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/Barrier.h"
#include "foundation/core/Event.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"

// One awaited request of the scene data; nothing reads it.
struct WaitRpcInfo {
    std::string method;
    bool isReqBack = false;
};

class WaitRpcProxy : public MonoSingleton<WaitRpcProxy> {
  public:
    // ---- fields ----
    platform::Ref<::Barrier> _BarrierData;  // the barrier on the same object when left empty
    Event<> _OnStart;
    Event<> _OnWaitEnd;
    Event<> _OnWaitEndToSpecialSceneInvoke;
    std::map<std::string, bool> _WaitOtherList;
    std::vector<WaitRpcInfo> _waitRpcInfo;
    bool SceneStart = false;
    bool _isWaitEnd = false;

    // ---- answers and triggers ----
    // Sets the barrier's trigger of the answered path while the scene has not started.
    void ChkWaitRpcInfo(const std::string& path);
    // One more trigger the barrier must wait for.
    void RegisterNewTrigger(const std::string& name);

    // ---- the end of the wait ----
    // Bound to the barrier's finish: raises _OnWaitEnd, then marks the wait ended.
    void WaitEnd();
    void DoOnWaitEndToSpecialSceneInvoke();

    // ---- properties ----
    bool IsWaitEnd() const { return _isWaitEnd; }
    void setIsWaitEnd(bool value) { _isWaitEnd = value; }
    ::Barrier* Barrier() const { return _BarrierData.get(); }

  protected:
    void Awake() override;
};
