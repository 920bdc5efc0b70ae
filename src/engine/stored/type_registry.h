#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "base/core/callback.h"
#include "engine/core/transform.h"

namespace Rungs {

/// A method that a stored listener may name.
struct BindableMethod {
    bool (*belongsTo)(Referable& target);
    /// `void` for a method without a parameter.
    std::type_index parameter;
    /// `argument` points to a value of the parameter's type.
    std::function<void(Referable& target, const void* argument)> call;
};

/// The classes that files can name, and the start-up hooks. Each library fills it in one function.
class TypeRegistry {
public:
    /// Lists the methods of a class that stored listeners may call; subclasses inherit them.
    template <class T>
    class Methods {
    public:
        explicit Methods(TypeRegistry& registry) : registry(registry) {}

        /// `method` is a member function without parameters, or a function that takes a `T&`.
        template <std::invocable<T&> F>
        Methods& Method(std::string name, F method) {
            return Add(std::move(name), typeid(void), [method](Referable& target, const void*) {
                std::invoke(method, dynamic_cast<T&>(target));
            });
        }

        template <class Result, class Owner, class Parameter>
        Methods& Method(std::string name, Result (Owner::*method)(Parameter)) {
            using Value = std::remove_cvref_t<Parameter>;
            return Add(std::move(name), typeid(Value), [method](Referable& target, const void* argument) {
                (dynamic_cast<T&>(target).*method)(*static_cast<const Value*>(argument));
            });
        }

    private:
        Methods& Add(std::string name, std::type_index parameter, decltype(BindableMethod::call) call) {
            registry.methods.emplace(std::move(name),
                                     BindableMethod{IsA<T, Referable>, parameter, std::move(call)});
            return *this;
        }

        TypeRegistry& registry;
    };

    TypeRegistry();

    /// Registers a component, a data asset or any other `Storable`. Throws `DuplicateKeyError`.
    template <class T>
    Methods<T> Add(std::string name) {
        Entry entry{typeid(T)};
        if constexpr (std::is_base_of_v<Component, T>) {
            entry.component = &kComponentKind<T>;
            entry.isTransform = std::is_base_of_v<Transform, T>;
        } else {
            entry.make = []() -> std::unique_ptr<Storable> { return std::make_unique<T>(); };
            entry.makeShared = []() -> std::shared_ptr<Storable> { return std::make_shared<T>(); };
        }
        Insert(std::move(name), entry);
        return Methods<T>(*this);
    }

    /// For the methods of a base class that files never name.
    template <class T>
    Methods<T> MethodsOf() {
        return Methods<T>(*this);
    }

    /// Runs once, after the objects of the first scene have been created and before their first frame.
    void AddStartupHook(Callback<> hook) { startupHooks.Add(std::move(hook)); }
    const CallbackList<>& StartupHooks() const { return startupHooks; }

    /// Null when no component has that name.
    const ComponentKind* FindComponent(std::string_view name) const;
    bool IsTransform(std::string_view name) const;
    /// A new value of a class that is not a component, or null when none has that name.
    std::unique_ptr<Storable> Make(std::string_view name) const;
    std::shared_ptr<Storable> MakeShared(std::string_view name) const;
    /// Throws `KeyNotFoundError` for a class that is not registered.
    const std::string& NameOf(std::type_index type) const;
    /// Null when `target` has no method of that name and parameter type.
    const BindableMethod* FindMethod(Referable& target, std::string_view name,
                                     std::type_index parameter) const;

private:
    struct Entry {
        std::type_index type;
        const ComponentKind* component = nullptr;
        bool isTransform = false;
        std::unique_ptr<Storable> (*make)() = nullptr;
        std::shared_ptr<Storable> (*makeShared)() = nullptr;
    };

    void Insert(std::string name, const Entry& entry);
    const Entry* Find(std::string_view name) const;

    std::map<std::string, Entry, std::less<>> entries;
    std::multimap<std::string, BindableMethod, std::less<>> methods;
    CallbackList<> startupHooks;
};

}  // namespace Rungs
