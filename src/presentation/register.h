#pragma once

namespace Rungs {

class TypeRegistry;

/// The components and assets of windows, the loading screen, the audio system and the widgets.
void RegisterPresentation(TypeRegistry& types);

}  // namespace Rungs
