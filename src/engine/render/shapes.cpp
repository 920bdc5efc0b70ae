/*
 * Lays pictures over rectangles and cuts the resulting meshes down. The fitting functions and
 * nine-slice code work out rectangles and add quads, while the crop functions take a finished mesh
 * and replace it with what is left after each triangle has been cut. CropToFill chooses between a
 * straight crop and a sector, and both go through AddCut.
 */
#include "engine/render/shapes.h"

#include <cmath>
#include <numbers>

#include "engine/render/cut_triangle.h"

namespace Rungs {
namespace {

Rect Centred(const Rect& area, Vec2 size) {
    return Rect::FromCorners(area.Center() - size / 2.0f, area.Center() + size / 2.0f);
}

/// Adds to `target` what `cut` leaves of each triangle of `source`.
template <class Cut>
void AddCut(Mesh& target, const Mesh& source, Cut cut) {
    // Runs on from one run to the next, because a run's end is a position in the whole index list.
    std::size_t i = 0;
    for (const Mesh::Run& run : source.runs) {
        for (; i < run.end; i += 3) {
            CutTriangle triangle(source.vertices[source.indices[i]], source.vertices[source.indices[i + 1]],
                                 source.vertices[source.indices[i + 2]]);
            cut(triangle);
            const int first = static_cast<int>(target.vertices.size());
            for (const MeshVertex& corner : triangle.Corners()) {
                const int last = target.AddVertex(corner);
                // The remainder is drawn as a fan around its first corner: five corners give the
                // triangles 0-1-2, 0-2-3 and 0-3-4. Each keeps the texture of the run it came
                // from.
                if (last >= first + 2) target.AddTriangle(first, last - 1, last, run.texture);
            }
        }
    }
}

void CropToSector(Mesh& mesh, Vec2 centre, float direction, float amount) {
    // The normal that points onward from the hand of a clock that has gone this far round.
    const auto onward = [direction](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        return Vec2(direction * std::cos(angle), -std::sin(angle));
    };
    Mesh sector;
    // Two cuts can keep half a turn at most.
    for (const float start : {0.0f, 0.5f}) {
        // With an amount of zero or less nothing is added, and the mesh ends up empty.
        if (amount <= start) break;
        AddCut(sector, mesh, [&](CutTriangle& triangle) {
            // The first pass keeps the half that the hand sweeps first, the second pass the other
            // half. For 0.75 clockwise, the first pass keeps the whole right half. In the second
            // the hand points left, so the left half is cut to its lower quarter.
            triangle.Keep(centre, {start == 0 ? direction : -direction, 0});
            if (amount < start + 0.5f) triangle.Keep(centre, -onward(amount));
        });
    }
    mesh = std::move(sector);
}

}  // namespace

// The smaller ratio decides: a square in an area of 200 by 100 becomes 100 by 100. Neither
// proportion may be zero.
Rect FitInside(const Rect& area, Vec2 proportions) {
    return Centred(area, proportions * std::min(area.width / proportions.x, area.height / proportions.y));
}

// The larger ratio decides, so the same square becomes 200 by 200 and reaches beyond the area.
Rect FitAround(const Rect& area, Vec2 proportions) {
    return Centred(area, proportions * std::max(area.width / proportions.x, area.height / proportions.y));
}

// One factor serves both axes, so that corners keep their proportions. Borders of 30 and 30 in a
// width of 40 give 0.667, and each is drawn 20 wide. An axis without borders is skipped, as it
// would divide by zero.
float BorderFit(const Edges& border, Vec2 size) {
    float fit = 1;
    for (const int axis : {0, 1}) {
        if (border.Total()[axis] > 0) fit = std::min(fit, size[axis] / border.Total()[axis]);
    }
    return fit;
}

void AddNineSlice(Mesh& mesh, const Rect& area, const AtlasRegion& picture, Vec2 pictureSize,
                  const Edges& border) {
    if (area.IsEmpty()) return;
    const float fit = BorderFit(border, area.Size());
    // The four grid lines on each axis, first in the area and then as fractions of the picture.
    // The fractions use the full border, so a shrunken corner still shows the whole corner of the
    // picture. For a picture 100 wide with borders of 20 in an area 300 wide, lines at 0, 20, 280
    // and 300 match 0, 0.2, 0.8 and 1.
    const Vec2 places[] = {area.Min(), area.Min() + border.Lower() * fit, area.Max() - border.Upper() * fit,
                           area.Max()};
    const Vec2 parts[] = {{0, 0}, border.Lower() / pictureSize, 1.0f - border.Upper() / pictureSize, {1, 1}};
    const auto cell = [](const Vec2* lines, int column, int row) {
        return Rect::FromCorners({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            mesh.AddQuad(cell(places, column, row), picture, {}, cell(parts, column, row));
    }
}

Vec2 NineSlicePlace(const Rect& area, Vec2 pictureSize, const Edges& border, Vec2 part) {
    const float fit = BorderFit(border, area.Size());
    // These lines must match those in AddNineSlice, or places drift away from the drawn picture.
    const Vec2 places[] = {area.Min(), area.Min() + border.Lower() * fit, area.Max() - border.Upper() * fit,
                           area.Max()};
    const Vec2 parts[] = {{0, 0}, border.Lower() / pictureSize, 1.0f - border.Upper() / pictureSize, {1, 1}};
    Vec2 place;
    for (const int axis : {0, 1}) {
        // Finds the cell that holds the part, then its place within that cell. With the picture
        // above, 0.1 lies halfway through the first cell and lands at 10, and 0.5 lands at 150.
        int cell = 0;
        while (cell < 2 && part[axis] > parts[cell + 1][axis]) ++cell;
        const float from = parts[cell][axis], to = parts[cell + 1][axis];
        // A missing border makes a cell of no width, which must not be divided by.
        const float along = to > from ? (part[axis] - from) / (to - from) : 0;
        place[axis] = std::lerp(places[cell][axis], places[cell + 1][axis], along);
    }
    return place;
}

void Crop(Mesh& mesh, const Rect& area) {
    Mesh cropped;
    // The mesh is replaced as a whole, so the flag has to be carried over by hand.
    cropped.snapToPixels = mesh.snapToPixels;
    if (!area.IsEmpty()) AddCut(cropped, mesh, [&](CutTriangle& triangle) { triangle.KeepInside(area); });
    mesh = std::move(cropped);
}

void CropToFill(Mesh& mesh, const Rect& area, FillMethod method, float amount) {
    if (method == FillMethod::None) return;
    // The moving edge must glide, and the picture must not jump when it becomes whole.
    mesh.snapToPixels = false;
    if (amount >= 1) return;

    const Vec2 filled = area.Size() * amount;
    switch (method) {
        case FillMethod::FromLeft:
            return Crop(mesh, {area.x, area.y, filled.x, area.height});
        case FillMethod::FromRight:
            // The far edge stays put: a quarter of an area 200 wide begins 50 before its right
            // side.
            return Crop(mesh, {area.Max().x - filled.x, area.y, filled.x, area.height});
        case FillMethod::FromBottom:
            return Crop(mesh, {area.x, area.y, area.width, filled.y});
        case FillMethod::FromTop:
            return Crop(mesh, {area.x, area.Max().y - filled.y, area.width, filled.y});
        default:
            return CropToSector(mesh, area.Center(), method == FillMethod::Clockwise ? 1 : -1, amount);
    }
}

}  // namespace Rungs
