// wavemix-render writing SVG and PDF: the picture and the convergence
// worksheet, read back with the programs people open them with (rsvg,
// poppler's pdfinfo, pdftotext and pdffonts, xmllint).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ink_agreement.h"
#include "plot_geometry.h"
#include "png_image.h"
#include "scene.h"
#include "series_catalog.h"
#include "tool_fixture.h"

namespace wavemix {
namespace {

// What `command` prints on standard output; `status` its exit status.
std::string Capture(const std::string& command, int* status = nullptr) {
    std::string out;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    const int result = pclose(pipe);
    if (status) *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    return out;
}

bool WellFormedXml(const fs::path& file) {
    int status = -1;
    Capture("xmllint --noout '" + file.string() + "'", &status);
    return status == 0;
}

// The SVG as librsvg renders it at 96 pixels per inch, through a PNG beside it.
bool RenderSvg(const fs::path& svg, test::RgbImage& rendered) {
    const fs::path png = fs::path(svg).replace_extension(".png");
    int status = -1;
    Capture("rsvg-convert -o '" + png.string() + "' '" + svg.string() + "'", &status);
    return status == 0 && test::ReadPng(png, rendered);
}

// The value of one line of pdfinfo, such as "Pages".
std::string PdfInfo(const fs::path& file, const std::string& key) {
    for (const std::string& line : SplitLines(Capture("pdfinfo '" + file.string() + "'"))) {
        if (line.starts_with(key + ":")) {
            const std::size_t value = line.find_first_not_of(' ', key.size() + 1);
            return value == std::string::npos ? "" : line.substr(value);
        }
    }
    return "";
}

// The page's texts in the order it draws them.
std::string PageText(const fs::path& file, int page) {
    const std::string p = std::to_string(page);
    return Capture("pdftotext -raw -f " + p + " -l " + p + " '" + file.string() + "' -");
}

// The picture as SVG, rendered by librsvg, has its lines where the PNG has.
TEST_F(RenderToolTest, PictureAsSvgRendersLikeTheRaster) {
    const PlotSettings settings{
        .angle = 137, .termCount = 16, .radius = 100, .functionType = 4, .showCurve = true};
    const fs::path svg = folder_ / "picture.svg";
    const RunResult run = Run({"--type", "4", "--terms", "16", "--radius", "100", "--angle", "137",
                               "--curve", "-o", svg.string()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(WellFormedXml(svg));
    test::RgbImage rendered;
    ASSERT_TRUE(RenderSvg(svg, rendered));
    ASSERT_EQ(rendered.width, kPlotWidth);
    ASSERT_EQ(rendered.height, kPlotHeight);
    const test::InkAgreement agreement =
        test::CompareInk(test::FromSurface(PaintPicture(kPlotWidth, kPlotHeight, settings)),
                         test::FromRgb(rendered), false);
    EXPECT_GE(agreement.MatchedShare(), 0.99)
        << agreement.matched << " of " << agreement.linePixels;
}

// A PDF page of the picture's size at 96 pixels per inch, with real text.
TEST_F(RenderToolTest, PictureAsPdfIsOnePageWithText) {
    const fs::path pdf = folder_ / "picture.pdf";
    const RunResult run = Run({"--size", "800x400", "-o", pdf.string()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
    EXPECT_EQ(PdfInfo(pdf, "Page size"), "600 x 300 pts");
    EXPECT_NE(PageText(pdf, 1).find("720°"), std::string::npos) << PageText(pdf, 1);
}

// One A4 landscape page per series, titled with its caption, with the
// fifteen panels labelled, in subset fonts embedded in the file.
TEST_F(RenderToolTest, WorksheetHasAPagePerSeries) {
    const struct {
        std::vector<std::string> args;
        std::vector<FunctionType> series;  // of the pages in order
    } cases[] = {
        {{}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {{"--type", "9", "--angle", "30"}, {9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const fs::path pdf = folder_ / "sheet.pdf";
        std::vector<std::string> args = {"--sheet", "-o", pdf.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // The titles follow the locale; these are the German ones.
        const RunResult run = Run(args, [] { setenv("LANGUAGE", "de", 1); });
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(PdfInfo(pdf, "Pages"), std::to_string(c.series.size()));
        EXPECT_EQ(PdfInfo(pdf, "Page size"), "841.89 x 595.276 pts (A4)");
        for (std::size_t page = 0; page < c.series.size(); ++page) {
            const std::string text = PageText(pdf, static_cast<int>(page) + 1);
            const FunctionType type = c.series[page];
            for (const std::string& want :
                 {"Funktionstyp " + std::to_string(type) + ":", std::string(kSeries[type].caption),
                  std::string("n = 2"), std::string("n = 9"), std::string("n = 16")}) {
                EXPECT_NE(text.find(want), std::string::npos)
                    << "page " << page + 1 << " lacks " << want << ":\n"
                    << text;
            }
        }
        const std::vector<std::string> fonts =
            SplitLines(Capture("pdffonts '" + pdf.string() + "'"));
        ASSERT_GE(fonts.size(), 3u);
        for (std::size_t i = 2; i < fonts.size(); ++i) {
            EXPECT_NE(fonts[i].find("yes yes"), std::string::npos)
                << "not embedded as a subset: " << fonts[i];
        }
    }
}

// The worksheet's titles and the decimal separator of its values (the
// square wave's page needs one) in the locale's language: English under an
// English locale, German otherwise; LANGUAGE comes first, as for the window.
TEST_F(RenderToolTest, WorksheetTitlesFollowTheLocale) {
    const std::vector<std::string> english = {
        "Function type 6:", "Partial sums of n = 2 to 16 terms, whole curve", "-0.5"};
    const std::vector<std::string> german = {
        "Funktionstyp 6:", "Teilsummen aus n = 2 bis 16 Gliedern, ganze Kurve", "-0,5"};
    const struct {
        const char* language;
        const char* lang;
        const std::vector<std::string>& want;
    } cases[] = {
        {"", "en_US.UTF-8", english}, {"en_GB:de", "", english},     {"", "de_DE.UTF-8", german},
        {"", "C.UTF-8", german},      {"de", "en_US.UTF-8", german}, {"", "", german},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("LANGUAGE=") + c.language + " LANG=" + c.lang);
        const fs::path pdf = folder_ / "sheet.pdf";
        const RunResult run = Run({"--sheet", "--type", "6", "-o", pdf.string()}, [&c] {
            for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
                unsetenv(name);
            }
            setenv("LANGUAGE", c.language, 1);
            setenv("LANG", c.lang, 1);
        });
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        const std::string text = PageText(pdf, 1);
        for (const std::string& want : c.want) {
            EXPECT_NE(text.find(want), std::string::npos) << "lacks " << want << ":\n" << text;
        }
    }
}

// Each page says in the locale's language whether the series converges,
// and labels its panels with their numbers of terms.
TEST_F(RenderToolTest, WorksheetSaysWhetherTheSeriesConverges) {
    const struct {
        const char* type;
        const char* language;
        std::vector<std::string> want;
    } cases[] = {
        {"0", "en", {"No limit function: the terms do not get smaller", "n = 16 terms"}},
        {"4", "en", {"Grey: the limit function, the sum of all the terms", "n = 2 terms"}},
        {"1", "de", {"Keine Grenzfunktion: die Glieder werden nicht kleiner", "n = 16 Glieder"}},
        {"9", "de", {"Grau: die Grenzfunktion, die Summe aller Glieder", "n = 2 Glieder"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("type ") + c.type + ", LANGUAGE=" + c.language);
        const fs::path pdf = folder_ / "sheet.pdf";
        const RunResult run = Run({"--sheet", "--type", c.type, "-o", pdf.string()},
                                  [&c] { setenv("LANGUAGE", c.language, 1); });
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        const std::string text = PageText(pdf, 1);
        for (const std::string& want : c.want) {
            EXPECT_NE(text.find(want), std::string::npos) << "lacks " << want << ":\n" << text;
        }
    }
}

TEST_F(RenderToolTest, WorksheetOfOneSeriesAsSvg) {
    const fs::path svg = folder_ / "sheet.svg";
    const RunResult run = Run({"--sheet", "--type", "6", "-o", svg.string()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(WellFormedXml(svg));
    const std::string xml = ReadWhole(svg);
    EXPECT_NE(xml.find("width=\"841.889764pt\" height=\"595.275591pt\""), std::string::npos)
        << xml.substr(0, 400);
    test::RgbImage rendered;
    ASSERT_TRUE(RenderSvg(svg, rendered));
    EXPECT_NEAR(rendered.width, 1123, 1) << "A4's 297 mm at 96 pixels per inch";
    EXPECT_NEAR(rendered.height, 794, 1);
}

// Options that do not fit SVG, PDF or the worksheet: exit status 2, one line
// that names the trouble, and no file.
TEST_F(RenderToolTest, BadVectorOptionsAreUsageErrors) {
    ExpectUsageErrors({
        {{"--sheet", "-o", "sheet.png"}, "--sheet"},
        {{"--sheet", "--format", "gif", "-o", "-"}, "--sheet"},
        {{"--sheet", "-o", "sheet.svg"}, "--type"},
        {{"--sheet", "--terms", "5", "-o", "sheet.pdf"}, "--terms"},
        {{"--sheet", "--trace", "-o", "sheet.pdf"}, "--trace"},
        {{"--sheet", "--step", "4", "-o", "sheet.pdf"}, "--step"},
        {{"--sheet", "--type", "11", "-o", "sheet.pdf"}, "--type"},
        {{"--sheet", "--size", "0x200", "-o", "sheet.pdf"}, "--size"},
        {{"--sheet", "--size", "800x400", "-o", "sheet.pdf"}, "--size"},
        {{"--sheet", "--radius", "50", "-o", "sheet.pdf"}, "--radius"},
        {{"--step", "4", "-o", "picture.svg"}, "--step"},
        {{"--format", "pdf", "-o", "picture.svg"}, "--format"},
        {{"-o", "picture.eps"}, "svg, pdf"},
        {{"--format", "eps", "-o", "-"}, "svg, pdf"},
    });
}

// A folder the user may not write to gets no file; an existing file
// survives a failed write whole, with no temporary file beside it.
TEST_F(RenderToolTest, FailedVectorWritesLeaveNoFile) {
    const fs::path locked = folder_ / "locked";
    fs::create_directory(locked);
    ASSERT_EQ(chmod(locked.c_str(), 0555), 0);
    ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);
    // root may write anywhere, so the tool then runs as nobody.
    const bool root = geteuid() == 0;
    if (root) RunCopyOthersCanReach();
    const std::function<void()> asNobody = [root] {
        if (root) BecomeNobody();
    };
    for (const char* name : {"picture.svg", "sheet.pdf"}) {
        SCOPED_TRACE(name);
        const fs::path target = locked / name;
        std::vector<std::string> args = {"-o", target.string()};
        if (target.extension() == ".pdf") args.push_back("--sheet");
        const RunResult run = Run(args, asNobody);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_NE(run.err.find(target.string()), std::string::npos) << run.err;
        EXPECT_TRUE(EntriesOf(locked).empty());
    }
    for (const char* name : {"picture.svg", "sheet.pdf"}) {
        SCOPED_TRACE(name);
        const fs::path target = folder_ / name;
        std::ofstream(target) << "old";
        std::vector<std::string> args = {"-o", target.string()};
        if (target.extension() == ".pdf") args.push_back("--sheet");
        const RunResult run = Run(args, LimitFileSize(2000));
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_NE(run.err.find("cannot write " + target.string()), std::string::npos) << run.err;
        EXPECT_EQ(ReadWhole(target), "old");
    }
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"locked", "picture.svg", "sheet.pdf"}));
}

}  // namespace
}  // namespace wavemix
