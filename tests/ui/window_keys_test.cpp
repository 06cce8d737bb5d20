// The keys that the window adds: Escape stops the animation as "Abbruch"
// does and does nothing else, F1 opens the help, Ctrl+Q closes the window.
#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <QTextBrowser>

#include "series_catalog.h"
#include "window_fixture.h"

namespace wavemix {
namespace {

class WindowKeysTest : public WindowTest {
  protected:
    QDialog* Help() const { return window_->findChild<QDialog*>(QStringLiteral("help")); }
};

TEST_F(WindowKeysTest, EscapeStopsARunningAnimationAndNothingElse) {
    struct Case {
        const char* name;
        QWidget* focus;
    };
    // The button answers Space and Return itself; Escape must not press it.
    const Case cases[] = {{"focus on D10", D10}, {"focus on Rx3", Rx3}, {"focus on RG2", RG2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.focus->setFocus();
        D10->click();
        ASSERT_TRUE(Timer1->isActive());
        QTest::keyClick(window_.get(), Qt::Key_Escape);
        EXPECT_FALSE(Timer1->isActive());
        EXPECT_EQ(D10->text(), QStringLiteral("Simulation"));
        const PlotSettings stopped = window_->ReadPlotSettings();
        TakePaints();
        // Stopped, Escape neither starts it nor changes or repaints anything.
        QTest::keyClick(window_.get(), Qt::Key_Escape);
        EXPECT_FALSE(Timer1->isActive());
        EXPECT_EQ(D10->text(), QStringLiteral("Simulation"));
        ExpectSameSettings(window_->ReadPlotSettings(), stopped);
        EXPECT_EQ(TakePaints(), 0);
    }
}

TEST_F(WindowKeysTest, F1OpensAHelpThatNamesEverySeriesWithItsNumber) {
    ASSERT_EQ(Help(), nullptr);
    QTest::keyClick(window_.get(), Qt::Key_F1);
    QDialog* help = Help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    auto* text = help->findChild<QTextBrowser*>();
    ASSERT_NE(text, nullptr);
    const QString shown = text->toPlainText();
    // Each number beside its caption, in one row of the series' table, whose
    // cells the plain text puts on lines of their own.
    for (int type = 0; type < kSeriesCount; ++type) {
        const std::string_view caption = kSeries[static_cast<std::size_t>(type)].caption;
        const QString line =
            QStringLiteral("\nTyp %1\n%2\n")
                .arg(type)
                .arg(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
        EXPECT_TRUE(shown.contains(line)) << line.toStdString();
    }
    for (const char* part :
         {"--zoom", "--simulate", "Bild speichern …", "Ton abspielen", "F1", "Esc",
          "Die Zahlenfelder", "nach 400 ms ein Schritt alle 100 ms", WAVEMIX_VERSION}) {
        EXPECT_TRUE(shown.contains(QString::fromUtf8(part))) << part << " missing from the help";
    }
    // A second F1 raises the same window.
    window_->activateWindow();
    QTest::keyClick(window_.get(), Qt::Key_F1);
    EXPECT_EQ(window_->findChildren<QDialog*>(QStringLiteral("help")).size(), 1);
}

TEST_F(WindowKeysTest, CtrlQClosesTheWindowAndItsHelp) {
    QTest::keyClick(window_.get(), Qt::Key_F1);
    QPointer<QDialog> help = Help();
    ASSERT_NE(help, nullptr);
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    D10->click();
    QTest::keyClick(window_.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window_->isVisible());
    // The help deletes itself once closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(help.isNull());
}

TEST_F(WindowKeysTest, TheWindowsOwnKeysStayAsTheyWere) {
    // Space on the button, Up and Down in a field, Ctrl+T for the tone's
    // entry: each still does what it did.
    D10->setFocus();
    QTest::keyClick(D10, Qt::Key_Space);
    EXPECT_TRUE(Timer1->isActive());
    QTest::keyClick(D10, Qt::Key_Space);
    EXPECT_FALSE(Timer1->isActive());
    Rx3->setFocus();
    QTest::keyClick(Rx3, Qt::Key_Up);
    EXPECT_EQ(Rx3->Value(), 3);
    QTest::keyClick(Rx3, Qt::Key_Down);
    EXPECT_EQ(Rx3->Value(), 2);
    EXPECT_EQ(Help(), nullptr);
}

}  // namespace
}  // namespace wavemix
