<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>X-Rite i1D3 (desconocido)</translation>
    </message>
    <message>
        <source>Place the calibration sensor in the center of the display screen with the white diffuser is pointing away from the display.</source>
        <comment>eye one display3 sensor ambient positioning message</comment>
        <translation>Coloque el sensor de calibración en el centro de la pantalla con el difusor blanco orientado en sentido contrario a la pantalla.</translation>
    </message>
    <message>
        <source>Turn the sensor housing as shown so the lens is exposed.</source>
        <translation>Gire la carcasa del sensor como se muestra para dejar la lente al descubierto.</translation>
    </message>
    <message>
        <source>&lt;html&gt;Turn the sensor housing as shown so the diffuser covers the lens.&lt;br&gt;&lt;br&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;Gire la carcasa del sensor como se muestra para que el difusor cubra la lente.&lt;br&gt;&lt;br&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Turn the sensor in the housing as shown so the lens is exposed.</source>
        <translation>Gire el sensor dentro de la carcasa como se muestra para dejar la lente al descubierto.</translation>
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
        <translation>Coloque el difusor de plástico blanco en el sensor como se muestra y oriente el sensor en sentido contrario a la pantalla.</translation>
    </message>
    <message>
        <source>Place the device on a flat surface so that light cannot reach the sensor.</source>
        <comment>eye one display sensor zero calibration message</comment>
        <translation>Coloque el dispositivo sobre una superficie plana de modo que no llegue luz al sensor.</translation>
    </message>
</context>
<context>
    <name>CTargetSensor</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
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
        <translation>Información de calibración</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>Progreso total</translation>
    </message>
    <message>
        <source>Black Level</source>
        <translation>Nivel de negro</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Punto blanco</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Information_Dialog</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Punto blanco</translation>
    </message>
    <message>
        <source>&lt;u&gt;Black Body&lt;/u&gt;</source>
        <translation>&lt;u&gt;Cuerpo negro&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;(CIE x,y)&lt;/u&gt;</source>
        <translation>&lt;u&gt;(CIE x,y)&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Objetivo:</translation>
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
        <translation>Calibrado:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Delta E (94) difference between the Target and Calibrated White Points.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Diferencia Delta E (94) entre el punto blanco objetivo y el calibrado.&lt;/html&gt;</translation>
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
        <translation>Luminancia</translation>
    </message>
    <message>
        <source>&lt;u&gt;Black Level&lt;/u&gt;</source>
        <translation>&lt;u&gt;Nivel de negro&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Intensity&lt;/u&gt;</source>
        <translation>&lt;u&gt;Intensidad&lt;/u&gt;</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Auto Luminance:</source>
        <translation>Luminancia automática:</translation>
    </message>
    <message>
        <source>Gamma Curve</source>
        <translation>Curva de gamma</translation>
    </message>
    <message>
        <source>Calibration Steps:</source>
        <translation>Pasos de calibración:</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Perfil ICC</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>6 Axis Color Trim</source>
        <translation>Ajuste de color de 6 ejes</translation>
    </message>
    <message>
        <source>Primary Colors</source>
        <translation>Colores primarios</translation>
    </message>
    <message>
        <source>&lt;u&gt;CIE x,y&lt;/u&gt;</source>
        <translation>&lt;u&gt;CIE x,y&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rojo:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Verde:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Azul:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>Contrast Ratio</source>
        <translation>Relación de contraste</translation>
    </message>
    <message>
        <source>Display Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Monitor Serial Number&lt;/html&gt;</source>
        <translation>&lt;html&gt;Número de serie del monitor&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Serial #:</source>
        <translation>N.º de serie:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Monitor Firmware Version&lt;/html&gt;</source>
        <translation>&lt;html&gt;Versión del firmware del monitor&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Total number of hours the monitor has been in use.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Número total de horas de uso del monitor.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Usage:</source>
        <translation>Uso actual:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Number of hours the monitor has been in use since it was last calibrated.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Número de horas de uso del monitor desde la última calibración.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Last Calibration:</source>
        <translation>Última calibración:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Fecha de calibración:</translation>
    </message>
    <message>
        <source>Calibration Sensor</source>
        <translation>Sensor de calibración</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Calibration Sensor Serial Number&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Número de serie del sensor de calibración&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Gama de colores</translation>
    </message>
    <message>
        <source>Show Gamut</source>
        <translation>Mostrar gama</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>Digital Cinema (DCI)</source>
        <translation>Cine digital (DCI)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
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
        <translation>Espacio de color</translation>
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
        <translation>&lt;html&gt;Muestra el locus de Planck.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show black body curve</source>
        <translation>Mostrar la curva del cuerpo negro</translation>
    </message>
    <message>
        <source>Show Target white point</source>
        <translation>Mostrar el punto blanco objetivo</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Curvas</translation>
    </message>
    <message>
        <source>Show Curve Type</source>
        <translation>Tipo de curva que se muestra</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Target display response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Muestra la curva de respuesta objetivo de la pantalla.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the actual calibrated and measured display monitor response curves.&lt;br&gt;These measurements are taken when the ICC Profile is generated.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Muestra las curvas de respuesta realmente medidas del monitor calibrado.&lt;br&gt;Estas mediciones se toman al generar el perfil ICC.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrado</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the display&apos;s uncorrected (native) response curves.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Muestra las curvas de respuesta sin corregir (nativas) de la pantalla.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Sin calibrar</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the correction curves that are applied to the display monitor&apos;s LUTs (look Up Tables)&lt;br&gt;in order to achieve the Target response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Muestra las curvas de corrección que se aplican a las LUT (tablas de consulta) del monitor&lt;br&gt;para obtener la curva de respuesta objetivo.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>Show Curve Color</source>
        <translation>Color de curva que se muestra</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Color Tracking</source>
        <translation>Equilibrio de grises</translation>
    </message>
    <message>
        <source>Grayscale Delta E</source>
        <translation>Delta E de la escala de grises</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Promedio:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Máximo:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Includes measurements taken near black (luminance below 5 cd/m2).&lt;/html&gt;</source>
        <translation>&lt;html&gt;Incluye las mediciones cercanas al negro (luminancia inferior a 5 cd/m2).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Include Dark Values</source>
        <translation>Incluir valores oscuros</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the average Delta-E value as a vertical line on the graph.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Muestra el valor Delta E promedio como una línea vertical en el gráfico.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Average</source>
        <translation>Mostrar promedio</translation>
    </message>
    <message>
        <source>DICOM Conformance</source>
        <translation>Conformidad DICOM</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>JND per DDL</source>
        <translation>JND por DDL</translation>
    </message>
    <message>
        <source>Contrast Response</source>
        <translation>Respuesta de contraste</translation>
    </message>
    <message>
        <source>&lt;html&gt;Average JND per DDL (Just Noticable Difference per Digital Driving Level)&lt;/html&gt;</source>
        <translation>&lt;html&gt;JND promedio por DDL (diferencia apenas perceptible por nivel de control digital)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Standard Deviation of the JND per DDL points&lt;/html&gt;</source>
        <translation>&lt;html&gt;Desviación estándar de los puntos JND por DDL&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Std Dev:</source>
        <translation>Desv. est.:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the average JND per DDL value as a horizontal line.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Muestra el valor promedio de JND por DDL como una línea horizontal.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the linear best fit line for the calculated JND per DDL values.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Muestra la recta de ajuste lineal de los valores JND por DDL calculados.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Linear Fit</source>
        <translation>Mostrar ajuste lineal</translation>
    </message>
    <message>
        <source>&lt;html&gt;Percentage error and JND Index location of the highest deviation from the Barten Model.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Error porcentual e índice JND de la mayor desviación respecto del modelo de Barten.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Max Error:</source>
        <translation>Error máx.:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model calculated from the minimum and maximum luminance.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Muestra el modelo de Barten calculado a partir de la luminancia mínima y máxima.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Barten Model</source>
        <translation>Mostrar modelo de Barten</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model 10% limits used for primary class displays.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Muestra los límites del 10&#xa0;% del modelo de Barten que se usan para pantallas de clase primaria (diagnóstico).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show 10% Limits</source>
        <translation>Mostrar límites del 10&#xa0;%</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model 20% limits used for secondary class displays&lt;/html&gt;</source>
        <translation>&lt;html&gt;Muestra los límites del 20&#xa0;% del modelo de Barten que se usan para pantallas de clase secundaria (revisión).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show 20% Limits</source>
        <translation>Mostrar límites del 20&#xa0;%</translation>
    </message>
</context>
<context>
    <name>LW_About_DialogClass</name>
    <message>
        <source>About Lumenvale II</source>
        <translation>Acerca de Lumenvale II</translation>
    </message>
    <message>
        <source>Copyright (C) Kyv. All rights reserved.</source>
        <translation>Copyright (C) Kyv. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.kyv.example/&quot;&gt;www.kyv.example&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;https://www.kyv.example/eu/&quot;&gt;www.kyv.example/eu&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;https://www.kyv.example/asia/&quot;&gt;www.kyv.example/asia&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.kyv.example/&quot;&gt;www.kyv.example&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;https://www.kyv.example/eu/&quot;&gt;www.kyv.example/eu&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;https://www.kyv.example/asia/&quot;&gt;www.kyv.example/asia&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>LW_Ambient_Light_Measurement_Dialog</name>
    <message>
        <source>Done</source>
        <comment>measurement DONE button</comment>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>measurement START button</comment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>measurement STOP button</comment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Taking Measurement...</source>
        <translation>Midiendo...</translation>
    </message>
    <message>
        <source> (&amp;nbsp;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;Very high )</source>
        <translation> (&amp;nbsp;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;Muy alta )</translation>
    </message>
    <message>
        <source> (&amp;nbsp;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;High )</source>
        <translation> (&amp;nbsp;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;Alta )</translation>
    </message>
</context>
<context>
    <name>LW_Ambient_Light_Measurement_DialogClass</name>
    <message>
        <source>Ambient Light Measurement</source>
        <translation>Medición de luz ambiente</translation>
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
        <translation>La norma ISO 12646 establece las siguientes recomendaciones sobre las condiciones de luz ambiente para pantallas utilizadas en aplicaciones en las que el color es crítico.

Al ver imágenes en el monitor y copias impresas:

1. La iluminación ambiente debe ser inferior a 32 lux.
2. La temperatura de color de la luz ambiente debe estar dentro de +/- 200 K de la iluminación de la cabina de observación.

Al ver solo imágenes en el monitor:

1. La luminancia del área que rodea al monitor debe ser inferior al 20&#xa0;%, y preferiblemente incluso inferior al 3&#xa0;%, de la luminancia del blanco del monitor (intensidad).
2. La iluminación ambiente debe ser inferior al 25&#xa0;% de la luminancia del blanco del monitor (intensidad).
</translation>
    </message>
    <message>
        <source>Sensor Ambient Light Measurement</source>
        <translation>Medición de luz ambiente con el sensor</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Illuminance:</source>
        <translation>Iluminancia:</translation>
    </message>
    <message>
        <source>Color Temperature:</source>
        <translation>Temperatura de color:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LW_Calibrate_Dialog</name>
    <message>
        <source>&lt;h1&gt;&lt;font color=LightYellow&gt;Aim the sensor at the target area shown on the screen and click &lt;b&gt;Continue&lt;/b&gt;.&lt;/font&gt;&lt;/h1&gt;</source>
        <comment>attach sensor to screen message</comment>
        <translation>&lt;h1&gt;&lt;font color=LightYellow&gt;Apunte el sensor al área de medición que se muestra en la pantalla y haga clic en &lt;b&gt;Continuar&lt;/b&gt;.&lt;/font&gt;&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;&lt;font color=LightYellow&gt;Position the sensor gently on the screen as shown and click &lt;b&gt;Continue&lt;/b&gt;.&lt;br&gt;If necessary tilt the display back slightly so the sensor is resting flat against the screen.&lt;br&gt;&lt;u&gt;Never&lt;/u&gt; use suction cups to hold the sensor in place.&lt;/font&gt;&lt;/h1&gt;</source>
        <comment>attach sensor to screen message</comment>
        <translation>&lt;h1&gt;&lt;font color=LightYellow&gt;Coloque el sensor con cuidado sobre la pantalla como se muestra y haga clic en &lt;b&gt;Continuar&lt;/b&gt;.&lt;br&gt;Si es necesario, incline ligeramente la pantalla hacia atrás para que el sensor quede apoyado plano sobre ella.&lt;br&gt;&lt;u&gt;Nunca&lt;/u&gt; utilice ventosas para sujetar el sensor.&lt;/font&gt;&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Click &lt;b&gt;Continue&lt;/b&gt; when ready.</source>
        <comment>continue message for sensor zero calibration</comment>
        <translation>&lt;br&gt;Haga clic en &lt;b&gt;Continuar&lt;/b&gt; cuando esté listo.</translation>
    </message>
    <message>
        <source>&lt;h1&gt;&lt;font color=LightYellow&gt;Zero calibration in progress...&lt;/font&gt;&lt;/h1&gt;</source>
        <comment>zero cal in progress message</comment>
        <translation>&lt;h1&gt;&lt;font color=LightYellow&gt;Calibración de cero en curso...&lt;/font&gt;&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Click &lt;b&gt;Continue&lt;/b&gt; when ready.</source>
        <comment>continue message for message_string_move_selector_to_measure_position</comment>
        <translation>&lt;br&gt;Haga clic en &lt;b&gt;Continuar&lt;/b&gt; cuando esté listo.</translation>
    </message>
    <message>
        <source>Display Profile Information</source>
        <comment>main group box title when generating profile</comment>
        <translation>Información del perfil de pantalla</translation>
    </message>
    <message>
        <source>Display Validation Information</source>
        <comment>main group box title when validating the calibration</comment>
        <translation>Información de validación</translation>
    </message>
    <message>
        <source>Generate Sensor Correction</source>
        <comment>main group box title when Generate Sensor Correction</comment>
        <translation>Generar corrección del sensor</translation>
    </message>
    <message>
        <source>Update Internal Calibration</source>
        <comment>main group box title when InternalReCalibrateLuminanceWhitePoint</comment>
        <translation>Actualizar calibración interna</translation>
    </message>
    <message>
        <source>Color Sensor Test</source>
        <comment>main group box title when testing the color sensor</comment>
        <translation>Prueba del sensor de color</translation>
    </message>
    <message>
        <source>Configuring Monitor Settings</source>
        <comment>TASK_SETUP_MONITOR_FOR_CALIBRATION</comment>
        <translation>Configurando los ajustes del monitor</translation>
    </message>
    <message>
        <source>Measuring Native Primaries</source>
        <comment>TASK_MEASURING_NATIVE_PRIMARIES</comment>
        <translation>Midiendo los primarios nativos</translation>
    </message>
    <message>
        <source>Measuring Adjusted Primaries</source>
        <comment>TASK_MEASURING_UNCORRECTED_PRIMARIES</comment>
        <translation>Midiendo los primarios ajustados</translation>
    </message>
    <message>
        <source>Adjusting White Point</source>
        <comment>TASK_ADJUSTING_WHITE_POINT</comment>
        <translation>Ajustando el punto blanco</translation>
    </message>
    <message>
        <source>Measuring Corrected Response</source>
        <comment>TASK_MEASURING_CORRECTED_PRIMARIES</comment>
        <translation>Midiendo la respuesta corregida</translation>
    </message>
    <message>
        <source>Measuring Native Response</source>
        <comment>TASK_MEASURING_UNCORRECTED_RESPONSE_CURVES</comment>
        <translation>Midiendo la respuesta nativa</translation>
    </message>
    <message>
        <source>Updating Monitor LUTs</source>
        <comment>TASK_UPDATING_MONITOR_LUTS</comment>
        <translation>Actualizando las LUT del monitor</translation>
    </message>
    <message>
        <source>Waiting to Stabilize</source>
        <comment>TASK_WAITING_TO_STABILIZE</comment>
        <translation>Esperando a que se estabilice</translation>
    </message>
    <message>
        <source>Adjusting Luminance</source>
        <comment>TASK_ADJUSTING_LUMINANCE</comment>
        <translation>Ajustando la luminancia</translation>
    </message>
    <message>
        <source>Resetting to Default Settings</source>
        <comment>TASK_RESET_MONITOR_TO_KNOWN_STATE</comment>
        <translation>Restableciendo los ajustes predeterminados</translation>
    </message>
    <message>
        <source>Canceling operation</source>
        <comment>TASK_CANCEL</comment>
        <translation>Cancelando la operación</translation>
    </message>
    <message>
        <source>Unknown Step %1 of %2</source>
        <translation>Paso desconocido %1 de %2</translation>
    </message>
</context>
<context>
    <name>LW_Custom_Gamma_Curve_Dialog</name>
    <message>
        <source>Input Level</source>
        <translation>Nivel de entrada</translation>
    </message>
    <message>
        <source>Output Luminance</source>
        <translation>Luminancia de salida</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Open Custom Curve Points text file</source>
        <translation>Abrir archivo de texto con puntos de curva personalizada</translation>
    </message>
</context>
<context>
    <name>LW_Custom_Gamma_Curve_DialogClass</name>
    <message>
        <source>Custom Gamma Curve</source>
        <translation>Curva de gamma personalizada</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve based on the sRGB specification.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Crea una curva según la especificación sRGB.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve based on L* in the Lab specification.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Crea una curva según L* de la especificación Lab.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>L*</source>
        <translation>L*</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve based on the SMPTE-170M specification for NTSC video.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Crea una curva según la especificación SMPTE-170M para vídeo NTSC.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>NTSC Video</source>
        <translation>Vídeo NTSC</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve based on the SMPTE-240M specification for 1125 line HD video.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Crea una curva según la especificación SMPTE-240M para vídeo HD de 1125 líneas.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>SMPTE-240M</source>
        <translation>SMPTE-240M</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve from list of values supplied in a text file.&lt;br&gt;&lt;br&gt;The file should contain between 3 and 256 values.&lt;br&gt;&lt;br&gt;The first value must be 0.&lt;br&gt;&lt;br&gt;Each value should be on a separate line.&lt;br&gt;&lt;br&gt;All values are assumed to equally spaced along the Input Level axis.&lt;br&gt;The values will be automatically scaled.&lt;br&gt;&lt;br&gt;The file name must have the extension &apos;.txt&apos;.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Crea una curva a partir de una lista de valores incluida en un archivo de texto.&lt;br&gt;&lt;br&gt;El archivo debe contener entre 3 y 256 valores.&lt;br&gt;&lt;br&gt;El primer valor debe ser 0.&lt;br&gt;&lt;br&gt;Cada valor debe estar en una línea distinta.&lt;br&gt;&lt;br&gt;Se supone que todos los valores están distribuidos uniformemente a lo largo del eje del nivel de entrada.&lt;br&gt;Los valores se escalan automáticamente.&lt;br&gt;&lt;br&gt;El nombre del archivo debe tener la extensión «.txt».&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
</context>
<context>
    <name>LW_Custom_White_Point_Dialog</name>
    <message>
        <source>Measured Intensity: %L1</source>
        <translation>Intensidad medida: %L1</translation>
    </message>
</context>
<context>
    <name>LW_Custom_White_Point_DialogClass</name>
    <message>
        <source>Custom White Point</source>
        <translation>Punto blanco personalizado</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Punto blanco</translation>
    </message>
    <message>
        <source>Black Body:</source>
        <translation>Cuerpo negro:</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>CIE Coordinates:</source>
        <translation>Coordenadas CIE:</translation>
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
        <translation>Medir</translation>
    </message>
    <message>
        <source>Visual Match</source>
        <translation>Coincidencia visual</translation>
    </message>
    <message>
        <source>Adjust the screen color visually to match your reference. Click Measure when done.</source>
        <translation>Ajuste visualmente el color de la pantalla para que coincida con su referencia. Cuando termine, haga clic en Medir.</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rojo:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Verde:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Azul:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>White screen background</source>
        <translation>Fondo blanco</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Área de medición</translation>
    </message>
</context>
<context>
    <name>LW_Display_Configuration_Dialog</name>
    <message>
        <source>Display %1</source>
        <translation>Pantalla %1</translation>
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
        <translation>Configuración de pantallas</translation>
    </message>
    <message>
        <source>This dialog is used to select the relationship between the display (desktop) and the connected monitor(s). In some cases it may be necessary to manually specify which display relates to which monitor.&lt;br&gt;&lt;br&gt; Click the display below or select from the list.</source>
        <translation>Este cuadro de diálogo sirve para establecer la relación entre cada pantalla (escritorio) y los monitores conectados. En algunos casos puede ser necesario indicar manualmente qué pantalla corresponde a qué monitor.&lt;br&gt;&lt;br&gt; Haga clic en una pantalla a continuación o selecciónela en la lista.</translation>
    </message>
    <message>
        <source>Select the monitor connected to each display device to configure the relationship between display output(s) and monitor(s).</source>
        <translation>Seleccione el monitor conectado a cada salida de vídeo para configurar la relación entre las salidas y los monitores.</translation>
    </message>
    <message>
        <source>is</source>
        <translation>corresponde a</translation>
    </message>
    <message>
        <source>Auto Configure</source>
        <translation>Configurar automáticamente</translation>
    </message>
    <message>
        <source>Attempts to automatically select the monitor for each display.</source>
        <translation>Intenta seleccionar automáticamente el monitor de cada pantalla.</translation>
    </message>
    <message>
        <source>Test LUT</source>
        <translation>Probar LUT</translation>
    </message>
    <message>
        <source>Tests the video card LUT support by flashing the screen brightness. Verify that the correct screen flashes when clicked.</source>
        <translation>Prueba la compatibilidad con LUT de la tarjeta gráfica haciendo parpadear el brillo de la pantalla. Compruebe que parpadea la pantalla correcta al hacer clic.</translation>
    </message>
    <message>
        <source>Test Monitor</source>
        <translation>Probar monitor</translation>
    </message>
    <message>
        <source>Tests the monitor communications by flashing the monitor power indicator LED color or brightness, or the screen brightness (depending on display model). Verify that the correct screen flashes when clicked. If the wrong monitor flashes change the mapping relationship above.</source>
        <translation>Prueba la comunicación con el monitor haciendo parpadear el color o el brillo del indicador LED de encendido, o el brillo de la pantalla (según el modelo). Compruebe que parpadea la pantalla correcta al hacer clic. Si parpadea otro monitor, cambie la asignación anterior.</translation>
    </message>
</context>
<context>
    <name>LW_Information_Dialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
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
        <translation>Nivel de entrada</translation>
    </message>
    <message>
        <source>Output Luminance</source>
        <comment>graph y axis</comment>
        <translation>Luminancia de salida</translation>
    </message>
    <message>
        <source>at JND Index %1</source>
        <translation>en el índice JND %1</translation>
    </message>
</context>
<context>
    <name>LW_Main_Dialog</name>
    <message>
        <source>Diagnostics...</source>
        <translation>Diagnóstico...</translation>
    </message>
    <message>
        <source>Update Internal Calibration...</source>
        <translation>Actualizar calibración interna...</translation>
    </message>
    <message>
        <source>6 Axis Color Trim...</source>
        <translation>Ajuste de color de 6 ejes...</translation>
    </message>
    <message>
        <source>Proceed anyway</source>
        <translation>Continuar de todos modos</translation>
    </message>
    <message>
        <source>This target has the Native white point, with which the display is calibrated to its maximum possible intensity. Its intensity of %1 has been replaced by Maximum.</source>
        <comment>target with the native white point and an intensity value</comment>
        <translation>Este objetivo tiene el punto blanco «Nativo», con el que la pantalla se calibra a su máxima intensidad posible. Su intensidad de %1 se ha sustituido por «Máxima».</translation>
    </message>
</context>
<context>
    <name>LW_Open_MCS_File_Dialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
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
        <translation>Nivel de entrada</translation>
    </message>
    <message>
        <source>Output Luminance</source>
        <comment>graph y axis</comment>
        <translation>Luminancia de salida</translation>
    </message>
    <message>
        <source>at JND Index %1</source>
        <translation>en el índice JND %1</translation>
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
        <translation>Abrir calibración anterior del monitor</translation>
    </message>
    <message>
        <source>Select the previous calibration to open and restore:</source>
        <translation>Seleccione la calibración anterior que desea abrir y restaurar:</translation>
    </message>
    <message>
        <source>Show only calibrations for current monitor</source>
        <translation>Mostrar solo las calibraciones del monitor actual</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Punto blanco</translation>
    </message>
    <message>
        <source>&lt;u&gt;Black Body&lt;/u&gt;</source>
        <translation>&lt;u&gt;Cuerpo negro&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;(CIE x,y)&lt;/u&gt;</source>
        <translation>&lt;u&gt;(CIE x,y)&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Objetivo:</translation>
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
        <translation>Calibrado:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Delta E (94) difference between the Target and Calibrated White Points.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Diferencia Delta E (94) entre el punto blanco objetivo y el calibrado.&lt;/html&gt;</translation>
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
        <translation>Luminancia</translation>
    </message>
    <message>
        <source>&lt;u&gt;Black Level&lt;/u&gt;</source>
        <translation>&lt;u&gt;Nivel de negro&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Intensity&lt;/u&gt;</source>
        <translation>&lt;u&gt;Intensidad&lt;/u&gt;</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Auto Luminance:</source>
        <translation>Luminancia automática:</translation>
    </message>
    <message>
        <source>Gamma Curve</source>
        <translation>Curva de gamma</translation>
    </message>
    <message>
        <source>Calibration Steps:</source>
        <translation>Pasos de calibración:</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Perfil ICC</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>6 Axis Color Trim</source>
        <translation>Ajuste de color de 6 ejes</translation>
    </message>
    <message>
        <source>Primary Colors</source>
        <translation>Colores primarios</translation>
    </message>
    <message>
        <source>&lt;u&gt;CIE x,y&lt;/u&gt;</source>
        <translation>&lt;u&gt;CIE x,y&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rojo:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Verde:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Azul:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>Contrast Ratio</source>
        <translation>Relación de contraste</translation>
    </message>
    <message>
        <source>Display Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Monitor Serial Number&lt;/html&gt;</source>
        <translation>&lt;html&gt;Número de serie del monitor&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Serial #:</source>
        <translation>N.º de serie:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Monitor Firmware Version&lt;/html&gt;</source>
        <translation>&lt;html&gt;Versión del firmware del monitor&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Total number of hours the monitor has been in use.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Número total de horas de uso del monitor.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Usage:</source>
        <translation>Uso actual:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Number of hours the monitor has been in use since it was last calibrated.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Número de horas de uso del monitor desde la última calibración.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Last Calibration:</source>
        <translation>Última calibración:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Fecha de calibración:</translation>
    </message>
    <message>
        <source>Calibration Sensor</source>
        <translation>Sensor de calibración</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Calibration Sensor Serial Number&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Número de serie del sensor de calibración&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Gama de colores</translation>
    </message>
    <message>
        <source>Show Gamut</source>
        <translation>Mostrar gama</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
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
        <translation>Cine digital (DCI)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>BT.2020</source>
        <translation>BT.2020</translation>
    </message>
    <message>
        <source>Colorspace</source>
        <translation>Espacio de color</translation>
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
        <translation>&lt;html&gt;Muestra el locus de Planck.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show black body curve</source>
        <translation>Mostrar la curva del cuerpo negro</translation>
    </message>
    <message>
        <source>Show Target white point</source>
        <translation>Mostrar el punto blanco objetivo</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Curvas</translation>
    </message>
    <message>
        <source>Show Curve Type</source>
        <translation>Tipo de curva que se muestra</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Target display response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Muestra la curva de respuesta objetivo de la pantalla.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the actual calibrated and measured display monitor response curves.&lt;br&gt;These measurements are taken when the ICC Profile is generated.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Muestra las curvas de respuesta realmente medidas del monitor calibrado.&lt;br&gt;Estas mediciones se toman al generar el perfil ICC.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrado</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the display&apos;s uncorrected (native) response curves.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Muestra las curvas de respuesta sin corregir (nativas) de la pantalla.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Sin calibrar</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the correction curves that are applied to the display monitor&apos;s LUTs (look Up Tables)&lt;br&gt;in order to achieve the Target response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Muestra las curvas de corrección que se aplican a las LUT (tablas de consulta) del monitor&lt;br&gt;para obtener la curva de respuesta objetivo.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>Show Curve Color</source>
        <translation>Color de curva que se muestra</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Color Tracking</source>
        <translation>Equilibrio de grises</translation>
    </message>
    <message>
        <source>Grayscale Delta E</source>
        <translation>Delta E de la escala de grises</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Promedio:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Máximo:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Includes measurements taken near black (luminance below 5 cd/m2).&lt;/html&gt;</source>
        <translation>&lt;html&gt;Incluye las mediciones cercanas al negro (luminancia inferior a 5 cd/m2).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Include Dark Values</source>
        <translation>Incluir valores oscuros</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the average Delta-E value as a vertical line on the graph.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Muestra el valor Delta E promedio como una línea vertical en el gráfico.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Average</source>
        <translation>Mostrar promedio</translation>
    </message>
    <message>
        <source>DICOM Conformance</source>
        <translation>Conformidad DICOM</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>JND per DDL</source>
        <translation>JND por DDL</translation>
    </message>
    <message>
        <source>Contrast Response</source>
        <translation>Respuesta de contraste</translation>
    </message>
    <message>
        <source>&lt;html&gt;Average JND per DDL (Just Noticable Difference per Digital Driving Level)&lt;/html&gt;</source>
        <translation>&lt;html&gt;JND promedio por DDL (diferencia apenas perceptible por nivel de control digital)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Standard Deviation of the JND per DDL points&lt;/html&gt;</source>
        <translation>&lt;html&gt;Desviación estándar de los puntos JND por DDL&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Std Dev:</source>
        <translation>Desv. est.:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the average JND per DDL value as a horizontal line.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Muestra el valor promedio de JND por DDL como una línea horizontal.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the linear best fit line for the calculated JND per DDL values.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Muestra la recta de ajuste lineal de los valores JND por DDL calculados.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Linear Fit</source>
        <translation>Mostrar ajuste lineal</translation>
    </message>
    <message>
        <source>&lt;html&gt;Percentage error and JND Index location of the highest deviation from the Barten Model.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Error porcentual e índice JND de la mayor desviación respecto del modelo de Barten.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Max Error:</source>
        <translation>Error máx.:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model calculated from the minimum and maximum luminance.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Muestra el modelo de Barten calculado a partir de la luminancia mínima y máxima.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Barten Model</source>
        <translation>Mostrar modelo de Barten</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model 10% limits used for primary class displays.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Muestra los límites del 10&#xa0;% del modelo de Barten que se usan para pantallas de clase primaria (diagnóstico).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show 10% Limits</source>
        <translation>Mostrar límites del 10&#xa0;%</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model 20% limits used for secondary class displays&lt;/html&gt;</source>
        <translation>&lt;html&gt;Muestra los límites del 20&#xa0;% del modelo de Barten que se usan para pantallas de clase secundaria (revisión).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show 20% Limits</source>
        <translation>Mostrar límites del 20&#xa0;%</translation>
    </message>
</context>
<context>
    <name>LW_Preferences_Dialog</name>
    <message>
        <source>52 (Highest Quality)</source>
        <translation>52 (máxima calidad)</translation>
    </message>
    <message>
        <source>32 (Default)</source>
        <translation>32 (predeterminado)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>2 Days</source>
        <translation>2 días</translation>
    </message>
    <message>
        <source>3 Days</source>
        <translation>3 días</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>1 semana</translation>
    </message>
    <message>
        <source>2 Weeks</source>
        <translation>2 semanas</translation>
    </message>
    <message>
        <source>4 Weeks</source>
        <translation>4 semanas</translation>
    </message>
    <message>
        <source>3 Months</source>
        <translation>3 meses</translation>
    </message>
    <message>
        <source>6 Months</source>
        <translation>6 meses</translation>
    </message>
    <message>
        <source>Auto (System Language)</source>
        <translation>Automático (idioma del sistema)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Select location to store ICC Profile</source>
        <translation>Seleccionar la ubicación donde guardar el perfil ICC</translation>
    </message>
</context>
<context>
    <name>LW_Preferences_DialogClass</name>
    <message>
        <source>Lumenvale II Preferences</source>
        <translation>Preferencias de Lumenvale II</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>Calibration Sensor</source>
        <translation>Sensor de calibración</translation>
    </message>
    <message>
        <source>Sensor type:</source>
        <translation>Tipo de sensor:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Searches for a supported Calibration Sensor.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Busca un sensor de calibración compatible.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto-Detect</source>
        <translation>Detectar automáticamente</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation>Puerto COM:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Serial #:</source>
        <translation>N.º de serie:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; If the Calibration Sensor was connected &lt;u&gt;after&lt;/u&gt; launching this application, it may be necessary to restart this application in order to detect the sensor.</source>
        <translation>&lt;b&gt;Nota:&lt;/b&gt; si el sensor de calibración se conectó &lt;u&gt;después&lt;/u&gt; de iniciar esta aplicación, puede que sea necesario reiniciarla para que detecte el sensor.</translation>
    </message>
    <message>
        <source>Average low luminance measurements</source>
        <translation>Promediar las mediciones de baja luminancia</translation>
    </message>
    <message>
        <source>Improves the accuracy of low luminance measurments by taking several measurements and averaging them. Selecting this option will increase the monitor calibration time.</source>
        <translation>Mejora la precisión de las mediciones de baja luminancia tomando varias mediciones y promediándolas. Esta opción aumenta el tiempo de calibración del monitor.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Calibration and Profile steps:</source>
        <translation>Pasos de calibración y de perfil:</translation>
    </message>
    <message>
        <source>Sets the number of steps used to measure the monitor grayscale during calibration and generation of the ICC profile. A larger number will generally result in a more accurate calibration, but will increase the calibration time. At least 16 steps are recommended and 32 is sufficient for most applications.</source>
        <translation>Establece el número de pasos utilizados para medir la escala de grises del monitor durante la calibración y la generación del perfil ICC. Un número mayor suele dar una calibración más precisa, pero aumenta el tiempo de calibración. Se recomiendan al menos 16 pasos; 32 son suficientes para la mayoría de las aplicaciones.</translation>
    </message>
    <message>
        <source>Recalibration Reminder Period:</source>
        <translation>Recordatorio de recalibración:</translation>
    </message>
    <message>
        <source>Sets the duration after calibration until a reminder to re-calibrate the monitor will be displayed when the application is launched.</source>
        <translation>Establece el tiempo tras la calibración al cabo del cual se mostrará, al iniciar la aplicación, un recordatorio para volver a calibrar el monitor.</translation>
    </message>
    <message>
        <source>Calibration Priority:</source>
        <translation>Prioridad de calibración:</translation>
    </message>
    <message>
        <source>Maximize Contrast Ratio</source>
        <translation>Maximizar la relación de contraste</translation>
    </message>
    <message>
        <source>Minimizes the calibrated Black Level of the monitor (and hence maximizes the Contrast Ratio) at the expense of color tracking near absolute black. The color temperature of absolute black of most displays is close to D65.</source>
        <translation>Minimiza el nivel de negro calibrado del monitor (y, por tanto, maximiza la relación de contraste) a costa del equilibrio de grises cerca del negro absoluto. La temperatura de color del negro absoluto de la mayoría de las pantallas es cercana a D65.</translation>
    </message>
    <message>
        <source>Best grayscale color tracking</source>
        <translation>Mejor equilibrio de grises</translation>
    </message>
    <message>
        <source>Improves the color tracking (grayscale) of the monitor near absolute black at the expense of a slightly increased Black Level (and hence reduced Contrast Ratio). This option may provide better results if the display is used in very dark environments and if the target white point not close to D65. This option will &lt;u&gt;not&lt;/u&gt; be used if a calibration Target with a Contrast Ratio of other than &lt;i&gt;Default&lt;/i&gt; is selected.</source>
        <translation>Mejora el equilibrio de grises del monitor cerca del negro absoluto a costa de un nivel de negro ligeramente más alto (y, por tanto, de una relación de contraste menor). Esta opción puede dar mejores resultados si la pantalla se usa en entornos muy oscuros y si el punto blanco objetivo no está cerca de D65. Esta opción &lt;u&gt;no&lt;/u&gt; se utiliza si se selecciona un objetivo de calibración con una relación de contraste distinta de &lt;i&gt;Predeterminado&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>Extended luminance stabilization time</source>
        <translation>Tiempo de estabilización de la luminancia ampliado</translation>
    </message>
    <message>
        <source>Increases the waiting time for the display to stabilize while the luminance is being adjusted. This option can be used if necessary to increase the accuracy of the luminance adjustment when a Target with a Specific Level of Intensity is used. It may &lt;u&gt;significantly&lt;/u&gt; increase the calibration time, and is normally only useful when a very low Intensity value is used.</source>
        <translation>Aumenta el tiempo de espera para que la pantalla se estabilice mientras se ajusta la luminancia. Esta opción puede usarse, si es necesario, para mejorar la precisión del ajuste de luminancia cuando se utiliza un objetivo con un nivel de intensidad específico. Puede aumentar &lt;u&gt;considerablemente&lt;/u&gt; el tiempo de calibración y normalmente solo es útil cuando se usa un valor de intensidad muy bajo.</translation>
    </message>
    <message>
        <source>Set video card LUTs to linear using:</source>
        <translation>Establecer las LUT de la tarjeta gráfica como lineales mediante:</translation>
    </message>
    <message>
        <source>XRandR protocol</source>
        <translation>Protocolo XRandR</translation>
    </message>
    <message>
        <source>XF86VIDMODE protocol</source>
        <translation>Protocolo XF86VIDMODE</translation>
    </message>
    <message>
        <source>Use Test LUT in the Display Configuration dialog to test which protocol is supported on this system.</source>
        <translation>Use «Probar LUT» en el cuadro de diálogo «Configuración de pantallas» para comprobar qué protocolo admite este sistema.</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Perfil ICC</translation>
    </message>
    <message>
        <source>Generate ICC Profile after calibration</source>
        <translation>Generar perfil ICC después de la calibración</translation>
    </message>
    <message>
        <source>If the applications you use do not take advantage of an ICC display profile, you can deselect this option to skip the generation of the profile when the display is calibrated.</source>
        <translation>Si las aplicaciones que utiliza no aprovechan un perfil ICC de pantalla, puede desactivar esta opción para omitir la generación del perfil al calibrar la pantalla.</translation>
    </message>
    <message>
        <source>Set as Windows Color Management System Monitor Profile</source>
        <translation>Establecer como perfil del monitor en el sistema de gestión del color de Windows</translation>
    </message>
    <message>
        <source>Automatically selects and associates the generated ICC monitor profile with the Color Management System (CMS).</source>
        <translation>Selecciona automáticamente el perfil ICC del monitor generado y lo asocia con el sistema de gestión del color (CMS).</translation>
    </message>
    <message>
        <source>ICC Profile file name:</source>
        <translation>Nombre del archivo del perfil ICC:</translation>
    </message>
    <message>
        <source>Set automatically</source>
        <translation>Establecer automáticamente</translation>
    </message>
    <message>
        <source>Prompt for file name and description</source>
        <translation>Preguntar el nombre de archivo y la descripción</translation>
    </message>
    <message>
        <source>Storage Location:</source>
        <translation>Ubicación de almacenamiento:</translation>
    </message>
    <message>
        <source>Per user of this computer</source>
        <translation>Por usuario de este equipo</translation>
    </message>
    <message>
        <source>Shared by all users of this computer</source>
        <translation>Compartida por todos los usuarios de este equipo</translation>
    </message>
    <message>
        <source>Save To Location:</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleccionar...</translation>
    </message>
    <message>
        <source>Source of primary color chromaticities for ICC Profile:</source>
        <translation>Origen de las cromaticidades de los primarios para el perfil ICC:</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automático (recomendado)</translation>
    </message>
    <message>
        <source>Automatically selects the optimal setting based on the display monitor type and Target Color Gamut.</source>
        <translation>Selecciona automáticamente el ajuste óptimo según el tipo de monitor y la gama de colores del objetivo.</translation>
    </message>
    <message>
        <source>Calibration sensor measurements</source>
        <translation>Mediciones del sensor de calibración</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Uses the measurements taken by the color sensor to encode the color gamut information in the ICC profile generated. This setting is suitable for all sensors on &lt;span style=&quot; text-decoration: underline;&quot;&gt;standard gamut&lt;/span&gt; displays when using a Native Color Gamut Target. Some sensors are inaccurate when measuring wide color gamut displays and this may cause color shifts when viewing images in color managed applications.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Utiliza las mediciones tomadas por el sensor de color para codificar la información de la gama de colores en el perfil ICC generado. Este ajuste es adecuado para todos los sensores en pantallas de &lt;span style=&quot; text-decoration: underline;&quot;&gt;gama estándar&lt;/span&gt; cuando se usa un objetivo con gama de colores nativa. Algunos sensores son imprecisos al medir pantallas de gama amplia, lo que puede provocar desviaciones de color al ver imágenes en aplicaciones con gestión del color.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Factory measurements</source>
        <translation>Mediciones de fábrica</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Uses factory measurements and internal calculations to encode the color gamut information in the generated ICC profile. These measurements may be more accurate than those of some color sensors when measuring &lt;span style=&quot; text-decoration: underline;&quot;&gt;wide color gamut&lt;/span&gt; displays. This should be used when non-Native Color Gamut Targets are used.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Utiliza mediciones de fábrica y cálculos internos para codificar la información de la gama de colores en el perfil ICC generado. Estas mediciones pueden ser más precisas que las de algunos sensores de color al medir pantallas de &lt;span style=&quot; text-decoration: underline;&quot;&gt;gama amplia&lt;/span&gt;. Debe usarse cuando se utilizan objetivos con una gama de colores no nativa.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Luminance Units:</source>
        <translation>Unidades de luminancia:</translation>
    </message>
    <message>
        <source>Candelas</source>
        <translation>Candelas</translation>
    </message>
    <message>
        <source>Foot Lamberts</source>
        <translation>Foot-lamberts</translation>
    </message>
    <message>
        <source>&lt;html&gt;Automatically loads the most recent Monitor Caibration Settings when a different Target is selected (if available).&lt;/html&gt;</source>
        <translation>&lt;html&gt;Carga automáticamente los ajustes de calibración del monitor más recientes al seleccionar otro objetivo (si existen).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatically load settings on Target change</source>
        <translation>Cargar ajustes automáticamente al cambiar de objetivo</translation>
    </message>
    <message>
        <source>Automatically loads the most recent Monitor Caibration Settings when a different Target is selected (if a calibration for that Target has been performed previously).</source>
        <translation>Carga automáticamente los ajustes de calibración del monitor más recientes al seleccionar otro objetivo (si ya se ha realizado una calibración para ese objetivo).</translation>
    </message>
    <message>
        <source>Confirm display calibration status each time a user logs in</source>
        <translation>Comprobar el estado de calibración de la pantalla cada vez que un usuario inicia sesión</translation>
    </message>
    <message>
        <source>Queries the display monitor each time a user logs in to see if any of the settings have changed since the last calibration, and also makes sure the display&apos;s ICC Profile is correctly installed. If the settings have been changed, a warning message will be displayed.</source>
        <translation>Consulta el monitor cada vez que un usuario inicia sesión para ver si ha cambiado algún ajuste desde la última calibración, y comprueba también que el perfil ICC de la pantalla está instalado correctamente. Si los ajustes han cambiado, se mostrará un mensaje de advertencia.</translation>
    </message>
    <message>
        <source>Confirm display calibration status each time application is launched</source>
        <translation>Comprobar el estado de calibración de la pantalla cada vez que se inicia la aplicación</translation>
    </message>
    <message>
        <source>Queries the display monitor each time the application is launched to see if any of the settings have changed since the last calibration. If the settings have been changed, a warning message will be displayed, and the last calibration settings can be reset. Checking the monitor settings will take several seconds each time the application is launched.</source>
        <translation>Consulta el monitor cada vez que se inicia la aplicación para ver si ha cambiado algún ajuste desde la última calibración. Si los ajustes han cambiado, se mostrará un mensaje de advertencia y se podrán restablecer los últimos ajustes de calibración. La comprobación de los ajustes del monitor tarda varios segundos cada vez que se inicia la aplicación.</translation>
    </message>
    <message>
        <source>Delay loading of Lumenvale II Gamma Loader on Windows startup</source>
        <translation>Retrasar la carga de Lumenvale II Gamma Loader al iniciar Windows</translation>
    </message>
    <message>
        <source>Delays the loading of the Lumenvale II Gamma Loader when Windows starts by 60 seconds in order to allow other applications and utilities to initialize first. Select this option if you are experiencing monitor detection issues only when the Lumenvale II Gamma Loader runs as Windows starts.</source>
        <translation>Retrasa 60 segundos la carga de Lumenvale II Gamma Loader al iniciar Windows para que otras aplicaciones y utilidades se inicialicen primero. Seleccione esta opción si tiene problemas de detección del monitor solo cuando Lumenvale II Gamma Loader se ejecuta al iniciar Windows.</translation>
    </message>
    <message>
        <source>Automatically check for software updates</source>
        <translation>Buscar actualizaciones de software automáticamente</translation>
    </message>
    <message>
        <source>Automatically checks online every two weeks for software updates. Internet connection required.</source>
        <translation>Busca en línea actualizaciones de software cada dos semanas. Requiere conexión a Internet.</translation>
    </message>
    <message>
        <source>User Interface Language:</source>
        <translation>Idioma de la interfaz:</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Lock OSD (On Screen Display) controls when calibrated:</source>
        <translation>Bloquear los controles OSD (menú en pantalla) tras la calibración:</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>No bloquear</translation>
    </message>
    <message>
        <source>Lock all except Brightness and Contrast</source>
        <translation>Bloquear todo excepto brillo y contraste</translation>
    </message>
    <message>
        <source>Lock all</source>
        <translation>Bloquear todo</translation>
    </message>
    <message>
        <source>Selects if the display monitor&apos;s On Screen Display control buttons are locked when calibrated. Locking the controls can be useful to prevent accidental or unauthorized adjustment of the monitor once it is calibrated.</source>
        <translation>Indica si los botones del menú en pantalla (OSD) del monitor se bloquean tras la calibración. Bloquear los controles puede evitar ajustes accidentales o no autorizados del monitor una vez calibrado.</translation>
    </message>
    <message>
        <source>Use Auto Luminance (if supported)</source>
        <translation>Usar luminancia automática (si es compatible)</translation>
    </message>
    <message>
        <source>Enables the Auto Luminance feature on the display to increase the Intensity (brightness) stability by constantly compensating for luminance drift. This feature is only available on the Vindelaro, Vindelarix, Vindelomen, Vindelomix, and Vindeltrask models. This will &lt;u&gt;not&lt;/u&gt; be used for Targets with Maximum Possible Intensity selected, or if the Target Intensity level is near to or above the maximum possible Intensity of the display.</source>
        <translation>Activa la función de luminancia automática de la pantalla, que aumenta la estabilidad de la intensidad (brillo) compensando constantemente la deriva de luminancia. Esta función solo está disponible en los modelos Vindelaro, Vindelarix, Vindelomen, Vindelomix y Vindeltrask. &lt;u&gt;No&lt;/u&gt; se utilizará con objetivos que tengan seleccionada la intensidad «Máximo posible», ni si el nivel de intensidad objetivo está cerca o por encima de la intensidad máxima posible de la pantalla.</translation>
    </message>
</context>
<context>
    <name>LW_Profile_Name_Description_DialogClass</name>
    <message>
        <source>ICC Color Profile Name and Description</source>
        <translation>Nombre y descripción del perfil de color ICC</translation>
    </message>
    <message>
        <source>Profile File Name:</source>
        <translation>Nombre del archivo del perfil:</translation>
    </message>
    <message>
        <source>Set Description to File Name</source>
        <translation>Usar el nombre de archivo como descripción</translation>
    </message>
    <message>
        <source>Profile Description:</source>
        <translation>Descripción del perfil:</translation>
    </message>
</context>
<context>
    <name>LW_colorimeter_dialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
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
        <translation>Colorímetro Lumenvale</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Única</translation>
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
        <translation>Temperatura de color</translation>
    </message>
    <message>
        <source>- K</source>
        <translation>- K</translation>
    </message>
    <message>
        <source>Sample Color</source>
        <translation>Color del parche</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rojo:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Verde:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Azul:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Selector de color</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Área de medición</translation>
    </message>
</context>
<context>
    <name>LW_dicom_graph</name>
    <message>
        <source>Digital Driving Level</source>
        <translation>Nivel de control digital</translation>
    </message>
    <message>
        <source>JND per DDL</source>
        <translation>JND por DDL</translation>
    </message>
    <message>
        <source>JND Index</source>
        <translation>Índice JND</translation>
    </message>
    <message>
        <source>dL/L for a JND</source>
        <translation>dL/L por JND</translation>
    </message>
</context>
<context>
    <name>LW_edit_target_dialog</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>%1:1</source>
        <translation>%1:1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Black Level: </source>
        <translation>Nivel de negro: </translation>
    </message>
</context>
<context>
    <name>LW_edit_target_dialogClass</name>
    <message>
        <source>Edit Calibration Target</source>
        <translation>Editar objetivo de calibración</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Punto blanco</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Color Temp:</source>
        <translation>Temp. de color:</translation>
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
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>&lt;html&gt;Calibrates the display Intensity to the maximum possible value.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Calibra la intensidad de la pantalla al máximo valor posible.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum Possible</source>
        <translation>Máximo posible</translation>
    </message>
    <message>
        <source>&lt;html&gt;Calibrates the display Intensity to a specific value.&lt;br&gt;&lt;br&gt;If this Intensity can not be achieved then the display will be calibrated to the closest possible Intensity.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Calibra la intensidad de la pantalla a un valor específico.&lt;br&gt;&lt;br&gt;Si no se puede alcanzar esta intensidad, la pantalla se calibrará a la intensidad más cercana posible.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Specific Level</source>
        <translation>Nivel específico</translation>
    </message>
    <message>
        <source>cd/m²</source>
        <translation>cd/m²</translation>
    </message>
    <message>
        <source>Contrast Ratio (Black Level)</source>
        <translation>Relación de contraste (nivel de negro)</translation>
    </message>
    <message>
        <source>&lt;html&gt;Sets the display&apos;s target Contrast Ratio (ratio of white to black luminance).&lt;br&gt;&lt;br&gt;&quot;Monitor Default&quot; will achieve the highest possible contrast ratio.&lt;br&gt;&lt;br&gt;The maximum contrast ratio is limited by the monitor characteristics.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Establece la relación de contraste objetivo de la pantalla (relación entre la luminancia del blanco y la del negro).&lt;br&gt;&lt;br&gt;«Predeterminado del monitor» obtiene la mayor relación de contraste posible.&lt;br&gt;&lt;br&gt;La relación de contraste máxima está limitada por las características del monitor.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>&lt;html&gt;Doesn&apos;t apply any corrections to the monitor&apos;s Native response curves.&lt;/html&gt;</source>
        <translation>&lt;html&gt;No aplica ninguna corrección a las curvas de respuesta nativas del monitor.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Monitor Native Gamma</source>
        <translation>Gamma nativa del monitor</translation>
    </message>
    <message>
        <source>Gamma Curve Value</source>
        <translation>Valor de gamma</translation>
    </message>
    <message>
        <source>&lt;html&gt;Digital Imaging and Communications in Medicine response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Curva de respuesta DICOM (Digital Imaging and Communications in Medicine).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>DICOM Curve</source>
        <translation>Curva DICOM</translation>
    </message>
    <message>
        <source>&lt;html&gt;Applies a Scale Factor to the Black Level and Intensity measurements used to calculate the DICOM response curve.&lt;br&gt;&lt;br&gt;This option can be used if the display is not going to be re-calibrated for several months.&lt;br&gt;&lt;br&gt;See the User&apos;s Guide for more information.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Aplica un factor de escala a las mediciones del nivel de negro y de la intensidad usadas para calcular la curva de respuesta DICOM.&lt;br&gt;&lt;br&gt;Esta opción puede usarse si la pantalla no se va a volver a calibrar durante varios meses.&lt;br&gt;&lt;br&gt;Consulte la guía del usuario para obtener más información.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use Scale Factor</source>
        <translation>Usar factor de escala</translation>
    </message>
    <message>
        <source>&lt;html&gt;Rec. ITU-R BT.1886 response curve for flat panel displays used in HDTV studio production.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Curva de respuesta Rec. UIT-R BT.1886 para pantallas planas utilizadas en la producción de HDTV en estudio.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>BT.1886</source>
        <translation>BT.1886</translation>
    </message>
    <message>
        <source>Custom Curve</source>
        <translation>Curva personalizada</translation>
    </message>
    <message>
        <source>&lt;html&gt;Opens the Edit dialog for configuring a custom shaped Target Curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Abre el cuadro de diálogo para editar una curva objetivo de forma personalizada.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Gama de colores</translation>
    </message>
    <message>
        <source>6 Axis Color Trim</source>
        <translation>Ajuste de color de 6 ejes</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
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
        <translation>Ajustes del monitor</translation>
    </message>
    <message>
        <source>Power LED Indicator</source>
        <translation>Indicador LED de encendido</translation>
    </message>
    <message>
        <source>&lt;html&gt;Sets the color of the Power LED indicator.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Establece el color del indicador LED de encendido.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>LED Color:</source>
        <translation>Color del LED:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>LED Brightness:</source>
        <translation>Brillo del LED:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>&lt;html&gt;Adjusts the brightness of the Power LED Indicator.&lt;br&gt;&lt;br&gt;Reduce the brightness as necessary in dim lighting environments if the LED is distracting.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Ajusta el brillo del indicador LED de encendido.&lt;br&gt;&lt;br&gt;Si el LED le distrae en entornos con poca luz, reduzca el brillo.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>&lt;html&gt;Adjusts the level of screen uniformity correction applied.&lt;br&gt;&lt;br&gt;Higher settings will improve the screen uniformity at the expense of screen brightness.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Ajusta el nivel de corrección de uniformidad de la pantalla que se aplica.&lt;br&gt;&lt;br&gt;Los niveles más altos mejoran la uniformidad de la pantalla a costa de su brillo.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Veltrona (Screen Uniformity Correction)</source>
        <translation>Veltrona (corrección de uniformidad de la pantalla)</translation>
    </message>
    <message>
        <source>&lt;html&gt;Turns the Veltrona screen uniformity correction on or off.&lt;br&gt;&lt;br&gt;Turning it on will improve the screen uniformity at the expense of some screen brightness.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Activa o desactiva la corrección de uniformidad de la pantalla Veltrona.&lt;br&gt;&lt;br&gt;Activarla mejora la uniformidad de la pantalla a costa de algo de brillo.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use Veltrona</source>
        <translation>Usar Veltrona</translation>
    </message>
    <message>
        <source>Correction Level:</source>
        <translation>Nivel de corrección:</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>White Screen Background</source>
        <translation>Fondo blanco</translation>
    </message>
</context>
<context>
    <name>LW_test_pattern_dialogClass</name>
    <message>
        <source>Test Pattern</source>
        <translation>Patrón de prueba</translation>
    </message>
    <message>
        <source>Previous Test Pattern</source>
        <translation>Patrón de prueba anterior</translation>
    </message>
    <message>
        <source>[</source>
        <translation>[</translation>
    </message>
    <message>
        <source>Next Test Pattern</source>
        <translation>Patrón de prueba siguiente</translation>
    </message>
    <message>
        <source>]</source>
        <translation>]</translation>
    </message>
    <message>
        <source>Close Test Pattern</source>
        <translation>Cerrar patrón de prueba</translation>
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
        <translation>Patrón TG18-QC</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>25% Gray</source>
        <translation>Gris al 25&#xa0;%</translation>
    </message>
    <message>
        <source>50% Gray</source>
        <translation>Gris al 50&#xa0;%</translation>
    </message>
    <message>
        <source>75% Gray</source>
        <translation>Gris al 75&#xa0;%</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Color and Grayscale wedges</source>
        <translation>Cuñas de color y de escala de grises</translation>
    </message>
    <message>
        <source>Greyscale wedge</source>
        <translation>Cuña de escala de grises</translation>
    </message>
    <message>
        <source>Double 100% Grayscale wedges</source>
        <translation>Cuñas dobles de escala de grises al 100&#xa0;%</translation>
    </message>
    <message>
        <source>Double 25% Grayscale wedges</source>
        <translation>Cuñas dobles de escala de grises al 25&#xa0;%</translation>
    </message>
    <message>
        <source>Black Quality Control</source>
        <translation>Control de calidad del negro</translation>
    </message>
    <message>
        <source>White Quality Control</source>
        <translation>Control de calidad del blanco</translation>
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
        <translation>Patrón n.º %1: %2</translation>
    </message>
</context>
<context>
    <name>MasterControl</name>
    <message>
        <source>&lt;br&gt;Detected </source>
        <comment>splashscreen message when monitor detected</comment>
        <translation>&lt;br&gt;Detectado: </translation>
    </message>
    <message>
        <source>&lt;br&gt;Detecting displays...</source>
        <comment>splashscreen message when looking for display</comment>
        <translation>&lt;br&gt;Detectando pantallas...</translation>
    </message>
    <message>
        <source>&lt;br&gt;Detecting calibration sensor...</source>
        <comment>splashscreen message when looking for sensor</comment>
        <translation>&lt;br&gt;Detectando el sensor de calibración...</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;No calibration sensor detected</source>
        <comment>splashscreen message when no sensor detected</comment>
        <translation>&lt;br&gt;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;No se detectó ningún sensor de calibración</translation>
    </message>
    <message>
        <source>&lt;br&gt;Detected </source>
        <comment>splashscreen message when sensor detected</comment>
        <translation>&lt;br&gt;Detectado: </translation>
    </message>
</context>
<context>
    <name>MyCustomMessageBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message numerus="yes">
        <source>Closes in %n second(s)</source>
        <comment>time in second(s)</comment>
        <translation>
            <numerusform>Se cierra en %n segundo</numerusform>
            <numerusform>Se cierra en %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Plotter</name>
    <message>
        <source>&lt;html&gt;Zooms in.&lt;br&gt;Click and drag in the graph to select the region to zoom in on.&lt;br&gt;Use the keyboard arrow keys to pan around.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Acerca la vista.&lt;br&gt;Haga clic y arrastre en el gráfico para seleccionar la zona que desea ampliar.&lt;br&gt;Use las teclas de flecha del teclado para desplazarse.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Zooms out.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Aleja la vista.&lt;/html&gt;</translation>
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
        <translation>Archivos de objetivo (*.tgt)</translation>
    </message>
    <message>
        <source>.tgt</source>
        <comment>STR_RES_ID_TARGET_FILE_EXTENSION</comment>
        <translation>.tgt</translation>
    </message>
    <message>
        <source>Open Target File</source>
        <comment>STR_RES_ID_OPEN_TARGET_FILE_DIALOG_TITLE</comment>
        <translation>Abrir archivo de objetivo</translation>
    </message>
    <message>
        <source>Save Target File</source>
        <comment>STR_RES_ID_SAVE_TARGET_FILE_DIALOG_TITLE</comment>
        <translation>Guardar archivo de objetivo</translation>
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
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>.icc</source>
        <comment>STR_RES_ID_ICC_FILE_EXTENSION</comment>
        <translation>.icc</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>STR_RES_ID_UNKNOWN_DISPLAY_NAME</comment>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Unknown Display</source>
        <comment>STR_RES_ID_UNKNOWN_DISPLAY_NAME_AND_DISPLAY</comment>
        <translation>Pantalla desconocida</translation>
    </message>
    <message>
        <source>Unknown Error #%1</source>
        <comment>STR_RES_ID_ERROR_UNKNOWN_ERROR</comment>
        <translation>Error desconocido n.º %1</translation>
    </message>
    <message>
        <source>Error: Unable to open file.</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_OPEN_FILE</comment>
        <translation>Error: no se puede abrir el archivo.</translation>
    </message>
    <message>
        <source>Error: The file appears to be an invalid format.</source>
        <comment>STR_RES_ID_ERROR_INVALID_FILE_DATA</comment>
        <translation>Error: el formato del archivo no parece válido.</translation>
    </message>
    <message>
        <source>Error: The file appears to be an invalid version.</source>
        <comment>STR_RES_ID_ERROR_INVALID_FILE_VERSION</comment>
        <translation>Error: la versión del archivo no parece válida.</translation>
    </message>
    <message>
        <source>Error: Unable to save file.</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_SAVE_FILE</comment>
        <translation>Error: no se puede guardar el archivo.</translation>
    </message>
    <message>
        <source>No calibration sensor was detected. Please check that the device is properly connected and close any other application that may be currently using the device.&lt;br&gt;&lt;br&gt;Click the Auto-Detect button in the Preferences dialog to try and detect the device again.&lt;br&gt;&lt;br&gt;If the device is still not detected, try closing and restarting this application.</source>
        <comment>STR_RES_ID_ERROR_NO_SENSOR</comment>
        <translation>No se detectó ningún sensor de calibración. Compruebe que el dispositivo está bien conectado y cierre cualquier otra aplicación que pueda estar usándolo.&lt;br&gt;&lt;br&gt;Haga clic en el botón «Detectar automáticamente» del cuadro de diálogo «Preferencias» para intentar detectar de nuevo el dispositivo.&lt;br&gt;&lt;br&gt;Si el dispositivo sigue sin detectarse, cierre y vuelva a iniciar esta aplicación.</translation>
    </message>
    <message>
        <source>No calibration sensor was detected. Please check that the device is properly connected and close any other application that may be currently using the device.&lt;br&gt;&lt;br&gt;Also try reconnecting the USB cable. If the sensor is still not detected try closing and restarting this application.&lt;br&gt;&lt;br&gt;Do you want to try and re-detect the calibration sensor?</source>
        <comment>STR_RES_ID_ERROR_NO_SENSOR_RETRY_DETECT</comment>
        <translation>No se detectó ningún sensor de calibración. Compruebe que el dispositivo está bien conectado y cierre cualquier otra aplicación que pueda estar usándolo.&lt;br&gt;&lt;br&gt;Pruebe también a volver a conectar el cable USB. Si el sensor sigue sin detectarse, cierre y vuelva a iniciar esta aplicación.&lt;br&gt;&lt;br&gt;¿Desea intentar detectar de nuevo el sensor de calibración?</translation>
    </message>
    <message>
        <source>Error: No supported monitor</source>
        <comment>STR_RES_ID_ERROR_NO_MONITOR</comment>
        <translation>Error: ningún monitor compatible</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the calibration sensor.  Please make sure the device is properly connected and try again. It may be necessary to restart this application if the sensor was disconnected.</source>
        <comment>STR_RES_ID_ERROR_CANT_COMMUNICATE_WITH_SENSOR</comment>
        <translation>Se produjo un error al comunicarse con el sensor de calibración. Compruebe que el dispositivo está bien conectado e inténtelo de nuevo. Si el sensor se desconectó, puede que sea necesario reiniciar esta aplicación.</translation>
    </message>
    <message>
        <source>Error: The color measured appears to be invalid. Please make sure the calibration sensor is properly located on the screen and try again.</source>
        <comment>STR_RES_ID_ERROR_INVALID_COLOR_MEASUREMENT</comment>
        <translation>Error: el color medido no parece válido. Compruebe que el sensor de calibración está bien colocado sobre la pantalla e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The operation has been canceled.</source>
        <comment>STR_RES_ID_ERROR_OPERATION_CANCELED_BY_USER</comment>
        <translation>La operación se ha cancelado.</translation>
    </message>
    <message>
        <source>Error: An error occurred while zero calibrating the calibration sensor. Make sure no light is reaching the sensor and try again.</source>
        <comment>STR_RES_ID_ERROR_ERROR_ZERO_CALIBRATING_SENSOR</comment>
        <translation>Error: se produjo un error durante la calibración de cero del sensor de calibración. Asegúrese de que no llega luz al sensor e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Error: An error occurred while adjusting the white point.</source>
        <comment>STR_RES_ID_ERROR_WHITE_POINT_ADJUSTMENT_FAILED</comment>
        <translation>Error: se produjo un error al ajustar el punto blanco.</translation>
    </message>
    <message>
        <source>Error: An error occurred while adjusting the display intensity.</source>
        <comment>STR_RES_ID_ERROR_LUMINANCE_ADJUSTMENT_FAILED</comment>
        <translation>Error: se produjo un error al ajustar la intensidad de la pantalla.</translation>
    </message>
    <message>
        <source>Error: Unable to save the ICC profile.</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_CREATE_ICC_PROFILE</comment>
        <translation>Error: no se puede guardar el perfil ICC.</translation>
    </message>
    <message>
        <source>Error: Unable to calculate the display correction LUT.</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_CREATE_CORRECTION_CURVES (should never see)</comment>
        <translation>Error: no se puede calcular la LUT de corrección de la pantalla.</translation>
    </message>
    <message>
        <source>Error: An error occurred while creating the display profile.
</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_SAVE_ICC_PROFILE</comment>
        <translation>Error: se produjo un error al crear el perfil de la pantalla.
</translation>
    </message>
    <message>
        <source>Error: Unable to associate ICC profile with display.
</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_SET_SYSTEM_PROFILE</comment>
        <translation>Error: no se puede asociar el perfil ICC con la pantalla.
</translation>
    </message>
    <message>
        <source>Error %1: An error occurred while communicating with the display monitor.&lt;br&gt;&lt;br&gt;Please retry the last operation.&lt;br&gt;&lt;br&gt;If this problem continues, please check the README file included with the software and Kyv website for any specific compatibility issues with your hardware configuration.</source>
        <comment>STR_RES_ID_ERROR_COMMUNICATING_WITH_MONITOR</comment>
        <translation>Error %1: se produjo un error al comunicarse con el monitor.&lt;br&gt;&lt;br&gt;Vuelva a intentar la última operación.&lt;br&gt;&lt;br&gt;Si el problema persiste, consulte el archivo README incluido con el software y el sitio web de Kyv para conocer posibles problemas de compatibilidad con su configuración de hardware.</translation>
    </message>
    <message>
        <source>An error occurred while restoring the monitor settings.</source>
        <comment>STR_RES_ID_ERROR_RESTORING_SETTINGS</comment>
        <translation>Se produjo un error al restaurar los ajustes del monitor.</translation>
    </message>
    <message>
        <source>One or more displays are currently not calibrated. Click OK to Exit or Cancel to return.</source>
        <comment>STR_RES_ID_ERROR_NOT_ALL_DISPLAYS_CALIBRATED</comment>
        <translation>Una o más pantallas no están calibradas. Haga clic en Aceptar para salir o en Cancelar para volver.</translation>
    </message>
    <message>
        <source>Error: File contains more than 256 data points.</source>
        <comment>STR_RES_ID_ERROR_FILE_CONTAINS_TOO_MANY_POINTS</comment>
        <translation>Error: el archivo contiene más de 256 puntos.</translation>
    </message>
    <message>
        <source>Error: File contains invalid data.</source>
        <comment>STR_RES_ID_ERROR_FILE_CONTAINS_INVALID_DATA</comment>
        <translation>Error: el archivo contiene datos no válidos.</translation>
    </message>
    <message>
        <source>Error: File does not contain enough data points.</source>
        <comment>STR_RES_ID_ERROR_FILE_DOESNT_CONTAIN_ENOUGH_POINTS</comment>
        <translation>Error: el archivo no contiene suficientes puntos.</translation>
    </message>
    <message>
        <source>Error: Data points are not monotonic.</source>
        <comment>STR_RES_ID_ERROR_FILE_DATA_IS_NOT_MONOTONIC</comment>
        <translation>Error: los puntos no son monótonos.</translation>
    </message>
    <message>
        <source>Warning! The display is not currently in a calibrated state.</source>
        <comment>STR_RES_ID_ERROR_DISPLAY_NOT_CALIBRATED</comment>
        <translation>¡Advertencia! La pantalla no está calibrada en este momento.</translation>
    </message>
    <message>
        <source>The instrument dial is not set to the correct position. Please check the dial position.
</source>
        <comment>STR_RES_ID_ERROR_SENSOR_SET_TO_WRONG_SETTING</comment>
        <translation>El selector del instrumento no está en la posición correcta. Compruebe la posición del selector.
</translation>
    </message>
    <message>
        <source>The current user does not have file write permissions to the default ICC Color Profile storage location:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;The ICC Color Profile will not be generated. &lt;br&gt;&lt;br&gt;The default ICC Color Profile storage location can be changed in the Preferences dialog.&lt;br&gt;&lt;br&gt;Do you want to proceed anyway?</source>
        <comment>STR_RES_ICC_PROFILE_PERMISSIONS_WARNING</comment>
        <translation>El usuario actual no tiene permisos de escritura en la ubicación predeterminada de los perfiles de color ICC:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;No se generará el perfil de color ICC. &lt;br&gt;&lt;br&gt;La ubicación predeterminada de los perfiles de color ICC se puede cambiar en el cuadro de diálogo «Preferencias».&lt;br&gt;&lt;br&gt;¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <source>The Visual Match patch color has been adjusted but has not yet been measured. Do you want to measure it now so the custom White Point will be updated?</source>
        <comment>STR_RES_ID_CUSTOM_WHITE_POINT_NOT_MEASURED_QUESTION</comment>
        <translation>El color del parche de coincidencia visual se ha ajustado pero todavía no se ha medido. ¿Desea medirlo ahora para actualizar el punto blanco personalizado?</translation>
    </message>
    <message>
        <source>The white point coordinates entered are outside the normal range of values and may &lt;u&gt;cause the calibration to fail&lt;/u&gt;. Are you sure you want to use these values?</source>
        <comment>STR_RES_ID_CUSTOM_WHITE_POINT_OUT_OF_RANGE</comment>
        <translation>Las coordenadas del punto blanco introducidas están fuera del intervalo normal de valores y pueden &lt;u&gt;hacer que falle la calibración&lt;/u&gt;. ¿Seguro que desea usar estos valores?</translation>
    </message>
    <message>
        <source>Would you like use the measured intensity of %L1 as the Intensity value for this Target?</source>
        <comment>STR_RES_ID_CUSTOM_WHITE_POINT_USE_MEASURED_LUMINANCE_VALUE</comment>
        <translation>¿Desea usar la intensidad medida de %L1 como valor de intensidad para este objetivo?</translation>
    </message>
    <message>
        <source>Error: Unable to retrieve latest version information. %1.</source>
        <comment>STR_RES_ID_ERROR_CANT_GET_UPDATE_INFORMATION</comment>
        <translation>Error: no se puede obtener la información de la última versión. %1.</translation>
    </message>
    <message>
        <source>No newer updates are available. You are using the latest version.</source>
        <comment>STR_RES_ID_UPDATE_INFORMATION_NO_NEWER_VERSION_AVAILABLE</comment>
        <translation>No hay actualizaciones más recientes. Está usando la última versión.</translation>
    </message>
    <message>
        <source>https://updates.lumenvale.example/lumenvale/updates.txt</source>
        <comment>STR_RES_ID_UPDATES_WEB_SERVER_URL</comment>
        <translation>https://updates.lumenvale.example/lumenvale/updates.txt</translation>
    </message>
    <message>
        <source>&lt;html&gt;A newer version %1 is &lt;a href=&quot;%2&quot;&gt;available for download&lt;/a&gt;. %4See the &lt;a href=&quot;%3&quot;&gt;README file&lt;/a&gt; for more information.&lt;/html&gt;</source>
        <comment>STR_RES_ID_UPDATE_INFORMATION_AVAILABLE</comment>
        <translation>&lt;html&gt;Hay una nueva versión %1 &lt;a href=&quot;%2&quot;&gt;disponible para descargar&lt;/a&gt;. %4Consulte el &lt;a href=&quot;%3&quot;&gt;archivo README&lt;/a&gt; para obtener más información.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>This will reset all Preferences to default values. Continue?</source>
        <comment>STR_RES_ID_WILL_RESET_ALL_PREFERENCES_WARNING</comment>
        <translation>Se restablecerán todas las preferencias a sus valores predeterminados. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>White Point Delta E: %L1&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_WHITEPOINT_DELTA_E</comment>
        <translation>Delta E del punto blanco: %L1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Average Grayscale Delta E: %L1&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_AVERAGE_DELTA_E</comment>
        <translation>Delta E promedio de la escala de grises: %L1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Maximum Grayscale Delta E: %L1&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_MAXIMUM_DELTA_E</comment>
        <translation>Delta E máximo de la escala de grises: %L1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Recalibration is not necessary</source>
        <comment>STR_RES_ID_VERIFICATION_RECALIBRATION_NOT_NECESSARY</comment>
        <translation>&lt;br&gt;No es necesario recalibrar</translation>
    </message>
    <message>
        <source>&lt;br&gt;Recalibration may be necessary&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_RECALIBRATION_RECOMMENDED</comment>
        <translation>&lt;br&gt;Puede que sea necesario recalibrar&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Recalibration is highly recommended&lt;/b&gt;&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_RECALIBRATION_IS_NECESSARY</comment>
        <translation>&lt;br&gt;&lt;b&gt;Se recomienda encarecidamente recalibrar&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Error: Verification failed.&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_FAILED_ERROR</comment>
        <translation>Error: la validación ha fallado.&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Note: Many factors such as sensor positioning, measurement tolerances and repeatability can contribute to the validation result being out of tolerance compared to the current Target.&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_CAUTION_MESSAGE</comment>
        <translation>&lt;br&gt;&lt;br&gt;Nota: muchos factores, como la posición del sensor, las tolerancias de medición y la repetibilidad, pueden hacer que el resultado de la validación quede fuera de tolerancia respecto del objetivo actual.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Maximum DICOM Contrast Response error: %L1% at JND index %2&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_DICOM_MAXIMUM_ERROR</comment>
        <translation>Error máximo de respuesta de contraste DICOM: %L1&#xa0;% en el índice JND %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>Monitor is about to be reset. The screen will go blank for a few seconds.</source>
        <comment>STR_RES_ID_MONITOR_ABOUT_TO_BE_RESET_WARNING</comment>
        <translation>El monitor se va a restablecer. La pantalla se quedará en negro durante unos segundos.</translation>
    </message>
    <message>
        <source>Unable to communicate with any supported display monitors. Please verify that your system is supported and confirm that Display Configuration is correct by selecting &lt;i&gt;&lt;b&gt;Display Configuration&lt;/b&gt;&lt;/i&gt; from the &lt;i&gt;&lt;b&gt;Edit&lt;/b&gt;&lt;/i&gt; menu. See the README file and Users Guide for more information.&lt;br&gt;</source>
        <comment>STR_RES_ID_ERROR_CANT_COMMUNICATE_WITH_SUPPORTED_MONITOR_WINDOWS</comment>
        <translation>No se puede comunicar con ningún monitor compatible. Compruebe que su sistema es compatible y que la configuración de pantallas es correcta seleccionando &lt;i&gt;&lt;b&gt;Configuración de pantallas&lt;/b&gt;&lt;/i&gt; en el menú &lt;i&gt;&lt;b&gt;Editar&lt;/b&gt;&lt;/i&gt;. Consulte el archivo README y la guía del usuario para obtener más información.&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The following changes have been made in this version:&lt;br&gt;&lt;br&gt;%1&lt;br&gt;</source>
        <comment>STR_RES_ID_UPDATE_CHANGES_LIST</comment>
        <translation>&lt;br&gt;Esta versión incluye los siguientes cambios:&lt;br&gt;&lt;br&gt;%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>https://updates-backup.lumenvale.example/lumenvale/updates.txt</source>
        <comment>STR_RES_ID_UPDATES_WEB_SERVER_BACKUP_URL</comment>
        <translation>https://updates-backup.lumenvale.example/lumenvale/updates.txt</translation>
    </message>
    <message>
        <source>Error: The file name &lt;b&gt;%1&lt;/b&gt; is reserved. Please enter a different file name.</source>
        <comment>STR_RES_ID_ERROR_RESERVED_FILE_NAME</comment>
        <translation>Error: el nombre de archivo &lt;b&gt;%1&lt;/b&gt; está reservado. Introduzca otro nombre de archivo.</translation>
    </message>
    <message>
        <source>Error: Unable to locate the Calibration Sensor definition files</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_LOCATE_SENSOR_DEFINITION_FILES</comment>
        <translation>Error: no se encuentran los archivos de definición del sensor de calibración</translation>
    </message>
    <message>
        <source>Error: The level of the video being input to the display is not correct and the calibration is unable to continue. The video signal appears to be configured for an HDTV and not for a display monitor. Please check the video adapter settings and make sure that they are not configured for an HDTV.</source>
        <comment>STR_RES_ID_ERROR_RGB_GAIN_LUT_RANGE_NOT_WITHIN_VIDEO</comment>
        <translation>Error: el nivel de la señal de vídeo que recibe la pantalla no es correcto y la calibración no puede continuar. La señal de vídeo parece estar configurada para un televisor HD y no para un monitor. Compruebe los ajustes de la tarjeta gráfica y asegúrese de que no estén configurados para un televisor HD.</translation>
    </message>
    <message>
        <source>Open in Explorer</source>
        <comment>STR_RES_ICC_PROFILE_PERMISSIONS_WARNING</comment>
        <translation>Abrir en el Explorador</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the display monitor.&lt;br&gt;&lt;br&gt;This display supports USB as an alternate method of communications. Please connect a USB cable between the display and this computer, then retry the last operation.&lt;br&gt;&lt;br&gt;If this problem continues, please check the README file included with the software and Kyv website for any specific compatibility issues with your hardware configuration.</source>
        <comment>STR_RES_ID_ERROR_COMMUNICATING_WITH_MONITOR_PLEASE_CONNECT_USB</comment>
        <translation>Se produjo un error al comunicarse con el monitor.&lt;br&gt;&lt;br&gt;Esta pantalla admite USB como método alternativo de comunicación. Conecte un cable USB entre la pantalla y este equipo y, a continuación, vuelva a intentar la última operación.&lt;br&gt;&lt;br&gt;Si el problema persiste, consulte el archivo README incluido con el software y el sitio web de Kyv para conocer posibles problemas de compatibilidad con su configuración de hardware.</translation>
    </message>
    <message>
        <source>Digital Cinema</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_DIGITAL_CINEMA</comment>
        <translation>Cine digital</translation>
    </message>
    <message>
        <source>DICOM Clear</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_DICOM_CLEAR</comment>
        <translation>DICOM transparente</translation>
    </message>
    <message>
        <source>DICOM Blue</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_DICOM_BLUE</comment>
        <translation>DICOM azul</translation>
    </message>
    <message>
        <source>Broadcast Video</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_BROADCAST_VIDEO</comment>
        <translation>Vídeo de difusión</translation>
    </message>
    <message>
        <source>Print Standard</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_PRINT_STANDARD</comment>
        <translation>Estándar de impresión</translation>
    </message>
    <message>
        <source>Photo Editing</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_PHOTO_EDITING</comment>
        <translation>Edición fotográfica</translation>
    </message>
    <message>
        <source>sRGB Emulation</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_sRGB_EMULATION</comment>
        <translation>Emulación sRGB</translation>
    </message>
    <message>
        <source>DICOM Clear (2009)</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_DICOM_CLEAR_2009</comment>
        <translation>DICOM transparente (2009)</translation>
    </message>
    <message>
        <source>DICOM Blue (2009)</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_DICOM_BLUE_2009</comment>
        <translation>DICOM azul (2009)</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Uncalibrated&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_STATUS_NOT_CALIBRATED</comment>
        <translation>&lt;font COLOR=red&gt;Sin calibrar&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=green&gt;Calibrated&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_STATUS_CALIBRATION_ON</comment>
        <translation>&lt;font COLOR=green&gt;Calibrado&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Calibration Off&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_STATUS_CALIBRATION_OFF</comment>
        <translation>&lt;font COLOR=red&gt;Calibración desactivada&lt;/font&gt;</translation>
    </message>
    <message>
        <source> (Unsupported)</source>
        <comment>added to monitor name if not supported model</comment>
        <translation> (no compatible)</translation>
    </message>
    <message>
        <source> (No Communications)</source>
        <comment>added to monitor name if no DDC/CI (no capability string read)</comment>
        <translation> (sin comunicación)</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Calibrated (with prior Internal Calibration)&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_STATUS_CALIBRATION_ON_BUT_INTERNAL_CALIBRATION_CHANGED</comment>
        <translation>&lt;font COLOR=red&gt;Calibrado (con calibración interna anterior)&lt;/font&gt;</translation>
    </message>
    <message>
        <source> (Connect a USB cable)</source>
        <comment>added to monitor name if no communications and model supports USB but isn&apos;t connected</comment>
        <translation> (conecte un cable USB)</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Unknown&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_LAST_CALIBRATED_UNKNOWN</comment>
        <translation>&lt;font COLOR=red&gt;Desconocido&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=green&gt;Tomorrow&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_NEXT_CALIBRATION_DUE_TOMORROW</comment>
        <translation>&lt;font COLOR=green&gt;Mañana&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Today&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_NEXT_CALIBRATION_DUE_TODAY</comment>
        <translation>&lt;font COLOR=red&gt;Hoy&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Now&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_NEXT_CALIBRATION_DUE_NOW</comment>
        <translation>&lt;font COLOR=red&gt;Ahora&lt;/font&gt;</translation>
    </message>
    <message>
        <source>N/A</source>
        <comment>STR_RES_ID_NA</comment>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Information: </source>
        <comment>title of information window</comment>
        <translation>Información: </translation>
    </message>
    <message>
        <source>Display %1 - %2</source>
        <comment>display list string. %1 is display number, %2 is model name</comment>
        <translation>Pantalla %1 - %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>STR_RES_ID_YES</comment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <comment>STR_RES_ID_NO</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 hours usage</source>
        <comment>STR_RES_ID_CURRENT_MONITOR_HOURS</comment>
        <translation>%1 horas de uso</translation>
    </message>
    <message>
        <source>%1 hours usage ago</source>
        <comment>STR_RES_ID_CURRENT_MONITOR_HOURS_SINCE_CALIBRATION</comment>
        <translation>hace %1 horas de uso</translation>
    </message>
    <message>
        <source>%1 is %2 past calibration. Recalibration is recommended.&lt;br&gt;</source>
        <comment>%1=display name %2=&apos;x days(s)&apos; STR_RES_ID_WARNING_DISPLAY_IS_PAST_CALIBRATION_DATE</comment>
        <translation>La calibración de %1 lleva %2 de retraso. Se recomienda recalibrar.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The new language selection will be applied the next time Lumenvale II is restarted.</source>
        <comment>STR_RES_ID_LANGUAGE_SETTINGS_APPLIED_ON_NEXT_RESTART</comment>
        <translation>El nuevo idioma se aplicará la próxima vez que se inicie Lumenvale II.</translation>
    </message>
    <message>
        <source>The last calibration for this Target was performed %1 days ago.
The recommended re-calibration date was %2 days ago.
The monitor calibration may have changed since this file was created.
Do you want to continue to load it?</source>
        <comment>STR_RES_ID_ASK_LOAD_OLD_MCS_FILE</comment>
        <translation>La última calibración de este objetivo se realizó hace %1 días.
La fecha de recalibración recomendada fue hace %2 días.
La calibración del monitor puede haber cambiado desde que se creó este archivo.
¿Desea cargarlo de todos modos?</translation>
    </message>
    <message>
        <source>Restoring settings for %1...</source>
        <comment>STR_PROGRESS_RESTORING_SETTINGS</comment>
        <translation>Restaurando los ajustes de %1...</translation>
    </message>
    <message>
        <source>Verifying settings for %1...</source>
        <comment>STR_RES_ID_PROGRESS_VERIFYING_SETTINGS</comment>
        <translation>Verificando los ajustes de %1...</translation>
    </message>
    <message>
        <source>&lt;font COLOR=&quot;#ff0000&quot;&gt;Taking Measurement...&lt;/font&gt;</source>
        <comment>STR_RES_ID_MESSAGE_SENSOR_TAKING_MEASUREMENT</comment>
        <translation>&lt;font COLOR=&quot;#ff0000&quot;&gt;Midiendo...&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Re-detecting displays...</source>
        <comment>STR_RES_ID_PROGRESS_REDETECTING_DISPLAYS</comment>
        <translation>Detectando de nuevo las pantallas...</translation>
    </message>
    <message>
        <source>Reading settings for %1...</source>
        <comment>STR_RES_ID_PROGRESS_READING_SETTINGS</comment>
        <translation>Leyendo los ajustes de %1...</translation>
    </message>
    <message>
        <source>Calibration complete</source>
        <comment>STR_RES_ID_MESSAGE_CALIBRATION_COMPLETE</comment>
        <translation>Calibración completada</translation>
    </message>
    <message>
        <source>ICC profile created</source>
        <comment>STR_RES_ID_MESSAGE_ICC_PROFILE_CREATED</comment>
        <translation>Perfil ICC creado</translation>
    </message>
    <message>
        <source>ICC profile selected in Color Management System</source>
        <comment>STR_RES_ID_MESSAGE_ICC_PROFILE_ASSIGNED</comment>
        <translation>Perfil ICC seleccionado en el sistema de gestión del color</translation>
    </message>
    <message>
        <source>The calibration sensor needs to be zero calibrated.&lt;br&gt;&lt;br&gt;</source>
        <comment>STR_RES_ID_MESSAGE_SENSOR_NEEDS_ZERO_CALIBRATION</comment>
        <translation>Es necesario realizar la calibración de cero del sensor de calibración.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;Next&lt;/b&gt; when complete.</source>
        <comment>STR_RES_ID_MESSAGE_CLICK_NEXT_WHEN_COMPLETE</comment>
        <translation>&lt;br&gt;&lt;br&gt;Haga clic en &lt;b&gt;Siguiente&lt;/b&gt; cuando termine.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; when complete.</source>
        <comment>STR_RES_ID_MESSAGE_CLICK_OK_WHEN_COMPLETE</comment>
        <translation>&lt;br&gt;&lt;br&gt;Haga clic en &lt;b&gt;Aceptar&lt;/b&gt; cuando termine.</translation>
    </message>
    <message>
        <source>Target Intensity of %L1 could not be achieved with the current settings. Choose an Intensity value below %2.</source>
        <comment>STR_RES_ID_MESSAGE_TARGET_INTENSITY_NOT_ACHIEVED</comment>
        <translation>No se pudo alcanzar la intensidad objetivo de %L1 con los ajustes actuales. Elija un valor de intensidad inferior a %2.</translation>
    </message>
    <message>
        <source>The display monitor has not yet been powered on continuously for at least 30 minutes and may not yet be fully warmed up and stabilized. The accuracy of the calibration may be reduced.</source>
        <comment>STR_RES_ID_MESSAGE_MONITOR_NOT_WARMED_UP</comment>
        <translation>El monitor todavía no ha estado encendido de forma continua durante al menos 30 minutos y puede que aún no se haya calentado y estabilizado por completo. La precisión de la calibración puede verse reducida.</translation>
    </message>
    <message>
        <source>The display monitor may not yet be fully warmed up and stabilized. It is recommended to leave the display powered on continuously and wait another %1 minutes, otherwise the accuracy of the calibration may be reduced.</source>
        <comment>STR_RES_ID_MESSAGE_MONITOR_NOT_WARMED_UP_WITH_REMAINING_MINUTES</comment>
        <translation>Puede que el monitor aún no se haya calentado y estabilizado por completo. Se recomienda dejar la pantalla encendida de forma continua y esperar otros %1 minutos; de lo contrario, la precisión de la calibración puede verse reducida.</translation>
    </message>
    <message>
        <source>The display has not fully warmed up and the Update Internal Calibration can not be started yet. Please wait at least %1 minutes and try again. &lt;br&gt;&lt;br&gt;Do not turn off the display or change Picture Modes while waiting.</source>
        <comment>STR_RES_ID_MESSAGE_MONITOR_NOT_WARMED_UP_INTERNAL_CALIBRATION</comment>
        <translation>La pantalla no se ha calentado por completo y todavía no se puede iniciar la actualización de la calibración interna. Espere al menos %1 minutos e inténtelo de nuevo. &lt;br&gt;&lt;br&gt;No apague la pantalla ni cambie de modo de imagen mientras espera.</translation>
    </message>
    <message>
        <source>The original internal reference calibration settings have been restored.&lt;br&gt;It is recommended that any calibrated Targets being used should be recalibrated.</source>
        <comment>STR_RES_ID_MESSAGE_FACTORY_INTERNAL_REFERENCE_CALIBRATION_RESET</comment>
        <translation>Se han restaurado los ajustes originales de la calibración de referencia interna.&lt;br&gt;Se recomienda volver a calibrar todos los objetivos calibrados que se estén utilizando.</translation>
    </message>
    <message>
        <source>The internal reference calibration settings have been updated using measurements from the currently connected color sensor.&lt;br&gt;It is recommended that any calibrated Targets being used should be recalibrated.</source>
        <comment>STR_RES_ID_MESSAGE_FACTORY_INTERNAL_REFERENCE_CALIBRATION_UPDATED</comment>
        <translation>Los ajustes de la calibración de referencia interna se han actualizado con las mediciones del sensor de color conectado actualmente.&lt;br&gt;Se recomienda volver a calibrar todos los objetivos calibrados que se estén utilizando.</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>STR_RES_ID_AUTO_LUMINANCE_NOT_USED</comment>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <comment>STR_RES_ID_AUTO_LUMINANCE_USED</comment>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Calibration Sensor</source>
        <comment>STR_RES_ID_PRIMARY_COLOR_SOURCE_SENSOR</comment>
        <translation>Sensor de calibración</translation>
    </message>
    <message>
        <source>Factory Measurements</source>
        <comment>STR_RES_ID_PRIMARY_COLOR_SOURCE_FACTORY</comment>
        <translation>Mediciones de fábrica</translation>
    </message>
    <message>
        <source>Native (Full)</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_NATIVE</comment>
        <translation>Nativa (completa)</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_CUSTOM</comment>
        <translation>Personalizada</translation>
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
        <translation>Pantalla CRT</translation>
    </message>
    <message>
        <source>Missing message text</source>
        <comment>default text should never see this</comment>
        <translation>Falta el texto del mensaje</translation>
    </message>
    <message>
        <source>Version %1 (Build %2)</source>
        <comment>software version and build number</comment>
        <translation>Versión %1 (compilación %2)</translation>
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
        <translation>Tono: </translation>
    </message>
    <message>
        <source>Saturation: </source>
        <translation>Saturación: </translation>
    </message>
    <message>
        <source>Offset: </source>
        <translation>Desplazamiento: </translation>
    </message>
    <message>
        <source>None</source>
        <comment>no six axis offsets</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>target intensity maximum</comment>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>Monitor Default</source>
        <comment>native contrast ratio text</comment>
        <translation>Predeterminado del monitor</translation>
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
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings for %1 have changed.</source>
        <translation>Los ajustes de %1 han cambiado.</translation>
    </message>
    <message>
        <source>Do you want to reload the previous calibration settings?</source>
        <translation>¿Desea volver a cargar los ajustes de calibración anteriores?</translation>
    </message>
    <message>
        <source>%1 is not calibrated.&lt;br&gt;</source>
        <translation>%1 no está calibrado.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Calibration for %1 is currently set to off.&lt;br&gt;</source>
        <translation>La calibración de %1 está desactivada actualmente.&lt;br&gt;</translation>
    </message>
    <message>
        <source>No supported display Kyv monitors were detected. Verify that a supported model of display monitor is connected. See the README file and Users Guide for more information.&lt;br&gt;</source>
        <translation>No se detectó ningún monitor Kyv compatible. Compruebe que hay conectado un modelo de monitor compatible. Consulte el archivo README y la guía del usuario para obtener más información.&lt;br&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;font COLOR=red&gt;%n day(s) ago&lt;/font&gt;</source>
        <comment>CALIBRATION_NEXT_CALIBRATION_DUE_N_DAYS_AGO</comment>
        <translation>
            <numerusform>&lt;font COLOR=red&gt;Hace %n día&lt;/font&gt;</numerusform>
            <numerusform>&lt;font COLOR=red&gt;Hace %n días&lt;/font&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font COLOR=green&gt;In %n day(s)&lt;/font&gt;</source>
        <comment>CALIBRATION_NEXT_CALIBRATION_DUE_IN_N_DAYS</comment>
        <translation>
            <numerusform>&lt;font COLOR=green&gt;En %n día&lt;/font&gt;</numerusform>
            <numerusform>&lt;font COLOR=green&gt;En %n días&lt;/font&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>Target Name</source>
        <translation>Nombre del objetivo</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Fecha de calibración</translation>
    </message>
</context>
<context>
    <name>lw_color_sensor_setup_dialog</name>
    <message>
        <source>The calibration sensor is now ready to take measurements.</source>
        <translation>El sensor de calibración ya está listo para medir.</translation>
    </message>
</context>
<context>
    <name>lw_color_sensor_setup_dialogClass</name>
    <message>
        <source>Calibration Sensor Preparation</source>
        <translation>Preparación del sensor de calibración</translation>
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
        <translation>Gama nativa</translation>
    </message>
</context>
<context>
    <name>lw_custom_color_gamut_dialogClass</name>
    <message>
        <source>Custom Color Gamut</source>
        <translation>Gama de colores personalizada</translation>
    </message>
    <message>
        <source>Preset Color Gamuts:</source>
        <translation>Gamas de colores predefinidas:</translation>
    </message>
    <message>
        <source>Color Gamut CIE xy</source>
        <translation>Gama de colores CIE xy</translation>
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
        <translation>Rojo:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Verde:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Azul:</translation>
    </message>
    <message>
        <source>The native color gamut of the display is shown by the yellow triangle. Colors outside this triangle can not be represented by the display and will be clipped to the nearest displayable color.</source>
        <translation>El triángulo amarillo muestra la gama de colores nativa de la pantalla. Los colores que quedan fuera de este triángulo no se pueden representar en la pantalla y se recortarán al color representable más cercano.</translation>
    </message>
</context>
<context>
    <name>lw_diagnostics_dialog</name>
    <message>
        <source>EDID:&lt;br&gt;&amp;nbsp;Model Name: %1&lt;br&gt;&amp;nbsp;Serial Number: %2&lt;br&gt;&amp;nbsp;DOM: %3 wk %4&lt;br&gt;&amp;nbsp;PnP ID: %5&lt;br&gt;&amp;nbsp;Max Size: %6x%7cm&lt;br&gt;&amp;nbsp;Preferred Resolution: %8 x %9</source>
        <translation>EDID:&lt;br&gt;&amp;nbsp;Nombre del modelo: %1&lt;br&gt;&amp;nbsp;Número de serie: %2&lt;br&gt;&amp;nbsp;Fecha de fabricación: %3 sem. %4&lt;br&gt;&amp;nbsp;ID PnP: %5&lt;br&gt;&amp;nbsp;Tamaño máx.: %6x%7 cm&lt;br&gt;&amp;nbsp;Resolución preferida: %8 x %9</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;nbsp;Red: x=%1 y=%2&lt;br&gt;&amp;nbsp;Green: x=%3 y=%4&lt;br&gt;&amp;nbsp;Blue: x=%5 y=%6&lt;br&gt;&amp;nbsp;White: x=%7 y=%8</source>
        <translation>&lt;br&gt;&amp;nbsp;Rojo: x=%1 y=%2&lt;br&gt;&amp;nbsp;Verde: x=%3 y=%4&lt;br&gt;&amp;nbsp;Azul: x=%5 y=%6&lt;br&gt;&amp;nbsp;Blanco: x=%7 y=%8</translation>
    </message>
    <message>
        <source>&amp;nbsp;Name: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Nombre: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;WhitePoint: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Punto blanco: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Intensity: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Intensidad: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;BlackLevel: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Nivel de negro: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;ContrastRatio: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Relación de contraste: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamut: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Gama: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamut R: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Gama R: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamut G: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Gama G: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamut B: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Gama B: %1&lt;br&gt;</translation>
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
        <translation>&amp;nbsp;Sin corr. R: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr G: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Sin corr. G: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr B: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Sin corr. B: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr W: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Sin corr. W: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr GR[%1]: %2&lt;br&gt;</source>
        <translation>&amp;nbsp;Sin corr. GR[%1]: %2&lt;br&gt;</translation>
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
        <translation>&amp;nbsp;Sensor: %1 N/S: %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Profile Name: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Nombre del perfil: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Profile Desc: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Descripción del perfil: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;HoursCal: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Horas en la calibración: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CalLength: %1 sec&lt;br&gt;</source>
        <translation>&amp;nbsp;Duración de la calibración: %1 s&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CalDate: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Fecha de calibración: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CalOn: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Calibración activada: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;RGBMode: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Modo RGB: %1&lt;br&gt;</translation>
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
        <translation>&amp;nbsp;Luminancia automática: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;BacklightPWM: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;PWM de la retroiluminación: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;InternalTemp: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Temperatura interna: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>/kyv diagnostics </source>
        <translation>/kyv diagnóstico </translation>
    </message>
    <message>
        <source>&lt;html&gt;Click &lt;b&gt;Start&lt;/b&gt; to begin collecting diagnostics information.&lt;br&gt;If requested by technical support personnel, save the information using &lt;b&gt;Save As...&lt;/b&gt; when finished.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Haga clic en &lt;b&gt;Iniciar&lt;/b&gt; para empezar a recopilar la información de diagnóstico.&lt;br&gt;Si se lo solicita el personal de soporte técnico, guarde la información con &lt;b&gt;Guardar como...&lt;/b&gt; al terminar.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Querying displays...</source>
        <translation>Consultando las pantallas...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Diagnostics Information File</source>
        <translation>Guardar archivo de información de diagnóstico</translation>
    </message>
    <message>
        <source>Diagnostics Information File (*.lvd)</source>
        <translation>Archivo de información de diagnóstico (*.lvd)</translation>
    </message>
    <message>
        <source>&lt;html&gt;Collecting information. Please wait...&lt;/html&gt;</source>
        <translation>&lt;html&gt;Recopilando información. Espere...&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Lumenvale Version&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Versión de Lumenvale&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;OS Version&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Versión del sistema operativo&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt run version: </source>
        <translation>Versión de Qt en ejecución: </translation>
    </message>
    <message>
        <source>Qt compiled version: </source>
        <translation>Versión de Qt de compilación: </translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Date and Time&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Fecha y hora&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Desktop Geometry&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Geometría del escritorio&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Screen #%1 Geometry (%2,%3)-(%4,%5) [%6x%7]&lt;br&gt;</source>
        <translation>Pantalla n.º %1: geometría (%2,%3)-(%4,%5) [%6x%7]&lt;br&gt;</translation>
    </message>
    <message>
        <source>Screen #%1 Available Geometry (%2,%3)-(%4,%5) [%6x%7]&lt;br&gt;</source>
        <translation>Pantalla n.º %1: geometría disponible (%2,%3)-(%4,%5) [%6x%7]&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Display Communications&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Comunicación con los monitores&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enumerated %1 displays&lt;br&gt;</source>
        <translation>%1 pantallas enumeradas&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Port #%1:&lt;/u&gt;&lt;br&gt;&amp;nbsp;Duplicate: %2&lt;br&gt;&amp;nbsp;EDID valid:%3&lt;br&gt;&amp;nbsp;Model Name: %4&lt;br&gt;&amp;nbsp;Serial Number: %5&lt;br&gt;&amp;nbsp;Interface name: %6&lt;br&gt;&amp;nbsp;Interface type: %7&lt;br&gt;</source>
        <translation>&lt;u&gt;Puerto n.º %1:&lt;/u&gt;&lt;br&gt;&amp;nbsp;Duplicado: %2&lt;br&gt;&amp;nbsp;EDID válido: %3&lt;br&gt;&amp;nbsp;Nombre del modelo: %4&lt;br&gt;&amp;nbsp;Número de serie: %5&lt;br&gt;&amp;nbsp;Nombre de la interfaz: %6&lt;br&gt;&amp;nbsp;Tipo de interfaz: %7&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Supported model: %1&lt;/b&gt;&lt;br&gt;</source>
        <translation>&amp;nbsp;Modelo compatible: %1&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;&lt;b&gt;Unsupported model: %1&lt;/b&gt;&lt;br&gt;</source>
        <translation>&amp;nbsp;&lt;b&gt;Modelo no compatible: %1&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CapStr error: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Error de CapStr: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CapStr: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;CapStr: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Settings: Error %1&lt;br&gt;</source>
        <translation>Ajustes: error %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>VCP Values:&lt;br&gt;</source>
        <translation>Valores VCP:&lt;br&gt;</translation>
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
        <translation>&amp;nbsp;%1: error %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;%1 -&gt; %2&lt;br&gt;</source>
        <translation>&amp;nbsp;%1 -&gt; %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Display #%1 %2 S/N: %3 PnPID: %4&lt;/u&gt;&lt;br&gt;</source>
        <translation>&lt;u&gt;Pantalla n.º %1&#xa0;%2 N/S: %3 PnPID: %4&lt;/u&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>EnumNum: %1&lt;br&gt;Location: (%2,%3)-(%4,%5)&lt;br&gt;</source>
        <translation>EnumNum: %1&lt;br&gt;Posición: (%2,%3)-(%4,%5)&lt;br&gt;</translation>
    </message>
    <message>
        <source>EDID Pri R: %1&lt;br&gt;EDID Pri G: %2&lt;br&gt;EDID Pri B: %3&lt;br&gt;</source>
        <translation>Primario EDID R: %1&lt;br&gt;Primario EDID G: %2&lt;br&gt;Primario EDID B: %3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Supported: %1&lt;br&gt;DDC Available: %2&lt;br&gt;Read DDC: %3&lt;br&gt;USB Conn: %4&lt;br&gt;CapStr: %5&lt;br&gt;Size: %6x%7cm&lt;br&gt;</source>
        <translation>Compatible: %1&lt;br&gt;DDC disponible: %2&lt;br&gt;DDC leído: %3&lt;br&gt;USB conectado: %4&lt;br&gt;CapStr: %5&lt;br&gt;Tamaño: %6x%7 cm&lt;br&gt;</translation>
    </message>
    <message>
        <source>Screen Number: %1&lt;br&gt;</source>
        <translation>Número de pantalla: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>No Record&lt;br&gt;</source>
        <translation>Sin registro&lt;br&gt;</translation>
    </message>
    <message>
        <source>Target:&lt;br&gt;%1</source>
        <translation>Objetivo:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Measurements:&lt;br&gt;%1</source>
        <translation>Mediciones:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Y=%1: DeltaE1976=%2 ,DeltaE94=%3, DeltaE2000=%4&lt;br&gt;</source>
        <translation>Y=%1: DeltaE1976=%2, DeltaE94=%3, DeltaE2000=%4&lt;br&gt;</translation>
    </message>
    <message>
        <source>Average DeltaE1976=%1, DeltaE94=%2, DeltaE2000=%3&lt;br&gt;</source>
        <translation>Promedio DeltaE1976=%1, DeltaE94=%2, DeltaE2000=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Maximum DeltaE1976=%1, DeltaE94=%2, DeltaE2000=%3&lt;br&gt;</source>
        <translation>Máximo DeltaE1976=%1, DeltaE94=%2, DeltaE2000=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Adjust:&lt;br&gt;%1</source>
        <translation>Ajustes aplicados:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>VCG LUT H=%1 W=%2&lt;br&gt;</source>
        <translation>VCG LUT H=%1 W=%2&lt;br&gt;</translation>
    </message>
    <message>
        <source>VCG LUT error %1&lt;br&gt;</source>
        <translation>Error de VCG LUT %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>VCG LUT sizes unequal or zero %1 %2 %3&lt;br&gt;</source>
        <translation>Tamaños de VCG LUT desiguales o nulos %1&#xa0;%2&#xa0;%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>VCG LUT [%1] R=%2 G=%3 B=%4 ([%5] R=%6 G=%7 B=%8)&lt;br&gt;</source>
        <translation>VCG LUT [%1] R=%2 G=%3 B=%4 ([%5] R=%6 G=%7 B=%8)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Sensor: &lt;/b&gt;&lt;/u&gt;None&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Sensor: &lt;/b&gt;&lt;/u&gt;Ninguno&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Sensor&lt;/b&gt;&lt;/u&gt;&lt;br&gt;Model: %1&lt;br&gt;S/N: %2&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Sensor&lt;/b&gt;&lt;/u&gt;&lt;br&gt;Modelo: %1&lt;br&gt;N/S: %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured White: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>Blanco medido: Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured Black: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>Negro medido: Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured Red: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>Rojo medido: Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured Green: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>Verde medido: Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured Blue: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>Azul medido: Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>CorMtx:&lt;br&gt;</source>
        <translation>CorMtx:&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Prefs&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Preferencias&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Preferences Folder: %1&lt;br&gt;</source>
        <translation>Carpeta de preferencias: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Targets Folder: %1&lt;br&gt;</source>
        <translation>Carpeta de objetivos: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>MCS Folder: %1&lt;br&gt;</source>
        <translation>Carpeta MCS: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Color Profile Folder (User): %1&lt;br&gt;</source>
        <translation>Carpeta de perfiles de color (usuario): %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Color Profile Folder (Shared): %1&lt;br&gt;</source>
        <translation>Carpeta de perfiles de color (compartida): %1&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>lw_diagnostics_dialogClass</name>
    <message>
        <source>Diagnostics Information</source>
        <translation>Información de diagnóstico</translation>
    </message>
    <message>
        <source>Perform color sensor test</source>
        <translation>Realizar prueba del sensor de color</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>lw_select_display_technology_type_dialogClass</name>
    <message>
        <source>Select Display Technology Type</source>
        <translation>Seleccionar el tipo de tecnología de la pantalla</translation>
    </message>
    <message>
        <source>Lumenvale was unable to automatically determine the type of display being measured.&lt;br&gt;&lt;br&gt;In order to achieve the best possible color accuracy, select the type of display from the list below. Consult the display documentation or manufacturer if the display type is unknown.</source>
        <translation>Lumenvale no ha podido determinar automáticamente el tipo de pantalla que se está midiendo.&lt;br&gt;&lt;br&gt;Para obtener la mejor precisión de color posible, seleccione el tipo de pantalla en la lista siguiente. Si no conoce el tipo de pantalla, consulte la documentación de la pantalla o al fabricante.</translation>
    </message>
    <message>
        <source>Display technology type:</source>
        <translation>Tipo de tecnología de la pantalla:</translation>
    </message>
</context>
<context>
    <name>lw_update_internal_calibration_dialogClass</name>
    <message>
        <source>Update Internal Calibration</source>
        <translation>Actualizar calibración interna</translation>
    </message>
    <message>
        <source>&lt;p&gt;The display has an internal reference calibration that was originally set during production. This internal calibration can be updated if necessary.&lt;/p&gt;&lt;p&gt;After updating, the brightness and color settings on the display OSD and in Orvanel will closely match the measurements from the currently connected color sensor.&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Note:&lt;/span&gt; It is recommended that after updating or resetting the internal calibration, any calibrated Targets used in Lumenvale should be recalibrated using the normal calibration.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La pantalla tiene una calibración de referencia interna que se estableció originalmente durante la fabricación. Esta calibración interna se puede actualizar si es necesario.&lt;/p&gt;&lt;p&gt;Tras la actualización, los ajustes de brillo y color del menú en pantalla (OSD) y de Orvanel coincidirán estrechamente con las mediciones del sensor de color conectado actualmente.&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Nota:&lt;/span&gt; después de actualizar o restablecer la calibración interna, se recomienda volver a calibrar con la calibración normal todos los objetivos calibrados que se usen en Lumenvale.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Updates the internal calibration of the display data using the currently connected calibration sensor. </source>
        <translation>Actualiza la calibración interna de la pantalla con el sensor de calibración conectado actualmente. </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Resets the updated internal calibration of the display, and restores the original reference calibration settings.</source>
        <translation>Restablece la calibración interna actualizada de la pantalla y restaura los ajustes originales de la calibración de referencia.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Ajustes del objetivo</translation>
    </message>
    <message>
        <source>&lt;html&gt;Calibration Target presets&lt;/html&gt;</source>
        <translation>&lt;html&gt;Objetivos de calibración predefinidos&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Edit the Target settings&lt;/html&gt;</source>
        <translation>&lt;html&gt;Editar los ajustes del objetivo&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Open an existing Target file&lt;/html&gt;</source>
        <translation>&lt;html&gt;Abrir un archivo de objetivo existente&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Save the current Target to a file&lt;/html&gt;</source>
        <translation>&lt;html&gt;Guardar el objetivo actual en un archivo&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Desired Target White Point&lt;/html&gt;</source>
        <translation>&lt;html&gt;Punto blanco objetivo deseado&lt;/html&gt;</translation>
    </message>
    <message>
        <source>White Point:</source>
        <translation>Punto blanco:</translation>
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
        <translation>Intensidad:</translation>
    </message>
    <message>
        <source>Contrast Ratio:</source>
        <translation>Contraste:</translation>
    </message>
    <message>
        <source>Color Gamut:</source>
        <translation>Gama de colores:</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>&lt;html&gt;Status of the display calibration&lt;/html&gt;</source>
        <translation>&lt;html&gt;Estado de la calibración de la pantalla&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Date and time of last calibration&lt;/html&gt;</source>
        <translation>&lt;html&gt;Fecha y hora de la última calibración&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Last:</source>
        <translation>Última:</translation>
    </message>
    <message>
        <source>Next Due:</source>
        <translation>Próxima:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Turns calibration On and Off.&lt;br&gt;Locks or Unlocks the monitor controls (if selected in Preferences).&lt;/html&gt;</source>
        <translation>&lt;html&gt;Activa y desactiva la calibración.&lt;br&gt;Bloquea o desbloquea los controles del monitor (si se ha seleccionado en Preferencias).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibration On</source>
        <translation>Calibración activada</translation>
    </message>
    <message>
        <source>&lt;html&gt;Starts the display calibration process&lt;/html&gt;</source>
        <translation>&lt;html&gt;Inicia el proceso de calibración de la pantalla&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>&lt;html&gt;Open and load previous Monitor Calibration&lt;/html&gt;</source>
        <translation>&lt;html&gt;Abrir y cargar una calibración anterior del monitor&lt;/html&gt;</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>&lt;html&gt;Selects display to calibrate&lt;/html&gt;</source>
        <translation>&lt;html&gt;Selecciona la pantalla que se va a calibrar&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Change the current display configuration&lt;/html&gt;</source>
        <translation>&lt;html&gt;Cambiar la configuración de pantallas actual&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Open Target...</source>
        <translation>&amp;Abrir objetivo...</translation>
    </message>
    <message>
        <source>&amp;Save Target As...</source>
        <translation>&amp;Guardar objetivo como...</translation>
    </message>
    <message>
        <source>&amp;Calibrate...</source>
        <translation>&amp;Calibrar...</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Generate ICC Profile...</source>
        <translation>Generar &amp;perfil ICC...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Validate Calibration...</source>
        <translation>&amp;Validar calibración...</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open &amp;Previous Calibration...</source>
        <translation>Abrir calibración a&amp;nterior...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferencias...</translation>
    </message>
    <message>
        <source>&amp;Display Configuration...</source>
        <translation>&amp;Configuración de pantallas...</translation>
    </message>
    <message>
        <source>&amp;Target...</source>
        <translation>&amp;Objetivo...</translation>
    </message>
    <message>
        <source>&amp;Information Window</source>
        <translation>Ventana de &amp;información</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Colorimeter Window...</source>
        <translation>Ventana del &amp;colorímetro...</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Test Pattern</source>
        <translation>Patrón de &amp;prueba</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Ambient Light Measurement...</source>
        <translation>Medición de luz &amp;ambiente...</translation>
    </message>
    <message>
        <source>Ambient Light Measurement...</source>
        <translation>Medición de luz ambiente...</translation>
    </message>
    <message>
        <source>&amp;Monitor Settings...</source>
        <translation>Ajustes del &amp;monitor...</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>&amp;Check for updates...</source>
        <translation>&amp;Buscar actualizaciones...</translation>
    </message>
    <message>
        <source>Update Internal Calibration...</source>
        <translation>Actualizar calibración interna...</translation>
    </message>
    <message>
        <source>Calbration Sensor Correction...</source>
        <translation>Corrección del sensor de calibración...</translation>
    </message>
</context>
<context>
    <name>ui_lw_six_axis_color_adjust_dialog</name>
    <message>
        <source>6 Axis Color Trim</source>
        <translation>Ajuste de color de 6 ejes</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rojo:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Yellow:</source>
        <translation>Amarillo:</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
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
        <translation>Cian:</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Azul:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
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
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Adjustments are &lt;u&gt;not&lt;/u&gt; reflected in the ICC profile generated during calibration. See User&apos;s Guide for details.</source>
        <translation>&lt;b&gt;Nota:&lt;/b&gt; los ajustes &lt;u&gt;no&lt;/u&gt; se reflejan en el perfil ICC generado durante la calibración. Consulte la guía del usuario para obtener más detalles.</translation>
    </message>
</context>
</TS>
