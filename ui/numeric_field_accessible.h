// What assistive technology learns of a numeric field: a spin box with the
// name of its label, its value, its range and its step of one.
#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace wavemix {

class NumericField;

class NumericFieldAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit NumericFieldAccessible(NumericField* field);

    // The factory for QAccessible::installFactory: an interface for each
    // NumericField, nothing for other objects.
    static QAccessibleInterface* Make(const QString& className, QObject* object);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

  private:
    NumericField* Field() const;
};

}  // namespace wavemix
