// A component for tests that writes each life-cycle call it receives into a shared log, as
// "<label>.<Hook>", so that a test can check the order of calls across components.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform::testing {

using CallLog = std::vector<std::string>;

class Recorder : public Component {
  public:
    Recorder(CallLog* log, std::string label) : log_(log), label_(std::move(label)) {}

    const std::string& label() const { return label_; }
    int updates = 0;

  protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnLowMemory() override { Note("LowMemory"); }

    void Note(const char* hook) {
        if (log_) log_->push_back(label_ + "." + hook);
    }

  private:
    CallLog* log_;
    std::string label_;
};

}  // namespace platform::testing
