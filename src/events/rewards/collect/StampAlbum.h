// The stamp album: the player's stamps in categories, split into pages of _pageMaxTexture stamps, with a
// reward per category and an album-wide collection bar with ticket rewards at its stages. Spare copies
// of a stamp break down ("/api/texture/change"), and a category whose progress reached its goal is
// collected ("/api/texture/collect"); the server answers with the whole album and the balances after it.
//
// StampAlbumProxy is the list and break-down service; StampAlbumCollectProxy the collect; StampAlbumLayout
// the screen with one StampAlbumLable per page; StampAlbumTextureItem a stamp cell; StampAlbumDecompose the
// break-down dialog; StampAlbumCollectBar the bar with its StampAlbumTicket cells; StampTextureContent a
// plain stamp grid; StampAlbumDownloadCtrl the lobby's download gate of the feature.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/SystemDownloadCtrl.h"
#include "events/rewards/StampAlbumTextureData.h"
#include "events/rewards/StampAlbumTextureDataEvents.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/effects/AnimatorCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "social/rewards/CollectRewardData.h"

class RpcRequester;
class EmojiSpriteParameter;
namespace platform {
class SceneObject;
class Sprite;
class Transform;
}  // namespace platform

struct StampAlbumCategoryData {
    std::string id, title, type;
    std::vector<StampAlbumTextureData> listTextureData;
    CollectRewardData reward;
    int32_t current = 0, threshold = 0;
    int32_t status = 0;  // 0 cannot collect yet, 1 can collect, 2 collected
};

struct StampAlbumCollectBarData {
    int32_t myVal = 0, maxVal = 0;
    std::vector<int32_t> stage, award;
};

struct StampAlbumData {
    std::vector<StampAlbumCategoryData> listCategory;  // one entry per page
    StampAlbumCollectBarData collectBarData;
};

struct StampAlbumTicketData {
    bool isCollect = false;
    int32_t amount = 0;
};

struct StampAlbumChangeTextureData {
    int32_t myVal = 0, times = 0;
    double totalDiamond = 0;
    int32_t stars = 0;
};

class StampAlbumTextureItem;
class StampAlbumDataEvent : public Event<StampAlbumData> {};
class StampAlbumCategoryDataEvent : public Event<StampAlbumCategoryData> {};
class StampAlbumCollectBarDataEvent : public Event<StampAlbumCollectBarData> {};
class StampAlbumTicketDataEvent : public Event<StampAlbumTicketData> {};
class StampAlbumChangeTextureDataEvent : public Event<StampAlbumChangeTextureData> {};
class StampAlbumTextureItemEvent : public Event<StampAlbumTextureItem*> {};
class StampAlbumChangeTextureEvent : public Event<StampAlbumTextureItem*, int32_t> {};
class SpriteEvent_StampAlbum : public Event<std::shared_ptr<platform::Sprite>> {};

class StampAlbumProxy : public MonoSingleton<StampAlbumProxy> {
  public:
    static constexpr const char* kListPath = "/api/texture/list";
    static constexpr const char* kChangePath = "/api/texture/change";

    platform::Ref<RpcRequester> _RpcRequester;
    Event<> _OnInitial;
    StampAlbumDataEvent _OnStampAlbumDataEvent;
    StampAlbumChangeTextureDataEvent _OnStampAlbumChangeTextureDataEvent;
    int32_t _pageMaxTexture = 8;

    void Initialize() { Initialize(true); }
    void Initialize(bool needInitial);
    void TextureChange(StampAlbumTextureItem* item, int32_t chgAmount);
    // Reads an album answer and raises it.
    void SetTextureResult(const platform::Json& answer);
    StampAlbumData ReadAlbum(const platform::Json& answer) const;
    void SetTextureChange(StampAlbumTextureItem* item, int32_t chgAmount, const platform::Json& answer);
    void _initializeTest();
    int32_t _barValue = 0;  // the bar's value as the last answer gave it
    void _textureChangeTest(StampAlbumTextureItem* item, int32_t chgAmount);
};

class StampAlbumCollectProxy : public platform::Component {
  public:
    static constexpr const char* kCollectPath = "/api/texture/collect";
    static constexpr const char* kHackerPath = "/hacker/texture";

    platform::Ref<RpcRequester> _RpcRequester;
    Event<> _CollectHackerEvent;

    void StampCollect(const std::string& categoryId);
    void SetCollect(const platform::Json& answer);
    // A tester build's shortcut of the server; other builds send nothing.
    void CollectHacker(const std::string& categoryId);
};

class StampAlbumLable : public platform::Component {
  public:
    IntEvent _IndexEvent, _CurrentEvent, _ThresholdEvent, _CannotCollectEvent, _CanCollectEvent, _IsCollectedEvent,
        _ClickEvent;
    StringEvent _TitleEvent, _CollectEvent, _CollectHackerEvent;
    FloatEvent _PercentEvent;
    Event<CollectRewardData> _CollectRewardDataEvent;
    Event<> _SelectEvent, _UnSelectEvent;

    int32_t Index() const { return _index; }
    void Index(int32_t v) {
        _index = v;
        _IndexEvent.Invoke(v);
    }
    const std::string& Id() const { return _id; }
    void Id(const std::string& v) { _id = v; }
    const std::string& Title() const { return _title; }
    void Title(const std::string& v) {
        _title = v;
        _TitleEvent.Invoke(v);
    }
    int32_t Current() const { return _current; }
    void Current(int32_t v) {
        _current = v;
        _CurrentEvent.Invoke(v);
    }
    int32_t Threshold() const { return _threshold; }
    void Threshold(int32_t v) {
        _threshold = v;
        _ThresholdEvent.Invoke(v);
    }
    const CollectRewardData& CollectRewardData_() const { return _reward; }
    void CollectRewardData_(const CollectRewardData& v) {
        _reward = v;
        _CollectRewardDataEvent.Invoke(v);
    }

    void Initialize(const StampAlbumCategoryData& page) { Initialize(page, -1); }
    void Initialize(const StampAlbumCategoryData& page, int32_t index);
    void Click() { _ClickEvent.Invoke(_index); }
    void Collect() { _CollectEvent.Invoke(_id); }
    void CollectHacker() { _CollectHackerEvent.Invoke(_id); }
    void Select() { _SelectEvent.Invoke(); }
    void UnSelect() { _UnSelectEvent.Invoke(); }

  private:
    int32_t _index = -1, _current = 0, _threshold = 0;
    std::string _id, _title;
    CollectRewardData _reward;
};

class StampAlbumLayout : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> CategoryListLayout;
    // Makes a new label under the list (the scene's template); the layout destroys its labels itself.
    std::function<StampAlbumLable*(platform::SceneObject& parent)> CategorySample;
    BoolEvent _OnLayoutEvent;
    StringEvent _OnTitleEvent, _OnPageNumberEvent;
    AnimatorCtrlInfoEvent _OnChangePageEvent;
    std::vector<Event<>> _OnPageNumberArrowEvent = std::vector<Event<>>(3);  // first, last, middle page
    StampAlbumCategoryDataEvent _StampAlbumCategoryDataEvent;
    StampAlbumCollectBarDataEvent _OnStampAlbumTextureData;
    std::vector<StampAlbumTextureDataEvent> _OnStampAlbumTextureDataEvent;  // one per stamp slot
    int32_t visibleLableCount = 6;
    float startLableTopPos = 10;
    float lableHeight = 80;
    std::vector<float> lablePosList;
    int32_t _curPage = 0;
    int32_t _maxPage = 0;
    std::vector<platform::Ref<StampAlbumLable>> _lables;
    StampAlbumData _stampAlbumData;

    void Initialize(const StampAlbumData& data);
    void NextPage();
    void PrePage();
    void ChangePage(int32_t page);
    void RefreshVerticalPos(int32_t page);
    void SelectThis(int32_t page);
    void SpawnObject(const StampAlbumData& data);
    void DespawnObject();
    void Close();
    // The list's vertical place for each of `count` labels.
    static std::vector<float> LabelPositions(int32_t count, int32_t visible, float top, float height);
};

class StampAlbumTextureItem : public platform::Component {
  public:
    struct StampType {
        std::string Type;
        Event<> OnLayout;
    };

    std::shared_ptr<const EmojiSpriteParameter> _parameter;
    std::vector<StampType> _stampTypes;
    int32_t _currentStampType = -1;
    BoolEvent _OnLayoutEvent, _OnLockEvent, _OnButtonInteractable, _OnBreakDownTipEvent, _OnSpecialEvent, _OnNewEvent,
        _OnPremiumStatusEvent, _OnLimitEvent;
    SpriteEvent_StampAlbum _OnTextureEvent;
    IntEvent _OnAmountEvent;
    StampAlbumTextureItemEvent _OnStampAlbumTextureItemEvent;
    StringEvent _OnTitle;
    std::vector<BoolEvent> _OnRarityEvent = std::vector<BoolEvent>(5);

    const std::optional<::StampAlbumTextureData>& StampAlbumTextureData() const { return _data; }

    void Initialize(const std::optional<::StampAlbumTextureData>& data);
    void UpdateAmount(int32_t delta);
    void OpenDecompose();
    void Despawn();

  private:
    std::optional<::StampAlbumTextureData> _data;
};

class StampAlbumDecompose : public platform::Component {
  public:
    std::shared_ptr<const EmojiSpriteParameter> _parameter;
    BoolEvent _OnLayoutEvent;
    StampAlbumChangeTextureEvent _OnStampAlbumChangeTextureEvent;
    SpriteEvent_StampAlbum _OnSpriteEvent;
    IntEvent _OnAmountEvent;
    FloatEvent _OnSliderAmountEvent;
    std::vector<BoolEvent> _OnRarityEvent = std::vector<BoolEvent>(5);
    platform::Ref<StampAlbumTextureItem> _item;

    float ChangeAmount() const { return _changeAmount; }
    void ChangeAmount(float v) { _changeAmount = v; }

    void Initialize(StampAlbumTextureItem* cell);
    void ClickChangeTexture();
    void Close();

  private:
    float _changeAmount = 0;
};

class StampAlbumTicket : public platform::Component {
  public:
    IntEvent _OnAmountEvent;
    BoolEvent _OnCollectEvent, _OnNoyetEvent, _OnEffectEvent;
    StampAlbumTicketData _data;

    void Initialize(const StampAlbumTicketData& data);
    void ShowCollectEffect();
};

class StampAlbumCollectBar : public platform::Component {
  public:
    IntEvent _OnCurValEvent, _OnPlayBarValEvent, _OnMaxValEvent;
    std::vector<StampAlbumTicketDataEvent> _OnStampAlbumTicketDataEvent;  // one per ticket cell
    std::vector<Event<>> _OnPlayTicketItemEvent;                          // one per ticket cell
    StampAlbumCollectBarData _data;

    void Initialize(const StampAlbumCollectBarData& bar);
    void UpdateCollectBar(const StampAlbumChangeTextureData& change);
    void ResetAllTicketItem();
    void PlayTicketItem();
    void PlayAllTicketItem();
    void TestInit();
    void TestPlay() { _OnPlayBarValEvent.Invoke(50); }
};

class StampTextureContent : public platform::Component {
  public:
    std::string _objectName;
    // Makes a new cell under the grid (the scene's template named _objectName).
    std::function<StampAlbumTextureItem*(platform::SceneObject& parent)> _spawnCell;
    BoolEvent _OnNoDataEvent;
    Event<> _OnInitialized;

    void Initialize(const std::vector<StampAlbumTextureData>& list);
    void Despawn();
};

class StampAlbumDownloadCtrl : public SystemDownloadCtrl {
  public:
    platform::Ref<StampAlbumProxy> _systamProxy;

  protected:
    void Initialize() override;
};
