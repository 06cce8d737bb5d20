<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>OutputMessages</name>
    <message>
        <source>auf dem Datenträger ist kein Platz mehr</source>
        <translation>no space left on the device</translation>
    </message>
    <message>
        <source>das Speicherkontingent ist erschöpft</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>die Datei würde die Größenbeschränkung überschreiten</source>
        <translation>the file would exceed the file size limit</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>das Dateisystem ist schreibgeschützt</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>es ist ein Ordner</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>ein Teil des Pfades ist kein Ordner</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>Datei oder Ordner nicht gefunden</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>der Name ist zu lang</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>zu viele symbolische Verknüpfungen</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>zu wenig Arbeitsspeicher</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>dort nimmt niemand Daten an</source>
        <translation>nothing receives data there</translation>
    </message>
    <message>
        <source>die Datei ist ein laufendes Programm</source>
        <translation>the file is a running program</translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler auf dem Gerät</source>
        <translation>input/output error on the device</translation>
    </message>
    <message>
        <source>%1 ist ein Ordner.</source>
        <translation>%1 is a folder.</translation>
    </message>
    <message>
        <source>es ist eine symbolische Verknüpfung auf eine Datei, die es nicht gibt</source>
        <translation>it is a symbolic link to a file that does not exist</translation>
    </message>
    <message>
        <source>den Ordner %1 gibt es nicht</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>der Name endet auf einen Schrägstrich wie der eines Ordners</source>
        <translation>the name ends in a slash, as a folder's does</translation>
    </message>
    <message>
        <source>kein Programm liest daraus</source>
        <translation>no program reads from it</translation>
    </message>
    <message>
        <source>das Programm, das daraus liest, nimmt keine Daten mehr an</source>
        <translation>the program that reads from it takes no more data</translation>
    </message>
    <message>
        <source>ein anderes Programm schreibt gerade hinein</source>
        <translation>another program is writing it</translation>
    </message>
    <message>
        <source>%1 kann nicht geschrieben werden: %2.</source>
        <translation>Cannot write %1: %2.</translation>
    </message>
    <message>
        <source>Für MP4 wird das Programm ffmpeg gebraucht, das nicht installiert ist (Debian-Paket ffmpeg).</source>
        <translation>MP4 needs the ffmpeg program, which is not installed (Debian package ffmpeg).</translation>
    </message>
    <message>
        <source>ffmpeg lässt sich nicht starten: %1</source>
        <translation>cannot run ffmpeg: %1</translation>
    </message>
    <message>
        <source>ffmpeg wurde durch das Signal %1 beendet</source>
        <translation>ffmpeg was ended by signal %1</translation>
    </message>
    <message>
        <source>ffmpeg hat die Größenbeschränkung für Dateien überschritten</source>
        <translation>ffmpeg went beyond the file size limit</translation>
    </message>
    <message>
        <source>ffmpeg ist mit dem Status %1 gescheitert</source>
        <translation>ffmpeg failed with exit status %1</translation>
    </message>
    <message>
        <source>ffmpeg hat kein Video geschrieben</source>
        <translation>ffmpeg wrote no video</translation>
    </message>
    <message>
        <source>ffmpeg hat einen Fehler gemeldet</source>
        <translation>ffmpeg reported an error</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Missing value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unexpected value after &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Funktionstyp, %1 bis %2 (ohne Angabe %3)</source>
        <translation>function type, %1 to %2 (default %3)</translation>
    </message>
    <message>
        <source>Termzahl, %1 bis %2 (ohne Angabe %3)</source>
        <translation>number of terms, %1 to %2 (default %3)</translation>
    </message>
    <message>
        <source>Radius in Pixeln, %1 bis %2 (ohne Angabe %3)</source>
        <translation>radius in pixels, %1 to %2 (default %3)</translation>
    </message>
    <message>
        <source>GRAD</source>
        <translation>DEG</translation>
    </message>
    <message>
        <source>Winkel in Grad, %1 bis %2 (ohne Angabe %3)</source>
        <translation>angle in degrees, %1 to %2 (default %3)</translation>
    </message>
    <message>
        <source>das ganze Fenster N-mal so groß, in ganzen Pixeln, %1 bis %2 (ohne Angabe %3)</source>
        <translation>the whole window N times larger, in whole pixels, %1 to %2 (default %3)</translation>
    </message>
    <message>
        <source>die Kurve über den ganzen Bereich zeichnen</source>
        <translation>draw the curve over the whole range</translation>
    </message>
    <message>
        <source>mit laufender Simulation starten</source>
        <translation>start with the simulation running</translation>
    </message>
    <message>
        <source>Addition von Sinusfunktionen</source>
        <translation>Addition of sine functions</translation>
    </message>
    <message>
        <source>%1 erwartet eine ganze Zahl von %2 bis %3, nicht „%4“</source>
        <translation>%1 expects a whole number from %2 to %3, not “%4”</translation>
    </message>
    <message>
        <source>%1 ist mehrfach angegeben</source>
        <translation>%1 is given more than once</translation>
    </message>
    <message>
        <source>unbekannte Option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>unerwartetes Argument „%1“</source>
        <translation>unexpected argument “%1”</translation>
    </message>
    <message>
        <source>diese Hilfe zeigen</source>
        <translation>show this help</translation>
    </message>
    <message>
        <source>Version und Lizenz zeigen</source>
        <translation>show the version and the licence</translation>
    </message>
    <message>
        <source>kein Bildschirm ließ sich öffnen: DISPLAY setzen, für einen Test xvfb-run verwenden</source>
        <translation>no display could be opened: set DISPLAY, or use xvfb-run for a test</translation>
    </message>
</context>
<context>
    <name>Tphyf2</name>
    <message>
        <source>Addition von Sinusfunktionen</source>
        <translation>Addition of sine functions</translation>
    </message>
    <message>
        <source>Kurve anzeigen</source>
        <translation>Show curve</translation>
    </message>
    <message>
        <source>Funktionstyp</source>
        <translation>Function type</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Winkel in °</source>
        <translation>Angle in °</translation>
    </message>
    <message>
        <source>Termzahl</source>
        <translation>Terms</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>wavemix::PlotExport</name>
    <message>
        <source>Funktionstyp %1:  %2</source>
        <translation>Function type %1:  %2</translation>
    </message>
    <message>
        <source>Teilsummen aus n = %1 bis %2 Gliedern, ganze Kurve, Winkel %3°</source>
        <translation>Partial sums of n = %1 to %2 terms, whole curve, angle %3°</translation>
    </message>
    <message>
        <source>n = %1 Glieder</source>
        <translation>n = %1 terms</translation>
    </message>
    <message>
        <source>Grau: die Grenzfunktion, die Summe aller Glieder, der sich die Teilsummen nähern</source>
        <translation>Grey: the limit function, the sum of all the terms, which the partial sums approach</translation>
    </message>
    <message>
        <source>Keine Grenzfunktion: die Glieder werden nicht kleiner, die Teilsummen konvergieren nicht</source>
        <translation>No limit function: the terms do not get smaller, so the partial sums do not converge</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Save picture …</translation>
    </message>
    <message>
        <source>Animation speichern …</source>
        <translation>Save animation …</translation>
    </message>
    <message>
        <source>Bild als Vektorgrafik speichern …</source>
        <translation>Save picture as vector graphics …</translation>
    </message>
    <message>
        <source>Arbeitsblatt speichern …</source>
        <translation>Save worksheet …</translation>
    </message>
    <message>
        <source>Bild als Vektorgrafik speichern</source>
        <translation>Save picture as vector graphics</translation>
    </message>
    <message>
        <source>Arbeitsblatt speichern</source>
        <translation>Save worksheet</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Animation speichern</source>
        <translation>Save animation</translation>
    </message>
    <message>
        <source>Animation wird gespeichert …</source>
        <translation>Saving the animation …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Abgebrochen: es wurde keine Datei geschrieben.</source>
        <translation>Cancelled: no file was written.</translation>
    </message>
    <message>
        <source>Die Animation wurde nicht gespeichert: %1</source>
        <translation>The animation was not saved: %1</translation>
    </message>
    <message>
        <source>PNG-Bild</source>
        <translation>PNG image</translation>
    </message>
    <message>
        <source>GIF-Animation</source>
        <translation>GIF animation</translation>
    </message>
    <message>
        <source>MP4-Video</source>
        <translation>MP4 video</translation>
    </message>
    <message>
        <source>SVG-Vektorgrafik</source>
        <translation>SVG vector graphics</translation>
    </message>
    <message>
        <source>PDF-Dokument</source>
        <translation>PDF document</translation>
    </message>
    <message>
        <source>WAV-Ton</source>
        <translation>WAV sound</translation>
    </message>
    <message>
        <source>„%1“ endet auf .%2, in diesem Format kann hier nicht gespeichert werden. Möglich sind: %3.</source>
        <translation>“%1” ends in .%2, a format that cannot be saved here. Possible are: %3.</translation>
    </message>
</context>
<context>
    <name>wavemix::WavemixApplication</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>wavemix::TonePlayer</name>
    <message>
        <source>Es gibt kein Audiogerät, auf dem der Ton spielen könnte.</source>
        <translation>There is no sound device to play the tone on.</translation>
    </message>
    <message>
        <source>Das Audiogerät „%1“ spielt den Ton nicht ab.</source>
        <translation>The sound device “%1” does not play the tone.</translation>
    </message>
    <message>
        <source>Die Wiedergabe des Tons ist abgebrochen.</source>
        <translation>The tone stopped playing.</translation>
    </message>
</context>
<context>
    <name>wavemix::ToneSwitch</name>
    <message>
        <source>Ton abspielen</source>
        <translation>Play sound</translation>
    </message>
</context>
</TS>
