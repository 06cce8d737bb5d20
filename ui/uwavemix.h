// The main window: the plot area above, the control panel below, and the
// handlers that connect the controls to the picture.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "drawing_surface.h"
#include "plot_geometry.h"
#include "plot_settings.h"

class QCheckBox;
class QDialog;
class QLabel;
class QPushButton;
class QTimer;

namespace wavemix {
class CairoFonts;
class NumericField;
class PlotArea;
class PlotExport;
class RadioGroup;
class ToneSwitch;
}  // namespace wavemix

// The window class of phyf2, the program's one window. Each control carries
// its name as its object name, so that it can be found with findChild().
class Tphyf2 : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kControlPanelHeight = 142;
    // A one-pixel strip, the plot area and the control panel, one above the other.
    static constexpr QSize kClientSize{wavemix::kPlotWidth,
                                       1 + wavemix::kPlotHeight + kControlPanelHeight};

    // The controls start with `start`; the defaults are the window's own.
    explicit Tphyf2(const wavemix::PlotSettings& start = wavemix::PlotSettings{},
                    QWidget* parent = nullptr);
    ~Tphyf2() override;

    // The settings as the controls hold them now; changes nothing.
    wavemix::PlotSettings ReadPlotSettings() const;

    // The repaint: reads the settings, paints the whole picture off screen at
    // the plot area's size and copies it onto the plot area in one copy. Runs
    // inside the plot area's paint event, which every trigger raises at once.
    void PB3P(QObject* Sender);
    // The scene painter: draws the complete picture on `surface`.
    void PB3Paintx(wavemix::DrawingSurface& surface, const wavemix::PlotSettings& settings);

    // Show handler: the animation timer off, its interval 5 ms.
    void FormShow(QObject* Sender);
    // Click on the button: starts or stops the animation.
    void D10C(QObject* Sender);
    // Starts the animation as a click on the button does; a running one runs on.
    void StartSimulation();
    // Stops the animation as a click on the button does; a stopped one stays so.
    void StopSimulation();
    // Opens the help window, or raises the one that is open.
    void ShowHelp();
    // Tick of the animation: the angle one degree on, from its maximum back to 0.
    void Timer1Timer(QObject* Sender);

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The plot area's menu, on its right button and on the menu key.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Closing the window silences its tone at once.
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls(const wavemix::PlotSettings& start);
    void ConnectEvents();
    // Runs the plot area's paint now, before the event that changed a setting ends.
    void RepaintPlot();
    void CentreOnScreen();
    void SetTimer1Enabled(bool enabled);
    void AddKeys();

    QWidget* P6;                       // panel filling the client area
    QWidget* diagr;                    // one-pixel strip at the top of P6
    QWidget* wavemixPanel;             // "wavemix", below diagr: control panel and plot area
    QWidget* P18;                      // control panel at the bottom
    wavemix::PlotArea* PB3;            // plot area
    QLabel* L6;                        // label "Winkel in °"
    QLabel* L5;                        // label "Termzahl"
    QLabel* L7;                        // label "Radius"
    wavemix::NumericField* Rx2;        // angle in degrees
    wavemix::NumericField* Rx3;        // term count
    wavemix::NumericField* Rx4;        // radius in pixels
    QCheckBox* CB1;                    // show-curve flag
    QPushButton* D10;                  // starts and stops the animation
    wavemix::RadioGroup* RG2;          // function type: the series
    QTimer* Timer1;                    // animation timer
    wavemix::PlotExport* plotExport_;  // the plot area's menu and its exports
    wavemix::ToneSwitch* toneSwitch_;  // the menu's entry that plays the sum as a tone
    QSize centredFrameSize_;           // the outer size that the last centring used
    QPointer<QDialog> help_;           // the help window, while it is open
    std::unique_ptr<wavemix::CairoFonts> vectorFonts_;  // for pictures at a non-whole zoom
};
