#pragma once

#include <type_traits>

namespace Rungs {

class FieldList;

template <class T, class Base>
bool IsA([[maybe_unused]] Base& value) {
    if constexpr (std::is_base_of_v<T, Base>) {
        return true;
    } else {
        return dynamic_cast<T*>(&value) != nullptr;
    }
}

/// Something with stored fields. It lists them once, and that list serves loading, saving and copying:
///
///     void Lamp::Fields(FieldList& fields) {      // needs engine/stored/fields.h
///         Widget::Fields(fields);
///         fields("glow", glow);
///     }
///
/// A plain struct needs no base class for this, only a `Fields` method.
class Storable {
public:
    virtual ~Storable() = default;

    virtual void Fields(FieldList& /*fields*/) {}
    /// Before the fields are saved or copied.
    virtual void OnBeforeSave() {}
    /// After the fields were loaded or copied. References are set, but their targets may not be filled yet.
    virtual void OnAfterLoad() {}
};

}  // namespace Rungs
