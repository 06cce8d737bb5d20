// A progress bar on standard error for long work, drawn only when standard
// error is a terminal: a log or a pipe gets nothing of it.
#pragma once

namespace wavemix {

class ProgressBar {
  public:
    ProgressBar();
    // Ends the bar's line, so that what follows starts on a line of its own.
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // Redraws the bar when the percentage has changed. Always true: the work
    // goes on.
    bool Show(int done, int total);

  private:
    bool enabled_;
    int shownPercent_ = -1;
};

}  // namespace wavemix
