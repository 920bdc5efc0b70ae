/*
 * Declares the call that enters the widgets in a registry.
 */
#pragma once

namespace Rungs {

class TypeRegistry;

void RegisterWidgets(TypeRegistry& types);

}  // namespace Rungs
