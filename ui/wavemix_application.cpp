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
    } catch (const std::exception& error) {
        ShowError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowError(QStringLiteral("Unbekannter Fehler"));
    }
    return false;
}

void WavemixApplication::ShowError(const QString& text) {
    QMessageBox::critical(activeWindow(), applicationDisplayName(), text);
}

}  // namespace wavemix
