/*
 * Adds to the inventory one item held as a long and one held as a decimal, either once or in a
 * timed loop, then logs both amounts. Each entry point first makes its own item table the main
 * one, so that both ids are known before anything is added.
 */
#include "demos/data/test_game_item_system.h"

#include <chrono>

#include "data/inventory/inventory_di.h"
#include "engine/essentials.h"

namespace Rungs::GameItemSystem::Demo {
namespace {

constexpr std::string_view kLongItem = "coin_long";
constexpr std::string_view kDecimalItem = "coin_decimal";

void LogHoldings() {
    Log::Info(FormatInvariant("Held: {0} {1}, {2} {3}", kLongItem, InventoryDI::GetAmountLong(kLongItem),
                              kDecimalItem, InventoryDI::GetAmountDecimal(kDecimalItem)));
}

void TimeAdditions(std::string_view caption, std::string_view id, const Amount& amount) {
    // Real time: the platform's clock may be one that stands still within a frame.
    const auto start = std::chrono::steady_clock::now();
    // With a thousand rounds, the total in milliseconds equals the microseconds per addition: 12.5
    // ms means 12.5 µs each.
    for (int i = 0; i < 1000; ++i) InventoryDI::Add(id, amount);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    Log::Info(FormatInvariant("{0}{1:0.##}", caption, elapsed.count()));
}

}  // namespace

void TestGameItemSystem::Fields(FieldList& fields) {
    fields("itemTable", itemTable);
}

// Nothing here clears the inventory, so the amounts logged include what earlier calls added.
void TestGameItemSystem::Add() {
    GameItemTable::SetMain(itemTable);
    InventoryDI::Add(kLongItem, 100);
    InventoryDI::Add(kDecimalItem, Decimal(1005, 1));
    LogHoldings();
}

void TestGameItemSystem::TestPerformance() {
    GameItemTable::SetMain(itemTable);
    TimeAdditions("Duration Long: ", kLongItem, 1);
    TimeAdditions("Duration Decimal: ", kDecimalItem, Decimal(15, 1));
    LogHoldings();
}

}  // namespace Rungs::GameItemSystem::Demo
