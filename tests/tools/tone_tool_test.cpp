// wavemix-render writing the partial sum as a WAV tone.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tool_fixture.h"

namespace wavemix {
namespace {

// Reads `size` bytes, at most 4, starting with the last and most significant. The bytes 80 BB 00
// 00 give 0x0000BB80, which is 48000. The cast keeps a byte above 7F from being sign-extended over
// the bits already gathered.
std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// Mono 16-bit PCM at 48 kHz, as long as asked; to a file or down a pipe.
TEST_F(RenderToolTest, ToneIsAWavOfTheLengthAskedFor) {
    const struct {
        std::vector<std::string> args;
        // Seconds times 48000: 0.1 gives 4800 and 2.5 gives 120000. The first row names no length
        // and expects the default of 3 seconds.
        std::uint32_t samples;
    } cases[] = {
        {{"--type", "6", "--terms", "8", "-o", "square.wav"}, 3 * 48000},
        {{"--seconds", "0.1", "--pitch", "261.63", "--format", "wav", "-o", "-"}, 4800},
        {{"--seconds", "2.5", "--format", "WAV", "-o", "x.wav"}, 120000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        std::vector<std::string> args = c.args;
        const std::string name = args.back();
        // The output name has to be the last argument of each row, because it is replaced here by
        // a path in the test's folder. A "-" stays as it is and sends the tone down the pipe.
        if (name != "-") args.back() = (folder_ / name).string();
        const RunResult run = Run(args);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        const std::string bytes = name == "-" ? run.out : ReadWhole(folder_ / name);
        // A header of 44 bytes, then 2 bytes for each sample. Ending the test on a wrong size also
        // keeps the fixed offsets below inside the string.
        ASSERT_EQ(bytes.size(), 44 + 2 * c.samples);
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(LittleEndian(bytes, 20, 2), 1u);  // PCM
        EXPECT_EQ(LittleEndian(bytes, 22, 2), 1u);  // mono
        EXPECT_EQ(LittleEndian(bytes, 24, 4), 48000u);
        EXPECT_EQ(LittleEndian(bytes, 34, 2), 16u);
        // The size of the sample data in bytes, 9600 for 4800 samples.
        EXPECT_EQ(LittleEndian(bytes, 40, 4), 2 * c.samples);
    }
}

// Status 2, one line naming the option at fault, nothing written.
TEST_F(RenderToolTest, BadToneValuesAreUsageErrors) {
    // The commands run inside the test's folder, so a file such as a.wav written by mistake would
    // be found there. Several numbers lie just outside a limit, like 0.09 where 0.1 is accepted;
    // "1e2" is refused for its notation, since 100 itself lies between accepted lengths and the
    // refused 600.5.
    ExpectUsageErrors({
        {{"--seconds", "0.09", "-o", "a.wav"}, "--seconds"},
        {{"--seconds", "600.5", "-o", "a.wav"}, "--seconds"},
        {{"--seconds", "1e2", "-o", "a.wav"}, "--seconds"},
        {{"--seconds", "inf", "-o", "a.wav"}, "--seconds"},
        {{"--seconds", "", "-o", "a.wav"}, "--seconds"},
        {{"--pitch", "19.99", "-o", "a.wav"}, "--pitch"},
        {{"--pitch", "2000.01", "-o", "a.wav"}, "--pitch"},
        {{"--pitch", "nan", "-o", "a.wav"}, "--pitch"},
        // The tone's own options with any other output.
        {{"--pitch", "440", "-o", "a.png"}, "--pitch applies only to a tone"},
        {{"--seconds", "2", "--trace"}, "--seconds applies only to a tone"},
        {{"--pitch", "300", "--sheet", "-o", "a.pdf"}, "--pitch applies only to a tone"},
        {{"--seconds", "2", "--sheet", "-o", "a.pdf"}, "--seconds applies only to a tone"},
        {{"--sheet", "--type", "4", "--seconds", "2", "-o", "a.svg"},
         "--seconds applies only to a tone"},
        {{"--seconds", "2", "-o", "a.svg"}, "--seconds applies only to a tone"},
        {{"--pitch", "300", "--format", "pdf", "-o", "-"}, "--pitch applies only to a tone"},
        {{"--seconds", "2", "-o", "a.gif"}, "--seconds applies only to a tone"},
        {{"--pitch", "300", "--step", "4", "-o", "a.mp4"}, "--pitch applies only to a tone"},
        // Picture options with a tone.
        {{"--radius", "50", "-o", "a.wav"}, "--radius"},
        {{"--curve", "-o", "a.wav"}, "--curve"},
        {{"--step", "4", "-o", "a.wav"}, "--step"},
        {{"--trace", "-o", "a.wav"}, "--trace"},
        {{"--sheet", "-o", "a.wav"}, "--sheet"},
    });
}

}  // namespace
}  // namespace wavemix
