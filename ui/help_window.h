// The help window: what the picture shows, the series with their numbers,
// the keys, the menu's entries, the start options and the version, in the
// language of the program's texts.
#pragma once

#include <QList>

class QAction;
class QDialog;
class QWidget;

namespace wavemix {

// A new help window of `window`, which it closes with; `menuEntries` are the
// entries of the window's menu. It deletes itself when closed.
QDialog* MakeHelpWindow(QWidget* window, const QList<QAction*>& menuEntries);

}  // namespace wavemix
