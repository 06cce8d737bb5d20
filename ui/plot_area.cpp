#include "plot_area.h"

#include "wavemix_application.h"

namespace wavemix {

PlotArea::PlotArea(QWidget* parent) : QWidget(parent) {
    // Every paint replaces every pixel, so Qt need not clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void PlotArea::paintEvent(QPaintEvent*) {
    RunHandler([this] { emit Paint(this); });
    emit Painted();
}

}  // namespace wavemix
