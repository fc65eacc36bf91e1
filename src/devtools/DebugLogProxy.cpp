/*
 * Collects the platform's log messages into lists shared by the whole run and draws them as text
 * rows in tester windows. A listener queues messages under a lock, and DrainQueue later passes
 * them to HandleLog, which masks, sorts and trims them on the main thread. ConsoleView reads those
 * lists without a lock, so it must stay on that thread too. DebugConsole has a listener, a queue
 * and a log of its own, and masks before it queues. DebugTyper goes the other way and writes
 * messages to the log.
 */
#include "devtools/DebugLogProxy.h"

#ifdef GLIX_TESTER_TOOLS

#include <algorithm>
#include <regex>

#include "foundation/core/Debug.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Clipboard.h"
#include "platform/text/Format.h"
#include "platform/input/Touch.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kDebugLogProxyPlateError = "Plate Error";

// A message with one character or more before a bracketed "Plate Error".
bool DebugLogProxyIsPlateError(std::string_view message) {
    const size_t open = message.find('[');
    const size_t close = message.find(']');
    if (open == std::string_view::npos || close == std::string_view::npos) return false;
    // A '[' at index 0 fails, as text must come before it. In "x[Plate Error] 3" open is 1 and
    // close is 13, so the 11 characters from index 2 are compared, and a blank inside the brackets
    // makes them differ.
    if (open < 1 || close < 1 || close < open) return false;
    return message.substr(open + 1, close - open - 1) == kDebugLogProxyPlateError;
}

}  // namespace

// ---- DebugLogProxy ----

std::string DebugLogProxy::Redact(std::string_view text) {
    static const std::regex bearer(R"((Bearer\s+)[A-Za-z0-9._~+/=-]+)", std::regex::icase);
    static const std::regex member(
        R"((\"?[A-Za-z_]*(?:token|secret|password|passWord|PassWord)[A-Za-z_]*\"?\s*[:=]\s*\"?)([^\"\s,&}]+))",
        std::regex::icase);
    // Bearer tokens go first. In "token: Bearer abc" the member pattern would take just the word
    // "Bearer" as the value, and with that word masked the bearer pattern could no longer find
    // "abc".
    std::string out = std::regex_replace(std::string(text), bearer, "$1***");
    return std::regex_replace(out, member, "$1***");
}

void DebugLogProxy::HandleLog(std::string_view message, std::string_view stackTrace, platform::LogType type) {
    // showLog is read when the queue is drained, not when the message was logged, so switching
    // capture off also drops what is still waiting.
    if (type == platform::LogType::Warning || !showLog) return;
    Log entry{Redact(message), Redact(stackTrace), type};
    const bool plate = DebugLogProxyIsPlateError(entry.message);
    // The copy into Speclogs comes before the move below, which leaves entry's strings
    // unspecified.
    if (plate) Speclogs.push_back(entry);
    logs.push_back(std::move(entry));
    TrimExcessLogs();
}

void DebugLogProxy::QueueLog(std::string_view message, std::string_view stackTrace, platform::LogType type) {
    std::lock_guard<std::mutex> guard(queueLock_);
    // The views are copied into strings because the message waits here until a later drain. The
    // text is still unmasked at this point; HandleLog masks it.
    queue_.push_back(Log{std::string(message), std::string(stackTrace), type});
}

void DebugLogProxy::DrainQueue() {
    std::vector<Log> taken;
    {
        std::lock_guard<std::mutex> guard(queueLock_);
        // The swap keeps the lock short: the regex work in HandleLog runs after it is released, so
        // logging threads don't wait for it. The mutex isn't recursive, so a message logged during
        // HandleLog would lock up if the lock were still held.
        taken.swap(queue_);
    }
    for (const auto& l : taken) HandleLog(l.message, l.stackTrace, l.type);
}

void DebugLogProxy::AddHashLog(const std::string& name, const std::string& hash) {
    // The hash travels in the stackTrace field, and ConsoleView::Rows joins the two for this list.
    Hashlogs.push_back(Log{name, hash, platform::LogType::Log});
}

void DebugLogProxy::TrimExcessLogs() {
    // A negative maxLogs means no limit, while 0 empties the log at each trim. With a cap of 1000
    // and 1001 entries, one is erased from the front, the oldest.
    if (!restrictLogCount || maxLogs < 0) return;
    const size_t cap = static_cast<size_t>(maxLogs);
    if (logs.size() > cap) {
        logs.erase(logs.begin(), logs.begin() + static_cast<std::ptrdiff_t>(logs.size() - cap));
        if (Speclogs.size() > cap)
            Speclogs.erase(Speclogs.begin(), Speclogs.begin() + static_cast<std::ptrdiff_t>(Speclogs.size() - cap));
    }
}

void DebugLogProxy::GetTmpLog(const std::string& input) {
    // Templogs holds copies taken at the time of the search: messages logged later don't join it,
    // and trimming or clearing the whole log leaves it as it is.
    Templogs.clear();
    for (const auto& l : logs)
        if (l.message.find(input) != std::string::npos) Templogs.push_back(l);
}

void DebugLogProxy::OnEnable() {
    listener_ = platform::Log::AddMessageListener([](std::string_view message, std::string_view stack,
                                                     platform::LogType type) { QueueLog(message, stack, type); });
}

void DebugLogProxy::OnDisable() {
    platform::Log::RemoveMessageListener(listener_);
    listener_ = 0;
    // Drained after the listener is removed, so that messages queued since the last frame still
    // reach the lists although Update no longer runs.
    DrainQueue();
}

void DebugLogProxy::Update() {
    DrainQueue();
}

// ---- ConsoleView ----

const std::vector<DebugLogProxy::Log>& ConsoleView::List() const {
    switch (logType) {
        case eLogType::SpecLog:
            return DebugLogProxy::Speclogs;
        case eLogType::BundleHashLog:
            return DebugLogProxy::Hashlogs;
        case eLogType::TmpLog:
            return DebugLogProxy::Templogs;
        case eLogType::DebugLog:
            break;
    }
    return DebugLogProxy::logs;
}

std::vector<std::string> ConsoleView::Rows() const {
    std::vector<std::string> rows;
    const auto& list = List();
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& l = list[i];
        // The comparison is with the previous list entry and by message alone, so a different type
        // or stack trace doesn't keep a row. A, A, B, A becomes A, B, A.
        if (collapse && i > 0 && list[i - 1].message == l.message) continue;
        if (logType == eLogType::BundleHashLog)
            rows.push_back(l.message + "  " + l.stackTrace);
        else if (l.type == platform::LogType::Error)
            rows.push_back(l.stackTrace.empty() ? l.message : l.message + "\n" + l.stackTrace);
        else
            rows.push_back(l.message);
    }
    return rows;
}

void ConsoleView::SetTmpLog() {
    // A missing search box counts as an empty one and leads back to the whole log.
    const std::string search = InputSearchString ? InputSearchString->text() : std::string();
    if (search.empty()) {
        logType = eLogType::DebugLog;
        return;
    }
    DebugLogProxy::GetTmpLog(search);
    logType = eLogType::TmpLog;
}

void ConsoleView::Clear() {
    switch (logType) {
        case eLogType::SpecLog:
            DebugLogProxy::ClearSpecLog();
            break;
        case eLogType::BundleHashLog:
            DebugLogProxy::ClearHashLog();
            break;
        case eLogType::TmpLog:
            DebugLogProxy::ClearTmpLog();
            break;
        case eLogType::DebugLog:
            DebugLogProxy::ClearDebugLog();
            break;
    }
}

void ConsoleView::Copy(size_t i) const {
    // The index counts rows as shown, after collapsing, so it can differ from the index in the
    // list. One past the end leaves the clipboard as it was.
    const auto rows = Rows();
    if (i < rows.size()) platform::Clipboard::setText(rows[i]);
}

void ConsoleView::Draw() {
    if (!_rows) return;
    const auto rows = Rows();
    const size_t shown = static_cast<size_t>(std::max(shownRows, 0));
    // the scroll goes back at most to the list's first page
    const size_t back = rows.size() > shown ? rows.size() - shown : 0;
    // FollowPointer may push the position past either end, and the clamp brings it back. It also
    // keeps the subtraction below from wrapping round, as back is at most rows.size().
    scrollPosition = std::clamp(scrollPosition, 0.0f, static_cast<float>(back));
    // The fraction is cut off here but stays in scrollPosition, so slow drags add up. With 10
    // rows, 3 shown and a position of 2.5, end is 8 and from is 5: rows 5 to 7.
    const size_t end = rows.size() - static_cast<size_t>(scrollPosition);
    const size_t from = end > shown ? end - shown : 0;
    std::string text;
    for (size_t i = from; i < end; ++i) text += (i > from ? "\n" : "") + rows[i];
    if (_rows->text() != text) _rows->setText(text);
}

void ConsoleView::FollowPointer() {
    if (!_window) return;
    platform::Vector2 at{};
    bool began = false, held = false;
    if (platform::Input::touchCount() == 1) {
        const platform::Touch touch = platform::Input::GetTouch(0);
        at = touch.position;
        began = touch.phase == platform::TouchPhase::Began;
        held = touch.phase != platform::TouchPhase::Ended && touch.phase != platform::TouchPhase::Canceled;
    } else {
        const platform::Vector3 mouse = platform::Input::mousePosition();
        at = {mouse.x, mouse.y};
        began = platform::Input::GetMouseButtonDown(0);
        held = platform::Input::GetMouseButton(0);
    }
    if (began) {
        downPos_ = at;
        oldDrag_ = {};
        // The window's place at the press is kept, and each frame adds the whole drag to it, so
        // rounding doesn't build up from frame to frame.
        windowAt_ = _window->anchoredPosition();
        inWindow_ = platform::RectTransformUtility::RectangleContainsScreenPoint(_window.get(), at, nullptr);
        // below the title bar: inside the window shrunk by the bar's height at its top
        onTitle_ = inWindow_ && !platform::RectTransformUtility::RectangleContainsScreenPoint(
                                    _window.get(), at, nullptr, {0, 0, 0, titleBarHeight});
        pressed_ = true;
    }
    if (!held) {
        pressed_ = false;
        return;
    }
    // A pointer already held when tracking starts has no press point, so it moves nothing.
    if (!pressed_) return;
    const platform::Vector2 drag{at.x - downPos_.x, at.y - downPos_.y};
    if (onTitle_) {
        _window->setAnchoredPosition({windowAt_.x + drag.x, windowAt_.y + drag.y});
    } else if (inWindow_ && drag.y != 0) {
        // Screen y grows upwards, so a downward drag is negative and raises the position. With
        // rowPixels at 24, 48 pixels down add 2 rows. The max avoids a division by zero.
        scrollPosition -= (drag.y - oldDrag_.y) / std::max(rowPixels, 1.0f);
        oldDrag_ = drag;
    }
}

// ---- DebugConsole ----

void DebugConsole::AddHashToList(const std::string& name, const std::string& hash) {
    // This list is static and shared by the DebugConsole instances; Clear empties logs and leaves
    // it alone.
    logsHash.push_back(DebugLogProxy::Log{"[]" + name + ", Hash: " + hash, "", platform::LogType::Log});
}

void DebugConsole::OnEnable() {
    listener_ = platform::Log::AddMessageListener(
        [this](std::string_view message, std::string_view stack, platform::LogType type) {
            std::lock_guard<std::mutex> guard(lock_);
            // Masked on the logging thread, before queuing, since Update moves entries straight
            // into logs. Neither warnings nor showLog are filtered here.
            queue_.push_back({DebugLogProxy::Redact(message), DebugLogProxy::Redact(stack), type});
        });
}

void DebugConsole::OnDisable() {
    // removed before the component goes: no thread calls into it afterwards
    platform::Log::RemoveMessageListener(listener_);
    listener_ = 0;
}

void DebugConsole::Update() {
    {
        std::lock_guard<std::mutex> guard(lock_);
        // The queue is emptied even while the window is hidden, so the log is complete when it
        // opens.
        for (auto& l : queue_) logs.push_back(std::move(l));
        queue_.clear();
    }
    if (platform::Input::GetKeyDown(toggleKey)) show = !show;
    if (window && window->activeSelf() != show) window->SetActive(show);
    if (!show || !_rows) return;
    std::vector<std::string> rows;
    for (const auto* list : {&logsHash, &logs})
        for (size_t i = 0; i < list->size(); ++i)
            if (!collapse || i == 0 || (*list)[i - 1].message != (*list)[i].message) rows.push_back((*list)[i].message);
    std::string text;
    const size_t cap = static_cast<size_t>(std::max(shownRows, 0));
    // The cap falls on the joined rows, so hashes give way first. With 20 hashes, 5 messages and
    // shownRows at 12, the last 7 hashes and the 5 messages are drawn.
    for (size_t i = rows.size() > cap ? rows.size() - cap : 0; i < rows.size(); ++i) text += rows[i] + "\n";
    if (_rows->text() != text) _rows->setText(text);
}

// ---- DebugTyper ----

void DebugTyper::Print(const std::string& text) {
    switch (Type) {
        case MessageType::Error:
            Debug::LogError(text);
            break;
        case MessageType::Warning:
            Debug::LogWarning(text);
            break;
        case MessageType::Log:
            Debug::Log(text);
            break;
    }
}

void DebugTyper::Print(const ErrorInfo& error) {
    Print(platform::Format("Code: {0}, Message: {1}", error.Code, error.Message));
}

void DebugTyper::PrintFormat(const std::string& text) {
    std::string out;
    try {
        out = platform::Format(Message, text);
    } catch (const std::exception&) {
        // If formatting throws, the bare template is printed without the text, so a bad Message
        // still leaves a line in the log.
        out = Message;
    }
    Print(out);
}

#endif  // GLIX_TESTER_TOOLS
