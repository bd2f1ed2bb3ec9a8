<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CEyeOneDisplay3Sensor</name>
    <message>
        <source>X-Rite i1 Display Pro</source>
        <translation>X-Rite i1 Display Pro</translation>
    </message>
    <message>
        <source>Kyv Lumenprobe Pro</source>
        <translation>Kyv Lumenprobe Pro</translation>
    </message>
    <message>
        <source>X-Rite i1D3 (OEM)</source>
        <translation>X-Rite i1D3 (OEM)</translation>
    </message>
    <message>
        <source>X-Rite i1D3 (unkown)</source>
        <translation>X-Rite i1D3 (unbekannt)</translation>
    </message>
    <message>
        <source>Place the calibration sensor in the center of the display screen with the white diffuser is pointing away from the display.</source>
        <comment>eye one display3 sensor ambient positioning message</comment>
        <translation>Legen Sie den Kalibrierungssensor mittig auf den Bildschirm, sodass der weiße Diffusor vom Bildschirm weg zeigt.</translation>
    </message>
    <message>
        <source>Turn the sensor housing as shown so the lens is exposed.</source>
        <translation>Drehen Sie das Sensorgehäuse wie abgebildet, sodass die Linse frei liegt.</translation>
    </message>
    <message>
        <source>&lt;html&gt;Turn the sensor housing as shown so the diffuser covers the lens.&lt;br&gt;&lt;br&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;Drehen Sie das Sensorgehäuse wie abgebildet, sodass der Diffusor die Linse abdeckt.&lt;br&gt;&lt;br&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Turn the sensor in the housing as shown so the lens is exposed.</source>
        <translation>Drehen Sie den Sensor im Gehäuse wie abgebildet, sodass die Linse frei liegt.</translation>
    </message>
</context>
<context>
    <name>CEyeOneDisplaySensor</name>
    <message>
        <source>Kyv iOne Display v2</source>
        <translation>Kyv iOne Display v2</translation>
    </message>
    <message>
        <source>Kyv iOne Display v2 WG</source>
        <translation>Kyv iOne Display v2 WG</translation>
    </message>
    <message>
        <source>Kyv RIVIDURIDI (Custom iOne Display v2)</source>
        <translation>Kyv RIVIDURIDI (Custom iOne Display v2)</translation>
    </message>
    <message>
        <source>Attach the white plastic diffuser to the sensor as shown and direct the sensor away from the display.</source>
        <comment>eye one display sensor ambient positioning message</comment>
        <translation>Setzen Sie den weißen Kunststoffdiffusor wie abgebildet auf den Sensor und richten Sie den Sensor vom Bildschirm weg.</translation>
    </message>
    <message>
        <source>Place the device on a flat surface so that light cannot reach the sensor.</source>
        <comment>eye one display sensor zero calibration message</comment>
        <translation>Legen Sie das Gerät auf eine ebene Fläche, sodass kein Licht auf den Sensor fällt.</translation>
    </message>
</context>
<context>
    <name>CTargetSensor</name>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>XRite iOne Display (i1D/i1D2)</source>
        <translation>XRite iOne Display (i1D/i1D2)</translation>
    </message>
    <message>
        <source>XRite iOne Display Pro (i1D3)</source>
        <translation>XRite iOne Display Pro (i1D3)</translation>
    </message>
    <message>
        <source>Photo Research</source>
        <translation>Photo Research</translation>
    </message>
</context>
<context>
    <name>CalibrateDialog</name>
    <message>
        <source>Calibration Information</source>
        <translation>Kalibrierungsinformationen</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>Gesamtfortschritt</translation>
    </message>
    <message>
        <source>Black Level</source>
        <translation>Schwarzwert</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Information_Dialog</name>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>&lt;u&gt;Black Body&lt;/u&gt;</source>
        <translation>&lt;u&gt;Schwarzer Strahler&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;(CIE x,y)&lt;/u&gt;</source>
        <translation>&lt;u&gt;(CIE x,y)&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>x,y</source>
        <translation>x,y</translation>
    </message>
    <message>
        <source>Calibrated:</source>
        <translation>Kalibriert:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Delta E (94) difference between the Target and Calibrated White Points.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Farbabstand Delta E (94) zwischen Ziel-Weißpunkt und kalibriertem Weißpunkt.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Delta E:</source>
        <translation>Delta E:</translation>
    </message>
    <message>
        <source>de</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Display Luminance</source>
        <translation>Leuchtdichte</translation>
    </message>
    <message>
        <source>&lt;u&gt;Black Level&lt;/u&gt;</source>
        <translation>&lt;u&gt;Schwarzwert&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Intensity&lt;/u&gt;</source>
        <translation>&lt;u&gt;Helligkeit&lt;/u&gt;</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Auto Luminance:</source>
        <translation>Auto-Leuchtdichte:</translation>
    </message>
    <message>
        <source>Gamma Curve</source>
        <translation>Gammakurve</translation>
    </message>
    <message>
        <source>Calibration Steps:</source>
        <translation>Kalibrierungsschritte:</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICC-Profil</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>6 Axis Color Trim</source>
        <translation>6-Achsen-Farbkorrektur</translation>
    </message>
    <message>
        <source>Primary Colors</source>
        <translation>Primärfarben</translation>
    </message>
    <message>
        <source>&lt;u&gt;CIE x,y&lt;/u&gt;</source>
        <translation>&lt;u&gt;CIE x,y&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rot:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Grün:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Blau:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Contrast Ratio</source>
        <translation>Kontrastverhältnis</translation>
    </message>
    <message>
        <source>Display Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Monitor Serial Number&lt;/html&gt;</source>
        <translation>&lt;html&gt;Seriennummer des Monitors&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Serial #:</source>
        <translation>Seriennr.:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Monitor Firmware Version&lt;/html&gt;</source>
        <translation>&lt;html&gt;Firmware-Version des Monitors&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Total number of hours the monitor has been in use.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Gesamtzahl der Betriebsstunden des Monitors.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Usage:</source>
        <translation>Aktuelle Nutzung:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Number of hours the monitor has been in use since it was last calibrated.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Betriebsstunden des Monitors seit der letzten Kalibrierung.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Last Calibration:</source>
        <translation>Letzte Kalibrierung:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibrierungsdatum:</translation>
    </message>
    <message>
        <source>Calibration Sensor</source>
        <translation>Kalibrierungssensor</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Calibration Sensor Serial Number&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seriennummer des Kalibrierungssensors&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Farbumfang</translation>
    </message>
    <message>
        <source>Show Gamut</source>
        <translation>Farbumfang anzeigen</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>Digital Cinema (DCI)</source>
        <translation>Digitales Kino (DCI)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Adobe RGB</source>
        <translation>Adobe RGB</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>NTSC (1953)</source>
        <translation>NTSC (1953)</translation>
    </message>
    <message>
        <source>SMPTE-C</source>
        <translation>SMPTE-C</translation>
    </message>
    <message>
        <source>BT.2020</source>
        <translation>BT.2020</translation>
    </message>
    <message>
        <source>Colorspace</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>CIE xy</source>
        <translation>CIE xy</translation>
    </message>
    <message>
        <source>CIE u&apos;v&apos;</source>
        <translation>CIE u&apos;v&apos;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Plankian Locus &lt;/html&gt;</source>
        <translation>&lt;html&gt;Zeigt die Planck-Kurve an.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show black body curve</source>
        <translation>Kurve des Schwarzen Strahlers anzeigen</translation>
    </message>
    <message>
        <source>Show Target white point</source>
        <translation>Ziel-Weißpunkt anzeigen</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Kurven</translation>
    </message>
    <message>
        <source>Show Curve Type</source>
        <translation>Kurventyp anzeigen</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Target display response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Zeigt die Ziel-Gradationskurve des Bildschirms an.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the actual calibrated and measured display monitor response curves.&lt;br&gt;These measurements are taken when the ICC Profile is generated.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Zeigt die tatsächlich gemessenen Gradationskurven des kalibrierten Monitors an.&lt;br&gt;Diese Messungen werden beim Erstellen des ICC-Profils durchgeführt.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibriert</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the display&apos;s uncorrected (native) response curves.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Zeigt die unkorrigierten (nativen) Gradationskurven des Bildschirms an.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Unkalibriert</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the correction curves that are applied to the display monitor&apos;s LUTs (look Up Tables)&lt;br&gt;in order to achieve the Target response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Zeigt die Korrekturkurven an, die in die LUTs (Look-up-Tabellen) des Monitors geladen werden,&lt;br&gt;um die Ziel-Gradationskurve zu erreichen.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>Show Curve Color</source>
        <translation>Kurvenfarbe anzeigen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Color Tracking</source>
        <translation>Graubalance</translation>
    </message>
    <message>
        <source>Grayscale Delta E</source>
        <translation>Delta E der Graustufen</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Mittelwert:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Includes measurements taken near black (luminance below 5 cd/m2).&lt;/html&gt;</source>
        <translation>&lt;html&gt;Bezieht Messungen nahe Schwarz ein (Leuchtdichte unter 5 cd/m2).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Include Dark Values</source>
        <translation>Dunkle Werte einbeziehen</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the average Delta-E value as a vertical line on the graph.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Zeigt den mittleren Delta-E-Wert als senkrechte Linie im Diagramm an.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Average</source>
        <translation>Mittelwert anzeigen</translation>
    </message>
    <message>
        <source>DICOM Conformance</source>
        <translation>DICOM-Konformität</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>JND per DDL</source>
        <translation>JND pro DDL</translation>
    </message>
    <message>
        <source>Contrast Response</source>
        <translation>Kontrastantwort</translation>
    </message>
    <message>
        <source>&lt;html&gt;Average JND per DDL (Just Noticable Difference per Digital Driving Level)&lt;/html&gt;</source>
        <translation>&lt;html&gt;Mittlere JND pro DDL (gerade wahrnehmbarer Unterschied pro digitalem Ansteuerwert)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Standard Deviation of the JND per DDL points&lt;/html&gt;</source>
        <translation>&lt;html&gt;Standardabweichung der JND-pro-DDL-Werte&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Std Dev:</source>
        <translation>Std.-Abw.:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the average JND per DDL value as a horizontal line.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Zeigt den mittleren JND-pro-DDL-Wert als waagerechte Linie an.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the linear best fit line for the calculated JND per DDL values.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Zeigt die lineare Ausgleichsgerade der berechneten JND-pro-DDL-Werte an.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Linear Fit</source>
        <translation>Ausgleichsgerade anzeigen</translation>
    </message>
    <message>
        <source>&lt;html&gt;Percentage error and JND Index location of the highest deviation from the Barten Model.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Prozentualer Fehler und JND-Index der größten Abweichung vom Barten-Modell.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Max Error:</source>
        <translation>Max. Fehler:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model calculated from the minimum and maximum luminance.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Zeigt das aus minimaler und maximaler Leuchtdichte berechnete Barten-Modell an.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Barten Model</source>
        <translation>Barten-Modell anzeigen</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model 10% limits used for primary class displays.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Zeigt die 10-%-Grenzen des Barten-Modells für Bildschirme der Primärklasse (Befundung) an.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show 10% Limits</source>
        <translation>10-%-Grenzen anzeigen</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model 20% limits used for secondary class displays&lt;/html&gt;</source>
        <translation>&lt;html&gt;Zeigt die 20-%-Grenzen des Barten-Modells für Bildschirme der Sekundärklasse (Betrachtung) an.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show 20% Limits</source>
        <translation>20-%-Grenzen anzeigen</translation>
    </message>
</context>
<context>
    <name>LW_About_DialogClass</name>
    <message>
        <source>About Lumenvale II</source>
        <translation>Über Lumenvale II</translation>
    </message>
    <message>
        <source>Copyright (C) Kyv. All rights reserved.</source>
        <translation>Copyright (C) Kyv. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.kyv.example/&quot;&gt;www.kyv.example&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;https://www.kyv.example/eu/&quot;&gt;www.kyv.example/eu&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;https://www.kyv.example/asia/&quot;&gt;www.kyv.example/asia&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.kyv.example/&quot;&gt;www.kyv.example&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;https://www.kyv.example/eu/&quot;&gt;www.kyv.example/eu&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;https://www.kyv.example/asia/&quot;&gt;www.kyv.example/asia&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LW_Ambient_Light_Measurement_Dialog</name>
    <message>
        <source>Done</source>
        <comment>measurement DONE button</comment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>measurement START button</comment>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>measurement STOP button</comment>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Taking Measurement...</source>
        <translation>Messung läuft...</translation>
    </message>
    <message>
        <source> (&amp;nbsp;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;Very high )</source>
        <translation> (&amp;nbsp;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;Sehr hoch )</translation>
    </message>
    <message>
        <source> (&amp;nbsp;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;High )</source>
        <translation> (&amp;nbsp;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;Hoch )</translation>
    </message>
</context>
<context>
    <name>LW_Ambient_Light_Measurement_DialogClass</name>
    <message>
        <source>Ambient Light Measurement</source>
        <translation>Umgebungslichtmessung</translation>
    </message>
    <message>
        <source>ISO 12646 makes the following recommendations about the ambient lighting conditions for displays used in color critical applications.

When Viewing Monitor and Hard Copy Images:

1. Ambient illumination should be less than 32 Lux.
2. The color temperature of the ambient light should be within +/- 200K of the viewing booth illumination.

When Viewing Monitor Images Only:

1. The luminance of the area surrounding the monitor should be less than 20% and preferably even less than 3% of the monitor white luminance (Intensity).
2. Ambient illumination should be less than 25% of the monitor white luminance (Intensity).
</source>
        <translation>ISO 12646 gibt folgende Empfehlungen zu den Umgebungslichtbedingungen für Bildschirme in farbkritischen Anwendungen.

Bei Betrachtung von Monitorbildern und Drucken:

1. Die Umgebungsbeleuchtung sollte unter 32 Lux liegen.
2. Die Farbtemperatur des Umgebungslichts sollte höchstens +/- 200 K von der Beleuchtung der Abmusterungskabine abweichen.

Bei Betrachtung ausschließlich von Monitorbildern:

1. Die Leuchtdichte der Monitorumgebung sollte unter 20&#xa0;% und möglichst sogar unter 3&#xa0;% der Weißleuchtdichte (Helligkeit) des Monitors liegen.
2. Die Umgebungsbeleuchtung sollte unter 25&#xa0;% der Weißleuchtdichte (Helligkeit) des Monitors liegen.
</translation>
    </message>
    <message>
        <source>Sensor Ambient Light Measurement</source>
        <translation>Umgebungslichtmessung mit dem Sensor</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Illuminance:</source>
        <translation>Beleuchtungsstärke:</translation>
    </message>
    <message>
        <source>Color Temperature:</source>
        <translation>Farbtemperatur:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LW_Calibrate_Dialog</name>
    <message>
        <source>&lt;h1&gt;&lt;font color=LightYellow&gt;Aim the sensor at the target area shown on the screen and click &lt;b&gt;Continue&lt;/b&gt;.&lt;/font&gt;&lt;/h1&gt;</source>
        <comment>attach sensor to screen message</comment>
        <translation>&lt;h1&gt;&lt;font color=LightYellow&gt;Richten Sie den Sensor auf den angezeigten Messbereich und klicken Sie auf &lt;b&gt;Weiter&lt;/b&gt;.&lt;/font&gt;&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;&lt;font color=LightYellow&gt;Position the sensor gently on the screen as shown and click &lt;b&gt;Continue&lt;/b&gt;.&lt;br&gt;If necessary tilt the display back slightly so the sensor is resting flat against the screen.&lt;br&gt;&lt;u&gt;Never&lt;/u&gt; use suction cups to hold the sensor in place.&lt;/font&gt;&lt;/h1&gt;</source>
        <comment>attach sensor to screen message</comment>
        <translation>&lt;h1&gt;&lt;font color=LightYellow&gt;Setzen Sie den Sensor wie abgebildet vorsichtig auf den Bildschirm und klicken Sie auf &lt;b&gt;Weiter&lt;/b&gt;.&lt;br&gt;Neigen Sie den Bildschirm bei Bedarf leicht nach hinten, damit der Sensor flach aufliegt.&lt;br&gt;Befestigen Sie den Sensor &lt;u&gt;niemals&lt;/u&gt; mit Saugnäpfen.&lt;/font&gt;&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Click &lt;b&gt;Continue&lt;/b&gt; when ready.</source>
        <comment>continue message for sensor zero calibration</comment>
        <translation>&lt;br&gt;Klicken Sie auf &lt;b&gt;Weiter&lt;/b&gt;, sobald Sie bereit sind.</translation>
    </message>
    <message>
        <source>&lt;h1&gt;&lt;font color=LightYellow&gt;Zero calibration in progress...&lt;/font&gt;&lt;/h1&gt;</source>
        <comment>zero cal in progress message</comment>
        <translation>&lt;h1&gt;&lt;font color=LightYellow&gt;Nullkalibrierung läuft...&lt;/font&gt;&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Click &lt;b&gt;Continue&lt;/b&gt; when ready.</source>
        <comment>continue message for message_string_move_selector_to_measure_position</comment>
        <translation>&lt;br&gt;Klicken Sie auf &lt;b&gt;Weiter&lt;/b&gt;, sobald Sie bereit sind.</translation>
    </message>
    <message>
        <source>Display Profile Information</source>
        <comment>main group box title when generating profile</comment>
        <translation>Informationen zum Bildschirmprofil</translation>
    </message>
    <message>
        <source>Display Validation Information</source>
        <comment>main group box title when validating the calibration</comment>
        <translation>Informationen zur Validierung</translation>
    </message>
    <message>
        <source>Generate Sensor Correction</source>
        <comment>main group box title when Generate Sensor Correction</comment>
        <translation>Sensorkorrektur erstellen</translation>
    </message>
    <message>
        <source>Update Internal Calibration</source>
        <comment>main group box title when InternalReCalibrateLuminanceWhitePoint</comment>
        <translation>Interne Kalibrierung aktualisieren</translation>
    </message>
    <message>
        <source>Color Sensor Test</source>
        <comment>main group box title when testing the color sensor</comment>
        <translation>Farbsensortest</translation>
    </message>
    <message>
        <source>Configuring Monitor Settings</source>
        <comment>TASK_SETUP_MONITOR_FOR_CALIBRATION</comment>
        <translation>Monitoreinstellungen werden konfiguriert</translation>
    </message>
    <message>
        <source>Measuring Native Primaries</source>
        <comment>TASK_MEASURING_NATIVE_PRIMARIES</comment>
        <translation>Native Primärfarben werden gemessen</translation>
    </message>
    <message>
        <source>Measuring Adjusted Primaries</source>
        <comment>TASK_MEASURING_UNCORRECTED_PRIMARIES</comment>
        <translation>Angepasste Primärfarben werden gemessen</translation>
    </message>
    <message>
        <source>Adjusting White Point</source>
        <comment>TASK_ADJUSTING_WHITE_POINT</comment>
        <translation>Weißpunkt wird angepasst</translation>
    </message>
    <message>
        <source>Measuring Corrected Response</source>
        <comment>TASK_MEASURING_CORRECTED_PRIMARIES</comment>
        <translation>Korrigierte Gradation wird gemessen</translation>
    </message>
    <message>
        <source>Measuring Native Response</source>
        <comment>TASK_MEASURING_UNCORRECTED_RESPONSE_CURVES</comment>
        <translation>Native Gradation wird gemessen</translation>
    </message>
    <message>
        <source>Updating Monitor LUTs</source>
        <comment>TASK_UPDATING_MONITOR_LUTS</comment>
        <translation>Monitor-LUTs werden aktualisiert</translation>
    </message>
    <message>
        <source>Waiting to Stabilize</source>
        <comment>TASK_WAITING_TO_STABILIZE</comment>
        <translation>Warten auf Stabilisierung</translation>
    </message>
    <message>
        <source>Adjusting Luminance</source>
        <comment>TASK_ADJUSTING_LUMINANCE</comment>
        <translation>Leuchtdichte wird angepasst</translation>
    </message>
    <message>
        <source>Resetting to Default Settings</source>
        <comment>TASK_RESET_MONITOR_TO_KNOWN_STATE</comment>
        <translation>Standardeinstellungen werden wiederhergestellt</translation>
    </message>
    <message>
        <source>Canceling operation</source>
        <comment>TASK_CANCEL</comment>
        <translation>Vorgang wird abgebrochen</translation>
    </message>
    <message>
        <source>Unknown Step %1 of %2</source>
        <translation>Unbekannter Schritt %1 von %2</translation>
    </message>
</context>
<context>
    <name>LW_Custom_Gamma_Curve_Dialog</name>
    <message>
        <source>Input Level</source>
        <translation>Eingangswert</translation>
    </message>
    <message>
        <source>Output Luminance</source>
        <translation>Ausgangsleuchtdichte</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Open Custom Curve Points text file</source>
        <translation>Textdatei mit Kurvenpunkten öffnen</translation>
    </message>
</context>
<context>
    <name>LW_Custom_Gamma_Curve_DialogClass</name>
    <message>
        <source>Custom Gamma Curve</source>
        <translation>Benutzerdefinierte Gammakurve</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve based on the sRGB specification.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Erstellt eine Kurve nach der sRGB-Spezifikation.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve based on L* in the Lab specification.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Erstellt eine Kurve nach L* aus der Lab-Spezifikation.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>L*</source>
        <translation>L*</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve based on the SMPTE-170M specification for NTSC video.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Erstellt eine Kurve nach der Spezifikation SMPTE-170M für NTSC-Video.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>NTSC Video</source>
        <translation>NTSC-Video</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve based on the SMPTE-240M specification for 1125 line HD video.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Erstellt eine Kurve nach der Spezifikation SMPTE-240M für HD-Video mit 1125 Zeilen.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>SMPTE-240M</source>
        <translation>SMPTE-240M</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve from list of values supplied in a text file.&lt;br&gt;&lt;br&gt;The file should contain between 3 and 256 values.&lt;br&gt;&lt;br&gt;The first value must be 0.&lt;br&gt;&lt;br&gt;Each value should be on a separate line.&lt;br&gt;&lt;br&gt;All values are assumed to equally spaced along the Input Level axis.&lt;br&gt;The values will be automatically scaled.&lt;br&gt;&lt;br&gt;The file name must have the extension &apos;.txt&apos;.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Erstellt eine Kurve aus einer Liste von Werten in einer Textdatei.&lt;br&gt;&lt;br&gt;Die Datei sollte zwischen 3 und 256 Werte enthalten.&lt;br&gt;&lt;br&gt;Der erste Wert muss 0 sein.&lt;br&gt;&lt;br&gt;Jeder Wert sollte in einer eigenen Zeile stehen.&lt;br&gt;&lt;br&gt;Die Werte werden als gleichmäßig entlang der Eingangswert-Achse verteilt angenommen.&lt;br&gt;Die Werte werden automatisch skaliert.&lt;br&gt;&lt;br&gt;Der Dateiname muss die Endung „.txt“ haben.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
</context>
<context>
    <name>LW_Custom_White_Point_Dialog</name>
    <message>
        <source>Measured Intensity: %L1</source>
        <translation>Gemessene Helligkeit: %L1</translation>
    </message>
</context>
<context>
    <name>LW_Custom_White_Point_DialogClass</name>
    <message>
        <source>Custom White Point</source>
        <translation>Benutzerdefinierter Weißpunkt</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>Black Body:</source>
        <translation>Schwarzer Strahler:</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>CIE Coordinates:</source>
        <translation>CIE-Koordinaten:</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Visual Match</source>
        <translation>Visueller Abgleich</translation>
    </message>
    <message>
        <source>Adjust the screen color visually to match your reference. Click Measure when done.</source>
        <translation>Passen Sie die Bildschirmfarbe visuell an Ihre Referenz an. Klicken Sie danach auf „Messen“.</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rot:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Grün:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Blau:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>White screen background</source>
        <translation>Weißer Bildschirmhintergrund</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Messbereich</translation>
    </message>
</context>
<context>
    <name>LW_Display_Configuration_Dialog</name>
    <message>
        <source>Display %1</source>
        <translation>Bildschirm %1</translation>
    </message>
    <message>
        <source>S/N </source>
        <comment>monitor serial number </comment>
        <translation>S/N </translation>
    </message>
</context>
<context>
    <name>LW_Display_Configuration_DialogClass</name>
    <message>
        <source>Display Configuration</source>
        <translation>Bildschirmkonfiguration</translation>
    </message>
    <message>
        <source>This dialog is used to select the relationship between the display (desktop) and the connected monitor(s). In some cases it may be necessary to manually specify which display relates to which monitor.&lt;br&gt;&lt;br&gt; Click the display below or select from the list.</source>
        <translation>In diesem Dialog legen Sie fest, welcher Bildschirm (Desktop) zu welchem angeschlossenen Monitor gehört. In manchen Fällen muss diese Zuordnung manuell angegeben werden.&lt;br&gt;&lt;br&gt; Klicken Sie unten auf einen Bildschirm oder wählen Sie ihn aus der Liste.</translation>
    </message>
    <message>
        <source>Select the monitor connected to each display device to configure the relationship between display output(s) and monitor(s).</source>
        <translation>Wählen Sie für jeden Bildschirmausgang den angeschlossenen Monitor, um die Zuordnung zwischen Ausgängen und Monitoren festzulegen.</translation>
    </message>
    <message>
        <source>is</source>
        <translation>entspricht</translation>
    </message>
    <message>
        <source>Auto Configure</source>
        <translation>Automatisch konfigurieren</translation>
    </message>
    <message>
        <source>Attempts to automatically select the monitor for each display.</source>
        <translation>Versucht, für jeden Bildschirm automatisch den Monitor zu wählen.</translation>
    </message>
    <message>
        <source>Test LUT</source>
        <translation>LUT testen</translation>
    </message>
    <message>
        <source>Tests the video card LUT support by flashing the screen brightness. Verify that the correct screen flashes when clicked.</source>
        <translation>Testet die LUT-Unterstützung der Grafikkarte, indem die Bildschirmhelligkeit blinkt. Prüfen Sie, ob beim Klicken der richtige Bildschirm blinkt.</translation>
    </message>
    <message>
        <source>Test Monitor</source>
        <translation>Monitor testen</translation>
    </message>
    <message>
        <source>Tests the monitor communications by flashing the monitor power indicator LED color or brightness, or the screen brightness (depending on display model). Verify that the correct screen flashes when clicked. If the wrong monitor flashes change the mapping relationship above.</source>
        <translation>Testet die Kommunikation mit dem Monitor, indem Farbe oder Helligkeit der Betriebsanzeige-LED oder die Bildschirmhelligkeit blinkt (je nach Modell). Prüfen Sie, ob beim Klicken der richtige Bildschirm blinkt. Blinkt der falsche Monitor, ändern Sie oben die Zuordnung.</translation>
    </message>
</context>
<context>
    <name>LW_Information_Dialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Delta E (CIE94)</source>
        <comment>graph x axis</comment>
        <translation>Delta E (CIE94)</translation>
    </message>
    <message>
        <source>Input Level</source>
        <comment>graph x axis</comment>
        <translation>Eingangswert</translation>
    </message>
    <message>
        <source>Output Luminance</source>
        <comment>graph y axis</comment>
        <translation>Ausgangsleuchtdichte</translation>
    </message>
    <message>
        <source>at JND Index %1</source>
        <translation>bei JND-Index %1</translation>
    </message>
</context>
<context>
    <name>LW_Main_Dialog</name>
    <message>
        <source>Diagnostics...</source>
        <translation>Diagnose...</translation>
    </message>
    <message>
        <source>Update Internal Calibration...</source>
        <translation>Interne Kalibrierung aktualisieren...</translation>
    </message>
    <message>
        <source>6 Axis Color Trim...</source>
        <translation>6-Achsen-Farbkorrektur...</translation>
    </message>
    <message>
        <source>Proceed anyway</source>
        <translation>Trotzdem fortfahren</translation>
    </message>
    <message>
        <source>This target has the Native white point, with which the display is calibrated to its maximum possible intensity. Its intensity of %1 has been replaced by Maximum.</source>
        <comment>target with the native white point and an intensity value</comment>
        <translation>Dieses Ziel hat den Weißpunkt „Nativ“, mit dem der Bildschirm auf seine größtmögliche Helligkeit kalibriert wird. Seine Helligkeit von %1 wurde durch „Maximum“ ersetzt.</translation>
    </message>
</context>
<context>
    <name>LW_Open_MCS_File_Dialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Delta E (CIE94)</source>
        <comment>graph x axis</comment>
        <translation>Delta E (CIE94)</translation>
    </message>
    <message>
        <source>Input Level</source>
        <comment>graph x axis</comment>
        <translation>Eingangswert</translation>
    </message>
    <message>
        <source>Output Luminance</source>
        <comment>graph y axis</comment>
        <translation>Ausgangsleuchtdichte</translation>
    </message>
    <message>
        <source>at JND Index %1</source>
        <translation>bei JND-Index %1</translation>
    </message>
    <message>
        <source>%L1%</source>
        <translation>%L1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>LW_Open_MCS_File_DialogClass</name>
    <message>
        <source>Open Previous Monitor Calibration</source>
        <translation>Frühere Monitorkalibrierung öffnen</translation>
    </message>
    <message>
        <source>Select the previous calibration to open and restore:</source>
        <translation>Wählen Sie die frühere Kalibrierung, die geöffnet und wiederhergestellt werden soll:</translation>
    </message>
    <message>
        <source>Show only calibrations for current monitor</source>
        <translation>Nur Kalibrierungen des aktuellen Monitors anzeigen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>&lt;u&gt;Black Body&lt;/u&gt;</source>
        <translation>&lt;u&gt;Schwarzer Strahler&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;(CIE x,y)&lt;/u&gt;</source>
        <translation>&lt;u&gt;(CIE x,y)&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>x,y</source>
        <translation>x,y</translation>
    </message>
    <message>
        <source>Calibrated:</source>
        <translation>Kalibriert:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Delta E (94) difference between the Target and Calibrated White Points.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Farbabstand Delta E (94) zwischen Ziel-Weißpunkt und kalibriertem Weißpunkt.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Delta E:</source>
        <translation>Delta E:</translation>
    </message>
    <message>
        <source>de</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Display Luminance</source>
        <translation>Leuchtdichte</translation>
    </message>
    <message>
        <source>&lt;u&gt;Black Level&lt;/u&gt;</source>
        <translation>&lt;u&gt;Schwarzwert&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Intensity&lt;/u&gt;</source>
        <translation>&lt;u&gt;Helligkeit&lt;/u&gt;</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Auto Luminance:</source>
        <translation>Auto-Leuchtdichte:</translation>
    </message>
    <message>
        <source>Gamma Curve</source>
        <translation>Gammakurve</translation>
    </message>
    <message>
        <source>Calibration Steps:</source>
        <translation>Kalibrierungsschritte:</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICC-Profil</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>6 Axis Color Trim</source>
        <translation>6-Achsen-Farbkorrektur</translation>
    </message>
    <message>
        <source>Primary Colors</source>
        <translation>Primärfarben</translation>
    </message>
    <message>
        <source>&lt;u&gt;CIE x,y&lt;/u&gt;</source>
        <translation>&lt;u&gt;CIE x,y&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rot:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Grün:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Blau:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Contrast Ratio</source>
        <translation>Kontrastverhältnis</translation>
    </message>
    <message>
        <source>Display Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Monitor Serial Number&lt;/html&gt;</source>
        <translation>&lt;html&gt;Seriennummer des Monitors&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Serial #:</source>
        <translation>Seriennr.:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Monitor Firmware Version&lt;/html&gt;</source>
        <translation>&lt;html&gt;Firmware-Version des Monitors&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Total number of hours the monitor has been in use.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Gesamtzahl der Betriebsstunden des Monitors.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Usage:</source>
        <translation>Aktuelle Nutzung:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Number of hours the monitor has been in use since it was last calibrated.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Betriebsstunden des Monitors seit der letzten Kalibrierung.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Last Calibration:</source>
        <translation>Letzte Kalibrierung:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibrierungsdatum:</translation>
    </message>
    <message>
        <source>Calibration Sensor</source>
        <translation>Kalibrierungssensor</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Calibration Sensor Serial Number&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seriennummer des Kalibrierungssensors&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Farbumfang</translation>
    </message>
    <message>
        <source>Show Gamut</source>
        <translation>Farbumfang anzeigen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Adobe RGB</source>
        <translation>Adobe RGB</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>NTSC (1953)</source>
        <translation>NTSC (1953)</translation>
    </message>
    <message>
        <source>SMPTE-C</source>
        <translation>SMPTE-C</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>Digital Cinema (DCI)</source>
        <translation>Digitales Kino (DCI)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>BT.2020</source>
        <translation>BT.2020</translation>
    </message>
    <message>
        <source>Colorspace</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>CIE xy</source>
        <translation>CIE xy</translation>
    </message>
    <message>
        <source>CIE u&apos;v&apos;</source>
        <translation>CIE u&apos;v&apos;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Plankian Locus &lt;/html&gt;</source>
        <translation>&lt;html&gt;Zeigt die Planck-Kurve an.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show black body curve</source>
        <translation>Kurve des Schwarzen Strahlers anzeigen</translation>
    </message>
    <message>
        <source>Show Target white point</source>
        <translation>Ziel-Weißpunkt anzeigen</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Kurven</translation>
    </message>
    <message>
        <source>Show Curve Type</source>
        <translation>Kurventyp anzeigen</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Target display response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Zeigt die Ziel-Gradationskurve des Bildschirms an.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the actual calibrated and measured display monitor response curves.&lt;br&gt;These measurements are taken when the ICC Profile is generated.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Zeigt die tatsächlich gemessenen Gradationskurven des kalibrierten Monitors an.&lt;br&gt;Diese Messungen werden beim Erstellen des ICC-Profils durchgeführt.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibriert</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the display&apos;s uncorrected (native) response curves.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Zeigt die unkorrigierten (nativen) Gradationskurven des Bildschirms an.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Unkalibriert</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the correction curves that are applied to the display monitor&apos;s LUTs (look Up Tables)&lt;br&gt;in order to achieve the Target response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Zeigt die Korrekturkurven an, die in die LUTs (Look-up-Tabellen) des Monitors geladen werden,&lt;br&gt;um die Ziel-Gradationskurve zu erreichen.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>Show Curve Color</source>
        <translation>Kurvenfarbe anzeigen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Color Tracking</source>
        <translation>Graubalance</translation>
    </message>
    <message>
        <source>Grayscale Delta E</source>
        <translation>Delta E der Graustufen</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Mittelwert:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Includes measurements taken near black (luminance below 5 cd/m2).&lt;/html&gt;</source>
        <translation>&lt;html&gt;Bezieht Messungen nahe Schwarz ein (Leuchtdichte unter 5 cd/m2).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Include Dark Values</source>
        <translation>Dunkle Werte einbeziehen</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the average Delta-E value as a vertical line on the graph.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Zeigt den mittleren Delta-E-Wert als senkrechte Linie im Diagramm an.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Average</source>
        <translation>Mittelwert anzeigen</translation>
    </message>
    <message>
        <source>DICOM Conformance</source>
        <translation>DICOM-Konformität</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>JND per DDL</source>
        <translation>JND pro DDL</translation>
    </message>
    <message>
        <source>Contrast Response</source>
        <translation>Kontrastantwort</translation>
    </message>
    <message>
        <source>&lt;html&gt;Average JND per DDL (Just Noticable Difference per Digital Driving Level)&lt;/html&gt;</source>
        <translation>&lt;html&gt;Mittlere JND pro DDL (gerade wahrnehmbarer Unterschied pro digitalem Ansteuerwert)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Standard Deviation of the JND per DDL points&lt;/html&gt;</source>
        <translation>&lt;html&gt;Standardabweichung der JND-pro-DDL-Werte&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Std Dev:</source>
        <translation>Std.-Abw.:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the average JND per DDL value as a horizontal line.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Zeigt den mittleren JND-pro-DDL-Wert als waagerechte Linie an.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the linear best fit line for the calculated JND per DDL values.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Zeigt die lineare Ausgleichsgerade der berechneten JND-pro-DDL-Werte an.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Linear Fit</source>
        <translation>Ausgleichsgerade anzeigen</translation>
    </message>
    <message>
        <source>&lt;html&gt;Percentage error and JND Index location of the highest deviation from the Barten Model.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Prozentualer Fehler und JND-Index der größten Abweichung vom Barten-Modell.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Max Error:</source>
        <translation>Max. Fehler:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model calculated from the minimum and maximum luminance.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Zeigt das aus minimaler und maximaler Leuchtdichte berechnete Barten-Modell an.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Barten Model</source>
        <translation>Barten-Modell anzeigen</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model 10% limits used for primary class displays.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Zeigt die 10-%-Grenzen des Barten-Modells für Bildschirme der Primärklasse (Befundung) an.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show 10% Limits</source>
        <translation>10-%-Grenzen anzeigen</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model 20% limits used for secondary class displays&lt;/html&gt;</source>
        <translation>&lt;html&gt;Zeigt die 20-%-Grenzen des Barten-Modells für Bildschirme der Sekundärklasse (Betrachtung) an.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show 20% Limits</source>
        <translation>20-%-Grenzen anzeigen</translation>
    </message>
</context>
<context>
    <name>LW_Preferences_Dialog</name>
    <message>
        <source>52 (Highest Quality)</source>
        <translation>52 (höchste Qualität)</translation>
    </message>
    <message>
        <source>32 (Default)</source>
        <translation>32 (Standard)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>2 Days</source>
        <translation>2 Tage</translation>
    </message>
    <message>
        <source>3 Days</source>
        <translation>3 Tage</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>2 Weeks</source>
        <translation>2 Wochen</translation>
    </message>
    <message>
        <source>4 Weeks</source>
        <translation>4 Wochen</translation>
    </message>
    <message>
        <source>3 Months</source>
        <translation>3 Monate</translation>
    </message>
    <message>
        <source>6 Months</source>
        <translation>6 Monate</translation>
    </message>
    <message>
        <source>Auto (System Language)</source>
        <translation>Automatisch (Systemsprache)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Select location to store ICC Profile</source>
        <translation>Speicherort für das ICC-Profil wählen</translation>
    </message>
</context>
<context>
    <name>LW_Preferences_DialogClass</name>
    <message>
        <source>Lumenvale II Preferences</source>
        <translation>Lumenvale II – Einstellungen</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Calibration Sensor</source>
        <translation>Kalibrierungssensor</translation>
    </message>
    <message>
        <source>Sensor type:</source>
        <translation>Sensortyp:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Searches for a supported Calibration Sensor.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Sucht nach einem unterstützten Kalibrierungssensor.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto-Detect</source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation>COM-Port:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Serial #:</source>
        <translation>Seriennr.:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; If the Calibration Sensor was connected &lt;u&gt;after&lt;/u&gt; launching this application, it may be necessary to restart this application in order to detect the sensor.</source>
        <translation>&lt;b&gt;Hinweis:&lt;/b&gt; Wurde der Kalibrierungssensor &lt;u&gt;nach&lt;/u&gt; dem Start dieser Anwendung angeschlossen, muss die Anwendung möglicherweise neu gestartet werden, damit der Sensor erkannt wird.</translation>
    </message>
    <message>
        <source>Average low luminance measurements</source>
        <translation>Messungen bei geringer Leuchtdichte mitteln</translation>
    </message>
    <message>
        <source>Improves the accuracy of low luminance measurments by taking several measurements and averaging them. Selecting this option will increase the monitor calibration time.</source>
        <translation>Verbessert die Genauigkeit von Messungen bei geringer Leuchtdichte, indem mehrere Messungen gemittelt werden. Diese Option verlängert die Kalibrierungsdauer.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Calibration and Profile steps:</source>
        <translation>Kalibrierungs- und Profilschritte:</translation>
    </message>
    <message>
        <source>Sets the number of steps used to measure the monitor grayscale during calibration and generation of the ICC profile. A larger number will generally result in a more accurate calibration, but will increase the calibration time. At least 16 steps are recommended and 32 is sufficient for most applications.</source>
        <translation>Legt die Anzahl der Schritte fest, mit denen die Graustufen des Monitors bei der Kalibrierung und beim Erstellen des ICC-Profils gemessen werden. Eine größere Anzahl ergibt in der Regel eine genauere Kalibrierung, verlängert aber die Kalibrierungsdauer. Empfohlen werden mindestens 16 Schritte; 32 Schritte reichen für die meisten Anwendungen aus.</translation>
    </message>
    <message>
        <source>Recalibration Reminder Period:</source>
        <translation>Erinnerung an Neukalibrierung:</translation>
    </message>
    <message>
        <source>Sets the duration after calibration until a reminder to re-calibrate the monitor will be displayed when the application is launched.</source>
        <translation>Legt fest, nach welcher Zeit seit der Kalibrierung beim Programmstart an die Neukalibrierung des Monitors erinnert wird.</translation>
    </message>
    <message>
        <source>Calibration Priority:</source>
        <translation>Kalibrierungspriorität:</translation>
    </message>
    <message>
        <source>Maximize Contrast Ratio</source>
        <translation>Kontrastverhältnis maximieren</translation>
    </message>
    <message>
        <source>Minimizes the calibrated Black Level of the monitor (and hence maximizes the Contrast Ratio) at the expense of color tracking near absolute black. The color temperature of absolute black of most displays is close to D65.</source>
        <translation>Minimiert den kalibrierten Schwarzwert des Monitors (und maximiert damit das Kontrastverhältnis) auf Kosten der Graubalance nahe dem absoluten Schwarz. Die Farbtemperatur des absoluten Schwarz liegt bei den meisten Bildschirmen nahe D65.</translation>
    </message>
    <message>
        <source>Best grayscale color tracking</source>
        <translation>Beste Graubalance</translation>
    </message>
    <message>
        <source>Improves the color tracking (grayscale) of the monitor near absolute black at the expense of a slightly increased Black Level (and hence reduced Contrast Ratio). This option may provide better results if the display is used in very dark environments and if the target white point not close to D65. This option will &lt;u&gt;not&lt;/u&gt; be used if a calibration Target with a Contrast Ratio of other than &lt;i&gt;Default&lt;/i&gt; is selected.</source>
        <translation>Verbessert die Graubalance des Monitors nahe dem absoluten Schwarz auf Kosten eines etwas höheren Schwarzwerts (und damit eines geringeren Kontrastverhältnisses). Diese Option kann bessere Ergebnisse liefern, wenn der Bildschirm in sehr dunkler Umgebung verwendet wird und der Ziel-Weißpunkt nicht nahe D65 liegt. Diese Option wird &lt;u&gt;nicht&lt;/u&gt; verwendet, wenn ein Kalibrierungsziel mit einem anderen Kontrastverhältnis als &lt;i&gt;Standard&lt;/i&gt; gewählt ist.</translation>
    </message>
    <message>
        <source>Extended luminance stabilization time</source>
        <translation>Verlängerte Stabilisierungszeit für die Leuchtdichte</translation>
    </message>
    <message>
        <source>Increases the waiting time for the display to stabilize while the luminance is being adjusted. This option can be used if necessary to increase the accuracy of the luminance adjustment when a Target with a Specific Level of Intensity is used. It may &lt;u&gt;significantly&lt;/u&gt; increase the calibration time, and is normally only useful when a very low Intensity value is used.</source>
        <translation>Verlängert die Wartezeit, in der sich der Bildschirm während der Anpassung der Leuchtdichte stabilisiert. Diese Option kann bei Bedarf die Genauigkeit der Leuchtdichteanpassung erhöhen, wenn ein Ziel mit einem bestimmten Helligkeitswert verwendet wird. Sie kann die Kalibrierungsdauer &lt;u&gt;erheblich&lt;/u&gt; verlängern und ist normalerweise nur bei sehr niedrigen Helligkeitswerten sinnvoll.</translation>
    </message>
    <message>
        <source>Set video card LUTs to linear using:</source>
        <translation>Grafikkarten-LUTs linear setzen über:</translation>
    </message>
    <message>
        <source>XRandR protocol</source>
        <translation>XRandR-Protokoll</translation>
    </message>
    <message>
        <source>XF86VIDMODE protocol</source>
        <translation>XF86VIDMODE-Protokoll</translation>
    </message>
    <message>
        <source>Use Test LUT in the Display Configuration dialog to test which protocol is supported on this system.</source>
        <translation>Mit „LUT testen“ im Dialog „Bildschirmkonfiguration“ können Sie prüfen, welches Protokoll auf diesem System unterstützt wird.</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICC-Profil</translation>
    </message>
    <message>
        <source>Generate ICC Profile after calibration</source>
        <translation>ICC-Profil nach der Kalibrierung erstellen</translation>
    </message>
    <message>
        <source>If the applications you use do not take advantage of an ICC display profile, you can deselect this option to skip the generation of the profile when the display is calibrated.</source>
        <translation>Wenn Ihre Anwendungen kein ICC-Bildschirmprofil nutzen, können Sie diese Option abwählen, um die Profilerstellung bei der Kalibrierung zu überspringen.</translation>
    </message>
    <message>
        <source>Set as Windows Color Management System Monitor Profile</source>
        <translation>Als Monitorprofil im Windows-Farbmanagementsystem festlegen</translation>
    </message>
    <message>
        <source>Automatically selects and associates the generated ICC monitor profile with the Color Management System (CMS).</source>
        <translation>Wählt das erstellte ICC-Monitorprofil automatisch aus und ordnet es dem Farbmanagementsystem (CMS) zu.</translation>
    </message>
    <message>
        <source>ICC Profile file name:</source>
        <translation>Dateiname des ICC-Profils:</translation>
    </message>
    <message>
        <source>Set automatically</source>
        <translation>Automatisch festlegen</translation>
    </message>
    <message>
        <source>Prompt for file name and description</source>
        <translation>Nach Dateiname und Beschreibung fragen</translation>
    </message>
    <message>
        <source>Storage Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Per user of this computer</source>
        <translation>Pro Benutzer dieses Computers</translation>
    </message>
    <message>
        <source>Shared by all users of this computer</source>
        <translation>Gemeinsam für alle Benutzer dieses Computers</translation>
    </message>
    <message>
        <source>Save To Location:</source>
        <translation>Speichern in:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Source of primary color chromaticities for ICC Profile:</source>
        <translation>Quelle der Farborte der Primärfarben für das ICC-Profil:</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatisch (empfohlen)</translation>
    </message>
    <message>
        <source>Automatically selects the optimal setting based on the display monitor type and Target Color Gamut.</source>
        <translation>Wählt automatisch die optimale Einstellung anhand des Monitortyps und des Ziel-Farbumfangs.</translation>
    </message>
    <message>
        <source>Calibration sensor measurements</source>
        <translation>Messungen des Kalibrierungssensors</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Uses the measurements taken by the color sensor to encode the color gamut information in the ICC profile generated. This setting is suitable for all sensors on &lt;span style=&quot; text-decoration: underline;&quot;&gt;standard gamut&lt;/span&gt; displays when using a Native Color Gamut Target. Some sensors are inaccurate when measuring wide color gamut displays and this may cause color shifts when viewing images in color managed applications.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Verwendet die Messungen des Farbsensors, um die Informationen zum Farbumfang im erstellten ICC-Profil zu codieren. Diese Einstellung eignet sich für alle Sensoren an Bildschirmen mit &lt;span style=&quot; text-decoration: underline;&quot;&gt;Standard-Farbumfang&lt;/span&gt;, wenn ein Ziel mit nativem Farbumfang verwendet wird. Manche Sensoren messen Bildschirme mit großem Farbumfang ungenau, was in farbverwalteten Anwendungen zu Farbverschiebungen führen kann.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Factory measurements</source>
        <translation>Werksmessungen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Uses factory measurements and internal calculations to encode the color gamut information in the generated ICC profile. These measurements may be more accurate than those of some color sensors when measuring &lt;span style=&quot; text-decoration: underline;&quot;&gt;wide color gamut&lt;/span&gt; displays. This should be used when non-Native Color Gamut Targets are used.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Verwendet Werksmessungen und interne Berechnungen, um die Informationen zum Farbumfang im erstellten ICC-Profil zu codieren. Bei Bildschirmen mit &lt;span style=&quot; text-decoration: underline;&quot;&gt;großem Farbumfang&lt;/span&gt; können diese Messungen genauer sein als die mancher Farbsensoren. Diese Einstellung sollte bei Zielen mit nicht nativem Farbumfang verwendet werden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Luminance Units:</source>
        <translation>Leuchtdichteeinheit:</translation>
    </message>
    <message>
        <source>Candelas</source>
        <translation>Candela</translation>
    </message>
    <message>
        <source>Foot Lamberts</source>
        <translation>Foot-Lambert</translation>
    </message>
    <message>
        <source>&lt;html&gt;Automatically loads the most recent Monitor Caibration Settings when a different Target is selected (if available).&lt;/html&gt;</source>
        <translation>&lt;html&gt;Lädt automatisch die neuesten Kalibrierungseinstellungen des Monitors, wenn ein anderes Ziel gewählt wird (falls vorhanden).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatically load settings on Target change</source>
        <translation>Einstellungen bei Zielwechsel automatisch laden</translation>
    </message>
    <message>
        <source>Automatically loads the most recent Monitor Caibration Settings when a different Target is selected (if a calibration for that Target has been performed previously).</source>
        <translation>Lädt automatisch die neuesten Kalibrierungseinstellungen des Monitors, wenn ein anderes Ziel gewählt wird (sofern für dieses Ziel bereits eine Kalibrierung durchgeführt wurde).</translation>
    </message>
    <message>
        <source>Confirm display calibration status each time a user logs in</source>
        <translation>Kalibrierungsstatus bei jeder Benutzeranmeldung prüfen</translation>
    </message>
    <message>
        <source>Queries the display monitor each time a user logs in to see if any of the settings have changed since the last calibration, and also makes sure the display&apos;s ICC Profile is correctly installed. If the settings have been changed, a warning message will be displayed.</source>
        <translation>Fragt bei jeder Benutzeranmeldung beim Monitor ab, ob sich Einstellungen seit der letzten Kalibrierung geändert haben, und stellt sicher, dass das ICC-Profil des Bildschirms korrekt installiert ist. Wurden Einstellungen geändert, wird eine Warnung angezeigt.</translation>
    </message>
    <message>
        <source>Confirm display calibration status each time application is launched</source>
        <translation>Kalibrierungsstatus bei jedem Programmstart prüfen</translation>
    </message>
    <message>
        <source>Queries the display monitor each time the application is launched to see if any of the settings have changed since the last calibration. If the settings have been changed, a warning message will be displayed, and the last calibration settings can be reset. Checking the monitor settings will take several seconds each time the application is launched.</source>
        <translation>Fragt bei jedem Programmstart beim Monitor ab, ob sich Einstellungen seit der letzten Kalibrierung geändert haben. Wurden Einstellungen geändert, wird eine Warnung angezeigt, und die letzten Kalibrierungseinstellungen können wiederhergestellt werden. Die Prüfung der Monitoreinstellungen dauert bei jedem Programmstart einige Sekunden.</translation>
    </message>
    <message>
        <source>Delay loading of Lumenvale II Gamma Loader on Windows startup</source>
        <translation>Laden des Lumenvale II Gamma Loader beim Windows-Start verzögern</translation>
    </message>
    <message>
        <source>Delays the loading of the Lumenvale II Gamma Loader when Windows starts by 60 seconds in order to allow other applications and utilities to initialize first. Select this option if you are experiencing monitor detection issues only when the Lumenvale II Gamma Loader runs as Windows starts.</source>
        <translation>Verzögert das Laden des Lumenvale II Gamma Loader beim Windows-Start um 60 Sekunden, damit andere Anwendungen und Dienstprogramme zuerst initialisiert werden können. Wählen Sie diese Option, wenn Probleme bei der Monitorerkennung nur dann auftreten, wenn der Lumenvale II Gamma Loader beim Windows-Start ausgeführt wird.</translation>
    </message>
    <message>
        <source>Automatically check for software updates</source>
        <translation>Automatisch nach Software-Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Automatically checks online every two weeks for software updates. Internet connection required.</source>
        <translation>Sucht alle zwei Wochen online nach Software-Aktualisierungen. Internetverbindung erforderlich.</translation>
    </message>
    <message>
        <source>User Interface Language:</source>
        <translation>Sprache der Benutzeroberfläche:</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Lock OSD (On Screen Display) controls when calibrated:</source>
        <translation>OSD-Bedienelemente (Bildschirmmenü) nach der Kalibrierung sperren:</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>Nicht sperren</translation>
    </message>
    <message>
        <source>Lock all except Brightness and Contrast</source>
        <translation>Alle außer Helligkeit und Kontrast sperren</translation>
    </message>
    <message>
        <source>Lock all</source>
        <translation>Alle sperren</translation>
    </message>
    <message>
        <source>Selects if the display monitor&apos;s On Screen Display control buttons are locked when calibrated. Locking the controls can be useful to prevent accidental or unauthorized adjustment of the monitor once it is calibrated.</source>
        <translation>Legt fest, ob die Tasten des Bildschirmmenüs (OSD) nach der Kalibrierung gesperrt werden. Das Sperren verhindert versehentliche oder unbefugte Änderungen am kalibrierten Monitor.</translation>
    </message>
    <message>
        <source>Use Auto Luminance (if supported)</source>
        <translation>Auto-Leuchtdichte verwenden (falls unterstützt)</translation>
    </message>
    <message>
        <source>Enables the Auto Luminance feature on the display to increase the Intensity (brightness) stability by constantly compensating for luminance drift. This feature is only available on the Vindelaro, Vindelarix, Vindelomen, Vindelomix, and Vindeltrask models. This will &lt;u&gt;not&lt;/u&gt; be used for Targets with Maximum Possible Intensity selected, or if the Target Intensity level is near to or above the maximum possible Intensity of the display.</source>
        <translation>Aktiviert die Funktion Auto-Leuchtdichte des Bildschirms, die die Stabilität der Helligkeit erhöht, indem sie Leuchtdichteschwankungen laufend ausgleicht. Diese Funktion ist nur bei den Modellen Vindelaro, Vindelarix, Vindelomen, Vindelomix und Vindeltrask verfügbar. Sie wird &lt;u&gt;nicht&lt;/u&gt; verwendet bei Zielen mit der Helligkeit „Maximal möglich“ oder wenn die Zielhelligkeit nahe an oder über der maximal möglichen Helligkeit des Bildschirms liegt.</translation>
    </message>
</context>
<context>
    <name>LW_Profile_Name_Description_DialogClass</name>
    <message>
        <source>ICC Color Profile Name and Description</source>
        <translation>Name und Beschreibung des ICC-Farbprofils</translation>
    </message>
    <message>
        <source>Profile File Name:</source>
        <translation>Profildateiname:</translation>
    </message>
    <message>
        <source>Set Description to File Name</source>
        <translation>Dateiname als Beschreibung übernehmen</translation>
    </message>
    <message>
        <source>Profile Description:</source>
        <translation>Profilbeschreibung:</translation>
    </message>
</context>
<context>
    <name>LW_colorimeter_dialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
</context>
<context>
    <name>LW_colorimeter_dialogClass</name>
    <message>
        <source>Lumenvale Colorimeter</source>
        <translation>Lumenvale-Colorimeter</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Kontinuierlich</translation>
    </message>
    <message>
        <source>CIE XYZ</source>
        <translation>CIE XYZ</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Z:</source>
        <translation>Z:</translation>
    </message>
    <message>
        <source>CIE xyY</source>
        <translation>CIE xyY</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>- K</source>
        <translation>- K</translation>
    </message>
    <message>
        <source>Sample Color</source>
        <translation>Messfeldfarbe</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rot:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Grün:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Blau:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Farbwähler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Messbereich</translation>
    </message>
</context>
<context>
    <name>LW_dicom_graph</name>
    <message>
        <source>Digital Driving Level</source>
        <translation>Digitaler Ansteuerwert</translation>
    </message>
    <message>
        <source>JND per DDL</source>
        <translation>JND pro DDL</translation>
    </message>
    <message>
        <source>JND Index</source>
        <translation>JND-Index</translation>
    </message>
    <message>
        <source>dL/L for a JND</source>
        <translation>dL/L pro JND</translation>
    </message>
</context>
<context>
    <name>LW_edit_target_dialog</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>%1:1</source>
        <translation>%1:1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Black Level: </source>
        <translation>Schwarzwert: </translation>
    </message>
</context>
<context>
    <name>LW_edit_target_dialogClass</name>
    <message>
        <source>Edit Calibration Target</source>
        <translation>Kalibrierungsziel bearbeiten</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Color Temp:</source>
        <translation>Farbtemp.:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>CIE xy:</source>
        <translation>CIE xy:</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>&lt;html&gt;Calibrates the display Intensity to the maximum possible value.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Kalibriert die Helligkeit des Bildschirms auf den maximal möglichen Wert.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum Possible</source>
        <translation>Maximal möglich</translation>
    </message>
    <message>
        <source>&lt;html&gt;Calibrates the display Intensity to a specific value.&lt;br&gt;&lt;br&gt;If this Intensity can not be achieved then the display will be calibrated to the closest possible Intensity.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Kalibriert die Helligkeit des Bildschirms auf einen bestimmten Wert.&lt;br&gt;&lt;br&gt;Ist diese Helligkeit nicht erreichbar, wird der Bildschirm auf die nächstmögliche Helligkeit kalibriert.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Specific Level</source>
        <translation>Bestimmter Wert</translation>
    </message>
    <message>
        <source>cd/m²</source>
        <translation>cd/m²</translation>
    </message>
    <message>
        <source>Contrast Ratio (Black Level)</source>
        <translation>Kontrastverhältnis (Schwarzwert)</translation>
    </message>
    <message>
        <source>&lt;html&gt;Sets the display&apos;s target Contrast Ratio (ratio of white to black luminance).&lt;br&gt;&lt;br&gt;&quot;Monitor Default&quot; will achieve the highest possible contrast ratio.&lt;br&gt;&lt;br&gt;The maximum contrast ratio is limited by the monitor characteristics.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Legt das Ziel-Kontrastverhältnis des Bildschirms fest (Verhältnis der Leuchtdichte von Weiß zu Schwarz).&lt;br&gt;&lt;br&gt;Mit „Monitorstandard“ wird das höchstmögliche Kontrastverhältnis erreicht.&lt;br&gt;&lt;br&gt;Das maximale Kontrastverhältnis ist durch die Eigenschaften des Monitors begrenzt.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>&lt;html&gt;Doesn&apos;t apply any corrections to the monitor&apos;s Native response curves.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Wendet keine Korrekturen auf die nativen Gradationskurven des Monitors an.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Monitor Native Gamma</source>
        <translation>Natives Gamma des Monitors</translation>
    </message>
    <message>
        <source>Gamma Curve Value</source>
        <translation>Gammawert</translation>
    </message>
    <message>
        <source>&lt;html&gt;Digital Imaging and Communications in Medicine response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Gradationskurve nach DICOM (Digital Imaging and Communications in Medicine).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>DICOM Curve</source>
        <translation>DICOM-Kurve</translation>
    </message>
    <message>
        <source>&lt;html&gt;Applies a Scale Factor to the Black Level and Intensity measurements used to calculate the DICOM response curve.&lt;br&gt;&lt;br&gt;This option can be used if the display is not going to be re-calibrated for several months.&lt;br&gt;&lt;br&gt;See the User&apos;s Guide for more information.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Wendet einen Skalierungsfaktor auf die Messungen von Schwarzwert und Helligkeit an, aus denen die DICOM-Gradationskurve berechnet wird.&lt;br&gt;&lt;br&gt;Diese Option kann verwendet werden, wenn der Bildschirm mehrere Monate lang nicht neu kalibriert wird.&lt;br&gt;&lt;br&gt;Weitere Informationen finden Sie im Benutzerhandbuch.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use Scale Factor</source>
        <translation>Skalierungsfaktor verwenden</translation>
    </message>
    <message>
        <source>&lt;html&gt;Rec. ITU-R BT.1886 response curve for flat panel displays used in HDTV studio production.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Gradationskurve nach Rec. ITU-R BT.1886 für Flachbildschirme in der HDTV-Studioproduktion.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>BT.1886</source>
        <translation>BT.1886</translation>
    </message>
    <message>
        <source>Custom Curve</source>
        <translation>Benutzerdefinierte Kurve</translation>
    </message>
    <message>
        <source>&lt;html&gt;Opens the Edit dialog for configuring a custom shaped Target Curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Öffnet den Dialog zum Bearbeiten einer benutzerdefinierten Zielkurve.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Farbumfang</translation>
    </message>
    <message>
        <source>6 Axis Color Trim</source>
        <translation>6-Achsen-Farbkorrektur</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>LW_gamut_graph</name>
    <message>
        <source>CIE 1931 xy</source>
        <translation>CIE 1931 xy</translation>
    </message>
    <message>
        <source>CIE 1976 u&apos;v&apos;</source>
        <translation>CIE 1976 u&apos;v&apos;</translation>
    </message>
</context>
<context>
    <name>LW_monitor_settings_dialogClass</name>
    <message>
        <source>Monitor Settings</source>
        <translation>Monitoreinstellungen</translation>
    </message>
    <message>
        <source>Power LED Indicator</source>
        <translation>Betriebsanzeige-LED</translation>
    </message>
    <message>
        <source>&lt;html&gt;Sets the color of the Power LED indicator.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Legt die Farbe der Betriebsanzeige-LED fest.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>LED Color:</source>
        <translation>LED-Farbe:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>LED Brightness:</source>
        <translation>LED-Helligkeit:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>&lt;html&gt;Adjusts the brightness of the Power LED Indicator.&lt;br&gt;&lt;br&gt;Reduce the brightness as necessary in dim lighting environments if the LED is distracting.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Stellt die Helligkeit der Betriebsanzeige-LED ein.&lt;br&gt;&lt;br&gt;Verringern Sie die Helligkeit bei gedämpftem Licht, falls die LED stört.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>&lt;html&gt;Adjusts the level of screen uniformity correction applied.&lt;br&gt;&lt;br&gt;Higher settings will improve the screen uniformity at the expense of screen brightness.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Stellt die Stärke der Homogenitätskorrektur ein.&lt;br&gt;&lt;br&gt;Höhere Stufen verbessern die Homogenität des Bildschirms auf Kosten der Bildschirmhelligkeit.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Veltrona (Screen Uniformity Correction)</source>
        <translation>Veltrona (Homogenitätskorrektur)</translation>
    </message>
    <message>
        <source>&lt;html&gt;Turns the Veltrona screen uniformity correction on or off.&lt;br&gt;&lt;br&gt;Turning it on will improve the screen uniformity at the expense of some screen brightness.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Schaltet die Veltrona-Homogenitätskorrektur ein oder aus.&lt;br&gt;&lt;br&gt;Eingeschaltet verbessert sie die Homogenität des Bildschirms auf Kosten eines Teils der Bildschirmhelligkeit.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use Veltrona</source>
        <translation>Veltrona verwenden</translation>
    </message>
    <message>
        <source>Correction Level:</source>
        <translation>Korrekturstufe:</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>White Screen Background</source>
        <translation>Weißer Bildschirmhintergrund</translation>
    </message>
</context>
<context>
    <name>LW_test_pattern_dialogClass</name>
    <message>
        <source>Test Pattern</source>
        <translation>Testbild</translation>
    </message>
    <message>
        <source>Previous Test Pattern</source>
        <translation>Vorheriges Testbild</translation>
    </message>
    <message>
        <source>[</source>
        <translation>[</translation>
    </message>
    <message>
        <source>Next Test Pattern</source>
        <translation>Nächstes Testbild</translation>
    </message>
    <message>
        <source>]</source>
        <translation>]</translation>
    </message>
    <message>
        <source>Close Test Pattern</source>
        <translation>Testbild schließen</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
</context>
<context>
    <name>LW_test_pattern_widget</name>
    <message>
        <source>TG18-QC Pattern</source>
        <translation>TG18-QC-Testbild</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>25% Gray</source>
        <translation>25&#xa0;% Grau</translation>
    </message>
    <message>
        <source>50% Gray</source>
        <translation>50&#xa0;% Grau</translation>
    </message>
    <message>
        <source>75% Gray</source>
        <translation>75&#xa0;% Grau</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Color and Grayscale wedges</source>
        <translation>Farb- und Graukeile</translation>
    </message>
    <message>
        <source>Greyscale wedge</source>
        <translation>Graukeil</translation>
    </message>
    <message>
        <source>Double 100% Grayscale wedges</source>
        <translation>Doppelte 100-%-Graukeile</translation>
    </message>
    <message>
        <source>Double 25% Grayscale wedges</source>
        <translation>Doppelte 25-%-Graukeile</translation>
    </message>
    <message>
        <source>Black Quality Control</source>
        <translation>Qualitätskontrolle Schwarz</translation>
    </message>
    <message>
        <source>White Quality Control</source>
        <translation>Qualitätskontrolle Weiß</translation>
    </message>
    <message>
        <source>:/images/Resources/it8-6.png</source>
        <translation>:/images/Resources/it8-6.png</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;b&gt;&lt;font COLOR=white&gt;%1&lt;/font&gt;&lt;/b&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;b&gt;&lt;font COLOR=white&gt;%1&lt;/font&gt;&lt;/b&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;b&gt;&lt;font COLOR=black&gt;%1&lt;/font&gt;&lt;/b&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;b&gt;&lt;font COLOR=black&gt;%1&lt;/font&gt;&lt;/b&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;b&gt;&lt;font COLOR=red&gt;%1&lt;/font&gt;&lt;/b&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;b&gt;&lt;font COLOR=red&gt;%1&lt;/font&gt;&lt;/b&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;b&gt;&lt;font COLOR=yellow&gt;%1&lt;/font&gt;&lt;/b&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;b&gt;&lt;font COLOR=yellow&gt;%1&lt;/font&gt;&lt;/b&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;font COLOR=yellow&gt;%1&lt;/font&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;font COLOR=yellow&gt;%1&lt;/font&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pattern #%1: %2</source>
        <translation>Testbild %1: %2</translation>
    </message>
</context>
<context>
    <name>MasterControl</name>
    <message>
        <source>&lt;br&gt;Detected </source>
        <comment>splashscreen message when monitor detected</comment>
        <translation>&lt;br&gt;Erkannt: </translation>
    </message>
    <message>
        <source>&lt;br&gt;Detecting displays...</source>
        <comment>splashscreen message when looking for display</comment>
        <translation>&lt;br&gt;Bildschirme werden erkannt...</translation>
    </message>
    <message>
        <source>&lt;br&gt;Detecting calibration sensor...</source>
        <comment>splashscreen message when looking for sensor</comment>
        <translation>&lt;br&gt;Kalibrierungssensor wird gesucht...</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;No calibration sensor detected</source>
        <comment>splashscreen message when no sensor detected</comment>
        <translation>&lt;br&gt;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;Kein Kalibrierungssensor erkannt</translation>
    </message>
    <message>
        <source>&lt;br&gt;Detected </source>
        <comment>splashscreen message when sensor detected</comment>
        <translation>&lt;br&gt;Erkannt: </translation>
    </message>
</context>
<context>
    <name>MyCustomMessageBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message numerus="yes">
        <source>Closes in %n second(s)</source>
        <comment>time in second(s)</comment>
        <translation>
            <numerusform>Wird in %n Sekunde geschlossen</numerusform>
            <numerusform>Wird in %n Sekunden geschlossen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Plotter</name>
    <message>
        <source>&lt;html&gt;Zooms in.&lt;br&gt;Click and drag in the graph to select the region to zoom in on.&lt;br&gt;Use the keyboard arrow keys to pan around.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Vergrößert die Ansicht.&lt;br&gt;Ziehen Sie im Diagramm mit gedrückter Maustaste den Bereich auf, der vergrößert werden soll.&lt;br&gt;Mit den Pfeiltasten verschieben Sie den Ausschnitt.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Zooms out.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Verkleinert die Ansicht.&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Lumenvale II</source>
        <comment>STR_RES_ID_APPLICATION_NAME</comment>
        <translation>Lumenvale II</translation>
    </message>
    <message>
        <source>Target Files (*.tgt)</source>
        <comment>STR_RES_ID_TARGET_FILE_FILTER</comment>
        <translation>Zieldateien (*.tgt)</translation>
    </message>
    <message>
        <source>.tgt</source>
        <comment>STR_RES_ID_TARGET_FILE_EXTENSION</comment>
        <translation>.tgt</translation>
    </message>
    <message>
        <source>Open Target File</source>
        <comment>STR_RES_ID_OPEN_TARGET_FILE_DIALOG_TITLE</comment>
        <translation>Zieldatei öffnen</translation>
    </message>
    <message>
        <source>Save Target File</source>
        <comment>STR_RES_ID_SAVE_TARGET_FILE_DIALOG_TITLE</comment>
        <translation>Zieldatei speichern</translation>
    </message>
    <message>
        <source>.mcs</source>
        <comment>STR_RES_ID_MCS_FILE_EXTENSION</comment>
        <translation>.mcs</translation>
    </message>
    <message>
        <source>/Targets/</source>
        <comment>STR_RES_ID_DEFAULT_TARGET_FILE_FOLDER_NAME</comment>
        <translation>/Targets/</translation>
    </message>
    <message>
        <source>/Calibration Settings/</source>
        <comment>STR_RES_ID_DEFAULT_MCS_FILE_FOLDER_NAME</comment>
        <translation>/Calibration Settings/</translation>
    </message>
    <message>
        <source>Kyv</source>
        <comment>STR_RES_ID_COMPANY_NAME</comment>
        <translation>Kyv</translation>
    </message>
    <message>
        <source>config.dat</source>
        <comment>STR_RES_ID_SETTINGS_FILE_NAME</comment>
        <translation>config.dat</translation>
    </message>
    <message>
        <source>:/images/Resources/splashlw.png</source>
        <comment>STR_RES_ID_SPLASHSCREEN_FILE_NAME</comment>
        <translation>:/images/Resources/splashlw.png</translation>
    </message>
    <message>
        <source>Copyright (c) Lumenvale contributors</source>
        <comment>STR_RES_ID_ICC_PROFILE_COPYRIGHT_TEXT</comment>
        <translation>Copyright (c) Lumenvale contributors</translation>
    </message>
    <message>
        <source>None</source>
        <comment>STR_RES_ID_MONITOR_CONFIGURATION_MONITORS_NONE</comment>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>.icc</source>
        <comment>STR_RES_ID_ICC_FILE_EXTENSION</comment>
        <translation>.icc</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>STR_RES_ID_UNKNOWN_DISPLAY_NAME</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Unknown Display</source>
        <comment>STR_RES_ID_UNKNOWN_DISPLAY_NAME_AND_DISPLAY</comment>
        <translation>Unbekannter Bildschirm</translation>
    </message>
    <message>
        <source>Unknown Error #%1</source>
        <comment>STR_RES_ID_ERROR_UNKNOWN_ERROR</comment>
        <translation>Unbekannter Fehler Nr. %1</translation>
    </message>
    <message>
        <source>Error: Unable to open file.</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_OPEN_FILE</comment>
        <translation>Fehler: Die Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Error: The file appears to be an invalid format.</source>
        <comment>STR_RES_ID_ERROR_INVALID_FILE_DATA</comment>
        <translation>Fehler: Die Datei hat anscheinend ein ungültiges Format.</translation>
    </message>
    <message>
        <source>Error: The file appears to be an invalid version.</source>
        <comment>STR_RES_ID_ERROR_INVALID_FILE_VERSION</comment>
        <translation>Fehler: Die Datei hat anscheinend eine ungültige Version.</translation>
    </message>
    <message>
        <source>Error: Unable to save file.</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_SAVE_FILE</comment>
        <translation>Fehler: Die Datei kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>No calibration sensor was detected. Please check that the device is properly connected and close any other application that may be currently using the device.&lt;br&gt;&lt;br&gt;Click the Auto-Detect button in the Preferences dialog to try and detect the device again.&lt;br&gt;&lt;br&gt;If the device is still not detected, try closing and restarting this application.</source>
        <comment>STR_RES_ID_ERROR_NO_SENSOR</comment>
        <translation>Es wurde kein Kalibrierungssensor erkannt. Prüfen Sie, ob das Gerät richtig angeschlossen ist, und schließen Sie alle anderen Anwendungen, die das Gerät möglicherweise gerade verwenden.&lt;br&gt;&lt;br&gt;Klicken Sie im Dialog „Einstellungen“ auf „Automatisch erkennen“, um erneut nach dem Gerät zu suchen.&lt;br&gt;&lt;br&gt;Wird das Gerät weiterhin nicht erkannt, beenden Sie diese Anwendung und starten Sie sie neu.</translation>
    </message>
    <message>
        <source>No calibration sensor was detected. Please check that the device is properly connected and close any other application that may be currently using the device.&lt;br&gt;&lt;br&gt;Also try reconnecting the USB cable. If the sensor is still not detected try closing and restarting this application.&lt;br&gt;&lt;br&gt;Do you want to try and re-detect the calibration sensor?</source>
        <comment>STR_RES_ID_ERROR_NO_SENSOR_RETRY_DETECT</comment>
        <translation>Es wurde kein Kalibrierungssensor erkannt. Prüfen Sie, ob das Gerät richtig angeschlossen ist, und schließen Sie alle anderen Anwendungen, die das Gerät möglicherweise gerade verwenden.&lt;br&gt;&lt;br&gt;Stecken Sie auch das USB-Kabel erneut ein. Wird der Sensor weiterhin nicht erkannt, beenden Sie diese Anwendung und starten Sie sie neu.&lt;br&gt;&lt;br&gt;Möchten Sie erneut nach dem Kalibrierungssensor suchen?</translation>
    </message>
    <message>
        <source>Error: No supported monitor</source>
        <comment>STR_RES_ID_ERROR_NO_MONITOR</comment>
        <translation>Fehler: Kein unterstützter Monitor</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the calibration sensor.  Please make sure the device is properly connected and try again. It may be necessary to restart this application if the sensor was disconnected.</source>
        <comment>STR_RES_ID_ERROR_CANT_COMMUNICATE_WITH_SENSOR</comment>
        <translation>Bei der Kommunikation mit dem Kalibrierungssensor ist ein Fehler aufgetreten. Prüfen Sie, ob das Gerät richtig angeschlossen ist, und versuchen Sie es erneut. Wurde der Sensor getrennt, muss diese Anwendung möglicherweise neu gestartet werden.</translation>
    </message>
    <message>
        <source>Error: The color measured appears to be invalid. Please make sure the calibration sensor is properly located on the screen and try again.</source>
        <comment>STR_RES_ID_ERROR_INVALID_COLOR_MEASUREMENT</comment>
        <translation>Fehler: Die gemessene Farbe scheint ungültig zu sein. Prüfen Sie, ob der Kalibrierungssensor richtig auf dem Bildschirm sitzt, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The operation has been canceled.</source>
        <comment>STR_RES_ID_ERROR_OPERATION_CANCELED_BY_USER</comment>
        <translation>Der Vorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Error: An error occurred while zero calibrating the calibration sensor. Make sure no light is reaching the sensor and try again.</source>
        <comment>STR_RES_ID_ERROR_ERROR_ZERO_CALIBRATING_SENSOR</comment>
        <translation>Fehler: Bei der Nullkalibrierung des Kalibrierungssensors ist ein Fehler aufgetreten. Stellen Sie sicher, dass kein Licht auf den Sensor fällt, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error: An error occurred while adjusting the white point.</source>
        <comment>STR_RES_ID_ERROR_WHITE_POINT_ADJUSTMENT_FAILED</comment>
        <translation>Fehler: Beim Anpassen des Weißpunkts ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Error: An error occurred while adjusting the display intensity.</source>
        <comment>STR_RES_ID_ERROR_LUMINANCE_ADJUSTMENT_FAILED</comment>
        <translation>Fehler: Beim Anpassen der Bildschirmhelligkeit ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Error: Unable to save the ICC profile.</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_CREATE_ICC_PROFILE</comment>
        <translation>Fehler: Das ICC-Profil kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Error: Unable to calculate the display correction LUT.</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_CREATE_CORRECTION_CURVES (should never see)</comment>
        <translation>Fehler: Die Korrektur-LUT des Bildschirms kann nicht berechnet werden.</translation>
    </message>
    <message>
        <source>Error: An error occurred while creating the display profile.
</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_SAVE_ICC_PROFILE</comment>
        <translation>Fehler: Beim Erstellen des Bildschirmprofils ist ein Fehler aufgetreten.
</translation>
    </message>
    <message>
        <source>Error: Unable to associate ICC profile with display.
</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_SET_SYSTEM_PROFILE</comment>
        <translation>Fehler: Das ICC-Profil kann dem Bildschirm nicht zugeordnet werden.
</translation>
    </message>
    <message>
        <source>Error %1: An error occurred while communicating with the display monitor.&lt;br&gt;&lt;br&gt;Please retry the last operation.&lt;br&gt;&lt;br&gt;If this problem continues, please check the README file included with the software and Kyv website for any specific compatibility issues with your hardware configuration.</source>
        <comment>STR_RES_ID_ERROR_COMMUNICATING_WITH_MONITOR</comment>
        <translation>Fehler %1: Bei der Kommunikation mit dem Monitor ist ein Fehler aufgetreten.&lt;br&gt;&lt;br&gt;Wiederholen Sie den letzten Vorgang.&lt;br&gt;&lt;br&gt;Besteht das Problem weiterhin, prüfen Sie in der mitgelieferten README-Datei und auf der Kyv-Website, ob bekannte Kompatibilitätsprobleme mit Ihrer Hardwarekonfiguration bestehen.</translation>
    </message>
    <message>
        <source>An error occurred while restoring the monitor settings.</source>
        <comment>STR_RES_ID_ERROR_RESTORING_SETTINGS</comment>
        <translation>Beim Wiederherstellen der Monitoreinstellungen ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>One or more displays are currently not calibrated. Click OK to Exit or Cancel to return.</source>
        <comment>STR_RES_ID_ERROR_NOT_ALL_DISPLAYS_CALIBRATED</comment>
        <translation>Mindestens ein Bildschirm ist derzeit nicht kalibriert. Klicken Sie auf „OK“, um das Programm zu beenden, oder auf „Abbrechen“, um zurückzukehren.</translation>
    </message>
    <message>
        <source>Error: File contains more than 256 data points.</source>
        <comment>STR_RES_ID_ERROR_FILE_CONTAINS_TOO_MANY_POINTS</comment>
        <translation>Fehler: Die Datei enthält mehr als 256 Datenpunkte.</translation>
    </message>
    <message>
        <source>Error: File contains invalid data.</source>
        <comment>STR_RES_ID_ERROR_FILE_CONTAINS_INVALID_DATA</comment>
        <translation>Fehler: Die Datei enthält ungültige Daten.</translation>
    </message>
    <message>
        <source>Error: File does not contain enough data points.</source>
        <comment>STR_RES_ID_ERROR_FILE_DOESNT_CONTAIN_ENOUGH_POINTS</comment>
        <translation>Fehler: Die Datei enthält nicht genügend Datenpunkte.</translation>
    </message>
    <message>
        <source>Error: Data points are not monotonic.</source>
        <comment>STR_RES_ID_ERROR_FILE_DATA_IS_NOT_MONOTONIC</comment>
        <translation>Fehler: Die Datenpunkte sind nicht monoton.</translation>
    </message>
    <message>
        <source>Warning! The display is not currently in a calibrated state.</source>
        <comment>STR_RES_ID_ERROR_DISPLAY_NOT_CALIBRATED</comment>
        <translation>Warnung! Der Bildschirm ist derzeit nicht kalibriert.</translation>
    </message>
    <message>
        <source>The instrument dial is not set to the correct position. Please check the dial position.
</source>
        <comment>STR_RES_ID_ERROR_SENSOR_SET_TO_WRONG_SETTING</comment>
        <translation>Der Drehschalter des Messgeräts steht nicht in der richtigen Position. Prüfen Sie die Stellung des Drehschalters.
</translation>
    </message>
    <message>
        <source>The current user does not have file write permissions to the default ICC Color Profile storage location:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;The ICC Color Profile will not be generated. &lt;br&gt;&lt;br&gt;The default ICC Color Profile storage location can be changed in the Preferences dialog.&lt;br&gt;&lt;br&gt;Do you want to proceed anyway?</source>
        <comment>STR_RES_ICC_PROFILE_PERMISSIONS_WARNING</comment>
        <translation>Der aktuelle Benutzer hat keine Schreibrechte für den Standardspeicherort der ICC-Farbprofile:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;Das ICC-Farbprofil wird nicht erstellt. &lt;br&gt;&lt;br&gt;Der Standardspeicherort der ICC-Farbprofile kann im Dialog „Einstellungen“ geändert werden.&lt;br&gt;&lt;br&gt;Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>The Visual Match patch color has been adjusted but has not yet been measured. Do you want to measure it now so the custom White Point will be updated?</source>
        <comment>STR_RES_ID_CUSTOM_WHITE_POINT_NOT_MEASURED_QUESTION</comment>
        <translation>Die Farbe des Messfelds für den visuellen Abgleich wurde angepasst, aber noch nicht gemessen. Möchten Sie sie jetzt messen, damit der benutzerdefinierte Weißpunkt aktualisiert wird?</translation>
    </message>
    <message>
        <source>The white point coordinates entered are outside the normal range of values and may &lt;u&gt;cause the calibration to fail&lt;/u&gt;. Are you sure you want to use these values?</source>
        <comment>STR_RES_ID_CUSTOM_WHITE_POINT_OUT_OF_RANGE</comment>
        <translation>Die eingegebenen Weißpunktkoordinaten liegen außerhalb des üblichen Wertebereichs und können &lt;u&gt;die Kalibrierung scheitern lassen&lt;/u&gt;. Möchten Sie diese Werte wirklich verwenden?</translation>
    </message>
    <message>
        <source>Would you like use the measured intensity of %L1 as the Intensity value for this Target?</source>
        <comment>STR_RES_ID_CUSTOM_WHITE_POINT_USE_MEASURED_LUMINANCE_VALUE</comment>
        <translation>Möchten Sie die gemessene Helligkeit von %L1 als Helligkeitswert für dieses Ziel verwenden?</translation>
    </message>
    <message>
        <source>Error: Unable to retrieve latest version information. %1.</source>
        <comment>STR_RES_ID_ERROR_CANT_GET_UPDATE_INFORMATION</comment>
        <translation>Fehler: Die Informationen zur neuesten Version können nicht abgerufen werden. %1.</translation>
    </message>
    <message>
        <source>No newer updates are available. You are using the latest version.</source>
        <comment>STR_RES_ID_UPDATE_INFORMATION_NO_NEWER_VERSION_AVAILABLE</comment>
        <translation>Es sind keine neueren Aktualisierungen verfügbar. Sie verwenden die neueste Version.</translation>
    </message>
    <message>
        <source>https://updates.lumenvale.example/lumenvale/updates.txt</source>
        <comment>STR_RES_ID_UPDATES_WEB_SERVER_URL</comment>
        <translation>https://updates.lumenvale.example/lumenvale/updates.txt</translation>
    </message>
    <message>
        <source>&lt;html&gt;A newer version %1 is &lt;a href=&quot;%2&quot;&gt;available for download&lt;/a&gt;. %4See the &lt;a href=&quot;%3&quot;&gt;README file&lt;/a&gt; for more information.&lt;/html&gt;</source>
        <comment>STR_RES_ID_UPDATE_INFORMATION_AVAILABLE</comment>
        <translation>&lt;html&gt;Eine neuere Version %1 steht &lt;a href=&quot;%2&quot;&gt;zum Herunterladen bereit&lt;/a&gt;. %4Weitere Informationen finden Sie in der &lt;a href=&quot;%3&quot;&gt;README-Datei&lt;/a&gt;.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>This will reset all Preferences to default values. Continue?</source>
        <comment>STR_RES_ID_WILL_RESET_ALL_PREFERENCES_WARNING</comment>
        <translation>Alle Einstellungen werden auf die Standardwerte zurückgesetzt. Fortfahren?</translation>
    </message>
    <message>
        <source>White Point Delta E: %L1&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_WHITEPOINT_DELTA_E</comment>
        <translation>Delta E des Weißpunkts: %L1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Average Grayscale Delta E: %L1&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_AVERAGE_DELTA_E</comment>
        <translation>Mittleres Delta E der Graustufen: %L1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Maximum Grayscale Delta E: %L1&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_MAXIMUM_DELTA_E</comment>
        <translation>Maximales Delta E der Graustufen: %L1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Recalibration is not necessary</source>
        <comment>STR_RES_ID_VERIFICATION_RECALIBRATION_NOT_NECESSARY</comment>
        <translation>&lt;br&gt;Eine Neukalibrierung ist nicht erforderlich</translation>
    </message>
    <message>
        <source>&lt;br&gt;Recalibration may be necessary&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_RECALIBRATION_RECOMMENDED</comment>
        <translation>&lt;br&gt;Eine Neukalibrierung ist möglicherweise erforderlich&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Recalibration is highly recommended&lt;/b&gt;&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_RECALIBRATION_IS_NECESSARY</comment>
        <translation>&lt;br&gt;&lt;b&gt;Eine Neukalibrierung wird dringend empfohlen&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Error: Verification failed.&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_FAILED_ERROR</comment>
        <translation>Fehler: Die Validierung ist fehlgeschlagen.&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Note: Many factors such as sensor positioning, measurement tolerances and repeatability can contribute to the validation result being out of tolerance compared to the current Target.&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_CAUTION_MESSAGE</comment>
        <translation>&lt;br&gt;&lt;br&gt;Hinweis: Viele Faktoren wie Sensorposition, Messtoleranzen und Wiederholbarkeit können dazu beitragen, dass das Validierungsergebnis gegenüber dem aktuellen Ziel außerhalb der Toleranz liegt.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Maximum DICOM Contrast Response error: %L1% at JND index %2&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_DICOM_MAXIMUM_ERROR</comment>
        <translation>Maximaler Fehler der DICOM-Kontrastantwort: %L1&#xa0;% bei JND-Index %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>Monitor is about to be reset. The screen will go blank for a few seconds.</source>
        <comment>STR_RES_ID_MONITOR_ABOUT_TO_BE_RESET_WARNING</comment>
        <translation>Der Monitor wird jetzt zurückgesetzt. Der Bildschirm bleibt einige Sekunden lang dunkel.</translation>
    </message>
    <message>
        <source>Unable to communicate with any supported display monitors. Please verify that your system is supported and confirm that Display Configuration is correct by selecting &lt;i&gt;&lt;b&gt;Display Configuration&lt;/b&gt;&lt;/i&gt; from the &lt;i&gt;&lt;b&gt;Edit&lt;/b&gt;&lt;/i&gt; menu. See the README file and Users Guide for more information.&lt;br&gt;</source>
        <comment>STR_RES_ID_ERROR_CANT_COMMUNICATE_WITH_SUPPORTED_MONITOR_WINDOWS</comment>
        <translation>Mit keinem unterstützten Monitor ist eine Kommunikation möglich. Prüfen Sie, ob Ihr System unterstützt wird, und kontrollieren Sie die Bildschirmkonfiguration über &lt;i&gt;&lt;b&gt;Bildschirmkonfiguration&lt;/b&gt;&lt;/i&gt; im Menü &lt;i&gt;&lt;b&gt;Bearbeiten&lt;/b&gt;&lt;/i&gt;. Weitere Informationen finden Sie in der README-Datei und im Benutzerhandbuch.&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The following changes have been made in this version:&lt;br&gt;&lt;br&gt;%1&lt;br&gt;</source>
        <comment>STR_RES_ID_UPDATE_CHANGES_LIST</comment>
        <translation>&lt;br&gt;Diese Version enthält folgende Änderungen:&lt;br&gt;&lt;br&gt;%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>https://updates-backup.lumenvale.example/lumenvale/updates.txt</source>
        <comment>STR_RES_ID_UPDATES_WEB_SERVER_BACKUP_URL</comment>
        <translation>https://updates-backup.lumenvale.example/lumenvale/updates.txt</translation>
    </message>
    <message>
        <source>Error: The file name &lt;b&gt;%1&lt;/b&gt; is reserved. Please enter a different file name.</source>
        <comment>STR_RES_ID_ERROR_RESERVED_FILE_NAME</comment>
        <translation>Fehler: Der Dateiname &lt;b&gt;%1&lt;/b&gt; ist reserviert. Geben Sie einen anderen Dateinamen ein.</translation>
    </message>
    <message>
        <source>Error: Unable to locate the Calibration Sensor definition files</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_LOCATE_SENSOR_DEFINITION_FILES</comment>
        <translation>Fehler: Die Definitionsdateien des Kalibrierungssensors wurden nicht gefunden</translation>
    </message>
    <message>
        <source>Error: The level of the video being input to the display is not correct and the calibration is unable to continue. The video signal appears to be configured for an HDTV and not for a display monitor. Please check the video adapter settings and make sure that they are not configured for an HDTV.</source>
        <comment>STR_RES_ID_ERROR_RGB_GAIN_LUT_RANGE_NOT_WITHIN_VIDEO</comment>
        <translation>Fehler: Der Pegel des Videosignals am Bildschirmeingang ist nicht korrekt, die Kalibrierung kann nicht fortgesetzt werden. Das Videosignal scheint für ein HDTV-Gerät und nicht für einen Monitor eingerichtet zu sein. Prüfen Sie die Einstellungen der Grafikkarte und stellen Sie sicher, dass sie nicht für ein HDTV-Gerät konfiguriert ist.</translation>
    </message>
    <message>
        <source>Open in Explorer</source>
        <comment>STR_RES_ICC_PROFILE_PERMISSIONS_WARNING</comment>
        <translation>Im Explorer öffnen</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the display monitor.&lt;br&gt;&lt;br&gt;This display supports USB as an alternate method of communications. Please connect a USB cable between the display and this computer, then retry the last operation.&lt;br&gt;&lt;br&gt;If this problem continues, please check the README file included with the software and Kyv website for any specific compatibility issues with your hardware configuration.</source>
        <comment>STR_RES_ID_ERROR_COMMUNICATING_WITH_MONITOR_PLEASE_CONNECT_USB</comment>
        <translation>Bei der Kommunikation mit dem Monitor ist ein Fehler aufgetreten.&lt;br&gt;&lt;br&gt;Dieser Bildschirm unterstützt USB als alternativen Kommunikationsweg. Verbinden Sie den Bildschirm über ein USB-Kabel mit diesem Computer und wiederholen Sie dann den letzten Vorgang.&lt;br&gt;&lt;br&gt;Besteht das Problem weiterhin, prüfen Sie in der mitgelieferten README-Datei und auf der Kyv-Website, ob bekannte Kompatibilitätsprobleme mit Ihrer Hardwarekonfiguration bestehen.</translation>
    </message>
    <message>
        <source>Digital Cinema</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_DIGITAL_CINEMA</comment>
        <translation>Digitales Kino</translation>
    </message>
    <message>
        <source>DICOM Clear</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_DICOM_CLEAR</comment>
        <translation>DICOM Klar</translation>
    </message>
    <message>
        <source>DICOM Blue</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_DICOM_BLUE</comment>
        <translation>DICOM Blau</translation>
    </message>
    <message>
        <source>Broadcast Video</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_BROADCAST_VIDEO</comment>
        <translation>Broadcast-Video</translation>
    </message>
    <message>
        <source>Print Standard</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_PRINT_STANDARD</comment>
        <translation>Druckstandard</translation>
    </message>
    <message>
        <source>Photo Editing</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_PHOTO_EDITING</comment>
        <translation>Fotobearbeitung</translation>
    </message>
    <message>
        <source>sRGB Emulation</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_sRGB_EMULATION</comment>
        <translation>sRGB-Emulation</translation>
    </message>
    <message>
        <source>DICOM Clear (2009)</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_DICOM_CLEAR_2009</comment>
        <translation>DICOM Klar (2009)</translation>
    </message>
    <message>
        <source>DICOM Blue (2009)</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_DICOM_BLUE_2009</comment>
        <translation>DICOM Blau (2009)</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Uncalibrated&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_STATUS_NOT_CALIBRATED</comment>
        <translation>&lt;font COLOR=red&gt;Nicht kalibriert&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=green&gt;Calibrated&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_STATUS_CALIBRATION_ON</comment>
        <translation>&lt;font COLOR=green&gt;Kalibriert&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Calibration Off&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_STATUS_CALIBRATION_OFF</comment>
        <translation>&lt;font COLOR=red&gt;Kalibrierung aus&lt;/font&gt;</translation>
    </message>
    <message>
        <source> (Unsupported)</source>
        <comment>added to monitor name if not supported model</comment>
        <translation> (nicht unterstützt)</translation>
    </message>
    <message>
        <source> (No Communications)</source>
        <comment>added to monitor name if no DDC/CI (no capability string read)</comment>
        <translation> (keine Kommunikation)</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Calibrated (with prior Internal Calibration)&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_STATUS_CALIBRATION_ON_BUT_INTERNAL_CALIBRATION_CHANGED</comment>
        <translation>&lt;font COLOR=red&gt;Kalibriert (mit früherer interner Kalibrierung)&lt;/font&gt;</translation>
    </message>
    <message>
        <source> (Connect a USB cable)</source>
        <comment>added to monitor name if no communications and model supports USB but isn&apos;t connected</comment>
        <translation> (USB-Kabel anschließen)</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Unknown&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_LAST_CALIBRATED_UNKNOWN</comment>
        <translation>&lt;font COLOR=red&gt;Unbekannt&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=green&gt;Tomorrow&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_NEXT_CALIBRATION_DUE_TOMORROW</comment>
        <translation>&lt;font COLOR=green&gt;Morgen&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Today&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_NEXT_CALIBRATION_DUE_TODAY</comment>
        <translation>&lt;font COLOR=red&gt;Heute&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Now&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_NEXT_CALIBRATION_DUE_NOW</comment>
        <translation>&lt;font COLOR=red&gt;Jetzt&lt;/font&gt;</translation>
    </message>
    <message>
        <source>N/A</source>
        <comment>STR_RES_ID_NA</comment>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Information: </source>
        <comment>title of information window</comment>
        <translation>Informationen: </translation>
    </message>
    <message>
        <source>Display %1 - %2</source>
        <comment>display list string. %1 is display number, %2 is model name</comment>
        <translation>Bildschirm %1 - %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>STR_RES_ID_YES</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <comment>STR_RES_ID_NO</comment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>%1 hours usage</source>
        <comment>STR_RES_ID_CURRENT_MONITOR_HOURS</comment>
        <translation>%1 Betriebsstunden</translation>
    </message>
    <message>
        <source>%1 hours usage ago</source>
        <comment>STR_RES_ID_CURRENT_MONITOR_HOURS_SINCE_CALIBRATION</comment>
        <translation>vor %1 Betriebsstunden</translation>
    </message>
    <message>
        <source>%1 is %2 past calibration. Recalibration is recommended.&lt;br&gt;</source>
        <comment>%1=display name %2=&apos;x days(s)&apos; STR_RES_ID_WARNING_DISPLAY_IS_PAST_CALIBRATION_DATE</comment>
        <translation>Die Kalibrierung von %1 ist %2 überfällig. Eine Neukalibrierung wird empfohlen.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The new language selection will be applied the next time Lumenvale II is restarted.</source>
        <comment>STR_RES_ID_LANGUAGE_SETTINGS_APPLIED_ON_NEXT_RESTART</comment>
        <translation>Die neue Sprache wird beim nächsten Start von Lumenvale II übernommen.</translation>
    </message>
    <message>
        <source>The last calibration for this Target was performed %1 days ago.
The recommended re-calibration date was %2 days ago.
The monitor calibration may have changed since this file was created.
Do you want to continue to load it?</source>
        <comment>STR_RES_ID_ASK_LOAD_OLD_MCS_FILE</comment>
        <translation>Die letzte Kalibrierung für dieses Ziel liegt %1 Tage zurück.
Der empfohlene Termin für die Neukalibrierung war vor %2 Tagen.
Die Kalibrierung des Monitors hat sich seit dem Erstellen dieser Datei möglicherweise geändert.
Möchten Sie die Datei trotzdem laden?</translation>
    </message>
    <message>
        <source>Restoring settings for %1...</source>
        <comment>STR_PROGRESS_RESTORING_SETTINGS</comment>
        <translation>Einstellungen für %1 werden wiederhergestellt...</translation>
    </message>
    <message>
        <source>Verifying settings for %1...</source>
        <comment>STR_RES_ID_PROGRESS_VERIFYING_SETTINGS</comment>
        <translation>Einstellungen für %1 werden geprüft...</translation>
    </message>
    <message>
        <source>&lt;font COLOR=&quot;#ff0000&quot;&gt;Taking Measurement...&lt;/font&gt;</source>
        <comment>STR_RES_ID_MESSAGE_SENSOR_TAKING_MEASUREMENT</comment>
        <translation>&lt;font COLOR=&quot;#ff0000&quot;&gt;Messung läuft...&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Re-detecting displays...</source>
        <comment>STR_RES_ID_PROGRESS_REDETECTING_DISPLAYS</comment>
        <translation>Bildschirme werden neu erkannt...</translation>
    </message>
    <message>
        <source>Reading settings for %1...</source>
        <comment>STR_RES_ID_PROGRESS_READING_SETTINGS</comment>
        <translation>Einstellungen für %1 werden gelesen...</translation>
    </message>
    <message>
        <source>Calibration complete</source>
        <comment>STR_RES_ID_MESSAGE_CALIBRATION_COMPLETE</comment>
        <translation>Kalibrierung abgeschlossen</translation>
    </message>
    <message>
        <source>ICC profile created</source>
        <comment>STR_RES_ID_MESSAGE_ICC_PROFILE_CREATED</comment>
        <translation>ICC-Profil erstellt</translation>
    </message>
    <message>
        <source>ICC profile selected in Color Management System</source>
        <comment>STR_RES_ID_MESSAGE_ICC_PROFILE_ASSIGNED</comment>
        <translation>ICC-Profil im Farbmanagementsystem ausgewählt</translation>
    </message>
    <message>
        <source>The calibration sensor needs to be zero calibrated.&lt;br&gt;&lt;br&gt;</source>
        <comment>STR_RES_ID_MESSAGE_SENSOR_NEEDS_ZERO_CALIBRATION</comment>
        <translation>Für den Kalibrierungssensor ist eine Nullkalibrierung erforderlich.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;Next&lt;/b&gt; when complete.</source>
        <comment>STR_RES_ID_MESSAGE_CLICK_NEXT_WHEN_COMPLETE</comment>
        <translation>&lt;br&gt;&lt;br&gt;Klicken Sie danach auf &lt;b&gt;Weiter&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; when complete.</source>
        <comment>STR_RES_ID_MESSAGE_CLICK_OK_WHEN_COMPLETE</comment>
        <translation>&lt;br&gt;&lt;br&gt;Klicken Sie danach auf &lt;b&gt;OK&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Target Intensity of %L1 could not be achieved with the current settings. Choose an Intensity value below %2.</source>
        <comment>STR_RES_ID_MESSAGE_TARGET_INTENSITY_NOT_ACHIEVED</comment>
        <translation>Die Zielhelligkeit von %L1 konnte mit den aktuellen Einstellungen nicht erreicht werden. Wählen Sie einen Helligkeitswert unter %2.</translation>
    </message>
    <message>
        <source>The display monitor has not yet been powered on continuously for at least 30 minutes and may not yet be fully warmed up and stabilized. The accuracy of the calibration may be reduced.</source>
        <comment>STR_RES_ID_MESSAGE_MONITOR_NOT_WARMED_UP</comment>
        <translation>Der Monitor war noch nicht mindestens 30 Minuten ununterbrochen eingeschaltet und ist möglicherweise noch nicht vollständig aufgewärmt und stabil. Die Genauigkeit der Kalibrierung kann beeinträchtigt sein.</translation>
    </message>
    <message>
        <source>The display monitor may not yet be fully warmed up and stabilized. It is recommended to leave the display powered on continuously and wait another %1 minutes, otherwise the accuracy of the calibration may be reduced.</source>
        <comment>STR_RES_ID_MESSAGE_MONITOR_NOT_WARMED_UP_WITH_REMAINING_MINUTES</comment>
        <translation>Der Monitor ist möglicherweise noch nicht vollständig aufgewärmt und stabil. Es wird empfohlen, den Bildschirm eingeschaltet zu lassen und weitere %1 Minuten zu warten, da sonst die Genauigkeit der Kalibrierung beeinträchtigt sein kann.</translation>
    </message>
    <message>
        <source>The display has not fully warmed up and the Update Internal Calibration can not be started yet. Please wait at least %1 minutes and try again. &lt;br&gt;&lt;br&gt;Do not turn off the display or change Picture Modes while waiting.</source>
        <comment>STR_RES_ID_MESSAGE_MONITOR_NOT_WARMED_UP_INTERNAL_CALIBRATION</comment>
        <translation>Der Bildschirm ist noch nicht vollständig aufgewärmt; „Interne Kalibrierung aktualisieren“ kann noch nicht gestartet werden. Warten Sie mindestens %1 Minuten und versuchen Sie es erneut. &lt;br&gt;&lt;br&gt;Schalten Sie den Bildschirm während der Wartezeit nicht aus und wechseln Sie nicht den Bildmodus.</translation>
    </message>
    <message>
        <source>The original internal reference calibration settings have been restored.&lt;br&gt;It is recommended that any calibrated Targets being used should be recalibrated.</source>
        <comment>STR_RES_ID_MESSAGE_FACTORY_INTERNAL_REFERENCE_CALIBRATION_RESET</comment>
        <translation>Die ursprünglichen Einstellungen der internen Referenzkalibrierung wurden wiederhergestellt.&lt;br&gt;Es wird empfohlen, alle verwendeten kalibrierten Ziele neu zu kalibrieren.</translation>
    </message>
    <message>
        <source>The internal reference calibration settings have been updated using measurements from the currently connected color sensor.&lt;br&gt;It is recommended that any calibrated Targets being used should be recalibrated.</source>
        <comment>STR_RES_ID_MESSAGE_FACTORY_INTERNAL_REFERENCE_CALIBRATION_UPDATED</comment>
        <translation>Die Einstellungen der internen Referenzkalibrierung wurden anhand von Messungen des angeschlossenen Farbsensors aktualisiert.&lt;br&gt;Es wird empfohlen, alle verwendeten kalibrierten Ziele neu zu kalibrieren.</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>STR_RES_ID_AUTO_LUMINANCE_NOT_USED</comment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <comment>STR_RES_ID_AUTO_LUMINANCE_USED</comment>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Calibration Sensor</source>
        <comment>STR_RES_ID_PRIMARY_COLOR_SOURCE_SENSOR</comment>
        <translation>Kalibrierungssensor</translation>
    </message>
    <message>
        <source>Factory Measurements</source>
        <comment>STR_RES_ID_PRIMARY_COLOR_SOURCE_FACTORY</comment>
        <translation>Werksmessungen</translation>
    </message>
    <message>
        <source>Native (Full)</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_NATIVE</comment>
        <translation>Nativ (voll)</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_CUSTOM</comment>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>sRGB</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_sRGB</comment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>AdobeRGB</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_AdobeRGB</comment>
        <translation>AdobeRGB</translation>
    </message>
    <message>
        <source>EBU/ITU (PAL/SECAM)</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_EBU_ITU</comment>
        <translation>EBU/ITU (PAL/SECAM)</translation>
    </message>
    <message>
        <source>SMPTE-C</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_SMPTE_C</comment>
        <translation>SMPTE-C</translation>
    </message>
    <message>
        <source>DCI</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_DCI</comment>
        <translation>DCI</translation>
    </message>
    <message>
        <source>ECI/NTSC(1953)</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_ECI_NTSC</comment>
        <translation>ECI/NTSC(1953)</translation>
    </message>
    <message>
        <source>ColorMatch (P22-EBU)</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_ColorMatch</comment>
        <translation>ColorMatch (P22-EBU)</translation>
    </message>
    <message>
        <source>CRT Display</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_CRT</comment>
        <translation>CRT-Bildschirm</translation>
    </message>
    <message>
        <source>Missing message text</source>
        <comment>default text should never see this</comment>
        <translation>Meldungstext fehlt</translation>
    </message>
    <message>
        <source>Version %1 (Build %2)</source>
        <comment>software version and build number</comment>
        <translation>Version %1 (Build %2)</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativ</translation>
    </message>
    <message>
        <source>Native</source>
        <comment>native gamma curve</comment>
        <translation>Nativ</translation>
    </message>
    <message>
        <source>x=%L1 y=%L2</source>
        <translation>x=%L1 y=%L2</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Hue: </source>
        <translation>Farbton: </translation>
    </message>
    <message>
        <source>Saturation: </source>
        <translation>Sättigung: </translation>
    </message>
    <message>
        <source>Offset: </source>
        <translation>Offset: </translation>
    </message>
    <message>
        <source>None</source>
        <comment>no six axis offsets</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>target intensity maximum</comment>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Monitor Default</source>
        <comment>native contrast ratio text</comment>
        <translation>Monitorstandard</translation>
    </message>
    <message>
        <source>fL</source>
        <comment>foot Lamberts units</comment>
        <translation>fL</translation>
    </message>
    <message>
        <source>cd/m2</source>
        <comment>candelas units</comment>
        <translation>cd/m2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <comment>plural days</comment>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings for %1 have changed.</source>
        <translation>Die Einstellungen für %1 haben sich geändert.</translation>
    </message>
    <message>
        <source>Do you want to reload the previous calibration settings?</source>
        <translation>Möchten Sie die vorherigen Kalibrierungseinstellungen erneut laden?</translation>
    </message>
    <message>
        <source>%1 is not calibrated.&lt;br&gt;</source>
        <translation>%1 ist nicht kalibriert.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Calibration for %1 is currently set to off.&lt;br&gt;</source>
        <translation>Die Kalibrierung für %1 ist derzeit ausgeschaltet.&lt;br&gt;</translation>
    </message>
    <message>
        <source>No supported display Kyv monitors were detected. Verify that a supported model of display monitor is connected. See the README file and Users Guide for more information.&lt;br&gt;</source>
        <translation>Es wurden keine unterstützten Kyv-Monitore erkannt. Prüfen Sie, ob ein unterstütztes Monitormodell angeschlossen ist. Weitere Informationen finden Sie in der README-Datei und im Benutzerhandbuch.&lt;br&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;font COLOR=red&gt;%n day(s) ago&lt;/font&gt;</source>
        <comment>CALIBRATION_NEXT_CALIBRATION_DUE_N_DAYS_AGO</comment>
        <translation>
            <numerusform>&lt;font COLOR=red&gt;Vor %n Tag&lt;/font&gt;</numerusform>
            <numerusform>&lt;font COLOR=red&gt;Vor %n Tagen&lt;/font&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font COLOR=green&gt;In %n day(s)&lt;/font&gt;</source>
        <comment>CALIBRATION_NEXT_CALIBRATION_DUE_IN_N_DAYS</comment>
        <translation>
            <numerusform>&lt;font COLOR=green&gt;In %n Tag&lt;/font&gt;</numerusform>
            <numerusform>&lt;font COLOR=green&gt;In %n Tagen&lt;/font&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>Target Name</source>
        <translation>Zielname</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Kalibrierungsdatum</translation>
    </message>
</context>
<context>
    <name>lw_color_sensor_setup_dialog</name>
    <message>
        <source>The calibration sensor is now ready to take measurements.</source>
        <translation>Der Kalibrierungssensor ist jetzt messbereit.</translation>
    </message>
</context>
<context>
    <name>lw_color_sensor_setup_dialogClass</name>
    <message>
        <source>Calibration Sensor Preparation</source>
        <translation>Vorbereitung des Kalibrierungssensors</translation>
    </message>
</context>
<context>
    <name>lw_custom_color_gamut_dialog</name>
    <message>
        <source>CIE 1931 xy</source>
        <translation>CIE 1931 xy</translation>
    </message>
    <message>
        <source>Native Gamut</source>
        <translation>Nativer Farbumfang</translation>
    </message>
</context>
<context>
    <name>lw_custom_color_gamut_dialogClass</name>
    <message>
        <source>Custom Color Gamut</source>
        <translation>Benutzerdefinierter Farbumfang</translation>
    </message>
    <message>
        <source>Preset Color Gamuts:</source>
        <translation>Vordefinierte Farbumfänge:</translation>
    </message>
    <message>
        <source>Color Gamut CIE xy</source>
        <translation>Farbumfang CIE xy</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rot:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Grün:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Blau:</translation>
    </message>
    <message>
        <source>The native color gamut of the display is shown by the yellow triangle. Colors outside this triangle can not be represented by the display and will be clipped to the nearest displayable color.</source>
        <translation>Der native Farbumfang des Bildschirms wird durch das gelbe Dreieck dargestellt. Farben außerhalb dieses Dreiecks kann der Bildschirm nicht darstellen; sie werden auf die nächste darstellbare Farbe abgeschnitten.</translation>
    </message>
</context>
<context>
    <name>lw_diagnostics_dialog</name>
    <message>
        <source>EDID:&lt;br&gt;&amp;nbsp;Model Name: %1&lt;br&gt;&amp;nbsp;Serial Number: %2&lt;br&gt;&amp;nbsp;DOM: %3 wk %4&lt;br&gt;&amp;nbsp;PnP ID: %5&lt;br&gt;&amp;nbsp;Max Size: %6x%7cm&lt;br&gt;&amp;nbsp;Preferred Resolution: %8 x %9</source>
        <translation>EDID:&lt;br&gt;&amp;nbsp;Modellname: %1&lt;br&gt;&amp;nbsp;Seriennummer: %2&lt;br&gt;&amp;nbsp;Herstellungsdatum: %3 KW %4&lt;br&gt;&amp;nbsp;PnP-ID: %5&lt;br&gt;&amp;nbsp;Max. Größe: %6x%7 cm&lt;br&gt;&amp;nbsp;Bevorzugte Auflösung: %8 x %9</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;nbsp;Red: x=%1 y=%2&lt;br&gt;&amp;nbsp;Green: x=%3 y=%4&lt;br&gt;&amp;nbsp;Blue: x=%5 y=%6&lt;br&gt;&amp;nbsp;White: x=%7 y=%8</source>
        <translation>&lt;br&gt;&amp;nbsp;Rot: x=%1 y=%2&lt;br&gt;&amp;nbsp;Grün: x=%3 y=%4&lt;br&gt;&amp;nbsp;Blau: x=%5 y=%6&lt;br&gt;&amp;nbsp;Weiß: x=%7 y=%8</translation>
    </message>
    <message>
        <source>&amp;nbsp;Name: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Name: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;WhitePoint: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Weißpunkt: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Intensity: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Helligkeit: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;BlackLevel: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Schwarzwert: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;ContrastRatio: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Kontrastverhältnis: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamut: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Farbumfang: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamut R: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Farbumfang R: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamut G: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Farbumfang G: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamut B: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Farbumfang B: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamma: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Gamma: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Native R: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Nativ R: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Native G: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Nativ G: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Native B: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Nativ B: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Native W: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Nativ W: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr R: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Unkorr. R: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr G: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Unkorr. G: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr B: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Unkorr. B: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr W: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Unkorr. W: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr GR[%1]: %2&lt;br&gt;</source>
        <translation>&amp;nbsp;Unkorr. GR[%1]: %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Corr R: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Korr. R: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Corr G: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Korr. G: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Corr B: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Korr. B: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Corr W: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Korr. W: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Corr GR[%1]: %2&lt;br&gt;</source>
        <translation>&amp;nbsp;Korr. GR[%1]: %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CorMtx:&lt;br&gt;</source>
        <translation>&amp;nbsp;CorMtx:&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Sensor: %1 S/N: %2&lt;br&gt;</source>
        <translation>&amp;nbsp;Sensor: %1 S/N: %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Profile Name: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Profilname: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Profile Desc: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Profilbeschreibung: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;HoursCal: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Betriebsstunden bei Kalibrierung: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CalLength: %1 sec&lt;br&gt;</source>
        <translation>&amp;nbsp;Kalibrierungsdauer: %1 s&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CalDate: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Kalibrierungsdatum: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CalOn: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Kalibrierung ein: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;RGBMode: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;RGB-Modus: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;brt: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;brt: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;cnt: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;cnt: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;gainR: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;gainR: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;gainG: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;gainG: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;gainB: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;gainB: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;biasR: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;biasR: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;biasG: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;biasG: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;biasB: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;biasB: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;LUTsz: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;LUTsz: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;ColNo: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;ColNo: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Rxy*1K: %1 %2&lt;br&gt;</source>
        <translation>&amp;nbsp;Rxy*1K: %1 %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gxy*1K: %1 %2&lt;br&gt;</source>
        <translation>&amp;nbsp;Gxy*1K: %1 %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Bxy*1K: %1 %2&lt;br&gt;</source>
        <translation>&amp;nbsp;Bxy*1K: %1 %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Wxy*1K: %1 %2&lt;br&gt;</source>
        <translation>&amp;nbsp;Wxy*1K: %1 %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;AutoLum: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Auto-Leuchtdichte: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;BacklightPWM: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;PWM der Hintergrundbeleuchtung: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;InternalTemp: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Innentemperatur: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>/kyv diagnostics </source>
        <translation>/kyv Diagnose </translation>
    </message>
    <message>
        <source>&lt;html&gt;Click &lt;b&gt;Start&lt;/b&gt; to begin collecting diagnostics information.&lt;br&gt;If requested by technical support personnel, save the information using &lt;b&gt;Save As...&lt;/b&gt; when finished.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Klicken Sie auf &lt;b&gt;Starten&lt;/b&gt;, um Diagnoseinformationen zu sammeln.&lt;br&gt;Wenn der technische Support Sie darum bittet, speichern Sie die Informationen danach mit &lt;b&gt;Speichern unter...&lt;/b&gt;.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Querying displays...</source>
        <translation>Bildschirme werden abgefragt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save Diagnostics Information File</source>
        <translation>Diagnosedatei speichern</translation>
    </message>
    <message>
        <source>Diagnostics Information File (*.lvd)</source>
        <translation>Diagnosedatei (*.lvd)</translation>
    </message>
    <message>
        <source>&lt;html&gt;Collecting information. Please wait...&lt;/html&gt;</source>
        <translation>&lt;html&gt;Informationen werden gesammelt. Bitte warten...&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Lumenvale Version&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Lumenvale-Version&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;OS Version&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Betriebssystemversion&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt run version: </source>
        <translation>Qt-Laufzeitversion: </translation>
    </message>
    <message>
        <source>Qt compiled version: </source>
        <translation>Qt-Version beim Kompilieren: </translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Date and Time&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Datum und Uhrzeit&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Desktop Geometry&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Desktop-Geometrie&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Screen #%1 Geometry (%2,%3)-(%4,%5) [%6x%7]&lt;br&gt;</source>
        <translation>Bildschirm Nr. %1: Geometrie (%2,%3)-(%4,%5) [%6x%7]&lt;br&gt;</translation>
    </message>
    <message>
        <source>Screen #%1 Available Geometry (%2,%3)-(%4,%5) [%6x%7]&lt;br&gt;</source>
        <translation>Bildschirm Nr. %1: verfügbare Geometrie (%2,%3)-(%4,%5) [%6x%7]&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Display Communications&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Monitorkommunikation&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enumerated %1 displays&lt;br&gt;</source>
        <translation>%1 Bildschirme ermittelt&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Port #%1:&lt;/u&gt;&lt;br&gt;&amp;nbsp;Duplicate: %2&lt;br&gt;&amp;nbsp;EDID valid:%3&lt;br&gt;&amp;nbsp;Model Name: %4&lt;br&gt;&amp;nbsp;Serial Number: %5&lt;br&gt;&amp;nbsp;Interface name: %6&lt;br&gt;&amp;nbsp;Interface type: %7&lt;br&gt;</source>
        <translation>&lt;u&gt;Anschluss Nr. %1:&lt;/u&gt;&lt;br&gt;&amp;nbsp;Duplikat: %2&lt;br&gt;&amp;nbsp;EDID gültig: %3&lt;br&gt;&amp;nbsp;Modellname: %4&lt;br&gt;&amp;nbsp;Seriennummer: %5&lt;br&gt;&amp;nbsp;Schnittstellenname: %6&lt;br&gt;&amp;nbsp;Schnittstellentyp: %7&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Supported model: %1&lt;/b&gt;&lt;br&gt;</source>
        <translation>&amp;nbsp;Unterstütztes Modell: %1&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;&lt;b&gt;Unsupported model: %1&lt;/b&gt;&lt;br&gt;</source>
        <translation>&amp;nbsp;&lt;b&gt;Nicht unterstütztes Modell: %1&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CapStr error: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;CapStr-Fehler: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CapStr: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;CapStr: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Settings: Error %1&lt;br&gt;</source>
        <translation>Einstellungen: Fehler %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>VCP Values:&lt;br&gt;</source>
        <translation>VCP-Werte:&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;%1: %2 (%3)&lt;br&gt;</source>
        <translation>&amp;nbsp;%1: %2 (%3)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;%1: N/A&lt;br&gt;</source>
        <translation>&amp;nbsp;%1: k. A.&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;%1: err %2&lt;br&gt;</source>
        <translation>&amp;nbsp;%1: Fehler %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;%1 -&gt; %2&lt;br&gt;</source>
        <translation>&amp;nbsp;%1 -&gt; %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Display #%1 %2 S/N: %3 PnPID: %4&lt;/u&gt;&lt;br&gt;</source>
        <translation>&lt;u&gt;Bildschirm Nr. %1&#xa0;%2 S/N: %3 PnPID: %4&lt;/u&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>EnumNum: %1&lt;br&gt;Location: (%2,%3)-(%4,%5)&lt;br&gt;</source>
        <translation>EnumNum: %1&lt;br&gt;Position: (%2,%3)-(%4,%5)&lt;br&gt;</translation>
    </message>
    <message>
        <source>EDID Pri R: %1&lt;br&gt;EDID Pri G: %2&lt;br&gt;EDID Pri B: %3&lt;br&gt;</source>
        <translation>EDID-Primärfarbe R: %1&lt;br&gt;EDID-Primärfarbe G: %2&lt;br&gt;EDID-Primärfarbe B: %3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Supported: %1&lt;br&gt;DDC Available: %2&lt;br&gt;Read DDC: %3&lt;br&gt;USB Conn: %4&lt;br&gt;CapStr: %5&lt;br&gt;Size: %6x%7cm&lt;br&gt;</source>
        <translation>Unterstützt: %1&lt;br&gt;DDC verfügbar: %2&lt;br&gt;DDC gelesen: %3&lt;br&gt;USB verbunden: %4&lt;br&gt;CapStr: %5&lt;br&gt;Größe: %6x%7 cm&lt;br&gt;</translation>
    </message>
    <message>
        <source>Screen Number: %1&lt;br&gt;</source>
        <translation>Bildschirmnummer: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>No Record&lt;br&gt;</source>
        <translation>Kein Datensatz&lt;br&gt;</translation>
    </message>
    <message>
        <source>Target:&lt;br&gt;%1</source>
        <translation>Ziel:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Measurements:&lt;br&gt;%1</source>
        <translation>Messwerte:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Y=%1: DeltaE1976=%2 ,DeltaE94=%3, DeltaE2000=%4&lt;br&gt;</source>
        <translation>Y=%1: DeltaE1976=%2, DeltaE94=%3, DeltaE2000=%4&lt;br&gt;</translation>
    </message>
    <message>
        <source>Average DeltaE1976=%1, DeltaE94=%2, DeltaE2000=%3&lt;br&gt;</source>
        <translation>Mittelwert DeltaE1976=%1, DeltaE94=%2, DeltaE2000=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Maximum DeltaE1976=%1, DeltaE94=%2, DeltaE2000=%3&lt;br&gt;</source>
        <translation>Maximum DeltaE1976=%1, DeltaE94=%2, DeltaE2000=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Adjust:&lt;br&gt;%1</source>
        <translation>Einstellwerte:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>VCG LUT H=%1 W=%2&lt;br&gt;</source>
        <translation>VCG LUT H=%1 W=%2&lt;br&gt;</translation>
    </message>
    <message>
        <source>VCG LUT error %1&lt;br&gt;</source>
        <translation>VCG-LUT-Fehler %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>VCG LUT sizes unequal or zero %1 %2 %3&lt;br&gt;</source>
        <translation>VCG-LUT-Größen ungleich oder null %1&#xa0;%2&#xa0;%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>VCG LUT [%1] R=%2 G=%3 B=%4 ([%5] R=%6 G=%7 B=%8)&lt;br&gt;</source>
        <translation>VCG LUT [%1] R=%2 G=%3 B=%4 ([%5] R=%6 G=%7 B=%8)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Sensor: &lt;/b&gt;&lt;/u&gt;None&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Sensor: &lt;/b&gt;&lt;/u&gt;Keiner&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Sensor&lt;/b&gt;&lt;/u&gt;&lt;br&gt;Model: %1&lt;br&gt;S/N: %2&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Sensor&lt;/b&gt;&lt;/u&gt;&lt;br&gt;Modell: %1&lt;br&gt;S/N: %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured White: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>Gemessenes Weiß: Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured Black: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>Gemessenes Schwarz: Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured Red: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>Gemessenes Rot: Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured Green: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>Gemessenes Grün: Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured Blue: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>Gemessenes Blau: Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>CorMtx:&lt;br&gt;</source>
        <translation>CorMtx:&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Prefs&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Einstellungen&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Preferences Folder: %1&lt;br&gt;</source>
        <translation>Einstellungsordner: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Targets Folder: %1&lt;br&gt;</source>
        <translation>Zielordner: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>MCS Folder: %1&lt;br&gt;</source>
        <translation>MCS-Ordner: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Color Profile Folder (User): %1&lt;br&gt;</source>
        <translation>Farbprofilordner (Benutzer): %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Color Profile Folder (Shared): %1&lt;br&gt;</source>
        <translation>Farbprofilordner (gemeinsam): %1&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>lw_diagnostics_dialogClass</name>
    <message>
        <source>Diagnostics Information</source>
        <translation>Diagnoseinformationen</translation>
    </message>
    <message>
        <source>Perform color sensor test</source>
        <translation>Farbsensortest durchführen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>lw_select_display_technology_type_dialogClass</name>
    <message>
        <source>Select Display Technology Type</source>
        <translation>Bildschirmtechnologie wählen</translation>
    </message>
    <message>
        <source>Lumenvale was unable to automatically determine the type of display being measured.&lt;br&gt;&lt;br&gt;In order to achieve the best possible color accuracy, select the type of display from the list below. Consult the display documentation or manufacturer if the display type is unknown.</source>
        <translation>Lumenvale konnte den Typ des gemessenen Bildschirms nicht automatisch ermitteln.&lt;br&gt;&lt;br&gt;Wählen Sie für die bestmögliche Farbgenauigkeit den Bildschirmtyp aus der folgenden Liste. Ist der Typ unbekannt, ziehen Sie die Dokumentation des Bildschirms zurate oder wenden Sie sich an den Hersteller.</translation>
    </message>
    <message>
        <source>Display technology type:</source>
        <translation>Bildschirmtechnologie:</translation>
    </message>
</context>
<context>
    <name>lw_update_internal_calibration_dialogClass</name>
    <message>
        <source>Update Internal Calibration</source>
        <translation>Interne Kalibrierung aktualisieren</translation>
    </message>
    <message>
        <source>&lt;p&gt;The display has an internal reference calibration that was originally set during production. This internal calibration can be updated if necessary.&lt;/p&gt;&lt;p&gt;After updating, the brightness and color settings on the display OSD and in Orvanel will closely match the measurements from the currently connected color sensor.&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Note:&lt;/span&gt; It is recommended that after updating or resetting the internal calibration, any calibrated Targets used in Lumenvale should be recalibrated using the normal calibration.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Der Bildschirm besitzt eine interne Referenzkalibrierung, die bei der Herstellung eingestellt wurde. Diese interne Kalibrierung kann bei Bedarf aktualisiert werden.&lt;/p&gt;&lt;p&gt;Nach der Aktualisierung stimmen die Helligkeits- und Farbeinstellungen im Bildschirmmenü (OSD) und in Orvanel weitgehend mit den Messungen des angeschlossenen Farbsensors überein.&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Hinweis:&lt;/span&gt; Nach dem Aktualisieren oder Zurücksetzen der internen Kalibrierung sollten alle in Lumenvale verwendeten kalibrierten Ziele mit der normalen Kalibrierung neu kalibriert werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Updates the internal calibration of the display data using the currently connected calibration sensor. </source>
        <translation>Aktualisiert die interne Kalibrierung des Bildschirms mit dem angeschlossenen Kalibrierungssensor. </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Resets the updated internal calibration of the display, and restores the original reference calibration settings.</source>
        <translation>Setzt die aktualisierte interne Kalibrierung des Bildschirms zurück und stellt die ursprünglichen Einstellungen der Referenzkalibrierung wieder her.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>mainWindow</name>
    <message>
        <source>Lumenvale II</source>
        <translation>Lumenvale II</translation>
    </message>
    <message>
        <source>Target Settings</source>
        <translation>Zieleinstellungen</translation>
    </message>
    <message>
        <source>&lt;html&gt;Calibration Target presets&lt;/html&gt;</source>
        <translation>&lt;html&gt;Vordefinierte Kalibrierungsziele&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Edit the Target settings&lt;/html&gt;</source>
        <translation>&lt;html&gt;Zieleinstellungen bearbeiten&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Open an existing Target file&lt;/html&gt;</source>
        <translation>&lt;html&gt;Vorhandene Zieldatei öffnen&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Save the current Target to a file&lt;/html&gt;</source>
        <translation>&lt;html&gt;Aktuelles Ziel in einer Datei speichern&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Desired Target White Point&lt;/html&gt;</source>
        <translation>&lt;html&gt;Gewünschter Ziel-Weißpunkt&lt;/html&gt;</translation>
    </message>
    <message>
        <source>White Point:</source>
        <translation>Weißpunkt:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <source>Contrast Ratio:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Color Gamut:</source>
        <translation>Farbumfang:</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>&lt;html&gt;Status of the display calibration&lt;/html&gt;</source>
        <translation>&lt;html&gt;Kalibrierungsstatus des Bildschirms&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Date and time of last calibration&lt;/html&gt;</source>
        <translation>&lt;html&gt;Datum und Uhrzeit der letzten Kalibrierung&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Last:</source>
        <translation>Zuletzt:</translation>
    </message>
    <message>
        <source>Next Due:</source>
        <translation>Fällig:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Turns calibration On and Off.&lt;br&gt;Locks or Unlocks the monitor controls (if selected in Preferences).&lt;/html&gt;</source>
        <translation>&lt;html&gt;Schaltet die Kalibrierung ein und aus.&lt;br&gt;Sperrt die Bedienelemente des Monitors bzw. gibt sie frei (falls in den Einstellungen gewählt).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibration On</source>
        <translation>Kalibrierung ein</translation>
    </message>
    <message>
        <source>&lt;html&gt;Starts the display calibration process&lt;/html&gt;</source>
        <translation>&lt;html&gt;Startet die Kalibrierung des Bildschirms&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>&lt;html&gt;Open and load previous Monitor Calibration&lt;/html&gt;</source>
        <translation>&lt;html&gt;Frühere Monitorkalibrierung öffnen und laden&lt;/html&gt;</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>&lt;html&gt;Selects display to calibrate&lt;/html&gt;</source>
        <translation>&lt;html&gt;Wählt den zu kalibrierenden Bildschirm&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Change the current display configuration&lt;/html&gt;</source>
        <translation>&lt;html&gt;Aktuelle Bildschirmkonfiguration ändern&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Open Target...</source>
        <translation>&amp;Ziel öffnen...</translation>
    </message>
    <message>
        <source>&amp;Save Target As...</source>
        <translation>Ziel speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Calibrate...</source>
        <translation>&amp;Kalibrieren...</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Generate ICC Profile...</source>
        <translation>ICC-Profil &amp;erstellen...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Validate Calibration...</source>
        <translation>Kalibrierung &amp;validieren...</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open &amp;Previous Calibration...</source>
        <translation>&amp;Frühere Kalibrierung öffnen...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Display Configuration...</source>
        <translation>&amp;Bildschirmkonfiguration...</translation>
    </message>
    <message>
        <source>&amp;Target...</source>
        <translation>&amp;Ziel...</translation>
    </message>
    <message>
        <source>&amp;Information Window</source>
        <translation>&amp;Informationsfenster</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Colorimeter Window...</source>
        <translation>&amp;Colorimeter-Fenster...</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Test Pattern</source>
        <translation>&amp;Testbild</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Ambient Light Measurement...</source>
        <translation>&amp;Umgebungslicht messen...</translation>
    </message>
    <message>
        <source>Ambient Light Measurement...</source>
        <translation>Umgebungslicht messen...</translation>
    </message>
    <message>
        <source>&amp;Monitor Settings...</source>
        <translation>&amp;Monitoreinstellungen...</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>&amp;Check for updates...</source>
        <translation>Nach &amp;Aktualisierungen suchen...</translation>
    </message>
    <message>
        <source>Update Internal Calibration...</source>
        <translation>Interne Kalibrierung aktualisieren...</translation>
    </message>
    <message>
        <source>Calbration Sensor Correction...</source>
        <translation>Korrektur des Kalibrierungssensors...</translation>
    </message>
</context>
<context>
    <name>ui_lw_six_axis_color_adjust_dialog</name>
    <message>
        <source>6 Axis Color Trim</source>
        <translation>6-Achsen-Farbkorrektur</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Regler</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rot:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Yellow:</source>
        <translation>Gelb:</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Grün:</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Cyan:</source>
        <translation>Cyan:</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Blau:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Magenta:</source>
        <translation>Magenta:</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Adjustments are &lt;u&gt;not&lt;/u&gt; reflected in the ICC profile generated during calibration. See User&apos;s Guide for details.</source>
        <translation>&lt;b&gt;Hinweis:&lt;/b&gt; Die Anpassungen werden im ICC-Profil, das bei der Kalibrierung erstellt wird, &lt;u&gt;nicht&lt;/u&gt; berücksichtigt. Einzelheiten finden Sie im Benutzerhandbuch.</translation>
    </message>
</context>
</TS>
