#pragma once

#include <gmock/gmock.h>

#include "data/amount/amount.h"
#include "data/register.h"
#include "rx/register.h"
#include "save/register.h"
#include "save/save_game.h"
#include "tests/support/engine_test.h"

namespace Rungs {

namespace GameItemSystem {

inline void PrintTo(const Amount& amount, std::ostream* out) {
    *out << (amount.Type() == AmountType::Decimal ? amount.To<Decimal>().ToString()
                                                  : amount.To<BigInt>().ToString());
}

}  // namespace GameItemSystem

/// An engine with the real save database and the data services.
class DataTest : public EngineTest {
protected:
    void Register(TypeRegistry& types) override {
        RegisterRx(types);
        RegisterSave(types);
        RegisterData(types);
    }

    /// Takes the place of the game's item table, if that has not been used yet.
    void UseItems(std::string_view rows) {
        WriteAsset("Database/Game Item.json", "{\"listRow\": " + std::string(rows) + "}");
    }

    static Brask::SaveGameSystem::Database Saved() { return Brask::SaveGameSystem::SaveGame::Default(); }
};

inline auto ThrowsText(const std::string& message) {
    return testing::ThrowsMessage<Error>(testing::StrEq(message));
}

}  // namespace Rungs
