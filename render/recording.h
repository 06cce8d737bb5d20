// The recording device: every operation of a painting as a typed value with
// the state it was drawn with, and the text trace printed from it.
#pragma once

#include <string>
#include <vector>

#include "device.h"

namespace wavemix {

struct RecordedOperation {
    Operation operation;
    DrawingState state;
};

class Recording : public Device {
  public:
    Recording(int width, int height) : width_(width), height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Apply(const Operation& operation, const DrawingState& state) override {
        operations_.push_back({operation, state});
    }

    // In call order. A text's glyphs belong to the painter's glyph source.
    const std::vector<RecordedOperation>& Operations() const { return operations_; }

    // Each operation again, in order, onto another device.
    void Replay(Device& device) const;

  private:
    int width_;
    int height_;
    std::vector<RecordedOperation> operations_;
};

// One line of text per operation, in call order, for tests and the render tool.
using OperationTrace = std::vector<std::string>;

// "SetPenColor 0xFF0000", "LineTo 300 282", "TextOut 305 288 x", ...: the
// operation as called, colours as 0xBBGGRR.
std::string TraceLine(const Operation& operation);
OperationTrace TraceOf(const Recording& recording);

}  // namespace wavemix
