#include <nlohmann/json.hpp>

#include "base/core/error.h"
#include "engine/stored/stored.h"
#include "engine/stored/stored_binary.h"

namespace Rungs {
namespace {

using Json = nlohmann::ordered_json;

/// Builds the value straight from the parser's events.
class Reader final : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    // The parser reports whole numbers without a minus sign here, even small ones.
    // 9223372036854775807 still fits the signed type; one more becomes a double and may lose
    // digits.
    bool number_unsigned(std::uint64_t value) override {
        return value <= INT64_MAX ? Add(static_cast<std::int64_t>(value)) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    // JSON text has no such value, but MessagePack does.
    bool binary(binary_t&) override { throw FormatError("raw bytes are no stored value"); }
    bool start_object(std::size_t) override { return Open(Stored::Members()); }
    bool start_array(std::size_t) override { return Open(Stored::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        if (open.back().Find(name)) throw FormatError("\"" + name + "\" is given twice");
        // The member starts out null, and the value that follows is put into it by `Add`.
        open.back().If<Stored::Members>()->push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        const std::string_view message = error.what();
        // Drops the library's bracketed error code, which ends at the first space. Without a
        // space, `npos + 1` wraps to 0 and the whole message stays.
        throw FormatError(std::string(message.substr(message.find(' ') + 1)));
    }

    Stored result;

private:
    /// Everything that walks a value recurses, so depth has to be bounded here.
    static constexpr std::size_t kDeepest = 128;

    bool Add(Stored value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (auto* list = open.back().If<Stored::List>()) {
            list->push_back(std::move(value));
        } else {
            // In an object the value belongs to the last key. For {"a": [1]} the list is open
            // while 1 arrives, and on closing it lands in "a", still the last member.
            open.back().If<Stored::Members>()->back().value = std::move(value);
        }
        return true;
    }

    bool Open(Stored container) {
        // Tested before the push, so 128 open containers are accepted and the 129th throws.
        if (open.size() == kDeepest) throw FormatError("nested too deeply");
        open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Stored closed = std::move(open.back());
        // Popped before `Add`, so that the top of the stack is the parent, or the stack is empty
        // and the container becomes the result.
        open.pop_back();
        return Add(std::move(closed));
    }

    std::vector<Stored> open;
};

Json ToDocument(const Stored& stored) {
    if (const auto* flag = stored.If<bool>()) return *flag;
    if (const auto* whole = stored.If<std::int64_t>()) return *whole;
    if (const auto* number = stored.If<double>()) return *number;
    if (const auto* text = stored.If<std::string>()) return *text;
    if (const auto* list = stored.If<Stored::List>()) {
        Json array = Json::array();
        for (const Stored& element : *list) array.push_back(ToDocument(element));
        return array;
    }
    if (const auto* members = stored.If<Stored::Members>()) {
        Json object = Json::object();
        for (const auto& [name, value] : *members) object[name] = ToDocument(value);
        return object;
    }
    if (!stored.IsNull()) throw InvalidOperationError("A live reference has no JSON form");
    return nullptr;
}

}  // namespace

Stored Stored::Parse(std::string_view json) {
    Reader reader;
    Json::sax_parse(json, &reader, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    // A member of a local is not moved implicitly; without the move the whole tree would be
    // copied.
    return std::move(reader.result);
}

std::string Stored::ToJson() const {
    // Invalid UTF-8 is replaced instead of throwing. NaN and infinity come out as null, as JSON
    // has no form for them.
    return ToDocument(*this).dump(2, ' ', false, Json::error_handler_t::replace);
}

std::string ToBinary(const Stored& stored) {
    std::string bytes;
    Json::to_msgpack(ToDocument(stored), bytes);
    return bytes;
}

Stored ParseBinary(std::string_view bytes) {
    Reader reader;
    Json::sax_parse(bytes, &reader, Json::input_format_t::msgpack);
    return std::move(reader.result);
}

}  // namespace Rungs
