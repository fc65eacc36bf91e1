#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>

#include "boot/RozirErazuAndroid.h"
#include "foundation/state/StateTestSupport.h"
#include "platform/app/Application.h"
#include "platform/app/Device.h"
#include "platform/app/Screen.h"
#include "platform/assets/AssetBundle.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneRegistry.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/Picture.h"
#include "platform/services/ScreenCapture.h"
#include "platform/services/ShareSheet.h"
#include "platform/store/Credentials.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/WallClock.h"
#include "platform/ui/Sprite.h"
#include "services/push/LocalPushProxy.h"

using platform::Json;

namespace {

// The base set-up runs before the state scene is loaded, so a test body starts with the services
// already in place.
class SystemProxyTest : public state_test::StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        LoadStateScene();
    }
};

}  // namespace

TEST_F(SystemProxyTest, TokensLiveInTheCredentialStoreOnly) {
    // The uid becomes the prefix of the storage keys: with "77" the service data is found under
    // "77Service" and the tokens under "77glixToken", "77glixGameToken" and "77refreshToken". It
    // is set before the values that are stored under it.
    Shared().UID("77");
    System()._GlixToken("account-token-123");
    System()._GlixGameToken("game-token-456");
    System()._RefreshToken("refresh-token-789");
    System().ExpireTime(400);
    System().IpAddr("10.0.0.1");

    NextScene();  // same run: everything comes back, the expiry too
    EXPECT_EQ(System()._GlixToken(), "account-token-123");
    EXPECT_EQ(System()._GlixGameToken(), "game-token-456");
    EXPECT_EQ(System()._RefreshToken(), "refresh-token-789");
    EXPECT_EQ(System().ExpireTime(), 400);
    EXPECT_EQ(System().IpAddr(), "10.0.0.1");

    Json stored = Json::parse(platform::PlayerPrefs::GetString("77Service"));
    // The token fields stay in the JSON but are written empty, while an ordinary value such as
    // ipAddr is written as it is.
    EXPECT_EQ(stored["glixToken"], "");
    EXPECT_EQ(stored["glixGameToken"], "");
    EXPECT_EQ(stored["refreshToken"], "");
    EXPECT_EQ(stored["ipAddr"], "10.0.0.1");
    EXPECT_EQ(platform::Credentials::GetString("77glixToken"), "account-token-123");
    EXPECT_EQ(platform::Credentials::GetString("77refreshToken"), "refresh-token-789");
    // All three test tokens contain "token-", so one search per line is enough to show that no
    // logged error or warning quotes one of them.
    for (const auto* lines : {&errors(), &warnings()}) {
        for (const auto& line : *lines) EXPECT_EQ(line.find("token-"), std::string::npos) << line;
    }

    // Deleting the service data keeps the device facts and the game token, and the deleted tokens leave
    // the credential store at the next save.
    System().FireBaseToken("push");
    System().CountryCode("TW");
    System().CountryCodeBackup("US");
    System().LanguageCode("es");
    System().WebSiteUrl("https://site");
    System().DeleteServiceData();
    EXPECT_EQ(System()._GlixToken(), "");
    EXPECT_EQ(System()._RefreshToken(), "");
    EXPECT_EQ(System().ExpireTime(), 0);
    EXPECT_EQ(System().CountryCode(), "");
    // The field is read directly because LanguageCode() writes a code back when none is stored,
    // which would hide the deletion.
    EXPECT_EQ(System()._Service.LanguageCode, "");
    EXPECT_EQ(System()._GlixGameToken(), "game-token-456");
    EXPECT_EQ(System().FireBaseToken(), "push");
    EXPECT_EQ(System().CountryCodeBackup(), "US");
    EXPECT_EQ(System().IpAddr(), "10.0.0.1");
    EXPECT_EQ(System().WebSiteUrl(), "https://site");
    // Pausing the app triggers the save. DeleteServiceData clears the values in memory, and this
    // save carries the deletion over to the credential store while the game token stays there.
    Pause(true);
    EXPECT_FALSE(platform::Credentials::HasKey("77glixToken"));
    EXPECT_FALSE(platform::Credentials::HasKey("77refreshToken"));
    EXPECT_EQ(platform::Credentials::GetString("77glixGameToken"), "game-token-456");
}

TEST_F(SystemProxyTest, LanguageFollowsTheStoredCodeThenTheDeviceThenTheCountry) {
    using L = VexloSystemLanguage;
    using D = platform::SystemLanguage;
    struct Case {
        const char* name;
        std::string storedCode, storedCountry;
        D device;
        L language;
        // A stored code is returned as it stands: "CN" keeps its capitals though it is matched as
        // Simplified Chinese, and "zz" is kept though the language falls back to English. An empty
        // one is filled from the language that was chosen.
        std::string code;  // what LanguageCode then reads and stores
    };
    // A stored code decides alone, even an unknown one: "zz" gives English although the device is
    // Spanish. Without a stored code the device language decides, and the country counts only when
    // that is Unknown: TW then gives Traditional Chinese, and XX matches nothing and ends at
    // English.
    const Case cases[] = {
        {"unknown device language, country TW", "", "TW", D::Unknown, L::ChineseTraditional, "tw"},
        {"unknown device language, no matching country", "", "XX", D::Unknown, L::English, "en"},
        {"device language", "", "TW", D::Spanish, L::Spanish, "es"},
        {"stored code wins", "es", "TW", D::English, L::Spanish, "es"},
        {"stored code in capitals", "CN", "", D::English, L::ChineseSimplified, "CN"},
        {"unknown stored code", "zz", "", D::Spanish, L::English, "zz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Device::setSystemLanguage(c.device);
        // Both fields are set anew for each case because LanguageCode() below stores its result.
        // Otherwise the "tw" left by the first case would act as a stored code in the second.
        System()._Service.LanguageCode = c.storedCode;
        System()._Service.CountryCode = c.storedCountry;
        // Language() is checked before LanguageCode(), so it works from the case's own stored code
        // and not from one that LanguageCode() has just written.
        EXPECT_EQ(System().Language(), c.language);
        EXPECT_EQ(System().LanguageCode(), c.code);
        EXPECT_EQ(System()._Service.LanguageCode, c.code);
    }
}

TEST_F(SystemProxyTest, CountryFallsBackToOtherOnADevice) {
    platform::Device::setLocaleCountry("");
    EXPECT_EQ(System().Country(), "Other");
    platform::Device::setLocaleCountry("TW");
    EXPECT_EQ(System().Country(), "TW");
    // The source reads "native" while no country code has been set and "reverse" once one has.
    EXPECT_EQ(System().CountryCodeFrom(), "native");
    System().CountryCode("TW");
    EXPECT_EQ(System().CountryCodeFrom(), "reverse");

    // In the editor the country follows the device language: the locale and the stored code are
    // both still TW here, yet Spanish gives "es".
    platform::Application::setPlatform(platform::RuntimePlatform::LinuxEditor);
    platform::Device::setSystemLanguage(platform::SystemLanguage::Spanish);
    EXPECT_EQ(System().Country(), "es");
}

TEST_F(SystemProxyTest, InitializeAnnouncesTheDeviceStateInOrder) {
    platform::WallClock::SetLocalOffset(platform::TimeSpan::FromHours(8));
    platform::Device::setSystemLanguage(platform::SystemLanguage::English);
    platform::Device::setLocaleCountry("TW");
    System()._Service.websiteUrl = "https://site";
    // The listeners write to this one log and are attached before Initialize, so their entries
    // show the order of the events across all five.
    state_test::EventLog log;
    state_test::Watch(System()._OnCountry, "Country", log);
    state_test::Watch(System()._OnWebsiteUrl, "Website", log);
    System()._OnLanguage.AddListener(
        [&](VexloSystemLanguage l) { log.push_back("Language=" + state_test::Text(static_cast<int>(l))); });
    System()._OnUtcOffset.AddListener(
        [&](platform::TimeSpan t) { log.push_back("Offset=" + state_test::Text(t.TotalHours())); });
    System()._OnLoad.AddListener([&] { log.push_back("Load"); });

    System().Initialize();
    // The whole log is compared, so a missing, repeated or swapped event fails the test. The eight
    // hours set on the clock arrive as "Offset=8", and _OnLoad comes last, when the other values
    // have been announced.
    EXPECT_EQ(log, (state_test::EventLog{"Language=10", "Country=TW", "Offset=8", "Website=https://site", "Load"}));
}

TEST_F(SystemProxyTest, StartWithdrawsTheStoredRemindersAndNotesTheScene) {
    // The list is stored before the next scene is built, so that the start of that scene finds ids
    // 3, 4 and 5 to withdraw.
    PlayerPrefsUtility::SaveData(PushIDList{{3, 4, 5}}, "PushIDList");
    auto* scene = NextScene([](platform::Scene& s) { s.CreateObject("Push")->AddComponent<LocalPushProxy>(); });
    Step();
    EXPECT_TRUE(LocalPushProxy::Instance()->_IdList.IDList.empty());
    EXPECT_EQ(System().GameId(), scene->name());

    // Id 7 makes a round trip: it is saved, cleared from memory and loaded again, so the final
    // match can only come from storage.
    LocalPushProxy::Instance()->_IdList.IDList = {7};
    System()._SaveLocalPushData();
    LocalPushProxy::Instance()->_IdList.IDList.clear();
    System()._LoadLocalPushData();
    EXPECT_EQ(LocalPushProxy::Instance()->_IdList.IDList, std::vector<int32_t>{7});
}

TEST_F(SystemProxyTest, StartCancelsEachStoredReminderWithTheNotificationServiceLastFirst) {
    auto& notifications = platform::services::LocalNotificationsStandIn::Current();
    for (int32_t id : {3, 4, 5}) notifications.ScheduleWithId({}, "default", id);
    notifications.ScheduleWithId({}, "default", 9);  // not in the stored list: stays
    PlayerPrefsUtility::SaveData(PushIDList{{3, 4, 5}}, "PushIDList");
    NextScene([](platform::Scene& s) { s.CreateObject("Push")->AddComponent<LocalPushProxy>(); });
    Step();
    std::vector<int32_t> cancelled;
    for (const auto& call : notifications.CallsOf("Cancel")) cancelled.push_back(call.args["id"].get<int32_t>());
    // The stored list 3, 4, 5 is withdrawn from its end, which gives the calls 5, 4, 3.
    EXPECT_EQ(cancelled, (std::vector<int32_t>{5, 4, 3}));
    ASSERT_EQ(notifications.scheduled().size(), 1u);
    EXPECT_EQ(notifications.scheduled()[0].id, 9);
}

TEST_F(SystemProxyTest, LowMemorySendsTheSceneAndTheMemoryInUseToTheCrashReporter) {
    Step();
    LowMemory();
    const auto& lines = platform::services::CrashReporterStandIn::Current().lines();
    ASSERT_EQ(lines.size(), 1u);
    std::string scene = platform::SceneManager::GetActiveScene()->name();
    // The amount must start with a digit from 1 to 9 and may hold group commas: "1,024 MB"
    // matches, "0 MB" does not.
    EXPECT_TRUE(std::regex_match(
        lines[0], std::regex("\\[Log\\] OnLowMemory Game_Scene = " + scene + " , SystemMemory = [1-9][0-9,]* MB")))
        << lines[0];
}

TEST_F(SystemProxyTest, LowMemoryIsLoggedOnlyWhileTheServiceLives) {
    Step();  // started: the handler is registered
    LowMemory();
    EXPECT_TRUE(LoggedError("[Log] OnLowMemory is call back !!"));

    // The message logged above would satisfy the later search, so the log is emptied first.
    ClearLog();
    platform::Object::Destroy(SystemProxy::Instance());
    // The destruction takes effect during this step; only then is the instance gone and the check
    // below meaningful.
    Step();
    ASSERT_FALSE(SystemProxy::IsExist());
    LowMemory();  // a handler left behind would reach the destroyed service
    EXPECT_FALSE(LoggedError("OnLowMemory"));
}

TEST_F(SystemProxyTest, LowMemoryReleasesTheAssetsNothingHolds) {
    Step();
    std::string error;
    auto bundle = platform::AssetBundle::Parse(R"({"name": "icons",
        "assets": [{"name": "coin", "kind": "sprite", "width": 8, "height": 8},
                   {"name": "gem", "kind": "sprite", "width": 4, "height": 4}]})",
                                               error);
    ASSERT_TRUE(bundle) << error;
    // The test holds the coin with a strong pointer and the gem with a weak one only, so after the
    // loads nothing outside the bundle keeps the gem alive.
    auto coin = bundle->LoadAsset<platform::Sprite>("coin");
    std::weak_ptr<platform::Sprite> gem = bundle->LoadAsset<platform::Sprite>("gem");
    // The gem outlives the temporary pointer that LoadAsset returned, so its later expiry is due
    // to the low-memory release.
    ASSERT_FALSE(gem.expired());

    LowMemory();
    EXPECT_TRUE(gem.expired());
    // Loading the coin again yields the same object, so an asset still in use is kept and not
    // replaced by a second copy.
    EXPECT_EQ(bundle->LoadAsset<platform::Sprite>("coin"), coin);

    // The memory warning message does the same.
    gem = bundle->LoadAsset<platform::Sprite>("gem");
    System().ReceiveMemoryWarning("");
    EXPECT_TRUE(gem.expired());
    EXPECT_TRUE(LoggedError("[Log] ReceiveMemoryWarning is call back !!"));
}

TEST_F(SystemProxyTest, ASecondScreenshotWaitsForTheFirstToEnd) {
    // Puts a dummy file where the picture goes. Screenshot() deletes an old file as soon as it
    // starts, so whether the dummy is still there tells if the call was accepted.
    auto touch = [&] { std::ofstream(System()._ScreenshotPath()) << "old"; };
    EXPECT_EQ(System()._ScreenshotPath(), dataPath() + "/Screenshot.png");
    touch();
    System().Screenshot();
    EXPECT_TRUE(System().ScreenSharing);
    EXPECT_FALSE(std::filesystem::exists(System()._ScreenshotPath()));

    touch();
    System().Screenshot();  // under way: nothing
    EXPECT_TRUE(std::filesystem::exists(System()._ScreenshotPath()));

    // Ending the share clears the busy state, and the next call deletes the dummy file again.
    System().EndScreenAndShare();
    System().Screenshot();
    EXPECT_FALSE(std::filesystem::exists(System()._ScreenshotPath()));
}

TEST_F(SystemProxyTest, AScreenshotWritesTheDrawnFrameAsPngOnceTheFrameEnds) {
    platform::Screen::SetDevice(4, 2, 160);
    System().Screenshot();
    // The frame is filled after the request, so finding this colour in the file proves that the
    // capture waits for the end of the frame.
    platform::ScreenCapture::frame().Fill({10, 20, 30, 255});  // what this frame draws
    EXPECT_FALSE(std::filesystem::exists(System()._ScreenshotPath()));
    Step();
    std::ifstream in(System()._ScreenshotPath(), std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto picture = platform::Picture::Decode(bytes);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 4);
    EXPECT_EQ(picture->height(), 2);
    // In a picture of 4 by 2 pixels, (3, 1) is the last column and row, so the fill is checked at
    // the far corner.
    EXPECT_EQ(picture->GetPixel(3, 1), (platform::Color32{10, 20, 30, 255}));
    EXPECT_EQ(platform::ScreenCapture::captureCount(), 1);
}

TEST_F(SystemProxyTest, RestartGoesBackToBootAndSharingHandsTheTextOn) {
    // The first argument travels as the subject and the second as the text; a text share carries
    // no picture.
    System().ShareText("Join me", "https://link");
    const auto& shared = platform::services::ShareSheetStandIn::Current().requests();
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].subject, "Join me");
    EXPECT_EQ(shared[0].text, "https://link");
    EXPECT_EQ(shared[0].type, "text/plain");
    EXPECT_EQ(shared[0].picture, nullptr);

    // RestartGame loads the scene by its name "Boot", so a builder for that name must be
    // registered before the call.
    platform::SceneRegistry::Register("Boot", [](platform::Scene& s) { s.CreateObject("Starter"); });
    System().RestartGame();
    Step();
    ASSERT_NE(platform::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Boot");
    // A count of one shows that Boot replaced the running scene and was not added beside it.
    EXPECT_EQ(platform::SceneManager::sceneCount(), 1);
}
