// A PulseAudio server of the test's own, with one null sink whose monitor
// records what the program plays. Clients of this process reach it through
// PULSE_SERVER, which the constructor sets.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

namespace wavemix {

class SoundServer {
  public:
    SoundServer();
    ~SoundServer();

    // Empty when the server runs; otherwise why it does not.
    const QString& Problem() const { return problem_; }
    // Faults of a real server: it stops answering and answers again, dies,
    // and comes back on the same socket.
    void Pause();
    void Resume();
    void Kill();
    void Restart();
    // `seconds` of what the sink plays: mono 16-bit samples at 48 kHz. Runs
    // the event loop meanwhile.
    std::vector<std::int16_t> Record(double seconds);

  private:
    void Launch();

    QTemporaryDir folder_;
    QProcess server_;
    QString problem_;
};

// The strongest frequency, in whole hertz from `low` to `high`, of samples
// at 48 kHz.
int StrongestFrequency(const std::vector<std::int16_t>& samples, int low, int high);
// The magnitude at `hertz` against that at `reference` hertz, in dB.
double LevelAgainst(const std::vector<std::int16_t>& samples, int hertz, int reference);

}  // namespace wavemix
