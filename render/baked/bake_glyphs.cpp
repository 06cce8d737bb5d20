// wavemix-bake-glyphs <output.cpp>: writes the tables of the baked glyph
// source from the FreeType source's bitmaps, for the faces and the sizes that
// the picture's and the worksheet's text use.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "axes.h"
#include "family_name.h"
#include "freetype_glyph_source.h"
#include "sheet_page.h"
#include "text_renderer.h"

namespace wavemix {
namespace {

// The text of the picture and the tool is printable ASCII and the degree
// sign; the worksheet's titles, in German and English, and the series'
// captions need Latin-1's letters and signs too (ä, ², °). U+FFFD stands for
// invalid UTF-8.
std::vector<char32_t> BakedCodePoints() {
    // Must stay in ascending order without duplicates, because BakedGlyphSource::GlyphOf finds
    // glyphs by binary search. The ranges give 95 and 96 entries, and U+FFFD makes 192.
    std::vector<char32_t> codePoints;
    for (char32_t c = 0x20; c <= 0x7E; ++c) codePoints.push_back(c);
    for (char32_t c = 0xA0; c <= 0xFF; ++c) codePoints.push_back(c);
    codePoints.push_back(U'\uFFFD');
    return codePoints;
}

// A noncharacter that no font maps: FreeType gives the face's missing glyph.
constexpr char32_t kUnmapped = 0xFFFF;

// Covers code points up to 0xFFFF, which need at most three bytes; a larger one would need a
// fourth. The degree sign U+00B0 becomes C2 B0: 0xB0 >> 6 is 2, and the low six bits are 0x30.
std::string Utf8(char32_t c) {
    std::string text;
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    return text;
}

// Makes a C++ string literal. Only quotes and backslashes are escaped, every other character goes
// through as it is, so a\b is written as "a\\b".
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// Formats glyph rows and gathers the pixels of all of them in one array, which each row refers to
// by offset. The pixels can be written only after the last GlyphRow call, since every call adds to
// them. The stream is borrowed: Bake opens and closes it.
class TableWriter {
  public:
    explicit TableWriter(std::FILE* out) : out_(out) {}

    // The row's offset is the array's size before the glyph is added: if the first glyph has 35
    // coverage bytes, it starts at 0 and the second at 35. A glyph without pixels adds nothing, so
    // the next one gets the same offset. The values must stand in the member order of
    // baked::Glyph, because the row is a brace initializer.
    std::string GlyphRow(char32_t codePoint, const GlyphImage& glyph) {
        const std::size_t start = coverage_.size();
        coverage_.insert(coverage_.end(), glyph.coverage.begin(), glyph.coverage.end());
        return "{0x" + Hex(codePoint) + ", " + std::to_string(glyph.left) + ", " +
               std::to_string(glyph.top) + ", " + std::to_string(glyph.width) + ", " +
               std::to_string(glyph.rows) + ", " + std::to_string(glyph.advance) + ", " +
               std::to_string(glyph.index) + ", " + std::to_string(start) + "}";
    }

    void WriteCoverage() {
        std::fprintf(out_, "const std::uint8_t coverage[] = {");
        for (std::size_t i = 0; i < coverage_.size(); ++i) {
            std::fprintf(out_, "%s%u,", i % 16 == 0 ? "\n    " : " ", coverage_[i]);
        }
        // The closing 0 belongs to no glyph; it keeps the array from being empty, which C++ does
        // not allow.
        std::fprintf(out_, "\n    0};\n\n");
    }

  private:
    static std::string Hex(char32_t c) {
        char text[16];
        std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(c));
        return text;
    }

    std::FILE* out_;
    std::vector<std::uint8_t> coverage_;
};

int Bake(const char* path) {
    const FreeTypeGlyphSource& source = FreeTypeGlyphs();
    const char* const families[] = {kLabelFont, kFallbackFamily, ""};
    // The picture's labels are 9 points, as the worksheet's subtitle.
    std::vector<int> emSizes;
    for (int points : {9, kSheetTitlePoints, kSheetTextPoints, kSheetLabelPoints}) {
        // Two point sizes may round to the same pixel size; that size is baked once.
        const int em = EmPixelsForPoints(points);
        if (std::find(emSizes.begin(), emSizes.end(), em) == emSizes.end()) emSizes.push_back(em);
    }

    std::map<const FontFile*, int> fileIds;
    std::vector<const FontFile*> files;
    std::vector<std::string> familyOfFile;
    std::vector<std::pair<std::string, int>> names;
    for (const char* family : families) {
        const FontFile* file = source.Face(family);
        if (!file) continue;
        // The new id is the size of `files` before the file is added, hence its index there. When
        // two families lead to the same FontFile, emplace keeps the first id, so both names refer
        // to one file and its glyphs are baked once.
        auto [it, added] = fileIds.emplace(file, static_cast<int>(files.size()));
        if (added) {
            files.push_back(file);
            // LayOut takes a family and not a file, so the first name that led to the file is kept
            // to reach it again.
            familyOfFile.push_back(family);
        }
        names.emplace_back(family, it->second);
    }

    std::FILE* out = std::fopen(path, "w");
    if (!out) {
        std::perror(path);
        return 1;
    }
    std::fprintf(
        out,
        "// Written by wavemix-bake-glyphs from the FreeType source's bitmaps.\n"
        "#include \"baked_glyph_tables.h\"\n\nnamespace wavemix::baked {\nnamespace {\n\n");
    TableWriter writer(out);
    std::vector<std::string> faceRows;
    for (std::size_t f = 0; f < files.size(); ++f) {
        for (int em : emSizes) {
            // Tables are numbered by the face rows made so far. With three sizes, the second
            // file's first table is glyphs3. The face row below refers to its table by this name,
            // so exactly one row must be added per table.
            const std::string table = "glyphs" + std::to_string(faceRows.size());
            std::fprintf(out, "const Glyph %s[] = {\n", table.c_str());
            LineMetrics metrics{0, 0};
            for (char32_t c : BakedCodePoints()) {
                // Each code point is laid out as a text of its own, so its glyph is the first of
                // the layout. at() throws on an empty layout, which stops the tool instead of
                // leaving a hole in the table.
                const TextLayout layout = source.LayOut(familyOfFile[f], em, Utf8(c));
                metrics = layout.metrics;
                std::fprintf(out, "    %s,\n", writer.GlyphRow(c, *layout.glyphs.at(0)).c_str());
            }
            std::fprintf(out, "};\n\n");
            // The missing glyph is part of the face row and not of the table, so the binary search
            // never meets it.
            const TextLayout missing = source.LayOut(familyOfFile[f], em, Utf8(kUnmapped));
            faceRows.push_back("{" + std::to_string(f) + ", " + std::to_string(em) + ", {" +
                               std::to_string(metrics.ascent) + ", " +
                               std::to_string(metrics.descent) + "}, " + table + ", " +
                               std::to_string(BakedCodePoints().size()) + ", " +
                               writer.GlyphRow(kUnmapped, *missing.glyphs.at(0)) + "}");
        }
    }
    writer.WriteCoverage();
    std::fprintf(out, "const File files[] = {\n");
    for (const FontFile* file : files) {
        std::fprintf(out, "    {%s, %d},\n", Quoted(file->path).c_str(), file->index);
    }
    // The extra last entries here and below keep each array from being empty when no face was
    // found. The counts written at the end leave them out.
    std::fprintf(out, "    {nullptr, 0}};\n\nconst Face faces[] = {\n");
    for (const std::string& row : faceRows) std::fprintf(out, "    %s,\n", row.c_str());
    std::fprintf(out, "    {}};\n\nconst Name names[] = {\n");
    for (const auto& [family, file] : names) {
        std::fprintf(out, "    {%s, %d},\n", Quoted(family).c_str(), file);
    }
    std::fprintf(out,
                 "    {nullptr, 0}};\n\n}  // namespace\n\n"
                 "const std::uint8_t* const kCoverage = coverage;\n"
                 "const File* const kFiles = files;\nconst int kFileCount = %zu;\n"
                 "const Face* const kFaces = faces;\nconst int kFaceCount = %zu;\n"
                 "const Name* const kNames = names;\nconst int kNameCount = %zu;\n\n"
                 "}  // namespace wavemix::baked\n",
                 files.size(), faceRows.size(), names.size());
    return std::fclose(out) == 0 ? 0 : 1;
}

}  // namespace
}  // namespace wavemix

int main(int argc, char** argv) {
    // Exit status 2 means wrong usage; 1 means that the output could not be opened or closed
    // properly.
    if (argc != 2) {
        std::fprintf(stderr, "usage: wavemix-bake-glyphs <output.cpp>\n");
        return 2;
    }
    return wavemix::Bake(argv[1]);
}
