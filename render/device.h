// What a painter draws on: pixels, a recording, vectors. A device sees every
// operation in call order with the state it draws with (for a setter: the
// state it leaves) and keeps no state of its own between them.
#pragma once

#include <string>

#include "colors.h"
#include "operations.h"

namespace wavemix {

// Text is drawn in clWindowText on a background of the brush colour when the
// brush is solid.
struct DrawingState {
    Color pen = clBlack;
    BrushStyle brushStyle = BrushStyle::bsSolid;
    Color brush = clWhite;
    std::string fontName;  // empty: the default face
    int emPixels = 0;
};

// The operations that only change what later ones are drawn with: a device
// sees their effect in the state it is handed and draws nothing for them.
// Devices visit the operations with these and a handler for every other kind,
// with no catch-all, so that a new kind does not compile until each device
// has decided what to do with it.
struct StateOnly {
    void operator()(const op::SetPenColor&) const {}
    void operator()(const op::SetBrushColor&) const {}
    void operator()(const op::SetBrushStyle&) const {}
    void operator()(const op::SetFontName&) const {}
    void operator()(const op::SetFontSize&) const {}
    void operator()(const op::MoveTo&) const {}
};

class Device {
  public:
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void Apply(const Operation& operation, const DrawingState& state) = 0;

  protected:
    ~Device() = default;
};

}  // namespace wavemix
