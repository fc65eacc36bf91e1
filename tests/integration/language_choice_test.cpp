// The language choice and the older bundle pipeline against the stand-in: a guest switches the lobby to
// Spanish through the settings menu (the client restarts at the boot scene and comes back with the
// Spanish captions) and back; the lobby's banner scene comes in a bundle with dependencies whose sizes
// the bundle server's HEAD answers give, and a second load finds every bundle in the device cache; a
// slot title's loading screens get the title's picture table of the player's language and a saying, and
// the lobby's loading screen shows a tip in the new language.
#include <gtest/gtest.h>

#include <string>

#include "LobbyClientTest.h"
#include "content/AssetBundleManifestLoader.h"
#include "content/AssetBundleSizeControl.h"
#include "content/AssetBundleUrl.h"
#include "content/I18n.h"
#include "content/ScenesAttachProxy.h"
#include "content/ShortCuter.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/assets/AssetBundleManifest.h"
#include "platform/assets/BundleCache.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoPlayer.h"
#include "scenes/LanguageScenes.h"
#include "scenes/SampleMainGameScene.h"

namespace {

using glix::integration::Control;
using platform::Json;

const std::string kLanguageMenu = "LobbyCanvas/FeatureMainUI/";
const std::string kLanguagePanel = "LobbyCanvas/SelectLanguagePanel/LayoutRoot/";
const std::string kLanguageBundles = "/Android1.0.0/assetbundles/";

class LanguageChoiceTest : public glix::integration::LobbyClientTest {
  protected:
    std::string Caption(const std::string& path) {
        platform::SceneObject* o = engine_->Find(path);
        platform::Text* t = o ? o->GetComponentInChildren<platform::Text>(true) : nullptr;
        return t ? t->text() : "<none>";
    }
    bool Shown(const std::string& path) {
        platform::SceneObject* o = engine_->Find(path);
        return o && o->activeInHierarchy();
    }
    // From the lobby: the menu, its language button, then the button of `code` once the list is there.
    void SwitchTo(const std::string& code, const std::string& lit) {
        ASSERT_TRUE(Tap("LobbyCanvas/SettingButton"));
        ASSERT_TRUE(StepUntil([&] { return Shown(kLanguageMenu + "Setting/LanguageButton"); }));
        ASSERT_TRUE(Tap(kLanguageMenu + "Setting/LanguageButton"));
        ASSERT_TRUE(StepUntil([&] { return Shown(kLanguagePanel + code); }));
        EXPECT_TRUE(Shown(kLanguagePanel + lit + "/Lit"));
        EXPECT_FALSE(Shown(kLanguagePanel + code + "/Lit"));
        ASSERT_TRUE(Tap(kLanguagePanel + code));
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Boot"; }));
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby" || ActiveScene() == "ExitRoom"; }));
        ASSERT_EQ(ActiveScene(), "Lobby");
    }
    // Opens the menu and its sign-out confirmation, whose captions the text table gives once shown.
    void OpenMenuAndSignOutConfirm() {
        ASSERT_TRUE(Tap("LobbyCanvas/SettingButton"));
        ASSERT_TRUE(StepUntil([&] { return Caption(kLanguageMenu + "Frame/CloseButton") != "Close"; }));
        ASSERT_TRUE(Tap(kLanguageMenu + "Setting/SignOut"));
        ASSERT_TRUE(StepUntil([&] { return Caption(kLanguageMenu + "SignOutConfirm/OkButton") != "Sign out"; }));
    }
    void CloseSignOutConfirmAndMenu() {
        ASSERT_TRUE(Tap(kLanguageMenu + "SignOutConfirm/CancelButton"));
        ASSERT_TRUE(Tap(kLanguageMenu + "Frame/CloseButton"));
    }
};

TEST_F(LanguageChoiceTest, SwitchRestartsIntoSpanishAndBack) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(OpenMenuAndSignOutConfirm());
    EXPECT_EQ(Caption(kLanguageMenu + "Frame/CloseButton"), "OK");
    EXPECT_EQ(Caption(kLanguageMenu + "SignOutConfirm/OkButton"), "Confirm");
    ASSERT_TRUE(Tap(kLanguageMenu + "SignOutConfirm/CancelButton"));

    // The older panel's push switch tells the server at once.
    ASSERT_TRUE(StepUntil([&] { return Shown(kLanguageMenu + "Setting/Notification"); }));
    EXPECT_EQ(Caption(kLanguageMenu + "Setting/Notification"), "Notifications: on");
    ASSERT_TRUE(Tap(kLanguageMenu + "Setting/Notification"));
    EXPECT_EQ(Caption(kLanguageMenu + "Setting/Notification"), "Notifications: off");
    ASSERT_TRUE(StepUntil([&] { return !http_->Of("/setting.switchNotification").empty(); }));
    EXPECT_EQ(http_->Of("/setting.switchNotification")[0].body, (Json{{"isPush", "0"}}));
    EXPECT_EQ(PlayerProxy::Instance()->isPush(), 0);
    ASSERT_TRUE(Tap(kLanguageMenu + "Frame/CloseButton"));

    ASSERT_NO_FATAL_FAILURE(SwitchTo("es", "en"));
    EXPECT_EQ(Mgl::I18n::GetLocale(), "es");
    // The loading screen that brought the lobby back showed a tip of the new language.
    EXPECT_EQ(Caption("LoadingCanvas/NormalLoading/LoadingTip").rfind("Consejo: ", 0), 0u);
    ASSERT_NO_FATAL_FAILURE(OpenMenuAndSignOutConfirm());
    EXPECT_EQ(Caption(kLanguageMenu + "Frame/CloseButton"), "Aceptar");
    EXPECT_EQ(Caption(kLanguageMenu + "SignOutConfirm/OkButton"), "Confirmar");
    EXPECT_EQ(Caption(kLanguageMenu + "SignOutConfirm/CancelButton"), "Cancelar");
    EXPECT_EQ(Caption(kLanguageMenu + "Setting/Language"), "Español");
    ASSERT_NO_FATAL_FAILURE(CloseSignOutConfirmAndMenu());

    ASSERT_NO_FATAL_FAILURE(SwitchTo("en", "es"));
    ASSERT_NO_FATAL_FAILURE(OpenMenuAndSignOutConfirm());
    EXPECT_EQ(Caption(kLanguageMenu + "Frame/CloseButton"), "OK");
}

TEST_F(LanguageChoiceTest, BannerBundleWithDependenciesIsSizedByHeadAndThenFoundInTheCache) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ScenesAttachProxy* attach = ScenesAttachProxy::Instance();
    ASSERT_TRUE(attach);
    attach->ScenesAttach(scenes::kLobbyBannerBundle);
    ASSERT_TRUE(StepUntil([] { return platform::SceneManager::GetSceneByName(scenes::kLobbyBannerScene) != nullptr; }));
    ASSERT_TRUE(StepUntil([&] { return Caption("LobbyBannerCanvas/Title") == "Play in your language"; }));
    // Its parts come by address: the picture of the player's language, the badge's template, the intro,
    // which hides when it has played.
    ASSERT_TRUE(StepUntil([&] {
        auto* image = engine_->FindComponent<platform::Image>("LobbyBannerCanvas/Picture");
        return image && image->sprite();
    }));
    EXPECT_EQ(engine_->FindComponent<platform::Image>("LobbyBannerCanvas/Picture")->sprite()->name(),
              "lobbybanner_en-US");
    ASSERT_TRUE(StepUntil([&] { return engine_->Find("LobbyBannerCanvas/Badge/LobbyBannerBadge(Clone)") != nullptr; }));
    // The frame by its address, the corner from the sprite table of the banner's English bundle.
    for (const auto& [path, sprite] :
         {std::pair<std::string, std::string>{"LobbyBannerCanvas/Frame", "lobbybanner_frame"},
          {"LobbyBannerCanvas/Corner", "BannerCorner_en"}}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(StepUntil([&] {
            auto* image = engine_->FindComponent<platform::Image>(path);
            return image && image->sprite();
        }));
        EXPECT_EQ(engine_->FindComponent<platform::Image>(path)->sprite()->name(), sprite);
    }
    ASSERT_TRUE(StepUntil([&] {
        auto* video = engine_->FindComponent<platform::VideoPlayer>("LobbyBannerCanvas/Intro");
        return video && video->isPlaying();
    }));
    ASSERT_TRUE(StepUntil([&] { return !Shown("LobbyBannerCanvas/Intro"); }));

    // Each bundle once by HEAD for its size and once for its bytes, the English variant of the language
    // bundle; the sizes are the files' own.
    for (const char* name : {"banner_common", "multilanguageload_banner.en", "lobby_banner"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(http_->Of(kLanguageBundles + name).size(), 2u);
        std::optional<int64_t> size = AssetBundleSizeControl::Instance()->KnownSize(name);
        ASSERT_TRUE(size);
        EXPECT_GT(*size, 0);
        EXPECT_TRUE(
            platform::Caching::IsVersionCached(name, AssetBundleManifestLoader::_Manifest->GetAssetBundleHash(name)));
    }
    EXPECT_TRUE(http_->Of(kLanguageBundles + "multilanguageload_banner.es").empty());
    EXPECT_EQ(http_->Of(kLanguageBundles + scenes::kOldBundleManifest).size(), 1u);

    // Again: the manifest is held and every bundle comes from the cache.
    platform::SceneManager::UnloadSceneAsync(std::string(scenes::kLobbyBannerScene));
    ASSERT_TRUE(StepUntil([] { return platform::SceneManager::GetSceneByName(scenes::kLobbyBannerScene) == nullptr; }));
    attach->ScenesAttach(scenes::kLobbyBannerBundle);
    ASSERT_TRUE(StepUntil([] { return platform::SceneManager::GetSceneByName(scenes::kLobbyBannerScene) != nullptr; }));
    EXPECT_EQ(http_->Of(kLanguageBundles + "lobby_banner").size(), 2u);
    EXPECT_EQ(http_->Of(kLanguageBundles + scenes::kOldBundleManifest).size(), 1u);
}

TEST_F(LanguageChoiceTest, SlotTitleLoadsThePictureTableOfTheLanguage) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", std::string(scenes::kSampleMainGame)));
    ASSERT_TRUE(StepUntil([] { return ShortCuter::IsExist() && ShortCuter::Instance()->_SpriteParameter != nullptr; }));
    auto picture = ShortCuter::Instance()->_SpriteParameter->GetGameFreeGameInfoSprite(0);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->name(), "9001_FreeInfo0_en-US");
    // The game's loading screen showed one of the sayings.
    const std::string saying = Caption("LoadingCanvas/GameLoading/LoadRandText");
    EXPECT_TRUE(saying == "Fortune favours the bold." || saying == "Every spin is a new chance." ||
                saying == "Luck is on its way.")
        << saying;
}

#ifdef GLIX_TESTER_TOOLS
// The tester's chooser on the boot screen: a typed API base that would carry the tokens unencrypted is
// refused; a loopback one is taken and the guest logs in through it; the bundle source follows the choice.
TEST_F(LanguageChoiceTest, TesterChooserTakesOnlyASafeApiBase) {
    engine_->LoadScene("Boot");
    engine_->FindComponent<CheckCountryCode>(scenes::kBootDriver)->countrycodeUrl =
        glix::integration::DevServer::Get().Url("/outside/geolocation/");
    const std::string guest = std::string("BootCanvas/") + scenes::kBootLoginPanel + "/" + scenes::kBootGuestButton;
    ASSERT_TRUE(StepUntil([&] { return Shown(guest); }));
    const std::string gateBase = SharedInformationProxy::Instance()->SpecificUri();
    ASSERT_TRUE(Tap("BootCanvas/TesterServerButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("BootCanvas/BootChooseServerPanel/Frame/ItemRoot/prod"); }));
    EXPECT_EQ(Caption("BootCanvas/BootChooseServerPanel/Frame/ItemRoot/prod"), "Production");

    auto type = [&](const std::string& text) {
        engine_->FindComponent<platform::InputField>("BootCanvas/BootChooseServerPanel/Frame/ApiBase")->setText(text);
        return Tap("BootCanvas/BootChooseServerPanel/Frame/UseApiBase");
    };
    ASSERT_TRUE(type("http://api.example.com"));
    ASSERT_TRUE(StepUntil([&] { return Shown(kAlertOkButton); }));
    EXPECT_EQ(SharedInformationProxy::Instance()->SpecificUri(), gateBase);
    ASSERT_TRUE(Tap(kAlertOkButton));
    const std::string loopback = glix::integration::DevServer::Get().Url("");
    ASSERT_TRUE(type(loopback));
    EXPECT_EQ(SharedInformationProxy::Instance()->SpecificUri(), loopback);
    EXPECT_FALSE(Shown("BootCanvas/BootChooseServerPanel/Frame"));

    ASSERT_TRUE(Tap("BootCanvas/TesterBundleButton"));
    EXPECT_EQ(AssetBundleUrl::Bundle, "rd");
    ASSERT_TRUE(Tap("BootCanvas/BootChooseBundlePanel/prod"));
    EXPECT_EQ(AssetBundleUrl::Bundle, "prod");
    EXPECT_FALSE(Shown("BootCanvas/BootChooseBundlePanel"));

    ASSERT_TRUE(Tap(guest));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby" || ActiveScene() == "ExitRoom"; }));
    EXPECT_EQ(ActiveScene(), "Lobby");
}
#endif

}  // namespace
