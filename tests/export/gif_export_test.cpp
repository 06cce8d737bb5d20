#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation_export.h"
#include "gif_reader.h"
#include "memory_sink.h"
#include "palette.h"
#include "plot_geometry.h"
#include "scene.h"

namespace wavemix {
namespace {

std::vector<std::uint8_t> Encode(const AnimationRequest& request, GifSummary* summary = nullptr) {
    MemorySink sink;
    std::string error;
    EXPECT_TRUE(WriteGifAnimation(request, sink, nullptr, error, summary)) << error;
    return {sink.Bytes().begin(), sink.Bytes().end()};
}

AnimationRequest Request(int width, int height, FunctionType type, int terms, int radius,
                         bool curve, AnimationTiming timing, bool opaque = false) {
    AnimationRequest request;
    request.width = width;
    request.height = height;
    request.settings.functionType = type;
    request.settings.termCount = terms;
    request.settings.radius = radius;
    request.settings.showCurve = curve;
    request.timing = timing;
    request.opaque = opaque;
    return request;
}

// Played as a viewer plays it, every frame shows exactly the picture of its
// angle: no colour lost to the palette, no pixel lost to the changed area.
TEST(GifExportTest, EveryPlayedFrameIsThePictureOfItsAngle) {
    const struct {
        const char* name;
        AnimationRequest request;
    } cases[] = {
        {"growing curve, 15 degree steps", Request(300, 200, 2, 5, 40, false, {{}, {}, 15, 2})},
        {"1 degree steps, worst series", Request(300, 200, 4, 16, 40, true, {0, 30, 1, 3})},
        {"one turn at the window's size", Request(kPlotWidth, kPlotHeight, 3, 6, 70, true, {})},
        {"whole opaque frames", Request(300, 200, 9, 8, 40, true, {{}, {}, 45, 7}, true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> angles = FrameAngles(c.request.timing, c.request.settings.showCurve);
        const test::PlayedGif gif = test::PlayGif(Encode(c.request));
        ASSERT_EQ(gif.error, "");
        EXPECT_EQ(gif.width, c.request.width);
        EXPECT_EQ(gif.height, c.request.height);
        EXPECT_TRUE(gif.loopsForever);
        ASSERT_EQ(gif.frames.size(), angles.size());
        for (std::size_t i = 0; i < angles.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i) + " at " + std::to_string(angles[i]) + "°");
            const test::PlayedFrame& frame = gif.frames[i];
            EXPECT_EQ(frame.delay, c.request.timing.delay);
            const bool whole = i == 0 || c.request.opaque;
            EXPECT_EQ(frame.transparent, !whole);
            if (whole) {
                EXPECT_EQ(frame.width * frame.height, c.request.width * c.request.height);
            }
            PlotSettings settings = c.request.settings;
            settings.angle = angles[i];
            const DrawingSurface want = PaintPicture(c.request.width, c.request.height, settings);
            const std::vector<std::uint32_t> wantPixels(
                want.Pixels(),
                want.Pixels() + static_cast<std::size_t>(want.Width()) * want.Height());
            int differing = 0;
            for (std::size_t p = 0; p < wantPixels.size(); ++p) {
                differing += frame.screen[p] != wantPixels[p];
            }
            EXPECT_EQ(differing, 0) << "pixels differ from the picture";
        }
    }
}

// The changed areas keep the file small: a turn of the start picture at the
// window's size stays far below what whole frames take.
TEST(GifExportTest, ChangedAreasAreSmallerThanWholeFrames) {
    const AnimationRequest partial = Request(kPlotWidth, kPlotHeight, 2, 2, 70, true, {});
    AnimationRequest whole = partial;
    whole.opaque = true;
    EXPECT_LT(Encode(partial).size() * 2, Encode(whole).size());
}

TEST(AnimationFramesTest, DefaultRangesLoopWithoutAJump) {
    const struct {
        bool curve;
        int step;
        int wantLast;
        std::size_t wantCount;
    } cases[] = {
        // The whole curve repeats after one turn; a growing one after the range.
        {true, 4, 356, 90},   {true, 1, 359, 360},  {true, 15, 345, 24},
        {false, 4, 716, 180}, {false, 1, 719, 720},
    };
    for (const auto& c : cases) {
        AnimationTiming timing;
        timing.step = c.step;
        const std::vector<int> angles = FrameAngles(timing, c.curve);
        SCOPED_TRACE(testing::Message() << "curve " << c.curve << ", step " << c.step);
        ASSERT_EQ(angles.size(), c.wantCount);
        EXPECT_EQ(angles.front(), 0);
        EXPECT_EQ(angles.back(), c.wantLast);
        EXPECT_EQ(angles.back() + c.step, c.curve ? kOneTurn : kAngleRange.maximum)
            << "the first frame follows the last one step on";
    }
}

TEST(AnimationFramesTest, GivenRangeIncludesBothEnds) {
    AnimationTiming timing;
    timing.first = 10;
    timing.last = 20;
    timing.step = 5;
    EXPECT_EQ(FrameAngles(timing, true), (std::vector<int>{10, 15, 20}));
    timing.first = 700;
    timing.last.reset();
    EXPECT_EQ(FrameAngles(timing, false).back(), 720) << "a default end stays in the range";
}

// More colours than a GIF holds: the drawing colours stay exact, the rest go
// to the most frequent others or their nearest entry.
TEST(PaletteTest, OverflowKeepsDrawingColoursExact) {
    ColorCensus census;
    std::vector<std::uint32_t> pixels;
    for (std::uint32_t grey = 0; grey < 256; ++grey) {
        // Each grey once, and the even ones twice more, so they win the room.
        const std::uint32_t pixel = 0xFF000000u | grey * 0x010101u;
        pixels.insert(pixels.end(), grey % 2 == 0 ? 3 : 1, pixel);
    }
    const std::uint32_t red = 0xFFFF0000u;
    const std::uint32_t blue = 0xFF0000FFu;
    pixels.push_back(red);
    pixels.push_back(blue);
    census.Add(pixels.data(), pixels.size());
    ASSERT_EQ(census.Colors().size(), 258u);

    const std::uint32_t exact[] = {red & 0xFFFFFFu, blue & 0xFFFFFFu, 0x0000FF00u};
    const Palette palette(census, exact, 130);
    const auto entry = [&](std::uint32_t pixel) {
        return palette.Entries()[palette.IndexOf(pixel)];
    };
    EXPECT_EQ(palette.Entries().size(), 130u);
    EXPECT_EQ(entry(red), 0xFF0000u);
    EXPECT_EQ(entry(blue), 0x0000FFu);
    EXPECT_EQ(entry(0xFF404040u), 0x404040u) << "an even grey has its own entry";
    EXPECT_EQ(entry(0xFF414141u), 0x404040u) << "an odd grey takes a neighbour";
    EXPECT_EQ(palette.MappedColors(), 258 - 130);
}

// A colour that must share an entry goes to the nearest one in all three
// channels. Each row is a near tie: the nearer entry wins by 1 in the squared
// distance, and leaving out the row's channel would pick the other one (the
// other entry is listed first, so a tie picks it too).
TEST(PaletteTest, OverflowTakesTheNearestEntryInEveryChannel) {
    struct Case {
        const char* channel;
        std::uint32_t colour;   // 0xRRGGBB
        std::uint32_t nearest;  // squared distance 9
        std::uint32_t other;    // squared distance 10, but 1 without `channel`
    };
    // Worked out by hand from the colour (100, 100, 100).
    const Case cases[] = {
        {"red", 0x646464, 0x646467, 0x676564},
        {"green", 0x646464, 0x676464, 0x656764},
        {"blue", 0x646464, 0x646764, 0x646567},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        ColorCensus census;
        const std::uint32_t pixels[] = {0xFF000000u | c.other, 0xFF000000u | c.nearest,
                                        0xFF000000u | c.colour};
        census.Add(pixels, std::size(pixels));
        const std::uint32_t exact[] = {c.other, c.nearest};
        const Palette palette(census, exact, 2);
        ASSERT_EQ(palette.Entries().size(), 2u);
        EXPECT_EQ(palette.Entries()[palette.IndexOf(0xFF000000u | c.colour)], c.nearest);
        EXPECT_EQ(palette.MappedColors(), 1);
    }
}

}  // namespace
}  // namespace wavemix
