#pragma once

#include <stdexcept>

namespace Rungs {

/// The root of everything this code base throws. Callers tell the kinds apart by type.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ArgumentError : Error {
    using Error::Error;
};

/// A text is not in the form that its reader expects.
struct FormatError : Error {
    using Error::Error;
};

struct OverflowError : Error {
    using Error::Error;
};

struct DivideByZeroError : Error {
    using Error::Error;
};

struct KeyNotFoundError : Error {
    using Error::Error;
};

struct DuplicateKeyError : ArgumentError {
    using ArgumentError::ArgumentError;
};

struct IndexError : Error {
    using Error::Error;
};

/// The call is not allowed in the object's present state.
struct InvalidOperationError : Error {
    using Error::Error;
};

/// An empty handle, or one whose target has been destroyed, was followed.
struct NullReferenceError : Error {
    using Error::Error;
};

struct NotImplementedError : Error {
    using Error::Error;
};

}  // namespace Rungs
