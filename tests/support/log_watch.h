#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "base/core/log.h"

namespace Rungs {

/// Collects the log, and fails the test over every error or exception that was not taken by the end.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// Removes the entries, of any kind, that contain `text`, and says how many there were.
    int Take(std::string_view text);
    int Take(LogKind kind, std::string_view text);

private:
    struct Entry {
        LogKind kind;
        std::string text;
    };

    std::mutex lock;
    std::vector<Entry> entries;
    LogSink sink;
};

}  // namespace Rungs
