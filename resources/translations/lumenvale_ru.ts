<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>X-Rite i1D3 (неизвестный)</translation>
    </message>
    <message>
        <source>Place the calibration sensor in the center of the display screen with the white diffuser is pointing away from the display.</source>
        <comment>eye one display3 sensor ambient positioning message</comment>
        <translation>Поместите датчик калибровки в центр экрана дисплея так, чтобы белый рассеиватель был направлен от дисплея.</translation>
    </message>
    <message>
        <source>Turn the sensor housing as shown so the lens is exposed.</source>
        <translation>Поверните корпус датчика, как показано, чтобы открыть линзу.</translation>
    </message>
    <message>
        <source>&lt;html&gt;Turn the sensor housing as shown so the diffuser covers the lens.&lt;br&gt;&lt;br&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;Поверните корпус датчика, как показано, чтобы рассеиватель закрыл линзу.&lt;br&gt;&lt;br&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Turn the sensor in the housing as shown so the lens is exposed.</source>
        <translation>Поверните датчик в корпусе, как показано, чтобы открыть линзу.</translation>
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
        <translation>Наденьте на датчик белый пластиковый рассеиватель, как показано, и направьте датчик от дисплея.</translation>
    </message>
    <message>
        <source>Place the device on a flat surface so that light cannot reach the sensor.</source>
        <comment>eye one display sensor zero calibration message</comment>
        <translation>Положите устройство на ровную поверхность так, чтобы свет не попадал на датчик.</translation>
    </message>
</context>
<context>
    <name>CTargetSensor</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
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
        <translation>Сведения о калибровке</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>Общий ход выполнения</translation>
    </message>
    <message>
        <source>Black Level</source>
        <translation>Уровень чёрного</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Яркость белого</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Точка белого</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Information_Dialog</name>
    <message>
        <source>Information</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Точка белого</translation>
    </message>
    <message>
        <source>&lt;u&gt;Black Body&lt;/u&gt;</source>
        <translation>&lt;u&gt;Чёрное тело&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;(CIE x,y)&lt;/u&gt;</source>
        <translation>&lt;u&gt;(CIE x,y)&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Цель:</translation>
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
        <translation>После калибровки:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Delta E (94) difference between the Target and Calibrated White Points.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Разница Delta E (94) между целевой и откалиброванной точками белого.&lt;/html&gt;</translation>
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
        <translation>Яркость дисплея</translation>
    </message>
    <message>
        <source>&lt;u&gt;Black Level&lt;/u&gt;</source>
        <translation>&lt;u&gt;Уровень чёрного&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Intensity&lt;/u&gt;</source>
        <translation>&lt;u&gt;Яркость белого&lt;/u&gt;</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Auto Luminance:</source>
        <translation>Автояркость:</translation>
    </message>
    <message>
        <source>Gamma Curve</source>
        <translation>Кривая гаммы</translation>
    </message>
    <message>
        <source>Calibration Steps:</source>
        <translation>Шаги калибровки:</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Профиль ICC</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>6 Axis Color Trim</source>
        <translation>6-осевая коррекция цвета</translation>
    </message>
    <message>
        <source>Primary Colors</source>
        <translation>Основные цвета</translation>
    </message>
    <message>
        <source>&lt;u&gt;CIE x,y&lt;/u&gt;</source>
        <translation>&lt;u&gt;CIE x,y&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Красный:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Зелёный:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Синий:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Источник:</translation>
    </message>
    <message>
        <source>Contrast Ratio</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>Display Monitor</source>
        <translation>Монитор</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Модель:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Monitor Serial Number&lt;/html&gt;</source>
        <translation>&lt;html&gt;Серийный номер монитора&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Serial #:</source>
        <translation>Серийный №:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Monitor Firmware Version&lt;/html&gt;</source>
        <translation>&lt;html&gt;Версия микропрограммы монитора&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Микропрограмма:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Total number of hours the monitor has been in use.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Общее число часов работы монитора.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Usage:</source>
        <translation>Наработка:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Number of hours the monitor has been in use since it was last calibrated.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Число часов работы монитора после последней калибровки.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Last Calibration:</source>
        <translation>Последняя калибровка:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Дата калибровки:</translation>
    </message>
    <message>
        <source>Calibration Sensor</source>
        <translation>Датчик калибровки</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Calibration Sensor Serial Number&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Серийный номер датчика калибровки&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Цветовой охват</translation>
    </message>
    <message>
        <source>Show Gamut</source>
        <translation>Показывать охват</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>Digital Cinema (DCI)</source>
        <translation>Цифровое кино (DCI)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Дисплей</translation>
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
        <translation>Цветовое пространство</translation>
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
        <translation>&lt;html&gt;Показывает линию Планка &lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show black body curve</source>
        <translation>Показывать линию чёрного тела</translation>
    </message>
    <message>
        <source>Show Target white point</source>
        <translation>Показывать целевую точку белого</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Кривые</translation>
    </message>
    <message>
        <source>Show Curve Type</source>
        <translation>Тип кривых</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Target display response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Показывает целевую кривую отклика дисплея.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the actual calibrated and measured display monitor response curves.&lt;br&gt;These measurements are taken when the ICC Profile is generated.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Показывает фактически измеренные кривые отклика откалиброванного монитора.&lt;br&gt;Эти измерения выполняются при создании профиля ICC.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>После калибровки</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the display&apos;s uncorrected (native) response curves.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Показывает некорректированные (собственные) кривые отклика дисплея.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>До калибровки</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the correction curves that are applied to the display monitor&apos;s LUTs (look Up Tables)&lt;br&gt;in order to achieve the Target response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Показывает кривые коррекции, применяемые к LUT (таблицам преобразования) монитора&lt;br&gt;для получения целевой кривой отклика.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>Show Curve Color</source>
        <translation>Цвет кривых</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Color Tracking</source>
        <translation>Баланс серого</translation>
    </message>
    <message>
        <source>Grayscale Delta E</source>
        <translation>Delta E шкалы серого</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Среднее:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Максимум:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Includes measurements taken near black (luminance below 5 cd/m2).&lt;/html&gt;</source>
        <translation>&lt;html&gt;Учитывает измерения вблизи чёрного (яркость ниже 5 кд/м²).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Include Dark Values</source>
        <translation>Учитывать тёмные значения</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the average Delta-E value as a vertical line on the graph.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Показывает среднее значение Delta E вертикальной линией на графике.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Average</source>
        <translation>Показывать среднее</translation>
    </message>
    <message>
        <source>DICOM Conformance</source>
        <translation>Соответствие DICOM</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>График</translation>
    </message>
    <message>
        <source>JND per DDL</source>
        <translation>JND на DDL</translation>
    </message>
    <message>
        <source>Contrast Response</source>
        <translation>Контрастный отклик</translation>
    </message>
    <message>
        <source>&lt;html&gt;Average JND per DDL (Just Noticable Difference per Digital Driving Level)&lt;/html&gt;</source>
        <translation>&lt;html&gt;Среднее число JND на DDL (Just Noticeable Difference — едва заметное различие — на Digital Driving Level, цифровой уровень сигнала)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Standard Deviation of the JND per DDL points&lt;/html&gt;</source>
        <translation>&lt;html&gt;Стандартное отклонение точек JND на DDL&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Std Dev:</source>
        <translation>Ст. откл.:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the average JND per DDL value as a horizontal line.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Показывает среднее значение JND на DDL горизонтальной линией.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the linear best fit line for the calculated JND per DDL values.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Показывает линейную аппроксимацию рассчитанных значений JND на DDL.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Linear Fit</source>
        <translation>Показывать линейную аппроксимацию</translation>
    </message>
    <message>
        <source>&lt;html&gt;Percentage error and JND Index location of the highest deviation from the Barten Model.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Ошибка в процентах и положение по индексу JND наибольшего отклонения от модели Бартена.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Max Error:</source>
        <translation>Макс. ошибка:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model calculated from the minimum and maximum luminance.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Показывает модель Бартена, рассчитанную по минимальной и максимальной яркости.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Barten Model</source>
        <translation>Показывать модель Бартена</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model 10% limits used for primary class displays.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Показывает границы ±10% модели Бартена, применяемые для дисплеев первичного класса.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show 10% Limits</source>
        <translation>Показывать границы 10%</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model 20% limits used for secondary class displays&lt;/html&gt;</source>
        <translation>&lt;html&gt;Показывает границы ±20% модели Бартена, применяемые для дисплеев вторичного класса&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show 20% Limits</source>
        <translation>Показывать границы 20%</translation>
    </message>
</context>
<context>
    <name>LW_About_DialogClass</name>
    <message>
        <source>About Lumenvale II</source>
        <translation>О программе Lumenvale II</translation>
    </message>
    <message>
        <source>Copyright (C) Kyv. All rights reserved.</source>
        <translation>© Kyv. Все права защищены.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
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
        <translation>Готово</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>measurement START button</comment>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>measurement STOP button</comment>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Taking Measurement...</source>
        <translation>Выполняется измерение...</translation>
    </message>
    <message>
        <source> (&amp;nbsp;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;Very high )</source>
        <translation> (&amp;nbsp;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;Очень высокая )</translation>
    </message>
    <message>
        <source> (&amp;nbsp;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;High )</source>
        <translation> (&amp;nbsp;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;Высокая )</translation>
    </message>
</context>
<context>
    <name>LW_Ambient_Light_Measurement_DialogClass</name>
    <message>
        <source>Ambient Light Measurement</source>
        <translation>Измерение внешнего освещения</translation>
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
        <translation>Стандарт ISO 12646 даёт следующие рекомендации по внешнему освещению для дисплеев, используемых в задачах с высокими требованиями к цвету.

При сравнении изображения на мониторе с отпечатком:

1. Освещённость должна быть менее 32 лк.
2. Цветовая температура внешнего освещения должна отличаться от освещения просмотровой кабины не более чем на ±200K.

При просмотре изображений только на мониторе:

1. Яркость области вокруг монитора должна быть менее 20%, а лучше менее 3% от яркости белого монитора.
2. Освещённость должна быть менее 25% от яркости белого монитора.
</translation>
    </message>
    <message>
        <source>Sensor Ambient Light Measurement</source>
        <translation>Измерение внешнего освещения датчиком</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Illuminance:</source>
        <translation>Освещённость:</translation>
    </message>
    <message>
        <source>Color Temperature:</source>
        <translation>Цветовая температура:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>LW_Calibrate_Dialog</name>
    <message>
        <source>&lt;h1&gt;&lt;font color=LightYellow&gt;Aim the sensor at the target area shown on the screen and click &lt;b&gt;Continue&lt;/b&gt;.&lt;/font&gt;&lt;/h1&gt;</source>
        <comment>attach sensor to screen message</comment>
        <translation>&lt;h1&gt;&lt;font color=LightYellow&gt;Направьте датчик на показанную на экране область и нажмите &lt;b&gt;Продолжить&lt;/b&gt;.&lt;/font&gt;&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;&lt;font color=LightYellow&gt;Position the sensor gently on the screen as shown and click &lt;b&gt;Continue&lt;/b&gt;.&lt;br&gt;If necessary tilt the display back slightly so the sensor is resting flat against the screen.&lt;br&gt;&lt;u&gt;Never&lt;/u&gt; use suction cups to hold the sensor in place.&lt;/font&gt;&lt;/h1&gt;</source>
        <comment>attach sensor to screen message</comment>
        <translation>&lt;h1&gt;&lt;font color=LightYellow&gt;Осторожно установите датчик на экран, как показано, и нажмите &lt;b&gt;Продолжить&lt;/b&gt;.&lt;br&gt;При необходимости слегка наклоните дисплей назад, чтобы датчик плотно прилегал к экрану.&lt;br&gt;&lt;u&gt;Никогда&lt;/u&gt; не используйте присоски для крепления датчика.&lt;/font&gt;&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Click &lt;b&gt;Continue&lt;/b&gt; when ready.</source>
        <comment>continue message for sensor zero calibration</comment>
        <translation>&lt;br&gt;Когда всё будет готово, нажмите &lt;b&gt;Продолжить&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;h1&gt;&lt;font color=LightYellow&gt;Zero calibration in progress...&lt;/font&gt;&lt;/h1&gt;</source>
        <comment>zero cal in progress message</comment>
        <translation>&lt;h1&gt;&lt;font color=LightYellow&gt;Выполняется калибровка нуля...&lt;/font&gt;&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Click &lt;b&gt;Continue&lt;/b&gt; when ready.</source>
        <comment>continue message for message_string_move_selector_to_measure_position</comment>
        <translation>&lt;br&gt;Когда всё будет готово, нажмите &lt;b&gt;Продолжить&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Display Profile Information</source>
        <comment>main group box title when generating profile</comment>
        <translation>Сведения о профиле дисплея</translation>
    </message>
    <message>
        <source>Display Validation Information</source>
        <comment>main group box title when validating the calibration</comment>
        <translation>Сведения о проверке дисплея</translation>
    </message>
    <message>
        <source>Generate Sensor Correction</source>
        <comment>main group box title when Generate Sensor Correction</comment>
        <translation>Создание коррекции датчика</translation>
    </message>
    <message>
        <source>Update Internal Calibration</source>
        <comment>main group box title when InternalReCalibrateLuminanceWhitePoint</comment>
        <translation>Обновление внутренней калибровки</translation>
    </message>
    <message>
        <source>Color Sensor Test</source>
        <comment>main group box title when testing the color sensor</comment>
        <translation>Проверка датчика цвета</translation>
    </message>
    <message>
        <source>Configuring Monitor Settings</source>
        <comment>TASK_SETUP_MONITOR_FOR_CALIBRATION</comment>
        <translation>Настройка параметров монитора</translation>
    </message>
    <message>
        <source>Measuring Native Primaries</source>
        <comment>TASK_MEASURING_NATIVE_PRIMARIES</comment>
        <translation>Измерение собственных основных цветов</translation>
    </message>
    <message>
        <source>Measuring Adjusted Primaries</source>
        <comment>TASK_MEASURING_UNCORRECTED_PRIMARIES</comment>
        <translation>Измерение отрегулированных основных цветов</translation>
    </message>
    <message>
        <source>Adjusting White Point</source>
        <comment>TASK_ADJUSTING_WHITE_POINT</comment>
        <translation>Регулировка точки белого</translation>
    </message>
    <message>
        <source>Measuring Corrected Response</source>
        <comment>TASK_MEASURING_CORRECTED_PRIMARIES</comment>
        <translation>Измерение скорректированного отклика</translation>
    </message>
    <message>
        <source>Measuring Native Response</source>
        <comment>TASK_MEASURING_UNCORRECTED_RESPONSE_CURVES</comment>
        <translation>Измерение собственного отклика</translation>
    </message>
    <message>
        <source>Updating Monitor LUTs</source>
        <comment>TASK_UPDATING_MONITOR_LUTS</comment>
        <translation>Обновление LUT монитора</translation>
    </message>
    <message>
        <source>Waiting to Stabilize</source>
        <comment>TASK_WAITING_TO_STABILIZE</comment>
        <translation>Ожидание стабилизации</translation>
    </message>
    <message>
        <source>Adjusting Luminance</source>
        <comment>TASK_ADJUSTING_LUMINANCE</comment>
        <translation>Регулировка яркости</translation>
    </message>
    <message>
        <source>Resetting to Default Settings</source>
        <comment>TASK_RESET_MONITOR_TO_KNOWN_STATE</comment>
        <translation>Сброс к настройкам по умолчанию</translation>
    </message>
    <message>
        <source>Canceling operation</source>
        <comment>TASK_CANCEL</comment>
        <translation>Отмена операции</translation>
    </message>
    <message>
        <source>Unknown Step %1 of %2</source>
        <translation>Неизвестный шаг %1 из %2</translation>
    </message>
</context>
<context>
    <name>LW_Custom_Gamma_Curve_Dialog</name>
    <message>
        <source>Input Level</source>
        <translation>Входной уровень</translation>
    </message>
    <message>
        <source>Output Luminance</source>
        <translation>Выходная яркость</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>Open Custom Curve Points text file</source>
        <translation>Открыть текстовый файл с точками пользовательской кривой</translation>
    </message>
</context>
<context>
    <name>LW_Custom_Gamma_Curve_DialogClass</name>
    <message>
        <source>Custom Gamma Curve</source>
        <translation>Пользовательская кривая гаммы</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve based on the sRGB specification.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Создаёт кривую по спецификации sRGB.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve based on L* in the Lab specification.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Создаёт кривую по L* из спецификации Lab.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>L*</source>
        <translation>L*</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve based on the SMPTE-170M specification for NTSC video.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Создаёт кривую по спецификации SMPTE-170M для видео NTSC.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>NTSC Video</source>
        <translation>Видео NTSC</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve based on the SMPTE-240M specification for 1125 line HD video.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Создаёт кривую по спецификации SMPTE-240M для HD-видео с 1125 строками.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>SMPTE-240M</source>
        <translation>SMPTE-240M</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve from list of values supplied in a text file.&lt;br&gt;&lt;br&gt;The file should contain between 3 and 256 values.&lt;br&gt;&lt;br&gt;The first value must be 0.&lt;br&gt;&lt;br&gt;Each value should be on a separate line.&lt;br&gt;&lt;br&gt;All values are assumed to equally spaced along the Input Level axis.&lt;br&gt;The values will be automatically scaled.&lt;br&gt;&lt;br&gt;The file name must have the extension &apos;.txt&apos;.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Создаёт кривую по списку значений из текстового файла.&lt;br&gt;&lt;br&gt;Файл должен содержать от 3 до 256 значений.&lt;br&gt;&lt;br&gt;Первое значение должно быть равно 0.&lt;br&gt;&lt;br&gt;Каждое значение должно находиться в отдельной строке.&lt;br&gt;&lt;br&gt;Предполагается, что все значения равномерно распределены по оси входного уровня.&lt;br&gt;Значения масштабируются автоматически.&lt;br&gt;&lt;br&gt;Имя файла должно иметь расширение «.txt».&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Импорт...</translation>
    </message>
</context>
<context>
    <name>LW_Custom_White_Point_Dialog</name>
    <message>
        <source>Measured Intensity: %L1</source>
        <translation>Измеренная яркость белого: %L1</translation>
    </message>
</context>
<context>
    <name>LW_Custom_White_Point_DialogClass</name>
    <message>
        <source>Custom White Point</source>
        <translation>Пользовательская точка белого</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Точка белого</translation>
    </message>
    <message>
        <source>Black Body:</source>
        <translation>Чёрное тело:</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>CIE Coordinates:</source>
        <translation>Координаты CIE:</translation>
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
        <translation>Измерить</translation>
    </message>
    <message>
        <source>Visual Match</source>
        <translation>Визуальное согласование</translation>
    </message>
    <message>
        <source>Adjust the screen color visually to match your reference. Click Measure when done.</source>
        <translation>Визуально подберите цвет экрана под свой эталон. Затем нажмите «Измерить».</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Красный:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Зелёный:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Синий:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>White screen background</source>
        <translation>Белый фон экрана</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Область измерения</translation>
    </message>
</context>
<context>
    <name>LW_Display_Configuration_Dialog</name>
    <message>
        <source>Display %1</source>
        <translation>Дисплей %1</translation>
    </message>
    <message>
        <source>S/N </source>
        <comment>monitor serial number </comment>
        <translation>Сер. № </translation>
    </message>
</context>
<context>
    <name>LW_Display_Configuration_DialogClass</name>
    <message>
        <source>Display Configuration</source>
        <translation>Конфигурация дисплеев</translation>
    </message>
    <message>
        <source>This dialog is used to select the relationship between the display (desktop) and the connected monitor(s). In some cases it may be necessary to manually specify which display relates to which monitor.&lt;br&gt;&lt;br&gt; Click the display below or select from the list.</source>
        <translation>В этом окне задаётся соответствие между дисплеями (рабочего стола) и подключёнными мониторами. В некоторых случаях может понадобиться вручную указать, какому монитору соответствует какой дисплей.&lt;br&gt;&lt;br&gt; Щёлкните дисплей ниже или выберите его в списке.</translation>
    </message>
    <message>
        <source>Select the monitor connected to each display device to configure the relationship between display output(s) and monitor(s).</source>
        <translation>Выберите монитор, подключённый к каждому устройству отображения, чтобы задать соответствие между видеовыходами и мониторами.</translation>
    </message>
    <message>
        <source>is</source>
        <translation>соответствует</translation>
    </message>
    <message>
        <source>Auto Configure</source>
        <translation>Автонастройка</translation>
    </message>
    <message>
        <source>Attempts to automatically select the monitor for each display.</source>
        <translation>Пытается автоматически выбрать монитор для каждого дисплея.</translation>
    </message>
    <message>
        <source>Test LUT</source>
        <translation>Проверить LUT</translation>
    </message>
    <message>
        <source>Tests the video card LUT support by flashing the screen brightness. Verify that the correct screen flashes when clicked.</source>
        <translation>Проверяет поддержку LUT видеокартой, мигая яркостью экрана. Убедитесь, что при нажатии мигает нужный экран.</translation>
    </message>
    <message>
        <source>Test Monitor</source>
        <translation>Проверить монитор</translation>
    </message>
    <message>
        <source>Tests the monitor communications by flashing the monitor power indicator LED color or brightness, or the screen brightness (depending on display model). Verify that the correct screen flashes when clicked. If the wrong monitor flashes change the mapping relationship above.</source>
        <translation>Проверяет связь с монитором, мигая цветом или яркостью индикатора питания либо яркостью экрана (в зависимости от модели дисплея). Убедитесь, что при нажатии мигает нужный экран. Если мигает не тот монитор, измените соответствие выше.</translation>
    </message>
</context>
<context>
    <name>LW_Information_Dialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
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
        <translation>Входной уровень</translation>
    </message>
    <message>
        <source>Output Luminance</source>
        <comment>graph y axis</comment>
        <translation>Выходная яркость</translation>
    </message>
    <message>
        <source>at JND Index %1</source>
        <translation>при индексе JND %1</translation>
    </message>
</context>
<context>
    <name>LW_Main_Dialog</name>
    <message>
        <source>Diagnostics...</source>
        <translation>Диагностика...</translation>
    </message>
    <message>
        <source>Update Internal Calibration...</source>
        <translation>Обновить внутреннюю калибровку...</translation>
    </message>
    <message>
        <source>6 Axis Color Trim...</source>
        <translation>6-осевая коррекция цвета...</translation>
    </message>
    <message>
        <source>Proceed anyway</source>
        <translation>Всё равно продолжить</translation>
    </message>
    <message>
        <source>This target has the Native white point, with which the display is calibrated to its maximum possible intensity. Its intensity of %1 has been replaced by Maximum.</source>
        <comment>target with the native white point and an intensity value</comment>
        <translation>У этой цели собственная точка белого, при которой дисплей калибруется на максимально возможную яркость белого. Заданная яркость белого %1 заменена на «Максимум».</translation>
    </message>
</context>
<context>
    <name>LW_Open_MCS_File_Dialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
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
        <translation>Входной уровень</translation>
    </message>
    <message>
        <source>Output Luminance</source>
        <comment>graph y axis</comment>
        <translation>Выходная яркость</translation>
    </message>
    <message>
        <source>at JND Index %1</source>
        <translation>при индексе JND %1</translation>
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
        <translation>Открыть предыдущую калибровку монитора</translation>
    </message>
    <message>
        <source>Select the previous calibration to open and restore:</source>
        <translation>Выберите предыдущую калибровку для открытия и восстановления:</translation>
    </message>
    <message>
        <source>Show only calibrations for current monitor</source>
        <translation>Показывать только калибровки текущего монитора</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Точка белого</translation>
    </message>
    <message>
        <source>&lt;u&gt;Black Body&lt;/u&gt;</source>
        <translation>&lt;u&gt;Чёрное тело&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;(CIE x,y)&lt;/u&gt;</source>
        <translation>&lt;u&gt;(CIE x,y)&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Цель:</translation>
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
        <translation>После калибровки:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Delta E (94) difference between the Target and Calibrated White Points.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Разница Delta E (94) между целевой и откалиброванной точками белого.&lt;/html&gt;</translation>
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
        <translation>Яркость дисплея</translation>
    </message>
    <message>
        <source>&lt;u&gt;Black Level&lt;/u&gt;</source>
        <translation>&lt;u&gt;Уровень чёрного&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Intensity&lt;/u&gt;</source>
        <translation>&lt;u&gt;Яркость белого&lt;/u&gt;</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Auto Luminance:</source>
        <translation>Автояркость:</translation>
    </message>
    <message>
        <source>Gamma Curve</source>
        <translation>Кривая гаммы</translation>
    </message>
    <message>
        <source>Calibration Steps:</source>
        <translation>Шаги калибровки:</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Профиль ICC</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>6 Axis Color Trim</source>
        <translation>6-осевая коррекция цвета</translation>
    </message>
    <message>
        <source>Primary Colors</source>
        <translation>Основные цвета</translation>
    </message>
    <message>
        <source>&lt;u&gt;CIE x,y&lt;/u&gt;</source>
        <translation>&lt;u&gt;CIE x,y&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Красный:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Зелёный:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Синий:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Источник:</translation>
    </message>
    <message>
        <source>Contrast Ratio</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>Display Monitor</source>
        <translation>Монитор</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Модель:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Monitor Serial Number&lt;/html&gt;</source>
        <translation>&lt;html&gt;Серийный номер монитора&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Serial #:</source>
        <translation>Серийный №:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Monitor Firmware Version&lt;/html&gt;</source>
        <translation>&lt;html&gt;Версия микропрограммы монитора&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Микропрограмма:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Total number of hours the monitor has been in use.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Общее число часов работы монитора.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Usage:</source>
        <translation>Наработка:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Number of hours the monitor has been in use since it was last calibrated.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Число часов работы монитора после последней калибровки.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Last Calibration:</source>
        <translation>Последняя калибровка:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Дата калибровки:</translation>
    </message>
    <message>
        <source>Calibration Sensor</source>
        <translation>Датчик калибровки</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Calibration Sensor Serial Number&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Серийный номер датчика калибровки&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Цветовой охват</translation>
    </message>
    <message>
        <source>Show Gamut</source>
        <translation>Показывать охват</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Дисплей</translation>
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
        <translation>Цифровое кино (DCI)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>BT.2020</source>
        <translation>BT.2020</translation>
    </message>
    <message>
        <source>Colorspace</source>
        <translation>Цветовое пространство</translation>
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
        <translation>&lt;html&gt;Показывает линию Планка &lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show black body curve</source>
        <translation>Показывать линию чёрного тела</translation>
    </message>
    <message>
        <source>Show Target white point</source>
        <translation>Показывать целевую точку белого</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Кривые</translation>
    </message>
    <message>
        <source>Show Curve Type</source>
        <translation>Тип кривых</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Target display response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Показывает целевую кривую отклика дисплея.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the actual calibrated and measured display monitor response curves.&lt;br&gt;These measurements are taken when the ICC Profile is generated.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Показывает фактически измеренные кривые отклика откалиброванного монитора.&lt;br&gt;Эти измерения выполняются при создании профиля ICC.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>После калибровки</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the display&apos;s uncorrected (native) response curves.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Показывает некорректированные (собственные) кривые отклика дисплея.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>До калибровки</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the correction curves that are applied to the display monitor&apos;s LUTs (look Up Tables)&lt;br&gt;in order to achieve the Target response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Показывает кривые коррекции, применяемые к LUT (таблицам преобразования) монитора&lt;br&gt;для получения целевой кривой отклика.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>Show Curve Color</source>
        <translation>Цвет кривых</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Color Tracking</source>
        <translation>Баланс серого</translation>
    </message>
    <message>
        <source>Grayscale Delta E</source>
        <translation>Delta E шкалы серого</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Среднее:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Максимум:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Includes measurements taken near black (luminance below 5 cd/m2).&lt;/html&gt;</source>
        <translation>&lt;html&gt;Учитывает измерения вблизи чёрного (яркость ниже 5 кд/м²).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Include Dark Values</source>
        <translation>Учитывать тёмные значения</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the average Delta-E value as a vertical line on the graph.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Показывает среднее значение Delta E вертикальной линией на графике.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Average</source>
        <translation>Показывать среднее</translation>
    </message>
    <message>
        <source>DICOM Conformance</source>
        <translation>Соответствие DICOM</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>График</translation>
    </message>
    <message>
        <source>JND per DDL</source>
        <translation>JND на DDL</translation>
    </message>
    <message>
        <source>Contrast Response</source>
        <translation>Контрастный отклик</translation>
    </message>
    <message>
        <source>&lt;html&gt;Average JND per DDL (Just Noticable Difference per Digital Driving Level)&lt;/html&gt;</source>
        <translation>&lt;html&gt;Среднее число JND на DDL (Just Noticeable Difference — едва заметное различие — на Digital Driving Level, цифровой уровень сигнала)&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Standard Deviation of the JND per DDL points&lt;/html&gt;</source>
        <translation>&lt;html&gt;Стандартное отклонение точек JND на DDL&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Std Dev:</source>
        <translation>Ст. откл.:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the average JND per DDL value as a horizontal line.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Показывает среднее значение JND на DDL горизонтальной линией.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the linear best fit line for the calculated JND per DDL values.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Показывает линейную аппроксимацию рассчитанных значений JND на DDL.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Linear Fit</source>
        <translation>Показывать линейную аппроксимацию</translation>
    </message>
    <message>
        <source>&lt;html&gt;Percentage error and JND Index location of the highest deviation from the Barten Model.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Ошибка в процентах и положение по индексу JND наибольшего отклонения от модели Бартена.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Max Error:</source>
        <translation>Макс. ошибка:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model calculated from the minimum and maximum luminance.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Показывает модель Бартена, рассчитанную по минимальной и максимальной яркости.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Barten Model</source>
        <translation>Показывать модель Бартена</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model 10% limits used for primary class displays.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Показывает границы ±10% модели Бартена, применяемые для дисплеев первичного класса.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show 10% Limits</source>
        <translation>Показывать границы 10%</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model 20% limits used for secondary class displays&lt;/html&gt;</source>
        <translation>&lt;html&gt;Показывает границы ±20% модели Бартена, применяемые для дисплеев вторичного класса&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show 20% Limits</source>
        <translation>Показывать границы 20%</translation>
    </message>
</context>
<context>
    <name>LW_Preferences_Dialog</name>
    <message>
        <source>52 (Highest Quality)</source>
        <translation>52 (наивысшее качество)</translation>
    </message>
    <message>
        <source>32 (Default)</source>
        <translation>32 (по умолчанию)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>2 Days</source>
        <translation>2 дня</translation>
    </message>
    <message>
        <source>3 Days</source>
        <translation>3 дня</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>1 неделя</translation>
    </message>
    <message>
        <source>2 Weeks</source>
        <translation>2 недели</translation>
    </message>
    <message>
        <source>4 Weeks</source>
        <translation>4 недели</translation>
    </message>
    <message>
        <source>3 Months</source>
        <translation>3 месяца</translation>
    </message>
    <message>
        <source>6 Months</source>
        <translation>6 месяцев</translation>
    </message>
    <message>
        <source>Auto (System Language)</source>
        <translation>Авто (язык системы)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>Select location to store ICC Profile</source>
        <translation>Выберите место хранения профиля ICC</translation>
    </message>
</context>
<context>
    <name>LW_Preferences_DialogClass</name>
    <message>
        <source>Lumenvale II Preferences</source>
        <translation>Настройки Lumenvale II</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Calibration Sensor</source>
        <translation>Датчик калибровки</translation>
    </message>
    <message>
        <source>Sensor type:</source>
        <translation>Тип датчика:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Searches for a supported Calibration Sensor.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Ищет поддерживаемый датчик калибровки.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto-Detect</source>
        <translation>Автопоиск</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation>COM-порт:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Модель:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Serial #:</source>
        <translation>Серийный №:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; If the Calibration Sensor was connected &lt;u&gt;after&lt;/u&gt; launching this application, it may be necessary to restart this application in order to detect the sensor.</source>
        <translation>&lt;b&gt;Примечание.&lt;/b&gt; Если датчик калибровки был подключён &lt;u&gt;после&lt;/u&gt; запуска приложения, для его обнаружения может потребоваться перезапустить приложение.</translation>
    </message>
    <message>
        <source>Average low luminance measurements</source>
        <translation>Усреднять измерения низкой яркости</translation>
    </message>
    <message>
        <source>Improves the accuracy of low luminance measurments by taking several measurements and averaging them. Selecting this option will increase the monitor calibration time.</source>
        <translation>Повышает точность измерений низкой яркости за счёт нескольких измерений с усреднением. Включение этого параметра увеличивает время калибровки монитора.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Calibration and Profile steps:</source>
        <translation>Шаги калибровки и профилирования:</translation>
    </message>
    <message>
        <source>Sets the number of steps used to measure the monitor grayscale during calibration and generation of the ICC profile. A larger number will generally result in a more accurate calibration, but will increase the calibration time. At least 16 steps are recommended and 32 is sufficient for most applications.</source>
        <translation>Задаёт число шагов для измерения шкалы серого монитора при калибровке и создании профиля ICC. Большее число обычно даёт более точную калибровку, но увеличивает её время. Рекомендуется не менее 16 шагов; 32 достаточно для большинства задач.</translation>
    </message>
    <message>
        <source>Recalibration Reminder Period:</source>
        <translation>Напоминание о повторной калибровке:</translation>
    </message>
    <message>
        <source>Sets the duration after calibration until a reminder to re-calibrate the monitor will be displayed when the application is launched.</source>
        <translation>Задаёт срок после калибровки, по истечении которого при запуске приложения будет показано напоминание о повторной калибровке монитора.</translation>
    </message>
    <message>
        <source>Calibration Priority:</source>
        <translation>Приоритет калибровки:</translation>
    </message>
    <message>
        <source>Maximize Contrast Ratio</source>
        <translation>Максимальная контрастность</translation>
    </message>
    <message>
        <source>Minimizes the calibrated Black Level of the monitor (and hence maximizes the Contrast Ratio) at the expense of color tracking near absolute black. The color temperature of absolute black of most displays is close to D65.</source>
        <translation>Минимизирует откалиброванный уровень чёрного монитора (и тем самым максимизирует контрастность) ценой баланса серого вблизи абсолютного чёрного. Цветовая температура абсолютного чёрного у большинства дисплеев близка к D65.</translation>
    </message>
    <message>
        <source>Best grayscale color tracking</source>
        <translation>Наилучший баланс серого</translation>
    </message>
    <message>
        <source>Improves the color tracking (grayscale) of the monitor near absolute black at the expense of a slightly increased Black Level (and hence reduced Contrast Ratio). This option may provide better results if the display is used in very dark environments and if the target white point not close to D65. This option will &lt;u&gt;not&lt;/u&gt; be used if a calibration Target with a Contrast Ratio of other than &lt;i&gt;Default&lt;/i&gt; is selected.</source>
        <translation>Улучшает баланс серого монитора вблизи абсолютного чёрного ценой немного повышенного уровня чёрного (и тем самым сниженной контрастности). Этот параметр может дать лучшие результаты, если дисплей используется в очень тёмном помещении и целевая точка белого далека от D65. Этот параметр &lt;u&gt;не&lt;/u&gt; используется, если выбрана цель с контрастностью, отличной от &lt;i&gt;По умолчанию&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>Extended luminance stabilization time</source>
        <translation>Увеличенное время стабилизации яркости</translation>
    </message>
    <message>
        <source>Increases the waiting time for the display to stabilize while the luminance is being adjusted. This option can be used if necessary to increase the accuracy of the luminance adjustment when a Target with a Specific Level of Intensity is used. It may &lt;u&gt;significantly&lt;/u&gt; increase the calibration time, and is normally only useful when a very low Intensity value is used.</source>
        <translation>Увеличивает время ожидания стабилизации дисплея при регулировке яркости. При необходимости этот параметр позволяет повысить точность регулировки яркости, если используется цель с заданным уровнем яркости белого. Он может &lt;u&gt;значительно&lt;/u&gt; увеличить время калибровки и обычно полезен только при очень низкой яркости белого.</translation>
    </message>
    <message>
        <source>Set video card LUTs to linear using:</source>
        <translation>Сбрасывать LUT видеокарты в линейные через:</translation>
    </message>
    <message>
        <source>XRandR protocol</source>
        <translation>Протокол XRandR</translation>
    </message>
    <message>
        <source>XF86VIDMODE protocol</source>
        <translation>Протокол XF86VIDMODE</translation>
    </message>
    <message>
        <source>Use Test LUT in the Display Configuration dialog to test which protocol is supported on this system.</source>
        <translation>Чтобы узнать, какой протокол поддерживается в этой системе, воспользуйтесь кнопкой «Проверить LUT» в окне «Конфигурация дисплеев».</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Профиль ICC</translation>
    </message>
    <message>
        <source>Generate ICC Profile after calibration</source>
        <translation>Создавать профиль ICC после калибровки</translation>
    </message>
    <message>
        <source>If the applications you use do not take advantage of an ICC display profile, you can deselect this option to skip the generation of the profile when the display is calibrated.</source>
        <translation>Если используемые приложения не работают с ICC-профилем дисплея, можно отключить этот параметр, чтобы не создавать профиль при калибровке дисплея.</translation>
    </message>
    <message>
        <source>Set as Windows Color Management System Monitor Profile</source>
        <translation>Назначать профилем монитора в системе управления цветом Windows</translation>
    </message>
    <message>
        <source>Automatically selects and associates the generated ICC monitor profile with the Color Management System (CMS).</source>
        <translation>Автоматически выбирает созданный ICC-профиль монитора и связывает его с системой управления цветом (CMS).</translation>
    </message>
    <message>
        <source>ICC Profile file name:</source>
        <translation>Имя файла профиля ICC:</translation>
    </message>
    <message>
        <source>Set automatically</source>
        <translation>Задавать автоматически</translation>
    </message>
    <message>
        <source>Prompt for file name and description</source>
        <translation>Запрашивать имя файла и описание</translation>
    </message>
    <message>
        <source>Storage Location:</source>
        <translation>Место хранения:</translation>
    </message>
    <message>
        <source>Per user of this computer</source>
        <translation>Для текущего пользователя</translation>
    </message>
    <message>
        <source>Shared by all users of this computer</source>
        <translation>Общее для всех пользователей компьютера</translation>
    </message>
    <message>
        <source>Save To Location:</source>
        <translation>Сохранять в:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Выбрать...</translation>
    </message>
    <message>
        <source>Source of primary color chromaticities for ICC Profile:</source>
        <translation>Источник цветностей основных цветов для профиля ICC:</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Автоматически (рекомендуется)</translation>
    </message>
    <message>
        <source>Automatically selects the optimal setting based on the display monitor type and Target Color Gamut.</source>
        <translation>Автоматически выбирает оптимальный вариант в зависимости от типа монитора и целевого цветового охвата.</translation>
    </message>
    <message>
        <source>Calibration sensor measurements</source>
        <translation>Измерения датчика калибровки</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Uses the measurements taken by the color sensor to encode the color gamut information in the ICC profile generated. This setting is suitable for all sensors on &lt;span style=&quot; text-decoration: underline;&quot;&gt;standard gamut&lt;/span&gt; displays when using a Native Color Gamut Target. Some sensors are inaccurate when measuring wide color gamut displays and this may cause color shifts when viewing images in color managed applications.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Использует измерения датчика цвета для записи сведений о цветовом охвате в создаваемый профиль ICC. Этот вариант подходит для всех датчиков на дисплеях со &lt;span style=&quot; text-decoration: underline;&quot;&gt;стандартным охватом&lt;/span&gt; при использовании цели с собственным цветовым охватом. Некоторые датчики неточно измеряют дисплеи с широким цветовым охватом, что может вызывать цветовые сдвиги при просмотре изображений в приложениях с управлением цветом.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Factory measurements</source>
        <translation>Заводские измерения</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Uses factory measurements and internal calculations to encode the color gamut information in the generated ICC profile. These measurements may be more accurate than those of some color sensors when measuring &lt;span style=&quot; text-decoration: underline;&quot;&gt;wide color gamut&lt;/span&gt; displays. This should be used when non-Native Color Gamut Targets are used.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Использует заводские измерения и внутренние расчёты для записи сведений о цветовом охвате в создаваемый профиль ICC. На дисплеях с &lt;span style=&quot; text-decoration: underline;&quot;&gt;широким цветовым охватом&lt;/span&gt; эти измерения могут быть точнее измерений некоторых датчиков цвета. Этот вариант следует использовать с целями, у которых цветовой охват отличается от собственного.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Luminance Units:</source>
        <translation>Единицы яркости:</translation>
    </message>
    <message>
        <source>Candelas</source>
        <translation>Канделы</translation>
    </message>
    <message>
        <source>Foot Lamberts</source>
        <translation>Футламберты</translation>
    </message>
    <message>
        <source>&lt;html&gt;Automatically loads the most recent Monitor Caibration Settings when a different Target is selected (if available).&lt;/html&gt;</source>
        <translation>&lt;html&gt;Автоматически загружает последние настройки калибровки монитора при выборе другой цели (если они есть).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatically load settings on Target change</source>
        <translation>Загружать настройки при смене цели</translation>
    </message>
    <message>
        <source>Automatically loads the most recent Monitor Caibration Settings when a different Target is selected (if a calibration for that Target has been performed previously).</source>
        <translation>Автоматически загружает последние настройки калибровки монитора при выборе другой цели (если калибровка для этой цели уже выполнялась).</translation>
    </message>
    <message>
        <source>Confirm display calibration status each time a user logs in</source>
        <translation>Проверять состояние калибровки дисплея при каждом входе пользователя</translation>
    </message>
    <message>
        <source>Queries the display monitor each time a user logs in to see if any of the settings have changed since the last calibration, and also makes sure the display&apos;s ICC Profile is correctly installed. If the settings have been changed, a warning message will be displayed.</source>
        <translation>При каждом входе пользователя опрашивает монитор, чтобы выяснить, не изменились ли настройки после последней калибровки, и проверяет правильность установки ICC-профиля дисплея. Если настройки изменились, выводится предупреждение.</translation>
    </message>
    <message>
        <source>Confirm display calibration status each time application is launched</source>
        <translation>Проверять состояние калибровки дисплея при каждом запуске приложения</translation>
    </message>
    <message>
        <source>Queries the display monitor each time the application is launched to see if any of the settings have changed since the last calibration. If the settings have been changed, a warning message will be displayed, and the last calibration settings can be reset. Checking the monitor settings will take several seconds each time the application is launched.</source>
        <translation>При каждом запуске приложения опрашивает монитор, чтобы выяснить, не изменились ли настройки после последней калибровки. Если настройки изменились, выводится предупреждение и можно восстановить настройки последней калибровки. Проверка настроек монитора занимает несколько секунд при каждом запуске приложения.</translation>
    </message>
    <message>
        <source>Delay loading of Lumenvale II Gamma Loader on Windows startup</source>
        <translation>Откладывать загрузку Lumenvale II Gamma Loader при запуске Windows</translation>
    </message>
    <message>
        <source>Delays the loading of the Lumenvale II Gamma Loader when Windows starts by 60 seconds in order to allow other applications and utilities to initialize first. Select this option if you are experiencing monitor detection issues only when the Lumenvale II Gamma Loader runs as Windows starts.</source>
        <translation>Откладывает загрузку Lumenvale II Gamma Loader при запуске Windows на 60 секунд, чтобы другие приложения и утилиты успели инициализироваться. Включите этот параметр, если монитор не определяется только тогда, когда Lumenvale II Gamma Loader запускается вместе с Windows.</translation>
    </message>
    <message>
        <source>Automatically check for software updates</source>
        <translation>Автоматически проверять наличие обновлений</translation>
    </message>
    <message>
        <source>Automatically checks online every two weeks for software updates. Internet connection required.</source>
        <translation>Автоматически проверяет наличие обновлений в Интернете раз в две недели. Требуется подключение к Интернету.</translation>
    </message>
    <message>
        <source>User Interface Language:</source>
        <translation>Язык интерфейса:</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Дисплей</translation>
    </message>
    <message>
        <source>Lock OSD (On Screen Display) controls when calibrated:</source>
        <translation>Блокировать кнопки OSD (экранного меню) после калибровки:</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>Не блокировать</translation>
    </message>
    <message>
        <source>Lock all except Brightness and Contrast</source>
        <translation>Блокировать все, кроме яркости и контрастности</translation>
    </message>
    <message>
        <source>Lock all</source>
        <translation>Блокировать все</translation>
    </message>
    <message>
        <source>Selects if the display monitor&apos;s On Screen Display control buttons are locked when calibrated. Locking the controls can be useful to prevent accidental or unauthorized adjustment of the monitor once it is calibrated.</source>
        <translation>Определяет, блокируются ли кнопки экранного меню (OSD) монитора после калибровки. Блокировка кнопок помогает избежать случайной или несанкционированной регулировки откалиброванного монитора.</translation>
    </message>
    <message>
        <source>Use Auto Luminance (if supported)</source>
        <translation>Использовать автояркость (если поддерживается)</translation>
    </message>
    <message>
        <source>Enables the Auto Luminance feature on the display to increase the Intensity (brightness) stability by constantly compensating for luminance drift. This feature is only available on the Vindelaro, Vindelarix, Vindelomen, Vindelomix, and Vindeltrask models. This will &lt;u&gt;not&lt;/u&gt; be used for Targets with Maximum Possible Intensity selected, or if the Target Intensity level is near to or above the maximum possible Intensity of the display.</source>
        <translation>Включает функцию автояркости дисплея, которая повышает стабильность яркости белого, постоянно компенсируя дрейф яркости. Функция доступна только на моделях Vindelaro, Vindelarix, Vindelomen, Vindelomix и Vindeltrask. Она &lt;u&gt;не&lt;/u&gt; используется для целей с максимально возможной яркостью белого, а также если целевая яркость белого близка к максимально возможной для дисплея или превышает её.</translation>
    </message>
</context>
<context>
    <name>LW_Profile_Name_Description_DialogClass</name>
    <message>
        <source>ICC Color Profile Name and Description</source>
        <translation>Имя и описание цветового профиля ICC</translation>
    </message>
    <message>
        <source>Profile File Name:</source>
        <translation>Имя файла профиля:</translation>
    </message>
    <message>
        <source>Set Description to File Name</source>
        <translation>Взять описание из имени файла</translation>
    </message>
    <message>
        <source>Profile Description:</source>
        <translation>Описание профиля:</translation>
    </message>
</context>
<context>
    <name>LW_colorimeter_dialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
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
        <translation>Колориметр Lumenvale</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Однократно</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Непрерывно</translation>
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
        <translation>Цветовая температура</translation>
    </message>
    <message>
        <source>- K</source>
        <translation>- K</translation>
    </message>
    <message>
        <source>Sample Color</source>
        <translation>Образец цвета</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Красный:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Зелёный:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Синий:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Выбор цвета</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>Область измерения</translation>
    </message>
</context>
<context>
    <name>LW_dicom_graph</name>
    <message>
        <source>Digital Driving Level</source>
        <translation>Цифровой уровень сигнала (DDL)</translation>
    </message>
    <message>
        <source>JND per DDL</source>
        <translation>JND на DDL</translation>
    </message>
    <message>
        <source>JND Index</source>
        <translation>Индекс JND</translation>
    </message>
    <message>
        <source>dL/L for a JND</source>
        <translation>dL/L на один JND</translation>
    </message>
</context>
<context>
    <name>LW_edit_target_dialog</name>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>%1:1</source>
        <translation>%1:1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательская</translation>
    </message>
    <message>
        <source>Black Level: </source>
        <translation>Уровень чёрного: </translation>
    </message>
</context>
<context>
    <name>LW_edit_target_dialogClass</name>
    <message>
        <source>Edit Calibration Target</source>
        <translation>Изменение цели калибровки</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>Точка белого</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Изменить...</translation>
    </message>
    <message>
        <source>Color Temp:</source>
        <translation>Цвет. темп.:</translation>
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
        <translation>Яркость белого</translation>
    </message>
    <message>
        <source>&lt;html&gt;Calibrates the display Intensity to the maximum possible value.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Калибрует яркость белого дисплея до максимально возможного значения.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum Possible</source>
        <translation>Максимально возможная</translation>
    </message>
    <message>
        <source>&lt;html&gt;Calibrates the display Intensity to a specific value.&lt;br&gt;&lt;br&gt;If this Intensity can not be achieved then the display will be calibrated to the closest possible Intensity.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Калибрует яркость белого дисплея до заданного значения.&lt;br&gt;&lt;br&gt;Если эта яркость белого недостижима, дисплей будет откалиброван до ближайшей возможной.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Specific Level</source>
        <translation>Заданный уровень</translation>
    </message>
    <message>
        <source>cd/m²</source>
        <translation>кд/м²</translation>
    </message>
    <message>
        <source>Contrast Ratio (Black Level)</source>
        <translation>Контрастность (уровень чёрного)</translation>
    </message>
    <message>
        <source>&lt;html&gt;Sets the display&apos;s target Contrast Ratio (ratio of white to black luminance).&lt;br&gt;&lt;br&gt;&quot;Monitor Default&quot; will achieve the highest possible contrast ratio.&lt;br&gt;&lt;br&gt;The maximum contrast ratio is limited by the monitor characteristics.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Задаёт целевую контрастность дисплея (отношение яркости белого к яркости чёрного).&lt;br&gt;&lt;br&gt;«По умолчанию» даёт максимально возможную контрастность.&lt;br&gt;&lt;br&gt;Максимальная контрастность ограничена характеристиками монитора.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>&lt;html&gt;Doesn&apos;t apply any corrections to the monitor&apos;s Native response curves.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Не вносит никаких поправок в собственные кривые отклика монитора.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Monitor Native Gamma</source>
        <translation>Собственная гамма монитора</translation>
    </message>
    <message>
        <source>Gamma Curve Value</source>
        <translation>Значение гаммы</translation>
    </message>
    <message>
        <source>&lt;html&gt;Digital Imaging and Communications in Medicine response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Кривая отклика DICOM (Digital Imaging and Communications in Medicine).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>DICOM Curve</source>
        <translation>Кривая DICOM</translation>
    </message>
    <message>
        <source>&lt;html&gt;Applies a Scale Factor to the Black Level and Intensity measurements used to calculate the DICOM response curve.&lt;br&gt;&lt;br&gt;This option can be used if the display is not going to be re-calibrated for several months.&lt;br&gt;&lt;br&gt;See the User&apos;s Guide for more information.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Применяет масштабный коэффициент к измерениям уровня чёрного и яркости белого, по которым рассчитывается кривая отклика DICOM.&lt;br&gt;&lt;br&gt;Этот параметр можно использовать, если дисплей не будет повторно калиброваться в течение нескольких месяцев.&lt;br&gt;&lt;br&gt;Подробнее см. в руководстве пользователя.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use Scale Factor</source>
        <translation>Применять масштабный коэффициент</translation>
    </message>
    <message>
        <source>&lt;html&gt;Rec. ITU-R BT.1886 response curve for flat panel displays used in HDTV studio production.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Кривая отклика Rec. ITU-R BT.1886 для плоскопанельных дисплеев, используемых в студийном производстве HDTV.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>BT.1886</source>
        <translation>BT.1886</translation>
    </message>
    <message>
        <source>Custom Curve</source>
        <translation>Пользовательская кривая</translation>
    </message>
    <message>
        <source>&lt;html&gt;Opens the Edit dialog for configuring a custom shaped Target Curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Открывает окно настройки целевой кривой произвольной формы.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Цветовой охват</translation>
    </message>
    <message>
        <source>6 Axis Color Trim</source>
        <translation>6-осевая коррекция цвета</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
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
        <translation>Настройки монитора</translation>
    </message>
    <message>
        <source>Power LED Indicator</source>
        <translation>Индикатор питания</translation>
    </message>
    <message>
        <source>&lt;html&gt;Sets the color of the Power LED indicator.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Задаёт цвет индикатора питания.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>LED Color:</source>
        <translation>Цвет индикатора:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>LED Brightness:</source>
        <translation>Яркость индикатора:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>&lt;html&gt;Adjusts the brightness of the Power LED Indicator.&lt;br&gt;&lt;br&gt;Reduce the brightness as necessary in dim lighting environments if the LED is distracting.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Регулирует яркость индикатора питания.&lt;br&gt;&lt;br&gt;При слабом освещении уменьшите яркость, если индикатор отвлекает.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>&lt;html&gt;Adjusts the level of screen uniformity correction applied.&lt;br&gt;&lt;br&gt;Higher settings will improve the screen uniformity at the expense of screen brightness.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Регулирует степень коррекции равномерности экрана.&lt;br&gt;&lt;br&gt;Более высокие значения улучшают равномерность экрана ценой снижения его яркости.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Veltrona (Screen Uniformity Correction)</source>
        <translation>Veltrona (коррекция равномерности экрана)</translation>
    </message>
    <message>
        <source>&lt;html&gt;Turns the Veltrona screen uniformity correction on or off.&lt;br&gt;&lt;br&gt;Turning it on will improve the screen uniformity at the expense of some screen brightness.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Включает или выключает коррекцию равномерности экрана Veltrona.&lt;br&gt;&lt;br&gt;Включение улучшает равномерность экрана ценой некоторого снижения яркости.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use Veltrona</source>
        <translation>Использовать Veltrona</translation>
    </message>
    <message>
        <source>Correction Level:</source>
        <translation>Степень коррекции:</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>White Screen Background</source>
        <translation>Белый фон экрана</translation>
    </message>
</context>
<context>
    <name>LW_test_pattern_dialogClass</name>
    <message>
        <source>Test Pattern</source>
        <translation>Тестовое изображение</translation>
    </message>
    <message>
        <source>Previous Test Pattern</source>
        <translation>Предыдущее тестовое изображение</translation>
    </message>
    <message>
        <source>[</source>
        <translation>[</translation>
    </message>
    <message>
        <source>Next Test Pattern</source>
        <translation>Следующее тестовое изображение</translation>
    </message>
    <message>
        <source>]</source>
        <translation>]</translation>
    </message>
    <message>
        <source>Close Test Pattern</source>
        <translation>Закрыть тестовое изображение</translation>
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
        <translation>Тестовое изображение TG18-QC</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>25% Gray</source>
        <translation>Серый 25%</translation>
    </message>
    <message>
        <source>50% Gray</source>
        <translation>Серый 50%</translation>
    </message>
    <message>
        <source>75% Gray</source>
        <translation>Серый 75%</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Color and Grayscale wedges</source>
        <translation>Цветовые и серые шкалы</translation>
    </message>
    <message>
        <source>Greyscale wedge</source>
        <translation>Шкала серого</translation>
    </message>
    <message>
        <source>Double 100% Grayscale wedges</source>
        <translation>Двойные шкалы серого 100%</translation>
    </message>
    <message>
        <source>Double 25% Grayscale wedges</source>
        <translation>Двойные шкалы серого 25%</translation>
    </message>
    <message>
        <source>Black Quality Control</source>
        <translation>Контроль качества чёрного</translation>
    </message>
    <message>
        <source>White Quality Control</source>
        <translation>Контроль качества белого</translation>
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
        <translation>Изображение № %1: %2</translation>
    </message>
</context>
<context>
    <name>MasterControl</name>
    <message>
        <source>&lt;br&gt;Detected </source>
        <comment>splashscreen message when monitor detected</comment>
        <translation>&lt;br&gt;Обнаружено: </translation>
    </message>
    <message>
        <source>&lt;br&gt;Detecting displays...</source>
        <comment>splashscreen message when looking for display</comment>
        <translation>&lt;br&gt;Поиск дисплеев...</translation>
    </message>
    <message>
        <source>&lt;br&gt;Detecting calibration sensor...</source>
        <comment>splashscreen message when looking for sensor</comment>
        <translation>&lt;br&gt;Поиск датчика калибровки...</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;No calibration sensor detected</source>
        <comment>splashscreen message when no sensor detected</comment>
        <translation>&lt;br&gt;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;Датчик калибровки не обнаружен</translation>
    </message>
    <message>
        <source>&lt;br&gt;Detected </source>
        <comment>splashscreen message when sensor detected</comment>
        <translation>&lt;br&gt;Обнаружено: </translation>
    </message>
</context>
<context>
    <name>MyCustomMessageBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Больше не показывать</translation>
    </message>
    <message numerus="yes">
        <source>Closes in %n second(s)</source>
        <comment>time in second(s)</comment>
        <translation>
            <numerusform>Закроется через %n секунду</numerusform>
            <numerusform>Закроется через %n секунды</numerusform>
            <numerusform>Закроется через %n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Plotter</name>
    <message>
        <source>&lt;html&gt;Zooms in.&lt;br&gt;Click and drag in the graph to select the region to zoom in on.&lt;br&gt;Use the keyboard arrow keys to pan around.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Увеличивает масштаб.&lt;br&gt;Щёлкните и протащите указатель по графику, чтобы выделить область увеличения.&lt;br&gt;Для прокрутки используйте клавиши со стрелками.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Zooms out.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Уменьшает масштаб.&lt;/html&gt;</translation>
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
        <translation>Файлы целей (*.tgt)</translation>
    </message>
    <message>
        <source>.tgt</source>
        <comment>STR_RES_ID_TARGET_FILE_EXTENSION</comment>
        <translation>.tgt</translation>
    </message>
    <message>
        <source>Open Target File</source>
        <comment>STR_RES_ID_OPEN_TARGET_FILE_DIALOG_TITLE</comment>
        <translation>Открытие файла цели</translation>
    </message>
    <message>
        <source>Save Target File</source>
        <comment>STR_RES_ID_SAVE_TARGET_FILE_DIALOG_TITLE</comment>
        <translation>Сохранение файла цели</translation>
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
        <translation>Нет</translation>
    </message>
    <message>
        <source>.icc</source>
        <comment>STR_RES_ID_ICC_FILE_EXTENSION</comment>
        <translation>.icc</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>STR_RES_ID_UNKNOWN_DISPLAY_NAME</comment>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Unknown Display</source>
        <comment>STR_RES_ID_UNKNOWN_DISPLAY_NAME_AND_DISPLAY</comment>
        <translation>Неизвестный дисплей</translation>
    </message>
    <message>
        <source>Unknown Error #%1</source>
        <comment>STR_RES_ID_ERROR_UNKNOWN_ERROR</comment>
        <translation>Неизвестная ошибка № %1</translation>
    </message>
    <message>
        <source>Error: Unable to open file.</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_OPEN_FILE</comment>
        <translation>Ошибка: не удаётся открыть файл.</translation>
    </message>
    <message>
        <source>Error: The file appears to be an invalid format.</source>
        <comment>STR_RES_ID_ERROR_INVALID_FILE_DATA</comment>
        <translation>Ошибка: файл, по-видимому, имеет неверный формат.</translation>
    </message>
    <message>
        <source>Error: The file appears to be an invalid version.</source>
        <comment>STR_RES_ID_ERROR_INVALID_FILE_VERSION</comment>
        <translation>Ошибка: файл, по-видимому, имеет неверную версию.</translation>
    </message>
    <message>
        <source>Error: Unable to save file.</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_SAVE_FILE</comment>
        <translation>Ошибка: не удаётся сохранить файл.</translation>
    </message>
    <message>
        <source>No calibration sensor was detected. Please check that the device is properly connected and close any other application that may be currently using the device.&lt;br&gt;&lt;br&gt;Click the Auto-Detect button in the Preferences dialog to try and detect the device again.&lt;br&gt;&lt;br&gt;If the device is still not detected, try closing and restarting this application.</source>
        <comment>STR_RES_ID_ERROR_NO_SENSOR</comment>
        <translation>Датчик калибровки не обнаружен. Проверьте, правильно ли подключено устройство, и закройте другие приложения, которые могут его использовать.&lt;br&gt;&lt;br&gt;Чтобы повторить поиск устройства, нажмите кнопку «Автопоиск» в окне «Настройки».&lt;br&gt;&lt;br&gt;Если устройство по-прежнему не обнаруживается, попробуйте закрыть и перезапустить это приложение.</translation>
    </message>
    <message>
        <source>No calibration sensor was detected. Please check that the device is properly connected and close any other application that may be currently using the device.&lt;br&gt;&lt;br&gt;Also try reconnecting the USB cable. If the sensor is still not detected try closing and restarting this application.&lt;br&gt;&lt;br&gt;Do you want to try and re-detect the calibration sensor?</source>
        <comment>STR_RES_ID_ERROR_NO_SENSOR_RETRY_DETECT</comment>
        <translation>Датчик калибровки не обнаружен. Проверьте, правильно ли подключено устройство, и закройте другие приложения, которые могут его использовать.&lt;br&gt;&lt;br&gt;Попробуйте также переподключить USB-кабель. Если датчик по-прежнему не обнаруживается, попробуйте закрыть и перезапустить это приложение.&lt;br&gt;&lt;br&gt;Повторить поиск датчика калибровки?</translation>
    </message>
    <message>
        <source>Error: No supported monitor</source>
        <comment>STR_RES_ID_ERROR_NO_MONITOR</comment>
        <translation>Ошибка: нет поддерживаемого монитора</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the calibration sensor.  Please make sure the device is properly connected and try again. It may be necessary to restart this application if the sensor was disconnected.</source>
        <comment>STR_RES_ID_ERROR_CANT_COMMUNICATE_WITH_SENSOR</comment>
        <translation>Ошибка связи с датчиком калибровки. Убедитесь, что устройство правильно подключено, и повторите попытку. Если датчик был отключён, может потребоваться перезапустить это приложение.</translation>
    </message>
    <message>
        <source>Error: The color measured appears to be invalid. Please make sure the calibration sensor is properly located on the screen and try again.</source>
        <comment>STR_RES_ID_ERROR_INVALID_COLOR_MEASUREMENT</comment>
        <translation>Ошибка: измеренный цвет, по-видимому, недостоверен. Убедитесь, что датчик калибровки правильно расположен на экране, и повторите попытку.</translation>
    </message>
    <message>
        <source>The operation has been canceled.</source>
        <comment>STR_RES_ID_ERROR_OPERATION_CANCELED_BY_USER</comment>
        <translation>Операция отменена.</translation>
    </message>
    <message>
        <source>Error: An error occurred while zero calibrating the calibration sensor. Make sure no light is reaching the sensor and try again.</source>
        <comment>STR_RES_ID_ERROR_ERROR_ZERO_CALIBRATING_SENSOR</comment>
        <translation>Ошибка: сбой при калибровке нуля датчика калибровки. Убедитесь, что на датчик не попадает свет, и повторите попытку.</translation>
    </message>
    <message>
        <source>Error: An error occurred while adjusting the white point.</source>
        <comment>STR_RES_ID_ERROR_WHITE_POINT_ADJUSTMENT_FAILED</comment>
        <translation>Ошибка: сбой при регулировке точки белого.</translation>
    </message>
    <message>
        <source>Error: An error occurred while adjusting the display intensity.</source>
        <comment>STR_RES_ID_ERROR_LUMINANCE_ADJUSTMENT_FAILED</comment>
        <translation>Ошибка: сбой при регулировке яркости белого дисплея.</translation>
    </message>
    <message>
        <source>Error: Unable to save the ICC profile.</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_CREATE_ICC_PROFILE</comment>
        <translation>Ошибка: не удаётся сохранить профиль ICC.</translation>
    </message>
    <message>
        <source>Error: Unable to calculate the display correction LUT.</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_CREATE_CORRECTION_CURVES (should never see)</comment>
        <translation>Ошибка: не удаётся рассчитать корректирующую LUT дисплея.</translation>
    </message>
    <message>
        <source>Error: An error occurred while creating the display profile.
</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_SAVE_ICC_PROFILE</comment>
        <translation>Ошибка: сбой при создании профиля дисплея.
</translation>
    </message>
    <message>
        <source>Error: Unable to associate ICC profile with display.
</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_SET_SYSTEM_PROFILE</comment>
        <translation>Ошибка: не удаётся связать профиль ICC с дисплеем.
</translation>
    </message>
    <message>
        <source>Error %1: An error occurred while communicating with the display monitor.&lt;br&gt;&lt;br&gt;Please retry the last operation.&lt;br&gt;&lt;br&gt;If this problem continues, please check the README file included with the software and Kyv website for any specific compatibility issues with your hardware configuration.</source>
        <comment>STR_RES_ID_ERROR_COMMUNICATING_WITH_MONITOR</comment>
        <translation>Ошибка %1: сбой связи с монитором.&lt;br&gt;&lt;br&gt;Повторите последнюю операцию.&lt;br&gt;&lt;br&gt;Если проблема не исчезнет, ознакомьтесь с файлом README, поставляемым с программой, и с сайтом Kyv, чтобы узнать о возможных проблемах совместимости с вашей конфигурацией оборудования.</translation>
    </message>
    <message>
        <source>An error occurred while restoring the monitor settings.</source>
        <comment>STR_RES_ID_ERROR_RESTORING_SETTINGS</comment>
        <translation>Ошибка при восстановлении настроек монитора.</translation>
    </message>
    <message>
        <source>One or more displays are currently not calibrated. Click OK to Exit or Cancel to return.</source>
        <comment>STR_RES_ID_ERROR_NOT_ALL_DISPLAYS_CALIBRATED</comment>
        <translation>Один или несколько дисплеев не откалиброваны. Нажмите «OK», чтобы выйти, или «Отмена», чтобы вернуться.</translation>
    </message>
    <message>
        <source>Error: File contains more than 256 data points.</source>
        <comment>STR_RES_ID_ERROR_FILE_CONTAINS_TOO_MANY_POINTS</comment>
        <translation>Ошибка: файл содержит более 256 точек.</translation>
    </message>
    <message>
        <source>Error: File contains invalid data.</source>
        <comment>STR_RES_ID_ERROR_FILE_CONTAINS_INVALID_DATA</comment>
        <translation>Ошибка: файл содержит недопустимые данные.</translation>
    </message>
    <message>
        <source>Error: File does not contain enough data points.</source>
        <comment>STR_RES_ID_ERROR_FILE_DOESNT_CONTAIN_ENOUGH_POINTS</comment>
        <translation>Ошибка: файл содержит недостаточно точек.</translation>
    </message>
    <message>
        <source>Error: Data points are not monotonic.</source>
        <comment>STR_RES_ID_ERROR_FILE_DATA_IS_NOT_MONOTONIC</comment>
        <translation>Ошибка: точки не монотонны.</translation>
    </message>
    <message>
        <source>Warning! The display is not currently in a calibrated state.</source>
        <comment>STR_RES_ID_ERROR_DISPLAY_NOT_CALIBRATED</comment>
        <translation>Внимание! Дисплей сейчас не откалиброван.</translation>
    </message>
    <message>
        <source>The instrument dial is not set to the correct position. Please check the dial position.
</source>
        <comment>STR_RES_ID_ERROR_SENSOR_SET_TO_WRONG_SETTING</comment>
        <translation>Переключатель прибора установлен в неверное положение. Проверьте положение переключателя.
</translation>
    </message>
    <message>
        <source>The current user does not have file write permissions to the default ICC Color Profile storage location:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;The ICC Color Profile will not be generated. &lt;br&gt;&lt;br&gt;The default ICC Color Profile storage location can be changed in the Preferences dialog.&lt;br&gt;&lt;br&gt;Do you want to proceed anyway?</source>
        <comment>STR_RES_ICC_PROFILE_PERMISSIONS_WARNING</comment>
        <translation>У текущего пользователя нет прав на запись в стандартное место хранения цветовых профилей ICC:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;Цветовой профиль ICC не будет создан. &lt;br&gt;&lt;br&gt;Стандартное место хранения цветовых профилей ICC можно изменить в окне «Настройки».&lt;br&gt;&lt;br&gt;Всё равно продолжить?</translation>
    </message>
    <message>
        <source>The Visual Match patch color has been adjusted but has not yet been measured. Do you want to measure it now so the custom White Point will be updated?</source>
        <comment>STR_RES_ID_CUSTOM_WHITE_POINT_NOT_MEASURED_QUESTION</comment>
        <translation>Цвет поля визуального согласования изменён, но ещё не измерен. Измерить его сейчас, чтобы обновить пользовательскую точку белого?</translation>
    </message>
    <message>
        <source>The white point coordinates entered are outside the normal range of values and may &lt;u&gt;cause the calibration to fail&lt;/u&gt;. Are you sure you want to use these values?</source>
        <comment>STR_RES_ID_CUSTOM_WHITE_POINT_OUT_OF_RANGE</comment>
        <translation>Введённые координаты точки белого выходят за пределы обычного диапазона и могут &lt;u&gt;привести к сбою калибровки&lt;/u&gt;. Действительно использовать эти значения?</translation>
    </message>
    <message>
        <source>Would you like use the measured intensity of %L1 as the Intensity value for this Target?</source>
        <comment>STR_RES_ID_CUSTOM_WHITE_POINT_USE_MEASURED_LUMINANCE_VALUE</comment>
        <translation>Использовать измеренную яркость белого %L1 в качестве яркости белого для этой цели?</translation>
    </message>
    <message>
        <source>Error: Unable to retrieve latest version information. %1.</source>
        <comment>STR_RES_ID_ERROR_CANT_GET_UPDATE_INFORMATION</comment>
        <translation>Ошибка: не удаётся получить сведения о последней версии. %1.</translation>
    </message>
    <message>
        <source>No newer updates are available. You are using the latest version.</source>
        <comment>STR_RES_ID_UPDATE_INFORMATION_NO_NEWER_VERSION_AVAILABLE</comment>
        <translation>Обновлений нет. Вы используете последнюю версию.</translation>
    </message>
    <message>
        <source>https://updates.lumenvale.example/lumenvale/updates.txt</source>
        <comment>STR_RES_ID_UPDATES_WEB_SERVER_URL</comment>
        <translation>https://updates.lumenvale.example/lumenvale/updates.txt</translation>
    </message>
    <message>
        <source>&lt;html&gt;A newer version %1 is &lt;a href=&quot;%2&quot;&gt;available for download&lt;/a&gt;. %4See the &lt;a href=&quot;%3&quot;&gt;README file&lt;/a&gt; for more information.&lt;/html&gt;</source>
        <comment>STR_RES_ID_UPDATE_INFORMATION_AVAILABLE</comment>
        <translation>&lt;html&gt;Доступна новая версия %1, её можно &lt;a href=&quot;%2&quot;&gt;загрузить&lt;/a&gt;. %4Подробнее см. в &lt;a href=&quot;%3&quot;&gt;файле README&lt;/a&gt;.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>This will reset all Preferences to default values. Continue?</source>
        <comment>STR_RES_ID_WILL_RESET_ALL_PREFERENCES_WARNING</comment>
        <translation>Все настройки будут сброшены к значениям по умолчанию. Продолжить?</translation>
    </message>
    <message>
        <source>White Point Delta E: %L1&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_WHITEPOINT_DELTA_E</comment>
        <translation>Delta E точки белого: %L1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Average Grayscale Delta E: %L1&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_AVERAGE_DELTA_E</comment>
        <translation>Средняя Delta E шкалы серого: %L1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Maximum Grayscale Delta E: %L1&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_MAXIMUM_DELTA_E</comment>
        <translation>Максимальная Delta E шкалы серого: %L1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Recalibration is not necessary</source>
        <comment>STR_RES_ID_VERIFICATION_RECALIBRATION_NOT_NECESSARY</comment>
        <translation>&lt;br&gt;Повторная калибровка не требуется</translation>
    </message>
    <message>
        <source>&lt;br&gt;Recalibration may be necessary&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_RECALIBRATION_RECOMMENDED</comment>
        <translation>&lt;br&gt;Возможно, требуется повторная калибровка&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Recalibration is highly recommended&lt;/b&gt;&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_RECALIBRATION_IS_NECESSARY</comment>
        <translation>&lt;br&gt;&lt;b&gt;Настоятельно рекомендуется повторная калибровка&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Error: Verification failed.&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_FAILED_ERROR</comment>
        <translation>Ошибка: проверка не удалась.&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Note: Many factors such as sensor positioning, measurement tolerances and repeatability can contribute to the validation result being out of tolerance compared to the current Target.&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_CAUTION_MESSAGE</comment>
        <translation>&lt;br&gt;&lt;br&gt;Примечание. Из-за многих факторов, таких как положение датчика, погрешности и повторяемость измерений, результат проверки может выходить за допуски текущей цели.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Maximum DICOM Contrast Response error: %L1% at JND index %2&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_DICOM_MAXIMUM_ERROR</comment>
        <translation>Максимальная ошибка контрастного отклика DICOM: %L1% при индексе JND %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>Monitor is about to be reset. The screen will go blank for a few seconds.</source>
        <comment>STR_RES_ID_MONITOR_ABOUT_TO_BE_RESET_WARNING</comment>
        <translation>Сейчас монитор будет сброшен. Экран погаснет на несколько секунд.</translation>
    </message>
    <message>
        <source>Unable to communicate with any supported display monitors. Please verify that your system is supported and confirm that Display Configuration is correct by selecting &lt;i&gt;&lt;b&gt;Display Configuration&lt;/b&gt;&lt;/i&gt; from the &lt;i&gt;&lt;b&gt;Edit&lt;/b&gt;&lt;/i&gt; menu. See the README file and Users Guide for more information.&lt;br&gt;</source>
        <comment>STR_RES_ID_ERROR_CANT_COMMUNICATE_WITH_SUPPORTED_MONITOR_WINDOWS</comment>
        <translation>Не удаётся установить связь ни с одним поддерживаемым монитором. Убедитесь, что ваша система поддерживается, и проверьте конфигурацию дисплеев, выбрав &lt;i&gt;&lt;b&gt;Конфигурация дисплеев&lt;/b&gt;&lt;/i&gt; в меню &lt;i&gt;&lt;b&gt;Правка&lt;/b&gt;&lt;/i&gt;. Подробнее см. в файле README и руководстве пользователя.&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The following changes have been made in this version:&lt;br&gt;&lt;br&gt;%1&lt;br&gt;</source>
        <comment>STR_RES_ID_UPDATE_CHANGES_LIST</comment>
        <translation>&lt;br&gt;Изменения в этой версии:&lt;br&gt;&lt;br&gt;%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>https://updates-backup.lumenvale.example/lumenvale/updates.txt</source>
        <comment>STR_RES_ID_UPDATES_WEB_SERVER_BACKUP_URL</comment>
        <translation>https://updates-backup.lumenvale.example/lumenvale/updates.txt</translation>
    </message>
    <message>
        <source>Error: The file name &lt;b&gt;%1&lt;/b&gt; is reserved. Please enter a different file name.</source>
        <comment>STR_RES_ID_ERROR_RESERVED_FILE_NAME</comment>
        <translation>Ошибка: имя файла &lt;b&gt;%1&lt;/b&gt; зарезервировано. Введите другое имя файла.</translation>
    </message>
    <message>
        <source>Error: Unable to locate the Calibration Sensor definition files</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_LOCATE_SENSOR_DEFINITION_FILES</comment>
        <translation>Ошибка: не удаётся найти файлы описания датчика калибровки</translation>
    </message>
    <message>
        <source>Error: The level of the video being input to the display is not correct and the calibration is unable to continue. The video signal appears to be configured for an HDTV and not for a display monitor. Please check the video adapter settings and make sure that they are not configured for an HDTV.</source>
        <comment>STR_RES_ID_ERROR_RGB_GAIN_LUT_RANGE_NOT_WITHIN_VIDEO</comment>
        <translation>Ошибка: уровень видеосигнала, поступающего на дисплей, неверен, продолжить калибровку невозможно. Видеосигнал, по-видимому, настроен для телевизора HDTV, а не для монитора. Проверьте настройки видеоадаптера и убедитесь, что они не настроены для HDTV.</translation>
    </message>
    <message>
        <source>Open in Explorer</source>
        <comment>STR_RES_ICC_PROFILE_PERMISSIONS_WARNING</comment>
        <translation>Открыть в Проводнике</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the display monitor.&lt;br&gt;&lt;br&gt;This display supports USB as an alternate method of communications. Please connect a USB cable between the display and this computer, then retry the last operation.&lt;br&gt;&lt;br&gt;If this problem continues, please check the README file included with the software and Kyv website for any specific compatibility issues with your hardware configuration.</source>
        <comment>STR_RES_ID_ERROR_COMMUNICATING_WITH_MONITOR_PLEASE_CONNECT_USB</comment>
        <translation>Ошибка связи с монитором.&lt;br&gt;&lt;br&gt;Этот дисплей поддерживает USB в качестве альтернативного способа связи. Подключите дисплей к компьютеру USB-кабелем и повторите последнюю операцию.&lt;br&gt;&lt;br&gt;Если проблема не исчезнет, ознакомьтесь с файлом README, поставляемым с программой, и с сайтом Kyv, чтобы узнать о возможных проблемах совместимости с вашей конфигурацией оборудования.</translation>
    </message>
    <message>
        <source>Digital Cinema</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_DIGITAL_CINEMA</comment>
        <translation>Цифровое кино</translation>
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
        <translation>Телевещание</translation>
    </message>
    <message>
        <source>Print Standard</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_PRINT_STANDARD</comment>
        <translation>Стандарт печати</translation>
    </message>
    <message>
        <source>Photo Editing</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_PHOTO_EDITING</comment>
        <translation>Обработка фото</translation>
    </message>
    <message>
        <source>sRGB Emulation</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_sRGB_EMULATION</comment>
        <translation>Эмуляция sRGB</translation>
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
        <translation>&lt;font COLOR=red&gt;Не откалиброван&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=green&gt;Calibrated&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_STATUS_CALIBRATION_ON</comment>
        <translation>&lt;font COLOR=green&gt;Откалиброван&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Calibration Off&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_STATUS_CALIBRATION_OFF</comment>
        <translation>&lt;font COLOR=red&gt;Калибровка выключена&lt;/font&gt;</translation>
    </message>
    <message>
        <source> (Unsupported)</source>
        <comment>added to monitor name if not supported model</comment>
        <translation> (не поддерживается)</translation>
    </message>
    <message>
        <source> (No Communications)</source>
        <comment>added to monitor name if no DDC/CI (no capability string read)</comment>
        <translation> (нет связи)</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Calibrated (with prior Internal Calibration)&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_STATUS_CALIBRATION_ON_BUT_INTERNAL_CALIBRATION_CHANGED</comment>
        <translation>&lt;font COLOR=red&gt;Откалиброван (с прежней внутренней калибровкой)&lt;/font&gt;</translation>
    </message>
    <message>
        <source> (Connect a USB cable)</source>
        <comment>added to monitor name if no communications and model supports USB but isn&apos;t connected</comment>
        <translation> (подключите USB-кабель)</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Unknown&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_LAST_CALIBRATED_UNKNOWN</comment>
        <translation>&lt;font COLOR=red&gt;Неизвестно&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=green&gt;Tomorrow&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_NEXT_CALIBRATION_DUE_TOMORROW</comment>
        <translation>&lt;font COLOR=green&gt;Завтра&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Today&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_NEXT_CALIBRATION_DUE_TODAY</comment>
        <translation>&lt;font COLOR=red&gt;Сегодня&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Now&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_NEXT_CALIBRATION_DUE_NOW</comment>
        <translation>&lt;font COLOR=red&gt;Сейчас&lt;/font&gt;</translation>
    </message>
    <message>
        <source>N/A</source>
        <comment>STR_RES_ID_NA</comment>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>Information: </source>
        <comment>title of information window</comment>
        <translation>Сведения: </translation>
    </message>
    <message>
        <source>Display %1 - %2</source>
        <comment>display list string. %1 is display number, %2 is model name</comment>
        <translation>Дисплей %1 - %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>STR_RES_ID_YES</comment>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <comment>STR_RES_ID_NO</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>%1 hours usage</source>
        <comment>STR_RES_ID_CURRENT_MONITOR_HOURS</comment>
        <translation>Наработка %1 ч</translation>
    </message>
    <message>
        <source>%1 hours usage ago</source>
        <comment>STR_RES_ID_CURRENT_MONITOR_HOURS_SINCE_CALIBRATION</comment>
        <translation>%1 ч наработки назад</translation>
    </message>
    <message>
        <source>%1 is %2 past calibration. Recalibration is recommended.&lt;br&gt;</source>
        <comment>%1=display name %2=&apos;x days(s)&apos; STR_RES_ID_WARNING_DISPLAY_IS_PAST_CALIBRATION_DATE</comment>
        <translation>%1: калибровка просрочена на %2. Рекомендуется повторная калибровка.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The new language selection will be applied the next time Lumenvale II is restarted.</source>
        <comment>STR_RES_ID_LANGUAGE_SETTINGS_APPLIED_ON_NEXT_RESTART</comment>
        <translation>Новый язык будет применён при следующем запуске Lumenvale II.</translation>
    </message>
    <message>
        <source>The last calibration for this Target was performed %1 days ago.
The recommended re-calibration date was %2 days ago.
The monitor calibration may have changed since this file was created.
Do you want to continue to load it?</source>
        <comment>STR_RES_ID_ASK_LOAD_OLD_MCS_FILE</comment>
        <translation>Последняя калибровка для этой цели выполнена %1 дн. назад.
Рекомендуемая дата повторной калибровки прошла %2 дн. назад.
Калибровка монитора могла измениться с момента создания этого файла.
Всё равно загрузить его?</translation>
    </message>
    <message>
        <source>Restoring settings for %1...</source>
        <comment>STR_PROGRESS_RESTORING_SETTINGS</comment>
        <translation>Восстановление настроек: %1...</translation>
    </message>
    <message>
        <source>Verifying settings for %1...</source>
        <comment>STR_RES_ID_PROGRESS_VERIFYING_SETTINGS</comment>
        <translation>Проверка настроек: %1...</translation>
    </message>
    <message>
        <source>&lt;font COLOR=&quot;#ff0000&quot;&gt;Taking Measurement...&lt;/font&gt;</source>
        <comment>STR_RES_ID_MESSAGE_SENSOR_TAKING_MEASUREMENT</comment>
        <translation>&lt;font COLOR=&quot;#ff0000&quot;&gt;Выполняется измерение...&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Re-detecting displays...</source>
        <comment>STR_RES_ID_PROGRESS_REDETECTING_DISPLAYS</comment>
        <translation>Повторный поиск дисплеев...</translation>
    </message>
    <message>
        <source>Reading settings for %1...</source>
        <comment>STR_RES_ID_PROGRESS_READING_SETTINGS</comment>
        <translation>Чтение настроек: %1...</translation>
    </message>
    <message>
        <source>Calibration complete</source>
        <comment>STR_RES_ID_MESSAGE_CALIBRATION_COMPLETE</comment>
        <translation>Калибровка завершена</translation>
    </message>
    <message>
        <source>ICC profile created</source>
        <comment>STR_RES_ID_MESSAGE_ICC_PROFILE_CREATED</comment>
        <translation>Профиль ICC создан</translation>
    </message>
    <message>
        <source>ICC profile selected in Color Management System</source>
        <comment>STR_RES_ID_MESSAGE_ICC_PROFILE_ASSIGNED</comment>
        <translation>Профиль ICC выбран в системе управления цветом</translation>
    </message>
    <message>
        <source>The calibration sensor needs to be zero calibrated.&lt;br&gt;&lt;br&gt;</source>
        <comment>STR_RES_ID_MESSAGE_SENSOR_NEEDS_ZERO_CALIBRATION</comment>
        <translation>Необходимо выполнить калибровку нуля датчика калибровки.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;Next&lt;/b&gt; when complete.</source>
        <comment>STR_RES_ID_MESSAGE_CLICK_NEXT_WHEN_COMPLETE</comment>
        <translation>&lt;br&gt;&lt;br&gt;По завершении нажмите &lt;b&gt;Далее&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; when complete.</source>
        <comment>STR_RES_ID_MESSAGE_CLICK_OK_WHEN_COMPLETE</comment>
        <translation>&lt;br&gt;&lt;br&gt;По завершении нажмите &lt;b&gt;OK&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Target Intensity of %L1 could not be achieved with the current settings. Choose an Intensity value below %2.</source>
        <comment>STR_RES_ID_MESSAGE_TARGET_INTENSITY_NOT_ACHIEVED</comment>
        <translation>Целевая яркость белого %L1 недостижима при текущих настройках. Выберите значение яркости белого ниже %2.</translation>
    </message>
    <message>
        <source>The display monitor has not yet been powered on continuously for at least 30 minutes and may not yet be fully warmed up and stabilized. The accuracy of the calibration may be reduced.</source>
        <comment>STR_RES_ID_MESSAGE_MONITOR_NOT_WARMED_UP</comment>
        <translation>Монитор проработал без перерыва менее 30 минут и, возможно, ещё не прогрелся и не стабилизировался. Точность калибровки может быть снижена.</translation>
    </message>
    <message>
        <source>The display monitor may not yet be fully warmed up and stabilized. It is recommended to leave the display powered on continuously and wait another %1 minutes, otherwise the accuracy of the calibration may be reduced.</source>
        <comment>STR_RES_ID_MESSAGE_MONITOR_NOT_WARMED_UP_WITH_REMAINING_MINUTES</comment>
        <translation>Монитор, возможно, ещё не прогрелся и не стабилизировался. Рекомендуется не выключать дисплей и подождать ещё %1 мин, иначе точность калибровки может быть снижена.</translation>
    </message>
    <message>
        <source>The display has not fully warmed up and the Update Internal Calibration can not be started yet. Please wait at least %1 minutes and try again. &lt;br&gt;&lt;br&gt;Do not turn off the display or change Picture Modes while waiting.</source>
        <comment>STR_RES_ID_MESSAGE_MONITOR_NOT_WARMED_UP_INTERNAL_CALIBRATION</comment>
        <translation>Дисплей ещё не прогрелся, запустить обновление внутренней калибровки пока нельзя. Подождите не менее %1 мин и повторите попытку. &lt;br&gt;&lt;br&gt;Во время ожидания не выключайте дисплей и не меняйте режим изображения.</translation>
    </message>
    <message>
        <source>The original internal reference calibration settings have been restored.&lt;br&gt;It is recommended that any calibrated Targets being used should be recalibrated.</source>
        <comment>STR_RES_ID_MESSAGE_FACTORY_INTERNAL_REFERENCE_CALIBRATION_RESET</comment>
        <translation>Исходные настройки внутренней эталонной калибровки восстановлены.&lt;br&gt;Рекомендуется повторно откалибровать все используемые цели.</translation>
    </message>
    <message>
        <source>The internal reference calibration settings have been updated using measurements from the currently connected color sensor.&lt;br&gt;It is recommended that any calibrated Targets being used should be recalibrated.</source>
        <comment>STR_RES_ID_MESSAGE_FACTORY_INTERNAL_REFERENCE_CALIBRATION_UPDATED</comment>
        <translation>Настройки внутренней эталонной калибровки обновлены по измерениям подключённого датчика цвета.&lt;br&gt;Рекомендуется повторно откалибровать все используемые цели.</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>STR_RES_ID_AUTO_LUMINANCE_NOT_USED</comment>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <comment>STR_RES_ID_AUTO_LUMINANCE_USED</comment>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Calibration Sensor</source>
        <comment>STR_RES_ID_PRIMARY_COLOR_SOURCE_SENSOR</comment>
        <translation>Датчик калибровки</translation>
    </message>
    <message>
        <source>Factory Measurements</source>
        <comment>STR_RES_ID_PRIMARY_COLOR_SOURCE_FACTORY</comment>
        <translation>Заводские измерения</translation>
    </message>
    <message>
        <source>Native (Full)</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_NATIVE</comment>
        <translation>Собственный (полный)</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_CUSTOM</comment>
        <translation>Пользовательский</translation>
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
        <translation>ЭЛТ-дисплей</translation>
    </message>
    <message>
        <source>Missing message text</source>
        <comment>default text should never see this</comment>
        <translation>Отсутствует текст сообщения</translation>
    </message>
    <message>
        <source>Version %1 (Build %2)</source>
        <comment>software version and build number</comment>
        <translation>Версия %1 (сборка %2)</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Собственная</translation>
    </message>
    <message>
        <source>Native</source>
        <comment>native gamma curve</comment>
        <translation>Собственная</translation>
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
        <translation>Тон: </translation>
    </message>
    <message>
        <source>Saturation: </source>
        <translation>Насыщенность: </translation>
    </message>
    <message>
        <source>Offset: </source>
        <translation>Смещение: </translation>
    </message>
    <message>
        <source>None</source>
        <comment>no six axis offsets</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>target intensity maximum</comment>
        <translation>Максимальная</translation>
    </message>
    <message>
        <source>Monitor Default</source>
        <comment>native contrast ratio text</comment>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>fL</source>
        <comment>foot Lamberts units</comment>
        <translation>fL</translation>
    </message>
    <message>
        <source>cd/m2</source>
        <comment>candelas units</comment>
        <translation>кд/м²</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <comment>plural days</comment>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings for %1 have changed.</source>
        <translation>%1: настройки изменились.</translation>
    </message>
    <message>
        <source>Do you want to reload the previous calibration settings?</source>
        <translation>Загрузить предыдущие настройки калибровки?</translation>
    </message>
    <message>
        <source>%1 is not calibrated.&lt;br&gt;</source>
        <translation>%1 не откалиброван.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Calibration for %1 is currently set to off.&lt;br&gt;</source>
        <translation>%1: калибровка сейчас выключена.&lt;br&gt;</translation>
    </message>
    <message>
        <source>No supported display Kyv monitors were detected. Verify that a supported model of display monitor is connected. See the README file and Users Guide for more information.&lt;br&gt;</source>
        <translation>Поддерживаемые мониторы Kyv не обнаружены. Убедитесь, что подключена поддерживаемая модель монитора. Подробнее см. в файле README и руководстве пользователя.&lt;br&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;font COLOR=red&gt;%n day(s) ago&lt;/font&gt;</source>
        <comment>CALIBRATION_NEXT_CALIBRATION_DUE_N_DAYS_AGO</comment>
        <translation>
            <numerusform>&lt;font COLOR=red&gt;%n день назад&lt;/font&gt;</numerusform>
            <numerusform>&lt;font COLOR=red&gt;%n дня назад&lt;/font&gt;</numerusform>
            <numerusform>&lt;font COLOR=red&gt;%n дней назад&lt;/font&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font COLOR=green&gt;In %n day(s)&lt;/font&gt;</source>
        <comment>CALIBRATION_NEXT_CALIBRATION_DUE_IN_N_DAYS</comment>
        <translation>
            <numerusform>&lt;font COLOR=green&gt;Через %n день&lt;/font&gt;</numerusform>
            <numerusform>&lt;font COLOR=green&gt;Через %n дня&lt;/font&gt;</numerusform>
            <numerusform>&lt;font COLOR=green&gt;Через %n дней&lt;/font&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>Target Name</source>
        <translation>Имя цели</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Дата калибровки</translation>
    </message>
</context>
<context>
    <name>lw_color_sensor_setup_dialog</name>
    <message>
        <source>The calibration sensor is now ready to take measurements.</source>
        <translation>Датчик калибровки готов к измерениям.</translation>
    </message>
</context>
<context>
    <name>lw_color_sensor_setup_dialogClass</name>
    <message>
        <source>Calibration Sensor Preparation</source>
        <translation>Подготовка датчика калибровки</translation>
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
        <translation>Собственный охват</translation>
    </message>
</context>
<context>
    <name>lw_custom_color_gamut_dialogClass</name>
    <message>
        <source>Custom Color Gamut</source>
        <translation>Пользовательский цветовой охват</translation>
    </message>
    <message>
        <source>Preset Color Gamuts:</source>
        <translation>Стандартные охваты:</translation>
    </message>
    <message>
        <source>Color Gamut CIE xy</source>
        <translation>Цветовой охват CIE xy</translation>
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
        <translation>Красный:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Зелёный:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Синий:</translation>
    </message>
    <message>
        <source>The native color gamut of the display is shown by the yellow triangle. Colors outside this triangle can not be represented by the display and will be clipped to the nearest displayable color.</source>
        <translation>Собственный цветовой охват дисплея показан жёлтым треугольником. Цвета за пределами этого треугольника дисплей воспроизвести не может, они будут заменены ближайшими воспроизводимыми цветами.</translation>
    </message>
</context>
<context>
    <name>lw_diagnostics_dialog</name>
    <message>
        <source>EDID:&lt;br&gt;&amp;nbsp;Model Name: %1&lt;br&gt;&amp;nbsp;Serial Number: %2&lt;br&gt;&amp;nbsp;DOM: %3 wk %4&lt;br&gt;&amp;nbsp;PnP ID: %5&lt;br&gt;&amp;nbsp;Max Size: %6x%7cm&lt;br&gt;&amp;nbsp;Preferred Resolution: %8 x %9</source>
        <translation>EDID:&lt;br&gt;&amp;nbsp;Модель: %1&lt;br&gt;&amp;nbsp;Серийный номер: %2&lt;br&gt;&amp;nbsp;Дата выпуска: %3, неделя %4&lt;br&gt;&amp;nbsp;PnP ID: %5&lt;br&gt;&amp;nbsp;Макс. размер: %6x%7 см&lt;br&gt;&amp;nbsp;Предпочтительное разрешение: %8 x %9</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;nbsp;Red: x=%1 y=%2&lt;br&gt;&amp;nbsp;Green: x=%3 y=%4&lt;br&gt;&amp;nbsp;Blue: x=%5 y=%6&lt;br&gt;&amp;nbsp;White: x=%7 y=%8</source>
        <translation>&lt;br&gt;&amp;nbsp;Красный: x=%1 y=%2&lt;br&gt;&amp;nbsp;Зелёный: x=%3 y=%4&lt;br&gt;&amp;nbsp;Синий: x=%5 y=%6&lt;br&gt;&amp;nbsp;Белый: x=%7 y=%8</translation>
    </message>
    <message>
        <source>&amp;nbsp;Name: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Имя: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;WhitePoint: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Точка белого: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Intensity: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Яркость белого: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;BlackLevel: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Уровень чёрного: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;ContrastRatio: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Контрастность: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamut: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Охват: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamut R: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Охват R: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamut G: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Охват G: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamut B: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Охват B: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamma: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Гамма: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Native R: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Собств. R: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Native G: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Собств. G: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Native B: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Собств. B: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Native W: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Собств. W: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr R: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Некорр. R: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr G: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Некорр. G: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr B: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Некорр. B: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr W: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Некорр. W: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr GR[%1]: %2&lt;br&gt;</source>
        <translation>&amp;nbsp;Некорр. GR[%1]: %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Corr R: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Корр. R: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Corr G: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Корр. G: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Corr B: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Корр. B: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Corr W: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Корр. W: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Corr GR[%1]: %2&lt;br&gt;</source>
        <translation>&amp;nbsp;Корр. GR[%1]: %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CorMtx:&lt;br&gt;</source>
        <translation>&amp;nbsp;CorMtx:&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Sensor: %1 S/N: %2&lt;br&gt;</source>
        <translation>&amp;nbsp;Датчик: %1 S/N: %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Profile Name: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Имя профиля: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Profile Desc: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Описание профиля: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;HoursCal: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Наработка при калибровке: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CalLength: %1 sec&lt;br&gt;</source>
        <translation>&amp;nbsp;Длительность калибровки: %1 с&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CalDate: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Дата калибровки: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CalOn: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Калибровка включена: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;RGBMode: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Режим RGB: %1&lt;br&gt;</translation>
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
        <translation>&amp;nbsp;Автояркость: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;BacklightPWM: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;ШИМ подсветки: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;InternalTemp: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Внутренняя температура: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>/kyv diagnostics </source>
        <translation>/kyv diagnostics </translation>
    </message>
    <message>
        <source>&lt;html&gt;Click &lt;b&gt;Start&lt;/b&gt; to begin collecting diagnostics information.&lt;br&gt;If requested by technical support personnel, save the information using &lt;b&gt;Save As...&lt;/b&gt; when finished.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Нажмите &lt;b&gt;Начать&lt;/b&gt;, чтобы начать сбор диагностических сведений.&lt;br&gt;Если этого потребует служба технической поддержки, по завершении сохраните сведения с помощью кнопки &lt;b&gt;Сохранить как...&lt;/b&gt;.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Querying displays...</source>
        <translation>Опрос дисплеев...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save Diagnostics Information File</source>
        <translation>Сохранение файла диагностических сведений</translation>
    </message>
    <message>
        <source>Diagnostics Information File (*.lvd)</source>
        <translation>Файлы диагностических сведений (*.lvd)</translation>
    </message>
    <message>
        <source>&lt;html&gt;Collecting information. Please wait...&lt;/html&gt;</source>
        <translation>&lt;html&gt;Идёт сбор сведений. Подождите...&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Lumenvale Version&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Версия Lumenvale&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;OS Version&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Версия ОС&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt run version: </source>
        <translation>Версия Qt при выполнении: </translation>
    </message>
    <message>
        <source>Qt compiled version: </source>
        <translation>Версия Qt при сборке: </translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Date and Time&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Дата и время&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Desktop Geometry&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Геометрия рабочего стола&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Screen #%1 Geometry (%2,%3)-(%4,%5) [%6x%7]&lt;br&gt;</source>
        <translation>Экран № %1, геометрия (%2,%3)-(%4,%5) [%6x%7]&lt;br&gt;</translation>
    </message>
    <message>
        <source>Screen #%1 Available Geometry (%2,%3)-(%4,%5) [%6x%7]&lt;br&gt;</source>
        <translation>Экран № %1, доступная геометрия (%2,%3)-(%4,%5) [%6x%7]&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Display Communications&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Связь с дисплеями&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enumerated %1 displays&lt;br&gt;</source>
        <translation>Найдено дисплеев: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Port #%1:&lt;/u&gt;&lt;br&gt;&amp;nbsp;Duplicate: %2&lt;br&gt;&amp;nbsp;EDID valid:%3&lt;br&gt;&amp;nbsp;Model Name: %4&lt;br&gt;&amp;nbsp;Serial Number: %5&lt;br&gt;&amp;nbsp;Interface name: %6&lt;br&gt;&amp;nbsp;Interface type: %7&lt;br&gt;</source>
        <translation>&lt;u&gt;Порт № %1:&lt;/u&gt;&lt;br&gt;&amp;nbsp;Дубликат: %2&lt;br&gt;&amp;nbsp;EDID действителен: %3&lt;br&gt;&amp;nbsp;Модель: %4&lt;br&gt;&amp;nbsp;Серийный номер: %5&lt;br&gt;&amp;nbsp;Имя интерфейса: %6&lt;br&gt;&amp;nbsp;Тип интерфейса: %7&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Supported model: %1&lt;/b&gt;&lt;br&gt;</source>
        <translation>&amp;nbsp;Поддерживаемая модель: %1&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;&lt;b&gt;Unsupported model: %1&lt;/b&gt;&lt;br&gt;</source>
        <translation>&amp;nbsp;&lt;b&gt;Неподдерживаемая модель: %1&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CapStr error: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;Ошибка CapStr: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CapStr: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;CapStr: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Settings: Error %1&lt;br&gt;</source>
        <translation>Настройки: ошибка %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>VCP Values:&lt;br&gt;</source>
        <translation>Значения VCP:&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;%1: %2 (%3)&lt;br&gt;</source>
        <translation>&amp;nbsp;%1: %2 (%3)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;%1: N/A&lt;br&gt;</source>
        <translation>&amp;nbsp;%1: Н/Д&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;%1: err %2&lt;br&gt;</source>
        <translation>&amp;nbsp;%1: ошибка %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;%1 -&gt; %2&lt;br&gt;</source>
        <translation>&amp;nbsp;%1 -&gt; %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Display #%1 %2 S/N: %3 PnPID: %4&lt;/u&gt;&lt;br&gt;</source>
        <translation>&lt;u&gt;Дисплей № %1 %2 S/N: %3 PnPID: %4&lt;/u&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>EnumNum: %1&lt;br&gt;Location: (%2,%3)-(%4,%5)&lt;br&gt;</source>
        <translation>EnumNum: %1&lt;br&gt;Положение: (%2,%3)-(%4,%5)&lt;br&gt;</translation>
    </message>
    <message>
        <source>EDID Pri R: %1&lt;br&gt;EDID Pri G: %2&lt;br&gt;EDID Pri B: %3&lt;br&gt;</source>
        <translation>Основной цвет EDID R: %1&lt;br&gt;Основной цвет EDID G: %2&lt;br&gt;Основной цвет EDID B: %3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Supported: %1&lt;br&gt;DDC Available: %2&lt;br&gt;Read DDC: %3&lt;br&gt;USB Conn: %4&lt;br&gt;CapStr: %5&lt;br&gt;Size: %6x%7cm&lt;br&gt;</source>
        <translation>Поддерживается: %1&lt;br&gt;DDC доступен: %2&lt;br&gt;Чтение DDC: %3&lt;br&gt;Подключение USB: %4&lt;br&gt;CapStr: %5&lt;br&gt;Размер: %6x%7 см&lt;br&gt;</translation>
    </message>
    <message>
        <source>Screen Number: %1&lt;br&gt;</source>
        <translation>Номер экрана: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>No Record&lt;br&gt;</source>
        <translation>Нет записи&lt;br&gt;</translation>
    </message>
    <message>
        <source>Target:&lt;br&gt;%1</source>
        <translation>Цель:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Measurements:&lt;br&gt;%1</source>
        <translation>Измерения:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Y=%1: DeltaE1976=%2 ,DeltaE94=%3, DeltaE2000=%4&lt;br&gt;</source>
        <translation>Y=%1: DeltaE1976=%2, DeltaE94=%3, DeltaE2000=%4&lt;br&gt;</translation>
    </message>
    <message>
        <source>Average DeltaE1976=%1, DeltaE94=%2, DeltaE2000=%3&lt;br&gt;</source>
        <translation>Среднее: DeltaE1976=%1, DeltaE94=%2, DeltaE2000=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Maximum DeltaE1976=%1, DeltaE94=%2, DeltaE2000=%3&lt;br&gt;</source>
        <translation>Максимум: DeltaE1976=%1, DeltaE94=%2, DeltaE2000=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Adjust:&lt;br&gt;%1</source>
        <translation>Регулировка:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>VCG LUT H=%1 W=%2&lt;br&gt;</source>
        <translation>LUT видеокарты: В=%1 Ш=%2&lt;br&gt;</translation>
    </message>
    <message>
        <source>VCG LUT error %1&lt;br&gt;</source>
        <translation>Ошибка LUT видеокарты %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>VCG LUT sizes unequal or zero %1 %2 %3&lt;br&gt;</source>
        <translation>Размеры LUT видеокарты не равны или нулевые: %1 %2 %3&lt;br&gt;</translation>
    </message>
    <message>
        <source>VCG LUT [%1] R=%2 G=%3 B=%4 ([%5] R=%6 G=%7 B=%8)&lt;br&gt;</source>
        <translation>LUT видеокарты [%1] R=%2 G=%3 B=%4 ([%5] R=%6 G=%7 B=%8)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Sensor: &lt;/b&gt;&lt;/u&gt;None&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Датчик: &lt;/b&gt;&lt;/u&gt;нет&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Sensor&lt;/b&gt;&lt;/u&gt;&lt;br&gt;Model: %1&lt;br&gt;S/N: %2&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Датчик&lt;/b&gt;&lt;/u&gt;&lt;br&gt;Модель: %1&lt;br&gt;S/N: %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured White: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>Измеренный белый: Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured Black: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>Измеренный чёрный: Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured Red: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>Измеренный красный: Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured Green: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>Измеренный зелёный: Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured Blue: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>Измеренный синий: Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>CorMtx:&lt;br&gt;</source>
        <translation>CorMtx:&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Prefs&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Настройки&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Preferences Folder: %1&lt;br&gt;</source>
        <translation>Папка настроек: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Targets Folder: %1&lt;br&gt;</source>
        <translation>Папка целей: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>MCS Folder: %1&lt;br&gt;</source>
        <translation>Папка MCS: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Color Profile Folder (User): %1&lt;br&gt;</source>
        <translation>Папка цветовых профилей (пользователя): %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Color Profile Folder (Shared): %1&lt;br&gt;</source>
        <translation>Папка цветовых профилей (общая): %1&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>lw_diagnostics_dialogClass</name>
    <message>
        <source>Diagnostics Information</source>
        <translation>Диагностические сведения</translation>
    </message>
    <message>
        <source>Perform color sensor test</source>
        <translation>Выполнить проверку датчика цвета</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>lw_select_display_technology_type_dialogClass</name>
    <message>
        <source>Select Display Technology Type</source>
        <translation>Выбор типа дисплея</translation>
    </message>
    <message>
        <source>Lumenvale was unable to automatically determine the type of display being measured.&lt;br&gt;&lt;br&gt;In order to achieve the best possible color accuracy, select the type of display from the list below. Consult the display documentation or manufacturer if the display type is unknown.</source>
        <translation>Lumenvale не удалось автоматически определить тип измеряемого дисплея.&lt;br&gt;&lt;br&gt;Для наилучшей точности цветопередачи выберите тип дисплея в списке ниже. Если тип дисплея неизвестен, обратитесь к документации дисплея или к производителю.</translation>
    </message>
    <message>
        <source>Display technology type:</source>
        <translation>Технология дисплея:</translation>
    </message>
</context>
<context>
    <name>lw_update_internal_calibration_dialogClass</name>
    <message>
        <source>Update Internal Calibration</source>
        <translation>Обновление внутренней калибровки</translation>
    </message>
    <message>
        <source>&lt;p&gt;The display has an internal reference calibration that was originally set during production. This internal calibration can be updated if necessary.&lt;/p&gt;&lt;p&gt;After updating, the brightness and color settings on the display OSD and in Orvanel will closely match the measurements from the currently connected color sensor.&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Note:&lt;/span&gt; It is recommended that after updating or resetting the internal calibration, any calibrated Targets used in Lumenvale should be recalibrated using the normal calibration.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Дисплей имеет внутреннюю эталонную калибровку, выполненную при производстве. При необходимости эту внутреннюю калибровку можно обновить.&lt;/p&gt;&lt;p&gt;После обновления настройки яркости и цвета в экранном меню дисплея и в Orvanel будут точно соответствовать измерениям подключённого датчика цвета.&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Примечание.&lt;/span&gt; После обновления или сброса внутренней калибровки рекомендуется заново откалибровать обычной калибровкой все цели, используемые в Lumenvale.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Updates the internal calibration of the display data using the currently connected calibration sensor. </source>
        <translation>Обновляет внутреннюю калибровку дисплея по измерениям подключённого датчика калибровки. </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Resets the updated internal calibration of the display, and restores the original reference calibration settings.</source>
        <translation>Сбрасывает обновлённую внутреннюю калибровку дисплея и восстанавливает исходные настройки эталонной калибровки.</translation>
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
        <translation>Параметры цели</translation>
    </message>
    <message>
        <source>&lt;html&gt;Calibration Target presets&lt;/html&gt;</source>
        <translation>&lt;html&gt;Готовые цели калибровки&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Edit the Target settings&lt;/html&gt;</source>
        <translation>&lt;html&gt;Изменить параметры цели&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Open an existing Target file&lt;/html&gt;</source>
        <translation>&lt;html&gt;Открыть существующий файл цели&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Save the current Target to a file&lt;/html&gt;</source>
        <translation>&lt;html&gt;Сохранить текущую цель в файл&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Desired Target White Point&lt;/html&gt;</source>
        <translation>&lt;html&gt;Желаемая целевая точка белого&lt;/html&gt;</translation>
    </message>
    <message>
        <source>White Point:</source>
        <translation>Точка белого:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Гамма:</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Яркость белого:</translation>
    </message>
    <message>
        <source>Contrast Ratio:</source>
        <translation>Контрастность:</translation>
    </message>
    <message>
        <source>Color Gamut:</source>
        <translation>Цветовой охват:</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>&lt;html&gt;Status of the display calibration&lt;/html&gt;</source>
        <translation>&lt;html&gt;Состояние калибровки дисплея&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Date and time of last calibration&lt;/html&gt;</source>
        <translation>&lt;html&gt;Дата и время последней калибровки&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Last:</source>
        <translation>Последняя:</translation>
    </message>
    <message>
        <source>Next Due:</source>
        <translation>Следующая:</translation>
    </message>
    <message>
        <source>&lt;html&gt;Turns calibration On and Off.&lt;br&gt;Locks or Unlocks the monitor controls (if selected in Preferences).&lt;/html&gt;</source>
        <translation>&lt;html&gt;Включает и выключает калибровку.&lt;br&gt;Блокирует или разблокирует кнопки монитора (если выбрано в настройках).&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibration On</source>
        <translation>Калибровка включена</translation>
    </message>
    <message>
        <source>&lt;html&gt;Starts the display calibration process&lt;/html&gt;</source>
        <translation>&lt;html&gt;Запускает калибровку дисплея&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибровать</translation>
    </message>
    <message>
        <source>&lt;html&gt;Open and load previous Monitor Calibration&lt;/html&gt;</source>
        <translation>&lt;html&gt;Открыть и загрузить предыдущую калибровку монитора&lt;/html&gt;</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Дисплей</translation>
    </message>
    <message>
        <source>&lt;html&gt;Selects display to calibrate&lt;/html&gt;</source>
        <translation>&lt;html&gt;Выбор дисплея для калибровки&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Change the current display configuration&lt;/html&gt;</source>
        <translation>&lt;html&gt;Изменить текущую конфигурацию дисплеев&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Open Target...</source>
        <translation>&amp;Открыть цель...</translation>
    </message>
    <message>
        <source>&amp;Save Target As...</source>
        <translation>&amp;Сохранить цель как...</translation>
    </message>
    <message>
        <source>&amp;Calibrate...</source>
        <translation>&amp;Калибровать...</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Generate ICC Profile...</source>
        <translation>Со&amp;здать профиль ICC...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Validate Calibration...</source>
        <translation>&amp;Проверить калибровку...</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open &amp;Previous Calibration...</source>
        <translation>Открыть пр&amp;едыдущую калибровку...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Настройки...</translation>
    </message>
    <message>
        <source>&amp;Display Configuration...</source>
        <translation>&amp;Конфигурация дисплеев...</translation>
    </message>
    <message>
        <source>&amp;Target...</source>
        <translation>&amp;Цель...</translation>
    </message>
    <message>
        <source>&amp;Information Window</source>
        <translation>Окно &amp;сведений</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Colorimeter Window...</source>
        <translation>Окно &amp;колориметра...</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Test Pattern</source>
        <translation>&amp;Тестовое изображение</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Ambient Light Measurement...</source>
        <translation>Измерение &amp;внешнего освещения...</translation>
    </message>
    <message>
        <source>Ambient Light Measurement...</source>
        <translation>Измерение внешнего освещения...</translation>
    </message>
    <message>
        <source>&amp;Monitor Settings...</source>
        <translation>Настройки &amp;монитора...</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>&amp;Check for updates...</source>
        <translation>&amp;Проверить обновления...</translation>
    </message>
    <message>
        <source>Update Internal Calibration...</source>
        <translation>Обновить внутреннюю калибровку...</translation>
    </message>
    <message>
        <source>Calbration Sensor Correction...</source>
        <translation>Коррекция датчика калибровки...</translation>
    </message>
</context>
<context>
    <name>ui_lw_six_axis_color_adjust_dialog</name>
    <message>
        <source>6 Axis Color Trim</source>
        <translation>6-осевая коррекция цвета</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Регулировка</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Тон</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Красный:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Yellow:</source>
        <translation>Жёлтый:</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Зелёный:</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Cyan:</source>
        <translation>Голубой:</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Синий:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Magenta:</source>
        <translation>Пурпурный:</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Adjustments are &lt;u&gt;not&lt;/u&gt; reflected in the ICC profile generated during calibration. See User&apos;s Guide for details.</source>
        <translation>&lt;b&gt;Примечание.&lt;/b&gt; Эти настройки &lt;u&gt;не&lt;/u&gt; отражаются в профиле ICC, создаваемом при калибровке. Подробнее см. в руководстве пользователя.</translation>
    </message>
</context>
</TS>
