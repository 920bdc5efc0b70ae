/*
 * Gives typed access to the two text entries among a transaction's parameters. `Create`, the
 * getters and the setters share the same two keys, so what one writes the others find.
 */
#include "data/money/money_transaction_data.h"

namespace Rungs::DataSystem::Money {
namespace {

constexpr std::string_view kWhere = "where";
constexpr std::string_view kReason = "reason";

std::optional<std::string> TextOf(const std::optional<MoneyParameters>& parameters, std::string_view key) {
    // The pointer form of `any_cast` gives null for a null pointer or another type instead of
    // throwing. An entry that holds a `const char*` therefore reads as absent.
    const auto* text = parameters ? std::any_cast<std::string>(parameters->Find(key)) : nullptr;
    return text ? std::optional(*text) : std::nullopt;
}

void SetText(std::optional<MoneyParameters>& parameters, std::string_view key, std::string text) {
    // A record may come without parameters, and the map must exist before it is written to.
    if (!parameters) parameters.emplace();
    parameters->Set(key, std::move(text));
}

}  // namespace

MoneyParameters ParametersWhereReason::Create(std::string_view where, std::string_view reason) {
    MoneyParameters parameters;
    // Stored as a `std::string` because `TextOf` asks for exactly that type; it also outlives the
    // caller's text, which a view would not. "shop" and "" give one entry, "where".
    if (!where.empty()) parameters.Add(kWhere, std::string(where));
    if (!reason.empty()) parameters.Add(kReason, std::string(reason));
    return parameters;
}

std::optional<std::string> MoneyTransactionData::where() const {
    return TextOf(parameters, kWhere);
}

std::optional<std::string> MoneyTransactionData::reason() const {
    return TextOf(parameters, kReason);
}

void MoneyTransactionData::SetWhere(std::string value) {
    SetText(parameters, kWhere, std::move(value));
}

void MoneyTransactionData::SetReason(std::string value) {
    SetText(parameters, kReason, std::move(value));
}

}  // namespace Rungs::DataSystem::Money
