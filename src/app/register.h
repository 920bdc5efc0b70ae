#pragma once

namespace Rungs {

class TypeRegistry;

inline constexpr const char* kFirstScene = "Boot";

struct GameOptions {
    /// Without them, every request for an advert finds none.
    bool houseAdverts = true;
};

/// The types and start-up hooks of every layer, with the offline stand-ins behind the outside services.
void RegisterGame(TypeRegistry& types, const GameOptions& options = {});

}  // namespace Rungs
