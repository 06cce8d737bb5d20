// The repaint as the window runs it: settings read from the controls, the
// picture painted off screen, and its copy onto the plot area; on Qt's
// offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QTimer>
#include <QWindow>

#include "numeric_field.h"
#include "plot_area.h"
#include "radio_group.h"
#include "uwavemix.h"
#include "wavemix_application.h"

namespace {

// One application and one shown window for the whole run, made on first use
// and destroyed in reverse order at exit.
class ShownWindow {
  public:
    static ShownWindow& Get() {
        static ShownWindow shown;
        return shown;
    }

    Tphyf2& Window() { return window_; }
    template <typename Control>
    Control* Find(const char* name) {
        return window_.findChild<Control*>(QString::fromLatin1(name));
    }

    // The most expensive picture: the smallest radius, so the widest graph,
    // 16 terms, the full curve and a wedge of almost two turns.
    void SetWorstCase() {
        Find<wavemix::NumericField>("Rx2")->SetValue(wavemix::kAngleRange.maximum - 1);
        Find<wavemix::NumericField>("Rx3")->SetValue(wavemix::kTermCountRange.maximum);
        Find<wavemix::NumericField>("Rx4")->SetValue(wavemix::kRadiusRange.minimum);
        Find<wavemix::RadioGroup>("RG2")->SetItemIndex(1);
        Find<QCheckBox>("CB1")->setChecked(true);
    }

    int paints = 0;

  private:
    static int& PlatformFirst(int& argc) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        return argc;
    }

    ShownWindow() : application_(PlatformFirst(argc_), argv_) {
        QObject::connect(Find<wavemix::PlotArea>("PB3"), &wavemix::PlotArea::Painted,
                         [this] { ++paints; });
        window_.show();
        while (!window_.windowHandle()->isExposed()) QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    int argc_ = 1;
    char name_[14] = "wavemix_bench";
    char* argv_[2] = {name_, nullptr};
    wavemix::WavemixApplication application_;
    Tphyf2 window_;
};

void CheckOnePaintPerIteration(benchmark::State& state, int paints) {
    if (paints != state.iterations()) {
        state.SkipWithError("the plot area did not paint once per iteration");
    }
}

void BM_WindowRepaintWorst(benchmark::State& state) {
    ShownWindow& shown = ShownWindow::Get();
    shown.SetWorstCase();
    auto* plot = shown.Find<wavemix::PlotArea>("PB3");
    shown.paints = 0;
    for (auto _ : state) plot->repaint();
    CheckOnePaintPerIteration(state, shown.paints);
}
BENCHMARK(BM_WindowRepaintWorst)->Unit(benchmark::kMillisecond);

// A tick of the animation with its repaint, at the worst-case settings; the
// angle runs on from 719 and wraps.
void BM_WindowTickWorst(benchmark::State& state) {
    ShownWindow& shown = ShownWindow::Get();
    shown.SetWorstCase();
    auto* timer = shown.Find<QTimer>("Timer1");
    shown.paints = 0;
    for (auto _ : state) shown.Window().Timer1Timer(timer);
    CheckOnePaintPerIteration(state, shown.paints);
}
BENCHMARK(BM_WindowTickWorst)->Unit(benchmark::kMillisecond);

}  // namespace
