// ScriptPlayer: plays a launch script, one step per line, as the frames go by:
//
//   # a comment
//   wait scene Lobby 60          until the active scene has that name (seconds of real time, default 30)
//   wait object Canvas/Panel/Ok  until an active object has that path
//   tap Canvas/Panel/Ok          clicks the button on that active object, as a finger would: it fails
//                                when the button is disabled, not interactable, off the screen or
//                                covered where the finger lands (by a panel that takes the tap)
//   check scene Lobby            fails the script unless the active scene has that name now
//   check object Canvas/Panel    fails the script unless an active object has that path now
//   note Canvas/Balance          keeps the number the text at that path shows now (digits, separators
//                                skipped: "1,234" is 1234); fails when it shows none
//   wait raised Canvas/Balance 30  until that text shows a number above the one kept by its note
//
// The run ends with the script: Step returns false once every step ran or one failed. Each step's
// "script:" line is printed (and flushed) as it happens.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Button;
class SceneObject;
}  // namespace platform

class ScriptPlayer {
  public:
    // Reads the script; false (with `error` set) when a line cannot be understood.
    bool Load(const std::string& text, std::string& error);
    // Plays what is due in this frame; false once the script ended.
    bool Step(double nowSeconds);
    bool failed() const { return failed_; }
    const std::string& failure() const { return failure_; }

  private:
    struct Line {
        std::string verb;    // "wait", "tap", "check", "note", "tree"
        std::string kind;    // "scene" or "object" for wait and check, "raised" for wait
        std::string target;  // scene name or object path
        double limit = 30.0;
        int number = 0;
    };
    bool Holds(const Line& line) const;
    // The number the active text at that path shows; none without such a text or a digit in it.
    static std::optional<double> ShownNumber(const std::string& path);
    bool Fail(const Line& line, const std::string& why);
    static void Say(const std::string& text);
    // Why a player could not tap the button now; empty when a finger on its middle reaches it.
    static std::string TapRefusal(const platform::SceneObject& object, const platform::Button& button);
    static std::string PathOf(const platform::SceneObject& object);

    std::vector<Line> lines_;
    std::map<std::string, double> noted_;  // by path, the numbers kept by "note"
    size_t next_ = 0;
    double waitStart_ = -1.0;
    bool failed_ = false;
    std::string failure_;
};
