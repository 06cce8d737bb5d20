// Check boxes and radio buttons that answer a click anywhere in their
// rectangle. Qt's own take a click only on their indicator and text.
#pragma once

#include <QCheckBox>
#include <QRadioButton>

namespace wavemix {

template <typename Button>
class WholeRectButton : public Button {
  public:
    using Button::Button;

  protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

using CheckBox = WholeRectButton<QCheckBox>;
using RadioButton = WholeRectButton<QRadioButton>;

}  // namespace wavemix
