/*
 * Gives static access to the application's facts and loop settings, which live in the current
 * engine rather than here. Getters and setters go through Facts(), so a change of engine changes
 * what they read and write. Quitting and opening an address only record a request in those facts.
 * Low-memory listeners are passed to the engine itself and need one to exist.
 */
#include "platform/app/Application.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
// Looks up the engine on every call, so nothing here holds on to an old one. Without an engine,
// reads and writes share one static object that lasts for the process; values set there are not
// carried over by this code once an engine is current.
AppFacts& Facts() {
    if (Engine* e = Engine::Current()) return e->facts();
    static AppFacts defaults;
    return defaults;
}
}  // namespace

RuntimePlatform Application::platform() {
    return Facts().platform;
}
void Application::setPlatform(RuntimePlatform platform) {
    Facts().platform = platform;
}
bool Application::isMobilePlatform() {
    return Facts().platform == RuntimePlatform::Android || Facts().platform == RuntimePlatform::IPhonePlayer;
}
bool Application::isEditor() {
    auto p = Facts().platform;
    return p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::OSXEditor || p == RuntimePlatform::LinuxEditor;
}
bool Application::isBatchMode() {
    return Facts().isBatchMode;
}
// The reference points into the current facts: a later setVersion shows through it, and it must
// not be kept beyond the engine it came from. The other getters that return references behave the
// same way.
const std::string& Application::version() {
    return Facts().version;
}
void Application::setVersion(std::string version) {
    Facts().version = std::move(version);
}
const std::string& Application::identifier() {
    return Facts().identifier;
}
void Application::setIdentifier(std::string identifier) {
    Facts().identifier = std::move(identifier);
}
const std::string& Application::productName() {
    return Facts().productName;
}

const std::string& Application::persistentDataPath() {
    return Facts().persistentDataPath;
}
void Application::setPersistentDataPath(std::string path) {
    Facts().persistentDataPath = std::move(path);
}
const std::string& Application::streamingAssetsPath() {
    return Facts().streamingAssetsPath;
}
void Application::setStreamingAssetsPath(std::string path) {
    Facts().streamingAssetsPath = std::move(path);
}
const std::string& Application::temporaryCachePath() {
    return Facts().temporaryCachePath;
}

int Application::targetFrameRate() {
    return Facts().targetFrameRate;
}
void Application::setTargetFrameRate(int framesPerSecond) {
    Facts().targetFrameRate = framesPerSecond;
}
bool Application::runInBackground() {
    return Facts().runInBackground;
}
void Application::setRunInBackground(bool value) {
    Facts().runInBackground = value;
}
ThreadPriority Application::backgroundLoadingPriority() {
    return Facts().backgroundLoadingPriority;
}
void Application::setBackgroundLoadingPriority(ThreadPriority priority) {
    Facts().backgroundLoadingPriority = priority;
}
bool Application::isFocused() {
    return Facts().isFocused;
}

// Sets a flag and returns, so the code after the call still runs.
void Application::Quit() {
    Facts().quitRequested = true;
}
bool Application::quitRequested() {
    return Facts().quitRequested;
}

void Application::OpenURL(std::string url) {
    // Checked before anything is recorded, so a refused address leaves openedUrls() unchanged.
    if (!IsWebAddress(url)) {
        Log::Warning("Application.OpenURL: only web addresses are opened");
        return;
    }
    Facts().openedUrls.push_back(std::move(url));
}
bool Application::IsWebAddress(std::string_view url) {
    auto startsWith = [url](std::string_view scheme) {
        if (url.size() < scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i) {
            const char c = url[i];
            if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != scheme[i]) return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}
const std::vector<std::string>& Application::openedUrls() {
    return Facts().openedUrls;
}
const std::string& Application::gateUrl() {
    return Facts().gateUrl;
}
void Application::setGateUrl(std::string url) {
    Facts().gateUrl = std::move(url);
}

int Application::AddLowMemoryListener(std::function<void()> listener) {
    Engine* e = Engine::Current();
    // Without an engine the listener is dropped and 0 is returned; it is not queued for an engine
    // that starts later.
    return e ? e->AddLowMemoryListener(std::move(listener)) : 0;
}
void Application::RemoveLowMemoryListener(int id) {
    if (Engine* e = Engine::Current()) e->RemoveLowMemoryListener(id);
}

}  // namespace platform
