// The tester's log viewer. DebugLogProxy hears every message of the platform's log while it is enabled
// and keeps it in lists shared by the whole run: the whole log, the "Plate Error" messages, the asset
// bundles' hashes and the last search. ConsoleView shows one list in the "Console" window with copy,
// clear, collapse and search; DebugConsole is the older window that the back-quote key toggles;
// DebugTyper writes a message to the log. Built into tester builds only.
//
// A message may come from any thread (the WebSocket's among them): the listener only queues it under a
// lock, and the proxy moves the queue into the lists on the main thread, every frame. Secrets never reach
// the lists in the clear: bearer tokens and the values of token and password members are masked first.
//
//   DebugLogProxy::HandleLog("[Log] [Plate Error] 3", "", platform::LogType::Error);  // both lists
#pragma once

#ifdef GLIX_TESTER_TOOLS

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "net/http/ErrorInfo.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace platform {
class Text;
class InputField;
}  // namespace platform

class DebugLogProxy : public MonoSingleton<DebugLogProxy> {
  public:
    // One message of a list.
    struct Log {
        std::string message;
        std::string stackTrace;
        platform::LogType type = platform::LogType::Log;
        bool operator==(const Log&) const = default;
    };

    // ---- the lists, shared by the whole run ----
    inline static std::vector<Log> logs;      // the whole log
    inline static std::vector<Log> Speclogs;  // the "Plate Error" messages
    inline static std::vector<Log> Hashlogs;  // asset bundles' names and hashes
    inline static std::vector<Log> Templogs;  // the last search

    // ---- events and settings ----
    Event<> OnCloseEvent, OnShowEvent, OnShowSpecEvent;
    // capture on or off
    inline static bool showLog = true;
    bool isShowLog() const { return showLog; }
    void isShowLog(bool on) { showLog = on; }
    inline static int32_t maxLogs = 1000;
    inline static bool restrictLogCount = false;

    // ---- capture ----
    // A message into the lists (main thread): warnings and messages while capture is off are dropped.
    static void HandleLog(std::string_view message, std::string_view stackTrace, platform::LogType type);
    // Queues a message from any thread; Update moves it into the lists.
    static void QueueLog(std::string_view message, std::string_view stackTrace, platform::LogType type);
    // Moves the queued messages into the lists (main thread).
    static void DrainQueue();
    static void AddHashLog(const std::string& name, const std::string& hash);
    static void TrimExcessLogs();
    // The text with bearer tokens and the values of token, secret and password members masked.
    static std::string Redact(std::string_view text);

    // ---- the lists ----
    static const std::vector<Log>& GetDebugLog() { return logs; }
    static const std::vector<Log>& GetSpecLog() { return Speclogs; }
    static const std::vector<Log>& GetBundleHashLog() { return Hashlogs; }
    static const std::vector<Log>& GetTempLog() { return Templogs; }
    static void ClearDebugLog() { logs.clear(); }
    static void ClearSpecLog() { Speclogs.clear(); }
    static void ClearHashLog() { Hashlogs.clear(); }
    static void ClearTmpLog() { Templogs.clear(); }
    // Templogs becomes every message of the whole log that contains `input` (case-sensitive).
    static void GetTmpLog(const std::string& input);

    // ---- the windows ----
    void CloseDebugConsole() { OnCloseEvent.Invoke(); }
    void ShowDebugConsole() { OnShowEvent.Invoke(); }
    void ShowSpecDebugConsole() { OnShowSpecEvent.Invoke(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    int listener_ = 0;
    inline static std::mutex queueLock_;
    inline static std::vector<Log> queue_;
};

// The "Console" window: one of the proxy's lists drawn as rows of text, the newest last.
class ConsoleView : public platform::Component {
  public:
    enum class eLogType { DebugLog = 0, SpecLog = 1, BundleHashLog = 2, TmpLog = 3 };

    eLogType logType = eLogType::DebugLog;
    platform::Ref<platform::InputField> InputSearchString;
    platform::Ref<platform::Text> _rows;  // where the rows are drawn
    Event<> OnCloseEvent;
    bool collapse = false;
    int32_t shownRows = 12;  // rows drawn from the end of the list
    // The window, dragged by its title bar (its top `titleBarHeight` pixels); a drag inside it scrolls
    // the rows, `rowPixels` of vertical travel a row (down: older rows). Screen pixels throughout.
    platform::Ref<platform::RectTransform> _window;
    float titleBarHeight = 40;
    float rowPixels = 24;
    float scrollPosition = 0;  // rows back from the end

    // The list shown.
    const std::vector<DebugLogProxy::Log>& List() const;
    // The rows' texts: with collapse on a row equal to the one before it is left out; an error shows its
    // stack trace under its message, a bundle hash "name  hash".
    std::vector<std::string> Rows() const;
    // The search button: an empty box shows the whole log, else the search result.
    void SetTmpLog();
    void Clear();
    void Collapse(bool on) { collapse = on; }
    // Puts row i of Rows() on the clipboard.
    void Copy(size_t i) const;
    void GoToBottomLayout() {}
    void CloseConsole() { OnCloseEvent.Invoke(); }
    void ShowConsole() {}
    // Redraws the rows.
    void Draw();

  protected:
    void Update() override {
        FollowPointer();
        Draw();
    }

  private:
    // One finger (else the left mouse button): a press on the title bar drags the window, a press
    // elsewhere inside it scrolls the rows by the vertical travel since the last frame.
    void FollowPointer();
    platform::Vector2 downPos_{}, oldDrag_{}, windowAt_{};
    bool pressed_ = false, onTitle_ = false, inWindow_ = false;
};

// The older stand-alone window: the back-quote key toggles it; it keeps every message of every type.
class DebugConsole : public platform::Component {
  public:
    platform::KeyCode toggleKey = platform::KeyCode::BackQuote;
    std::vector<DebugLogProxy::Log> logs;
    inline static std::vector<DebugLogProxy::Log> logsHash;
    bool show = false;
    bool collapse = false;
    platform::Ref<platform::SceneObject> window;  // shown while `show` is set
    platform::Ref<platform::Text> _rows;          // the hashes, then the log, the newest last
    int32_t shownRows = 12;

    void Show() { show = !show; }
    static void AddHashToList(const std::string& name, const std::string& hash);
    void Clear() { logs.clear(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    int listener_ = 0;
    std::mutex lock_;
    std::vector<DebugLogProxy::Log> queue_;
};

// Writes a message to the app's log at a level (only errors reach the platform's log).
class DebugTyper : public platform::Component {
  public:
    enum class MessageType { Log = 0, Warning = 1, Error = 2 };
    MessageType Type = MessageType::Log;
    std::string Message;

    void Print() { Print(Message); }
    void Print(const std::string& text);
    void Print(const ErrorInfo& error);
    void PrintFormat(const std::string& text);
};

#endif  // GLIX_TESTER_TOOLS
