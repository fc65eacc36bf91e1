/*
 * Checks the slot screen controls by what can be observed from outside: labels, active flags,
 * sprites, list sizes and the events raised. The fixture cases build a small scene, step it once
 * so the components are running, and then call the controls directly. Listeners write into local
 * lists, so an expectation covers the order and number of events as well as their values. The
 * static helpers are called without a scene object of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/SpriteParameter.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/pictures/PhotoSticker.h"
#include "slot/core/PayTable.h"
#include "slot/present/hud/BetFrame_ChangeUI.h"
#include "slot/present/hud/LevelUpEffect.h"
#include "slot/present/hud/MainGameControl.h"
#include "slot/present/hud/ObjectMove.h"
#include "slot/present/hud/PayTableUIControl.h"
#include "slot/present/hud/TopPanelStatus.h"

namespace {

class SlotScreenControlsTest : public platform::testing::EngineFixture {};

// Setting the room already current must refresh the label and nothing else, while a change raises
// the room event and closes the frame after a short delay.
TEST_F(SlotScreenControlsTest, TheRoomFrameAnnouncesAndClosesOnlyOnAChangeOfRoom) {
    MainGameControl* frame = nullptr;
    LoadScene([&](platform::Scene& s) {
        s.CreateObject("PayTable")->AddComponent<PayTable>();
        auto* o = s.CreateObject("Frame");
        frame = o->AddComponent<MainGameControl>();
        frame->FrameText = o->AddComponent<platform::Text>();
    });
    Step();
    frame->MainBet = {"Room 1", "Room 2"};
    std::vector<std::string> notes;
    frame->MainBetLevelEvent.AddListener([&](int32_t v) { notes.push_back("room " + std::to_string(v)); });
    frame->CloseBetChoose.AddListener([&] { notes.push_back("closed"); });
    frame->OpenBetChooseUI();
    frame->BetLevel(0);  // the current room: the label alone
    // As long as the five 0.02 second frames below, in which a real change does close the frame,
    // so a close wrongly begun here would show.
    StepFrameOf(0.1);
    EXPECT_TRUE(frame->isOpen());
    EXPECT_EQ(frame->FrameText->text(), "Room 1");
    frame->BetLevel(1);
    EXPECT_EQ(frame->FrameText->text(), "Room 2");
    EXPECT_TRUE(frame->isOpen());  // closed a moment later
    for (int i = 0; i < 5; ++i) StepFrameOf(0.02);
    EXPECT_FALSE(frame->isOpen());
    frame->BetLevel(7);  // past the labels: kept, and no label of another room
    EXPECT_EQ(frame->FrameText->text(), "Room 2");
    // The call for the current room left no note, and the close falls between the two changes of
    // room.
    EXPECT_EQ(notes, (std::vector<std::string>{"room 1", "closed", "room 7"}));
}

// Covers three kinds of reward member: a number too large for 32 bits, one of the wrong type and
// one that is absent. The last two must both arrive as -1.
TEST_F(SlotScreenControlsTest, TheLevelUpRewardsMissingMembersAreMinusOneInSixtyFourBits) {
    LevelUpEffect* effect = nullptr;
    LoadScene([&](platform::Scene& s) { effect = s.CreateObject("LevelUp")->AddComponent<LevelUpEffect>(); });
    Step();
    std::vector<int64_t> values;
    // Starts as true so that the false expected below can only come from the event.
    bool diamonds = true;
    effect->_OnGold.AddListener([&](int64_t v) { values.push_back(v); });
    effect->_OnChip.AddListener([&](int64_t v) { values.push_back(v); });
    effect->_OnDimond.AddListener([&](int64_t v) { values.push_back(v); });
    effect->_OnShowDimond.AddListener([&](bool v) { diamonds = v; });
    // Hidden first, so that the active flag checked after Play proves that Play itself showed the
    // object.
    effect->sceneObject()->SetActive(false);
    // The gold exceeds the 32-bit maximum of 2147483647 and would be cut if any step narrowed it;
    // the chip is text, and no diamond member is given.
    effect->Play(12, platform::Json{{"gold", 5'000'000'000LL}, {"chip", "many"}});
    EXPECT_FALSE(diamonds);
    EXPECT_EQ(values, (std::vector<int64_t>{-1, 5'000'000'000LL, -1}));
    EXPECT_TRUE(effect->sceneObject()->activeSelf());
    effect->OK();
    EXPECT_FALSE(effect->sceneObject()->activeSelf());
}

TEST_F(SlotScreenControlsTest, TheTopPanelKeepsItsPairForAStateNoPairCarriesAndTheMoverGoesAQuarterAtHalfTime) {
    TopPanelStatus* top = nullptr;
    LoadScene([&](platform::Scene& s) { top = s.CreateObject("Top")->AddComponent<TopPanelStatus>(); });
    Step();
    std::vector<int> raised;
    // The main game state is given twice, at indexes 1 and 2, to show that the first matching pair
    // wins.
    for (auto state : {eTopPanelState::eLobby, eTopPanelState::eMainGame, eTopPanelState::eMainGame}) {
        top->_OnStateEvents.emplace_back();
        top->_OnStateEvents.back().State = state;
        const int index = static_cast<int>(top->_OnStateEvents.size()) - 1;
        top->_OnStateEvents.back().OnEvent.AddListener([&raised, index] { raised.push_back(index); });
    }
    top->_state = eTopPanelState::eMainGame;
    top->Initialize();
    // None of the pairs carries the free game state, so the selection stays at index 1.
    top->TopPanelState(eTopPanelState::eFreeGame);
    EXPECT_EQ(top->TopPanelState(), eTopPanelState::eMainGame);
    // A single entry shows two things: the duplicate pair at index 2 was not raised, and selecting
    // a state without Initialize raises nothing.
    EXPECT_EQ(raised, (std::vector<int>{1}));

    // 0.5 / 2 is 0.25. In the next two, 3 / 2 is clamped from 1.5 to 1, and a duration of 0 counts
    // as arrived even with no time elapsed.
    EXPECT_FLOAT_EQ(ObjectMove::Fraction(0.5f, 2), 0.25f);
    EXPECT_FLOAT_EQ(ObjectMove::Fraction(3, 2), 1);
    EXPECT_FLOAT_EQ(ObjectMove::Fraction(0, 0), 1);
}

// Pages from a picture table: each page image shows the "Title" picture of its index; a page beyond the
// table's pictures keeps its own, and a pager without a table changes nothing.
TEST_F(SlotScreenControlsTest, PayTablePagesShowTheTitlePicturesOfTheirIndex) {
    PayTableUIControl* pager = nullptr;
    std::vector<platform::Image*> images;
    LoadScene([&](platform::Scene& s) {
        auto* view = s.CreateObject("View");
        pager = view->AddComponent<PayTableUIControl>();
        // Keeps Start from asking the player's machine entry for addresses; the test supplies
        // everything itself.
        pager->isStart = false;
        for (int k = 0; k < 3; ++k) {
            auto* page = view->CreateChild("Page" + std::to_string(k));
            auto* sticker = page->AddComponent<PhotoSticker>();
            images.push_back(page->AddComponent<platform::Image>());
            if (k == 1) sticker->_image = images.back();  // one page shows through its sticker's image
            // Only the image list is filled. ShowImage does not touch PageGird, so the pages need
            // no layout here.
            pager->GameInfoImage.emplace_back(sticker);
        }
    });
    Step();
    const auto own = platform::Sprite::Create("Own", 1, 1);
    // Page 2 gets a sprite of its own, which must survive both calls of ShowImage: the first has
    // no table, the second a table with too few pictures.
    images[2]->setSprite(own);
    pager->ShowImage();
    EXPECT_EQ(images[2]->sprite(), own);
    auto table = std::make_shared<SpriteParameter>();
    const auto first = platform::Sprite::Create("Pay0", 1, 1), second = platform::Sprite::Create("Pay1", 1, 1);
    // The \"Other\" group stands first, so choosing the group by position instead of by its key
    // would put the wrong sprite on page 0. \"Title\" holds two pictures for three pages.
    table->_Table = {KeyKindPair{"Other", {KeyValuesPair{"x", platform::Sprite::Create("X", 1, 1), ""}}},
                     KeyKindPair{"Title", {KeyValuesPair{"0", first, ""}, KeyValuesPair{"1", second, ""}}}};
    pager->SetSpriteParameter(table);
    pager->ShowImage();
    EXPECT_EQ(images[0]->sprite(), first);
    EXPECT_EQ(images[1]->sprite(), second);
    EXPECT_EQ(images[2]->sprite(), own);
}

// Runs one pager through lists of different lengths, since slots set aside by a short list must
// come back for a longer one.
TEST_F(SlotScreenControlsTest, APayTableListLongerThanTheLastGetsEveryPageItsSlotsHold) {
    PayTableUIControl* pager = nullptr;
    LoadScene([&](platform::Scene& s) {
        auto* view = s.CreateObject("View");
        pager = view->AddComponent<PayTableUIControl>();
        pager->isStart = false;
        pager->ScreenCanvas = platform::EnsureRectTransform(*view);
        pager->ScreenCanvas->setSizeDelta({800, 400});
        for (int k = 0; k < 4; ++k) {
            auto* page = view->CreateChild("Page" + std::to_string(k));
            pager->PageGird.emplace_back(platform::EnsureRectTransform(*page));
            pager->GameInfoImage.emplace_back(page->AddComponent<PhotoSticker>());
        }
        pager->RightArrowButton = s.CreateObject("Right")->AddComponent<platform::Button>();
        pager->LeftArrowButton = s.CreateObject("Left")->AddComponent<platform::Button>();
    });
    Step();
    // The order of the cases matters because they share the pager and its 4 slots: 2 sets two
    // slots aside, 4 needs them back, 6 is held to the 4 that exist, and 3 shrinks the list again.
    struct Case {
        size_t addresses;  // of the machine sat at
        int32_t pages;     // that the arrows turn through
    };
    // a machine of two pages, then one of four, one of more than the slots, and one of three
    for (const Case& c : std::vector<Case>{{2, 2}, {4, 4}, {6, 4}, {3, 3}}) {
        SCOPED_TRACE(c.addresses);
        std::vector<std::string> urls;
        for (size_t k = 0; k < c.addresses; ++k) urls.push_back("https://cdn.example/pay" + std::to_string(k) + ".png");
        pager->SetPayTableInfo(urls);
        // Lets frames pass so that Update can count its layout delay before the pages are turned.
        Step(3);
        EXPECT_EQ(pager->PageGird.size(), static_cast<size_t>(c.pages));
        // Makes more turns than there are steps between pages: for 4 pages, 5 calls where 3 reach
        // the end. The surplus calls must leave the pager on its last page.
        for (int32_t turn = 0; turn < c.pages + 1; ++turn) {
            pager->AddPage(1);
            Step();
        }
        // Page numbers count from 0, so 4 pages end at 3, where the right arrow is hidden.
        EXPECT_EQ(pager->Page(), c.pages - 1);
        EXPECT_FALSE(pager->RightArrowButton->sceneObject()->activeSelf());
        // Closing takes the pager back to page 0 before the next case.
        pager->CloseGameInfoPanel();
    }
}

// Counting stops at the first room above the level, even if a later one would qualify: for levels
// 0, 10, 5 and a player at 7, the 10 ends the count at 1 and the 5 is not reached. At level 10 all
// three are open. The result is at least 1, as the empty list and the single room of level 50
// show.
TEST(BetFrameChangeUITest, RoomsOpenInOrderUpToTheFirstAboveThePlayersLevel) {
    struct Case {
        std::vector<int32_t> levels;
        int32_t level;
        size_t open;
    };
    for (const Case& c :
         {Case{{0, 10, 5}, 7, 1}, Case{{0, 10, 5}, 10, 3}, Case{{0, 5, 10}, 7, 2}, Case{{}, 0, 1}, Case{{50}, 0, 1}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(BetFrame_ChangeUI::OpenRooms(c.levels, c.level), c.open);
    }
}

}  // namespace
