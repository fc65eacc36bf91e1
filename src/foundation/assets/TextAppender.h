// TextAppender: accumulates lines of text (a log a screen shows) and raises the whole text on each change.
#pragma once

#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class TextAppender : public platform::Component {
  public:
    // ---- scene data ----
    StringEvent _OnAppend;
    std::string _Text;  // the accumulated text

    // ---- operations ----
    const std::string& Text() const { return _Text; }
    // Sets the text and raises it.
    void Text(std::string value);
    // Adds `text` and a line break, then raises the whole text.
    void Append(const std::string& text);
};
