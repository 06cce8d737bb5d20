// Ellipses and sectors, one row at a time.
#include <cstdint>
#include <cstdlib>

#include "ellipse_reach.h"
#include "extended.h"
#include "raster.h"
#include "raster_internal.h"

namespace wavemix {
namespace {

using raster_detail::CeilDiv;
using raster_detail::ClampToFar;
using raster_detail::EllipseReach;
using raster_detail::FillSpan;
using raster_detail::FloorDiv;
using raster_detail::kEmptySpan;
using raster_detail::kFar;
using raster_detail::Span;
using raster_detail::Wide;

// The pixels of the ellipse inscribed in a box of w by h pixels (both at
// least 1). Positions relative to the centre are taken doubled so that they
// stay integers for even sizes: u = 2x - (2 left + w - 1), and v likewise.
// A pixel belongs to the ellipse when its centre lies in the ellipse through
// the outer edges of the box, u² h² + v² w² <= w² h², and also when it lies
// in the middle row or column (two of them for an even size), so that even
// the thinnest ellipse reaches all four sides of its box.
class EllipseRows {
  public:
    EllipseRows(int left, int top, int right, int bottom)
        : left_(left),
          top_(top),
          width_(static_cast<long long>(right) - left),
          height_(static_cast<long long>(bottom) - top) {}

    bool Empty() const { return width_ <= 0 || height_ <= 0; }
    long long Top() const { return top_; }
    long long Bottom() const { return top_ + height_; }  // exclusive

    // Twice the centre, in the pixel coordinates of the box.
    long long DoubledCentreX() const { return 2 * left_ + width_ - 1; }
    long long DoubledCentreY() const { return 2 * top_ + height_ - 1; }
    long long Left() const { return left_; }
    long long Right() const { return left_ + width_ - 1; }  // inclusive
    long long Width() const { return width_; }
    long long Height() const { return height_; }

    // The ellipse's columns in row y: one run, symmetric about the centre.
    Span Row(long long y) const {
        if (y < top_ || y >= top_ + height_) return kEmptySpan;
        const long long v = std::llabs(2 * (y - top_) + 1 - height_);
        long long u = width_ - 1;  // the middle rows span the whole box
        if (v > 1) {
            u = std::min(EllipseReach(width_, height_, v), width_ - 1);
            // u has the parity of w - 1; the middle column(s) always belong.
            if ((u - (width_ - 1)) % 2 != 0) --u;
            u = std::max(u, (width_ - 1) % 2);
        }
        return {left_ + (width_ - 1 - u) / 2, left_ + (width_ - 1 + u) / 2};
    }

  private:
    long long left_;
    long long top_;
    long long width_;
    long long height_;
};

// The part of `row` that no outline takes: inside its own ends and inside
// the rows above and below, so the outline is closed and one pixel thin.
Span InnerPart(Span above, Span row, Span below) {
    if (above.Empty() || below.Empty()) return kEmptySpan;
    return Intersect(Intersect(above, below), {row.first + 1, row.last - 1});
}

// Up to two runs of a row; the sector of a pie is one or two per row.
struct Runs {
    Span span[2];
    int count;
};

// Calls draw(span) for the outline and the inner part of each visible row of
// the ellipse: the outline first, then the inner span (possibly empty).
template <typename DrawRow>
void ForEachVisibleRow(PixelView target, const EllipseRows& ellipse, DrawRow drawRow) {
    const long long firstRow = std::max<long long>(ellipse.Top(), 0);
    const long long lastRow = std::min<long long>(ellipse.Bottom(), target.height) - 1;
    if (firstRow > lastRow || target.width <= 0) return;
    Span above = ellipse.Row(firstRow - 1);
    Span row = ellipse.Row(firstRow);
    for (long long y = firstRow; y <= lastRow; ++y) {
        const Span below = ellipse.Row(y + 1);
        drawRow(y, row, InnerPart(above, row, below));
        above = row;
        row = below;
    }
}

// Fills `span` minus `hole` (an inner part of it) in row y, clipped to `clip`.
void FillOutline(PixelView target, long long y, Span span, Span hole, Span clip,
                 std::uint32_t pixel) {
    if (hole.Empty()) {
        FillSpan(target, y, Intersect(span, clip), pixel);
        return;
    }
    FillSpan(target, y, Intersect({span.first, hole.first - 1}, clip), pixel);
    FillSpan(target, y, Intersect({hole.last + 1, span.last}, clip), pixel);
}

// A direction from the centre in doubled pixel units, screen orientation
// (y downward).
struct Direction {
    Wide x;
    Wide y;
};

// Positive when b lies counter-clockwise from a as seen on the screen.
Wide CounterClockwise(Direction a, Direction b) {
    return a.y * b.x - a.x * b.y;
}

// The columns x of row y (doubled offset py) where a x >= b, as one run.
Span HalfRow(Wide a, Wide b) {
    if (a > 0) return {ClampToFar(CeilDiv(b, a)), kFar};
    if (a < 0) return {-kFar, ClampToFar(FloorDiv(b, a))};
    return b <= 0 ? Span{-kFar, kFar} : kEmptySpan;
}

// The sector from the start ray counter-clockwise on screen to the end ray,
// as runs of columns per row. Pixels on either ray belong to it.
class Sector {
  public:
    Sector(const EllipseRows& ellipse, Point start, Point end)
        : centreX_(ellipse.DoubledCentreX()),
          centreY_(ellipse.DoubledCentreY()),
          start_(DirectionTo(start)),
          end_(DirectionTo(end)) {
        const Wide turn = CounterClockwise(start_, end_);
        const Wide dot = start_.x * end_.x + start_.y * end_.y;
        whole_ = turn == 0 && dot > 0;
        // Up to a half turn the sector is the intersection of two half-planes,
        // beyond it their union.
        convex_ = turn > 0 || (turn == 0 && dot < 0);
    }

    Direction Start() const { return start_; }
    Direction End() const { return end_; }

    Runs Row(long long y) const {
        if (whole_) return {{{-kFar, kFar}, kEmptySpan}, 1};
        const Wide py = Wide{2} * y - centreY_;
        // Counter-clockwise from the start ray: s.y (2x - cx) - s.x py >= 0.
        const Span afterStart = HalfRow(Wide{2} * start_.y, start_.x * py + start_.y * centreX_);
        // Clockwise from the end ray: e.x py - e.y (2x - cx) >= 0.
        const Span beforeEnd = HalfRow(Wide{-2} * end_.y, -(end_.x * py + end_.y * centreX_));
        if (convex_) return {{Intersect(afterStart, beforeEnd), kEmptySpan}, 1};
        return {{afterStart, beforeEnd}, 2};
    }

  private:
    // A ray through the centre itself has no direction; it is taken as +x.
    Direction DirectionTo(Point p) const {
        const Direction d{Wide{2} * p.x - centreX_, Wide{2} * p.y - centreY_};
        if (d.x == 0 && d.y == 0) return {1, 0};
        return d;
    }

    long long centreX_;
    long long centreY_;
    Direction start_;
    Direction end_;
    bool whole_ = false;
    bool convex_ = false;
};

// The radius along `direction`: from the centre pixel (an even size has two
// middle pixels; the one toward the ray) to the pixel nearest to where the
// ray meets the ellipse through the outermost pixel centres, end included.
// Where that pixel falls just outside the ellipse, the end moves toward the
// centre in each coordinate instead.
void DrawRadius(PixelView target, const EllipseRows& ellipse, Direction direction,
                std::uint32_t pixel) {
    const long long cx = ellipse.DoubledCentreX();
    const long long cy = ellipse.DoubledCentreY();
    const Point centre{static_cast<int>(FloorDiv(cx + (direction.x > 0 ? 1 : 0), 2)),
                       static_cast<int>(FloorDiv(cy + (direction.y > 0 ? 1 : 0), 2))};
    // Doubled semi-axes through the outermost pixel centres.
    const Extended ax = Extended(ellipse.Width() - 1);
    const Extended ay = Extended(ellipse.Height() - 1);
    const Extended dx = Extended(static_cast<long long>(direction.x));
    const Extended dy = Extended(static_cast<long long>(direction.y));
    Extended reach = 0;  // a flat ellipse meets an oblique ray at its centre
    if ((ax > 0 || dx == 0) && (ay > 0 || dy == 0)) {
        const Extended qx = ax > 0 ? dx / ax : Extended(0);
        const Extended qy = ay > 0 ? dy / ay : Extended(0);
        reach = Extended(1) / Sqrt(qx * qx + qy * qy);
    }
    const Extended meetX = (Extended(cx) + reach * dx) / Extended(2);
    const Extended meetY = (Extended(cy) + reach * dy) / Extended(2);
    long long endX = RoundHalfAwayFromZero(meetX);
    long long endY = RoundHalfAwayFromZero(meetY);
    const Span row = ellipse.Row(endY);
    if (endX < row.first || endX > row.last) {
        endX = dx > 0   ? NearestInteger(Floor(meetX))
               : dx < 0 ? NearestInteger(Ceil(meetX))
                        : centre.x;
        endY = dy > 0   ? NearestInteger(Floor(meetY))
               : dy < 0 ? NearestInteger(Ceil(meetY))
                        : centre.y;
    }
    const Point end{static_cast<int>(std::clamp(endX, ellipse.Left(), ellipse.Right())),
                    static_cast<int>(std::clamp(endY, ellipse.Top(), ellipse.Bottom() - 1))};
    RasterLine(target, centre, end, pixel);
    raster_detail::SetPixel(target, end.x, end.y, pixel);
}

}  // namespace

void RasterEllipse(PixelView target, int left, int top, int right, int bottom,
                   std::uint32_t outline, Fill fill) {
    const EllipseRows ellipse(left, top, right, bottom);
    if (ellipse.Empty()) return;
    const Span everywhere{-kFar, kFar};
    ForEachVisibleRow(target, ellipse, [&](long long y, Span row, Span inner) {
        if (fill.enabled) FillSpan(target, y, inner, fill.pixel);
        FillOutline(target, y, row, inner, everywhere, outline);
    });
}

void RasterPie(PixelView target, int left, int top, int right, int bottom, Point start, Point end,
               std::uint32_t outline, Fill fill) {
    const EllipseRows ellipse(left, top, right, bottom);
    if (ellipse.Empty()) return;
    const Sector sector(ellipse, start, end);
    ForEachVisibleRow(target, ellipse, [&](long long y, Span row, Span inner) {
        const Runs runs = sector.Row(y);
        for (int i = 0; i < runs.count; ++i) {
            if (fill.enabled) FillSpan(target, y, Intersect(inner, runs.span[i]), fill.pixel);
            FillOutline(target, y, row, inner, runs.span[i], outline);
        }
    });
    DrawRadius(target, ellipse, sector.Start(), outline);
    DrawRadius(target, ellipse, sector.End(), outline);
}

}  // namespace wavemix
