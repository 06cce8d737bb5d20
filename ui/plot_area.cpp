#include "plot_area.h"

namespace wavemix {

PlotArea::PlotArea(QWidget* parent) : QWidget(parent) {
    // Every paint replaces every pixel, so Qt need not clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void PlotArea::paintEvent(QPaintEvent*) {
    emit Paint(this);
    emit Painted();
}

}  // namespace wavemix
