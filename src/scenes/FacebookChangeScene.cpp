/*
 * Builds a hidden panel that sets two accounts side by side and lets the player choose between
 * them. The social account service must already be among the lobby's services. Its log-in change
 * event goes to the FacebookChange component on the panel, whose events fill the two columns, and
 * a second listener on the same event brings the panel up. Both buttons hide it again, and one of
 * them also tells the service to take the other account.
 */
#include "scenes/FacebookChangeScene.h"

#include <string>

#include "foundation/core/Debug.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/GroupChatScene.h"
#include "scenes/PanelWidgets.h"
#include "services/pictures/PhotoSticker.h"
#include "services/social_network/FacebookChange.h"
#include "services/social_network/FacebookProxy.h"

namespace scenes {

namespace {

namespace w = panel_widgets;
using platform::SceneObject;

// The highest VIP level, the VIP bar's full length.
constexpr float kFacebookChangeVipBarTop = 10;

platform::Text* FacebookChangeLabel(SceneObject& parent, const char* name, platform::Vector2 at) {
    platform::Text* label = w::Label(parent, name, "", at, {420, 44});
    label->setSupportRichText(false);  // a nickname is what a player wrote
    label->setColor(platform::Color::FromBytes(235, 235, 245));
    return label;
}

// One account's column: its picture, nickname, level, VIP level and bar, chips and points, each set by
// the panel's events of that side.
struct FacebookChangeColumn {
    // The struct points at events that belong to the FacebookChange component and owns none of
    // them; it is read only while a column is built, so a temporary will do. The braced lists in
    // BuildLobbyFacebookChange fill it by position, so keep the order: swapping two members of one
    // type, such as lv and vip, would still compile.
    StringEvent* nickName;
    StringEvent* pic;
    IntEvent* pCoin;
    DoubleEvent* chip;
    IntEvent* lv;
    IntEvent* vip;
    IntEvent* vipBar;
};

void BuildFacebookChangeColumn(SceneObject& panel, const char* name, const char* title, float x,
                               const FacebookChangeColumn& side) {
    SceneObject* column = w::Panel(panel, name, {460, 520}, true);
    // The columns are 460 wide and their positions, -260 and 260, lie 520 apart, which leaves a
    // gap of 60 between them.
    platform::EnsureRectTransform(*column)->setAnchoredPosition({x, 0});
    FacebookChangeLabel(*column, "Title", {0, 220})->setText(title);
    BindPhotoSticker(*side.pic, AddPhotoSticker(*column, "Picture", 0, 130, 100, 100));
    platform::Text* nickname = FacebookChangeLabel(*column, "Nickname", {0, 50});
    side.nickName->AddListener(nickname->sceneObject(),
                               [nickname](const std::string& text) { nickname->setText(text); });
    platform::Text* level = FacebookChangeLabel(*column, "Level", {0, 0});
    side.lv->AddListener(level->sceneObject(),
                         [level](const int32_t& lv) { level->setText("Lv. " + std::to_string(lv)); });
    platform::Text* vip = FacebookChangeLabel(*column, "Vip", {0, -50});
    side.vip->AddListener(vip->sceneObject(),
                          [vip](const int32_t& level) { vip->setText("VIP " + std::to_string(level)); });
    SceneObject* barObject = column->CreateChild("VipBar");
    platform::EnsureRectTransform(*barObject)->setAnchoredPosition({0, -90});
    platform::EnsureRectTransform(*barObject)->setSizeDelta({300, 16});
    barObject->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(90, 80, 120));
    auto* bar = barObject->AddComponent<platform::Slider>();
    // The bar only displays a level; the player must not be able to drag it.
    bar->setInteractable(false);
    // The maximum is set before an event can deliver a level. With a range from 0 to 10, VIP 3
    // fills three tenths of the bar.
    bar->setMaxValue(kFacebookChangeVipBarTop);
    side.vipBar->AddListener(barObject, [bar](const int32_t& level) { bar->setValue(static_cast<float>(level)); });
    platform::Text* chips = FacebookChangeLabel(*column, "Chip", {0, -140});
    side.chip->AddListener(chips->sceneObject(),
                           [chips](const double& chip) { chips->setText("Chips " + w::WholeAmount(chip)); });
    platform::Text* points = FacebookChangeLabel(*column, "PCoin", {0, -190});
    side.pCoin->AddListener(points->sceneObject(),
                            [points](const int32_t& p) { points->setText("Points " + w::WholeAmount(p)); });
}

}  // namespace

void BuildLobbyFacebookChange(SceneObject& canvas, SceneObject& services) {
    platform::Transform* proxyAt = services.transform()->Find("FacebookProxy");
    auto* proxy = proxyAt ? proxyAt->sceneObject()->GetComponent<FacebookProxy>() : nullptr;
    // Without the service there is nothing to bind to, so the function logs an error and leaves
    // before it has made a panel.
    if (!proxy) {
        Debug::LogError("[FacebookChange] the lobby holds no social account service");
        return;
    }
    SceneObject* panel = w::Panel(canvas, kFacebookChangePanel, {1100, 680}, false);
    w::Backdrop(*panel);
    panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(35, 30, 50));
    auto* change = panel->AddComponent<FacebookChange>();
    FacebookChangeLabel(*panel, "Message", {0, 300})->setText("This social account plays another account");
    BuildFacebookChangeColumn(
        *panel, "Old", "This device", -260,
        {&change->_OnOldnickNameEvent, &change->_OnOldPicEvent, &change->_OnOldpCoinEvent, &change->_OnOldChipEvent,
         &change->_OnOldLvEvent, &change->_OnOldVipEvent, &change->_OnOldVipBarEvent});
    BuildFacebookChangeColumn(
        *panel, "New", "The social account's", 260,
        {&change->_OnNewnickNameEvent, &change->_OnNewPicEvent, &change->_OnNewpCoinEvent, &change->_OnNewChipEvent,
         &change->_OnNewLvEvent, &change->_OnNewVipEvent, &change->_OnNewVipBarEvent});
    // The handlers below run long after this function has returned, so they hold Refs instead of
    // the plain pointers.
    platform::Ref<FacebookProxy> account(proxy);
    platform::Ref<SceneObject> shown(panel);
    // Taking the new account: the server moves the social log-in to it, and the boot logs in afresh.
    w::Button(*panel, "ChangeButton", "Play the social account", {-220, -290}, [account, shown] {
        // Hiding comes first, so the button cannot be pressed a second time while the change is
        // under way.
        w::Show(shown.get(), false);
        if (account) account->LoginChg();
    });
    w::Button(*panel, "CloseButton", "Keep this device's", {220, -290}, [shown] { w::Show(shown.get(), false); });
    // Initialized takes the event's data; the listener after it ignores the data and only shows
    // the panel.
    proxy->_OnFBLoginChgEvent.AddPersistentListener(change, &FacebookChange::Initialized);
    proxy->_OnFBLoginChgEvent.AddListener(panel, [shown](const FacebookLoginChg&) {
        if (!shown) return;
        // The last sibling is drawn over the others, so the panel also covers windows that were
        // added to the canvas after it.
        shown->transform()->SetAsLastSibling();
        shown->SetActive(true);
    });
}

}  // namespace scenes
