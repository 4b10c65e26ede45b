/*
 * Cuts the part of a mesh that lies within a convex outline and adds it again as new geometry.
 * `Apply` passes each seen, matching triangle to a `Cutter`, which splits it into an inside piece
 * and offcuts. A recess replaces the triangle by offcuts, walls and, unless hollow, a sunken
 * floor; otherwise the triangle stays and the piece is laid over it. New triangles gather in
 * meshes of their own until the pass over the target has ended.
 */
#include "tools/bake/mesh/Stamp.h"

namespace vx::bake {
namespace {

using Piece = std::vector<Vertex>;

constexpr float ShadeAtLip = 0.7f;
constexpr float ShadeAtFloor = 0.08f;
constexpr float ShadeUnderBrow = 0.25f;

/// Clips triangles against the edges of one convex outline.
class Cutter {
public:
    Cutter(const Outline& shape, const View& view) : outline(Anticlockwise(shape)), view(view) {
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vec2 edge = normalize(outline[(i + 1) % outline.size()] - outline[i]);
            // A quarter turn anticlockwise points inwards only because the outline runs
            // anticlockwise: the edge (1, 0) gives (0, 1).
            inward.emplace_back(-edge.y, edge.x);
            bottom = std::min(bottom, outline[i].y);
            top = std::max(top, outline[i].y);
        }
    }

    /// The part inside the outline; what is cut away goes to `offcuts`.
    Piece Clip(const Triangle& triangle, std::vector<Piece>& offcuts) const {
        if (Misses(triangle)) return {};
        Piece inside(triangle.Corners.begin(), triangle.Corners.end());
        // Each edge cuts only what the earlier ones left, so the offcuts do not overlap, and with
        // the piece inside they cover the triangle.
        for (size_t edge = 0; edge < outline.size() && inside.size() > 2; ++edge)
            inside = Split(inside, edge, offcuts.emplace_back());
        return inside;
    }

    /// Walls under those sides of a piece that lie on the outline.
    void AddWalls(const Piece& piece, float depth, const Finish& finish, Mesh& mesh) const {
        for (size_t i = 0; i < piece.size(); ++i) {
            Vertex from = piece[i];
            Vertex to = piece[(i + 1) % piece.size()];
            const std::optional<size_t> edge = EdgeThrough(from, to);
            if (!edge) continue;
            // Walls face the middle of the recess, so the inward direction is carried from the
            // view's plane into the mesh's space.
            from.Normal = to.Normal = view.Right * inward[*edge].x + view.Up * inward[*edge].y;
            from.Shade = to.Shade = ShadeAtLip;
            mesh.AddFan({from, to, Sunk(to, depth), Sunk(from, depth)}, finish);
        }
    }

    /// 0 at the outline's lowest point, 1 at its highest.
    float Height(const Vertex& vertex) const { return (view.Project(vertex).y - bottom) / (top - bottom); }

private:
    float Inside(size_t edge, const Vertex& vertex) const {
        return dot(inward[edge], view.Project(vertex) - outline[edge]);
    }

    bool Misses(const Triangle& triangle) const {
        for (size_t edge = 0; edge < outline.size(); ++edge)
            if (std::ranges::all_of(triangle.Corners, [&](const Vertex& corner) { return Inside(edge, corner) < 0; }))
                return true;
        return false;
    }

    Piece Split(const Piece& piece, size_t edge, Piece& outside) const {
        Piece inside;
        for (size_t i = 0; i < piece.size(); ++i) {
            const Vertex& next = piece[(i + 1) % piece.size()];
            const float here = Inside(edge, piece[i]);
            const float there = Inside(edge, next);
            (here >= 0 ? inside : outside).push_back(piece[i]);
            if ((here >= 0) == (there >= 0)) continue;
            // The signs differ here, so the divisor is not 0: distances of 3 and -1 cut at 3/4 of
            // the way. Both sides get the same corner, so that no crack opens between them.
            inside.push_back(Mix(piece[i], next, here / (here - there)));
            outside.push_back(inside.back());
        }
        return inside;
    }

    std::optional<size_t> EdgeThrough(const Vertex& a, const Vertex& b) const {
        // Corners made by a cut are off the edge by rounding, so a test for exactly 0 would lose
        // walls.
        constexpr float OnEdge = 1e-5f;
        for (size_t edge = 0; edge < outline.size(); ++edge)
            if (std::abs(Inside(edge, a)) < OnEdge && std::abs(Inside(edge, b)) < OnEdge) return edge;
        return std::nullopt;
    }

    Vertex Sunk(Vertex vertex, float depth) const {
        // Goes along `Out`, as the floor does in `Apply`, so that the foot of the wall meets it.
        vertex.Position -= view.Out * depth;
        vertex.Shade = ShadeAtFloor;
        return vertex;
    }

    Outline outline;
    // Only referred to, so the view must outlive the cutter.
    const View& view;
    std::vector<Vec2> inward;
    float bottom = INFINITY;
    float top = -INFINITY;
};

/// Parts are joined only where no corner's normal turns further than this, as a cosine, from the whole's.
constexpr float JoinCosine = 0.996f;

struct Part {
    Piece Corners;
    Vec3 Normal;
    /// As the view sees it.
    float Area;
    /// The least cosine between a corner's normal and `Normal`.
    float Spread;
};

float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

/// The corners of the convex hull as the view sees them, anticlockwise, without those that lie on a straight edge.
Piece Hull(const Piece& corners, const View& view) {
    std::vector<std::pair<Vec2, const Vertex*>> points;
    for (const Vertex& corner : corners) points.emplace_back(view.Project(corner), &corner);
    std::ranges::sort(points, [](const auto& a, const auto& b) {
        return a.first.x < b.first.x || (a.first.x == b.first.x && a.first.y < b.first.y);
    });
    constexpr float Straight = 1e-7f;
    std::vector<std::pair<Vec2, const Vertex*>> hull;
    // The first pass builds the lower side from left to right, the second the upper side on the
    // way back. Each drops its last point, with which the other begins, and `start` keeps the
    // second from eating into the first.
    for (int pass = 0; pass < 2; ++pass) {
        const size_t start = hull.size();
        for (const auto& point : points) {
            while (hull.size() >= start + 2 &&
                   Cross(hull[hull.size() - 2].first, hull.back().first, point.first) <= Straight)
                hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    Piece piece;
    for (const auto& [point, vertex] : hull) piece.push_back(*vertex);
    return piece;
}

float AreaSeen(const Piece& piece, const View& view) {
    float area = 0;
    for (size_t i = 2; i < piece.size(); ++i)
        area += Cross(view.Project(piece[0]), view.Project(piece[i - 1]), view.Project(piece[i])) / 2;
    return std::abs(area);
}

Part MakePart(Piece corners, const View& view) {
    Vec3 normal(0);
    for (const Vertex& corner : corners) normal += normalize(corner.Normal);
    normal = normalize(normal);
    float spread = 1;
    for (const Vertex& corner : corners) spread = std::min(spread, dot(normalize(corner.Normal), normal));
    const float area = AreaSeen(corners, view);
    return {std::move(corners), normal, area, spread};
}

/// Joins parts two at a time for as long as some pair makes a convex whole: one whose hull has no more area than they.
std::vector<Part> JoinParts(std::vector<Part> parts, const View& view) {
    // Starts over after each join, as the grown part may now fit one that was refused before. Each
    // join leaves one part fewer, so this ends.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < parts.size() && !joined; ++i)
            for (size_t j = i + 1; j < parts.size() && !joined; ++j) {
                Piece both = parts[i].Corners;
                both.insert(both.end(), parts[j].Corners.begin(), parts[j].Corners.end());
                // Tested on all corners of both, since the hull may drop the one that turns
                // furthest.
                if (MakePart(both, view).Spread < JoinCosine) continue;
                Part whole = MakePart(Hull(both, view), view);
                const float sum = parts[i].Area + parts[j].Area;
                // Two unit squares side by side have a hull of 2, the same as their sum, and are
                // joined; touching only at a corner, their hull is 3 and they stay apart. The
                // slack is for rounding.
                if (whole.Corners.size() < 3 || whole.Area > sum * 1.001f + 1e-7f) continue;
                parts[i] = std::move(whole);
                parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
            }
    }
    return parts;
}

std::optional<Vec3> Middle(const Mesh& mesh) {
    Vec3 sum(0);
    float area = 0;
    for (const Triangle& triangle : mesh.Triangles) {
        sum += triangle.Centre() * triangle.Area();
        area += triangle.Area();
    }
    return area > 0 ? std::optional(sum / area) : std::nullopt;
}

}  // namespace

std::optional<Vec3> Stamp::Apply(Mesh& mesh, const View& view) const {
    const Cutter cutter(Outline, view);
    const bool recess = Depth > 0;
    Mesh surround;
    Mesh stamped;
    std::vector<Part> parts;
    std::erase_if(mesh.Triangles, [&](const Triangle& triangle) {
        // The default `Onto` is checked by itself, since an untagged triangle would fail the mask
        // test.
        if ((Onto != ~0u && (triangle.Tags & Onto) == 0) || !view.Sees(triangle)) return false;
        std::vector<Piece> offcuts;
        Piece piece = cutter.Clip(triangle, offcuts);
        if (piece.size() < 3) return false;
        if (recess) {
            for (const Piece& offcut : offcuts) surround.AddFan(offcut, triangle.Finish, triangle.Tags);
            cutter.AddWalls(piece, Depth, Hollow ? Finish : triangle.Finish, surround);
        }
        for (Vertex& vertex : piece) {
            // A recess sinks straight in, while a raised piece follows each corner's own normal
            // round a curve: a depth of -0.003 lifts it by 3 mm.
            vertex.Position -= (recess ? view.Out : normalize(vertex.Normal)) * Depth;
            // The floor darkens towards the outline's top: 1 at the lowest point, 0.625 halfway,
            // 0.25 at the highest. A finish that glows is not dimmed.
            if (recess && Finish.Glow == 0) vertex.Shade = mix(1.f, ShadeUnderBrow, cutter.Height(vertex));
        }
        if (Join && !recess)
            parts.push_back(MakePart(std::move(piece), view));
        else
            stamped.AddFan(piece, Finish, Tags);
        return recess;
    });
    for (const Part& part : JoinParts(std::move(parts), view)) stamped.AddFan(part.Corners, Finish, Tags);
    mesh.Append(surround);
    // A hollow recess drops its floor, but the floor's middle is still returned.
    if (!Hollow) mesh.Append(stamped);
    return Middle(stamped);
}

}  // namespace vx::bake
