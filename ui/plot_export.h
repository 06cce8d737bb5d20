// The plot area's context menu: the picture to the clipboard, the picture as
// a PNG file or as vectors (SVG or PDF), the worksheet of the series as PDF,
// and one turn of the animation as GIF or MP4, made on a thread of its own
// while the window goes on.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <thread>

#include "output_target.h"
#include "plot_settings.h"

class QAction;
class QKeySequence;
class QMenu;
class QProgressDialog;
class QWidget;

namespace wavemix {

class PlotExport : public QObject {
    Q_OBJECT

  public:
    // Asks for the name of a file to write: the dialog's title, a suggested
    // file name and the file-type filters. An empty name cancels.
    using FileChooser =
        std::function<QString(const QString& title, const QString& name, const QString& filters)>;

    // The actions' shortcuts work anywhere in `window`; `readSettings` gives
    // the settings that the window shows now.
    PlotExport(QWidget* window, std::function<PlotSettings()> readSettings);
    // Stops an export that still runs; it leaves no file behind.
    ~PlotExport() override;

    // Shows the menu at `globalPosition` and runs what is chosen.
    void ShowMenu(const QPoint& globalPosition);
    // Puts an entry that is not an export below the exports.
    void AddEntry(QAction* action);

    void CopyPicture();
    void SavePicture();
    void SaveVectorPicture();
    void SaveSheet();
    void SaveAnimation();

    // Replaces Qt's standard save dialog.
    void SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    bool ExportRunning() const { return worker_.joinable(); }

  signals:
    // An animation export has ended, written or not.
    void AnimationDone();

  private:
    // An entry of the menu whose shortcut works anywhere in the window.
    QAction* AddAction(const QString& text, const QKeySequence& shortcut,
                       void (PlotExport::*handler)());
    // The entries that write files: off while an animation is written, since
    // the output module watches one temporary file at a time.
    void SetSavesEnabled(bool enabled);
    QString SuggestedName(const char* extension) const;
    void ReportFailure(const QString& title, const QString& reason);
    // Writes what `encode` makes to `path`; a failure is reported under `title`.
    void WriteFile(const QString& title, const QString& path, const Encoder& encode);
    void OnAnimationProgress(int done, int total);
    void OnAnimationFinished(bool written, const QString& error);

    QWidget* window_;
    std::function<PlotSettings()> readSettings_;
    FileChooser chooseFile_;
    QMenu* menu_;
    QList<QAction*> saveActions_;
    QProgressDialog* progress_ = nullptr;
    std::atomic<bool> cancelled_{false};
    std::thread worker_;
};

}  // namespace wavemix
