/*
 * A log sink appends every line it hears to a list, tests take out those they expect, and the
 * destructor turns the errors and exceptions left over into test failures.
 */
#include "tests/support/log_watch.h"

#include <gtest/gtest.h>

namespace Rungs {

// The sink is the last member, so the mutex and the list exist before its callback can run, and
// outlive it.
LogWatch::LogWatch()
    : sink([this](LogKind kind, std::string_view text) {
          const std::lock_guard guard(lock);
          entries.push_back({kind, std::string(text)});
      }) {}

LogWatch::~LogWatch() {
    const std::lock_guard guard(lock);
    for (const auto& [kind, text] : entries) {
        if (kind == LogKind::Error || kind == LogKind::Exception)
            ADD_FAILURE() << "Unexpected " << Log::Line(kind, text);
    }
}

// An entry has one kind, so the four passes never count it twice.
int LogWatch::Take(std::string_view text) {
    return Take(LogKind::Info, text) + Take(LogKind::Warning, text) + Take(LogKind::Error, text) +
           Take(LogKind::Exception, text);
}

int LogWatch::Take(LogKind kind, std::string_view text) {
    const std::lock_guard guard(lock);
    return static_cast<int>(std::erase_if(entries, [&](const Entry& entry) {
        return entry.kind == kind && entry.text.find(text) != std::string::npos;
    }));
}

}  // namespace Rungs
