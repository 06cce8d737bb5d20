// Pictures painted on several threads at once, as the window paints while an
// export runs: the faces and the glyph cache are shared by all of them.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "scene.h"

namespace wavemix {
namespace {

PlotSettings SettingsFor(int thread, int picture) {
    PlotSettings settings;
    settings.functionType = (thread * 3 + picture) % kSeriesCount;
    settings.termCount = kTermCountRange.minimum + picture % 8;
    settings.angle = thread * 90 + picture * 7;
    settings.showCurve = picture % 2 == 0;
    return settings;
}

std::vector<std::uint32_t> Pixels(const DrawingSurface& surface) {
    return {surface.Pixels(),
            surface.Pixels() + static_cast<std::size_t>(surface.Width()) * surface.Height()};
}

// Each ctest entry is a process of its own, so the threads start with no face
// loaded and no glyph cached: they race to fill the caches.
TEST(ConcurrentPaintTest, ThreadsPaintThePicturesOfOneThread) {
    constexpr int kThreads = 4;
    constexpr int kPictures = 6;
    std::vector<std::vector<std::vector<std::uint32_t>>> painted(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &painted] {
            for (int p = 0; p < kPictures; ++p) {
                painted[t].push_back(Pixels(PaintPicture(400, 300, SettingsFor(t, p))));
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) {
        for (int p = 0; p < kPictures; ++p) {
            EXPECT_EQ(painted[t][p], Pixels(PaintPicture(400, 300, SettingsFor(t, p))))
                << "thread " << t << ", picture " << p;
        }
    }
}

}  // namespace
}  // namespace wavemix
