#pragma once

#include <exception>
#include <string>

namespace Rungs {

/// The message of anything that was thrown. `exception` must not be null.
inline std::string ExceptionText(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown exception";
    }
}

}  // namespace Rungs
