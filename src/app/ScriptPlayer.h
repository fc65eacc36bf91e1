// ScriptPlayer: plays a launch script, one step per line, as the frames go by:
//
//   # a comment
//   wait scene Lobby 60          until the active scene has that name (seconds of real time, default 30)
//   wait object Canvas/Panel/Ok  until an active object has that path
//   tap Canvas/Panel/Ok          clicks the button on that active object
//   check scene Lobby            fails the script unless the active scene has that name now
//   check object Canvas/Panel    fails the script unless an active object has that path now
//
// The run ends with the script: Step returns false once every step ran or one failed.
#pragma once

#include <string>
#include <vector>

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
        std::string verb;    // "wait", "tap", "check", "tree"
        std::string kind;    // "scene" or "object" for wait and check
        std::string target;  // scene name or object path
        double limit = 30.0;
        int number = 0;
    };
    bool Holds(const Line& line) const;
    bool Fail(const Line& line, const std::string& why);

    std::vector<Line> lines_;
    size_t next_ = 0;
    double waitStart_ = -1.0;
    bool failed_ = false;
    std::string failure_;
};
