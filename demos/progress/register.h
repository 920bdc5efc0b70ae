/*
 * Declares the registration of the progress demonstration's component with the type registry.
 */
#pragma once

namespace Rungs {

class TypeRegistry;

void RegisterProgressDemos(TypeRegistry& types);

}  // namespace Rungs
