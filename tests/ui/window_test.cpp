// The window as it opens: frame, layout, texts, initial settings, tab order,
// placement and the picture in the plot area.
#include <gmock/gmock.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "scene.h"
#include "window_fixture.h"
#include "window_placement.h"

namespace wavemix {
namespace {

// The window's _MOTIF_WM_HINTS as the X server holds them; nothing on
// platforms other than X11.
std::optional<std::vector<std::uint32_t>> ReadMotifHints(const QWidget& window) {
    // No value means that there is nothing to check on this platform. An empty list means X11
    // without readable hints, which makes the frame test fail instead of skipping the check.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return std::vector<std::uint32_t>{};
    xcb_connection_t* connection = x11->connection();
    static constexpr char kName[] = "_MOTIF_WM_HINTS";
    // The 1 asks for the atom only if it already exists, so the test does not create it. The
    // length leaves out the terminating zero. Replies of xcb are allocated with malloc, hence
    // std::free.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof kName - 1, kName),
                              nullptr),
        &std::free);
    if (!atom) return std::vector<std::uint32_t>{};
    // The property's type is the same atom as its name, so it is passed twice. Offset 0 and length
    // 5 count 32-bit words, not bytes.
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()), atom->atom,
                             atom->atom, 0, 5),
            nullptr),
        &std::free);
    if (!property || property->format != 32) return std::vector<std::uint32_t>{};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(property.get()));
    // The length comes in bytes: 20 bytes are 5 words. The words are copied because the reply is
    // freed on return.
    return std::vector<std::uint32_t>(values,
                                      values + xcb_get_property_value_length(property.get()) / 4);
}

TEST_F(WindowTest, StartsWithTheInitialSettingsAndTheTimerOff) {
    // A default-constructed PlotSettings is the reference, so a changed default needs no edit
    // here, provided the controls start from the same value.
    ExpectSameSettings(window_->ReadPlotSettings(), PlotSettings{});
    EXPECT_EQ(D10->text(), QStringLiteral("Simulation"));
    EXPECT_FALSE(CB1->isChecked());
    EXPECT_EQ(CB1->text(), QStringLiteral("Kurve anzeigen"));
    EXPECT_FALSE(Timer1->isActive());
    EXPECT_EQ(Timer1->interval(), 5);
    EXPECT_EQ(Timer1->timerType(), Qt::PreciseTimer);
}

TEST_F(WindowTest, HasAFixedFrameWithoutMaximise) {
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Addition von Sinusfunktionen"));
    // Equal minimum, maximum and current sizes are what make the frame fixed; the window flags
    // below only govern its buttons.
    EXPECT_EQ(window_->size(), QSize(1008, 707));
    EXPECT_EQ(window_->minimumSize(), QSize(1008, 707));
    EXPECT_EQ(window_->maximumSize(), QSize(1008, 707));
    const Qt::WindowFlags flags = window_->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_EQ(window_->devicePixelRatio(), 1.0);
    EXPECT_FALSE(window_->windowIcon().isNull());
    // The check runs on X11 only. The words add up from single bits: 0x2C is 4 + 8 + 32 for move,
    // minimise and close, and 0x3A is 2 + 8 + 16 + 32 for border, title, menu and minimise.
    if (const auto hints = ReadMotifHints(*window_)) {
        // Flags: functions and decorations. Functions: move, minimise, close.
        // Decorations: border, title, menu, minimise. No resizing, no
        // maximise (bits from Motif's MwmUtil.h).
        EXPECT_THAT(*hints, testing::ElementsAre(0x3, 0x2C, 0x3A, 0, 0));
    }
}

TEST_F(WindowTest, EveryControlUsesTheWindowFont) {
    const QString family = QFontDatabase::hasFamily(QStringLiteral("Verdana"))
                               ? QStringLiteral("Verdana")
                               : QStringLiteral("DejaVu Sans");
    for (QWidget* control : {static_cast<QWidget*>(Rx2), static_cast<QWidget*>(CB1),
                             static_cast<QWidget*>(D10), static_cast<QWidget*>(RG2->Item(9))}) {
        SCOPED_TRACE(control->objectName().toStdString());
        // QFontInfo tells which family the system really picked, while font() would only repeat
        // the request, even for a family that is not installed.
        EXPECT_EQ(QFontInfo(control->font()).family(), family);
        EXPECT_EQ(control->font().pixelSize(), 12);
    }
}

TEST_F(WindowTest, PanelsAndControlsSitAtTheirPixelPositions) {
    // left, top, width, height in the client area's coordinates.
    struct Case {
        const char* name;
        QRect want;
        const char* text;
    };
    // The rows depend on one another: PB3 starts at row 1 and is 564 high, so P18 starts at 565,
    // and its 142 rows end at the window's 707. ExpectPlotShows grabs from row 1 as well, so
    // moving the plot area means changing both places.
    const Case cases[] = {
        {"P6", {0, 0, 1008, 707}, nullptr},         {"diagr", {0, 0, 1008, 1}, nullptr},
        {"wavemix", {0, 1, 1008, 706}, nullptr},    {"P18", {0, 565, 1008, 142}, nullptr},
        {"PB3", {0, 1, 1008, 564}, nullptr},        {"L6", {24, 581, 68, 14}, "Winkel in °"},
        {"Rx2", {112, 581, 57, 19}, nullptr},       {"L5", {24, 605, 56, 14}, "Termzahl"},
        {"Rx3", {112, 605, 57, 19}, nullptr},       {"L7", {24, 629, 42, 14}, "Radius"},
        {"Rx4", {112, 629, 57, 19}, nullptr},       {"CB1", {192, 580, 129, 17}, "Kurve anzeigen"},
        {"D10", {188, 613, 137, 25}, "Simulation"}, {"RG2", {344, 573, 633, 121}, nullptr},
    };
    for (const Case& c : cases) {
        QWidget* widget = Find<QWidget>(c.name);
        // Find has already recorded the failure; going on lets the remaining rows be checked too.
        if (!widget) continue;
        // A widget's own position is relative to its parent, so it is mapped to the window,
        // whatever panels lie between.
        const QRect got(widget->mapTo(window_.get(), QPoint(0, 0)), widget->size());
        EXPECT_EQ(got, c.want) << c.name << " at (" << got.x() << ", " << got.y() << ") "
                               << got.width() << "x" << got.height();
        // Only labels have their text compared here, so a label's row needs one; the captions of
        // CB1 and D10 are checked in the test of the initial settings.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(label->text(), QString::fromUtf8(c.text)) << c.name;
            EXPECT_EQ(label->focusPolicy(), Qt::NoFocus) << c.name;
        }
    }
}

TEST_F(WindowTest, PanelColours) {
    struct Case {
        const char* name;
        QColor want;
    };
    const Case cases[] = {{"P6", Qt::white},
                          {"diagr", Qt::white},
                          {"wavemix", Qt::white},
                          {"P18", QColor(0xF0, 0xF0, 0xF0)}};
    for (const Case& c : cases) {
        QWidget* panel = Find<QWidget>(c.name);
        if (!panel) continue;
        // The palette's colour alone is not enough: Qt fills a child widget's background with it
        // only when this property is set.
        EXPECT_TRUE(panel->autoFillBackground()) << c.name;
        EXPECT_EQ(panel->palette().color(QPalette::Window), c.want) << c.name;
    }
}

TEST_F(WindowTest, FunctionTypesFillTwoColumnsLeftColumnFirst) {
    EXPECT_EQ(RG2->title(), QStringLiteral("Funktionstyp"));
    EXPECT_EQ(RG2->ItemIndex(), kFunctionTypeRange.start);
    // One past the last series there must be no item, so the group has no button without a caption
    // in kSeries.
    EXPECT_EQ(RG2->Item(kSeriesCount), nullptr);
    for (int i = 0; i < kSeriesCount; ++i) {
        QAbstractButton* item = RG2->Item(i);
        ASSERT_NE(item, nullptr) << "item " << i;
        const std::string_view caption = kSeries[i].caption;
        EXPECT_EQ(item->text(), QString::fromUtf8(caption.data(), caption.size())) << "item " << i;
        // Items 0-5 in the left column, 6-10 in the right, each column from the top.
        const int row = i < 6 ? i : i - 6;
        const QAbstractButton* columnHead = RG2->Item(i < 6 ? 0 : 6);
        EXPECT_EQ(item->x(), columnHead->x()) << "item " << i;
        // Rows follow one another without a gap, each as high as its item: item 8 is row 2 of the
        // right column and sits two item heights below item 6.
        EXPECT_EQ(item->y(), columnHead->y() + row * item->height()) << "item " << i;
        EXPECT_TRUE(RG2->contentsRect().contains(item->geometry())) << "item " << i;
    }
    // x + width - 1 is the last pixel column of item 0, so item 6 may start right beside it but
    // must not overlap it.
    EXPECT_GT(RG2->Item(6)->x(), RG2->Item(0)->x() + RG2->Item(0)->width() - 1);
    EXPECT_EQ(RG2->Item(6)->y(), RG2->Item(0)->y());
}

TEST_F(WindowTest, TabVisitsTheControlsInOrder) {
    RG2->Item(7)->click();  // Tab must reach the group at its selected item.
    Rx2->setFocus(Qt::TabFocusReason);
    // Rx2 stands at both ends, so the walk also covers the wrap from the last control to the first
    // and, backwards, from the first to the last.
    const QWidget* const order[] = {Rx2, CB1, RG2->Item(7), Rx3, Rx4, D10, Rx2};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        // The key goes to whichever widget has the focus now, as a real key press would; sending
        // it to a fixed widget would not follow the chain.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << "Tab " << i;
    }
    for (std::size_t i = std::size(order) - 1; i > 0; --i) {
        // Qt reports Shift+Tab as a key of its own, Key_Backtab. The first press, at i = 6, leads
        // from the closing Rx2 back to D10, order[5].
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), order[i - 1]) << "Shift+Tab to " << i - 1;
    }
}

TEST_F(WindowTest, IsCentredOnTheScreenByItsOuterSize) {
    // The frame's size is used, not the client area's, so title bar and borders count. With a
    // frame of 1016 x 737 on a 1920 x 1080 screen the corner belongs at (452, 171).
    const QPoint want =
        CentredPosition(window_->screen()->geometry(), window_->frameGeometry().size());
    EXPECT_EQ(window_->frameGeometry().topLeft(), want)
        << "at (" << window_->frameGeometry().x() << ", " << window_->frameGeometry().y()
        << "), want (" << want.x() << ", " << want.y() << ")";
}

TEST_F(WindowTest, PlotAreaShowsTheScenePainterPicture) {
    {
        SCOPED_TRACE("start");
        ExpectPlotShows(PlotSettings{});
    }
    // No events are processed between these changes and the grab, so the new picture must be on
    // the screen once the calls return.
    Rx2->SetValue(135);
    Rx3->SetValue(7);
    Rx4->SetValue(55);
    RG2->Item(9)->click();
    CB1->click();
    {
        SCOPED_TRACE("after changes");
        // The values stand in the order angle, term count, radius, function type, show curve, and
        // must match the five changes above.
        ExpectPlotShows(PlotSettings{135.0, 7, 55, 9, true});
    }
}

}  // namespace
}  // namespace wavemix
