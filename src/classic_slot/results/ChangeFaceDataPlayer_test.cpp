// The changed-faces step: what a second pass without the show loses, the show over a machine's window
// (the cells written with the new symbol, the picture reels gone), and the picture reels' landings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classic_slot/ClassicSlotTestSupport.h"
#include "classic_slot/core/Symbol.h"
#include "classic_slot/results/ChangeFaceDataPlayer.h"
#include "foundation/effects/GameObjectPool.h"
#include "platform/ui/Sprite.h"

namespace {

class ChangeFaceDataPlayerTest : public classic_test::ClassicMachineFixture {
  protected:
    void Build() {
        BuildMachine(3, 3, {}, [this](platform::Scene& s) {
            platform::SceneObject* poolObject = s.CreateObject("Pool");
            poolObject->AddComponent<GameObjectPool>();
            scenes::AddPoolTemplate(poolObject->transform(), "FaceReel", [](platform::SceneObject& root) {
                platform::EnsureRectTransform(root);
                for (int i = 0; i < 8; ++i) root.CreateChild("P" + std::to_string(i))->AddComponent<platform::Image>();
            });
            player = s.CreateObject("Faces")->AddComponent<ChangeFaceDataPlayer>();
            player->ChangeFaceEffect = "FaceReel";
            player->GridEffect = "Hit";
            player->_waitLimit = 2;
            for (const char* name : {"Gold", "A", "B", "C", "D"})
                pictures.push_back(platform::Sprite::Create(name, 10, 10));
            const SymbolRank ranks[] = {SymbolRank::Seven, SymbolRank::Zero, SymbolRank::One, SymbolRank::Two,
                                        SymbolRank::Three};
            for (size_t i = 0; i < pictures.size(); ++i) player->_SingleRollImage.push_back({ranks[i], pictures[i]});
        });
        for (int c = 0; c < 9; ++c)
            player->_SingleReels.emplace_back(
                platform::SceneObject::Create("Holder" + std::to_string(c))->transform());
        Step();
    }

    std::vector<std::shared_ptr<platform::Sprite>> pictures;
    ChangeFaceDataPlayer* player = nullptr;
};

TEST_F(ChangeFaceDataPlayerTest, ASecondPassWithoutTheShowLosesItsPaysAndPasses) {
    Build();
    struct Case {
        bool spin, indices;
    } cases[] = {{true, false}, {false, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spin " << c.spin << " indices " << c.indices);
        auto r = std::make_shared<SlotsResponse>();
        r->SecondState((c.spin ? SecondProcessState::Spin : SecondProcessState{}) | SecondProcessState::PayTable |
                       SecondProcessState::LinePayResults | SecondProcessState::Win | SecondProcessState::Score);
        if (c.indices) r->ChangeFaceData = ChangeFaceData{false, SymbolRank::One, std::vector<int32_t>{0}};
        int passes = 0;
        player->_OnPass.RemoveAllListeners();
        player->_OnPass.AddListener([&](const std::shared_ptr<SlotsResponse>&) { ++passes; });
        player->Play(r);
        EXPECT_EQ(passes, 1);
        EXPECT_EQ(r->SecondState(), SecondProcessState::Score);
    }
}

TEST_F(ChangeFaceDataPlayerTest, TheShowWritesTheNewSymbolIntoTheChosenCellsAndTakesItsReelsAway) {
    Build();
    auto r = std::make_shared<SlotsResponse>();
    r->WindowSymbolAndAttachementRanks = classic_test::Ranks("abcdefghi");
    r->SecondState(SecondProcessState::Spin);
    // a cell past the window is skipped
    r->ChangeFaceData = ChangeFaceData{false, SymbolRank::Two, std::vector<int32_t>{1, 4, 40}};
    int stops = 0, fires = 0;
    player->_onPlayFire.AddListener([&] { ++fires; });
    player->_OnStop.AddListener([&](const std::shared_ptr<SlotsResponse>&) { ++stops; });
    // a stale landing from before does not skip the wait
    player->_IsReelRollStop = true;
    player->Play(r);
    Step(2);
    EXPECT_EQ(fires, 1);
    EXPECT_EQ(player->_SingleReels[1]->childCount(), 1);
    EXPECT_EQ(player->_SingleReels[4]->childCount(), 1);
    player->StopReelStart();
    Step(2);
    EXPECT_EQ(stops, 0);
    player->StopReelRoll();
    Step(2);
    ASSERT_EQ(stops, 1);
    const auto window = machine->GetWindowSymbols();
    EXPECT_EQ(window[1]->Rank(), SymbolRank::Two);
    EXPECT_EQ(window[4]->Rank(), SymbolRank::Two);
    EXPECT_EQ((*r->WindowSymbolAndAttachementRanks)[1].Rank, SymbolRank::Two);
    EXPECT_EQ((*r->WindowSymbolAndAttachementRanks)[0].Rank, classic_test::Rank('a'));
    EXPECT_FALSE(r->HasSecondState(SecondProcessState::Spin));
    Step(2);
    EXPECT_EQ(player->_SingleReels[1]->childCount(), 0);
}

TEST_F(ChangeFaceDataPlayerTest, TheLandingsByRollTypeAndDraw) {
    Build();
    auto name = [](platform::Image* i) { return i->sprite() ? i->sprite()->name() : std::string("-"); };
    // the pictures are Gold, A, B, C, D; every landing first fills images 7 down to 3 from the start
    struct Case {
        int32_t start, rollType, k;
        bool gold;
        bool goldOnImage2;               // image 2 already shows the gold picture
        std::vector<std::string> shown;  // images 0 to 7 after the landing
    } cases[] = {
        // gold, roll 2, k 1: image 1 gets entry 1's picture
        {1, 2, 1, true, false, {"-", "A", "-", "Gold", "D", "C", "B", "A"}},
        // gold, roll 1, k 5: image 3 gets entry 3's picture, the same as image 4's, so image 5's instead
        {0, 1, 5, true, false, {"-", "-", "-", "B", "C", "B", "A", "Gold"}},
        // gold, roll 1, k 2: entry 2's picture
        {1, 1, 2, true, false, {"-", "-", "-", "B", "D", "C", "B", "A"}},
        // plain, roll 2: image 3 the next picture (Gold), the same as image 2's, so image 5's instead
        {0, 2, 3, false, true, {"-", "-", "Gold", "B", "C", "B", "A", "Gold"}},
        // plain, roll 1: a gold image 4 takes image 6's picture, image 3 the gold one
        {2, 1, 3, false, false, {"-", "-", "-", "Gold", "C", "D", "C", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.rollType << " " << c.k << " " << c.gold);
        std::vector<platform::Image*> images;
        for (int i = 0; i < 8; ++i)
            images.push_back(platform::SceneObject::Create("I" + std::to_string(i))->AddComponent<platform::Image>());
        if (c.goldOnImage2) images[2]->setSprite(pictures[0]);
        player->Land(images, c.start, c.rollType, c.k, c.gold);
        std::vector<std::string> shown;
        for (auto* i : images) shown.push_back(name(i));
        EXPECT_EQ(shown, c.shown);
    }
}

}  // namespace
