/*
 * Every open works in the same order: it puts the new end callback into _endRunFunc, then raises
 * its event with the data. The order matters because a display with nothing to show ends while the
 * event is still being raised, and RunCallBack must then find this display's callback in the slot,
 * not an older one.
 */
#include "social/rewards/ChestShowProxy.h"

#include <utility>

#include "social/rewards/RewardGroupManager.h"

// An empty func is passed over when no instance exists, since calling an empty std::function
// throws.
void ChestShowProxy::ShowOrRun(const platform::Json& data, RunEvent func) {
    if (IsExist()) {
        Instance()->OpenNormalAndChest(data, std::move(func));
    } else if (func) {
        func();
    }
}

void ChestShowProxy::OpenNormalAndChest(const platform::Json& data, RunEvent func) {
    _endRunFunc = std::move(func);
    _OpenNormalAndChestEvent.Invoke(data);
}

void ChestShowProxy::OpenNotNormalButChest(const platform::Json& data, RunEvent func) {
    _endRunFunc = std::move(func);
    _OpenNotNormalButChestEvent.Invoke(data);
}

void ChestShowProxy::OnlyOpenChest(const platform::Json& data, RunEvent func) {
    _endRunFunc = std::move(func);
    _OnlyOpenChestEvent.Invoke(data);
}

void ChestShowProxy::OpenNormalWithText(const platform::Json& data, const std::string& text, RunEvent func) {
    _endRunFunc = std::move(func);
    _OpenNormalWithTextEvent.Invoke(data, text);
}

void ChestShowProxy::OpenGameObjectArray(const std::vector<platform::SceneObject*>& data, RunEvent func) {
    _endRunFunc = std::move(func);
    _OpenGameObjectArrayEvent.Invoke(data);
}

void ChestShowProxy::UpdatePlayerValue(const platform::Json& data) {
    if (_RewardGroupManager) _RewardGroupManager->UpdatePlayerValue(data);
}

void ChestShowProxy::RunCallBack() {
    // Taken out first: the callback may hold the next display's callback.
    RunEvent run = std::move(_endRunFunc);
    // A moved-from std::function has an unspecified state, so the slot is emptied explicitly;
    // HasCallBack relies on that.
    _endRunFunc = nullptr;
    if (run) run();
}
