// The window's keys that are no menu entry's: the window answers them and the
// help names them, both from here.
#pragma once

#include <QKeySequence>

namespace wavemix {

inline const QKeySequence kStopKey(Qt::Key_Escape);  // stops a running animation
inline const QKeySequence kHelpKey(Qt::Key_F1);
inline const QKeySequence kQuitKey(Qt::CTRL | Qt::Key_Q);

}  // namespace wavemix
