/*
 * Fills a tester panel with rows from an object pool and stores what the tester picks.
 * OpenFishTool builds the rows from the confirmed choices, CheckBoxEvent edits the pending map,
 * and ConfirmSelect hands that map to the listeners and turns the fish filter on. Feature choices
 * go through FishMachineToolSettingData, and log choices go straight into the socket manager's two
 * lists. CloseFishTool gives the rows back to the pool but keeps the choices, so the next opening
 * shows them again.
 */
#include "fish/seat/FishMachineToolProxy.h"

#ifdef GLIX_TESTER_TOOLS

#include <vector>

#include "fish/net/FishMachineProxy.h"
#include "foundation/effects/GameObjectPool.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketManager.h"
#include "platform/core/SceneObject.h"

void FishToolSelectItem::OnDespawnObject() {
    if (GameObjectPool::IsExist()) GameObjectPool::Instance()->DesGameObject(sceneObject(), 0);
}

// Looked up anew on each call. A value written while no FishMachineProxy exists lands in
// _ownSetting and is not carried over once one does.
FishMachineToolSetting& FishMachineToolProxy::FishMachineToolSettingData() {
    return FishMachineProxy::IsExist() ? FishMachineProxy::Instance()->FishMachineToolSettingData() : _ownSetting;
}

void FishMachineToolProxy::OpenFishTool() {
    // Copies the pointer, not the map: a key erased through _tmpToggleDic is also gone for the
    // count() calls on _toggleDic.
    _tmpToggleDic = _toggleDic;
    ClearRows(_root.get());
    CreateSelectItem();
    FeatureSelectInit();
    CreateAPIItem();
    _OnPanelShow.Invoke(true);
}

FishToolSelectItem* FishMachineToolProxy::Row(const std::string& templateName, platform::Transform* parent,
                                              const std::string& text, bool isOn) {
    if (!parent || !GameObjectPool::IsExist()) return nullptr;
    platform::SceneObject* object = GameObjectPool::Instance()->GetGameObject(templateName, parent, parent);
    FishToolSelectItem* item = object ? object->GetComponent<FishToolSelectItem>() : nullptr;
    if (!item) return nullptr;
    item->SetFishText(text);
    // Marked without notifying, so that building a row is not taken for a tester's tick.
    if (item->ToggleItem()) item->ToggleItem()->SetIsOnWithoutNotify(isOn);
    return item;
}

void FishMachineToolProxy::CreateSelectItem() {
    if (!_showFishParameter) return;
    for (const KeyValuesPair& entry : _showFishParameter->Sprites()) {
        // Being in the map is what counts as chosen, whatever bool is stored, which is why
        // CheckBoxEvent erases a key instead of setting it to false.
        if (FishToolSelectItem* item = Row(_itemName, _root.get(), entry._key, _toggleDic->count(entry._key) > 0))
            item->SetFishSprite(entry._sprite);
    }
}

void FishMachineToolProxy::FeatureSelectInit() {
    FishMachineToolSetting& setting = FishMachineToolSettingData();
    // Init comes first because the three events below pass on the values as they stand after it.
    setting.Init();
    _OnFeatureSelectInit.Invoke(setting.tmpFeatureFeatureSelect);
    _OnFishTypeeSelectInit.Invoke(setting.tmpFeatureFishTypeSelect);
    _OnRandEventSelect.Invoke(setting.isRandEvent);
}

void FishMachineToolProxy::CreateAPIItem() {
    if (!SocketIOManager::IsExist()) return;
    SocketIOManager* socket = SocketIOManager::Instance();
    // The rows are made from copies: a row's tick writes back into the lists.
    std::vector<SocketIOLogApiData> sends = socket->SocketIOLogApiSendDataList();
    std::vector<SocketIOLogApiData> receives = socket->SocketIOLogApiReceiveDataList();
    for (const SocketIOLogApiData& row : sends) Row(_itemApiSendName, _apiSendRoot.get(), row.apiName, row._isShow);
    for (const SocketIOLogApiData& row : receives)
        Row(_itemApiReceiveName, _apiReceiveRoot.get(), row.apiName, row._isShow);
}

void FishMachineToolProxy::ClearRows(platform::Transform* root) {
    if (!root) return;
    // The rows are gathered before any is despawned, since giving one back to the pool could
    // change the child list while it is walked by index. Inactive children are passed over.
    std::vector<FishToolSelectItem*> rows;
    for (int i = 0; i < root->childCount(); ++i)
        if (platform::Transform* child = root->GetChild(i); child && child->sceneObject()->activeSelf())
            if (auto* item = child->sceneObject()->GetComponent<FishToolSelectItem>()) rows.push_back(item);
    for (FishToolSelectItem* item : rows) item->OnDespawnObject();
}

void FishMachineToolProxy::CloseFishTool() {
    ClearRows(_root.get());
    ClearRows(_apiSendRoot.get());
    ClearRows(_apiReceiveRoot.get());
    _OnPanelShow.Invoke(false);
}

void FishMachineToolProxy::CheckBoxEvent(const std::string& key, bool isCheck) {
    if (isCheck)
        (*_tmpToggleDic)[key] = true;
    else
        _tmpToggleDic->erase(key);
}

void FishMachineToolProxy::ConfirmSelect() {
    _toggleDic = _tmpToggleDic;
    _OnSetSelectData.Invoke(*_toggleDic);
    FishMachineToolSettingData().showFishUsing = true;
}

void FishMachineToolProxy::SelectAll() {
    // Rows whose key is not in the confirmed map are unticked as well, again without notifying.
    if (!_root) return;
    for (int i = 0; i < _root->childCount(); ++i)
        if (auto* item = _root->GetChild(i)->sceneObject()->GetComponent<FishToolSelectItem>())
            if (item->ToggleItem()) item->ToggleItem()->SetIsOnWithoutNotify(_toggleDic->count(item->Name()) > 0);
}

void FishMachineToolProxy::ConfirmDropDownSelect() {
    FishMachineToolSetting& setting = FishMachineToolSettingData();
    // The dropdown setters write only the tmp fields, while the lookups below read
    // featureFeatureSelect and featureFishTypeSelect, so Confirm has to run before them. Without a
    // list the two strings keep their earlier values.
    setting.Confirm();
    _OnSetFeatureData.Invoke();
    if (_listParameter) {
        setting.featureFeatureSelectString = _listParameter->GetSpecificKeyByIndex(setting.featureFeatureSelect);
        setting.featureFishTypeSelectString =
            _listParameter->GetSpecificDataByIndex(setting.featureFeatureSelect, setting.featureFishTypeSelect);
    }
    setting.featureUsing = true;
}

namespace {

// Takes the live list by reference, so the change reaches the socket manager's own rows. Only the
// first row with this name is changed; an unknown name changes nothing.
void FishMachineToolProxyShow(std::vector<SocketIOLogApiData>& list, const std::string& apiName, bool isShow) {
    for (SocketIOLogApiData& row : list)
        if (row.apiName == apiName) {
            row._isShow = isShow;
            return;
        }
}

}  // namespace

void FishMachineToolProxy::SetLogApiSendShow(const std::string& apiName, bool isShow) {
    if (SocketIOManager::IsExist())
        FishMachineToolProxyShow(SocketIOManager::Instance()->SocketIOLogApiSendDataList(), apiName, isShow);
}

void FishMachineToolProxy::SetLogApiReceiveShow(const std::string& apiName, bool isShow) {
    if (SocketIOManager::IsExist())
        FishMachineToolProxyShow(SocketIOManager::Instance()->SocketIOLogApiReceiveDataList(), apiName, isShow);
}

#endif
