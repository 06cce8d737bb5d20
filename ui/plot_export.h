// The plot area's context menu: the picture to the clipboard, the picture as
// a file (PNG, or vectors as SVG or PDF), the worksheet of the series, and
// one turn of the animation (GIF or MP4), made on a thread of its own while
// the window goes on. The formats are those of the output format table.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>

#include "output_formats.h"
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
    // file name and the file-type filters; `selectedFilter` comes in as the
    // suggested name's filter and goes out as the chosen one. An empty name
    // cancels.
    using FileChooser = std::function<QString(const QString& title, const QString& name,
                                              const QString& filters, QString& selectedFilter)>;

    // The actions' shortcuts work anywhere in `window`; `readSettings` gives
    // the settings that the window shows now.
    PlotExport(QWidget* window, std::function<PlotSettings()> readSettings);
    // Stops an export that still runs, also one that waits for a FIFO's
    // reader; it leaves no file behind.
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
    // What a save entry writes, as the format table names it.
    enum class Product { kPicture, kSheet, kAnimation };
    using FormatTest = bool (*)(const FormatInfo& format);
    struct Target {
        QString path;
        const FormatInfo* format;
    };

    // An entry of the menu whose shortcut works anywhere in the window.
    QAction* AddAction(const QString& text, const QKeySequence& shortcut,
                       void (PlotExport::*handler)());
    QString SuggestedName(std::string_view extension) const;
    // Asks for a file of `product`, with a filter for each `offered` format
    // and `name` in `suggested` proposed. The typed extension picks any
    // format that holds the product; a name without one gets the chosen
    // filter's. Any other extension is refused with a message and the
    // dialog asked again with the typed name. Null when cancelled.
    std::optional<Target> ChooseTarget(const QString& title, Product product, FormatTest offered,
                                       const QString& name, OutputFormat suggested);
    void ReportFailure(const QString& title, const QString& reason);
    // Writes what `encode` makes to `path`, without waiting for a FIFO's
    // reader; a failure is reported under `title`.
    void WriteFile(const QString& title, const QString& path, const Encoder& encode);
    void SavePictureAs(const QString& title, FormatTest offered, OutputFormat suggested);
    void OnAnimationProgress(int done, int total);
    void OnAnimationFinished(bool written, const QString& error);

    QWidget* window_;
    std::function<PlotSettings()> readSettings_;
    FileChooser chooseFile_;
    QMenu* menu_;
    QAction* animationAction_ = nullptr;
    QProgressDialog* progress_ = nullptr;
    std::atomic<bool> cancelled_{false};
    std::thread worker_;
};

}  // namespace wavemix
