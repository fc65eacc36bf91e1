// The errors of the text, number and date facilities, one class for each kind of fault, so that callers
// can catch them at their boundary and take their failure path.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A text that does not have the expected form: a malformed composite format or format item, a format
// item whose argument is missing, an unknown format specifier, a number or date text that does not parse.
class FormatException : public std::runtime_error {
  public:
    explicit FormatException(const std::string& what) : std::runtime_error(what) {}
};

// A number that does not fit the type it is converted to.
class OverflowException : public std::runtime_error {
  public:
    explicit OverflowException(const std::string& what) : std::runtime_error(what) {}
};

// An argument outside the range an operation accepts (a date component, a cut outside a text).
class ArgumentOutOfRangeException : public std::out_of_range {
  public:
    explicit ArgumentOutOfRangeException(const std::string& what) : std::out_of_range(what) {}
};

}  // namespace platform
