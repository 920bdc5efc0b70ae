/*
 * Declares the one call that registers the quiz's types, menu and play included.
 */
#pragma once

namespace Rungs {

class TypeRegistry;

void RegisterQuiz(TypeRegistry& types);

}  // namespace Rungs
