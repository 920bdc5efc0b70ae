#include "presentation/register.h"

#include "presentation/audio/register.h"

namespace Rungs {

void RegisterPresentation(TypeRegistry& types) {
    RegisterAudioSystem(types);
}

}  // namespace Rungs
