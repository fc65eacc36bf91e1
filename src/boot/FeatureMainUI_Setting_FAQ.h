// The FAQ page of the settings menu: it fetches a three-level list (categories, questions, answer blocks)
// and shows it as an accordion. Choosing a category inserts its questions under it; choosing a question
// fills its answer area with text, picture, link, video and go-to blocks. Entries or blocks of a wrong
// shape or type are skipped. The list request waits until the page's banner table has arrived.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/AddressableDownloadCtrl.h"
#include "foundation/core/Events.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class BasicSpriteParameter;
class PrefabObjectPool;
class RpcRequester;
class FeatureMainUI_Setting_FAQ_Button;
class FeatureMainUI_Setting_FAQ_Detail;

namespace platform {
class SceneObject;
}

class FeatureMainUI_Setting_FAQ : public platform::Component {
  public:
    static constexpr const char* kListPath = "/api/settings/FAQ";

    // ---- fields ----
    std::shared_ptr<BasicSpriteParameter> _BasicSpriteParameter;
    std::string _faqBannerAddressable = "faqbanner";
    AddressableDownloadCtrl<platform::ParameterAsset> _bannerLoad;
    platform::Ref<RpcRequester> _RpcRequester;
    platform::Ref<platform::SceneObject> ListLayout;
    platform::Ref<platform::SceneObject> LoadingWaitPanel;
    platform::Ref<PrefabObjectPool> _PrefabObjectPool;
    std::string ButtonSample;  // the category template's name
    Event<> _OpenPanel;
    Event<> _ClosePanel;
    bool isInitial = false;   // the banner table has arrived
    bool _isGetList = false;  // the list request runs

    const std::shared_ptr<BasicSpriteParameter>& BasicSpriteParameter() const { return _BasicSpriteParameter; }
    // The banner table's address for a language server key.
    std::string BannerAddress(const std::string& serverKey) const;

    // ---- operations called by the scene ----
    void OpenPanel();
    void ClosePanel();
    void StopGetFAQList();
    void ReloadFAQList();
    void DespawnObject();
    void SelectFirst();
    void OnAllChildSelectEvent(bool enabled);
    // Builds the categories of a list answer and selects the first.
    void ShowList(const platform::Json& answer);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    platform::Routine GetFAQList();
    std::vector<FeatureMainUI_Setting_FAQ_Button*> Categories() const;

    platform::Coroutine _listRoutine;
    int64_t _requestSerial = 0;  // an answer of an abandoned request is dropped
};

class FeatureMainUI_Setting_FAQ_Button : public platform::Component {
  public:
    std::string _ButtonId;
    std::string _ButtonName;
    int32_t ButtonIndex = 0;
    platform::Json _Data;
    platform::Ref<platform::SceneObject> ListLayout;
    platform::Ref<PrefabObjectPool> _PrefabObjectPool;
    std::string DetailSample;  // the question template's name
    StringEvent _idEvent;
    StringEvent _nameEvent;
    BoolEvent _OnSelectEvent;

    void ButtonId(const std::string& value) {
        _ButtonId = value;
        _idEvent.Invoke(value);
    }
    void ButtonName(const std::string& value) {
        _ButtonName = value;
        _nameEvent.Invoke(value);
    }

    void SetData(const platform::Json& data, int32_t index);
    void SelectThis();
    void DespawnObject();
    void SelectFirst();
    void OnSelectEvent(bool enabled) { _OnSelectEvent.Invoke(enabled); }
    void OnAllChildSelectEvent(bool enabled);

  private:
    std::vector<FeatureMainUI_Setting_FAQ_Detail*> Questions() const;
};

class FeatureMainUI_Setting_FAQ_Detail : public platform::Component {
  public:
    struct ContentData {
        int32_t type = 0;
        std::string value;
        std::string extra;
    };

    std::string _DetailId;
    std::string _DetailName;
    bool _DetailLight = false;
    platform::Ref<platform::SceneObject> ListLayout;  // the answer area
    platform::Ref<PrefabObjectPool> _PrefabObjectPool;
    std::string ContentTextSample;
    std::string ContentBannerSample;
    std::string ContentLinkSample;
    std::string ContentVideoSample;
    std::string ContentGoButtonSample;
    std::vector<ContentData> contents;
    StringEvent _nameEvent;
    Event<> _SelectThisEvent;
    BoolEvent _OnSelectEvent;
    BoolEvent _OnRedLightEvent;
    platform::Ref<FeatureMainUI_Setting_FAQ_Button> _FeatureMainUI_Setting_FAQ_Button;
    platform::Ref<FeatureMainUI_Setting_FAQ> _FeatureMainUI_Setting_FAQ;  // the page, for the banner table

    void DetailName(const std::string& value) {
        _DetailName = value;
        _nameEvent.Invoke(value);
    }
    void DetailLight(bool value) {
        _DetailLight = value;
        _OnRedLightEvent.Invoke(value);
    }

    void SetData(const platform::Json& data, FeatureMainUI_Setting_FAQ_Button* button);
    void SelectThis();
    void DespawnObject();
    void CloseDetailLight() { DetailLight(false); }
    void OnSelectEvent(bool enabled) { _OnSelectEvent.Invoke(enabled); }
    void OnAllChildSelectEvent(bool enabled);
    // The template name of a block type; "" for a type without one.
    std::string TemplateOf(int32_t type) const;
};

class FeatureMainUI_Setting_FAQ_Content : public platform::Component {
  public:
    int32_t _ContentType = 0;
    std::string _ContentValue;
    std::string _ExtraValue;
    platform::Ref<FeatureMainUI_Setting_FAQ_Detail> CurrentDetail;
    platform::Ref<FeatureMainUI_Setting_FAQ> _FeatureMainUI_Setting_FAQ;
    StringEvent _ContentTextEvent;
    SpriteEvent _ContentBannerEvent;
    StringEvent _ContentExtraEvent;
    StringEvent _OnGoToDirectEvent;

    void SetData(FeatureMainUI_Setting_FAQ_Detail* detail, int32_t type, const std::string& value,
                 const std::string& extra);
    void OpenURL();
    void OpenVideo();
    void GoToDirect();
};
