/*
 * Turns failure records into German sentences that can be shown to the user as they are. Failure
 * and Video pick a reason by the record's cause and put it into a sentence, and both take the
 * wording of system errors from SystemError. File names, folder names and lines from encoders or
 * ffmpeg pass through Shown before they enter a sentence. Nothing is kept between calls.
 */
#include "output_messages.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace wavemix {

namespace {

// Names and outside words as the tool shows them: control characters and
// bytes that are no UTF-8 escaped, so that a message stays one readable line.
QString Shown(std::string_view text) {
    return QString::fromStdString(Printable(text));
}

}  // namespace

// Gives a fragment without a full stop, because the callers set it after a colon and close the
// sentence themselves. ENOSPC for the target a.png becomes "a.png kann nicht geschrieben werden:
// auf dem Datenträger ist kein Platz mehr."
QString OutputMessages::SystemError(int errorNumber) {
    switch (errorNumber) {
        case ENOSPC:
            return tr("auf dem Datenträger ist kein Platz mehr");
        case EDQUOT:
            return tr("das Speicherkontingent ist erschöpft");
        case EFBIG:
            return tr("die Datei würde die Größenbeschränkung überschreiten");
        case EACCES:
        case EPERM:
            return tr("keine Berechtigung");
        case EROFS:
            return tr("das Dateisystem ist schreibgeschützt");
        case EISDIR:
            return tr("es ist ein Ordner");
        case ENOTDIR:
            return tr("ein Teil des Pfades ist kein Ordner");
        case ENOENT:
            return tr("Datei oder Ordner nicht gefunden");
        case ENAMETOOLONG:
            return tr("der Name ist zu lang");
        case ELOOP:
            return tr("zu viele symbolische Verknüpfungen");
        case ENOMEM:
            return tr("zu wenig Arbeitsspeicher");
        // A non-blocking open of a FIFO for writing fails with this number when no process has it
        // open for reading.
        case ENXIO:
            return tr("dort nimmt niemand Daten an");
        case ETXTBSY:
            return tr("die Datei ist ein laufendes Programm");
        case EIO:
            return tr("Ein-/Ausgabefehler auf dem Gerät");
        default:
            break;
    }
    // The rare ones in the C library's words, which follow the locale.
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

QString OutputMessages::Failure(const OutputFailure& failure) {
    const QString target = Shown(failure.target);
    const QString folder = Shown(failure.folder);
    QString reason;
    switch (failure.cause) {
        // This one is a whole sentence of its own and returns at once; the other causes set
        // `reason` for the common frame at the end.
        case OutputFailure::Cause::kFolder:
            return tr("%1 ist ein Ordner.").arg(target);
        case OutputFailure::Cause::kSystem:
            reason = SystemError(failure.errorNumber);
            break;
        case OutputFailure::Cause::kDanglingLink:
            reason = tr("es ist eine symbolische Verknüpfung auf eine Datei, die es nicht gibt");
            break;
        case OutputFailure::Cause::kNoFolder:
            reason = tr("den Ordner %1 gibt es nicht").arg(folder);
            break;
        case OutputFailure::Cause::kNotAFolder:
            reason = tr("%1 ist kein Ordner").arg(folder);
            break;
        case OutputFailure::Cause::kSlashAtEnd:
            reason = tr("der Name endet auf einen Schrägstrich wie der eines Ordners");
            break;
        case OutputFailure::Cause::kNobodyReads:
            reason = tr("kein Programm liest daraus");
            break;
        case OutputFailure::Cause::kReaderStalled:
            reason = tr("das Programm, das daraus liest, nimmt keine Daten mehr an");
            break;
        case OutputFailure::Cause::kBusy:
            reason = tr("ein anderes Programm schreibt gerade hinein");
            break;
        case OutputFailure::Cause::kEncoder:
            // A library's own words, which have no translation.
            reason = Shown(failure.detail);
            break;
    }
    // Both texts go in with one call. With two chained calls, a target named a%2.png would have
    // its own %2 replaced by the reason.
    return tr("%1 kann nicht geschrieben werden: %2.").arg(target, reason);
}

// Returns an empty string when there was no failure, and a finished sentence when ffmpeg is
// missing. The other causes leave a fragment in `text`, to which ffmpeg's line, if there is one,
// and the full stop are added below.
QString OutputMessages::Video(const VideoFailure& failure) {
    QString text;
    switch (failure.cause) {
        case VideoFailure::Cause::kNone:
            return {};
        case VideoFailure::Cause::kNoFfmpeg:
            return tr(
                "Für MP4 wird das Programm ffmpeg gebraucht, das nicht installiert ist "
                "(Debian-Paket ffmpeg).");
        case VideoFailure::Cause::kSystem:
            text = tr("ffmpeg lässt sich nicht starten: %1").arg(SystemError(failure.errorNumber));
            break;
        case VideoFailure::Cause::kSignal:
            text = tr("ffmpeg wurde durch das Signal %1 beendet").arg(failure.signalNumber);
            break;
        case VideoFailure::Cause::kFileSizeLimit:
            text = tr("ffmpeg hat die Größenbeschränkung für Dateien überschritten");
            break;
        case VideoFailure::Cause::kExitStatus:
            text = tr("ffmpeg ist mit dem Status %1 gescheitert").arg(failure.exitStatus);
            break;
        case VideoFailure::Cause::kNoVideo:
            text = tr("ffmpeg hat kein Video geschrieben");
            break;
        case VideoFailure::Cause::kErrorLogged:
            text = tr("ffmpeg hat einen Fehler gemeldet");
            break;
    }
    // ffmpeg's own line is quoted as it wrote it.
    if (!failure.ffmpegLine.empty()) {
        // Exit status 1 with the line "Invalid argument" reads "ffmpeg ist mit dem Status 1
        // gescheitert: Invalid argument."
        text += QStringLiteral(": ") + Shown(failure.ffmpegLine);
    }
    return text + QLatin1Char('.');
}

}  // namespace wavemix
