// glixslots: starts the engine, loads the first scene and runs the frame loop at the target frame rate
// until asked to stop (an option, Application::Quit, or an interrupt).
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptPlayer.h"
#include "platform/app/Application.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"
#include "platform/services/ServiceScriptFetch.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/render/FrameOutput.h"
#include "scenes/Scenes.h"

namespace {

using namespace platform;

// Printed to stdout for --help and to stderr when Parse refuses the command line. Option names are
// matched by hand in Parse, so a new option needs a line here and a branch there.
constexpr const char* kUsage = R"(usage: glixslots [options]
  --scene NAME    the scene to start with (default "Boot")
  --frames N      stop after N frames
  --seconds S     stop after S seconds
  --headless      run without a display
  --dump          print the active scene tree when the scene changes and at exit
  --snapshot FILE write the last frame as PNG when the run ends
  --snapshot-dir DIR
                  write a PNG of each scene that becomes active into DIR
  --window        show the frames in a window (mouse, keyboard; Escape is the back key)
  --data DIR      the data folder (default: $XDG_DATA_HOME/glixslots or ~/.local/share/glixslots)
  --gate URL      the static file server of the gate document
  --script FILE   play the steps of FILE (tap, wait, check); the run ends with it
  --script-from N go on with the script after its line N (a "restart" line starts the client again so)
  --help          print this text
)";

// What Parse fills and RunClient reads. An empty frames or seconds means no such limit, which
// differs from a limit of 0; an empty data, gate or script means the option was not given.
struct LaunchOptions {
    std::string scene = "Boot";
    std::optional<long> frames;
    std::optional<double> seconds;
    bool headless = false;
    bool dump = false;
    std::string data;
    std::string gate;
    std::string script;
    // The script line after which the play goes on; 0 plays from the top. RestartClient passes it
    // to the next process.
    int scriptFrom = 0;
    bool help = false;
    FrameOutputOptions pictures;
};

// Parses "--name value" and "--name=value"; false (with a message) on anything it does not know.
bool Parse(int argc, char** argv, LaunchOptions& out) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool hasValue = false;
        // Splits at the first '=', so "--gate=a=b" gives the option "--gate" and the value "a=b".
        // The value must be copied out before arg is cut down to the name.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasValue = true;
        }
        // Puts the option's value into value: the part after '=' if there was one, else the next
        // argument. It advances i past that argument, so the loop does not read the value as an
        // option.
        auto need = [&](const char* name) -> bool {
            if (hasValue) return true;
            if (i + 1 >= argc) {
                std::cerr << "glixslots: " << name << " needs a value\n";
                return false;
            }
            value = argv[++i];
            return true;
        };
        try {
            if (arg == "--help" || arg == "-h") {
                out.help = true;
            } else if (arg == "--headless") {
                out.headless = true;
            } else if (arg == "--window") {
                out.pictures.window = true;
            } else if (arg == "--snapshot") {
                if (!need("--snapshot")) return false;
                out.pictures.snapshotFile = value;
            } else if (arg == "--snapshot-dir") {
                if (!need("--snapshot-dir")) return false;
                out.pictures.snapshotDir = value;
            } else if (arg == "--dump") {
                out.dump = true;
            } else if (arg == "--scene") {
                if (!need("--scene")) return false;
                out.scene = value;
            } else if (arg == "--frames") {
                if (!need("--frames")) return false;
                size_t used = 0;
                long n = std::stol(value, &used);
                // std::stol stops at the first character that is no digit, so "12x" would pass as
                // 12. Comparing used (2) with the length (3) refuses it.
                if (used != value.size() || n < 0) throw std::invalid_argument(value);
                out.frames = n;
            } else if (arg == "--seconds") {
                if (!need("--seconds")) return false;
                size_t used = 0;
                double s = std::stod(value, &used);
                // Written as !(s >= 0) rather than s < 0 so that "nan", which std::stod accepts,
                // is refused too: comparisons with NaN are false.
                if (used != value.size() || !(s >= 0)) throw std::invalid_argument(value);
                out.seconds = s;
            } else if (arg == "--data") {
                if (!need("--data")) return false;
                out.data = value;
            } else if (arg == "--gate") {
                if (!need("--gate")) return false;
                out.gate = value;
            } else if (arg == "--script") {
                if (!need("--script")) return false;
                out.script = value;
            } else if (arg == "--script-from") {
                if (!need("--script-from")) return false;
                size_t used = 0;
                long n = std::stol(value, &used);
                // The upper bound keeps the cast to int below from changing the number.
                if (used != value.size() || n < 0 || n > INT32_MAX) throw std::invalid_argument(value);
                out.scriptFrom = static_cast<int>(n);
            } else {
                std::cerr << "glixslots: unknown option " << arg << "\n";
                return false;
            }
        } catch (const std::exception&) {
            // Reached by the throws above and by the exceptions std::stol and std::stod raise for
            // text that is no number or is out of range. By now arg holds the bare option name,
            // even if "--name=value" was typed.
            std::cerr << "glixslots: " << arg << " needs a number that is not negative, not '" << value << "'\n";
            return false;
        }
    }
    return true;
}

// An empty variable counts as unset. With XDG_DATA_HOME unset and HOME=/home/u the result is
// /home/u/.local/share/glixslots; with neither, a folder under the system's temporary directory.
std::string DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/glixslots";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/glixslots";
    return (std::filesystem::temp_directory_path() / "glixslots").string();
}

// The packaged resources: the "assets/packaged" folder of the source tree, found from the executable's place
// (build/<preset>/glixslots) or else the tree it was built from.
std::string FindAssets() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Climbs from the executable's folder: for /src/build/debug/glixslots it tries
    // /src/build/debug, /src/build, then /src. A folder must hold both assets and CMakeLists.txt
    // to count. If the link could not be read, ec is set and the loop is skipped.
    for (std::filesystem::path p = exe.parent_path(); !ec && !p.empty() && p != p.root_path(); p = p.parent_path()) {
        if (std::filesystem::is_directory(p / "assets") && std::filesystem::exists(p / "CMakeLists.txt"))
            return (p / "assets" / "packaged").string();
    }
    // GLIX_SOURCE_DIR is fixed when the program is built, so this path holds only while that
    // source tree stays in place.
    return std::string(GLIX_SOURCE_DIR) + "/assets/packaged";
}

// Stands in for the boot scene until the real one is registered: a camera, an event system and a
// canvas with a loading label.
class PlaceholderLabel : public Component {
  public:
    explicit PlaceholderLabel(std::string text) : text_(std::move(text)) {}
    // The text has no drawing here; it shows up through this string, for instance to tell the two
    // labels apart.
    std::string DebugState() const override { return "text=\"" + text_ + "\""; }

  private:
    std::string text_;
};

// Must run after scenes::RegisterAll: a "Boot" registered there is found by the first line and
// kept.
void RegisterPlaceholderBoot() {
    if (SceneRegistry::Find("Boot")) return;
    SceneRegistry::Register("Boot", [](Scene& scene) {
        scene.CreateObject("Main Camera");
        scene.CreateObject("EventSystem");
        SceneObject* canvas = scene.CreateObject("Canvas");
        canvas->CreateChild("Loading")->AddComponent<PlaceholderLabel>("glixslots is starting");
        canvas->CreateChild("Version")->AddComponent<PlaceholderLabel>(Application::version());
    });
}

// The one thing the signal handler touches. A volatile sig_atomic_t is what a handler may write
// without a data race with the code it interrupts; the frame callback in RunClient polls it.
volatile std::sig_atomic_t g_interrupted = 0;
void OnSignal(int) {
    g_interrupted = 1;
}

// Flushes at the end so that a printed tree is out even if the process dies soon after.
void PrintTree(const char* when) {
    std::cout << "--- scene tree (" << when << ", frame " << Time::frameCount() << ", " << Time::realtimeSinceStartup()
              << " s) ---\n"
              << SceneManager::DumpTree() << std::flush;
}

// True from the first request until the dump is printed. A scene load can fire both the loaded and
// the active-changed callback, and this flag folds them into one dump.
bool g_dumpPending = false;

// Prints the tree at the end of the frame, once the new scene's components have started and updated.
Routine DumpAtEndOfFrame() {
    co_await EndOfFrame{};
    // Cleared so that a later scene change can ask again; left set, the first dump would be the
    // last until exit.
    g_dumpPending = false;
    PrintTree("scene changed");
}

void AskForDump() {
    if (g_dumpPending) return;
    g_dumpPending = true;
    // Needs a current engine, so the callbacks that lead here are added after RunClient has made
    // one.
    Engine::Current()->StartRoutine(DumpAtEndOfFrame());
}

// Runs the engine until the run ends: the client's exit code. The engine and everything it holds are gone
// when it returns.
int RunClient(const LaunchOptions& options, ScriptPlayer& script) {
    // The facts are filled in full before the engine exists, because they are moved into its
    // options below.
    AppFacts facts;
    facts.persistentDataPath = options.data.empty() ? DefaultDataFolder() : options.data;
    facts.temporaryCachePath = facts.persistentDataPath + "/cache";
    facts.streamingAssetsPath = FindAssets();
    facts.gateUrl = options.gate;
    facts.isBatchMode = options.headless;
    std::error_code ec;
    // Making the cache folder also makes the data folder above it, as create_directories builds
    // the whole path.
    std::filesystem::create_directories(facts.temporaryCachePath, ec);
    if (ec) {
        std::cerr << "glixslots: cannot make the data folder " << facts.persistentDataPath << ": " << ec.message()
                  << "\n";
        return 1;
    }

    Engine::Options engineOptions;
    engineOptions.facts = std::move(facts);
    // A local, so it is destroyed on return, after the FrameOutput declared later. A restart
    // relies on this: execv runs no destructors, so the engine has to be gone before RestartClient
    // is called.
    Engine engine(std::move(engineOptions));
    scenes::RegisterAll();
    RegisterPlaceholderBoot();
    // The stand-in server may hold a script of how the phone's services answer (purchases, log-ins, ...).
    if (!options.gate.empty()) platform::services::FetchServiceScript(options.gate);

    // Hooked up before the first scene is loaded, so that the starting scene's tree can be dumped
    // too.
    if (options.dump) {
        SceneManager::AddSceneLoaded([](Scene&, LoadSceneMode) { AskForDump(); });
        SceneManager::AddActiveSceneChanged([](Scene*, Scene&) { AskForDump(); });
    }

    if (!SceneManager::LoadSceneImmediate(options.scene)) {
        std::cerr << "glixslots: no scene named " << options.scene << "\n";
        return 1;
    }

    FrameOutput pictures(options.pictures);
    if (std::string error; !pictures.Start(error)) {
        std::cerr << "glixslots: " << error << "\n";
        return 1;
    }

    // From here on Ctrl+C and a terminate request end the loop through the flag, so the last
    // pictures and the exit dump below still get their turn.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    long frames = 0;
    // Returning false ends the run. The limits are tested before the script steps, so a play cut
    // off by them does not take another step.
    engine.Run([&] {
        if (g_interrupted) Application::Quit();
        // With --frames 3 the calls see 0, 1 and 2 and go on, and the fourth sees 3 and stops.
        // With --frames 0 the first call stops.
        if (options.frames && frames >= *options.frames) return false;
        if (options.seconds && Time::realtimeSinceStartup() >= *options.seconds) return false;
        ++frames;
        if (!options.script.empty() && !script.Step(Time::realtimeSinceStartup())) return false;
        return pictures.AfterFrame();
    });
    // A play that did not run to its last line (the client quit, was interrupted or ran out of frames or
    // seconds) fails the run, as one that failed a line does.
    const bool stoppedShort =
        !options.script.empty() && !script.failed() && !script.finished() && !script.restartAsked();
    // A restart is not a short stop: the play goes on in the next process. A failed script is left
    // out of this message but still gives exit code 1 below.
    if (stoppedShort)
        std::cerr << "glixslots: the script " << options.script << " stopped at its line " << script.lineNumber()
                  << ", before its end\n";
    // Finished even when the script failed, so the pictures of a failed run are still written.
    std::string pictureError;
    bool picturesWritten = pictures.Finish(pictureError);
    if (!picturesWritten) std::cerr << "glixslots: " << pictureError << "\n";

    // Before a restart the run is not over, so the exit tree is left to the process that really
    // ends it.
    if (options.dump && !script.restartAsked()) PrintTree("exit");
    if (script.failed() || stoppedShort) return 1;
    return picturesWritten ? 0 : 1;
}

// A "restart" line: the same executable again with the same options, its script going on after that
// line. The process keeps its id and output, so what plays it sees one run.
int RestartClient(int argc, char** argv, int scriptLine) {
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        // Both spellings are dropped, this one with its value, so the list does not grow with each
        // restart.
        if (arg == "--script-from") {
            ++i;
            continue;
        }
        if (arg.rfind("--script-from=", 0) == 0) continue;
        args.push_back(arg);
    }
    args.push_back("--script-from");
    args.push_back(std::to_string(scriptLine));
    // These pointers lead into the strings of args, so args must not change between here and
    // execv. The closing null marks the end of the list for execv.
    std::vector<char*> raw;
    for (std::string& a : args) raw.push_back(a.data());
    raw.push_back(nullptr);
    // execv replaces the process image, and output still sitting in the buffers would be lost with
    // it.
    std::cout << std::flush;
    std::fflush(stdout);
    ::execv("/proc/self/exe", raw.data());
    // Reached only if execv failed, since on success it does not return.
    std::cerr << "glixslots: cannot start again: " << std::strerror(errno) << "\n";
    return 1;
}

}  // namespace

// Exit codes: 2 for a bad command line or a script that cannot be read or loaded, 1 for a run that
// failed, 0 for success.
int main(int argc, char** argv) {
    LaunchOptions options;
    if (!Parse(argc, argv, options)) {
        std::cerr << kUsage;
        return 2;
    }
    if (options.help) {
        std::cout << kUsage;
        return 0;
    }

    ScriptPlayer script;
    if (!options.script.empty()) {
        std::ifstream file(options.script);
        // Set before reading, so that an unopened file is reported with this text; the test below
        // then skips Load.
        std::string error = file ? "" : "cannot read it";
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (!error.empty() || !script.Load(text, error)) {
            std::cerr << "glixslots: the script " << options.script << ": " << error << "\n";
            return 2;
        }
        // Comes after Load, as the line to resume after belongs to the loaded script.
        if (options.scriptFrom > 0) script.ResumeAfter(options.scriptFrom);
        script.WatchErrors();
    }

    const int code = RunClient(options, script);
    // A restart is made only after a clean result: if the pictures could not be written, for
    // example, the code is 1 and the run ends here.
    if (code == 0 && script.restartAsked()) return RestartClient(argc, argv, script.restartLine());
    return code;
}
