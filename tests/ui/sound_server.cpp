/*
 * Starts a PulseAudio daemon as a child process, records the sound that reaches its null sink and
 * measures tones in the samples. Launch either sees the server answer or leaves the reason in
 * problem_, so a test has to read Problem() before it records. StrongestFrequency and LevelAgainst
 * both rest on Magnitude, which takes its samples to be at kRate, the rate Record asks for.
 */
#include "sound_server.h"

#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <cmath>
#include <csignal>
#include <numbers>

namespace wavemix {
namespace {

constexpr int kRate = 48000;
const QString kSink = QStringLiteral("wavemix_test");

// The magnitude of the samples' Fourier transform at `hertz`.
double Magnitude(const std::vector<std::int16_t>& samples, double hertz) {
    // The cosine and sine sums together make the result independent of the tone's phase. It is not
    // divided by the sample count, so only magnitudes from the same recording compare.
    double re = 0, im = 0;
    const double step = 2 * std::numbers::pi * hertz / kRate;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        re += samples[i] * std::cos(step * i);
        im += samples[i] * std::sin(step * i);
    }
    return std::hypot(re, im);
}

}  // namespace

SoundServer::SoundServer() {
    Launch();
}

void SoundServer::Launch() {
    // Restart comes through here again, so an earlier failure must not outlive a good start.
    problem_.clear();
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty()) {
        problem_ = QStringLiteral("pulseaudio or parec is not installed");
        return;
    }
    const QString socket = folder_.filePath(QStringLiteral("native"));
    // Its own runtime and home folders, so that it meets no other server.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.path());
    environment.insert(QStringLiteral("HOME"), folder_.path());
    server_.setProcessEnvironment(environment);
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_.start(
        program,
        {QStringLiteral("--daemonize=no"), QStringLiteral("-n"),
         QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
         QStringLiteral("--log-level=error"),
         QStringLiteral("--load=module-null-sink sink_name=") + kSink,
         QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket});
    // Set in this process, so that pactl and parec below inherit it. The path stays the same over
    // a Restart.
    qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    for (int tries = 0; tries < 200; ++tries) {
        QProcess info;
        info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        if (info.waitForFinished(2000) && info.exitCode() == 0) return;
        // A server that has ended will not answer any more, so the remaining tries are skipped.
        if (server_.state() == QProcess::NotRunning) break;
        QThread::msleep(50);
    }
    problem_ = QStringLiteral("the test's PulseAudio server did not start");
}

SoundServer::~SoundServer() {
    // A stopped process acts on SIGTERM only once it is continued; without this the wait below
    // would run into its timeout.
    Resume();
    server_.terminate();
    server_.waitForFinished();
}

void SoundServer::Pause() {
    ::kill(static_cast<pid_t>(server_.processId()), SIGSTOP);
}

void SoundServer::Resume() {
    // Without a process processId() is 0, and kill() with 0 signals the caller's whole process
    // group.
    if (server_.state() != QProcess::NotRunning)
        ::kill(static_cast<pid_t>(server_.processId()), SIGCONT);
}

void SoundServer::Kill() {
    // SIGKILL ends a paused server too. The wait leaves server_ free to be started again.
    server_.kill();
    server_.waitForFinished();
}

void SoundServer::Restart() {
    Kill();
    Launch();
}

std::vector<std::int16_t> SoundServer::Record(double seconds) {
    QProcess recorder;
    recorder.start(
        QStringLiteral("parec"),
        {QStringLiteral("--device=") + kSink + QStringLiteral(".monitor"), QStringLiteral("--raw"),
         QStringLiteral("--format=s16le"), QStringLiteral("--rate=48000"),
         QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    QByteArray bytes;
    // Two bytes a sample: 0.5 s gives 24000 samples, 48000 bytes.
    const auto wanted = static_cast<qsizetype>(seconds * kRate) * 2;
    // The event loop runs meanwhile: the program's sink may be fed from it.
    QTest::qWaitFor(
        [&] {
            bytes += recorder.readAll();
            return bytes.size() >= wanted;
        },
        static_cast<int>(seconds * 1000) + 5000);
    recorder.kill();
    recorder.waitForFinished();
    // Cuts what was read beyond the wanted length. After a timeout there are fewer bytes, and the
    // samples are simply fewer.
    bytes.truncate(wanted & ~qsizetype{1});
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Low byte first; the unsigned casts keep a negative char from setting the upper bits.
        // Bytes 00 80 give -32768.
        samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                               static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8);
    }
    return samples;
}

int StrongestFrequency(const std::vector<std::int16_t>& samples, int low, int high) {
    int strongest = low;
    // Below any magnitude, so even silence yields `low`; among equals the lowest frequency stays.
    double largest = -1;
    for (int hertz = low; hertz <= high; ++hertz) {
        const double magnitude = Magnitude(samples, hertz);
        if (magnitude > largest) {
            largest = magnitude;
            strongest = hertz;
        }
    }
    return strongest;
}

double LevelAgainst(const std::vector<std::int16_t>& samples, int hertz, int reference) {
    // A tenth of the reference gives -20 dB. The small term keeps the logarithm finite when
    // nothing sounds at `hertz`: -240 dB.
    return 20 * std::log10(Magnitude(samples, hertz) / Magnitude(samples, reference) + 1e-12);
}

}  // namespace wavemix
