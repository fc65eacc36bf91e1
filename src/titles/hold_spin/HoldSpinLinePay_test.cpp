/*
 * Plays one winning line and one scatter through ZORadav's line player twice, once with the plain
 * templates and once with size, cell scale and frames switched on. The fixture builds the scene
 * and the symbol window, each round reads back what is playing under the effect root and the frame
 * root, and then the effects are ended so that the show can finish. Both rounds share one player,
 * so a round has to reach _OnStop before the next Play can start a new show.
 */
#include "titles/hold_spin/HoldSpinLinePay.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/RectTransform.h"
#include "slot/flow/features/SlotModule_EffectScaleManager.h"
#include "slot/present/PresentTestSupport.h"
#include "titles/hold_spin/ZORadav.h"

namespace {

using namespace present_test;
using SlotModule::ZORadav_LinePayResultsPlayer;

// The 5 × 3 presentation machine with a line rank whose win effect has a rectangle ("sized") and a frame
// effect template ("frame"), and ZORadav's line player over them.
class HoldSpinLinePayTest : public PresentFixture {
  protected:
    void SetUp() override {
        Build([this](platform::Scene& s) {
            auto ids = parameter->SymbolIdentities();
            for (auto& id : ids)
                if (id.Rank() == Bit(13)) id._WinEffectName = "sized";
            // The loop edits a copy of the identities, so the copy has to be handed back for the
            // new effect name to count.
            parameter->SymbolIdentities(std::move(ids));
            platform::Transform* pool = nullptr;
            for (platform::SceneObject* o : s.GetRootGameObjects())
                if (o->name() == "EffectPool") pool = o->transform();
            for (const char* name : {"sized", "frame"})
                scenes::AddPoolTemplate(pool, name, [](platform::SceneObject& o) {
                    // 100 is the width the first case expects back, since an _effectSize of (0, 0)
                    // leaves the template's rectangle alone.
                    platform::EnsureRectTransform(o)->setSizeDelta({100, 100});
                    o.AddComponent<BeginningEffect>();
                });
            frames = s.CreateObject("FrameRoot")->transform();
            scales = s.CreateObject("Scales")->AddComponent<SlotModule_EffectScaleManager>();
            // Keyed by reel: with 3 cells to a reel, cell 0 is on reel 0 and cell 6 on reel 2,
            // while cell 3 (3 / 3 = 1) finds no entry.
            scales->_ScaleInfo = {{0, {0.5f, 0.5f, 1.0f}}, {2, {2.0f, 2.0f, 1.0f}}};
            platform::SceneObject* o = s.CreateObject("LinePay");
            // Kept inactive until the fields are set, because Awake logs an error when it finds no
            // chip pool frame.
            o->SetActive(false);
            player = o->AddComponent<ZORadav_LinePayResultsPlayer>();
            player->_EffectRoot = root;
            player->chipPoolFrame(s.CreateObject("ChipPool"));
            player->_EffectScaleManager = scales;
            player->_LinePayStruct.FrameEffectName = "frame";
            player->_LinePayStruct.FrameRoot = frames;
            o->SetActive(true);
        });
        // The line symbol stands on cells 0, 3 and 6 and the scatter on cell 9, matching the
        // positions in the test's record.
        Window({Bit(13), Bit(0), Bit(0), Bit(13), Bit(0), Bit(0), Bit(13), Bit(0), Bit(0), Rank::ScatterA, Bit(0),
                Bit(0), Bit(0), Bit(0), Bit(0)});
    }

    struct Shown {
        float scale = 0;
        platform::Vector2 size;
    };
    // The effects playing under `where`, by the cell they stand on.
    std::map<int32_t, Shown> ShownOn(platform::Transform* where) {
        std::map<int32_t, Shown> out;
        for (auto* e : Playing(where)) {
            const auto* rect = platform::RectTransform::Of(e->sceneObject());
            // The player passes the cell to PlayEffect, and it is read back here as the Zorder.
            // Two effects on one cell would share an entry, so the map's size counts cells.
            out[e->Zorder()] = {e->transform()->localScale().x, rect ? rect->sizeDelta() : platform::Vector2{}};
        }
        return out;
    }

    ZORadav_LinePayResultsPlayer* player = nullptr;
    SlotModule_EffectScaleManager* scales = nullptr;
    platform::Ref<platform::Transform> frames;
};

TEST_F(HoldSpinLinePayTest, LineEffectsTakeTheirSizeAndCellScaleAndHitSymbolsTheirOwnFrame) {
    struct Case {
        const char* name;
        platform::Vector2 size;
        bool scale, frame;
        std::map<int32_t, float> lineScales;  // by cell; cell 3 lies on reel 1, which the table leaves out
        float lineWidth;
        size_t frames;
    };
    const Case cases[] = {
        {"the templates as they are", {0, 0}, false, false, {{0, 1}, {3, 1}, {6, 1}}, 100, 0},
        {"sized, scaled and framed", {40, 30}, true, true, {{0, 0.5f}, {3, 0}, {6, 2}}, 40, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->_effectSize = c.size;
        player->_ChangeScaleWithSymbol = c.scale;
        player->hasFrameAndEffectDifferent = c.frame;
        auto record = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        record->LinePayResults = {present_test::Line(Bit(13), {0, 3, 6})};
        record->FeatureGameResult = {Feature(Rank::ScatterA, {9})};
        bool stopped = false;
        player->_OnStop.AddListener([&stopped](auto) { stopped = true; });
        player->Play(record);

        // Read without a Step in between: the show spawns its effects before its first wait.
        auto shown = ShownOn(root.get());
        // Three line symbols plus the scatter on cell 9.
        ASSERT_EQ(shown.size(), 4u);
        for (const auto& [cell, scale] : c.lineScales) {
            SCOPED_TRACE(cell);
            EXPECT_FLOAT_EQ(shown[cell].scale, scale);
            EXPECT_FLOAT_EQ(shown[cell].size.x, c.lineWidth);
        }
        // the scatter's own effect keeps the template's scale
        EXPECT_FLOAT_EQ(shown[9].scale, 1.0f);
        // Frames are spawned in the line loop only, so the scatter has none and the second case
        // expects 3, not 4.
        auto framed = ShownOn(frames.get());
        EXPECT_EQ(framed.size(), c.frames);
        if (c.frame) {
            for (int32_t cell : {0, 3, 6}) EXPECT_TRUE(framed.count(cell)) << cell;
        }

        // the show ends with the line's win effects; the frames are not waited for
        for (int i = 0; i < 60; ++i) Step();
        EndAll();
        // The show notices the ended effects in its own waits, so it gets a few more steps. The
        // frames are still up at this point, which shows that they do not hold it back.
        for (int i = 0; i < 10 && !stopped; ++i) Step();
        EXPECT_TRUE(stopped);
        EndAll(frames.get());
        // The listener refers to this round's local flag, so it must be gone before the flag
        // leaves scope.
        player->_OnStop.RemoveAllListeners();
    }
}

}  // namespace
