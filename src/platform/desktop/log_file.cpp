/*
 * Installs a log sink that writes each line to standard error first, so that it appears there even
 * if the file fails. The sink holds the clock by reference, so the clock must outlive it.
 */
#include "platform/desktop/log_file.h"

#include <cstdio>

#include "base/files/safe_files.h"
#include "platform/clock.h"

namespace Rungs {

LogFile::LogFile(Path file, const Clock& clock, std::uint64_t maxBytes)
    : sink([file = std::move(file), &clock, maxBytes](LogKind kind, std::string_view text) {
          const std::string line = Log::Line(kind, text);
          std::fputs(line.c_str(), stderr);
          try {
              CreateFolders(FileSystem::Disk(), file.parent_path());
              AppendCapped(FileSystem::Disk(), file, clock.Now().ToString("yyyy-MM-dd HH:mm:ss ") + line,
                           maxBytes);
          } catch (const IoError&) {
              // There is nowhere to report it.
          }
      }) {}

}  // namespace Rungs
