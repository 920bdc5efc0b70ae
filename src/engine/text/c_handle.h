#pragma once

#include <memory>

namespace Rungs {

template <auto Release>
struct CallRelease {
    void operator()(auto* object) const { Release(object); }
};

/// Owns an object of a C library, which `Release` frees.
template <class T, auto Release>
using CHandle = std::unique_ptr<T, CallRelease<Release>>;

}  // namespace Rungs
