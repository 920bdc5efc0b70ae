/*
 * Passes each log entry to the registered receivers, or to standard error when there are none. The
 * functions for the four kinds all end in `Write`, which walks one shared list under its mutex. A
 * `LogSink` adds a pointer to its own receiver to that list and removes it on destruction.
 */
#include "base/core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "base/core/exception_text.h"

namespace Rungs {
namespace {

struct Receivers {
    std::mutex lock;
    std::vector<const LogSink::Receiver*> all;
};

// The log outlives every engine, so this is the one piece of state that no engine owns.
Receivers& TheReceivers() {
    static Receivers receivers;
    return receivers;
}

void Write(LogKind kind, std::string_view text) {
    Receivers& receivers = TheReceivers();
    // Held during the calls too, so a receiver that logs would lock this non-recursive mutex a
    // second time.
    const std::lock_guard guard(receivers.lock);
    if (receivers.all.empty()) std::fputs(Log::Line(kind, text).c_str(), stderr);
    for (const auto* receiver : receivers.all) (*receiver)(kind, text);
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogKind::Info, text);
}

void Log::Warning(std::string_view text) {
    Write(LogKind::Warning, text);
}

void Log::Error(std::string_view text) {
    Write(LogKind::Error, text);
}

void Log::Exception(std::string_view text) {
    Write(LogKind::Exception, text);
}

void Log::CurrentException(std::string_view where) {
    std::string text = ExceptionText(std::current_exception());
    if (!where.empty()) text.append(" (in ").append(where).append(")");
    Exception(text);
}

std::string Log::Line(LogKind kind, std::string_view text) {
    // In the order of `LogKind`, whose values index this array.
    constexpr const char* kPrefixes[] = {"info: ", "warning: ", "error: ", "exception: "};
    return std::string(kPrefixes[static_cast<int>(kind)]).append(text).append("\n");
}

LogSink::LogSink(Receiver receiver) : receiver(std::move(receiver)) {
    const std::lock_guard guard(TheReceivers().lock);
    TheReceivers().all.push_back(&this->receiver);
}

LogSink::~LogSink() {
    // Waits for an entry being delivered, so the receiver is not destroyed during a call.
    const std::lock_guard guard(TheReceivers().lock);
    std::erase(TheReceivers().all, &receiver);
}

}  // namespace Rungs
