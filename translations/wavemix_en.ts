<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
        <source>SVG-Vektorgrafik (*.svg);;PDF-Dokument (*.pdf)</source>
        <translation>SVG vector graphics (*.svg);;PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Arbeitsblatt speichern</source>
        <translation>Save worksheet</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Animation speichern</source>
        <translation>Save animation</translation>
    </message>
    <message>
        <source>GIF-Animation (*.gif);;MP4-Video (*.mp4)</source>
        <translation>GIF animation (*.gif);;MP4 video (*.mp4)</translation>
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
</context>
<context>
    <name>wavemix::WavemixApplication</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
</TS>
