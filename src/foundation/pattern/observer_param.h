#pragma once

namespace Rungs::KelpBase::Base::DesignPattern {

/// The base of what an `Observer` passes to its callbacks.
struct ObserverParam {
    virtual ~ObserverParam() = default;
};

}  // namespace Rungs::KelpBase::Base::DesignPattern
