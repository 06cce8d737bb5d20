// The picture and the convergence worksheet as SVG or PDF, drawn by cairo
// from the scene painter's operations and written to any sink.
#pragma once

#include <string>
#include <vector>

#include "byte_sink.h"
#include "plot_geometry.h"

namespace wavemix {

enum class VectorFormat { kSvg, kPdf };

// The worksheet's titles in the reader's language, with %1, %2 and %3 filled
// in. The panels' labels "n = 2" ... are formulas, the same in every language.
struct SheetTitles {
    std::string page;      // %1: the series' number, %2: its caption
    std::string subtitle;  // %1, %2: the fewest and most terms, %3: the angle in degrees
};

// The worksheet: one A4 landscape page per series, with the partial sums of
// n = 2 ... 16 terms as small multiples, each the whole curve at `angle`.
struct SheetRequest {
    std::vector<FunctionType> series;  // one page each, in this order
    SheetTitles titles = {};  // none: pages without titles
    double angle = kAngleRange.start;
    int radius = kSheetRadius;
    int width = kSheetPictureWidth;  // each panel's picture in pixels
    int height = kSheetPictureHeight;
};

// Each writes the whole file to `sink` and returns true, or returns false
// with `error` set (empty when the sink refused the bytes).

// One page of width x height pixels at 96 pixels per inch.
bool WriteVectorPicture(const PlotSettings& settings, int width, int height, VectorFormat format,
                        ByteSink& sink, std::string& error);

// Every series must be one of kSeries; an SVG holds one page, so it takes
// exactly one series.
bool WriteSheet(const SheetRequest& request, VectorFormat format, ByteSink& sink,
                std::string& error);

}  // namespace wavemix
