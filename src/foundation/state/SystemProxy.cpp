/*
 * Keeps the device and session state in one `Service` record and carries it from scene to scene
 * through storage. Awake loads the record, Start hooks up the low-memory listener and the local
 * pushes, and a pause or the component's end saves. Setters change memory only, so a new value
 * lasts beyond this component only once SaveService has run. Storage is split in two, the JSON
 * record and the credential entries, and both depend on the uid prefix in force at the moment of
 * the call. The remaining methods raise events for listeners or pass work on to platform services.
 */
#include "foundation/state/SystemProxy.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "boot/RozirErazuAndroid.h"
#include "content/LanguageDec.h"
#include "content/MultilanguageManager.h"
#include "foundation/core/Debug.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "platform/app/Application.h"
#include "platform/app/Device.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/ScreenCapture.h"
#include "platform/store/Credentials.h"
#include "platform/text/Format.h"
#include "platform/time/WallClock.h"
#include "services/push/LocalPushProxy.h"

namespace {

// The memory the process holds now (its resident pages), in bytes; 0 when the system does not say.
int64_t SystemProxyMemoryInUse() {
    // The first two numbers in statm are counts of pages, total and resident. With 4096-byte
    // pages, 25600 resident pages give 104857600 bytes.
    std::ifstream statm("/proc/self/statm");
    int64_t totalPages = 0, residentPages = 0;
    if (!(statm >> totalPages >> residentPages) || residentPages < 0) return 0;
    long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf returns -1 on failure, which must not be multiplied in. The cast keeps the product
    // in 64 bits where long has 32.
    return pageSize > 0 ? residentPages * static_cast<int64_t>(pageSize) : 0;
}

constexpr const char* kSystemRecordName = "Service";
// Entries of the tokens in the credential store, under the uid prefix.
constexpr const char* kAccountTokenEntry = "glixToken";
constexpr const char* kGameTokenEntry = "glixGameToken";
constexpr const char* kRefreshTokenEntry = "refreshToken";

// Whether the record has been loaded in this run of the app (one engine is one run).
struct ServiceRun {
    bool loaded = false;
};

// Asking also sets the flag, so call this once per load. The flag sits on the engine and not on
// the component, because every scene change brings a new component whose load must keep the expiry
// set earlier in the same run. Without an engine the answer is false and the expiry stays.
bool FirstLoadOfRun() {
    platform::Engine* engine = platform::Engine::Current();
    if (!engine) return false;
    ServiceRun& run = engine->Extension<ServiceRun>();
    bool first = !run.loaded;
    run.loaded = true;
    return first;
}

// An empty value removes the entry, so a cleared token does not linger in the store. With uid
// "1234567" the account token's key is "1234567glixToken".
void StoreSecret(const std::string& entry, const std::string& value) {
    std::string key = PlayerPrefsUtility::uid + entry;
    if (value.empty()) {
        platform::Credentials::DeleteKey(key);
    } else {
        platform::Credentials::SetString(key, value);
    }
}

// Must build the key exactly as StoreSecret does, or saved tokens are not found again.
std::string LoadSecret(const std::string& entry) {
    return platform::Credentials::GetString(PlayerPrefsUtility::uid + entry);
}

}  // namespace

// ======== life cycle ========

void SystemProxy::Awake() {
    MonoSingleton::Awake();
    LoadService();
}

void SystemProxy::Start() {
    // The listener captures this, so OnDestroy has to remove it before the component goes.
    lowMemoryListener_ = platform::Application::AddLowMemoryListener([this] { OnLowMemoryNotice(); });
    if (platform::Scene* active = platform::SceneManager::GetActiveScene()) _GameId = active->name();
    // The saved ids are put into LocalPushProxy first, so that they are there when CancelPush
    // runs.
    _LoadLocalPushData();
    if (LocalPushProxy::IsExist()) LocalPushProxy::Instance()->CancelPush();
}

void SystemProxy::OnDestroy() {
    // The handle is still -1 if Start never ran, and then there is nothing to remove.
    if (lowMemoryListener_ >= 0) platform::Application::RemoveLowMemoryListener(lowMemoryListener_);
    lowMemoryListener_ = -1;
    SaveService();
    MonoSingleton::OnDestroy();
}

void SystemProxy::OnApplicationPause(bool paused) {
    // Android may kill a paused app without any further callback, so this can be the last chance
    // to save. Resuming needs nothing.
    if (paused) SaveService();
}

// ======== storage ========

void SystemProxy::LoadService() {
    // The record has to come first: SaveService blanks the tokens in the JSON, and loading it
    // after the secrets could wipe them.
    PlayerPrefsUtility::LoadDataOverwrite(_Service, kSystemRecordName);
    // Whatever the stored JSON holds, the tokens are the credential store's.
    _Service.glixToken = LoadSecret(kAccountTokenEntry);
    _Service.glixGameToken = LoadSecret(kGameTokenEntry);
    _Service.refreshToken = LoadSecret(kRefreshTokenEntry);
    // An expiry saved by an earlier run counts from that run's start: unknown in this one.
    if (FirstLoadOfRun()) _Service.expiredTime = 0;
}

void SystemProxy::SaveService() {
    // The tokens are blanked in a copy, because _Service stays in use after a save and the
    // StoreSecret calls below still read them from it.
    Service stored = _Service;
    stored.glixToken.clear();
    stored.glixGameToken.clear();
    stored.refreshToken.clear();
    PlayerPrefsUtility::SaveData(stored, kSystemRecordName);
    StoreSecret(kAccountTokenEntry, _Service.glixToken);
    StoreSecret(kGameTokenEntry, _Service.glixGameToken);
    StoreSecret(kRefreshTokenEntry, _Service.refreshToken);
    // One save after all three entries have been set or deleted.
    platform::Credentials::Save();
}

// ======== properties ========

void SystemProxy::_GlixToken(const std::string& value) {
    // No event is raised for a token; requests read the current value through the getter.
    if (_Service.glixToken != value) _Service.glixToken = value;
}

void SystemProxy::_RefreshToken(const std::string& value) {
    if (_Service.refreshToken != value) _Service.refreshToken = value;
}

// The value is stored before the event, so a listener that calls the getter already sees the new
// address. The next two setters keep the same order.
void SystemProxy::WebSiteUrl(const std::string& value) {
    _Service.websiteUrl = value;
    _OnWebsiteUrl.Invoke(value);
}

void SystemProxy::PrivacyPolicy(const std::string& value) {
    _Service.privacyPolicy = value;
    _OnPrivacyPolicy.Invoke(value);
}

void SystemProxy::TermsConditions(const std::string& value) {
    _Service.termsConditions = value;
    _OnTermsConditions.Invoke(value);
}

// A stored code such as "tw" decides at once and the device is not asked. This method stores
// nothing, so without a code the answer follows the device language from call to call.
VexloSystemLanguage SystemProxy::Language() const {
    if (!_Service.LanguageCode.empty()) return LanguageDec::GetVexloLanguageByLanguageCode(_Service.LanguageCode);
    VexloSystemLanguage device = LanguageDec::AvailableLanguage(platform::Device::systemLanguage());
    if (device == VexloSystemLanguage::Unknown) return LanguageDec::GetVexloLanguageByCountryCode(_Service.CountryCode);
    return device;
}

// The first call without a stored code fixes the language: later changes of the device language
// have no effect until LanguageCode("") clears it.
std::string SystemProxy::LanguageCode() {
    if (_Service.LanguageCode.empty()) _Service.LanguageCode = LanguageDec::LanguageCode(Language());
    return _Service.LanguageCode;
}

std::string SystemProxy::Country() const {
    if (platform::Application::isEditor())
        return LanguageDec::LanguageCode(LanguageDec::AvailableLanguage(platform::Device::systemLanguage()));
    std::string country = RozirErazuAndroid::GetCountry();
    return country.empty() ? "Other" : country;
}

platform::TimeSpan SystemProxy::UtcOffset() const {
    return platform::WallClock::LocalOffset();
}

std::string SystemProxy::_ScreenshotPath() const {
    return platform::Application::persistentDataPath() + "/" + ScreenshotName;
}

// ======== operations ========

namespace {

// Once the frame has been drawn, the screen's picture goes to `path` as PNG.
platform::Routine SystemProxyCaptureScreen(std::string path) {
    // The path is a by-value parameter because the routine resumes after its caller has returned.
    // Waiting for the end of the frame lets the capture see a fully drawn screen.
    co_await platform::EndOfFrame{};
    const std::vector<uint8_t> png = platform::ScreenCapture::Capture()->EncodeToPNG();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A failed open leaves the stream in a failed state too, so this check covers it as well as a
    // failed write.
    if (!out) Debug::LogError("[Error] SystemProxy screenshot not written");
}

}  // namespace

// The game token is not touched here, nor is the expiry, which DeleteServiceData resets itself.
void SystemProxy::DeleteServiceToken() {
    _GlixToken("");
    _RefreshToken("");
}

// Works on memory only; the next SaveService then deletes the two emptied credential entries. With
// both codes empty, Language goes by the device again and CountryCodeFrom returns "native".
void SystemProxy::DeleteServiceData() {
    LanguageCode("");
    CountryCode("");
    DeleteServiceToken();
    _Service.expiredTime = 0;
}

// The load event comes last, so its listeners run after the values have been announced.
void SystemProxy::Initialize() {
    _OnLanguage.Invoke(Language());
    _OnCountry.Invoke(Country());
    _OnUtcOffset.Invoke(UtcOffset());
    _OnWebsiteUrl.Invoke(_Service.websiteUrl);
    _OnLoad.Invoke();
}

std::string SystemProxy::GetMultiLanguageData(const std::string& key) const {
    return MultilanguageManager::GetMultiLanguageData(key);
}

void SystemProxy::ShareText(const std::string& title, const std::string& message) {
    RozirErazuAndroid::ShareMessage(title, message);
}

void SystemProxy::Screenshot() {
    // Calls are ignored from here until EndScreenAndShare clears the flag; the end of the capture
    // does not clear it.
    if (ScreenSharing) return;
    ScreenSharing = true;
    std::error_code ignored;
    // The new picture is written only at the end of a frame, so the old file goes now, lest it be
    // taken for the new one. The error_code overload keeps a failed removal from throwing.
    std::filesystem::remove(_ScreenshotPath(), ignored);
    StartCoroutine(SystemProxyCaptureScreen(_ScreenshotPath()));
}

void SystemProxy::RestartGame() {
    // The first scene of the build: the boot scene, in place of every loaded scene.
    platform::SceneManager::LoadScene("Boot", platform::LoadSceneMode::Single);
}

void SystemProxy::_SaveLocalPushData() {
    // With no LocalPushProxy present, the stored list is left as it is and not replaced by an
    // empty one.
    if (LocalPushProxy::IsExist()) PlayerPrefsUtility::SaveData(LocalPushProxy::Instance()->_IdList, "PushIDList");
}

void SystemProxy::_LoadLocalPushData() {
    if (LocalPushProxy::IsExist()) {
        PlayerPrefsUtility::LoadDataOverwrite(LocalPushProxy::Instance()->_IdList, "PushIDList");
    }
}

void SystemProxy::ReceiveMemoryWarning(const std::string& message) {
    (void)message;
    Debug::LogError("[Log] ReceiveMemoryWarning is call back !!");
    // The assets that nothing holds go; there is no collector to run beside it.
    platform::Resources::UnloadUnusedAssets();
}

// Reached through the listener that Start registers. The report is made before the unload, so the
// figure shows the memory held when the notice came.
void SystemProxy::OnLowMemoryNotice() {
    platform::Scene* active = platform::SceneManager::GetActiveScene();
    std::string sceneName = active ? active->name() : std::string();
    // Integer division drops the fraction: 104857600 bytes give 100, anything under 1048576 gives
    // 0, and so does an unreadable figure.
    int64_t megabytes = SystemProxyMemoryInUse() / 1048576;
    platform::services::CrashReporter::Current().Log(
        platform::Format("[Log] OnLowMemory Game_Scene = {0} , SystemMemory = {1}", sceneName,
                         platform::Format("{0:N0} MB", megabytes)));
    Debug::LogError("[Log] OnLowMemory is call back !!");
    platform::Resources::UnloadUnusedAssets();
}
