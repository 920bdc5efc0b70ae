/*
 * Stores float counters in two parallel trees of the default save: day, name, parameter under the
 * dates, and name, parameter under the totals. The public overloads turn their arguments into a
 * list of normalised events with `Valid`, then hand it to `Count` for writing or to one of the
 * sums for reading. Writing moves the day and the total together, so totals can be read without
 * walking the days. Each counter written is announced on `onChanged`.
 */
#include "data/history/ue_history.h"

#include "base/core/log.h"
#include "base/text/strings.h"
#include "engine/core/environment.h"
#include "engine/core/slot.h"
#include "save/save_game.h"

namespace Rungs::Brask::UserEventHistorySystem::UEHistory {
namespace {

using SaveGameSystem::SGNode;
using Events = std::vector<UEHSearchData>;

// This is the form of the day keys in the save, used for both writing and parsing. With another
// pattern, days already stored would no longer be found or parsed.
constexpr std::string_view kDayPattern = "dd-MM-yyyy";

SGNode UserEventHistoryNode() {
    return SaveGameSystem::SaveGame::Default()[userEventHistory_key];
}

SGNode DateNode() {
    return UserEventHistoryNode()[date_key];
}

SGNode TotalNode() {
    return UserEventHistoryNode()[total_key];
}

std::string DateToString(DateTime date) {
    return date.ToString(kDayPattern);
}

DateTime StringToDate(std::string_view dateString) {
    return DateTime::ParseExact(dateString, kDayPattern);
}

// The name is changed in place, and only a true result means that it holds text. The two failures
// are logged apart: a missing name stays missing, and a blank one ends up empty.
bool ValidateAndTryFixName(std::optional<std::string>& eventName) {
    if (!eventName) {
        Log::Error("EventName cannot null!");
        return false;
    }
    eventName = CurrentCulture().ToLower(Trim(*eventName));
    if (eventName->empty()) Log::Error("EventName cannot empty!");
    return !eventName->empty();
}

bool ValidateAndTryFixNameAndParameter(UEHSearchData& event) {
    if (!ValidateAndTryFixName(event.name)) return false;
    // The placeholder gives events without a parameter a child key of their own, beside those of
    // real parameters.
    event.parameter = IsBlank(event.parameter) ? "_empty" : CurrentCulture().ToLower(Trim(event.parameter));
    return true;
}

// These three give the events that pass the check, normalised.

Events Valid(Events& events) {
    // Works on the caller's own entries, which is how search lists come out normalised, and copies
    // those that pass. Duplicates stay, so an entry given twice is summed twice.
    Events valid;
    for (UEHSearchData& event : events) {
        if (ValidateAndTryFixNameAndParameter(event)) valid.push_back(event);
    }
    return valid;
}

Events Valid(EventName name, std::string_view parameter) {
    Events events{{std::optional<std::string>(name), std::string(parameter)}};
    return Valid(events);
}

Events Valid(const std::vector<std::string>& names) {
    Events events;
    for (const std::string& name : names) events.push_back({name});
    return Valid(events);
}

/// `period` is a day's node, or the node of the totals.
SGNode Counter(const SGNode& period, const UEHSearchData& event) {
    return period[*event.name][event.parameter];
}

// `sum` is the starting value, which lets `SumInRange` carry one running sum from day to day.
float Sum(const SGNode& period, const Events& events, float sum = 0) {
    for (const UEHSearchData& event : events) sum += Counter(period, event).GetFloat();
    return sum;
}

float SumOfDate(DateTime date, const Events& events) {
    SGNode day;
    return DateNode().TryGetChild(DateToString(date), day) ? Sum(day, events) : 0;
}

float SumInRange(DateTime fromDate, DateTime toDate, const Events& events) {
    float sum = 0;
    for (const SGNode day : DateNode()) {
        // Each stored day is parsed, even one outside the range, so the cost grows with the whole
        // history. The bounds are cut to dates: from 3 May 18:00 to 5 May 02:00 takes in all of 3,
        // 4 and 5 May. A start later than the end matches no day and gives 0.
        const DateTime date = StringToDate(day.Key());
        if (date >= fromDate.Date() && date <= toDate.Date()) sum = Sum(day, events, sum);
    }
    return sum;
}

// Does the work for both the adding and the setting functions. With no valid event nothing is
// written or announced.
void Count(DateTime date, const Events& events, float amount, bool replaceDay) {
    for (const UEHSearchData& event : events) {
        const SGNode day = Counter(DateNode()[DateToString(date)], event);
        const SGNode total = Counter(TotalNode(), event);
        // Read before the day is written, because replacing moves the total by the difference.
        // With 5 on the day and 20 in total, setting 8 gives 8 and 23, while adding 8 gives 13 and
        // 28.
        const float old = day.GetFloat();
        day.SetFloat(replaceDay ? amount : old + amount);
        total.SetFloat((replaceDay ? amount - old : amount) + total.GetFloat());
        // Sent after both counters are stored, so a listener that reads them back finds the day
        // and the total in step.
        PostOnChanged(*event.name, event.parameter);
    }
}

}  // namespace

RxSystem::Subject<OnUEHChangedData>& onChanged() {
    return Slot<RxSystem::Subject<OnUEHChangedData>>();
}

void PostOnChanged(std::string eventName, std::string eventParameter) {
    onChanged().Emit({std::move(eventName), std::move(eventParameter)});
}

void PlusAmountOfDate(DateTime date, EventName eventName, std::string_view eventParameter, float amount) {
    Count(date, Valid(eventName, eventParameter), amount, /*replaceDay=*/false);
}

void PlusAmountOfDate(DateTime date, EventName eventName, float amount) {
    // The empty parameter becomes "_empty" during validation.
    PlusAmountOfDate(date, eventName, "", amount);
}

void SetAmountOfDate(DateTime date, EventName eventName, std::string_view eventParameter, float amount) {
    Count(date, Valid(eventName, eventParameter), amount, /*replaceDay=*/true);
}

void SetAmountOfDate(DateTime date, EventName eventName, float amount) {
    SetAmountOfDate(date, eventName, "", amount);
}

void PlusAmountToday(EventName eventName, std::string_view eventParameter, float amount) {
    PlusAmountOfDate(Now(), eventName, eventParameter, amount);
}

void PlusAmountToday(EventName eventName, float amount) {
    PlusAmountOfDate(Now(), eventName, amount);
}

void PlusAmountToday(EventName eventName, const Decimal& amount) {
    Log::Warning("Nên code thêm UEH lưu trữ với decimal");
    PlusAmountToday(eventName, amount.ToFloat());
}

void PlusAmountToday(EventName eventName, int amount) {
    // Goes through the Decimal overload to share its warning, so an int argument logs one where a
    // float argument does not.
    PlusAmountToday(eventName, Decimal(amount));
}

float GetAmountOfDate(DateTime date, EventName eventName, std::string_view eventParameter) {
    return SumOfDate(date, Valid(eventName, eventParameter));
}

float GetAmountOfDate(DateTime date, Events& listSearchData) {
    return SumOfDate(date, Valid(listSearchData));
}

float GetAmountOfDate(DateTime date, const std::vector<std::string>& listEventName) {
    return SumOfDate(date, Valid(listEventName));
}

float GetAmountInDateRange(DateTime fromDate, DateTime toDate, EventName eventName,
                           std::string_view eventParameter) {
    return SumInRange(fromDate, toDate, Valid(eventName, eventParameter));
}

float GetAmountInDateRange(DateTime fromDate, DateTime toDate, Events& listKeyToSearch) {
    return SumInRange(fromDate, toDate, Valid(listKeyToSearch));
}

float GetAmountInDateRange(DateTime fromDate, DateTime toDate,
                           const std::vector<std::string>& listEventName) {
    float sum = 0;
    // Walks the history once per name, whereas the overload for search entries checks all of its
    // entries in a single walk.
    for (const std::string& name : listEventName) sum += GetAmountInDateRange(fromDate, toDate, name);
    return sum;
}

float GetTotalAmount(EventName eventName, std::string_view eventParameter) {
    return Sum(TotalNode(), Valid(eventName, eventParameter));
}

float GetTotalAmount(Events& listSearchData) {
    return Sum(TotalNode(), Valid(listSearchData));
}

float GetTotalAmount(const std::vector<std::string>& listEventName) {
    return Sum(TotalNode(), Valid(listEventName));
}

}  // namespace Rungs::Brask::UserEventHistorySystem::UEHistory
