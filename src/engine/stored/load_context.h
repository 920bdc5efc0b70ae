#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/stored/stored.h"

namespace Rungs {

/// What reading stored fields needs beyond the values: the place reached so far, and what references mean.
class LoadContext {
public:
    /// Says whether a candidate has the type that a field wants.
    using Accepts = bool (*)(Referable&);

    /// `source` is the file, or whatever else an error should name.
    explicit LoadContext(std::string source) : source(std::move(source)) {}
    virtual ~LoadContext() = default;

    /// The object or component that a stored reference names. Here, outside any scene, only "@" and a
    /// template's resource path can name one. Throws `FormatError`.
    virtual Referable* Resolve(std::string_view path, Accepts accepts);
    /// What a live reference becomes in a copy.
    virtual Referable* Remap(Referable* original) { return original; }

    /// Calls `read` one step further in. A step is left in place when `read` throws, for `Reporting`.
    template <class Read>
    void Within(std::string_view step, const Read& read) {
        const std::size_t length = Enter(step);
        read();
        place.resize(length);
    }

    /// Calls `read`, and turns what it throws into an `AssetError` that names the source and the place.
    template <class Read>
    void Reporting(const Read& read) {
        try {
            read();
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }

private:
    std::size_t Enter(std::string_view step);
    [[noreturn]] void Fail(std::string_view reason) const;

    std::string source;
    std::string place;
};

}  // namespace Rungs
