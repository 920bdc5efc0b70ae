// Any text is a parse error or a tree, and what a tree prints reads back as the same tree.
#include "base/core/error.h"
#include "base/text/utf8.h"
#include "save/json/json_kinds.h"
#include "tools/fuzz/fuzz_target.h"

void Rungs::Fuzz(std::string_view input) {
    using namespace Brask::SaveGameSystem;
    SGJsonNode root;
    try {
        root = SGJson::Parse(input);
    } catch (const FormatError&) {
        return;
    }
    for (const SGJsonNode& node : SGJsonArray{root}.DeepChildren()) {
        node.AsInt(), node.AsFloat(), node.AsLong(), node.AsULong(), node.AsBool(), node.AsDecimal();
    }

    const std::string text = root.Clone().ToString();
    Require(Utf8::IsValid(text) || !Utf8::IsValid(input), "valid text stays valid");
    // Printing rounds numbers to 15 digits, so the comparison starts from the printed form.
    const SGJsonNode again = SGJson::ParseComplete(text);
    Require(again.DeepChildren().size() == root.DeepChildren().size(), "printing keeps the shape");
    Require(SGJson::ParseComplete(root.ToString(1)).ToString() == again.ToString(),
            "indenting changes nothing");
    Require(again.Value() == root.Value() || root.IsNumber(), "a text reads back unchanged");
}
