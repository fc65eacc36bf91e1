// ScriptPlayer: plays a launch script, one step per line, as the frames go by:
//
//   # a comment
//   wait scene Lobby 60          until the active scene has that name (seconds of real time, default 30)
//   wait object Canvas/Panel/Ok  until an active object has that path
//   wait gone Canvas/Notice 10   until no active object has that path (a notice that closes by itself)
//   tap Canvas/Panel/Ok          clicks the button on that active object, as a finger would: it fails
//                                when the button is disabled, not interactable, off the screen or
//                                covered where the finger lands (by a panel that takes the tap)
//   check scene Lobby            fails the script unless the active scene has that name now
//   check object Canvas/Panel    fails the script unless an active object has that path now
//   check layout                 checks the screen's layout (LayoutCheck) here and at every rest point
//                                after, as GLIX_LAYOUT_CHECK=fail does: a play whose screens read keeps
//                                them so
//   note Canvas/Balance          keeps the number the text at that path shows now (digits, separators
//                                skipped: "1,234" is 1234); fails when it shows none
//   wait raised Canvas/Balance 30  until that text shows a number above the one kept by its note
//   type Canvas/Panel/Input Ann  puts the rest of the line into the active input field at that path
//   wait text Rival 1 20         until an active text (not an input field's own) shows the text; a last
//                                word that is a number is the limit in seconds
//   expect error Refused         an error the client may log during the play, by a part of its text;
//                                once the errors are watched (WatchErrors), the play fails at its end
//                                on any error it logged that no such line expects
//   hold Canvas/SpinButton 1.5   a finger goes down on the middle of that active object, stays there for
//                                the seconds given and comes up (refused as a tap is, where the press
//                                would land on something else)
//   restart                      ends the run here as a closed app does; main() starts the client again
//                                with the same options (stand-in, data folder) and the script goes on
//                                from the next line (its notes and timings start anew)
//
// With GLIX_LAYOUT_CHECK set in the environment it also checks that the screen reads (LayoutCheck) at each
// rest point, once the scene's entry screen has left: when a "wait scene" holds (the scene has started),
// before each tap (the tap before has shown its effects, since the waits between held), and when the
// script ends, printing each new fault as a "script: layout:" line; GLIX_LAYOUT_CHECK=fail also fails the
// script on the first.
//
// The run ends with the script: Step returns false once every step ran or one failed. Each step's
// "script:" line is printed (and flushed) as it happens.
//
// It also times two roads a player feels, printed when the script ends as lines
//   script: time lobby 4.210 s from 1767000000000 to 1767000004210
//   script: time spin 1.930 s from 1767000010000 to 1767000011930
// (seconds, then the wall clock in milliseconds since 1970, to set beside a server's log): from the
// client's start to the first wait for the scene "Lobby" that holds, and from each tap of a spin button
// (a path ending in "SpinButton") to the wait for that button to come back, which it does once the
// reels have stopped and the spin's result has shown.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class Button;
class SceneObject;
}  // namespace platform

class ScriptPlayer {
  public:
    ScriptPlayer() = default;
    ~ScriptPlayer();
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    // Reads the script; false (with `error` set) when a line cannot be understood.
    bool Load(const std::string& text, std::string& error);
    // Plays what is due in this frame; false once the script ended.
    bool Step(double nowSeconds);
    bool failed() const { return failed_; }
    // Every line ran (the play did not stop short of its end).
    bool finished() const { return !failed_ && next_ >= lines_.size(); }
    // The number of the line the play stands at, 0 once it has run them all.
    int lineNumber() const { return next_ < lines_.size() ? lines_[next_].number : 0; }
    // From now on the errors the client logs are kept; at its end, the play fails on one that no
    // "expect error" line expects.
    void WatchErrors();
    // Whether the script ended at a "restart" line, and that line's number, from which a restarted
    // client goes on (ResumeAfter).
    bool restartAsked() const { return restartLine_ > 0; }
    int restartLine() const { return restartLine_; }
    // Skips the lines up to and including line `number` (a restarted client's script goes on after it).
    void ResumeAfter(int number);
    const std::string& failure() const { return failure_; }

  private:
    struct Line {
        std::string verb;    // "wait", "tap", "hold", "check", "note", "type", "tree", "restart"
        std::string kind;    // "scene" or "object" for wait and check, "raised", "gone" or "text" for wait
        std::string target;  // scene name or object path; the text of "wait text"
        std::string text;    // what "type" puts into its field
        double limit = 30.0;  // a wait's seconds; how long "hold" keeps the finger down
        int number = 0;
    };
    bool PlayDue(double nowSeconds);
    bool Holds(const Line& line) const;
    // The number the active text at that path shows; none without such a text or a digit in it.
    static std::optional<double> ShownNumber(const std::string& path);
    bool Fail(const Line& line, const std::string& why);
    // Fails the play when the client logged an error that no "expect error" line expects.
    bool CheckErrors();
    // Notes a timed road from `from` to `to` seconds after the start.
    void Time(const char* what, double from, double to);
    void PrintTimes() const;
    static void Say(const std::string& text);
    // Why a player could not tap the button now; empty when a finger on its middle reaches it.
    static std::string TapRefusal(const platform::SceneObject& object, const platform::Button& button);
    static std::string PathOf(const platform::SceneObject& object);
    // Why a finger could not press the object now; empty when a finger on its middle reaches it, where
    // it lands at `point`.
    static std::string PressRefusal(const platform::SceneObject& object, platform::Vector2& point);
    // The held press of a "hold" line: false once the finger came up.
    bool Holding(const Line& line, double nowSeconds);

    // Whether the screen is not at rest yet for a layout check (its entry screen shows, for at most
    // kRestWaitSeconds); the step waits for it.
    bool Settling(double nowSeconds);
    // Checks the screen's layout at a rest point; false when a fault fails the script. `during` names the
    // show at whose middle it is checked, when it is.
    bool CheckLayout(const Line& line, const std::string& during = {});
    // Between rest points: the screen at the middle of a show, at most once in kShowCheckGap seconds.
    void CheckShows(double nowSeconds);
    static constexpr double kShowCheckGap = 0.5;
    double lastShowCheck_ = -1.0;
    // Whether a loading screen of a scene's entry shows (it leaves by itself).
    static bool EntryScreenShown();
    static constexpr double kRestWaitSeconds = 3.0;
    double restWaitStart_ = -1.0;

    std::vector<Line> lines_;
    std::vector<std::string> expectedErrors_;  // parts of the texts of errors the play expects
    struct ErrorWatch;
    std::shared_ptr<ErrorWatch> errors_;  // the errors logged since WatchErrors, from any thread
    int errorListener_ = 0;
    enum class LayoutChecking { Off, Report, Fail } layoutChecking_ = LayoutChecking::Off;
    std::set<std::string> layoutFaults_;  // those printed
    std::map<std::string, double> noted_;  // by path, the numbers kept by "note"
    size_t next_ = 0;
    double waitStart_ = -1.0;
    double holdStart_ = -1.0;  // when the finger of a "hold" line went down
    platform::Vector2 holdAt_{};
    bool holdReleased_ = false;  // its finger came up in the last frame
    int restartLine_ = 0;
    bool failed_ = false;
    std::string failure_;

    struct Timed {
        const char* what;
        double from, to;  // seconds after the start
    };
    std::vector<Timed> times_;
    double startWallMs_ = -1;  // the wall clock at the client's start
    bool lobbyTimed_ = false;
    bool timesPrinted_ = false;
    std::string spinTapped_;  // the spin button tapped and not yet back (a spin is timed to its return)
    double spinTappedAt_ = 0;
};
