#pragma once

#include "engine/stored/load_context.h"

namespace Rungs {

class Component;
class SceneObject;

/// Finds what a stored reference names, starting from the object that holds it (null outside a tree):
///
///     "buttonPlay"       the nearest object of that name: below this one, else below its parent, and so on
///     "Header/Title"     the nearest "Header", then its child "Title"
///     ".", "../Icon"     step by step from this object; "Row[2]" is the third child named "Row"
///     "@Window/confirm"  the root of a template; "@Window/confirm@Panel/Title" is an object inside it
///
/// The result is the object itself or its first component that `accepts` takes; a suffix such as ":Timer" or
/// ":Timer#2" picks one by its class. Throws `FormatError`.
Referable& ResolveObjectPath(SceneObject* from, std::string_view path, LoadContext::Accepts accepts);

/// Turns the live references in `stored` into texts that lead to them from `from`. One that is neither an
/// asset, nor in a template, nor within `root`, becomes null.
void ReplaceReferencesWithPaths(Stored& stored, const SceneObject* from, const SceneObject* root);

/// The registered name of the component's class, with "#2" for the second of its class on its object.
std::string ComponentKey(const Component& component);

}  // namespace Rungs
