#include "screen_zoom.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <cstdio>

#include "wavemix_application.h"

namespace wavemix {
namespace {

PixelSize ToPixelSize(QSize size) {
    return {size.width(), size.height()};
}

// What the platform says as the first application object starts: the
// program's own says it again, unless the first ends the program.
QStringList& FirstStartMessages() {
    static QStringList messages;
    return messages;
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    FirstStartMessages().append(qFormatLogMessage(type, context, text));
    if (type != QtFatalMsg) return;
    for (const QString& line : FirstStartMessages()) {
        std::fputs((line + u'\n').toLocal8Bit().constData(), stderr);
    }
}

// Qt knows the screen only once an application object has started its
// platform, and reads its scale factor only then; so a first one, in device
// pixels, asks for the screen and is gone before the program's own starts.
QSize AvailableScreenArea(char* programName) {
    UseDevicePixels(1.0);
    int argc = 1;
    char* argv[] = {programName, nullptr};
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    QSize available;
    {
        const QGuiApplication first(argc, argv);
        available = QGuiApplication::primaryScreen()->availableGeometry().size();
    }
    qInstallMessageHandler(previous);
    FirstStartMessages().clear();
    return available;
}

}  // namespace

QString ZoomMisfitMessage(QSize clientSize, int quarters, QSize available) {
    const PixelSize zoomed = ZoomedSize(ToPixelSize(clientSize), quarters);
    if (zoomed.width <= available.width() && zoomed.height <= available.height()) return {};
    const QString sizes =
        QCoreApplication::translate("StartOptions",
                                    "das Fenster (%1 × %2 Pixel) ist größer als der freie Bereich "
                                    "des Bildschirms (%3 × %4)")
            .arg(zoomed.width)
            .arg(zoomed.height)
            .arg(available.width())
            .arg(available.height());
    const std::optional<int> fitting =
        FittingZoomQuarters(ToPixelSize(clientSize), ToPixelSize(available));
    if (!fitting) {
        return sizes +
               QCoreApplication::translate("StartOptions", "; keine Stufe von --zoom passt");
    }
    return sizes + QCoreApplication::translate("StartOptions", "; --zoom %1 passt")
                       .arg(QString::fromStdString(ZoomText(*fitting)));
}

ScreenZoom ChooseZoom(const Zoom& zoom, QSize clientSize, char* programName) {
    const QSize available = AvailableScreenArea(programName);
    if (!zoom.fit) return {zoom.quarters, available};
    return {FittingZoomQuarters(ToPixelSize(clientSize), ToPixelSize(available))
                .value_or(kZoomQuartersMinimum),
            available};
}

QString ReportZoomMisfit(const ScreenZoom& zoom, QSize clientSize) {
    const QString misfit = ZoomMisfitMessage(clientSize, zoom.quarters, zoom.available);
    if (!misfit.isEmpty()) {
        std::fputs(QStringLiteral("wavemix: %1\n").arg(misfit).toLocal8Bit().constData(), stderr);
    }
    return misfit;
}

void ShowZoomMisfit(QWidget* window, const QString& misfit) {
    if (misfit.isEmpty()) return;
    // Whoever started the window from a menu sees no standard error. The line
    // becomes a sentence.
    const QString sentence = misfit.left(1).toUpper() + misfit.mid(1) + QLatin1Char('.');
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("wavemix"), sentence,
                                QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace wavemix
