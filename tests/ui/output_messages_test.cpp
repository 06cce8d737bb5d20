// The window's words for a file that was not written show a name or an
// outside line as the tool does: control characters and bytes that are no
// UTF-8 escaped, never a replacement character or a broken line.
#include "output_messages.h"

#include <gtest/gtest.h>

#include <string>

namespace wavemix {
namespace {

TEST(OutputMessagesTest, NamesAndOutsideWordsAreEscapedAsTheToolDoes) {
    OutputFailure failure;
    failure.cause = OutputFailure::Cause::kNoFolder;
    failure.target = "b\xff\xfe/bild.png";
    failure.folder = "b\xff\xfe";
    EXPECT_EQ(OutputMessages::Failure(failure).toStdString(),
              "b\\xff\\xfe/bild.png kann nicht geschrieben werden: den Ordner b\\xff\\xfe gibt es "
              "nicht.");

    failure.cause = OutputFailure::Cause::kEncoder;
    failure.target = "zeile\neins.pdf";
    failure.detail = "cairo\x1b[31m";
    EXPECT_EQ(OutputMessages::Failure(failure).toStdString(),
              "zeile\\neins.pdf kann nicht geschrieben werden: cairo\\x1b[31m.");

    VideoFailure video;
    video.cause = VideoFailure::Cause::kErrorLogged;
    video.ffmpegLine = "Fehler in \xc3\xa4\xff";
    EXPECT_EQ(OutputMessages::Video(video).toStdString(),
              "ffmpeg hat einen Fehler gemeldet: Fehler in \xc3\xa4\\xff.");
}

}  // namespace
}  // namespace wavemix
