/*
 * Builds the rewards side of the lobby: a two-column block of entrance buttons and, behind them,
 * the panels, proxies and event wiring of each feature. BuildLobbyRewards runs one builder per
 * feature. Most of them pair a proxy that talks to the server with a panel component that raises
 * events, and the builder connects both to widgets by listeners, so a tap becomes a request and
 * the answer comes back as an event that fills and shows a panel. The treasure map is built first
 * because the revival offer and the function returned to the caller open their maps on its screen,
 * and the accumulated-value proxy must exist before the specialised activities that ask it for
 * details. Callbacks hold Ref handles or shared pointers and test the handles before use, because
 * they run long after the builders have returned.
 */
#include "scenes/LobbyRewardsScene.h"

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boot/GameStarter.h"
#include "content/ShortCuter.h"
#include "events/rewards/collect/AccumulatValue.h"
#include "events/rewards/collect/KelvoLottery.h"
#include "events/rewards/collect/LuckyPick.h"
#include "events/rewards/collect/StampAlbum.h"
#include "events/rewards/collect/TreasureMap.h"
#include "events/rewards/timed/CountDownActivity.h"
#include "events/rewards/timed/LobbyOffers.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/widgets/DynamicScrollContent.h"
#include "foundation/widgets/DynamicScrollElement.h"
#include "lobby/TicketGameParameter.h"
#include "net/http/RpcRequester.h"
#include "net/http/RpcRequesterNew.h"
#include "net/http/WebRequester.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/app/Application.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/AccountPanelsScene.h"
#include "scenes/CommunityChatScene.h"
#include "scenes/EntranceLock.h"
#include "scenes/FeatureDownload.h"
#include "scenes/GiftsLinksScene.h"
#include "scenes/LanguageScenes.h"
#include "scenes/LobbyGameList.h"
#include "scenes/LobbyStartHook.h"
#include "scenes/PanelWidgets.h"
#include "scenes/PlayerSceneBuilders.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/ScrollRows.h"
#include "scenes/TicketGameScenes.h"
#include "services/GoogleMobileAdsObject.h"
#include "social/chat/ChatTables.h"
#include "social/rewards/ChestShowProxy.h"
#include "store/MoneyFlow.h"
#include "store/VipLevelUpData.h"

namespace scenes {

namespace {

using platform::Ref;
using platform::SceneObject;
namespace widgets = panel_widgets;

// The block of entrances in the strip right of the game list's view, as high as the list: two columns
// of four rows, each row level with a row of tiles.
constexpr platform::Vector2 kLobbyRewardsEntrySize{58, 56};
// Column pitch: entries are 58 wide, so a pitch of 64 leaves 6 between the two columns.
constexpr float kLobbyRewardsStepX = 64.0f;
// Row pitch is that of the game list's tiles, not of the entries' own height of 56. This keeps the
// entrances level with the tiles if the tile size or gap changes.
constexpr float kLobbyRewardsStepY = kLobbyTileHeight + kLobbyTileGap;
// Centre of the left column: a margin of 4 past the list's right edge plus half an entry, 4 + 29 =
// 33 in all. Positions here are centres, so a wider entry moves this value too.
constexpr float kLobbyRewardsFirstX = kLobbyListRight + 4.0f + kLobbyRewardsEntrySize.x / 2;
// Centre of the top row, half a tile below the list's upper edge, which is where the centre of the
// first tile row lies.
constexpr float kLobbyRewardsTopY = kLobbyListTop - kLobbyTileHeight / 2;
// Sizes both the layout's list of item events and the loop that fills it. The items stand at -380
// + 190 * i, so five of them run from -380 to 380 and are centred; another count needs other
// positions.
constexpr int kLobbyRewardsMapItems = 5;
// The cards stand at -250, 0 and 250, so the row is centred for three cards only.
constexpr int kLobbyRewardsCards = 3;
// Stamps per page, laid out as four columns by two rows; the layout gets one data event for each
// slot.
constexpr int kLobbyRewardsStampSlots = 8;
// The numbers on the bet board, 1 to 20, in five columns and four rows.
constexpr int kLobbyRewardsNumbers = 20;
constexpr int kLobbyRewardsLotteryRows = 8;  // rows of the lottery's history and prize screens

// Does nothing for an empty reference, so the many callbacks below can pass their captured handles
// without testing them first.
void LobbyRewardsShow(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// The screens here format their gold and prize amounts through this one function, so a change of
// format is made in one place.
std::string LobbyRewardsAmount(double value) {
    return widgets::WholeAmount(value);
}

// The size is applied after the button is built, since the button helper takes none. The click may
// be left empty: several callers add their listeners later, once the component the click needs
// exists.
platform::Button* LobbyRewardsButton(SceneObject& parent, const std::string& name, const std::string& caption,
                                     platform::Vector2 at, platform::Vector2 size, std::function<void()> click = {}) {
    platform::Button* b = widgets::Button(parent, name, caption, at, std::move(click));
    platform::EnsureRectTransform(*b->sceneObject())->setSizeDelta(size);
    return b;
}

// Where the block's slot stands: slots 0 and 1 on the top row, left and right, 2 and 3 below, ... 6 and 7.
platform::Vector2 LobbyRewardsSlotAt(int slot) {
    // The remainder picks the column and the whole-number division the row. Slot 5 gives 5 % 2 = 1
    // and 5 / 2 = 2: right column, third row, two steps below the top. The division must stay in
    // integers; in floats, odd slots would sink by half a row.
    return {kLobbyRewardsFirstX + kLobbyRewardsStepX * static_cast<float>(slot % 2),
            kLobbyRewardsTopY - kLobbyRewardsStepY * static_cast<float>(slot / 2)};
}

// An entrance of the block at its slot (0 .. 7).
platform::Button* LobbyRewardsEntry(SceneObject& canvas, const std::string& name, const std::string& caption, int slot,
                                    std::function<void()> click = {}) {
    // The slots are given out by hand in the builders: 0 map, 1 pick, 2 stamps, 3 lottery, 4
    // ticket game, 5 revival, 6 specialised activities, 7 value offers. Nothing checks for a slot
    // used twice, so a new entrance needs a free number.
    const platform::Vector2 at = LobbyRewardsSlotAt(slot);
    platform::Button* b = LobbyRewardsButton(canvas, name, caption, at, kLobbyRewardsEntrySize, std::move(click));
    widgets::UnderLobbyOverlays(*b->sceneObject());
    return b;
}

// White, centred text for the dark panels. A caller that places it on a light face sets another
// colour afterwards, as the cards and the offers' marks do.
platform::Text* LobbyRewardsText(SceneObject& parent, const std::string& name, platform::Vector2 at,
                                 platform::Vector2 size = {400, 44}, const std::string& text = "") {
    platform::Text* t = widgets::Label(parent, name, text, at, size);
    t->setColor(platform::Color::white());
    t->setAlignment(platform::TextAnchor::MiddleCenter);
    return t;
}

// A panel over the lobby with its ground (which keeps taps from the lobby) and a close button.
SceneObject* LobbyRewardsPanel(SceneObject& canvas, const std::string& name, std::function<void()> close = {}) {
    // The panel is created hidden; a feature shows it when its data or the player's tap calls for
    // it.
    SceneObject* panel = widgets::Panel(canvas, name.c_str(), {1000, 620}, false);
    panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(26, 30, 56));
    // The button's callback keeps a handle to the panel, not the raw pointer, because it fires
    // long after this function has returned.
    Ref<SceneObject> self = panel;
    // The feature's own close runs while the panel is still active, then the panel is hidden.
    // Listeners that callers add to this button later come after both steps; a caller that must
    // keep the panel open has to remove this listener first, as the Lucky Pick does.
    LobbyRewardsButton(*panel, "CloseButton", "Close", {400, -260}, {160, 64}, [self, close] {
        if (close) close();
        LobbyRewardsShow(self, false);
    });
    return panel;
}

// Makes an object of its own for a proxy, outside the canvas, so hiding a panel doesn't switch off
// the object that sends the requests. The requester is built first and shares the object with the
// proxy, but the proxy isn't given it here: each caller must set the proxy's requester field
// itself.
template <class T>
T* LobbyRewardsService(const char* name) {
    SceneObject* o = SceneObject::Create(name);
    BuildRpcRequester(*o);
    return o->AddComponent<T>();
}

// Finds the requester that LobbyRewardsService put on the same object. Use it only for components
// made there, or on an object that BuildRpcRequester has already been called for.
RpcRequester* LobbyRewardsRequester(platform::Component& c) {
    return c.sceneObject()->GetComponent<RpcRequester>();
}

// A picture address of the server is loaded only when it is a web address (http or https).
void LobbyRewardsPicture(platform::Image& image, const std::string& address) {
    // A rejected address clears the picture instead of leaving it alone, so a banner from an
    // earlier activity can't stay under the new one's data.
    if (!platform::Application::IsWebAddress(address)) {
        image.setSprite(nullptr);
        return;
    }
    // 256 by 128 matches the size of the banner object in the value offers, the place where this
    // function is used.
    image.setSprite(platform::Sprite::Create(address, 256, 128));
}

// ---- the treasure map and the Lucky Pick ----

void LobbyRewardsLuckyPick(SceneObject& canvas, TreasureMapProxy& map) {
    // Wires three parts: the strip in the lobby with the progress, the panel service that opens,
    // sells and closes a pick, and the card show. A tap on the strip asks for a pick, the
    // service's open event shows the panel and deals, and closing asks the map proxy for fresh
    // data, which also refreshes the strip.
    auto* panelService = LobbyRewardsService<LuckyPickPanel>("LuckyPickPanel");
    panelService->_RpcRequester = LobbyRewardsRequester(*panelService);

    // the strip: the finished progress slots; a tap asks for a pick while one is open
    platform::Button* strip = LobbyRewardsEntry(canvas, "LuckyPickStatus", "Pick", 1);
    LockableEntrance(*strip, "luckyPick");
    auto* status = strip->sceneObject()->AddComponent<LuckyPickStatus>();
    // The five slots must exist before the loop below attaches a listener to each one. They are
    // elements of this vector, so filling or replacing it afterwards would drop those listeners.
    status->_LuckyPickUIs.resize(5);
    // The caption is the first child of the button the helper builds. Children added to a button
    // later come after it, so index 0 keeps pointing at the caption.
    Ref<platform::Text> caption =
        strip->sceneObject()->transform()->GetChild(0)->sceneObject()->GetComponent<platform::Text>();
    // Rewrites the strip's caption from the progress data. With a finishCount of 3 the default
    // text is "Pick 3/5", and the bare count goes along as an argument for the looked-up caption.
    status->_OpenEvent.AddListener([caption, s = Ref<LuckyPickStatus>(status)] {
        if (caption && s)
            caption->setText(CaptionOr("lobbyLuckyPickCount",
                                       platform::Format("Pick {0}/5", s->luckyPickInfoData().finishCount),
                                       {std::to_string(s->luckyPickInfoData().finishCount)}));
    });
    // On and off change whether the strip can be tapped; it stays visible either way, so the
    // player still sees the progress.
    Ref<platform::Button> stripButton = strip;
    status->_LuckyPickBtnOn.AddListener([stripButton] {
        if (stripButton) stripButton->setInteractable(true);
    });
    status->_LuckyPickBtnOff.AddListener([stripButton] {
        if (stripButton) stripButton->setInteractable(false);
    });
    // The tap only sends the request. The panel opens later, when the service raises its open
    // event.
    strip->onClick().AddListener([s = Ref<LuckyPickStatus>(status)] {
        if (s) s->RpcGetGoldPick();
    });
    // The strip has no request of its own for its progress: the data arrives with the treasure
    // map's answer. It has to be stored before ShowUI, which draws from the stored data.
    map._LuckyPickInfoDataEvent.AddListener([s = Ref<LuckyPickStatus>(status)](const LuckyPickInfoData& info) {
        if (!s) return;
        s->SetPickFiveInfoData(info);
        s->ShowUI();
    });

    // a slot's progress clears with an animation of the strip, whose end the strip hears
    static const auto clearLook = platform::AnimatorController::FromJsonText(R"({"name": "LuckyPickStatus",
      "parameters": [{"name": "Clear", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
        {"name": "Idle", "length": 1, "loop": true, "transitions": [{"to": "Clear", "conditions": [{"parameter": "Clear"}]}]},
        {"name": "Clear", "length": 0.5, "events": [{"time": 0.5, "function": "StatusClearEnd"}],
         "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}]}]})");
    // The animator sits on the strip's own object, next to LuckyPickStatus, so the animation event
    // at 0.5 s finds StatusClearEnd there. Renaming that method or moving the animator would leave
    // the clear without its end.
    auto* stripAnimator = strip->sceneObject()->AddComponent<platform::Animator>();
    stripAnimator->setRuntimeAnimatorController(clearLook);
    // The five slots share one animator, so a clear animates the strip as a whole and not the
    // single slot that raised the event.
    for (LuckyPickUI& slot : status->_LuckyPickUIs)
        slot._StatusClearEvent.AddListener([a = Ref<platform::Animator>(stripAnimator)] {
            if (a) a->SetTrigger("Clear");
        });

    // the cards: the touched one shows the row's hit, the others what could have been won
    Ref<TreasureMapProxy> mapRef = &map;
    SceneObject* panel = LobbyRewardsPanel(canvas, "LuckyPickPanel");
    // LuckyPickRewardShow1 runs the cards; the panel service made above only handles opening,
    // buying and closing. The listeners below are the link between the two.
    auto* show = panel->AddComponent<LuckyPickRewardShow1>();
    Ref<LuckyPickRewardShow1> showRef = show;
    // the close asks first; a yes closes the pick, and the strip shows the progress after it
    platform::Button* close = panel->transform()->Find("CloseButton")->sceneObject()->GetComponent<platform::Button>();
    // Drops the default close from LobbyRewardsPanel, which would hide the panel at once, before
    // the player has answered the question that CheckToClosePanel raises.
    close->onClick().RemoveAllListeners();
    close->onClick().AddListener([showRef] {
        if (showRef) showRef->CheckToClosePanel();
    });
    // A yes goes to the service and not straight to the panel: ClosePanel leads to the close event
    // below, which hides the panel and refreshes the strip.
    show->_CheckToCloseYesEvent.AddListener([panelService = Ref<LuckyPickPanel>(panelService)] {
        if (panelService) panelService->ClosePanel();
    });
    // a pick the player leaves to chance
    LobbyRewardsButton(*panel, "RandomButton", "Pick for me", {-400, -260}, {160, 64}, [showRef] {
        if (showRef) showRef->RandomSelectSelectAnimator();
    });
    // the pick on sale: its price, its purchase, and the purchase's reward shown in place of the deal's
    platform::Text* price = LobbyRewardsText(*panel, "PriceText", {0, -205}, {220, 36});
    // the code and the store's price: the currency named once ("US$1.99", not "USD US$1.99")
    panelService->_priceStrEvent.AddPersistentListener(
        price, [](platform::Text& t, const std::string& s) { t.setText(widgets::PriceWithItsCurrencyOnce(s)); });
    // The purchase leaves this panel here and comes back through the store's flow: a success
    // invokes the row registered below, which calls PayToShowResult, which raises the event that
    // shows the reward.
    LobbyRewardsButton(*panel, "BuyButton", "Buy a pick", {0, -260}, {200, 64},
                       [p = Ref<LuckyPickPanel>(panelService)] {
                           if (p) p->BuyGoldPickProductId();
                       });
    // the purchase's success comes to the panel (the store's flow stands once the lobby has started)
    LobbyStartHook(
        *panelService->sceneObject(),
        [p = Ref<LuckyPickPanel>(panelService)] {
            // Without a store flow there is nothing to register with, and the panel still works
            // for picks that aren't bought.
            if (!p || !MoneyFlow::IsExist()) return;
            // One row per purchase type. If the hook finds a row of this type it adds none, since
            // two rows would hand one purchase to the panel twice.
            auto& rows = MoneyFlow::Instance()->_OpenTypeDepositSucceed;
            if (std::any_of(rows.begin(), rows.end(),
                            [](const MoneyFlowTypeData& r) { return r.type == LuckyPickPanel::kPurchaseType; }))
                return;
            MoneyFlowTypeData purchase;
            purchase.type = LuckyPickPanel::kPurchaseType;
            // The listener is attached before the row is moved into the list, so the list never
            // holds a row of this type without its callback.
            purchase.invoke.AddPersistentListener(p.get(), &LuckyPickPanel::PayToShowResult);
            rows.push_back(std::move(purchase));
        },
        false);
    panelService->_PayToShowResultEvent.AddListener([showRef] {
        if (!showRef) return;
        // Lowers the flag before showing again. The turn of a card calls ShowPayToShow as well, so
        // the flag may still be up from the deal when the bought reward arrives.
        showRef->HasShowPayToShow = false;
        showRef->ShowPayToShow();
    });
    // the cards' animations: a turn, a reveal, and a double-up's close, bonus and new reward, whose end
    // the double-up waits for
    static const auto cardLook = platform::AnimatorController::FromJsonText(R"({"name": "LuckyPickCard",
      "parameters": [{"name": "Select", "type": "Trigger"}, {"name": "NoSelect", "type": "Trigger"},
                     {"name": "BigReward", "type": "Trigger"}, {"name": "NextReward", "type": "Trigger"},
                     {"name": "Close", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "FaceDown",
        "anyState": [{"to": "Select", "conditions": [{"parameter": "Select"}]},
                     {"to": "NoSelect", "conditions": [{"parameter": "NoSelect"}]},
                     {"to": "BigReward", "conditions": [{"parameter": "BigReward"}]},
                     {"to": "NextReward", "conditions": [{"parameter": "NextReward"}]},
                     {"to": "Close", "conditions": [{"parameter": "Close"}]}],
        "states": [{"name": "FaceDown", "length": 1, "loop": true},
                   {"name": "Select", "length": 0.5, "transitions": [{"to": "Open", "hasExitTime": true, "exitTime": 1}]},
                   {"name": "NoSelect", "length": 0.5, "transitions": [{"to": "Open", "hasExitTime": true, "exitTime": 1}]},
                   {"name": "Open", "length": 1, "loop": true},
                   {"name": "BigReward", "length": 0.7, "events": [{"time": 0.7, "function": "DoubleUpEnd"}],
                    "transitions": [{"to": "FaceDown", "hasExitTime": true, "exitTime": 1}]},
                   {"name": "NextReward", "length": 0.7, "events": [{"time": 0.7, "function": "DoubleUpEnd"}],
                    "transitions": [{"to": "FaceDown", "hasExitTime": true, "exitTime": 1}]},
                   {"name": "Close", "length": 0.7, "events": [{"time": 0.7, "function": "DoubleUpEnd"}],
                    "transitions": [{"to": "FaceDown", "hasExitTime": true, "exitTime": 1}]}]}]})");
    platform::Text* bonus = LobbyRewardsText(*panel, "BonusText", {0, 230});
    platform::Text* last = LobbyRewardsText(*panel, "LastCardText", {0, -160}, {400, 44}, "The ladder's last row");
    // Hidden until the show raises its last-card event, and hidden again at each opening of the
    // panel, so the note doesn't carry over from an earlier pick.
    last->sceneObject()->SetActive(false);
    // Collected while the cards are built and then copied into the deal function, so that function
    // has to be created after the loop.
    std::vector<std::pair<Ref<SceneObject>, Ref<SceneObject>>> faces;  // each card's reward and its "?"
    for (int i = 0; i < kLobbyRewardsCards; ++i) {
        platform::Button* b =
            LobbyRewardsButton(*panel, platform::Format("Card{0}", i), "?", {-250.0f + 250.0f * i, 40}, {200, 240});
        auto* card = b->sceneObject()->AddComponent<LuckyPickReward>();
        // The card's index matches its place from left to right and its place in the show's list,
        // which is filled in the same loop.
        card->_ChooseIndex = i;
        platform::Text* reward = LobbyRewardsText(*b->sceneObject(), "RewardText", {0, -80}, {190, 40});
        reward->setColor(platform::Color::FromBytes(50, 50, 50));  // dark on the card's white face
        // The normal and the big reward write to the same text. Whichever event comes last decides
        // what the card says, for example "Bonus " and the amount once a big reward has arrived.
        card->_CollectRewardDataEvent.AddPersistentListener(
            reward, [](platform::Text& t, const CollectRewardData& r) { t.setText(LobbyRewardsAmount(r.Gold)); });
        card->_BigRewardDataEvent.AddPersistentListener(reward, [](platform::Text& t, const CollectRewardData& r) {
            t.setText("Bonus " + LobbyRewardsAmount(r.Gold));
        });
        // The tap goes through the card: ChooseThis raises the card's event, and the show plays
        // the select animation and then raises the event that reveals the other cards.
        b->onClick().AddListener([c = Ref<LuckyPickReward>(card)] {
            if (c) c->ChooseThis();
        });
        card->_ChooseThisEvent.AddPersistentListener(show, &LuckyPickRewardShow1::PlaySelectAnimator);
        // face down from the deal, its reward set but unseen under the "?", until "Select" or "NoSelect"
        // turns it; a re-deal ("NextReward", "BigReward") or "Close" lays it face down again
        Ref<SceneObject> rewardRef = reward->sceneObject();
        // The "?" is the caption the button helper made as first child; the reward text was added
        // after it. Both are needed because exactly one of them is shown at a time.
        Ref<SceneObject> backRef = b->sceneObject()->transform()->GetChild(0)->sceneObject();
        LobbyRewardsShow(rewardRef, false);
        faces.emplace_back(rewardRef, backRef);
        // The faces follow the trigger's name, not the animation. "Select" gives up = true, so the
        // reward shows and the "?" hides; "NextReward" gives false and turns the card back. A new
        // trigger that should reveal a card must be added to this test.
        card->_OnTrigger.AddListener([rewardRef, backRef](const std::string& trigger) {
            const bool up = trigger == "Select" || trigger == "NoSelect";
            LobbyRewardsShow(rewardRef, up);
            LobbyRewardsShow(backRef, !up);
        });
        auto* cardAnimator = b->sceneObject()->AddComponent<platform::Animator>();
        cardAnimator->setRuntimeAnimatorController(cardLook);
        // The card sends its triggers through this field, so the animator must be assigned before
        // a deal or a turn. The animator also has to stay on the card's object, where the
        // DoubleUpEnd event is delivered.
        card->animator = Ref<platform::Animator>(cardAnimator);
        // Each card reports the end of its own animation to the show; the double-up goes on from
        // these reports, so a card without this listener would leave it waiting.
        card->_OnDoubleUpEnd.AddPersistentListener(show, &LuckyPickRewardShow1::RewardDoubleUpDone);
        show->_LuckyPickRewards.emplace_back(card);
    }
    // The starting bonus and the double-up share one text line, and the later event replaces the
    // earlier text.
    show->_InitialBonusValueEvent.AddPersistentListener(
        bonus, [](platform::Text& t, double gold) { t.setText("Bonus card " + LobbyRewardsAmount(gold)); });
    show->_PlayBonusDoubleUpEvent.AddPersistentListener(
        bonus, [](platform::Text& t, double gold) { t.setText("Double up: bonus " + LobbyRewardsAmount(gold)); });
    // a turn: the others are revealed, then the reward shows; its display's close checks the double-up
    show->_PlaySelectAnimatorEvent.AddListener([showRef](int32_t) {
        if (!showRef) return;
        showRef->PlayNotSelectAnimator();
        showRef->ShowPayToShow();
    });
    // Used for the first deal and for the re-deals. The show resets its state, the faces are laid
    // down, and only then are the new rewards shown; laying the faces down last would cover
    // anything the show had just turned.
    auto deal = [showRef, faces] {
        if (!showRef) return;
        showRef->OnInitial();
        // dealt face down
        for (const auto& [reward, back] : faces) {
            LobbyRewardsShow(reward, false);
            LobbyRewardsShow(back, true);
        }
        showRef->ShowCurrentRewards();
    };
    // With or without a bonus the next step is the same fresh deal, so both outcomes share the
    // function.
    show->_HasBonusRewardEvent.AddListener(deal);
    show->_NotHasBonusRewardEvent.AddListener(deal);
    Ref<SceneObject> lastRef = last->sceneObject(), panelRef = panel;
    show->_OnLastCardEvent.AddListener([lastRef] { LobbyRewardsShow(lastRef, true); });
    // The panel is shown before the deal so that the cards are active when their rewards and
    // animations are set. The product id is asked for at each opening, which lets the price text
    // follow the current offer.
    panelService->_OpenPanelEvent.AddListener([panelRef, lastRef, deal, p = Ref<LuckyPickPanel>(panelService),
                                               s = Ref<LuckyPickStatus>(status)] {
        LobbyRewardsShow(panelRef, true);
        LobbyRewardsShow(lastRef, false);
        deal();
        if (p) p->SetGoldPickProductId();
        // the strip's finished slots are spent on the pick
        if (s) s->StatusClearBegin();
    });
    // Fetching the map again is what brings new pick progress to the strip. This request doesn't
    // open the map screen, because the map's "asked" flag isn't raised here.
    panelService->_ClosePanelEvent.AddListener([panelRef, mapRef] {
        LobbyRewardsShow(panelRef, false);
        if (mapRef) mapRef->Initialize();  // the strip shows the progress after the pick
    });
}

// The maps the treasure map's screen shows: the lobby's gold map, the board event's reward map and the
// revival offer's map. Each asks for its map and collects its items through its own paths.
enum class LobbyRewardsMapKind { Gold, Board, Revival };

// Functions that switch the shared map screen to another kind and ask for its data. The builder
// returns them as a plain brace list, so the order of the fields matters: revival first, then
// board.
struct LobbyRewardsMapOpeners {
    std::function<void()> revival, board;
};

// The gold map of the lobby; the revival map (offered by the revival offer) and the board event's reward
// map open on the same screen: the functions it gives ask for those maps.
LobbyRewardsMapOpeners LobbyRewardsTreasureMap(SceneObject& canvas) {
    // One screen and one proxy serve three maps. A shared kind says which map is on the screen and
    // therefore which request to use, and a shared flag says whether the next answer may open the
    // screen.
    auto* proxy = LobbyRewardsService<TreasureMapProxy>("TreasureMapProxy");
    proxy->_RpcRequester = LobbyRewardsRequester(*proxy);
    SceneObject* panel = LobbyRewardsPanel(canvas, "TreasureMapLayout");
    auto* layout = panel->AddComponent<TreasureMapLayout>();
    Ref<TreasureMapLayout> layoutRef = layout;
    // the close button closes the map and offers the speed-up to the players it is for
    platform::Button* close = panel->transform()->Find("CloseButton")->sceneObject()->GetComponent<platform::Button>();
    // Added to the default close, which has already hidden the panel by the time this runs. The
    // layout is then told to close its own state, and the proxy checks whether to offer the
    // speed-up.
    close->onClick().AddListener([layoutRef, p = Ref<TreasureMapProxy>(proxy)] {
        if (layoutRef) layoutRef->Close();
        if (p) p->CloseToCheckTreasureMapSpeedUpMin();
    });
    // The layout decides when the screen is visible; opening a map later makes it raise this event
    // with true.
    layout->_OnLayoutEvent.AddPersistentListener(panel, &SceneObject::SetActive);
    // which map the screen shows
    auto kind = std::make_shared<LobbyRewardsMapKind>(LobbyRewardsMapKind::Gold);
    // the whole map collected: the screen's last show, after the final item's own
    static const auto mapLook = platform::AnimatorController::FromJsonText(R"({"name": "TreasureMapLayout",
      "parameters": [{"name": "CollectAll", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
        {"name": "Idle", "length": 1, "loop": true,
         "transitions": [{"to": "CollectAll", "conditions": [{"parameter": "CollectAll"}]}]},
        {"name": "CollectAll", "length": 0.9, "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}]}]})");
    auto* mapAnimator = panel->AddComponent<platform::Animator>();
    mapAnimator->setRuntimeAnimatorController(mapLook);
    platform::Text* all = LobbyRewardsText(*panel, "CollectAllText", {0, -150}, {500, 44}, "The whole map is collected");
    all->sceneObject()->SetActive(false);
    // The event carries the trigger's name and passes it on unchanged, so it has to be a parameter
    // of the animation above, which knows only "CollectAll".
    layout->_OnFinishCollectEvent.AddListener(
        [a = Ref<platform::Animator>(mapAnimator), t = Ref<SceneObject>(all->sceneObject())](const std::string& trigger) {
            if (a) a->SetTrigger(trigger);
            LobbyRewardsShow(t, true);
        });
    // A newly opened map starts without the finished note, which the last map may have left
    // visible.
    layout->_OnLayoutOpen.AddListener([t = Ref<SceneObject>(all->sceneObject())] { LobbyRewardsShow(t, false); });
    // an item's collect shows, and at its end the item tells whether the map is done
    static const auto itemLook = platform::AnimatorController::FromJsonText(R"({"name": "TreasureItem",
      "parameters": [{"name": "Collect", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
        {"name": "Idle", "length": 1, "loop": true,
         "transitions": [{"to": "Collect", "conditions": [{"parameter": "Collect"}]}]},
        {"name": "Collect", "length": 0.6, "events": [{"time": 0.6, "function": "EffectStop"}],
         "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}]}]})");
    platform::Text* picture = LobbyRewardsText(*panel, "MapText", {-300, 250}, {300, 44});
    layout->_OnAnimatorCtrlEvent.AddPersistentListener(picture, [](platform::Text& t, const AnimatorCtrlInfo& info) {
        t.setText(platform::Format("Map {0}", info.value));
    });
    platform::Text* next = LobbyRewardsText(*panel, "NextMapText", {200, 250}, {400, 44});
    // While the proxy reports seconds, the line counts down to the next map; the no-chip event
    // just below empties it so that an old countdown doesn't stay on the screen.
    proxy->_OnChipSec.AddPersistentListener(
        next, [](platform::Text& t, int32_t s) { t.setText(platform::Format("Next map in {0} s", s)); });
    proxy->_OnNoChipSec.AddPersistentListener(next, [](platform::Text& t) { t.setText(""); });
    platform::Text* speedUp = LobbyRewardsText(*panel, "SpeedUpText", {0, -200}, {600, 44}, "Speed the next map up");
    speedUp->sceneObject()->SetActive(false);
    proxy->_OnOpenTreasureMapSpeedUpEvent.AddListener(
        [s = Ref<SceneObject>(speedUp->sceneObject())] { LobbyRewardsShow(s, true); });

    // The events must be in place before the loop connects one item to each by index; an item
    // without an event would never receive data.
    layout->_OnItemDataEvent.resize(kLobbyRewardsMapItems);
    Ref<TreasureMapProxy> p = proxy;
    for (int i = 0; i < kLobbyRewardsMapItems; ++i) {
        SceneObject* o = widgets::Panel(*panel, platform::Format("Item{0}", i).c_str(), {170, 220}, true);
        platform::EnsureRectTransform(*o)->setAnchoredPosition({-380.0f + 190.0f * i, 40});
        o->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(60, 52, 30));
        auto* item = o->AddComponent<TreasureItem>();
        item->_SimpleStoreType = "PREMIUM";
        auto* itemAnimator = o->AddComponent<platform::Animator>();
        itemAnimator->setRuntimeAnimatorController(itemLook);
        // The item reports that the map is complete, and the layout finishes the collect through a
        // path that depends on the map. The kind is read when the event fires, not when the item
        // is built, because the same five items serve the three maps.
        item->_OnFinalEvent.AddListener([layoutRef, kind] {
            if (!layoutRef) return;
            if (*kind == LobbyRewardsMapKind::Revival)
                layoutRef->FinishRevivalCollect();
            else
                layoutRef->FinishCollect();
        });
        auto* look = o->AddComponent<TreasureItemButtonStatus>();
        platform::Text* value = LobbyRewardsText(*o, "ValueText", {0, 60}, {160, 40});
        platform::Button* collect = LobbyRewardsButton(*o, "CollectButton", "Collect", {0, -50}, {150, 56});
        platform::Text* collected = LobbyRewardsText(*o, "Collected", {0, -50}, {150, 40}, "Collected");
        platform::Text* locked = LobbyRewardsText(*o, "Locked", {0, -50}, {150, 40}, "Locked");
        platform::Text* adMark = LobbyRewardsText(*o, "AdMark", {0, 10}, {160, 40}, "Video");
        adMark->sceneObject()->SetActive(false);
        // The video mark starts hidden and follows the item's ad flag, so it appears only on items
        // that ask for a video.
        look->_OnADEvent.AddPersistentListener(adMark->sceneObject(), &SceneObject::SetActive);
        Ref<SceneObject> c = collect->sceneObject(), d = collected->sceneObject(), l = locked->sceneObject();
        // Shows one of the three looks and hides the other two in a single call, so an item can't
        // offer "Collect" and say "Locked" at the same time.
        auto state = [c, d, l](bool onCollect, bool onCollected, bool onLock) {
            LobbyRewardsShow(c, onCollect);
            LobbyRewardsShow(d, onCollected);
            LobbyRewardsShow(l, onLock);
        };
        using S = TreasureItem::eTreasureItemCollectState;
        // One entry per collect state. Each entry names its state, and its listener sets the
        // matching look.
        item->_OnCollectStateEvents.resize(3);
        item->_OnCollectStateEvents[0].State = S::eCollect;
        item->_OnCollectStateEvents[0].OnLayout.AddListener(
            [state](const TreasureItemData&) { state(true, false, false); });
        item->_OnCollectStateEvents[1].State = S::eCollected;
        Ref<TreasureItem> itemRef = item;
        item->_OnCollectStateEvents[1].OnLayout.AddListener([state, itemRef](const TreasureItemData& data) {
            state(false, true, false);
            // a collect just answered: the item's collect plays, and the reward display shows what it gave
            if (!itemRef || !itemRef->inCollectProcess) return;
            if (auto* a = itemRef->GetComponent<platform::Animator>()) a->SetTrigger("Collect");
            if (!ChestShowProxy::IsExist()) return;
            platform::Json shown = platform::Json::object();
            // Premium is shown as one day and its value isn't used; another type goes in under its
            // own name. Type "gold" with value 500 becomes {"gold": 500}, while an empty type
            // leaves the object empty.
            if (data.type == "premium")
                shown["premiumDays"] = 1;
            else if (!data.type.empty())
                shown[data.type] = data.value;
            ChestShowProxy::Instance()->OpenNormalAndChest(shown);
        });
        item->_OnCollectStateEvents[2].State = S::eLock;
        item->_OnCollectStateEvents[2].OnLayout.AddListener(
            [state](const TreasureItemData&) { state(false, false, true); });
        // Until data arrives the item looks locked, so there is no collect button for an item
        // whose state isn't known yet.
        state(false, false, true);
        using L = TreasureItemButtonStatus::eTreasureItemState;
        // Maps each item state to the word before its amount. The final item of a map has states
        // of its own, so a reward kind appears twice; a new state needs a row here or its value
        // text won't be updated.
        const std::vector<std::pair<L, const char*>> looks = {{L::eCoin, "Gold"},
                                                              {L::eTicket, "Diamonds"},
                                                              {L::ePremium, "Premium"},
                                                              {L::eFinalCoin, "Final gold"},
                                                              {L::eFinalTicket, "Final diamonds"},
                                                              {L::eFinalPremium, "Final premium"},
                                                              {L::eEPoint, "E-points"},
                                                              {L::eFinalEPoint, "Final e-points"}};
        for (const auto& [s, name] : looks) {
            look->_OnItemStateEvents.emplace_back();
            look->_OnItemStateEvents.back().State = s;
            // The label is copied into the listener as a string of its own. A final coin of 5000
            // reads "Final gold" followed by the formatted 5000.
            look->_OnItemStateEvents.back().OnValueEvent.AddPersistentListener(
                value, [label = std::string(name)](platform::Text& t, double v) {
                    t.setText(label + " " + LobbyRewardsAmount(v));
                });
        }
        // The same data goes to two listeners on one event: the item keeps the collect state, and
        // the button status picks the label and the video mark.
        layout->_OnItemDataEvent[static_cast<size_t>(i)].AddPersistentListener(item, &TreasureItem::Initialize);
        layout->_OnItemDataEvent[static_cast<size_t>(i)].AddPersistentListener(look,
                                                                               &TreasureItemButtonStatus::Initialize);
        // The tap asks first whether the item needs a video. Either the collect event or the video
        // event follows, and both are handled below.
        collect->onClick().AddListener([itemRef] {
            if (itemRef) itemRef->CheckAD();
        });
        // Each kind of map has its own collect request. The choice is made at the moment of the
        // collect, from the shared kind, so a wrong kind would send the item to another map's
        // path.
        item->_OnTreasureItemCollectEvent.AddListener([p, kind](TreasureItem* it) {
            if (!p) return;
            switch (*kind) {
                case LobbyRewardsMapKind::Gold:
                    p->CollectCoin(it);
                    break;
                case LobbyRewardsMapKind::Board:
                    p->CollectCoinMonopoly(it);
                    break;
                case LobbyRewardsMapKind::Revival:
                    p->CollectCoinRevival(it);
                    break;
            }
        });
        // an item that asks for a video plays the rewarded ad; its earned reward goes on with the collect.
        // The item is free while the ad plays: an ad closed before its reward (or not ready) leaves the
        // item for another try, and the collect's request marks it again.
        auto* video = o->AddComponent<GoogleMobileAdsObject>();
        video->adKey = "treasureMapAD";
        // Runs when the ad reports its reward. CollectItem goes straight to the collect, whereas
        // going through CheckAD again would ask for another video.
        video->_OnFinished.AddListener([itemRef] {
            if (itemRef) itemRef->CollectItem();
        });
        item->_OnRewardVideoEvent.AddListener([itemRef, v = Ref<GoogleMobileAdsObject>(video)] {
            if (!itemRef || !v) return;
            itemRef->inCollectProcess = false;
            v->WatchRewardVideo();
        });
    }

    // the map opens for the player's tap; the lobby's own request at its start only fills the strip
    auto asked = std::make_shared<bool>(false);
    // after a collect the open map is asked again: the server has readied its next item
    proxy->_OnCollectSuccess.AddPersistentListener(layout, &TreasureMapLayout::ReloadGoldMap);
    // A reload for a collect that has just succeeded. The revival map returns before the flag is
    // raised; otherwise the flag would stay up, and the next answer to a background request would
    // open the screen.
    layout->_ReloadGoldMapEvent.AddListener([p, asked, kind] {
        // The kind is tested first because only the gold and the board map can be asked for again
        // here.
        if (*kind == LobbyRewardsMapKind::Revival) return;  // the revival map is asked for by its offer only
        *asked = true;
        if (!p) return;
        if (*kind == LobbyRewardsMapKind::Board)
            p->InitializeMonopoly();
        else
            p->Initialize();
    });
    // The answer opens the screen only if someone asked for it, and the flag is lowered at once,
    // so one request opens the map one time. The request at the lobby's start and the one after a
    // Lucky Pick leave the flag down and pass by here without opening anything.
    proxy->_OnTreasureMapDataEvent.AddListener([layoutRef, asked](const TreasureMapData& map) {
        if (!*asked || !layoutRef) return;
        *asked = false;
        layoutRef->OpenTreasureMapLayout(map);
    });
    // Sets the kind back to gold as well, since the screen may last have shown the board or the
    // revival map. Flag and kind are set before the request, so the answer finds them ready.
    platform::Button* entry = LobbyRewardsEntry(canvas, "TreasureMapButton", "Map", 0, [p, asked, kind] {
        *asked = true;
        *kind = LobbyRewardsMapKind::Gold;
        if (p) p->Initialize();
    });
    LockableEntrance(*entry, "treasureMap");
    // The flag stays down for this request: it fetches the pick progress for the strip without
    // putting the map in front of a player who has just arrived.
    LobbyStartHook(*proxy->sceneObject(), [p] {
        if (p) p->Initialize();
    });
    // The Lucky Pick needs the proxy because its progress data comes with the map's answer.
    LobbyRewardsLuckyPick(canvas, *proxy);
    // Makes an opener for one kind of map. It captures the shared flag and kind, not copies of
    // their values, so the returned functions still steer the same screen after this builder has
    // finished.
    auto open = [p, asked, kind](LobbyRewardsMapKind which) {
        return [p, asked, kind, which] {
            *asked = true;
            *kind = which;
            if (!p) return;
            if (which == LobbyRewardsMapKind::Board)
                p->InitializeMonopoly();
            else
                p->InitializeRevival();
        };
    };
    return {open(LobbyRewardsMapKind::Revival), open(LobbyRewardsMapKind::Board)};
}

// ---- the stamp album ----

// The stamps' pictures are the chat's emoji table: a stamp is an emoji the player owns.
std::shared_ptr<const EmojiSpriteParameter> LobbyRewardsStampPictures() {
    // Returns a shared pointer, and the cells and the break-down dialog each keep a copy, so the
    // table stays alive for as long as one of them uses it.
    return CommunityEmojiTable();
}

// Builds one category label for the album's list. The row is two buttons: the label itself turns
// to the category's page, and the small button on it collects the category's reward.
StampAlbumLable* LobbyRewardsStampLabel(SceneObject& list, StampAlbumLayout& layout, StampAlbumCollectProxy& collect) {
    // The number of children is read before the new label is added, so it gives both the name and
    // the row. The third label has n = 2 and stands at 200 - 128 = 72.
    const int n = list.childCount();
    platform::Button* b =
        LobbyRewardsButton(list, platform::Format("Label{0}", n), "", {0, 200.0f - 64.0f * n}, {220, 56});
    auto* label = b->sceneObject()->AddComponent<StampAlbumLable>();
    platform::Text* caption = b->sceneObject()->transform()->GetChild(0)->sceneObject()->GetComponent<platform::Text>();
    label->_TitleEvent.AddPersistentListener(caption, &platform::Text::setText);
    platform::Button* get = LobbyRewardsButton(*b->sceneObject(), "CollectButton", "Collect", {170, 0}, {110, 50});
    // Hidden until the label reports that there is something to collect. The "cannot" and "is
    // collected" events hide it again, so after a successful collect the button goes away.
    get->sceneObject()->SetActive(false);
    label->_CanCollectEvent.AddPersistentListener(get->sceneObject(),
                                                  [](SceneObject& o, int32_t) { o.SetActive(true); });
    label->_CannotCollectEvent.AddPersistentListener(get->sceneObject(),
                                                     [](SceneObject& o, int32_t) { o.SetActive(false); });
    label->_IsCollectedEvent.AddPersistentListener(get->sceneObject(),
                                                   [](SceneObject& o, int32_t) { o.SetActive(false); });
    Ref<StampAlbumLable> labelRef = label;
    get->onClick().AddListener([labelRef] {
        if (labelRef) labelRef->Collect();
    });
    b->onClick().AddListener([labelRef] {
        if (labelRef) labelRef->Click();
    });
    // The page change goes to the layout and the collect goes to the proxy; the label knows
    // neither of them, only its own events.
    label->_ClickEvent.AddPersistentListener(&layout, &StampAlbumLayout::ChangePage);
    label->_CollectEvent.AddPersistentListener(&collect, &StampAlbumCollectProxy::StampCollect);
    return label;
}

// Connects the album's proxy, its page layout, the break-down dialog and the collection bar. The
// album data goes to the layout, the layout passes stamps to the cells and the album to the bar,
// and a broken-down stamp comes back from the proxy as a change that updates the bar alone.
void LobbyRewardsStampAlbum(SceneObject& canvas) {
    SceneObject* panel = LobbyRewardsPanel(canvas, "StampAlbumLayout");
    auto* proxy = panel->AddComponent<StampAlbumProxy>();
    // the requests run on an object of their own: the panel is hidden while it is closed
    SceneObject* requester = SceneObject::Create("StampAlbumRequester");
    BuildRpcRequester(*requester);
    proxy->_RpcRequester = requester->GetComponent<RpcRequester>();
    auto* collect = panel->AddComponent<StampAlbumCollectProxy>();
    // The album and its collects share one requester, the one on the separate object made above.
    collect->_RpcRequester = proxy->_RpcRequester;
    auto* layout = panel->AddComponent<StampAlbumLayout>();
    Ref<StampAlbumLayout> layoutRef = layout;
    panel->transform()
        ->Find("CloseButton")
        ->sceneObject()
        ->GetComponent<platform::Button>()
        ->onClick()
        .AddListener([layoutRef] {
            if (layoutRef) layoutRef->Close();
        });
    layout->_OnLayoutEvent.AddPersistentListener(panel, &SceneObject::SetActive);
    SceneObject* list = widgets::Panel(*panel, "CategoryList", {240, 480}, true);
    platform::EnsureRectTransform(*list)->setAnchoredPosition({-360, 0});
    layout->CategoryListLayout = list;
    Ref<StampAlbumCollectProxy> collectRef = collect;
    // The layout calls this for each category it needs a label for. It gives null when the layout
    // or the collect proxy is gone.
    layout->CategorySample = [layoutRef, collectRef](SceneObject& parent) -> StampAlbumLable* {
        if (!layoutRef || !collectRef) return nullptr;
        return LobbyRewardsStampLabel(parent, *layoutRef, *collectRef);
    };
    // the labels' list keeps its place: the block of labels here is never longer than the panel
    layout->startLableTopPos = 0;
    layout->lableHeight = 0;
    // the title over the strip of the page's stamps, both above the stamps and the labels' collect buttons
    platform::Text* title = LobbyRewardsText(*panel, "TitleText", {60, 285});
    // The title and the page number are strings the layout has already prepared, so they go
    // straight to the text without formatting here.
    layout->_OnTitleEvent.AddPersistentListener(title, &platform::Text::setText);
    platform::Text* page = LobbyRewardsText(*panel, "PageText", {60, -190}, {200, 40});
    layout->_OnPageNumberEvent.AddPersistentListener(page, &platform::Text::setText);
    LobbyRewardsButton(*panel, "PrevButton", "<", {-90, -190}, {80, 50}, [layoutRef] {
        if (layoutRef) layoutRef->PrePage();
    });
    LobbyRewardsButton(*panel, "NextButton", ">", {210, -190}, {80, 50}, [layoutRef] {
        if (layoutRef) layoutRef->NextPage();
    });

    // the break-down dialog
    SceneObject* dialog = widgets::Panel(*panel, "Decompose", {520, 300}, false);
    dialog->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(50, 44, 80));
    // The backdrop belongs to the dialog, so it appears and disappears with it and covers the
    // album only while a break-down is being decided.
    widgets::Backdrop(*dialog);
    auto* decompose = dialog->AddComponent<StampAlbumDecompose>();
    auto pictures = LobbyRewardsStampPictures();
    decompose->_parameter = pictures;
    decompose->_OnLayoutEvent.AddPersistentListener(dialog, &SceneObject::SetActive);
    // it opens over the stamps, which are built after it
    decompose->_OnLayoutEvent.AddPersistentListener(dialog, [](SceneObject& d, bool shown) {
        if (shown) d.transform()->SetAsLastSibling();
    });
    platform::Text* spare = LobbyRewardsText(*dialog, "AmountText", {0, 80}, {480, 44});
    decompose->_OnAmountEvent.AddPersistentListener(
        spare, [](platform::Text& t, int32_t n) { t.setText(platform::Format("Break down {0} copies", n)); });
    Ref<StampAlbumDecompose> decomposeRef = decompose;
    // The confirm asks the dialog to act, the dialog raises its change event, and the proxy sends
    // the request. The dialog closes when the answer arrives, not on this tap.
    LobbyRewardsButton(*dialog, "ConfirmButton", "Break down", {-120, -80}, {200, 60}, [decomposeRef] {
        if (decomposeRef) decomposeRef->ClickChangeTexture();
    });
    LobbyRewardsButton(*dialog, "CancelButton", "Cancel", {120, -80}, {200, 60}, [decomposeRef] {
        if (decomposeRef) decomposeRef->Close();
    });
    decompose->_OnStampAlbumChangeTextureEvent.AddPersistentListener(proxy, &StampAlbumProxy::TextureChange);

    // the stamp cells of a page
    layout->_OnStampAlbumTextureDataEvent.resize(kLobbyRewardsStampSlots);
    // Columns come from i % 4 and rows from i / 4. Slot 5 is in column 1 and row 1: x = -40 + 150
    // = 110, y = 150 - 170 = -20.
    for (int i = 0; i < kLobbyRewardsStampSlots; ++i) {
        SceneObject* o = widgets::Panel(*panel, platform::Format("Stamp{0}", i).c_str(), {130, 150}, true);
        platform::EnsureRectTransform(*o)->setAnchoredPosition({-40.0f + 150.0f * (i % 4), 150.0f - 170.0f * (i / 4)});
        auto* image = o->AddComponent<platform::Image>();
        auto* cell = o->AddComponent<StampAlbumTextureItem>();
        cell->_parameter = pictures;
        // Two type entries, named by the strings set below. They have to exist before a cell
        // receives its data.
        cell->_stampTypes = std::vector<StampAlbumTextureItem::StampType>(2);
        cell->_stampTypes[0].Type = "common";
        cell->_stampTypes[1].Type = "exclusive";
        // The cell switches its whole object on or off, so an unused slot takes its plate, count
        // and button with it.
        cell->_OnLayoutEvent.AddPersistentListener(o, &SceneObject::SetActive);
        cell->_OnTextureEvent.AddPersistentListener(image, &platform::Image::setSprite);
        // the count on a plate of its own: the stamps' colours vary
        SceneObject* plate = o->CreateChild("AmountPlate");
        platform::EnsureRectTransform(*plate)->setSizeDelta({90, 36});
        platform::EnsureRectTransform(*plate)->setAnchoredPosition({0, 40});
        plate->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(26, 30, 56));
        platform::Text* amount = LobbyRewardsText(*o, "AmountText", {0, 40}, {120, 36});
        cell->_OnAmountEvent.AddPersistentListener(
            amount, [](platform::Text& t, int32_t n) { t.setText(platform::Format("x{0}", n)); });
        platform::Button* down = LobbyRewardsButton(*o, "BreakDownButton", "Break", {0, -45}, {120, 50});
        // The cell decides from its data whether the break-down button is shown; it isn't there
        // for each stamp.
        cell->_OnBreakDownTipEvent.AddPersistentListener(down->sceneObject(), &SceneObject::SetActive);
        down->onClick().AddListener([c = Ref<StampAlbumTextureItem>(cell)] {
            if (c) c->OpenDecompose();
        });
        // The cells share one dialog. Opening it from a cell hands over that cell's data, so the
        // dialog works on the stamp tapped last.
        cell->_OnStampAlbumTextureItemEvent.AddPersistentListener(decompose, &StampAlbumDecompose::Initialize);
        layout->_OnStampAlbumTextureDataEvent[static_cast<size_t>(i)].AddPersistentListener(
            cell, &StampAlbumTextureItem::Initialize);
    }

    // the collection bar and its tickets
    SceneObject* barObject = widgets::Panel(*panel, "CollectBar", {500, 40}, true);
    // left of the close button, its tickets too
    platform::EnsureRectTransform(*barObject)->setAnchoredPosition({-180, -250});
    auto* bar = barObject->AddComponent<StampAlbumCollectBar>();
    platform::Text* barText = LobbyRewardsText(*barObject, "BarText", {0, 0}, {500, 40});
    // The current and the highest value arrive as two separate events, and the line needs both.
    // Each event stores its half here and redraws, so a current value of 3 reads "Album 3 / 0"
    // until the highest value arrives.
    auto barShown = std::make_shared<std::pair<int32_t, int32_t>>(0, 0);
    auto showBar = [barShown](platform::Text& t) {
        t.setText(platform::Format("Album {0} / {1}", barShown->first, barShown->second));
    };
    bar->_OnCurValEvent.AddPersistentListener(barText, [barShown, showBar](platform::Text& t, int32_t v) {
        barShown->first = v;
        showBar(t);
    });
    bar->_OnMaxValEvent.AddPersistentListener(barText, [barShown, showBar](platform::Text& t, int32_t v) {
        barShown->second = v;
        showBar(t);
    });
    // Three tickets, each with one event for its data and one for its collect effect; the loop
    // below connects them by index, so both lists need the same size.
    bar->_OnStampAlbumTicketDataEvent.resize(3);
    bar->_OnPlayTicketItemEvent.resize(3);
    for (int i = 0; i < 3; ++i) {
        SceneObject* t = widgets::Panel(*barObject, platform::Format("Ticket{0}", i).c_str(), {60, 40}, true);
        // Positions are relative to the bar, whose centre is at -180. The tickets' centres come to
        // 120, 190 and 260 on the panel, so the last one ends at 290, short of the close button's
        // left edge at 320.
        platform::EnsureRectTransform(*t)->setAnchoredPosition({300.0f + 70.0f * i, 0});
        auto* ticket = t->AddComponent<StampAlbumTicket>();
        platform::Text* amount = LobbyRewardsText(*t, "AmountText", {0, 0}, {60, 36});
        ticket->_OnAmountEvent.AddPersistentListener(
            amount, [](platform::Text& x, int32_t n) { x.setText(std::to_string(n)); });
        platform::Text* got = LobbyRewardsText(*t, "Collected", {0, -30}, {60, 24}, "got");
        ticket->_OnCollectEvent.AddPersistentListener(got->sceneObject(), &SceneObject::SetActive);
        bar->_OnStampAlbumTicketDataEvent[static_cast<size_t>(i)].AddPersistentListener(ticket,
                                                                                        &StampAlbumTicket::Initialize);
        bar->_OnPlayTicketItemEvent[static_cast<size_t>(i)].AddPersistentListener(ticket,
                                                                                  &StampAlbumTicket::ShowCollectEffect);
    }
    layout->_OnStampAlbumTextureData.AddPersistentListener(bar, &StampAlbumCollectBar::Initialize);
    // the page's stamps at a glance: a strip of small cells under the title
    SceneObject* strip = widgets::Panel(*panel, "PageStamps", {600, 30}, true);
    platform::EnsureRectTransform(*strip)->setAnchoredPosition({60, 240});
    // A small overview of the page. Its cells connect only the picture, so they show no count and
    // offer no break-down, unlike the large cells above.
    auto* grid = strip->AddComponent<StampTextureContent>();
    grid->_objectName = "StampCell";
    // Places each new cell by the number already in the strip: the first at -280, the next at
    // -246. The positions depend on the strip having been emptied before a new page is filled in.
    grid->_spawnCell = [pictures](SceneObject& parent) -> StampAlbumTextureItem* {
        const int n = parent.childCount();
        SceneObject* o = widgets::Panel(parent, platform::Format("StampCell{0}", n).c_str(), {28, 28}, true);
        platform::EnsureRectTransform(*o)->setAnchoredPosition({-280.0f + 34.0f * n, 0});
        auto* image = o->AddComponent<platform::Image>();
        auto* cell = o->AddComponent<StampAlbumTextureItem>();
        cell->_parameter = pictures;
        cell->_OnTextureEvent.AddPersistentListener(image, &platform::Image::setSprite);
        return cell;
    };
    layout->_StampAlbumCategoryDataEvent.AddPersistentListener(
        grid, [](StampTextureContent& g, const StampAlbumCategoryData& page) {
            // The old page's cells are removed first; otherwise the new page would be added behind
            // them.
            g.Despawn();
            g.Initialize(page.listTextureData);
        });
    proxy->_OnStampAlbumDataEvent.AddPersistentListener(layout, &StampAlbumLayout::Initialize);
    // After a break-down the dialog closes, the bar takes the new value, and the tickets play. The
    // stored current value is then updated and the text redrawn, while the highest value stays as
    // it was.
    proxy->_OnStampAlbumChangeTextureDataEvent.AddListener([decomposeRef, b = Ref<StampAlbumCollectBar>(bar),
                                                            barText = Ref<platform::Text>(barText), barShown,
                                                            showBar](const StampAlbumChangeTextureData& change) {
        if (decomposeRef) decomposeRef->Close();
        if (b) {
            b->UpdateCollectBar(change);
            b->PlayTicketItem();
        }
        barShown->first = change.myVal;
        if (barText) showBar(*barText);
    });

    // the lobby's entrance: the feature's objects are handed to the gate once its bundle has come down
    platform::Button* entry = LobbyRewardsEntry(canvas, "StampAlbumButton", "Stamps", 2);
    LockableEntrance(*entry, "stampAlbum");
    auto* gate = entry->sceneObject()->AddComponent<StampAlbumDownloadCtrl>();
    // The same bundle name is given to the gate and to AssignOnDownload below. The two must stay
    // equal, so that the download the gate starts is the one that hands over the panel.
    gate->_systemBundleName = "stampalbum";
    Ref<SceneObject> panelRef = panel;
    AssignOnDownload<StampAlbumDownloadCtrl>(*gate, "stampalbum", panelRef);
    // The tap goes to the gate and not to the panel, because the feature's bundle may still have
    // to be fetched.
    entry->onClick().AddListener([g = Ref<StampAlbumDownloadCtrl>(gate)] {
        if (g) g->OpenSystem();
    });
}

// ---- the Kelvo lottery ----

// Row i of a list screen: rows of 44 from the top of the panel down.
// A list screen's rows, every entry of the answer: eight show at a time and the rest scroll.
DynamicScrollContent* LobbyRewardsRows(SceneObject& panel, const std::string& name,
                                       std::function<void(SceneObject&)> fill) {
    // The view is 900 by 400 and a row is 50 high, so eight whole rows fit. The height comes from
    // the row count, so a change of row height has to be made in both places of this call.
    return ScrollRowsList(panel, name, {0, -15}, {900, kLobbyRewardsLotteryRows * 50.0f}, {900, 50}, std::move(fill));
}

// Shows the first `count` rows (each fills itself by its index); the empty text shows when there is none.
void LobbyRewardsFillRows(const Ref<DynamicScrollContent>& list, const Ref<SceneObject>& empty, int32_t count) {
    // The empty note is updated even when the list is gone. A count of zero or less shows the note
    // and still goes to the list, so rows from an earlier answer don't remain.
    LobbyRewardsShow(empty, count <= 0);
    if (list) ScrollRowsShow(*list, count);
}

// The history screen: one row per past draw, newest first, asked of the server at each opening.
void LobbyRewardsLotteryHistory(SceneObject& canvas, SceneObject& lottery, KelvoLotteryProxy& proxy) {
    // The screen has two sources of updates: the count event while it is open, and its button,
    // which shows the last known rows at once and then asks for new ones.
    SceneObject* panel = LobbyRewardsPanel(canvas, "KelvoLotteryHistory");
    LobbyRewardsText(*panel, "Title", {0, 260}, {600, 44}, "Past draws");
    Ref<SceneObject> empty = LobbyRewardsText(*panel, "Empty", {0, 0}, {600, 44}, "No draws yet")->sceneObject();
    // Runs when a row is made, and it only builds the widgets. The content comes later through the
    // row's index event, so a row can be given another entry without being rebuilt.
    Ref<DynamicScrollContent> rows = LobbyRewardsRows(*panel, "HistoryRow", [](SceneObject& row) {
        auto* item = row.AddComponent<KelvoLotteryRecordItem>();
        platform::Text* id = LobbyRewardsText(row, "Id", {-330, 0}, {220, 40});
        item->_OnLotteryId.AddPersistentListener(
            id, [](platform::Text& t, const std::string& v) { t.setText("Draw " + v); });
        for (int b = 0; b < 5; ++b)
            item->_numberTexts.emplace_back(
                LobbyRewardsText(row, platform::Format("Ball{0}", b), {-160.0f + 64.0f * b, 0}, {56, 40}));
        platform::Text* topNumber = LobbyRewardsText(row, "TopNumber", {220, 0}, {140, 40});
        item->_OnTopNumber.AddPersistentListener(
            topNumber, [](platform::Text& t, int32_t n) { t.setText(platform::Format("Top {0}", n)); });
        platform::Text* topPrize = LobbyRewardsText(row, "TopPrize", {370, 0}, {160, 40});
        item->_OnTopScore.AddPersistentListener(topPrize,
                                                [](platform::Text& t, double v) { t.setText(LobbyRewardsAmount(v)); });
        // The row's index is the draw's position in the history. The row must already carry its
        // DynamicScrollElement when it is built here, since the listener is attached to that
        // component.
        row.GetComponent<DynamicScrollElement>()->_gettingIndex.AddPersistentListener(
            item, &KelvoLotteryRecordItem::SetHistoryData);
    });
    // a list filled while hidden would be spawned again when it shows: a hidden one is filled as it opens
    auto count = std::make_shared<int32_t>(0);
    Ref<SceneObject> panelRef = panel;
    // The count is kept even while the screen is hidden, and the list is left alone until the
    // button opens it. If the screen is open, the new answer refreshes it in place.
    proxy._OnHistoryCount.AddListener([rows, empty, count, panelRef](int32_t n) {
        *count = n;
        if (panelRef && panelRef->activeInHierarchy()) LobbyRewardsFillRows(rows, empty, n);
    });
    Ref<KelvoLotteryProxy> p = &proxy;
    // The panel must be shown before the rows are filled, because a list filled while hidden is
    // spawned again when it appears. The history is asked for last; its answer finds the screen
    // open and fills the rows anew.
    LobbyRewardsButton(lottery, "HistoryButton", "History", {-80, -250}, {180, 56}, [panelRef, p, rows, empty, count] {
        LobbyRewardsShow(panelRef, true);
        LobbyRewardsFillRows(rows, empty, *count);
        if (p) p->GetHistory();
    });
}

// The prize screen: one row per prize of the draw with the event's extra prizes of its rank.
void LobbyRewardsLotteryPrizes(SceneObject& canvas, SceneObject& lottery, KelvoLotteryController& controller) {
    // Works like the history screen but sends no request: the prizes come with the draw's data,
    // which the controller already holds, and the count event tells how many rows there are.
    SceneObject* panel = LobbyRewardsPanel(canvas, "KelvoLotteryPrizes");
    LobbyRewardsText(*panel, "Title", {0, 260}, {600, 44}, "Prizes");
    Ref<SceneObject> empty = LobbyRewardsText(*panel, "Empty", {0, 0}, {600, 44}, "No prizes")->sceneObject();
    Ref<DynamicScrollContent> rows = LobbyRewardsRows(*panel, "PrizeRow", [](SceneObject& row) {
        auto* item = row.AddComponent<KelvoLotteryRewardItem>();
        platform::Text* rank = LobbyRewardsText(row, "PrizeType", {-330, 0}, {200, 40});
        item->_OnPrizeType.AddPersistentListener(
            rank, [](platform::Text& t, int32_t n) { t.setText(platform::Format("Prize {0}", n)); });
        platform::Text* gold = LobbyRewardsText(row, "Gold", {-120, 0}, {200, 40});
        item->_OnGold.AddPersistentListener(gold,
                                            [](platform::Text& t, double v) { t.setText(LobbyRewardsAmount(v)); });
        platform::Text* extra = LobbyRewardsText(row, "Event", {220, 0}, {440, 40});
        // Clears the extras before the parts of a new entry are added. The parts below append to
        // the text, so without this a row given another prize would keep the old one's extras.
        item->_OnEventStart.AddPersistentListener(extra, [](platform::Text& t) { t.setText(""); });
        // Joins the parts with single spaces: an event with 500 gold and 3 premium days reads "+
        // 500 gold + 3 premium days". The first part goes in without a leading space.
        auto add = [](platform::Text& t, const std::string& part) {
            t.setText(t.text().empty() ? part : t.text() + " " + part);
        };
        item->_OnEventGold.AddPersistentListener(
            extra, [add](platform::Text& t, double v) { add(t, "+ " + LobbyRewardsAmount(v) + " gold"); });
        item->_OnEventTicket.AddPersistentListener(
            extra, [add](platform::Text& t, double v) { add(t, "+ " + LobbyRewardsAmount(v) + " diamonds"); });
        item->_OnEventPremiumDay.AddPersistentListener(
            extra, [add](platform::Text& t, int32_t d) { add(t, platform::Format("+ {0} premium days", d)); });
        // the row of the draw's prize `index`, with the event's extras of its rank
        row.GetComponent<DynamicScrollElement>()->_gettingIndex.AddPersistentListener(
            item, [](KelvoLotteryRewardItem& r, int32_t index) {
                // The order matters. SetRewardData loads the prize and with it the PrizeType that
                // SetEventData then uses to find the extras of the same rank.
                r.SetRewardData(index);
                r.SetEventData(r._rewardList.PrizeType);
            });
    });
    // the rows follow the draw the bet screen shows; a hidden list is filled when it shows
    auto count = std::make_shared<int32_t>(0);
    Ref<SceneObject> panelRef = panel;
    controller._OnRewardCount.AddListener([rows, empty, count, panelRef](int32_t n) {
        *count = n;
        if (panelRef && panelRef->activeInHierarchy()) LobbyRewardsFillRows(rows, empty, n);
    });
    // Shows the panel first and fills it second, for the same reason as the history screen. No
    // request follows, so the rows are those of the last draw data.
    LobbyRewardsButton(lottery, "PrizesButton", "Prizes", {-300, -250}, {180, 56}, [panelRef, rows, empty, count] {
        LobbyRewardsShow(panelRef, true);
        LobbyRewardsFillRows(rows, empty, *count);
    });
}

void LobbyRewardsLottery(SceneObject& canvas) {
    // Builds the bet screen around the proxy, which holds the server's data and the bets, and the
    // controller, which holds the player's picks. The lobby request decides whether the entrance
    // is visible, the gate leads into the feature, and the event count from the proxy fills and
    // shows the panel.
    auto* proxy = LobbyRewardsService<KelvoLotteryProxy>("KelvoLotteryProxy");
    proxy->_rpcRequester = LobbyRewardsRequester(*proxy);
    // the four paths go out side by side (the draw and its history at the opening); each path itself
    // carries one request at a time
    if (auto* web = proxy->sceneObject()->GetComponent<WebRequester>()) web->Sendcontinuously = true;
    for (const char* path : {KelvoLotteryProxy::kLobbyPath, KelvoLotteryProxy::kInfoPath,
                             KelvoLotteryProxy::kHistoryPath, KelvoLotteryProxy::kBetPath}) {
        // Gives each path a row in the proxy's table whose default error shows an alert, so an
        // error without a handler of its own still reaches the player.
        CallAPI::APIEventSwitcher row;
        row.EventName = path;
        row.DefaultError.AddPersistentListener(proxy, &CallAPI::AlertErrorMessage);
        proxy->_apiEventSwitchers.push_back(std::move(row));
    }
    SceneObject* panel = LobbyRewardsPanel(canvas, "KelvoLotteryPanel");
    auto* controller = panel->AddComponent<KelvoLotteryController>();
    Ref<KelvoLotteryController> c = controller;
    Ref<KelvoLotteryProxy> p = proxy;
    platform::Text* top = LobbyRewardsText(*panel, "TopPrizeText", {-200, 260});
    controller->_OnTopPrize.AddPersistentListener(
        top, [](platform::Text& t, double gold) { t.setText("Top prize " + LobbyRewardsAmount(gold)); });
    platform::Text* draw = LobbyRewardsText(*panel, "DrawText", {250, 260});
    controller->_OnLotteryId.AddPersistentListener(
        draw, [](platform::Text& t, const std::string& id) { t.setText("Draw " + id); });
    platform::Text* picked = LobbyRewardsText(*panel, "NumbersText", {250, 60});
    // Builds the line from nothing each time: picks 3, 7 and 12 read "3 7 12", and an empty list
    // leaves an empty line.
    controller->_OnMyNumberList.AddPersistentListener(picked,
                                                      [](platform::Text& t, const std::vector<int32_t>& numbers) {
                                                          std::string text;
                                                          for (int32_t n : numbers)
                                                              text += (text.empty() ? "" : " ") + std::to_string(n);
                                                          t.setText(text);
                                                      });
    platform::Text* bets = LobbyRewardsText(*panel, "BetsText", {250, 0});
    controller->_OnPlayerBetsCount.AddPersistentListener(
        bets, [](platform::Text& t, int32_t n) { t.setText(platform::Format("Bets placed: {0}", n)); });
    SceneObject* recordObject = widgets::Panel(*panel, "LastBet", {400, 44}, true);
    platform::EnsureRectTransform(*recordObject)->setAnchoredPosition({250, -60});
    auto* record = recordObject->AddComponent<KelvoLotteryBetRecordItem>();
    for (int i = 0; i < 5; ++i)
        record->_text.emplace_back(
            LobbyRewardsText(*recordObject, platform::Format("Number{0}", i), {-140.0f + 70.0f * i, 0}, {60, 40}));
    // Shows the bet at index 0, which is the latest one because an accepted bet is put first in
    // the list. With no bets there is no index 0, so the row is left as it is.
    proxy->_OnPlayerBetsCount.AddPersistentListener(record, [](KelvoLotteryBetRecordItem& r, int32_t n) {
        if (n > 0) r.SetBetRecordData(0);
    });

    // the picked numbers as balls, the top prize row and the last draw
    SceneObject* balls = widgets::Panel(*panel, "Balls", {400, 44}, true);
    platform::EnsureRectTransform(*balls)->setAnchoredPosition({250, 120});
    auto* prompt = balls->AddComponent<KelvoLotteryBetBallPrompt>();
    for (int i = 0; i < 5; ++i)
        prompt->_numberTexts.emplace_back(
            LobbyRewardsText(*balls, platform::Format("Ball{0}", i), {-140.0f + 70.0f * i, 0}, {60, 40}));
    controller->_OnMyNumberList.AddPersistentListener(prompt,
                                                      [](KelvoLotteryBetBallPrompt& b, const std::vector<int32_t>& n) {
                                                          // Blanks the five balls before setting the picks. A
                                                          // list that shrinks from three numbers to two would
                                                          // otherwise leave the third ball showing its old
                                                          // number.
                                                          for (auto& t : b._numberTexts)
                                                              if (t) t->setText("");
                                                          b.SetNumbers(n);
                                                      });
    SceneObject* prizeObject = widgets::Panel(*panel, "TopPrizeRow", {400, 44}, true);
    platform::EnsureRectTransform(*prizeObject)->setAnchoredPosition({250, 200});
    auto* prize = prizeObject->AddComponent<KelvoLotteryRewardItem>();
    platform::Text* prizeText = LobbyRewardsText(*prizeObject, "Text", {0, 0}, {400, 40});
    // The gold sets the text and the premium days append to it, so this row relies on the gold
    // coming first. The listener below keeps that order by loading the reward before the event's
    // extras.
    prize->_OnGold.AddPersistentListener(
        prizeText, [](platform::Text& t, double g) { t.setText("1st " + LobbyRewardsAmount(g)); });
    prize->_OnEventPremiumDay.AddPersistentListener(prizeText, [](platform::Text& t, int32_t d) {
        t.setText(t.text() + platform::Format(" + {0} premium days", d));
    });
    // Index 0 is the top prize. Its PrizeType is read after SetRewardData has filled it in, and
    // each new draw data runs both steps again.
    controller->_OnInfoSetted.AddPersistentListener(prize, [](KelvoLotteryRewardItem& r) {
        r.SetRewardData(0);
        r.SetEventData(r._rewardList.PrizeType);
    });
    SceneObject* historyObject = widgets::Panel(*panel, "LastDraw", {400, 44}, true);
    platform::EnsureRectTransform(*historyObject)->setAnchoredPosition({250, -110});
    auto* history = historyObject->AddComponent<KelvoLotteryRecordItem>();
    for (int i = 0; i < 5; ++i)
        history->_numberTexts.emplace_back(
            LobbyRewardsText(*historyObject, platform::Format("Ball{0}", i), {-140.0f + 70.0f * i, 0}, {60, 40}));
    // The newest draw is at index 0; the guard keeps an empty history from being read.
    proxy->_OnHistoryCount.AddPersistentListener(history, [](KelvoLotteryRecordItem& r, int32_t n) {
        if (n > 0) r.SetHistoryData(0);
    });

    // i counts from 0 while the numbers start at 1. Index 7 is number 8, in column 2 and row 1: x
    // = -420 + 168 = -252, y = 170 - 70 = 100.
    for (int i = 0; i < kLobbyRewardsNumbers; ++i) {
        platform::Button* b = LobbyRewardsButton(*panel, platform::Format("Number{0}", i + 1), std::to_string(i + 1),
                                                 {-420.0f + 84.0f * (i % 5), 170.0f - 70.0f * (i / 5)}, {74, 56});
        auto* item = b->sceneObject()->AddComponent<KelvoLotteryNumberItem>();
        Ref<KelvoLotteryNumberItem> itemRef = item;
        // The tap only asks the item to change state. The item then raises select or cancel, so
        // colour and picks change in the same way when the controller changes an item.
        b->onClick().AddListener([itemRef] {
            if (itemRef) itemRef->SelectState();
        });
        auto* image = b->sceneObject()->GetComponent<platform::Image>();
        // Passes i + 1, the number the player sees, and not the index. Select and cancel must use
        // the same value, or a cancelled number would stay among the picks.
        item->_OnSelect.AddListener([c, i, im = Ref<platform::Image>(image)] {
            if (im) im->setColor(platform::Color::FromBytes(255, 200, 80));
            if (c) c->Select(i + 1);
        });
        item->_OnCancel.AddListener([c, i, im = Ref<platform::Image>(image)] {
            if (im) im->setColor(platform::Color::white());
            if (c) c->Cancel(i + 1);
        });
        // Added in ascending order, so the item at index i stands for number i + 1.
        controller->_numberItems.emplace_back(item);
    }
    LobbyRewardsButton(*panel, "AutoButton", "Auto pick", {-250, -160}, {180, 60}, [c] {
        if (c) c->AutoSelect();
    });
    // Hands the current picks to the proxy before sending, because SendBet takes only the kind of
    // payment. The strings "diamond" and "ad" are passed on as they are, so they must stay as the
    // proxy expects them.
    auto send = [p, c](const char* type) {
        if (!p || !c) return;
        p->Numbers(c->_mySelectedNumbers);
        p->SendBet(type);
    };
    platform::Button* bet =
        LobbyRewardsButton(*panel, "BetButton", "Bet diamonds", {0, -160}, {200, 60}, [send] { send("diamond"); });
    platform::Button* ad =
        LobbyRewardsButton(*panel, "AdButton", "Bet by ad", {230, -160}, {200, 60}, [send] { send("ad"); });
    // Whether a bet can be placed is decided by the controller. The ad button has a further event
    // that removes it entirely, while the diamond button is only enabled or disabled.
    controller->_OnBetButton.AddPersistentListener(bet, &platform::Button::setInteractable);
    controller->_OnAdButton.AddPersistentListener(ad, &platform::Button::setInteractable);
    controller->_OnAdButtonActive.AddPersistentListener(ad->sceneObject(), &SceneObject::SetActive);
    // Both bets start disabled, so nothing can be sent before the first draw data has arrived and
    // ButtonState has run.
    bet->setInteractable(false);
    ad->setInteractable(false);
    // an accepted bet goes first in the list; the board is cleared for the next
    proxy->_OnMyBet.AddListener([p, c](const std::vector<int32_t>& numbers) {
        // An empty list is ignored, so the picks stay on the board and no bet is added. Otherwise
        // the bet is stored first, the picks are cleared, and the info and buttons are refreshed
        // last, from the new state.
        if (!p || !c || numbers.empty()) return;
        p->AddPlayerBet(numbers);
        c->CancelAll();
        c->SetInfo();
        c->ButtonState();
        // a bought bet asks the social-connect reminder to offer the connection that keeps it
        AskBuyKelvoHint();
    });
    Ref<SceneObject> panelRef = panel;
    // The panel isn't shown by the tap on the entrance but here, once the draw data is in. The
    // info and the buttons are set first, so the player doesn't see the previous draw.
    proxy->_OnEventCount.AddListener([c, panelRef](int32_t) {
        if (!c) return;
        c->SetInfo();
        c->ButtonState();
        LobbyRewardsShow(panelRef, true);
    });

    platform::Button* entry = LobbyRewardsEntry(canvas, "LotteryEntrance", "Lotto", 3);
    LockableEntrance(*entry, "lottery");
    auto* gate = entry->sceneObject()->AddComponent<KelvoLotteryDownloadCtrl>();
    gate->_systemBundleName = "kelvolottery";
    // Here the feature's object is the proxy's and not the panel, because the panel waits for the
    // proxy's data before it shows.
    AssignOnDownload<KelvoLotteryDownloadCtrl>(*gate, "kelvolottery",
                                               platform::Ref<platform::SceneObject>(p ? p->sceneObject() : nullptr));
    // Opening also asks for the history, since the bet screen itself shows the last draw, before
    // the history screen is ever opened.
    entry->onClick().AddListener([g = Ref<KelvoLotteryDownloadCtrl>(gate), p] {
        if (g) g->OpenSystem();
        if (p) p->GetHistory();
    });
    // the entrance shows while the server runs the lottery
    proxy->_OnEntranceActive.AddPersistentListener(entry->sceneObject(), &SceneObject::SetActive);
    // Asked once the lobby has started; the answer switches the entrance through the event
    // connected just above.
    LobbyStartHook(*proxy->sceneObject(), [p] {
        if (p) p->GetLobbyLottery();
    });
    // Both screens put their buttons on the bet panel, so that panel must be built before them.
    LobbyRewardsLotteryHistory(canvas, *panel, *proxy);
    LobbyRewardsLotteryPrizes(canvas, *panel, *controller);
}

// ---- the accumulated-value offers ----

AccumulatValueActivityElement* LobbyRewardsActivity(SceneObject& list, AccumulatValueProxy& proxy) {
    // The count of existing rows gives the name and the place. The second activity has n = 1 and
    // stands at 200 - 80 = 120.
    const int n = list.childCount();
    platform::Button* b =
        LobbyRewardsButton(list, platform::Format("Activity{0}", n), "", {0, 200.0f - 80.0f * n}, {600, 64});
    auto* element = b->sceneObject()->AddComponent<AccumulatValueActivityElement>();
    platform::Text* caption = b->sceneObject()->transform()->GetChild(0)->sceneObject()->GetComponent<platform::Text>();
    element->_OnTypeEvent.AddPersistentListener(
        caption, [](platform::Text& t, bool limited) { t.setText(limited ? "Limited value offer" : "Value offer"); });
    platform::Text* mark = LobbyRewardsText(*b->sceneObject(), "CollectMark", {250, 0}, {80, 40}, "!");
    mark->setColor(platform::Color::FromBytes(200, 30, 30));  // a red mark on the offer's light plate
    // The mark follows the element's collect flag, so a row with a waiting reward stands out
    // before it is opened.
    element->_OnCollectFlagEvent.AddPersistentListener(mark->sceneObject(), &SceneObject::SetActive);
    b->onClick().AddListener([e = Ref<AccumulatValueActivityElement>(element)] {
        if (e) e->ClickOpen();
    });
    // A tap raises this event with the activity's id. The proxy asks for that activity, and its
    // answer fills and opens the detail panel.
    element->_OnOpenInfoEvent.AddPersistentListener(
        &proxy, [](AccumulatValueProxy& p, const std::string& id) { p.GetAccumulateValueInfo(id); });
    return element;
}

AccumulatValueRewardElement* LobbyRewardsValueReward(SceneObject& bar, AccumulatValueProxy& proxy) {
    // Only the name uses the count. No position is set here, because the manager places each
    // reward along the bar by its score.
    const int n = bar.childCount();
    SceneObject* o = widgets::Panel(bar, platform::Format("Reward{0}", n).c_str(), {120, 120}, true);
    o->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(70, 60, 30));
    auto* element = o->AddComponent<AccumulatValueRewardElement>();
    platform::Text* score = LobbyRewardsText(*o, "ScoreText", {0, 40}, {110, 36});
    element->_OnScoreEvent.AddPersistentListener(score,
                                                 [](platform::Text& t, int32_t s) { t.setText(std::to_string(s)); });
    platform::Text* reward = LobbyRewardsText(*o, "RewardText", {0, 5}, {110, 30});
    element->_OnRewardEvent.AddPersistentListener(
        reward, [](platform::Text& t, const CollectRewardData& r) { t.setText(LobbyRewardsAmount(r.Gold)); });
    platform::Button* get = LobbyRewardsButton(*o, "CollectButton", "Collect", {0, -35}, {110, 44});
    platform::Text* done = LobbyRewardsText(*o, "Done", {0, -35}, {110, 36}, "Done");
    Ref<SceneObject> g = get->sceneObject(), d = done->sceneObject();
    using S = AccumulatValueRewardElement::eCollectStatus;
    element->_OnStateEvents.resize(3);
    // Each state with the visibility of the collect button and of the "Done" note. An unfinished
    // reward shows neither, a ready one the button, and a collected one the note.
    const std::vector<std::tuple<S, bool, bool>> states = {
        {S::eNotFinish, false, false}, {S::eCollect, true, false}, {S::eFinish, false, true}};
    for (size_t i = 0; i < states.size(); ++i) {
        const auto [s, onGet, onDone] = states[i];
        element->_OnStateEvents[i].State = s;
        element->_OnStateEvents[i].OnLayout.AddListener([g, d, onGet, onDone] {
            LobbyRewardsShow(g, onGet);
            LobbyRewardsShow(d, onDone);
        });
    }
    // Neither is shown until the element reports its state, so a new reward can't be tapped before
    // its status is known.
    LobbyRewardsShow(g, false);
    LobbyRewardsShow(d, false);
    Ref<AccumulatValueRewardElement> e = element;
    get->onClick().AddListener([e] {
        if (e) e->CollectReward();
    });
    // The element raises the event, and the proxy asks the server for the reward. The display of
    // what was won comes separately, through the effect event below.
    element->_OnCollectRewardEvent.AddPersistentListener(&proxy, &AccumulatValueProxy::GetReward);
    element->_OnRewardEffectEvent.AddListener([e] {
        if (e) e->CheckShowChestProxy();
    });
    return element;
}

// Builds the red dot, the list of activities and the detail panel around one proxy. The entrance
// asks for the list, a row asks for the detail, and a collected reward updates the detail, the
// list's tips and the dot. The proxy is returned because the specialised activities open the same
// detail panel.
AccumulatValueProxy* LobbyRewardsAccumulatValue(SceneObject& canvas) {
    platform::SceneObject::Create("AccumulatValuePrefsUtility")->AddComponent<AccumulatValuePrefsUtility>();
    auto* proxy = LobbyRewardsService<AccumulatValueProxy>("AccumulatValueProxy");
    proxy->_RpcRequester = LobbyRewardsRequester(*proxy);
    Ref<AccumulatValueProxy> p = proxy;

    platform::Button* entry = LobbyRewardsEntry(canvas, "AccumulatValueButton", "Value", 7, [p] {
        if (p) p->GetActivityList();
    });
    LockableEntrance(*entry, "accumulatValue");
    // the red dot's checker asks when it starts: it starts once the player is signed in
    SceneObject* checkerObject = SceneObject::Create("AccumulatValueChecker");
    // Switched off before the checker is added, so the checker can't start and send its request
    // before its requester is set and the player is signed in.
    checkerObject->SetActive(false);
    auto* checker = checkerObject->AddComponent<AccumulatValueChecker>();
    BuildRpcRequester(*checkerObject);
    checker->_RpcRequester = checkerObject->GetComponent<RpcRequester>();
    // The hook is placed on the proxy's object, which is active; the checker's own object is
    // switched off until the hook turns it on.
    LobbyStartHook(*proxy->sceneObject(), [c = Ref<SceneObject>(checkerObject)] { LobbyRewardsShow(c, true); });
    SceneObject* dot = widgets::Panel(*entry->sceneObject(), "RedDot", {10, 10}, false);
    // in the button's upper right corner, clear of its caption
    platform::EnsureRectTransform(*dot)->setAnchoredPosition({23, 22});
    dot->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(230, 40, 40));
    // The dot has three sources: the checker before the list has been opened, the proxy, and the
    // list itself. Each sets the dot directly, so the latest report is the one shown.
    checker->_OnRedDotEvent.AddPersistentListener(dot, &SceneObject::SetActive);
    proxy->_OnRedDotEvent.AddPersistentListener(dot, &SceneObject::SetActive);

    // the list of the running activities
    SceneObject* listPanel = LobbyRewardsPanel(canvas, "AccumulatValueList");
    auto* list = listPanel->AddComponent<AccumulatValueList>();
    SceneObject* rows = widgets::Panel(*listPanel, "Activities", {620, 480}, true);
    list->_rect = rows;
    // Called by the list for each activity it shows, with the list's own container as parent. If
    // the proxy is gone there is no row, since its tap would lead nowhere.
    list->_spawnElement = [p](SceneObject& parent) -> AccumulatValueActivityElement* {
        return p ? LobbyRewardsActivity(parent, *p) : nullptr;
    };
    list->_OnShowEvent.AddPersistentListener(listPanel, &panel_widgets::ShowObject);
    list->_OnRedDotEvent.AddPersistentListener(dot, &SceneObject::SetActive);
    // The first event builds the list after a tap on the entrance; the second one refreshes the
    // list's data when an activity has ended.
    proxy->_OnAccumulatValueActivityListEvent.AddPersistentListener(list, &AccumulatValueList::Initialize);
    proxy->_OnUpdateAccumulatValueActivityListEvent.AddPersistentListener(list, &AccumulatValueList::UpdateActivity);

    // one activity's bar and rewards
    SceneObject* detail = LobbyRewardsPanel(canvas, "AccumulatValueActivity");
    auto* manager = detail->AddComponent<AccumulatValueActivityManager>();
    // the bars start at their left ends: a reward stands at its score's share of the bar's width
    SceneObject* big = widgets::Panel(*detail, "BigBar", {500, 130}, true);
    // With the pivot at the left end, a reward's offset is counted from the start of the bar. For
    // a goal of 1000, a reward at 400 stands 200 along a bar of width 500.
    platform::EnsureRectTransform(*big)->setPivot({0, 0.5f});
    platform::EnsureRectTransform(*big)->setAnchoredPosition({-450, 130});
    SceneObject* small = widgets::Panel(*detail, "SmallBar", {500, 130}, true);
    platform::EnsureRectTransform(*small)->setPivot({0, 0.5f});
    platform::EnsureRectTransform(*small)->setAnchoredPosition({-450, -40});
    manager->_rectBigReward = big;
    manager->_rectSmallReward = small;
    // Must equal the width given to both bar panels above, or the rewards would drift away from
    // their true share of the bar.
    manager->_barWidth = 500;
    // The flag for the big or the small bar isn't used: both bars get the same kind of reward
    // element and differ only in their parent.
    manager->_spawnReward = [p](SceneObject& bar, bool) -> AccumulatValueRewardElement* {
        return p ? LobbyRewardsValueReward(bar, *p) : nullptr;
    };
    manager->_OnShowEvent.AddPersistentListener(detail, &panel_widgets::ShowObject);
    platform::Text* value = LobbyRewardsText(*detail, "ValueText", {-200, 260});
    manager->_OnValueEvent.AddPersistentListener(
        value, [](platform::Text& t, int32_t v) { t.setText(platform::Format("Your value {0}", v)); });
    platform::Text* maxScore = LobbyRewardsText(*detail, "MaxScoreText", {250, 260});
    manager->_OnMaxScoreEvent.AddPersistentListener(
        maxScore, [](platform::Text& t, int32_t v) { t.setText(platform::Format("Goal {0:N0}", v)); });
    platform::Text* price = LobbyRewardsText(*detail, "PriceTipText", {0, -160}, {800, 40});
    manager->_OnPriceTipEvent.AddPersistentListener(price, &platform::Text::setText);
    SceneObject* banner = widgets::Panel(*detail, "Banner", {256, 128}, true);
    platform::EnsureRectTransform(*banner)->setAnchoredPosition({330, 60});
    auto* bannerImage = banner->AddComponent<platform::Image>();
    // Goes through LobbyRewardsPicture, so an address that isn't a web address leaves the banner
    // without a picture.
    manager->_OnBannerEvent.AddPersistentListener(bannerImage, &LobbyRewardsPicture);
    platform::Text* tip = LobbyRewardsText(*detail, "TipText", {0, -210}, {800, 40}, "Your value grows as you play");
    tip->sceneObject()->SetActive(false);
    manager->_OnTipEvent.AddListener([t = Ref<SceneObject>(tip->sceneObject())] { LobbyRewardsShow(t, true); });
    proxy->_OnAccumulatValueActivityMainData.AddPersistentListener(manager, &AccumulatValueActivityManager::Initialize);
    Ref<AccumulatValueActivityManager> m = manager;
    Ref<AccumulatValueList> l = list;
    // the last reward collected: the bar says so, and the activity ends or starts over
    platform::Text* final = LobbyRewardsText(*detail, "FinalText", {0, 210}, {500, 40}, "Every reward is collected");
    final->sceneObject()->SetActive(false);
    manager->_OnFinalFlagEvent.AddPersistentListener(final->sceneObject(), &SceneObject::SetActive);
    // After the last reward the manager first checks whether the activity is over and then
    // finishes it. Its finish and reset events, handled below, decide between closing the panel
    // and starting again.
    proxy->_OnCollectFinalEvent.AddListener([m] {
        if (!m) return;
        m->CheckFinish();
        m->FinishReward();
    });
    // The activity has ended: its panel closes and the list is refreshed, so that the ended
    // activity is brought up to date there as well.
    manager->_OnFinishEvent.AddListener([d = Ref<SceneObject>(detail), p] {
        LobbyRewardsShow(d, false);
        if (p) p->UpdateActivityList();
    });
    // The activity starts over: the same id is asked for again, and the answer refills the open
    // panel through the main data event.
    manager->_OnResetActivityEvent.AddListener([m, p] {
        if (m && p) p->GetAccumulateValueInfo(m->_detail.eventId);
    });
    proxy->_OnUpdateActivityDataEvent.AddListener([m, l](const AccumulatValueActivityMainData& d) {
        if (m) {
            // The new data replaces the old before UpdateData draws from it. The list then updates
            // this activity's tip and checks again whether a reward is waiting.
            m->_detail = d;
            m->UpdateData();
        }
        if (l) {
            l->UpdateActivityTip(d);
            l->CheckCollectFlag();
        }
    });
    return proxy;
}

// ---- the revival offer, the specialised activities, the lucky words, a ticket game, the count-down ----

void LobbyRewardsReBirth(SceneObject& canvas, std::function<void()> openRevivalMap) {
    // The proxy decides what the tap on the entrance leads to. With the offer on, it raises the
    // treasure event and the revival map opens; otherwise the panel shows the time until the offer
    // returns.
    auto* proxy = LobbyRewardsService<ReBirthProxy>("ReBirthProxy");
    proxy->_rpcRequester = LobbyRewardsRequester(*proxy);
    Ref<ReBirthProxy> p = proxy;
    // The close button tells the proxy, whose close event hides the panel. The default hide that
    // follows then finds it hidden already.
    SceneObject* panel = LobbyRewardsPanel(canvas, "ReBirthPanel", [p] {
        if (p) p->Close();
    });
    platform::Text* status = LobbyRewardsText(*panel, "StatusText", {0, 60}, {800, 60});
    proxy->_OnOpenEvent.AddPersistentListener(panel, &panel_widgets::ShowObject);
    proxy->_OnCloseEvent.AddPersistentListener(panel, &panel_widgets::HideObject);
    proxy->_OnTreasureEvent.AddPersistentListener(status,
                                                  [](platform::Text& t) { t.setText("The revival offer is on"); });
    // the offer on: its map opens over the offer
    proxy->_OnTreasureEvent.AddListener([p, openRevivalMap] {
        if (p) p->Close();
        if (openRevivalMap) openRevivalMap();
    });
    // Splits the seconds into hours, minutes and seconds: 3725 gives 1, 62 % 60 = 2 and 5, shown
    // as "1:02:05". The hours aren't cut at 24, so longer waits keep counting up.
    proxy->_OnCountDownEvent.AddPersistentListener(status, [](platform::Text& t, int32_t s) {
        t.setText(
            platform::Format("The revival offer comes again in {0}:{1:00}:{2:00}", s / 3600, s / 60 % 60, s % 60));
    });
    LobbyRewardsEntry(canvas, "ReBirthButton", "Revive", 5, [p] {
        if (p) p->Open();
    });
}

// Takes the accumulated-value proxy because a tap on one of these icons opens that feature's
// detail panel. The activities' own proxy only supplies the list of icons.
void LobbyRewardsActivities(SceneObject& canvas, AccumulatValueProxy& value) {
    auto* proxy = LobbyRewardsService<SpecialiseActivityProxy>("SpecialiseActivityProxy");
    proxy->_rpcRequester = LobbyRewardsRequester(*proxy);
    SceneObject* content = widgets::Panel(canvas, "SpecialiseActivities", kLobbyRewardsEntrySize, true);
    // The container takes slot 6 itself instead of going through LobbyRewardsEntry, since the
    // number of icons isn't known until the server answers.
    platform::EnsureRectTransform(*content)->setAnchoredPosition(LobbyRewardsSlotAt(6));
    auto* list = content->AddComponent<SpecialiseActivityContent>();
    Ref<AccumulatValueProxy> v = &value;
    list->_spawnItem = [v](SceneObject& parent) -> SpecialiseActivityItem* {
        // one icon fills the block's place; more stand beside it
        const int n = parent.childCount();
        // The first icon sits at offset 0, exactly on the slot, and the second at 64, one column
        // pitch further right.
        platform::Button* b =
            LobbyRewardsButton(parent, platform::Format("Activity{0}", n), CaptionOr("lobbyOffer", "Offer"),
                               {static_cast<float>(n) * kLobbyRewardsStepX, 0}, kLobbyRewardsEntrySize);
        auto* item = b->sceneObject()->AddComponent<SpecialiseActivityItem>();
        // One state entry serves as the click's target. It must exist before the listener is
        // attached and before the item is filled with data.
        item->_OnStateEvents.resize(1);
        item->_OnStateEvents[0]._OnSpecialiseActivityItemDataEvent.AddListener(
            [v](const SpecialiseActivityItemData& d) {
                if (v) v->GetAccumulateValueInfo(d);
            });
        b->onClick().AddListener([i = Ref<SpecialiseActivityItem>(item)] {
            if (i) i->OnClick();
        });
        return item;
    };
    proxy->_OnSpecialiseActivityMainStructureEvent.AddListener(
        [l = Ref<SpecialiseActivityContent>(list)](const SpecialiseActivityMainStructure& main) {
            if (!l) return;
            // Removes the old icons before adding the new ones; the place of an icon depends on
            // the number of children, so leftovers would push the new ones to the right.
            l->Despawn();
            l->Initialize(main);
        });
    LobbyStartHook(*proxy->sceneObject(), [p = Ref<SpecialiseActivityProxy>(proxy)] {
        if (p) p->Initialize();
    });
}

void LobbyRewardsTicketGame(SceneObject& canvas) {
    // The entrance shows the state of one ticket game. The item turns the game's data into name
    // and status events, the listeners set the caption and the button, and a tap goes to the scene
    // found in the table.
    platform::Button* entry =
        LobbyRewardsEntry(canvas, "TicketGameEntrance", CaptionOr("lobbyJackAdventure", "Jack"), 4);
    LockableEntrance(*entry, "ticketGame");
    auto* item = entry->sceneObject()->AddComponent<TicketGameEntranceItem>();
    // the router's table of the ticket games: the entrance leads to the scene its row names
    item->_TicketGameParameter = TicketGameTable();
    platform::Text* caption =
        entry->sceneObject()->transform()->GetChild(0)->sceneObject()->GetComponent<platform::Text>();
    // These listeners must be attached before StartSetValue at the end of this function, which
    // feeds in the game's data; events raised there would otherwise find no listener. An empty
    // name keeps the caption the button was built with.
    item->_GameNameEvent.AddPersistentListener(caption, [](platform::Text& t, const std::string& name) {
        if (!name.empty()) t.setText(name == "JackAdventure" ? CaptionOr("lobbyJackAdventure", "Jack") : name);
    });
    item->_ComingSoonEvent.AddPersistentListener(caption,
                                                 [](platform::Text& t) { t.setText(CaptionOr("lobbySoon", "Soon")); });
    item->_CloseEvent.AddPersistentListener(caption,
                                            [](platform::Text& t) { t.setText(CaptionOr("lobbyClosed", "Closed")); });
    Ref<platform::Button> b = entry;
    // The status events come in pairs with the captions above: online makes the button usable,
    // while coming soon and closed change the text and also block the tap.
    item->_OnlineEvent.AddListener([b] {
        if (b) b->setInteractable(true);
    });
    item->_ComingSoonEvent.AddListener([b] {
        if (b) b->setInteractable(false);
    });
    item->_CloseEvent.AddListener([b] {
        if (b) b->setInteractable(false);
    });
    // An unknown game may have no scene, so an empty name is ignored, as is a tap while there is
    // no ShortCuter to change the scene.
    item->_GoToLoadingSceneEvent.AddListener([](const std::string& scene) {
        if (!scene.empty() && ShortCuter::IsExist()) ShortCuter::Instance()->GoTo(scene);
    });
    entry->onClick().AddListener([i = Ref<TicketGameEntranceItem>(item)] {
        // The status is tested again at the tap, so a game that isn't online can't be entered even
        // if the button was left usable.
        if (i && i->Status() == "online") i->GoToTicketGame();
    });
    // the ticket game of this season: JackAdventure, open
    item->StartSetValue(
        platform::Json{{"type", "JackAdventure"}, {"status", "online"}, {"showRemaining", false}, {"remaining", 0}});
}

void LobbyRewardsLuckyWords(SceneObject& canvas) {
    // This feature uses the newer requester type, so it builds its object by hand instead of
    // calling LobbyRewardsService. The requester must be built before the GetComponent call that
    // looks it up.
    SceneObject* feature = SceneObject::Create("LuckyWords");
    BuildRpcRequesterNew(*feature);
    auto* proxy = feature->AddComponent<LuckyWordsProxy>();
    proxy->_RpcRequester = feature->GetComponent<RpcRequesterNew>();
    SceneObject* panel = LobbyRewardsPanel(canvas, "LuckyWordsPanel");
    auto* layout = panel->AddComponent<LuckyWordsLayout>();
    LobbyRewardsText(*panel, "Body", {0, 60}, {800, 60}, "Find the lucky words in the machines");
    layout->_OpenPanelEvent.AddPersistentListener(panel, &panel_widgets::ShowObject);
    layout->_ClosePanelEvent.AddPersistentListener(panel, &panel_widgets::HideObject);
    // The panel opens when the proxy reports that it is initialised, not on the tap: the tap opens
    // the gate, the gate hands over the feature, and the proxy's answer shows the layout.
    proxy->_OnInitEvent.AddPersistentListener(layout, &LuckyWordsLayout::OpenPanel);
    // Placed by its own coordinates and not in the block, whose eight slots are taken.
    platform::Button* entry = LobbyRewardsButton(canvas, "LuckyWordsButton", "Lucky words", {-270, 335}, {130, 34});
    LockableEntrance(*entry, "luckyWords");
    auto* gate = entry->sceneObject()->AddComponent<LuckyWordsDownloadCtrl>();
    gate->_systemBundleName = "luckywords";
    Ref<SceneObject> featureRef = feature;
    AssignOnDownload<LuckyWordsDownloadCtrl>(*gate, "luckywords", featureRef);
    // Only the gate is called here; the panel is left alone until the proxy raises its init event.
    entry->onClick().AddListener([g = Ref<LuckyWordsDownloadCtrl>(gate)] {
        if (g) g->OpenSystem();
    });
}

void LobbyRewardsCountDown(SceneObject& canvas) {
    // The text in the lobby is the whole display; the countdown component sits on the same object
    // and writes to it through events.
    platform::Text* text = LobbyRewardsText(canvas, "CountDownActivity", {-270, 296}, {130, 36});
    SceneObject* o = text->sceneObject();
    auto* count = o->AddComponent<CountDownActivityProxy>();
    count->_activityType = "newYear";
    // the coming new year, at local midnight: the count-down is always under way in the sample lobby
    const std::time_t today = std::time(nullptr);
    std::tm local{};
    localtime_r(&today, &local);
    // tm_year counts from 1900, and the extra 1 moves to the next year. In 2025 tm_year is 125,
    // which gives "1/1/2026 00:00:00". On the first of January the target is already the following
    // year.
    count->_format = platform::Format("1/1/{0} 00:00:00", local.tm_year + 1900 + 1);
    for (int i = 0; i < 2; ++i) {
        SceneObject* r = o->CreateChild(platform::Format("RpcRequester{0}", i));
        // The requesters sit on children of the text's object and belong to it, so they go when it
        // goes. They are stored in the pool with their flag down.
        BuildRpcRequester(*r);
        count->_RpcPool.push_back({r->GetComponent<RpcRequester>(), false});
    }
    // a day before the moment, the server hears how far the count-down has run
    count->_conditiuonEvent.resize(1);
    // 86400 seconds is 24 hours. The entry must exist, from the resize above, before its condition
    // and listener are set.
    count->_conditiuonEvent[0].condition = 86400;
    Ref<CountDownActivityProxy> c = count;
    count->_conditiuonEvent[0]._OnConditionEvent.AddListener([c](int32_t) {
        if (c) c->SendActivityEvent();
    });
    // Days, hours, minutes and seconds from one number: 90061 gives 1, 25 % 24 = 1, 1501 % 60 = 1
    // and 1, shown as "1d 1:01:01".
    count->_OnTimerEvent.AddPersistentListener(text, [](platform::Text& t, int32_t s) {
        t.setText(platform::Format("{0}d {1}:{2:00}:{3:00}", s / 86400, s / 3600 % 24, s / 60 % 60, s % 60));
    });
    count->_OnEndEvent.AddPersistentListener(text, [](platform::Text& t) { t.setText("Happy new year"); });
    // the finish is reported by a lobby that saw the count-down run out, not by one opened after the moment
    count->_OnEndEvent.AddListener([c] {
        if (c && c->_curSec > 0) c->SendActivityFinish();
    });
    // The join is reported once the lobby has started, and only while the countdown is still
    // running.
    LobbyStartHook(*o, [c] {
        if (c && !c->timeOut) c->SendActivityJoin();
    });
}

}  // namespace

// Call once per lobby canvas. The caller gets the function that opens the board event's reward
// map; it stays usable after this returns, because it holds handles and shared state and nothing
// local to this function.
std::function<void()> BuildLobbyRewards(SceneObject& canvas) {
    const LobbyRewardsMapOpeners maps = LobbyRewardsTreasureMap(canvas);
    LobbyRewardsStampAlbum(canvas);
    LobbyRewardsLottery(canvas);
    AccumulatValueProxy* value = LobbyRewardsAccumulatValue(canvas);
    // Gets the revival opener and so has to come after the treasure map.
    LobbyRewardsReBirth(canvas, maps.revival);
    // The value proxy comes from the call two lines up and is passed by reference, so these two
    // builders can't change places.
    LobbyRewardsActivities(canvas, *value);
    LobbyRewardsTicketGame(canvas);
    LobbyRewardsLuckyWords(canvas);
    LobbyRewardsCountDown(canvas);
    return maps.board;
}

}  // namespace scenes
