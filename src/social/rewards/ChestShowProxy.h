// ChestShowProxy: the app-wide reward display's service. Every feature that grants something calls one
// of its open operations with a reward dictionary (a "paytoshow" object, or a whole answer that holds
// one) and, optionally, a callback to run when the display ends. It draws nothing: each open holds the
// callback and raises the scene event that the scene binds to the reward panel (RewardGroupManager) or
// to the chest display; the scene calls RunCallBack when the panel closes. An open returns at once.
//
//   ChestShowProxy::Instance()->OpenNormalAndChest(answer["paytoshow"], [this] { NextStep(); });
//
// One callback is held at a time. An open replaces the held callback with its own, or drops it when it
// gives none: a callback belongs to the display it was given with, never to a later one. RunCallBack
// empties the slot before it runs the callback, so a callback may open the next display with a callback
// of its own, which is then kept for that display's end.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "social/rewards/RewardDisplayEvents.h"

class RewardGroupManager;

class ChestShowProxy : public MonoSingleton<ChestShowProxy> {
  public:
    using RunEvent = std::function<void()>;

    // ---- scene data ----
    DictionaryEvent _OpenNormalAndChestEvent;               // show rewards and open the chest
    DictionaryEvent _OpenNotNormalButChestEvent;            // open the chest only
    DictionaryEvent _OnlyOpenChestEvent;                    // a treasure object for the chest display
    DictionaryAndStringEvent _OpenNormalWithTextEvent;      // rewards under a caption
    GameObjectArrayEvent _OpenGameObjectArrayEvent;         // prepared objects
    platform::Ref<RewardGroupManager> _RewardGroupManager;  // the scene's reward panel, for crediting

    // ---- opening ----
    void OpenNormalAndChest(const platform::Json& data, RunEvent func = {});
    // Shows a grant through the scene's reward display and runs `func` when it closes; without a display
    // in the scene, runs `func` at once.
    static void ShowOrRun(const platform::Json& data, RunEvent func);
    void OpenNotNormalButChest(const platform::Json& data, RunEvent func = {});
    void OnlyOpenChest(const platform::Json& data, RunEvent func = {});
    void OpenNormalWithText(const platform::Json& data, const std::string& text, RunEvent func = {});
    void OpenGameObjectArray(const std::vector<platform::SceneObject*>& data, RunEvent func = {});
    // The reward panel's hand-over of a treasure to the chest display, inside a display already open: the
    // held callback stays that display's.
    void PassTreasureToChest(const platform::Json& treasure) { _OnlyOpenChestEvent.Invoke(treasure); }

    // ---- crediting ----
    // The panel's crediting of a grouped dictionary (nothing without a panel).
    void UpdatePlayerValue(const platform::Json& data);

    // ---- the end of the display ----
    // Runs the held callback, if any, after emptying the slot.
    void RunCallBack();
    // Empties the slot without running the callback.
    void ClearCallBack() { _endRunFunc = nullptr; }
    bool HasCallBack() const { return static_cast<bool>(_endRunFunc); }

  private:
    RunEvent _endRunFunc;  // the held end callback
};
