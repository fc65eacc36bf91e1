// Tester builds only. The fish table's tools panel: a tester chooses which fish kinds the table shows,
// a feature and a fish type (or a random event) that every catch then asks the server to force, and
// which socket events the developer log writes on sending and on receiving (with their tokens redacted).
// FishMachineToolProxy is the panel's controller; each row is a FishToolSelectItem from the pool. The
// choices live in the table's tool settings and in the socket's two log filter lists.
#pragma once

#ifdef GLIX_TESTER_TOOLS

#include <map>
#include <memory>
#include <string>

#include "fish/net/FishMachineRecords.h"
#include "fish/table/FishTableParameters.h"
#include "foundation/assets/BasicSpriteParameter.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/ui/Toggle.h"

class FishToolSelectItem : public platform::Component {
  public:
    platform::Ref<platform::Toggle> _toggle;
    std::string _name;
    StringEvent _OnText;
    SpriteEvent _OnSprite;
    StringBoolEvent _OnCheckBox;

    platform::Toggle* ToggleItem() const { return _toggle.get(); }
    void ToggleItem(platform::Toggle* toggle) { _toggle = platform::Ref<platform::Toggle>(toggle); }
    const std::string& Name() const { return _name; }
    void SetFishText(const std::string& name) {
        _name = name;
        _OnText.Invoke(name);
    }
    void SetFishSprite(const std::shared_ptr<platform::Sprite>& sprite) { _OnSprite.Invoke(sprite); }
    void CheckBoxEvent(bool isCheck) { _OnCheckBox.Invoke(_name, isCheck); }
    // Back to the pool at once.
    void OnDespawnObject();
};

class FishMachineToolProxy : public platform::Component {
  public:
    // ---- scene data ----
    std::shared_ptr<const BasicSpriteParameter> _showFishParameter;
    std::shared_ptr<const StringListParameter> _listParameter;
    platform::Ref<platform::Transform> _root, _apiSendRoot, _apiReceiveRoot;
    std::string _itemName = "ToggleFishItem";
    std::string _itemApiSendName = "ToggleFishApiSendItem";
    std::string _itemApiReceiveName = "ToggleFishApiReceiveItem";
    BoolEvent _OnPanelShow;
    DictionaryStringBoolEvent _OnSetSelectData;
    Event<> _OnSetFeatureData;
    IntEvent _OnFeatureSelectInit, _OnFishTypeeSelectInit;
    BoolEvent _OnRandEventSelect;

    // ---- state ----
    // Opening the panel makes the pending fish kinds the confirmed ones themselves: a tick changes the
    // confirmed choice at once, and confirming raises it and turns the filter on.
    std::shared_ptr<std::map<std::string, bool>> _toggleDic = std::make_shared<std::map<std::string, bool>>();
    std::shared_ptr<std::map<std::string, bool>> _tmpToggleDic = std::make_shared<std::map<std::string, bool>>();

    // The table's tool settings (a fresh record when the table has none).
    FishMachineToolSetting& FishMachineToolSettingData();

    void OpenFishTool();
    void CreateSelectItem();
    void FeatureSelectInit();
    void CreateAPIItem();
    void CloseFishTool();
    void CheckBoxEvent(const std::string& key, bool isCheck);
    void ConfirmSelect();
    void CancelSelect() { FishMachineToolSettingData().showFishUsing = false; }
    // Re-marks the fish kinds already chosen.
    void SelectAll();
    void SetTmpFeatureType(int32_t index) { FishMachineToolSettingData().tmpFeatureFeatureSelect = index; }
    void SetTmpFishType(int32_t index) { FishMachineToolSettingData().tmpFeatureFishTypeSelect = index; }
    void SetRandEvent(bool value) { FishMachineToolSettingData().isRandEvent = value; }
    void ConfirmDropDownSelect();
    void CancelDropDownSelect() { FishMachineToolSettingData().featureUsing = false; }
    void SetLogApiSendShow(const std::string& apiName, bool isShow);
    void SetLogApiReceiveShow(const std::string& apiName, bool isShow);

  private:
    FishToolSelectItem* Row(const std::string& templateName, platform::Transform* parent, const std::string& text,
                            bool isOn);
    static void ClearRows(platform::Transform* root);
    FishMachineToolSetting _ownSetting;
};

#endif
