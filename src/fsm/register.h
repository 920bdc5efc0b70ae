/*
 * Declares the function that registers the state machine types; the registry is only
 * forward-declared, as a reference needs no definition.
 */
#pragma once

namespace Rungs {

class TypeRegistry;

void RegisterFsm(TypeRegistry& types);

}  // namespace Rungs
