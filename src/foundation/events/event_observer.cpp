#include "foundation/events/event_observer.h"

#include "base/core/type_name.h"
#include "base/text/format.h"

namespace Rungs {
namespace {

/// The value, if it is of one of the listed types; otherwise the name of its type.
template <class... Printable>
FormatArg Describe(const std::any& value) {
    FormatArg described = value.has_value() ? TypeName(value.type()) : "";
    ((value.type() == typeid(Printable) && (described = std::any_cast<Printable>(value), true)) || ...);
    return described;
}

FormatArg Describe(const std::any& value) {
    return Describe<std::string, const char*, bool, int, std::int64_t, float, double>(value);
}

void LogLine(const FormatArg& key, const FormatArg& value, const char* keyType) {
    Log::Info(FormatInvariant("[EventDispatcher{2}] No dispatch to send: (key:{0}, action:{1})", key, value,
                              keyType));
}

}  // namespace

void LogNoDispatch(int key, const std::any& value) {
    LogLine(key, Describe(value), "Int");
}

void LogNoDispatch(const std::string& key, const std::any& value) {
    LogLine(key, Describe(value), "String");
}

void LogNoDispatch(std::type_index /*key*/, const EventParams& value) {
    const std::string event = TypeName(typeid(value));
    LogLine(event, event, "Type");
}

}  // namespace Rungs
