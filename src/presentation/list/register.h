/*
 * Declares the function that adds the scroll view adapter to a registry.
 */
#pragma once

namespace Rungs {

class TypeRegistry;

void RegisterScrollViewAdapter(TypeRegistry& types);

}  // namespace Rungs
