/*
 * Runs the version label, platform checker and game platform components in small loaded scenes and
 * compares what they raise with expected texts. The application version, build code and platform
 * are set before the scene is loaded, and listeners are attached inside the LoadScene callback, so
 * that events raised while the scene starts are caught. Listeners append to local strings or
 * lists, which makes order and repeats count in the comparison as well as the values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/widgets/ApplicationVersion.h"
#include "foundation/widgets/BundleVersion.h"
#include "foundation/widgets/GamePlatformManager.h"
#include "foundation/widgets/PlatformChecker.h"
#include "platform/app/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

using platform::Application;
using platform::Ref;
using platform::SceneObject;

namespace {

class VersionInfoTest : public platform::testing::EngineFixture {
  protected:
    // The build code is a static that outlives the scene, so it goes back to "0"; otherwise a
    // later test in the same process would start with the code of the last case.
    void TearDown() override {
        CurrentBundleVersion::code = "0";
        EngineFixture::TearDown();
    }
};

TEST_F(VersionInfoTest, VersionLabelsDropAStorePrefixAndAddTheBuildNumber) {
    // With labels false the two Text references stay unset: the event must still be raised, and
    // both texts must stay empty.
    struct Case {
        const char* version;
        const char* buildCode;
        bool labels;
        const char* raised;
    };
    const Case cases[] = {
        {"2.3.1", "0", true, "2.3.1.0"},
        {"store_2.3.1", "0", true, "2.3.1.0"},
        {"a_b_2.3.1", "0", true, "b_2.3.1.0"},  // only up to the first "_"
        {"2.3.1", "12", false, "2.3.1.12"},
        {"2.3.1", "x1", true, "2.3.1.0"},  // a build code that is no number counts as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        Application::setVersion(c.version);
        // Set before LoadScene, because the component may read the version and the code as soon as
        // its scene runs.
        CurrentBundleVersion::code = c.buildCode;
        Ref<ApplicationVersion> version;
        Ref<platform::Text> plain, apk;
        std::vector<std::string> raised;
        LoadScene([&](platform::Scene& s) {
            version = s.CreateObject("Version")->AddComponent<ApplicationVersion>();
            plain = s.CreateObject("Plain")->AddComponent<platform::Text>();
            apk = s.CreateObject("Apk")->AddComponent<platform::Text>();
            if (c.labels) {
                version->VersionCode = plain.get();
                version->VersionCodeType = apk.get();
            }
            version->_OnVersion.AddListener([&raised](const std::string& v) { raised.push_back(v); });
        });
        Step();
        // Comparing with a list of one element makes a second raise fail the test, not only a
        // wrong text.
        EXPECT_EQ(raised, std::vector<std::string>{c.raised});
        EXPECT_EQ(plain->text(), c.labels ? std::string("Version : ") + c.raised : "");
        EXPECT_EQ(apk->text(), c.labels ? std::string("Version : ") + c.raised + ".apk" : "");
    }
}

// The first call is made before _url is set and must open the default address. The second shows
// that the address is read at the time of the call, and the list of opened addresses keeps both in
// call order.
TEST_F(VersionInfoTest, FeedBackOpensTheSetPage) {
    Ref<ApplicationVersion> version;
    LoadScene([&](platform::Scene& s) { version = s.CreateObject("Version")->AddComponent<ApplicationVersion>(); });
    Step();
    version->FeedBack();
    version->_url = "https://help.example/feedback?lang=en";
    version->FeedBack();
    EXPECT_EQ(Application::openedUrls(), (std::vector<std::string>{ApplicationVersion::kDefaultFeedBackUrl,
                                                                   "https://help.example/feedback?lang=en"}));
}

TEST_F(VersionInfoTest, PlatformCheckerRaisesTheEventOfThePlatformTheAppReports) {
    struct Case {
        platform::RuntimePlatform platform;
        const char* raised;
    };
    // The Linux player is the case without an event: its expected text is empty, so raising one of
    // the three events there fails.
    const Case cases[] = {{platform::RuntimePlatform::Android, "android"},
                          {platform::RuntimePlatform::IPhonePlayer, "ios"},
                          {platform::RuntimePlatform::WindowsPlayer, "windows"},
                          {platform::RuntimePlatform::LinuxPlayer, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raised);
        Application::setPlatform(c.platform);
        // The listeners append instead of assigning, so two events for one platform would give a
        // text such as "androidios" and not pass as the last one.
        std::string raised;
        LoadScene([&raised](platform::Scene& s) {
            auto* checker = s.CreateObject("Checker")->AddComponent<PlatformChecker>();
            checker->_OnAndroidPlatformEvent.AddListener([&raised] { raised += "android"; });
            checker->_OnIOSPlatformEvent.AddListener([&raised] { raised += "ios"; });
            checker->_OnWindowsPlatformEvent.AddListener([&raised] { raised += "windows"; });
        });
        Step();
        EXPECT_EQ(raised, c.raised);
    }
}

TEST_F(VersionInfoTest, GamePlatformManagerRaisesTheGamesNamesAndPicturesInOrder) {
    auto table = std::make_shared<GamePlatformParameter>();
    GamePlatformParameterInformation zero;
    zero.GameId = "0";
    zero.GameName = "Lucky Lamp";
    zero.MainGameBundleName = "lamp_main";
    zero.GameEnterImage = platform::Sprite::Create("lamp_enter", 8, 8);
    zero.LoadingIcon = platform::Sprite::Create("lamp_loading", 8, 8);
    zero.HeartTimeImage = platform::Sprite::Create("lamp_heart", 8, 8);
    zero.SmallIcon = platform::Sprite::Create("lamp_small", 8, 8);
    GamePlatformParameterInformation shadow = zero;  // a later entry with the same id is never taken
    shadow.GameName = "Shadow";
    table->_GamePlatformParameterInformation = {zero, shadow};

    Ref<GamePlatformManager> manager;
    std::vector<std::string> raised;
    LoadScene([&](platform::Scene& s) {
        manager = s.CreateObject("Games")->AddComponent<GamePlatformManager>();
        manager->_gamePlatformParameter = table;
        // Each listener writes its own tag before the value, so a value sent through the wrong
        // event or in the wrong order shows up in the comparison.
        auto text = [&raised](const char* what) {
            return [&raised, what](const std::string& v) { raised.push_back(std::string(what) + "=" + v); };
        };
        auto picture = [&raised](const char* what) {
            return [&raised, what](const std::shared_ptr<platform::Sprite>& v) {
                // A null picture is recorded as an empty name, so "loading=" means that the event
                // was raised without a picture, not that it was left out.
                raised.push_back(std::string(what) + "=" + (v ? v->name() : ""));
            };
        };
        manager->_OnGetGameName.AddListener(text("name"));
        manager->_OnGetBundleName.AddListener(text("bundle"));
        manager->_OnGetLoadingImage.AddListener(picture("loading"));
        manager->_OnGetGameEntranceImage.AddListener(picture("enter"));
        manager->_OnGetHeartTimeImage.AddListener(picture("heart"));
        manager->_OnGetSmallIcon.AddListener(picture("small"));
    });
    Step();

    const std::vector<std::string> lamp = {"name=Lucky Lamp",  "bundle=lamp_main", "loading=lamp_loading",
                                           "enter=lamp_enter", "heart=lamp_heart", "small=lamp_small"};
    // The expected result for a game that is not found: the six events still come, in the same
    // order, with empty values.
    const std::vector<std::string> empty = {"name=", "bundle=", "loading=", "enter=", "heart=", "small="};
    // The number 0 and the text "0" must lead to the same entry.
    manager->GetGameId(0);
    EXPECT_EQ(raised, lamp);
    raised.clear();
    manager->GetGameId("0");
    EXPECT_EQ(raised, lamp);
    // "00" would equal 0 as a number but is unknown here, which pins down that ids are compared as
    // text.
    for (const char* unknown : {"7", "00", ""}) {
        SCOPED_TRACE(unknown);
        raised.clear();
        manager->GetGameId(unknown);
        EXPECT_EQ(raised, empty);
    }
    raised.clear();
    // Without a table the lookup must behave as for an unknown id instead of failing.
    manager->_gamePlatformParameter = nullptr;
    manager->GetGameId(0);
    EXPECT_EQ(raised, empty);
}

}  // namespace
