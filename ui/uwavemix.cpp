#include "uwavemix.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <cmath>

#include "cairo_device.h"
#include "fixed_frame.h"
#include "freetype_glyph_source.h"
#include "help_window.h"
#include "numeric_field.h"
#include "plot_area.h"
#include "plot_export.h"
#include "plot_geometry.h"
#include "radio_group.h"
#include "scaled_picture.h"
#include "scene.h"
#include "star_icon.h"
#include "tone_switch.h"
#include "wavemix_application.h"
#include "whole_rect_button.h"
#include "window_keys.h"
#include "window_placement.h"

using wavemix::DrawingSurface;
using wavemix::NumericField;
using wavemix::PlotArea;
using wavemix::PlotSettings;
using wavemix::RadioGroup;

namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kLightGrey(0xF0, 0xF0, 0xF0);

// Verdana at 12 pixels, or DejaVu Sans where Verdana is missing, as the
// picture's own text does.
QFont WindowFont() {
    QFont font(QFontDatabase::hasFamily(QStringLiteral("Verdana")) ? QStringLiteral("Verdana")
                                                                   : QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

QWidget* MakePanel(const char* name, const QColor& color, const QRect& geometry, QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(geometry);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, color);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

template <typename Control>
Control* Place(Control* control, const char* name, const QRect& geometry) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

wavemix::NumericField* MakeField(const wavemix::SettingRange& range, int start, QWidget* parent) {
    return new NumericField(range.minimum, range.maximum, start, parent);
}

QStringList SeriesCaptions() {
    QStringList captions;
    for (const wavemix::Series& series : wavemix::kSeries) {
        captions.append(QString::fromUtf8(series.caption.data(),
                                          static_cast<qsizetype>(series.caption.size())));
    }
    return captions;
}

// The label names `field` to assistive technology.
QLabel* MakeLabel(const char* name, const QString& text, const QRect& geometry, QWidget* field,
                  QWidget* parent) {
    auto* label = Place(new QLabel(text, parent), name, geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setBuddy(field);
    return label;
}

}  // namespace

Tphyf2::Tphyf2(const PlotSettings& start, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("phyf2"));
    setWindowTitle(tr("Addition von Sinusfunktionen"));
    // A single, fixed border: minimise and close, but no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kClientSize);
    setFont(WindowFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kLightGrey);
    setPalette(palette);
    setWindowIcon(QIcon(QPixmap::fromImage(wavemix::MakeStarIcon())));

    CreateControls(start);
    ConnectEvents();
    plotExport_ = new wavemix::PlotExport(this, [this] { return ReadPlotSettings(); });
    toneSwitch_ = new wavemix::ToneSwitch(this, [this] {
        const PlotSettings settings = ReadPlotSettings();
        return wavemix::ToneSeries{settings.functionType, settings.termCount};
    });
    plotExport_->AddEntry(toneSwitch_->Action());
    // The tone follows the series and the term count; the angle and the
    // radius play no part in it.
    connect(Rx3, &NumericField::Changed, toneSwitch_, &wavemix::ToneSwitch::FollowWindow);
    connect(RG2, &RadioGroup::Click, toneSwitch_, &wavemix::ToneSwitch::FollowWindow);
    AddKeys();
}

Tphyf2::~Tphyf2() = default;

void Tphyf2::AddKeys() {
    // Shortcuts, not actions: the window's actions are its menu's entries.
    const auto add = [this](const QKeySequence& key, Qt::ShortcutContext context, auto handler) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(context);
        connect(shortcut, &QShortcut::activated, this, [handler] { wavemix::RunHandler(handler); });
    };
    add(wavemix::kStopKey, Qt::WindowShortcut, [this] { StopSimulation(); });
    add(wavemix::kHelpKey, Qt::WindowShortcut, [this] { ShowHelp(); });
    // Also from the help window.
    add(wavemix::kQuitKey, Qt::ApplicationShortcut, [this] { close(); });
}

void Tphyf2::CreateControls(const PlotSettings& start) {
    P6 = MakePanel("P6", kWhite, QRect(QPoint(0, 0), kClientSize), this);
    const int width = kClientSize.width();
    diagr = MakePanel("diagr", kWhite, QRect(0, 0, width, 1), P6);
    wavemixPanel = MakePanel("wavemix", kWhite, QRect(0, 1, width, kClientSize.height() - 1), P6);
    P18 = MakePanel("P18", kLightGrey, QRect(0, wavemix::kPlotHeight, width, kControlPanelHeight),
                    wavemixPanel);
    PB3 = Place(new PlotArea(wavemixPanel), "PB3",
                QRect(0, 0, wavemix::kPlotWidth, wavemix::kPlotHeight));

    // Created in tab order; the labels take no focus.
    Rx2 = Place(MakeField(wavemix::kAngleRange, static_cast<int>(start.angle), P18), "Rx2",
                QRect(112, 16, 57, 19));
    CB1 = Place(new wavemix::CheckBox(tr("Kurve anzeigen"), P18), "CB1", QRect(192, 15, 129, 17));
    CB1->setChecked(start.showCurve);
    RG2 = Place(new RadioGroup(tr("Funktionstyp"), SeriesCaptions(), 2, start.functionType, P18),
                "RG2", QRect(344, 8, 633, 121));
    Rx3 = Place(MakeField(wavemix::kTermCountRange, start.termCount, P18), "Rx3",
                QRect(112, 40, 57, 19));
    Rx4 = Place(MakeField(wavemix::kRadiusRange, start.radius, P18), "Rx4", QRect(112, 64, 57, 19));
    D10 = Place(new QPushButton(tr("Simulation"), P18), "D10", QRect(188, 48, 137, 25));
    // Return and Enter press the button while it has the focus, as Space does.
    D10->setAutoDefault(true);
    L6 = MakeLabel("L6", tr("Winkel in °"), QRect(24, 16, 68, 14), Rx2, P18);
    L5 = MakeLabel("L5", tr("Termzahl"), QRect(24, 40, 56, 14), Rx3, P18);
    L7 = MakeLabel("L7", tr("Radius"), QRect(24, 64, 42, 14), Rx4, P18);

    // Disabled until the button starts it; precise, because the coarse kind
    // may fire up to 5% late.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
}

void Tphyf2::ConnectEvents() {
    // Only now, with every initial value in place, so that start-up reports
    // no change and runs no repaint of its own.
    // The plot area's paint event catches what PB3P throws; the other handlers
    // catch at their connection.
    connect(PB3, &PlotArea::Paint, this, &Tphyf2::PB3P);
    connect(Rx2, &NumericField::Changed, this, &Tphyf2::RepaintPlot);
    connect(Rx3, &NumericField::Changed, this, &Tphyf2::RepaintPlot);
    connect(Rx4, &NumericField::Changed, this, &Tphyf2::RepaintPlot);
    connect(CB1, &QCheckBox::toggled, this, &Tphyf2::RepaintPlot);
    connect(RG2, &RadioGroup::Click, this, &Tphyf2::RepaintPlot);
    connect(D10, &QPushButton::clicked, this,
            [this] { wavemix::RunHandler([this] { D10C(D10); }); });
    connect(Timer1, &QTimer::timeout, this,
            [this] { wavemix::RunHandler([this] { Timer1Timer(Timer1); }); });
}

PlotSettings Tphyf2::ReadPlotSettings() const {
    PlotSettings settings;
    settings.angle = Rx2->Value();
    settings.termCount = wavemix::RoundHalfEven(Rx3->Value());
    settings.radius = wavemix::RoundHalfEven(Rx4->Value());
    settings.functionType = RG2->ItemIndex();
    settings.showCurve = CB1->isChecked();
    return settings;
}

void Tphyf2::RepaintPlot() {
    // repaint(), unlike update(), paints before it returns.
    PB3->repaint();
}

void Tphyf2::PB3P(QObject*) {
    const PlotSettings settings = ReadPlotSettings();
    // A zoom that is no whole number would enlarge the pixels unevenly.
    if (const qreal ratio = PB3->devicePixelRatioF(); ratio != std::floor(ratio)) {
        if (!vectorFonts_) vectorFonts_ = std::make_unique<wavemix::CairoFonts>();
        QPainter(PB3).drawImage(
            0, 0, wavemix::ScaledPicture(settings, PB3->size(), ratio, *vectorFonts_));
        return;
    }
    DrawingSurface surface(PB3->width(), PB3->height());
    PB3Paintx(surface, settings);
    // The surface's pixel words are what Format_RGB32 holds, so the image
    // wraps them without a copy and the copy to the screen needs no conversion.
    const QImage picture(reinterpret_cast<const uchar*>(surface.Pixels()), surface.Width(),
                         surface.Height(), static_cast<qsizetype>(surface.Width()) * 4,
                         QImage::Format_RGB32);
    // Under a zoom the painter scales by a whole number; without smoothing,
    // which it leaves off by default, each pixel becomes a square of equal pixels.
    QPainter painter(PB3);
    painter.drawImage(0, 0, picture);
}

void Tphyf2::PB3Paintx(DrawingSurface& surface, const PlotSettings& settings) {
    wavemix::Painter painter(surface, wavemix::FreeTypeGlyphs());
    wavemix::PaintScene(painter, settings);
}

void Tphyf2::FormShow(QObject*) {
    SetTimer1Enabled(false);
    Timer1->setInterval(wavemix::kAnimationTickMs);
}

void Tphyf2::D10C(QObject*) {
    SetTimer1Enabled(!Timer1->isActive());
    // The flag as it really is: a timer that failed to start leaves "Simulation".
    D10->setText(Timer1->isActive() ? tr("Abbruch") : tr("Simulation"));
}

void Tphyf2::StartSimulation() {
    if (!Timer1->isActive()) D10C(D10);
}

void Tphyf2::StopSimulation() {
    if (Timer1->isActive()) D10C(D10);
}

void Tphyf2::ShowHelp() {
    if (!help_) help_ = wavemix::MakeHelpWindow(this, actions());
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void Tphyf2::Timer1Timer(QObject*) {
    double angle = Rx2->Value() + 1;
    if (angle > wavemix::kAngleRange.maximum) angle = wavemix::kAngleRange.minimum;
    // The field's change event repaints.
    Rx2->SetValue(angle);
}

void Tphyf2::SetTimer1Enabled(bool enabled) {
    // Starting a running QTimer would restart its interval; the enabled flag
    // set to the state it has changes nothing.
    if (enabled == Timer1->isActive()) return;
    if (enabled) {
        Timer1->start();
    } else {
        Timer1->stop();
    }
}

void Tphyf2::showEvent(QShowEvent* event) {
    // The first, non-spontaneous show event comes before the window is mapped.
    if (!event->spontaneous()) {
        wavemix::RunHandler([this] { FormShow(this); });
        CentreOnScreen();
        if (QWindow* window = windowHandle()) {
            wavemix::RequestFixedFrame(*window);
            // Most window systems report the frame only once the window is mapped.
            window->installEventFilter(this);
        }
    }
    QWidget::showEvent(event);
}

bool Tphyf2::eventFilter(QObject* watched, QEvent* event) {
    QWindow* window = windowHandle();
    if (watched == window && event->type() == QEvent::Expose && window->isExposed()) {
        window->removeEventFilter(this);
        if (frameGeometry().size() != centredFrameSize_) CentreOnScreen();
    }
    return QWidget::eventFilter(watched, event);
}

void Tphyf2::contextMenuEvent(QContextMenuEvent* event) {
    // The controls pass the event on; only the plot area has a menu.
    const QRect plot(PB3->mapTo(this, QPoint(0, 0)), PB3->size());
    if (event->reason() == QContextMenuEvent::Keyboard) {
        plotExport_->ShowMenu(mapToGlobal(plot.center()));
    } else if (plot.contains(event->pos())) {
        plotExport_->ShowMenu(event->globalPos());
    }
}

void Tphyf2::closeEvent(QCloseEvent* event) {
    toneSwitch_->Action()->setChecked(false);
    // The program ends with this window, not with its help.
    if (help_) help_->close();
    QWidget::closeEvent(event);
}

void Tphyf2::CentreOnScreen() {
    centredFrameSize_ = frameGeometry().size();
    move(wavemix::CentredPosition(screen()->geometry(), centredFrameSize_));
}
