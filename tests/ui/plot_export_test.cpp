// The plot area's menu: its actions, the picture on the clipboard and in a
// file, and an animation saved or cancelled while the window goes on.
#include "plot_export.h"

#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <mutex>
#include <thread>

#include "gif_reader.h"
#include "message_box_closer.h"
#include "plot_geometry.h"
#include "png_image.h"
#include "scene.h"
#include "window_fixture.h"

namespace wavemix {
namespace {

class PlotExportTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        plotExport_ = window_->findChild<PlotExport*>();
        ASSERT_NE(plotExport_, nullptr);
        ASSERT_TRUE(folder_.isValid());
        // The file dialog is bypassed: every save goes to `target_`. A dialog
        // that comes back with `target_` after a refusal gets `retyped_`.
        plotExport_->SetFileChooser(
            [this](const QString&, const QString& name, const QString& filters, QString& selected) {
                suggestedName_ = name;
                offeredFilters_ = filters;
                if (!filterToChoose_.isEmpty()) selected = filterToChoose_;
                return name == target_ ? retyped_ : target_;
            });
    }

    QAction* Action(const QString& text) {
        for (QAction* action : window_->actions()) {
            if (action->text() == text) return action;
        }
        ADD_FAILURE() << "no action " << text.toStdString();
        return nullptr;
    }

    // The texts of the menu that a context menu event on `receiver` opens;
    // empty if none opens.
    QStringList MenuFor(QWidget* receiver, QContextMenuEvent::Reason reason, QPoint at) {
        QStringList texts;
        QTimer::singleShot(50, [&texts] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions()) texts.append(action->text());
                menu->close();
            }
        });
        QContextMenuEvent event(reason, at, receiver->mapToGlobal(at));
        QApplication::sendEvent(receiver, &event);
        QTest::qWait(100);
        return texts;
    }

    QStringList FolderEntries() const {
        return QDir(folder_.path())
            .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    }

    PlotExport* plotExport_ = nullptr;
    QTemporaryDir folder_;
    QString target_;
    QString suggestedName_;
    QString offeredFilters_;
    QString filterToChoose_;  // empty: the one the dialog proposes
    QString retyped_;         // empty: the user cancels
};

const QStringList kMenu = {QStringLiteral("Bild kopieren"),
                           QStringLiteral("Bild speichern …"),
                           QStringLiteral("Bild als Vektorgrafik speichern …"),
                           QStringLiteral("Arbeitsblatt speichern …"),
                           QStringLiteral("Animation speichern …"),
                           QString(),
                           QStringLiteral("Ton abspielen")};

TEST_F(PlotExportTest, MenuOnThePlotAreaWithShortcuts) {
    EXPECT_EQ(Action(kMenu[0])->shortcut(), QKeySequence(QKeySequence::Copy));
    EXPECT_EQ(Action(kMenu[1])->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_TRUE(Action(kMenu[2])->shortcut().isEmpty());
    EXPECT_TRUE(Action(kMenu[3])->shortcut().isEmpty());
    EXPECT_EQ(Action(kMenu[4])->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_EQ(Action(kMenu[6])->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    EXPECT_TRUE(Action(kMenu[6])->isCheckable());
    EXPECT_EQ(MenuFor(PB3, QContextMenuEvent::Mouse, QPoint(500, 300)), kMenu);
    EXPECT_EQ(MenuFor(Rx2, QContextMenuEvent::Keyboard, QPoint(5, 5)), kMenu)
        << "the menu key opens it wherever the focus is";
    EXPECT_EQ(MenuFor(Find<QWidget>("P18"), QContextMenuEvent::Mouse, QPoint(600, 20)),
              QStringList())
        << "the control panel has no menu";
    EXPECT_EQ(TakePaints(), 0) << "the menu changes nothing in the picture";
}

TEST_F(PlotExportTest, PictureGoesToTheClipboardAndToAFile) {
    Rx3->SetValue(5);
    Rx2->SetValue(40);
    const DrawingSurface want = PaintPicture(kPlotWidth, kPlotHeight, window_->ReadPlotSettings());

    QTest::keyClick(window_.get(), Qt::Key_C, Qt::ControlModifier);
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copied.size(), QSize(kPlotWidth, kPlotHeight));
    EXPECT_EQ(0, std::memcmp(copied.constBits(), want.Pixels(),
                             static_cast<std::size_t>(kPlotWidth) * kPlotHeight * 4));

    target_ = folder_.filePath(QStringLiteral("bild.png"));
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(suggestedName_, QStringLiteral("wavemix-typ2-n5.png"));
    test::RgbImage saved;
    ASSERT_TRUE(test::ReadPng(target_.toStdString(), saved));
    ASSERT_EQ(saved.width, kPlotWidth);
    const std::uint32_t pixel = want.Pixels()[0];
    EXPECT_EQ(saved.rgb[0], (pixel >> 16) & 0xFF);
    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("bild.png")});
}

// The chosen name's extension picks SVG or PDF; the worksheet is a PDF with
// one page, of the window's series.
TEST_F(PlotExportTest, VectorPictureAndWorksheetGoToFiles) {
    Rx3->SetValue(5);
    const struct {
        QString action;
        const char* file;
        QString suggested;
        std::string start;  // the file's first bytes
        std::string holds;  // and something it must hold
    } cases[] = {
        {kMenu[2], "bild.svg", "wavemix-typ2-n5.svg", "<?xml", "width=\"1008px\""},
        {kMenu[2], "bild.pdf", "wavemix-typ2-n5.svg", "%PDF-", "/Count 1"},
        {kMenu[3], "blatt.pdf", "wavemix-arbeitsblatt-typ2.pdf", "%PDF-", "/Count 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        target_ = folder_.filePath(QString::fromLatin1(c.file));
        Action(c.action)->trigger();
        EXPECT_EQ(suggestedName_, c.suggested);
        std::ifstream file(target_.toStdString(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        EXPECT_TRUE(bytes.starts_with(c.start)) << bytes.substr(0, 20);
        EXPECT_NE(bytes.find(c.holds), std::string::npos);
    }
    EXPECT_EQ(FolderEntries(), (QStringList{QStringLiteral("bild.pdf"), QStringLiteral("bild.svg"),
                                            QStringLiteral("blatt.pdf")}));
}

// The export runs on its own thread: the window's animation goes on, and the
// file holds one turn of the window's series.
TEST_F(PlotExportTest, AnimationIsSavedWhileTheWindowAnimates) {
    CB1->setChecked(true);
    Rx3->SetValue(4);
    target_ = folder_.filePath(QStringLiteral("turn.gif"));
    QSignalSpy done(plotExport_, &PlotExport::AnimationDone);
    QTest::keyClick(window_.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(suggestedName_, QStringLiteral("wavemix-typ2-n4.gif"));
    ASSERT_TRUE(plotExport_->ExportRunning());
    // Copying, the other saves and the tone go on; a second animation waits
    // its turn.
    for (int i = 0; i < kMenu.size(); ++i) {
        if (i != 4 && !kMenu[i].isEmpty()) {
            EXPECT_TRUE(Action(kMenu[i])->isEnabled()) << i;
        }
    }
    EXPECT_FALSE(Action(kMenu[4])->isEnabled());
    TakePaints();
    const double before = Rx2->Value();
    for (int tick = 0; tick < 5; ++tick) window_->Timer1Timer(Timer1);
    EXPECT_EQ(Rx2->Value(), before + 5);
    EXPECT_EQ(TakePaints(), 5);
    ASSERT_TRUE(done.wait(30000));

    std::ifstream file(target_.toStdString(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    const test::PlayedGif gif = test::PlayGif(bytes);
    ASSERT_EQ(gif.error, "");
    EXPECT_EQ(gif.frames.size(), 90u) << "one turn at 4° steps";
    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("turn.gif")});
}

// A cancelled export leaves no file and no temporary file, and says so.
TEST_F(PlotExportTest, CancelledAnimationLeavesNothing) {
    MessageBoxCloser closer;
    CB1->setChecked(true);
    Rx3->SetValue(16);
    Rx4->SetValue(40);
    target_ = folder_.filePath(QStringLiteral("turn.mp4"));
    QSignalSpy done(plotExport_, &PlotExport::AnimationDone);
    QTest::keyClick(window_.get(), Qt::Key_E, Qt::ControlModifier);
    auto* progress = window_->findChild<QProgressDialog*>();
    ASSERT_NE(progress, nullptr);
    auto* cancel = progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_TRUE(done.wait(30000));
    QTest::qWait(50);
    EXPECT_TRUE(FolderEntries().isEmpty()) << FolderEntries().join(' ').toStdString();
    ASSERT_EQ(closer.Texts().size(), 1u);
    EXPECT_NE(closer.Texts()[0].find("Abgebrochen"), std::string::npos) << closer.Texts()[0];
}

// A picture saved while an animation is written: both files whole, and no
// temporary file of either left.
TEST_F(PlotExportTest, PictureIsSavedWhileAnAnimationIsWritten) {
    CB1->setChecked(true);
    Rx3->SetValue(16);
    Rx4->SetValue(40);
    target_ = folder_.filePath(QStringLiteral("turn.gif"));
    QSignalSpy done(plotExport_, &PlotExport::AnimationDone);
    QTest::keyClick(window_.get(), Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(plotExport_->ExportRunning());

    target_ = folder_.filePath(QStringLiteral("bild.png"));
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    test::RgbImage saved;
    EXPECT_TRUE(test::ReadPng(target_.toStdString(), saved)) << "no picture";
    EXPECT_TRUE(plotExport_->ExportRunning()) << "the animation was done before the picture";
    ASSERT_TRUE(done.wait(60000));

    std::ifstream file(folder_.filePath(QStringLiteral("turn.gif")).toStdString(),
                       std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(test::PlayGif(bytes).error, "");
    EXPECT_EQ(FolderEntries(),
              (QStringList{QStringLiteral("bild.png"), QStringLiteral("turn.gif")}));
}

// The typed extension picks the format among those the entry can write; one
// it cannot write is refused with a message and the dialog comes back with
// the typed name; a name without one gets the chosen filter's.
TEST_F(PlotExportTest, TypedExtensionPicksTheFormat) {
    Rx3->SetValue(5);
    MessageBoxCloser closer;
    const struct {
        QString action;
        const char* typed;
        const char* chosenFilter;  // empty: the proposed one
        const char* retyped;       // after a refusal; empty: cancelled
        const char* written;       // empty: nothing
        std::string start;         // the file's first bytes
    } cases[] = {
        {kMenu[1], "bild.svg", "", "", "bild.svg", "<?xml"},
        {kMenu[1], "bild.PDF", "", "", "bild.PDF", "%PDF-"},
        {kMenu[2], "vektor.png", "", "", "vektor.png", "\x89PNG"},
        {kMenu[3], "blatt.svg", "", "", "blatt.svg", "<?xml"},
        {kMenu[3], "blatt.gif", "", "", "", ""},
        {kMenu[4], "turn.pdf", "", "", "", ""},
        {kMenu[1], "x.jpg", "", "", "", ""},
        {kMenu[1], "y.jpg", "", "y.png", "y.png", "\x89PNG"},
        {kMenu[1], "ohne", "", "", "ohne.png", "\x89PNG"},
        {kMenu[2], "vektor", "PDF-Dokument (*.pdf)", "", "vektor.pdf", "%PDF-"},
        {kMenu[3], "blatt", "", "", "blatt.pdf", "%PDF-"},
    };
    std::size_t messages = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        target_ = folder_.filePath(QString::fromLatin1(c.typed));
        filterToChoose_ = QString::fromLatin1(c.chosenFilter);
        retyped_ =
            *c.retyped == '\0' ? QString() : folder_.filePath(QString::fromLatin1(c.retyped));
        Action(c.action)->trigger();
        const bool refused = *c.written == '\0' || *c.retyped != '\0';
        if (refused) {
            ASSERT_EQ(closer.Texts().size(), ++messages);
            EXPECT_NE(closer.Texts().back().find(c.typed), std::string::npos)
                << closer.Texts().back();
            EXPECT_EQ(suggestedName_, target_) << "the dialog did not come back with the name";
            EXPECT_FALSE(QFileInfo::exists(target_));
        }
        if (*c.written == '\0') continue;
        std::ifstream file(folder_.filePath(QString::fromLatin1(c.written)).toStdString(),
                           std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        EXPECT_TRUE(bytes.starts_with(c.start)) << bytes.substr(0, 20);
    }
    EXPECT_EQ(closer.Texts().size(), messages);
    EXPECT_FALSE(plotExport_->ExportRunning());
}

// A FIFO that nobody reads: saves on the window's thread refuse it at once,
// and an animation waiting for a reader can be cancelled and does not keep
// the window from closing. If the window waited, the rescuer would read the
// FIFO after a while, so that the test fails instead of hanging.
class FifoRescuer {
  public:
    explicit FifoRescuer(const QString& path) : path_(path.toStdString()) {
        mkfifo(path_.c_str(), 0600);
        thread_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            if (!finished_.wait_for(lock, std::chrono::seconds(10), [this] { return done_; })) {
                rescued_ = true;
                std::ifstream drain(path_, std::ios::binary);
                drain.ignore(std::numeric_limits<std::streamsize>::max());
            }
        });
    }
    ~FifoRescuer() {
        if (thread_.joinable()) Finish();
    }
    FifoRescuer(const FifoRescuer&) = delete;
    FifoRescuer& operator=(const FifoRescuer&) = delete;

    // True if the rescuer had to read the FIFO.
    bool Finish() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        finished_.notify_one();
        thread_.join();
        return rescued_;
    }

  private:
    std::string path_;
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::atomic<bool> rescued_{false};
    std::thread thread_;
};

TEST_F(PlotExportTest, FifoWithoutReaderNeverBlocksTheWindow) {
    MessageBoxCloser closer;
    const struct {
        QString action;
        const char* fifo;
    } stills[] = {{kMenu[1], "bild.png"}, {kMenu[2], "bild.svg"}, {kMenu[3], "blatt.pdf"}};
    for (const auto& c : stills) {
        SCOPED_TRACE(c.fifo);
        target_ = folder_.filePath(QString::fromLatin1(c.fifo));
        FifoRescuer rescuer(target_);
        Action(c.action)->trigger();
        EXPECT_FALSE(rescuer.Finish()) << "the save waited for a reader";
        ASSERT_FALSE(closer.Texts().empty());
        EXPECT_NE(closer.Texts().back().find("kein Programm liest daraus"), std::string::npos)
            << closer.Texts().back();
    }

    target_ = folder_.filePath(QStringLiteral("turn.gif"));
    {
        SCOPED_TRACE("animation cancelled");
        FifoRescuer rescuer(target_);
        QSignalSpy done(plotExport_, &PlotExport::AnimationDone);
        Action(kMenu[4])->trigger();
        auto* progress = window_->findChild<QProgressDialog*>();
        ASSERT_NE(progress, nullptr);
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        EXPECT_TRUE(done.wait(5000));
        EXPECT_FALSE(rescuer.Finish()) << "the export waited for a reader";
        EXPECT_FALSE(plotExport_->ExportRunning());
    }
    {
        SCOPED_TRACE("window closed");
        FifoRescuer rescuer(target_);
        Action(kMenu[4])->trigger();
        ASSERT_TRUE(plotExport_->ExportRunning());
        window_.reset();
        EXPECT_FALSE(rescuer.Finish()) << "closing waited for the export";
    }
}

// The resident size, in kB, as the kernel counts it.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return -1;
}

// The window does not grow with every export. The first exports raise the C
// library's threshold for mapping large blocks, after which their memory
// stays in the pool for the next export: a step once, then level.
TEST_F(PlotExportTest, MemoryLevelsOffOverRepeatedAnimations) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps freed memory on purpose";
#endif
    Rx3->SetValue(16);
    target_ = folder_.filePath(QStringLiteral("turn.gif"));
    QSignalSpy done(plotExport_, &PlotExport::AnimationDone);
    constexpr int kSettled = 5;
    long settled = 0;
    for (int run = 1; run <= 25; ++run) {
        Action(kMenu[4])->trigger();
        ASSERT_TRUE(done.wait(30000)) << "export " << run;
        if (run == kSettled) settled = ResidentKilobytes();
    }
    EXPECT_LT(ResidentKilobytes() - settled, 1024) << "kB grown after export " << kSettled;
}

}  // namespace
}  // namespace wavemix
