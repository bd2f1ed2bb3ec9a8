<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>X-Rite i1D3 (sconosciuto)</translation>
    </message>
    <message>
        <source>Place the calibration sensor in the center of the display screen with the white diffuser is pointing away from the display.</source>
        <comment>eye one display3 sensor ambient positioning message</comment>
        <translation>Posizionare il sensore di calibrazione al centro dello schermo con il diffusore bianco rivolto in direzione opposta allo schermo.</translation>
    </message>
    <message>
        <source>Turn the sensor housing as shown so the lens is exposed.</source>
        <translation>Ruotare l&apos;alloggiamento del sensore come mostrato in modo che la lente sia scoperta.</translation>
    </message>
    <message>
        <source>&lt;html&gt;Turn the sensor housing as shown so the diffuser covers the lens.&lt;br&gt;&lt;br&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;Ruotare l&apos;alloggiamento del sensore come mostrato in modo che il diffusore copra la lente.&lt;br&gt;&lt;br&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Turn the sensor in the housing as shown so the lens is exposed.</source>
        <translation>Ruotare il sensore nell&apos;alloggiamento come mostrato in modo che la lente sia scoperta.</translation>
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
        <translation>Applicare al sensore il diffusore di plastica bianco come mostrato e orientare il sensore in direzione opposta allo schermo.</translation>
    </message>
    <message>
        <source>Place the device on a flat surface so that light cannot reach the sensor.</source>
        <comment>eye one display sensor zero calibration message</comment>
        <translation>Appoggiare il dispositivo su una superficie piana in modo che la luce non possa raggiungere il sensore.</translation>
    </message>
</context>
<context>
    <name>CTargetSensor</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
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
        <translation>Informazioni sulla calibrazione</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>Avanzamento complessivo</translation>
    </message>
    <message>
        <source>Black Level</source>
        <translation>Livello del nero</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Punto di bianco</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Information_Dialog</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Punto di bianco</translation>
    </message>
    <message>
        <source>&lt;u&gt;Black Body&lt;/u&gt;</source>
        <translation>&lt;u&gt;Corpo nero&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;(CIE x,y)&lt;/u&gt;</source>
        <translation>&lt;u&gt;(CIE x,y)&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Target:</translation>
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
        <translation>Calibrato:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Delta E (94) difference between the Target and Calibrated White Points.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Differenza Delta E (94) tra il punto di bianco del target e quello calibrato.&lt;/html&gt;</translation>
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
        <translation>Luminanza dello schermo</translation>
    </message>
    <message>
        <source>&lt;u&gt;Black Level&lt;/u&gt;</source>
        <translation>&lt;u&gt;Livello del nero&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Intensity&lt;/u&gt;</source>
        <translation>&lt;u&gt;Intensità&lt;/u&gt;</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Auto Luminance:</source>
        <translation>Luminanza automatica:</translation>
    </message>
    <message>
        <source>Gamma Curve</source>
        <translation>Curva gamma</translation>
    </message>
    <message>
        <source>Calibration Steps:</source>
        <translation>Passi di calibrazione:</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Profilo ICC</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>6 Axis Color Trim</source>
        <translation>Regolazione colore a 6 assi</translation>
    </message>
    <message>
        <source>Primary Colors</source>
        <translation>Colori primari</translation>
    </message>
    <message>
        <source>&lt;u&gt;CIE x,y&lt;/u&gt;</source>
        <translation>&lt;u&gt;CIE x,y&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rosso:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Verde:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Blu:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origine:</translation>
    </message>
    <message>
        <source>Contrast Ratio</source>
        <translation>Rapporto di contrasto</translation>
    </message>
    <message>
        <source>Display Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Monitor Serial Number&lt;/html&gt;</source>
        <translation>&lt;html&gt;Numero di serie del monitor&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Serial #:</source>
        <translation>N. di serie:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Monitor Firmware Version&lt;/html&gt;</source>
        <translation>&lt;html&gt;Versione del firmware del monitor&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Total number of hours the monitor has been in use.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Numero totale di ore di utilizzo del monitor.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Usage:</source>
        <translation>Utilizzo attuale:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Number of hours the monitor has been in use since it was last calibrated.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Numero di ore di utilizzo del monitor dall&apos;ultima calibrazione.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Last Calibration:</source>
        <translation>Ultima calibrazione:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data di calibrazione:</translation>
    </message>
    <message>
        <source>Calibration Sensor</source>
        <translation>Sensore di calibrazione</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Calibration Sensor Serial Number&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Numero di serie del sensore di calibrazione&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Gamut</translation>
    </message>
    <message>
        <source>Show Gamut</source>
        <translation>Mostra gamut</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>Digital Cinema (DCI)</source>
        <translation>Cinema digitale (DCI)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Schermo</translation>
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
        <translation>Spazio colore</translation>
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
        <translation>&lt;html&gt;Mostra il luogo planckiano &lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show black body curve</source>
        <translation>Mostra curva del corpo nero</translation>
    </message>
    <message>
        <source>Show Target white point</source>
        <translation>Mostra punto di bianco del target</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Show Curve Type</source>
        <translation>Mostra tipo di curva</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Target display response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Mostra la curva di risposta del target.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the actual calibrated and measured display monitor response curves.&lt;br&gt;These measurements are taken when the ICC Profile is generated.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Mostra le curve di risposta calibrate effettivamente misurate sul monitor.&lt;br&gt;Queste misurazioni vengono eseguite durante la generazione del profilo ICC.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrata</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the display&apos;s uncorrected (native) response curves.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Mostra le curve di risposta non corrette (native) dello schermo.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Non calibrata</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the correction curves that are applied to the display monitor&apos;s LUTs (look Up Tables)&lt;br&gt;in order to achieve the Target response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Mostra le curve di correzione applicate alle LUT (tabelle di conversione) del monitor&lt;br&gt;per ottenere la curva di risposta del target.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>Show Curve Color</source>
        <translation>Mostra colore curva</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Color Tracking</source>
        <translation>Tracking del colore</translation>
    </message>
    <message>
        <source>Grayscale Delta E</source>
        <translation>Delta E della scala di grigi</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Medio:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Massimo:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Includes measurements taken near black (luminance below 5 cd/m2).&lt;/html&gt;</source>
        <translation>&lt;html&gt;Include le misurazioni eseguite vicino al nero (luminanza inferiore a 5 cd/m2).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Include Dark Values</source>
        <translation>Includi valori scuri</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the average Delta-E value as a vertical line on the graph.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Mostra il valore medio di Delta E come linea verticale nel grafico.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Average</source>
        <translation>Mostra media</translation>
    </message>
    <message>
        <source>DICOM Conformance</source>
        <translation>Conformità DICOM</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>JND per DDL</source>
        <translation>JND per DDL</translation>
    </message>
    <message>
        <source>Contrast Response</source>
        <translation>Risposta di contrasto</translation>
    </message>
    <message>
        <source>&lt;html&gt;Average JND per DDL (Just Noticable Difference per Digital Driving Level)&lt;/html&gt;</source>
        <translation>&lt;html&gt;JND per DDL medio (Just Noticeable Difference, differenza appena percettibile, per Digital Driving Level)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Standard Deviation of the JND per DDL points&lt;/html&gt;</source>
        <translation>&lt;html&gt;Deviazione standard dei punti JND per DDL&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Std Dev:</source>
        <translation>Dev. std.:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the average JND per DDL value as a horizontal line.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Mostra il valore medio di JND per DDL come linea orizzontale.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the linear best fit line for the calculated JND per DDL values.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Mostra la retta di regressione lineare dei valori JND per DDL calcolati.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Linear Fit</source>
        <translation>Mostra regressione lineare</translation>
    </message>
    <message>
        <source>&lt;html&gt;Percentage error and JND Index location of the highest deviation from the Barten Model.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Errore percentuale e posizione sull&apos;indice JND dello scostamento massimo dal modello di Barten.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Max Error:</source>
        <translation>Errore max:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model calculated from the minimum and maximum luminance.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Mostra il modello di Barten calcolato dalla luminanza minima e massima.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Barten Model</source>
        <translation>Mostra modello di Barten</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model 10% limits used for primary class displays.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Mostra i limiti del 10% del modello di Barten usati per gli schermi di classe primaria.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show 10% Limits</source>
        <translation>Mostra limiti 10%</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model 20% limits used for secondary class displays&lt;/html&gt;</source>
        <translation>&lt;html&gt;Mostra i limiti del 20% del modello di Barten usati per gli schermi di classe secondaria&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show 20% Limits</source>
        <translation>Mostra limiti 20%</translation>
    </message>
</context>
<context>
    <name>LW_About_DialogClass</name>
    <message>
        <source>About Lumenvale II</source>
        <translation>Informazioni su Lumenvale II</translation>
    </message>
    <message>
        <source>Copyright (C) Kyv. All rights reserved.</source>
        <translation>Copyright (C) Kyv. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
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
        <translation>Fine</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>measurement START button</comment>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>measurement STOP button</comment>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Taking Measurement...</source>
        <translation>Misurazione in corso...</translation>
    </message>
    <message>
        <source> (&amp;nbsp;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;Very high )</source>
        <translation> (&amp;nbsp;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;Molto alto )</translation>
    </message>
    <message>
        <source> (&amp;nbsp;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;High )</source>
        <translation> (&amp;nbsp;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;Alto )</translation>
    </message>
</context>
<context>
    <name>LW_Ambient_Light_Measurement_DialogClass</name>
    <message>
        <source>Ambient Light Measurement</source>
        <translation>Misurazione della luce ambiente</translation>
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
        <translation>La norma ISO 12646 fornisce le seguenti raccomandazioni sulle condizioni di illuminazione ambiente per gli schermi usati in applicazioni in cui il colore è critico.

Per il confronto tra immagini a monitor e stampe:

1. L&apos;illuminamento ambiente deve essere inferiore a 32 lux.
2. La temperatura di colore della luce ambiente deve rientrare in +/- 200K rispetto a quella della cabina di osservazione.

Per la sola visione di immagini a monitor:

1. La luminanza dell&apos;area circostante il monitor deve essere inferiore al 20%, e preferibilmente al 3%, della luminanza del bianco del monitor (Intensità).
2. L&apos;illuminamento ambiente deve essere inferiore al 25% della luminanza del bianco del monitor (Intensità).
</translation>
    </message>
    <message>
        <source>Sensor Ambient Light Measurement</source>
        <translation>Misurazione della luce ambiente con il sensore</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Illuminance:</source>
        <translation>Illuminamento:</translation>
    </message>
    <message>
        <source>Color Temperature:</source>
        <translation>Temperatura di colore:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>LW_Calibrate_Dialog</name>
    <message>
        <source>&lt;h1&gt;&lt;font color=LightYellow&gt;Aim the sensor at the target area shown on the screen and click &lt;b&gt;Continue&lt;/b&gt;.&lt;/font&gt;&lt;/h1&gt;</source>
        <comment>attach sensor to screen message</comment>
        <translation>&lt;h1&gt;&lt;font color=LightYellow&gt;Puntare il sensore sull&apos;area indicata sullo schermo e fare clic su &lt;b&gt;Continua&lt;/b&gt;.&lt;/font&gt;&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;&lt;font color=LightYellow&gt;Position the sensor gently on the screen as shown and click &lt;b&gt;Continue&lt;/b&gt;.&lt;br&gt;If necessary tilt the display back slightly so the sensor is resting flat against the screen.&lt;br&gt;&lt;u&gt;Never&lt;/u&gt; use suction cups to hold the sensor in place.&lt;/font&gt;&lt;/h1&gt;</source>
        <comment>attach sensor to screen message</comment>
        <translation>&lt;h1&gt;&lt;font color=LightYellow&gt;Appoggiare delicatamente il sensore sullo schermo come mostrato e fare clic su &lt;b&gt;Continua&lt;/b&gt;.&lt;br&gt;Se necessario, inclinare leggermente lo schermo all&apos;indietro in modo che il sensore aderisca allo schermo.&lt;br&gt;Non usare &lt;u&gt;mai&lt;/u&gt; ventose per fissare il sensore.&lt;/font&gt;&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Click &lt;b&gt;Continue&lt;/b&gt; when ready.</source>
        <comment>continue message for sensor zero calibration</comment>
        <translation>&lt;br&gt;Fare clic su &lt;b&gt;Continua&lt;/b&gt; quando si è pronti.</translation>
    </message>
    <message>
        <source>&lt;h1&gt;&lt;font color=LightYellow&gt;Zero calibration in progress...&lt;/font&gt;&lt;/h1&gt;</source>
        <comment>zero cal in progress message</comment>
        <translation>&lt;h1&gt;&lt;font color=LightYellow&gt;Calibrazione dello zero in corso...&lt;/font&gt;&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Click &lt;b&gt;Continue&lt;/b&gt; when ready.</source>
        <comment>continue message for message_string_move_selector_to_measure_position</comment>
        <translation>&lt;br&gt;Fare clic su &lt;b&gt;Continua&lt;/b&gt; quando si è pronti.</translation>
    </message>
    <message>
        <source>Display Profile Information</source>
        <comment>main group box title when generating profile</comment>
        <translation>Informazioni sul profilo dello schermo</translation>
    </message>
    <message>
        <source>Display Validation Information</source>
        <comment>main group box title when validating the calibration</comment>
        <translation>Informazioni sulla verifica dello schermo</translation>
    </message>
    <message>
        <source>Generate Sensor Correction</source>
        <comment>main group box title when Generate Sensor Correction</comment>
        <translation>Genera correzione del sensore</translation>
    </message>
    <message>
        <source>Update Internal Calibration</source>
        <comment>main group box title when InternalReCalibrateLuminanceWhitePoint</comment>
        <translation>Aggiorna calibrazione interna</translation>
    </message>
    <message>
        <source>Color Sensor Test</source>
        <comment>main group box title when testing the color sensor</comment>
        <translation>Test del sensore colore</translation>
    </message>
    <message>
        <source>Configuring Monitor Settings</source>
        <comment>TASK_SETUP_MONITOR_FOR_CALIBRATION</comment>
        <translation>Configurazione delle impostazioni del monitor</translation>
    </message>
    <message>
        <source>Measuring Native Primaries</source>
        <comment>TASK_MEASURING_NATIVE_PRIMARIES</comment>
        <translation>Misurazione dei primari nativi</translation>
    </message>
    <message>
        <source>Measuring Adjusted Primaries</source>
        <comment>TASK_MEASURING_UNCORRECTED_PRIMARIES</comment>
        <translation>Misurazione dei primari regolati</translation>
    </message>
    <message>
        <source>Adjusting White Point</source>
        <comment>TASK_ADJUSTING_WHITE_POINT</comment>
        <translation>Regolazione del punto di bianco</translation>
    </message>
    <message>
        <source>Measuring Corrected Response</source>
        <comment>TASK_MEASURING_CORRECTED_PRIMARIES</comment>
        <translation>Misurazione della risposta corretta</translation>
    </message>
    <message>
        <source>Measuring Native Response</source>
        <comment>TASK_MEASURING_UNCORRECTED_RESPONSE_CURVES</comment>
        <translation>Misurazione della risposta nativa</translation>
    </message>
    <message>
        <source>Updating Monitor LUTs</source>
        <comment>TASK_UPDATING_MONITOR_LUTS</comment>
        <translation>Aggiornamento delle LUT del monitor</translation>
    </message>
    <message>
        <source>Waiting to Stabilize</source>
        <comment>TASK_WAITING_TO_STABILIZE</comment>
        <translation>Attesa della stabilizzazione</translation>
    </message>
    <message>
        <source>Adjusting Luminance</source>
        <comment>TASK_ADJUSTING_LUMINANCE</comment>
        <translation>Regolazione della luminanza</translation>
    </message>
    <message>
        <source>Resetting to Default Settings</source>
        <comment>TASK_RESET_MONITOR_TO_KNOWN_STATE</comment>
        <translation>Ripristino delle impostazioni predefinite</translation>
    </message>
    <message>
        <source>Canceling operation</source>
        <comment>TASK_CANCEL</comment>
        <translation>Annullamento dell&apos;operazione</translation>
    </message>
    <message>
        <source>Unknown Step %1 of %2</source>
        <translation>Passo sconosciuto %1 di %2</translation>
    </message>
</context>
<context>
    <name>LW_Custom_Gamma_Curve_Dialog</name>
    <message>
        <source>Input Level</source>
        <translation>Livello di ingresso</translation>
    </message>
    <message>
        <source>Output Luminance</source>
        <translation>Luminanza in uscita</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>Open Custom Curve Points text file</source>
        <translation>Apri file di testo con i punti della curva personalizzata</translation>
    </message>
</context>
<context>
    <name>LW_Custom_Gamma_Curve_DialogClass</name>
    <message>
        <source>Custom Gamma Curve</source>
        <translation>Curva gamma personalizzata</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve based on the sRGB specification.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Crea una curva basata sulla specifica sRGB.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve based on L* in the Lab specification.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Crea una curva basata su L* della specifica Lab.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>L*</source>
        <translation>L*</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve based on the SMPTE-170M specification for NTSC video.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Crea una curva basata sulla specifica SMPTE-170M per il video NTSC.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>NTSC Video</source>
        <translation>Video NTSC</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve based on the SMPTE-240M specification for 1125 line HD video.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Crea una curva basata sulla specifica SMPTE-240M per il video HD a 1125 linee.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>SMPTE-240M</source>
        <translation>SMPTE-240M</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve from list of values supplied in a text file.&lt;br&gt;&lt;br&gt;The file should contain between 3 and 256 values.&lt;br&gt;&lt;br&gt;The first value must be 0.&lt;br&gt;&lt;br&gt;Each value should be on a separate line.&lt;br&gt;&lt;br&gt;All values are assumed to equally spaced along the Input Level axis.&lt;br&gt;The values will be automatically scaled.&lt;br&gt;&lt;br&gt;The file name must have the extension &apos;.txt&apos;.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Crea una curva da un elenco di valori contenuti in un file di testo.&lt;br&gt;&lt;br&gt;Il file deve contenere da 3 a 256 valori.&lt;br&gt;&lt;br&gt;Il primo valore deve essere 0.&lt;br&gt;&lt;br&gt;Ogni valore deve trovarsi su una riga separata.&lt;br&gt;&lt;br&gt;Si presume che tutti i valori siano equidistanti lungo l&apos;asse del livello di ingresso.&lt;br&gt;I valori vengono scalati automaticamente.&lt;br&gt;&lt;br&gt;Il nome del file deve avere l&apos;estensione &apos;.txt&apos;.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importa...</translation>
    </message>
</context>
<context>
    <name>LW_Custom_White_Point_Dialog</name>
    <message>
        <source>Measured Intensity: %L1</source>
        <translation>Intensità misurata: %L1</translation>
    </message>
</context>
<context>
    <name>LW_Custom_White_Point_DialogClass</name>
    <message>
        <source>Custom White Point</source>
        <translation>Punto di bianco personalizzato</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Punto di bianco</translation>
    </message>
    <message>
        <source>Black Body:</source>
        <translation>Corpo nero:</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>CIE Coordinates:</source>
        <translation>Coordinate CIE:</translation>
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
        <translation>Misura</translation>
    </message>
    <message>
        <source>Visual Match</source>
        <translation>Corrispondenza visiva</translation>
    </message>
    <message>
        <source>Adjust the screen color visually to match your reference. Click Measure when done.</source>
        <translation>Regolare visivamente il colore dello schermo in modo che corrisponda al riferimento. Al termine, fare clic su Misura.</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rosso:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Verde:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Blu:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>White screen background</source>
        <translation>Sfondo bianco dello schermo</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Area di misurazione</translation>
    </message>
</context>
<context>
    <name>LW_Display_Configuration_Dialog</name>
    <message>
        <source>Display %1</source>
        <translation>Schermo %1</translation>
    </message>
    <message>
        <source>S/N </source>
        <comment>monitor serial number </comment>
        <translation>N/S </translation>
    </message>
</context>
<context>
    <name>LW_Display_Configuration_DialogClass</name>
    <message>
        <source>Display Configuration</source>
        <translation>Configurazione schermi</translation>
    </message>
    <message>
        <source>This dialog is used to select the relationship between the display (desktop) and the connected monitor(s). In some cases it may be necessary to manually specify which display relates to which monitor.&lt;br&gt;&lt;br&gt; Click the display below or select from the list.</source>
        <translation>Questa finestra consente di scegliere la corrispondenza tra gli schermi (desktop) e i monitor collegati. In alcuni casi può essere necessario indicare manualmente a quale monitor corrisponde ciascuno schermo.&lt;br&gt;&lt;br&gt; Fare clic su uno schermo qui sotto o sceglierlo dall&apos;elenco.</translation>
    </message>
    <message>
        <source>Select the monitor connected to each display device to configure the relationship between display output(s) and monitor(s).</source>
        <translation>Selezionare il monitor collegato a ciascun dispositivo di visualizzazione per configurare la corrispondenza tra le uscite video e i monitor.</translation>
    </message>
    <message>
        <source>is</source>
        <translation>è</translation>
    </message>
    <message>
        <source>Auto Configure</source>
        <translation>Configurazione automatica</translation>
    </message>
    <message>
        <source>Attempts to automatically select the monitor for each display.</source>
        <translation>Tenta di selezionare automaticamente il monitor di ciascuno schermo.</translation>
    </message>
    <message>
        <source>Test LUT</source>
        <translation>Prova LUT</translation>
    </message>
    <message>
        <source>Tests the video card LUT support by flashing the screen brightness. Verify that the correct screen flashes when clicked.</source>
        <translation>Verifica il supporto LUT della scheda video facendo lampeggiare la luminosità dello schermo. Verificare che lampeggi lo schermo corretto quando si fa clic.</translation>
    </message>
    <message>
        <source>Test Monitor</source>
        <translation>Prova monitor</translation>
    </message>
    <message>
        <source>Tests the monitor communications by flashing the monitor power indicator LED color or brightness, or the screen brightness (depending on display model). Verify that the correct screen flashes when clicked. If the wrong monitor flashes change the mapping relationship above.</source>
        <translation>Verifica la comunicazione con il monitor facendo lampeggiare il colore o la luminosità del LED di accensione, oppure la luminosità dello schermo (a seconda del modello). Verificare che lampeggi lo schermo corretto quando si fa clic. Se lampeggia il monitor sbagliato, modificare la corrispondenza qui sopra.</translation>
    </message>
</context>
<context>
    <name>LW_Information_Dialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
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
        <translation>Livello di ingresso</translation>
    </message>
    <message>
        <source>Output Luminance</source>
        <comment>graph y axis</comment>
        <translation>Luminanza in uscita</translation>
    </message>
    <message>
        <source>at JND Index %1</source>
        <translation>all&apos;indice JND %1</translation>
    </message>
</context>
<context>
    <name>LW_Main_Dialog</name>
    <message>
        <source>Diagnostics...</source>
        <translation>Diagnostica...</translation>
    </message>
    <message>
        <source>Update Internal Calibration...</source>
        <translation>Aggiorna calibrazione interna...</translation>
    </message>
    <message>
        <source>6 Axis Color Trim...</source>
        <translation>Regolazione colore a 6 assi...</translation>
    </message>
    <message>
        <source>Proceed anyway</source>
        <translation>Procedi comunque</translation>
    </message>
    <message>
        <source>This target has the Native white point, with which the display is calibrated to its maximum possible intensity. Its intensity of %1 has been replaced by Maximum.</source>
        <comment>target with the native white point and an intensity value</comment>
        <translation>Questo target ha il punto di bianco Nativo, con il quale lo schermo viene calibrato alla massima intensità possibile. La sua intensità di %1 è stata sostituita da Massima.</translation>
    </message>
</context>
<context>
    <name>LW_Open_MCS_File_Dialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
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
        <translation>Livello di ingresso</translation>
    </message>
    <message>
        <source>Output Luminance</source>
        <comment>graph y axis</comment>
        <translation>Luminanza in uscita</translation>
    </message>
    <message>
        <source>at JND Index %1</source>
        <translation>all&apos;indice JND %1</translation>
    </message>
    <message>
        <source>%L1%</source>
        <translation>%L1%</translation>
    </message>
</context>
<context>
    <name>LW_Open_MCS_File_DialogClass</name>
    <message>
        <source>Open Previous Monitor Calibration</source>
        <translation>Apri calibrazione precedente del monitor</translation>
    </message>
    <message>
        <source>Select the previous calibration to open and restore:</source>
        <translation>Selezionare la calibrazione precedente da aprire e ripristinare:</translation>
    </message>
    <message>
        <source>Show only calibrations for current monitor</source>
        <translation>Mostra solo le calibrazioni del monitor attuale</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Punto di bianco</translation>
    </message>
    <message>
        <source>&lt;u&gt;Black Body&lt;/u&gt;</source>
        <translation>&lt;u&gt;Corpo nero&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;(CIE x,y)&lt;/u&gt;</source>
        <translation>&lt;u&gt;(CIE x,y)&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Target:</translation>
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
        <translation>Calibrato:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Delta E (94) difference between the Target and Calibrated White Points.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Differenza Delta E (94) tra il punto di bianco del target e quello calibrato.&lt;/html&gt;</translation>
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
        <translation>Luminanza dello schermo</translation>
    </message>
    <message>
        <source>&lt;u&gt;Black Level&lt;/u&gt;</source>
        <translation>&lt;u&gt;Livello del nero&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Intensity&lt;/u&gt;</source>
        <translation>&lt;u&gt;Intensità&lt;/u&gt;</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Auto Luminance:</source>
        <translation>Luminanza automatica:</translation>
    </message>
    <message>
        <source>Gamma Curve</source>
        <translation>Curva gamma</translation>
    </message>
    <message>
        <source>Calibration Steps:</source>
        <translation>Passi di calibrazione:</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Profilo ICC</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>6 Axis Color Trim</source>
        <translation>Regolazione colore a 6 assi</translation>
    </message>
    <message>
        <source>Primary Colors</source>
        <translation>Colori primari</translation>
    </message>
    <message>
        <source>&lt;u&gt;CIE x,y&lt;/u&gt;</source>
        <translation>&lt;u&gt;CIE x,y&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rosso:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Verde:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Blu:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origine:</translation>
    </message>
    <message>
        <source>Contrast Ratio</source>
        <translation>Rapporto di contrasto</translation>
    </message>
    <message>
        <source>Display Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Monitor Serial Number&lt;/html&gt;</source>
        <translation>&lt;html&gt;Numero di serie del monitor&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Serial #:</source>
        <translation>N. di serie:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Monitor Firmware Version&lt;/html&gt;</source>
        <translation>&lt;html&gt;Versione del firmware del monitor&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Total number of hours the monitor has been in use.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Numero totale di ore di utilizzo del monitor.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Usage:</source>
        <translation>Utilizzo attuale:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Number of hours the monitor has been in use since it was last calibrated.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Numero di ore di utilizzo del monitor dall&apos;ultima calibrazione.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Last Calibration:</source>
        <translation>Ultima calibrazione:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Data di calibrazione:</translation>
    </message>
    <message>
        <source>Calibration Sensor</source>
        <translation>Sensore di calibrazione</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Calibration Sensor Serial Number&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Numero di serie del sensore di calibrazione&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Gamut</translation>
    </message>
    <message>
        <source>Show Gamut</source>
        <translation>Mostra gamut</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Schermo</translation>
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
        <translation>Cinema digitale (DCI)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>BT.2020</source>
        <translation>BT.2020</translation>
    </message>
    <message>
        <source>Colorspace</source>
        <translation>Spazio colore</translation>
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
        <translation>&lt;html&gt;Mostra il luogo planckiano &lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show black body curve</source>
        <translation>Mostra curva del corpo nero</translation>
    </message>
    <message>
        <source>Show Target white point</source>
        <translation>Mostra punto di bianco del target</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Show Curve Type</source>
        <translation>Mostra tipo di curva</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Target display response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Mostra la curva di risposta del target.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the actual calibrated and measured display monitor response curves.&lt;br&gt;These measurements are taken when the ICC Profile is generated.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Mostra le curve di risposta calibrate effettivamente misurate sul monitor.&lt;br&gt;Queste misurazioni vengono eseguite durante la generazione del profilo ICC.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrata</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the display&apos;s uncorrected (native) response curves.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Mostra le curve di risposta non corrette (native) dello schermo.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Non calibrata</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the correction curves that are applied to the display monitor&apos;s LUTs (look Up Tables)&lt;br&gt;in order to achieve the Target response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Mostra le curve di correzione applicate alle LUT (tabelle di conversione) del monitor&lt;br&gt;per ottenere la curva di risposta del target.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>Show Curve Color</source>
        <translation>Mostra colore curva</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Color Tracking</source>
        <translation>Tracking del colore</translation>
    </message>
    <message>
        <source>Grayscale Delta E</source>
        <translation>Delta E della scala di grigi</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Medio:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Massimo:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Includes measurements taken near black (luminance below 5 cd/m2).&lt;/html&gt;</source>
        <translation>&lt;html&gt;Include le misurazioni eseguite vicino al nero (luminanza inferiore a 5 cd/m2).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Include Dark Values</source>
        <translation>Includi valori scuri</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the average Delta-E value as a vertical line on the graph.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Mostra il valore medio di Delta E come linea verticale nel grafico.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Average</source>
        <translation>Mostra media</translation>
    </message>
    <message>
        <source>DICOM Conformance</source>
        <translation>Conformità DICOM</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>JND per DDL</source>
        <translation>JND per DDL</translation>
    </message>
    <message>
        <source>Contrast Response</source>
        <translation>Risposta di contrasto</translation>
    </message>
    <message>
        <source>&lt;html&gt;Average JND per DDL (Just Noticable Difference per Digital Driving Level)&lt;/html&gt;</source>
        <translation>&lt;html&gt;JND per DDL medio (Just Noticeable Difference, differenza appena percettibile, per Digital Driving Level)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Standard Deviation of the JND per DDL points&lt;/html&gt;</source>
        <translation>&lt;html&gt;Deviazione standard dei punti JND per DDL&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Std Dev:</source>
        <translation>Dev. std.:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the average JND per DDL value as a horizontal line.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Mostra il valore medio di JND per DDL come linea orizzontale.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the linear best fit line for the calculated JND per DDL values.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Mostra la retta di regressione lineare dei valori JND per DDL calcolati.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Linear Fit</source>
        <translation>Mostra regressione lineare</translation>
    </message>
    <message>
        <source>&lt;html&gt;Percentage error and JND Index location of the highest deviation from the Barten Model.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Errore percentuale e posizione sull&apos;indice JND dello scostamento massimo dal modello di Barten.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Max Error:</source>
        <translation>Errore max:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model calculated from the minimum and maximum luminance.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Mostra il modello di Barten calcolato dalla luminanza minima e massima.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Barten Model</source>
        <translation>Mostra modello di Barten</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model 10% limits used for primary class displays.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Mostra i limiti del 10% del modello di Barten usati per gli schermi di classe primaria.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show 10% Limits</source>
        <translation>Mostra limiti 10%</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model 20% limits used for secondary class displays&lt;/html&gt;</source>
        <translation>&lt;html&gt;Mostra i limiti del 20% del modello di Barten usati per gli schermi di classe secondaria&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show 20% Limits</source>
        <translation>Mostra limiti 20%</translation>
    </message>
</context>
<context>
    <name>LW_Preferences_Dialog</name>
    <message>
        <source>52 (Highest Quality)</source>
        <translation>52 (qualità massima)</translation>
    </message>
    <message>
        <source>32 (Default)</source>
        <translation>32 (predefinito)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>2 Days</source>
        <translation>2 giorni</translation>
    </message>
    <message>
        <source>3 Days</source>
        <translation>3 giorni</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>1 settimana</translation>
    </message>
    <message>
        <source>2 Weeks</source>
        <translation>2 settimane</translation>
    </message>
    <message>
        <source>4 Weeks</source>
        <translation>4 settimane</translation>
    </message>
    <message>
        <source>3 Months</source>
        <translation>3 mesi</translation>
    </message>
    <message>
        <source>6 Months</source>
        <translation>6 mesi</translation>
    </message>
    <message>
        <source>Auto (System Language)</source>
        <translation>Automatica (lingua del sistema)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Select location to store ICC Profile</source>
        <translation>Selezionare la posizione in cui salvare il profilo ICC</translation>
    </message>
</context>
<context>
    <name>LW_Preferences_DialogClass</name>
    <message>
        <source>Lumenvale II Preferences</source>
        <translation>Preferenze di Lumenvale II</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valori predefiniti</translation>
    </message>
    <message>
        <source>Calibration Sensor</source>
        <translation>Sensore di calibrazione</translation>
    </message>
    <message>
        <source>Sensor type:</source>
        <translation>Tipo di sensore:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Searches for a supported Calibration Sensor.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Cerca un sensore di calibrazione supportato.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto-Detect</source>
        <translation>Rileva automaticamente</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation>Porta COM:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Serial #:</source>
        <translation>N. di serie:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; If the Calibration Sensor was connected &lt;u&gt;after&lt;/u&gt; launching this application, it may be necessary to restart this application in order to detect the sensor.</source>
        <translation>&lt;b&gt;Nota:&lt;/b&gt; se il sensore di calibrazione è stato collegato &lt;u&gt;dopo&lt;/u&gt; l&apos;avvio di questa applicazione, per rilevarlo potrebbe essere necessario riavviare l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Average low luminance measurements</source>
        <translation>Media delle misurazioni a bassa luminanza</translation>
    </message>
    <message>
        <source>Improves the accuracy of low luminance measurments by taking several measurements and averaging them. Selecting this option will increase the monitor calibration time.</source>
        <translation>Migliora la precisione delle misurazioni a bassa luminanza eseguendo più misurazioni e calcolandone la media. Questa opzione aumenta la durata della calibrazione del monitor.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Calibration and Profile steps:</source>
        <translation>Passi di calibrazione e profilo:</translation>
    </message>
    <message>
        <source>Sets the number of steps used to measure the monitor grayscale during calibration and generation of the ICC profile. A larger number will generally result in a more accurate calibration, but will increase the calibration time. At least 16 steps are recommended and 32 is sufficient for most applications.</source>
        <translation>Imposta il numero di passi usati per misurare la scala di grigi del monitor durante la calibrazione e la generazione del profilo ICC. Un numero maggiore produce in genere una calibrazione più precisa, ma aumenta la durata della calibrazione. Si consigliano almeno 16 passi; 32 sono sufficienti per la maggior parte delle applicazioni.</translation>
    </message>
    <message>
        <source>Recalibration Reminder Period:</source>
        <translation>Promemoria di ricalibrazione:</translation>
    </message>
    <message>
        <source>Sets the duration after calibration until a reminder to re-calibrate the monitor will be displayed when the application is launched.</source>
        <translation>Imposta il tempo dopo la calibrazione trascorso il quale, all&apos;avvio dell&apos;applicazione, viene mostrato un promemoria per ricalibrare il monitor.</translation>
    </message>
    <message>
        <source>Calibration Priority:</source>
        <translation>Priorità di calibrazione:</translation>
    </message>
    <message>
        <source>Maximize Contrast Ratio</source>
        <translation>Massimizza rapporto di contrasto</translation>
    </message>
    <message>
        <source>Minimizes the calibrated Black Level of the monitor (and hence maximizes the Contrast Ratio) at the expense of color tracking near absolute black. The color temperature of absolute black of most displays is close to D65.</source>
        <translation>Riduce al minimo il livello del nero calibrato del monitor (massimizzando quindi il rapporto di contrasto) a scapito del tracking del colore vicino al nero assoluto. La temperatura di colore del nero assoluto della maggior parte degli schermi è vicina a D65.</translation>
    </message>
    <message>
        <source>Best grayscale color tracking</source>
        <translation>Miglior tracking del colore della scala di grigi</translation>
    </message>
    <message>
        <source>Improves the color tracking (grayscale) of the monitor near absolute black at the expense of a slightly increased Black Level (and hence reduced Contrast Ratio). This option may provide better results if the display is used in very dark environments and if the target white point not close to D65. This option will &lt;u&gt;not&lt;/u&gt; be used if a calibration Target with a Contrast Ratio of other than &lt;i&gt;Default&lt;/i&gt; is selected.</source>
        <translation>Migliora il tracking del colore (scala di grigi) del monitor vicino al nero assoluto a scapito di un livello del nero leggermente più alto (e quindi di un rapporto di contrasto ridotto). Questa opzione può dare risultati migliori se lo schermo è usato in ambienti molto bui e se il punto di bianco del target non è vicino a D65. Questa opzione &lt;u&gt;non&lt;/u&gt; viene usata se si seleziona un target con un rapporto di contrasto diverso da &lt;i&gt;Predefinito&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>Extended luminance stabilization time</source>
        <translation>Tempo di stabilizzazione della luminanza prolungato</translation>
    </message>
    <message>
        <source>Increases the waiting time for the display to stabilize while the luminance is being adjusted. This option can be used if necessary to increase the accuracy of the luminance adjustment when a Target with a Specific Level of Intensity is used. It may &lt;u&gt;significantly&lt;/u&gt; increase the calibration time, and is normally only useful when a very low Intensity value is used.</source>
        <translation>Aumenta il tempo di attesa per la stabilizzazione dello schermo durante la regolazione della luminanza. Se necessario, questa opzione può aumentare la precisione della regolazione della luminanza quando si usa un target con un livello di intensità specifico. Può aumentare &lt;u&gt;notevolmente&lt;/u&gt; la durata della calibrazione ed è in genere utile solo con valori di intensità molto bassi.</translation>
    </message>
    <message>
        <source>Set video card LUTs to linear using:</source>
        <translation>Imposta le LUT della scheda video come lineari con:</translation>
    </message>
    <message>
        <source>XRandR protocol</source>
        <translation>Protocollo XRandR</translation>
    </message>
    <message>
        <source>XF86VIDMODE protocol</source>
        <translation>Protocollo XF86VIDMODE</translation>
    </message>
    <message>
        <source>Use Test LUT in the Display Configuration dialog to test which protocol is supported on this system.</source>
        <translation>Usare Prova LUT nella finestra Configurazione schermi per verificare quale protocollo è supportato da questo sistema.</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Profilo ICC</translation>
    </message>
    <message>
        <source>Generate ICC Profile after calibration</source>
        <translation>Genera il profilo ICC dopo la calibrazione</translation>
    </message>
    <message>
        <source>If the applications you use do not take advantage of an ICC display profile, you can deselect this option to skip the generation of the profile when the display is calibrated.</source>
        <translation>Se le applicazioni usate non sfruttano un profilo ICC dello schermo, è possibile deselezionare questa opzione per non generare il profilo durante la calibrazione.</translation>
    </message>
    <message>
        <source>Set as Windows Color Management System Monitor Profile</source>
        <translation>Imposta come profilo del monitor nel sistema di gestione del colore di Windows</translation>
    </message>
    <message>
        <source>Automatically selects and associates the generated ICC monitor profile with the Color Management System (CMS).</source>
        <translation>Seleziona automaticamente il profilo ICC del monitor generato e lo associa al sistema di gestione del colore (CMS).</translation>
    </message>
    <message>
        <source>ICC Profile file name:</source>
        <translation>Nome file del profilo ICC:</translation>
    </message>
    <message>
        <source>Set automatically</source>
        <translation>Imposta automaticamente</translation>
    </message>
    <message>
        <source>Prompt for file name and description</source>
        <translation>Chiedi nome file e descrizione</translation>
    </message>
    <message>
        <source>Storage Location:</source>
        <translation>Posizione di salvataggio:</translation>
    </message>
    <message>
        <source>Per user of this computer</source>
        <translation>Per utente di questo computer</translation>
    </message>
    <message>
        <source>Shared by all users of this computer</source>
        <translation>Condivisa da tutti gli utenti di questo computer</translation>
    </message>
    <message>
        <source>Save To Location:</source>
        <translation>Salva nella posizione:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleziona...</translation>
    </message>
    <message>
        <source>Source of primary color chromaticities for ICC Profile:</source>
        <translation>Origine delle cromaticità dei primari per il profilo ICC:</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatica (consigliata)</translation>
    </message>
    <message>
        <source>Automatically selects the optimal setting based on the display monitor type and Target Color Gamut.</source>
        <translation>Seleziona automaticamente l&apos;impostazione ottimale in base al tipo di monitor e al gamut del target.</translation>
    </message>
    <message>
        <source>Calibration sensor measurements</source>
        <translation>Misurazioni del sensore di calibrazione</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Uses the measurements taken by the color sensor to encode the color gamut information in the ICC profile generated. This setting is suitable for all sensors on &lt;span style=&quot; text-decoration: underline;&quot;&gt;standard gamut&lt;/span&gt; displays when using a Native Color Gamut Target. Some sensors are inaccurate when measuring wide color gamut displays and this may cause color shifts when viewing images in color managed applications.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Usa le misurazioni eseguite dal sensore colore per codificare le informazioni sul gamut nel profilo ICC generato. Questa impostazione è adatta a tutti i sensori sugli schermi a &lt;span style=&quot; text-decoration: underline;&quot;&gt;gamut standard&lt;/span&gt; quando si usa un target con gamut nativo. Alcuni sensori sono imprecisi nella misurazione degli schermi ad ampio gamut e ciò può causare dominanti di colore nella visualizzazione delle immagini nelle applicazioni con gestione del colore.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Factory measurements</source>
        <translation>Misurazioni di fabbrica</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Uses factory measurements and internal calculations to encode the color gamut information in the generated ICC profile. These measurements may be more accurate than those of some color sensors when measuring &lt;span style=&quot; text-decoration: underline;&quot;&gt;wide color gamut&lt;/span&gt; displays. This should be used when non-Native Color Gamut Targets are used.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Usa le misurazioni di fabbrica e calcoli interni per codificare le informazioni sul gamut nel profilo ICC generato. Queste misurazioni possono essere più precise di quelle di alcuni sensori colore nella misurazione degli schermi ad &lt;span style=&quot; text-decoration: underline;&quot;&gt;ampio gamut&lt;/span&gt;. Da usare con target con gamut non nativo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <source>Luminance Units:</source>
        <translation>Unità di luminanza:</translation>
    </message>
    <message>
        <source>Candelas</source>
        <translation>Candele</translation>
    </message>
    <message>
        <source>Foot Lamberts</source>
        <translation>Foot-lambert</translation>
    </message>
    <message>
        <source>&lt;html&gt;Automatically loads the most recent Monitor Caibration Settings when a different Target is selected (if available).&lt;/html&gt;</source>
        <translation>&lt;html&gt;Carica automaticamente le impostazioni di calibrazione del monitor più recenti quando si seleziona un altro target (se disponibili).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatically load settings on Target change</source>
        <translation>Carica automaticamente le impostazioni al cambio di target</translation>
    </message>
    <message>
        <source>Automatically loads the most recent Monitor Caibration Settings when a different Target is selected (if a calibration for that Target has been performed previously).</source>
        <translation>Carica automaticamente le impostazioni di calibrazione del monitor più recenti quando si seleziona un altro target (se per quel target è già stata eseguita una calibrazione).</translation>
    </message>
    <message>
        <source>Confirm display calibration status each time a user logs in</source>
        <translation>Verifica lo stato di calibrazione dello schermo a ogni accesso utente</translation>
    </message>
    <message>
        <source>Queries the display monitor each time a user logs in to see if any of the settings have changed since the last calibration, and also makes sure the display&apos;s ICC Profile is correctly installed. If the settings have been changed, a warning message will be displayed.</source>
        <translation>A ogni accesso di un utente interroga il monitor per verificare se le impostazioni sono cambiate dall&apos;ultima calibrazione e controlla che il profilo ICC dello schermo sia installato correttamente. Se le impostazioni sono cambiate, viene mostrato un avviso.</translation>
    </message>
    <message>
        <source>Confirm display calibration status each time application is launched</source>
        <translation>Verifica lo stato di calibrazione dello schermo a ogni avvio dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Queries the display monitor each time the application is launched to see if any of the settings have changed since the last calibration. If the settings have been changed, a warning message will be displayed, and the last calibration settings can be reset. Checking the monitor settings will take several seconds each time the application is launched.</source>
        <translation>A ogni avvio dell&apos;applicazione interroga il monitor per verificare se le impostazioni sono cambiate dall&apos;ultima calibrazione. Se le impostazioni sono cambiate, viene mostrato un avviso ed è possibile ripristinare le impostazioni dell&apos;ultima calibrazione. Il controllo delle impostazioni del monitor richiede alcuni secondi a ogni avvio dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Delay loading of Lumenvale II Gamma Loader on Windows startup</source>
        <translation>Ritarda il caricamento di Lumenvale II Gamma Loader all&apos;avvio di Windows</translation>
    </message>
    <message>
        <source>Delays the loading of the Lumenvale II Gamma Loader when Windows starts by 60 seconds in order to allow other applications and utilities to initialize first. Select this option if you are experiencing monitor detection issues only when the Lumenvale II Gamma Loader runs as Windows starts.</source>
        <translation>Ritarda di 60 secondi il caricamento di Lumenvale II Gamma Loader all&apos;avvio di Windows, per consentire ad altre applicazioni e utilità di inizializzarsi prima. Selezionare questa opzione se si verificano problemi di rilevamento del monitor solo quando Lumenvale II Gamma Loader viene eseguito all&apos;avvio di Windows.</translation>
    </message>
    <message>
        <source>Automatically check for software updates</source>
        <translation>Cerca automaticamente aggiornamenti del software</translation>
    </message>
    <message>
        <source>Automatically checks online every two weeks for software updates. Internet connection required.</source>
        <translation>Cerca automaticamente online aggiornamenti del software ogni due settimane. È necessaria una connessione a Internet.</translation>
    </message>
    <message>
        <source>User Interface Language:</source>
        <translation>Lingua dell&apos;interfaccia:</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Lock OSD (On Screen Display) controls when calibrated:</source>
        <translation>Blocca i controlli OSD (On Screen Display) dopo la calibrazione:</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>Non bloccare</translation>
    </message>
    <message>
        <source>Lock all except Brightness and Contrast</source>
        <translation>Blocca tutto tranne luminosità e contrasto</translation>
    </message>
    <message>
        <source>Lock all</source>
        <translation>Blocca tutto</translation>
    </message>
    <message>
        <source>Selects if the display monitor&apos;s On Screen Display control buttons are locked when calibrated. Locking the controls can be useful to prevent accidental or unauthorized adjustment of the monitor once it is calibrated.</source>
        <translation>Stabilisce se i pulsanti di controllo dell&apos;OSD (On Screen Display) del monitor vengono bloccati dopo la calibrazione. Il blocco dei controlli può servire a evitare regolazioni accidentali o non autorizzate del monitor calibrato.</translation>
    </message>
    <message>
        <source>Use Auto Luminance (if supported)</source>
        <translation>Usa Luminanza automatica (se supportata)</translation>
    </message>
    <message>
        <source>Enables the Auto Luminance feature on the display to increase the Intensity (brightness) stability by constantly compensating for luminance drift. This feature is only available on the Vindelaro, Vindelarix, Vindelomen, Vindelomix, and Vindeltrask models. This will &lt;u&gt;not&lt;/u&gt; be used for Targets with Maximum Possible Intensity selected, or if the Target Intensity level is near to or above the maximum possible Intensity of the display.</source>
        <translation>Attiva la funzione Luminanza automatica dello schermo, che aumenta la stabilità dell&apos;intensità (luminosità) compensando costantemente la deriva della luminanza. Questa funzione è disponibile solo sui modelli Vindelaro, Vindelarix, Vindelomen, Vindelomix e Vindeltrask. &lt;u&gt;Non&lt;/u&gt; viene usata per i target con intensità massima possibile selezionata, né se il livello di intensità del target è vicino o superiore all&apos;intensità massima possibile dello schermo.</translation>
    </message>
</context>
<context>
    <name>LW_Profile_Name_Description_DialogClass</name>
    <message>
        <source>ICC Color Profile Name and Description</source>
        <translation>Nome e descrizione del profilo colore ICC</translation>
    </message>
    <message>
        <source>Profile File Name:</source>
        <translation>Nome file del profilo:</translation>
    </message>
    <message>
        <source>Set Description to File Name</source>
        <translation>Usa il nome file come descrizione</translation>
    </message>
    <message>
        <source>Profile Description:</source>
        <translation>Descrizione del profilo:</translation>
    </message>
</context>
<context>
    <name>LW_colorimeter_dialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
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
        <translation>Colorimetro Lumenvale</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Singola</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continua</translation>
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
        <translation>Temperatura di colore</translation>
    </message>
    <message>
        <source>- K</source>
        <translation>- K</translation>
    </message>
    <message>
        <source>Sample Color</source>
        <translation>Colore campione</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rosso:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Verde:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Blu:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Selettore colore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Area di misurazione</translation>
    </message>
</context>
<context>
    <name>LW_dicom_graph</name>
    <message>
        <source>Digital Driving Level</source>
        <translation>Livello di pilotaggio digitale</translation>
    </message>
    <message>
        <source>JND per DDL</source>
        <translation>JND per DDL</translation>
    </message>
    <message>
        <source>JND Index</source>
        <translation>Indice JND</translation>
    </message>
    <message>
        <source>dL/L for a JND</source>
        <translation>dL/L per JND</translation>
    </message>
</context>
<context>
    <name>LW_edit_target_dialog</name>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>%1:1</source>
        <translation>%1:1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Black Level: </source>
        <translation>Livello del nero: </translation>
    </message>
</context>
<context>
    <name>LW_edit_target_dialogClass</name>
    <message>
        <source>Edit Calibration Target</source>
        <translation>Modifica target di calibrazione</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Punto di bianco</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifica...</translation>
    </message>
    <message>
        <source>Color Temp:</source>
        <translation>Temp. colore:</translation>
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
        <translation>Intensità</translation>
    </message>
    <message>
        <source>&lt;html&gt;Calibrates the display Intensity to the maximum possible value.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Calibra l&apos;intensità dello schermo al valore massimo possibile.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum Possible</source>
        <translation>Massima possibile</translation>
    </message>
    <message>
        <source>&lt;html&gt;Calibrates the display Intensity to a specific value.&lt;br&gt;&lt;br&gt;If this Intensity can not be achieved then the display will be calibrated to the closest possible Intensity.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Calibra l&apos;intensità dello schermo a un valore specifico.&lt;br&gt;&lt;br&gt;Se questa intensità non può essere raggiunta, lo schermo viene calibrato all&apos;intensità più vicina possibile.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Specific Level</source>
        <translation>Livello specifico</translation>
    </message>
    <message>
        <source>cd/m²</source>
        <translation>cd/m²</translation>
    </message>
    <message>
        <source>Contrast Ratio (Black Level)</source>
        <translation>Rapporto di contrasto (livello del nero)</translation>
    </message>
    <message>
        <source>&lt;html&gt;Sets the display&apos;s target Contrast Ratio (ratio of white to black luminance).&lt;br&gt;&lt;br&gt;&quot;Monitor Default&quot; will achieve the highest possible contrast ratio.&lt;br&gt;&lt;br&gt;The maximum contrast ratio is limited by the monitor characteristics.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Imposta il rapporto di contrasto del target dello schermo (rapporto tra luminanza del bianco e del nero).&lt;br&gt;&lt;br&gt;«Predefinito» ottiene il rapporto di contrasto più alto possibile.&lt;br&gt;&lt;br&gt;Il rapporto di contrasto massimo è limitato dalle caratteristiche del monitor.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>&lt;html&gt;Doesn&apos;t apply any corrections to the monitor&apos;s Native response curves.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Non applica alcuna correzione alle curve di risposta native del monitor.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Monitor Native Gamma</source>
        <translation>Gamma nativa del monitor</translation>
    </message>
    <message>
        <source>Gamma Curve Value</source>
        <translation>Valore della curva gamma</translation>
    </message>
    <message>
        <source>&lt;html&gt;Digital Imaging and Communications in Medicine response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Curva di risposta DICOM (Digital Imaging and Communications in Medicine).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>DICOM Curve</source>
        <translation>Curva DICOM</translation>
    </message>
    <message>
        <source>&lt;html&gt;Applies a Scale Factor to the Black Level and Intensity measurements used to calculate the DICOM response curve.&lt;br&gt;&lt;br&gt;This option can be used if the display is not going to be re-calibrated for several months.&lt;br&gt;&lt;br&gt;See the User&apos;s Guide for more information.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Applica un fattore di scala alle misurazioni del livello del nero e dell&apos;intensità usate per calcolare la curva di risposta DICOM.&lt;br&gt;&lt;br&gt;Questa opzione può essere usata se lo schermo non verrà ricalibrato per diversi mesi.&lt;br&gt;&lt;br&gt;Per ulteriori informazioni consultare la guida per l&apos;utente.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use Scale Factor</source>
        <translation>Usa fattore di scala</translation>
    </message>
    <message>
        <source>&lt;html&gt;Rec. ITU-R BT.1886 response curve for flat panel displays used in HDTV studio production.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Curva di risposta Rec. ITU-R BT.1886 per schermi piatti usati nella produzione televisiva HD in studio.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>BT.1886</source>
        <translation>BT.1886</translation>
    </message>
    <message>
        <source>Custom Curve</source>
        <translation>Curva personalizzata</translation>
    </message>
    <message>
        <source>&lt;html&gt;Opens the Edit dialog for configuring a custom shaped Target Curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Apre la finestra di modifica per configurare una curva del target di forma personalizzata.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Gamut</translation>
    </message>
    <message>
        <source>6 Axis Color Trim</source>
        <translation>Regolazione colore a 6 assi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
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
        <translation>Impostazioni monitor</translation>
    </message>
    <message>
        <source>Power LED Indicator</source>
        <translation>Indicatore LED di accensione</translation>
    </message>
    <message>
        <source>&lt;html&gt;Sets the color of the Power LED indicator.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Imposta il colore dell&apos;indicatore LED di accensione.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>LED Color:</source>
        <translation>Colore LED:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>LED Brightness:</source>
        <translation>Luminosità LED:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>&lt;html&gt;Adjusts the brightness of the Power LED Indicator.&lt;br&gt;&lt;br&gt;Reduce the brightness as necessary in dim lighting environments if the LED is distracting.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Regola la luminosità dell&apos;indicatore LED di accensione.&lt;br&gt;&lt;br&gt;Ridurre la luminosità se necessario in ambienti poco illuminati, se il LED disturba.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>&lt;html&gt;Adjusts the level of screen uniformity correction applied.&lt;br&gt;&lt;br&gt;Higher settings will improve the screen uniformity at the expense of screen brightness.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Regola il livello della correzione dell&apos;uniformità dello schermo.&lt;br&gt;&lt;br&gt;Valori più alti migliorano l&apos;uniformità dello schermo a scapito della luminosità.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Veltrona (Screen Uniformity Correction)</source>
        <translation>Veltrona (correzione dell&apos;uniformità dello schermo)</translation>
    </message>
    <message>
        <source>&lt;html&gt;Turns the Veltrona screen uniformity correction on or off.&lt;br&gt;&lt;br&gt;Turning it on will improve the screen uniformity at the expense of some screen brightness.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Attiva o disattiva la correzione dell&apos;uniformità dello schermo Veltrona.&lt;br&gt;&lt;br&gt;Se attivata, migliora l&apos;uniformità dello schermo a scapito di parte della luminosità.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use Veltrona</source>
        <translation>Usa Veltrona</translation>
    </message>
    <message>
        <source>Correction Level:</source>
        <translation>Livello di correzione:</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>White Screen Background</source>
        <translation>Sfondo bianco dello schermo</translation>
    </message>
</context>
<context>
    <name>LW_test_pattern_dialogClass</name>
    <message>
        <source>Test Pattern</source>
        <translation>Immagine di prova</translation>
    </message>
    <message>
        <source>Previous Test Pattern</source>
        <translation>Immagine di prova precedente</translation>
    </message>
    <message>
        <source>[</source>
        <translation>[</translation>
    </message>
    <message>
        <source>Next Test Pattern</source>
        <translation>Immagine di prova successiva</translation>
    </message>
    <message>
        <source>]</source>
        <translation>]</translation>
    </message>
    <message>
        <source>Close Test Pattern</source>
        <translation>Chiudi immagine di prova</translation>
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
        <translation>Immagine TG18-QC</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>25% Gray</source>
        <translation>Grigio 25%</translation>
    </message>
    <message>
        <source>50% Gray</source>
        <translation>Grigio 50%</translation>
    </message>
    <message>
        <source>75% Gray</source>
        <translation>Grigio 75%</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Color and Grayscale wedges</source>
        <translation>Scale di colori e di grigi</translation>
    </message>
    <message>
        <source>Greyscale wedge</source>
        <translation>Scala di grigi</translation>
    </message>
    <message>
        <source>Double 100% Grayscale wedges</source>
        <translation>Doppia scala di grigi 100%</translation>
    </message>
    <message>
        <source>Double 25% Grayscale wedges</source>
        <translation>Doppia scala di grigi 25%</translation>
    </message>
    <message>
        <source>Black Quality Control</source>
        <translation>Controllo qualità del nero</translation>
    </message>
    <message>
        <source>White Quality Control</source>
        <translation>Controllo qualità del bianco</translation>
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
        <translation>Immagine n. %1: %2</translation>
    </message>
</context>
<context>
    <name>MasterControl</name>
    <message>
        <source>&lt;br&gt;Detected </source>
        <comment>splashscreen message when monitor detected</comment>
        <translation>&lt;br&gt;Rilevato: </translation>
    </message>
    <message>
        <source>&lt;br&gt;Detecting displays...</source>
        <comment>splashscreen message when looking for display</comment>
        <translation>&lt;br&gt;Rilevamento degli schermi...</translation>
    </message>
    <message>
        <source>&lt;br&gt;Detecting calibration sensor...</source>
        <comment>splashscreen message when looking for sensor</comment>
        <translation>&lt;br&gt;Rilevamento del sensore di calibrazione...</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;No calibration sensor detected</source>
        <comment>splashscreen message when no sensor detected</comment>
        <translation>&lt;br&gt;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;Nessun sensore di calibrazione rilevato</translation>
    </message>
    <message>
        <source>&lt;br&gt;Detected </source>
        <comment>splashscreen message when sensor detected</comment>
        <translation>&lt;br&gt;Rilevato: </translation>
    </message>
</context>
<context>
    <name>MyCustomMessageBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message numerus="yes">
        <source>Closes in %n second(s)</source>
        <comment>time in second(s)</comment>
        <translation>
            <numerusform>Si chiude tra %n secondo</numerusform>
            <numerusform>Si chiude tra %n secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Plotter</name>
    <message>
        <source>&lt;html&gt;Zooms in.&lt;br&gt;Click and drag in the graph to select the region to zoom in on.&lt;br&gt;Use the keyboard arrow keys to pan around.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Aumenta lo zoom.&lt;br&gt;Fare clic e trascinare nel grafico per selezionare l&apos;area da ingrandire.&lt;br&gt;Usare i tasti freccia per spostarsi.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Zooms out.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Riduce lo zoom.&lt;/html&gt;</translation>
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
        <translation>File di target (*.tgt)</translation>
    </message>
    <message>
        <source>.tgt</source>
        <comment>STR_RES_ID_TARGET_FILE_EXTENSION</comment>
        <translation>.tgt</translation>
    </message>
    <message>
        <source>Open Target File</source>
        <comment>STR_RES_ID_OPEN_TARGET_FILE_DIALOG_TITLE</comment>
        <translation>Apri file di target</translation>
    </message>
    <message>
        <source>Save Target File</source>
        <comment>STR_RES_ID_SAVE_TARGET_FILE_DIALOG_TITLE</comment>
        <translation>Salva file di target</translation>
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
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>.icc</source>
        <comment>STR_RES_ID_ICC_FILE_EXTENSION</comment>
        <translation>.icc</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>STR_RES_ID_UNKNOWN_DISPLAY_NAME</comment>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Unknown Display</source>
        <comment>STR_RES_ID_UNKNOWN_DISPLAY_NAME_AND_DISPLAY</comment>
        <translation>Schermo sconosciuto</translation>
    </message>
    <message>
        <source>Unknown Error #%1</source>
        <comment>STR_RES_ID_ERROR_UNKNOWN_ERROR</comment>
        <translation>Errore sconosciuto n. %1</translation>
    </message>
    <message>
        <source>Error: Unable to open file.</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_OPEN_FILE</comment>
        <translation>Errore: impossibile aprire il file.</translation>
    </message>
    <message>
        <source>Error: The file appears to be an invalid format.</source>
        <comment>STR_RES_ID_ERROR_INVALID_FILE_DATA</comment>
        <translation>Errore: il formato del file non sembra valido.</translation>
    </message>
    <message>
        <source>Error: The file appears to be an invalid version.</source>
        <comment>STR_RES_ID_ERROR_INVALID_FILE_VERSION</comment>
        <translation>Errore: la versione del file non sembra valida.</translation>
    </message>
    <message>
        <source>Error: Unable to save file.</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_SAVE_FILE</comment>
        <translation>Errore: impossibile salvare il file.</translation>
    </message>
    <message>
        <source>No calibration sensor was detected. Please check that the device is properly connected and close any other application that may be currently using the device.&lt;br&gt;&lt;br&gt;Click the Auto-Detect button in the Preferences dialog to try and detect the device again.&lt;br&gt;&lt;br&gt;If the device is still not detected, try closing and restarting this application.</source>
        <comment>STR_RES_ID_ERROR_NO_SENSOR</comment>
        <translation>Non è stato rilevato alcun sensore di calibrazione. Verificare che il dispositivo sia collegato correttamente e chiudere qualsiasi altra applicazione che potrebbe usarlo.&lt;br&gt;&lt;br&gt;Fare clic sul pulsante Rileva automaticamente nella finestra Preferenze per tentare di nuovo il rilevamento del dispositivo.&lt;br&gt;&lt;br&gt;Se il dispositivo non viene ancora rilevato, provare a chiudere e riavviare questa applicazione.</translation>
    </message>
    <message>
        <source>No calibration sensor was detected. Please check that the device is properly connected and close any other application that may be currently using the device.&lt;br&gt;&lt;br&gt;Also try reconnecting the USB cable. If the sensor is still not detected try closing and restarting this application.&lt;br&gt;&lt;br&gt;Do you want to try and re-detect the calibration sensor?</source>
        <comment>STR_RES_ID_ERROR_NO_SENSOR_RETRY_DETECT</comment>
        <translation>Non è stato rilevato alcun sensore di calibrazione. Verificare che il dispositivo sia collegato correttamente e chiudere qualsiasi altra applicazione che potrebbe usarlo.&lt;br&gt;&lt;br&gt;Provare anche a ricollegare il cavo USB. Se il sensore non viene ancora rilevato, provare a chiudere e riavviare questa applicazione.&lt;br&gt;&lt;br&gt;Tentare di nuovo il rilevamento del sensore di calibrazione?</translation>
    </message>
    <message>
        <source>Error: No supported monitor</source>
        <comment>STR_RES_ID_ERROR_NO_MONITOR</comment>
        <translation>Errore: nessun monitor supportato</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the calibration sensor.  Please make sure the device is properly connected and try again. It may be necessary to restart this application if the sensor was disconnected.</source>
        <comment>STR_RES_ID_ERROR_CANT_COMMUNICATE_WITH_SENSOR</comment>
        <translation>Si è verificato un errore durante la comunicazione con il sensore di calibrazione. Verificare che il dispositivo sia collegato correttamente e riprovare. Se il sensore è stato scollegato, potrebbe essere necessario riavviare questa applicazione.</translation>
    </message>
    <message>
        <source>Error: The color measured appears to be invalid. Please make sure the calibration sensor is properly located on the screen and try again.</source>
        <comment>STR_RES_ID_ERROR_INVALID_COLOR_MEASUREMENT</comment>
        <translation>Errore: il colore misurato non sembra valido. Verificare che il sensore di calibrazione sia posizionato correttamente sullo schermo e riprovare.</translation>
    </message>
    <message>
        <source>The operation has been canceled.</source>
        <comment>STR_RES_ID_ERROR_OPERATION_CANCELED_BY_USER</comment>
        <translation>L&apos;operazione è stata annullata.</translation>
    </message>
    <message>
        <source>Error: An error occurred while zero calibrating the calibration sensor. Make sure no light is reaching the sensor and try again.</source>
        <comment>STR_RES_ID_ERROR_ERROR_ZERO_CALIBRATING_SENSOR</comment>
        <translation>Errore: si è verificato un errore durante la calibrazione dello zero del sensore di calibrazione. Assicurarsi che nessuna luce raggiunga il sensore e riprovare.</translation>
    </message>
    <message>
        <source>Error: An error occurred while adjusting the white point.</source>
        <comment>STR_RES_ID_ERROR_WHITE_POINT_ADJUSTMENT_FAILED</comment>
        <translation>Errore: si è verificato un errore durante la regolazione del punto di bianco.</translation>
    </message>
    <message>
        <source>Error: An error occurred while adjusting the display intensity.</source>
        <comment>STR_RES_ID_ERROR_LUMINANCE_ADJUSTMENT_FAILED</comment>
        <translation>Errore: si è verificato un errore durante la regolazione dell&apos;intensità dello schermo.</translation>
    </message>
    <message>
        <source>Error: Unable to save the ICC profile.</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_CREATE_ICC_PROFILE</comment>
        <translation>Errore: impossibile salvare il profilo ICC.</translation>
    </message>
    <message>
        <source>Error: Unable to calculate the display correction LUT.</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_CREATE_CORRECTION_CURVES (should never see)</comment>
        <translation>Errore: impossibile calcolare la LUT di correzione dello schermo.</translation>
    </message>
    <message>
        <source>Error: An error occurred while creating the display profile.
</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_SAVE_ICC_PROFILE</comment>
        <translation>Errore: si è verificato un errore durante la creazione del profilo dello schermo.
</translation>
    </message>
    <message>
        <source>Error: Unable to associate ICC profile with display.
</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_SET_SYSTEM_PROFILE</comment>
        <translation>Errore: impossibile associare il profilo ICC allo schermo.
</translation>
    </message>
    <message>
        <source>Error %1: An error occurred while communicating with the display monitor.&lt;br&gt;&lt;br&gt;Please retry the last operation.&lt;br&gt;&lt;br&gt;If this problem continues, please check the README file included with the software and Kyv website for any specific compatibility issues with your hardware configuration.</source>
        <comment>STR_RES_ID_ERROR_COMMUNICATING_WITH_MONITOR</comment>
        <translation>Errore %1: si è verificato un errore durante la comunicazione con il monitor.&lt;br&gt;&lt;br&gt;Ripetere l&apos;ultima operazione.&lt;br&gt;&lt;br&gt;Se il problema persiste, consultare il file README fornito con il software e il sito web di Kyv per eventuali problemi di compatibilità specifici della propria configurazione hardware.</translation>
    </message>
    <message>
        <source>An error occurred while restoring the monitor settings.</source>
        <comment>STR_RES_ID_ERROR_RESTORING_SETTINGS</comment>
        <translation>Si è verificato un errore durante il ripristino delle impostazioni del monitor.</translation>
    </message>
    <message>
        <source>One or more displays are currently not calibrated. Click OK to Exit or Cancel to return.</source>
        <comment>STR_RES_ID_ERROR_NOT_ALL_DISPLAYS_CALIBRATED</comment>
        <translation>Uno o più schermi non sono calibrati. Fare clic su OK per uscire o su Annulla per tornare indietro.</translation>
    </message>
    <message>
        <source>Error: File contains more than 256 data points.</source>
        <comment>STR_RES_ID_ERROR_FILE_CONTAINS_TOO_MANY_POINTS</comment>
        <translation>Errore: il file contiene più di 256 punti.</translation>
    </message>
    <message>
        <source>Error: File contains invalid data.</source>
        <comment>STR_RES_ID_ERROR_FILE_CONTAINS_INVALID_DATA</comment>
        <translation>Errore: il file contiene dati non validi.</translation>
    </message>
    <message>
        <source>Error: File does not contain enough data points.</source>
        <comment>STR_RES_ID_ERROR_FILE_DOESNT_CONTAIN_ENOUGH_POINTS</comment>
        <translation>Errore: il file non contiene abbastanza punti.</translation>
    </message>
    <message>
        <source>Error: Data points are not monotonic.</source>
        <comment>STR_RES_ID_ERROR_FILE_DATA_IS_NOT_MONOTONIC</comment>
        <translation>Errore: i punti non sono monotoni.</translation>
    </message>
    <message>
        <source>Warning! The display is not currently in a calibrated state.</source>
        <comment>STR_RES_ID_ERROR_DISPLAY_NOT_CALIBRATED</comment>
        <translation>Attenzione: lo schermo al momento non è calibrato.</translation>
    </message>
    <message>
        <source>The instrument dial is not set to the correct position. Please check the dial position.
</source>
        <comment>STR_RES_ID_ERROR_SENSOR_SET_TO_WRONG_SETTING</comment>
        <translation>La ghiera dello strumento non è nella posizione corretta. Controllare la posizione della ghiera.
</translation>
    </message>
    <message>
        <source>The current user does not have file write permissions to the default ICC Color Profile storage location:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;The ICC Color Profile will not be generated. &lt;br&gt;&lt;br&gt;The default ICC Color Profile storage location can be changed in the Preferences dialog.&lt;br&gt;&lt;br&gt;Do you want to proceed anyway?</source>
        <comment>STR_RES_ICC_PROFILE_PERMISSIONS_WARNING</comment>
        <translation>L&apos;utente attuale non ha i permessi di scrittura nella posizione predefinita dei profili colore ICC:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;Il profilo colore ICC non verrà generato. &lt;br&gt;&lt;br&gt;La posizione predefinita dei profili colore ICC può essere modificata nella finestra Preferenze.&lt;br&gt;&lt;br&gt;Procedere comunque?</translation>
    </message>
    <message>
        <source>The Visual Match patch color has been adjusted but has not yet been measured. Do you want to measure it now so the custom White Point will be updated?</source>
        <comment>STR_RES_ID_CUSTOM_WHITE_POINT_NOT_MEASURED_QUESTION</comment>
        <translation>Il colore della patch di corrispondenza visiva è stato regolato ma non ancora misurato. Misurarlo ora per aggiornare il punto di bianco personalizzato?</translation>
    </message>
    <message>
        <source>The white point coordinates entered are outside the normal range of values and may &lt;u&gt;cause the calibration to fail&lt;/u&gt;. Are you sure you want to use these values?</source>
        <comment>STR_RES_ID_CUSTOM_WHITE_POINT_OUT_OF_RANGE</comment>
        <translation>Le coordinate del punto di bianco immesse sono al di fuori dell&apos;intervallo normale e potrebbero &lt;u&gt;causare il fallimento della calibrazione&lt;/u&gt;. Usare comunque questi valori?</translation>
    </message>
    <message>
        <source>Would you like use the measured intensity of %L1 as the Intensity value for this Target?</source>
        <comment>STR_RES_ID_CUSTOM_WHITE_POINT_USE_MEASURED_LUMINANCE_VALUE</comment>
        <translation>Usare l&apos;intensità misurata di %L1 come valore di intensità per questo target?</translation>
    </message>
    <message>
        <source>Error: Unable to retrieve latest version information. %1.</source>
        <comment>STR_RES_ID_ERROR_CANT_GET_UPDATE_INFORMATION</comment>
        <translation>Errore: impossibile ottenere le informazioni sull&apos;ultima versione. %1.</translation>
    </message>
    <message>
        <source>No newer updates are available. You are using the latest version.</source>
        <comment>STR_RES_ID_UPDATE_INFORMATION_NO_NEWER_VERSION_AVAILABLE</comment>
        <translation>Non sono disponibili aggiornamenti. Si sta usando l&apos;ultima versione.</translation>
    </message>
    <message>
        <source>https://updates.lumenvale.example/lumenvale/updates.txt</source>
        <comment>STR_RES_ID_UPDATES_WEB_SERVER_URL</comment>
        <translation>https://updates.lumenvale.example/lumenvale/updates.txt</translation>
    </message>
    <message>
        <source>&lt;html&gt;A newer version %1 is &lt;a href=&quot;%2&quot;&gt;available for download&lt;/a&gt;. %4See the &lt;a href=&quot;%3&quot;&gt;README file&lt;/a&gt; for more information.&lt;/html&gt;</source>
        <comment>STR_RES_ID_UPDATE_INFORMATION_AVAILABLE</comment>
        <translation>&lt;html&gt;È &lt;a href=&quot;%2&quot;&gt;disponibile per il download&lt;/a&gt; una nuova versione %1. %4Per ulteriori informazioni consultare il &lt;a href=&quot;%3&quot;&gt;file README&lt;/a&gt;.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>This will reset all Preferences to default values. Continue?</source>
        <comment>STR_RES_ID_WILL_RESET_ALL_PREFERENCES_WARNING</comment>
        <translation>Tutte le preferenze verranno ripristinate ai valori predefiniti. Continuare?</translation>
    </message>
    <message>
        <source>White Point Delta E: %L1&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_WHITEPOINT_DELTA_E</comment>
        <translation>Delta E del punto di bianco: %L1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Average Grayscale Delta E: %L1&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_AVERAGE_DELTA_E</comment>
        <translation>Delta E medio della scala di grigi: %L1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Maximum Grayscale Delta E: %L1&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_MAXIMUM_DELTA_E</comment>
        <translation>Delta E massimo della scala di grigi: %L1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Recalibration is not necessary</source>
        <comment>STR_RES_ID_VERIFICATION_RECALIBRATION_NOT_NECESSARY</comment>
        <translation>&lt;br&gt;La ricalibrazione non è necessaria</translation>
    </message>
    <message>
        <source>&lt;br&gt;Recalibration may be necessary&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_RECALIBRATION_RECOMMENDED</comment>
        <translation>&lt;br&gt;La ricalibrazione potrebbe essere necessaria&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Recalibration is highly recommended&lt;/b&gt;&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_RECALIBRATION_IS_NECESSARY</comment>
        <translation>&lt;br&gt;&lt;b&gt;La ricalibrazione è vivamente consigliata&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Error: Verification failed.&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_FAILED_ERROR</comment>
        <translation>Errore: verifica non riuscita.&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Note: Many factors such as sensor positioning, measurement tolerances and repeatability can contribute to the validation result being out of tolerance compared to the current Target.&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_CAUTION_MESSAGE</comment>
        <translation>&lt;br&gt;&lt;br&gt;Nota: molti fattori, come il posizionamento del sensore, le tolleranze di misura e la ripetibilità, possono far sì che il risultato della verifica sia fuori tolleranza rispetto al target attuale.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Maximum DICOM Contrast Response error: %L1% at JND index %2&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_DICOM_MAXIMUM_ERROR</comment>
        <translation>Errore massimo della risposta di contrasto DICOM: %L1% all&apos;indice JND %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>Monitor is about to be reset. The screen will go blank for a few seconds.</source>
        <comment>STR_RES_ID_MONITOR_ABOUT_TO_BE_RESET_WARNING</comment>
        <translation>Il monitor sta per essere ripristinato. Lo schermo resterà nero per alcuni secondi.</translation>
    </message>
    <message>
        <source>Unable to communicate with any supported display monitors. Please verify that your system is supported and confirm that Display Configuration is correct by selecting &lt;i&gt;&lt;b&gt;Display Configuration&lt;/b&gt;&lt;/i&gt; from the &lt;i&gt;&lt;b&gt;Edit&lt;/b&gt;&lt;/i&gt; menu. See the README file and Users Guide for more information.&lt;br&gt;</source>
        <comment>STR_RES_ID_ERROR_CANT_COMMUNICATE_WITH_SUPPORTED_MONITOR_WINDOWS</comment>
        <translation>Impossibile comunicare con un monitor supportato. Verificare che il sistema sia supportato e che la configurazione degli schermi sia corretta selezionando &lt;i&gt;&lt;b&gt;Configurazione schermi&lt;/b&gt;&lt;/i&gt; dal menu &lt;i&gt;&lt;b&gt;Modifica&lt;/b&gt;&lt;/i&gt;. Per ulteriori informazioni consultare il file README e la guida per l&apos;utente.&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The following changes have been made in this version:&lt;br&gt;&lt;br&gt;%1&lt;br&gt;</source>
        <comment>STR_RES_ID_UPDATE_CHANGES_LIST</comment>
        <translation>&lt;br&gt;Modifiche apportate in questa versione:&lt;br&gt;&lt;br&gt;%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>https://updates-backup.lumenvale.example/lumenvale/updates.txt</source>
        <comment>STR_RES_ID_UPDATES_WEB_SERVER_BACKUP_URL</comment>
        <translation>https://updates-backup.lumenvale.example/lumenvale/updates.txt</translation>
    </message>
    <message>
        <source>Error: The file name &lt;b&gt;%1&lt;/b&gt; is reserved. Please enter a different file name.</source>
        <comment>STR_RES_ID_ERROR_RESERVED_FILE_NAME</comment>
        <translation>Errore: il nome file &lt;b&gt;%1&lt;/b&gt; è riservato. Immettere un nome file diverso.</translation>
    </message>
    <message>
        <source>Error: Unable to locate the Calibration Sensor definition files</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_LOCATE_SENSOR_DEFINITION_FILES</comment>
        <translation>Errore: impossibile trovare i file di definizione del sensore di calibrazione</translation>
    </message>
    <message>
        <source>Error: The level of the video being input to the display is not correct and the calibration is unable to continue. The video signal appears to be configured for an HDTV and not for a display monitor. Please check the video adapter settings and make sure that they are not configured for an HDTV.</source>
        <comment>STR_RES_ID_ERROR_RGB_GAIN_LUT_RANGE_NOT_WITHIN_VIDEO</comment>
        <translation>Errore: il livello del segnale video in ingresso allo schermo non è corretto e la calibrazione non può continuare. Il segnale video sembra configurato per un televisore HD e non per un monitor. Controllare le impostazioni della scheda video e assicurarsi che non siano configurate per un televisore HD.</translation>
    </message>
    <message>
        <source>Open in Explorer</source>
        <comment>STR_RES_ICC_PROFILE_PERMISSIONS_WARNING</comment>
        <translation>Apri in Esplora risorse</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the display monitor.&lt;br&gt;&lt;br&gt;This display supports USB as an alternate method of communications. Please connect a USB cable between the display and this computer, then retry the last operation.&lt;br&gt;&lt;br&gt;If this problem continues, please check the README file included with the software and Kyv website for any specific compatibility issues with your hardware configuration.</source>
        <comment>STR_RES_ID_ERROR_COMMUNICATING_WITH_MONITOR_PLEASE_CONNECT_USB</comment>
        <translation>Si è verificato un errore durante la comunicazione con il monitor.&lt;br&gt;&lt;br&gt;Questo schermo supporta il collegamento USB come metodo di comunicazione alternativo. Collegare un cavo USB tra lo schermo e questo computer, quindi ripetere l&apos;ultima operazione.&lt;br&gt;&lt;br&gt;Se il problema persiste, consultare il file README fornito con il software e il sito web di Kyv per eventuali problemi di compatibilità specifici della propria configurazione hardware.</translation>
    </message>
    <message>
        <source>Digital Cinema</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_DIGITAL_CINEMA</comment>
        <translation>Cinema digitale</translation>
    </message>
    <message>
        <source>DICOM Clear</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_DICOM_CLEAR</comment>
        <translation>DICOM Clear</translation>
    </message>
    <message>
        <source>DICOM Blue</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_DICOM_BLUE</comment>
        <translation>DICOM Blue</translation>
    </message>
    <message>
        <source>Broadcast Video</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_BROADCAST_VIDEO</comment>
        <translation>Video broadcast</translation>
    </message>
    <message>
        <source>Print Standard</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_PRINT_STANDARD</comment>
        <translation>Standard di stampa</translation>
    </message>
    <message>
        <source>Photo Editing</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_PHOTO_EDITING</comment>
        <translation>Fotoritocco</translation>
    </message>
    <message>
        <source>sRGB Emulation</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_sRGB_EMULATION</comment>
        <translation>Emulazione sRGB</translation>
    </message>
    <message>
        <source>DICOM Clear (2009)</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_DICOM_CLEAR_2009</comment>
        <translation>DICOM Clear (2009)</translation>
    </message>
    <message>
        <source>DICOM Blue (2009)</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_DICOM_BLUE_2009</comment>
        <translation>DICOM Blue (2009)</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Uncalibrated&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_STATUS_NOT_CALIBRATED</comment>
        <translation>&lt;font COLOR=red&gt;Non calibrato&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=green&gt;Calibrated&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_STATUS_CALIBRATION_ON</comment>
        <translation>&lt;font COLOR=green&gt;Calibrato&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Calibration Off&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_STATUS_CALIBRATION_OFF</comment>
        <translation>&lt;font COLOR=red&gt;Calibrazione disattivata&lt;/font&gt;</translation>
    </message>
    <message>
        <source> (Unsupported)</source>
        <comment>added to monitor name if not supported model</comment>
        <translation> (non supportato)</translation>
    </message>
    <message>
        <source> (No Communications)</source>
        <comment>added to monitor name if no DDC/CI (no capability string read)</comment>
        <translation> (nessuna comunicazione)</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Calibrated (with prior Internal Calibration)&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_STATUS_CALIBRATION_ON_BUT_INTERNAL_CALIBRATION_CHANGED</comment>
        <translation>&lt;font COLOR=red&gt;Calibrato (con calibrazione interna precedente)&lt;/font&gt;</translation>
    </message>
    <message>
        <source> (Connect a USB cable)</source>
        <comment>added to monitor name if no communications and model supports USB but isn&apos;t connected</comment>
        <translation> (collegare un cavo USB)</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Unknown&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_LAST_CALIBRATED_UNKNOWN</comment>
        <translation>&lt;font COLOR=red&gt;Sconosciuta&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=green&gt;Tomorrow&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_NEXT_CALIBRATION_DUE_TOMORROW</comment>
        <translation>&lt;font COLOR=green&gt;Domani&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Today&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_NEXT_CALIBRATION_DUE_TODAY</comment>
        <translation>&lt;font COLOR=red&gt;Oggi&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Now&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_NEXT_CALIBRATION_DUE_NOW</comment>
        <translation>&lt;font COLOR=red&gt;Ora&lt;/font&gt;</translation>
    </message>
    <message>
        <source>N/A</source>
        <comment>STR_RES_ID_NA</comment>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Information: </source>
        <comment>title of information window</comment>
        <translation>Informazioni: </translation>
    </message>
    <message>
        <source>Display %1 - %2</source>
        <comment>display list string. %1 is display number, %2 is model name</comment>
        <translation>Schermo %1 - %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>STR_RES_ID_YES</comment>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <comment>STR_RES_ID_NO</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 hours usage</source>
        <comment>STR_RES_ID_CURRENT_MONITOR_HOURS</comment>
        <translation>%1 ore di utilizzo</translation>
    </message>
    <message>
        <source>%1 hours usage ago</source>
        <comment>STR_RES_ID_CURRENT_MONITOR_HOURS_SINCE_CALIBRATION</comment>
        <translation>%1 ore di utilizzo fa</translation>
    </message>
    <message>
        <source>%1 is %2 past calibration. Recalibration is recommended.&lt;br&gt;</source>
        <comment>%1=display name %2=&apos;x days(s)&apos; STR_RES_ID_WARNING_DISPLAY_IS_PAST_CALIBRATION_DATE</comment>
        <translation>%1 ha superato di %2 la data di calibrazione. Si consiglia di ricalibrare.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The new language selection will be applied the next time Lumenvale II is restarted.</source>
        <comment>STR_RES_ID_LANGUAGE_SETTINGS_APPLIED_ON_NEXT_RESTART</comment>
        <translation>La nuova lingua verrà applicata al prossimo riavvio di Lumenvale II.</translation>
    </message>
    <message>
        <source>The last calibration for this Target was performed %1 days ago.
The recommended re-calibration date was %2 days ago.
The monitor calibration may have changed since this file was created.
Do you want to continue to load it?</source>
        <comment>STR_RES_ID_ASK_LOAD_OLD_MCS_FILE</comment>
        <translation>L&apos;ultima calibrazione per questo target è stata eseguita %1 giorni fa.
La data consigliata per la ricalibrazione era %2 giorni fa.
La calibrazione del monitor potrebbe essere cambiata dalla creazione di questo file.
Continuare a caricarlo?</translation>
    </message>
    <message>
        <source>Restoring settings for %1...</source>
        <comment>STR_PROGRESS_RESTORING_SETTINGS</comment>
        <translation>Ripristino delle impostazioni di %1...</translation>
    </message>
    <message>
        <source>Verifying settings for %1...</source>
        <comment>STR_RES_ID_PROGRESS_VERIFYING_SETTINGS</comment>
        <translation>Verifica delle impostazioni di %1...</translation>
    </message>
    <message>
        <source>&lt;font COLOR=&quot;#ff0000&quot;&gt;Taking Measurement...&lt;/font&gt;</source>
        <comment>STR_RES_ID_MESSAGE_SENSOR_TAKING_MEASUREMENT</comment>
        <translation>&lt;font COLOR=&quot;#ff0000&quot;&gt;Misurazione in corso...&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Re-detecting displays...</source>
        <comment>STR_RES_ID_PROGRESS_REDETECTING_DISPLAYS</comment>
        <translation>Nuovo rilevamento degli schermi...</translation>
    </message>
    <message>
        <source>Reading settings for %1...</source>
        <comment>STR_RES_ID_PROGRESS_READING_SETTINGS</comment>
        <translation>Lettura delle impostazioni di %1...</translation>
    </message>
    <message>
        <source>Calibration complete</source>
        <comment>STR_RES_ID_MESSAGE_CALIBRATION_COMPLETE</comment>
        <translation>Calibrazione completata</translation>
    </message>
    <message>
        <source>ICC profile created</source>
        <comment>STR_RES_ID_MESSAGE_ICC_PROFILE_CREATED</comment>
        <translation>Profilo ICC creato</translation>
    </message>
    <message>
        <source>ICC profile selected in Color Management System</source>
        <comment>STR_RES_ID_MESSAGE_ICC_PROFILE_ASSIGNED</comment>
        <translation>Profilo ICC selezionato nel sistema di gestione del colore</translation>
    </message>
    <message>
        <source>The calibration sensor needs to be zero calibrated.&lt;br&gt;&lt;br&gt;</source>
        <comment>STR_RES_ID_MESSAGE_SENSOR_NEEDS_ZERO_CALIBRATION</comment>
        <translation>È necessario eseguire la calibrazione dello zero del sensore di calibrazione.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;Next&lt;/b&gt; when complete.</source>
        <comment>STR_RES_ID_MESSAGE_CLICK_NEXT_WHEN_COMPLETE</comment>
        <translation>&lt;br&gt;&lt;br&gt;Al termine, fare clic su &lt;b&gt;Avanti&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; when complete.</source>
        <comment>STR_RES_ID_MESSAGE_CLICK_OK_WHEN_COMPLETE</comment>
        <translation>&lt;br&gt;&lt;br&gt;Al termine, fare clic su &lt;b&gt;OK&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Target Intensity of %L1 could not be achieved with the current settings. Choose an Intensity value below %2.</source>
        <comment>STR_RES_ID_MESSAGE_TARGET_INTENSITY_NOT_ACHIEVED</comment>
        <translation>Non è stato possibile raggiungere l&apos;intensità del target di %L1 con le impostazioni attuali. Scegliere un valore di intensità inferiore a %2.</translation>
    </message>
    <message>
        <source>The display monitor has not yet been powered on continuously for at least 30 minutes and may not yet be fully warmed up and stabilized. The accuracy of the calibration may be reduced.</source>
        <comment>STR_RES_ID_MESSAGE_MONITOR_NOT_WARMED_UP</comment>
        <translation>Il monitor non è ancora rimasto acceso ininterrottamente per almeno 30 minuti e potrebbe non essere ancora completamente riscaldato e stabile. La precisione della calibrazione potrebbe risultare ridotta.</translation>
    </message>
    <message>
        <source>The display monitor may not yet be fully warmed up and stabilized. It is recommended to leave the display powered on continuously and wait another %1 minutes, otherwise the accuracy of the calibration may be reduced.</source>
        <comment>STR_RES_ID_MESSAGE_MONITOR_NOT_WARMED_UP_WITH_REMAINING_MINUTES</comment>
        <translation>Il monitor potrebbe non essere ancora completamente riscaldato e stabile. Si consiglia di lasciarlo acceso ininterrottamente e di attendere altri %1 minuti, altrimenti la precisione della calibrazione potrebbe risultare ridotta.</translation>
    </message>
    <message>
        <source>The display has not fully warmed up and the Update Internal Calibration can not be started yet. Please wait at least %1 minutes and try again. &lt;br&gt;&lt;br&gt;Do not turn off the display or change Picture Modes while waiting.</source>
        <comment>STR_RES_ID_MESSAGE_MONITOR_NOT_WARMED_UP_INTERNAL_CALIBRATION</comment>
        <translation>Lo schermo non si è ancora riscaldato completamente e non è ancora possibile avviare l&apos;aggiornamento della calibrazione interna. Attendere almeno %1 minuti e riprovare. &lt;br&gt;&lt;br&gt;Durante l&apos;attesa non spegnere lo schermo e non cambiare modalità immagine.</translation>
    </message>
    <message>
        <source>The original internal reference calibration settings have been restored.&lt;br&gt;It is recommended that any calibrated Targets being used should be recalibrated.</source>
        <comment>STR_RES_ID_MESSAGE_FACTORY_INTERNAL_REFERENCE_CALIBRATION_RESET</comment>
        <translation>Le impostazioni originali della calibrazione interna di riferimento sono state ripristinate.&lt;br&gt;Si consiglia di ricalibrare tutti i target calibrati in uso.</translation>
    </message>
    <message>
        <source>The internal reference calibration settings have been updated using measurements from the currently connected color sensor.&lt;br&gt;It is recommended that any calibrated Targets being used should be recalibrated.</source>
        <comment>STR_RES_ID_MESSAGE_FACTORY_INTERNAL_REFERENCE_CALIBRATION_UPDATED</comment>
        <translation>Le impostazioni della calibrazione interna di riferimento sono state aggiornate con le misurazioni del sensore colore attualmente collegato.&lt;br&gt;Si consiglia di ricalibrare tutti i target calibrati in uso.</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>STR_RES_ID_AUTO_LUMINANCE_NOT_USED</comment>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>On</source>
        <comment>STR_RES_ID_AUTO_LUMINANCE_USED</comment>
        <translation>Attivata</translation>
    </message>
    <message>
        <source>Calibration Sensor</source>
        <comment>STR_RES_ID_PRIMARY_COLOR_SOURCE_SENSOR</comment>
        <translation>Sensore di calibrazione</translation>
    </message>
    <message>
        <source>Factory Measurements</source>
        <comment>STR_RES_ID_PRIMARY_COLOR_SOURCE_FACTORY</comment>
        <translation>Misurazioni di fabbrica</translation>
    </message>
    <message>
        <source>Native (Full)</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_NATIVE</comment>
        <translation>Nativo (completo)</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_CUSTOM</comment>
        <translation>Personalizzato</translation>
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
        <translation>Schermo CRT</translation>
    </message>
    <message>
        <source>Missing message text</source>
        <comment>default text should never see this</comment>
        <translation>Testo del messaggio mancante</translation>
    </message>
    <message>
        <source>Version %1 (Build %2)</source>
        <comment>software version and build number</comment>
        <translation>Versione %1 (build %2)</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativo</translation>
    </message>
    <message>
        <source>Native</source>
        <comment>native gamma curve</comment>
        <translation>Nativa</translation>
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
        <translation>Tonalità: </translation>
    </message>
    <message>
        <source>Saturation: </source>
        <translation>Saturazione: </translation>
    </message>
    <message>
        <source>Offset: </source>
        <translation>Offset: </translation>
    </message>
    <message>
        <source>None</source>
        <comment>no six axis offsets</comment>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>target intensity maximum</comment>
        <translation>Massima</translation>
    </message>
    <message>
        <source>Monitor Default</source>
        <comment>native contrast ratio text</comment>
        <translation>Predefinito</translation>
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
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings for %1 have changed.</source>
        <translation>Le impostazioni di %1 sono cambiate.</translation>
    </message>
    <message>
        <source>Do you want to reload the previous calibration settings?</source>
        <translation>Ricaricare le impostazioni di calibrazione precedenti?</translation>
    </message>
    <message>
        <source>%1 is not calibrated.&lt;br&gt;</source>
        <translation>%1 non è calibrato.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Calibration for %1 is currently set to off.&lt;br&gt;</source>
        <translation>La calibrazione di %1 è attualmente disattivata.&lt;br&gt;</translation>
    </message>
    <message>
        <source>No supported display Kyv monitors were detected. Verify that a supported model of display monitor is connected. See the README file and Users Guide for more information.&lt;br&gt;</source>
        <translation>Non è stato rilevato alcun monitor Kyv supportato. Verificare che sia collegato un modello di monitor supportato. Per ulteriori informazioni consultare il file README e la guida per l&apos;utente.&lt;br&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;font COLOR=red&gt;%n day(s) ago&lt;/font&gt;</source>
        <comment>CALIBRATION_NEXT_CALIBRATION_DUE_N_DAYS_AGO</comment>
        <translation>
            <numerusform>&lt;font COLOR=red&gt;%n giorno fa&lt;/font&gt;</numerusform>
            <numerusform>&lt;font COLOR=red&gt;%n giorni fa&lt;/font&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font COLOR=green&gt;In %n day(s)&lt;/font&gt;</source>
        <comment>CALIBRATION_NEXT_CALIBRATION_DUE_IN_N_DAYS</comment>
        <translation>
            <numerusform>&lt;font COLOR=green&gt;Tra %n giorno&lt;/font&gt;</numerusform>
            <numerusform>&lt;font COLOR=green&gt;Tra %n giorni&lt;/font&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>Target Name</source>
        <translation>Nome del target</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Data di calibrazione</translation>
    </message>
</context>
<context>
    <name>lw_color_sensor_setup_dialog</name>
    <message>
        <source>The calibration sensor is now ready to take measurements.</source>
        <translation>Il sensore di calibrazione è pronto per eseguire le misurazioni.</translation>
    </message>
</context>
<context>
    <name>lw_color_sensor_setup_dialogClass</name>
    <message>
        <source>Calibration Sensor Preparation</source>
        <translation>Preparazione del sensore di calibrazione</translation>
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
        <translation>Gamut nativo</translation>
    </message>
</context>
<context>
    <name>lw_custom_color_gamut_dialogClass</name>
    <message>
        <source>Custom Color Gamut</source>
        <translation>Gamut personalizzato</translation>
    </message>
    <message>
        <source>Preset Color Gamuts:</source>
        <translation>Gamut predefiniti:</translation>
    </message>
    <message>
        <source>Color Gamut CIE xy</source>
        <translation>Gamut CIE xy</translation>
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
        <translation>Rosso:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Verde:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Blu:</translation>
    </message>
    <message>
        <source>The native color gamut of the display is shown by the yellow triangle. Colors outside this triangle can not be represented by the display and will be clipped to the nearest displayable color.</source>
        <translation>Il gamut nativo dello schermo è indicato dal triangolo giallo. I colori al di fuori di questo triangolo non possono essere riprodotti dallo schermo e vengono ridotti al colore riproducibile più vicino.</translation>
    </message>
</context>
<context>
    <name>lw_diagnostics_dialog</name>
    <message>
        <source>EDID:&lt;br&gt;&amp;nbsp;Model Name: %1&lt;br&gt;&amp;nbsp;Serial Number: %2&lt;br&gt;&amp;nbsp;DOM: %3 wk %4&lt;br&gt;&amp;nbsp;PnP ID: %5&lt;br&gt;&amp;nbsp;Max Size: %6x%7cm&lt;br&gt;&amp;nbsp;Preferred Resolution: %8 x %9</source>
        <translation>EDID:&lt;br&gt;&amp;nbsp;Nome modello: %1&lt;br&gt;&amp;nbsp;Numero di serie: %2&lt;br&gt;&amp;nbsp;Data di fabbricazione: %3 sett. %4&lt;br&gt;&amp;nbsp;ID PnP: %5&lt;br&gt;&amp;nbsp;Dimensioni max: %6x%7cm&lt;br&gt;&amp;nbsp;Risoluzione preferita: %8 x %9</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;nbsp;Red: x=%1 y=%2&lt;br&gt;&amp;nbsp;Green: x=%3 y=%4&lt;br&gt;&amp;nbsp;Blue: x=%5 y=%6&lt;br&gt;&amp;nbsp;White: x=%7 y=%8</source>
        <translation>&lt;br&gt;&amp;nbsp;Rosso: x=%1 y=%2&lt;br&gt;&amp;nbsp;Verde: x=%3 y=%4&lt;br&gt;&amp;nbsp;Blu: x=%5 y=%6&lt;br&gt;&amp;nbsp;Bianco: x=%7 y=%8</translation>
    </message>
    <message>
        <source>&amp;nbsp;Name: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Nome: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;WhitePoint: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Punto di bianco: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Intensity: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Intensità: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;BlackLevel: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Livello del nero: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;ContrastRatio: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Rapporto di contrasto: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamut: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Gamut: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamut R: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Gamut R: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamut G: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Gamut G: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamut B: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Gamut B: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamma: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Gamma: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Native R: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Nativo R: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Native G: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Nativo G: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Native B: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Nativo B: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Native W: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Nativo W: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr R: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Non corr. R: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr G: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Non corr. G: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr B: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Non corr. B: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr W: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Non corr. W: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr GR[%1]: %2&lt;br&gt;</source>
        <translation>&amp;nbsp;Non corr. GR[%1]: %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Corr R: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Corr. R: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Corr G: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Corr. G: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Corr B: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Corr. B: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Corr W: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Corr. W: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Corr GR[%1]: %2&lt;br&gt;</source>
        <translation>&amp;nbsp;Corr. GR[%1]: %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CorMtx:&lt;br&gt;</source>
        <translation>&amp;nbsp;CorMtx:&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Sensor: %1 S/N: %2&lt;br&gt;</source>
        <translation>&amp;nbsp;Sensore: %1 N/S: %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Profile Name: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Nome profilo: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Profile Desc: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Descr. profilo: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;HoursCal: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Ore alla calibrazione: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CalLength: %1 sec&lt;br&gt;</source>
        <translation>&amp;nbsp;Durata calibrazione: %1 s&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CalDate: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Data calibrazione: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CalOn: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Calibrazione attiva: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;RGBMode: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Modalità RGB: %1&lt;br&gt;</translation>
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
        <translation>&amp;nbsp;Luminanza automatica: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;BacklightPWM: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;PWM retroilluminazione: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;InternalTemp: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Temperatura interna: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>/kyv diagnostics </source>
        <translation>/kyv diagnostics </translation>
    </message>
    <message>
        <source>&lt;html&gt;Click &lt;b&gt;Start&lt;/b&gt; to begin collecting diagnostics information.&lt;br&gt;If requested by technical support personnel, save the information using &lt;b&gt;Save As...&lt;/b&gt; when finished.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Fare clic su &lt;b&gt;Avvia&lt;/b&gt; per iniziare a raccogliere le informazioni di diagnostica.&lt;br&gt;Se richiesto dal personale dell&apos;assistenza tecnica, al termine salvare le informazioni con &lt;b&gt;Salva con nome...&lt;/b&gt;.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Querying displays...</source>
        <translation>Interrogazione degli schermi...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save Diagnostics Information File</source>
        <translation>Salva il file delle informazioni di diagnostica</translation>
    </message>
    <message>
        <source>Diagnostics Information File (*.lvd)</source>
        <translation>File delle informazioni di diagnostica (*.lvd)</translation>
    </message>
    <message>
        <source>&lt;html&gt;Collecting information. Please wait...&lt;/html&gt;</source>
        <translation>&lt;html&gt;Raccolta delle informazioni in corso. Attendere...&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Lumenvale Version&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Versione di Lumenvale&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;OS Version&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Versione del sistema operativo&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt run version: </source>
        <translation>Versione Qt in esecuzione: </translation>
    </message>
    <message>
        <source>Qt compiled version: </source>
        <translation>Versione Qt di compilazione: </translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Date and Time&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Data e ora&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Desktop Geometry&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Geometria del desktop&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Screen #%1 Geometry (%2,%3)-(%4,%5) [%6x%7]&lt;br&gt;</source>
        <translation>Geometria dello schermo n. %1 (%2,%3)-(%4,%5) [%6x%7]&lt;br&gt;</translation>
    </message>
    <message>
        <source>Screen #%1 Available Geometry (%2,%3)-(%4,%5) [%6x%7]&lt;br&gt;</source>
        <translation>Geometria disponibile dello schermo n. %1 (%2,%3)-(%4,%5) [%6x%7]&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Display Communications&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Comunicazione con gli schermi&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enumerated %1 displays&lt;br&gt;</source>
        <translation>Schermi enumerati: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Port #%1:&lt;/u&gt;&lt;br&gt;&amp;nbsp;Duplicate: %2&lt;br&gt;&amp;nbsp;EDID valid:%3&lt;br&gt;&amp;nbsp;Model Name: %4&lt;br&gt;&amp;nbsp;Serial Number: %5&lt;br&gt;&amp;nbsp;Interface name: %6&lt;br&gt;&amp;nbsp;Interface type: %7&lt;br&gt;</source>
        <translation>&lt;u&gt;Porta n. %1:&lt;/u&gt;&lt;br&gt;&amp;nbsp;Duplicato: %2&lt;br&gt;&amp;nbsp;EDID valido: %3&lt;br&gt;&amp;nbsp;Nome modello: %4&lt;br&gt;&amp;nbsp;Numero di serie: %5&lt;br&gt;&amp;nbsp;Nome interfaccia: %6&lt;br&gt;&amp;nbsp;Tipo di interfaccia: %7&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Supported model: %1&lt;/b&gt;&lt;br&gt;</source>
        <translation>&amp;nbsp;Modello supportato: %1&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;&lt;b&gt;Unsupported model: %1&lt;/b&gt;&lt;br&gt;</source>
        <translation>&amp;nbsp;&lt;b&gt;Modello non supportato: %1&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CapStr error: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Errore CapStr: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CapStr: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;CapStr: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Settings: Error %1&lt;br&gt;</source>
        <translation>Impostazioni: errore %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>VCP Values:&lt;br&gt;</source>
        <translation>Valori VCP:&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;%1: %2 (%3)&lt;br&gt;</source>
        <translation>&amp;nbsp;%1: %2 (%3)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;%1: N/A&lt;br&gt;</source>
        <translation>&amp;nbsp;%1: N/D&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;%1: err %2&lt;br&gt;</source>
        <translation>&amp;nbsp;%1: errore %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;%1 -&gt; %2&lt;br&gt;</source>
        <translation>&amp;nbsp;%1 -&gt; %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Display #%1 %2 S/N: %3 PnPID: %4&lt;/u&gt;&lt;br&gt;</source>
        <translation>&lt;u&gt;Schermo n. %1 %2 N/S: %3 PnPID: %4&lt;/u&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>EnumNum: %1&lt;br&gt;Location: (%2,%3)-(%4,%5)&lt;br&gt;</source>
        <translation>EnumNum: %1&lt;br&gt;Posizione: (%2,%3)-(%4,%5)&lt;br&gt;</translation>
    </message>
    <message>
        <source>EDID Pri R: %1&lt;br&gt;EDID Pri G: %2&lt;br&gt;EDID Pri B: %3&lt;br&gt;</source>
        <translation>Primario EDID R: %1&lt;br&gt;Primario EDID G: %2&lt;br&gt;Primario EDID B: %3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Supported: %1&lt;br&gt;DDC Available: %2&lt;br&gt;Read DDC: %3&lt;br&gt;USB Conn: %4&lt;br&gt;CapStr: %5&lt;br&gt;Size: %6x%7cm&lt;br&gt;</source>
        <translation>Supportato: %1&lt;br&gt;DDC disponibile: %2&lt;br&gt;Lettura DDC: %3&lt;br&gt;Connessione USB: %4&lt;br&gt;CapStr: %5&lt;br&gt;Dimensioni: %6x%7cm&lt;br&gt;</translation>
    </message>
    <message>
        <source>Screen Number: %1&lt;br&gt;</source>
        <translation>Numero schermo: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>No Record&lt;br&gt;</source>
        <translation>Nessun record&lt;br&gt;</translation>
    </message>
    <message>
        <source>Target:&lt;br&gt;%1</source>
        <translation>Target:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Measurements:&lt;br&gt;%1</source>
        <translation>Misurazioni:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Y=%1: DeltaE1976=%2 ,DeltaE94=%3, DeltaE2000=%4&lt;br&gt;</source>
        <translation>Y=%1: DeltaE1976=%2, DeltaE94=%3, DeltaE2000=%4&lt;br&gt;</translation>
    </message>
    <message>
        <source>Average DeltaE1976=%1, DeltaE94=%2, DeltaE2000=%3&lt;br&gt;</source>
        <translation>DeltaE1976 medio=%1, DeltaE94=%2, DeltaE2000=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Maximum DeltaE1976=%1, DeltaE94=%2, DeltaE2000=%3&lt;br&gt;</source>
        <translation>DeltaE1976 massimo=%1, DeltaE94=%2, DeltaE2000=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Adjust:&lt;br&gt;%1</source>
        <translation>Regolazione:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>VCG LUT H=%1 W=%2&lt;br&gt;</source>
        <translation>LUT VCG A=%1 L=%2&lt;br&gt;</translation>
    </message>
    <message>
        <source>VCG LUT error %1&lt;br&gt;</source>
        <translation>Errore LUT VCG %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>VCG LUT sizes unequal or zero %1 %2 %3&lt;br&gt;</source>
        <translation>Dimensioni LUT VCG diverse o nulle %1 %2 %3&lt;br&gt;</translation>
    </message>
    <message>
        <source>VCG LUT [%1] R=%2 G=%3 B=%4 ([%5] R=%6 G=%7 B=%8)&lt;br&gt;</source>
        <translation>LUT VCG [%1] R=%2 G=%3 B=%4 ([%5] R=%6 G=%7 B=%8)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Sensor: &lt;/b&gt;&lt;/u&gt;None&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Sensore: &lt;/b&gt;&lt;/u&gt;nessuno&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Sensor&lt;/b&gt;&lt;/u&gt;&lt;br&gt;Model: %1&lt;br&gt;S/N: %2&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Sensore&lt;/b&gt;&lt;/u&gt;&lt;br&gt;Modello: %1&lt;br&gt;N/S: %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured White: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>Bianco misurato: Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured Black: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>Nero misurato: Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured Red: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>Rosso misurato: Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured Green: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>Verde misurato: Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured Blue: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>Blu misurato: Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>CorMtx:&lt;br&gt;</source>
        <translation>CorMtx:&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Prefs&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Preferenze&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Preferences Folder: %1&lt;br&gt;</source>
        <translation>Cartella delle preferenze: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Targets Folder: %1&lt;br&gt;</source>
        <translation>Cartella dei target: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>MCS Folder: %1&lt;br&gt;</source>
        <translation>Cartella MCS: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Color Profile Folder (User): %1&lt;br&gt;</source>
        <translation>Cartella dei profili colore (utente): %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Color Profile Folder (Shared): %1&lt;br&gt;</source>
        <translation>Cartella dei profili colore (condivisa): %1&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>lw_diagnostics_dialogClass</name>
    <message>
        <source>Diagnostics Information</source>
        <translation>Informazioni di diagnostica</translation>
    </message>
    <message>
        <source>Perform color sensor test</source>
        <translation>Esegui il test del sensore colore</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>lw_select_display_technology_type_dialogClass</name>
    <message>
        <source>Select Display Technology Type</source>
        <translation>Selezione del tipo di tecnologia dello schermo</translation>
    </message>
    <message>
        <source>Lumenvale was unable to automatically determine the type of display being measured.&lt;br&gt;&lt;br&gt;In order to achieve the best possible color accuracy, select the type of display from the list below. Consult the display documentation or manufacturer if the display type is unknown.</source>
        <translation>Lumenvale non è riuscito a determinare automaticamente il tipo di schermo da misurare.&lt;br&gt;&lt;br&gt;Per ottenere la massima precisione del colore possibile, selezionare il tipo di schermo dall&apos;elenco qui sotto. Se il tipo di schermo non è noto, consultare la documentazione dello schermo o il produttore.</translation>
    </message>
    <message>
        <source>Display technology type:</source>
        <translation>Tipo di tecnologia dello schermo:</translation>
    </message>
</context>
<context>
    <name>lw_update_internal_calibration_dialogClass</name>
    <message>
        <source>Update Internal Calibration</source>
        <translation>Aggiorna calibrazione interna</translation>
    </message>
    <message>
        <source>&lt;p&gt;The display has an internal reference calibration that was originally set during production. This internal calibration can be updated if necessary.&lt;/p&gt;&lt;p&gt;After updating, the brightness and color settings on the display OSD and in Orvanel will closely match the measurements from the currently connected color sensor.&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Note:&lt;/span&gt; It is recommended that after updating or resetting the internal calibration, any calibrated Targets used in Lumenvale should be recalibrated using the normal calibration.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lo schermo dispone di una calibrazione interna di riferimento impostata in origine durante la produzione. Se necessario, questa calibrazione interna può essere aggiornata.&lt;/p&gt;&lt;p&gt;Dopo l&apos;aggiornamento, le impostazioni di luminosità e colore nell&apos;OSD dello schermo e in Orvanel corrisponderanno fedelmente alle misurazioni del sensore colore attualmente collegato.&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Nota:&lt;/span&gt; dopo aver aggiornato o ripristinato la calibrazione interna, si consiglia di ricalibrare con la normale calibrazione tutti i target calibrati usati in Lumenvale.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Updates the internal calibration of the display data using the currently connected calibration sensor. </source>
        <translation>Aggiorna la calibrazione interna dello schermo con il sensore di calibrazione attualmente collegato. </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Resets the updated internal calibration of the display, and restores the original reference calibration settings.</source>
        <translation>Ripristina la calibrazione interna aggiornata dello schermo e ripristina le impostazioni originali della calibrazione di riferimento.</translation>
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
        <translation>Impostazioni target</translation>
    </message>
    <message>
        <source>&lt;html&gt;Calibration Target presets&lt;/html&gt;</source>
        <translation>&lt;html&gt;Target di calibrazione predefiniti&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Edit the Target settings&lt;/html&gt;</source>
        <translation>&lt;html&gt;Modifica le impostazioni del target&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Open an existing Target file&lt;/html&gt;</source>
        <translation>&lt;html&gt;Apre un file di target esistente&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Save the current Target to a file&lt;/html&gt;</source>
        <translation>&lt;html&gt;Salva il target attuale in un file&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Desired Target White Point&lt;/html&gt;</source>
        <translation>&lt;html&gt;Punto di bianco desiderato del target&lt;/html&gt;</translation>
    </message>
    <message>
        <source>White Point:</source>
        <translation>Punto di bianco:</translation>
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
        <translation>Intensità:</translation>
    </message>
    <message>
        <source>Contrast Ratio:</source>
        <translation>Rapporto di contrasto:</translation>
    </message>
    <message>
        <source>Color Gamut:</source>
        <translation>Gamut:</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>&lt;html&gt;Status of the display calibration&lt;/html&gt;</source>
        <translation>&lt;html&gt;Stato della calibrazione dello schermo&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Date and time of last calibration&lt;/html&gt;</source>
        <translation>&lt;html&gt;Data e ora dell&apos;ultima calibrazione&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Last:</source>
        <translation>Ultima:</translation>
    </message>
    <message>
        <source>Next Due:</source>
        <translation>Prossima:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Turns calibration On and Off.&lt;br&gt;Locks or Unlocks the monitor controls (if selected in Preferences).&lt;/html&gt;</source>
        <translation>&lt;html&gt;Attiva e disattiva la calibrazione.&lt;br&gt;Blocca o sblocca i controlli del monitor (se selezionato nelle Preferenze).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibration On</source>
        <translation>Calibrazione attiva</translation>
    </message>
    <message>
        <source>&lt;html&gt;Starts the display calibration process&lt;/html&gt;</source>
        <translation>&lt;html&gt;Avvia la calibrazione dello schermo&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>&lt;html&gt;Open and load previous Monitor Calibration&lt;/html&gt;</source>
        <translation>&lt;html&gt;Apre e carica una calibrazione precedente del monitor&lt;/html&gt;</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>&lt;html&gt;Selects display to calibrate&lt;/html&gt;</source>
        <translation>&lt;html&gt;Seleziona lo schermo da calibrare&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Change the current display configuration&lt;/html&gt;</source>
        <translation>&lt;html&gt;Modifica la configurazione attuale degli schermi&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Open Target...</source>
        <translation>&amp;Apri target...</translation>
    </message>
    <message>
        <source>&amp;Save Target As...</source>
        <translation>&amp;Salva target con nome...</translation>
    </message>
    <message>
        <source>&amp;Calibrate...</source>
        <translation>&amp;Calibra...</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Generate ICC Profile...</source>
        <translation>&amp;Genera profilo ICC...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Validate Calibration...</source>
        <translation>&amp;Verifica calibrazione...</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open &amp;Previous Calibration...</source>
        <translation>Apri calibrazione &amp;precedente...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferenze...</translation>
    </message>
    <message>
        <source>&amp;Display Configuration...</source>
        <translation>&amp;Configurazione schermi...</translation>
    </message>
    <message>
        <source>&amp;Target...</source>
        <translation>&amp;Target...</translation>
    </message>
    <message>
        <source>&amp;Information Window</source>
        <translation>Finestra &amp;informazioni</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Colorimeter Window...</source>
        <translation>Finestra &amp;colorimetro...</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Test Pattern</source>
        <translation>Immagine di &amp;prova</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Ambient Light Measurement...</source>
        <translation>Misurazione luce &amp;ambiente...</translation>
    </message>
    <message>
        <source>Ambient Light Measurement...</source>
        <translation>Misurazione luce ambiente...</translation>
    </message>
    <message>
        <source>&amp;Monitor Settings...</source>
        <translation>Impostazioni &amp;monitor...</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>&amp;Check for updates...</source>
        <translation>&amp;Cerca aggiornamenti...</translation>
    </message>
    <message>
        <source>Update Internal Calibration...</source>
        <translation>Aggiorna calibrazione interna...</translation>
    </message>
    <message>
        <source>Calbration Sensor Correction...</source>
        <translation>Correzione del sensore di calibrazione...</translation>
    </message>
</context>
<context>
    <name>ui_lw_six_axis_color_adjust_dialog</name>
    <message>
        <source>6 Axis Color Trim</source>
        <translation>Regolazione colore a 6 assi</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rosso:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Yellow:</source>
        <translation>Giallo:</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Verde:</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Cyan:</source>
        <translation>Ciano:</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Blu:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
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
        <translation>Valori predefiniti</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Adjustments are &lt;u&gt;not&lt;/u&gt; reflected in the ICC profile generated during calibration. See User&apos;s Guide for details.</source>
        <translation>&lt;b&gt;Nota:&lt;/b&gt; le regolazioni &lt;u&gt;non&lt;/u&gt; vengono riportate nel profilo ICC generato durante la calibrazione. Per i dettagli consultare la guida per l&apos;utente.</translation>
    </message>
</context>
</TS>
