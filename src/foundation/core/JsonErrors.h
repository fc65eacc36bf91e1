// The errors of the typed JSON readers, beside the platform's FormatException and OverflowException
// (platform/text/Errors.h): a value of a kind that cannot become the asked kind, a map that is absent
// where a read needs one, and two keys of a map whose texts are the same. The readers do not catch them;
// the caller's answer handling decides what follows.
#pragma once

#include <stdexcept>
#include <string>

class InvalidCastException : public std::runtime_error {
  public:
    explicit InvalidCastException(const std::string& what) : std::runtime_error(what) {}
};

class NullReferenceException : public std::runtime_error {
  public:
    explicit NullReferenceException(const std::string& what) : std::runtime_error(what) {}
};

class DuplicateKeyException : public std::runtime_error {
  public:
    explicit DuplicateKeyException(const std::string& what) : std::runtime_error(what) {}
};
