/*
 * Draws a percentage bar over itself on standard error, redrawing only when the whole percentage
 * changes.
 */
#include "progress_bar.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace wavemix {
namespace {

constexpr int kBarWidth = 40;

}  // namespace

ProgressBar::ProgressBar() : enabled_(isatty(STDERR_FILENO) == 1) {}

ProgressBar::~ProgressBar() {
    if (shownPercent_ >= 0) std::fputc('\n', stderr);
}

bool ProgressBar::Show(int done, int total) {
    if (!enabled_ || total <= 0) return true;
    // Widened to long long so that the product cannot overflow; 1 of 3 gives 33 percent, and 13 of
    // 40 marks below.
    const int percent = static_cast<int>(100LL * done / total);
    if (percent == shownPercent_) return true;
    shownPercent_ = percent;
    const int filled = percent * kBarWidth / 100;
    const std::string bar = std::string(filled, '#') + std::string(kBarWidth - filled, ' ');
    std::fprintf(stderr, "\r[%s] %3d%%", bar.c_str(), percent);
    std::fflush(stderr);
    return true;
}

}  // namespace wavemix
