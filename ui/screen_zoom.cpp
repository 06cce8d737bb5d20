#include "screen_zoom.h"

#include <private/qhighdpiscaling_p.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>

namespace wavemix {
namespace {

PixelSize ToPixelSize(QSize size) {
    return {size.width(), size.height()};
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

QString ApplyZoom(const Zoom& zoom, QSize clientSize) {
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    int quarters = zoom.quarters;
    if (zoom.fit) {
        quarters = FittingZoomQuarters(ToPixelSize(clientSize), ToPixelSize(available))
                       .value_or(kZoomQuartersMinimum);
    }
    const QString misfit = ZoomMisfitMessage(clientSize, quarters, available);
    if (!misfit.isEmpty()) {
        std::fputs(QStringLiteral("wavemix: %1\n").arg(misfit).toLocal8Bit().constData(), stderr);
    }
    const double factor = quarters / 4.0;
    // Qt reads its own factor, QT_SCALE_FACTOR, only when the application
    // starts; "auto" needs the screen, which exists only after that. Before
    // any window exists, setting it here has the same effect.
    QHighDpiScaling::setGlobalFactor(factor);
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
