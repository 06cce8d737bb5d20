// Start-up: the options, the platform, the one window, then the event loop
// until the window is closed.
#include <QtGlobal>
#include <cstdio>

#include "axes.h"
#include "freetype_glyph_source.h"
#include "start_options.h"
#include "uwavemix.h"
#include "wavemix_application.h"

namespace {

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Help, version and refused options, without a display: printed and done.
int Answer(const wavemix::StartParse& start) {
    switch (start.request) {
        case wavemix::StartRequest::kError:
            Print(stderr, QStringLiteral("wavemix: %1\n").arg(StartErrorMessage(start.error)));
            return 2;
        case wavemix::StartRequest::kHelp:
            Print(stdout, wavemix::StartHelpText());
            return 0;
        case wavemix::StartRequest::kVersion:
            Print(stdout, QStringLiteral("wavemix %1\n").arg(QStringLiteral(WAVEMIX_VERSION)));
            return 0;
        case wavemix::StartRequest::kRun:
            break;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Parsed before the application exists, which needs the zoom.
    const wavemix::StartParse start = wavemix::ParseStartOptions(Arguments(argc, argv));
    if (start.request != wavemix::StartRequest::kRun) {
        QCoreApplication application(argc, argv);
        wavemix::InstallTranslations();
        return Answer(start);
    }
    wavemix::WavemixApplication application(argc, argv, start.options.zoom);
    if (const std::string reason = wavemix::MissingFaceReason(wavemix::kLabelFont);
        !reason.empty()) {
        qWarning("wavemix: warning: %s", reason.c_str());
    }
    Tphyf2 phyf2(start.options.settings);
    phyf2.show();
    // After show(): its handler stops the timer.
    if (start.options.simulate) phyf2.StartSimulation();
    return application.exec();
}
