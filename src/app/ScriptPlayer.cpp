/*
 * Parses a line-based play script and runs it against the live scenes one frame at a time. Load
 * turns the text into a list of steps. Step, called with a running clock, then hands over to
 * PlayDue, which plays lines until one has to wait for a later frame; next_ marks the current
 * line, and negative start times mean that no wait, hold or settling is under way. Failures go
 * through Fail or CheckErrors, which set failed_ and so stop the loop. Layout checks and logged
 * errors are judged alongside the steps, and the measured times are printed once the play stops.
 */
#include "app/ScriptPlayer.h"

#include "app/LayoutCheck.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string_view>

#include "content/LoadingScreens.h"
#include "platform/app/Screen.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvents.h"
#include "platform/testing/PointerHarness.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/SceneChangeKit.h"

namespace {

// The finger of a "hold" line.
constexpr int kScriptHoldFinger = 0;

// The carriage return is trimmed too, so a script with Windows line ends gives the same texts as
// one without. Text of nothing but blanks comes back empty, which callers treat as missing.
std::string ScriptTrim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Whether an active text that is no input field's own shows `wanted`.
bool ScriptShowsText(const platform::SceneObject& object, const std::string& wanted) {
    // An inactive object ends the search for its whole subtree, so texts below a hidden panel
    // don't count.
    if (!object.activeInHierarchy()) return false;
    if (const auto* text = object.GetComponent<platform::Text>()) {
        const platform::SceneObject* parent = object.parent();
        // What was typed into a field would otherwise satisfy a wait for the same words. Another
        // text under the same field, one that is not its textComponent, still counts.
        const bool inputs = parent && parent->GetComponent<platform::InputField>() &&
                            parent->GetComponent<platform::InputField>()->textComponent() == text;
        // A plain, case-sensitive substring match: waiting for "Win" is met by "Big Winner" but
        // not by "WIN".
        if (!inputs && text->isActiveAndEnabled() && text->text().find(wanted) != std::string::npos) return true;
    }
    for (int i = 0; i < object.childCount(); ++i)
        if (ScriptShowsText(*object.child(i), wanted)) return true;
    return false;
}

// Built from the leaf upwards: "Spin" becomes "Panel/Spin", then "Canvas/Panel/Spin" once the root
// has been put in front.
std::string ScriptPathOf(const platform::SceneObject& object) {
    std::string path = object.name();
    for (const platform::SceneObject* o = object.parent(); o; o = o->parent()) path = o->name() + "/" + path;
    return path;
}

// Why a finger on the middle of the object could not reach it with an event of handler H now; empty
// (with `point` set to where the finger lands) when the object is what takes that event there.
template <class H>
std::string ScriptFingerRefusal(const platform::SceneObject& object, platform::Vector2& point, const char* what) {
    std::optional<platform::Vector2> at = platform::testing::PointerHarness::ScreenPositionOf(object);
    // Valid positions run from 0 up to but not including the width and height: on a screen 800
    // wide, x = 799.5 passes and x = 800 is refused.
    if (!at || at->x < 0 || at->y < 0 || at->x >= static_cast<float>(platform::Screen::width()) ||
        at->y >= static_cast<float>(platform::Screen::height()))
        return "it is off the screen";
    platform::EventSystem* events = platform::EventSystem::current();
    platform::SceneObject* hit = events ? events->ObjectAt(*at) : nullptr;
    if (!hit) return std::string("nothing there takes ") + what;
    // The hit object need not be the wanted one: a hit on something else still passes when its
    // handler for H resolves to this object. If nothing handles H, the message names the hit
    // itself.
    platform::SceneObject* taker = platform::ExecuteEvents::GetEventHandler<H>(hit);
    if (taker != &object) return "it is behind " + ScriptPathOf(taker ? *taker : *hit);
    point = *at;
    return "";
}

}  // namespace

// Shared between the player and its log listener. The lock is needed because messages may be
// logged from other threads while CheckErrors reads the list.
struct ScriptPlayer::ErrorWatch {
    std::mutex lock;
    std::vector<std::string> logged;
};

ScriptPlayer::~ScriptPlayer() {
    // errorListener_ is set only by WatchErrors, so a player that did not watch has nothing to
    // remove.
    if (errorListener_) platform::Log::RemoveMessageListener(errorListener_);
}

void ScriptPlayer::WatchErrors() {
    // A second call keeps the first listener and the errors gathered so far, so no message is
    // recorded twice.
    if (errorListener_) return;
    errors_ = std::make_shared<ErrorWatch>();
    // The listener holds a weak reference, so it does not keep the list alive; a call arriving
    // after the player has gone finds nothing to lock and drops the message.
    std::weak_ptr<ErrorWatch> watch = errors_;
    errorListener_ = platform::Log::AddMessageListener(
        [watch](std::string_view message, std::string_view, platform::LogType type) {
            if (type != platform::LogType::Error && type != platform::LogType::Exception &&
                type != platform::LogType::Assert)
                return;
            if (auto errors = watch.lock()) {
                std::lock_guard<std::mutex> guard(errors->lock);
                // The message is a view into the logger's text, so it is copied into an owned
                // string before the callback returns.
                errors->logged.emplace_back(message);
            }
        });
}

// Returns true when the play has just been failed, the opposite sense to CheckLayout and Fail.
// Without WatchErrors there is no list, and nothing is reported.
bool ScriptPlayer::CheckErrors() {
    if (!errors_) return false;
    std::vector<std::string> unexpected;
    {
        // The lock covers just the matching. Printing happens after the scope ends, so threads
        // that log are not held up by console output.
        std::lock_guard<std::mutex> guard(errors_->lock);
        for (const std::string& logged : errors_->logged) {
            // One expected text may excuse several errors: "timeout" covers each logged message
            // containing that word. An expected error that does not turn up is not a failure.
            const bool expected = std::any_of(expectedErrors_.begin(), expectedErrors_.end(),
                                              [&](const std::string& part) { return logged.find(part) != std::string::npos; });
            if (!expected) unexpected.push_back(logged);
        }
    }
    if (unexpected.empty()) return false;
    failed_ = true;
    failure_ = "the client logged " + std::to_string(unexpected.size()) +
               (unexpected.size() == 1 ? " error" : " errors") + " that the play does not expect";
    std::cout << std::flush;
    std::cerr << "script: " << failure_ << " (an \"expect error TEXT\" line expects one):\n";
    for (const std::string& e : unexpected) std::cerr << "script:   " << e << "\n";
    std::cerr << std::flush;
    return true;
}

// Stops at the first malformed line with its number in `error`. Steps parsed before that line stay
// in lines_, so a false result means the player should not be stepped.
bool ScriptPlayer::Load(const std::string& text, std::string& error) {
    // An unset or empty variable leaves the mode as it was. "fail" makes faults end the play, and
    // any other value just reports them.
    if (const char* checking = std::getenv("GLIX_LAYOUT_CHECK"); checking && *checking)
        layoutChecking_ = std::string_view(checking) == "fail" ? LayoutChecking::Fail : LayoutChecking::Report;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Blank lines and comments are counted as well, so numbers in messages match the script as
        // an editor shows it, and ResumeAfter can compare them.
        ++number;
        std::istringstream words(raw);
        Line line;
        line.number = number;
        if (!(words >> line.verb) || line.verb[0] == '#') continue;
        std::string second;
        // Reads the verb and then overwrites it with the second word, using a separate stream so
        // that `words` stays just behind the verb. On a one-word line `second` keeps the verb,
        // which matches neither special case.
        std::istringstream(raw) >> second >> second;
        if (line.verb == "wait" && second == "text") {
            words >> line.kind;
            // wait text TEXT [seconds]: the rest of the line, a last word that is a number being the limit
            std::string rest;
            std::getline(words, rest);
            rest = ScriptTrim(rest);
            // "wait text Free spins 20" gives the text "Free spins" and a limit of 20. "wait text
            // 20" has no space left in the rest, so 20 is the text itself, and "wait text Total 0"
            // keeps its 0 because a limit must be positive.
            const size_t space = rest.find_last_of(' ');
            if (space != std::string::npos) {
                char* end = nullptr;
                const std::string last = rest.substr(space + 1);
                const double limit = std::strtod(last.c_str(), &end);
                if (end && *end == '\0' && limit > 0) {
                    line.limit = limit;
                    rest = ScriptTrim(rest.substr(0, space));
                }
            }
            if (rest.empty()) {
                error = "line " + std::to_string(number) + ": wait text needs a text";
                return false;
            }
            line.target = rest;
        } else if (line.verb == "type") {
            // The path is a single word and the remainder is the text. A missing text is accepted
            // and stored as empty, which sets the field to an empty string.
            words >> line.target;
            std::string rest;
            std::getline(words, rest);
            line.text = ScriptTrim(rest);
            if (line.target.empty()) {
                error = "line " + std::to_string(number) + ": type needs an input field's path and a text";
                return false;
            }
        } else if (line.verb == "check" && second == "layout") {
            // the screens read from here on: a layout fault at a rest point fails the play
            line.kind = "layout";
        } else if (line.verb == "wait" || line.verb == "check") {
            words >> line.kind >> line.target;
            // "raised" and "gone" are accepted for a wait alone; after "check" both flags stay
            // false and the line is refused.
            const bool raised = line.verb == "wait" && line.kind == "raised";
            const bool gone = line.verb == "wait" && line.kind == "gone";
            if ((line.kind != "scene" && line.kind != "object" && !raised && !gone) || line.target.empty()) {
                error = "line " + std::to_string(number) + ": " + line.verb +
                        " needs \"scene NAME\" or \"object PATH\"" +
                        (line.verb == "wait" ? " or \"raised PATH\" or \"gone PATH\"" : "");
                return false;
            }
            // lines_ holds just the steps above this one, so a match here proves that the note
            // comes earlier. Holds needs the noted value to compare with.
            if (raised && std::none_of(lines_.begin(), lines_.end(),
                                       [&](const Line& l) { return l.verb == "note" && l.target == line.target; })) {
                error = "line " + std::to_string(number) + ": wait raised needs an earlier note of " + line.target;
                return false;
            }
            if (line.verb == "wait") {
                double limit = 0;
                // The limit is optional: without a number here the step keeps the default that
                // Line gives it.
                if (words >> limit) {
                    if (limit <= 0) {
                        error = "line " + std::to_string(number) + ": the wait needs a positive number of seconds";
                        return false;
                    }
                    line.limit = limit;
                }
            }
        } else if (line.verb == "tap") {
            words >> line.target;
            if (line.target.empty()) {
                error = "line " + std::to_string(number) + ": tap needs an object path";
                return false;
            }
        } else if (line.verb == "note") {
            words >> line.target;
            if (line.target.empty()) {
                error = "line " + std::to_string(number) + ": note needs a text's path";
                return false;
            }
        } else if (line.verb == "hold") {
            words >> line.target;
            double seconds = 0;
            if (line.target.empty() || !(words >> seconds) || !(seconds > 0)) {
                error = "line " + std::to_string(number) + ": hold needs an object path and a positive number of seconds";
                return false;
            }
            line.limit = seconds;
        } else if (line.verb == "tree" || line.verb == "restart") {
            // "tree" prints the loaded scenes' tree at this point of the script; "restart" restarts the client
        } else if (line.verb == "expect") {
            std::string kind;
            words >> kind;
            std::string rest;
            std::getline(words, rest);
            rest = ScriptTrim(rest);
            if (kind != "error" || rest.empty()) {
                error = "line " + std::to_string(number) + ": expect needs \"error TEXT\"";
                return false;
            }
            // An expectation is not a step. It goes into its own list and applies to the whole
            // play, wherever it stands in the script, because errors are judged when the play
            // stops.
            expectedErrors_.push_back(rest);
            continue;
        } else {
            error = "line " + std::to_string(number) + ": unknown step \"" + line.verb + "\"";
            return false;
        }
        lines_.push_back(std::move(line));
    }
    return true;
}

// Gathers the digits of the text into one number and drops everything else, including a point
// before the first digit: "Win: 1,234.50" becomes "1234.50" and returns 1234.5. Returns nothing
// when there is no such object, no text component or no digit.
std::optional<double> ScriptPlayer::ShownNumber(const std::string& path) {
    platform::SceneObject* object = platform::SceneObject::Find(path);
    platform::Text* text = object ? object->GetComponent<platform::Text>() : nullptr;
    if (!text) return std::nullopt;
    std::string digits;
    for (char c : text->text()) {
        if ((c >= '0' && c <= '9') || (c == '.' && !digits.empty())) digits += c;
    }
    if (digits.empty()) return std::nullopt;
    return std::strtod(digits.c_str(), nullptr);
}

// Tests a wait or check once, without waiting; PlayDue repeats the call in later frames for a
// wait. Kinds not named below fall through to the last line, which is the "object" case.
bool ScriptPlayer::Holds(const Line& line) const {
    if (line.kind == "raised") {
        std::optional<double> shown = ShownNumber(line.target);
        auto noted = noted_.find(line.target);
        // Strictly greater: with 100 noted, a shown 100 does not hold and 101 does. A text that
        // shows no number for the moment counts as not raised yet.
        return shown && noted != noted_.end() && *shown > noted->second;
    }
    if (line.kind == "scene") {
        platform::Scene* scene = platform::SceneManager::GetActiveScene();
        return scene && scene->name() == line.target;
    }
    if (line.kind == "gone") return platform::SceneObject::Find(line.target) == nullptr;
    if (line.kind == "text") {
        auto shows = [&](const platform::Scene* scene) {
            if (!scene) return false;
            for (const platform::SceneObject* root : scene->GetRootGameObjects())
                if (ScriptShowsText(*root, line.target)) return true;
            return false;
        };
        for (int i = 0; i < platform::SceneManager::sceneCount(); ++i)
            if (shows(platform::SceneManager::GetSceneAt(i))) return true;
        // Objects kept across scene changes sit in a scene of their own, asked for separately
        // after the loaded ones.
        return shows(platform::SceneManager::dontDestroyOnLoadScene());
    }
    return platform::SceneObject::Find(line.target) != nullptr;
}

// The result is false in all cases, so PlayDue and CheckLayout can return it directly and end the
// play with the reason recorded.
bool ScriptPlayer::Fail(const Line& line, const std::string& why) {
    failed_ = true;
    failure_ = "line " + std::to_string(line.number) + ": " + why;
    // Flushed first so that the steps already printed appear before the failure when both streams
    // go to one place.
    std::cout << std::flush;
    std::cerr << "script: " << failure_ << std::endl;
    return false;
}

void ScriptPlayer::Time(const char* what, double from, double to) {
    times_.push_back({what, from, to});
}

// Stored times are seconds on the Step clock; startWallMs_ turns the two ends into wall-clock
// milliseconds. With startWallMs_ at 997500, a span from 2.0 to 5.25 prints 3.250 s from 999500 to
// 1002750.
void ScriptPlayer::PrintTimes() const {
    for (const Timed& t : times_) {
        std::ostringstream line;
        line << "time " << t.what << " " << std::fixed << std::setprecision(3) << t.to - t.from << " s from "
             << std::setprecision(0) << startWallMs_ + t.from * 1000.0 << " to " << startWallMs_ + t.to * 1000.0;
        Say(line.str());
    }
}

void ScriptPlayer::Say(const std::string& text) {
    // Each line as it happens, so that a long play can be followed while it runs.
    std::cout << "script: " << text << std::endl;
}

std::string ScriptPlayer::PathOf(const platform::SceneObject& object) {
    return ScriptPathOf(object);
}

// The button's own state is tested before its position, so a disabled button is reported as such
// even when it is also covered or off the screen.
std::string ScriptPlayer::TapRefusal(const platform::SceneObject& object, const platform::Button& button) {
    if (!button.isActiveAndEnabled()) return "it is disabled";
    if (!button.IsInteractable()) return "it is not interactable";
    platform::Vector2 point{};
    return ScriptFingerRefusal<platform::IPointerClickHandler>(object, point, "a tap");
}

// On success `point` receives the place to press, which the hold step keeps for its release as
// well.
std::string ScriptPlayer::PressRefusal(const platform::SceneObject& object, platform::Vector2& point) {
    return ScriptFingerRefusal<platform::IPointerDownHandler>(object, point, "a press");
}

void ScriptPlayer::ResumeAfter(int number) {
    next_ = 0;
    while (next_ < lines_.size() && lines_[next_].number <= number) {
        // what a line played before the restart set holds after it: a check of the layout still fails
        // the play from its line on
        if (lines_[next_].verb == "check" && lines_[next_].kind == "layout") layoutChecking_ = LayoutChecking::Fail;
        ++next_;
    }
}

// True while either loading panel exists, carries a LoadingEntryScreen and says it is showing. A
// panel without that component does not hold up a check.
bool ScriptPlayer::EntryScreenShown() {
    // (a leave screen, the same panel, stays until its scene goes, hiding it whole)
    for (const char* screen : {scenes::kLoadingPanelNormal, scenes::kLoadingPanelGame})
        if (platform::SceneObject* panel = platform::SceneObject::Find(std::string("LoadingCanvas/") + screen))
            if (const auto* entry = panel->GetComponent<LoadingEntryScreen>(); entry && entry->Showing()) return true;
    return false;
}

// Returns true while the caller should try again next frame. The wait is bounded: after
// kRestWaitSeconds the step goes on even with the entry screen still up. While it waits,
// restWaitStart_ stays at or above zero, which PlayDue reads as a sign that the scene was already
// reached.
bool ScriptPlayer::Settling(double nowSeconds) {
    // at rest: the entry screen, which leaves by itself, is gone before the screen is checked
    if (layoutChecking_ != LayoutChecking::Off && EntryScreenShown()) {
        if (restWaitStart_ < 0) restWaitStart_ = nowSeconds;
        if (nowSeconds - restWaitStart_ < kRestWaitSeconds) return true;
    }
    restWaitStart_ = -1.0;
    return false;
}

// False means the play has failed; in report mode the result is true whatever is found. An empty
// `during` asks for the faults of a screen at rest, otherwise for those of a running show.
bool ScriptPlayer::CheckLayout(const Line& line, const std::string& during) {
    if (layoutChecking_ == LayoutChecking::Off) return true;
    platform::Scene* active = platform::SceneManager::GetActiveScene();
    const std::string when = during.empty() ? std::string() : " (during the show of " + during + ")";
    const std::string scene = active ? active->name() : std::string();
    for (const std::string& fault : during.empty() ? LayoutCheck::Faults(scene) : LayoutCheck::ShowFaults(scene)) {
        if (layoutChecking_ == LayoutChecking::Fail) return Fail(line, "layout: " + fault + when);
        // insert reports whether the fault is new, so a fault seen at several rest points is
        // printed once. The set holds the bare fault without its "during" part.
        if (layoutFaults_.insert(fault).second) Say("layout: " + fault + when);
    }
    return true;
}

void ScriptPlayer::CheckShows(double nowSeconds) {
    // The last step may leave next_ at the end and still ask for another frame, as a tap does, so
    // the bounds test is needed before lines_[next_] is read below.
    if (layoutChecking_ == LayoutChecking::Off || failed_ || lines_.empty() || next_ >= lines_.size()) return;
    if (lastShowCheck_ >= 0 && nowSeconds - lastShowCheck_ < kShowCheckGap) return;
    const std::string show = LayoutCheck::ShowAtItsMiddle();
    if (show.empty() || EntryScreenShown()) return;
    // Set only when a show is really checked, so frames without one do not push the next check
    // further away.
    lastShowCheck_ = nowSeconds;
    // The result can be dropped: a failure sets failed_, and the next PlayDue then plays nothing
    // and returns false.
    CheckLayout(lines_[next_], show);
}

// Call once per frame with a clock that does not run backwards. False means that the steps are
// done, the play failed or a restart was asked for; failed_ and restartLine_ tell these apart.
bool ScriptPlayer::Step(double nowSeconds) {
    if (startWallMs_ < 0) {
        auto wall = std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch());
        // Works out the wall time of clock second zero: at 1000000 ms with 2.5 s on the clock, the
        // result is 997500.
        startWallMs_ = wall.count() - nowSeconds * 1000.0;
    }
    bool going = PlayDue(nowSeconds);
    if (going) CheckShows(nowSeconds);
    // The screen left by the last step gets a final check. timesPrinted_ is still false at this
    // point just on the first stop, so further calls do not repeat it.
    if (!going && !timesPrinted_ && !failed_ && !lines_.empty()) CheckLayout(lines_.back());
    // Comes after the layout check and is skipped if that failed, so the first reason stays in
    // failure_.
    if (!going && !failed_) CheckErrors();
    if (!going && !timesPrinted_) {
        timesPrinted_ = true;
        PrintTimes();
    }
    return going;
}

// Steps that need no new frame run one after another in the same call. True asks for another
// frame; false means finished, failed or restarting.
bool ScriptPlayer::PlayDue(double nowSeconds) {
    while (!failed_ && next_ < lines_.size()) {
        const Line& line = lines_[next_];
        if (line.verb == "wait") {
            // The limit counts from the frame in which the line is first reached: a limit of 5
            // started at 10.0 gives up in the first frame at or after 15.0.
            if (waitStart_ < 0) waitStart_ = nowSeconds;
            if (!Holds(line)) {
                // restWaitStart_ can be set here just because this same line held in an earlier
                // frame and was then kept back by Settling. Tested before the time limit, so a
                // scene that came and went is not reported as missing.
                if (line.kind == "scene" && restWaitStart_ >= 0) {
                    // the scene was reached and went on while its entry screen still showed (a main game
                    // handing over to its free game at once): reached, with no rest to check
                    restWaitStart_ = -1.0;
                    waitStart_ = -1.0;
                    Say("wait scene " + line.target + " ok (it went on under its entry screen)");
                    ++next_;
                    continue;
                }
                if (nowSeconds - waitStart_ >= line.limit)
                    return Fail(line, "gave up waiting for " + line.kind + " " + line.target);
                return true;  // again next frame
            }
            // a scene that has started: checked once at rest, its entry screen gone
            if (line.kind == "scene" && layoutChecking_ != LayoutChecking::Off) {
                if (Settling(nowSeconds)) return true;  // again next frame
                if (!CheckLayout(line)) return false;
            }
            waitStart_ = -1.0;
            if (line.kind == "scene" && line.target == "Lobby" && !lobbyTimed_) {
                lobbyTimed_ = true;
                Time("lobby", 0.0, nowSeconds);
            }
            // A spin is timed from the tap on its button to the first later "wait object" on the
            // same path that holds. Clearing the path keeps further waits on that button from
            // adding another time.
            if (line.kind == "object" && !spinTapped_.empty() && line.target == spinTapped_) {
                Time("spin", spinTappedAt_, nowSeconds);
                spinTapped_.clear();
            }
        } else if (line.verb == "check" && line.kind == "layout") {
            // Set before Settling and CheckLayout, both of which do nothing while the mode is Off;
            // this line's own check therefore already fails the play on a fault.
            layoutChecking_ = LayoutChecking::Fail;
            if (Settling(nowSeconds)) return true;  // again next frame
            if (!CheckLayout(line)) return false;
            Say("layout checked; it fails the play from here on");
        } else if (line.verb == "check") {
            if (!Holds(line)) return Fail(line, "no " + line.kind + " " + line.target);
        } else if (line.verb == "note") {
            std::optional<double> shown = ShownNumber(line.target);
            if (!shown) return Fail(line, "no number shown at " + line.target);
            // A later note of the same path replaces the earlier value, so "wait raised" compares
            // with the most recent one.
            noted_[line.target] = *shown;
            std::ostringstream noted;
            noted << "noted " << line.target << " = " << std::fixed << std::setprecision(0) << *shown;
            Say(noted.str());
            ++next_;
            continue;
        } else if (line.verb == "type") {
            platform::SceneObject* object = platform::SceneObject::Find(line.target);
            platform::InputField* field = object ? object->GetComponent<platform::InputField>() : nullptr;
            if (!field || !field->isActiveAndEnabled()) return Fail(line, "no active input field at " + line.target);
            field->setText(line.text);
            Say("typed \"" + line.text + "\" into " + line.target);
            ++next_;
            return true;  // the text's effects show in the next frame
        } else if (line.verb == "restart") {
            restartLine_ = line.number;
            Say("restart at line " + std::to_string(line.number));
            // Moves past the restart before stopping, so the same player stepped again would not
            // ask for it twice.
            ++next_;
            return false;
        } else if (line.verb == "hold") {
            // A hold spans several frames: press, wait, release, finish. With 1.5 s pressed at
            // 10.0, the finger lifts in the first frame at or after 11.5 and the step ends one
            // frame later.
            if (holdStart_ < 0) {
                platform::SceneObject* object = platform::SceneObject::Find(line.target);
                if (!object) return Fail(line, "no active object at " + line.target);
                // Scrolling has to come before PressRefusal, which measures where the object is on
                // the screen; an entry further down a list would otherwise be refused.
                platform::ScrollRect::RevealInScrollViews(*object);
                if (std::string refusal = PressRefusal(*object, holdAt_); !refusal.empty())
                    return Fail(line, "cannot press " + line.target + ": " + refusal);
                platform::Input::TouchDown(kScriptHoldFinger, holdAt_);
                holdStart_ = nowSeconds;
                return true;  // the press shows in the next frame
            }
            if (nowSeconds - holdStart_ < line.limit) return true;
            if (!holdReleased_) {
                // Released at the stored press point, so the finger does not shift if the object
                // has moved in the meantime.
                platform::Input::TouchUp(kScriptHoldFinger, holdAt_);
                holdReleased_ = true;
                return true;  // the release lands in the next frame; the line ends in the one after
            }
            // Both hold fields go back to idle, or the next hold line would take itself for one
            // already pressed.
            holdReleased_ = false;
            holdStart_ = -1.0;
            std::ostringstream held;
            held << "held " << line.target << " for " << line.limit << " s";
            Say(held.str());
            ++next_;
            return true;  // what the release started shows in the next frame
        } else if (line.verb == "tree") {
            std::cout << "--- scene tree (script line " << line.number << ") ---\n"
                      << platform::SceneManager::DumpTree() << std::flush;
            ++next_;
            continue;
        } else {
            // "tap" is the one verb left here, since Load refuses unknown ones. The screen is
            // checked before the tap because the tap may change or leave it.
            if (Settling(nowSeconds)) return true;  // again next frame
            if (!CheckLayout(line)) return false;
            platform::SceneObject* object = platform::SceneObject::Find(line.target);
            platform::Button* button = object ? object->GetComponent<platform::Button>() : nullptr;
            if (!button) return Fail(line, "no active button at " + line.target);
            // a player scrolls a list until the button is in view before tapping it
            platform::ScrollRect::RevealInScrollViews(*object);
            if (std::string refusal = TapRefusal(*object, *button); !refusal.empty())
                return Fail(line, "cannot tap " + line.target + ": " + refusal);
            const std::string_view kSpinButton = "SpinButton";
            // Tests for a path ending in "SpinButton", such as "Canvas/SpinButton". The length
            // test must come first: for a shorter path the unsigned subtraction would wrap and
            // compare would throw.
            if (line.target.size() >= kSpinButton.size() &&
                line.target.compare(line.target.size() - kSpinButton.size(), kSpinButton.size(), kSpinButton) == 0) {
                spinTapped_ = line.target;
                spinTappedAt_ = nowSeconds;
            }
            // The click handlers are invoked directly, without a touch through Input as in a hold.
            // TapRefusal above is therefore what ensures that a finger could have reached the
            // button.
            button->onClick().Invoke();
            Say("tapped " + line.target);
            ++next_;
            return true;  // the tap's effects show in the next frame
        }
        // Reached by waits that hold and by checks that pass; the other verbs print their own line
        // and advance next_ themselves.
        Say(line.verb + " " + line.kind + " " + line.target + " ok");
        ++next_;
    }
    return false;
}
