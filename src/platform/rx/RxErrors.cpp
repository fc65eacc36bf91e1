/*
 * Makes stream errors and reads them back by rethrowing, since an exception_ptr does not otherwise
 * expose its type or text.
 */
#include "platform/rx/RxErrors.h"

namespace platform {

std::exception_ptr MakeError(const std::string& message) {
    return std::make_exception_ptr(std::runtime_error(message));
}

bool IsTimeout(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const TimeoutException&) {
        return true;
    } catch (...) {
        return false;
    }
}

std::string ErrorMessage(const std::exception_ptr& error) {
    // Rethrowing a null pointer is undefined, so no error gives an empty text.
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace platform
