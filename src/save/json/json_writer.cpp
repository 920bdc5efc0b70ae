#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "base/text/format.h"
#include "base/text/utf8.h"
#include "save/json/json_body.h"

namespace Rungs::Brask::SaveGameSystem {
namespace {

bool NeedsEscape(std::string_view source, std::size_t position) {
    const unsigned char byte = source[position];
    if (byte < 128) return byte < ' ' || byte == '"' || byte == '\\';
    // The reader drops a byte-order mark wherever it stands unescaped.
    return SGJsonNode::forceASCII || (byte == 0xEF && source.substr(position).starts_with(kByteOrderMark));
}

/// Appends the escape of the character at `position`, and moves past it.
void AppendEscape(std::string& text, std::string_view source, std::size_t& position) {
    constexpr std::string_view kCharacters = "\b\t\n\f\r\"\\";
    constexpr std::string_view kLetters = "btnfr\"\\";
    const std::size_t known = kCharacters.find(source[position]);
    const std::string_view character = Utf8::FirstCharacter(source.substr(position));
    position += character.size();
    if (known != std::string_view::npos) {
        text += {'\\', kLetters[known]};
        return;
    }
    for (const char16_t unit : Utf8::ToUtf16(character)) text += fmt::format("\\u{:04X}", int{unit});
}

void AppendEscaped(std::string& text, std::string_view source) {
    for (std::size_t position = 0; position < source.size();) {
        const std::size_t start = position;
        while (position < source.size() && !NeedsEscape(source, position)) ++position;
        text.append(source.data() + start, position - start);
        if (position < source.size()) AppendEscape(text, source, position);
    }
}

void AppendNumber(std::string& text, double number) {
    if (std::abs(number) < 1e15 && number == static_cast<double>(static_cast<std::int64_t>(number))) {
        char digits[20];
        const char* end = std::to_chars(digits, std::end(digits), static_cast<std::int64_t>(number)).ptr;
        text.append(digits, end - digits);
    } else {
        text += FormatValue(number, "G15");
    }
}

class Writer {
public:
    Writer(std::string& text, int step) : text(text), step(step) {}

    void Write(const SGJsonNode& node, int indent, bool indented) {
        const JsonBody& body = JsonBody::Of(node);
        indented &= !body.isInline;
        if (const auto* string = std::get_if<std::string>(&body.content)) {
            WriteQuoted(*string);
        } else if (const auto* number = std::get_if<double>(&body.content)) {
            AppendNumber(text, *number);
        } else if (const auto* object = std::get_if<JsonBody::Object>(&body.content)) {
            WriteContainer('{', *object, '}', indent, indented);
        } else if (const auto* array = std::get_if<JsonBody::Array>(&body.content)) {
            WriteContainer('[', *array, ']', indent, indented);
        } else if (const auto* flag = std::get_if<bool>(&body.content)) {
            text += *flag ? "true" : "false";
        } else {
            text += "null";
        }
    }

private:
    void Write(const SGJsonPair& member, int indent, bool indented) {
        WriteQuoted(member.first);
        indented ? text += " : " : text += ':';
        Write(member.second, indent, indented);
    }

    template <class Children>
    void WriteContainer(char open, const Children& children, char close, int indent, bool indented) {
        text += open;
        bool first = true;
        for (const auto& child : children) {
            if (!std::exchange(first, false)) text += ',';
            if (indented) NewLine(indent + step);
            Write(child, indent + step, indented);
        }
        if (indented) NewLine(indent);
        text += close;
    }

    void WriteQuoted(std::string_view source) {
        text += '"';
        AppendEscaped(text, source);
        text += '"';
    }

    void NewLine(int indent) { text.append(1, '\n').append(std::max(indent, 0), ' '); }

    std::string& text;
    int step;
};

}  // namespace

std::string SGJsonNode::Escape(std::string_view text) {
    std::string escaped;
    AppendEscaped(escaped, text);
    return escaped;
}

void SGJsonNode::WriteToStringBuilder(std::string& builder, int indent, int indentStep,
                                      SGJsonTextMode mode) const {
    Writer(builder, indentStep).Write(*this, indent, mode == SGJsonTextMode::Indent);
}

std::string SGJsonNode::ToString() const {
    std::string text;
    WriteToStringBuilder(text, 0, 0, SGJsonTextMode::Compact);
    return text;
}

std::string SGJsonNode::ToString(int indentStep) const {
    std::string text;
    WriteToStringBuilder(text, 0, indentStep, SGJsonTextMode::Indent);
    return text;
}

}  // namespace Rungs::Brask::SaveGameSystem
