// The seed of a test's random cases: WAVEMIX_TEST_SEED where it is set, to
// replay a failure, else a fresh one. Printed either way, so that a failure
// can be replayed.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace wavemix::test {

inline std::uint64_t TestSeed() {
    const char* given = std::getenv("WAVEMIX_TEST_SEED");
    const std::uint64_t seed = given ? std::strtoull(given, nullptr, 10) : std::random_device{}();
    std::printf("seed %llu (set WAVEMIX_TEST_SEED to replay)\n",
                static_cast<unsigned long long>(seed));
    return seed;
}

}  // namespace wavemix::test
