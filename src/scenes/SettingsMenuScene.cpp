// The lobby's settings menu: the settings button, the menu frame with its settings and help pages, the FAQ
// page, the account rows with their panels, and the log-out and deletion services they call.
#include <cstdint>
#include <memory>
#include <string>

#include "boot/AccountBind.h"
#include "boot/CountDownDisplay.h"
#include "boot/DeleteAccountProxy.h"
#include "boot/FeatureMainUI.h"
#include "boot/FeatureMainUI_QA.h"
#include "boot/FeatureMainUI_Setting.h"
#include "boot/FeatureMainUI_Setting_FAQ.h"
#include "boot/LogoutProxy.h"
#include "boot/OpenWebAddressPath.h"
#include "boot/PhoneBindRequest.h"
#include "content/MultilanguageManager.h"
#include "foundation/assets/SettingQAParameter.h"
#include "foundation/effects/GameObjectSubPool.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "net/http/RpcRequester.h"
#include "net/http/WebAddressPathParameter.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/AccountPanelsScene.h"
#include "scenes/ButtonLabel.h"
#include "scenes/LanguageScenes.h"
#include "scenes/LobbyLayout.h"
#include "scenes/PanelWidgets.h"
#include "scenes/PoolTemplates.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneData.h"

namespace scenes {

namespace {

namespace w = panel_widgets;
using platform::Ref;
using platform::SceneObject;

// Each template is stored under one of these names, and the component that needs such rows is
// given the same constant, so both sides change together.
constexpr const char* kSettingsCategorySample = "FAQButtonSample";
constexpr const char* kSettingsDetailSample = "FAQDetailSample";
constexpr const char* kSettingsTextSample = "ContentTextSample";
constexpr const char* kSettingsBannerSample = "ContentBannerSample";
constexpr const char* kSettingsLinkSample = "ContentLinkSample";
constexpr const char* kSettingsVideoSample = "ContentVideoSample";
constexpr const char* kSettingsGoSample = "ContentGoButtonSample";
// Unlike the FAQ samples above, this one goes into a separate pool object and is looked up there
// by path.
constexpr const char* kSettingsQASample = "QASample";

// The caption of a button-like row.
platform::Text* SettingsCaption(SceneObject& row) {
    // The `true` includes inactive children, so a caption on a hidden page is found too. The
    // result is null for a row without a text, which is why callers test it.
    return row.GetComponentInChildren<platform::Text>(true);
}

// The row's caption becomes the text of `key` in the player's language (`caption` without a table) each
// time `event` is raised.
void SettingsCaptionOn(Event<>& event, SceneObject& row, std::string key, std::string caption) {
    // Key and caption are captured by value because the listener outlives this call. The look-up
    // happens inside the listener, so after a change of language the caption follows at the next
    // event, not at once.
    event.AddPersistentListener(&row, [key, caption](SceneObject& o) {
        if (platform::Text* t = SettingsCaption(o)) t->setText(CaptionOr(key, caption));
    });
}

// A row that is itself a button (list rows of the FAQ and help pages).
platform::Button* SettingsRowButton(SceneObject& object, platform::Vector2 size, const std::string& caption) {
    platform::EnsureRectTransform(object)->setSizeDelta(size);
    auto* button = object.AddComponent<platform::Button>();
    // The image added here is also what callers fetch again with GetComponent when they want to
    // swap the row's plate or show a picture on it.
    button->setTargetGraphic(object.AddComponent<platform::Image>());
    BuildButtonLabel(object, caption);
    return button;
}

// ---- the lists of the FAQ and help pages ----

// `object` lays its children out top down at its full width, each as tall as it asks, inside `padding`.
platform::VerticalLayoutGroup* SettingsColumn(SceneObject& object, platform::RectOffset padding) {
    auto* column = object.AddComponent<platform::VerticalLayoutGroup>();
    column->setPadding(padding);
    column->setChildControlWidth(true);
    column->setChildControlHeight(true);
    column->setChildForceExpandWidth(true);
    // Spare height stays empty below the last child. With expansion on, it would be shared out
    // among the children and short rows would be stretched.
    column->setChildForceExpandHeight(false);
    return column;
}

// `label`, in a column, wraps to the column's width at `fontSize` and makes it as tall as its lines (`least`
// at the least), so that a long text reads whole instead of shrinking or spilling over the next row.
void SettingsWrappedText(platform::Text& label, int fontSize, float least) {
    label.setResizeTextForBestFit(false);
    label.setFontSize(fontSize);
    label.setHorizontalOverflow(platform::HorizontalWrapMode::Wrap);
    label.setAlignment(platform::TextAnchor::MiddleLeft);
    // The minimum keeps an empty or one-line label from collapsing its row. A longer text asks for
    // more than `least`, and the column then follows the text.
    label.sceneObject()->AddComponent<platform::LayoutElement>()->setMinHeight(least);
}

// A list under `page` that scrolls up and down in a masked view ("Scroll") of `size` between the page's
// buttons and the menu's tabs; rows outside the view are neither drawn nor tapped. The list hangs from the
// view's top, lays its rows out top down as `SettingsColumn` does, and is as tall as its rows.
struct SettingsScrollList {
    // The parts are returned one by one because the help page hands all four to its component,
    // while the FAQ page takes the list object alone.
    platform::ScrollRect* scroll;
    SceneObject* list;
    platform::VerticalLayoutGroup* column;
    platform::ContentSizeFitter* fitter;
};

// Two nested objects do the work: the outer one has the fixed size, the mask and the scroll
// component, the inner one holds the rows and changes its height. Callers add rows to the inner
// one.
SettingsScrollList BuildSettingsScrollList(SceneObject& page, const char* listName, platform::Vector2 size) {
    SceneObject* view = page.CreateChild("Scroll");
    platform::RectTransform* viewRect = platform::EnsureRectTransform(*view);
    viewRect->setSizeDelta(size);
    view->AddComponent<platform::RectMask2D>();
    SceneObject* list = view->CreateChild(listName);
    platform::RectTransform* listRect = platform::EnsureRectTransform(*list);
    // The anchors span the view's top edge and the pivot is at the top, so the width follows the
    // view and added height extends downward, leaving the first row at the top.
    listRect->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    platform::VerticalLayoutGroup* column = SettingsColumn(*list, {0, 0, 0, 0});
    column->setSpacing(6);
    auto* fitter = list->AddComponent<platform::ContentSizeFitter>();
    // The fitter copies the column's preferred height to the list. The anchors give the list no
    // height of their own, so without it the list would stay 0 high and have nothing to scroll.
    // The width is left to the anchors.
    fitter->setVerticalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = view->AddComponent<platform::ScrollRect>();
    scroll->setContent(listRect);
    scroll->setViewport(viewRect);
    scroll->setHorizontal(false);
    // Elastic movement lets a drag go past either end and then springs the list back.
    scroll->setMovementType(platform::ScrollRect::MovementType::Elastic);
    return {scroll, list, column, fitter};
}

// ---- the FAQ page's templates ----

void BuildFaqCategory(SceneObject& object) {
    // Template of a category row in the FAQ list. The component is told the name of the question
    // template, while id and caption reach the object through the two events wired below.
    auto* row = object.AddComponent<FeatureMainUI_Setting_FAQ_Button>();
    row->DetailSample = kSettingsDetailSample;
    platform::Button* button = SettingsRowButton(object, {900, 64}, "");
    // The list's column controls the height of its children, so the size set on the rect would not
    // last. The layout element is what asks for 64.
    object.AddComponent<platform::LayoutElement>()->setPreferredHeight(64);
    Ref<FeatureMainUI_Setting_FAQ_Button> target(row);
    // The listener holds a reference and tests it at the tap, so an empty one makes the tap do
    // nothing. The other button listeners here follow the same pattern.
    button->onClick().AddListener([target] {
        if (target) target->SelectThis();
    });
    // The row goes by its category's id, so that a play can tap it.
    row->_idEvent.AddPersistentListener(&object, [](SceneObject& o, const std::string& id) { o.setName(id); });
    row->_nameEvent.AddPersistentListener(&object, [](SceneObject& o, const std::string& name) {
        if (platform::Text* t = SettingsCaption(o)) t->setText(name);
    });
}

void BuildFaqQuestion(SceneObject& object) {
    // Template of a question row. Its component receives the names of all five block templates,
    // since an answer can mix texts, banners, links, videos and go buttons.
    auto* row = object.AddComponent<FeatureMainUI_Setting_FAQ_Detail>();
    row->ContentTextSample = kSettingsTextSample;
    row->ContentBannerSample = kSettingsBannerSample;
    row->ContentLinkSample = kSettingsLinkSample;
    row->ContentVideoSample = kSettingsVideoSample;
    row->ContentGoButtonSample = kSettingsGoSample;
    // The row stacks the question's button over its answer area, each as tall as it needs: the answer
    // grows with its blocks and lies below the question rather than over it.
    platform::EnsureRectTransform(object)->setSizeDelta({860, 56});
    SettingsColumn(object, {0, 0, 0, 0});
    SceneObject* title = object.CreateChild("Question");
    platform::Button* button = SettingsRowButton(*title, {860, 56}, "");
    // The row's own column sets the title's height, so the 56 has to be asked for here as well as
    // in the rect.
    title->AddComponent<platform::LayoutElement>()->setPreferredHeight(56);
    Ref<FeatureMainUI_Setting_FAQ_Detail> target(row);
    button->onClick().AddListener([target] {
        if (target) target->SelectThis();
    });
    SceneObject* area = object.CreateChild("Answer");
    // The height starts at 0 because the columns work it out: the answer's column reports its
    // blocks and the question's column applies the sum. Two blocks of 48 give 4 + 48 + 4 + 48 + 4
    // = 108 with the padding and the spacing.
    platform::EnsureRectTransform(*area)->setSizeDelta({840, 0});
    SettingsColumn(*area, {20, 0, 4, 4})->setSpacing(4);
    // The component gets the answer area as its layout object, not the row itself, so that blocks
    // land under the question's button.
    row->ListLayout = area;
    SceneObject* dot = w::Panel(*title, "RedDot", {16, 16}, false);
    // The dot hangs 12 inside the right edge of the title, halfway up. As a child of the title,
    // which has no layout group, it keeps this place while the answer below changes the row's
    // height.
    platform::EnsureRectTransform(*dot)->SetLayout({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-12, 0}, {16, 16});
    row->_OnRedLightEvent.AddPersistentListener(dot, [](SceneObject& o, bool on) { o.SetActive(on); });
    row->_nameEvent.AddPersistentListener(&object, [](SceneObject& o, const std::string& name) {
        // The object takes its name from the component's id at the moment the name event is
        // raised, so `_DetailId` has to be set before that event.
        if (auto* q = o.GetComponent<FeatureMainUI_Setting_FAQ_Detail>()) o.setName(q->_DetailId);
        if (platform::Text* t = SettingsCaption(o)) t->setText(name);
    });
}

// One builder makes all five kinds of answer block. `type` runs from 1 to 5 in the order text,
// banner, link, video, go button, and decides what a tap does and whether a caption is preset.
void BuildFaqBlock(SceneObject& object, int type) {
    auto* block = object.AddComponent<FeatureMainUI_Setting_FAQ_Content>();
    platform::Button* button = SettingsRowButton(object, {820, 48}, "");
    // This has to follow SettingsRowButton, which adds the image. Fetched earlier, the pointer
    // would be null and the banner listener would have no target.
    platform::Image* picture = object.GetComponent<platform::Image>();
    // A block is as tall as its text wrapped to its width (a line's height at the least).
    SettingsColumn(object, {12, 12, 8, 8});
    // With the column's 8 above and 8 below, the minimum of 32 gives 8 + 32 + 8 = 48, the height
    // the button was created with. Longer texts push the block beyond it.
    if (platform::Text* label = SettingsCaption(object)) SettingsWrappedText(*label, 24, 32);
    block->_ContentTextEvent.AddPersistentListener(&object, [](SceneObject& o, const std::string& text) {
        if (platform::Text* t = SettingsCaption(o)) t->setText(text);
    });
    // The extra text goes to the same caption as the content text, so if both events are raised
    // the later one stays visible.
    block->_ContentExtraEvent.AddPersistentListener(&object, [](SceneObject& o, const std::string& text) {
        if (platform::Text* t = SettingsCaption(o)) t->setText(text);
    });
    block->_ContentBannerEvent.AddPersistentListener(
        picture, [](platform::Image& i, std::shared_ptr<platform::Sprite> s) { i.setSprite(std::move(s)); });
    Ref<FeatureMainUI_Setting_FAQ_Content> target(block);
    // The type is captured by value and fixed for the template. Types 1 and 2 match none of the
    // tests, so a tap on a text or banner block has no effect.
    button->onClick().AddListener([target, type] {
        if (!target) return;
        if (type == 3) target->OpenURL();
        if (type == 4) target->OpenVideo();
        if (type == 5) target->GoToDirect();
    });
    if (type == 5) {
        // A preset caption for the go button: it stays until one of the text events above replaces
        // it.
        if (platform::Text* t = SettingsCaption(object)) t->setText("Go");
    }
}

// Template of a help question. Its component is given its title text and its plate directly, where
// the FAQ rows get their captions through events.
void BuildQASample(SceneObject& object) {
    auto* row = object.AddComponent<FeatureMainUI_QA_Sample>();
    platform::Button* button = SettingsRowButton(object, {900, 64}, "");
    // as tall as its question wrapped to its width, the height of a row at the least
    SettingsColumn(object, {16, 16, 10, 10});
    // The minimum of 44 with 10 of padding above and below makes 64, the button's initial height.
    // A question that wraps to more lines makes the row taller.
    if (platform::Text* label = SettingsCaption(object)) SettingsWrappedText(*label, 28, 44);
    row->_QATitle = SettingsCaption(object);
    row->_BorderImage = object.GetComponent<platform::Image>();
    // plain plates, the chosen question's gold, so that the question reads on either
    row->FocusSprite = w::Plate("QAFocus", {250, 212, 110, 255});
    row->UnFocusSprite = w::Plate("QAUnFocus", {255, 255, 255, 255});
    // The row starts with the unfocused plate, so a question looks unchosen until its component
    // sets the other sprite.
    row->_BorderImage->setSprite(row->UnFocusSprite);
    Ref<FeatureMainUI_QA_Sample> target(row);
    button->onClick().AddListener([target] {
        if (target) target->ClickThis();
    });
}

// ---- pages ----

SceneObject* BuildFaqPage(SceneObject& holder, SceneObject& settingPage) {
    SceneObject* page = w::Panel(holder, "FAQ", {1000, 700}, true);
    // The requester has to be on the page before the FAQ component asks for it two lines below, or
    // that field would be null.
    BuildRpcRequester(*page);
    auto* faq = page->AddComponent<FeatureMainUI_Setting_FAQ>();
    faq->_RpcRequester = page->GetComponent<RpcRequester>();
    faq->ButtonSample = kSettingsCategorySample;
    // the list between the page's close button above and the menu's tabs below
    faq->ListLayout = BuildSettingsScrollList(*page, "ListLayout", {900, 540}).list;
    SceneObject* loading = w::Panel(*page, "LoadingWaitPanel", {200, 200}, false);
    faq->LoadingWaitPanel = loading;
    SceneObject* poolObject = page->CreateChild("Pool");
    auto* pool = poolObject->AddComponent<PrefabObjectPool>();
    AddPoolTemplate(poolObject->transform(), kSettingsCategorySample, BuildFaqCategory);
    AddPoolTemplate(poolObject->transform(), kSettingsDetailSample, BuildFaqQuestion);
    const char* blocks[] = {kSettingsTextSample, kSettingsBannerSample, kSettingsLinkSample, kSettingsVideoSample,
                            kSettingsGoSample};
    // The types count from 1 and the array from 0: type 3 takes blocks[2], the link sample, and
    // its tap opens the URL. Reordering the array without the tests in BuildFaqBlock would give
    // blocks the wrong action.
    for (int type = 1; type <= 5; ++type) {
        AddPoolTemplate(poolObject->transform(), blocks[type - 1], [type](SceneObject& o) { BuildFaqBlock(o, type); });
    }
    faq->_PrefabObjectPool = pool;
    Ref<FeatureMainUI_Setting_FAQ> target(faq);
    Ref<SceneObject> pageRef(page);
    Ref<SceneObject> settingRef(&settingPage);
    // The FAQ component is closed while its page is still active. Then the page is hidden and the
    // settings page, which was hidden when the FAQ opened, comes back.
    w::Button(*page, "CloseButton", "Back", {420, 320}, [target, pageRef, settingRef] {
        if (target) target->ClosePanel();
        w::Show(pageRef.get(), false);
        w::Show(settingRef.get(), true);
    });
    page->SetActive(false);
    return page;
}

SceneObject* BuildQAPage(SceneObject& holder) {
    SceneObject* page = w::Panel(holder, "QA", {1000, 700}, true);
    auto* qa = page->AddComponent<FeatureMainUI_QA>();
    qa->_SettingQAParameter = SceneParameter<SettingQAParameter>("SettingQAParameter");
    // the questions' list above the menu's tabs; the unfolded answer's box under its question is as tall
    // as the answer wrapped to its width
    SettingsScrollList questions = BuildSettingsScrollList(*page, "QALayout", {920, 540});
    qa->_ScrollRect = questions.scroll;
    qa->_VerticalLayoutGroup = questions.column;
    qa->_ContentSizeFitter = questions.fitter;
    qa->QALayout = questions.list;
    // The answer's box is a child of the same list as the questions, so the column gives it a slot
    // of its own and the rows after it move down instead of being covered.
    SceneObject* border = w::Panel(*questions.list, "Border", {900, 160}, false);
    border->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(236, 238, 244));
    SettingsColumn(*border, {24, 24, 8, 8});
    qa->Border = border;
    qa->MainContent = w::Label(*border, "MainContent", "", {0, 0}, {880, 150});
    // The label's minimum of 32 and the box's padding of 8 above and below keep the box at least
    // 48 high, even for an empty answer.
    SettingsWrappedText(*qa->MainContent, 24, 32);
    // The question template is lent to the scene pool (the lobby's), which hands out the rows.
    SceneObject* pool = SceneObject::Create("SettingsQAPool");
    AddPoolTemplate(pool->transform(), kSettingsQASample, BuildQASample);
    // The object names itself as its sub-pool: the template hangs under the same object that
    // carries the component.
    pool->AddComponent<GameObjectSubPool>()->setSubPools({platform::Ref<SceneObject>(pool)});
    // The path follows the pool's naming: the template lies under a parent called by its name plus
    // " Pool", here "QASample Pool/QASample". The look-up must come after AddPoolTemplate, since
    // its result is used without a test.
    qa->QASample =
        pool->transform()->Find(std::string(kSettingsQASample) + " Pool/" + kSettingsQASample)->sceneObject();
    page->SetActive(false);
    return page;
}

// A switch row: its caption says the state; a tap turns it over. `onKey` and `offKey` are the text
// tables' keys of its caption in each state.
template <class Row>
Row* SettingsSwitch(SceneObject& page, const char* name, const char* caption, const char* onKey, const char* offKey,
                    platform::Vector2 at, Event<> Row::*on, Event<> Row::*off, void (Row::*flip)(int32_t),
                    int32_t (SharedInformationProxy::*state)() const) {
    // The events, the flip method and the state getter come in as member pointers, because the
    // four switch components name these members differently. A new switch needs a component with
    // two plain events and a flip method taking an int32_t.
    platform::Button* button = w::Button(page, name, caption, at);
    auto* row = button->sceneObject()->AddComponent<Row>();
    // The tap does not touch the caption; it changes when the component raises its on or off
    // event. Without a table entry the fallback is the caption with its state, such as "Music:
    // on".
    SettingsCaptionOn(row->*on, *button->sceneObject(), onKey, std::string(caption) + ": on");
    SettingsCaptionOn(row->*off, *button->sceneObject(), offKey, std::string(caption) + ": off");
    Ref<Row> target(row);
    button->onClick().AddListener([target, flip, state] {
        // The state is read from the shared information at each tap, so without that proxy there
        // is nothing to turn over and the tap is ignored.
        if (!target || !SharedInformationProxy::IsExist()) return;
        ((*target).*flip)((SharedInformationProxy::Instance()->*state)() == 1 ? 0 : 1);
    });
    return row;
}

// Rows go on the settings page, while their panels and request workers go under `holder`. A row or
// panel calls its component, the component or button calls a worker, and the worker's result
// events lead back to the row or close the panel.
void BuildAccountRows(SceneObject& holder, SceneObject& page, FeatureMainUI_Setting* setting) {
    // The worker hangs under the menu's holder rather than the settings page, so hiding the page
    // does not deactivate it.
    SceneObject* worker = holder.CreateChild("AccountBind");
    BuildRpcRequester(*worker);
    auto* bind = worker->AddComponent<AccountBind>();
    Ref<AccountBind> binder(bind);

    // Facebook and LINE links.
    platform::Button* fbButton = w::Button(page, "Facebook", "Facebook", {-360, -40});
    auto* fb = fbButton->sceneObject()->AddComponent<FeatureMainUI_Setting_Facebook>();
    // The row has three captions because an account may be unlinked, linked later, or have started
    // as a Facebook account. The component picks one by raising the matching event.
    SettingsCaptionOn(fb->FacebookDidntBind, *fbButton->sceneObject(), "bindFacebook", "Bind Facebook");
    SettingsCaptionOn(fb->FacebookBind, *fbButton->sceneObject(), "facebookBound", "Facebook bound");
    SettingsCaptionOn(fb->FacebookOriginBind, *fbButton->sceneObject(), "facebookAccount", "Facebook account");
    fbButton->onClick().AddListener([binder] {
        // A tap starts a link only when player data exists and shows no Facebook connection, so
        // tapping an account that is already linked does nothing.
        if (binder && PlayerProxy::IsExist() && !PlayerProxy::Instance()->getIsFacebookConnected())
            binder->BindFaceBook();
    });
    // After a link the row checks its state again, so its caption changes without the page being
    // reopened.
    bind->_OnBindFB.AddPersistentListener(fb, &FeatureMainUI_Setting_Facebook::CheckFacebookState);
    platform::Button* lineButton = w::Button(page, "Line", "LINE", {0, -40});
    // LINE is wired like Facebook but has only two states, linked or not.
    auto* line = lineButton->sceneObject()->AddComponent<FeatureMainUI_Setting_Line>();
    SettingsCaptionOn(line->LineDidntBind, *lineButton->sceneObject(), "bindLine", "Bind LINE");
    SettingsCaptionOn(line->LineBind, *lineButton->sceneObject(), "lineBound", "LINE bound");
    lineButton->onClick().AddListener([binder] {
        if (binder && PlayerProxy::IsExist() && !PlayerProxy::Instance()->GetIsLineConnected()) binder->BindLine();
    });
    bind->_OnBindLine.AddPersistentListener(line, &FeatureMainUI_Setting_Line::CheckLineState);

    // First phone binding.
    SceneObject* phoneWorker = holder.CreateChild("PhoneBindRequest");
    BuildRpcRequester(*phoneWorker);
    // Two components share this panel: the request reads the number and code fields and sends
    // them, and the manager handles what the panel shows. They are joined only by the events
    // below.
    auto* request = phoneWorker->AddComponent<PhoneBindRequest>();
    SceneObject* phonePanel = w::Panel(holder, "PhoneBindPanel", {800, 600}, true);
    auto* manager = phonePanel->AddComponent<PhoneBindManager>();
    request->_CountryNumber = w::Label(*phonePanel, "CountryNumber", "+886", {-300, 160}, {160, 60});
    request->_InputCellPhoneNumber = w::Input(*phonePanel, "PhoneInput", {80, 160});
    request->_InputCertificationCode = w::Input(*phonePanel, "CodeInput", {80, 40});
    manager->_verifyingText = w::Label(*phonePanel, "Verifying", "Waiting for the code", {0, 240})->sceneObject();
    Ref<PhoneBindRequest> phone(request);
    // Binding takes two steps: this button sends the number to get a code, and the next one sends
    // the code the player typed.
    w::Button(*phonePanel, "SendCodeButton", "Send code", {-220, -120}, [phone] {
        if (phone) phone->GetCellPhoneCertificationCode();
    });
    w::Button(*phonePanel, "CertifyButton", "Certify", {80, -120}, [phone] {
        if (phone) phone->CellPhoneCertification();
    });
    Ref<PhoneBindManager> looks(manager);
    w::Button(*phonePanel, "CloseButton", "Close", {300, -220}, [looks] {
        if (looks) looks->ClosePanel();
    });
    // The four results come in pairs, success and failure of the number and then of the code, and
    // each has its own manager method.
    request->_OnBindCellPhone.AddPersistentListener(manager, &PhoneBindManager::SendMessageSuccess);
    request->_OnBindCellPhoneFail.AddPersistentListener(manager, &PhoneBindManager::SendMessageFail);
    request->_OnBindCertification.AddPersistentListener(manager, &PhoneBindManager::SendCodeSuccess);
    request->_OnBindCertificationFail.AddPersistentListener(manager, &PhoneBindManager::SendCodeFail);
    // The panel shows and hides through the manager's events, so code that opens it should call
    // the manager's OpenPanel and not activate the object itself.
    manager->_OnOpenPanel.AddPersistentListener(phonePanel, w::ShowObject);
    manager->_OnClosePanel.AddPersistentListener(phonePanel, w::HideObject);
    // The panel is hidden here, once its widgets and listeners are in place.
    phonePanel->SetActive(false);
    platform::Button* bindRow = w::Button(page, "PhoneBind", "Bind phone", {360, -40});
    FetchCaption(*bindRow->sceneObject(), "bindPhone");
    auto* phoneRow = bindRow->sceneObject()->AddComponent<FeatureMainUI_Setting_PhoneBind>();
    Ref<FeatureMainUI_Setting_PhoneBind> phoneRowRef(phoneRow);
    bindRow->onClick().AddListener([phoneRowRef] {
        if (phoneRowRef) phoneRowRef->OpenPhoneBind();
    });
    // Opening runs through three steps: the row's tap raises this event, the manager opens, and
    // the manager's own event shows the panel.
    phoneRow->_OpenPhoneBindPanel.AddPersistentListener(manager, &PhoneBindManager::OpenPanel);
    // A second listener on the same success event: the manager updates the panel and the row
    // checks its phone state again.
    request->_OnBindCertification.AddPersistentListener(phoneRow,
                                                        &FeatureMainUI_Setting_PhoneBind::CheckPhoneCertifyState);

    // Changing the bound phone.
    SceneObject* changePanel = w::Panel(holder, "ChangePhonePanel", {800, 600}, false);
    // This row has the same place as the bind row, {360, -40}. Both have their state checked when
    // the settings page opens, at the end of this function.
    platform::Button* changeRow = w::Button(page, "ChangePhone", "Change phone", {360, -40});
    FetchCaption(*changeRow->sceneObject(), "changePhone");
    auto* change = changeRow->sceneObject()->AddComponent<FeatureMainUI_Setting_ChangePhone>();
    // The component sits on the row but its input fields sit on the panel, so the panel's buttons
    // call back to the row's component.
    change->_CountryNumber = w::Label(*changePanel, "CountryNumber", "+886", {-300, 160}, {160, 60});
    change->_ChangePhoneNumerText = w::Input(*changePanel, "PhoneInput", {80, 160});
    change->_ChangePhoneCodeText = w::Input(*changePanel, "CodeInput", {80, 40});
    Ref<FeatureMainUI_Setting_ChangePhone> changer(change);
    changeRow->onClick().AddListener([changer] {
        if (changer) changer->OpenChangePhonePanel();
    });
    w::Button(*changePanel, "GetCodeButton", "Send code", {-220, -120}, [changer] {
        if (changer) changer->GetChangePhoneNum();
    });
    w::Button(*changePanel, "SendButton", "Change", {80, -120}, [changer] {
        if (changer) changer->SendChangePhoneNum();
    });
    w::Button(*changePanel, "CloseButton", "Close", {300, -220}, [changer] {
        if (changer) changer->CloseChangePhonePanel();
    });
    change->_OpenChangePhonePanel.AddPersistentListener(changePanel, w::ShowObject);
    change->_CloseChangePhonePanel.AddPersistentListener(changePanel, w::HideObject);
    // Both requests of the phone change go to the AccountBind worker through events, so the row's
    // component needs no requester of its own.
    change->_GetChangePhoneCode.AddPersistentListener(bind, &AccountBind::GetChangePhoneCode);
    change->_SendChangePhoneNum.AddPersistentListener(bind, &AccountBind::ChangePhoneCertification);
    bind->_OnChangePhoneCertification.AddPersistentListener(change,
                                                            &FeatureMainUI_Setting_ChangePhone::ChangePhoneNumSucceed);
    // Success has two listeners: the component is told first and the panel is hidden next. A
    // lambda does the hiding because the event carries a number, which is dropped here.
    bind->_OnChangePhoneCertification.AddPersistentListener(changePanel,
                                                            [](SceneObject& o, int64_t) { o.SetActive(false); });

    // Changing the own account's password.
    SceneObject* pwPanel = w::Panel(holder, "ChangePWPanel", {800, 600}, false);
    platform::Button* pwRow = w::Button(page, "ChangePW", "Change password", {-360, -140});
    auto* pw = pwRow->sceneObject()->AddComponent<FeatureMainUI_Setting_ChangePW>();
    Ref<FeatureMainUI_Setting_ChangePW> pwRef(pw);
    pw->_OldPWInputField = w::Input(*pwPanel, "OldPassword", {0, 200});
    // The new and the confirming field both run the comparison when their text callback fires, so
    // the verdict is renewed whichever of them is edited. The old password takes no part in it.
    pw->_NewPWInputField = w::Input(*pwPanel, "NewPassword", {0, 110}, [pwRef](const std::string&) {
        if (pwRef) pwRef->CheckPassWordSame();
    });
    pw->_ComfirmPWInputField = w::Input(*pwPanel, "ConfirmPassword", {0, 20}, [pwRef](const std::string&) {
        if (pwRef) pwRef->CheckPassWordSame();
    });
    // The two verdicts are laid over each other at {0, -60}, one for each outcome of the
    // comparison, and the component holds both objects so that it can switch them.
    pw->_PWComfirmSame = w::Label(*pwPanel, "Same", "The passwords match", {0, -60})->sceneObject();
    pw->_PWComfirmNotSame = w::Label(*pwPanel, "NotSame", "The passwords differ", {0, -60})->sceneObject();
    pwRow->onClick().AddListener([pwRef] {
        if (pwRef) pwRef->OpenPWPanel();
    });
    w::Button(*pwPanel, "SendButton", "Change", {-160, -200}, [pwRef] {
        if (pwRef) pwRef->SendChangePW();
    });
    w::Button(*pwPanel, "CloseButton", "Close", {160, -200}, [pwRef] {
        if (pwRef) pwRef->ClosePWPanel();
    });
    pw->_OpenChangePWPanel.AddPersistentListener(pwPanel, w::ShowObject);
    pw->_CloseChangePWPanel.AddPersistentListener(pwPanel, w::HideObject);
    pw->_SendChangePW.AddPersistentListener(bind, &AccountBind::ChangePW);
    // The panel closes on the worker's event and not on the tap of the send button, so it stays
    // open until that event arrives.
    bind->_OnChangePW.AddPersistentListener(pwPanel, w::HideObject);

    // Each row shows the account's state when the page opens.
    setting->_OpenPanel.AddPersistentListener(fb, &FeatureMainUI_Setting_Facebook::CheckFacebookState);
    setting->_OpenPanel.AddPersistentListener(line, &FeatureMainUI_Setting_Line::CheckLineState);
    setting->_OpenPanel.AddPersistentListener(phoneRow, &FeatureMainUI_Setting_PhoneBind::CheckPhoneCertifyState);
    setting->_OpenPanel.AddPersistentListener(change, &FeatureMainUI_Setting_ChangePhone::CheckChangePhoneState);
    setting->_OpenPanel.AddPersistentListener(pw, &FeatureMainUI_Setting_ChangePW::CheckChangePWState);
}

// Seconds the deletion panel counts down before its delete button acts.
constexpr int32_t kSettingsDeleteCountDownSeconds = 10;

// The deletion panel's count-down: the seconds left each second, the delete button held until 0.
platform::Routine SettingsDeleteCountDown(platform::Ref<CountDownDisplay> display, platform::Ref<platform::Button> del,
                                          int32_t seconds) {
    // The button is disabled before the first wait, so it cannot be tapped in the first second.
    // Both references are tested before each use because the objects may be gone after a wait.
    if (del) del->setInteractable(false);
    // From 10 the display shows 10, 9 and so on to 1, each for a second; then it shows 0 and the
    // button is released, 10 seconds in all. With 0 or a negative number the loop is skipped and
    // the button is released at once.
    for (int32_t left = seconds; left > 0; --left) {
        if (display) display->Display(static_cast<int64_t>(left));
        co_await platform::WaitForSeconds{1.0f};
    }
    if (display) display->Display(static_cast<int64_t>(0));
    if (del) del->setInteractable(true);
}

// Both actions go through a dialog before their service is called. The dialogs lie under `holder`,
// next to the settings page, and the two services under an object of their own.
void BuildSignOutAndDeletion(SceneObject& holder, SceneObject& page) {
    // The services are created apart from the menu's objects, so switching pages does not
    // deactivate them. Each gets its own requester.
    SceneObject* services = SceneObject::Create("AccountServices");
    SceneObject* logoutObject = services->CreateChild("LogoutProxy");
    BuildRpcRequester(*logoutObject);
    auto* logout = logoutObject->AddComponent<LogoutProxy>();
    SceneObject* deleteObject = services->CreateChild("DeleteAccountProxy");
    BuildRpcRequester(*deleteObject);
    auto* deletion = deleteObject->AddComponent<DeleteAccountProxy>();

    // Sign-out with its confirmation.
    platform::Button* signOutButton = w::Button(page, "SignOut", "Sign out", {0, -140});
    FetchCaption(*signOutButton->sceneObject(), "signOut");
    auto* signOut = signOutButton->sceneObject()->AddComponent<FeatureMainUI_Setting_SignOut>();
    SceneObject* confirm = w::Panel(holder, "SignOutConfirm", {600, 300}, false);
    // over the settings page, whose buttons it hides and keeps from taps until it is answered
    LayOutLobbyDialog(*confirm);
    w::Label(*confirm, "Title", "Sign out of this device?", {0, 80})->setAlignment(platform::TextAnchor::MiddleCenter);
    Ref<FeatureMainUI_Setting_SignOut> row(signOut);
    // The row's tap calls SignOut, and the choice in the dialog then goes to SignOutOK or
    // SignOutCancel. All three are methods of the row's component, which alone raises the request.
    signOutButton->onClick().AddListener([row] {
        if (row) row->SignOut();
    });
    platform::Button* ok = w::Button(*confirm, "OkButton", "Sign out", {-150, -80}, [row] {
        if (row) row->SignOutOK();
    });
    platform::Button* cancel = w::Button(*confirm, "CancelButton", "Cancel", {150, -80}, [row] {
        if (row) row->SignOutCancel();
    });
    FetchCaption(*ok->sceneObject(), "confirm");
    FetchCaption(*cancel->sceneObject(), "cancel");
    signOut->OpenPanel.AddPersistentListener(confirm, w::ShowObject);
    signOut->ClosePanel.AddPersistentListener(confirm, w::HideObject);
    // The log-out service is reached only through this event, so opening or cancelling the dialog
    // does not call it from here.
    signOut->SignOutRpc.AddPersistentListener(logout, &LogoutProxy::LogoutToBoot);

    // Deletion with its 30-day guard.
    platform::Button* deleteButton = w::Button(page, "DeleteAccount", "Delete account", {360, -140});
    FetchCaption(*deleteButton->sceneObject(), "deleteAccount");
    auto* manager = deleteButton->sceneObject()->AddComponent<DeleteAccountManager>();
    SceneObject* panel = w::Panel(holder, "DeletePanel", {600, 300}, false);
    LayOutLobbyDialog(*panel);
    w::Label(*panel, "Title", "Delete this account for good?", {0, 80})
        ->setAlignment(platform::TextAnchor::MiddleCenter);
    Ref<DeleteAccountManager> guard(manager);
    // The tap does not show the panel itself. It calls the manager's Initialize, and the panel
    // appears when the manager raises its show event, wired below.
    deleteButton->onClick().AddListener([guard] {
        if (guard) guard->Initialize();
    });
    platform::Button* del = w::Button(*panel, "DeleteButton", "Delete", {-150, -80}, [guard] {
        if (guard) guard->OnClickDel();
    });
    w::Button(*panel, "CancelButton", "Cancel", {150, -80}, [guard] {
        if (guard) guard->CloseUI();
    });
    // The panel counts down before its delete button takes a tap: the seconds left show as "00:10".
    manager->_delCountDownSec = kSettingsDeleteCountDownSeconds;
    platform::Text* left = w::Label(*panel, "CountDown", "", {0, 10});
    left->setAlignment(platform::TextAnchor::MiddleCenter);
    auto* display = left->sceneObject()->AddComponent<CountDownDisplay>();
    // With the hours off, 10 seconds read "00:10" and not with a leading hour part.
    display->_hours = false;
    display->_OnDisplay.AddPersistentListener(left, [](platform::Text& t, const std::string& v) { t.setText(v); });
    platform::Ref<CountDownDisplay> displayRef = display;
    platform::Ref<platform::Button> delRef = del;
    // The handle has to outlive each call of the listener, so that the next call can find the
    // routine still running. Held by a shared pointer, it stays the same one even if the listener
    // is copied.
    auto running = std::make_shared<platform::Coroutine>();
    manager->_OnCountDownTimerEvent.AddPersistentListener(
        manager, [displayRef, delRef, running](DeleteAccountManager& m, int32_t seconds) {
            // Without this stop, opening the panel again would leave two routines on one button.
            // Reopened after 4 seconds, the first would release it 6 seconds into the new count
            // instead of 10.
            if (running->isRunning()) m.StopCoroutine(*running);
            *running = m.StartCoroutine(SettingsDeleteCountDown(displayRef, delRef, seconds));
        });
    manager->_OnShowUIEvent.AddPersistentListener(panel, w::ShowObject);
    manager->_OnCloseUIEvent.AddPersistentListener(panel, w::HideObject);
    // Confirming has two listeners in this order: the panel is hidden and then the deletion
    // request is sent, so the button is out of reach while the request runs.
    manager->_OnClickDelEvent.AddPersistentListener(panel, w::HideObject);
    manager->_OnClickDelEvent.AddPersistentListener(deletion, &DeleteAccountProxy::SendDeleteAccount);
}

// The page is built with its own rows here; the account rows, sign-out, deletion, FAQ and language
// buttons are added to it by later calls. `web` opens the addresses of the three link rows.
SceneObject* BuildSettingPage(SceneObject& holder, OpenWebAddressPath* web) {
    SceneObject* page = w::Panel(holder, "Setting", {1100, 700}, true);
    auto* setting = page->AddComponent<FeatureMainUI_Setting>();
    platform::Text* uid = w::Label(*page, "UID", "", {-300, 280}, {400, 60});
    platform::Text* language = w::Label(*page, "Language", "", {170, 280}, {180, 60});
    setting->_SetUID.AddPersistentListener(uid,
                                           [](platform::Text& t, const std::string& id) { t.setText("UID " + id); });
    setting->_OnSetSelectLanguage.AddPersistentListener(language, [](platform::Text& t, const std::string& key) {
        // the language's name, as its button on the language panel shows it; its own name where the
        // text table has none (the look-up gives the code back)
        std::string name = MultilanguageManager::GetMultiLanguageData(key);
        // The look-up returning its own key means the table has no name for it. The rfind from
        // position 0 is a starts-with test: "es-MX" gives "Español", "en-US" gives "English", and
        // another code is shown as it is.
        if (name == key) name = key.rfind("es", 0) == 0 ? "Español" : key.rfind("en", 0) == 0 ? "English" : key;
        t.setText(name);
    });

    // The last argument has to be the getter of the same setting that the flip method changes;
    // otherwise a tap would turn this switch by the state of another.
    auto* music = SettingsSwitch<FeatureMainUI_Setting_Music>(
        *page, "Music", "Music", "musicOn", "musicOff", {-360, 180}, &FeatureMainUI_Setting_Music::AudioMusicOn,
        &FeatureMainUI_Setting_Music::AudioMusicOff, &FeatureMainUI_Setting_Music::SwitchAudioButton,
        &SharedInformationProxy::IsMusic);
    auto* sound = SettingsSwitch<FeatureMainUI_Setting_Sound>(
        *page, "Sound", "Sound", "soundOn", "soundOff", {0, 180}, &FeatureMainUI_Setting_Sound::AudioMusicOn,
        &FeatureMainUI_Setting_Sound::AudioMusicOff, &FeatureMainUI_Setting_Sound::SwitchAudioButton,
        &SharedInformationProxy::IsSound);
    auto* shock = SettingsSwitch<FeatureMainUI_Setting_Shock>(
        *page, "Shock", "Vibration", "vibrationOn", "vibrationOff", {360, 180}, &FeatureMainUI_Setting_Shock::ShockOn,
        &FeatureMainUI_Setting_Shock::ShockOff, &FeatureMainUI_Setting_Shock::SwitcButton,
        &SharedInformationProxy::IsShock);
    auto* chat = SettingsSwitch<FeatureMainUI_Setting_ChatPreview>(
        *page, "ChatPreview", "Chat preview", "chatPreviewOn", "chatPreviewOff", {-360, 80}, &FeatureMainUI_Setting_ChatPreview::ShockOn,
        &FeatureMainUI_Setting_ChatPreview::ShockOff, &FeatureMainUI_Setting_ChatPreview::SwitcButton,
        &SharedInformationProxy::IsShowChatPreview);
    // Until these first run, the switches show the plain captions they were built with. Each check
    // has the component read the current state as the page opens.
    setting->_OpenPanel.AddPersistentListener(music, &FeatureMainUI_Setting_Music::CheckAudioButtonState);
    setting->_OpenPanel.AddPersistentListener(sound, &FeatureMainUI_Setting_Sound::CheckAudioButtonState);
    setting->_OpenPanel.AddPersistentListener(shock, &FeatureMainUI_Setting_Shock::CheckButtonState);
    setting->_OpenPanel.AddPersistentListener(chat, &FeatureMainUI_Setting_ChatPreview::CheckButtonState);

    platform::Button* clearButton = w::Button(*page, "ClearCache", "Clear cache", {0, 80});
    FetchCaption(*clearButton->sceneObject(), "clearCache");
    auto* clear = clearButton->sceneObject()->AddComponent<FeatureMainUISettingClearCache>();
    Ref<FeatureMainUISettingClearCache> cleaner(clear);
    clearButton->onClick().AddListener([cleaner] {
        if (cleaner) cleaner->ClearCatch();
    });
    // Both outcomes are reported by the component itself as a prompt, given by its text key.
    clear->_OnSuccessEvent.AddPersistentListener(
        clear, [](FeatureMainUISettingClearCache& c) { c.ShowPrompt("clearCacheSuccess"); });
    clear->_OnFailedEvent.AddPersistentListener(
        clear, [](FeatureMainUISettingClearCache& c) { c.ShowPrompt("clearCacheFail"); });

    Ref<OpenWebAddressPath> opener(web);
    struct WebRow {
        // `key` picks the web address and `captionKey` the row's text, so the two are not
        // interchangeable. `caption` is what the button is created with.
        const char* name;
        const char* caption;
        const char* key;
        platform::Vector2 at;
        const char* captionKey;  // the caption's text in the player's language
    };
    for (const WebRow& r : {WebRow{"FanPage", "Fan page", "FacebookFanPage", {-360, -240}, "fanPage"},
                            WebRow{"Messenger", "Contact us", "FacebookMessager", {0, -240}, "contactUs"},
                            WebRow{"Terms", "Terms of service", "TermsofServices", {360, -240}, "termsOfService"}}) {
        // The listener keeps its own copy of the key, because `r` refers to an element of a
        // temporary list that ends with the loop.
        std::string key = r.key;
        platform::Button* row = w::Button(*page, r.name, r.caption, r.at, [opener, key] {
            if (opener) opener->OpenWebAddress(key);
        });
        FetchCaption(*row->sceneObject(), r.captionKey);
    }
    return page;
}

}  // namespace

// Builds the whole menu under the lobby's canvas. The pages come first, then the rows and buttons
// that need them, then the frame's states that switch between them, and last the lobby button that
// opens it all.
void BuildLobbySettings(SceneObject& canvas) {
    SceneObject* holder = canvas.CreateChild(kFeatureMainUI);
    platform::EnsureRectTransform(*holder)->setSizeDelta({1100, 760});
    auto* menu = holder->AddComponent<FeatureMainUI>();
    auto* web = holder->AddComponent<OpenWebAddressPath>();
    web->_parameter = SceneParameter<WebAddressPathParameter>("WebAddressPathParameter");
    Ref<FeatureMainUI> frame(menu);

    // The frame: page tabs and the close button, shown while the menu is open.
    SceneObject* tabs = w::Panel(*holder, "Frame", {1100, 80}, false);
    platform::EnsureRectTransform(*tabs)->setAnchoredPosition({0, -320});
    // Tabs ask the menu for a page by name and do not show it themselves. The menu's state events,
    // filled below, do the showing and hiding.
    platform::Button* settingTab = w::Button(*tabs, "SettingTab", "Settings", {-300, 0}, [frame] {
        if (frame) frame->OpenSpecialPanel("Setting");
    });
    FetchCaption(*settingTab->sceneObject(), "settingsTab");
    platform::Button* helpTab = w::Button(*tabs, "QATab", "Help", {0, 0}, [frame] {
        if (frame) frame->OpenSpecialPanel("QA");
    });
    FetchCaption(*helpTab->sceneObject(), "helpTab");
    platform::Button* close = w::Button(*tabs, "CloseButton", "Close", {400, 0}, [frame] {
        if (!frame) return;
        frame->CloseAudio();
        frame->CloseMainFeatureUI();
    });
    FetchCaption(*close->sceneObject(), "ok");
    menu->_OpenMainFeatureUI.AddPersistentListener(tabs, w::ShowObject);
    menu->_CloseMainFeatureUI.AddPersistentListener(tabs, w::HideObject);

    // The settings page has to come first: the FAQ page needs it for its back button, and the
    // account, sign-out and deletion rows are placed on it.
    SceneObject* settingPage = BuildSettingPage(*holder, web);
    auto* setting = settingPage->GetComponent<FeatureMainUI_Setting>();
    SceneObject* qaPage = BuildQAPage(*holder);
    auto* qa = qaPage->GetComponent<FeatureMainUI_QA>();
    SceneObject* faqPage = BuildFaqPage(*holder, *settingPage);
    BuildAccountRows(*holder, *settingPage, setting);
    BuildSignOutAndDeletion(*holder, *settingPage);
    Ref<SceneObject> faqRef(faqPage);
    Ref<SceneObject> settingRef(settingPage);
    // The FAQ is not one of the frame's states but a page reached from the settings, so this
    // button swaps the two by hand. OpenPanel comes after the show, so the component starts on an
    // active page.
    platform::Button* faqButton = w::Button(*settingPage, "FAQButton", "FAQ", {360, 80}, [faqRef, settingRef] {
        w::Show(settingRef.get(), false);
        w::Show(faqRef.get(), true);
        if (auto* faq = faqRef ? faqRef->GetComponent<FeatureMainUI_Setting_FAQ>() : nullptr) faq->OpenPanel();
    });
    FetchCaption(*faqButton->sceneObject(), "faq");
    BuildLobbyLanguageChoice(canvas, *settingPage, *setting);
    // The page is hidden only now, after the last of its buttons has been added. The Setting state
    // shows it again when the menu opens it.
    settingPage->SetActive(false);

    // The pages of the frame.
    menu->_StateEvents.resize(2);
    menu->_StateEvents[0].UIState = FeatureMainUI::eFeatureState::Setting;
    // On opening, the page is shown before its component is called, so the state checks of its
    // rows run on active objects. On closing, the order is turned round: the component first, then
    // the page.
    menu->_StateEvents[0].OnOpenEvent.AddPersistentListener(settingPage, w::ShowObject);
    menu->_StateEvents[0].OnOpenEvent.AddPersistentListener(setting, &FeatureMainUI_Setting::OpenPanel);
    menu->_StateEvents[0].OnCloseEvent.AddPersistentListener(setting, &FeatureMainUI_Setting::ClosePanel);
    menu->_StateEvents[0].OnCloseEvent.AddPersistentListener(settingPage, w::HideObject);
    // The FAQ belongs to the Setting state, so leaving that state has to close it too. Its
    // component is closed only if the page was showing, while the hiding is harmless on a page
    // already hidden.
    menu->_StateEvents[0].OnCloseEvent.AddPersistentListener(faqPage, [](SceneObject& o) {
        if (auto* faq = o.GetComponent<FeatureMainUI_Setting_FAQ>(); faq && o.activeSelf()) faq->ClosePanel();
        o.SetActive(false);
    });
    menu->_StateEvents[1].UIState = FeatureMainUI::eFeatureState::QA;
    // The help page keeps the same order as the settings page: show and open, then close and hide.
    menu->_StateEvents[1].OnOpenEvent.AddPersistentListener(qaPage, w::ShowObject);
    menu->_StateEvents[1].OnOpenEvent.AddPersistentListener(qa, &FeatureMainUI_QA::OpenPanel);
    menu->_StateEvents[1].OnCloseEvent.AddPersistentListener(qa, &FeatureMainUI_QA::ClosePanel);
    menu->_StateEvents[1].OnCloseEvent.AddPersistentListener(qaPage, w::HideObject);

    // The lobby's settings button.
    platform::Button* open = w::Button(canvas, kLobbySettingButton, "Settings", {-560, 300}, [frame] {
        if (!frame) return;
        frame->ClickAudio();
        frame->OpenMainFeatureUI();
    });
    platform::EnsureRectTransform(*open->sceneObject())->setSizeDelta({160, 72});
}

}  // namespace scenes
