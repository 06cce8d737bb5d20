// Why a file was not written, in the window's language: the output module's
// and ffmpeg's failures worded by the window's translations.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "ffmpeg_video.h"
#include "output_failure.h"

namespace wavemix {

class OutputMessages {
    Q_DECLARE_TR_FUNCTIONS(OutputMessages)

  public:
    // One sentence that names the target and says what is wrong.
    static QString Failure(const OutputFailure& failure);
    // Why ffmpeg made no video.
    static QString Video(const VideoFailure& failure);
    // A system error number, such as ENOSPC.
    static QString SystemError(int errorNumber);
};

}  // namespace wavemix
