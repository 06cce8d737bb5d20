/*
 * Builds the help dialog from a single HTML page put together when the window is made.
 * MakeHelpWindow calls HelpHtml, which joins the sections in reading order. Much of the content
 * comes from the program's own data, namely the series table, the repeat times, the key constants,
 * the menu's actions and the start options, so that the help follows when these change. Texts are
 * translated first and escaped as they enter the markup, so translations must be plain text, not
 * HTML. A window already open keeps the language it was built in.
 */
#include "help_window.h"

#include <QAction>
#include <QCommandLineOption>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "auto_repeat.h"
#include "series_catalog.h"
#include "start_options.h"
#include "window_keys.h"

namespace wavemix {
namespace {

// The lookup happens here; QT_TRANSLATE_NOOP only marks a literal for the translation tools and
// returns it unchanged. The context given there must be the same "HelpWindow", or the lookup finds
// nothing and the German source text is shown.
QString Tr(const char* text) {
    return QCoreApplication::translate("HelpWindow", text);
}

// NativeText gives the key names as the platform shows them to users; an empty sequence gives an
// empty string.
QString KeyName(const QKeySequence& key) {
    return key.toString(QKeySequence::NativeText);
}

QString Heading(const QString& text) {
    return QStringLiteral("<h3>%1</h3>").arg(text.toHtmlEscaped());
}

// A table of two columns, the first of which is set apart.
QString Table(const QList<std::pair<QString, QString>>& rows) {
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">");
    for (const auto& [left, right] : rows) {
        // Both cells go into one arg call, which replaces the two marks in a single pass. With
        // chained calls, a left cell containing "%2" would swallow the right cell's text.
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(left.toHtmlEscaped(), right.toHtmlEscaped());
    }
    return html + QStringLiteral("</table>");
}

QString SeriesPart() {
    QList<std::pair<QString, QString>> rows;
    // The row number is the index into kSeries, so reordering that table renumbers the types named
    // here.
    for (int type = 0; type < kSeriesCount; ++type) {
        const std::string_view caption = kSeries[static_cast<std::size_t>(type)].caption;
        // The length is passed along because a string_view need not end in a null character.
        rows.append({Tr(QT_TRANSLATE_NOOP("HelpWindow", "Typ %1")).arg(type),
                     QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()))});
    }
    return Heading(Tr(QT_TRANSLATE_NOOP("HelpWindow", "Die Reihen"))) +
           QStringLiteral("<p>%1</p>")
               .arg(Tr(QT_TRANSLATE_NOOP(
                           "HelpWindow",
                           "Die Liste „Funktionstyp“ zählt von 0 an: ihr erster Eintrag ist Typ 0. "
                           "Diese Nummer nennen die Startoption --type, die vorgeschlagenen "
                           "Dateinamen (wavemix-typ4-n2.png) und das Arbeitsblatt."))
                        .toHtmlEscaped()) +
           Table(rows);
}

QString FieldsPart() {
    // The marks are filled from the constants AutoRepeat itself uses, so the text reads 400 ms for
    // the first delay and 100 ms between steps. Each arg call replaces the lowest mark left, so
    // the delay must come before the period.
    const QString fields =
        Tr(QT_TRANSLATE_NOOP(
               "HelpWindow",
               "„Termzahl“, „Radius“ und „Winkel in °“ nehmen nur ganze Zahlen, und nur "
               "schrittweise: Der kleine Knopf am rechten Ende eines Feldes ist schräg geteilt. "
               "Ein Klick auf seine obere linke Hälfte zählt um 1 hinauf, einer auf die untere "
               "rechte Hälfte um 1 hinab. Hält man ihn gedrückt, folgt nach %1 ms ein Schritt "
               "alle %2 ms, bis man loslässt. Hat ein Feld den Fokus, tun die Pfeiltasten nach "
               "oben und unten dasselbe. Am Ende seines Bereichs bleibt ein Feld stehen."))
            .arg(AutoRepeat::kFirstDelayMs)
            .arg(AutoRepeat::kRepeatMs);
    return Heading(Tr(QT_TRANSLATE_NOOP("HelpWindow", "Die Zahlenfelder"))) +
           QStringLiteral("<p>%1</p>").arg(fields.toHtmlEscaped());
}

QString KeysPart() {
    const QString up = KeyName(QKeySequence(Qt::Key_Up));
    const QString down = KeyName(QKeySequence(Qt::Key_Down));
    // The stop, help and quit keys come from shared constants, so their rows follow a changed
    // shortcut. The other keys are written out here, and their rows must be kept in step with the
    // window by hand.
    const QList<std::pair<QString, QString>> rows{
        {KeyName(QKeySequence(Qt::Key_Space)),
         Tr(QT_TRANSLATE_NOOP("HelpWindow",
                              "startet oder bricht die Simulation ab, wenn die Schaltfläche den "
                              "Fokus hat"))},
        {KeyName(kStopKey),
         Tr(QT_TRANSLATE_NOOP("HelpWindow", "bricht die laufende Simulation ab"))},
        {up + QStringLiteral(" / ") + down,
         Tr(QT_TRANSLATE_NOOP("HelpWindow",
                              "stellt das Zahlenfeld mit dem Fokus um 1 höher oder tiefer; in "
                              "„Funktionstyp“ wählen die Pfeiltasten die Reihe"))},
        {KeyName(QKeySequence(Qt::Key_Tab)) + QStringLiteral(" / ") +
             KeyName(QKeySequence(Qt::SHIFT | Qt::Key_Tab)),
         Tr(QT_TRANSLATE_NOOP("HelpWindow", "zum nächsten oder vorigen Bedienelement"))},
        {KeyName(QKeySequence(Qt::Key_Menu)),
         Tr(QT_TRANSLATE_NOOP(
             "HelpWindow", "öffnet das Menü des Bildes, wie die rechte Maustaste auf dem Bild"))},
        {KeyName(kHelpKey), Tr(QT_TRANSLATE_NOOP("HelpWindow", "zeigt diese Hilfe"))},
        {KeyName(kQuitKey), Tr(QT_TRANSLATE_NOOP("HelpWindow", "beendet das Programm"))},
    };
    return Heading(Tr(QT_TRANSLATE_NOOP("HelpWindow", "Tasten"))) + Table(rows);
}

// Reads each action's text and shortcut as they are at this moment and keeps no pointer to it. An
// action without a shortcut gets an empty right cell.
QString MenuPart(const QList<QAction*>& menuEntries) {
    QList<std::pair<QString, QString>> rows;
    for (const QAction* action : menuEntries) {
        rows.append({action->text(), KeyName(action->shortcut())});
    }
    return Heading(
               Tr(QT_TRANSLATE_NOOP("HelpWindow", "Das Menü (rechte Maustaste auf dem Bild)"))) +
           Table(rows);
}

QString OptionsPart() {
    QList<std::pair<QString, QString>> rows;
    for (const QCommandLineOption& option : StartOptionList()) {
        QStringList names;
        for (const QString& name : option.names()) {
            // A one-letter name takes one dash, a longer one two. Names o and output with the
            // value name FILE give "-o, --output FILE".
            names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
        }
        QString syntax = names.join(QStringLiteral(", "));
        // An option without a value name is a plain switch, and nothing is added after its names.
        if (!option.valueName().isEmpty()) syntax += u' ' + option.valueName();
        rows.append({syntax, option.description()});
    }
    return Heading(Tr(QT_TRANSLATE_NOOP("HelpWindow", "Startoptionen"))) +
           QStringLiteral("<p><tt>wavemix [%1]</tt></p>")
               .arg(Tr(QT_TRANSLATE_NOOP("HelpWindow", "Optionen")).toHtmlEscaped()) +
           Table(rows);
}

QString HelpHtml(const QList<QAction*>& menuEntries) {
    const QString picture = Tr(QT_TRANSLATE_NOOP(
        "HelpWindow",
        "Das Bild zeigt, wie sich Sinusfunktionen addieren. Links dreht sich eine Kette von "
        "Zeigern: ein Kreis und ein Zeiger je Term, jeder um das Vielfache des Winkels gedreht, "
        "das sein Term vorgibt, so lang wie dessen Amplitude und an der Spitze des vorigen "
        "angesetzt. Rechts steht der Graph der Teilsumme von 0° bis 720°, gezeichnet bis zum "
        "eingestellten Winkel, ganz mit „Kurve anzeigen“. Die rote Linie trägt die Höhe der "
        "letzten Zeigerspitze hinüber zum Graphen. „Simulation“ dreht den Winkel Grad um Grad "
        "weiter, „Abbruch“ hält ihn an."));
    // Each arg call binds to the literal just before it, ahead of the joining +, so a percent sign
    // in one of the sections is not taken for a mark.
    return Heading(Tr(QT_TRANSLATE_NOOP("HelpWindow", "Das Bild"))) +
           QStringLiteral("<p>%1</p>").arg(picture.toHtmlEscaped()) + SeriesPart() + FieldsPart() +
           KeysPart() + MenuPart(menuEntries) + OptionsPart() +
           Heading(Tr(QT_TRANSLATE_NOOP("HelpWindow", "Version"))) +
           QStringLiteral("<p>wavemix %1<br>%2</p>")
               .arg(QStringLiteral(WAVEMIX_VERSION),
                    QStringLiteral(WAVEMIX_COPYRIGHT).toHtmlEscaped());
}

}  // namespace

// Returns a new dialog that is not yet shown, so the caller has to show it. `window` is its parent
// and deletes it at the latest when it is itself destroyed.
QDialog* MakeHelpWindow(QWidget* window, const QList<QAction*>& menuEntries) {
    auto* help = new QDialog(window);
    help->setObjectName(QStringLiteral("help"));
    // Closing deletes the dialog, so a pointer kept by the caller dangles afterwards unless it is
    // a QPointer; opening the help again means building a new one.
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->setWindowTitle(
        Tr(QT_TRANSLATE_NOOP("HelpWindow", "Hilfe – Addition von Sinusfunktionen")));
    auto* text = new QTextBrowser(help);
    // The page is a snapshot: later changes to the actions do not reach it.
    text->setHtml(HelpHtml(menuEntries));
    // Closes with Escape, as every dialog does, and with its button.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, help);
    // The Close button has the reject role, so it is `rejected` that fires; close() then also
    // brings about the deletion.
    QObject::connect(buttons, &QDialogButtonBox::rejected, help, &QDialog::close);
    // Constructed on the dialog, the layout resizes the text and the buttons with it, in the order
    // they are added, top to bottom.
    auto* layout = new QVBoxLayout(help);
    layout->addWidget(text);
    layout->addWidget(buttons);
    // Only the starting size; the user can still resize the window.
    help->resize(720, 640);
    return help;
}

}  // namespace wavemix
