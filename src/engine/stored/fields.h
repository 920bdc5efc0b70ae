#pragma once

#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "base/core/enum_names.h"
#include "base/math/color.h"
#include "base/math/rect.h"
#include "base/math/vector.h"
#include "engine/assets/assets.h"
#include "engine/stored/load_context.h"
#include "engine/stored/storable.h"

namespace Rungs {

/// How a `T` is stored. Specialise it for a type that needs a form of its own, with
/// `static Stored Save(T&)` and `static void Load(const Stored&, T&, LoadContext&)`, which throws
/// `FormatError`.
template <class T>
struct StoredForm;

/// Visits the stored fields of one value, to load or to save them.
class FieldList {
public:
    /// A field that the stored form leaves out keeps its value.
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (!IsLoading()) {
            Put(name, StoredForm<T>::Save(value));
        } else if (const Stored* stored = Take(name)) {
            context->Within(name, [&] { StoredForm<T>::Load(*stored, value, *context); });
        }
    }

    /// For shorthands that are read but never written.
    bool IsLoading() const { return source != nullptr; }

    /// Both call the value's before-save or after-load hook, if it has one.
    template <class T>
    static Stored Save(T& value) {
        if constexpr (requires { value.OnBeforeSave(); }) value.OnBeforeSave();
        FieldList fields;
        value.Fields(fields);
        return std::move(fields.saved);
    }

    /// A member that is no field is an error, unless it is `reserved` for the caller.
    template <class T>
    static void Load(const Stored& stored, T& value, LoadContext& context, std::string_view reserved = {}) {
        FieldList fields(stored, context, reserved);
        value.Fields(fields);
        fields.RejectUnknown();
        if constexpr (requires { value.OnAfterLoad(); }) value.OnAfterLoad();
    }

private:
    FieldList();
    FieldList(const Stored& stored, LoadContext& context, std::string_view reserved);

    void Put(std::string_view name, Stored value);
    const Stored* Take(std::string_view name);
    void RejectUnknown() const;

    Stored::Members saved;
    const Stored::Members* source = nullptr;
    LoadContext* context = nullptr;
    std::vector<bool> taken;
};

/// The forms of plain values. A vector is a list of numbers or one number for all axes, a rotation its three
/// angles in degrees, a rectangle [x, y, width, height] and a colour "#RRGGBB" or "#RRGGBBAA".
template <class T>
struct PlainForm {
    static Stored Save(T& value);
    static void Load(const Stored& stored, T& value, LoadContext& context);
};

template <class T, class... Listed>
concept OneOf = (std::is_same_v<T, Listed> || ...);

template <OneOf<bool, unsigned char, int, unsigned, long, long long, float, double, std::string, Vec2, Vec3,
                Vec4, Quat, Rect, Color, Stored>
              T>
struct StoredForm<T> : PlainForm<T> {};

/// By name, or by number.
template <class T>
requires std::is_enum_v<T>
struct StoredForm<T> {
    static Stored Save(T& value) {
        std::string name = EnumName(value);
        return ParseEnum<T>(name) ? Stored(std::move(name)) : Stored(static_cast<std::int64_t>(value));
    }
    static void Load(const Stored& stored, T& value, LoadContext&) {
        const auto* number = stored.If<std::int64_t>();
        const std::optional<T> read = number ? static_cast<T>(*number) : ParseEnum<T>(stored.AsText());
        if (!read) throw FormatError("unknown value \"" + stored.AsText() + "\"");
        value = *read;
    }
};

template <class T>
requires requires(T& value, FieldList& fields) {
    value.Fields(fields);
}
struct StoredForm<T> {
    static Stored Save(T& value) { return FieldList::Save(value); }
    static void Load(const Stored& stored, T& value, LoadContext& context) {
        FieldList::Load(stored, value, context);
    }
};

template <class Sequence>
struct SequenceForm {
    using Element = StoredForm<typename Sequence::value_type>;

    static Stored Save(Sequence& values) {
        Stored::List list;
        list.reserve(values.size());
        for (auto& value : values) list.push_back(Element::Save(value));
        return list;
    }
    static void Load(const Stored& stored, Sequence& values, LoadContext& context) {
        const Stored::List& list = stored.AsList();
        if constexpr (requires { values.clear(); }) values = Sequence(list.size());
        if (list.size() != values.size())
            throw FormatError("expected " + std::to_string(values.size()) + " entries");
        for (std::size_t i = 0; i < list.size(); ++i) {
            context.Within("[" + std::to_string(i) + "]",
                           [&] { Element::Load(list[i], values[i], context); });
        }
    }
};

template <class T>
struct StoredForm<std::vector<T>> : SequenceForm<std::vector<T>> {};

template <class T, std::size_t Size>
struct StoredForm<std::array<T, Size>> : SequenceForm<std::array<T, Size>> {};

template <class T>
struct StoredForm<std::optional<T>> {
    static Stored Save(std::optional<T>& value) { return value ? StoredForm<T>::Save(*value) : Stored(); }
    static void Load(const Stored& stored, std::optional<T>& value, LoadContext& context) {
        value.reset();
        if (!stored.IsNull()) StoredForm<T>::Load(stored, value.emplace(), context);
    }
};

/// An asset by its resource path; an object or component as object_path.h describes.
template <class T>
struct StoredForm<Ref<T>> {
    static Stored Save(Ref<T>& value) { return value ? Stored(Ref<Referable>(value)) : Stored(); }
    static void Load(const Stored& stored, Ref<T>& value, LoadContext& context) {
        if (stored.IsNull()) {
            value = nullptr;
        } else if (const auto* live = stored.If<Ref<Referable>>()) {
            value = dynamic_cast<T*>(context.Remap(live->Get()));
        } else if constexpr (std::is_base_of_v<Asset, T>) {
            value = Assets::Require<T>(stored.AsText());
        } else {
            value = dynamic_cast<T*>(context.Resolve(stored.AsText(), IsA<T, Referable>));
        }
    }
};

template <class T>
struct StoredForm<LazyAsset<T>> {
    static Stored Save(LazyAsset<T>& value) { return value.path; }
    static void Load(const Stored& stored, LazyAsset<T>& value, LoadContext&) {
        value.path = stored.AsText();
    }
};

/// The member that names the registered class of a data asset or of a polymorphic value.
inline constexpr std::string_view kTypeMember = "$type";

/// A value that keeps its class: its fields beside its `kTypeMember`.
Stored SaveWithType(Storable& value);
std::shared_ptr<Storable> LoadWithType(const Stored& stored, LoadContext& context);

template <class T>
struct StoredForm<std::shared_ptr<T>> {
    static Stored Save(std::shared_ptr<T>& value) { return value ? SaveWithType(*value) : Stored(); }
    static void Load(const Stored& stored, std::shared_ptr<T>& value, LoadContext& context) {
        value = stored.IsNull() ? nullptr : std::dynamic_pointer_cast<T>(LoadWithType(stored, context));
        if (!value && !stored.IsNull()) throw FormatError("this type does not belong here");
    }
};

/// Fills the fields of `value` from JSON text. Throws an `AssetError` that names `source`.
void FillFromJson(Storable& value, std::string_view json, std::string source);
/// The fields of `value` as JSON text. Of references, only those to assets and templates are kept.
std::string FieldsToJson(Storable& value);

}  // namespace Rungs
