/*
 * Declares the progress step of RegisterPresentation, which passes in the shared registry.
 */
#pragma once

namespace Rungs {

class TypeRegistry;

void RegisterProgressSystem(TypeRegistry& types);

}  // namespace Rungs
