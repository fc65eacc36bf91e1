// TextFormator: shows a value through a composite format ("{0:N0}") and passes the text on through
// _OnFormat. Numbers greater than 1 use the second format when _CheckIsMultiple is on ("1 coin",
// "{0} coins"). Formats are the scene's; numbers are written in the player's culture. A format that is
// not a valid composite format (a lone brace, an item past the one value) logs an error and raises
// nothing.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Events.h"
#include "net/http/ErrorInfo.h"
#include "platform/app/Device.h"
#include "platform/core/Component.h"
#include "platform/text/Format.h"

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
    // A decimal number, with or without "," group separators, read as 64 bits and handled as Long; a
    // text that is no such number logs an error and raises nothing.
    void StringComma(const std::string& value);
    // The name of the engine's system language.
    void Language(platform::SystemLanguage language);
    // The error's code and message in "Code: {0}, Message{1}".
    void Error(const ErrorInfo& error);
    // Raises "".
    void TextClean();

  private:
    // Raises `format` filled with the value; logs and raises nothing when the format is broken.
    void Raise(const std::string& format, const platform::FormatArg& value);
    const std::string& FormatFor(bool greaterThanOne) const {
        return greaterThanOne && _CheckIsMultiple ? _FormatMultiple : _Format;
    }
};
