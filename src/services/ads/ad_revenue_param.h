#pragma once

#include <string>

namespace Rungs {

/// One report of advert revenue. The fields are named as the analytics events name them.
struct AdRevenueParam {
    std::string ad_platform = "android";
    std::string ad_source;
    std::string ad_unit_name = "normal";
    std::string ad_format;
    double revenue = 0;
    /// The currency code of `revenue`.
    std::string currentcy;
};

}  // namespace Rungs
