/*
 * Declares the function that registers the audio types, with `TypeRegistry` only forward-declared.
 */
#pragma once

namespace Rungs {

class TypeRegistry;

void RegisterAudioSystem(TypeRegistry& types);

}  // namespace Rungs
