#include "tone_stream.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <utility>

namespace wavemix {
namespace {

using Clock = std::chrono::steady_clock;

// 5 ms a write into 40 ms of buffer: a change of series sounds within 50 ms,
// and a busy moment of the machine does not starve the server.
constexpr int kChunkSamples = kToneSampleRate / 200;
constexpr std::uint32_t kBufferBytes = kToneSampleRate / 25 * sizeof(std::int16_t);
// How long the destructor waits for the thread to leave the server.
constexpr std::chrono::milliseconds kExitWait{500};

}  // namespace

struct ToneStreamState {
    std::mutex mutex;
    std::condition_variable changed;  // a tone is wanted, or the thread must end
    std::condition_variable ended;
    bool quit = false;
    bool finished = false;
    // The tone the window wants. Each Play is a new request, so that the
    // thread, back from a server that kept it waiting, can tell whether the
    // tone it was playing is still the one wanted.
    bool playing = false;
    std::uint64_t request = 0;
    Clock::time_point requestedAt;
    ToneSeries series{0, 2};
    ToneFault fault = ToneFault::kNone;
    // Set while the thread is in a call to the server.
    std::optional<Clock::time_point> inServerSince;

    bool Wanted(std::uint64_t r) const { return playing && request == r && !quit; }

    // Ends request `r` for `why`, unless a newer one has replaced it.
    void Fail(std::uint64_t r, ToneFault why) {
        if (!Wanted(r)) return;
        playing = false;
        fault = why;
    }

    // Runs `call` without the lock, marked for the stall watch.
    template <typename Call>
    auto InServer(std::unique_lock<std::mutex>& lock, Call call) {
        inServerSince = Clock::now();
        lock.unlock();
        const auto result = call();
        lock.lock();
        inServerSince.reset();
        return result;
    }
};

namespace {

pa_simple* Connect(int& error) {
    const pa_sample_spec format{PA_SAMPLE_S16NE, kToneSampleRate, 1};
    constexpr std::uint32_t kServerDefault = static_cast<std::uint32_t>(-1);
    const pa_buffer_attr buffer{kServerDefault, kBufferBytes, kServerDefault, kServerDefault,
                                kServerDefault};
    return pa_simple_new(nullptr, "wavemix", PA_STREAM_PLAYBACK, nullptr, "wavemix", &format,
                         nullptr, &buffer, &error);
}

ToneFault FaultOfConnect(int error) {
    switch (error) {
        case PA_ERR_CONNECTIONREFUSED:
        case PA_ERR_INVALIDSERVER:
        case PA_ERR_NOENTITY:
            return ToneFault::kNoServer;
        default:
            return ToneFault::kBroken;
    }
}

// Feeds the server while request `r` is wanted; the series may change meanwhile.
void Feed(ToneStreamState& state, std::unique_lock<std::mutex>& lock, pa_simple* connection,
          std::uint64_t r) {
    ToneGenerator tone(state.series);
    std::array<std::int16_t, kChunkSamples> chunk;
    while (state.Wanted(r)) {
        const ToneSeries series = state.series;
        const int written = state.InServer(lock, [&] {
            tone.SetSeries(series);
            tone.Generate(chunk);
            int error = 0;
            return pa_simple_write(connection, chunk.data(), sizeof chunk, &error);
        });
        if (written < 0) state.Fail(r, ToneFault::kBroken);
    }
}

void Run(std::shared_ptr<ToneStreamState> state) {
    std::unique_lock lock(state->mutex);
    for (;;) {
        state->changed.wait(lock, [&] { return state->quit || state->playing; });
        if (state->quit) break;
        const std::uint64_t r = state->request;
        int error = 0;
        pa_simple* connection = state->InServer(lock, [&] { return Connect(error); });
        if (!connection) {
            state->Fail(r, FaultOfConnect(error));
            continue;
        }
        Feed(*state, lock, connection, r);
        // The flush drops what is buffered, so that the tone ends at once.
        state->InServer(lock, [&] {
            pa_simple_flush(connection, nullptr);
            pa_simple_free(connection);
            return 0;
        });
    }
    state->finished = true;
    state->ended.notify_all();
}

}  // namespace

ToneStream::ToneStream() : state_(std::make_shared<ToneStreamState>()), thread_(Run, state_) {}

ToneStream::~ToneStream() {
    std::unique_lock lock(state_->mutex);
    state_->quit = true;
    state_->changed.notify_all();
    const bool ended = state_->ended.wait_for(lock, kExitWait, [&] { return state_->finished; });
    lock.unlock();
    if (ended)
        thread_.join();
    else
        thread_.detach();
}

void ToneStream::Play(ToneSeries series) {
    const std::lock_guard lock(state_->mutex);
    state_->series = series;
    state_->playing = true;
    ++state_->request;
    state_->requestedAt = Clock::now();
    state_->fault = ToneFault::kNone;
    state_->changed.notify_all();
}

void ToneStream::Stop() {
    const std::lock_guard lock(state_->mutex);
    state_->playing = false;
}

void ToneStream::Follow(ToneSeries series) {
    const std::lock_guard lock(state_->mutex);
    state_->series = series;
}

ToneFault ToneStream::TakeFault() {
    const std::lock_guard lock(state_->mutex);
    // A call that began before this tone was asked for counts from the asking:
    // a server that has just come back gets its moment to answer.
    if (state_->playing && state_->inServerSince &&
        Clock::now() - std::max(*state_->inServerSince, state_->requestedAt) > kStallLimit) {
        state_->playing = false;
        state_->fault = ToneFault::kBroken;
    }
    return std::exchange(state_->fault, ToneFault::kNone);
}

}  // namespace wavemix
