#include "wavemix_application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <exception>

namespace wavemix {

void UseDevicePixels(double zoomFactor) {
    // Turning off the scaling by the screen's resolution leaves the factors
    // that QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS ask for in force: the
    // desktop's are removed, and the zoom is Qt's own factor.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(zoomFactor));
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    // The style sizes its check and radio indicators by the logical
    // resolution, which QT_FONT_DPI and the X resource Xft.dpi raise; the
    // window's fonts are set in pixels and do not depend on it.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
}

namespace {

// Runs before QApplication's constructor, which reads these settings.
int& InDevicePixels(int& argc, double zoomFactor) {
    UseDevicePixels(zoomFactor);
    return argc;
}

}  // namespace

WavemixApplication::WavemixApplication(int& argc, char** argv, double zoomFactor)
    : QApplication(InDevicePixels(argc, zoomFactor), argv) {
    // Desktops find the launcher, and with it the icon, by this name; X11
    // task bars by the window class, which Qt takes from the application's name.
    setDesktopFileName(QStringLiteral(WAVEMIX_APP_ID));
    setApplicationName(QStringLiteral(WAVEMIX_APP_ID));
    InstallTranslations();
}

namespace {

// Tries the locale's languages in order of preference: LANGUAGE, then
// LC_ALL, LC_MESSAGES and LANG.
bool LoadProgramTranslation(QTranslator& translator) {
    return translator.load(QLocale(), QStringLiteral("wavemix"), QStringLiteral("_"),
                           QStringLiteral(":/i18n"));
}

}  // namespace

void InstallTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (LoadProgramTranslation(*translator)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

QString ProgramLanguage() {
    QTranslator program;
    return LoadProgramTranslation(program) ? program.language() : QStringLiteral("de");
}

QtTranslation::QtTranslation() {
    if (translator_.load(QLocale(ProgramLanguage()), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installed_ = QCoreApplication::installTranslator(&translator_);
    }
}

QtTranslation::~QtTranslation() {
    if (installed_) QCoreApplication::removeTranslator(&translator_);
}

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
        text = WavemixApplication::tr("Unbekannter Fehler");
    }
    QMetaObject::invokeMethod(
        qApp,
        [text] {
            QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("wavemix"), text);
        },
        Qt::QueuedConnection);
}

}  // namespace wavemix
