// Start-up: the options, the platform, the one window, then the event loop
// until the window is closed.
#include <QtGlobal>
#include <csignal>
#include <cstdio>

#include "axes.h"
#include "display_check.h"
#include "freetype_glyph_source.h"
#include "screen_zoom.h"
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

// Help, version, refused options and a missing display: printed and done.
int Answer(const wavemix::StartParse& start) {
    switch (start.request) {
        case wavemix::StartRequest::kError:
            Print(stderr, QStringLiteral("wavemix: %1\n").arg(StartErrorMessage(start.error)));
            return 2;
        case wavemix::StartRequest::kHelp:
            Print(stdout, wavemix::StartHelpText());
            return 0;
        case wavemix::StartRequest::kVersion:
            Print(stdout, QStringLiteral("wavemix " WAVEMIX_VERSION "\n" WAVEMIX_COPYRIGHT "\n%1\n")
                              .arg(wavemix::ProgramLanguage() == u"de"
                                       ? QStringLiteral(WAVEMIX_LICENSE_NOTE_DE)
                                       : QStringLiteral(WAVEMIX_LICENSE_NOTE)));
            return 0;
        case wavemix::StartRequest::kRun:
            // Asked for the window, with no display to show it on.
            Print(stderr, QStringLiteral("wavemix: %1\n").arg(wavemix::NoDisplayMessage()));
            return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Parsed before the application exists, which needs the zoom.
    const wavemix::StartParse start = wavemix::ParseStartOptions(Arguments(argc, argv));
    if (start.request != wavemix::StartRequest::kRun || !wavemix::DisplayReachable()) {
        QCoreApplication application(argc, argv);
        wavemix::InstallTranslations();
        // The parser's words in the help ("Usage", "Options") and its messages.
        const wavemix::QtTranslation qtTexts;
        return Answer(start);
    }
    // A named pipe whose reader goes away fails that save; it must not end
    // the window.
    std::signal(SIGPIPE, SIG_IGN);
    const wavemix::ScreenZoom zoom =
        wavemix::ChooseZoom(start.options.zoom, Tphyf2::kClientSize, argv[0]);
    wavemix::WavemixApplication application(argc, argv, zoom.quarters / 4.0);
    const wavemix::QtTranslation qtTexts;
    const QString zoomMisfit = wavemix::ReportZoomMisfit(zoom, Tphyf2::kClientSize);
    if (const std::string reason = wavemix::MissingFaceReason(wavemix::kLabelFont);
        !reason.empty()) {
        qWarning("wavemix: warning: %s", reason.c_str());
    }
    Tphyf2 phyf2(start.options.settings);
    phyf2.show();
    wavemix::ShowZoomMisfit(&phyf2, zoomMisfit);
    // After show(): its handler stops the timer.
    if (start.options.simulate) phyf2.StartSimulation();
    return application.exec();
}
