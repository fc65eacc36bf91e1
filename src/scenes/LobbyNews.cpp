#include "scenes/LobbyNews.h"

#include "content/SceneStarter.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/effects/GameObjectSubPool.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/LobbyNewsPanelUIControl.h"
#include "lobby/NewsListProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/input/PointerEvents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"
#include "scenes/RpcRequesterPrefab.h"

namespace scenes {

namespace {

constexpr float kLobbyNewsPageWidth = 360;
constexpr float kLobbyNewsPageHeight = 100;

// A page: the art comes without pictures, so the page says the news item's name in its middle (its
// picture's name, printed small in a corner, read as a stray word); the carousel's tap takes it.
void BuildLobbyNewsPage(platform::SceneObject& object) {
    platform::EnsureRectTransform(object)->setSizeDelta({kLobbyNewsPageWidth, kLobbyNewsPageHeight});
    auto* item = object.AddComponent<NewsSampleItem>();
    auto* text = object.AddComponent<platform::Text>();
    text->setRaycastTarget(false);
    text->setFontSize(36);
    text->setAlignment(platform::TextAnchor::MiddleCenter);
    item->_OnSetImage.AddPersistentListener(text, [item](platform::Text& t, const std::string&) {
        t.setText(item->GetNewsListData().name);
    });
    item->_OnClickBannerEvent.AddPersistentListener(item, [](NewsSampleItem&, const NewsListData& data) {
        if (NewsListProxy::IsExist()) NewsListProxy::Instance()->ClickButtonEvent(data);
    });
}

// The viewport's presses and releases reach the carousel, which follows a swipe and turns its page.
class LobbyNewsStripPointer : public platform::Component,
                              public platform::IPointerDownHandler,
                              public platform::IPointerUpHandler {
  public:
    platform::Ref<LobbyNewsPanelUIControl> carousel;
    void OnPointerDown(platform::PointerEventData&) override {
        if (carousel) carousel->OnPointerDown();
    }
    void OnPointerUp(platform::PointerEventData&) override {
        if (carousel) carousel->OnPointerUp();
    }
};

// A page light: its first child is the light itself.
void BuildLobbyNewsLight(platform::SceneObject& object) {
    platform::EnsureRectTransform(object)->setSizeDelta({16, 16});
    platform::SceneObject* on = object.CreateChild("On");
    platform::EnsureRectTransform(*on)->setSizeDelta({12, 12});
    on->AddComponent<platform::Image>()->setRaycastTarget(false);
}

}  // namespace

void BuildLobbyNews(platform::SceneObject& canvas) {
    platform::SceneObject* root = canvas.CreateChild(kLobbyNewsPanel);
    platform::RectTransform* rootRect = platform::EnsureRectTransform(*root);
    rootRect->setSizeDelta({kLobbyNewsPageWidth, kLobbyNewsPageHeight + 24});
    rootRect->setAnchoredPosition({-380.0f, 20.0f});
    auto* news = root->AddComponent<NewsListProxy>();
    platform::SceneObject* requester = root->CreateChild("AdListRequester");
    BuildRpcRequester(*requester);
    news->_RpcRequester = platform::Ref<RpcRequester>(requester->GetComponent<RpcRequester>());
    // The list loads when the lobby starts, for a player who has logged in.
    root->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(news, [](NewsListProxy& n) {
        if (PlayerProxy::IsExist() && !PlayerProxy::Instance()->Id().empty()) n.GetEventRequest();
    });

    platform::SceneObject* carouselObject = root->CreateChild("Carousel");
    platform::EnsureRectTransform(*carouselObject)->setSizeDelta({kLobbyNewsPageWidth, kLobbyNewsPageHeight + 24});
    auto* carousel = carouselObject->AddComponent<LobbyNewsPanelUIControl>();
    platform::Ref<LobbyNewsPanelUIControl> target(carousel);
    news->_OnNewInitEnd.AddPersistentListener(carousel, &LobbyNewsPanelUIControl::Initialize);

    // the viewport clips the strip to one page; a tap on it follows the page on show
    platform::SceneObject* viewport = carouselObject->CreateChild("Viewport");
    platform::RectTransform* viewRect = platform::EnsureRectTransform(*viewport);
    viewRect->setSizeDelta({kLobbyNewsPageWidth, kLobbyNewsPageHeight});
    viewRect->setAnchoredPosition({0, 12});
    auto* tap = viewport->AddComponent<platform::Button>();
    tap->setTargetGraphic(viewport->AddComponent<platform::Image>());
    viewport->AddComponent<platform::Mask>();
    viewport->AddComponent<LobbyNewsStripPointer>()->carousel = target;
    tap->onClick().AddListener([target] {
        if (!target) return;
        platform::SceneObject* root = target->PageRoot.get();
        // the page on show is the strip's child after the copy of the last item
        const int32_t index = target->Page() + 1;
        if (!root || index < 0 || index >= root->transform()->childCount()) return;
        if (auto* page = root->transform()->GetChild(index)->sceneObject()->GetComponent<NewsSampleItem>())
            page->ClickPanel();
    });
    platform::SceneObject* strip = viewport->CreateChild("PageRoot");
    platform::RectTransform* stripRect = platform::EnsureRectTransform(*strip);
    stripRect->SetLayout({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {kLobbyNewsPageWidth, kLobbyNewsPageHeight});
    auto* row = strip->AddComponent<platform::HorizontalLayoutGroup>();
    carousel->SpacingWidth = 20;
    row->setSpacing(carousel->SpacingWidth);
    row->setChildControlWidth(false);
    row->setChildControlHeight(false);
    row->setChildForceExpandWidth(false);
    carousel->PageRoot = platform::Ref<platform::SceneObject>(strip);
    carousel->SampleWidth = platform::Ref<platform::RectTransform>(viewRect);

    platform::SceneObject* lights = carouselObject->CreateChild("PageLightRoot");
    platform::RectTransform* lightRect = platform::EnsureRectTransform(*lights);
    lightRect->setSizeDelta({kLobbyNewsPageWidth, 16});
    lightRect->setAnchoredPosition({0, -50});
    auto* lightRow = lights->AddComponent<platform::HorizontalLayoutGroup>();
    lightRow->setSpacing(8);
    lightRow->setChildControlWidth(false);
    lightRow->setChildControlHeight(false);
    lightRow->setChildForceExpandWidth(false);
    carousel->PageLightRoot = platform::Ref<platform::SceneObject>(lights);

    // the page and light templates, in the scene's pool
    platform::SceneObject* templates = root->CreateChild("NewsTemplates");
    PrefabPool* pagePool = AddPoolTemplate(templates->transform(), "NewsPage(Sample)", BuildLobbyNewsPage);
    AddPoolTemplate(templates->transform(), carousel->_lightTemplate, BuildLobbyNewsLight);
    // the lobby's scene-wide pool (made with the game list) lends them
    templates->AddComponent<GameObjectSubPool>()->setSubPools({platform::Ref<platform::SceneObject>(templates)});
    carousel->_newsItem = platform::Ref<platform::SceneObject>(pagePool->transform()->GetChild(0)->sceneObject());
    carousel->_OnShowEvent.AddPersistentListener(carouselObject,
                                                 [](platform::SceneObject& o, bool shown) { o.SetActive(shown); });
    carouselObject->SetActive(false);
}

}  // namespace scenes
