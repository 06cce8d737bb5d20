/*
 * Offers the window's commands for copying and saving the plot, as shortcuts and as a popup menu.
 * A save asks ChooseTarget for a path and a format, then passes that format's writer function to
 * WriteOutput, and failures end in a message box. Pictures and worksheets are written on the
 * window's thread. An animation is written on a worker thread that reports back through queued
 * calls, so widgets are touched on the window's thread alone; the atomic cancel flag is what both
 * threads share while it runs.
 */
#include "plot_export.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <new>

#include "animation_export.h"
#include "output_messages.h"
#include "plot_geometry.h"
#include "scene.h"
#include "wavemix_application.h"

namespace wavemix {
namespace {

// Rows are taken as tightly packed, four bytes a pixel: a picture 100 pixels wide has rows of 400
// bytes. Without the copy the image would point into the surface's memory, while the clipboard
// goes on using the image after the surface is gone.
QImage ToImage(const DrawingSurface& picture) {
    // The pixel words are Format_RGB32; copy() makes the image own them.
    return QImage(reinterpret_cast<const uchar*>(picture.Pixels()), picture.Width(),
                  picture.Height(), static_cast<qsizetype>(picture.Width()) * 4,
                  QImage::Format_RGB32)
        .copy();
}

// The saves of pictures and worksheets run on the window's thread, so they
// never wait: a FIFO without a reader, a reader that takes nothing for a
// moment or a file that another program is writing is a failure.
bool AtOnce() {
    // Stands where the animation passes its cancel flag, so WriteOutput finds the answer "stop"
    // the first time it asks.
    return true;
}

}  // namespace

PlotExport::PlotExport(QWidget* window, std::function<PlotSettings()> readSettings)
    : QObject(window),
      window_(window),
      readSettings_(std::move(readSettings)),
      chooseFile_([window](const QString& title, const QString& name, const QString& filters,
                           QString& selectedFilter) {
          // Qt's standard dialog asks before it lets an existing file be replaced.
          return QFileDialog::getSaveFileName(window, title, name, filters, &selectedFilter);
      }),
      menu_(new QMenu(window)) {
    AddAction(tr("Bild kopieren"), QKeySequence::Copy, &PlotExport::CopyPicture);
    AddAction(tr("Bild speichern …"), QKeySequence(Qt::CTRL | Qt::Key_S), &PlotExport::SavePicture);
    AddAction(tr("Bild als Vektorgrafik speichern …"), QKeySequence(),
              &PlotExport::SaveVectorPicture);
    AddAction(tr("Arbeitsblatt speichern …"), QKeySequence(), &PlotExport::SaveSheet);
    animationAction_ = AddAction(tr("Animation speichern …"), QKeySequence(Qt::CTRL | Qt::Key_E),
                                 &PlotExport::SaveAnimation);
}

QAction* PlotExport::AddAction(const QString& text, const QKeySequence& shortcut,
                               void (PlotExport::*handler)()) {
    auto* action = new QAction(text, window_);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    // Belonging to the window as well as to the menu keeps the shortcut working while the menu is
    // closed.
    window_->addAction(action);
    menu_->addAction(action);
    connect(action, &QAction::triggered, this,
            [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); });
    return action;
}

PlotExport::~PlotExport() {
    // The flag comes first, or the join would wait for the whole animation. The join itself is
    // needed because the worker uses this object, and because destroying a std::thread that is
    // still joinable ends the program.
    cancelled_ = true;
    if (worker_.joinable()) worker_.join();
}

void PlotExport::AddEntry(QAction* action) {
    menu_->addSeparator();
    menu_->addAction(action);
}

void PlotExport::ShowMenu(const QPoint& globalPosition) {
    menu_->exec(globalPosition);
}

QString PlotExport::SuggestedName(std::string_view extension) const {
    // Function type 3 with 20 terms and the extension gif gives wavemix-typ3-n20.gif.
    const PlotSettings settings = readSettings_();
    return QStringLiteral("wavemix-typ%1-n%2.%3")
        .arg(settings.functionType)
        .arg(settings.termCount)
        .arg(QLatin1String(extension));
}

namespace {

// The file-type filter of a format in the save dialogs.
QString FormatFilter(const FormatInfo& format) {
    QString label;
    switch (format.format) {
        case OutputFormat::kPng:
            label = PlotExport::tr("PNG-Bild");
            break;
        case OutputFormat::kGif:
            label = PlotExport::tr("GIF-Animation");
            break;
        case OutputFormat::kMp4:
            label = PlotExport::tr("MP4-Video");
            break;
        case OutputFormat::kSvg:
            label = PlotExport::tr("SVG-Vektorgrafik");
            break;
        case OutputFormat::kPdf:
            label = PlotExport::tr("PDF-Dokument");
            break;
        case OutputFormat::kWav:
            label = PlotExport::tr("WAV-Ton");
            break;
    }
    // The text also serves as a key: ChooseTarget finds the chosen format by comparing it with the
    // dialog's selected filter, so two formats must not yield the same text.
    return QStringLiteral("%1 (*.%2)").arg(label, QLatin1String(format.name));
}

}  // namespace

// Asks until the name is usable or the user cancels, which gives nullopt. `offered` narrows the
// filters that the dialog lists, while a typed extension may name any format that can write
// `product`. Callers use the format's writer without a null check, so `suggested` must be a format
// that writes `product`.
std::optional<PlotExport::Target> PlotExport::ChooseTarget(const QString& title, Product product,
                                                           FormatTest offered, const QString& name,
                                                           OutputFormat suggested) {
    const auto writes = [product](const FormatInfo& format) {
        switch (product) {
            case Product::kPicture:
                return format.picture != nullptr;
            case Product::kSheet:
                return format.sheet != nullptr;
            case Product::kAnimation:
                break;
        }
        return format.animation != nullptr;
    };
    QStringList filters;
    QStringList extensions;
    for (const FormatInfo& format : OutputFormats()) {
        if (!writes(format)) continue;
        if (offered(format)) filters.append(FormatFilter(format));
        extensions.append(QLatin1Char('.') + QLatin1String(format.name));
    }
    // Goes into the dialog as the preselected filter and comes back as the user's choice; it
    // outlives the loop's rounds, so a second round starts with the same filter.
    QString selected = FormatFilter(FormatOf(suggested));
    // After a refused extension the dialog comes back with the typed name,
    // so that only the extension needs mending.
    for (QString proposed = name;;) {
        const QString path =
            chooseFile_(title, proposed, filters.join(QStringLiteral(";;")), selected);
        if (path.isEmpty()) return std::nullopt;

        // Held in a named string because `extension` is only a view.
        const std::string chosen = path.toStdString();
        const std::string_view extension = Extension(chosen);
        if (extension.empty()) {
            for (const FormatInfo& format : OutputFormats()) {
                if (FormatFilter(format) == selected) {
                    return Target{path + QLatin1Char('.') + QLatin1String(format.name), &format};
                }
            }
            // Reached when the dialog hands back a filter text that matches no format.
            return Target{path + QLatin1Char('.') + QLatin1String(FormatOf(suggested).name),
                          &FormatOf(suggested)};
        }
        const FormatInfo* format = FindFormat(extension);
        if (format != nullptr && writes(*format)) return Target{path, format};
        ReportFailure(title, tr("„%1“ endet auf .%2, in diesem Format kann hier nicht gespeichert "
                                "werden. Möglich sind: %3.")
                                 .arg(path, QString::fromStdString(std::string(extension)),
                                      extensions.join(QStringLiteral(", "))));
        proposed = path;
    }
}

void PlotExport::ReportFailure(const QString& title, const QString& reason) {
    QMessageBox::warning(window_, title, reason);
}

void PlotExport::CopyPicture() {
    QGuiApplication::clipboard()->setImage(
        ToImage(PaintPicture(kPlotWidth, kPlotHeight, readSettings_())));
}

void PlotExport::WriteFile(const QString& title, const QString& path, const Encoder& encode) {
    OutputFailure failure;
    if (!WriteOutput(path.toStdString(), encode, failure, AtOnce)) {
        ReportFailure(title, OutputMessages::Failure(failure));
    }
}

void PlotExport::SavePictureAs(const QString& title, FormatTest offered, OutputFormat suggested) {
    const std::optional<Target> target = ChooseTarget(
        title, Product::kPicture, offered, SuggestedName(FormatOf(suggested).name), suggested);
    if (!target) return;
    // Read after the dialog has closed, so the picture shows the settings of that moment; the
    // suggested name was made from those before it.
    const PictureRequest request{readSettings_(), kPlotWidth, kPlotHeight};
    // The encoder may refer to locals, since WriteFile returns only when the writing is over.
    WriteFile(title, target->path, [&](ByteSink& sink, std::string& error) {
        return target->format->picture(request, sink, error);
    });
}

void PlotExport::SavePicture() {
    SavePictureAs(
        tr("Bild speichern"),
        [](const FormatInfo& format) { return format.kind == FormatKind::kStill; },
        OutputFormat::kPng);
}

void PlotExport::SaveVectorPicture() {
    SavePictureAs(
        tr("Bild als Vektorgrafik speichern"),
        [](const FormatInfo& format) { return format.kind == FormatKind::kDocument; },
        OutputFormat::kSvg);
}

// The worksheet of the window's series at the window's angle.
void PlotExport::SaveSheet() {
    const QString title = tr("Arbeitsblatt speichern");
    // Read once, before the dialog, so that the suggested name and the saved sheet speak of the
    // same function type.
    const PlotSettings settings = readSettings_();
    const std::optional<Target> target = ChooseTarget(
        title, Product::kSheet, [](const FormatInfo& format) { return format.severalPages; },
        QStringLiteral("wavemix-arbeitsblatt-typ%1.pdf").arg(settings.functionType),
        OutputFormat::kPdf);
    if (!target) return;
    SheetRequest request;
    request.series = {settings.functionType};
    // The order of the texts matters, as they are assigned by position. Their %1 to %3 are left
    // unfilled here and are passed on as templates with the request.
    request.titles = {
        tr("Funktionstyp %1:  %2").toStdString(),
        tr("Teilsummen aus n = %1 bis %2 Gliedern, ganze Kurve, Winkel %3°").toStdString(),
        tr("n = %1 Glieder").toStdString(),
        tr("Grau: die Grenzfunktion, die Summe aller Glieder, der sich die Teilsummen nähern")
            .toStdString(),
        tr("Keine Grenzfunktion: die Glieder werden nicht kleiner, die Teilsummen konvergieren "
           "nicht")
            .toStdString(),
        //: The decimal separator of the worksheet's value labels, as in 0,5.
        tr(",").toStdString()};
    request.angle = settings.angle;
    WriteFile(title, target->path, [&](ByteSink& sink, std::string& error) {
        return target->format->sheet(request, sink, error);
    });
}

// The worker stays joinable from its start until OnAnimationFinished joins it, so joinable()
// doubles as the mark of a running save, even when the thread has already done its work.
void PlotExport::SaveAnimation() {
    // One animation at a time; the other saves stay available meanwhile.
    if (worker_.joinable()) return;
    const QString title = tr("Animation speichern");
    const std::optional<Target> target = ChooseTarget(
        title, Product::kAnimation,
        [](const FormatInfo& format) { return format.kind == FormatKind::kAnimation; },
        SuggestedName("gif"), OutputFormat::kGif);
    if (!target) return;

    AnimationRequest request;
    request.settings = readSettings_();
    cancelled_ = false;
    animationAction_->setEnabled(false);
    // The range of 0 to 1 is a placeholder until the first progress report brings the real total.
    progress_ =
        new QProgressDialog(tr("Animation wird gespeichert …"), tr("Abbrechen"), 0, 1, window_);
    progress_->setWindowTitle(title);
    progress_->setMinimumDuration(0);
    // Cancelling merely sets the flag. The worker sees it at its next progress report or when
    // WriteOutput asks, and the clean-up still runs through OnAnimationFinished.
    connect(progress_, &QProgressDialog::canceled, this, [this] { cancelled_ = true; });
    progress_->show();

    // The request, the writer and the path are copied into the thread, because this method returns
    // while it runs. `this` stays valid, as the destructor joins the worker.
    worker_ = std::thread([this, request, write = target->format->animation,
                           path = target->path.toStdString()] {
        // Called on the worker thread, hence the queued call for the dialog; returning false tells
        // the writer to stop.
        const ExportProgress progress = [this](int done, int total) {
            QMetaObject::invokeMethod(
                this, [this, done, total] { OnAnimationProgress(done, total); },
                Qt::QueuedConnection);
            return !cancelled_.load();
        };
        VideoFailure video;
        const Encoder animation = [&](ByteSink& sink, std::string& error) {
            return write(request, sink, progress, error, &video);
        };
        OutputFailure failure;
        bool written = false;
        // An exception that leaves a thread's function ends the program, so running out of memory
        // is turned into an ordinary failure with ENOMEM.
        try {
            written = WriteOutput(path, animation, failure, [this] { return cancelled_.load(); });
        } catch (const std::bad_alloc&) {
            failure = {OutputFailure::Cause::kSystem, ENOMEM, path, {}, {}};
        }
        // Posted last, so it arrives after the queued progress reports. The results are copied,
        // since the thread's locals are gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, written, failure, video] {
                // A failure of ffmpeg takes precedence over the output's own. After a successful
                // save this text is built as well, but OnAnimationFinished ignores it.
                OnAnimationFinished(written, video.cause != VideoFailure::Cause::kNone
                                                 ? OutputMessages::Video(video)
                                                 : OutputMessages::Failure(failure));
            },
            Qt::QueuedConnection);
    });
}

void PlotExport::OnAnimationProgress(int done, int total) {
    if (progress_ == nullptr || cancelled_) return;
    // The maximum must be set before the value. A first report of 1 of 60 against the initial
    // maximum of 1 would count as complete, and the dialog would reset and hide itself.
    progress_->setMaximum(total);
    progress_->setValue(done);
}

void PlotExport::OnAnimationFinished(bool written, const QString& error) {
    // The worker has already posted its last call, so this hardly waits; it also makes the thread
    // unjoinable, which lets the next save start.
    worker_.join();
    delete progress_;
    progress_ = nullptr;
    animationAction_->setEnabled(true);
    // Reads the flag for the message below and clears it in one step.
    const bool cancelled = cancelled_.exchange(false);
    // Comes before the message box, which blocks until the user closes it; by now the state is
    // reset, so a listener finds the object ready for another save.
    emit AnimationDone();
    // A cancel that came too late to stop the writing is passed over: the file exists, so no
    // message claims otherwise.
    if (written) return;
    ReportFailure(tr("Animation speichern"),
                  cancelled ? tr("Abgebrochen: es wurde keine Datei geschrieben.")
                            : tr("Die Animation wurde nicht gespeichert: %1").arg(error));
}

}  // namespace wavemix
