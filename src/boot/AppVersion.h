// Small start-up components: AppVersion raises the version label when its scene starts, and
// BasicFunctionControl asks before it quits the app.
#pragma once

#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class AppVersion : public platform::Component {
  public:
    StringEvent _Version;

    // The app's version text followed by ".1".
    static std::string VersionText();

  protected:
    void Start() override { _Version.Invoke(VersionText()); }
};

class BasicFunctionControl : public platform::Component {
  public:
    Event<> _OnClick;
    Event<> _OnQuit;

    // The confirm dialog with the text of "QuitGame"; on confirm _OnQuit, then the app quits.
    void QuitGame();
    void ButtonClick() { _OnClick.Invoke(); }
};
