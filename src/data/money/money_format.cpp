/*
 * Turns amounts into text and maps currencies to and from their names and icons. `MoneyFormat`
 * follows the player's culture and shows whole numbers; `MoneyExtension` formats alike in every
 * culture and keeps up to two decimals.
 */
#include "data/money/money_format.h"

#include "base/core/log.h"
#include "base/text/format.h"
#include "engine/core/environment.h"

namespace Rungs::DataSystem::Money {

std::string MoneyFormat::Format(const Decimal& amount) {
    // The fraction goes before formatting, so that "N0" has nothing to round: 1234.9 shows 1234,
    // with the culture's grouping.
    return FormatValue(amount.ToBigInt(), "N0", CurrentCulture());
}

namespace MoneyExtension {

MoneyType FromString(std::string_view moneyType) {
    // In the player's culture, the capital I of "COIN" may have another small letter.
    const std::string name = Culture::Invariant().ToLower(moneyType);
    if (name == "coin") return MoneyType::Coin;
    if (name == "gem") return MoneyType::Gem;
    Log::Error("Chưa code loại money này: " + name);
    return MoneyType::Null;
}

std::string GetTextIcon(MoneyType moneyType) {
    if (moneyType == MoneyType::Coin) return "<sprite=\"coin\" index=0>";
    if (moneyType == MoneyType::Gem) return "<sprite=\"gem\" index=0>";
    // Not logged, unlike an unknown name. The space parts it from the number in
    // `ToStringWithIcon`: 5 gives "5 Null".
    return " Null";
}

std::string ToString(MoneyType, const Decimal& amount, bool thousandsSeparator) {
    // The type plays no part here. 1234.5 gives "1,234.5" or "1234.5", and 0 gives "0", since "#"
    // leaves out absent digits while "0" keeps one.
    return FormatInvariant(thousandsSeparator ? "{0:#,##0.##}" : "{0:0.##}", amount);
}

std::string ToStringWithIcon(MoneyType moneyType, const Decimal& amount, bool thousandsSeparator) {
    return FormatInvariant(thousandsSeparator ? "{0:#,##0.##}{1}" : "{0:0.##}{1}", amount,
                           GetTextIcon(moneyType));
}

std::string ToStringWithIconReverse(MoneyType moneyType, const Decimal& amount, bool thousandsSeparator) {
    // Only the placeholders trade places; the arguments stay in the same order as above.
    return FormatInvariant(thousandsSeparator ? "{1}{0:#,##0.##}" : "{1}{0:0.##}", amount,
                           GetTextIcon(moneyType));
}

}  // namespace MoneyExtension
}  // namespace Rungs::DataSystem::Money
