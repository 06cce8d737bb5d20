#include "uwavemix.h"

Tphyf2::Tphyf2(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Addition von Sinusfunktionen"));
    setFixedSize(1008, 707);
}
