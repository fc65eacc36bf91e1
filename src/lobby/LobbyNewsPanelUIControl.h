// The lobby's news carousel: a horizontal strip of pages, one per news item with a picture for the place
// "News", that advances by itself every NewsPlayDuration seconds, follows swipes and wraps around at both
// ends. The strip holds a copy of the last item before the first and a copy of the first after the last:
// a slide onto a copy is followed by a jump to the real page, so the wrap shows no change.
//
//   strip: [copy of n-1] [0] [1] ... [n-1] [copy of 0]
//   carousel->Initialize();   // once the news list has come (NewsListProxy::_OnNewInitEnd)
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/Events.h"
#include "lobby/NewsListProxy.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace platform {
class RectTransform;
}

// One page of the carousel.
class NewsSampleItem : public platform::Component {
  public:
    float MouseClickRange = 15;
    StringEvent _OnSetImage;  // the picture address
    NewsListDataEvent _OnClickBannerEvent;

    const NewsListData& GetNewsListData() const { return _newListData; }
    const std::string& BannerId() const { return _newListData.id; }

    void Initial(const NewsListData& data);
    void ClickPanel() { _OnClickBannerEvent.Invoke(_newListData); }
    void OnPointerDown();
    void OnPointerUp();

  private:
    NewsListData _newListData;
    bool MouseDown = false;
    platform::Vector3 MouseDownPlace{};
};

class LobbyNewsPanelUIControl : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> _newsItem;      // the page template; its name is the pool's template name
    BoolEvent _OnShowEvent;                              // the carousel has pages
    platform::Ref<platform::SceneObject> PageRoot;       // the strip
    platform::Ref<platform::RectTransform> SampleWidth;  // its width is the page width
    float SpacingWidth = 0;
    platform::Ref<platform::SceneObject> PageLightRoot;
    float PageChangeDuration = 0.2f;
    std::vector<NewsListData> PageGird;  // the news pages
    std::vector<platform::Ref<platform::SceneObject>> Light;
    float NewsPlayDuration = 5;
    float MouseSensity = 5;
    float MouseClickRange = 15;
    platform::Vector3 HeadPageGridScrollRect{}, TailPageGridScrollRect{};
    std::string _lightTemplate = "PageLight(Sample)";

    void Initialize();
    void Reset() { Initialize(); }
    int32_t Page() const { return _Page; }
    void Page(int32_t p);
    void OnPointerDown();
    void OnPointerUp();
    bool IsBuilt() const { return _IsGetLobbyNewsPanelAPI; }
    bool IsPageOnShift() const { return _IsPageOnShift; }
    float StripX() const;

  protected:
    void Update() override;

  private:
    float PageWidth() const;
    void SetStripX(float x);
    platform::Routine Slide(float target, bool wrapToHead, bool wrapToTail);
    int32_t _Page = 0;
    bool _IsGetLobbyNewsPanelAPI = false;
    float timer_f = 0;
    bool MouseDown = false;
    platform::Vector3 MouseDownPlace{};
    float GetPageRootPlace_X = 0;
    bool _IsPageOnShift = false;
    platform::Coroutine _slide;
};
