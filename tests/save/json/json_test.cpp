/*
 * Feeds the JSON reader odd, broken and very deep text, and checks the node types by what they
 * print. Most checks compare compact output, since it shows both structure and value kinds. Nodes
 * are handles: containers share their children, and indexing an absent key or position gives a
 * placeholder that enters the tree only when it is written or read in certain ways. Depth is
 * tested apart, because each operation on a tree has to manage without recursion.
 */
#include <algorithm>

#include "save/json/json_kinds.h"
#include "tests/save/save_test.h"

namespace Rungs::Brask::SaveGameSystem {
namespace {

TEST(JsonText, IsReadForgivinglyAndWrittenCompactly) {
    // Unclosed text yields the innermost container still open, without a value that no comma or
    // bracket has ended: "[1,2" gives [1], while the comma after "b":2 saves that 2. Of several
    // roots the last one wins, and so does the last of two equal keys. Numbers keep 15 significant
    // digits, so 9007199254740993 is written as 9.00719925474099E+15.
    const std::pair<std::string, const char*> cases[] = {
        {R"({ "a" : 1, b: "1", "c":TRUE, "d":null, "e":x, "f":"" })",
         R"({"a":1,"b":"1","c":true,"d":null,"e":"x","f":""})"},
        {"", R"("")"},
        {"12 // note", "12"},
        {"[1, // note\n a/b,,2,]", R"([1,"a/b",2])"},
        {"[1,2", "[1]"},
        {R"({"a":[1,{"b":2,)", R"({"b":2})"},
        {R"({"a":,"b":1,"b":2])", R"({"b":2})"},
        {"[1][2]", "[2]"},
        {"[a\\xb, 1 2, \"x\"y]", R"(["ab",12,"xy"])"},
        {"\xEF\xBB\xBF[\"a\xEF\xBB\xBF\r\nb\uFFFD {:,]\"]", "[\"ab\uFFFD {:,]\"]"},
        {R"({"q\"":"\t\r\n\b\f\\\/\u0001\u00e9\é"})", R"({"q\"":"\t\r\n\b\f\\/\u0001éé"})"},
        {R"("\ud83d\ude00 \ud83d")", "\"😀 \uFFFD\""},
        {R"("\ufeff")", R"("\uFEFF")"},
        {"[0.0001,0.00001,1e15,999999999999999,-1.50,9007199254740993,NaN,-Infinity]",
         "[0.0001,1E-05,1E+15,999999999999999,-1.5,9.00719925474099E+15,NaN,-Infinity]"},
    };
    for (const auto& [text, compact] : cases) {
        EXPECT_EQ(SGJson::Parse(text).ToString(), compact) << text;
        // Output must read back to itself, also by way of a clone.
        EXPECT_EQ(SGJson::Parse(compact).Clone().ToString(), compact);
    }
}

TEST(JsonText, BadTextIsAnErrorAndNeverACrash) {
    const std::pair<std::string, const char*> cases[] = {
        {"]", "JSON Parse: Too many closing brackets"},
        {"{}}", "JSON Parse: Too many closing brackets"},
        {R"(["a\"])", "JSON Parse: Quotation marks seems to be messed up."},
        {"1,2", "no container"},
        {"\"\\", "inside an escape"},
        {R"("\u12)", "four hexadecimal"},
        {R"("\u-123")", "four hexadecimal"},
    };
    for (const auto& row : cases)
        EXPECT_FAILS(SGJson::Parse(row.first), row.second) << row.first.substr(0, 20);
    // Parse puts up with containers left open at the end, ParseComplete does not.
    EXPECT_THROW(SGJson::ParseComplete("{\"a\":{}"), FormatError);
}

// Deep enough that a recursion would overflow the stack. The address sanitizer's larger frames overflow it
// sooner, and its book-keeping makes each level slow.
#ifdef __SANITIZE_ADDRESS__
constexpr int kDeepest = 200'000;
#else
constexpr int kDeepest = 1'000'000;
#endif

// One thread, which the thread sanitizer only slows down: it is left out there, rather than skipped.
#ifndef __SANITIZE_THREAD__
TEST(JsonText, AnyDepthIsWrittenCopiedReadAndLetGoOf) {
    const struct {
        const char* operation;
        int depth;
        void (*check)(const SGJsonNode& root, const std::string& text);
    } cases[] = {
        {"printing", 50'000,
         [](const SGJsonNode& root, const std::string& text) { EXPECT_TRUE(root.ToString() == text); }},
        {"copying", 100'000,
         [](const SGJsonNode& root, const std::string& text) {
             const SGJsonNode copy = root.Clone();
             // Containers are not equal by content, so the copy differs from the root although
             // both print the same.
             EXPECT_FALSE(copy == root);
             EXPECT_TRUE(copy.ToString() == text);
         }},
        {"walking", 100'000,
         [](const SGJsonNode& root, const std::string& text) {
             // Each brace opens one object, and the root is not its own descendant: 100,001 braces
             // make 100,000 children.
             EXPECT_EQ(root.DeepChildren().size(), std::ranges::count(text, '{') - 1);
         }},
        {"reading", 100'000,
         [](const SGJsonNode&, const std::string& text) {
             EXPECT_TRUE(SGJson::Parse(text).ToString() == text);
             // Cuts the text before the innermost object, which leaves every bracket open.
             const std::string unclosed = text.substr(0, text.find("{}"));
             EXPECT_EQ(SGJson::Parse(unclosed).ToString(), "{}");
             // The open quotation mark fails only at the very end, when 100,000 unfinished
             // containers have to be released along with the error.
             EXPECT_THROW(SGJson::Parse(unclosed + "\""), FormatError);
         }},
        {"letting go", kDeepest, [](const SGJsonNode&, const std::string&) {}},
    };
    for (const auto& [operation, depth, check] : cases) {
        SCOPED_TRACE(operation);
        std::string text;
        for (int level = 0; level < depth; ++level) text += R"({"a":)";
        // A depth of 2 gives {"a":{"a":{}}}.
        text += "{}" + std::string(depth, '}');
        // Destroyed at the end of each round, which is all that the "letting go" row is about.
        const SGJsonObject root;
        SGJsonNode innermost = root;
        for (int level = 0; level < depth; ++level) {
            const SGJsonObject inner;
            innermost.Set("a", inner);
            innermost = inner;
        }
        check(root, text);
    }

    // A chain of placeholders is let go of as it stands, or turned into containers by a value stored at its
    // end.
    SGJsonNode placeholder = SGJsonObject();
    for (int level = 0; level < kDeepest; ++level) placeholder = placeholder["a"];
    const SGJsonObject root;
    // Drops the last hold on the first chain, whose placeholders never became containers.
    placeholder = root;
    for (int level = 0; level < kDeepest; ++level)
        placeholder = level % 2 ? placeholder[0] : placeholder["a"];
    // One stored value turns the whole chain into real nodes. The key or index used on a
    // placeholder decides its kind: the node at ["a"][0]["a"] is indexed with 0 next, so it
    // becomes an array.
    placeholder.SetAsInt(5);
    EXPECT_EQ(root.DeepChildren().size(), kDeepest);
    EXPECT_EQ(root["a"][0]["a"].Tag(), SGJsonNodeType::Array);
}
#endif

TEST(JsonText, IndentsAllButWhatStoodOnOneLine) {
    // The parser remembers the layout: the array under "a" stood on one line and stays there,
    // while "d" keeps its line breaks.
    const char* text = "{\n  \"a\" : [1,{\"b\":2}],\n  \"c\" : {\n  },\n  \"d\" : [\n    1\n  ]\n}";
    EXPECT_EQ(SGJson::Parse(text).ToString(2), text);
}

TEST(JsonNode, APlaceholderJoinsTheTreeOnlyWhenUsed) {
    // Value, AsDecimal, ToBool and the conversion to int only look, but AsInt and AsBool store the
    // default that they return. An index past the end appends, so [3] on a new array fills
    // position 0. A placeholder stored into itself goes in as null.
    const std::pair<void (*)(SGJsonNode), const char*> cases[] = {
        {[](SGJsonNode a) { EXPECT_TRUE(a["b"][0] == nullptr); }, "{}"},
        {[](SGJsonNode a) { a.Value(), a.AsDecimal(), a.ToBool(), static_cast<void>(static_cast<int>(a)); },
         "{}"},
        {[](SGJsonNode a) { a.AsInt(); }, R"({"a":0})"},
        {[](SGJsonNode a) { a.AsBool(); }, R"({"a":false})"},
        {[](SGJsonNode a) { a.SetAsLong(123); }, R"({"a":123})"},
        {[](SGJsonNode a) { a.SetValue("123"); }, R"({"a":"123"})"},
        {[](SGJsonNode a) { a.SetAsDecimal(Decimal(1250, 2)); }, R"({"a":"12.50"})"},
        {[](SGJsonNode a) { a["b"][3]["c"].SetAsBool(true); }, R"({"a":{"b":[{"c":true}]}})"},
        {[](SGJsonNode a) { a.Set(7, a); }, R"({"a":[null]})"},
        {[](SGJsonNode a) { a.AsObject().Set("b", 5); }, R"({"a":{"b":5}})"},
    };
    for (const auto& [use, text] : cases) {
        const SGJsonObject root;
        use(root["a"]);
        EXPECT_EQ(root.ToString(), text);
    }
}

TEST(JsonNode, EveryKindAnswersEveryAccessor) {
    const struct {
        const char* json;
        const char* value;
        std::int64_t asLong;
        bool asBool;
        // Numbers are cut toward zero and held at the limits of the integer, so 1e30 gives
        // INT64_MAX. Text is read as an integer directly, as a double would lose the last digit of
        // 9007199254740993. Any number counts as true, even 0, while the text "FALSE" is false
        // whatever its case and outer spaces.
        const char* asDecimal;
    } cases[] = {{"-2.9", "-2.9", -2, true, "-2.9"},
                 {"0", "0", 0, true, "0"},
                 {"1e30", "1E+30", INT64_MAX, true, "0"},
                 {R"(" 9007199254740993")", " 9007199254740993", 9007199254740993, true, "0"},
                 {R"("12.50")", "12.50", 0, true, "12.50"},
                 {R"("1,000")", "1,000", 0, true, "0"},
                 {R"(" FALSE ")", " FALSE ", 0, false, "0"},
                 {"true", "True", 0, true, "0"},
                 {"null", "null", 0, false, "0"},
                 {"[1]", "", 0, false, "0"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.json);
        const SGJsonNode node = SGJson::Parse(row.json);
        EXPECT_EQ(node.Value(), row.value);
        EXPECT_EQ(node.AsLong(), row.asLong);
        EXPECT_EQ(node.AsBool(), row.asBool);
        EXPECT_EQ(node.AsDecimal().ToString(), row.asDecimal);
    }
    EXPECT_THROW(SGJsonNumber(1)["a"].Value(), NullReferenceError);
}

TEST(JsonNode, ContainersShareTheirChildrenAndClonesDoNot) {
    const SGJsonObject root{{"list", SGJsonArray{1, "two", true}}, {"gone", 1}, {"last", 2}};
    const SGJsonNode clone = root.Clone();
    root["list"].Set(10, nullptr);
    // A number ignores text that it cannot read and stays 1. The string below takes the 2 but
    // remains a string.
    root["list"][0].SetValue("not a number");
    root["list"][1].SetAsInt(2);
    // The list hands back the node it was given and keeps its own true, since an equal value is
    // not enough for removal from an array.
    EXPECT_TRUE(root["list"].RemoveNode(true) == true);
    // An object removes by equal value, not by position: 1 takes out "gone", and the second call
    // finds no other 1. By position it would have taken "last".
    EXPECT_TRUE(root.RemoveNode(1) == 1);
    EXPECT_TRUE(root.RemoveNode(1).IsMissing());
    EXPECT_TRUE(root[1] == Decimal(20, 1));
    root.Set(1, "replaced");
    // Past the end, an object ignores the value where an array would append it.
    root.Set(2, "nowhere");
    EXPECT_EQ(root.ToString(), R"({"list":[1,"2",true,null],"last":"replaced"})");
    EXPECT_EQ(clone.ToString(), R"({"list":[1,"two",true],"gone":1,"last":2})");
    // The list, its three elements, "gone" and "last" make six.
    EXPECT_EQ(clone.DeepChildren().size(), 6U);

    // Without a key, the object makes one up in the form of a GUID.
    root.Add(std::nullopt, 1);
    EXPECT_THAT(root.Keys().back(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

}  // namespace
}  // namespace Rungs::Brask::SaveGameSystem
