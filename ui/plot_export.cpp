#include "plot_export.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>

#include "animation_export.h"
#include "output_target.h"
#include "png_encoder.h"
#include "scene.h"
#include "vector_export.h"
#include "wavemix_application.h"

namespace wavemix {
namespace {

QImage ToImage(const DrawingSurface& picture) {
    // The pixel words are Format_RGB32; copy() makes the image own them.
    return QImage(reinterpret_cast<const uchar*>(picture.Pixels()), picture.Width(),
                  picture.Height(), static_cast<qsizetype>(picture.Width()) * 4,
                  QImage::Format_RGB32)
        .copy();
}

bool EndsWith(const QString& name, const char* extension) {
    return name.endsWith(QLatin1String(extension), Qt::CaseInsensitive);
}

}  // namespace

PlotExport::PlotExport(QWidget* window, std::function<PlotSettings()> readSettings)
    : QObject(window),
      window_(window),
      readSettings_(std::move(readSettings)),
      chooseFile_([window](const QString& title, const QString& name, const QString& filters) {
          // Qt's standard dialog asks before it lets an existing file be replaced.
          return QFileDialog::getSaveFileName(window, title, name, filters);
      }),
      menu_(new QMenu(window)) {
    AddAction(tr("Bild kopieren"), QKeySequence::Copy, &PlotExport::CopyPicture);
    saveActions_ = {
        AddAction(tr("Bild speichern …"), QKeySequence(Qt::CTRL | Qt::Key_S),
                  &PlotExport::SavePicture),
        AddAction(tr("Bild als Vektorgrafik speichern …"), QKeySequence(),
                  &PlotExport::SaveVectorPicture),
        AddAction(tr("Arbeitsblatt speichern …"), QKeySequence(), &PlotExport::SaveSheet),
        AddAction(tr("Animation speichern …"), QKeySequence(Qt::CTRL | Qt::Key_E),
                  &PlotExport::SaveAnimation),
    };
}

QAction* PlotExport::AddAction(const QString& text, const QKeySequence& shortcut,
                               void (PlotExport::*handler)()) {
    auto* action = new QAction(text, window_);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    window_->addAction(action);
    menu_->addAction(action);
    connect(action, &QAction::triggered, this,
            [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); });
    return action;
}

void PlotExport::SetSavesEnabled(bool enabled) {
    for (QAction* action : saveActions_) action->setEnabled(enabled);
}

PlotExport::~PlotExport() {
    cancelled_ = true;
    if (worker_.joinable()) worker_.join();
}

void PlotExport::ShowMenu(const QPoint& globalPosition) {
    menu_->exec(globalPosition);
}

QString PlotExport::SuggestedName(const char* extension) const {
    const PlotSettings settings = readSettings_();
    return QStringLiteral("wavemix-typ%1-n%2.%3")
        .arg(settings.functionType)
        .arg(settings.termCount)
        .arg(QLatin1String(extension));
}

void PlotExport::ReportFailure(const QString& title, const QString& reason) {
    QMessageBox::warning(window_, title, reason);
}

void PlotExport::CopyPicture() {
    QGuiApplication::clipboard()->setImage(
        ToImage(PaintPicture(kPlotWidth, kPlotHeight, readSettings_())));
}

void PlotExport::WriteFile(const QString& title, const QString& path, const Encoder& encode) {
    std::string error;
    if (!WriteOutput(path.toStdString(), encode, error)) {
        ReportFailure(title, QString::fromStdString(error));
    }
}

void PlotExport::SavePicture() {
    const QString title = tr("Bild speichern");
    const QString path = chooseFile_(title, SuggestedName("png"), tr("PNG-Bild (*.png)"));
    if (path.isEmpty()) return;
    const DrawingSurface picture = PaintPicture(kPlotWidth, kPlotHeight, readSettings_());
    WriteFile(title, path, [&picture](ByteSink& sink, std::string& error) {
        return EncodePng(picture, sink, error);
    });
}

// A name ending in .pdf gives a PDF, any other an SVG.
void PlotExport::SaveVectorPicture() {
    const QString title = tr("Bild als Vektorgrafik speichern");
    const QString path = chooseFile_(title, SuggestedName("svg"),
                                     tr("SVG-Vektorgrafik (*.svg);;PDF-Dokument (*.pdf)"));
    if (path.isEmpty()) return;
    const VectorFormat format = EndsWith(path, ".pdf") ? VectorFormat::kPdf : VectorFormat::kSvg;
    const PlotSettings settings = readSettings_();
    WriteFile(title, path, [&](ByteSink& sink, std::string& error) {
        return WriteVectorPicture(settings, kPlotWidth, kPlotHeight, format, sink, error);
    });
}

// The worksheet of the window's series at the window's angle.
void PlotExport::SaveSheet() {
    const QString title = tr("Arbeitsblatt speichern");
    const PlotSettings settings = readSettings_();
    const QString path = chooseFile_(
        title, QStringLiteral("wavemix-arbeitsblatt-typ%1.pdf").arg(settings.functionType),
        tr("PDF-Dokument (*.pdf)"));
    if (path.isEmpty()) return;
    SheetRequest request;
    request.series = {settings.functionType};
    request.titles = {
        tr("Funktionstyp %1:  %2").toStdString(),
        tr("Teilsummen aus n = %1 bis %2 Gliedern, ganze Kurve, Winkel %3°").toStdString()};
    request.angle = settings.angle;
    WriteFile(title, path, [&request](ByteSink& sink, std::string& error) {
        return WriteSheet(request, VectorFormat::kPdf, sink, error);
    });
}

void PlotExport::SaveAnimation() {
    // One export at a time: the output module watches one temporary file.
    if (worker_.joinable()) return;
    const QString title = tr("Animation speichern");
    const QString path =
        chooseFile_(title, SuggestedName("gif"), tr("GIF-Animation (*.gif);;MP4-Video (*.mp4)"));
    if (path.isEmpty()) return;
    const bool mp4 = EndsWith(path, ".mp4");

    AnimationRequest request;
    request.settings = readSettings_();
    cancelled_ = false;
    SetSavesEnabled(false);
    progress_ =
        new QProgressDialog(tr("Animation wird gespeichert …"), tr("Abbrechen"), 0, 1, window_);
    progress_->setWindowTitle(title);
    progress_->setMinimumDuration(0);
    connect(progress_, &QProgressDialog::canceled, this, [this] { cancelled_ = true; });
    progress_->show();

    worker_ = std::thread([this, request, mp4, target = path.toStdString()] {
        const ExportProgress progress = [this](int done, int total) {
            QMetaObject::invokeMethod(
                this, [this, done, total] { OnAnimationProgress(done, total); },
                Qt::QueuedConnection);
            return !cancelled_.load();
        };
        const Encoder animation = [&](ByteSink& sink, std::string& error) {
            return mp4 ? WriteMp4Animation(request, sink, progress, error)
                       : WriteGifAnimation(request, sink, progress, error);
        };
        std::string error;
        bool written = false;
        try {
            written = WriteOutput(target, animation, error);
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        QMetaObject::invokeMethod(
            this,
            [this, written, message = QString::fromStdString(error)] {
                OnAnimationFinished(written, message);
            },
            Qt::QueuedConnection);
    });
}

void PlotExport::OnAnimationProgress(int done, int total) {
    if (progress_ == nullptr || cancelled_) return;
    progress_->setMaximum(total);
    progress_->setValue(done);
}

void PlotExport::OnAnimationFinished(bool written, const QString& error) {
    worker_.join();
    delete progress_;
    progress_ = nullptr;
    SetSavesEnabled(true);
    const bool cancelled = cancelled_.exchange(false);
    emit AnimationDone();
    if (written) return;
    ReportFailure(tr("Animation speichern"),
                  cancelled ? tr("Abgebrochen: es wurde keine Datei geschrieben.")
                            : tr("Die Animation wurde nicht gespeichert: %1").arg(error));
}

}  // namespace wavemix
