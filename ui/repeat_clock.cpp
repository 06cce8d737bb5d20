/*
 * Keeps at most one pending callback and runs it from the Qt event loop. NowMs and WakeAt read the
 * same elapsed timer, so absolute due times become delays on one time base.
 */
#include "repeat_clock.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

namespace wavemix {
namespace {

class EventLoopClock final : public RepeatClock {
  public:
    EventLoopClock() {
        elapsed_.start();
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The callback may ask for the next wake-up, so take it out first.
            auto wake = std::move(wake_);
            // A moved-from std::function has an unspecified state, so it is emptied explicitly.
            wake_ = nullptr;
            if (wake) wake();
        });
    }

    std::int64_t NowMs() const override { return elapsed_.elapsed(); }

    void WakeAt(std::int64_t atMs, std::function<void()> wake) override {
        wake_ = std::move(wake);
        // A due time already past becomes a delay of 0: atMs 500 at 520 gives -20, raised to 0.
        // Starting a running timer restarts it, which drops the earlier deadline.
        timer_.start(static_cast<int>(std::max<std::int64_t>(0, atMs - NowMs())));
    }

    void Cancel() override {
        timer_.stop();
        wake_ = nullptr;
    }

  private:
    QElapsedTimer elapsed_;
    QTimer timer_;
    std::function<void()> wake_;
};

}  // namespace

std::unique_ptr<RepeatClock> MakeEventLoopClock() {
    return std::make_unique<EventLoopClock>();
}

}  // namespace wavemix
