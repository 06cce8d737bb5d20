// The main window.
#pragma once

#include <QWidget>

// phyf2, the program's one window.
class Tphyf2 : public QWidget {
    Q_OBJECT

public:
    explicit Tphyf2(QWidget* parent = nullptr);
};
