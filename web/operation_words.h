// The painter's operations as a flat list of 32-bit words, which the page's
// canvas device reads and draws as the cairo device draws them. Each
// operation carries the state it is drawn with; setters and moves, which draw
// nothing, are left out, and so are pictures' pixels, which the vector
// devices do not draw either.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "glyph_source.h"
#include "recording.h"

namespace wavemix {

// The words, after a header of the picture's width and height, one
// operation after the other: its kind, then its numbers. Colours are
// 0xBBGGRR; a brush is its colour, or -1 where it is clear. Points are x, y.
//   kLine     pen, from, to
//   kEllipse  pen, brush, corner1, corner2
//   kPie      pen, brush, corner1, corner2, start, end
//   kPolygon  pen, brush, n, n points
//   kText     brush, cell, width, ascent, descent, em pixels, font, n,
//             n × (pen x on the baseline, code point)
enum class WordKind : std::int32_t { kLine = 1, kEllipse, kPie, kPolygon, kText };

// The number the page names a text's font file by, or -1 for one it cannot
// draw with. Such a text, like one without a face, keeps its place with font
// -1 and no glyphs: the cairo device draws nothing for it, but it ends the
// polyline before it all the same.
using FontNumber = std::function<int(const FontFile&)>;

std::vector<std::int32_t> OperationWords(const Recording& recording, const FontNumber& fontNumber);

}  // namespace wavemix
