#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Rungs {

enum class LogKind { Info, Warning, Error, Exception };

/// The log. Usable from any thread; entries go to standard error while no `LogSink` exists.
namespace Log {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Exception(std::string_view text);
/// Logs the exception being handled, followed by `where` if given. Call only inside a catch block.
void CurrentException(std::string_view where = {});

/// One entry as a line of text, with its kind in front.
std::string Line(LogKind kind, std::string_view text);

}  // namespace Log

/// Receives every entry for as long as it lives, one at a time, on the thread that logged it.
/// A receiver must not log.
class LogSink {
public:
    using Receiver = std::function<void(LogKind, std::string_view)>;

    explicit LogSink(Receiver receiver);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

private:
    Receiver receiver;
};

/// Calls `action`. What it throws is logged as an exception, and the result is then false.
template <class Action>
bool Guarded(Action&& action) {
    try {
        action();
        return true;
    } catch (...) {
        Log::CurrentException();
        return false;
    }
}

}  // namespace Rungs
