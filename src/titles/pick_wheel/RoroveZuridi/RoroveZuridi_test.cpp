/*
 * Checks the bonus choice, the expand direction, the rebuilt pick bonus and the odds of the
 * figures' reactions. The first two tests call their functions directly, while the pick tests use
 * the engine fixture because items, buttons and player live in a scene. Build makes that scene,
 * and Open reads the state of the items back through the player's own lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Button.h"
#include "titles/pick_wheel/RoroveZuridi/RoroveZuridi_BonusGame.h"
#include "titles/pick_wheel/RoroveZuridi/RoroveZuridi_BonusGame2.h"
#include "titles/pick_wheel/RoroveZuridi/RoroveZuridi_BonusSelect.h"
#include "titles/pick_wheel/RoroveZuridi/RoroveZuridi_Expand.h"

namespace {

using SlotModule::SlotModule_SymbolRank;

// ChosenScene changes the kinds in place, so the kinds left behind are compared as well as the
// scene. In the second case 2 + 2 = 4 has only an empty scene, and 4 + 2 = 6 gives "Later".
TEST(RoroveZuridiSelectTest, ChoiceAddsItsNumberToTheWonKindOnce) {
    SlotModule::SlotModule_PayTableParameter table;
    // Kind 4 is listed with an empty scene and kind 7 is not listed, which covers both ways of
    // having no scene.
    table._FeatureGameSceneTable = {{2, "Select"}, {3, "Mirrors"}, {4, ""}, {6, "Later"}};
    struct Case {
        std::vector<int32_t> kinds;
        int32_t bonusID;
        std::string scene;
        std::vector<int32_t> after;
    } cases[] = {
        {{2}, 1, "Mirrors", {3}},
        {{2, 4}, 2, "Later", {4, 6}},  // the first kind has no scene: the later result's is taken
        {{2}, 5, "", {7}},             // no scene at all
    };
    for (const auto& c : cases) {
        SlotModule::SlotModule_SlotsResponse r;
        for (int32_t k : c.kinds) {
            SlotModule::SlotModule_FeatureGameResult f;
            f.FeatureID = k;
            r.FeatureGameResult.push_back(f);
        }
        EXPECT_EQ(RoroveZuridi::RoroveZuridi_BonusSelectGame::ChosenScene(r, c.bonusID, table), c.scene);
        std::vector<int32_t> after;
        for (const auto& f : r.FeatureGameResult) after.push_back(f.FeatureID);
        EXPECT_EQ(after, c.after);
    }
}

// Needs no scene or machine, because ExpandDirection reads only _ExpandData and the ranks passed
// in.
TEST(RoroveZuridiExpandTest, DirectionIsTheRowOfTheFirstListedSymbol) {
    RoroveZuridi::RoroveZuridi_ExpandPlayer expand;
    RoroveZuridi::RoroveZuridi_ExpandPlayer::ExpandData queen, silent;
    queen.SymbolRank = SlotModule_SymbolRank::Ten;
    queen.EffectName = "Queen";
    silent.SymbolRank = SlotModule_SymbolRank::Two;  // listed without an effect
    // The entry without an effect is listed first, so a cell of rank Two is found but cannot play.
    // In the third case row 0 is therefore passed over and Ten in row 2 gives 3.
    expand._ExpandData = {silent, queen};
    struct Case {
        std::vector<SlotModule_SymbolRank> reel;
        int32_t direction;
    } cases[] = {
        {{SlotModule_SymbolRank::Ten, SlotModule_SymbolRank::One, SlotModule_SymbolRank::One}, 1},
        {{SlotModule_SymbolRank::Five, SlotModule_SymbolRank::Ten, SlotModule_SymbolRank::One}, 2},
        {{SlotModule_SymbolRank::Two, SlotModule_SymbolRank::One, SlotModule_SymbolRank::Ten}, 3},
        {{SlotModule_SymbolRank::Two, SlotModule_SymbolRank::One, SlotModule_SymbolRank::Five}, 0},  // nothing to play
    };
    for (const auto& c : cases) {
        const RoroveZuridi::RoroveZuridi_ExpandPlayer::ExpandData* entry = nullptr;
        EXPECT_EQ(expand.ExpandDirection(c.reel, &entry), c.direction);
        // Direction and entry have to agree: 0 comes with a null entry, anything above 0 with a
        // found one.
        EXPECT_EQ(entry != nullptr, c.direction > 0);
    }
}

// The player pointer is null until Build has run, so a test calls Build before anything else.
class RoroveZuridiPickTest : public platform::testing::EngineFixture {
  protected:
    RoroveZuridi::RoroveZuridi_BonusGame2Player* player = nullptr;

    // Items are children of the root handed to the player and are numbered from 0 in order of
    // creation. The player's lists are not filled here.
    void Build(int items) {
        LoadScene([&](platform::Scene& s) {
            auto* root = s.CreateObject("Items");
            for (int i = 0; i < items; ++i) {
                auto* o = root->CreateChild("Item" + std::to_string(i));
                o->AddComponent<platform::Button>();
                o->AddComponent<RoroveZuridi::RoroveZuridi_BonusGame2Item>()->_selectItemIndex = i;
            }
            player = s.CreateObject("Player")->AddComponent<RoroveZuridi::RoroveZuridi_BonusGame2Player>();
            player->_BonusItemRoot = root->transform();
        });
    }
    // An item is open only when it is both shown and clickable; losing either makes it false.
    // Items and buttons are read with the same index, so the two lists must run in parallel.
    std::vector<bool> Open() const {
        std::vector<bool> out;
        for (size_t i = 0; i < player->_ListMirror_BonusGameItem.size(); ++i)
            out.push_back(player->_ListMirror_BonusGameItem[i]->sceneObject()->activeSelf() &&
                          player->_ListMirror_Button[i]->interactable());
        return out;
    }
};

// The records cover a full list, one shorter than the five items, a missing "game3" and a null
// list. The list [1] closes item 0 and leaves the other four open; the last two records close
// nothing.
TEST_F(RoroveZuridiPickTest, ReconnectHidesTheOpenedItemsItIsGiven) {
    struct Case {
        const char* record;
        std::vector<bool> open;
    } cases[] = {
        {R"({"symbolRecord": {"bg": {"game3": {"selectedItemList": [0, 1, 0, 1, 0]}}}})",
         {true, false, true, false, true}},
        {R"({"symbolRecord": {"bg": {"game3": {"selectedItemList": [1]}}}})", {false, true, true, true, true}},
        {R"({"symbolRecord": {"bg": {}}})", {true, true, true, true, true}},
        {R"({"symbolRecord": {"bg": {"game3": {"selectedItemList": null}}}})", {true, true, true, true, true}},
    };
    // Each case gets new items and a new player, so an item hidden by one record cannot show up in
    // the next.
    for (const auto& c : cases) {
        Build(5);
        player->ReStartInit(platform::Json::parse(c.record));
        EXPECT_EQ(Open(), c.open) << c.record;
    }
}

// Looks and idles are counted apart, so a trigger that raised neither or both would show in the
// totals.
TEST_F(RoroveZuridiPickTest, FiguresLookAroundBelowTheirThousandths) {
    Build(1);
    int looks = 0, idles = 0;
    player->_QueenLookAround.AddListener([&] { ++looks; });
    player->_QueenIdle.AddListener([&] { ++idles; });
    // before Init the thousandths are 0: always idle
    for (int i = 0; i < 50; ++i) player->QueenRandTrigger();
    EXPECT_EQ(looks, 0);
    // Init turns 1.0 into 1000 thousandths, and from then on each trigger is expected to look
    // around. The idle count stays at the 50 of the first loop.
    player->_QueenLookAroundProb = 1.0f;
    player->Init();
    EXPECT_EQ(player->QueenLookAroundProb, 1000);
    for (int i = 0; i < 50; ++i) player->QueenRandTrigger();
    EXPECT_EQ(looks, 50);
    EXPECT_EQ(idles, 50);
    RoroveZuridi::RoroveZuridi_BonusGamePlayer mirrors;
    // The comparison is strict: with 250, a draw of 249 looks around and a draw of 250 does not.
    mirrors.LookAroundProb = 250;
    EXPECT_TRUE(mirrors.QueenLooksAround(249));
    EXPECT_FALSE(mirrors.QueenLooksAround(250));
}

}  // namespace
