#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/core/error.h"
#include "base/core/ref.h"
#include "base/math/color.h"
#include "base/math/vector.h"
#include "base/time/date_time.h"

/// Small conversions of times, numbers, colours and texts. Texts are in the current culture.
namespace Rungs::Extension {

inline constexpr std::string_view NUMBER_FORMAT = "N0";
inline constexpr std::string_view NUMBER_FORMAT_THOUSAND = "0K";
inline constexpr std::string_view NUMBER_FORMAT_MILLION = "0M";
inline constexpr std::string_view TIME_FORMAT_MM_SS = "{0:D2}:{1:D2}";
inline constexpr std::string_view TIME_FORMAT_HH_MM_SS = "{0:D}:{1:D2}:{2:D2}";

// A stamp that is a `double` counts milliseconds since 1970-01-01 UTC, and its days are UTC days.

DateTime JavaTimeStampToDateTime(double javaTimeStamp);
/// The date's reading is taken as UTC, whatever its kind.
double ToJavaTimeStamp(DateTime date);
DateTime TimeStampToDateTime(std::int64_t seconds);

double DeltaSecond(double newTimestamp, double oldTimestamp);
double DeltaMinute(double newTimestamp, double oldTimestamp);
double DeltaHour(double newTimestamp, double oldTimestamp);
/// Between the calendar dates, so always a whole number.
double DeltaDay(double newTimestamp, double oldTimestamp);
double DeltaSecondToNextDay(double javaTimeStamp);
/// Until that time of the following day. Throws `ArgumentError` for a time that no day has.
double DeltaSecondToNextDayinTime(double javaTimeStamp, int hours, int minutes);
double AddMinutes(double javaTimeStamp, double minutes);
/// From Sunday, 1, to Saturday, 7.
int ToDayOfWeek(double javaTimeStamp);

/// Grouped and without decimals: "1,234,567".
std::string ToFullNumberString(int number);
std::string ToFullNumberString(std::int64_t number);
std::string ToFullNumberString(float number);
std::string ToFullNumberString(double number);
/// From 100,000 on, in thousands: "2500K". An integer is truncated, the others are rounded.
std::string ToShortNumberString(int number);
std::string ToShortNumberString(float number);
std::string ToShortNumberString(double number);

/// "02:05"; whole hours are dropped.
std::string ToShortTimeString(double seconds);
/// "1:02:05"; whole days are dropped.
std::string ToFullTimeString(double seconds);
std::string ToFullDateTimeString(double javaTimeStamp);

/// As 0xAARRGGBB.
int ToInt(Color color);
Color ToColor(int argb);

/// In lower-case hexadecimal.
std::string sha256(std::string_view text);
std::string base64(std::string_view text);
/// "1,2,3".
std::string ListIntToString(const std::vector<int>& numbers);

/// Whether the main camera sees the point, its edges not included. Needs such a camera. Main thread only.
bool isVisible(Vec3 worldPosition);
/// Always true on a desktop. A phone is asked once, and its answer is kept. Main thread only.
bool IsPlayServicesAvailable();

/// True only for a handle that was never set; one to something destroyed still counts as present.
inline bool IsNull(const Ref<const Referable>& go) {
    return go.Identity() == nullptr;
}

/// Throws `ArgumentError` for a range outside `data`.
template <class T>
std::vector<T> SubArray(const std::vector<T>& data, int index, int length) {
    if (index < 0 || length < 0 || std::int64_t{index} + length > std::ssize(data)) {
        throw ArgumentError("The range is outside the array.");
    }
    return {data.begin() + index, data.begin() + index + length};
}

}  // namespace Rungs::Extension
