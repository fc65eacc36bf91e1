/*
 * Checks scene changes, preloading, scene names, orientation events and loading pictures, and then
 * the neighbouring scene components. The fixture builds a navigator wired to a loading control and
 * a scene loader; it counts leave screens and collects the scene names that the navigator asks
 * for. No scene is really loaded by those requests, so the tests compare the recorded calls and
 * flags.
 */
#include "content/ShortCuter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/LoadingScreens.h"
#include "content/SceneLoad.h"
#include "platform/app/Screen.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Sprite.h"
#include "slot/core/GameProxy.h"

namespace {

class ShortCuterTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene(
            [this](platform::Scene&) {
                control = platform::SceneObject::Create("LoadingControl")->AddComponent<LoadingControl>();
                // One leave entry must exist before its listener can be attached; each
                // DoLeaveEvent in these tests then adds one to leaveScreens.
                control->_SceneLeaveEvent.push_back({"normal", {}});
                control->_SceneLeaveEvent.back()._OnSceneEvent.AddListener([this] { ++leaveScreens; });
                platform::SceneObject* nav = platform::SceneObject::Create("ShortCuter");
                load = nav->AddComponent<SceneLoad>();
                cuter = nav->AddComponent<ShortCuter>();
                cuter->_SceneLoad = platform::Ref<SceneLoad>(load);
                cuter->_loadingControl = platform::Ref<LoadingControl>(control);
                cuter->_AddressableLoadSceneEvent.AddListener([this](const std::string& s) { loads.push_back(s); });
            },
            "MachineHall");
    }
    void TearDown() override {
        // GameProxy's values are static and outlive the scene, so they are put back to type 0 and
        // index 0; the picture test relies on starting from type 0.
        GameProxy::SetLoadingData(0, 0);
        EngineFixture::TearDown();
    }
    LoadingControl* control = nullptr;
    SceneLoad* load = nullptr;
    ShortCuter* cuter = nullptr;
    int leaveScreens = 0;
    std::vector<std::string> loads;
};

TEST_F(ShortCuterTest, GoToRecordsThePairShowsTheLeaveScreenAndStartsOneLoad) {
    EXPECT_FALSE(cuter->IsRunningShortCuter());
    cuter->GoTo("lobby");
    EXPECT_TRUE(cuter->IsRunningShortCuter());
    // The scene was loaded as "MachineHall", so this also shows that the recorded name is in lower
    // case.
    EXPECT_EQ(control->LoadInBootData().fromScene, "machinehall");
    EXPECT_EQ(control->LoadInBootData().toScene, "lobby");
    EXPECT_TRUE(load->allowSceneActivation());
    cuter->GoTo("lobby");  // the leave screen again, no second load
    EXPECT_EQ(leaveScreens, 2);
    EXPECT_EQ(loads, (std::vector<std::string>{"lobby"}));
}

TEST_F(ShortCuterTest, APreloadShowsTheLeaveScreenOnlyAtTheSwitch) {
    cuter->PreLoadScene("lobby");
    EXPECT_EQ(leaveScreens, 0);
    // The load has been asked for, but the new scene may not activate until GoToPreLoadScene.
    EXPECT_FALSE(load->allowSceneActivation());
    EXPECT_EQ(loads.size(), 1u);
    cuter->GoToPreLoadScene();
    EXPECT_EQ(leaveScreens, 1);
    EXPECT_TRUE(load->allowSceneActivation());
    EXPECT_TRUE(cuter->GoToSceneImmediately());
}

TEST_F(ShortCuterTest, ScenePathsOrientationsAndInfoPictures) {
    struct PathCase {
        const char* path;
        const char* name;
    };
    // The cases cover an extension to cut, a bare name, a dot only in a folder's name, and dots in
    // both the folder and the file.
    for (const auto& c : {PathCase{"Assets/Scenes/Lobby.unity", "Lobby"}, PathCase{"Lobby", "Lobby"},
                          PathCase{"a.b/Lobby", "Lobby"}, PathCase{"x/y.z/Lobby.scene", "Lobby"}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ShortCuter::GetSceneNameFromScenePath(c.path), c.name);
    }

    platform::Screen::setOrientation(platform::ScreenOrientation::Portrait);
    std::vector<int> raised;
    cuter->orientationEvents.resize(2);
    cuter->orientationEvents[0].orientations = platform::ScreenOrientation::LandscapeLeft;
    cuter->orientationEvents[0].orientationEvent.AddListener([&] { raised.push_back(0); });
    cuter->orientationEvents[1].orientations = platform::ScreenOrientation::Portrait;
    cuter->orientationEvents[1].orientationEvent.AddListener([&] { raised.push_back(1); });
    // Set first so that the check for false below proves that CheckOrientation clears it.
    cuter->isRotation = true;
    cuter->CheckOrientation(true);
    EXPECT_EQ(raised, (std::vector<int>{0}));  // landscape-left first is raised whatever the screen shows
    EXPECT_FALSE(cuter->IsRotation());

    int normal = 0, checked = 0;
    std::vector<std::string> pictures;
    cuter->_SetNormalGameInfoSprite.AddListener([&] { ++normal; });
    cuter->_CheckLoadingPassingStatus.AddListener([&] { ++checked; });
    cuter->_SetGameInfoSprite.AddListener(
        [&](const std::shared_ptr<platform::Sprite>& s) { pictures.push_back(s->name()); });
    cuter->SetPassingDataSprite();  // type 0: nothing
    EXPECT_EQ(normal + checked, 0);
    // Type 1 selects the bonus pictures, and index 1 stays selected for the next two calls of
    // SetPassingDataSprite.
    GameProxy::SetLoadingData(1, 1);
    cuter->SetPassingDataSprite();  // no table for this title: the normal picture
    EXPECT_EQ(normal, 1);
    EXPECT_EQ(checked, 1);
    // The bonus list has pictures 0 and 1 but the free list only 0, so the same index 1 finds
    // "Bonus1" for type 1 and nothing for type 2.
    auto table = std::make_shared<SpriteParameter>();
    table->_BonusGameLoadingInfoPic = {KeyKindPair{"Title",
                                                   {KeyValuesPair{"0", platform::Sprite::Create("Bonus0", 1, 1), ""},
                                                    KeyValuesPair{"1", platform::Sprite::Create("Bonus1", 1, 1), ""}}}};
    table->_FreeGameLoadingInfoPic = {KeyKindPair{"Title", {KeyValuesPair{"0", platform::Sprite::Create("Free0", 1, 1), ""}}}};
    cuter->SetSpriteParameter(table);
    cuter->SetPassingDataSprite();
    // Changes the type to 2 and keeps index 1.
    cuter->SetLoadingType(2);
    cuter->SetPassingDataSprite();  // free game 1: no such picture, nothing shown
    cuter->SetFreeGameInfoSprite(0);
    EXPECT_EQ(pictures, (std::vector<std::string>{"Bonus1", "Free0"}));
    // SetFreeGameInfoSprite(0) has replaced the index 1 used until then.
    EXPECT_EQ(GameProxy::selectIndex, 0);
    cuter->ResetSetLoadingType();
    EXPECT_EQ(GameProxy::PassingTypeInLoading, 0);
}

TEST_F(ShortCuterTest, SceneLoadKeepsItsNameAndScalesTheBundleSize) {
    load->SceneName("lobby");
    // An empty name is ignored, so the earlier one stays.
    load->SceneName("");
    EXPECT_EQ(load->SceneName(), "lobby");
    std::vector<int64_t> sizes;
    load->_OnBundleMaxSizeSet.AddListener([&](int64_t v) { sizes.push_back(v); });
    load->_OnBundleCurrentSizeSizeSet.AddListener([&](int64_t v) { sizes.push_back(v); });
    // SetBundleSize takes a percentage of the maximum: 50 of 3000001 is 1500000.5, reported as
    // 1500000 because the fraction is dropped.
    load->maxBundleSize(3000001);
    load->SetBundleSize(50);
    // Half of this is 3000000000, above the 32-bit signed limit of 2147483647, so the case fails
    // if the sum is narrowed.
    load->maxBundleSize(int64_t{6000000000});
    load->SetBundleSize(50);
    EXPECT_EQ(sizes, (std::vector<int64_t>{3000001, 1500000, 6000000000, 3000000000}));
}

}  // namespace

#include "content/SceneStarter.h"

namespace {

// The listeners are attached while the scene is being built, before its components start. The name
// arrives as "Lobby" with its capital, unlike the pair recorded by the loading control.
TEST_F(ShortCuterTest, SceneStarterAndSceneInfoReportTheirScene) {
    int starts = 0, ends = 0;
    std::vector<std::string> names;
    LoadScene(
        [&](platform::Scene&) {
            platform::SceneObject* o = platform::SceneObject::Create("Starter");
            auto* starter = o->AddComponent<SceneStarter>();
            starter->_OnStart.AddListener([&] { ++starts; });
            starter->_OnEnd.AddListener([&] { ++ends; });
            o->AddComponent<SceneInfoProxy>()->_OnSceneNameEvent.AddListener(
                [&](const std::string& n) { names.push_back(n); });
        },
        "Lobby");
    Step();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(names, (std::vector<std::string>{"Lobby"}));
    // Replacing the scene ends the starter's scene, which must raise _OnEnd once; the counters are
    // locals, so this has to happen inside the test.
    LoadScene([](platform::Scene&) {});
    EXPECT_EQ(ends, 1);
}

}  // namespace
