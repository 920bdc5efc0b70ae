/*
 * Declares the one function that registers the menu's types.
 */
#pragma once

namespace Rungs {

class TypeRegistry;

void RegisterMenu(TypeRegistry& types);

}  // namespace Rungs
