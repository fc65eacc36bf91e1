#include "scenes/LobbyLayout.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "foundation/widgets/FrontOnOpen.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/LanguageScenes.h"

namespace scenes {

namespace {

// The button rows above the list: twelve places of kLobbyLayoutCell a row, from the canvas's centre.
constexpr float kLobbyLayoutFirstX = -583.0f;
constexpr float kLobbyLayoutStep = 106.0f;
constexpr platform::Vector2 kLobbyLayoutCell{100.0f, 40.0f};
constexpr float kLobbyLayoutRowY[] = {338.0f, 294.0f, 250.0f, 206.0f};
// A button's red mark (a badge's "!" or count) in its upper right corner, beside its caption.
constexpr float kLobbyLayoutBadge = 14.0f;
// the colour of a count or count-down on a button's light plate
constexpr platform::Color kLobbyLayoutOnButton = platform::Color::FromBytes(40, 40, 48);

struct LobbyLayoutPlace {
    const char* name;
    platform::Vector2 at;
    platform::Vector2 size;  // {0, 0}: the object keeps its size
};

// The place of one button in row `row`, column `column` (`span` columns wide).
LobbyLayoutPlace LobbyLayoutCell(const char* name, int row, int column, int span = 1) {
    const float x = kLobbyLayoutFirstX + kLobbyLayoutStep * (static_cast<float>(column) + (span - 1) / 2.0f);
    const float width = kLobbyLayoutCell.x + kLobbyLayoutStep * static_cast<float>(span - 1);
    return {name, {x, kLobbyLayoutRowY[row]}, {width, kLobbyLayoutCell.y}};
}

std::vector<LobbyLayoutPlace> LobbyLayoutPlaces() {
    std::vector<LobbyLayoutPlace> places;
    auto row = [&](int index, std::initializer_list<const char*> names) {
        int column = 0;
        for (const char* name : names) {
            if (*name) places.push_back(LobbyLayoutCell(name, index, column));
            ++column;
        }
    };
    // the top bar: the player and the balance, then the social, mail, settings and store buttons
    places.push_back(LobbyLayoutCell("ProfileButton", 0, 0));
    // the balance and the level share the two columns after the profile, the balance the larger part
    const LobbyLayoutPlace both = LobbyLayoutCell("BalanceText", 0, 1, 2);
    constexpr float kLevelWidth = 64.0f;
    const float balanceWidth = both.size.x - kLevelWidth - 4.0f;
    places.push_back({"BalanceText", {both.at.x - both.size.x / 2 + balanceWidth / 2, both.at.y}, {balanceWidth, both.size.y}});
    places.push_back({"LevelText", {both.at.x + both.size.x / 2 - kLevelWidth / 2, both.at.y}, {kLevelWidth, both.size.y}});
    row(0, {"", "", "", "CommunityButton", "GiftButton", "ReferButton", "RedeemButton", "TutorialOffer", "MailButton",
            "SettingButton", "MallButton", "StoreButton"});
    // the halls, the rankings and the lobby's windows
    row(1, {"MachineHallButton", "HallButton", "LeaderBoardButton", "RankButton", "CompetitionButton", "AdButton",
            "ChampionshipButton", "AchievementButton", "MailBoxButton", "FreeSpinButton", "LuckyWordsButton",
            "FiveStarButton"});
    // the bonuses and the events
    row(2, {"DailyBonusButton", "LittleMaryButton", "LuckyWheelButton", "MoneyBagIcon", "FlashMissionEntrance",
            "BulletinBoardButton", "HeartTimeLobby", "JackAdventureButton", "MissionPassIcon", "MainQuestIcon",
            "BingoWidget", "MonthlyEntrance"});
    // the board event, the quests and the tabs
    row(3, {"MonopolyButton", "QuestButton", "PropertyTab", "EventTab", "BindBoxStatus", "CoverButton",
            "ActivityButton", "DebugToolButton"});
    // the count-down of the lobby's timed activity, beside them
    places.push_back(LobbyLayoutCell("CountDownActivity", 3, 8, 2));
    places.push_back(LobbyLayoutCell("GuideFreeMoneyPrompt", 3, 10, 2));
    // the marquee's strip under the rows, the big entries and the news beside them
    places.push_back({"Marquee", {0.0f, 170.0f}, {1260.0f, 22.0f}});
    places.push_back({"GameButton", {-520.0f, 100.0f}, {220.0f, 96.0f}});
    places.push_back({"FishTableButton", {-290.0f, 100.0f}, {220.0f, 96.0f}});
    places.push_back({"LobbyNewsPanel", {130.0f, 100.0f}, {0.0f, 0.0f}});
    places.push_back({"ChatRoomLite", {470.0f, 100.0f}, {0.0f, 0.0f}});
    // the announcement's note, under the news and over the list's top
    places.push_back({"AnnouncementControl", {120.0f, 0.0f}, {0.0f, 0.0f}});
    return places;
}

bool LobbyLayoutBadge(const std::string& name) {
    return name == "Tip" || name == "Glow" || name == "Count" || name == "RedDot" || name == "Badge";
}

// A rect of the button's own: its corners given as fractions of the button and insets in points.
void LobbyLayoutInside(platform::SceneObject& o, platform::Vector2 anchorMin, platform::Vector2 anchorMax,
                       platform::Vector2 offsetMin, platform::Vector2 offsetMax) {
    platform::RectTransform* rect = platform::RectTransform::Of(&o);
    if (!rect) return;
    rect->setAnchorMin(anchorMin);
    rect->setAnchorMax(anchorMax);
    rect->setPivot({0.5f, 0.5f});
    rect->setOffsetMin(offsetMin);
    rect->setOffsetMax(offsetMax);
}

// Keeps what a button shows inside it: the caption fills it, less a corner for its red mark and the lower
// half for its count-down where it has them (they hung below or beside it, over its neighbours).
void LobbyLayoutFitButton(platform::SceneObject& button) {
    // the flash missions' count-down is lent by a pool once a mission runs, onto the lower half
    const bool countsDownLater = button.name() == "FlashMissionEntrance";
    platform::SceneObject* label = nullptr;
    platform::SceneObject* countDown = nullptr;
    std::vector<platform::SceneObject*> badges;
    for (int i = 0; i < button.childCount(); ++i) {
        platform::SceneObject* child = button.child(i);
        // a red mark may be a text or a plate of its own
        const bool text = child->GetComponent<platform::Text>() != nullptr;
        if (!text && !child->GetComponent<platform::Image>()) continue;
        if (text && child->name() == "Label")
            label = child;
        else if (text && child->name() == "CountDown")
            countDown = child;
        else if (LobbyLayoutBadge(child->name()))
            badges.push_back(child);
    }
    const float right = badges.empty() ? -2.0f : -kLobbyLayoutBadge;
    if (label) {
        LobbyLayoutInside(*label, {0.0f, countDown || countsDownLater ? 0.5f : 0.0f}, {1.0f, 1.0f}, {2.0f, 1.0f},
                          {right, -1.0f});
        auto* text = label->GetComponent<platform::Text>();
        text->setResizeTextForBestFit(true);
        text->setResizeTextMinSize(9);
        text->setResizeTextMaxSize(text->fontSize());
        text->setAlignment(platform::TextAnchor::MiddleCenter);
    }
    if (countDown) {
        LobbyLayoutInside(*countDown, {0.0f, 0.0f}, {1.0f, 0.5f}, {2.0f, 1.0f}, {-2.0f, 0.0f});
        auto* text = countDown->GetComponent<platform::Text>();
        // dark on the button's light plate (beside a machine's screen it stands on the dark ground, light)
        text->setColor(kLobbyLayoutOnButton);
        text->setResizeTextForBestFit(true);
        text->setResizeTextMinSize(9);
        text->setResizeTextMaxSize(16);
        text->setAlignment(platform::TextAnchor::MiddleCenter);
    }
    for (platform::SceneObject* badge : badges) {
        LobbyLayoutInside(*badge, {1.0f, 1.0f}, {1.0f, 1.0f}, {-kLobbyLayoutBadge, -kLobbyLayoutBadge}, {0.0f, 0.0f});
        // a count in the corner reads dark on the plate
        if (auto* count = badge->GetComponent<platform::Text>(); count && badge->name() == "Count")
            count->setColor(kLobbyLayoutOnButton);
    }
}

// ---- the windows over the lobby ----

// A window: hidden until it opens, a picture of its own at least this large, no button itself.
constexpr platform::Vector2 kLobbyWindowLeast{400.0f, 250.0f};
// A backdrop larger than any screen, whatever the window's place.
constexpr float kLobbyWindowBackdropSide = 8000.0f;
// light, as the panels the default dark texts are drawn on
constexpr platform::Color kLobbyWindowBackdrop = platform::Color::FromBytes(214, 218, 228);
constexpr const char* kLobbyWindowBackdropName = "WindowBackdrop";
// The windows whose opening part has no picture of its own (the settings menu's frame) or one too small to
// be taken for a window (the language list's border, sized to its entries), under the objects that stay.
// (The announcement is a note in a place of its own, no window; the game's win rank, built at its first
// opening, lays itself out then.)
constexpr const char* kLobbyWindowParts[] = {"FeatureMainUI/Frame", "SelectLanguagePanel/MainBorder"};

bool LobbyWindowLike(const platform::SceneObject& o) {
    if (o.activeSelf() || o.GetComponent<platform::Button>() || !o.GetComponent<platform::Image>()) return false;
    const platform::RectTransform* rect = platform::RectTransform::Of(&o);
    if (!rect) return false;
    const platform::Rect r = rect->rect();
    return r.width >= kLobbyWindowLeast.x && r.height >= kLobbyWindowLeast.y;
}

// The window `part` (under `window`, a child of the canvas, or that child itself) comes to the front when
// it opens, on a backdrop of its own colour over the whole screen: nothing of the lobby shows through
// around it. The backdrop of a window that `takesTaps` also takes the taps around the window.
void LobbyWindowOnTop(platform::SceneObject& part, platform::SceneObject& window, bool takesTaps = false) {
    if (part.transform()->Find(kLobbyWindowBackdropName)) return;
    if (!part.GetComponent<FrontOnOpen>()) {
        auto* front = part.AddComponent<FrontOnOpen>();
        if (&part != &window) front->window = platform::Ref<platform::Transform>(window.transform());
    }
    platform::Color colour = kLobbyWindowBackdrop;
    if (const auto* own = part.GetComponent<platform::Image>(); own && own->color().a > 0.5f) colour = own->color();
    // otherwise drawn only: the taps go where they went before the window had a backdrop (a window opened
    // over another, the reward display over the window whose reward it shows, leaves that window's buttons
    // to their taps)
    BuildScreenBackdrop(part, kLobbyWindowBackdropName, colour, takesTaps);
}

// The caption of the lobby's button `name` (its label) takes the text of `key` in the player's language.
void LobbyCaption(platform::SceneObject& canvas, const char* name, const char* key) {
    platform::Transform* button = canvas.transform()->Find(name);
    platform::Transform* label = button ? button->Find("Label") : nullptr;
    if (label && label->sceneObject()->GetComponent<platform::Text>()) FetchCaption(*label->sceneObject(), key);
}

// The lobby's own buttons' captions (the names of games and events stay as they are).
void LobbyCaptions(platform::SceneObject& canvas) {
    LobbyCaption(canvas, "ProfileButton", "lobbyProfile");
    LobbyCaption(canvas, "CommunityButton", "lobbyFriends");
    LobbyCaption(canvas, "GiftButton", "lobbyGifts");
    LobbyCaption(canvas, "ReferButton", "lobbyInvite");
    LobbyCaption(canvas, "RedeemButton", "lobbyRedeem");
    LobbyCaption(canvas, "TutorialOffer", "lobbyTutorial");
    LobbyCaption(canvas, "MailButton", "lobbyMail");
    LobbyCaption(canvas, "SettingButton", "lobbySettings");
    LobbyCaption(canvas, "MallButton", "lobbyMall");
    LobbyCaption(canvas, "StoreButton", "lobbyStore");
    LobbyCaption(canvas, "MachineHallButton", "lobbyMachineHall");
    LobbyCaption(canvas, "HallButton", "lobbyHalls");
    LobbyCaption(canvas, "LeaderBoardButton", "lobbyLeaderboard");
    LobbyCaption(canvas, "RankButton", "lobbyRanks");
    LobbyCaption(canvas, "CompetitionButton", "lobbyContests");
    LobbyCaption(canvas, "AdButton", "lobbyFreeAd");
    LobbyCaption(canvas, "ChampionshipButton", "lobbyChampion");
    LobbyCaption(canvas, "AchievementButton", "lobbyAchieve");
    LobbyCaption(canvas, "MailBoxButton", "lobbyOldMail");
    LobbyCaption(canvas, "FreeSpinButton", "lobbyFreeSpin");
    LobbyCaption(canvas, "LuckyWordsButton", "lobbyLuckyWords");
    LobbyCaption(canvas, "FiveStarButton", "lobbyFiveStars");
    LobbyCaption(canvas, "DailyBonusButton", "lobbyDailyBonus");
    LobbyCaption(canvas, "LuckyWheelButton", "lobbyLuckyWheel");
    LobbyCaption(canvas, "FlashMissionEntrance", "lobbyFlashMissions");
    LobbyCaption(canvas, "BulletinBoardButton", "lobbyNews");
    LobbyCaption(canvas, "HeartTimeLobby", "lobbyHeartTime");
    LobbyCaption(canvas, "MissionPassIcon", "lobbySeasonPass");
    LobbyCaption(canvas, "MainQuestIcon", "lobbyMainQuest");
    LobbyCaption(canvas, "BingoWidget", "lobbyBingo");
    LobbyCaption(canvas, "MonthlyEntrance", "lobbyMonthly");
    LobbyCaption(canvas, "MonopolyButton", "lobbyBoard");
    LobbyCaption(canvas, "QuestButton", "lobbyQuests");
    LobbyCaption(canvas, "PropertyTab", "lobbyProperty");
    LobbyCaption(canvas, "EventTab", "lobbyEvents");
    LobbyCaption(canvas, "BindBoxStatus", "lobbyBlindBox");
    LobbyCaption(canvas, "CoverButton", "lobbyCovers");
    LobbyCaption(canvas, "ActivityButton", "lobbyActivities");
    LobbyCaption(canvas, "GameButton", "lobbySampleMachine");
    LobbyCaption(canvas, "FishTableButton", "lobbyFishTable");
    LobbyCaption(canvas, "TreasureMapButton", "lobbyMap");
    LobbyCaption(canvas, "LuckyPickStatus", "lobbyLuckyPick");
    LobbyCaption(canvas, "StampAlbumButton", "lobbyStamps");
    LobbyCaption(canvas, "LotteryEntrance", "lobbyLotto");
    LobbyCaption(canvas, "ReBirthButton", "lobbyRevive");
    LobbyCaption(canvas, "AccumulatValueButton", "lobbyValue");
}

}  // namespace

platform::Image* BuildScreenBackdrop(platform::SceneObject& panel, const char* name, platform::Color colour,
                                     bool takesTaps) {
    platform::SceneObject* backdrop = panel.CreateChild(name);
    backdrop->transform()->SetAsFirstSibling();
    platform::RectTransform* rect = platform::EnsureRectTransform(*backdrop);
    rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                    {kLobbyWindowBackdropSide, kLobbyWindowBackdropSide});
    // out of the panel's own layout of its items
    if (panel.GetComponent<platform::LayoutGroup>()) backdrop->AddComponent<platform::LayoutElement>()->setIgnoreLayout(true);
    colour.a = 1.0f;
    auto* picture = backdrop->AddComponent<platform::Image>();
    picture->setColor(colour);
    picture->setRaycastTarget(takesTaps);
    return picture;
}

void LayOutLobbyWindow(platform::SceneObject& window) {
    LobbyWindowOnTop(window, window);
}

void LayOutLobbyDialog(platform::SceneObject& dialog) {
    LobbyWindowOnTop(dialog, dialog, true);
}

void LayOutLobbyWindows(platform::SceneObject& canvas) {
    std::vector<std::pair<platform::SceneObject*, platform::SceneObject*>> windows;  // part, window
    for (int i = 0; i < canvas.childCount(); ++i) {
        platform::SceneObject* child = canvas.child(i);
        if (LobbyWindowLike(*child)) {
            windows.emplace_back(child, child);
            continue;
        }
        // an object that stays, holding a window that opens
        if (!child->activeSelf() || child->GetComponent<platform::Image>() || child->GetComponent<platform::Button>())
            continue;
        for (int j = 0; j < child->childCount(); ++j)
            if (LobbyWindowLike(*child->child(j))) windows.emplace_back(child->child(j), child);
    }
    for (const char* path : kLobbyWindowParts) {
        platform::Transform* part = canvas.transform()->Find(path);
        if (!part || !part->parent()) continue;
        // a child of the canvas is its own window
        platform::SceneObject* window = part->parent()->sceneObject() == &canvas ? part->sceneObject()
                                                                                 : part->parent()->sceneObject();
        windows.emplace_back(part->sceneObject(), window);
    }
    for (auto& [part, window] : windows) LobbyWindowOnTop(*part, *window);
}

void LayOutLobby(platform::SceneObject& canvas) {
    LobbyCaptions(canvas);
    for (const LobbyLayoutPlace& place : LobbyLayoutPlaces()) {
        platform::Transform* found = canvas.transform()->Find(place.name);
        auto* rect = found ? platform::RectTransform::Of(found->sceneObject()) : nullptr;
        if (!rect) continue;
        if (place.size.x <= 0) {
            rect->setAnchoredPosition(place.at);
            continue;
        }
        rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, place.at, place.size);
        if (found->sceneObject()->GetComponent<platform::Button>()) LobbyLayoutFitButton(*found->sceneObject());
        if (auto* text = found->sceneObject()->GetComponent<platform::Text>()) {
            // a text alone (the balance): as large as its place holds
            text->setResizeTextForBestFit(true);
            text->setResizeTextMinSize(10);
            text->setResizeTextMaxSize(std::min(text->fontSize(), static_cast<int>(place.size.y) - 8));
            text->setAlignment(platform::TextAnchor::MiddleCenter);
        }
    }
}

}  // namespace scenes
