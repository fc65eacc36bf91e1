/*
 * Builds the account panels of the boot scene and wires them to the boot driver, the account
 * checker and the player state. BuildBootAccountPanels makes the row pool, then the terms and
 * nickname panels, then the own-account forms, which need the policy component and the terms panel
 * made before them. The forms call each other by showing one object and hiding another. Typed
 * values go straight into temporary fields of PlayerProxy, so the buttons pass no text, and the
 * chosen log-in type is saved in SharedInformationProxy.
 */
#include "scenes/AccountPanelsScene.h"

#include "boot/Bootstraper.h"
#include "boot/CellPhoneParameter.h"
#include "boot/CheckVertivication.h"
#include "boot/FirstLogin.h"
#include "boot/LoginAccount.h"
#include "boot/RulePrivacyPolicy.h"
#include "foundation/assets/CountrySpriteParameter.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "foundation/state/SystemProxy.h"
#include "platform/app/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "scenes/PanelWidgets.h"
#include "scenes/PoolTemplates.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneData.h"

namespace scenes {

namespace {

namespace w = panel_widgets;
using platform::Ref;
using platform::SceneObject;

// The log-in type saved when the own-account button is tapped; refusing the terms overwrites it
// before the boot scene loads again.
constexpr const char* kAccountPanelsOwnType = "glix";

// A working object under the driver's root with its own requester, so that its requests run while the
// panels that show it are hidden.
SceneObject* AccountPanelsWorker(SceneObject& root, const char* name) {
    SceneObject* worker = root.CreateChild(name);
    BuildRpcRequester(*worker);
    return worker;
}

// A row of the dialling-code list: its label, its selected and unselected looks, and a tap that hands its
// code and country to the recovery form of the scene.
void BuildPhoneNumberRow(SceneObject& object) {
    platform::EnsureRectTransform(object)->setSizeDelta({480, 64});
    auto* item = object.AddComponent<CellPhoneNumberItem>();
    platform::Button* button = w::Button(object, "Button", "", {0, 0});
    item->_text = button->sceneObject()->GetComponentInChildren<platform::Text>(true);
    item->ItemLight = w::Panel(object, "Light", {480, 8}, false);
    item->ItemDark = w::Panel(object, "Dark", {480, 8}, true);
    item->_OnText.AddPersistentListener(item, [](CellPhoneNumberItem& row, const std::string& text) {
        if (row._text) row._text->setText(text);
    });
    // The tap tests a Ref and not a raw pointer, so it does nothing once the row's component is
    // gone.
    Ref<CellPhoneNumberItem> target(item);
    button->onClick().AddListener([target] {
        if (target) target->DoClick();
    });
    item->_OnNumber.AddPersistentListener(item, [](CellPhoneNumberItem&, const std::string& number) {
        // The row is built from a pool template and is given no link to the form, so the form is
        // looked up by its path at each tap. The path holds only while the canvas is named
        // BootCanvas and the form is its child under kBootForgetPassword.
        SceneObject* form = SceneObject::Find(std::string("BootCanvas/") + kBootForgetPassword);
        auto* control = form ? form->GetComponent<ForgetAccountPasswordControl>() : nullptr;
        if (!control) return;
        // The list is built again to mark the chosen row; the chosen code is kept after it.
        if (control->_CurrentNumberText) control->_CurrentNumberText->setText(number);
        control->Init();
        control->CountryNumber(number);
    });
}

// the colour of a text straight on the boot screen's dark ground
constexpr platform::Color kAccountPanelsOnGround = platform::Color::FromBytes(220, 224, 232);

// One panel serves two flows. In the log-in the boot raises _OnNeedToAgree, and the answer comes
// back as _OnCheckDataConfirm or _OnCheckDataCancel; in the registration CreateButton opens the
// panel, and the answer is _OnGlixCreateConfirm. The policy component sits on the worker under
// `root`, while the returned panel is what the registration form shows.
SceneObject* BuildTermsPanel(SceneObject& root, SceneObject& canvas, Bootstraper* boot, CheckVertivication* check) {
    SceneObject* worker = AccountPanelsWorker(root, kBootRulePrivacyPolicy);
    auto* policy = worker->AddComponent<RulePrivacyPolicy>();
    SceneObject* panel = w::Panel(canvas, kBootRulePrivacyPolicy, {900, 600}, false);
    platform::Text* url = w::Label(*panel, "Url", "", {0, 160}, {800, 60});
    platform::Text* title =
        w::Label(*panel, "Title", "Please read and agree to the terms of service", {0, 240}, {800, 60});
    // light on the boot screen's dark ground
    for (platform::Text* t : {url, title}) t->setColor(kAccountPanelsOnGround);
    Ref<RulePrivacyPolicy> target(policy);
    platform::Button* agree = w::Button(*panel, "AgreeButton", "Agree", {-160, -200}, [target] {
        if (target) target->ButtonAgreeClick();
    });
    // The panel's requests go one at a time: the agreement is offered once the terms have arrived.
    SceneObject* agreeObject = agree->sceneObject();
    // Shows the button again when an address arrives. Both ways of opening the panel hide it
    // first: the _OnNeedToAgree listener below and CreateButton in the registration form.
    policy->_OnReceiveUrl.AddPersistentListener(agreeObject,
                                                [](SceneObject& o, const std::string&) { o.SetActive(true); });
    w::Button(*panel, "CloseButton", "Close", {160, -200}, [target] {
        if (target) target->ButtonCloseClick();
    });
    w::Button(*panel, "GameRegulationsButton", "Game regulations", {-300, 40}, [target] {
        if (target) target->LoadGameRegulationsURL();
    });
    w::Button(*panel, "PrivacyClauseButton", "Privacy", {0, 40}, [target] {
        if (target) target->LoadPrivacyClauseURL();
    });
    w::Button(*panel, "TermOfServiceButton", "Terms", {300, 40}, [target] {
        if (target) target->LoadTermOfServiceURL();
    });
    policy->_OnReceiveUrl.AddPersistentListener(url, [](platform::Text& t, const std::string& u) { t.setText(u); });
    // A document opens in the system browser, which takes web addresses only.
    policy->_OnLoadURL.AddPersistentListener(policy, [](RulePrivacyPolicy&, const std::string& u) {
        if (!u.empty()) platform::Application::OpenURL(u);
    });

    // The lobby log-in asks for the agreement: the panel opens in its checkdata mode with the terms.
    boot->_OnNeedToAgree.AddPersistentListener(
        panel, [](SceneObject& o, const std::string&, const std::string&) { o.SetActive(true); });
    // Added ahead of the listener that requests the terms: if an answer could arrive first, this
    // one would hide the button after it had been offered, and the player could not agree.
    boot->_OnNeedToAgree.AddPersistentListener(
        agreeObject, [](SceneObject& o, const std::string&, const std::string&) { o.SetActive(false); });
    boot->_OnNeedToAgree.AddPersistentListener(policy,
                                               [](RulePrivacyPolicy& p, const std::string&, const std::string&) {
                                                   p.OpenPanelDirectly();
                                                   p.GetRulePrivacyPolicy();
                                               });
    // Agreed: the boot goes on once the server has the agreement.
    policy->_OnCheckDataConfirm.AddPersistentListener(policy, &RulePrivacyPolicy::SendAgree);
    policy->_OnAgreeSent.AddPersistentListener(panel, w::HideObject);
    // The flag falls when the agreement has been sent, not at the tap on Agree, so a request that
    // fails leaves the agreement still wanted.
    policy->_OnAgreeSent.AddPersistentListener(check, [](CheckVertivication& c) { c.isNeedToAgree = false; });
    // Refused: the log-in is abandoned and the boot starts again at the log-in choice.
    policy->_OnCheckDataCancel.AddPersistentListener(policy, [](RulePrivacyPolicy&) {
        // Both stores are saved before the scene loads, so the new boot does not pick up the
        // abandoned log-in. Each is tested by itself, as either may be absent.
        if (PlayerProxy::IsExist()) {
            PlayerProxy::Instance()->AlreadyLogin(false);
            PlayerProxy::Instance()->SaveDataImmediate();
        }
        if (SharedInformationProxy::IsExist()) {
            SharedInformationProxy::Instance()->LoginType("");
            SharedInformationProxy::Instance()->Save();
        }
        platform::SceneManager::LoadScene("Boot");
    });
    policy->_OnCancelBasic.AddPersistentListener(panel, w::HideObject);
    // The registration form's agreement creates the account.
    policy->_OnGlixCreateConfirm.AddPersistentListener(panel, w::HideObject);
    policy->_OnGlixCreateConfirm.AddPersistentListener(check, &CheckVertivication::CreateAccount);
    return panel;
}

// The boot's first-login event starts FirstLogin, which shows or hides the panel through
// _OnShowEvent and fills the field through _OnNickNameEvent. Once it raises _OnContinueLogin, the
// checker's isFirstLogin flag is cleared.
void BuildNicknamePanel(SceneObject& root, SceneObject& canvas, Bootstraper* boot, CheckVertivication* check) {
    SceneObject* worker = AccountPanelsWorker(root, kBootFirstLogin);
    auto* first = worker->AddComponent<FirstLogin>();
    SceneObject* panel = w::Panel(canvas, kBootFirstLogin, {900, 500}, false);
    w::Label(*panel, "Title", "Pick your name", {0, 160}, {800, 60})->setColor(kAccountPanelsOnGround);
    Ref<FirstLogin> target(first);
    platform::InputField* name = w::Input(*panel, "NickName", {0, 40}, [target](const std::string& value) {
        if (target) target->NickName(value);
    });
    // Confirm hands over no text: the name has already reached FirstLogin through the field's
    // listener.
    w::Button(*panel, "ConfirmButton", "Confirm", {0, -150}, [target] {
        if (target) target->rpcUpdateNickname();
    });
    boot->_OnIsFirstLogin.AddPersistentListener(first, &FirstLogin::InitializeNickName);
    first->_OnShowEvent.AddPersistentListener(panel, [](SceneObject& o, bool shown) { o.SetActive(shown); });
    first->_OnNickNameEvent.AddPersistentListener(name,
                                                  [](platform::InputField& f, const std::string& n) { f.setText(n); });
    first->_OnContinueLogin.AddPersistentListener(check, [](CheckVertivication& c) { c.isFirstLogin = false; });
}

// `back` is the object the Back button shows again; the log-in form passes itself.
SceneObject* BuildRecoveryForm(SceneObject& canvas, CheckVertivication* check, SceneObject* back) {
    SceneObject* form = w::Panel(canvas, kBootForgetPassword, {900, 700}, true);
    auto* control = form->AddComponent<ForgetAccountPasswordControl>();
    auto* country = form->AddComponent<CountryDataControl>();
    // The form goes inactive here and stays so until the log-in form's ForgetButton shows it and
    // calls OpenPanel.
    form->SetActive(false);
    control->_CellPhoneParameter = SceneParameter<CellPhoneParameter>("CellPhoneParameter");
    // The list and the country lookup are given the same table, so a code and its country name
    // come from one source.
    country->_parameter = control->_CellPhoneParameter;
    // Without a readable packaged file the sprite table stays unset and the rest of the form is
    // still built.
    if (std::optional<platform::Json> flags = PackagedJsonObject("parameters/CountrySpriteParameter.json")) {
        country->_countrySpriteParameter =
            std::make_shared<CountrySpriteParameter>(CountrySpriteParameter::FromJson(*flags));
    }
    platform::Text* current =
        w::Label(*form, "CurrentNumber", ForgetAccountPasswordControl::kDefaultCountryNumber, {-300, 260}, {200, 60});
    control->_CurrentNumberText = current;
    platform::Text* countryName = w::Label(*form, "CountryName", "", {0, 260}, {360, 60});
    SceneObject* list = w::Panel(*form, "CountryList", {480, 300}, true);
    platform::EnsureRectTransform(*list)->setAnchoredPosition({0, 60});
    control->_Root = list;
    Ref<ForgetAccountPasswordControl> target(control);
    w::Input(*form, "PhoneInput", {0, -140}, [target](const std::string& value) {
        if (target) target->CellNumber(value);
    });
    w::Button(*form, "SendButton", "Send", {-160, -260}, [target] {
        if (target) target->SendForgetAccountPassword();
    });
    Ref<SceneObject> formRef(form);
    Ref<SceneObject> backRef(back);
    w::Button(*form, "BackButton", "Back", {160, -260}, [formRef, backRef] {
        w::Show(formRef.get(), false);
        w::Show(backRef.get(), true);
    });
    control->_OnStart.AddPersistentListener(control, &ForgetAccountPasswordControl::Init);
    // Second listener of the start: after Init it asks for the country of the system's code, or
    // passes an empty code when there is no SystemProxy.
    control->_OnStart.AddPersistentListener(country, [](CountryDataControl& c) {
        c.GetCountry(SystemProxy::IsExist() ? SystemProxy::Instance()->CountryCode() : std::string());
    });
    country->_OnCountrySet.AddPersistentListener(countryName,
                                                 [](platform::Text& t, const std::string& n) { t.setText(n); });
    // Two sources write this one label: the lookup at the start and the control's own event. The
    // later one is what the player sees.
    control->_OnCountryName.AddPersistentListener(countryName,
                                                  [](platform::Text& t, const std::string& n) { t.setText(n); });
    control->_OnSend.AddPersistentListener(check, &CheckVertivication::ForgetAccountPass);
    return form;
}

// Builds three forms and their way round: the choice leads to the log-in form, which leads to
// registration or recovery, and each Back button returns one step. Registration also borrows the
// terms panel, so `policy` and `termsPanel` must come from BuildTermsPanel.
void BuildOwnAccountForms(SceneObject& canvas, SceneObject& choice, Bootstraper* boot, CheckVertivication* check,
                          RulePrivacyPolicy* policy, SceneObject* termsPanel) {
    // The log-in form.
    SceneObject* login = w::Panel(canvas, kBootLoginAccount, {900, 700}, true);
    auto* account = login->AddComponent<LoginAccount>();
    login->SetActive(false);
    // Makes a field listener out of a PlayerProxy setter. The proxy is looked up at each change
    // and not kept, so text typed while there is none is dropped.
    auto setTmp = [](void (PlayerProxy::*set)(const std::string&)) {
        return [set](const std::string& value) {
            if (PlayerProxy::IsExist()) (PlayerProxy::Instance()->*set)(value);
        };
    };
    platform::InputField* name = w::Input(*login, "Account", {0, 200}, setTmp(&PlayerProxy::LoginTmpAccountName));
    w::Input(*login, "Password", {0, 100}, setTmp(&PlayerProxy::LoginTmpPassWord));
    // The form is shown by LoginAccount's own event: the own-account button calls Initialize and
    // does not activate the form itself.
    account->_OnUIShowEvent.AddPersistentListener(login, [](SceneObject& o, bool shown) { o.SetActive(shown); });
    account->_OnAccountEvent.AddPersistentListener(name,
                                                   [](platform::InputField& f, const std::string& n) { f.setText(n); });
    Ref<Bootstraper> driver(boot);
    Ref<SceneObject> loginRef(login);
    w::Button(*login, "LoginButton", "Log in", {-160, -40}, [driver, loginRef] {
        w::Show(loginRef.get(), false);
        if (driver) {
            driver->IsSelectLogin();
            driver->IsLogin();
        }
    });

    // The registration form: the captcha first, then the terms panel, whose agreement creates the account.
    SceneObject* reg = w::Panel(canvas, kBootRegisterAccount, {900, 700}, false);
    // Account and password go into the same PlayerProxy fields as in the log-in form, so whichever
    // form was typed in last decides their values.
    w::Input(*reg, "Account", {0, 240}, setTmp(&PlayerProxy::LoginTmpAccountName));
    w::Input(*reg, "Password", {0, 160}, setTmp(&PlayerProxy::LoginTmpPassWord));
    w::Input(*reg, "Confirm", {0, 80}, setTmp(&PlayerProxy::LoginTmpPassWordConfirm));
    w::Input(*reg, "Captcha", {0, 0}, setTmp(&PlayerProxy::LoginTmpCode));
    platform::Text* captcha = w::Label(*reg, "CaptchaUrl", "", {0, -80}, {800, 60});
    check->_OnCodeUpdate.AddPersistentListener(captcha, [](platform::Text& t, const std::string& u) { t.setText(u); });
    Ref<CheckVertivication> checker(check);
    Ref<RulePrivacyPolicy> terms(policy);
    Ref<SceneObject> regRef(reg);
    Ref<SceneObject> termsRef(termsPanel);
    w::Button(*reg, "CreateButton", "Create", {-160, -200}, [terms, termsRef] {
        if (!terms || !termsRef) return;
        // Set before the terms are requested, so that the agreement is answered as a registration
        // and leads to CreateAccount, not to the log-in's SendAgree.
        terms->IsCreateAccount(true);
        w::Show(termsRef.get(), true);
        // The name must stay the one BuildTermsPanel gives the button, because the result of Find
        // is used without a test.
        w::Show(termsRef->transform()->Find("AgreeButton")->sceneObject(), false);
        terms->GetRulePrivacyPolicy();
    });
    w::Button(*reg, "BackButton", "Back", {160, -200}, [regRef, loginRef] {
        w::Show(regRef.get(), false);
        w::Show(loginRef.get(), true);
    });
    w::Button(*login, "RegisterButton", "Register", {160, -40}, [checker, regRef, loginRef] {
        w::Show(loginRef.get(), false);
        w::Show(regRef.get(), true);
        // Each opening of the registration form asks for a verification code; its address arrives
        // through _OnCodeUpdate and is written into the captcha label.
        if (checker) checker->GetVerifyCode();
    });
    check->_OnCreateAccountSuccess.AddPersistentListener(reg, w::HideObject);

    // The recovery form.
    Ref<SceneObject> recovery(BuildRecoveryForm(canvas, check, login));
    w::Button(*login, "ForgetButton", "Forgot password", {-160, -140}, [loginRef, recovery] {
        w::Show(loginRef.get(), false);
        w::Show(recovery.get(), true);
        if (auto* control = recovery ? recovery->GetComponent<ForgetAccountPasswordControl>() : nullptr) {
            control->OpenPanel();
        }
    });
    Ref<SceneObject> choiceRef(&choice);
    w::Button(*login, "BackButton", "Back", {160, -140}, [loginRef, choiceRef] {
        w::Show(loginRef.get(), false);
        w::Show(choiceRef.get(), true);
    });

    // The own-account choice of the log-in panel.
    Ref<LoginAccount> form(account);
    // The button takes the fifth place of a column that starts at 180 and steps down by 120: 180 -
    // 120 * 4 = -300.
    platform::Button* own =
        w::Button(choice, kBootAccountButton, "Own account", {0, 180.0f - 120.0f * 4}, [form, choiceRef] {
            // The type is saved before the form opens, so it is already stored when the log-in
            // begins.
            if (SharedInformationProxy::IsExist()) {
                SharedInformationProxy::Instance()->LoginType(kAccountPanelsOwnType);
                SharedInformationProxy::Instance()->Save();
            }
            w::Show(choiceRef.get(), false);
            if (form) form->Initialize();
        });
    platform::EnsureRectTransform(*own->sceneObject())->setSizeDelta({320, 96});
}

}  // namespace

void BuildBootAccountPanels(SceneObject& root, SceneObject& canvas, SceneObject& choice, Bootstraper* boot,
                            CheckVertivication* check) {
    // The scene pool lends the rows of the dialling-code list.
    SceneObject* pool = root.CreateChild("GameObjectPool");
    pool->AddComponent<GameObjectPool>();
    AddPoolTemplate(pool->transform(), kPhoneNumberItem, BuildPhoneNumberRow);

    SceneObject* terms = BuildTermsPanel(root, canvas, boot, check);
    BuildNicknamePanel(root, canvas, boot, check);
    // The worker and the panel bear the same name; searching under `root` finds the worker, which
    // holds the component.
    auto* policy = root.transform()->Find(kBootRulePrivacyPolicy)->sceneObject()->GetComponent<RulePrivacyPolicy>();
    BuildOwnAccountForms(canvas, choice, boot, check, policy, terms);
}

}  // namespace scenes
