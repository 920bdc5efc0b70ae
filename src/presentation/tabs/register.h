/*
 * Declares the tab step of RegisterPresentation, called with the shared registry.
 */
#pragma once

namespace Rungs {

class TypeRegistry;

void RegisterTabSystem(TypeRegistry& types);

}  // namespace Rungs
