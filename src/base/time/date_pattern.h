#pragma once

#include <string>
#include <string_view>

#include "base/time/time_span.h"

namespace Rungs {

/// A date as the numbers of some calendar.
struct DateFields {
    int year = 1;
    int month = 1;
    int day = 1;
    TimeSpan timeOfDay;
};

/// Fills a pattern of the kind that `DateTime::ToString` describes.
std::string FormatDateFields(const DateFields& fields, std::string_view pattern,
                             std::string_view dateSeparator);

}  // namespace Rungs
