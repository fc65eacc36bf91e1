/*
 * Builds the panels, buttons and moving texts that lie over a lobby's canvas, and a smaller set
 * for a slot machine's scene. Each builder makes scene objects by code, adds the controllers and
 * joins them by event listeners, so most of the control flow is in the wiring: a tap asks a proxy,
 * its answer raises an event, and listeners fill and show the window. Windows start hidden, so
 * requesters and many pools stand on objects outside them. Rows and entrances come from pool
 * templates looked up by name, which makes those strings part of the contract. The order in which
 * BuildLobbyNotices calls the builders also decides what covers what, and it adjusts that order at
 * its end.
 */
#include "scenes/LobbyNotices.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/SceneStarter.h"
#include "content/ShortCuter.h"
#include "events/boards/board/MonopolyServers.h"
#include "events/boards/monthly/MonthlyTaskPage.h"
#include "events/rewards/collect/StampAlbum.h"
#include "events/rewards/timed/LobbyOffers.h"
#include "foundation/assets/GameWinTypeParameter.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/PanelOrderManager.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/effects/GameObjectSubPool.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/Announcement.h"
#include "lobby/CallerProxy.h"
#include "lobby/LobbyBigCoverBanner.h"
#include "lobby/LobbyEventCtrl.h"
#include "lobby/LobbyMiddleLayout.h"
#include "lobby/MarqueeProxy.h"
#include "lobby/NoticeObject.h"
#include "lobby/NoticeProxy.h"
#include "lobby/WebViewPanel.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/services/Picture.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/EventWindowsScene.h"
#include "scenes/FeatureDownload.h"
#include "scenes/GameActivityScene.h"
#include "scenes/PanelWidgets.h"
#include "scenes/PoolTemplates.h"
#include "scenes/RewardDisplayScene.h"
#include "scenes/RouterAndStore.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/TicketGameScenes.h"
#include "services/realtime/ActionAllDataBaseProxy.h"
#include "store/BindBoxProxy.h"
#include "store/ChequeProxy.h"
#include "store/InventoryBoxCommon.h"
#include "store/LuxuryBoxProxy.h"
#include "store/LuxuryBoxWindow.h"
#include "store/MoneyFlow.h"
#include "store/PresentBoxProxy.h"
#include "store/PresentBoxWindow.h"
#include "store/PresentStore.h"
#include "store/PropBoxProxy.h"
#include "store/PropBoxWindow.h"

namespace scenes {

namespace {

using platform::SceneObject;
using platform::Text;
using platform::Vector2;

// ---- widgets ----

SceneObject* NoticesRect(SceneObject& parent, const std::string& name, Vector2 at, Vector2 size) {
    // Size and position go straight into the rect transform; the anchors stay as
    // EnsureRectTransform leaves them. A caller that needs a stretched rect or another pivot has
    // to set the layout itself afterwards, as the marquee's frames do.
    SceneObject* o = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*o);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    return o;
}

// A text that fits its rect, takes no taps and shows what it is given as it is (no rich text: players
// and the operator write these).
Text* NoticesLabel(SceneObject& parent, const std::string& name, const std::string& text, Vector2 at, Vector2 size,
                   int fontSize = 18) {
    SceneObject* o = NoticesRect(parent, name, at, size);
    auto* label = o->AddComponent<Text>();
    label->setSupportRichText(false);
    label->setText(text);
    label->setFontSize(fontSize);
    // Best fit shrinks a long text to the rect, down to size 8. The upper limit is the asked size,
    // so a short text never grows beyond it: with the default the text stays between 8 and 18.
    label->setResizeTextForBestFit(true);
    label->setResizeTextMinSize(8);
    label->setResizeTextMaxSize(fontSize);
    label->setRaycastTarget(false);
    return label;
}

// The image is both the look of the button and its target graphic. The click is optional: an empty
// function adds no listener, which serves a caller that must first build the component its tap
// will call, as the blind box entrance does.
platform::Button* NoticesButton(SceneObject& parent, const std::string& name, const std::string& caption, Vector2 at,
                                Vector2 size, std::function<void()> click = {}) {
    SceneObject* o = NoticesRect(parent, name, at, size);
    auto* button = o->AddComponent<platform::Button>();
    button->setTargetGraphic(o->AddComponent<platform::Image>());
    BuildButtonLabel(*o, caption);
    if (click) button->onClick().AddListener(std::move(click));
    return button;
}

// A window over the lobby: its background takes the taps meant for what lies under it. Hidden.
SceneObject* NoticesWindow(SceneObject& canvas, const std::string& name, Vector2 size = {1100, 600}) {
    SceneObject* o = NoticesRect(canvas, name, {0, 0}, size);
    o->AddComponent<platform::Image>();
    // The window is hidden before the caller adds its controllers and children to it. Whatever has
    // to run while the window is closed must therefore stand elsewhere, which is why
    // NoticesWindowRequester exists.
    o->SetActive(false);
    return o;
}

// An adapter in the form AddPersistentListener takes: the listener's target first, then the
// event's value. It lets a bool event open and close an object without a lambda at each place.
void NoticesShow(SceneObject& o, bool shown) {
    o.SetActive(shown);
}

void NoticesSetText(Text& t, const std::string& s) {
    t.setText(s);
}

std::string NoticesWhole(double value) {
    return panel_widgets::WholeAmount(value);
}

// A prize record ({"gold": 20000, "diamond": 50}) in a player's words: "20,000 Gold, 50 Diamond".
std::string NoticesPrizeWords(const platform::Json& prize) {
    std::string line;
    if (!prize.is_object()) return line;
    for (auto it = prize.begin(); it != prize.end(); ++it) {
        // An entry that is no number, or has an empty key, is left out rather than shown, and the
        // key test also guards the access to name[0] below. So {"gold": 20000, "note": "x"} gives
        // "20,000 Gold", and a record that is no object gives an empty line.
        if (!it->is_number() || it.key().empty()) continue;
        std::string name = it.key();
        // Only the first byte is raised, so "ePoint" becomes "EPoint". The cast to unsigned char
        // is needed because toupper is undefined for the negative values that a char of a
        // non-ASCII key can have.
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        line += (line.empty() ? "" : ", ") + NoticesWhole(AnswerValue::Of<double>(*it).value_or(0)) + " " + name;
    }
    return line;
}

// Templates of the scene-wide pool (the game list's): it takes them from an active holder when it starts.
SceneObject* NoticesScenePoolHolder(SceneObject& parent, const char* name) {
    SceneObject* holder = parent.CreateChild(name);
    platform::EnsureRectTransform(*holder);
    // The holder names itself as its only sub pool, so the templates that callers add below it are
    // the ones the scene-wide pool finds. It must stay active, so it is never to be put inside a
    // hidden window.
    holder->AddComponent<GameObjectSubPool>()->setSubPools({platform::Ref<SceneObject>(holder)});
    return holder;
}

template <class T>
T* NoticesFind(const char* path) {
    // A missing object and a missing component both give null, so callers test one result.
    // BuildLobbyNotices relies on this to leave out the tabs where no tab service stands in the
    // scene.
    SceneObject* o = SceneObject::Find(path);
    return o ? o->GetComponent<T>() : nullptr;
}

template <class T>
T* NoticesChildComponent(SceneObject& root, const char* name) {
    platform::Transform* child = root.transform()->Find(name);
    return child ? child->sceneObject()->GetComponent<T>() : nullptr;
}

RpcRequester* NoticesRequester(SceneObject& parent, const char* name) {
    SceneObject* o = parent.CreateChild(name);
    BuildRpcRequester(*o);
    return o->GetComponent<RpcRequester>();
}

// A requester that works while its window is hidden: a requester runs routines, so it stands on an
// active object of its own at the scene's root.
RpcRequester* NoticesWindowRequester(const std::string& window) {
    SceneObject* o = SceneObject::Create(window + "Requester");
    BuildRpcRequester(*o);
    return o->GetComponent<RpcRequester>();
}

// ---- the marquee ----

void BuildNoticesMarqueeText(SceneObject& o) {
    platform::RectTransform* rect = platform::EnsureRectTransform(o);
    // The anchors are at the middle of the parent and the pivot is at the left edge. The text's
    // position is thus its left end, and when the width is set anew for each message it grows to
    // the right only, without moving the start of the line.
    rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {10, 20});
    auto* text = o.AddComponent<Text>();
    text->setSupportRichText(false);  // a player's nickname is shown as it is written
    text->setFontSize(16);
    // near black, which reads on the white strip and on its frames as they blink
    text->setColor(platform::Color::FromBytes(20, 20, 24));
    // The rect is only 10 wide until a message comes, so the line must be allowed to run over it
    // instead of wrapping.
    text->setHorizontalOverflow(platform::HorizontalWrapMode::Overflow);
    text->setRaycastTarget(false);
    auto* marquee = o.AddComponent<MarqueeText>();
    marquee->_speed = 120;
    // The order matters: the preferred width is that of the text just set. The 2 units added are
    // slack at the end, and the height is kept, so a line preferring 300 gets a rect of 302 by 20.
    marquee->_OnMessageEvent.AddPersistentListener(text, [](Text& t, const std::string& s) {
        t.setText(s);
        // the text's rect is as wide as the line, so that it inks inside it
        platform::RectTransform* r = t.rectTransform();
        r->setSizeDelta({t.preferredWidth() + 2, r->sizeDelta().y});
    });
}

MarqueeProxy* BuildNoticesMarquee(SceneObject& canvas, Vector2 at, float width) {
    SceneObject* strip = NoticesRect(canvas, kLobbyMarquee, at, {width, 20});
    strip->AddComponent<platform::Image>()->setRaycastTarget(false);
    // The mask cuts the scrolling texts at the strip's edges; without it they would show over the
    // rest of the screen on their way in and out. The image without raycasts leaves the taps to
    // what lies below.
    strip->AddComponent<platform::Mask>();
    auto* marquee = strip->AddComponent<MarqueeProxy>();
    // a channel's start, end and check points under `holder`, its texts under `texts`
    auto lay = [width](auto& channel, SceneObject& holder, SceneObject& texts) {
        // The points are rects of 1 by 1 placed by x from the holder's middle. For the lobby's
        // width of 1180 the start is at 590, the end at -590 and the check point at 430, which is
        // 160 inside the start edge; for 880 they are 440, -440 and 280.
        auto point = [&](const char* name, float x) {
            return platform::Ref<platform::Transform>(NoticesRect(holder, name, {x, 0}, {1, 1})->transform());
        };
        channel.startPos = point("StartPos", width / 2);
        channel.endPos = point("EndPos", -width / 2);
        channel.checkPos = point("CheckPos", width / 2 - 160);
        channel.rect = platform::Ref<platform::RectTransform>(platform::RectTransform::Of(&texts));
    };
    lay(marquee->_allChannelPos, *strip, *strip);
    // the urgent channel: one frame per colour over the strip, each the parent of its text; a frame
    // spans the strip at whatever size the screen's layout gives it, so that no plain notice shows beside
    // an urgent one
    marquee->_urgentChannelPos.startPos = marquee->_allChannelPos.startPos;
    marquee->_urgentChannelPos.endPos = marquee->_allChannelPos.endPos;
    // The rect is first made with the strip's nominal size, then stretched between the strip's
    // corners with no extra size, so it follows the strip. Each frame has its own mask, as the
    // texts of its channel are its children, and starts inactive until its channel opens it.
    auto frame = [&](const char* name) {
        SceneObject* o = NoticesRect(*strip, name, {0, 0}, {width, 20});
        platform::RectTransform::Of(o)->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        o->AddComponent<platform::Image>()->setRaycastTarget(false);
        o->AddComponent<platform::Mask>();
        o->SetActive(false);
        return platform::Ref<SceneObject>(o);
    };
    marquee->_urgentChannelPos.aniRed = frame("AttentionRed");
    marquee->_urgentChannelPos.aniGreen = frame("AttentionGreen");
    marquee->_urgentChannelPos.aniYellow = frame("AttentionYellow");
    // the player's own channel: a frame of its own over the strip, open while its text runs; the text
    // scrolls in the frame's strip, the channel's points stand beside it (the strip holds the texts alone)
    SceneObject* selfFrame = frame("SelfFrame").get();
    SceneObject* selfStrip = NoticesRect(*selfFrame, "SelfStrip", {0, 0}, {width, 20});
    selfStrip->AddComponent<platform::Image>()->setRaycastTarget(false);
    selfStrip->AddComponent<platform::Mask>();
    lay(marquee->_selfChannelPos, *selfFrame, *selfStrip);
    marquee->_selfChannelPos.ani = selfFrame;
    // One builder serves all four text templates. They differ by name alone, one plain and one per
    // urgent colour, and the names are what the marquee's pool is asked for, so a renamed template
    // would no longer be found.
    SceneObject* poolObject = strip->CreateChild("MarqueeTemplates");
    auto* pool = poolObject->AddComponent<PrefabObjectPool>();
    for (const char* name :
         {"MarqueeText", "MarqueeText_AttentionRed", "MarqueeText_AttentionGreen", "MarqueeText_AttentionYellow"})
        AddPoolTemplate(poolObject->transform(), name, BuildNoticesMarqueeText);
    marquee->_ownPool = platform::Ref<PrefabObjectPool>(pool);
    return marquee;
}

// A pushed notice on its channel: one of an urgent colour in its frame, one about the player himself on
// his own channel, any other on the strip.
void PushMarqueeNotice(MarqueeProxy& marquee, const MarqueeData& notice) {
    // The colour is tested first: a "red" notice about the player himself still goes to the urgent
    // channel. Next, the uid must not be empty before it is compared, or a notice without a uid
    // would pass for the player's own while his id is still empty. The instance is asked for only
    // once it is known to exist.
    if (notice.type == "red" || notice.type == "green" || notice.type == "yellow") {
        marquee.pushUrgentNotice(notice);
    } else if (!notice.uid.empty() && PlayerProxy::IsExist() && notice.uid == PlayerProxy::Instance()->Id()) {
        marquee.pushSelfNotice(notice);
    } else {
        marquee.pushNotice(notice);
    }
}

// ---- the banners ----

constexpr float kNoticeBannerSeconds = 3.0f;

// The builder of every banner template. The texts are filled by the events of NoticeObject, and
// the banner's lifetime is that of its animation: after kNoticeBannerSeconds the effect's stop
// event calls Destroy on the notice, so a longer show means changing that constant and nothing
// else here.
void BuildNoticesBanner(SceneObject& o) {
    platform::EnsureRectTransform(o)->setSizeDelta({130, 90});
    auto* button = o.AddComponent<platform::Button>();
    button->setTargetGraphic(o.AddComponent<platform::Image>());
    auto* banner = o.AddComponent<NoticeObject>();
    // the banner's show is its animation; its end takes the banner down
    o.AddComponent<platform::Animator>()->setRuntimeAnimatorController(
        PassingEffectController("NoticeBanner", kNoticeBannerSeconds));
    auto* show = o.AddComponent<AnimationEffect>();
    show->_OnStopEffect.AddPersistentListener(banner, [](NoticeObject& n, Effect*) { n.Destroy(); });
    auto table = std::make_shared<GameWinTypeParameter>();
    table->_gameWinTypeData = {{"BIG WIN", 20}, {"MEGA WIN", 50}, {"SUPER WIN", 100}};
    banner->_gameWinTypeParameter = table;
    Text* nickname = NoticesLabel(o, "Nickname", "", {0, 28}, {120, 24});
    Text* score = NoticesLabel(o, "Score", "", {0, 2}, {120, 24});
    Text* kind = NoticesLabel(o, "WinType", "", {0, -26}, {120, 22});
    banner->_OnNicknameEvent.AddPersistentListener(nickname, NoticesSetText);
    // The message and the win type share one label. An empty message is ignored, so that it can't
    // wipe a win type already written there; the text is cleared by _OnInitial instead, which
    // keeps a banner from starting with the words of an earlier notice.
    banner->_OnMessageEvent.AddPersistentListener(kind, [](Text& t, const std::string& s) {
        if (!s.empty()) t.setText(s);
    });
    banner->_OnInitial.AddPersistentListener(kind, [](Text& t) { t.setText(""); });
    banner->_OnScoreEvent.AddPersistentListener(score, [](Text& t, double v) { t.setText(NoticesWhole(v)); });
    banner->_OnWinTypeEvent.AddPersistentListener(kind, NoticesSetText);
    // The click holds a Ref and tests it before use rather than keeping a bare pointer, since the
    // listener may be called when the notice is gone. The other buttons built here follow the same
    // pattern.
    platform::Ref<NoticeObject> target(banner);
    button->onClick().AddListener([target] {
        if (target) target->RunRedirectEvent();
    });
}

void BuildNoticesArea(SceneObject& canvas, SceneObject& services, ActionAllDataBaseProxy* actions,
                      MarqueeProxy* marquee) {
    // under the chat preview, at the screen's right (over the marquee's strip it covered the preview)
    SceneObject* area = NoticesRect(canvas, kLobbyNoticeArea, {570, 15}, {130, 90});
    // The templates are named after the actions themselves, so the pool's key for a banner is the
    // action of its notice. All of them share one look; a new action needs its name in this list.
    SceneObject* holder = NoticesScenePoolHolder(*area, "BannerTemplates");
    for (const char* action : {"bigWin", "gameJP", "premiumJP", "medalGet", "roomUnlock", "competition",
                               "competitionAttion", "activityEventLock"})
        AddPoolTemplate(holder->transform(), action, BuildNoticesBanner);
    // The notice service is expected as a child of `services`. Where it is missing, the area and
    // its templates are still built, but no service is told to place banners in it.
    if (auto* notices = NoticesChildComponent<NoticeProxy>(services, "NoticeProxy"))
        notices->_rect = platform::Ref<platform::RectTransform>(platform::RectTransform::Of(area));
    // Both ends are optional. Only with the push service and the marquee at hand do pushed notices
    // reach PushMarqueeNotice, which chooses the channel.
    if (actions && marquee) actions->_OnMarqueeDataEvent.AddPersistentListener(marquee, &PushMarqueeNotice);
}

// ---- the announcement ----

void BuildNoticesAnnouncement(SceneObject& canvas) {
    SceneObject* order = SceneObject::Create("PanelOrderManager");
    order->AddComponent<PanelOrderManager>();
    // The panel itself stays active and only its child "Body" is hidden. The controller, its
    // requester and the scene starter are on the panel, so they can ask for an announcement while
    // nothing shows.
    SceneObject* panel = NoticesRect(canvas, "AnnouncementControl", {0, 311}, {170, 76});
    BuildRpcRequester(*panel);
    auto* control = panel->AddComponent<AnnouncementControl>();
    control->_rpcRequest = platform::Ref<RpcRequester>(panel->GetComponent<RpcRequester>());
    SceneObject* body = panel->CreateChild("Body");
    platform::EnsureRectTransform(*body)->setSizeDelta({170, 76});
    // a note of its own colour, over what it may lie on
    body->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(236, 232, 214));
    body->SetActive(false);
    Text* content = NoticesLabel(*body, "Content", "", {0, 14}, {166, 40}, 14);
    content->setHorizontalOverflow(platform::HorizontalWrapMode::Wrap);
    control->_OnContent.AddPersistentListener(content, NoticesSetText);
    control->_OnOpenPanel.AddPersistentListener(body, [](SceneObject& o) { o.SetActive(true); });
    control->_OnClosePanel.AddPersistentListener(body, [](SceneObject& o) { o.SetActive(false); });
    platform::Ref<AnnouncementControl> target(control);
    // The button does not hide the body: it only reports the announcement as read. The body is
    // closed by the controller's _OnClosePanel event, so the visible state stays in the
    // controller's hands.
    NoticesButton(*body, "CloseButton", "Close", {0, -24}, {70, 22}, [target] {
        if (target) target->SendReadAnnouncement();
    });
    panel->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(control, [](AnnouncementControl& c) {
        // Without a player, or with a player whose id is still empty, nothing is asked at the
        // scene's start.
        if (PlayerProxy::IsExist() && !PlayerProxy::Instance()->Id().empty()) c.CheckAnnouncementOpen(false);
    });
}

// ---- the activity pages and the web view ----

WebViewPanel* BuildNoticesWebView(SceneObject& canvas) {
    SceneObject* window = NoticesWindow(canvas, "WebViewPanel", {900, 540});
    auto* web = window->AddComponent<WebViewPanel>();
    SceneObject* area = NoticesRect(*window, "SampleArea", {0, 20}, {800, 380});
    // The inner area marks where the page belongs within the window, leaving room for the buttons
    // around it. The label in it shows whatever the panel reports through _OnPageEvent.
    web->SampleArea = platform::Ref<platform::RectTransform>(platform::RectTransform::Of(area));
    Text* page = NoticesLabel(*area, "Page", "", {0, 0}, {780, 40});
    web->_OnPageEvent.AddPersistentListener(page, NoticesSetText);
    platform::Ref<WebViewPanel> target(web);
    platform::Button* go = NoticesButton(*window, "GoButton", "Go", {0, -220}, {160, 50}, [target] {
        if (target) target->ClickGO();
    });
    web->GoButton = platform::Ref<SceneObject>(go->sceneObject());
    // The button is hidden here and handed to the panel as GoButton, so its visibility is the
    // panel's affair from then on.
    go->sceneObject()->SetActive(false);
    NoticesButton(*window, "CloseButton", "Close", {380, 230}, {110, 44}, [target] {
        if (target) target->CloseWebViewPanel();
    });
    web->_OpenPanel.AddPersistentListener(window, [](SceneObject& o) { o.SetActive(true); });
    web->_ClosePanel.AddPersistentListener(window, [](SceneObject& o) { o.SetActive(false); });
    // A path that leads to a place in the app goes to CallerProxy, the same service that routes
    // other commands. Without that service the path is dropped.
    web->_GoAppPathFeatures.AddPersistentListener(web, [](WebViewPanel&, const std::string& path) {
        if (CallerProxy::IsExist()) CallerProxy::Instance()->Analysis(path);
    });
    return web;
}

// The builder of both kinds of activity tab, the plain one and the hot one; they are the same
// apart from the template's name. The caption comes from the entry, so rich text is switched off
// to show it as it is written.
void BuildNoticesTab(SceneObject& o) {
    platform::EnsureRectTransform(o)->setSizeDelta({200, 48});
    auto* button = o.AddComponent<platform::Button>();
    button->setTargetGraphic(o.AddComponent<platform::Image>());
    Text* caption = BuildButtonLabel(o, "");
    caption->setSupportRichText(false);
    auto* item = o.AddComponent<AnnouncementBtnItem>();
    item->_OnBtnText.AddPersistentListener(caption, NoticesSetText);
    SceneObject* clicked = NoticesRect(o, "ButtonClicked", {0, 0}, {200, 48});
    clicked->SetActive(false);
    platform::Ref<AnnouncementBtnItem> target(item);
    button->onClick().AddListener([target] {
        if (target) target->OnButtonClick();
    });
    item->_OnID.AddPersistentListener(item, [](AnnouncementBtnItem&, const std::string& id) {
        // The panel is looked up by path at the moment of the tap, so the tab keeps no pointer to
        // it. The path fixes two names: the canvas must be called "LobbyCanvas" and the window
        // "ActivityPages". If either differs, or the panel is absent, the tap does nothing.
        SceneObject* pages = SceneObject::Find("LobbyCanvas/ActivityPages");
        if (auto* panel = pages ? pages->GetComponent<AnnouncementPanel>() : nullptr) panel->ShowActivityContent(id);
    });
}

// Two ways lead into the pages. The lobby's button empties the list, requests it and opens on its
// first entry when the request ends; a command of the router asks for one entry by id, and the
// manager's _OnID opens on that entry. Both end in CreateItem, which makes the tabs, and then
// ShowActivityContent for one id.
void BuildNoticesActivityPages(SceneObject& canvas, WebViewPanel& web) {
    SceneObject* root = SceneObject::Create("AnnouncementManager");
    auto* manager = root->AddComponent<AnnouncementManager>();
    auto* request = root->AddComponent<AnnouncementRequest>();
    // The requester is a child of the manager's object at the root, not of the window. The window
    // is still hidden when the list is requested, and a requester has to be on an active object to
    // work.
    request->_RpcRequester = platform::Ref<RpcRequester>(NoticesRequester(*root, "ActivityRequester"));

    SceneObject* window = NoticesWindow(canvas, "ActivityPages");
    auto* panel = window->AddComponent<AnnouncementPanel>();
    SceneObject* tabs = NoticesRect(*window, "Tabs", {-420, 20}, {220, 480});
    auto* column = tabs->AddComponent<platform::VerticalLayoutGroup>();
    column->setSpacing(8);
    // The column does not control its children's sizes, so the tabs keep the 200 by 48 that
    // BuildNoticesTab gives them, one under the other with a gap of 8.
    column->setChildControlWidth(false);
    column->setChildControlHeight(false);
    column->setChildForceExpandHeight(false);
    column->setChildAlignment(platform::TextAnchor::UpperCenter);
    panel->_root = platform::Ref<platform::RectTransform>(platform::RectTransform::Of(tabs));
    // The holder is a child of the canvas instead of the window, because the window is hidden at
    // the start, and the scene-wide pool takes templates from active holders.
    SceneObject* holder = NoticesScenePoolHolder(canvas, "ActivityTabTemplates");
    AddPoolTemplate(holder->transform(), "SampleAnnouncementBtnItem", BuildNoticesTab);
    AddPoolTemplate(holder->transform(), "SampleAnnouncementBtnItemHot", BuildNoticesTab);

    Text* title = NoticesLabel(*window, "Title", "", {110, 250}, {700, 44}, 28);
    panel->_OnTitle.AddPersistentListener(title, NoticesSetText);
    // one page per kind: the scene shows the page of the entry's kind
    SceneObject* imagePage = NoticesRect(*window, "ImagePage", {110, 0}, {760, 420});
    SceneObject* textPage = NoticesRect(*window, "TextPage", {110, 0}, {760, 420});
    SceneObject* webPage = NoticesRect(*window, "WebPage", {110, 0}, {760, 420});
    // The order is a contract: the index into this list is the index into _OnPageType. Each
    // listener keeps its own copy of the list and its own i, so event 1 shows the text page and
    // closes the image and web pages, whichever was open before. The window is only the listener's
    // anchor and is not used.
    std::vector<SceneObject*> pages = {imagePage, textPage, webPage};
    for (size_t i = 0; i < pages.size(); ++i) {
        pages[i]->SetActive(false);
        panel->_OnPageType[i].AddPersistentListener(window, [pages, i](SceneObject&) {
            for (size_t j = 0; j < pages.size(); ++j) pages[j]->SetActive(j == i);
        });
    }
    Text* image = NoticesLabel(*imagePage, "Image", "", {0, 0}, {700, 60});
    panel->_OnImage.AddPersistentListener(image, NoticesSetText);
    // Each row joins a label's name to the panel's event, held as a pointer to member, and to the
    // label's height on the page. A new text field needs one more row and no further code. The
    // events of the panel are resolved against the one panel built above.
    const struct {
        const char* name;
        StringEvent AnnouncementPanel::*event;
        float y;
    } fields[] = {{"Banner", &AnnouncementPanel::_OnBanner, 170}, {"Time", &AnnouncementPanel::_OnTime, 120},
                  {"Target", &AnnouncementPanel::_OnTarget, 80},  {"Content", &AnnouncementPanel::_OnContent, 20},
                  {"Gift", &AnnouncementPanel::_OnGift, -40},     {"Memo", &AnnouncementPanel::_OnMeno, -80}};
    for (const auto& field : fields) {
        Text* text = NoticesLabel(*textPage, field.name, "", {0, field.y}, {700, 36});
        (panel->*field.event).AddPersistentListener(text, NoticesSetText);
    }
    platform::Ref<AnnouncementPanel> target(panel);
    platform::Button* link = NoticesButton(*textPage, "UrlButton", "Go", {0, -160}, {160, 50}, [target] {
        if (target) target->ActivityButtonClick();
    });
    // The link and the mark beside it are each shown or hidden by an event of their own, so an
    // entry can have the one without the other.
    panel->_OnUrlButtonShowEvent.AddPersistentListener(link->sceneObject(), NoticesShow);
    SceneObject* buy = NoticesLabel(*textPage, "BuyMark", "Buy", {120, -160}, {60, 30})->sceneObject();
    panel->_OnBuy.AddPersistentListener(buy, NoticesShow);
    // a web page opens in the web view, whose go button takes the page to the browser
    Text* address = NoticesLabel(*webPage, "Url", "", {0, 40}, {700, 36});
    // The label is more than a display: it is where the page's address is kept, and the open
    // button below reads it back. The text must stay exactly what the event gave, so a caption or
    // a prefix added here would spoil the address that is opened.
    panel->_OnWebView.AddPersistentListener(address, NoticesSetText);
    platform::Ref<WebViewPanel> view(&web);
    platform::Ref<Text> shown(address);
    NoticesButton(*webPage, "OpenButton", "Open", {0, -60}, {160, 50}, [view, shown] {
        if (view && shown) view->OpenWebViewPanel(shown->text(), shown->text(), "");
    });
    NoticesButton(*window, "CloseButton", "Close", {480, 260}, {110, 44}, [w = platform::Ref<SceneObject>(window)] {
        if (w) w->SetActive(false);
    });

    // the lobby's activity button: a fresh list, its tabs and the first page
    platform::Ref<AnnouncementManager> list(manager);
    platform::Ref<AnnouncementRequest> asker(request);
    // The window is shown before the tabs are made and an entry is chosen. An empty list still
    // opens the window, but there is no first entry to ask for, so no content is selected.
    request->_OnEnd.AddPersistentListener(panel, [list](AnnouncementPanel& p) {
        p.sceneObject()->SetActive(true);
        p.CreateItem();
        if (list && !list->AnnounceInfoList().empty()) p.ShowActivityContent(list->AnnounceInfoList().front().id);
    });
    NoticesButton(canvas, "ActivityButton", "Activities", {-505, -34}, {110, 28}, [list, asker] {
        if (!list || !asker) return;
        // The old entries go before the request is sent, so that the answer fills an empty list
        // and the first entry chosen on its end is one of the new ones.
        list->ResetAnnouneInfo();
        asker->GetActivityList();
    });
    // an ad command of the path router opens one entry by its id
    manager->_OnShowPanelById.AddPersistentListener(request, &AnnouncementRequest::GetSingleActivity);
    manager->_OnID.AddPersistentListener(panel, [](AnnouncementPanel& p, const std::string& id) {
        p.sceneObject()->SetActive(true);
        p.CreateItem();
        p.ShowActivityContent(id);
    });
}

// ---- the big cover banner ----

void BuildNoticesCover(SceneObject& canvas) {
    // The host is an active rect that carries the banner controller and the requester's object,
    // while only the viewer inside it is hidden. The covers can thus be requested by the lobby's
    // button before anything shows; the viewer opens on _OnOpenViewer.
    SceneObject* host = NoticesRect(canvas, "LobbyBigCoverBanner", {0, 0}, {1100, 600});
    SceneObject* requester = host->CreateChild("CoverRequester");
    BuildRpcRequester(*requester);
    auto* banner = host->AddComponent<LobbyBigCoverBanner>();
    banner->_Requester = platform::Ref<RpcRequester>(requester->GetComponent<RpcRequester>());
    SceneObject* loading = NoticesLabel(*host, "Loading", "Loading...", {0, 0}, {300, 40})->sceneObject();
    loading->SetActive(false);
    banner->_LoadingWaitPanel = platform::Ref<SceneObject>(loading);
    // Four items are made, each pointing back to the banner, and the banner lists them in the same
    // order. They have no look of their own here.
    for (int i = 0; i < 4; ++i) {
        SceneObject* item = host->CreateChild("Item" + std::to_string(i));
        auto* cover = item->AddComponent<LobbyBigCoverBannerItem>();
        cover->lobbyBigCoverBanner = platform::Ref<LobbyBigCoverBanner>(banner);
        banner->items.emplace_back(cover);
    }
    SceneObject* viewer = NoticesWindow(*host, "Viewer");
    platform::Ref<LobbyBigCoverBanner> target(banner);
    platform::Button* page = NoticesButton(*viewer, "Page", "", {0, 0}, {900, 440}, [target] {
        // a tap: the finger lifts where it landed
        if (!target) return;
        // Both calls get the same point, so the distance between them is zero and the banner can't
        // take the touch for a swipe. The next and previous buttons turn the pages through AddPage
        // instead.
        target->OnPointerDown({640, 360});
        target->OnPointerUp({640, 360});
    });
    Text* picture = page->sceneObject()->GetComponentInChildren<Text>();
    // The list of pages is shared by two listeners: _OnSetPages replaces it and _OnPage reads one
    // entry by index. The pages must come before the index that refers to them; an index below 0
    // or past the end leaves the picture's text as it was.
    auto pages = std::make_shared<std::vector<std::string>>();
    banner->_OnSetPages.AddPersistentListener(viewer,
                                              [pages](SceneObject&, const std::vector<std::string>& p) { *pages = p; });
    if (picture)
        banner->_OnPage.AddPersistentListener(picture, [pages](Text& t, int32_t index) {
            if (index >= 0 && static_cast<size_t>(index) < pages->size()) t.setText((*pages)[index]);
        });
    banner->_OnOpenViewer.AddPersistentListener(viewer, [](SceneObject& o) { o.SetActive(true); });
    NoticesButton(*viewer, "NextButton", ">", {500, 0}, {60, 60}, [target] {
        if (target) target->AddPage(1);
    });
    NoticesButton(*viewer, "PrevButton", "<", {-500, 0}, {60, 60}, [target] {
        if (target) target->AddPage(-1);
    });
    NoticesButton(*viewer, "CloseButton", "Close", {480, 260}, {110, 44},
                  [target, v = platform::Ref<SceneObject>(viewer)] {
                      // The viewer is hidden here directly, and the controller is then told to
                      // close, so the window goes even if the controller no longer exists.
                      if (v) v->SetActive(false);
                      if (target) target->Close();
                  });
    NoticesButton(canvas, "CoverButton", "Covers", {-385, -34}, {110, 28}, [target] {
        if (target) target->ClickOpen();
    });
}

// ---- the event strip, the property buttons and the inventory boxes ----

// The entrance's light in its upper right corner; its caption keeps clear of it.
void NoticesEntranceLight(SceneObject& o, BoolEvent& event) {
    // The light is 24 wide with its middle at 60, so it covers 48 to 72 in an entrance that
    // reaches 75 from its middle. A caption stretched to the entrance's edge and pulled in by 28
    // ends at 47, just beside it. The top offset is read back and kept, since NoticesCountDown may
    // have set it.
    if (platform::Transform* label = o.transform()->Find(kButtonLabel)) {
        platform::RectTransform* rect = platform::RectTransform::Of(label->sceneObject());
        rect->setOffsetMax({-28, rect->offsetMax().y});
    }
    SceneObject* light = NoticesLabel(o, "Light", "!", {60, 45}, {24, 24})->sceneObject();
    light->SetActive(false);
    event.AddPersistentListener(light, NoticesShow);
}

// The common body of the strip's entrances: size, background, button and caption. It adds no
// click, so each template attaches its own action afterwards. It must be called before
// NoticesEntranceLight and NoticesCountDown, which both look for the caption it makes.
SceneObject* NoticesEntrance(SceneObject& o, const std::string& caption) {
    platform::EnsureRectTransform(o)->setSizeDelta({150, 120});
    auto* button = o.AddComponent<platform::Button>();
    button->setTargetGraphic(o.AddComponent<platform::Image>());
    BuildButtonLabel(o, caption);
    return &o;
}

// The entrance's count-down on its lower part; its caption keeps the part above (filling the entrance, a
// caption of two lines ran over the count-down).
Text* NoticesCountDown(SceneObject& o) {
    // The caption is anchored to the whole entrance first, as the offsets that follow count from
    // the anchors. Its lower edge is 34 above the bottom, at -26 from the middle of a 120 high
    // entrance, while the count-down spans -56 to -32, so 6 units stay free between them.
    if (platform::Transform* label = o.transform()->Find(kButtonLabel)) {
        platform::RectTransform* rect = platform::RectTransform::Of(label->sceneObject());
        rect->setAnchorMin({0, 0});
        rect->setAnchorMax({1, 1});
        rect->setOffsetMin({4, 34});
        // The smaller of the two values wins: after a light the offset of -28 stays, and without
        // one it becomes -4 at the most.
        rect->setOffsetMax({std::min(rect->offsetMax().x, -4.0f), -4});  // clear of a light already there
    }
    return NoticesLabel(o, "CountDown", "", {0, -44}, {140, 24}, 16);
}

// Hours are not broken into days and seconds below a minute are dropped: 11250 seconds is 3 hours
// and 450 left, shown as "3h 07m", and 90000 seconds reads "25h 00m". The minutes are padded to
// two digits so that the text keeps its width.
void NoticesTimeText(Text& t, int64_t seconds) {
    t.setText(platform::Format("{0}h {1:D2}m", seconds / 3600, (seconds % 3600) / 60));
}

// One body for the quest controllers whose events have the same names; a type lacking one of them
// does not compile. The three time events write to one label, so the last one raised decides
// between a time, "No limit" and "Ended". The action is a pointer to member, called on the tap if
// the controller still exists.
template <class Ctrl>
void NoticesQuestEntrance(SceneObject& o, const std::string& caption, void (Ctrl::*open)()) {
    NoticesEntrance(o, caption);
    auto* ctrl = o.AddComponent<Ctrl>();
    ctrl->_OnEntranceActiveEvent.AddPersistentListener(&o, NoticesShow);
    NoticesEntranceLight(o, ctrl->_OnLightEvent);
    Text* count = NoticesCountDown(o);
    ctrl->_OnRemainingEvent.AddPersistentListener(count, NoticesTimeText);
    ctrl->_OnNoLimitTimeEvent.AddPersistentListener(count, [](Text& t) { t.setText("No limit"); });
    ctrl->_OnNoRemainingEvent.AddPersistentListener(count, [](Text& t, int64_t) { t.setText("Ended"); });
    platform::Ref<Ctrl> target(ctrl);
    o.GetComponent<platform::Button>()->onClick().AddListener([target, open] {
        if (target) (target.get()->*open)();
    });
}

// The key of the collection entrance's banner among the collection's themed pictures.
constexpr const char* kNoticesCollectionBanner = "lobbyEntrance";

// The collection's themed pictures of the strip: the entrance's banner of each theme, and the default one.
const MonthlyConfigSpriteParameter& NoticesCollectionThemes() {
    // The table is built once, on the first call, and lives until the program ends.
    // BuildNoticesEventStrip stores its address in the theme manager, so it must not become a
    // local or a temporary.
    static const MonthlyConfigSpriteParameter themes = [] {
        MonthlyConfigSpriteParameter p;
        // The outer key is the one the collection entrance asks for through _getSpriteKey, and the
        // inner keys are theme names. A further theme is added as another inner entry beside
        // "Default".
        p.ConfigData = {{kNoticesCollectionBanner,
                         {{"Default", panel_widgets::Plate("CollectionBanner", {225, 215, 250, 255})},
                          {"spring", panel_widgets::Plate("CollectionBannerSpring", {205, 240, 195, 255})}}}};
        return p;
    }();
    return themes;
}

std::string NoticesTicketGameCaption(const std::string& name) {
    // Two names of the table have captions of their own. Any other name is shown as it is, and an
    // empty one, which stands for a game the table does not know, reads "Tickets".
    if (name == "JackAdventure") return "Jack";
    if (name == "SambaTicket") return "Five stars";
    return name.empty() ? "Tickets" : name;
}

// A cheque's entrance: its count-down, and its tap opens the cheque.
void BuildNoticesChequeEntrance(SceneObject& o) {
    // This builder serves two places, the lobby's strip and the slot machine's activity column;
    // the column changes the size afterwards. The id travels from the item's event to the static
    // ChequeEntranceManager::Click, so the entrance needs no reference to the manager or to the
    // cheque's panel.
    NoticesEntrance(o, "Cheque");
    auto* item = o.AddComponent<ChequeEntranceItem>();
    Text* count = NoticesCountDown(o);
    item->_remainingEvent.AddPersistentListener(count, [](Text& t, int32_t s) { NoticesTimeText(t, s); });
    item->_chequeIdEvent.AddPersistentListener(
        item, [](ChequeEntranceItem&, const std::string& id) { ChequeEntranceManager::Click(id); });
    platform::Ref<ChequeEntranceItem> target(item);
    o.GetComponent<platform::Button>()->onClick().AddListener([target] {
        if (target) target->Click();
    });
}

// Adds one template per kind of entrance to the strip's pool. Each ends its name in "lobby", and
// the names are the keys of the pool, so they have to stay as they are. Most kinds share one
// pattern: NoticesEntrance, a controller, the active event that shows or hides the whole entrance,
// then the light and the count-down where the kind has them.
void BuildNoticesEntranceTemplates(PrefabObjectPool& pool, platform::Ref<MonthlyConfigManager> themes) {
    platform::Transform* at = pool.transform();
    AddPoolTemplate(at, "mainQuestlobby", [](SceneObject& o) {
        NoticesQuestEntrance<LobbyMainQuestLayOutCtrl>(o, "Main quest", &LobbyMainQuestLayOutCtrl::OpenMainQuest);
        // the strip's entry opens the quest through its gate, with the strip's bundle
        o.GetComponent<LobbyMainQuestLayOutCtrl>()->_OnOpenMainQuestEvent.AddListener(&OpenLobbyMainQuest);
    });
    AddPoolTemplate(at, "missionPasslobby", [](SceneObject& o) {
        NoticesQuestEntrance<LobbyMissionPassLayOutCtrl>(o, "Mission pass",
                                                         &LobbyMissionPassLayOutCtrl::OpenMissionPass);
        o.GetComponent<LobbyMissionPassLayOutCtrl>()->_OnOpenMissionPassEvent.AddListener(&OpenLobbyMissionPass);
    });
    // The lambda keeps the bare pointer `name`, which is sound as it points to a string literal
    // and not to the loop's variable. The caption is chosen by comparing the contents through
    // std::string, as comparing the pointers would not be reliable.
    for (const char* name : {"achievementlobby", "referlinklobby"}) {
        AddPoolTemplate(at, name, [name](SceneObject& o) {
            NoticesEntrance(o, std::string(name) == "achievementlobby" ? "Achievements" : "Invite");
            auto* ctrl = o.AddComponent<LobbyAchievementLayOutCtrl>();
            ctrl->_OnEntranceActiveEvent.AddPersistentListener(&o, NoticesShow);
            NoticesEntranceLight(o, ctrl->_OnLightenEvent);
        });
    }
    AddPoolTemplate(at, "competitionlobby", [](SceneObject& o) {
        NoticesEntrance(o, "Competition");
        auto* ctrl = o.AddComponent<LobbyEntranceCompetitionLayOutCtrl>();
        ctrl->_OnEntranceActiveEvent.AddPersistentListener(&o, NoticesShow);
    });
    AddPoolTemplate(at, "lotterylobby", [](SceneObject& o) {
        NoticesEntrance(o, "Lottery");
        auto* ctrl = o.AddComponent<LobbyLotteryLayOutCtrl>();
        ctrl->_OnEntranceActiveEvent.AddPersistentListener(&o, NoticesShow);
        // The count-down's label is used for the top score here: it has the right place below the
        // caption, and this entrance has no time to show.
        Text* score = NoticesCountDown(o);
        ctrl->_OnSetTopScoreEvent.AddPersistentListener(score, [](Text& t, double v) { t.setText(NoticesWhole(v)); });
    });
    // The theme manager is captured by Ref and handed to each controller built from this template.
    // The key and the manager together lead to the banner of the current theme.
    AddPoolTemplate(at, "collectionlobby", [themes](SceneObject& o) {
        NoticesEntrance(o, "Collection");
        auto* ctrl = o.AddComponent<LobbyMonthlyChallengeLayOutCtrl>();
        // the entrance's plate is the banner of the collection's theme
        ctrl->_MonthlyConfigManager = themes;
        ctrl->_getSpriteKey = kNoticesCollectionBanner;
        ctrl->_OnSetBannerEvent.AddPersistentListener(
            o.GetComponent<platform::Image>(),
            [](platform::Image& plate, const std::shared_ptr<platform::Sprite>& banner) {
                // A theme without a picture gives a null sprite, and the plate then keeps the
                // sprite it has instead of going blank.
                if (banner) plate.setSprite(banner);
            });
        ctrl->_OnEntranceActiveEvent.AddPersistentListener(&o, NoticesShow);
        NoticesEntranceLight(o, ctrl->_OnLightenEvent);
        Text* count = NoticesCountDown(o);
        ctrl->_OnSetRemainingTimeEvent.AddPersistentListener(count, [](Text& t, int32_t s) { NoticesTimeText(t, s); });
    });
    AddPoolTemplate(at, "bingolobby", [](SceneObject& o) {
        NoticesEntrance(o, "Bingo");
        auto* ctrl = o.AddComponent<LobbyBingoLayOutCtrl>();
        ctrl->_OnEntranceActiveEvent.AddPersistentListener(&o, NoticesShow);
        NoticesEntranceLight(o, ctrl->_OnLightenEvent);
        Text* count = NoticesCountDown(o);
        ctrl->_OnSetRemainingTimeEvent.AddPersistentListener(count, [](Text& t, int32_t s) { NoticesTimeText(t, s); });
    });
    // a ticket game of the season: its entrance opens the game's scene while the game is online; a game
    // the table does not know leaves the entrance closed
    AddPoolTemplate(at, "ticketGamelobby", [](SceneObject& o) {
        NoticesEntrance(o, "Tickets");
        auto* ctrl = o.AddComponent<LobbyTicketGameLayoutCtrl>();
        auto* item = o.AddComponent<TicketGameEntranceItem>();
        item->_TicketGameParameter = TicketGameTable();
        // The entry's data goes from the strip's controller to the item, whose events do the rest:
        // _OnInit closes the entrance, _GameNameEvent tells whether the table knows the game, and
        // _OnlineEvent may then open it. The name has to come before the online event, because
        // that one only reads what the name has left in `known`.
        ctrl->_PassDataEvent.AddPersistentListener(item, &TicketGameEntranceItem::StartSetValue);
        auto* button = o.GetComponent<platform::Button>();
        Text* caption = o.transform()->Find(kButtonLabel)->sceneObject()->GetComponent<Text>();
        // The flag is on the heap and shared by the three listeners, as they outlive this builder.
        // It starts false and is reset by _OnInit, so a game known earlier can't open the entrance
        // for a later unknown one.
        auto known = std::make_shared<bool>(false);
        item->_OnInit.AddPersistentListener(button, [known](platform::Button& b) {
            *known = false;
            b.setInteractable(false);
        });
        platform::Ref<TicketGameEntranceItem> self(item);
        item->_GameNameEvent.AddPersistentListener(caption, [known, self](Text& t, const std::string& name) {
            *known = !name.empty();
            if (name.empty() && self)
                Debug::Log("[LobbyEventCtrl] the ticket game \"" + self->Type() + "\" is no game of the table");
            t.setText(NoticesTicketGameCaption(name));
        });
        // Being online is not enough: the button takes taps only if the table gave the game a
        // name.
        item->_OnlineEvent.AddPersistentListener(button, [known](platform::Button& b) { b.setInteractable(*known); });
        item->_GoToLoadingSceneEvent.AddListener([](const std::string& scene) {
            if (!scene.empty() && ShortCuter::IsExist()) ShortCuter::Instance()->GoTo(scene);
        });
        button->onClick().AddListener([i = platform::Ref<TicketGameEntranceItem>(item)] {
            // The status is tested again at the tap, since the game may have gone off since the
            // button was enabled.
            if (i && i->Status() == "online") i->GoToTicketGame();
        });
    });
    // a board of the board event: its button enters the board's scene
    AddPoolTemplate(at, "monopolylobby", [](SceneObject& o) {
        NoticesEntrance(o, "Board");
        auto* item = o.AddComponent<MonopolyEntranceItem>();
        Text* count = NoticesCountDown(o);
        item->_remainingEvent.AddPersistentListener(count, [](Text& t, int32_t s) { NoticesTimeText(t, s); });
        // The item's event carries the scene to enter, and ShortCuter does the change of scene.
        // The tap itself only calls GoTo on the item, so whatever the item decides comes before
        // the scene is left.
        item->_bundleEvent.AddPersistentListener(item, [](MonopolyEntranceItem&, const std::string& scene) {
            if (ShortCuter::IsExist()) ShortCuter::Instance()->GoTo(scene);
        });
        platform::Ref<MonopolyEntranceItem> target(item);
        o.GetComponent<platform::Button>()->onClick().AddListener([target] {
            if (target) target->GoTo();
        });
    });
    AddPoolTemplate(at, "chequelobby", BuildNoticesChequeEntrance);
}

// The optional action runs first and the window is hidden last, so a controller's own closing
// happens while its window is still active. The window is hidden in any case, whether or not an
// action was given.
void NoticesCloseButton(SceneObject& window, std::function<void()> also = {}) {
    NoticesButton(window, "CloseButton", "Close", {480, 260}, {110, 44},
                  [w = platform::Ref<SceneObject>(&window), also] {
                      if (also) also();
                      if (w) w->SetActive(false);
                  });
}

// The tab's tap goes through the tab service: GetTabRequestClick("event") sends the request, the
// state event of the event tab hands the answer to AnalyzeApiData, and the strip opens its window
// by _OnOpenEvent. The button thus never opens the window itself, and nothing shows if no answer
// comes.
void BuildNoticesEventStrip(SceneObject& canvas, LobbyTabAPIRequest* tabs) {
    SceneObject* window = NoticesWindow(canvas, "LobbyEventCtrl");
    auto* strip = window->AddComponent<LobbyEventCtrl>();
    // the entrances in rows of six
    SceneObject* row = NoticesRect(*window, "Strip", {0, 20}, {1040, 260});
    auto* layout = row->AddComponent<platform::GridLayoutGroup>();
    // Six cells of 150 with five gaps of 12 take 960 of the row's 1040, and two lines of 120 with
    // one gap take 252 of its 260. The seventh entrance starts the second line, and up to twelve
    // fit in the rect.
    layout->setCellSize({150, 120});
    layout->setSpacing({12, 12});
    layout->setConstraint(platform::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->setConstraintCount(6);
    layout->setChildAlignment(platform::TextAnchor::MiddleCenter);
    strip->_root = platform::Ref<SceneObject>(window);
    SceneObject* poolObject = window->CreateChild("EntranceTemplates");
    auto* pool = poolObject->AddComponent<PrefabObjectPool>();
    auto* themes = poolObject->AddComponent<MonthlyConfigManager>();
    themes->_ConfigSpriteParameter = &NoticesCollectionThemes();
    BuildNoticesEntranceTemplates(*pool, themes);
    strip->_PrefabObjectPool = platform::Ref<PrefabObjectPool>(pool);
    // the strip's entrances stand in its row: the root given to the controller is the row
    strip->_root = platform::Ref<SceneObject>(row);
    strip->_OnOpenEvent.AddPersistentListener(window, [](SceneObject& o) { o.SetActive(true); });
    NoticesCloseButton(*window, [s = platform::Ref<LobbyEventCtrl>(strip)] {
        if (s) s->CloseLayOut();
    });
    // Without the tab service the window is still built, but there is no request and no lobby
    // button for it.
    if (!tabs) return;
    platform::Ref<LobbyTabAPIRequest> request(tabs);
    // The key "event" ties this requester to the tap below, which asks by the same word; the two
    // must change together. The requester is a child of the service's object, so it does not
    // depend on the hidden window.
    tabs->_RpcRequesters.push_back(
        {"event", platform::Ref<RpcRequester>(NoticesRequester(*tabs->sceneObject(), "EventRequester"))});
    tabs->_OnStateEvents[static_cast<size_t>(eLobbyTab::eEvent)].OnPassDataEvent.AddPersistentListener(
        strip, &LobbyEventCtrl::AnalyzeApiData);
    NoticesButton(canvas, "EventTab", "Events", {-145, -34}, {110, 28}, [request] {
        if (request) request->GetTabRequestClick("event");
    });
}

// A row of the luxury box's list. It knows only its own item: the sell button calls ClickSell, and
// the event that follows is caught by the listener that BuildNoticesLuxuryBox puts on each row
// once the list is filled.
void BuildNoticesLuxuryRow(SceneObject& o) {
    platform::EnsureRectTransform(o)->setSizeDelta({700, 60});
    o.AddComponent<platform::Image>()->setRaycastTarget(false);
    auto* row = o.AddComponent<LuxuryBoxElement>();
    Text* name = NoticesLabel(o, "Name", "", {-200, 0}, {260, 40});
    Text* amount = NoticesLabel(o, "Amount", "", {60, 0}, {120, 40});
    row->_OnNameEvent.AddPersistentListener(name, NoticesSetText);
    row->_OnAmountEvent.AddPersistentListener(amount, [](Text& t, int32_t n) { t.setText("x" + std::to_string(n)); });
    platform::Ref<LuxuryBoxElement> target(row);
    NoticesButton(o, "SellButton", "Sell", {270, 0}, {120, 44}, [target] {
        if (target) target->ClickSell();
    });
}

// The same row for the prop box, with its own element type. Its sale goes straight to the proxy,
// without the confirmation that the luxury box asks for.
void BuildNoticesPropRow(SceneObject& o) {
    platform::EnsureRectTransform(o)->setSizeDelta({700, 60});
    o.AddComponent<platform::Image>()->setRaycastTarget(false);
    auto* row = o.AddComponent<PropBoxElement>();
    Text* name = NoticesLabel(o, "Name", "", {-200, 0}, {260, 40});
    Text* amount = NoticesLabel(o, "Amount", "", {60, 0}, {120, 40});
    row->_OnNameEvent.AddPersistentListener(name, NoticesSetText);
    row->_OnAmountEvent.AddPersistentListener(amount, [](Text& t, int32_t n) { t.setText("x" + std::to_string(n)); });
    platform::Ref<PropBoxElement> target(row);
    NoticesButton(o, "SellButton", "Sell", {270, 0}, {120, 44}, [target] {
        if (target) target->ClickSell();
    });
}

// The present box's row. It differs from the two before it in that the element raises a title
// instead of a name and counts in 64 bits.
void BuildNoticesPresentRow(SceneObject& o) {
    platform::EnsureRectTransform(o)->setSizeDelta({700, 60});
    o.AddComponent<platform::Image>()->setRaycastTarget(false);
    auto* row = o.AddComponent<PresentBoxElement>();
    Text* title = NoticesLabel(o, "Title", "", {-200, 0}, {260, 40});
    Text* amount = NoticesLabel(o, "Amount", "", {60, 0}, {120, 40});
    row->_OnTitle.AddPersistentListener(title, NoticesSetText);
    row->_OnAmountEvent.AddPersistentListener(amount, [](Text& t, int64_t n) { t.setText("x" + std::to_string(n)); });
    platform::Ref<PresentBoxElement> target(row);
    NoticesButton(o, "SellButton", "Sell", {270, 0}, {120, 44}, [target] {
        if (target) target->ClickSell();
    });
}

SceneObject* NoticesList(SceneObject& window) {
    SceneObject* list = NoticesRect(window, "List", {0, 0}, {720, 420});
    // The column places the rows by their own height: rows of 60 with gaps of 8 take 400 for six
    // of them, within the list's 420. The rect has no mask and does not scroll.
    auto* column = list->AddComponent<platform::VerticalLayoutGroup>();
    column->setSpacing(8);
    column->setChildControlWidth(false);
    column->setChildControlHeight(false);
    column->setChildForceExpandHeight(false);
    column->setChildAlignment(platform::TextAnchor::UpperCenter);
    return list;
}

// Data comes in one direction: the proxy's Initialize asks for the box, its data event goes to the
// layout, the layout passes it to the content, and the content spawns the rows. The layout's own
// event shows the window. A sale goes back from the row through the confirmation to the proxy,
// whose _OnLuxurySelled starts the whole path again with fresh data.
SceneObject* BuildNoticesLuxuryBox(SceneObject& canvas, SceneObject& templates) {
    AddPoolTemplate(templates.transform(), "LuxuryBoxRow", BuildNoticesLuxuryRow);
    SceneObject* window = NoticesWindow(canvas, "LuxuryBox");
    RpcRequester* requester = NoticesWindowRequester("LuxuryBox");
    auto* proxy = window->AddComponent<LuxuryBoxProxy>();
    proxy->_RpcRequester = platform::Ref<RpcRequester>(requester);
    auto* layout = window->AddComponent<LuxuryBoxLayout>();
    SceneObject* list = NoticesList(*window);
    auto* content = list->AddComponent<LuxuryBoxContent>();
    // The name under which the content spawns its rows; it must equal the name of the template
    // added at the top of this function.
    content->_objectName = "LuxuryBoxRow";
    Text* total = NoticesLabel(*window, "TotalGold", "", {0, 250}, {400, 40});
    proxy->_OnTotalGoldEvent.AddPersistentListener(total, [](Text& t, double v) { t.setText(NoticesWhole(v)); });
    proxy->_OnLuxuryBoxMainDataEvent.AddPersistentListener(layout, &LuxuryBoxLayout::Initialize);
    layout->_OnLuxuryBoxMainData.AddPersistentListener(content, [](LuxuryBoxContent& c, const LuxuryBoxMainData& d) {
        // The rows of the last answer are returned first, otherwise each refresh, and so each
        // sale, would add the list once more below the old one.
        c.Despawn();
        c.Initialize(d);
    });
    layout->_OnLayoutEvent.AddPersistentListener(window, NoticesShow);
    proxy->_OnLuxurySelled.AddPersistentListener(proxy, &LuxuryBoxProxy::Initialize);
    // the two-step confirmation of a sale
    SceneObject* confirm = NoticesRect(*window, "SellCheck", {0, -230}, {700, 100});
    confirm->AddComponent<platform::Image>();
    confirm->SetActive(false);
    auto* check = confirm->AddComponent<LuxuryBoxCheckSell>();
    Text* question = NoticesLabel(*confirm, "Content", "", {-120, 0}, {420, 60});
    check->_OnSellCheckContentEvent.AddPersistentListener(question, NoticesSetText);
    check->_OnShowEvent.AddPersistentListener(confirm, [](SceneObject& o) { o.SetActive(true); });
    check->_OnCloseEvent.AddPersistentListener(confirm, [](SceneObject& o) { o.SetActive(false); });
    platform::Ref<LuxuryBoxCheckSell> ask(check);
    // This button and the "Sure" button below take the same place. Only one of them may be active
    // at a time, which `step` sees to, so that the second tap of a sale falls on a different
    // button than the first.
    platform::Button* next = NoticesButton(*confirm, "NextButton", "Sell", {200, 0}, {110, 44}, [ask] {
        if (ask) ask->Next();
    });
    platform::Button* sell = NoticesButton(*confirm, "SellButton", "Sure", {200, 0}, {110, 44}, [ask] {
        if (!ask) return;
        ask->Sell();
        ask->Close();
    });
    NoticesButton(*confirm, "CancelButton", "No", {300, 0}, {80, 44}, [ask] {
        if (ask) ask->Close();
    });
    platform::Ref<SceneObject> nextObject(next->sceneObject()), sellObject(sell->sceneObject());
    // step(true) shows the first question's button and step(false) the final one. Each call sets
    // both, so the pair can't be left with both shown or both hidden while they exist.
    auto step = [nextObject, sellObject](bool first) {
        if (nextObject) nextObject->SetActive(first);
        if (sellObject) sellObject->SetActive(!first);
    };
    content->_OnInitialized.AddPersistentListener(content, [ask, step](LuxuryBoxContent& c) {
        for (LuxuryBoxElement* row : InventoryBoxRowsBelow<LuxuryBoxElement>(*c.transform())) {
            // Rows come from a pool and are used again, so an earlier listener may still be on
            // them. Without removing it a row shown three times would start the check three times
            // for one tap.
            row->_OnSellLuxuryEvent.RemoveAllListeners();
            row->_OnSellLuxuryEvent.AddListener([ask, step](LuxuryBoxElement* r) {
                // The buttons are set back to the first step before the check begins. Otherwise a
                // sale left at its second question would let the next one skip the first.
                step(true);
                if (ask) ask->SellCheck(r);
            });
        }
    });
    check->_OnNextEvent.AddPersistentListener(check, [step](LuxuryBoxCheckSell& c, LuxuryBoxElement* r) {
        // Next on the first question arrives here with the chosen row: the final button takes the
        // place of the first, and the check asks its second question about the same row.
        step(false);
        c.SellDoubleCheck(r);
    });
    // Only this event reaches the proxy's sale. Nothing on the row sells directly, so the
    // confirmation can't be passed by.
    check->_OnSellLuxuryEvent.AddPersistentListener(proxy,
                                                    [](LuxuryBoxProxy& p, LuxuryBoxElement* r) { p.SellLuxury(r); });
    NoticesCloseButton(*window, [l = platform::Ref<LuxuryBoxLayout>(layout)] {
        if (l) l->Close();
    });
    return window;
}

// The same chain as the luxury box, from proxy to layout to content, with no total and no
// confirmation: the row's sell event calls SellProp at once. The window is shown by the layout's
// event and not by the button that asks for the data.
SceneObject* BuildNoticesPropBox(SceneObject& canvas, SceneObject& templates) {
    AddPoolTemplate(templates.transform(), "PropBoxRow", BuildNoticesPropRow);
    SceneObject* window = NoticesWindow(canvas, "PropBox");
    RpcRequester* requester = NoticesWindowRequester("PropBox");
    auto* proxy = window->AddComponent<PropBoxProxy>();
    proxy->_RpcRequester = platform::Ref<RpcRequester>(requester);
    auto* layout = window->AddComponent<PropBoxLayout>();
    SceneObject* list = NoticesList(*window);
    auto* content = list->AddComponent<PropBoxContent>();
    content->_objectName = "PropBoxRow";
    proxy->_OnPropBoxMainDataEvent.AddPersistentListener(layout, &PropBoxLayout::Initialize);
    layout->_OnPropBoxMainData.AddPersistentListener(content, [](PropBoxContent& c, const PropBoxMainData& d) {
        c.Despawn();
        c.Initialize(d);
    });
    layout->_OnLayoutEvent.AddPersistentListener(window, NoticesShow);
    platform::Ref<PropBoxProxy> sale(proxy);
    content->_OnInitialized.AddPersistentListener(content, [sale](PropBoxContent& c) {
        for (PropBoxElement* row : InventoryBoxRowsBelow<PropBoxElement>(*c.transform())) {
            // The listeners are put on anew after each filling, for the same reason of reuse as in
            // the luxury box; here a doubled listener would send a sale twice.
            row->_OnSellPropEvent.RemoveAllListeners();
            row->_OnSellPropEvent.AddListener([sale](PropBoxElement* r) {
                if (sale) sale->SellProp(r);
            });
        }
    });
    // A finished sale asks for the box again, so the amounts shown come from the service and are
    // not counted down locally.
    proxy->_OnPropSelled.AddPersistentListener(proxy, &PropBoxProxy::Initialize);
    NoticesCloseButton(*window, [l = platform::Ref<PropBoxLayout>(layout)] {
        if (l) l->Close();
    });
    return window;
}

// Built like the prop box, for presents: a row sells by one tap through SellPresent, and
// _OnPresentSelled loads the list anew. The returned window carries the proxy, which
// BuildNoticesProperty fetches from it.
SceneObject* BuildNoticesPresentBox(SceneObject& canvas, SceneObject& templates) {
    AddPoolTemplate(templates.transform(), "PresentBoxRow", BuildNoticesPresentRow);
    SceneObject* window = NoticesWindow(canvas, "PresentBox");
    RpcRequester* requester = NoticesWindowRequester("PresentBox");
    auto* proxy = window->AddComponent<PresentBoxProxy>();
    proxy->_RpcRequester = platform::Ref<RpcRequester>(requester);
    auto* layout = window->AddComponent<PresentBoxLayout>();
    SceneObject* list = NoticesList(*window);
    auto* content = list->AddComponent<PresentBoxContent>();
    content->_objectName = "PresentBoxRow";
    proxy->_OnPresentBoxMainDataEvent.AddPersistentListener(layout, &PresentBoxLayout::Initialize);
    layout->_OnPresentBoxMainData.AddPersistentListener(content, [](PresentBoxContent& c, const PresentBoxMainData& d) {
        c.Despawn();
        c.Initialize(d);
    });
    layout->_OnLayoutEvent.AddPersistentListener(window, NoticesShow);
    platform::Ref<PresentBoxProxy> sale(proxy);
    content->_OnInitialized.AddPersistentListener(content, [sale](PresentBoxContent& c) {
        for (PresentBoxElement* row : InventoryBoxRowsBelow<PresentBoxElement>(*c.transform())) {
            // Clears what an earlier filling has left on a reused row, so that one tap stays one
            // sale.
            row->_OnSellPresentEvent.RemoveAllListeners();
            row->_OnSellPresentEvent.AddListener([sale](PresentBoxElement* r) {
                if (sale) sale->SellPresent(r);
            });
        }
    });
    proxy->_OnPresentSelled.AddPersistentListener(proxy, &PresentBoxProxy::Initialize);
    NoticesCloseButton(*window, [l = platform::Ref<PresentBoxLayout>(layout)] {
        if (l) l->Close();
    });
    return window;
}

void BuildNoticesLuxuryLobbyRow(SceneObject& o) {
    platform::EnsureRectTransform(o)->setSizeDelta({300, 40});
    // The lobby's row has the luxury element and the small controller side by side on one object.
    // Only the controller's events are shown, as this row has no sell button.
    o.AddComponent<LuxuryBoxElement>();
    auto* single = o.AddComponent<LobbyLuxurySingleCtrl>();
    Text* name = NoticesLabel(o, "Name", "", {-60, 0}, {170, 36});
    Text* gold = NoticesLabel(o, "Gold", "", {90, 0}, {110, 36});
    single->_OnShowLuxuryNameEvent.AddPersistentListener(name, NoticesSetText);
    single->_OnShowLuxuryCommonGoldEvent.AddPersistentListener(gold,
                                                               [](Text& t, double v) { t.setText(NoticesWhole(v)); });
}

// The panel behind the property tab, with the three inventory boxes it leads to. The tab service's
// answer goes to AnalyzeApiDAta, and the luxury part of it is passed on to the strip of top items
// by _OnPassLuxuryApiDataEvent. The boxes are separate windows with requests of their own, made
// only when their buttons are tapped.
void BuildNoticesProperty(SceneObject& canvas, LobbyTabAPIRequest* tabs) {
    SceneObject* templates = NoticesScenePoolHolder(canvas, "InventoryTemplates");
    SceneObject* window = NoticesWindow(canvas, "LobbyPropertyLayOutCtrl");
    auto* property = window->AddComponent<LobbyPropertyLayOutCtrl>();
    property->_root = platform::Ref<SceneObject>(window);
    // the property buttons open the inventory boxes' windows (built above the property panel)
    SceneObject* luxury = BuildNoticesLuxuryBox(canvas, *templates);
    SceneObject* prop = BuildNoticesPropBox(canvas, *templates);
    SceneObject* present = BuildNoticesPresentBox(canvas, *templates);
    // The builders return their windows, and the proxies on them are what the buttons need. A
    // button calls Initialize and leaves the opening to the box's layout, so a box appears with
    // its data and not before.
    platform::Ref<LuxuryBoxProxy> luxuryProxy(luxury->GetComponent<LuxuryBoxProxy>());
    platform::Ref<PropBoxProxy> propProxy(prop->GetComponent<PropBoxProxy>());
    platform::Ref<PresentBoxProxy> presentProxy(present->GetComponent<PresentBoxProxy>());
    // The places in PropertyObj are fixed: 0 luxury, 1 textures, 2 presents, 3 props. The
    // controller sees only the index, so the buttons must not be moved to other places in it.
    property->PropertyObj[0] =
        platform::Ref<SceneObject>(NoticesButton(*window, "Luxury", "Luxury", {-360, 180}, {200, 60}, [luxuryProxy] {
                                       if (luxuryProxy) luxuryProxy->Initialize();
                                   })->sceneObject());
    // the texture button leaves the property panel for the stamp album, through the album's gate
    property->PropertyObj[1] = platform::Ref<SceneObject>(
        NoticesButton(*window, "Texture", "Textures", {-120, 180}, {200, 60},
                      [p = platform::Ref<LobbyPropertyLayOutCtrl>(property), w = platform::Ref<SceneObject>(window)] {
                          // The album's entry is looked up at the tap, by the canvas's and the
                          // button's names. The gate is checked before anything is closed, so
                          // where the album is missing the tap leaves the property panel as it is,
                          // instead of closing it and opening nothing.
                          SceneObject* entry = SceneObject::Find("LobbyCanvas/StampAlbumButton");
                          auto* gate = entry ? entry->GetComponent<StampAlbumDownloadCtrl>() : nullptr;
                          if (!gate) return;
                          if (p) p->CloseLayOut();
                          if (w) w->SetActive(false);
                          gate->OpenSystem();
                      })
            ->sceneObject());
    property->PropertyObj[2] =
        platform::Ref<SceneObject>(NoticesButton(*window, "Present", "Presents", {120, 180}, {200, 60}, [presentProxy] {
                                       if (presentProxy) presentProxy->Initialize();
                                   })->sceneObject());
    property->PropertyObj[3] =
        platform::Ref<SceneObject>(NoticesButton(*window, "Prop", "Props", {360, 180}, {200, 60}, [propProxy] {
                                       if (propProxy) propProxy->Initialize();
                                   })->sceneObject());
    // the luxury strip: the top three items and the box's value
    SceneObject* top = NoticesRect(*window, "LuxuryTop", {0, 0}, {320, 160});
    // The rows of 40 with gaps of 6 take 132 for three items, which fits the strip's height of
    // 160.
    auto* column = top->AddComponent<platform::VerticalLayoutGroup>();
    column->setSpacing(6);
    column->setChildControlWidth(false);
    column->setChildControlHeight(false);
    column->setChildForceExpandHeight(false);
    auto* lux = window->AddComponent<LobbyLuxuryLayOutCtrl>();
    lux->_root = platform::Ref<SceneObject>(top);
    // the rows' pool stands outside the hidden panel: the luxury entry comes before the panel opens
    SceneObject* poolObject = templates->CreateChild("LuxuryTemplates");
    auto* pool = poolObject->AddComponent<PrefabObjectPool>();
    // The template's name is the key the luxury controller spawns by. The pool's object is below
    // the active holder of the inventory templates, so it can hand out rows while the panel is
    // hidden.
    AddPoolTemplate(poolObject->transform(), "Sample_Luxury_Lobby", BuildNoticesLuxuryLobbyRow);
    lux->_PrefabObjectPool = platform::Ref<PrefabObjectPool>(pool);
    Text* total = NoticesLabel(*window, "TotalGold", "", {0, -120}, {400, 40});
    lux->_OnTotalGoldEvent.AddPersistentListener(total, [](Text& t, double v) { t.setText(NoticesWhole(v)); });
    SceneObject* empty = NoticesLabel(*window, "Empty", "No luxury items yet", {0, 0}, {300, 40})->sceneObject();
    lux->_ShowEmptyPageEvent.AddPersistentListener(empty, NoticesShow);
    property->_OnPassLuxuryApiDataEvent.AddPersistentListener(lux, &LobbyLuxuryLayOutCtrl::AnalyzeApiData);
    NoticesCloseButton(*window, [p = platform::Ref<LobbyPropertyLayOutCtrl>(property)] {
        if (p) p->CloseLayOut();
    });
    // As with the event strip, no tab service means no requester and no lobby button; the panel
    // and the boxes are built but have no entry from the lobby.
    if (!tabs) return;
    platform::Ref<LobbyTabAPIRequest> request(tabs);
    // The word "property" is shared by this entry and the tap below, and the state event is picked
    // by the matching value of eLobbyTab. All three have to name the same tab.
    tabs->_RpcRequesters.push_back(
        {"property", platform::Ref<RpcRequester>(NoticesRequester(*tabs->sceneObject(), "PropertyRequester"))});
    tabs->_OnStateEvents[static_cast<size_t>(eLobbyTab::eProperty)].OnPassDataEvent.AddPersistentListener(
        property, &LobbyPropertyLayOutCtrl::AnalyzeApiDAta);
    NoticesButton(canvas, "PropertyTab", "Property", {-25, -34}, {110, 28}, [request] {
        if (request) request->GetTabRequestClick("property");
    });
}

// ---- the cheque ----

ChequeProxy* BuildNoticesChequeProxy(SceneObject& parent, bool needCallApi) {
    // The service stands on an object of its own with its requester beside it, below the given
    // parent and away from the hidden panel. The lobby and the slot scene both use this, with a
    // different needCallApi.
    SceneObject* object = parent.CreateChild("ChequeProxy");
    BuildRpcRequester(*object);
    auto* proxy = object->AddComponent<ChequeProxy>();
    proxy->_rpcRequester = platform::Ref<RpcRequester>(object->GetComponent<RpcRequester>());
    // Each path gets a row in the proxy's table of answers. The rows have to exist before
    // BuildNoticesCheque attaches its listeners, as NoticesRow only searches and never adds: a
    // path missing here would leave its answer unwired.
    for (const char* path :
         {ChequeProxy::kListPath, ChequeProxy::kInfoPath, ChequeProxy::kCollectPath, ChequeProxy::kExchangePath,
          ChequeProxy::kHackerDailyPath, ChequeProxy::kHackerCollectInfoPath})
        proxy->AddRequestRow(path);
    // the lobby's strip lists the cheques there: the service asks for the list of its own in a slot game
    proxy->NeedCallApi = needCallApi;
    return proxy;
}

// Finds the answer row of a request path. The pointer leads into the proxy's own table, so it is
// meant for use at once, and the row must not be copied: a listener on a copy would never be
// called. An unknown path gives null.
CallAPI::APIEventSwitcher* NoticesRow(ChequeProxy& proxy, const char* path) {
    for (auto& row : proxy._apiEventSwitchers)
        if (row.EventName == path) return &row;
    return nullptr;
}

// Builds the service, a loading cover and the panel, then joins the answers to the panel. Most
// actions end by asking for the cheque's info again, and the info's answer only fills and opens
// the panel without asking further, so the refresh ends after one round.
ChequeProxy* BuildNoticesCheque(SceneObject& canvas, SceneObject& services, MoneyFlow* flow, bool needCallApi) {
    ChequeProxy* proxy = BuildNoticesChequeProxy(services, needCallApi);
    SceneObject* cover = NoticesWindow(canvas, "ChequeLoading", {1280, 720});
    NoticesLabel(*cover, "Text", "Loading...", {0, 0}, {300, 40});
    SceneObject* window = NoticesWindow(canvas, "ChequePanel");
    proxy->_LoadingPanel = platform::Ref<SceneObject>(cover);
    auto* panel = window->AddComponent<ChequePanel>();
    const struct {
        const char* name;
        float x, y;
    } texts[] = {{"Content", 0, 200}, {"Amount", -200, 120},  {"TotalAmount", 200, 120}, {"Bonus", -200, 60},
                 {"Login", 200, 60},  {"Remaining", -200, 0}, {"EffectiveDate", 200, 0}, {"NickName", -200, -60},
                 {"Price", 200, -60}, {"Exchange", 0, -120}};
    // The labels are found again by name in the wiring below. The names must match the table above
    // to the letter: indexing the map with an unknown name would add a null label and hand that to
    // the listener.
    std::map<std::string, Text*> label;
    for (const auto& t : texts) label[t.name] = NoticesLabel(*window, t.name, "", {t.x, t.y}, {360, 40});
    panel->_OnContent.AddPersistentListener(label["Content"], NoticesSetText);
    panel->_OnAmount.AddPersistentListener(label["Amount"], NoticesSetText);
    panel->_OnTotalAmount.AddPersistentListener(label["TotalAmount"],
                                                [](Text& t, int64_t v) { t.setText("Total " + NoticesWhole(v)); });
    panel->_OnBonus.AddPersistentListener(label["Bonus"],
                                          [](Text& t, int64_t v) { t.setText("Bonus " + NoticesWhole(v)); });
    panel->_OnLogin.AddPersistentListener(label["Login"],
                                          [](Text& t, int32_t v) { t.setText("Day " + std::to_string(v)); });
    panel->_OnRemaining.AddPersistentListener(label["Remaining"], [](Text& t, int32_t s) { NoticesTimeText(t, s); });
    panel->_OnEffectiveDate.AddPersistentListener(label["EffectiveDate"], NoticesSetText);
    panel->_OnNickName.AddPersistentListener(label["NickName"], NoticesSetText);
    panel->_OnPriceStr.AddPersistentListener(label["Price"], NoticesSetText);
    panel->_OnExchange.AddPersistentListener(label["Exchange"],
                                             [](Text& t, int64_t v) { t.setText("Exchange for " + NoticesWhole(v)); });
    // the daily bonus's information: its animation (shown and updated, then closed with no day left or
    // restarted for the next one, or not shown), the next day's bonus and the day it comes
    static const auto bonusInfo = platform::AnimatorController::FromJsonText(R"({"name": "ChequeBonusInfo",
      "parameters": [{"name": "Show", "type": "Trigger"}, {"name": "Update", "type": "Trigger"},
                     {"name": "Close", "type": "Trigger"}, {"name": "Restart", "type": "Trigger"},
                     {"name": "NoShow", "type": "Trigger"}],
      "layers": [{"defaultState": "Hidden", "anyState": [
          {"to": "Show", "conditions": [{"parameter": "Show"}], "canTransitionToSelf": false},
          {"to": "NoShow", "conditions": [{"parameter": "NoShow"}], "canTransitionToSelf": false}],
        "states": [
        {"name": "Hidden", "length": 1, "loop": true},
        {"name": "NoShow", "length": 1, "loop": true},
        {"name": "Show", "length": 0.4, "transitions": [{"to": "Update", "conditions": [{"parameter": "Update"}]}]},
        {"name": "Update", "length": 0.4, "transitions": [{"to": "Close", "conditions": [{"parameter": "Close"}]},
                                                          {"to": "Restart", "conditions": [{"parameter": "Restart"}]}]},
        {"name": "Close", "length": 1, "loop": true},
        {"name": "Restart", "length": 1, "loop": true}]}]})");
    // In the animation a Show trigger works from any state but Show itself, and NoShow likewise
    // from any state but its own. Update is heeded only in Show, and Close or Restart only in
    // Update. Close, Restart, NoShow and Hidden loop until the next trigger, so after Restart a
    // new Show can begin the next day's round.
    SceneObject* info = NoticesRect(*window, "BonusInfo", {-200, 170}, {360, 40});
    info->AddComponent<platform::Animator>()->setRuntimeAnimatorController(bonusInfo);
    panel->_InfoAni = platform::Ref<SceneObject>(info);
    Text* nextDay = NoticesLabel(*info, "NextDay", "", {0, 0}, {360, 40});
    // The amount arrives in one event and is shown by another, so it is kept here between them.
    // _OnShowBonus must come first: with 500 stored and 800 in _OnShowNextDay the label reads
    // "Bonus 500 (800)", and without it the first number would be 0 or the former one.
    auto shownBonus = std::make_shared<int64_t>(0);
    panel->_OnShowBonus.AddPersistentListener(nextDay, [shownBonus](Text&, int64_t v) { *shownBonus = v; });
    panel->_OnNextDay.AddPersistentListener(nextDay, [](Text& t, int32_t d) {
        // Only exactly one day takes the singular: 1 gives "Next bonus in 1 day", while 0 and 3
        // give "days".
        t.setText("Next bonus in " + std::to_string(d) + (d == 1 ? " day" : " days"));
    });
    panel->_OnShowNextDay.AddPersistentListener(nextDay, [shownBonus](Text& t, int64_t v) {
        t.setText("Bonus " + NoticesWhole(*shownBonus) + " (" + NoticesWhole(v) + ")");
    });
    panel->_OnNoBonusInfo.AddPersistentListener(nextDay, [](Text& t) { t.setText("No bonus left"); });
    // When the bonus information is shown, the plain bonus label is emptied, so the two don't tell
    // the same thing twice. When it is not shown the label keeps its text.
    panel->_OnBonusInfo.AddPersistentListener(label["Bonus"], [](Text& t, bool shown) {
        if (shown) t.setText("");
    });
    // the currencies' icons beside the amount and the total, and the exchange price's
    for (const char* currency : {"gold", "diamond", "ePoint", "gem"}) {
        // For each currency there are three marks: beside the amount, beside the total and beside
        // the exchange price. The marks of all currencies lie on the same spot of their group, so
        // the key of the row is what lets the panel show the one that belongs to the cheque.
        ChequePanel::ChequeAssetGroup row;
        row.key = currency;
        row.asset = platform::Ref<SceneObject>(
            NoticesLabel(*window, std::string(currency) + "Icon", currency, {-420, 120}, {100, 30})->sceneObject());
        row.totalAsset = platform::Ref<SceneObject>(
            NoticesLabel(*window, std::string(currency) + "TotalIcon", currency, {420, 120}, {100, 30})->sceneObject());
        panel->_ChequeAssetGroup.push_back(row);
        ChequePanel::ChequeAssetGroup exchange;
        exchange.key = currency;
        exchange.asset = platform::Ref<SceneObject>(
            NoticesLabel(*window, std::string(currency) + "ExchangeIcon", currency, {-260, -120}, {100, 30})
                ->sceneObject());
        panel->_ChequeExchangeAssetGroup.push_back(exchange);
    }
    platform::Ref<ChequePanel> target(panel);
    platform::Button* product = NoticesButton(*window, "ProductButton", "Buy", {-300, -220}, {160, 56}, [target] {
        if (target) target->BuyClick();
    });
    platform::Button* collect = NoticesButton(*window, "CollectButton", "Collect", {0, -220}, {160, 56}, [target] {
        if (target) target->CollectClick();
    });
    platform::Button* exchange = NoticesButton(*window, "ExchangeButton", "Exchange", {300, -220}, {160, 56}, [target] {
        if (target) target->ExChangeClick();
    });
    // These two buttons are given to the panel as objects, which then governs when they show. The
    // collect button has no such field and is steered by the three events below instead.
    panel->_ProductBtn = platform::Ref<SceneObject>(product->sceneObject());
    panel->_ExchangeBtn = platform::Ref<SceneObject>(exchange->sceneObject());
    SceneObject* collectObject = collect->sceneObject();
    // The collect button is hidden at each start of the panel and comes back only by _OnCollect. A
    // cheque that can't be collected hides it again, whatever the number in that event.
    panel->_OnInit.AddPersistentListener(collectObject, [](SceneObject& o) { o.SetActive(false); });
    panel->_OnCollect.AddPersistentListener(collectObject, [](SceneObject& o) { o.SetActive(true); });
    panel->_OnCantCollect.AddPersistentListener(collectObject, [](SceneObject& o, int32_t) { o.SetActive(false); });
    NoticesCloseButton(*window, [target] {
        if (target) target->ClosePanel();
    });
    // each answer's screen: the info opens the panel, a collection asks for the cheque again, an exchange
    // refreshes the figures and asks again
    platform::Ref<ChequeProxy> service(proxy);
    // The cheque's id is read when the listener runs and not when it is made, so the request is
    // for the cheque that is current at the time of the answer.
    auto again = [service] {
        if (service) service->GetChequeInfo(service->CurrentChequeId());
    };
    // The window is shown by the first listener and filled by the second, so SetView works on an
    // active panel with its bonus animation in it.
    if (auto* row = NoticesRow(*proxy, ChequeProxy::kInfoPath)) {
        row->APISuccess.AddPersistentListener(window, [](SceneObject& o) { o.SetActive(true); });
        row->APISuccess.AddPersistentListener(panel, &ChequePanel::SetView);
    }
    // These two answers bring new figures into the panel but do not open it, unlike the info's
    // answer.
    for (const char* path : {ChequeProxy::kHackerDailyPath, ChequeProxy::kHackerCollectInfoPath})
        if (auto* row = NoticesRow(*proxy, path)) row->APISuccess.AddPersistentListener(panel, &ChequePanel::SetView);
    if (auto* row = NoticesRow(*proxy, ChequeProxy::kCollectPath)) row->APISuccess.AddListener(again);
    if (auto* row = NoticesRow(*proxy, ChequeProxy::kExchangePath)) {
        // The answer's figures are shown first, then the info is requested, so the panel is
        // already up to date while the second answer is on its way.
        row->APISuccess.AddPersistentListener(panel, &ChequePanel::InfoRefreshPanel);
        row->APISuccess.AddListener(again);
    }
    // a bought cheque: its purchase's success (of its own kind) shows the cheque again
    proxy->_OnBuyCollect.AddListener(again);
    // Without a money flow the panel still works, but no purchase result is handed to the service
    // here. The row's type, "cheque", keeps the results of other purchases from reaching
    // BuyFinish.
    if (flow) {
        MoneyFlowTypeData row;
        row.type = "cheque";
        row.invoke.AddPersistentListener(proxy, [](ChequeProxy& p, const VipLevelUpData& result) {
            p.BuyFinish(result);
            // the cheque's own panel shows the purchase: there is no success window to close, so the
            // purchase queue goes on at once
            if (MoneyFlow::IsExist()) MoneyFlow::Instance()->IsPurchasing = false;
        });
        flow->_OpenTypeDepositSucceed.push_back(std::move(row));
    }
    return proxy;
}

// ---- the blind box ----

void BuildNoticesGiftItem(SceneObject& o) {
    // A gift box of the blind box. It reads "Box" until its reward is known, then the reward's
    // words take the caption's place; the record goes through NoticesPrizeWords, so a reward that
    // is no object leaves the caption empty.
    platform::EnsureRectTransform(o)->setSizeDelta({180, 120});
    auto* button = o.AddComponent<platform::Button>();
    button->setTargetGraphic(o.AddComponent<platform::Image>());
    auto* gift = o.AddComponent<BindBoxGiftItem>();
    Text* reward = BuildButtonLabel(o, "Box");
    gift->_RewardDataEvent.AddPersistentListener(
        reward, [](Text& t, const platform::Json& r) { t.setText(NoticesPrizeWords(r)); });
    // The on and off events each carry a bool, but it is the event itself that counts: off always
    // blocks the button and on always frees it, whatever the value.
    gift->_GiftActiveOffEvent.AddPersistentListener(button,
                                                    [](platform::Button& b, bool) { b.setInteractable(false); });
    gift->_GiftActiveOnEvent.AddPersistentListener(button, [](platform::Button& b, bool) { b.setInteractable(true); });
    // The item raises the pack's id to be bought, and the proxy is reached through its instance,
    // so the template needs no reference to the window it will stand in.
    gift->_IAPPackId.AddPersistentListener(gift, [](BindBoxGiftItem&, const std::string& pack) {
        if (BindBoxProxy::IsExist()) BindBoxProxy::Instance()->OpenBindBoxProductId(pack);
    });
    platform::Ref<BindBoxGiftItem> target(gift);
    button->onClick().AddListener([target] {
        if (target) target->ClickIndex();
    });
}

void BuildNoticesRewardItem(SceneObject& o) {
    platform::EnsureRectTransform(o)->setSizeDelta({180, 60});
    auto* item = o.AddComponent<BindBoxRewardItem>();
    Text* count = NoticesLabel(o, "Current", "", {0, 0}, {170, 50});
    item->_CurrentEvent.AddPersistentListener(count,
                                              [](Text& t, int32_t n) { t.setText("Opened " + std::to_string(n)); });
}

// The path of the blind box: the entrance's status gets its data from the profile or from a push,
// its tap goes to the gate, and the gate holds the proxy and receives the window through
// AssignOnDownload. The proxy's events fill the two panels and open or close the window. A
// finished purchase comes in through the money flow and also goes to the gate.
void BuildNoticesBindBox(SceneObject& canvas, SceneObject& services, ActionAllDataBaseProxy* actions,
                         PlayerProxy* player, MoneyFlow* flow) {
    SceneObject* window = NoticesWindow(canvas, "BindBox");
    RpcRequester* requester = NoticesWindowRequester("BindBox");
    auto* proxy = window->AddComponent<BindBoxProxy>();
    proxy->_RpcRequester = platform::Ref<RpcRequester>(requester);
    SceneObject* loading = NoticesLabel(*window, "Loading", "Loading...", {0, -260}, {300, 36})->sceneObject();
    loading->SetActive(false);
    // The loading text belongs to the proxy, which shows it while waiting; it starts hidden so
    // that it does not lie over a window that has its data.
    proxy->_LoadingWaitPanel = platform::Ref<SceneObject>(loading);
    auto* gifts = window->AddComponent<BindBoxGiftPanel>();
    auto* prizes = window->AddComponent<BindBoxRewardPanel>();
    Text* title = NoticesLabel(*window, "Title", "", {0, 250}, {600, 44}, 28);
    Text* sub = NoticesLabel(*window, "SubTitle", "", {0, 205}, {600, 34});
    Text* price = NoticesLabel(*window, "Price", "", {-380, 205}, {220, 34});
    Text* notice = NoticesLabel(*window, "Notice", "", {0, -170}, {700, 60});
    notice->setHorizontalOverflow(platform::HorizontalWrapMode::Wrap);
    Text* end = NoticesLabel(*window, "EndTime", "", {380, 205}, {200, 34});
    Text* last = NoticesLabel(*window, "LastReward", "", {0, -110}, {600, 34});
    gifts->_TitleEvent.AddPersistentListener(title, NoticesSetText);
    gifts->_SubTitleEvent.AddPersistentListener(sub, NoticesSetText);
    // the code and the store's price ("USD $0.90"); a price that names its currency itself ("US$0.90")
    // shows alone, not the currency twice
    gifts->_CurrenyEvent.AddPersistentListener(
        price, [](Text& t, const std::string& s) { t.setText(panel_widgets::PriceWithItsCurrencyOnce(s)); });
    gifts->_NoticeEvent.AddPersistentListener(notice, NoticesSetText);
    gifts->_EndTimeEvent.AddPersistentListener(end, [](Text& t, const std::string& s) { t.setText("Ends " + s); });
    prizes->_LastRewardDataEvent.AddPersistentListener(
        last, [](Text& t, const platform::Json& r) { t.setText("Last prize: " + NoticesPrizeWords(r)); });
    // A helper for the two rows of the window. It captures by reference, which holds because it is
    // called only inside this function and is never stored. The children keep their own sizes and
    // are gathered in the middle, so few boxes don't stretch over the 900 of the row.
    auto row = [&](const char* name, float y, float height) {
        SceneObject* o = NoticesRect(*window, name, {0, y}, {900, height});
        auto* layout = o->AddComponent<platform::HorizontalLayoutGroup>();
        layout->setSpacing(16);
        layout->setChildControlWidth(false);
        layout->setChildControlHeight(false);
        layout->setChildForceExpandWidth(false);
        layout->setChildAlignment(platform::TextAnchor::MiddleCenter);
        return o;
    };
    SceneObject* giftRow = row("GiftLayout", 80, 130);
    SceneObject* prizeRow = row("RewardLayout", -40, 70);
    SceneObject* poolObject = window->CreateChild("BindBoxTemplates");
    auto* pool = poolObject->AddComponent<PrefabObjectPool>();
    // The template names are read from the panels' own fields, so the pool and the panels can't
    // disagree about them. Both panels draw from this one pool.
    AddPoolTemplate(poolObject->transform(), gifts->GiftItem, BuildNoticesGiftItem);
    AddPoolTemplate(poolObject->transform(), prizes->RewardItem, BuildNoticesRewardItem);
    gifts->GiftLayout = platform::Ref<SceneObject>(giftRow);
    gifts->_PrefabObjectPool = platform::Ref<PrefabObjectPool>(pool);
    prizes->RewardLayout = platform::Ref<SceneObject>(prizeRow);
    prizes->_PrefabObjectPool = platform::Ref<PrefabObjectPool>(pool);
    // The data event may come again while the box is open, so each panel returns its old items
    // before it shows the new ones. Both listen to the same event and refresh together.
    proxy->_SetBindBoxDataEvent.AddPersistentListener(gifts, [](BindBoxGiftPanel& g) {
        g.DespawnObject();
        g.ShowBindBoxGiftPanel();
    });
    proxy->_SetBindBoxDataEvent.AddPersistentListener(prizes, [](BindBoxRewardPanel& p) {
        p.DespawnObject();
        p.ShowBindBoxRewardPanel();
    });
    proxy->_OpenPanelEvent.AddPersistentListener(window, [](SceneObject& o) { o.SetActive(true); });
    proxy->_ClosePanelEvent.AddPersistentListener(window, [](SceneObject& o) { o.SetActive(false); });
    // the opening: the reward display shows what the box held, and the pushes that waited apply after it
    proxy->_PayToShowStartEvent.AddPersistentListener(proxy, &BindBoxProxy::OpenNormalAndChest);
    platform::Ref<BindBoxProxy> target(proxy);
    NoticesButton(*window, "CloseButton", "Close", {480, 260}, {110, 44}, [target] {
        if (target) target->ClosePanel();
    });

    // The gate is a child of the services and not of the window, so it is active and can act while
    // the box is still closed.
    SceneObject* gateObject = services.CreateChild("BindBoxDownloadCtrl");
    auto* gate = gateObject->AddComponent<BindBoxDownloadCtrl>();
    gate->_proxy = target;
    // the box's panels are handed to the gate once its bundle has come down
    gate->_systemBundleName = kBindBoxBundle;
    AssignOnDownload<BindBoxDownloadCtrl>(*gate, kBindBoxBundle, platform::Ref<SceneObject>(window));
    if (flow) {
        // The type "bindBox" picks out the purchases of this box. Without a flow the box can be
        // opened and looked at, but its purchases have no way from here to the gate.
        MoneyFlowTypeData purchase;
        purchase.type = "bindBox";
        purchase.invoke.AddPersistentListener(gate, &BindBoxDownloadCtrl::PayToShowResult);
        flow->_OpenTypeDepositSucceed.push_back(std::move(purchase));
    }

    // the lobby's entrance, from the profile's event and from the pushes to all players
    platform::Button* entrance = NoticesButton(canvas, "BindBoxStatus", "Blind box", {-265, -34}, {110, 28});
    SceneObject* entranceObject = entrance->sceneObject();
    auto* status = entranceObject->AddComponent<BindBoxStatus>();
    // The entrance is hidden until its status says otherwise through _LayoutBoolEvent. Its click
    // is added after the status exists, which is why the button was made without one.
    entranceObject->SetActive(false);
    status->_LayoutBoolEvent.AddPersistentListener(entranceObject, NoticesShow);
    status->_OpenBindBoxPanelEvent.AddPersistentListener(gate, &BindBoxDownloadCtrl::OpenPanel);
    platform::Ref<BindBoxStatus> opener(status);
    entrance->onClick().AddListener([opener] {
        if (opener) opener->OpenBindBoxPanel();
    });
    // Two sources feed the same SetData: the player's profile and the push to all players. Either
    // may be absent, and the entrance then follows the other alone; with neither it stays hidden.
    if (player) player->_OnBlindBoxEvent.AddPersistentListener(status, &BindBoxStatus::SetData);
    if (actions) actions->_OnShowBindBoxEvent.AddPersistentListener(status, &BindBoxStatus::SetData);
}

// ---- the present store ----

void BuildNoticesPresentStoreRow(SceneObject& o) {
    // A row of the present store. The "Send" button only chooses: the gift goes out after the
    // prompt below the list is confirmed. The amount shown is what is left of the present.
    platform::EnsureRectTransform(o)->setSizeDelta({700, 60});
    o.AddComponent<platform::Image>()->setRaycastTarget(false);
    auto* row = o.AddComponent<PresentStoreElement>();
    Text* title = NoticesLabel(o, "Title", "", {-220, 0}, {220, 40});
    Text* gold = NoticesLabel(o, "Gold", "", {-20, 0}, {140, 40});
    Text* left = NoticesLabel(o, "Left", "", {120, 0}, {120, 40});
    row->_OnTitle.AddPersistentListener(title, NoticesSetText);
    row->_OnGoldEvent.AddPersistentListener(gold, [](Text& t, double v) { t.setText(NoticesWhole(v)); });
    row->_OnAmountEvent.AddPersistentListener(left, [](Text& t, int64_t n) { t.setText(std::to_string(n) + " left"); });
    platform::Ref<PresentStoreElement> target(row);
    NoticesButton(o, "BuyButton", "Send", {280, 0}, {110, 44}, [target] {
        if (target) target->ClickBuy();
    });
    // the row's choice goes to its store's confirmation
    row->_OnPresentStoreElementEvent.AddPersistentListener(row, [](PresentStoreElement& self, PresentStoreElement* r) {
        // The row finds its prompt by climbing to the store's layout, inactive parents included,
        // and then taking the child named "SentPrompt". It so needs no reference of its own, but
        // the prompt must keep that name and stay a direct child of the window. If a link is
        // missing the tap has no effect.
        auto* layout = self.GetComponentInParent<PresentStoreLayout>(true);
        platform::Transform* prompt = layout ? layout->transform()->Find("SentPrompt") : nullptr;
        if (auto* p = prompt ? prompt->sceneObject()->GetComponent<PresentStoreSentPrompt>() : nullptr)
            p->ShowPrompt(r);
    });
}

// The store's gate, proxy and layout all stand on the hidden window, with only the requester
// outside. Data goes from the proxy to the layout, then to the content, which spawns the rows. A
// present goes the other way: row, prompt, then BuyPresent on the proxy.
void BuildNoticesPresentStore(SceneObject& canvas) {
    SceneObject* window = NoticesWindow(canvas, "PresentStore");
    RpcRequester* requester = NoticesWindowRequester("PresentStore");
    auto* gate = window->AddComponent<PresentStoreDownloadCtrl>();
    gate->_systemBundleName = kPresentStoreBundle;
    AssignOnDownload<PresentStoreDownloadCtrl>(*gate, kPresentStoreBundle, platform::Ref<SceneObject>(window));
    auto* proxy = window->AddComponent<PresentStoreProxy>();
    proxy->_RpcRequester = platform::Ref<RpcRequester>(requester);
    gate->_systamProxy = platform::Ref<PresentStoreProxy>(proxy);
    auto* layout = window->AddComponent<PresentStoreLayout>();
    SceneObject* list = NoticesList(*window);
    auto* content = list->AddComponent<PresentStoreContent>();
    SceneObject* poolObject = window->CreateChild("PresentStoreTemplates");
    // The store has a pool of its own inside the window, where the inventory boxes use the
    // scene-wide one. The rows' name is set once on the content and read back for the template, so
    // the two agree.
    content->_prefabObjectPool = platform::Ref<PrefabObjectPool>(poolObject->AddComponent<PrefabObjectPool>());
    content->_objectName = "PresentStoreRow";
    AddPoolTemplate(poolObject->transform(), content->_objectName, BuildNoticesPresentStoreRow);
    Text* nickname = NoticesLabel(*window, "Nickname", "", {0, 250}, {500, 40});
    layout->_OnNicknameEvent.AddPersistentListener(nickname, NoticesSetText);
    proxy->_OnPresentStoreMainDataEvent.AddPersistentListener(layout, &PresentStoreLayout::Initialize);
    layout->_OnPresentStoreMainData.AddPersistentListener(content,
                                                          [](PresentStoreContent& c, const PresentStoreMainData& d) {
                                                              // As in the boxes, the old rows go before the new
                                                              // are made, or a second opening would list the
                                                              // presents twice.
                                                              c.Despawn();
                                                              c.Initialize(d);
                                                          });
    layout->_OnLayoutEvent.AddPersistentListener(window, NoticesShow);
    SceneObject* promptObject = NoticesRect(*window, "SentPrompt", {0, -230}, {700, 100});
    promptObject->AddComponent<platform::Image>();
    auto* prompt = promptObject->AddComponent<PresentStoreSentPrompt>();
    Text* what = NoticesLabel(*promptObject, "Title", "", {-150, 0}, {300, 50});
    prompt->_OnTitle.AddPersistentListener(what, NoticesSetText);
    prompt->_OnLayoutEvent.AddPersistentListener(promptObject, NoticesShow);
    // The prompt is hidden after it has its parts and comes up through its layout event, which
    // also takes it down again.
    promptObject->SetActive(false);
    platform::Ref<PresentStoreSentPrompt> ask(prompt);
    NoticesButton(*promptObject, "SendButton", "Send", {150, 0}, {110, 44}, [ask] {
        if (ask) ask->ClickSent();
    });
    NoticesButton(*promptObject, "CancelButton", "No", {280, 0}, {90, 44}, [ask] {
        if (ask) ask->Close();
    });
    // Only the prompt's confirmed row reaches the purchase. The cancel button closes the prompt
    // and leaves the proxy untouched.
    prompt->_OnPresentStoreElementEvent.AddPersistentListener(
        proxy, [](PresentStoreProxy& p, PresentStoreElement* row) { p.BuyPresent(row); });
    NoticesCloseButton(*window, [l = platform::Ref<PresentStoreLayout>(layout)] {
        if (l) l->Close();
    });
}

}  // namespace

// The player and the flow may be null, in which case the wiring that needs them is skipped. The
// services must already have their children, since the push service is looked up right away. The
// calls below also set the stacking: later children of the canvas lie over earlier ones, so a
// builder moved to another place changes what covers what.
void BuildLobbyNotices(SceneObject& canvas, SceneObject& services, PlayerProxy* player, MoneyFlow* flow) {
    platform::Transform* child = services.transform()->Find("ActionAllDataBaseProxy");
    auto* actions = child ? child->sceneObject()->GetComponent<ActionAllDataBaseProxy>() : nullptr;
    // This service is found by name in the whole scene, not below `services`. If it is null, the
    // event strip and the property panel get no tab button.
    auto* tabs = NoticesFind<LobbyTabAPIRequest>("LobbyTabAPIRequest");
    // the marquee runs along the strip between the news row and the game buttons
    MarqueeProxy* marquee = BuildNoticesMarquee(canvas, {30, 92}, 1180);
    BuildNoticesArea(canvas, services, actions, marquee);
    BuildNoticesAnnouncement(canvas);
    BuildNoticesEventStrip(canvas, tabs);
    BuildNoticesProperty(canvas, tabs);
    // The lobby passes false for needCallApi, as its strip already lists the cheques; the slot
    // scene passes true and has the service ask for itself.
    BuildNoticesCheque(canvas, services, flow, false);
    WebViewPanel* web = BuildNoticesWebView(canvas);
    // The activity pages need the web view for their open button, so it has to be built first.
    // That order would put it below them, which the next step sets right.
    BuildNoticesActivityPages(canvas, *web);
    // the web view stands above the activity pages that open it
    web->sceneObject()->transform()->SetAsLastSibling();
    BuildNoticesCover(canvas);
    BuildNoticesBindBox(canvas, services, actions, player, flow);
    BuildNoticesPresentStore(canvas);
    // The lobby's own entries stand under every panel the lobby opens (a panel that opens covers them);
    // the windows opened from them stand above.
    for (const char* name : {"ActivityButton", "CoverButton", "BindBoxStatus", "EventTab", "PropertyTab",
                             "AnnouncementControl", kLobbyNoticeArea, kLobbyMarquee})
        if (platform::Transform* entry = canvas.transform()->Find(name)) entry->SetAsFirstSibling();
    // the announcement stands over the balance it is placed beside, so that its button takes the taps
    platform::Transform* balance = canvas.transform()->Find("BalanceText");
    platform::Transform* announcement = canvas.transform()->Find("AnnouncementControl");
    // The announcement is below the balance at this point, so taking it out moves the balance down
    // by one. With the announcement at 2 and the balance at 9, it goes to 9 and the balance to 8,
    // which puts the announcement directly above.
    if (balance && announcement) announcement->SetSiblingIndex(balance->GetSiblingIndex());
    // the reward display shows above every window here (a blind box's opening)
    if (platform::Transform* reward = canvas.transform()->Find(kRewardPanel)) reward->SetAsLastSibling();
}

constexpr Vector2 kSlotChequeEntranceSize{104, 104};  // as the activity column's buttons

// The slot scene's share: a narrower marquee in each case, and with cheques also the service, the
// panel and the entrances. The entrances are filled by the answer to the list request and show
// themselves only if there is something to open.
void BuildSlotNotices(SceneObject& canvas, bool withCheques) {
    BuildNoticesMarquee(canvas, {0, 346}, 880);
    // a free or bonus game's scene keeps the machine's column to its own panels
    if (!withCheques) return;
    // the player's cheques in a slot game: the service asks for their list at its start, and one entrance
    // per cheque stands first in the machine's activity column; an entrance opens the cheque's panel
    SceneObject* services = SceneObject::Create("SlotNoticeServices");
    // A canvas that belongs to no scene has no money flow; the cheque's panel is then built
    // without the link to purchases.
    MoneyFlow* flow = canvas.scene() ? SceneMoneyFlow(*canvas.scene()) : nullptr;
    ChequeProxy* proxy = BuildNoticesCheque(canvas, *services, flow, true);
    // The column is searched by its path below the canvas. Where the machine has none, the
    // entrances go on the canvas itself, so they are not lost.
    platform::Transform* column = canvas.transform()->Find(std::string(kGameActivityRoot) + "/" + kGameActivityColumn);
    SceneObject& parent = column ? *column->sceneObject() : canvas;
    SceneObject* entrances = NoticesRect(parent, "ChequeEntrance", {0, 0}, kSlotChequeEntranceSize);
    entrances->transform()->SetSiblingIndex(0);
    // without a cheque it takes no place in the column
    entrances->SetActive(false);
    auto* manager = entrances->AddComponent<ChequeEntranceManager>();
    SceneObject* poolObject = services->CreateChild("ChequeEntranceTemplates");
    // The pool is below the services, because the entrances' own object is switched off until the
    // list has come.
    manager->_GameActivityObjectPool = platform::Ref<PrefabObjectPool>(poolObject->AddComponent<PrefabObjectPool>());
    AddPoolTemplate(poolObject->transform(), manager->_chequeIcon, [](SceneObject& o) {
        // The common entrance comes first with its 150 by 120, then the size is cut down to the
        // column's 104 by 104; the other way round the builder would undo it. The count-down is
        // narrowed from 140 to 96, which leaves 4 units on each side.
        BuildNoticesChequeEntrance(o);
        platform::EnsureRectTransform(o)->setSizeDelta(kSlotChequeEntranceSize);
        // the count-down within its entrance: the reels' frame, and the win lines over it, stand beside
        // the column
        if (platform::Transform* count = o.transform()->Find("CountDown"))
            platform::RectTransform::Of(count->sceneObject())->setSizeDelta({kSlotChequeEntranceSize.x - 8, 24});
    });
    if (auto* row = NoticesRow(*proxy, ChequeProxy::kListPath)) {
        // The manager's listener is added first and builds the entrances from the list; the one
        // after it looks at what has been built. In the other order the column would be judged by
        // the entrances of the answer before.
        row->APISuccess.AddPersistentListener(manager, &ChequeEntranceManager::Initialized);
        row->APISuccess.AddPersistentListener(entrances, [](SceneObject& o) {
            bool any = false;
            for (int i = 0; i < o.transform()->childCount(); ++i) {
                SceneObject* child = o.transform()->GetChild(i)->sceneObject();
                // A child counts only if it is active and carries a cheque item, so an entrance
                // that is switched off does not hold the place open. activeSelf is the right test,
                // as the parent itself may still be hidden at this moment and would make each
                // child seem inactive.
                any = any || (child->activeSelf() && child->GetComponent<ChequeEntranceItem>());
            }
            // The result is set either way: the first cheque opens the place in the column, and a
            // later list without cheques closes it again.
            o.SetActive(any);
        });
    }
}

}  // namespace scenes
