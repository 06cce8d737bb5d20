// The window's texts, and the program's --help and --version, in the
// language of the locale: German, the source, by default and under LANG=C,
// English under an English locale; and every text fits its control's fixed
// rectangle. The ctest entries set the locale and WAVEMIX_TEST_LANGUAGE (de
// or en, de when unset) to the language they expect.
#include <gmock/gmock.h>

#include <QAction>
#include <QCommandLineOption>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "message_box_closer.h"
#include "plot_export.h"
#include "start_options.h"
#include "wavemix_application.h"
#include "window_fixture.h"

namespace wavemix {
namespace {

bool ExpectEnglish() {
    return qgetenv("WAVEMIX_TEST_LANGUAGE") == "en";
}

// The German text, or the English one when the test expects English.
QString Want(const char* german, const char* english) {
    return QString::fromUtf8(ExpectEnglish() ? english : german);
}

class LanguageTest : public WindowTest {};

TEST_F(LanguageTest, ControlsSpeakTheLanguageOfTheLocale) {
    struct Case {
        const char* name;
        const char* german;
        const char* english;
    };
    const Case cases[] = {
        {"L6", "Winkel in °", "Angle in °"},
        {"L5", "Termzahl", "Terms"},
        {"L7", "Radius", "Radius"},
    };
    for (const Case& c : cases) {
        if (QLabel* label = Find<QLabel>(c.name)) {
            EXPECT_EQ(label->text(), Want(c.german, c.english)) << c.name;
        }
    }
    EXPECT_EQ(window_->windowTitle(),
              Want("Addition von Sinusfunktionen", "Addition of sine functions"));
    EXPECT_EQ(CB1->text(), Want("Kurve anzeigen", "Show curve"));
    EXPECT_EQ(RG2->title(), Want("Funktionstyp", "Function type"));
    EXPECT_EQ(D10->text(), Want("Simulation", "Simulation"));
    D10->click();
    EXPECT_EQ(D10->text(), Want("Abbruch", "Stop"));
    D10->click();
    // The series captions are formulas, the same in every language.
    EXPECT_EQ(RG2->Item(9)->text(), QStringLiteral("y = sin x - 1/3² sin 3x + 1/5² sin 5x -+ ..."));

    QStringList actions;
    for (const QAction* action : window_->actions()) actions.append(action->text());
    EXPECT_THAT(actions, testing::ElementsAre(Want("Bild kopieren", "Copy picture"),
                                              Want("Bild speichern …", "Save picture …"),
                                              Want("Bild als Vektorgrafik speichern …",
                                                   "Save picture as vector graphics …"),
                                              Want("Arbeitsblatt speichern …", "Save worksheet …"),
                                              Want("Animation speichern …", "Save animation …"),
                                              Want("Ton abspielen", "Play sound")));
}

TEST_F(LanguageTest, SaveDialogsSpeakTheLanguageOfTheLocale) {
    auto* plotExport = window_->findChild<PlotExport*>();
    ASSERT_NE(plotExport, nullptr);
    QStringList asked;
    // Cancels every save after noting what the dialog would have shown.
    plotExport->SetFileChooser(
        [&asked](const QString& title, const QString&, const QString& filters, QString&) {
            asked << title << filters;
            return QString();
        });
    plotExport->SavePicture();
    plotExport->SaveVectorPicture();
    plotExport->SaveSheet();
    plotExport->SaveAnimation();
    EXPECT_THAT(
        asked,
        testing::ElementsAre(
            Want("Bild speichern", "Save picture"), Want("PNG-Bild (*.png)", "PNG image (*.png)"),
            Want("Bild als Vektorgrafik speichern", "Save picture as vector graphics"),
            Want("SVG-Vektorgrafik (*.svg);;PDF-Dokument (*.pdf)",
                 "SVG vector graphics (*.svg);;PDF document (*.pdf)"),
            Want("Arbeitsblatt speichern", "Save worksheet"),
            Want("PDF-Dokument (*.pdf)", "PDF document (*.pdf)"),
            Want("Animation speichern", "Save animation"),
            Want("GIF-Animation (*.gif);;MP4-Video (*.mp4)",
                 "GIF animation (*.gif);;MP4 video (*.mp4)")));
}

// The worksheet that the window saves speaks the window's language: its
// title, its panels' labels, the line about the series' limit and the
// decimal separator of the values, which the square wave's page needs.
TEST_F(LanguageTest, WorksheetSpeaksTheLanguageOfTheWindow) {
    auto* plotExport = window_->findChild<PlotExport*>();
    ASSERT_NE(plotExport, nullptr);
    QTest::mouseClick(RG2->Item(6), Qt::LeftButton);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.filePath(QStringLiteral("blatt.pdf"));
    plotExport->SetFileChooser(
        [&target](const QString&, const QString&, const QString&, QString&) { return target; });
    plotExport->SaveSheet();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), target, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    for (const QString& want :
         {Want("Funktionstyp 6:", "Function type 6:"),
          Want("Teilsummen aus n = 2 bis 16 Gliedern", "Partial sums of n = 2 to 16 terms"),
          Want("n = 16 Glieder", "n = 16 terms"),
          Want("Grau: die Grenzfunktion", "Grey: the limit function"), Want("-0,5", "-0.5")}) {
        EXPECT_TRUE(page.contains(want)) << want.toStdString() << " not in:\n"
                                         << page.toStdString();
    }
}

// A failed save says what went wrong wholly in the window's language, the
// cause included.
TEST_F(LanguageTest, SaveFailuresSpeakTheLanguageOfTheLocale) {
    auto* plotExport = window_->findChild<PlotExport*>();
    ASSERT_NE(plotExport, nullptr);
    plotExport->SetFileChooser([](const QString&, const QString&, const QString&, QString&) {
        return QStringLiteral("/wavemix-nowhere/bild.png");
    });
    MessageBoxCloser closer;
    plotExport->SavePicture();
    ASSERT_EQ(closer.Texts().size(), 1u);
    EXPECT_EQ(QString::fromStdString(closer.Texts()[0]),
              Want("/wavemix-nowhere/bild.png kann nicht geschrieben werden: den Ordner "
                   "/wavemix-nowhere gibt es nicht.",
                   "Cannot write /wavemix-nowhere/bild.png: the folder /wavemix-nowhere does "
                   "not exist."));
}

// Qt's own dialogs, message boxes and names of keys speak the window's
// language: German also under the C locale, where the window is German.
TEST_F(LanguageTest, QtsOwnTextsSpeakTheLanguageOfTheWindow) {
    const QtTranslation qtTexts;
    const auto plain = [](QString text) { return text.remove(u'&'); };
    EXPECT_EQ(window_->actions().at(1)->shortcut().toString(QKeySequence::NativeText),
              Want("Strg+S", "Ctrl+S"));
    QMessageBox box(QMessageBox::Question, QStringLiteral("wavemix"), QStringLiteral("?"),
                    QMessageBox::Save | QMessageBox::Cancel);
    EXPECT_EQ(plain(box.button(QMessageBox::Save)->text()), Want("Speichern", "Save"));
    EXPECT_EQ(plain(box.button(QMessageBox::Cancel)->text()), Want("Abbrechen", "Cancel"));
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_NE(lookIn, nullptr);
    EXPECT_EQ(lookIn->text(), Want("Suchen in:", "Look in:"));
}

TEST_F(LanguageTest, EveryTextFitsItsControl) {
    // Each control keeps its fixed rectangle; the text as the window's 12 px
    // font lays it out must fit in it, with the indicator or the bevel.
    const auto expectFits = [](const QWidget* control, const QString& text, int width) {
        EXPECT_LE(width, control->width())
            << control->objectName().toStdString() << " \"" << text.toStdString() << "\" needs "
            << width << " pixels, has " << control->width();
    };
    for (const char* name : {"L6", "L5", "L7"}) {
        if (const QLabel* label = Find<QLabel>(name)) {
            expectFits(label, label->text(),
                       QFontMetrics(label->font()).horizontalAdvance(label->text()));
        }
    }
    expectFits(CB1, CB1->text(), CB1->sizeHint().width());
    for (int click = 0; click < 2; ++click) {
        expectFits(D10, D10->text(), D10->sizeHint().width());
        D10->click();
    }
    // The title sits in the frame's top edge, clear of its rounded corners.
    expectFits(RG2, RG2->title(), QFontMetrics(RG2->font()).horizontalAdvance(RG2->title()) + 16);
}

// What the program itself prints for `option`, started as a user would.
QString ProgramOutput(const char* option) {
    QProcess program;
    program.start(QStringLiteral(WAVEMIX_PATH), {QString::fromLatin1(option)});
    EXPECT_TRUE(program.waitForFinished(30'000)) << option;
    return QString::fromUtf8(program.readAllStandardOutput());
}

// --help and --version speak the window's language wholly, the words of
// Qt's command-line parser included.
TEST_F(LanguageTest, HelpAndVersionSpeakTheLanguageOfTheWindow) {
    const QString text = ProgramOutput("--help") + ProgramOutput("--version");
    const struct {
        const char* german;
        const char* english;
    } words[] = {
        {"Aufruf:", "Usage:"},
        {"[Optionen]", "[options]"},
        {"Optionen:", "Options:"},
        {"diese Hilfe zeigen", "show this help"},
        {"Funktionstyp, 0 bis 10", "function type, 0 to 10"},
        {"Lizenz MIT", "Licence MIT"},
    };
    for (const auto& w : words) {
        EXPECT_TRUE(text.contains(Want(w.german, w.english))) << text.toStdString();
        EXPECT_FALSE(text.contains(Want(w.english, w.german))) << text.toStdString();
    }
    if (!ExpectEnglish()) {
        // Nor any of the parser's English texts, those of its own options too.
        for (const char* english :
             {"Usage", "Options", "Displays", "version information", "help on", "Licence"}) {
            EXPECT_FALSE(text.contains(QLatin1String(english), Qt::CaseInsensitive))
                << english << " in:\n"
                << text.toStdString();
        }
    }
}

// Each option's names stand whole on the first line of its entry, and its
// description is broken only at spaces, onto lines of at most 80 columns.
TEST_F(LanguageTest, HelpNeverBreaksAnOptionName) {
    const QStringList lines = ProgramOutput("--help").split(u'\n');
    for (const QString& line : lines) EXPECT_LE(line.size(), 80) << line.toStdString();
    for (const QCommandLineOption& option : StartOptionList()) {
        QStringList names;
        for (const QString& name : option.names()) {
            names.append(QLatin1String(name.size() == 1 ? "-" : "--") + name);
        }
        QString syntax = QStringLiteral("  ") + names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            syntax += QStringLiteral(" <%1>").arg(option.valueName());
        auto line = std::find_if(lines.begin(), lines.end(),
                                 [&](const QString& l) { return l.startsWith(syntax + u' '); });
        ASSERT_NE(line, lines.end()) << syntax.toStdString() << " not whole in:\n"
                                     << lines.join(u'\n').toStdString();
        // The entry goes on in the lines indented past the names.
        QStringList description{line->mid(syntax.size()).trimmed()};
        while (++line != lines.end() && line->startsWith(QStringLiteral("   "))) {
            description.append(line->trimmed());
        }
        EXPECT_EQ(description.join(u' '), option.description()) << syntax.toStdString();
    }
}

}  // namespace
}  // namespace wavemix
