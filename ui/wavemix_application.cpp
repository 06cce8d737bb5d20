#include "wavemix_application.h"

#include <QMessageBox>
#include <exception>

namespace wavemix {
namespace {

// Runs before QApplication's constructor, which reads the setting.
int& WithoutHighDpiScaling(int& argc) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    return argc;
}

}  // namespace

WavemixApplication::WavemixApplication(int& argc, char** argv)
    : QApplication(WithoutHighDpiScaling(argc), argv) {}

bool WavemixApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException();
    }
    return false;
}

void ReportCurrentException() {
    QString text;
    try {
        throw;
    } catch (const std::exception& error) {
        text = QString::fromLocal8Bit(error.what());
    } catch (...) {
        text = QStringLiteral("Unbekannter Fehler");
    }
    QMetaObject::invokeMethod(
        qApp,
        [text] {
            QMessageBox::critical(QApplication::activeWindow(),
                                  QApplication::applicationDisplayName(), text);
        },
        Qt::QueuedConnection);
}

}  // namespace wavemix
