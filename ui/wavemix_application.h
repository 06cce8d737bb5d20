// The application object: device-pixel sizes, and errors in event handlers
// shown in a message box while the event loop goes on.
#pragma once

#include <QApplication>

namespace wavemix {

class WavemixApplication : public QApplication {
    Q_OBJECT

  public:
    // Turns off Qt's scaling by the screen's resolution setting before the
    // platform starts, so that every size is in device pixels.
    WavemixApplication(int& argc, char** argv);

    // Delivers the event; an exception that escapes its handler is shown in
    // the standard critical message box instead of ending the program.
    bool notify(QObject* receiver, QEvent* event) override;

  private:
    static void ShowError(const QString& text);
};

}  // namespace wavemix
