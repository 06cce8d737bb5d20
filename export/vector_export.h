// The picture and the convergence worksheet as SVG or PDF, drawn by cairo
// from the scene painter's operations and written to any sink.
#pragma once

#include <string>
#include <vector>

#include "byte_sink.h"
#include "plot_settings.h"

namespace wavemix {

class CairoFonts;

enum class VectorFormat { kSvg, kPdf };

// The worksheet's texts in the reader's language, with %1, %2 and %3 filled
// in; an empty one is left out.
struct SheetTitles {
    std::string page;      // %1: the series' number, %2: its caption
    std::string subtitle;  // %1, %2: the fewest and most terms, %3: the angle in degrees
    std::string panel;     // %1: the panel's number of terms
    std::string limit;     // under a series that converges: what its grey curve is
    std::string noLimit;   // under one that does not: that it has no limit
    std::string decimalSeparator = ",";  // in value labels such as 0,5; German by default
};

// The worksheet: one A4 landscape page per series with the partial sums of
// n = 2 ... 16 terms side by side, each the whole curve, on one scale per
// page, with the series' limit where it has one and the angle marked.
struct SheetRequest {
    std::vector<FunctionType> series;  // one page each, in this order
    SheetTitles titles = {};
    double angle = kAngleRange.start;
};

// Each writes the whole file to `sink` and returns true, or returns false
// with `error` set (empty when the sink refused the bytes). Text is laid out
// and drawn by `fonts`; without them, by the FreeType glyph source's.

// One page of width x height pixels at 96 pixels per inch.
bool WriteVectorPicture(const PlotSettings& settings, int width, int height, VectorFormat format,
                        ByteSink& sink, std::string& error);
bool WriteVectorPicture(const PlotSettings& settings, int width, int height, VectorFormat format,
                        ByteSink& sink, std::string& error, CairoFonts& fonts);

// Every series must be one of kSeries; an SVG holds one page, so it takes
// exactly one series.
bool WriteSheet(const SheetRequest& request, VectorFormat format, ByteSink& sink,
                std::string& error);
bool WriteSheet(const SheetRequest& request, VectorFormat format, ByteSink& sink,
                std::string& error, CairoFonts& fonts);

}  // namespace wavemix
