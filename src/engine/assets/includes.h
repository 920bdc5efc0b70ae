#pragma once

#include "engine/stored/load_context.h"

namespace Rungs {

/// Flattens an object's description: each "include" is replaced by that template's description with the
/// includer's members merged over it, and each entry of "overrides" is merged into the descendant it names.
/// Objects merge member by member, "children" are appended, and any other value replaces the included one.
/// The "include" members stay, so that errors can name the file.
Stored ExpandIncludes(const Stored& description, LoadContext& context);

/// How errors refer to the described object.
std::string PlaceOf(const Stored& description);

}  // namespace Rungs
