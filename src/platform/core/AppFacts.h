// The facts about the running application that the engine holds and the Application facade reads and
// sets: what platform it runs as, its version and package, its folders, and the loop's settings.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The platform the client runs as (values as the engine numbers them).
enum class RuntimePlatform {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
    WebGLPlayer = 17,
};

// How much of each frame the loading of scenes and assets in the background may take, from least to most.
enum class ThreadPriority {
    Low = 0,
    BelowNormal = 1,
    Normal = 2,
    High = 4,
};

struct AppFacts {
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string version = "1.0.0";
    std::string identifier = "com.glix.slots";  // package id
    std::string productName = "glixslots";
    std::string persistentDataPath;   // the data folder, where stores and downloads are kept
    std::string streamingAssetsPath;  // the packaged resources
    std::string temporaryCachePath;
    std::string gateUrl;       // the static file server named at launch ("" for the default)
    int targetFrameRate = -1;  // -1: the platform's default (60 here)
    bool runInBackground = false;
    ThreadPriority backgroundLoadingPriority = ThreadPriority::BelowNormal;
    bool isFocused = true;
    bool isPaused = false;
    bool isBatchMode = false;  // running headless
    bool quitRequested = false;
    std::vector<std::string> openedUrls;  // addresses handed to the system's browser, in order
};

}  // namespace platform
