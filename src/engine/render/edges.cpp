/*
 * Stores edges in the form of a four-part vector; Save and Load must agree on the order left, top,
 * right, bottom.
 */
#include "engine/render/edges.h"

#include "engine/stored/fields.h"

namespace Rungs {

Stored StoredForm<Edges>::Save(Edges& edges) {
    Vec4 sides(edges.left, edges.top, edges.right, edges.bottom);
    return StoredForm<Vec4>::Save(sides);
}

void StoredForm<Edges>::Load(const Stored& stored, Edges& edges, LoadContext& context) {
    Vec4 sides(0);
    StoredForm<Vec4>::Load(stored, sides, context);
    edges = {sides[0], sides[1], sides[2], sides[3]};
}

}  // namespace Rungs
