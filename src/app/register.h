#pragma once

#include "platform/pixels.h"

namespace Rungs {

class TypeRegistry;

inline constexpr const char* kFirstScene = "Boot";
/// Beside the screen in a wide window: the night of the sky, as docs/look.md gives it.
inline constexpr Rgba kBandColor{0x06, 0x1F, 0x2B};

struct GameOptions {
    /// Without them, every request for an advert finds none.
    bool houseAdverts = true;
};

/// The types and start-up hooks of every layer, with the offline stand-ins behind the outside services.
void RegisterGame(TypeRegistry& types, const GameOptions& options = {});

}  // namespace Rungs
