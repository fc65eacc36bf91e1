// The errors that streams carry to their error handlers, as std::exception_ptr values. A stream that ran
// out of time (Observable::Timeout) fails with a TimeoutException, which IsTimeout tells apart from every
// other failure.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace platform {

class TimeoutException : public std::runtime_error {
  public:
    TimeoutException() : std::runtime_error("The operation has timed out.") {}
};

// A failure with a message, for streams made by hand.
std::exception_ptr MakeError(const std::string& message);
// Whether the failure is a TimeoutException.
bool IsTimeout(const std::exception_ptr& error);
// The failure's message; "" for none, "unknown error" for something that is not a std::exception.
std::string ErrorMessage(const std::exception_ptr& error);

}  // namespace platform
