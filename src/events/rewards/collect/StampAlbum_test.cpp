/*
 * Feeds hand-built JSON answers to the album proxy and checks the pages, bar values and events
 * that come out. The fixture puts one proxy, one cell and one dialog in a scene; tests listen on
 * their events and call their methods directly. The exchange checks depend on call order, because
 * the proxy carries the bar's value from one call to the next. Label positions are checked without
 * a scene.
 */
#include <gtest/gtest.h>

#include "events/rewards/collect/StampAlbum.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"

namespace {

using platform::Json;

// Gives numbers that fit, so a test can spoil a single field and know what caused the result.
// Stamp ids are the category id plus an index: "a" with 17 stamps gives "a0" to "a16", and 0
// stamps gives an empty list.
Json StampAlbumTestCategory(const char* id, const char* type, int stamps) {
    Json list = Json::array();
    for (int i = 0; i < stamps; ++i) list.push_back({{"id", id + std::to_string(i)}, {"categoryId", id}, {"stars", 2}, {"amount", 1}});
    return {{"id", id}, {"type", type}, {"title", std::string("T") + id}, {"current", 4}, {"threshold", 9}, {"status", 1},
            {"reward", {{"gold", 700}}}, {"textureList", list}};
}

class StampAlbumTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            platform::SceneObject* o = s.CreateObject("Album");
            proxy = o->AddComponent<StampAlbumProxy>();
            cell = s.CreateObject("Cell")->AddComponent<StampAlbumTextureItem>();
            dialog = s.CreateObject("Dialog")->AddComponent<StampAlbumDecompose>();
        });
        Step();
    }
    platform::Ref<StampAlbumProxy> proxy;
    platform::Ref<StampAlbumTextureItem> cell;
    platform::Ref<StampAlbumDecompose> dialog;
};

// Pages hold eight stamps: the 17 of "a" give 8 + 8 + 1 and "d" gives one page. "b" drops out for
// its type and "c" because it has no stamps, which leaves four.
TEST_F(StampAlbumTest, CategoriesSplitIntoPagesAndOtherKindsAreSkipped) {
    const StampAlbumData album = proxy->ReadAlbum(Json{
        {"categoryList", Json::array({StampAlbumTestCategory("a", "common", 17), StampAlbumTestCategory("b", "event", 3),
                                      StampAlbumTestCategory("c", "exclusive", 0), StampAlbumTestCategory("d", "exclusive", 1)})},
        {"barInfo", {{"myValue", 60}, {"stage", {50, 100}}, {"award", {1, 3}}}}});
    struct Case {
        const char* id;
        size_t stamps;
    } pages[] = {{"a", 8}, {"a", 8}, {"a", 1}, {"d", 1}};
    ASSERT_EQ(album.listCategory.size(), std::size(pages));
    for (size_t i = 0; i < std::size(pages); ++i) {
        SCOPED_TRACE(i);
        const auto& page = album.listCategory[i];
        EXPECT_EQ(page.id, pages[i].id);
        EXPECT_EQ(page.listTextureData.size(), pages[i].stamps);
        EXPECT_EQ(page.title, std::string("T") + pages[i].id);
        EXPECT_EQ(page.reward.Gold, 700);
        EXPECT_EQ(page.threshold, 9);
    }
    // Two full pages hold indices 0 to 15, so the third has to begin with 16.
    EXPECT_EQ(album.listCategory[2].listTextureData[0].id, "a16");
    EXPECT_EQ(album.collectBarData.maxVal, 100);
    // an answer without categories or bar gives an empty album
    EXPECT_TRUE(proxy->ReadAlbum(Json::object()).listCategory.empty());
}

// A number that is there but none that fits: a stamp or a category is not shown, the bar keeps the value
// it has (after an album and after an exchange), an exchange's other figures are none.
TEST_F(StampAlbumTest, ANumberThatIsNoFittingOneLeavesItsStampOrCategoryOutAndTheBarKeepsItsValue) {
    std::vector<StampAlbumChangeTextureData> changes;
    proxy->_OnStampAlbumChangeTextureDataEvent.AddListener(
        [&](const StampAlbumChangeTextureData& c) { changes.push_back(c); });
    // Text, a double far outside int32, a whole number over the int32 limit (3000000000 against
    // 2147483647) and an array.
    const Json hostile[] = {Json("many"), Json(1e300), Json(3000000000LL), Json::array({1})};
    for (const Json& bad : hostile) {
        SCOPED_TRACE(bad.dump());
        for (const char* key : {"stars", "amount"}) {
            Json category = StampAlbumTestCategory("a", "common", 2);
            // Just the second stamp is spoiled, so "a0" has to survive beside it.
            category["textureList"][1][key] = bad;
            const StampAlbumData album = proxy->ReadAlbum(Json{{"categoryList", Json::array({category})}});
            ASSERT_EQ(album.listCategory.size(), 1u);
            ASSERT_EQ(album.listCategory[0].listTextureData.size(), 1u) << key;
            EXPECT_EQ(album.listCategory[0].listTextureData[0].id, "a0");
        }
        // These numbers belong to the category itself, so one misfit removes it with its stamps,
        // while "a" before it stays.
        for (const char* key : {"current", "threshold", "status"}) {
            Json category = StampAlbumTestCategory("b", "common", 1);
            category[key] = bad;
            const StampAlbumData album = proxy->ReadAlbum(
                Json{{"categoryList", Json::array({StampAlbumTestCategory("a", "common", 1), category})}});
            ASSERT_EQ(album.listCategory.size(), 1u) << key;
            EXPECT_EQ(album.listCategory[0].id, "a");
        }
        // Gives the bar a known 40 to keep. The clear then drops the changes of the round before,
        // or the count below would reach 4 in the second round.
        proxy->SetTextureResult(Json{{"barInfo", {{"myValue", 40}}}});
        changes.clear();
        proxy->SetTextureChange(nullptr, 1,
                                Json{{"times", bad}, {"totalDiamonds", "x"}, {"totalStars", bad}, {"barInfo", {{"myValue", bad}}}});
        proxy->SetTextureChange(nullptr, 1, Json{{"times", 1}});
        ASSERT_EQ(changes.size(), 2u);
        EXPECT_EQ(changes[0].myVal, 40);
        EXPECT_EQ(changes[0].times, 0);
        EXPECT_EQ(changes[0].stars, 0);
        EXPECT_EQ(changes[0].totalDiamond, 0);
        EXPECT_EQ(changes[1].myVal, 40);  // an exchange without a bar leaves it where it is
    }
}

TEST(StampAlbumLabels, ThePositionsOfALongListStopAtItsLastScreen) {
    for (float p : StampAlbumLayout::LabelPositions(8, 6, 10, 80)) EXPECT_EQ(p, 10);
    const auto pos = StampAlbumLayout::LabelPositions(20, 6, 10, 80);
    // The first six stay at 10, then index 6 goes to 10 + 80 * 6 = 490 and so on up to 1050 at 13.
    // From 14 = 20 - 6 on, the position holds at 1130.
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pos[i], i < 6 ? 10.0f : i < 14 ? 10.0f + 80.0f * i : 10.0f + 80.0f * 14);
    }
}

TEST_F(StampAlbumTest, OnlySpareCopiesBreakDownInWholeNumbers) {
    int asked = -1;
    dialog->_OnStampAlbumChangeTextureEvent.AddListener([&](StampAlbumTextureItem*, int32_t n) { asked = n; });
    int opened = 0;
    cell->_OnStampAlbumTextureItemEvent.AddListener([&](StampAlbumTextureItem*) { ++opened; });
    StampAlbumTextureData stamp;
    stamp.id = "s1";
    stamp.amount = 1;
    cell->Initialize(stamp);
    cell->OpenDecompose();  // one copy: nothing to break down
    EXPECT_EQ(opened, 0);
    stamp.amount = 4;
    cell->Initialize(stamp);
    cell->OpenDecompose();
    EXPECT_EQ(opened, 1);
    dialog->Initialize(cell.get());
    EXPECT_EQ(dialog->ChangeAmount(), 3);
    // A fraction is cut, not rounded: 2.9 asks for 2 of the 3 spare copies.
    dialog->ChangeAmount(2.9f);
    dialog->ClickChangeTexture();
    EXPECT_EQ(asked, 2);
    // the answer takes the copies off the cell
    proxy->SetTextureChange(cell.get(), 2, Json{{"times", 2}, {"totalDiamonds", 10}, {"barInfo", {{"myValue", 70}}}});
    EXPECT_EQ(cell->StampAlbumTextureData()->amount, 2);
}

TEST_F(StampAlbumTest, ATicketIsReachedFromItsStageOn) {
    StampAlbumCollectBar& bar = *platform::SceneObject::Create("Bar")->AddComponent<StampAlbumCollectBar>();
    // The events must exist before listeners are added and before Initialize reports to them, one
    // per stage.
    bar._OnStampAlbumTicketDataEvent.resize(3);
    std::vector<bool> reached(3);
    for (size_t i = 0; i < 3; ++i)
        bar._OnStampAlbumTicketDataEvent[i].AddListener([&reached, i](const StampAlbumTicketData& t) { reached[i] = t.isCollect; });
    // The value 100 lies past stage 50 and exactly on stage 100, so equality counts as reached;
    // 200 is still ahead.
    bar.Initialize({100, 200, {50, 100, 200}, {1, 2, 5}});
    EXPECT_EQ(reached, (std::vector<bool>{true, true, false}));
}

}  // namespace
