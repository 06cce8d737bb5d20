<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>HelpWindow</name>
    <message>
        <source>Typ %1</source>
        <translation>Type %1</translation>
    </message>
    <message>
        <source>Die Reihen</source>
        <translation>The series</translation>
    </message>
    <message>
        <source>Die Liste „Funktionstyp“ zählt von 0 an: ihr erster Eintrag ist Typ 0. Diese Nummer nennen die Startoption --type, die vorgeschlagenen Dateinamen (wavemix-typ4-n2.png) und das Arbeitsblatt.</source>
        <translation>The list “Function type” counts from 0: its first item is type 0. The start option --type, the suggested file names (wavemix-typ4-n2.png) and the worksheet use this number.</translation>
    </message>
    <message>
        <source>startet oder bricht die Simulation ab, wenn die Schaltfläche den Fokus hat</source>
        <translation>starts or stops the simulation while the button has the focus</translation>
    </message>
    <message>
        <source>bricht die laufende Simulation ab</source>
        <translation>stops the running simulation</translation>
    </message>
    <message>
        <source>stellt das Zahlenfeld mit dem Fokus um 1 höher oder tiefer; in „Funktionstyp“ wählen die Pfeiltasten die Reihe</source>
        <translation>steps the number field with the focus up or down by 1; in “Function type” the arrow keys choose the series</translation>
    </message>
    <message>
        <source>zum nächsten oder vorigen Bedienelement</source>
        <translation>to the next or previous control</translation>
    </message>
    <message>
        <source>öffnet das Menü des Bildes, wie die rechte Maustaste auf dem Bild</source>
        <translation>opens the picture’s menu, as the right mouse button on the picture does</translation>
    </message>
    <message>
        <source>zeigt diese Hilfe</source>
        <translation>shows this help</translation>
    </message>
    <message>
        <source>beendet das Programm</source>
        <translation>quits the program</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Das Menü (rechte Maustaste auf dem Bild)</source>
        <translation>The menu (right mouse button on the picture)</translation>
    </message>
    <message>
        <source>Startoptionen</source>
        <translation>Start options</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>options</translation>
    </message>
    <message>
        <source>Das Bild zeigt, wie sich Sinusfunktionen addieren. Links dreht sich eine Kette von Zeigern: ein Kreis und ein Zeiger je Term, jeder um das Vielfache des Winkels gedreht, das sein Term vorgibt, so lang wie dessen Amplitude und an der Spitze des vorigen angesetzt. Rechts steht der Graph der Teilsumme von 0° bis 720°, gezeichnet bis zum eingestellten Winkel, ganz mit „Kurve anzeigen“. Die rote Linie trägt die Höhe der letzten Zeigerspitze hinüber zum Graphen. „Simulation“ dreht den Winkel Grad um Grad weiter, „Abbruch“ hält ihn an.</source>
        <translation>The picture shows how sine functions add up. On the left a chain of pointers turns: one circle and one pointer per term, each turned by the multiple of the angle that its term gives, as long as its amplitude, and starting at the tip of the one before. On the right is the graph of the partial sum from 0° to 720°, drawn up to the angle set, in full with “Show curve”. The red line carries the height of the last pointer’s tip across to the graph. “Simulation” turns the angle on degree by degree, “Stop” halts it.</translation>
    </message>
    <message>
        <source>Das Bild</source>
        <translation>The picture</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Hilfe – Addition von Sinusfunktionen</source>
        <translation>Help – Addition of sine functions</translation>
    </message>
    <message>
        <source>„Termzahl“, „Radius“ und „Winkel in °“ nehmen nur ganze Zahlen, und nur schrittweise: Der kleine Knopf am rechten Ende eines Feldes ist schräg geteilt. Ein Klick auf seine obere linke Hälfte zählt um 1 hinauf, einer auf die untere rechte Hälfte um 1 hinab. Hält man ihn gedrückt, folgt nach %1 ms ein Schritt alle %2 ms, bis man loslässt. Hat ein Feld den Fokus, tun die Pfeiltasten nach oben und unten dasselbe. Am Ende seines Bereichs bleibt ein Feld stehen.</source>
        <translation>“Terms”, “Radius” and “Angle in °” take whole numbers only, and only step by step: the small button at the right end of a field is split diagonally. A click on its upper left half counts up by 1, one on its lower right half down by 1. Held down, it takes a step after %1 ms and then one every %2 ms until it is released. When a field has the focus, the Up and Down arrow keys do the same. At the end of its range a field stays where it is.</translation>
    </message>
    <message>
        <source>Die Zahlenfelder</source>
        <translation>The number fields</translation>
    </message>
</context>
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
        <translation>the name ends in a slash, as a folder&apos;s does</translation>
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
    <message>
        <source>das Fenster (%1 × %2 Pixel) ist größer als der freie Bereich des Bildschirms (%3 × %4)</source>
        <translation>the window (%1 × %2 pixels) is larger than the free area of the screen (%3 × %4)</translation>
    </message>
    <message>
        <source>; keine Stufe von --zoom passt</source>
        <translation>; no step of --zoom fits</translation>
    </message>
    <message>
        <source>; --zoom %1 passt</source>
        <translation>; --zoom %1 fits</translation>
    </message>
    <message>
        <source>das ganze Fenster N-mal so groß, 1 bis 4 in Schritten von 0.25, oder auto: die größte Stufe, die auf den Bildschirm passt (ohne Angabe 1)</source>
        <translation>the whole window N times larger, 1 to 4 in steps of 0.25, or auto: the largest step that fits the screen (default 1)</translation>
    </message>
    <message>
        <source>%1 erwartet auto oder eine Zahl von 1 bis 4 in Schritten von 0.25, nicht „%2“</source>
        <translation>%1 expects auto or a number from 1 to 4 in steps of 0.25, not “%2”</translation>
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
    <message>
        <source>,</source>
        <extracomment>The decimal separator of the worksheet&apos;s value labels, as in 0,5.</extracomment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>wavemix::TonePlayer</name>
    <message>
        <source>Es gibt kein Audiogerät, auf dem der Ton spielen könnte.</source>
        <translation>There is no sound device to play the tone on.</translation>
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
<context>
    <name>wavemix::WavemixApplication</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
</TS>
