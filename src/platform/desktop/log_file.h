#pragma once

#include <cstdint>
#include <filesystem>

#include "base/core/log.h"

namespace Rungs {

class Clock;

/// Copies the log to standard error and, with the time, to a file, for as long as it lives. A full file
/// becomes the one older generation. A file that cannot be written costs only itself.
class LogFile {
public:
    LogFile(std::filesystem::path file, const Clock& clock, std::uint64_t maxBytes = 512 * 1024);

private:
    LogSink sink;
};

}  // namespace Rungs
