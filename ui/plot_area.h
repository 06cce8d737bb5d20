// The plot area: a surface without border or input whose every paint request
// is handed to the window, which draws the whole picture in one copy.
#pragma once

#include <QWidget>

namespace wavemix {

class PlotArea : public QWidget {
    Q_OBJECT

  public:
    explicit PlotArea(QWidget* parent = nullptr);

  signals:
    // Raised inside the paint event: a QPainter may be opened on the area.
    void Paint(QObject* sender);
    // Raised after each paint, once the Paint handlers have run.
    void Painted();

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace wavemix
