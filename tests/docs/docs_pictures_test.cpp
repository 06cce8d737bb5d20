// The pictures that the README and the AppStream metainfo show are those the
// build makes now: tools/make-docs-pictures.sh makes them afresh, and each
// must match the one in docs/ pixel for pixel (decoded, so that another
// version of an encoder cannot fail the test while the picture is the same).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "gif_reader.h"
#include "png_image.h"

namespace wavemix::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = WAVEMIX_SOURCE_DIR;
constexpr char kScript[] = "tools/make-docs-pictures.sh";

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every PNG or GIF in docs/ that `file` refers to: as docs/NAME, or as
// NAME from a page in docs/ itself.
std::set<std::string> PicturesNamedIn(const fs::path& file) {
    const std::string text = ReadText(file);
    const std::regex picture(R"((?:docs/|\]\()([A-Za-z0-9_.-]+\.(png|gif)))");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), picture);
         it != std::sregex_iterator(); ++it) {
        names.insert((*it)[1]);
    }
    return names;
}

// Where two pictures of the same size differ: how many pixels, and the first.
std::string Difference(const std::vector<std::uint32_t>& want,
                       const std::vector<std::uint32_t>& got, int width) {
    std::size_t count = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < want.size(); ++i) {
        if (want[i] != got[i] && count++ == 0) first = i;
    }
    if (count == 0) return "";
    std::ostringstream text;
    text << count << " pixels differ, the first at (" << first % static_cast<std::size_t>(width)
         << ", " << first / static_cast<std::size_t>(width) << ")";
    return text.str();
}

std::vector<std::uint32_t> Pixels(const RgbImage& image) {
    std::vector<std::uint32_t> pixels;
    for (std::size_t i = 0; i + 2 < image.rgb.size(); i += 3) {
        pixels.push_back(0xFF000000u | image.rgb[i] << 16 | image.rgb[i + 1] << 8 |
                         image.rgb[i + 2]);
    }
    return pixels;
}

// Empty when the two PNG files hold the same picture; otherwise how they differ.
std::string ComparePng(const fs::path& kept, const fs::path& made) {
    RgbImage want, got;
    if (!ReadPng(kept, want)) return "cannot read it";
    if (!ReadPng(made, got)) return "the script's picture cannot be read";
    if (want.width != got.width || want.height != got.height) {
        return "it is " + std::to_string(want.width) + "x" + std::to_string(want.height) +
               ", the build makes " + std::to_string(got.width) + "x" + std::to_string(got.height);
    }
    return Difference(Pixels(want), Pixels(got), want.width);
}

// The same for GIF animations, as a viewer plays them: the frames' pictures,
// their delays and the looping.
std::string CompareGif(const fs::path& kept, const fs::path& made) {
    const auto bytesOf = [](const fs::path& path) {
        const std::string text = ReadText(path);
        return std::vector<std::uint8_t>(text.begin(), text.end());
    };
    const PlayedGif want = PlayGif(bytesOf(kept));
    const PlayedGif got = PlayGif(bytesOf(made));
    if (!want.error.empty()) return "cannot read it: " + want.error;
    if (!got.error.empty()) return "the script's animation cannot be read: " + got.error;
    if (want.width != got.width || want.height != got.height) return "its size differs";
    if (want.loopsForever != got.loopsForever) return "its looping differs";
    if (want.frames.size() != got.frames.size()) {
        return std::to_string(want.frames.size()) + " frames, the build makes " +
               std::to_string(got.frames.size());
    }
    for (std::size_t i = 0; i < want.frames.size(); ++i) {
        const std::string frame = "frame " + std::to_string(i) + ": ";
        if (want.frames[i].delay != got.frames[i].delay) return frame + "its delay differs";
        const std::string difference =
            Difference(want.frames[i].screen, got.frames[i].screen, want.width);
        if (!difference.empty()) return frame + difference;
    }
    return "";
}

TEST(DocsPicturesTest, EachShownPictureIsWhatTheBuildMakesNow) {
    std::set<std::string> shown = PicturesNamedIn(kSource / "README.md");
    shown.merge(PicturesNamedIn(kSource / "packaging/wavemix.metainfo.xml.in"));
    for (const auto& page : fs::directory_iterator(kSource / "docs")) {
        if (page.path().extension() == ".md") shown.merge(PicturesNamedIn(page.path()));
    }
    ASSERT_TRUE(shown.contains("screenshot.png")) << "the README no longer shows the window";

    const fs::path made = WAVEMIX_MADE_DIR;
    fs::remove_all(made);
    const std::string command = (kSource / kScript).string() + " --no-build '" + WAVEMIX_BUILD_DIR +
                                "' '" + made.string() + "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    for (const std::string& name : shown) {
        SCOPED_TRACE(name);
        const fs::path kept = kSource / "docs" / name;
        ASSERT_TRUE(fs::exists(kept)) << "docs/" << name << " is shown but missing";
        ASSERT_TRUE(fs::exists(made / name)) << kScript << " does not make docs/" << name;
        const std::string difference =
            name.ends_with(".gif") ? CompareGif(kept, made / name) : ComparePng(kept, made / name);
        EXPECT_EQ(difference, "") << "docs/" << name << " is not what the build makes now; run "
                                  << kScript << ", look at the pictures and commit them (the "
                                  << "build's are in " << made.string() << ")";
    }
}

}  // namespace
}  // namespace wavemix::test
