// A repeat clock that only moves when the test advances it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "repeat_clock.h"

namespace wavemix {

class FakeClock final : public RepeatClock {
  public:
    std::int64_t NowMs() const override { return now_; }

    void WakeAt(std::int64_t atMs, std::function<void()> wake) override {
        due_ = atMs;
        wake_ = std::move(wake);
    }

    void Cancel() override {
        due_.reset();
        wake_ = nullptr;
    }

    // Moves the time on by `ms`, running every wake-up that falls due on the way
    // at its own time.
    void Advance(std::int64_t ms) {
        const std::int64_t target = now_ + ms;
        while (due_ && *due_ <= target) {
            now_ = std::max(now_, *due_);
            due_.reset();
            auto wake = std::move(wake_);
            wake_ = nullptr;
            wake();
        }
        now_ = target;
    }

  private:
    std::int64_t now_ = 100'000;
    std::optional<std::int64_t> due_;
    std::function<void()> wake_;
};

}  // namespace wavemix
