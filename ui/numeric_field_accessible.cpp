/*
 * Shows a NumericField to assistive technology as a spin box: the factory wraps the field, and
 * reads and writes of the value go straight to it, so a number set from outside is clamped,
 * rounded and announced like any other.
 */
#include "numeric_field_accessible.h"

#include "numeric_field.h"

namespace wavemix {

NumericFieldAccessible::NumericFieldAccessible(NumericField* field)
    : QAccessibleWidget(field, QAccessible::SpinBox) {}

QAccessibleInterface* NumericFieldAccessible::Make(const QString& className, QObject* object) {
    auto* field = qobject_cast<NumericField*>(object);
    // Qt asks once per class name up the object's inheritance chain, so the field's own name must
    // match too, not just the object's type.
    if (field == nullptr ||
        className != QLatin1String(NumericField::staticMetaObject.className())) {
        return nullptr;
    }
    return new NumericFieldAccessible(field);
}

NumericField* NumericFieldAccessible::Field() const {
    return static_cast<NumericField*>(widget());
}

void* NumericFieldAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The value interface is a second base with its own address, so the cast must precede the
    // conversion to void*.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString NumericFieldAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) return QString::number(Field()->Value());
    // The name is the text of the label whose buddy the field is.
    return QAccessibleWidget::text(kind);
}

QVariant NumericFieldAccessible::currentValue() const {
    return Field()->Value();
}

void NumericFieldAccessible::setCurrentValue(const QVariant& value) {
    Field()->SetValue(value.toDouble());
}

QVariant NumericFieldAccessible::maximumValue() const {
    return Field()->Maximum();
}

QVariant NumericFieldAccessible::minimumValue() const {
    return Field()->Minimum();
}

QVariant NumericFieldAccessible::minimumStepSize() const {
    return 1;
}

}  // namespace wavemix
