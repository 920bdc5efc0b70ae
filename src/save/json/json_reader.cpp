/*
 * Reads JSON text into a node tree in one pass and without recursion. `Reader::Read` cuts the text
 * at special bytes: what lies between gathers in `token`, a colon moves it to `key`, and a comma
 * or closing bracket makes the two a child of the innermost open container. Containers that are
 * still open wait in a list. `Parse` and `ParseComplete` run the same reader and differ only in
 * whether that list must be empty at the end. Tokens are views of the input, so the text must
 * outlive the reader.
 */
#include <charconv>

#include "base/text/number_parse.h"
#include "base/text/strings.h"
#include "base/text/utf8.h"
#include "save/json/json_body.h"

namespace Rungs::Brask::SaveGameSystem {
namespace {

/// The bytes that may be more than part of a token.
constexpr ByteSet kSpecialInQuotes = SetOf("\"\\\r\n\xEF");
// 0xEF starts the byte-order mark but also other characters, such as full-width letters, so
// `TakeLineBreakOrMark` looks further before dropping anything.
constexpr ByteSet kSpecialOutside = SetOf("{}[]:,\"\\/ \t\r\n\xEF");

[[noreturn]] void Fail(const char* reason) {
    throw FormatError(std::string("JSON Parse: ") + reason);
}

/// Text gathered from the input: a view of it while it is one unbroken piece, and a copy after that.
class Token {
public:
    // At most one of `piece` and `copy` holds text, so the whole token is in whichever is not
    // empty.
    std::string_view Text() const { return copy.empty() ? piece : copy; }

    // `input` must be a view of the text being read, as it may be kept uncopied. Unquoted `1 2`
    // arrives in two pieces and becomes `12`, because the blank between them is dropped.
    void Append(std::string_view input) {
        if (Text().empty()) {
            piece = input;
        } else {
            AppendCopy(input);
        }
    }
    void AppendCopy(std::string_view text) { copy.append(std::exchange(piece, {})).append(text); }
    void Clear() {
        piece = {};
        copy.clear();
    }
    // Swapping, rather than assigning, lets both tokens go on using the memory they have.
    void TakeFrom(Token& other) {
        piece = other.piece;
        if (!copy.empty() || !other.copy.empty()) copy.swap(other.copy);
        other.Clear();
    }

private:
    std::string_view piece;
    std::string copy;
};

class Reader {
public:
    explicit Reader(std::string_view text) : rest(text) {}

    // A reader serves for one call, since `rest` is used up on the way.
    SGJsonNode Read() {
        while (TakeOrdinary(kSpecialOutside)) {
            const std::string_view special = Take(1);
            switch (special[0]) {
                case '{':
                    Open(JsonBody::Make<JsonBody::Object>());
                    break;
                case '[':
                    Open(JsonBody::Make<JsonBody::Array>());
                    break;
                case '}':
                case ']':
                    Close();
                    break;
                case ',':
                    EndElement();
                    break;
                case '"':
                    ReadQuoted();
                    break;
                case ':':
                    // The key's quotes must not count for the value. In `{"a":}` nothing is stored
                    // for `a`; were `quoted` still true, an empty string would be.
                    key.TakeFrom(token);
                    quoted = false;
                    break;
                case '\\':
                    Take(Utf8::FirstCharacter(rest).size());
                    break;
                case '/':
                    if (SGJsonNode::allowLineComments && rest.starts_with('/')) {
                        // Without a line break `find_first_of` gives `npos`, and `Take` stops at
                        // the end of the text. The break taken next does not reach `lineBreak`.
                        Take(rest.find_first_of("\r\n"));
                        Take(1);
                    } else {
                        token.Append(special);
                    }
                    break;
                case ' ':
                case '\t':
                    break;
                default:
                    TakeLineBreakOrMark(special);
            }
        }
        // If no container was ever opened, the whole text is one value, so `42` gives a number
        // node.
        return Current().IsMissing() ? SGJsonNode::ParseElement(token.Text(), quoted) : Current();
    }

    // Has a meaning only after `Read`. A text without containers counts as complete.
    bool IsComplete() const { return open.empty(); }

private:
    /// The innermost open container; after the last one has closed, that one.
    const SGJsonNode& Current() const { return open.empty() ? closedRoot : open.back(); }

    // Gives fewer bytes than asked for when the text is shorter, so callers that need an exact
    // count must check.
    std::string_view Take(std::size_t count) {
        const std::string_view taken(rest.data(), std::min(count, rest.size()));
        rest.remove_prefix(taken.size());
        return taken;
    }

    /// Adds what comes before the next special byte to the token. False at the end of the text.
    bool TakeOrdinary(const ByteSet& special) {
        std::size_t count = 0;
        while (count < rest.size() && !special[static_cast<unsigned char>(rest[count])]) ++count;
        if (count > 0) token.Append(Take(count));
        // True promises one more byte, so the `Take(1)` of the callers is never empty.
        return !rest.empty();
    }

    // A line break is noted but never joins the token, not even between quotes. A mark is dropped
    // whole, and any other character that starts with 0xEF is kept.
    void TakeLineBreakOrMark(std::string_view first) {
        if (first != kByteOrderMark.substr(0, 1)) {
            lineBreak = true;
        } else if (rest.starts_with(kByteOrderMark.substr(1))) {
            Take(2);
        } else {
            token.Append(first);
        }
    }

    void ReadQuoted() {
        // Needed even when the text turns out empty: it tells `""`, a value, from nothing at all,
        // and keeps `"5"` a string.
        quoted = true;
        while (TakeOrdinary(kSpecialInQuotes)) {
            const std::string_view special = Take(1);
            if (special[0] == '"') return;
            special[0] == '\\' ? ReadEscape() : TakeLineBreakOrMark(special);
        }
        Fail("Quotation marks seems to be messed up.");
    }

    void ReadEscape() {
        constexpr std::string_view kLetters = "btnfr";
        constexpr std::string_view kCharacters = "\b\t\n\f\r";
        if (rest.empty()) Fail("The text ends inside an escape");
        const std::string_view letter = Take(Utf8::FirstCharacter(rest).size());
        if (letter != "u") {
            const std::size_t known = kLetters.find(letter[0]);
            // The two tables run in parallel: `n` is at 2, as is the line feed. Any other
            // character stands for itself, which covers the escaped quote, backslash and slash.
            return token.AppendCopy(known == std::string_view::npos ? letter : kCharacters.substr(known, 1));
        }
        // Escapes that follow each other are read together, so that surrogate pairs meet.
        std::u16string units(1, ReadCodeUnit());
        while (rest.starts_with("\\u")) {
            Take(2);
            units += ReadCodeUnit();
        }
        token.AppendCopy(Utf8::FromUtf16(units));
    }

    char16_t ReadCodeUnit() {
        const std::string_view digits = Take(4);
        std::uint16_t unit = 0;
        const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr;
        // One test covers text that ends early and digits that are not hexadecimal: `12G4` stops
        // after 2.
        if (end - digits.data() != 4) Fail("A \\u escape needs four hexadecimal digits");
        return unit;
    }

    // The container joins its parent while still empty. Both hold the same node, so children added
    // later show up in the tree.
    void Open(SGJsonNode container) {
        // A second root takes the place of the first.
        if (!open.empty()) Current().Add(key.Text(), container);
        open.push_back(std::move(container));
        key.Clear();
        token.Clear();
        lineBreak = false;
    }

    void Close() {
        if (open.empty()) Fail("Too many closing brackets");
        // The last value has no comma after it, so it is stored here, before its container is
        // popped.
        EndElement();
        // `lineBreak` counts from the latest opening bracket, so `[1, 2]` on one line is inline
        // and will be written compactly again.
        JsonBody::Of(open.back()).isInline = !lineBreak;
        if (open.size() == 1) closedRoot = std::move(open.back());
        open.pop_back();
    }

    void EndElement() {
        // Nothing pending adds nothing: `[1,,2]` has two elements, and the comma after a nested
        // container does not add it twice.
        if (quoted || !token.Text().empty()) {
            if (Current().IsMissing()) Fail("A value has no container to go into");
            Current().Add(key.Text(), SGJsonNode::ParseElement(token.Text(), quoted));
        }
        key.Clear();
        token.Clear();
        quoted = false;
    }

    std::string_view rest;
    // Outermost first.
    std::vector<SGJsonNode> open;
    SGJsonNode closedRoot;
    Token key;
    Token token;
    bool quoted = false;
    bool lineBreak = false;
};

}  // namespace

// Only unquoted tokens are interpreted. `TRUE` is a boolean, while a word that fits nothing, such
// as `yes`, becomes a string.
SGJsonNode SGJsonNode::ParseElement(std::string_view token, bool quoted) {
    if (!quoted) {
        if (const auto number = TryParseNumber<double>(token)) return *number;
        if (EqualsIgnoreAsciiCase(token, "true")) return true;
        if (EqualsIgnoreAsciiCase(token, "false")) return false;
        if (EqualsIgnoreAsciiCase(token, "null")) return SGJsonNull();
    }
    return JsonBody::Make<std::string>(token);
}

SGJsonNode SGJsonNode::Parse(std::string_view text) {
    return Reader(text).Read();
}

SGJsonNode SGJson::ParseComplete(std::string_view text) {
    // The reader is kept in a variable because it can tell about open containers only after `Read`
    // has returned.
    Reader reader(text);
    SGJsonNode root = reader.Read();
    if (!reader.IsComplete()) Fail("The text ends inside a container");
    return root;
}

}  // namespace Rungs::Brask::SaveGameSystem
