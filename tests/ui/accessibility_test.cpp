// What assistive technology learns of the window's numeric fields: a spin
// box named by its label, with its value, range and step, and an event for
// every change.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QTest>
#include <vector>

#include "window_fixture.h"

namespace wavemix {
namespace {

struct CaughtEvent {
    QObject* object;
    QAccessible::Event type;
    QVariant value;
};

std::vector<CaughtEvent> caught;

void Catch(QAccessibleEvent* event) {
    QVariant value;
    if (event->type() == QAccessible::ValueChanged) {
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    }
    caught.push_back({event->object(), event->type(), value});
}

class AccessibilityTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        caught.clear();
        // As when a screen reader listens: Qt passes no event on otherwise.
        // Only the platform's own accessibility can be switched on.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        previous_ = QAccessible::installUpdateHandler(&Catch);
    }
    void TearDown() override {
        QAccessible::installUpdateHandler(previous_);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        WindowTest::TearDown();
    }

    QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(AccessibilityTest, NumericFieldsAreNamedSpinBoxesWithTheirRange) {
    // Label, range and start value from plot_settings.h.
    struct Case {
        const char* field;
        const char* label;
        SettingRange range;
    };
    const Case cases[] = {
        {"Rx2", "L6", kAngleRange},
        {"Rx3", "L5", kTermCountRange},
        {"Rx4", "L7", kRadiusRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        auto* field = Find<NumericField>(c.field);
        const QLabel* label = Find<QLabel>(c.label);
        ASSERT_TRUE(field && label);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::SpinBox);
        EXPECT_FALSE(label->text().isEmpty());
        EXPECT_EQ(accessible->text(QAccessible::Name), label->text());
        EXPECT_EQ(accessible->text(QAccessible::Value), QString::number(c.range.start));
        QAccessibleValueInterface* value = accessible->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue().toInt(), c.range.start);
        EXPECT_EQ(value->minimumValue().toInt(), c.range.minimum);
        EXPECT_EQ(value->maximumValue().toInt(), c.range.maximum);
        EXPECT_EQ(value->minimumStepSize().toInt(), 1);

        // A key, a set value and the value interface itself each change the
        // number once; a step past the end changes nothing and reports nothing.
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Up);
        field->SetValue(c.range.maximum);
        QTest::keyClick(field, Qt::Key_Up);
        value->setCurrentValue(c.range.minimum);
        std::vector<int> values;
        for (const CaughtEvent& event : caught) {
            if (event.type != QAccessible::ValueChanged) continue;
            EXPECT_EQ(event.object, field);
            values.push_back(event.value.toInt());
        }
        EXPECT_EQ(values, (std::vector<int>{c.range.start + 1, c.range.maximum, c.range.minimum}));
        EXPECT_EQ(value->currentValue().toInt(), c.range.minimum);
        caught.clear();
    }
}

}  // namespace
}  // namespace wavemix
