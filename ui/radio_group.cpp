#include "radio_group.h"

#include "whole_rect_button.h"

namespace wavemix {
namespace {

constexpr int kItemIndent = 4;

}  // namespace

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns, int selected,
                       QWidget* parent)
    : QGroupBox(caption, parent), columns_(columns) {
    buttons_.setExclusive(true);
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new RadioButton(items[i], this);
        buttons_.addButton(item, i);
    }
    SetItemIndex(selected);
    connect(&buttons_, &QButtonGroup::idToggled, this, &RadioGroup::OnToggled);
    ArrangeItems();
}

void RadioGroup::SetItemIndex(int index) {
    if (QAbstractButton* item = buttons_.button(index)) item->setChecked(true);
    // Tab enters the group at its selected item: only that one takes Tab focus.
    for (QAbstractButton* item : buttons_.buttons()) {
        const bool selected = item == buttons_.checkedButton();
        item->setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void RadioGroup::OnToggled(int index, bool checked) {
    // Moving the selection unchecks the old item first, then checks the new one.
    if (!checked) return;
    SetItemIndex(index);
    emit Click(this);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ArrangeItems();
}

void RadioGroup::ArrangeItems() {
    const QList<QAbstractButton*> items = buttons_.buttons();
    if (items.isEmpty()) return;
    const int rows = (static_cast<int>(items.size()) + columns_ - 1) / columns_;
    // Inside the frame the rows share the height evenly; what is left over is
    // split above and below them.
    const QRect area = contentsRect();
    const int rowHeight = area.height() / rows;
    const int top = area.top() + (area.height() % rows) / 2;
    const int columnWidth = (area.width() - kItemIndent) / columns_;
    for (int i = 0; i < items.size(); ++i) {
        const int column = i / rows;
        const int row = i % rows;
        buttons_.button(i)->setGeometry(area.left() + kItemIndent + column * columnWidth,
                                        top + row * rowHeight, columnWidth, rowHeight);
    }
}

}  // namespace wavemix
