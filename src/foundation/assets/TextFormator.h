// TextFormator: shows a value through a composite format ("{0:N0}") and passes the text on through
// _OnFormat. Numbers greater than 1 use the second format when _CheckIsMultiple is on ("1 coin",
// "{0} coins"). Formats are the scene's; numbers are written in the player's culture.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Events.h"
#include "net/http/ErrorInfo.h"
#include "platform/app/Device.h"
#include "platform/core/Component.h"

class TextFormator : public platform::Component {
  public:
    // ---- scene data ----
    bool _CheckIsMultiple = false;
    std::string _Format;
    std::string _FormatMultiple;
    StringEvent _OnFormat;
    float _float = 0;  // the last value given to Float

    // ---- formats ----
    const std::string& Format() const { return _Format; }
    void Format(std::string format) { _Format = std::move(format); }
    void FormatMultiple(std::string format) { _FormatMultiple = std::move(format); }
    // Sets the format without raising anything.
    void SetStringFormat(std::string format) { _Format = std::move(format); }
    // Sets the format, then raises the last value given to Float in it.
    void SetStringFormatWithFloat(std::string format);

    // ---- values (each raises _OnFormat with the formatted text) ----
    void Int(int32_t value);
    void Long(int64_t value);
    void Float(float value);
    void Double(double value);
    // Always through _Format.
    void String(const std::string& value);
    // A decimal number, with or without "," group separators, handled as Int (FormatException for
    // anything else).
    void StringComma(const std::string& value);
    // The name of the engine's system language.
    void Language(platform::SystemLanguage language);
    // The error's code and message in "Code: {0}, Message{1}".
    void Error(const ErrorInfo& error);
    // Raises "".
    void TextClean();

  private:
    const std::string& FormatFor(bool greaterThanOne) const {
        return greaterThanOne && _CheckIsMultiple ? _FormatMultiple : _Format;
    }
};
