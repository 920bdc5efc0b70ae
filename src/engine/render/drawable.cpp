/*
 * Keeps a drawable listed with the compositor for as long as it is enabled, and asks for a redraw
 * when its place in the order changes. The compositor reads layer and order afresh for each sort,
 * so the setters need not tell it more.
 */
#include "engine/render/drawable.h"

#include "engine/core/engine.h"
#include "engine/render/compositor.h"
#include "engine/stored/fields.h"

namespace Rungs {

std::string Drawable::SortingLayerName() const {
    return EnumName(sortingLayer);
}

void Drawable::SetSortingLayer(SortingLayer value) {
    if (std::exchange(sortingLayer, value) != value) RequestRedraw();
}

void Drawable::SetSortingOrder(int value) {
    if (std::exchange(sortingOrder, value) != value) RequestRedraw();
}

void Drawable::OnEnable() {
    Slot<Compositor>().Add(*this);
}

void Drawable::OnDisable() {
    Slot<Compositor>().Remove(*this);
}

void Drawable::Fields(FieldList& fields) {
    fields("sortingLayer", sortingLayer);
    fields("sortingOrder", sortingOrder);
}

}  // namespace Rungs
