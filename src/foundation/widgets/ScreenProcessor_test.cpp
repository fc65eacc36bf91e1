/*
 * Drives the screen processor in a simulated scene and reads the results from its neighbours: the
 * announcements, the rotation cover, the detector's flag, the navigator's flag and the screen
 * itself. Each test sets the device's orientation first, builds the scene, makes one request and
 * then steps frames where the outcome needs them. The routine runs up to its first wait inside the
 * call, so several checks come before any Step. The last test calls the navigator directly.
 */
#include "foundation/widgets/ScreenProcessor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ShortCuter.h"
#include "foundation/state/WaitRpcProxy.h"
#include "foundation/widgets/RectTransformDetector.h"
#include "platform/app/Screen.h"
#include "platform/core/Scene.h"
#include "platform/testing/EngineFixture.h"

using platform::Ref;
using platform::Scene;
using platform::SceneObject;
using platform::Screen;
using platform::ScreenOrientation;

namespace {

// A scene with the screen processor, the navigator (with an inactive rotation cover), the canvas
// detector and, when asked, the start-request proxy still waiting.
class ScreenProcessorTest : public platform::testing::EngineFixture {
  protected:
    // Builds the scene and runs one frame, so the components have started before a test makes its
    // request. The fields then point into the newest scene, but announced is not emptied here: a
    // test that builds more than once has to clear it itself.
    void Build(bool withWait) {
        LoadScene([&](Scene&) {
            SceneObject* root = SceneObject::Create("Main");
            processor = root->AddComponent<ScreenProcessor>();
            // Attached while the scene loads, so an announcement made during the first frame would
            // be recorded too.
            processor->_OnVertical.AddListener([this](bool v) { announced.push_back(v); });
            SceneObject* mask = SceneObject::Create("RotationMask", root->transform());
            mask->SetActive(false);
            cuter = root->AddComponent<ShortCuter>();
            cuter->_rotationMask = mask;
            detector = root->AddComponent<RectTransformDetector>();
            if (withWait) wait = root->AddComponent<WaitRpcProxy>();
        });
        Step();
    }
    bool MaskShown() const { return cuter->RotationMask()->activeSelf(); }

    Ref<ScreenProcessor> processor;
    Ref<ShortCuter> cuter;
    Ref<RectTransformDetector> detector;
    Ref<WaitRpcProxy> wait;
    std::vector<bool> announced;
};

TEST_F(ScreenProcessorTest, WantedOrientationAlreadyShownAnnouncesTrueWithoutTurning) {
    struct Case {
        const char* name;
        ScreenOrientation now;
        bool vertical;
    };
    const Case cases[] = {
        {"landscape on landscape right", ScreenOrientation::LandscapeRight, false},
        {"portrait on portrait upside down", ScreenOrientation::PortraitUpsideDown, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        announced.clear();
        Screen::setOrientation(c.now);
        // The proxy is still waiting here, yet the announcement is expected straight after the
        // call: a request that needs no turn must not pass through the wait.
        Build(true);
        processor->Screenorientation(c.vertical);
        EXPECT_EQ(announced, std::vector<bool>{true});
        EXPECT_EQ(processor->IsVertical(), c.vertical);
        EXPECT_TRUE(cuter->IsRotation());
        // The detector stays unmarked, since without a turn no size report would follow.
        EXPECT_FALSE(detector->IsRotation());
        EXPECT_FALSE(MaskShown());
        Step();
        EXPECT_EQ(Screen::orientation(), c.now);
    }
}

TEST_F(ScreenProcessorTest, PortraitTurnWaitsForTheSceneStartRequests) {
    Screen::setOrientation(ScreenOrientation::LandscapeLeft);
    Build(true);
    processor->Screenorientation(true);
    EXPECT_TRUE(detector->IsRotation());
    // Five frames with the proxy still waiting must change nothing but the detector's flag, which
    // is set before the wait.
    Step(5);
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_FALSE(MaskShown());

    wait->setIsWaitEnd(true);
    Step();
    EXPECT_EQ(announced, std::vector<bool>{false});
    EXPECT_TRUE(MaskShown());
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    // Unlike the path without a turn, a real turn leaves the navigator's flag alone.
    EXPECT_FALSE(cuter->IsRotation());
}

TEST_F(ScreenProcessorTest, LandscapeTurnAllowsOnlyTheLandscapeOrientations) {
    Screen::setOrientation(ScreenOrientation::Portrait);
    // Without a proxy there is nothing to wait for, so the whole turn is done within the call.
    Build(false);
    processor->Screenorientation(false);
    EXPECT_EQ(announced, std::vector<bool>{false});
    EXPECT_TRUE(MaskShown());
    EXPECT_TRUE(Screen::autorotateToLandscapeLeft());
    EXPECT_TRUE(Screen::autorotateToLandscapeRight());
    EXPECT_FALSE(Screen::autorotateToPortrait());
    EXPECT_FALSE(Screen::autorotateToPortraitUpsideDown());
    Step();
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    // The player turns the phone upright: the screen stays landscape; to the other side it follows.
    Screen::TurnDevice(ScreenOrientation::Portrait);
    Step();
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    Screen::TurnDevice(ScreenOrientation::LandscapeRight);
    Step();
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
}

// Each case gives a device size and the resolution expected from it. A device at least as large as
// the reference gets the reference itself, with no 0.9 factor; the smaller ones are scaled down in
// steps of a tenth and then by 0.9.
TEST_F(ScreenProcessorTest, SuitableScreenRoundsTheReferenceSizeHalfToEven) {
    struct Case {
        const char* name;
        bool vertical;
        int deviceWidth, deviceHeight;
        int width, height;
    };
    const Case cases[] = {
        {"large portrait phone", true, 1080, 2340, 720, 1280},
        {"small portrait phone: 0.75 rounds to 0.8", true, 540, 960, 518, 922},
        {"4:3 landscape tablet", false, 1024, 768, 737, 415},
        {"large landscape screen", false, 1920, 1080, 1280, 720},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::setOrientation(c.vertical ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft);
        Screen::SetDevice(c.deviceWidth, c.deviceHeight, 0);
        Build(false);
        int raised = 0;
        OrientationEvent entry;
        // The entry matches the orientation in force, so exactly one raise shows that the
        // conversion consulted the navigator once.
        entry.orientations = Screen::orientation();
        entry.orientationEvent.AddListener([&] { ++raised; });
        cuter->orientationEvents.push_back(entry);
        processor->ConvertSuitableScreen(c.vertical);
        EXPECT_EQ(Screen::width(), c.width);
        EXPECT_EQ(Screen::height(), c.height);
        EXPECT_FALSE(Screen::fullScreen());
        EXPECT_TRUE(MaskShown());
        EXPECT_EQ(raised, 1);
        EXPECT_TRUE(cuter->IsRotation());
    }
}

// The two halves fall on different sides: 0.75 goes up to 0.8 and 0.65 goes down to 0.6, because
// the even tenth wins.
TEST(ScreenProcessorRounding, ConvertAndRoundKeepsOneDecimalHalfToEven) {
    EXPECT_FLOAT_EQ(ScreenProcessor::ConvertAndRound(960, 1280), 0.8f);  // 0.75
    EXPECT_FLOAT_EQ(ScreenProcessor::ConvertAndRound(832, 1280), 0.6f);  // 0.65
    EXPECT_FLOAT_EQ(ScreenProcessor::ConvertAndRound(1024, 1280), 0.8f);
    EXPECT_FLOAT_EQ(ScreenProcessor::ConvertAndRound(700, 1000), 0.7f);
}

// The entries are searched in list order. Portrait matches neither condition, right equals the
// current orientation and ends the search, so left is not raised although it would match too.
TEST_F(ScreenProcessorTest, NavigatorRaisesTheFirstEventForLandscapeLeftOrTheCurrentOrientation) {
    Screen::setOrientation(ScreenOrientation::LandscapeRight);
    Build(false);
    std::vector<std::string> raised;
    auto add = [&](ScreenOrientation o, std::string name) {
        OrientationEvent e;
        e.orientations = o;
        e.orientationEvent.AddListener([&raised, name] { raised.push_back(name); });
        cuter->orientationEvents.push_back(e);
    };
    cuter->CheckOrientation(false);  // none: nothing
    EXPECT_TRUE(raised.empty());
    add(ScreenOrientation::Portrait, "portrait");
    add(ScreenOrientation::LandscapeRight, "right");
    add(ScreenOrientation::LandscapeLeft, "left");
    cuter->IsRotation(true);
    cuter->CheckOrientation(true);
    EXPECT_EQ(raised, std::vector<std::string>{"right"});
    EXPECT_FALSE(cuter->IsRotation());
}

}  // namespace
