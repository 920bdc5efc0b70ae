/*
 * Turns a label's text into quads in two stages. Reading the tags and shaping the glyphs do not
 * depend on the rectangle, so their result is kept in `content` until the text or the markup
 * switch changes or the object is loaded. Fitting the glyphs to the rectangle is done anew for
 * each mesh and each query. Fonts, glyphs and the record of reported sprites are shared through
 * one slot.
 */
#include "engine/ui/text_label.h"

#include <limits>
#include <set>

#include "engine/core/slot.h"
#include "engine/render/sprite.h"
#include "engine/stored/fields.h"
#include "engine/text/glyph_cache.h"

namespace Rungs {
namespace {

constexpr std::string_view kInlineSpriteFolder = "Art/Icons/";

/// What all labels share.
struct Typesetter {
    void AddSprite(Mesh& mesh, const MeshContext& context, const std::string& name, const Rect& area) {
        const std::string path = std::string(kInlineSpriteFolder) + name;
        if (const Ref<Sprite> sprite = Assets::Load<Sprite>(path)) {
            // A sprite that loads but yields no region is passed over without a message. Only a
            // failed load is logged, once per name over all labels, as a mesh may be built many
            // times.
            if (const AtlasRegion* picture = sprite->Rasterise(context, area.Size()))
                mesh.AddQuad(area, *picture);
        } else if (reportedSprites.insert(name).second) {
            Log::Error("A sprite tag names the missing picture " + path);
        }
    }

    FontLibrary fonts;
    GlyphCache glyphs;
    std::set<std::string> reportedSprites;
};

}  // namespace

void TextLabel::SetText(std::string_view value) {
    // Setting the same text again keeps the shaped content and marks nothing dirty.
    if (text == value) return;
    text = value;
    Reshape();
}

void TextLabel::SetMarkup(bool value) {
    if (std::exchange(markup, value) != value) Reshape();
}

void TextLabel::Reshape() {
    content.reset();
    MarkContentDirty();
}

const TextLabel::Content& TextLabel::GetContent() {
    if (!content) {
        StyledText styled(text, markup);
        ShapedText shaped = Shape(styled, Slot<Typesetter>().fonts, weight);
        content = {std::move(styled), std::move(shaped)};
    }
    return *content;
}

float TextLabel::PreferredWidth() {
    return Measure(GetContent().shaped, format, std::numeric_limits<float>::infinity()).x;
}

float TextLabel::PreferredHeight() {
    // Wraps at the present width, so the width must be settled before the height is asked for.
    return Measure(GetContent().shaped, format, GetRect().Size().x).y;
}

std::optional<ShownText> TextLabel::GetShownText() {
    const auto& [styled, shaped] = GetContent();
    const TextLayout layout = LayOut(shaped, format, GetRect().LocalRect());
    return ShownText{styled.Plain(), layout.clipped, shaped.missingGlyphs, layout.area};
}

void TextLabel::BuildMesh(Mesh& mesh, const MeshContext& context) {
    const Content& shown = GetContent();
    const TextLayout layout = LayOut(shown.shaped, format, GetRect().LocalRect());
    Typesetter& typesetter = Slot<Typesetter>();
    const auto addGlyph = [&](const ShapedText::Glyph& glyph, Vec2 pen, Color color) {
        typesetter.glyphs.AddGlyph(mesh, context, *glyph.font, glyph.index, layout.fontSize, pen,
                                   ToRgba(color));
    };

    mesh.snapToPixels = true;
    // The shadows get a pass of their own before the text; in a single pass the shadow of one
    // letter could fall on the letter before it. Inline sprites cast none.
    if (shadowColor.a > 0) {
        ForEachGlyph(shown.shaped, layout, [&](const ShapedText::Glyph& glyph, Vec2 pen) {
            if (glyph.font) addGlyph(glyph, pen + shadowOffset, shadowColor);
        });
    }
    ForEachGlyph(shown.shaped, layout, [&](const ShapedText::Glyph& glyph, Vec2 pen) {
        const StyledText::Span& span = shown.styled.SpanAt(glyph.cluster);
        if (glyph.font) {
            // A span's colour wins over the label's. The label's own alpha is replaced by 1, so
            // the mesh does not carry it.
            addGlyph(glyph, pen, span.color.value_or(GetColor().WithAlpha(1)));
        } else {
            // A glyph without a font stands for an inline sprite. Its side follows the laid-out
            // font size, not the one in `format`, so it shrinks together with the text.
            const float side = kInlineSpriteSize * layout.fontSize;
            typesetter.AddSprite(mesh, context, span.sprite, {pen.x, pen.y, side, side});
        }
    });
}

// Loading writes the members directly, past the setters, which is why `OnAfterLoad` has to drop
// the shaped content.
void TextLabel::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    fields("text", text);
    fields("fontSize", format.fontSize);
    fields("minFontSize", format.minFontSize);
    fields("weight", weight);
    fields("alignment", format.alignment);
    fields("wrap", format.wrap);
    fields("lineSpacing", format.lineSpacing);
    fields("markup", markup);
    fields("shadowColor", shadowColor);
    fields("shadowOffset", shadowOffset);
}

}  // namespace Rungs
