/*
 * Turns a layout file into a Layout: the ground bands of both sides, then one SegmentPlan for each
 * listed segment. A segment's own rows come first, followed by those of the groups it uses, which
 * are marked as fillers. The small readers at the top supply defaults for absent fields and fail
 * on ranges that are reversed or leave the segment.
 */
#include "tools/bake/worlds/design/Layout.h"

namespace vx::bake {
namespace {

/// A number, or a pair to draw between.
Vec2 RangeOr(const Parameters& row, std::string_view field, Vec2 absent) {
    if (!row.Has(field)) return absent;
    // A single 5 becomes the range 5 to 5, so a draw from it gives 5.
    if (!row[field].IsList()) return Vec2(row[field].Number(-1000, 1000));
    const Vec2 range = row[field].Pair();
    if (range.x > range.y) row[field].Fail("must name the lesser value first");
    return range;
}

// An absent field stays distinct from a stretch, so a segment can have no gap or tunnel at all. A
// lone number gives a stretch of no length, which IsWithin never matches because it excludes the
// upper end.
std::optional<Vec2> StretchOf(const Parameters& owner, std::string_view field) {
    if (!owner.Has(field)) return std::nullopt;
    const Vec2 stretch = RangeOr(owner, field, {});
    if (stretch.x < 0 || stretch.y > SegmentLength) owner[field].Fail("must lie between 0 and 200");
    return stretch;
}

// The names follow the order of the enum. Middle is not among them: a row gets it by naming
// neither Side nor X.
Side SideOr(const Parameters& row, Side absent) {
    return row.Has("Side") ? row["Side"].Choice<Side>({"Both", "Left", "Right"}) : absent;
}

PropRow ReadRow(const Parameters& row) {
    PropRow result{.Make = FindProp(row["Prop"].Text()),
                   .Side = SideOr(row, row.Has("X") ? Side::Both : Side::Middle),
                   .X = RangeOr(row, "X", Vec2(0)),
                   .Y = RangeOr(row, "Y", Vec2(0)),
                   .Z = StretchOf(row, "Z").value_or(Vec2(0, SegmentLength)),
                   .Size = RangeOr(row, "Size", Vec2(1)),
                   .Turn = RangeOr(row, "Turn", Vec2(0)),
                   .Every = row.NumberOr("Every", 0, 1, SegmentLength),
                   .Count = row.Has("Count") ? row["Count"].Integer(1, 500) : 1,
                   .Jitter = row.NumberOr("Jitter", 0, 0, 50),
                   .Floats = row.Is("Floats"),
                   .Clears = row.NumberOr("Clears", 0, 0, 100)};
    if (!result.Make) row["Prop"].Fail("names no prop");
    // Waits for Every, its default: a row with Every 10 and no Length gets a Length of 10.
    result.Length = row.NumberOr("Length", result.Every, 1, SegmentLength);
    for (const Parameters& paint : row.ElementsOf("Paint")) result.Paints.push_back(paint.Color());
    // One white entry keeps the list from being empty.
    if (result.Paints.empty()) result.Paints = {Vec3(1)};
    return result;
}

void AddGroup(SegmentPlan& plan, const Parameters& group) {
    for (const Parameters& row : group.Elements()) plan.Rows.emplace_back(ReadRow(row)).IsFiller = true;
}

SegmentPlan ReadSegment(const Parameters& segment, const Parameters& groups) {
    // The seed hangs on the name, so moving a segment within the file keeps its seed and renaming
    // it does not.
    SegmentPlan plan{.Seed = SeedOf(segment["Name"].Text()),
                     .Gap = StretchOf(segment, "Gap"),
                     .Tunnel = StretchOf(segment, "Tunnel")};
    for (const Parameters& row : segment.ElementsOf("Rows")) plan.Rows.push_back(ReadRow(row));
    for (const Parameters& name : segment["Use"].Elements()) AddGroup(plan, groups[name.Text()]);
    for (const Parameters& relief : segment.ElementsOf("Relief"))
        plan.Reliefs.push_back({StretchOf(relief, "Z").value_or(Vec2(0, SegmentLength)),
                                relief["Height"].Number(-60, 80), SideOr(relief, Side::Both)});
    return plan;
}

std::vector<GroundBand> ReadBands(const Parameters& list) {
    std::vector<GroundBand> bands;
    for (const Parameters& band : list.Elements())
        bands.push_back({band["X"].Number(bands.empty() ? RoadEdge : bands.back().X + 0.01f, 400),
                         band.NumberOr("Y", 0, -20, 100), band.NumberOr("Rough", 0, 0, 100), band["Color"].Color()});
    if (bands.empty()) list.Fail("must not be empty");
    return bands;
}

}  // namespace

Layout Layout::Read(const Parameters& file) {
    const Parameters ground = file["Ground"];
    // Without a Left list both sides share Bands, which is needed in either case because Right
    // reads it.
    Layout layout{.Left = ReadBands(ground[ground.Has("Left") ? "Left" : "Bands"]),
                  .Right = ReadBands(ground["Bands"]),
                  .Cliff = ground["Cliff"].Color(),
                  .Mottle = ground["Mottle"].Triple(),
                  .WaterLevel = ground["WaterLevel"].Number(-100, 0)};
    for (const Parameters& segment : file["Segments"].Elements())
        layout.Segments.push_back(ReadSegment(segment, file["Groups"]));
    file.RejectUnread();
    return layout;
}

}  // namespace vx::bake
