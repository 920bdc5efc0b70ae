/*
 * Writes a node tree as compact or indented text, and escapes strings. Both `ToString` forms go
 * through `Print` and `WriteToStringBuilder` to a `Writer`, which walks the tree with its own list
 * of open containers. While a `Writer` lives, its string is longer than what has been written, and
 * only the destructor cuts it to size. The string must therefore not be read or changed until the
 * writer is gone.
 */
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "base/text/format.h"
#include "base/text/utf8.h"
#include "save/json/json_body.h"

namespace Rungs::Brask::SaveGameSystem {
namespace {

/// The bytes that may have to be escaped. The reader drops a byte-order mark wherever it stands unescaped.
constexpr ByteSet kMayNeedEscape = [] {
    ByteSet set = SetOf("\"\\\xEF");
    // Control bytes are all included, since JSON does not allow them raw inside a string.
    for (std::size_t byte = 0; byte < set.size(); ++byte)
        set[byte] |= byte < ' ' || (SGJsonNode::forceASCII && byte > 127);
    return set;
}();

// The length of the leading run that needs no look; it equals the size of `source` when the whole
// text is plain.
std::size_t PlainLength(std::string_view source) {
    return std::find_if(source.begin(), source.end(),
                        [](unsigned char byte) { return kMayNeedEscape[byte]; }) -
           source.begin();
}

/// The written form of a character that starts with such a byte.
std::string EscapeOf(std::string_view character) {
    constexpr std::string_view kCharacters = "\b\t\n\f\r\"\\";
    constexpr std::string_view kLetters = "btnfr\"\\";
    // The tables run in parallel: the line feed is at 2 and so is `n`, which gives `\n`.
    if (const std::size_t known = kCharacters.find(character[0]); known != std::string_view::npos) {
        return {'\\', kLetters[known]};
    }
    if (character[0] == kByteOrderMark[0] && character != kByteOrderMark && !SGJsonNode::forceASCII) {
        return std::string(character);
    }
    std::string escape;
    for (const char16_t unit : Utf8::ToUtf16(character)) escape += fmt::format("\\u{:04X}", int{unit});
    return escape;
}

/// Appends to a text through a bare pointer, which is several times faster than a call for each small piece.
/// The text has its right length once the writer is gone.
class Writer {
public:
    // Starts at the end of the existing text, so writing appends. There is no spare room yet, and
    // the first piece makes the text grow.
    Writer(std::string& text, int step)
        : text(text), next(text.data() + text.size()), limit(next), step(step) {}
    ~Writer() { text.resize(next - text.data()); }

    /// Open containers are kept on a list of its own, not on the stack, so any depth can be written.
    void Write(const SGJsonNode& node, int indent, bool indented) {
        std::vector<OpenContainer> open;
        WriteOrOpen(node, indent, indented, open);
        while (!open.empty()) {
            OpenContainer& container = open.back();
            if (container.AtEnd()) {
                // The closing bracket stands at the container's own indent and the children one
                // step deeper. With a step of 2, `{"a":[1]}` has `"a"` at 2, the 1 at 4, `]` at 2
                // and `}` at 0.
                if (container.indented) NewLine(container.indent);
                Put(container.close);
                open.pop_back();
                continue;
            }
            // A comma goes before each child but the first, so none is left after the last.
            if (!std::exchange(container.first, false)) Put(',');
            if (container.indented) NewLine(container.indent + step);
            const int childIndent = container.indent + step;
            const bool childIndented = container.indented;
            const SGJsonNode* child = nullptr;
            if (container.object) {
                const SGJsonPair& member = *container.member++;
                WriteQuoted(member.first);
                childIndented ? Put(" : ") : Put(':');
                child = &member.second;
            } else {
                child = &(*container.array)[container.position++];
            }
            // This may add to `open` and move its elements, so `container` must not be used
            // afterwards. `child` stays valid because it points into the tree.
            WriteOrOpen(*child, childIndent, childIndented, open);
        }
    }

    void WriteEscaped(std::string_view source) {
        while (!source.empty()) {
            // Each round writes one plain run and the character that stopped it. When the run
            // reaches the end, there is no such character.
            const std::size_t count = PlainLength(source);
            const std::string_view character = Utf8::FirstCharacter(source.substr(count));
            Put(source.substr(0, count));
            if (!character.empty()) Put(EscapeOf(character));
            source.remove_prefix(count + character.size());
        }
    }

private:
    // Either `object` or `array` is set, and `AtEnd` relies on it. The position points into the
    // live tree, which must not change during the walk.
    struct OpenContainer {
        bool AtEnd() const { return object ? member == object->end() : position == array->size(); }

        const JsonBody::Object* object = nullptr;
        JsonBody::Object::const_iterator member;
        const JsonBody::Array* array = nullptr;
        std::size_t position = 0;
        char close;
        // The column of the closing bracket, not of the children.
        int indent;
        bool indented;
        bool first = true;
    };

    /// Writes a value whole, or the opening of a container, whose children follow.
    void WriteOrOpen(const SGJsonNode& node, int indent, bool indented, std::vector<OpenContainer>& open) {
        // Children take over the result, so everything below an inline container is compact too,
        // whatever its own flag says.
        indented &= !JsonBody::Of(node).isInline;
        if (const auto* string = ContentOf<std::string>(node)) {
            WriteQuoted(*string);
        } else if (const auto* number = ContentOf<double>(node)) {
            WriteNumber(*number);
        } else if (const auto* object = ContentOf<JsonBody::Object>(node)) {
            Put('{');
            open.push_back({.object = object,
                            .member = object->begin(),
                            .close = '}',
                            .indent = indent,
                            .indented = indented});
        } else if (const auto* array = ContentOf<JsonBody::Array>(node)) {
            Put('[');
            open.push_back({.array = array, .close = ']', .indent = indent, .indented = indented});
        } else if (const auto* flag = ContentOf<bool>(node)) {
            Put(*flag ? "true" : "false");
        } else {
            Put("null");
        }
    }

    void WriteQuoted(std::string_view source) {
        Put('"');
        // A text with nothing to escape is copied in one piece.
        PlainLength(source) == source.size() ? Put(source) : WriteEscaped(source);
        Put('"');
    }

    void WriteNumber(double number) {
        // A minus sign and 15 digits, the most an integer below 1e15 can need.
        constexpr std::size_t kLongestInteger = 16;
        // The size test must come first: converting a double beyond the integer's range is
        // undefined. Not-a-number fails it as well. Thus 5.0 is written as `5`, while 0.5 and 1e15
        // go to `FormatValue`.
        if (std::abs(number) < 1e15 && number == static_cast<double>(static_cast<std::int64_t>(number))) {
            char* out = Room(kLongestInteger);
            next = std::to_chars(out, out + kLongestInteger, static_cast<std::int64_t>(number)).ptr;
        } else {
            Put(FormatValue(number, "G15"));
        }
    }

    // A negative indent is taken as 0, since as a string length it would turn into a huge number.
    void NewLine(int indent) { Put("\n" + std::string(std::max(indent, 0), ' ')); }

    void Put(char character) {
        *Room(1) = character;
        // `Room` only makes space; moving `next` on is up to its caller.
        ++next;
    }
    void Put(std::string_view piece) { next = std::ranges::copy(piece, Room(piece.size())).out; }

    /// Where the next `count` bytes go.
    char* Room(std::size_t count) {
        if (static_cast<std::size_t>(limit - next) < count) [[unlikely]]
            Grow(count);
        return next;
    }

    void Grow(std::size_t count) {
        constexpr std::size_t kLargestStep = 16 * 1024;
        // `resize` may move the text, so the position is kept as an offset and both pointers are
        // set anew.
        const std::size_t used = next - text.data();
        // The spare room equals what is already used, up to 16 KiB: with 100 bytes used and 1
        // needed, the new size is 201.
        text.resize(used + count + std::min(used, kLargestStep));
        next = text.data() + used;
        limit = text.data() + text.size();
    }

    std::string& text;
    char* next;
    char* limit;
    int step;
};

/// Writes into a buffer that the thread keeps, since growing a large text costs more than filling it.
std::string Print(const SGJsonNode& node, int indentStep, SGJsonTextMode mode) {
    constexpr std::size_t kLargestKeptBuffer = 8 << 20;
    thread_local std::string buffer;
    buffer.clear();
    node.WriteToStringBuilder(buffer, 0, indentStep, mode);
    // Up to 8 MiB the caller gets a copy and the thread keeps its memory. A larger buffer is
    // handed over itself, so it does not stay allocated.
    return buffer.capacity() > kLargestKeptBuffer ? std::exchange(buffer, {}) : buffer;
}

}  // namespace

std::string SGJsonNode::Escape(std::string_view text) {
    std::string escaped;
    // The writer is a temporary, so it is destroyed at the end of this statement and `escaped` has
    // its right length before it is returned.
    Writer(escaped, 0).WriteEscaped(text);
    return escaped;
}

void SGJsonNode::WriteToStringBuilder(std::string& builder, int indent, int indentStep,
                                      SGJsonTextMode mode) const {
    Writer(builder, indentStep).Write(*this, indent, mode == SGJsonTextMode::Indent);
}

std::string SGJsonNode::ToString() const {
    // The step of 0 has no effect, as compact text has no new lines.
    return Print(*this, 0, SGJsonTextMode::Compact);
}

std::string SGJsonNode::ToString(int indentStep) const {
    return Print(*this, indentStep, SGJsonTextMode::Indent);
}

}  // namespace Rungs::Brask::SaveGameSystem
