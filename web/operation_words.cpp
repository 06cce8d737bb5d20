/*
 * Walks a recording in order and appends a run of words for each operation that draws.
 * OperationWords writes the header, then hands each such operation, with the state recorded beside
 * it, to one Writer that appends to the same vector. The runs carry no length of their own: a
 * reader finds the next one from the kind and, for polygons and texts, the count inside. The order
 * of the Put calls is therefore the format itself.
 */
#include "operation_words.h"

#include <string_view>

#include "utf8_decode.h"

namespace wavemix {
namespace {

// Holds references only, so the vector and the font callback must outlive it.
class Writer {
  public:
    Writer(std::vector<std::int32_t>& words, const FontNumber& fontNumber)
        : words_(words), fontNumber_(fontNumber) {}

    void operator()(const op::LineTo& o, const DrawingState& s) {
        Put(WordKind::kLine);
        Put(static_cast<std::int32_t>(s.pen));
        Put(o.from);
        Put(o.to);
    }
    void operator()(const op::Ellipse& o, const DrawingState& s) {
        Put(WordKind::kEllipse);
        Put(static_cast<std::int32_t>(s.pen));
        Put(Brush(s));
        Put(o.corner1);
        Put(o.corner2);
    }
    void operator()(const op::Pie& o, const DrawingState& s) {
        Put(WordKind::kPie);
        Put(static_cast<std::int32_t>(s.pen));
        Put(Brush(s));
        for (const Point& p : {o.corner1, o.corner2, o.start, o.end}) Put(p);
    }
    void operator()(const op::Polygon& o, const DrawingState& s) {
        Put(WordKind::kPolygon);
        Put(static_cast<std::int32_t>(s.pen));
        Put(Brush(s));
        // The count comes before the points because it sets the run's length: three points make 4
        // + 6 = 10 words.
        Put(static_cast<std::int32_t>(o.points.size()));
        for (const Point& p : o.points) Put(p);
    }
    void operator()(const op::TextOut& o, const DrawingState& s) {
        const TextLayout& layout = o.layout;
        const int font = layout.face ? fontNumber_(*layout.face) : -1;
        Put(WordKind::kText);
        Put(Brush(s));
        Put(o.cell);
        Put(static_cast<std::int32_t>(layout.width));
        Put(layout.metrics.ascent);
        Put(layout.metrics.descent);
        Put(s.emPixels);
        Put(font);
        // The zero count completes the ten-word head, so the next operation still starts where a
        // reader expects it.
        if (font < 0) {
            Put(0);
            return;
        }
        Put(static_cast<std::int32_t>(layout.glyphs.size()));
        // The layout has one glyph per code point of the text, in order.
        const std::string_view text = o.text;
        std::size_t offset = 0;
        // The pen is written before the advance is added: from x 10 with advances 7 and 6, the
        // glyphs get 10 and 17.
        long long pen = o.cell.x;
        for (const GlyphImage* glyph : layout.glyphs) {
            Put(static_cast<std::int32_t>(pen));
            Put(static_cast<std::int32_t>(NextCodePoint(text, offset)));
            pen += glyph->advance;
        }
    }

  private:
    static std::int32_t Brush(const DrawingState& s) {
        // Colours fill only the low 24 bits, so -1 cannot be mistaken for one.
        return s.brushStyle == BrushStyle::bsSolid ? static_cast<std::int32_t>(s.brush) : -1;
    }
    void Put(WordKind kind) { words_.push_back(static_cast<std::int32_t>(kind)); }
    void Put(std::int32_t word) { words_.push_back(word); }
    void Put(Point p) {
        words_.push_back(p.x);
        words_.push_back(p.y);
    }

    std::vector<std::int32_t>& words_;
    const FontNumber& fontNumber_;
};

}  // namespace

std::vector<std::int32_t> OperationWords(const Recording& recording, const FontNumber& fontNumber) {
    // Braces make these the first two elements; parentheses would give a count and a fill value.
    std::vector<std::int32_t> words{recording.Width(), recording.Height()};
    Writer writer(words, fontNumber);
    for (const RecordedOperation& recorded : recording.Operations()) {
        const DrawingState& state = recorded.state;
        // Each operation brings its own state, so skipped setters need no replaying.
        std::visit(Overloaded{
                       StateOnly{},
                       [&](const op::LineTo& o) { writer(o, state); },
                       [&](const op::Ellipse& o) { writer(o, state); },
                       [&](const op::Pie& o) { writer(o, state); },
                       [&](const op::Polygon& o) { writer(o, state); },
                       [&](const op::TextOut& o) { writer(o, state); },
                       // The vector devices draw no picture's pixels.
                       [](const op::Draw&) {},
                   },
                   recorded.operation);
    }
    return words;
}

}  // namespace wavemix
