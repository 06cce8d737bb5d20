// A framed group of radio items laid out in columns, filled top to bottom and
// then left to right; exactly one item is selected.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace wavemix {

class RadioGroup : public QGroupBox {
    Q_OBJECT

  public:
    RadioGroup(const QString& caption, const QStringList& items, int columns, int selected,
               QWidget* parent = nullptr);

    int ItemIndex() const { return buttons_.checkedId(); }
    void SetItemIndex(int index);
    QAbstractButton* Item(int index) const { return buttons_.button(index); }

  signals:
    // The selection has moved to another item; ItemIndex() gives the new one.
    // Selecting the item that is already selected raises nothing.
    void Click(QObject* sender);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void ArrangeItems();
    void OnToggled(int index, bool checked);

    QButtonGroup buttons_;
    int columns_;
};

}  // namespace wavemix
