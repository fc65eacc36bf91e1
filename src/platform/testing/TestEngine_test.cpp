/*
 * Checks the test engine through its visible effects: what exists during its life and after it,
 * how far its clock moves, and how it prints and searches a scene tree. Each test makes its own
 * engine on the stack, so its destructor does the cleaning up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Time.h"
#include "platform/testing/TestEngine.h"

using namespace platform;

namespace {

TEST(TestEngine, GivesEachTestAFreshEngineDataFolderAndRegistry) {
    // Declared outside the block so that the path outlives the engine and can be checked after its
    // destructor has run.
    std::string folder;
    {
        platform::testing::TestEngine t;
        folder = t.dataPath();
        ASSERT_TRUE(std::filesystem::is_directory(folder));
        std::ofstream(folder + "/file.txt") << "kept until the end of the test";
        EXPECT_EQ(Engine::Current(), &t.engine());
        t.LoadScene([](Scene& s) { s.CreateObject("Only"); }, "Temporary");
        EXPECT_NE(SceneRegistry::Find("Temporary"), nullptr);
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(Engine::Current(), nullptr);
    EXPECT_EQ(SceneRegistry::Find("Temporary"), nullptr);
}

TEST(TestEngine, AdvanceLandsOnTheAskedTime) {
    platform::testing::TestEngine t;
    struct Case {
        float scale;
        double seconds;
        int frames;
    };
    // At scale 1, half a second takes 30 frames, so a full frame is 1/60 s; 0.01 s is less than
    // that and still takes one frame. At scale 2, one game second needs only half a real second.
    for (auto c : std::vector<Case>{{1.0f, 0.5, 30}, {1.0f, 0.01, 1}, {2.0f, 1.0, 30}, {0.0f, 0.25, 15}}) {
        SCOPED_TRACE(c.scale);
        Time::setTimeScale(c.scale);
        double game = Time::time(), real = t.clock().Now();
        EXPECT_EQ(t.Advance(c.seconds), c.frames);
        // At scale 0 game time stands still, so the seconds asked for are measured on the real
        // clock.
        if (c.scale > 0)
            EXPECT_NEAR(Time::time() - game, c.seconds, 1e-9);
        else
            EXPECT_NEAR(t.clock().Now() - real, c.seconds, 1e-9);
    }
}

TEST(TestEngine, DumpsAndFindsTheTree) {
    platform::testing::TestEngine t;
    t.LoadScene([](Scene& s) {
        SceneObject* root = s.CreateObject("Canvas");
        root->CreateChild("Panel")->SetActive(false);
    });
    EXPECT_EQ(t.DumpTree(), "Scene \"Test\" (active)\n  Canvas [on] Transform\n    Panel [off] Transform\n");
    // The panel was switched off above, so this also shows that inactive objects are found.
    EXPECT_EQ(t.Find("Canvas/Panel")->name(), "Panel");
    EXPECT_EQ(t.Find("Canvas/Nothing"), nullptr);
}

}  // namespace
