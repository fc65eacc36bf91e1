// The first log-in panels and the settings menu against the stand-in: a new guest picks a name and agrees
// to the terms on the way to the lobby; an own account is registered, logged into and recovered; a
// Facebook binding is credited once; signing out returns to the log-in choice and deleting the account
// restarts at the boot scene.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ClientEngine.h"
#include "DevServer.h"
#include "IntegrationSupport.h"
#include "boot/AccountBind.h"
#include "boot/CheckCountryCode.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "lobby/GuideFingerProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/app/Device.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/testing/PointerHarness.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "scenes/AccountPanelsScene.h"
#include "scenes/BootScene.h"

namespace {

using glix::integration::Control;
using glix::integration::DevServer;
using platform::Json;

const std::string kAccountPanelsBoot = "BootCanvas/";
const std::string kAccountPanelsMenu = "LobbyCanvas/FeatureMainUI/";

class AccountPanelsTest : public ::testing::Test {
  protected:
    // The first-log-in switch and the log-in paths are the whole stand-in's: these tests take turns.
    glix::integration::OwnServer serverState_;

    void SetUp() override {
        ASSERT_TRUE(server().ok()) << server().error;
        engine_ = glix::integration::StartClientEngine();
        // A device of its own: its guests are new players, and deleting one leaves the guest that the
        // other tests share with this machine's device alone.
        platform::Device::setDeviceUniqueIdentifier(glix::integration::OwnTestPath("device-"));
    }
    void TearDown() override {
        Control("POST", "/__control/firstLogin", Json{{"agree", false}, {"nickname", false}});
        glix::integration::StopClientEngine(engine_);
    }

    static const DevServer& server() { return DevServer::Get(); }
    static std::string ActiveScene() { return glix::integration::ActiveSceneName(); }
    bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(30)) {
        return glix::integration::StepUntil([this] { engine_->Step(); }, done, limit);
    }
    // Whether the object at the path is shown.
    static bool Shown(const std::string& path) { return platform::SceneObject::Find(path) != nullptr; }
    bool WaitShown(const std::string& path) {
        return StepUntil([&] { return Shown(path) || ActiveScene() == "ExitRoom"; }) && Shown(path);
    }
    bool WaitScene(const std::string& scene) {
        return StepUntil([&] { return ActiveScene() == scene || ActiveScene() == "ExitRoom"; }) &&
               ActiveScene() == scene;
    }
    // Taps a shown button as the play scripts do.
    bool Tap(const std::string& path) {
        platform::SceneObject* o = platform::SceneObject::Find(path);
        auto* button = o ? o->GetComponent<platform::Button>() : nullptr;
        if (!button) return false;
        button->onClick().Invoke();
        engine_->Step();
        return true;
    }
    bool Type(const std::string& path, const std::string& text) {
        platform::SceneObject* o = platform::SceneObject::Find(path);
        auto* field = o ? o->GetComponent<platform::InputField>() : nullptr;
        if (!field) return false;
        field->setText(text);
        return true;
    }
    // Loads the boot scene, as the app starting again.
    bool LoadBoot() {
        engine_->LoadScene("Boot");
        auto* country = engine_->FindComponent<CheckCountryCode>(scenes::kBootDriver);
        if (!country) return false;
        country->countrycodeUrl = server().Url("/outside/geolocation/");
        return true;
    }
    // Loads the boot scene of a device and waits for the log-in choice.
    bool BootToChoice() { return LoadBoot() && WaitShown(kAccountPanelsBoot + "LoginPanel/GuestButton"); }
    // The path of what a finger on the middle of the object at `hidden` lands on ("" for nothing): an open
    // dialog's backdrop keeps the taps from what it hides.
    static std::string TapTaker(const std::string& hidden) {
        platform::SceneObject* object = platform::SceneObject::Find(hidden);
        auto at = object ? platform::testing::PointerHarness::ScreenPositionOf(*object) : std::nullopt;
        platform::SceneObject* hit = at ? platform::testing::PointerHarness::ObjectAt(*at) : nullptr;
        std::string path;
        for (platform::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
            path = t->sceneObject()->name() + (path.empty() ? "" : "/" + path);
        return path;
    }
    static Json Panels(const std::string& uid) { return Control("GET", "/__control/accountPanels?uid=" + uid); }
    static std::string Uid() { return PlayerProxy::Instance()->Id(); }

    std::unique_ptr<platform::testing::TestEngine> engine_;
};

TEST_F(AccountPanelsTest, ANewGuestPicksANameAndAgreesToTheTermsThenBindsFacebookOnceSignsOutAndDeletes) {
    Control("POST", "/__control/firstLogin", Json{{"agree", true}, {"nickname", true}});
    ASSERT_TRUE(BootToChoice()) << RpcRequester::_SaveData.errorMsg;
    ASSERT_TRUE(Tap(kAccountPanelsBoot + "LoginPanel/GuestButton"));

    // The first nickname: the proposed name is the lobby log-in's; the player's own goes to the server.
    ASSERT_TRUE(WaitShown(kAccountPanelsBoot + "FirstLogin/ConfirmButton")) << RpcRequester::_SaveData.errorMsg;
    ASSERT_TRUE(Type(kAccountPanelsBoot + "FirstLogin/NickName", "Lucky Ann"));
    ASSERT_TRUE(Tap(kAccountPanelsBoot + "FirstLogin/ConfirmButton"));
    // The terms: the boot goes on only once the agreement has reached the server.
    ASSERT_TRUE(WaitShown(kAccountPanelsBoot + "RulePrivacyPolicy/AgreeButton"));
    EXPECT_EQ(ActiveScene(), "Boot");
    auto* url = engine_->FindComponent<platform::Text>(kAccountPanelsBoot + "RulePrivacyPolicy/Url");
    ASSERT_NE(url, nullptr);
    EXPECT_EQ(url->text(), "https://example.com/terms");
    ASSERT_TRUE(Tap(kAccountPanelsBoot + "RulePrivacyPolicy/AgreeButton"));
    ASSERT_TRUE(WaitScene("Lobby")) << RpcRequester::_SaveData.errorMsg;
    const std::string uid = Uid();
    Json panels = Panels(uid);
    EXPECT_TRUE(panels["agreed"].get<bool>());
    EXPECT_EQ(panels["nickname"], "Lucky Ann");
    EXPECT_EQ(PlayerProxy::Instance()->Name(), "Lucky Ann");

    // The Facebook binding credits its gold once: a second binding is refused and adds nothing.
    ASSERT_TRUE(Tap("LobbyCanvas/SettingButton"));
    ASSERT_TRUE(WaitShown(kAccountPanelsMenu + "Setting/Facebook"));
    const int64_t serverGold = panels["gold"].get<int64_t>();
    const double gold = PlayerProxy::Instance()->Gold();
    PlayerProxy::Instance()->GetTelStatus("unverified");
    ASSERT_TRUE(Tap(kAccountPanelsMenu + "Setting/Facebook"));
    ASSERT_TRUE(StepUntil([] { return PlayerProxy::Instance()->getIsFacebookConnected(); }));
    EXPECT_EQ(Panels(uid)["gold"].get<int64_t>(), serverGold + 50000);
    // the lobby's guide takes the link at once: an unverified phone with a Facebook link
    EXPECT_EQ(GuideFingerProxy::Instance()->_GuideFingerData._GetTelAndFBLinkData.InGetTelAndFBLinkStatus, 1);
    // and its binding prompt beside the settings asks for what is left: the phone
    ASSERT_TRUE(WaitShown("LobbyCanvas/GuideBindingPrompt"));
    EXPECT_EQ(engine_->FindComponent<platform::Text>("LobbyCanvas/GuideBindingPrompt")->text(),
              "Verify your phone");
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), gold + 50000);
    auto* bind = engine_->FindComponent<AccountBind>(kAccountPanelsMenu + "AccountBind");
    ASSERT_NE(bind, nullptr);
    bind->BindFaceBook();
    ASSERT_TRUE(StepUntil([bind] { return !bind->IsBinding(); }));
    EXPECT_EQ(Panels(uid)["gold"].get<int64_t>(), serverGold + 50000);
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), gold + 50000);
    EXPECT_EQ(Panels(uid)["binds"], Json::array({"fb"}));

    // LINE binds with the token of a LINE sign-in; the stand-in refuses any other.
    ASSERT_TRUE(Tap(kAccountPanelsMenu + "Setting/Line"));
    ASSERT_TRUE(StepUntil([] { return PlayerProxy::Instance()->GetIsLineConnected(); }));
    EXPECT_EQ(Panels(uid)["binds"], Json::array({"fb", "line"}));

    // Signing out returns to the log-in choice.
    ASSERT_TRUE(Tap(kAccountPanelsMenu + "Setting/SignOut"));
    // the confirmation hides the menu and takes the taps on it until it is answered (its tabs: the binding's
    // notice, left open, stands over the page's middle)
    engine_->Step();
    for (const char* hidden : {"Frame/SettingTab", "Frame/CloseButton"})
        EXPECT_EQ(TapTaker(kAccountPanelsMenu + hidden), kAccountPanelsMenu + "SignOutConfirm/WindowBackdrop");
    ASSERT_TRUE(Tap(kAccountPanelsMenu + "SignOutConfirm/OkButton"));
    ASSERT_TRUE(WaitScene("Boot"));
    ASSERT_TRUE(WaitShown(kAccountPanelsBoot + "LoginPanel/GuestButton"));
    EXPECT_FALSE(PlayerProxy::Instance()->AlreadyLogin());

    // The same device's guest again (no more panels: both were answered), then the deletion, which
    // restarts at the boot scene; the next guest log-in is a new player.
    ASSERT_TRUE(Tap(kAccountPanelsBoot + "LoginPanel/GuestButton"));
    ASSERT_TRUE(WaitScene("Lobby")) << RpcRequester::_SaveData.errorMsg;
    EXPECT_EQ(Uid(), uid);
    ASSERT_TRUE(Tap("LobbyCanvas/SettingButton"));
    ASSERT_TRUE(WaitShown(kAccountPanelsMenu + "Setting/DeleteAccount"));
    ASSERT_TRUE(Tap(kAccountPanelsMenu + "Setting/DeleteAccount"));
    ASSERT_TRUE(WaitShown(kAccountPanelsMenu + "DeletePanel/DeleteButton"));
    // the panel counts its ten seconds down before the delete button takes a tap
    auto* del = engine_->FindComponent<platform::Button>(kAccountPanelsMenu + "DeletePanel/DeleteButton");
    auto* left = engine_->FindComponent<platform::Text>(kAccountPanelsMenu + "DeletePanel/CountDown");
    ASSERT_TRUE(del && left);
    EXPECT_FALSE(del->IsInteractable());
    EXPECT_EQ(left->text(), "00:10");
    // nor does a tap reach the page under the panel meanwhile
    EXPECT_EQ(TapTaker(kAccountPanelsMenu + "Setting/SignOut"), kAccountPanelsMenu + "DeletePanel/WindowBackdrop");
    ASSERT_TRUE(StepUntil([&] { return del->IsInteractable(); }));
    EXPECT_EQ(left->text(), "00:00");
    ASSERT_TRUE(Tap(kAccountPanelsMenu + "DeletePanel/DeleteButton"));
    ASSERT_TRUE(WaitScene("Boot"));
    EXPECT_TRUE(Panels(uid)["deleted"].get<bool>());
    // (With the panels switched off, the new player goes straight to the lobby.)
    Control("POST", "/__control/firstLogin", Json{{"agree", false}, {"nickname", false}});
    ASSERT_TRUE(WaitShown(kAccountPanelsBoot + "LoginPanel/GuestButton"));
    ASSERT_TRUE(Tap(kAccountPanelsBoot + "LoginPanel/GuestButton"));
    ASSERT_TRUE(WaitScene("Lobby")) << RpcRequester::_SaveData.errorMsg;
    EXPECT_NE(Uid(), uid);
}

TEST_F(AccountPanelsTest, AnOwnAccountIsRegisteredLoggedIntoAndRecovered) {
    const std::string name =
        "own" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count() % 100000);
    ASSERT_TRUE(BootToChoice()) << RpcRequester::_SaveData.errorMsg;
    ASSERT_TRUE(Tap(kAccountPanelsBoot + "LoginPanel/" + scenes::kBootAccountButton));
    ASSERT_TRUE(WaitShown(kAccountPanelsBoot + "LoginAccount/RegisterButton"));
    ASSERT_TRUE(Tap(kAccountPanelsBoot + "LoginAccount/RegisterButton"));
    // The captcha arrives; its code is the stand-in's.
    auto* captcha = engine_->FindComponent<platform::Text>(kAccountPanelsBoot + "RegisterAccount/CaptchaUrl");
    ASSERT_NE(captcha, nullptr);
    ASSERT_TRUE(StepUntil([captcha] { return !captcha->text().empty(); }));
    const std::string token = PlayerProxy::Instance()->Code();
    const std::string code = Panels("")["captcha"][token].get<std::string>();
    const std::string form = kAccountPanelsBoot + "RegisterAccount/";
    ASSERT_TRUE(Type(form + "Account", name));
    ASSERT_TRUE(Type(form + "Password", "secret-1"));
    ASSERT_TRUE(Type(form + "Confirm", "secret-1"));
    ASSERT_TRUE(Type(form + "Captcha", code));
    ASSERT_TRUE(Tap(form + "CreateButton"));
    // The registration's terms: agreeing creates the account, which then logs in.
    ASSERT_TRUE(WaitShown(kAccountPanelsBoot + "RulePrivacyPolicy/AgreeButton"));
    ASSERT_TRUE(Tap(kAccountPanelsBoot + "RulePrivacyPolicy/AgreeButton"));
    ASSERT_TRUE(WaitScene("Lobby")) << RpcRequester::_SaveData.errorMsg;
    const std::string uid = Uid();
    EXPECT_EQ(SharedInformationProxy::Instance()->LoginType(), "glix");
    EXPECT_EQ(PlayerProxy::Instance()->AccountName(), name);

    // The app started again logs the same account in without asking.
    ASSERT_TRUE(LoadBoot());
    ASSERT_TRUE(WaitScene("Lobby")) << RpcRequester::_SaveData.errorMsg;
    EXPECT_EQ(Uid(), uid);
    EXPECT_EQ(PlayerProxy::Instance()->AccountName(), name);

    // Signed out, the account logs in again by its name and password.
    ASSERT_TRUE(Tap("LobbyCanvas/SettingButton"));
    ASSERT_TRUE(WaitShown(kAccountPanelsMenu + "Setting/SignOut"));
    ASSERT_TRUE(Tap(kAccountPanelsMenu + "Setting/SignOut"));
    ASSERT_TRUE(Tap(kAccountPanelsMenu + "SignOutConfirm/OkButton"));
    ASSERT_TRUE(WaitScene("Boot"));
    ASSERT_TRUE(WaitShown(kAccountPanelsBoot + "LoginPanel/GuestButton"));
    ASSERT_TRUE(Tap(kAccountPanelsBoot + "LoginPanel/" + scenes::kBootAccountButton));
    ASSERT_TRUE(WaitShown(kAccountPanelsBoot + "LoginAccount/LoginButton"));

    // First the recovery: one leading zero of the typed number goes, the dialling code comes first.
    ASSERT_TRUE(Tap(kAccountPanelsBoot + "LoginAccount/ForgetButton"));
    ASSERT_TRUE(WaitShown(kAccountPanelsBoot + "ForgetPassword/SendButton"));
    platform::SceneObject* list = platform::SceneObject::Find(kAccountPanelsBoot + "ForgetPassword/CountryList");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->transform()->childCount(), 5);  // one row per country of the table
    {
        std::vector<std::string> rows;
        for (int i = 0; i < list->transform()->childCount(); ++i) {
            auto* label = list->transform()->GetChild(i)->sceneObject()->GetComponentInChildren<platform::Text>(true);
            rows.push_back(label ? label->text() : "(none)");
        }
        EXPECT_EQ(rows.front(), "Taiwan +886");
        EXPECT_EQ(rows.at(3), "United States +1");
    }
    ASSERT_TRUE(Type(kAccountPanelsBoot + "ForgetPassword/PhoneInput", "0912345678"));
    const size_t asked = Panels("")["forgot"].size();
    ASSERT_TRUE(Tap(kAccountPanelsBoot + "ForgetPassword/SendButton"));
    ASSERT_TRUE(StepUntil([asked] { return Panels("")["forgot"].size() > asked; }));
    EXPECT_EQ(Panels("")["forgot"].back(), (Json{{"type", "account"}, {"tel", "+886912345678"}}));
    ASSERT_TRUE(Tap(kAccountPanelsBoot + "ForgetPassword/BackButton"));

    ASSERT_TRUE(WaitShown(kAccountPanelsBoot + "LoginAccount/Account"));
    ASSERT_TRUE(Type(kAccountPanelsBoot + "LoginAccount/Account", name));
    ASSERT_TRUE(Type(kAccountPanelsBoot + "LoginAccount/Password", "secret-1"));
    ASSERT_TRUE(Tap(kAccountPanelsBoot + "LoginAccount/LoginButton"));
    ASSERT_TRUE(WaitScene("Lobby")) << RpcRequester::_SaveData.errorMsg;
    EXPECT_EQ(Uid(), uid);
}

}  // namespace
