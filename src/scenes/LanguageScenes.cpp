/*
 * Builds the language-dependent parts of the boot, loading and lobby scenes in code: it creates
 * objects, adds components and joins their events with listeners. Data then moves by event. A
 * loader or fetcher finishes and raises its event, and a listener puts the text, sprite, clip or
 * bundle into its target. Persistent listeners are bound to their target object, while button
 * clicks hold a Ref and test it before use. Order matters throughout, since a component must exist
 * before something is wired to it, and a result needs its listener before the load that produces
 * it. RegisterLanguageScenes has to run before the banner scene or its badge is looked up by
 * address.
 */
#include "scenes/LanguageScenes.h"

#include <memory>

#include "boot/AppVersion.h"
#include "boot/BootChooser.h"
#include "boot/Bootstraper.h"
#include "boot/FeatureMainUI_Setting.h"
#include "boot/LayoutWidgets.h"
#include "boot/LoadingTipProxy.h"
#include "content/AddressableLoaders.h"
#include "content/AssetBundleLoader.h"
#include "content/AssetBundleManifestLoader.h"
#include "content/AssetBundleParameter.h"
#include "content/AssetBundleSizeControl.h"
#include "content/LoadRandText.h"
#include "content/MultiLanguageFetcher.h"
#include "content/MultilanguageManager.h"
#include "content/ScenesAttachProxy.h"
#include "content/SelectLanguagePanel.h"
#include "content/SettingPanelUIControl.h"
#include "content/VideoPlayerProxy.h"
#include "foundation/core/AssetLoaders.h"
#include "foundation/effects/GameObjectSubPool.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SystemProxy.h"
#include "net/http/RpcRequester.h"
#include "net/http/WebAddressPathParameter.h"
#include "platform/app/Application.h"
#include "platform/core/Prefab.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/services/Picture.h"
#include "platform/text/Uri.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoClip.h"
#include "platform/video/VideoPlayer.h"
#include "scenes/ButtonLabel.h"
#include "scenes/PanelWidgets.h"
#include "scenes/PoolTemplates.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneData.h"
#include "services/pictures/PhotoSticker.h"

namespace scenes {

namespace {

namespace w = panel_widgets;
using platform::Ref;
using platform::SceneObject;

constexpr platform::Color kLanguageSceneLit{1.0f, 0.8f, 0.2f, 1.0f};
// The template is registered and requested under this one constant; if the two sides used
// different strings, the banner would ask for an address that nobody registered.
constexpr const char* kLanguageSceneBadgeAddress = "LobbyBannerBadge";
constexpr const char* kLanguageSceneIntroAddress = "LobbyBannerIntro";

// Gives null when no text lies under the object. Both callers test for that, so an object without
// a caption is passed over.
platform::Text* LanguageSceneCaption(SceneObject& object) {
    return object.GetComponentInChildren<platform::Text>(true);
}

// One language button of the panel: its caption is the text of its code, the lit one wears a mark, and a
// tap switches the language and restarts at the boot scene. Its plates are plain colours, so that the
// language's name reads on them.
void LanguageSceneButton(SceneObject& object) {
    platform::EnsureRectTransform(object)->setSizeDelta({360, 64});
    auto* button = object.AddComponent<platform::Button>();
    auto* image = object.AddComponent<platform::Image>();
    button->setTargetGraphic(image);
    BuildButtonLabel(object, "");
    auto* text = object.AddComponent<SelectLanguageBtnText>();
    // Starts hidden and is switched by the highlight event below. With centred anchors the 24-wide
    // mark at x 150 spans 138 to 162, inside the button's right edge at 180.
    SceneObject* lit = w::Panel(object, "Lit", {24, 24}, false);
    platform::EnsureRectTransform(*lit)->setAnchoredPosition({150, 0});
    text->_BtnText.AddPersistentListener(&object, [](SceneObject& o, const std::string& caption) {
        if (platform::Text* t = LanguageSceneCaption(o)) t->setText(caption);
    });
    text->_OnHightLightEvent.AddPersistentListener(lit, [](SceneObject& o, bool on) { o.SetActive(on); });
    // The button's picture: the unlit one, or the lit one for the current language.
    auto* pictures = object.AddComponent<ImageControl>();
    pictures->TargetItem = Ref<platform::Image>(image);
    // The order is part of the contract with the listener below, which picks index 0 for off and 1
    // for on. Swapping the two would give the lit plate to the languages that are not current.
    pictures->ImageSample = {w::Plate("LanguageUnlit", {226, 230, 240, 255}),
                             w::Plate("LanguageLit", {250, 212, 110, 255})};
    text->_OnHightLightEvent.AddPersistentListener(pictures, [](ImageControl& c, bool on) { c.Index(on ? 1 : 0); });
    Ref<SelectLanguageBtnText> target(text);
    // The language is switched before the restart, so that the restarted game already meets the
    // new choice. The Ref is tested when the click arrives, not when the button is built.
    button->onClick().AddListener([target] {
        if (!target) return;
        target->ClickChangeLanguage();
        target->ReStartGame();
    });
}

// The bundle address builder of the older pipeline: the static file server named at launch.
std::shared_ptr<AssetBundleParameter> LanguageSceneBundleParameter() {
    // Returns a parameter object in each case. When the gate address does not parse, the scheme
    // and both hosts keep the defaults of their type, so callers need no null test but cannot
    // assume that a host was filled in.
    auto parameter = std::make_shared<AssetBundleParameter>();
    platform::Uri gate;
    if (platform::Uri::TryCreate(platform::Application::gateUrl(), gate)) {
        // Only the exact scheme "https" selects Https; a gate that parses with another scheme is
        // treated as Http.
        parameter->_WebInformation.Scheme = gate.Scheme() == "https" ? WebScheme::Https : WebScheme::Http;
        // The authority is taken rather than the bare host name, so an explicit port is kept: a
        // gate on port 8080 yields "host:8080". Both host fields get the same value, so the second
        // one is no separate fallback server.
        parameter->_WebInformation.Host = gate.Authority();
        parameter->_WebInformation.Host2 = gate.Authority();
    }
    return parameter;
}

// The banner's own pipeline: the manifest loader starts with the scene and gives the player's language
// as the variant; the per-language loader loads "multilanguageload_banner.<code>", whose sprite table
// goes to the pictures.
void LanguageSceneBannerBundles(SceneObject& canvas, MultiLanguageObjControl& pictures) {
    SceneObject* object = canvas.CreateChild("BannerBundles");
    // One parameter object is shared by the manifest loader and the bundle loader, so the manifest
    // and the bundles it describes are asked from the same server.
    auto parameter = LanguageSceneBundleParameter();
    auto* manifest = object->AddComponent<AssetBundleManifestLoaderForMultiLanguage>();
    manifest->_AssetBundleParameter = parameter;
    manifest->_AssetBundleName = kOldBundleManifest;
    auto* loader = object->AddComponent<AssetBundleLoaderForMultiLanguage>();
    loader->_AssetBundleParameter = parameter;
    // The entry has to exist before its name is set here and its event is wired further down; both
    // use index 0.
    loader->_multiBundleData.resize(1);
    loader->_multiBundleData[0]._bundleName = "multilanguageload_banner";
    auto* table = object->AddComponent<MultiLanguageParameterLoader>();
    table->_AssetName = "BannerPictures";
    // The variant must be in place before the manifest reaches the loader, because it is the last
    // part of the bundle's name: with the code "en" the loader wants
    // "multilanguageload_banner.en". The language passed by the event is ignored and the code is
    // read from SystemProxy; without a SystemProxy the variant is cleared.
    manifest->_OnLanguage.AddPersistentListener(loader, [](AssetBundleLoaderForMultiLanguage& l, VexloSystemLanguage) {
        l._Variant = SystemProxy::IsExist() ? SystemProxy::Instance()->LanguageCode() : std::string();
    });
    manifest->_OnStart.AddPersistentListener(manifest, &AssetBundleManifestLoader::Load);
    manifest->_OnManifest.AddPersistentListener(loader, &AssetBundleLoader::LoadManifest);
    loader->_multiBundleData[0]._OnAssetBundle.AddPersistentListener(table, &MultiLanguageParameterLoader::HandleAsset);
    // Two listeners share this event and rely on being called in the order they were added. The
    // first stores the sprite table, the second makes the pictures take their sprites from it; the
    // other way round, Fetch would run before the new table is there.
    table->_OnParameter.AddPersistentListener(&pictures, &MultiLanguageObjControl::SetSpriteParameter);
    table->_OnParameter.AddPersistentListener(
        &pictures, [](MultiLanguageObjControl& p, std::shared_ptr<SpriteParameter>) { p.Fetch(); });
    // The table is taken out; the bundles are let go a second later.
    table->_OnNext.AddPersistentListener(loader, &AssetBundleLoaderForMultiLanguage::DelayUnload);
}

// The badge that the banner scene places by its template's address.
void LanguageSceneBannerBadge(SceneObject& root) {
    platform::EnsureRectTransform(root)->setSizeDelta({120, 120});
    root.AddComponent<platform::Image>()->setColor(kLanguageSceneLit);
}

// The banner scene packed in the older pipeline's bundle "lobby_banner": its title from the text table,
// its picture in the player's language, a badge placed from a template, and a short intro video, all
// loaded by address when the scene starts.
void LanguageSceneBanner(platform::Scene&) {
    // The canvas is a root object of its own with sorting order 5, so it is drawn above canvases
    // of a lower order when this scene is loaded beside another one.
    SceneObject* canvas = SceneObject::Create("LobbyBannerCanvas");
    canvas->AddComponent<platform::Canvas>()->setSortingOrder(5);
    platform::EnsureRectTransform(*canvas);
    platform::Text* title = w::Label(*canvas, "Title", "", {0, -300}, {700, 60});
    FetchCaption(*title->sceneObject(), "languageBanner");

    // Made before the picture, because later siblings are drawn over earlier ones. Both sit at y
    // -200, so the 960 by 160 frame shows as a border round the 640 by 120 picture: (960 - 640) /
    // 2 = 160 at each side and (160 - 120) / 2 = 20 above and below.
    SceneObject* frame = w::Panel(*canvas, "Frame", {960, 160}, true);
    platform::EnsureRectTransform(*frame)->setAnchoredPosition({0, -200});
    auto* frameImage = frame->AddComponent<platform::Image>();
    auto* frameLoader = frame->AddComponent<AddressableTexture>();
    frameLoader->_OnSpEvent.AddPersistentListener(
        frameImage, [](platform::Image& i, std::shared_ptr<platform::Sprite> s) { i.setSprite(std::move(s)); });

    SceneObject* picture = w::Panel(*canvas, "Picture", {640, 120}, true);
    platform::EnsureRectTransform(*picture)->setAnchoredPosition({0, -200});
    auto* image = picture->AddComponent<platform::Image>();
    auto* texture = picture->AddComponent<AddressableTextureMultilanguage>();
    // A base name rather than a full address. Unlike the frame, badge and intro loaders, this one
    // is not handed its address by a start listener at the end of the function.
    texture->_sourceName = "lobbybanner";
    texture->_OnSpEvent.AddPersistentListener(
        image, [](platform::Image& i, std::shared_ptr<platform::Sprite> s) { i.setSprite(std::move(s)); });

    SceneObject* badge = w::Panel(*canvas, "Badge", {120, 120}, true);
    // Centred at 420 and 120 wide, the badge spans 360 to 480. That clears the picture, which ends
    // at 320, and finishes flush with the frame's right edge. The corner picture mirrors it on the
    // left, from -468 to -372.
    platform::EnsureRectTransform(*badge)->setAnchoredPosition({420, -200});
    auto* creator = badge->AddComponent<GameObjectCreator>();
    auto* objectLoader = badge->AddComponent<AddressableObject>();
    objectLoader->_OnObjectEvent.AddPersistentListener(creator, &GameObjectCreator::CreatorObject);

    SceneObject* intro = w::Panel(*canvas, "Intro", {640, 360}, true);
    intro->AddComponent<platform::VideoPlayer>();
    auto* player = intro->AddComponent<VideoPlayerProxy>();
    auto* videoLoader = intro->AddComponent<AddressableVideoClip>();
    videoLoader->_OnVideoClipEvent.AddPersistentListener(
        player, [](VideoPlayerProxy& p, std::shared_ptr<platform::VideoClip> clip) { p.Initialize(std::move(clip)); });
    // The intro panel is visible from the start, so both ways out have to hide it: the end of the
    // video and a failed download. Without the second listener the panel would stay over the
    // banner when no clip arrives.
    player->_OnVideoEndReachedEvent.AddPersistentListener(intro, w::HideObject);
    videoLoader->_OnDownloadErrorEvent.AddPersistentListener(intro, w::HideObject);

    // The corner picture comes from the banner's language bundle of the older pipeline: its sprite table
    // fills the images named in it.
    SceneObject* corner = w::Panel(*canvas, "Corner", {96, 96}, true);
    platform::EnsureRectTransform(*corner)->setAnchoredPosition({-420, -200});
    auto* pictures = corner->AddComponent<MultiLanguageObjControl>();
    // The key "corner" ties this image to the sprite of that name in the table. It is added before
    // the bundle events are wired, so the target is known by the time a table can arrive.
    pictures->_Target.push_back({"corner", Ref<platform::Image>(corner->AddComponent<platform::Image>())});
    LanguageSceneBannerBundles(*canvas, *pictures);

    // The start event is wired last, after the listeners that receive the sprite, the template and
    // the clip. No download is therefore requested before something is ready to take its result.
    auto* start = canvas->AddComponent<MultiLanguageBundleLoad>();
    start->OnStartLoad.AddPersistentListener(frameLoader,
                                             [](AddressableTexture& l) { l.DownloadTexture("lobbybanner_frame"); });
    start->OnStartLoad.AddPersistentListener(
        objectLoader, [](AddressableObject& l) { l.DownloadObject(kLanguageSceneBadgeAddress); });
    start->OnStartLoad.AddPersistentListener(
        videoLoader, [](AddressableVideoClip& l) { l.DownloadVideo(kLanguageSceneIntroAddress); });
}

}  // namespace

// Adds a fetcher for the key and writes each text it raises into the caption under the object. The
// caption is looked up when the event fires, so the label may be created or replaced after this
// call. Each call adds another fetcher with its own listener, so use it once per object.
void FetchCaption(SceneObject& object, const std::string& key) {
    auto* fetcher = object.AddComponent<MultiLanguageFetcher>();
    fetcher->_Key = key;
    fetcher->_OnFetch.AddPersistentListener(&object, [](SceneObject& o, const std::string& text) {
        if (platform::Text* t = LanguageSceneCaption(o)) t->setText(text);
    });
}

// A result that is empty or equal to the key counts as having no translation. For the key "ok"
// with the fallback "OK", a lookup that returns "ok" gives "OK", while one that returns "Accept"
// gives "Accept". It follows that a real translation spelled exactly like its key is also replaced
// by the fallback.
std::string CaptionOr(const std::string& key, const std::string& fallback, const std::vector<std::string>& args) {
    // The flag in the middle turns on the use of the arguments, and only when there are some.
    const std::string text = MultilanguageManager::__(key, !args.empty(), args);
    return text.empty() || text == key ? fallback : text;
}

// Sets up two separate features that share the settings page: the language panel with its opening
// button, and the push notification switch. They have no state in common. The canvas holds the
// panel objects, the page holds the two buttons, and the setting object is used only for its
// opening event, which refreshes the switch.
void BuildLobbyLanguageChoice(SceneObject& canvas, SceneObject& settingPage, FeatureMainUI_Setting& setting) {
    // The panel: one button per language of the server's list, the current one lit. The panel's object
    // stays active (its request routine runs there); its frame, list and close button show while open.
    SceneObject* panelObject = canvas.CreateChild(kSelectLanguagePanel);
    platform::EnsureRectTransform(*panelObject)->setSizeDelta({420, 380});
    // This call puts the requester on the object, so it has to come before the GetComponent that
    // hands it to the panel.
    BuildRpcRequester(*panelObject);
    auto* panel = panelObject->AddComponent<SelectLanguagePanelAPI>();
    panel->_RpcRequester = panelObject->GetComponent<RpcRequester>();
    SceneObject* border = w::Panel(*panelObject, "MainBorder", {420, 380}, false);
    border->AddComponent<platform::Image>()->setColor({0.1f, 0.1f, 0.2f, 0.95f});
    panel->MainBorder = Ref<platform::RectTransform>(platform::RectTransform::Of(border));
    auto* report = panelObject->AddComponent<UISizeModify>();
    // The list is a sibling of the border, not its child. Hiding the border therefore does not
    // hide the list, which is why closing also has to clear its buttons; being created later, it
    // is drawn over the border.
    SceneObject* root = panelObject->CreateChild(kSelectLanguageLayoutRoot);
    platform::RectTransform* rootRect = platform::EnsureRectTransform(*root);
    rootRect->setSizeDelta({380, 300});
    rootRect->setAnchoredPosition({0, 30});
    // At their own height, four 64-high buttons with gaps of 8 take 4 * 64 + 3 * 8 = 280 of the
    // 300 available; a fifth brings the total to 352. Check this sum when changing the button size
    // or the spacing.
    root->AddComponent<platform::VerticalLayoutGroup>()->setSpacing(8);
    panel->LayoutRoot = Ref<platform::RectTransform>(rootRect);
    report->ModifyReferenceRest1 = Ref<platform::RectTransform>(rootRect);
    // Each time the frame shows, the list is laid out again for a moment, as its buttons arrive.
    auto* rebuild = border->AddComponent<ForceRebuildLayoutControl>();
    rebuild->rctLayout = Ref<platform::RectTransform>(rootRect);
    rebuild->_onEnableForceRebuild = true;
    // The button template is lent to the lobby's scene pool.
    SceneObject* pool = SceneObject::Create("SelectLanguagePool");
    AddPoolTemplate(pool->transform(), SelectLanguagePanelAPI::kButtonPoolName, LanguageSceneButton);
    pool->AddComponent<GameObjectSubPool>()->setSubPools({Ref<SceneObject>(pool)});
    // The path repeats the layout AddPoolTemplate makes under the pool: for a template named X it
    // is "X Pool/X". The result is used at once without a null test, so the template must be added
    // first and the two namings must stay in step.
    panel->LanguageBtnSample = Ref<SceneObject>(pool->transform()
                                                    ->Find(std::string(SelectLanguagePanelAPI::kButtonPoolName) +
                                                           " Pool/" + SelectLanguagePanelAPI::kButtonPoolName)
                                                    ->sceneObject());
    Ref<SelectLanguagePanelAPI> api(panel);
    // under the list's last entry
    platform::Button* close = w::Button(*panelObject, "CloseButton", "OK", {0, -170}, [api] {
        if (api) api->Close();
    });
    FetchCaption(*close->sceneObject(), "ok");
    // Hidden by hand to match the border, which was created hidden. Both then begin in the closed
    // state that the open and close events switch together.
    close->sceneObject()->SetActive(false);
    for (SceneObject* part : {border, close->sceneObject()}) {
        panel->_OpenPanel.AddPersistentListener(part, w::ShowObject);
        panel->_ClosePanel.AddPersistentListener(part, w::HideObject);
    }
    // Closing empties the list as well, so the next opening fills it again from a fresh request
    // instead of adding to the old buttons.
    panel->_ClosePanel.AddPersistentListener(panel, &SelectLanguagePanelAPI::OnDestroyLanguageBtn);

    // The settings page's button opens it, once: not while it is open or its list is on the way.
    platform::Button* open = w::Button(settingPage, kSettingsLanguageButton, "Language", {400, 280}, [api] {
        if (!api || api->IsGetLanguage || (api->_RpcRequester && api->_RpcRequester->IsCarryingRequest())) return;
        api->StartGetAPI();
    });
    FetchCaption(*open->sceneObject(), "language");

    // The older settings panel keeps the push switch of the page ("setting.switchNotification").
    SceneObject* older = canvas.CreateChild("SettingPanelUIControl");
    BuildRpcRequester(*older);
    auto* control = older->AddComponent<SettingPanelUIControl>();
    control->_RpcRequester = older->GetComponent<RpcRequester>();
    control->_WebAddressPathParameter = SceneParameter<WebAddressPathParameter>("WebAddressPathParameter");
    platform::Button* push = w::Button(settingPage, kSettingsNotificationButton, "Notifications", {-60, 280});
    SceneObject* pushObject = push->sceneObject();
    control->NotificationButton = Ref<platform::Transform>(pushObject->transform());
    // The switch's caption is the text of one of two keys, by the state.
    FetchCaption(*pushObject, "");
    auto* keys = pushObject->AddComponent<MultiLanguageControl>();
    keys->_PositiveKey = "notificationOn";
    keys->_NegtiveKey = "notificationOff";
    // The path of a caption change: InvokeString(true) picks "notificationOn", _OnFetch passes
    // that key to the button's fetcher, and the fetcher's own listener writes the text on the
    // button; InvokeString(false) does the same with "notificationOff". FetchCaption must have run
    // first, since it adds the fetcher found here.
    keys->_OnFetch.AddPersistentListener(pushObject->GetComponent<MultiLanguageFetcher>(),
                                         &MultiLanguageFetcher::FetchOnly);
    control->_OpenNotification.AddPersistentListener(keys, [](MultiLanguageControl& k) { k.InvokeString(true); });
    control->_CloseNotification.AddPersistentListener(keys, [](MultiLanguageControl& k) { k.InvokeString(false); });
    // Reads the state afresh at each call instead of keeping a copy, and passes -1 when there is
    // no PlayerProxy. It captures nothing, so the same lambda can serve both events below.
    auto showPush = [](SettingPanelUIControl& c) {
        c.NotificationButtonState(PlayerProxy::IsExist() ? PlayerProxy::Instance()->isPush() : -1);
    };
    control->_NotificationResult.AddPersistentListener(control, showPush);
    Ref<SettingPanelUIControl> pushControl(control);
    // A tap only asks for the switch. The caption is not touched here: it is redrawn from the
    // player's stored state when _NotificationResult is raised.
    push->onClick().AddListener([pushControl] {
        if (pushControl) pushControl->SwitchNotificationButton();
    });
    // The state may have changed while the page was closed, so the switch is brought up to date
    // each time the settings open.
    setting._OpenPanel.AddPersistentListener(control, showPush);
}

// Builds the chain that adds a bundled scene to the lobby: the manifest goes to the bundle loader,
// the loaded bundle to the attach proxy and the path loader, and the first scene path back to the
// proxy, which starts attaching. Nothing here is tied to the start of the scene, unlike the
// banner's manifest loader; the proxy is given both loaders instead. The three bundle components
// share one address parameter.
void BuildLobbyScenesAttach() {
    SceneObject* object = SceneObject::Create("ScenesAttachProxy");
    auto parameter = LanguageSceneBundleParameter();
    auto* sizes = object->AddComponent<AssetBundleSizeControl>();
    sizes->_AssetBundleParameter = parameter;
    auto* manifest = object->AddComponent<AssetBundleManifestLoader>();
    manifest->_AssetBundleParameter = parameter;
    manifest->_AssetBundleName = kOldBundleManifest;
    auto* loader = object->AddComponent<AssetBundleLoader>();
    loader->_AssetBundleParameter = parameter;
    loader->_AssetBundleSizeControl = Ref<AssetBundleSizeControl>(sizes);
    auto* attach = object->AddComponent<ScenesAttachProxy>();
    attach->_AssetBundleManifest = Ref<AssetBundleManifestLoader>(manifest);
    attach->_AssetBundle = Ref<AssetBundleLoader>(loader);
    // the loaded bundle's scene paths: the first is the scene attached
    auto* paths = object->AddComponent<ScenePathLoader>();
    // The slot for the first path must exist before a listener is added to it below.
    paths->_OnPath.resize(1);

    // The player's language is the variant of the bundles that have one.
    manifest->_OnLanguageSet.AddPersistentListener(loader, [](AssetBundleLoader& l, VexloSystemLanguage) {
        l._Variant = SystemProxy::IsExist() ? SystemProxy::Instance()->LanguageCode() : std::string();
    });
    manifest->_OnManifest.AddPersistentListener(loader, &AssetBundleLoader::LoadManifest);
    // The proxy is given the bundle before the path loader, because the path loader's handler on
    // this same event can raise the path that starts the attaching. With the two lines swapped,
    // the proxy could be told to start before it holds the bundle.
    loader->_OnAssetBundle.AddPersistentListener(attach, &ScenesAttachProxy::HandleAsset);
    loader->_OnAssetBundle.AddPersistentListener(paths, &ScenePathLoader::HandleAsset);
    paths->_OnPath[0].AddPersistentListener(attach, &ScenesAttachProxy::StartScenesAttach);
    // Unloading waits for the proxy's own event rather than following the load directly, since a
    // scene still being read from a bundle needs that bundle open.
    attach->_OnUnloadBundle.AddPersistentListener(loader, &AssetBundleLoader::UnloadAssetBundles);
}

// The version label and the quit button are made in each build. The Bootstraper is used only by
// the tester part, so without GLIX_TESTER_TOOLS it is merely cast to void to avoid an
// unused-parameter warning.
void BuildBootLanguageParts(SceneObject& canvas, Bootstraper& boot) {
    platform::Text* version = w::Label(canvas, kBootAppVersion, "", {520, -330}, {220, 40});
    // light on the boot screen's dark ground
    version->setColor(platform::Color::FromBytes(200, 204, 214));
    auto* label = version->sceneObject()->AddComponent<AppVersion>();
    label->_Version.AddPersistentListener(version, [](platform::Text& t, const std::string& v) { t.setText(v); });
    // The quit button asks first.
    platform::Button* quit = w::Button(canvas, kBootQuitButton, "Quit", {540, 320});
    platform::EnsureRectTransform(*quit->sceneObject())->setSizeDelta({160, 60});
    auto* functions = quit->sceneObject()->AddComponent<BasicFunctionControl>();
    Ref<BasicFunctionControl> quitter(functions);
    quit->onClick().AddListener([quitter] {
        if (quitter) quitter->QuitGame();
    });
#ifdef GLIX_TESTER_TOOLS
    // The tester's chooser: the server types of the gate document, a typed API base, the bundle source.
    // The panels' objects stay active (the server list waits for the gate document there); their frames
    // show while open. Two tester buttons open them.
    SceneObject* serverPanel = canvas.CreateChild("BootChooseServerPanel");
    platform::EnsureRectTransform(*serverPanel);
    auto* servers = serverPanel->AddComponent<BootChooseServerPanel>();
    SceneObject* serverFrame = w::Panel(*serverPanel, "Frame", {700, 600}, false);
    serverFrame->AddComponent<platform::Image>()->setColor({0.1f, 0.1f, 0.1f, 0.95f});
    SceneObject* items = serverFrame->CreateChild("ItemRoot");
    platform::RectTransform* itemsRect = platform::EnsureRectTransform(*items);
    itemsRect->setSizeDelta({600, 360});
    itemsRect->setAnchoredPosition({0, 80});
    items->AddComponent<platform::VerticalLayoutGroup>()->setSpacing(8);
    servers->ItemRoot = Ref<platform::Transform>(items->transform());
    Ref<BootChooseServerPanel> serversRef(servers);
    // The builder runs whenever the prefab is instantiated, which can be long after this function
    // has returned. That is why the Ref is captured by value, here and in the nested lambdas; a
    // reference to a local would dangle.
    auto itemPrefab = platform::Prefab::Make("BootChooseItem", [serversRef](SceneObject& o) {
        platform::EnsureRectTransform(o)->setSizeDelta({400, 64});
        auto* button = o.AddComponent<platform::Button>();
        auto* image = o.AddComponent<platform::Image>();
        button->setTargetGraphic(image);
        // the picture a gate entry names for its button
        o.AddComponent<PhotoSticker>()->_image = Ref<platform::Image>(image);
        auto* item = o.AddComponent<BootChooseItem>();
        item->_text = Ref<platform::Text>(BuildButtonLabel(o, ""));
        Ref<BootChooseItem> target(item);
        button->onClick().AddListener([target] {
            if (target) target->Click();
        });
        // Closing hangs on the item's result event, not on the click, so the panel stays open
        // until the item has actually given a server.
        item->_OnGiveServer.AddPersistentListener(&o, [serversRef](SceneObject&) {
            if (serversRef) serversRef->ClosePanel();
        });
    });
    // A hidden instance kept as the model for the list's buttons. Its parent is the panel, not
    // ItemRoot, so the layout group never counts it as an entry.
    SceneObject* sample = platform::Object::Instantiate(*itemPrefab, serverPanel->transform());
    sample->SetActive(false);
    servers->_ButtonSample = Ref<SceneObject>(sample);
    // The typed address reuses the item type of the list, but its button calls SpecificUriClick
    // instead of Click and it has an input field. It raises the same _OnGiveServer event, so both
    // ways of choosing close the panel alike.
    auto* typed = serverFrame->AddComponent<BootChooseItem>();
    typed->Initial("API base", -1, "rd");
    typed->_inputField = Ref<platform::InputField>(w::Input(*serverFrame, "ApiBase", {-120, -200}));
    Ref<BootChooseItem> typedRef(typed);
    w::Button(*serverFrame, "UseApiBase", "Use", {200, -200}, [typedRef] {
        if (typedRef) typedRef->SpecificUriClick();
    });
    typed->_OnGiveServer.AddPersistentListener(servers, &BootChooseServerPanel::ClosePanel);
    w::Button(*serverFrame, "CloseButton", "Close", {0, -270}, [serversRef] {
        if (serversRef) serversRef->ClosePanel();
    });
    servers->_OpenPanel.AddPersistentListener(serverFrame, w::ShowObject);
    servers->_ClosePanel.AddPersistentListener(serverFrame, w::HideObject);
    boot._BootChooseServerPanel.AddPersistentListener(servers, &BootChooseServerPanel::OpenPanel);

    SceneObject* bundlePanel = w::Panel(canvas, "BootChooseBundlePanel", {700, 300}, false);
    bundlePanel->AddComponent<platform::Image>()->setColor({0.1f, 0.1f, 0.1f, 0.95f});
    // The component lives on the canvas because bundlePanel starts hidden and is shown and hidden
    // by this component's events; it has to be active while its panel is not.
    auto* bundles = canvas.AddComponent<BootChooseBundlePanel>();
    Ref<BootChooseBundlePanel> bundlesRef(bundles);
    const char* sources[] = {"rd", "prod", "local"};
    // The buttons stand side by side at x = -220 + 220 * i, giving -220 for "rd", 0 for "prod" and
    // 220 for "local". The bound has to match the array's length. Each turn makes its own string,
    // captured by value, so each button keeps its own name after the loop ends.
    for (int i = 0; i < 3; ++i) {
        std::string source = sources[i];
        w::Button(*bundlePanel, source, source, {-220.0f + 220.0f * static_cast<float>(i), 0}, [bundlesRef, source] {
            if (!bundlesRef) return;
            bundlesRef->OnSelectBundleName(source);
            bundlesRef->ClosePanel();
        });
    }
    bundles->_OpenBundlePanel.AddPersistentListener(bundlePanel, w::ShowObject);
    bundles->_CloseBundlePanel.AddPersistentListener(bundlePanel, w::HideObject);
    boot._BootChooseBundlePanel.AddPersistentListener(bundles, &BootChooseBundlePanel::OpenPanel);

    // The tester buttons raise the Bootstraper's events rather than calling the panels, so they
    // take the path wired above and any other listener of those events hears of it too.
    Ref<Bootstraper> driver(&boot);
    platform::Button* serverButton = w::Button(canvas, "TesterServerButton", "Server", {-520, 320}, [driver] {
        if (driver) driver->_BootChooseServerPanel.Invoke();
    });
    platform::Button* bundleButton = w::Button(canvas, "TesterBundleButton", "Bundles", {-300, 320}, [driver] {
        if (driver) driver->_BootChooseBundlePanel.Invoke();
    });
    // At 200 wide, "Server" spans -620 to -420 and "Bundles" -400 to -200, which leaves a gap of
    // 20 between them.
    for (platform::Button* button : {serverButton, bundleButton})
        platform::EnsureRectTransform(*button->sceneObject())->setSizeDelta({200, 60});
#else
    (void)boot;
#endif
}

// Gives each of the two loading screens a line of text at the same place, filled in different
// ways. The tip arrives through an event whose listener sets the label, while LoadRandText is
// handed its label directly and needs no listener. Both take their texts from parameters looked up
// by name in the scene data.
void BuildLoadingTexts(SceneObject& normal, SceneObject& game) {
    platform::Text* tip = w::Label(normal, "LoadingTip", "", {0, -300}, {1000, 48});
    auto* tips = tip->sceneObject()->AddComponent<LoadingTipProxy>();
    tips->_loadingTipParameter = SceneParameter<MultiLanguageTextParameter>("LoadingTipParameter");
    tips->_OnTipEvent.AddPersistentListener(tip, [](platform::Text& t, const std::string& text) { t.setText(text); });

    platform::Text* saying = w::Label(game, "LoadRandText", "", {0, -300}, {1000, 48});
    auto* rand = saying->sceneObject()->AddComponent<LoadRandText>();
    rand->_parameter = SceneParameter<TextPlatformParameter>("LoadingTextPlatformParameter");
    rand->_textType = LoadRandText::TextType::Multilangue;
    rand->_text = Ref<platform::Text>(saying);
}

// Only binds the two addresses to their builder functions; no object is created until the scene is
// loaded or the badge is instantiated. A changed builder signature has to match what the registry
// expects.
void RegisterLanguageScenes() {
    platform::SceneRegistry::Register(kLobbyBannerScene, LanguageSceneBanner);
    platform::PrefabRegistry::Register(kLanguageSceneBadgeAddress, LanguageSceneBannerBadge);
}

}  // namespace scenes
