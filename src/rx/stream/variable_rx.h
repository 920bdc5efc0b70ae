#pragma once

#include <cstdint>

#include "engine/stored/fields.h"
#include "rx/stream/subject.h"
#include "rx/stream/subscribe_extension.h"

namespace Rungs::Brask::RxSystem {

/// A value whose every assignment, even of an equal value, is emitted on the main thread. A subscriber hears
/// only later assignments. Stored as {"value": ...}. Usable from any thread.
template <class T>
class VariableRx {
public:
    VariableRx() = default;
    explicit VariableRx(T value) : value(std::move(value)) {}

    T Value() const {
        const std::lock_guard lock(mutex);
        return value;
    }
    operator T() const { return Value(); }

    void SetValue(T newValue) {
        {
            const std::lock_guard lock(mutex);
            value = newValue;
        }
        subject.Emit(newValue);
    }

    DisposablePtr Subscribe(EmitAction<T> callBack) {
        return SubscribeExtension::Subscribe(subject, std::move(callBack));
    }
    DisposablePtr SubscribeOnce(EmitAction<T> callBack) {
        return SubscribeExtension::SubscribeOnce(subject, std::move(callBack));
    }
    DisposablePtr SubscribeUntilDestroy(EmitAction<T> callBack, const Ref<const Referable>& owner) {
        return SubscribeExtension::SubscribeUntilDestroy(subject, std::move(callBack), owner);
    }
    DisposablePtr SubscribeOnceUntilDestroy(EmitAction<T> callBack, const Ref<const Referable>& owner) {
        return SubscribeExtension::SubscribeOnceUntilDestroy(subject, std::move(callBack), owner);
    }

    void Fields(FieldList& fields) {
        const std::lock_guard lock(mutex);
        fields("value", value);
    }

private:
    mutable std::mutex mutex;
    T value{};
    Subject<T> subject;
};

using BoolRx = VariableRx<bool>;
using ByteRx = VariableRx<std::uint8_t>;
using DoubleRx = VariableRx<double>;
using FloatRx = VariableRx<float>;
using IntRx = VariableRx<std::int32_t>;
using LongRx = VariableRx<std::int64_t>;

}  // namespace Rungs::Brask::RxSystem
