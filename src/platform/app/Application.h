// Application: the facts about the running application (platform, version, package, folders) and its
// loop settings (target frame rate, running in the background, quitting), read from the current engine.
// The executable's options and the test harness set them; without an engine, defaults are returned.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AppFacts.h"

namespace platform {

class Application {
  public:
    // ---- what runs ----
    static RuntimePlatform platform();
    static void setPlatform(RuntimePlatform platform);
    static bool isMobilePlatform();
    static bool isEditor();
    static bool isBatchMode();
    static const std::string& version();
    static void setVersion(std::string version);
    static const std::string& identifier();  // package id
    static void setIdentifier(std::string identifier);
    static const std::string& productName();

    // ---- folders ----
    static const std::string& persistentDataPath();
    static void setPersistentDataPath(std::string path);
    static const std::string& streamingAssetsPath();
    static void setStreamingAssetsPath(std::string path);
    static const std::string& temporaryCachePath();

    // ---- the loop ----
    // -1 is the platform's default (60 frames per second here).
    static int targetFrameRate();
    static void setTargetFrameRate(int framesPerSecond);
    static bool runInBackground();
    static void setRunInBackground(bool value);
    // The share of each frame given to background loads; kept for the loader to read.
    static ThreadPriority backgroundLoadingPriority();
    static void setBackgroundLoadingPriority(ThreadPriority priority);
    static bool isFocused();
    static bool isPlaying() { return true; }

    // ---- leaving ----
    // Asks the frame loop to stop after the current frame (the loop then sends OnApplicationQuit).
    static void Quit();
    static bool quitRequested();

    // ---- the outside ----
    // Hands a web address (http or https) to the system's browser; here it is recorded (tests read
    // openedUrls()). Any other address (a file, an intent, a script) is refused with a warning.
    static void OpenURL(std::string url);
    // Whether `url` is a web address: it begins with "http://" or "https://" (the scheme in any case).
    static bool IsWebAddress(std::string_view url);
    static const std::vector<std::string>& openedUrls();
    // The static file server named at launch; "" for the default.
    static const std::string& gateUrl();
    static void setGateUrl(std::string url);

    // ---- notifications ----
    static int AddLowMemoryListener(std::function<void()> listener);
    static void RemoveLowMemoryListener(int id);
};

}  // namespace platform
