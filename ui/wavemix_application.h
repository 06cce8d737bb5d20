// The application object: device-pixel sizes, and errors in event handlers
// shown in a message box while the event loop goes on.
#pragma once

#include <QApplication>
#include <QTranslator>
#include <utility>

namespace wavemix {

class WavemixApplication : public QApplication {
    Q_OBJECT

  public:
    // Starts in device pixels times `zoomFactor` (UseDevicePixels). Names the
    // desktop file and installs the translations.
    WavemixApplication(int& argc, char** argv, double zoomFactor = 1.0);

    // Delivers the event. The last resort for an exception that escapes a
    // handler not run by RunHandler: it is shown instead of ending the program.
    bool notify(QObject* receiver, QEvent* event) override;
};

// For the application object about to be made, before its platform starts:
// turns off what Qt would scale by (the screen's resolution, QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS, and for the style's measures the font resolution,
// QT_FONT_DPI and Xft.dpi), so that every size is in device pixels; then sets
// Qt's own scale factor to `zoomFactor`.
void UseDevicePixels(double zoomFactor);

// Installs the translation of the program's texts into the language of the
// system's locale, when there is one; German, the source, stays otherwise.
// Needs the application object.
void InstallTranslations();

// The language of the program's texts: that of the translation that
// InstallTranslations installs, or "de", the source's, when there is none.
QString ProgramLanguage();

// Qt's own texts (standard dialogs, message boxes, the names of keys, the
// command-line parser's words) in the language of the program's texts, for
// as long as it lives. Needs the application object; Qt's translations come
// from the system's.
class QtTranslation {
  public:
    QtTranslation();
    QtTranslation(const QtTranslation&) = delete;
    QtTranslation& operator=(const QtTranslation&) = delete;
    ~QtTranslation();

  private:
    QTranslator translator_;
    bool installed_ = false;
};

// Shows the exception being handled in the standard critical message box once
// the current event is done, so that no box opens in the middle of a paint.
// Call only from a catch block.
void ReportCurrentException();

// Runs one of the program's event handlers and reports an exception that
// escapes it. Qt's own frames are not built to be unwound, so every handler
// of ours catches here, before the exception could reach them.
template <typename Handler>
void RunHandler(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ReportCurrentException();
    }
}

}  // namespace wavemix
