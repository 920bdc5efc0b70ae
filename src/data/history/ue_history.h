#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/number/decimal.h"
#include "base/time/date_time.h"
#include "rx/stream/subject.h"

namespace Rungs::Brask::UserEventHistorySystem {

struct UEHSearchData {
    std::optional<std::string> name;
    std::string parameter = {};
};

struct OnUEHChangedData {
    std::string eventName;
    std::string eventParameter;
};

/// Counts named events per calendar day and in total, in the default save database. Main thread only.
///
/// Names and parameters are trimmed and lower-cased, and no parameter is "_empty". A missing or blank name is
/// logged as an error, and counts for nothing. Counters are floats, so they stop growing by 1 at 2^24.
namespace UEHistory {

using EventName = std::optional<std::string_view>;

inline constexpr std::string_view userEventHistory_key = "userEventHistory";
inline constexpr std::string_view date_key = "date";
inline constexpr std::string_view total_key = "total";

RxSystem::Subject<OnUEHChangedData>& onChanged();
void PostOnChanged(std::string eventName, std::string eventParameter);

void PlusAmountOfDate(DateTime date, EventName eventName, std::string_view eventParameter, float amount);
void PlusAmountOfDate(DateTime date, EventName eventName, float amount);
/// The total moves by as much as the day does.
void SetAmountOfDate(DateTime date, EventName eventName, std::string_view eventParameter, float amount);
void SetAmountOfDate(DateTime date, EventName eventName, float amount);

void PlusAmountToday(EventName eventName, std::string_view eventParameter, float amount);
void PlusAmountToday(EventName eventName, float amount);
/// These two warn that the amount is kept as a float.
void PlusAmountToday(EventName eventName, const Decimal& amount);
void PlusAmountToday(EventName eventName, int amount);

// A list gives the sum over its entries. Search entries are left normalised.

float GetAmountOfDate(DateTime date, EventName eventName, std::string_view eventParameter = {});
float GetAmountOfDate(DateTime date, std::vector<UEHSearchData>& listSearchData);
float GetAmountOfDate(DateTime date, const std::vector<std::string>& listEventName);

/// Both days are included. Throws `FormatError` when the history holds a key that is no day.
float GetAmountInDateRange(DateTime fromDate, DateTime toDate, EventName eventName,
                           std::string_view eventParameter = {});
float GetAmountInDateRange(DateTime fromDate, DateTime toDate, std::vector<UEHSearchData>& listKeyToSearch);
float GetAmountInDateRange(DateTime fromDate, DateTime toDate, const std::vector<std::string>& listEventName);

float GetTotalAmount(EventName eventName, std::string_view eventParameter = {});
float GetTotalAmount(std::vector<UEHSearchData>& listSearchData);
float GetTotalAmount(const std::vector<std::string>& listEventName);

}  // namespace UEHistory
}  // namespace Rungs::Brask::UserEventHistorySystem
