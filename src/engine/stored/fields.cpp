/*
 * Turns values into `Stored` trees and back. A `FieldList` without a source collects members as a
 * value's `Fields` visits them; one with a source looks up each visited name and marks it as
 * taken, so that a member left unmarked afterwards is an error. Polymorphic values go the same
 * way, with their registered type name as an extra member.
 */
#include "engine/stored/fields.h"

#include "engine/assets/object_path.h"
#include "engine/core/engine.h"
#include "engine/stored/type_registry.h"

namespace Rungs {
namespace {

template <class Vector>
void LoadVector(const Stored& stored, Vector& value) {
    const auto* list = stored.If<Stored::List>();
    if (!list) {
        value = Vector(static_cast<float>(stored.AsNumber()));
        return;
    }
    // A flat thing may leave out z.
    const int count = static_cast<int>(list->size());
    if (count != Vector::length() && !(count == 2 && Vector::length() == 3)) {
        throw FormatError("expected " + std::to_string(Vector::length()) + " numbers");
    }
    // With two numbers for three axes, z keeps its old value: [1, 2] read into (5, 6, 7) gives (1,
    // 2, 7).
    for (int i = 0; i < count; ++i) value[i] = static_cast<float>((*list)[i].AsNumber());
}

template <class Vector>
Stored SaveVector(const Vector& value) {
    Stored::List list;
    list.reserve(Vector::length());
    for (int i = 0; i < Vector::length(); ++i) list.emplace_back(static_cast<double>(value[i]));
    return list;
}

}  // namespace

template <class T>
Stored PlainForm<T>::Save(T& value) {
    if constexpr (OneOf<T, bool, std::string, Stored>) {
        return value;
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_same_v<T, Quat>) {
        return SaveVector(ToEuler(value));
    } else if constexpr (std::is_same_v<T, Rect>) {
        return SaveVector(Vec4(value.Min(), value.Size()));
    } else if constexpr (std::is_same_v<T, Color>) {
        // Colours are written as four numbers, though text is read as well.
        return SaveVector(Vec4(value.r, value.g, value.b, value.a));
    } else {
        return SaveVector(value);
    }
}

template <class T>
void PlainForm<T>::Load(const Stored& stored, T& value, LoadContext&) {
    // The order of the cases matters: bool also counts as integral, so it has to be handled before
    // the range check.
    if constexpr (std::is_same_v<T, Stored>) {
        value = stored;
    } else if constexpr (std::is_same_v<T, bool>) {
        value = stored.AsBool();
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = stored.AsText();
    } else if constexpr (std::is_integral_v<T>) {
        // For an unsigned char, 255 passes, while 300 or -1 throws instead of wrapping.
        if (!std::in_range<T>(stored.AsInteger())) throw FormatError("the number is out of range");
        value = static_cast<T>(stored.AsInteger());
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(stored.AsNumber());
    } else if constexpr (std::is_same_v<T, Quat>) {
        // Starts at zero because a list of two angles leaves z as it is.
        Vec3 degrees(0);
        // A single 90 fills all three angles, of which only z is then used: (0, 0, 90).
        LoadVector(stored, degrees);
        // One number is a turn in the plane of the screen.
        value = FromEuler(stored.If<Stored::List>() ? degrees : Vec3(0, 0, degrees.z));
    } else if constexpr (std::is_same_v<T, Color>) {
        const Stored::List* channels = stored.If<Stored::List>();
        Vec4 numbers;
        // A list must have all four channels, or this throws.
        if (channels) LoadVector(stored, numbers);
        const auto color =
            channels ? Color{numbers.x, numbers.y, numbers.z, numbers.w} : Color::Parse(stored.AsText());
        if (!color) throw FormatError("\"" + stored.AsText() + "\" is not a colour");
        value = *color;
    } else if constexpr (std::is_same_v<T, Rect>) {
        Vec4 numbers;
        LoadVector(stored, numbers);
        value = {numbers.x, numbers.y, numbers.z, numbers.w};
    } else {
        LoadVector(stored, value);
    }
}

// The header leaves the bodies out, so each type that `StoredForm` derives from `PlainForm` needs
// its line here, or its users fail to link.
template struct PlainForm<bool>;
template struct PlainForm<unsigned char>;
template struct PlainForm<int>;
template struct PlainForm<unsigned>;
template struct PlainForm<long>;
template struct PlainForm<long long>;
template struct PlainForm<float>;
template struct PlainForm<double>;
template struct PlainForm<std::string>;
template struct PlainForm<Vec2>;
template struct PlainForm<Vec3>;
template struct PlainForm<Vec4>;
template struct PlainForm<Quat>;
template struct PlainForm<Rect>;
template struct PlainForm<Color>;
template struct PlainForm<Stored>;

FieldList::FieldList() = default;

// `taken` is sized through `source`, so `source` must stay declared before it. `stored` must
// outlive this list, which keeps a pointer into it.
FieldList::FieldList(const Stored& stored, LoadContext& context, std::string_view reserved)
    : source(&stored.AsMembers()), context(&context), taken(source->size()) {
    if (!reserved.empty()) Take(reserved);
}

void FieldList::Put(std::string_view name, Stored value) {
    saved.push_back({std::string(name), std::move(value)});
}

// Returns the first match. Of two members with the same name, the second would stay unmarked and
// be rejected as unknown.
const Stored* FieldList::Take(std::string_view name) {
    for (std::size_t i = 0; i < source->size(); ++i) {
        if ((*source)[i].name != name) continue;
        taken[i] = true;
        return &(*source)[i].value;
    }
    return nullptr;
}

void FieldList::RejectUnknown() const {
    for (std::size_t i = 0; i < taken.size(); ++i) {
        if (!taken[i]) throw FormatError("unknown field \"" + (*source)[i].name + "\"");
    }
}

Stored SaveWithType(Storable& value) {
    Stored stored = FieldList::Save(value);
    // `Save` returns a member list, so this is not null.
    auto& members = *stored.If<Stored::Members>();
    members.insert(members.begin(),
                   {std::string(kTypeMember), Engine::Current().Types().NameOf(typeid(value))});
    return stored;
}

std::shared_ptr<Storable> LoadWithType(const Stored& stored, LoadContext& context) {
    const Stored* type = stored.Find(kTypeMember);
    if (!type) throw FormatError("expected an object with a \"$type\"");
    std::shared_ptr<Storable> value = Engine::Current().Types().MakeShared(type->AsText());
    if (!value) throw FormatError("unknown type \"" + type->AsText() + "\"");
    // The type member is no field, so it is reserved here to pass the check for unknown ones.
    FieldList::Load(stored, *value, context, kTypeMember);
    return value;
}

void FillFromJson(Storable& value, std::string_view json, std::string source) {
    LoadContext context(std::move(source));
    // Parsing happens inside `Reporting`, so that its errors name the source too. A type member is
    // accepted but does not choose a class.
    context.Reporting([&] { FieldList::Load(Stored::Parse(json), value, context, kTypeMember); });
}

std::string FieldsToJson(Storable& value) {
    Stored stored = FieldList::Save(value);
    // Works on the saved tree, so the references in `value` itself stay.
    ReplaceReferencesWithPaths(stored, nullptr, nullptr);
    return stored.ToJson();
}

}  // namespace Rungs
