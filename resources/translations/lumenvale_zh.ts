<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>X-Rite i1D3（未知）</translation>
    </message>
    <message>
        <source>Place the calibration sensor in the center of the display screen with the white diffuser is pointing away from the display.</source>
        <comment>eye one display3 sensor ambient positioning message</comment>
        <translation>将校准传感器放在显示器屏幕中央，白色漫射器朝向背离显示器的方向。</translation>
    </message>
    <message>
        <source>Turn the sensor housing as shown so the lens is exposed.</source>
        <translation>按图示旋转传感器外壳，露出镜头。</translation>
    </message>
    <message>
        <source>&lt;html&gt;Turn the sensor housing as shown so the diffuser covers the lens.&lt;br&gt;&lt;br&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;按图示旋转传感器外壳，使漫射器盖住镜头。&lt;br&gt;&lt;br&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Turn the sensor in the housing as shown so the lens is exposed.</source>
        <translation>按图示在外壳中旋转传感器，露出镜头。</translation>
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
        <translation>按图示将白色塑料漫射器装到传感器上，并使传感器朝向背离显示器的方向。</translation>
    </message>
    <message>
        <source>Place the device on a flat surface so that light cannot reach the sensor.</source>
        <comment>eye one display sensor zero calibration message</comment>
        <translation>将设备放在平坦的表面上，使光线无法照射到传感器。</translation>
    </message>
</context>
<context>
    <name>CTargetSensor</name>
    <message>
        <source>None</source>
        <translation>无</translation>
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
        <translation>校准信息</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>总体进度</translation>
    </message>
    <message>
        <source>Black Level</source>
        <translation>黑场亮度</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>白场亮度</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>白点</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Information_Dialog</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>白点</translation>
    </message>
    <message>
        <source>&lt;u&gt;Black Body&lt;/u&gt;</source>
        <translation>&lt;u&gt;黑体&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;(CIE x,y)&lt;/u&gt;</source>
        <translation>&lt;u&gt;(CIE x,y)&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>目标：</translation>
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
        <translation>校准后：</translation>
    </message>
    <message>
        <source>&lt;html&gt;Delta E (94) difference between the Target and Calibrated White Points.&lt;/html&gt;</source>
        <translation>&lt;html&gt;目标白点与校准后白点之间的 Delta E (94) 差异。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Delta E:</source>
        <translation>Delta E：</translation>
    </message>
    <message>
        <source>de</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Display Luminance</source>
        <translation>显示亮度</translation>
    </message>
    <message>
        <source>&lt;u&gt;Black Level&lt;/u&gt;</source>
        <translation>&lt;u&gt;黑场亮度&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Intensity&lt;/u&gt;</source>
        <translation>&lt;u&gt;白场亮度&lt;/u&gt;</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Auto Luminance:</source>
        <translation>自动亮度：</translation>
    </message>
    <message>
        <source>Gamma Curve</source>
        <translation>伽马曲线</translation>
    </message>
    <message>
        <source>Calibration Steps:</source>
        <translation>校准步数：</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICC 配置文件</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>6 Axis Color Trim</source>
        <translation>六轴色彩微调</translation>
    </message>
    <message>
        <source>Primary Colors</source>
        <translation>原色</translation>
    </message>
    <message>
        <source>&lt;u&gt;CIE x,y&lt;/u&gt;</source>
        <translation>&lt;u&gt;CIE x,y&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>红：</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>绿：</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>蓝：</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>来源：</translation>
    </message>
    <message>
        <source>Contrast Ratio</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Display Monitor</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>型号：</translation>
    </message>
    <message>
        <source>&lt;html&gt;Monitor Serial Number&lt;/html&gt;</source>
        <translation>&lt;html&gt;显示器序列号&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Serial #:</source>
        <translation>序列号：</translation>
    </message>
    <message>
        <source>&lt;html&gt;Monitor Firmware Version&lt;/html&gt;</source>
        <translation>&lt;html&gt;显示器固件版本&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>固件：</translation>
    </message>
    <message>
        <source>&lt;html&gt;Total number of hours the monitor has been in use.&lt;/html&gt;</source>
        <translation>&lt;html&gt;显示器累计使用小时数。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Usage:</source>
        <translation>当前使用时间：</translation>
    </message>
    <message>
        <source>&lt;html&gt;Number of hours the monitor has been in use since it was last calibrated.&lt;/html&gt;</source>
        <translation>&lt;html&gt;显示器自上次校准以来的使用小时数。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Last Calibration:</source>
        <translation>上次校准：</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校准日期：</translation>
    </message>
    <message>
        <source>Calibration Sensor</source>
        <translation>校准传感器</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Calibration Sensor Serial Number&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;校准传感器序列号&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>色域</translation>
    </message>
    <message>
        <source>Show Gamut</source>
        <translation>显示色域</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>Digital Cinema (DCI)</source>
        <translation>数字影院 (DCI)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示器</translation>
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
        <translation>色彩空间</translation>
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
        <translation>&lt;html&gt;显示普朗克轨迹 &lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show black body curve</source>
        <translation>显示黑体曲线</translation>
    </message>
    <message>
        <source>Show Target white point</source>
        <translation>显示目标白点</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>Show Curve Type</source>
        <translation>显示曲线类型</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Target display response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;显示目标显示器响应曲线。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the actual calibrated and measured display monitor response curves.&lt;br&gt;These measurements are taken when the ICC Profile is generated.&lt;/html&gt;</source>
        <translation>&lt;html&gt;显示实际测得的校准后显示器响应曲线。&lt;br&gt;这些测量在生成 ICC 配置文件时进行。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>校准后</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the display&apos;s uncorrected (native) response curves.&lt;/html&gt;</source>
        <translation>&lt;html&gt;显示显示器未校正的（原生）响应曲线。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>校准前</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the correction curves that are applied to the display monitor&apos;s LUTs (look Up Tables)&lt;br&gt;in order to achieve the Target response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;显示应用到显示器 LUT（查找表）的校正曲线，&lt;br&gt;用于实现目标响应曲线。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Show Curve Color</source>
        <translation>显示曲线颜色</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Color Tracking</source>
        <translation>色彩跟踪</translation>
    </message>
    <message>
        <source>Grayscale Delta E</source>
        <translation>灰阶 Delta E</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>平均：</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>最大：</translation>
    </message>
    <message>
        <source>&lt;html&gt;Includes measurements taken near black (luminance below 5 cd/m2).&lt;/html&gt;</source>
        <translation>&lt;html&gt;包含接近黑色（亮度低于 5 cd/m²）的测量值。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Include Dark Values</source>
        <translation>包含暗部值</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the average Delta-E value as a vertical line on the graph.&lt;/html&gt;</source>
        <translation>&lt;html&gt;在图表上以竖线显示 Delta E 平均值。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Average</source>
        <translation>显示平均值</translation>
    </message>
    <message>
        <source>DICOM Conformance</source>
        <translation>DICOM 符合性</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>JND per DDL</source>
        <translation>每 DDL 的 JND</translation>
    </message>
    <message>
        <source>Contrast Response</source>
        <translation>对比度响应</translation>
    </message>
    <message>
        <source>&lt;html&gt;Average JND per DDL (Just Noticable Difference per Digital Driving Level)&lt;/html&gt;</source>
        <translation>&lt;html&gt;每 DDL 的平均 JND（Just Noticeable Difference，最小可觉差；Digital Driving Level，数字驱动电平）&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Standard Deviation of the JND per DDL points&lt;/html&gt;</source>
        <translation>&lt;html&gt;每 DDL 的 JND 各点的标准差&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Std Dev:</source>
        <translation>标准差：</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the average JND per DDL value as a horizontal line.&lt;/html&gt;</source>
        <translation>&lt;html&gt;以水平线显示每 DDL 的平均 JND 值。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the linear best fit line for the calculated JND per DDL values.&lt;/html&gt;</source>
        <translation>&lt;html&gt;显示计算得到的每 DDL 的 JND 值的线性拟合线。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Linear Fit</source>
        <translation>显示线性拟合</translation>
    </message>
    <message>
        <source>&lt;html&gt;Percentage error and JND Index location of the highest deviation from the Barten Model.&lt;/html&gt;</source>
        <translation>&lt;html&gt;与 Barten 模型最大偏差处的百分比误差及其 JND 索引位置。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Max Error:</source>
        <translation>最大误差：</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model calculated from the minimum and maximum luminance.&lt;/html&gt;</source>
        <translation>&lt;html&gt;显示根据最小和最大亮度计算的 Barten 模型。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Barten Model</source>
        <translation>显示 Barten 模型</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model 10% limits used for primary class displays.&lt;/html&gt;</source>
        <translation>&lt;html&gt;显示用于一级显示器的 Barten 模型 10% 界限。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show 10% Limits</source>
        <translation>显示 10% 界限</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model 20% limits used for secondary class displays&lt;/html&gt;</source>
        <translation>&lt;html&gt;显示用于二级显示器的 Barten 模型 20% 界限&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show 20% Limits</source>
        <translation>显示 20% 界限</translation>
    </message>
</context>
<context>
    <name>LW_About_DialogClass</name>
    <message>
        <source>About Lumenvale II</source>
        <translation>关于 Lumenvale II</translation>
    </message>
    <message>
        <source>Copyright (C) Kyv. All rights reserved.</source>
        <translation>版权所有 (C) Kyv。保留所有权利。</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.kyv.example/&quot;&gt;www.kyv.example&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;https://www.kyv.example/eu/&quot;&gt;www.kyv.example/eu&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;https://www.kyv.example/asia/&quot;&gt;www.kyv.example/asia&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.kyv.example/&quot;&gt;www.kyv.example&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;https://www.kyv.example/eu/&quot;&gt;www.kyv.example/eu&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;https://www.kyv.example/asia/&quot;&gt;www.kyv.example/asia&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>LW_Ambient_Light_Measurement_Dialog</name>
    <message>
        <source>Done</source>
        <comment>measurement DONE button</comment>
        <translation>完成</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>measurement START button</comment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>measurement STOP button</comment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Taking Measurement...</source>
        <translation>正在测量...</translation>
    </message>
    <message>
        <source> (&amp;nbsp;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;Very high )</source>
        <translation> (&amp;nbsp;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;很高 )</translation>
    </message>
    <message>
        <source> (&amp;nbsp;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;High )</source>
        <translation> (&amp;nbsp;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;高 )</translation>
    </message>
</context>
<context>
    <name>LW_Ambient_Light_Measurement_DialogClass</name>
    <message>
        <source>Ambient Light Measurement</source>
        <translation>环境光测量</translation>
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
        <translation>ISO 12646 对色彩要求严格的应用中所用显示器的环境照明条件提出以下建议。

同时观看显示器图像和印刷品时：

1. 环境照度应低于 32 lux。
2. 环境光的色温应在观察箱照明色温的 +/- 200K 范围内。

仅观看显示器图像时：

1. 显示器周围区域的亮度应低于显示器白色亮度（白场亮度）的 20%，最好低于 3%。
2. 环境照度应低于显示器白色亮度（白场亮度）的 25%。
</translation>
    </message>
    <message>
        <source>Sensor Ambient Light Measurement</source>
        <translation>传感器环境光测量</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Illuminance:</source>
        <translation>照度：</translation>
    </message>
    <message>
        <source>Color Temperature:</source>
        <translation>色温：</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LW_Calibrate_Dialog</name>
    <message>
        <source>&lt;h1&gt;&lt;font color=LightYellow&gt;Aim the sensor at the target area shown on the screen and click &lt;b&gt;Continue&lt;/b&gt;.&lt;/font&gt;&lt;/h1&gt;</source>
        <comment>attach sensor to screen message</comment>
        <translation>&lt;h1&gt;&lt;font color=LightYellow&gt;将传感器对准屏幕上显示的目标区域，然后单击&lt;b&gt;继续&lt;/b&gt;。&lt;/font&gt;&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;&lt;font color=LightYellow&gt;Position the sensor gently on the screen as shown and click &lt;b&gt;Continue&lt;/b&gt;.&lt;br&gt;If necessary tilt the display back slightly so the sensor is resting flat against the screen.&lt;br&gt;&lt;u&gt;Never&lt;/u&gt; use suction cups to hold the sensor in place.&lt;/font&gt;&lt;/h1&gt;</source>
        <comment>attach sensor to screen message</comment>
        <translation>&lt;h1&gt;&lt;font color=LightYellow&gt;按图示将传感器轻轻放在屏幕上，然后单击&lt;b&gt;继续&lt;/b&gt;。&lt;br&gt;如有必要，将显示器稍向后倾斜，使传感器平贴在屏幕上。&lt;br&gt;&lt;u&gt;切勿&lt;/u&gt;使用吸盘固定传感器。&lt;/font&gt;&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Click &lt;b&gt;Continue&lt;/b&gt; when ready.</source>
        <comment>continue message for sensor zero calibration</comment>
        <translation>&lt;br&gt;准备就绪后单击&lt;b&gt;继续&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;h1&gt;&lt;font color=LightYellow&gt;Zero calibration in progress...&lt;/font&gt;&lt;/h1&gt;</source>
        <comment>zero cal in progress message</comment>
        <translation>&lt;h1&gt;&lt;font color=LightYellow&gt;正在进行零点校准...&lt;/font&gt;&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Click &lt;b&gt;Continue&lt;/b&gt; when ready.</source>
        <comment>continue message for message_string_move_selector_to_measure_position</comment>
        <translation>&lt;br&gt;准备就绪后单击&lt;b&gt;继续&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Display Profile Information</source>
        <comment>main group box title when generating profile</comment>
        <translation>显示器配置文件信息</translation>
    </message>
    <message>
        <source>Display Validation Information</source>
        <comment>main group box title when validating the calibration</comment>
        <translation>显示器验证信息</translation>
    </message>
    <message>
        <source>Generate Sensor Correction</source>
        <comment>main group box title when Generate Sensor Correction</comment>
        <translation>生成传感器校正</translation>
    </message>
    <message>
        <source>Update Internal Calibration</source>
        <comment>main group box title when InternalReCalibrateLuminanceWhitePoint</comment>
        <translation>更新内部校准</translation>
    </message>
    <message>
        <source>Color Sensor Test</source>
        <comment>main group box title when testing the color sensor</comment>
        <translation>颜色传感器测试</translation>
    </message>
    <message>
        <source>Configuring Monitor Settings</source>
        <comment>TASK_SETUP_MONITOR_FOR_CALIBRATION</comment>
        <translation>正在配置显示器设置</translation>
    </message>
    <message>
        <source>Measuring Native Primaries</source>
        <comment>TASK_MEASURING_NATIVE_PRIMARIES</comment>
        <translation>正在测量原生原色</translation>
    </message>
    <message>
        <source>Measuring Adjusted Primaries</source>
        <comment>TASK_MEASURING_UNCORRECTED_PRIMARIES</comment>
        <translation>正在测量调整后的原色</translation>
    </message>
    <message>
        <source>Adjusting White Point</source>
        <comment>TASK_ADJUSTING_WHITE_POINT</comment>
        <translation>正在调整白点</translation>
    </message>
    <message>
        <source>Measuring Corrected Response</source>
        <comment>TASK_MEASURING_CORRECTED_PRIMARIES</comment>
        <translation>正在测量校正后的响应</translation>
    </message>
    <message>
        <source>Measuring Native Response</source>
        <comment>TASK_MEASURING_UNCORRECTED_RESPONSE_CURVES</comment>
        <translation>正在测量原生响应</translation>
    </message>
    <message>
        <source>Updating Monitor LUTs</source>
        <comment>TASK_UPDATING_MONITOR_LUTS</comment>
        <translation>正在更新显示器 LUT</translation>
    </message>
    <message>
        <source>Waiting to Stabilize</source>
        <comment>TASK_WAITING_TO_STABILIZE</comment>
        <translation>正在等待稳定</translation>
    </message>
    <message>
        <source>Adjusting Luminance</source>
        <comment>TASK_ADJUSTING_LUMINANCE</comment>
        <translation>正在调整亮度</translation>
    </message>
    <message>
        <source>Resetting to Default Settings</source>
        <comment>TASK_RESET_MONITOR_TO_KNOWN_STATE</comment>
        <translation>正在恢复默认设置</translation>
    </message>
    <message>
        <source>Canceling operation</source>
        <comment>TASK_CANCEL</comment>
        <translation>正在取消操作</translation>
    </message>
    <message>
        <source>Unknown Step %1 of %2</source>
        <translation>未知步骤 %1/%2</translation>
    </message>
</context>
<context>
    <name>LW_Custom_Gamma_Curve_Dialog</name>
    <message>
        <source>Input Level</source>
        <translation>输入电平</translation>
    </message>
    <message>
        <source>Output Luminance</source>
        <translation>输出亮度</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>Open Custom Curve Points text file</source>
        <translation>打开自定义曲线点文本文件</translation>
    </message>
</context>
<context>
    <name>LW_Custom_Gamma_Curve_DialogClass</name>
    <message>
        <source>Custom Gamma Curve</source>
        <translation>自定义伽马曲线</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve based on the sRGB specification.&lt;/html&gt;</source>
        <translation>&lt;html&gt;根据 sRGB 规范创建曲线。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve based on L* in the Lab specification.&lt;/html&gt;</source>
        <translation>&lt;html&gt;根据 Lab 规范中的 L* 创建曲线。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>L*</source>
        <translation>L*</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve based on the SMPTE-170M specification for NTSC video.&lt;/html&gt;</source>
        <translation>&lt;html&gt;根据用于 NTSC 视频的 SMPTE-170M 规范创建曲线。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>NTSC Video</source>
        <translation>NTSC 视频</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve based on the SMPTE-240M specification for 1125 line HD video.&lt;/html&gt;</source>
        <translation>&lt;html&gt;根据用于 1125 线高清视频的 SMPTE-240M 规范创建曲线。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>SMPTE-240M</source>
        <translation>SMPTE-240M</translation>
    </message>
    <message>
        <source>&lt;html&gt;Creates a curve from list of values supplied in a text file.&lt;br&gt;&lt;br&gt;The file should contain between 3 and 256 values.&lt;br&gt;&lt;br&gt;The first value must be 0.&lt;br&gt;&lt;br&gt;Each value should be on a separate line.&lt;br&gt;&lt;br&gt;All values are assumed to equally spaced along the Input Level axis.&lt;br&gt;The values will be automatically scaled.&lt;br&gt;&lt;br&gt;The file name must have the extension &apos;.txt&apos;.&lt;/html&gt;</source>
        <translation>&lt;html&gt;根据文本文件中提供的数值列表创建曲线。&lt;br&gt;&lt;br&gt;文件应包含 3 到 256 个数值。&lt;br&gt;&lt;br&gt;第一个数值必须为 0。&lt;br&gt;&lt;br&gt;每个数值应单独占一行。&lt;br&gt;&lt;br&gt;所有数值均假定沿输入电平轴等间距分布。&lt;br&gt;数值将自动缩放。&lt;br&gt;&lt;br&gt;文件扩展名必须为“.txt”。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>导入...</translation>
    </message>
</context>
<context>
    <name>LW_Custom_White_Point_Dialog</name>
    <message>
        <source>Measured Intensity: %L1</source>
        <translation>测得的白场亮度：%L1</translation>
    </message>
</context>
<context>
    <name>LW_Custom_White_Point_DialogClass</name>
    <message>
        <source>Custom White Point</source>
        <translation>自定义白点</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>白点</translation>
    </message>
    <message>
        <source>Black Body:</source>
        <translation>黑体：</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>CIE Coordinates:</source>
        <translation>CIE 坐标：</translation>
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
        <translation>测量</translation>
    </message>
    <message>
        <source>Visual Match</source>
        <translation>目视匹配</translation>
    </message>
    <message>
        <source>Adjust the screen color visually to match your reference. Click Measure when done.</source>
        <translation>目视调整屏幕颜色，使其与参考相匹配。完成后单击“测量”。</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>红：</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>绿：</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>蓝：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>White screen background</source>
        <translation>白色屏幕背景</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>测量区域</translation>
    </message>
</context>
<context>
    <name>LW_Display_Configuration_Dialog</name>
    <message>
        <source>Display %1</source>
        <translation>屏幕 %1</translation>
    </message>
    <message>
        <source>S/N </source>
        <comment>monitor serial number </comment>
        <translation>序列号 </translation>
    </message>
</context>
<context>
    <name>LW_Display_Configuration_DialogClass</name>
    <message>
        <source>Display Configuration</source>
        <translation>显示器配置</translation>
    </message>
    <message>
        <source>This dialog is used to select the relationship between the display (desktop) and the connected monitor(s). In some cases it may be necessary to manually specify which display relates to which monitor.&lt;br&gt;&lt;br&gt; Click the display below or select from the list.</source>
        <translation>此对话框用于选择屏幕（桌面）与所连接显示器之间的对应关系。在某些情况下，可能需要手动指定哪个屏幕对应哪台显示器。&lt;br&gt;&lt;br&gt; 单击下方的屏幕或从列表中选择。</translation>
    </message>
    <message>
        <source>Select the monitor connected to each display device to configure the relationship between display output(s) and monitor(s).</source>
        <translation>为每个显示设备选择所连接的显示器，以配置显示输出与显示器之间的对应关系。</translation>
    </message>
    <message>
        <source>is</source>
        <translation>对应</translation>
    </message>
    <message>
        <source>Auto Configure</source>
        <translation>自动配置</translation>
    </message>
    <message>
        <source>Attempts to automatically select the monitor for each display.</source>
        <translation>尝试自动为每个屏幕选择显示器。</translation>
    </message>
    <message>
        <source>Test LUT</source>
        <translation>测试 LUT</translation>
    </message>
    <message>
        <source>Tests the video card LUT support by flashing the screen brightness. Verify that the correct screen flashes when clicked.</source>
        <translation>通过闪烁屏幕亮度来测试显卡的 LUT 支持。单击时请确认闪烁的是正确的屏幕。</translation>
    </message>
    <message>
        <source>Test Monitor</source>
        <translation>测试显示器</translation>
    </message>
    <message>
        <source>Tests the monitor communications by flashing the monitor power indicator LED color or brightness, or the screen brightness (depending on display model). Verify that the correct screen flashes when clicked. If the wrong monitor flashes change the mapping relationship above.</source>
        <translation>通过闪烁显示器电源指示灯的颜色或亮度，或者屏幕亮度（取决于显示器型号）来测试显示器通信。单击时请确认闪烁的是正确的屏幕。如果闪烁的显示器不对，请更改上方的对应关系。</translation>
    </message>
</context>
<context>
    <name>LW_Information_Dialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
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
        <translation>输入电平</translation>
    </message>
    <message>
        <source>Output Luminance</source>
        <comment>graph y axis</comment>
        <translation>输出亮度</translation>
    </message>
    <message>
        <source>at JND Index %1</source>
        <translation>位于 JND 索引 %1</translation>
    </message>
</context>
<context>
    <name>LW_Main_Dialog</name>
    <message>
        <source>Diagnostics...</source>
        <translation>诊断...</translation>
    </message>
    <message>
        <source>Update Internal Calibration...</source>
        <translation>更新内部校准...</translation>
    </message>
    <message>
        <source>6 Axis Color Trim...</source>
        <translation>六轴色彩微调...</translation>
    </message>
    <message>
        <source>Proceed anyway</source>
        <translation>仍然继续</translation>
    </message>
    <message>
        <source>This target has the Native white point, with which the display is calibrated to its maximum possible intensity. Its intensity of %1 has been replaced by Maximum.</source>
        <comment>target with the native white point and an intensity value</comment>
        <translation>此目标使用原生白点，显示器将按其最大可能的白场亮度进行校准。其白场亮度 %1 已替换为“最大”。</translation>
    </message>
</context>
<context>
    <name>LW_Open_MCS_File_Dialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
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
        <translation>输入电平</translation>
    </message>
    <message>
        <source>Output Luminance</source>
        <comment>graph y axis</comment>
        <translation>输出亮度</translation>
    </message>
    <message>
        <source>at JND Index %1</source>
        <translation>位于 JND 索引 %1</translation>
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
        <translation>打开以前的显示器校准</translation>
    </message>
    <message>
        <source>Select the previous calibration to open and restore:</source>
        <translation>选择要打开并恢复的以前的校准：</translation>
    </message>
    <message>
        <source>Show only calibrations for current monitor</source>
        <translation>仅显示当前显示器的校准</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>白点</translation>
    </message>
    <message>
        <source>&lt;u&gt;Black Body&lt;/u&gt;</source>
        <translation>&lt;u&gt;黑体&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;(CIE x,y)&lt;/u&gt;</source>
        <translation>&lt;u&gt;(CIE x,y)&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>目标：</translation>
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
        <translation>校准后：</translation>
    </message>
    <message>
        <source>&lt;html&gt;Delta E (94) difference between the Target and Calibrated White Points.&lt;/html&gt;</source>
        <translation>&lt;html&gt;目标白点与校准后白点之间的 Delta E (94) 差异。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Delta E:</source>
        <translation>Delta E：</translation>
    </message>
    <message>
        <source>de</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Display Luminance</source>
        <translation>显示亮度</translation>
    </message>
    <message>
        <source>&lt;u&gt;Black Level&lt;/u&gt;</source>
        <translation>&lt;u&gt;黑场亮度&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Intensity&lt;/u&gt;</source>
        <translation>&lt;u&gt;白场亮度&lt;/u&gt;</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Auto Luminance:</source>
        <translation>自动亮度：</translation>
    </message>
    <message>
        <source>Gamma Curve</source>
        <translation>伽马曲线</translation>
    </message>
    <message>
        <source>Calibration Steps:</source>
        <translation>校准步数：</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICC 配置文件</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>6 Axis Color Trim</source>
        <translation>六轴色彩微调</translation>
    </message>
    <message>
        <source>Primary Colors</source>
        <translation>原色</translation>
    </message>
    <message>
        <source>&lt;u&gt;CIE x,y&lt;/u&gt;</source>
        <translation>&lt;u&gt;CIE x,y&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>红：</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>绿：</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>蓝：</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>来源：</translation>
    </message>
    <message>
        <source>Contrast Ratio</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Display Monitor</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>型号：</translation>
    </message>
    <message>
        <source>&lt;html&gt;Monitor Serial Number&lt;/html&gt;</source>
        <translation>&lt;html&gt;显示器序列号&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Serial #:</source>
        <translation>序列号：</translation>
    </message>
    <message>
        <source>&lt;html&gt;Monitor Firmware Version&lt;/html&gt;</source>
        <translation>&lt;html&gt;显示器固件版本&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>固件：</translation>
    </message>
    <message>
        <source>&lt;html&gt;Total number of hours the monitor has been in use.&lt;/html&gt;</source>
        <translation>&lt;html&gt;显示器累计使用小时数。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Usage:</source>
        <translation>当前使用时间：</translation>
    </message>
    <message>
        <source>&lt;html&gt;Number of hours the monitor has been in use since it was last calibrated.&lt;/html&gt;</source>
        <translation>&lt;html&gt;显示器自上次校准以来的使用小时数。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Last Calibration:</source>
        <translation>上次校准：</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校准日期：</translation>
    </message>
    <message>
        <source>Calibration Sensor</source>
        <translation>校准传感器</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Calibration Sensor Serial Number&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;校准传感器序列号&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>色域</translation>
    </message>
    <message>
        <source>Show Gamut</source>
        <translation>显示色域</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示器</translation>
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
        <translation>数字影院 (DCI)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>BT.2020</source>
        <translation>BT.2020</translation>
    </message>
    <message>
        <source>Colorspace</source>
        <translation>色彩空间</translation>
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
        <translation>&lt;html&gt;显示普朗克轨迹 &lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show black body curve</source>
        <translation>显示黑体曲线</translation>
    </message>
    <message>
        <source>Show Target white point</source>
        <translation>显示目标白点</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>Show Curve Type</source>
        <translation>显示曲线类型</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Target display response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;显示目标显示器响应曲线。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the actual calibrated and measured display monitor response curves.&lt;br&gt;These measurements are taken when the ICC Profile is generated.&lt;/html&gt;</source>
        <translation>&lt;html&gt;显示实际测得的校准后显示器响应曲线。&lt;br&gt;这些测量在生成 ICC 配置文件时进行。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>校准后</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the display&apos;s uncorrected (native) response curves.&lt;/html&gt;</source>
        <translation>&lt;html&gt;显示显示器未校正的（原生）响应曲线。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>校准前</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the correction curves that are applied to the display monitor&apos;s LUTs (look Up Tables)&lt;br&gt;in order to achieve the Target response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;显示应用到显示器 LUT（查找表）的校正曲线，&lt;br&gt;用于实现目标响应曲线。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Show Curve Color</source>
        <translation>显示曲线颜色</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Color Tracking</source>
        <translation>色彩跟踪</translation>
    </message>
    <message>
        <source>Grayscale Delta E</source>
        <translation>灰阶 Delta E</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>平均：</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>最大：</translation>
    </message>
    <message>
        <source>&lt;html&gt;Includes measurements taken near black (luminance below 5 cd/m2).&lt;/html&gt;</source>
        <translation>&lt;html&gt;包含接近黑色（亮度低于 5 cd/m²）的测量值。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Include Dark Values</source>
        <translation>包含暗部值</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the average Delta-E value as a vertical line on the graph.&lt;/html&gt;</source>
        <translation>&lt;html&gt;在图表上以竖线显示 Delta E 平均值。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Average</source>
        <translation>显示平均值</translation>
    </message>
    <message>
        <source>DICOM Conformance</source>
        <translation>DICOM 符合性</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>JND per DDL</source>
        <translation>每 DDL 的 JND</translation>
    </message>
    <message>
        <source>Contrast Response</source>
        <translation>对比度响应</translation>
    </message>
    <message>
        <source>&lt;html&gt;Average JND per DDL (Just Noticable Difference per Digital Driving Level)&lt;/html&gt;</source>
        <translation>&lt;html&gt;每 DDL 的平均 JND（Just Noticeable Difference，最小可觉差；Digital Driving Level，数字驱动电平）&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Standard Deviation of the JND per DDL points&lt;/html&gt;</source>
        <translation>&lt;html&gt;每 DDL 的 JND 各点的标准差&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Std Dev:</source>
        <translation>标准差：</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the average JND per DDL value as a horizontal line.&lt;/html&gt;</source>
        <translation>&lt;html&gt;以水平线显示每 DDL 的平均 JND 值。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the linear best fit line for the calculated JND per DDL values.&lt;/html&gt;</source>
        <translation>&lt;html&gt;显示计算得到的每 DDL 的 JND 值的线性拟合线。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Linear Fit</source>
        <translation>显示线性拟合</translation>
    </message>
    <message>
        <source>&lt;html&gt;Percentage error and JND Index location of the highest deviation from the Barten Model.&lt;/html&gt;</source>
        <translation>&lt;html&gt;与 Barten 模型最大偏差处的百分比误差及其 JND 索引位置。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Max Error:</source>
        <translation>最大误差：</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model calculated from the minimum and maximum luminance.&lt;/html&gt;</source>
        <translation>&lt;html&gt;显示根据最小和最大亮度计算的 Barten 模型。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Barten Model</source>
        <translation>显示 Barten 模型</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model 10% limits used for primary class displays.&lt;/html&gt;</source>
        <translation>&lt;html&gt;显示用于一级显示器的 Barten 模型 10% 界限。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show 10% Limits</source>
        <translation>显示 10% 界限</translation>
    </message>
    <message>
        <source>&lt;html&gt;Shows the Barten Model 20% limits used for secondary class displays&lt;/html&gt;</source>
        <translation>&lt;html&gt;显示用于二级显示器的 Barten 模型 20% 界限&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show 20% Limits</source>
        <translation>显示 20% 界限</translation>
    </message>
</context>
<context>
    <name>LW_Preferences_Dialog</name>
    <message>
        <source>52 (Highest Quality)</source>
        <translation>52（最高质量）</translation>
    </message>
    <message>
        <source>32 (Default)</source>
        <translation>32（默认）</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>2 Days</source>
        <translation>2 天</translation>
    </message>
    <message>
        <source>3 Days</source>
        <translation>3 天</translation>
    </message>
    <message>
        <source>1 Week</source>
        <translation>1 周</translation>
    </message>
    <message>
        <source>2 Weeks</source>
        <translation>2 周</translation>
    </message>
    <message>
        <source>4 Weeks</source>
        <translation>4 周</translation>
    </message>
    <message>
        <source>3 Months</source>
        <translation>3 个月</translation>
    </message>
    <message>
        <source>6 Months</source>
        <translation>6 个月</translation>
    </message>
    <message>
        <source>Auto (System Language)</source>
        <translation>自动（系统语言）</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>Select location to store ICC Profile</source>
        <translation>选择 ICC 配置文件的存储位置</translation>
    </message>
</context>
<context>
    <name>LW_Preferences_DialogClass</name>
    <message>
        <source>Lumenvale II Preferences</source>
        <translation>Lumenvale II 首选项</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>Calibration Sensor</source>
        <translation>校准传感器</translation>
    </message>
    <message>
        <source>Sensor type:</source>
        <translation>传感器类型：</translation>
    </message>
    <message>
        <source>&lt;html&gt;Searches for a supported Calibration Sensor.&lt;/html&gt;</source>
        <translation>&lt;html&gt;搜索受支持的校准传感器。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto-Detect</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation>COM 端口：</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>型号：</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Serial #:</source>
        <translation>序列号：</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; If the Calibration Sensor was connected &lt;u&gt;after&lt;/u&gt; launching this application, it may be necessary to restart this application in order to detect the sensor.</source>
        <translation>&lt;b&gt;注意：&lt;/b&gt;如果校准传感器是在启动本应用程序&lt;u&gt;之后&lt;/u&gt;连接的，可能需要重新启动本应用程序才能检测到传感器。</translation>
    </message>
    <message>
        <source>Average low luminance measurements</source>
        <translation>对低亮度测量取平均</translation>
    </message>
    <message>
        <source>Improves the accuracy of low luminance measurments by taking several measurements and averaging them. Selecting this option will increase the monitor calibration time.</source>
        <translation>通过多次测量并取平均值来提高低亮度测量的准确性。选择此选项会增加显示器校准时间。</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Calibration and Profile steps:</source>
        <translation>校准和配置文件步数：</translation>
    </message>
    <message>
        <source>Sets the number of steps used to measure the monitor grayscale during calibration and generation of the ICC profile. A larger number will generally result in a more accurate calibration, but will increase the calibration time. At least 16 steps are recommended and 32 is sufficient for most applications.</source>
        <translation>设置在校准和生成 ICC 配置文件期间测量显示器灰阶所用的步数。步数越多，校准通常越准确，但校准时间也越长。建议至少 16 步，32 步足以满足大多数应用。</translation>
    </message>
    <message>
        <source>Recalibration Reminder Period:</source>
        <translation>重新校准提醒周期：</translation>
    </message>
    <message>
        <source>Sets the duration after calibration until a reminder to re-calibrate the monitor will be displayed when the application is launched.</source>
        <translation>设置校准后经过多长时间，在启动应用程序时显示重新校准显示器的提醒。</translation>
    </message>
    <message>
        <source>Calibration Priority:</source>
        <translation>校准优先级：</translation>
    </message>
    <message>
        <source>Maximize Contrast Ratio</source>
        <translation>最大化对比度</translation>
    </message>
    <message>
        <source>Minimizes the calibrated Black Level of the monitor (and hence maximizes the Contrast Ratio) at the expense of color tracking near absolute black. The color temperature of absolute black of most displays is close to D65.</source>
        <translation>将显示器校准后的黑场亮度降到最低（从而使对比度最大化），代价是接近纯黑处的色彩跟踪变差。大多数显示器纯黑的色温接近 D65。</translation>
    </message>
    <message>
        <source>Best grayscale color tracking</source>
        <translation>最佳灰阶色彩跟踪</translation>
    </message>
    <message>
        <source>Improves the color tracking (grayscale) of the monitor near absolute black at the expense of a slightly increased Black Level (and hence reduced Contrast Ratio). This option may provide better results if the display is used in very dark environments and if the target white point not close to D65. This option will &lt;u&gt;not&lt;/u&gt; be used if a calibration Target with a Contrast Ratio of other than &lt;i&gt;Default&lt;/i&gt; is selected.</source>
        <translation>改善显示器在接近纯黑处的色彩跟踪（灰阶），代价是黑场亮度略有升高（从而对比度降低）。如果显示器在非常暗的环境中使用，且目标白点与 D65 相差较远，此选项可能获得更好的效果。如果所选校准目标的对比度不是&lt;i&gt;默认&lt;/i&gt;，则&lt;u&gt;不会&lt;/u&gt;使用此选项。</translation>
    </message>
    <message>
        <source>Extended luminance stabilization time</source>
        <translation>延长亮度稳定时间</translation>
    </message>
    <message>
        <source>Increases the waiting time for the display to stabilize while the luminance is being adjusted. This option can be used if necessary to increase the accuracy of the luminance adjustment when a Target with a Specific Level of Intensity is used. It may &lt;u&gt;significantly&lt;/u&gt; increase the calibration time, and is normally only useful when a very low Intensity value is used.</source>
        <translation>在调整亮度时延长等待显示器稳定的时间。使用指定白场亮度级别的目标时，必要时可用此选项提高亮度调整的准确性。它可能会&lt;u&gt;显著&lt;/u&gt;增加校准时间，通常仅在白场亮度值非常低时才有用。</translation>
    </message>
    <message>
        <source>Set video card LUTs to linear using:</source>
        <translation>将显卡 LUT 设为线性时使用：</translation>
    </message>
    <message>
        <source>XRandR protocol</source>
        <translation>XRandR 协议</translation>
    </message>
    <message>
        <source>XF86VIDMODE protocol</source>
        <translation>XF86VIDMODE 协议</translation>
    </message>
    <message>
        <source>Use Test LUT in the Display Configuration dialog to test which protocol is supported on this system.</source>
        <translation>使用“显示器配置”对话框中的“测试 LUT”测试本系统支持哪种协议。</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICC 配置文件</translation>
    </message>
    <message>
        <source>Generate ICC Profile after calibration</source>
        <translation>校准后生成 ICC 配置文件</translation>
    </message>
    <message>
        <source>If the applications you use do not take advantage of an ICC display profile, you can deselect this option to skip the generation of the profile when the display is calibrated.</source>
        <translation>如果您使用的应用程序不使用 ICC 显示器配置文件，可以取消选择此选项，在校准显示器时跳过配置文件的生成。</translation>
    </message>
    <message>
        <source>Set as Windows Color Management System Monitor Profile</source>
        <translation>设为 Windows 颜色管理系统的显示器配置文件</translation>
    </message>
    <message>
        <source>Automatically selects and associates the generated ICC monitor profile with the Color Management System (CMS).</source>
        <translation>自动选择生成的 ICC 显示器配置文件，并将其与颜色管理系统 (CMS) 关联。</translation>
    </message>
    <message>
        <source>ICC Profile file name:</source>
        <translation>ICC 配置文件名：</translation>
    </message>
    <message>
        <source>Set automatically</source>
        <translation>自动设置</translation>
    </message>
    <message>
        <source>Prompt for file name and description</source>
        <translation>提示输入文件名和描述</translation>
    </message>
    <message>
        <source>Storage Location:</source>
        <translation>存储位置：</translation>
    </message>
    <message>
        <source>Per user of this computer</source>
        <translation>本计算机的每个用户</translation>
    </message>
    <message>
        <source>Shared by all users of this computer</source>
        <translation>本计算机的所有用户共享</translation>
    </message>
    <message>
        <source>Save To Location:</source>
        <translation>保存位置：</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>选择...</translation>
    </message>
    <message>
        <source>Source of primary color chromaticities for ICC Profile:</source>
        <translation>ICC 配置文件的原色色度来源：</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>自动（推荐）</translation>
    </message>
    <message>
        <source>Automatically selects the optimal setting based on the display monitor type and Target Color Gamut.</source>
        <translation>根据显示器类型和目标色域自动选择最佳设置。</translation>
    </message>
    <message>
        <source>Calibration sensor measurements</source>
        <translation>校准传感器测量值</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Uses the measurements taken by the color sensor to encode the color gamut information in the ICC profile generated. This setting is suitable for all sensors on &lt;span style=&quot; text-decoration: underline;&quot;&gt;standard gamut&lt;/span&gt; displays when using a Native Color Gamut Target. Some sensors are inaccurate when measuring wide color gamut displays and this may cause color shifts when viewing images in color managed applications.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;使用颜色传感器的测量值，将色域信息编码到生成的 ICC 配置文件中。使用原生色域目标时，此设置适用于&lt;span style=&quot; text-decoration: underline;&quot;&gt;标准色域&lt;/span&gt;显示器上的所有传感器。某些传感器测量广色域显示器时不准确，可能导致在色彩管理应用程序中查看图像时出现偏色。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Factory measurements</source>
        <translation>出厂测量值</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Uses factory measurements and internal calculations to encode the color gamut information in the generated ICC profile. These measurements may be more accurate than those of some color sensors when measuring &lt;span style=&quot; text-decoration: underline;&quot;&gt;wide color gamut&lt;/span&gt; displays. This should be used when non-Native Color Gamut Targets are used.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;使用出厂测量值和内部计算，将色域信息编码到生成的 ICC 配置文件中。测量&lt;span style=&quot; text-decoration: underline;&quot;&gt;广色域&lt;/span&gt;显示器时，这些测量值可能比某些颜色传感器更准确。使用非原生色域目标时应选择此设置。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>界面</translation>
    </message>
    <message>
        <source>Luminance Units:</source>
        <translation>亮度单位：</translation>
    </message>
    <message>
        <source>Candelas</source>
        <translation>坎德拉</translation>
    </message>
    <message>
        <source>Foot Lamberts</source>
        <translation>英尺朗伯</translation>
    </message>
    <message>
        <source>&lt;html&gt;Automatically loads the most recent Monitor Caibration Settings when a different Target is selected (if available).&lt;/html&gt;</source>
        <translation>&lt;html&gt;选择其他目标时，自动加载最近的显示器校准设置（如果有）。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatically load settings on Target change</source>
        <translation>更换目标时自动加载设置</translation>
    </message>
    <message>
        <source>Automatically loads the most recent Monitor Caibration Settings when a different Target is selected (if a calibration for that Target has been performed previously).</source>
        <translation>选择其他目标时，自动加载最近的显示器校准设置（如果以前对该目标进行过校准）。</translation>
    </message>
    <message>
        <source>Confirm display calibration status each time a user logs in</source>
        <translation>每次用户登录时确认显示器校准状态</translation>
    </message>
    <message>
        <source>Queries the display monitor each time a user logs in to see if any of the settings have changed since the last calibration, and also makes sure the display&apos;s ICC Profile is correctly installed. If the settings have been changed, a warning message will be displayed.</source>
        <translation>每次用户登录时查询显示器，检查自上次校准以来设置是否发生变化，并确认显示器的 ICC 配置文件已正确安装。如果设置已更改，将显示警告消息。</translation>
    </message>
    <message>
        <source>Confirm display calibration status each time application is launched</source>
        <translation>每次启动应用程序时确认显示器校准状态</translation>
    </message>
    <message>
        <source>Queries the display monitor each time the application is launched to see if any of the settings have changed since the last calibration. If the settings have been changed, a warning message will be displayed, and the last calibration settings can be reset. Checking the monitor settings will take several seconds each time the application is launched.</source>
        <translation>每次启动应用程序时查询显示器，检查自上次校准以来设置是否发生变化。如果设置已更改，将显示警告消息，并可恢复上次的校准设置。每次启动应用程序时检查显示器设置需要几秒钟。</translation>
    </message>
    <message>
        <source>Delay loading of Lumenvale II Gamma Loader on Windows startup</source>
        <translation>Windows 启动时延迟加载 Lumenvale II Gamma Loader</translation>
    </message>
    <message>
        <source>Delays the loading of the Lumenvale II Gamma Loader when Windows starts by 60 seconds in order to allow other applications and utilities to initialize first. Select this option if you are experiencing monitor detection issues only when the Lumenvale II Gamma Loader runs as Windows starts.</source>
        <translation>Windows 启动时将 Lumenvale II Gamma Loader 的加载延迟 60 秒，以便其他应用程序和实用工具先完成初始化。如果仅在 Lumenvale II Gamma Loader 随 Windows 启动运行时出现显示器检测问题，请选择此选项。</translation>
    </message>
    <message>
        <source>Automatically check for software updates</source>
        <translation>自动检查软件更新</translation>
    </message>
    <message>
        <source>Automatically checks online every two weeks for software updates. Internet connection required.</source>
        <translation>每两周自动联网检查一次软件更新。需要连接 Internet。</translation>
    </message>
    <message>
        <source>User Interface Language:</source>
        <translation>用户界面语言：</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>Lock OSD (On Screen Display) controls when calibrated:</source>
        <translation>校准后锁定 OSD（屏幕菜单）控制：</translation>
    </message>
    <message>
        <source>Do not lock</source>
        <translation>不锁定</translation>
    </message>
    <message>
        <source>Lock all except Brightness and Contrast</source>
        <translation>锁定除亮度和对比度以外的全部</translation>
    </message>
    <message>
        <source>Lock all</source>
        <translation>全部锁定</translation>
    </message>
    <message>
        <source>Selects if the display monitor&apos;s On Screen Display control buttons are locked when calibrated. Locking the controls can be useful to prevent accidental or unauthorized adjustment of the monitor once it is calibrated.</source>
        <translation>选择校准后是否锁定显示器的 OSD（屏幕菜单）控制按钮。锁定控制可防止校准后的显示器被意外或未经授权地调整。</translation>
    </message>
    <message>
        <source>Use Auto Luminance (if supported)</source>
        <translation>使用自动亮度（如果支持）</translation>
    </message>
    <message>
        <source>Enables the Auto Luminance feature on the display to increase the Intensity (brightness) stability by constantly compensating for luminance drift. This feature is only available on the Vindelaro, Vindelarix, Vindelomen, Vindelomix, and Vindeltrask models. This will &lt;u&gt;not&lt;/u&gt; be used for Targets with Maximum Possible Intensity selected, or if the Target Intensity level is near to or above the maximum possible Intensity of the display.</source>
        <translation>启用显示器的自动亮度功能，通过持续补偿亮度漂移来提高白场亮度的稳定性。此功能仅适用于 Vindelaro、Vindelarix、Vindelomen、Vindelomix 和 Vindeltrask 型号。对于选择了最大可能白场亮度的目标，或者目标白场亮度接近或高于显示器的最大可能白场亮度时，&lt;u&gt;不会&lt;/u&gt;使用此功能。</translation>
    </message>
</context>
<context>
    <name>LW_Profile_Name_Description_DialogClass</name>
    <message>
        <source>ICC Color Profile Name and Description</source>
        <translation>ICC 颜色配置文件名称和描述</translation>
    </message>
    <message>
        <source>Profile File Name:</source>
        <translation>配置文件名：</translation>
    </message>
    <message>
        <source>Set Description to File Name</source>
        <translation>将描述设为文件名</translation>
    </message>
    <message>
        <source>Profile Description:</source>
        <translation>配置文件描述：</translation>
    </message>
</context>
<context>
    <name>LW_colorimeter_dialog</name>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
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
        <translation>Lumenvale 色度计</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>单次</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>连续</translation>
    </message>
    <message>
        <source>CIE XYZ</source>
        <translation>CIE XYZ</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>Z:</source>
        <translation>Z：</translation>
    </message>
    <message>
        <source>CIE xyY</source>
        <translation>CIE xyY</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x：</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y：</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>色温</translation>
    </message>
    <message>
        <source>- K</source>
        <translation>- K</translation>
    </message>
    <message>
        <source>Sample Color</source>
        <translation>样本颜色</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>红：</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>绿：</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>蓝：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>取色器</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Measurement Area</source>
        <translation>测量区域</translation>
    </message>
</context>
<context>
    <name>LW_dicom_graph</name>
    <message>
        <source>Digital Driving Level</source>
        <translation>数字驱动电平</translation>
    </message>
    <message>
        <source>JND per DDL</source>
        <translation>每 DDL 的 JND</translation>
    </message>
    <message>
        <source>JND Index</source>
        <translation>JND 索引</translation>
    </message>
    <message>
        <source>dL/L for a JND</source>
        <translation>每个 JND 的 dL/L</translation>
    </message>
</context>
<context>
    <name>LW_edit_target_dialog</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>%1:1</source>
        <translation>%1:1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Black Level: </source>
        <translation>黑场亮度：</translation>
    </message>
</context>
<context>
    <name>LW_edit_target_dialogClass</name>
    <message>
        <source>Edit Calibration Target</source>
        <translation>编辑校准目标</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>白点</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>编辑...</translation>
    </message>
    <message>
        <source>Color Temp:</source>
        <translation>色温：</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>CIE xy:</source>
        <translation>CIE xy：</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>白场亮度</translation>
    </message>
    <message>
        <source>&lt;html&gt;Calibrates the display Intensity to the maximum possible value.&lt;/html&gt;</source>
        <translation>&lt;html&gt;将显示器白场亮度校准到最大可能值。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum Possible</source>
        <translation>最大可能</translation>
    </message>
    <message>
        <source>&lt;html&gt;Calibrates the display Intensity to a specific value.&lt;br&gt;&lt;br&gt;If this Intensity can not be achieved then the display will be calibrated to the closest possible Intensity.&lt;/html&gt;</source>
        <translation>&lt;html&gt;将显示器白场亮度校准到指定值。&lt;br&gt;&lt;br&gt;如果无法达到此白场亮度，则将显示器校准到最接近的可能值。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Specific Level</source>
        <translation>指定级别</translation>
    </message>
    <message>
        <source>cd/m²</source>
        <translation>cd/m²</translation>
    </message>
    <message>
        <source>Contrast Ratio (Black Level)</source>
        <translation>对比度（黑场亮度）</translation>
    </message>
    <message>
        <source>&lt;html&gt;Sets the display&apos;s target Contrast Ratio (ratio of white to black luminance).&lt;br&gt;&lt;br&gt;&quot;Monitor Default&quot; will achieve the highest possible contrast ratio.&lt;br&gt;&lt;br&gt;The maximum contrast ratio is limited by the monitor characteristics.&lt;/html&gt;</source>
        <translation>&lt;html&gt;设置显示器的目标对比度（白色亮度与黑色亮度之比）。&lt;br&gt;&lt;br&gt;“显示器默认”将达到最高可能的对比度。&lt;br&gt;&lt;br&gt;最大对比度受显示器特性限制。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <source>&lt;html&gt;Doesn&apos;t apply any corrections to the monitor&apos;s Native response curves.&lt;/html&gt;</source>
        <translation>&lt;html&gt;不对显示器的原生响应曲线进行任何校正。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Monitor Native Gamma</source>
        <translation>显示器原生伽马</translation>
    </message>
    <message>
        <source>Gamma Curve Value</source>
        <translation>伽马曲线值</translation>
    </message>
    <message>
        <source>&lt;html&gt;Digital Imaging and Communications in Medicine response curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;医学数字成像和通信 (DICOM) 响应曲线。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>DICOM Curve</source>
        <translation>DICOM 曲线</translation>
    </message>
    <message>
        <source>&lt;html&gt;Applies a Scale Factor to the Black Level and Intensity measurements used to calculate the DICOM response curve.&lt;br&gt;&lt;br&gt;This option can be used if the display is not going to be re-calibrated for several months.&lt;br&gt;&lt;br&gt;See the User&apos;s Guide for more information.&lt;/html&gt;</source>
        <translation>&lt;html&gt;对用于计算 DICOM 响应曲线的黑场亮度和白场亮度测量值应用比例因子。&lt;br&gt;&lt;br&gt;如果显示器在几个月内不会重新校准，可以使用此选项。&lt;br&gt;&lt;br&gt;有关详细信息，请参阅用户指南。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use Scale Factor</source>
        <translation>使用比例因子</translation>
    </message>
    <message>
        <source>&lt;html&gt;Rec. ITU-R BT.1886 response curve for flat panel displays used in HDTV studio production.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Rec. ITU-R BT.1886 响应曲线，适用于高清电视演播室制作中使用的平板显示器。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>BT.1886</source>
        <translation>BT.1886</translation>
    </message>
    <message>
        <source>Custom Curve</source>
        <translation>自定义曲线</translation>
    </message>
    <message>
        <source>&lt;html&gt;Opens the Edit dialog for configuring a custom shaped Target Curve.&lt;/html&gt;</source>
        <translation>&lt;html&gt;打开编辑对话框，配置自定义形状的目标曲线。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>色域</translation>
    </message>
    <message>
        <source>6 Axis Color Trim</source>
        <translation>六轴色彩微调</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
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
        <translation>显示器设置</translation>
    </message>
    <message>
        <source>Power LED Indicator</source>
        <translation>电源指示灯</translation>
    </message>
    <message>
        <source>&lt;html&gt;Sets the color of the Power LED indicator.&lt;/html&gt;</source>
        <translation>&lt;html&gt;设置电源指示灯的颜色。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>LED Color:</source>
        <translation>指示灯颜色：</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>LED Brightness:</source>
        <translation>指示灯亮度：</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>&lt;html&gt;Adjusts the brightness of the Power LED Indicator.&lt;br&gt;&lt;br&gt;Reduce the brightness as necessary in dim lighting environments if the LED is distracting.&lt;/html&gt;</source>
        <translation>&lt;html&gt;调整电源指示灯的亮度。&lt;br&gt;&lt;br&gt;在昏暗环境中，如果指示灯分散注意力，请根据需要降低亮度。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>&lt;html&gt;Adjusts the level of screen uniformity correction applied.&lt;br&gt;&lt;br&gt;Higher settings will improve the screen uniformity at the expense of screen brightness.&lt;/html&gt;</source>
        <translation>&lt;html&gt;调整屏幕均匀性校正的级别。&lt;br&gt;&lt;br&gt;级别越高，屏幕均匀性越好，但屏幕亮度会降低。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Veltrona (Screen Uniformity Correction)</source>
        <translation>Veltrona（屏幕均匀性校正）</translation>
    </message>
    <message>
        <source>&lt;html&gt;Turns the Veltrona screen uniformity correction on or off.&lt;br&gt;&lt;br&gt;Turning it on will improve the screen uniformity at the expense of some screen brightness.&lt;/html&gt;</source>
        <translation>&lt;html&gt;打开或关闭 Veltrona 屏幕均匀性校正。&lt;br&gt;&lt;br&gt;打开后可改善屏幕均匀性，但会损失部分屏幕亮度。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use Veltrona</source>
        <translation>使用 Veltrona</translation>
    </message>
    <message>
        <source>Correction Level:</source>
        <translation>校正级别：</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>White Screen Background</source>
        <translation>白色屏幕背景</translation>
    </message>
</context>
<context>
    <name>LW_test_pattern_dialogClass</name>
    <message>
        <source>Test Pattern</source>
        <translation>测试图案</translation>
    </message>
    <message>
        <source>Previous Test Pattern</source>
        <translation>上一个测试图案</translation>
    </message>
    <message>
        <source>[</source>
        <translation>[</translation>
    </message>
    <message>
        <source>Next Test Pattern</source>
        <translation>下一个测试图案</translation>
    </message>
    <message>
        <source>]</source>
        <translation>]</translation>
    </message>
    <message>
        <source>Close Test Pattern</source>
        <translation>关闭测试图案</translation>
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
        <translation>TG18-QC 图案</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>25% Gray</source>
        <translation>25% 灰色</translation>
    </message>
    <message>
        <source>50% Gray</source>
        <translation>50% 灰色</translation>
    </message>
    <message>
        <source>75% Gray</source>
        <translation>75% 灰色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>品红色</translation>
    </message>
    <message>
        <source>Color and Grayscale wedges</source>
        <translation>彩色和灰阶渐变</translation>
    </message>
    <message>
        <source>Greyscale wedge</source>
        <translation>灰阶渐变</translation>
    </message>
    <message>
        <source>Double 100% Grayscale wedges</source>
        <translation>双 100% 灰阶渐变</translation>
    </message>
    <message>
        <source>Double 25% Grayscale wedges</source>
        <translation>双 25% 灰阶渐变</translation>
    </message>
    <message>
        <source>Black Quality Control</source>
        <translation>黑色质量控制</translation>
    </message>
    <message>
        <source>White Quality Control</source>
        <translation>白色质量控制</translation>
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
        <translation>图案 #%1：%2</translation>
    </message>
</context>
<context>
    <name>MasterControl</name>
    <message>
        <source>&lt;br&gt;Detected </source>
        <comment>splashscreen message when monitor detected</comment>
        <translation>&lt;br&gt;已检测到 </translation>
    </message>
    <message>
        <source>&lt;br&gt;Detecting displays...</source>
        <comment>splashscreen message when looking for display</comment>
        <translation>&lt;br&gt;正在检测显示器...</translation>
    </message>
    <message>
        <source>&lt;br&gt;Detecting calibration sensor...</source>
        <comment>splashscreen message when looking for sensor</comment>
        <translation>&lt;br&gt;正在检测校准传感器...</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;No calibration sensor detected</source>
        <comment>splashscreen message when no sensor detected</comment>
        <translation>&lt;br&gt;&lt;img src=&quot;:/images/Resources/alerts_yellow_icon_12.png&quot;&gt;&amp;nbsp;未检测到校准传感器</translation>
    </message>
    <message>
        <source>&lt;br&gt;Detected </source>
        <comment>splashscreen message when sensor detected</comment>
        <translation>&lt;br&gt;已检测到 </translation>
    </message>
</context>
<context>
    <name>MyCustomMessageBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>不再显示</translation>
    </message>
    <message numerus="yes">
        <source>Closes in %n second(s)</source>
        <comment>time in second(s)</comment>
        <translation>
            <numerusform>%n 秒后关闭</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Plotter</name>
    <message>
        <source>&lt;html&gt;Zooms in.&lt;br&gt;Click and drag in the graph to select the region to zoom in on.&lt;br&gt;Use the keyboard arrow keys to pan around.&lt;/html&gt;</source>
        <translation>&lt;html&gt;放大。&lt;br&gt;在图表中单击并拖动以选择要放大的区域。&lt;br&gt;使用键盘方向键平移。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Zooms out.&lt;/html&gt;</source>
        <translation>&lt;html&gt;缩小。&lt;/html&gt;</translation>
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
        <translation>目标文件 (*.tgt)</translation>
    </message>
    <message>
        <source>.tgt</source>
        <comment>STR_RES_ID_TARGET_FILE_EXTENSION</comment>
        <translation>.tgt</translation>
    </message>
    <message>
        <source>Open Target File</source>
        <comment>STR_RES_ID_OPEN_TARGET_FILE_DIALOG_TITLE</comment>
        <translation>打开目标文件</translation>
    </message>
    <message>
        <source>Save Target File</source>
        <comment>STR_RES_ID_SAVE_TARGET_FILE_DIALOG_TITLE</comment>
        <translation>保存目标文件</translation>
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
        <translation>无</translation>
    </message>
    <message>
        <source>.icc</source>
        <comment>STR_RES_ID_ICC_FILE_EXTENSION</comment>
        <translation>.icc</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>STR_RES_ID_UNKNOWN_DISPLAY_NAME</comment>
        <translation>未知</translation>
    </message>
    <message>
        <source>Unknown Display</source>
        <comment>STR_RES_ID_UNKNOWN_DISPLAY_NAME_AND_DISPLAY</comment>
        <translation>未知显示器</translation>
    </message>
    <message>
        <source>Unknown Error #%1</source>
        <comment>STR_RES_ID_ERROR_UNKNOWN_ERROR</comment>
        <translation>未知错误 #%1</translation>
    </message>
    <message>
        <source>Error: Unable to open file.</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_OPEN_FILE</comment>
        <translation>错误：无法打开文件。</translation>
    </message>
    <message>
        <source>Error: The file appears to be an invalid format.</source>
        <comment>STR_RES_ID_ERROR_INVALID_FILE_DATA</comment>
        <translation>错误：文件格式似乎无效。</translation>
    </message>
    <message>
        <source>Error: The file appears to be an invalid version.</source>
        <comment>STR_RES_ID_ERROR_INVALID_FILE_VERSION</comment>
        <translation>错误：文件版本似乎无效。</translation>
    </message>
    <message>
        <source>Error: Unable to save file.</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_SAVE_FILE</comment>
        <translation>错误：无法保存文件。</translation>
    </message>
    <message>
        <source>No calibration sensor was detected. Please check that the device is properly connected and close any other application that may be currently using the device.&lt;br&gt;&lt;br&gt;Click the Auto-Detect button in the Preferences dialog to try and detect the device again.&lt;br&gt;&lt;br&gt;If the device is still not detected, try closing and restarting this application.</source>
        <comment>STR_RES_ID_ERROR_NO_SENSOR</comment>
        <translation>未检测到校准传感器。请检查设备是否已正确连接，并关闭当前可能正在使用该设备的其他应用程序。&lt;br&gt;&lt;br&gt;单击“首选项”对话框中的“自动检测”按钮，尝试重新检测设备。&lt;br&gt;&lt;br&gt;如果仍未检测到设备，请尝试关闭并重新启动本应用程序。</translation>
    </message>
    <message>
        <source>No calibration sensor was detected. Please check that the device is properly connected and close any other application that may be currently using the device.&lt;br&gt;&lt;br&gt;Also try reconnecting the USB cable. If the sensor is still not detected try closing and restarting this application.&lt;br&gt;&lt;br&gt;Do you want to try and re-detect the calibration sensor?</source>
        <comment>STR_RES_ID_ERROR_NO_SENSOR_RETRY_DETECT</comment>
        <translation>未检测到校准传感器。请检查设备是否已正确连接，并关闭当前可能正在使用该设备的其他应用程序。&lt;br&gt;&lt;br&gt;也可以尝试重新连接 USB 电缆。如果仍未检测到传感器，请尝试关闭并重新启动本应用程序。&lt;br&gt;&lt;br&gt;是否尝试重新检测校准传感器？</translation>
    </message>
    <message>
        <source>Error: No supported monitor</source>
        <comment>STR_RES_ID_ERROR_NO_MONITOR</comment>
        <translation>错误：没有受支持的显示器</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the calibration sensor.  Please make sure the device is properly connected and try again. It may be necessary to restart this application if the sensor was disconnected.</source>
        <comment>STR_RES_ID_ERROR_CANT_COMMUNICATE_WITH_SENSOR</comment>
        <translation>与校准传感器通信时出错。请确保设备已正确连接，然后重试。如果传感器曾被断开，可能需要重新启动本应用程序。</translation>
    </message>
    <message>
        <source>Error: The color measured appears to be invalid. Please make sure the calibration sensor is properly located on the screen and try again.</source>
        <comment>STR_RES_ID_ERROR_INVALID_COLOR_MEASUREMENT</comment>
        <translation>错误：测得的颜色似乎无效。请确保校准传感器在屏幕上的位置正确，然后重试。</translation>
    </message>
    <message>
        <source>The operation has been canceled.</source>
        <comment>STR_RES_ID_ERROR_OPERATION_CANCELED_BY_USER</comment>
        <translation>操作已取消。</translation>
    </message>
    <message>
        <source>Error: An error occurred while zero calibrating the calibration sensor. Make sure no light is reaching the sensor and try again.</source>
        <comment>STR_RES_ID_ERROR_ERROR_ZERO_CALIBRATING_SENSOR</comment>
        <translation>错误：校准传感器零点校准时出错。请确保没有光线照射到传感器，然后重试。</translation>
    </message>
    <message>
        <source>Error: An error occurred while adjusting the white point.</source>
        <comment>STR_RES_ID_ERROR_WHITE_POINT_ADJUSTMENT_FAILED</comment>
        <translation>错误：调整白点时出错。</translation>
    </message>
    <message>
        <source>Error: An error occurred while adjusting the display intensity.</source>
        <comment>STR_RES_ID_ERROR_LUMINANCE_ADJUSTMENT_FAILED</comment>
        <translation>错误：调整显示器白场亮度时出错。</translation>
    </message>
    <message>
        <source>Error: Unable to save the ICC profile.</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_CREATE_ICC_PROFILE</comment>
        <translation>错误：无法保存 ICC 配置文件。</translation>
    </message>
    <message>
        <source>Error: Unable to calculate the display correction LUT.</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_CREATE_CORRECTION_CURVES (should never see)</comment>
        <translation>错误：无法计算显示器校正 LUT。</translation>
    </message>
    <message>
        <source>Error: An error occurred while creating the display profile.
</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_SAVE_ICC_PROFILE</comment>
        <translation>错误：创建显示器配置文件时出错。
</translation>
    </message>
    <message>
        <source>Error: Unable to associate ICC profile with display.
</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_SET_SYSTEM_PROFILE</comment>
        <translation>错误：无法将 ICC 配置文件与显示器关联。
</translation>
    </message>
    <message>
        <source>Error %1: An error occurred while communicating with the display monitor.&lt;br&gt;&lt;br&gt;Please retry the last operation.&lt;br&gt;&lt;br&gt;If this problem continues, please check the README file included with the software and Kyv website for any specific compatibility issues with your hardware configuration.</source>
        <comment>STR_RES_ID_ERROR_COMMUNICATING_WITH_MONITOR</comment>
        <translation>错误 %1：与显示器通信时出错。&lt;br&gt;&lt;br&gt;请重试上一个操作。&lt;br&gt;&lt;br&gt;如果问题仍然存在，请查看软件附带的 README 文件和 Kyv 网站，了解与您的硬件配置相关的兼容性问题。</translation>
    </message>
    <message>
        <source>An error occurred while restoring the monitor settings.</source>
        <comment>STR_RES_ID_ERROR_RESTORING_SETTINGS</comment>
        <translation>恢复显示器设置时出错。</translation>
    </message>
    <message>
        <source>One or more displays are currently not calibrated. Click OK to Exit or Cancel to return.</source>
        <comment>STR_RES_ID_ERROR_NOT_ALL_DISPLAYS_CALIBRATED</comment>
        <translation>一个或多个显示器当前未校准。单击“确定”退出，或单击“取消”返回。</translation>
    </message>
    <message>
        <source>Error: File contains more than 256 data points.</source>
        <comment>STR_RES_ID_ERROR_FILE_CONTAINS_TOO_MANY_POINTS</comment>
        <translation>错误：文件包含的数据点超过 256 个。</translation>
    </message>
    <message>
        <source>Error: File contains invalid data.</source>
        <comment>STR_RES_ID_ERROR_FILE_CONTAINS_INVALID_DATA</comment>
        <translation>错误：文件包含无效数据。</translation>
    </message>
    <message>
        <source>Error: File does not contain enough data points.</source>
        <comment>STR_RES_ID_ERROR_FILE_DOESNT_CONTAIN_ENOUGH_POINTS</comment>
        <translation>错误：文件包含的数据点不足。</translation>
    </message>
    <message>
        <source>Error: Data points are not monotonic.</source>
        <comment>STR_RES_ID_ERROR_FILE_DATA_IS_NOT_MONOTONIC</comment>
        <translation>错误：数据点不是单调的。</translation>
    </message>
    <message>
        <source>Warning! The display is not currently in a calibrated state.</source>
        <comment>STR_RES_ID_ERROR_DISPLAY_NOT_CALIBRATED</comment>
        <translation>警告！显示器当前未处于校准状态。</translation>
    </message>
    <message>
        <source>The instrument dial is not set to the correct position. Please check the dial position.
</source>
        <comment>STR_RES_ID_ERROR_SENSOR_SET_TO_WRONG_SETTING</comment>
        <translation>仪器拨盘未设置在正确位置。请检查拨盘位置。
</translation>
    </message>
    <message>
        <source>The current user does not have file write permissions to the default ICC Color Profile storage location:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;The ICC Color Profile will not be generated. &lt;br&gt;&lt;br&gt;The default ICC Color Profile storage location can be changed in the Preferences dialog.&lt;br&gt;&lt;br&gt;Do you want to proceed anyway?</source>
        <comment>STR_RES_ICC_PROFILE_PERMISSIONS_WARNING</comment>
        <translation>当前用户对默认 ICC 颜色配置文件存储位置没有文件写入权限：&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;将不会生成 ICC 颜色配置文件。&lt;br&gt;&lt;br&gt;可以在“首选项”对话框中更改默认 ICC 颜色配置文件存储位置。&lt;br&gt;&lt;br&gt;是否仍要继续？</translation>
    </message>
    <message>
        <source>The Visual Match patch color has been adjusted but has not yet been measured. Do you want to measure it now so the custom White Point will be updated?</source>
        <comment>STR_RES_ID_CUSTOM_WHITE_POINT_NOT_MEASURED_QUESTION</comment>
        <translation>目视匹配色块的颜色已调整，但尚未测量。是否立即测量以更新自定义白点？</translation>
    </message>
    <message>
        <source>The white point coordinates entered are outside the normal range of values and may &lt;u&gt;cause the calibration to fail&lt;/u&gt;. Are you sure you want to use these values?</source>
        <comment>STR_RES_ID_CUSTOM_WHITE_POINT_OUT_OF_RANGE</comment>
        <translation>输入的白点坐标超出正常取值范围，可能&lt;u&gt;导致校准失败&lt;/u&gt;。确定要使用这些值吗？</translation>
    </message>
    <message>
        <source>Would you like use the measured intensity of %L1 as the Intensity value for this Target?</source>
        <comment>STR_RES_ID_CUSTOM_WHITE_POINT_USE_MEASURED_LUMINANCE_VALUE</comment>
        <translation>是否将测得的白场亮度 %L1 用作此目标的白场亮度值？</translation>
    </message>
    <message>
        <source>Error: Unable to retrieve latest version information. %1.</source>
        <comment>STR_RES_ID_ERROR_CANT_GET_UPDATE_INFORMATION</comment>
        <translation>错误：无法获取最新版本信息。%1。</translation>
    </message>
    <message>
        <source>No newer updates are available. You are using the latest version.</source>
        <comment>STR_RES_ID_UPDATE_INFORMATION_NO_NEWER_VERSION_AVAILABLE</comment>
        <translation>没有更新的版本。您使用的是最新版本。</translation>
    </message>
    <message>
        <source>https://updates.lumenvale.example/lumenvale/updates.txt</source>
        <comment>STR_RES_ID_UPDATES_WEB_SERVER_URL</comment>
        <translation>https://updates.lumenvale.example/lumenvale/updates.txt</translation>
    </message>
    <message>
        <source>&lt;html&gt;A newer version %1 is &lt;a href=&quot;%2&quot;&gt;available for download&lt;/a&gt;. %4See the &lt;a href=&quot;%3&quot;&gt;README file&lt;/a&gt; for more information.&lt;/html&gt;</source>
        <comment>STR_RES_ID_UPDATE_INFORMATION_AVAILABLE</comment>
        <translation>&lt;html&gt;新版本 %1 已&lt;a href=&quot;%2&quot;&gt;可供下载&lt;/a&gt;。%4有关详细信息，请参阅 &lt;a href=&quot;%3&quot;&gt;README 文件&lt;/a&gt;。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>This will reset all Preferences to default values. Continue?</source>
        <comment>STR_RES_ID_WILL_RESET_ALL_PREFERENCES_WARNING</comment>
        <translation>这将把所有首选项重置为默认值。是否继续？</translation>
    </message>
    <message>
        <source>White Point Delta E: %L1&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_WHITEPOINT_DELTA_E</comment>
        <translation>白点 Delta E：%L1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Average Grayscale Delta E: %L1&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_AVERAGE_DELTA_E</comment>
        <translation>灰阶平均 Delta E：%L1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Maximum Grayscale Delta E: %L1&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_MAXIMUM_DELTA_E</comment>
        <translation>灰阶最大 Delta E：%L1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Recalibration is not necessary</source>
        <comment>STR_RES_ID_VERIFICATION_RECALIBRATION_NOT_NECESSARY</comment>
        <translation>&lt;br&gt;无需重新校准</translation>
    </message>
    <message>
        <source>&lt;br&gt;Recalibration may be necessary&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_RECALIBRATION_RECOMMENDED</comment>
        <translation>&lt;br&gt;可能需要重新校准&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Recalibration is highly recommended&lt;/b&gt;&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_RECALIBRATION_IS_NECESSARY</comment>
        <translation>&lt;br&gt;&lt;b&gt;强烈建议重新校准&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Error: Verification failed.&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_FAILED_ERROR</comment>
        <translation>错误：验证失败。&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Note: Many factors such as sensor positioning, measurement tolerances and repeatability can contribute to the validation result being out of tolerance compared to the current Target.&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_CAUTION_MESSAGE</comment>
        <translation>&lt;br&gt;&lt;br&gt;注意：传感器位置、测量公差和可重复性等诸多因素都可能导致验证结果相对于当前目标超出公差。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Maximum DICOM Contrast Response error: %L1% at JND index %2&lt;br&gt;</source>
        <comment>STR_RES_ID_VERIFICATION_DICOM_MAXIMUM_ERROR</comment>
        <translation>DICOM 对比度响应最大误差：%L1%，位于 JND 索引 %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>Monitor is about to be reset. The screen will go blank for a few seconds.</source>
        <comment>STR_RES_ID_MONITOR_ABOUT_TO_BE_RESET_WARNING</comment>
        <translation>显示器即将重置。屏幕将黑屏几秒钟。</translation>
    </message>
    <message>
        <source>Unable to communicate with any supported display monitors. Please verify that your system is supported and confirm that Display Configuration is correct by selecting &lt;i&gt;&lt;b&gt;Display Configuration&lt;/b&gt;&lt;/i&gt; from the &lt;i&gt;&lt;b&gt;Edit&lt;/b&gt;&lt;/i&gt; menu. See the README file and Users Guide for more information.&lt;br&gt;</source>
        <comment>STR_RES_ID_ERROR_CANT_COMMUNICATE_WITH_SUPPORTED_MONITOR_WINDOWS</comment>
        <translation>无法与任何受支持的显示器通信。请确认您的系统受支持，并从&lt;i&gt;&lt;b&gt;编辑&lt;/b&gt;&lt;/i&gt;菜单中选择&lt;i&gt;&lt;b&gt;显示器配置&lt;/b&gt;&lt;/i&gt;，确认显示器配置正确。有关详细信息，请参阅 README 文件和用户指南。&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The following changes have been made in this version:&lt;br&gt;&lt;br&gt;%1&lt;br&gt;</source>
        <comment>STR_RES_ID_UPDATE_CHANGES_LIST</comment>
        <translation>&lt;br&gt;此版本包含以下更改：&lt;br&gt;&lt;br&gt;%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>https://updates-backup.lumenvale.example/lumenvale/updates.txt</source>
        <comment>STR_RES_ID_UPDATES_WEB_SERVER_BACKUP_URL</comment>
        <translation>https://updates-backup.lumenvale.example/lumenvale/updates.txt</translation>
    </message>
    <message>
        <source>Error: The file name &lt;b&gt;%1&lt;/b&gt; is reserved. Please enter a different file name.</source>
        <comment>STR_RES_ID_ERROR_RESERVED_FILE_NAME</comment>
        <translation>错误：文件名 &lt;b&gt;%1&lt;/b&gt; 为保留名称。请输入其他文件名。</translation>
    </message>
    <message>
        <source>Error: Unable to locate the Calibration Sensor definition files</source>
        <comment>STR_RES_ID_ERROR_UNABLE_TO_LOCATE_SENSOR_DEFINITION_FILES</comment>
        <translation>错误：找不到校准传感器定义文件</translation>
    </message>
    <message>
        <source>Error: The level of the video being input to the display is not correct and the calibration is unable to continue. The video signal appears to be configured for an HDTV and not for a display monitor. Please check the video adapter settings and make sure that they are not configured for an HDTV.</source>
        <comment>STR_RES_ID_ERROR_RGB_GAIN_LUT_RANGE_NOT_WITHIN_VIDEO</comment>
        <translation>错误：输入到显示器的视频电平不正确，校准无法继续。视频信号似乎是为高清电视而不是为显示器配置的。请检查显卡设置，确保未配置为高清电视。</translation>
    </message>
    <message>
        <source>Open in Explorer</source>
        <comment>STR_RES_ICC_PROFILE_PERMISSIONS_WARNING</comment>
        <translation>在资源管理器中打开</translation>
    </message>
    <message>
        <source>An error occurred while communicating with the display monitor.&lt;br&gt;&lt;br&gt;This display supports USB as an alternate method of communications. Please connect a USB cable between the display and this computer, then retry the last operation.&lt;br&gt;&lt;br&gt;If this problem continues, please check the README file included with the software and Kyv website for any specific compatibility issues with your hardware configuration.</source>
        <comment>STR_RES_ID_ERROR_COMMUNICATING_WITH_MONITOR_PLEASE_CONNECT_USB</comment>
        <translation>与显示器通信时出错。&lt;br&gt;&lt;br&gt;此显示器支持将 USB 作为备用通信方式。请用 USB 电缆连接显示器和本计算机，然后重试上一个操作。&lt;br&gt;&lt;br&gt;如果问题仍然存在，请查看软件附带的 README 文件和 Kyv 网站，了解与您的硬件配置相关的兼容性问题。</translation>
    </message>
    <message>
        <source>Digital Cinema</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_DIGITAL_CINEMA</comment>
        <translation>数字影院</translation>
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
        <translation>广播视频</translation>
    </message>
    <message>
        <source>Print Standard</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_PRINT_STANDARD</comment>
        <translation>印刷标准</translation>
    </message>
    <message>
        <source>Photo Editing</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_PHOTO_EDITING</comment>
        <translation>照片编辑</translation>
    </message>
    <message>
        <source>sRGB Emulation</source>
        <comment>STR_RES_ID_PRESET_TARGET_NAME_sRGB_EMULATION</comment>
        <translation>sRGB 仿真</translation>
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
        <translation>&lt;font COLOR=red&gt;未校准&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=green&gt;Calibrated&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_STATUS_CALIBRATION_ON</comment>
        <translation>&lt;font COLOR=green&gt;已校准&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Calibration Off&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_STATUS_CALIBRATION_OFF</comment>
        <translation>&lt;font COLOR=red&gt;校准已关闭&lt;/font&gt;</translation>
    </message>
    <message>
        <source> (Unsupported)</source>
        <comment>added to monitor name if not supported model</comment>
        <translation> (不受支持)</translation>
    </message>
    <message>
        <source> (No Communications)</source>
        <comment>added to monitor name if no DDC/CI (no capability string read)</comment>
        <translation> (无通信)</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Calibrated (with prior Internal Calibration)&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_STATUS_CALIBRATION_ON_BUT_INTERNAL_CALIBRATION_CHANGED</comment>
        <translation>&lt;font COLOR=red&gt;已校准（使用之前的内部校准）&lt;/font&gt;</translation>
    </message>
    <message>
        <source> (Connect a USB cable)</source>
        <comment>added to monitor name if no communications and model supports USB but isn&apos;t connected</comment>
        <translation> (请连接 USB 电缆)</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Unknown&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_LAST_CALIBRATED_UNKNOWN</comment>
        <translation>&lt;font COLOR=red&gt;未知&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=green&gt;Tomorrow&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_NEXT_CALIBRATION_DUE_TOMORROW</comment>
        <translation>&lt;font COLOR=green&gt;明天&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Today&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_NEXT_CALIBRATION_DUE_TODAY</comment>
        <translation>&lt;font COLOR=red&gt;今天&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font COLOR=red&gt;Now&lt;/font&gt;</source>
        <comment>STR_RES_ID_CALIBRATION_NEXT_CALIBRATION_DUE_NOW</comment>
        <translation>&lt;font COLOR=red&gt;现在&lt;/font&gt;</translation>
    </message>
    <message>
        <source>N/A</source>
        <comment>STR_RES_ID_NA</comment>
        <translation>不适用</translation>
    </message>
    <message>
        <source>Information: </source>
        <comment>title of information window</comment>
        <translation>信息：</translation>
    </message>
    <message>
        <source>Display %1 - %2</source>
        <comment>display list string. %1 is display number, %2 is model name</comment>
        <translation>显示器 %1 - %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>STR_RES_ID_YES</comment>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <comment>STR_RES_ID_NO</comment>
        <translation>否</translation>
    </message>
    <message>
        <source>%1 hours usage</source>
        <comment>STR_RES_ID_CURRENT_MONITOR_HOURS</comment>
        <translation>已使用 %1 小时</translation>
    </message>
    <message>
        <source>%1 hours usage ago</source>
        <comment>STR_RES_ID_CURRENT_MONITOR_HOURS_SINCE_CALIBRATION</comment>
        <translation>自校准以来已使用 %1 小时</translation>
    </message>
    <message>
        <source>%1 is %2 past calibration. Recalibration is recommended.&lt;br&gt;</source>
        <comment>%1=display name %2=&apos;x days(s)&apos; STR_RES_ID_WARNING_DISPLAY_IS_PAST_CALIBRATION_DATE</comment>
        <translation>%1 已超过校准期限 %2。建议重新校准。&lt;br&gt;</translation>
    </message>
    <message>
        <source>The new language selection will be applied the next time Lumenvale II is restarted.</source>
        <comment>STR_RES_ID_LANGUAGE_SETTINGS_APPLIED_ON_NEXT_RESTART</comment>
        <translation>新的语言选择将在下次重新启动 Lumenvale II 时生效。</translation>
    </message>
    <message>
        <source>The last calibration for this Target was performed %1 days ago.
The recommended re-calibration date was %2 days ago.
The monitor calibration may have changed since this file was created.
Do you want to continue to load it?</source>
        <comment>STR_RES_ID_ASK_LOAD_OLD_MCS_FILE</comment>
        <translation>此目标的上次校准是在 %1 天前进行的。
建议的重新校准日期是在 %2 天前。
自创建此文件以来，显示器校准可能已发生变化。
是否继续加载？</translation>
    </message>
    <message>
        <source>Restoring settings for %1...</source>
        <comment>STR_PROGRESS_RESTORING_SETTINGS</comment>
        <translation>正在恢复 %1 的设置...</translation>
    </message>
    <message>
        <source>Verifying settings for %1...</source>
        <comment>STR_RES_ID_PROGRESS_VERIFYING_SETTINGS</comment>
        <translation>正在验证 %1 的设置...</translation>
    </message>
    <message>
        <source>&lt;font COLOR=&quot;#ff0000&quot;&gt;Taking Measurement...&lt;/font&gt;</source>
        <comment>STR_RES_ID_MESSAGE_SENSOR_TAKING_MEASUREMENT</comment>
        <translation>&lt;font COLOR=&quot;#ff0000&quot;&gt;正在测量...&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Re-detecting displays...</source>
        <comment>STR_RES_ID_PROGRESS_REDETECTING_DISPLAYS</comment>
        <translation>正在重新检测显示器...</translation>
    </message>
    <message>
        <source>Reading settings for %1...</source>
        <comment>STR_RES_ID_PROGRESS_READING_SETTINGS</comment>
        <translation>正在读取 %1 的设置...</translation>
    </message>
    <message>
        <source>Calibration complete</source>
        <comment>STR_RES_ID_MESSAGE_CALIBRATION_COMPLETE</comment>
        <translation>校准完成</translation>
    </message>
    <message>
        <source>ICC profile created</source>
        <comment>STR_RES_ID_MESSAGE_ICC_PROFILE_CREATED</comment>
        <translation>已创建 ICC 配置文件</translation>
    </message>
    <message>
        <source>ICC profile selected in Color Management System</source>
        <comment>STR_RES_ID_MESSAGE_ICC_PROFILE_ASSIGNED</comment>
        <translation>已在颜色管理系统中选择 ICC 配置文件</translation>
    </message>
    <message>
        <source>The calibration sensor needs to be zero calibrated.&lt;br&gt;&lt;br&gt;</source>
        <comment>STR_RES_ID_MESSAGE_SENSOR_NEEDS_ZERO_CALIBRATION</comment>
        <translation>需要对校准传感器进行零点校准。&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;Next&lt;/b&gt; when complete.</source>
        <comment>STR_RES_ID_MESSAGE_CLICK_NEXT_WHEN_COMPLETE</comment>
        <translation>&lt;br&gt;&lt;br&gt;完成后单击&lt;b&gt;下一步&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Click &lt;b&gt;OK&lt;/b&gt; when complete.</source>
        <comment>STR_RES_ID_MESSAGE_CLICK_OK_WHEN_COMPLETE</comment>
        <translation>&lt;br&gt;&lt;br&gt;完成后单击&lt;b&gt;确定&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Target Intensity of %L1 could not be achieved with the current settings. Choose an Intensity value below %2.</source>
        <comment>STR_RES_ID_MESSAGE_TARGET_INTENSITY_NOT_ACHIEVED</comment>
        <translation>使用当前设置无法达到目标白场亮度 %L1。请选择低于 %2 的白场亮度值。</translation>
    </message>
    <message>
        <source>The display monitor has not yet been powered on continuously for at least 30 minutes and may not yet be fully warmed up and stabilized. The accuracy of the calibration may be reduced.</source>
        <comment>STR_RES_ID_MESSAGE_MONITOR_NOT_WARMED_UP</comment>
        <translation>显示器尚未连续开机至少 30 分钟，可能尚未完全预热和稳定。校准的准确性可能会降低。</translation>
    </message>
    <message>
        <source>The display monitor may not yet be fully warmed up and stabilized. It is recommended to leave the display powered on continuously and wait another %1 minutes, otherwise the accuracy of the calibration may be reduced.</source>
        <comment>STR_RES_ID_MESSAGE_MONITOR_NOT_WARMED_UP_WITH_REMAINING_MINUTES</comment>
        <translation>显示器可能尚未完全预热和稳定。建议保持显示器连续开机，再等待 %1 分钟，否则校准的准确性可能会降低。</translation>
    </message>
    <message>
        <source>The display has not fully warmed up and the Update Internal Calibration can not be started yet. Please wait at least %1 minutes and try again. &lt;br&gt;&lt;br&gt;Do not turn off the display or change Picture Modes while waiting.</source>
        <comment>STR_RES_ID_MESSAGE_MONITOR_NOT_WARMED_UP_INTERNAL_CALIBRATION</comment>
        <translation>显示器尚未完全预热，还不能开始更新内部校准。请至少等待 %1 分钟后重试。&lt;br&gt;&lt;br&gt;等待期间请勿关闭显示器或更改图像模式。</translation>
    </message>
    <message>
        <source>The original internal reference calibration settings have been restored.&lt;br&gt;It is recommended that any calibrated Targets being used should be recalibrated.</source>
        <comment>STR_RES_ID_MESSAGE_FACTORY_INTERNAL_REFERENCE_CALIBRATION_RESET</comment>
        <translation>已恢复原始内部基准校准设置。&lt;br&gt;建议对正在使用的所有已校准目标重新校准。</translation>
    </message>
    <message>
        <source>The internal reference calibration settings have been updated using measurements from the currently connected color sensor.&lt;br&gt;It is recommended that any calibrated Targets being used should be recalibrated.</source>
        <comment>STR_RES_ID_MESSAGE_FACTORY_INTERNAL_REFERENCE_CALIBRATION_UPDATED</comment>
        <translation>已使用当前连接的颜色传感器的测量值更新内部基准校准设置。&lt;br&gt;建议对正在使用的所有已校准目标重新校准。</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>STR_RES_ID_AUTO_LUMINANCE_NOT_USED</comment>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <comment>STR_RES_ID_AUTO_LUMINANCE_USED</comment>
        <translation>开</translation>
    </message>
    <message>
        <source>Calibration Sensor</source>
        <comment>STR_RES_ID_PRIMARY_COLOR_SOURCE_SENSOR</comment>
        <translation>校准传感器</translation>
    </message>
    <message>
        <source>Factory Measurements</source>
        <comment>STR_RES_ID_PRIMARY_COLOR_SOURCE_FACTORY</comment>
        <translation>出厂测量值</translation>
    </message>
    <message>
        <source>Native (Full)</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_NATIVE</comment>
        <translation>原生（完整）</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>STR_RES_ID_PRESET_COLOR_GAMUT_CUSTOM</comment>
        <translation>自定义</translation>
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
        <translation>CRT 显示器</translation>
    </message>
    <message>
        <source>Missing message text</source>
        <comment>default text should never see this</comment>
        <translation>缺少消息文本</translation>
    </message>
    <message>
        <source>Version %1 (Build %2)</source>
        <comment>software version and build number</comment>
        <translation>版本 %1（内部版本 %2）</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>原生</translation>
    </message>
    <message>
        <source>Native</source>
        <comment>native gamma curve</comment>
        <translation>原生</translation>
    </message>
    <message>
        <source>x=%L1 y=%L2</source>
        <translation>x=%L1 y=%L2</translation>
    </message>
    <message>
        <source>R</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>G</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>C</source>
        <translation>青</translation>
    </message>
    <message>
        <source>B</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>M</source>
        <translation>品红</translation>
    </message>
    <message>
        <source>Hue: </source>
        <translation>色相：</translation>
    </message>
    <message>
        <source>Saturation: </source>
        <translation>饱和度：</translation>
    </message>
    <message>
        <source>Offset: </source>
        <translation>偏移：</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no six axis offsets</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>target intensity maximum</comment>
        <translation>最大</translation>
    </message>
    <message>
        <source>Monitor Default</source>
        <comment>native contrast ratio text</comment>
        <translation>显示器默认</translation>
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
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings for %1 have changed.</source>
        <translation>%1 的设置已更改。</translation>
    </message>
    <message>
        <source>Do you want to reload the previous calibration settings?</source>
        <translation>是否重新加载以前的校准设置？</translation>
    </message>
    <message>
        <source>%1 is not calibrated.&lt;br&gt;</source>
        <translation>%1 未校准。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Calibration for %1 is currently set to off.&lt;br&gt;</source>
        <translation>%1 的校准当前已关闭。&lt;br&gt;</translation>
    </message>
    <message>
        <source>No supported display Kyv monitors were detected. Verify that a supported model of display monitor is connected. See the README file and Users Guide for more information.&lt;br&gt;</source>
        <translation>未检测到受支持的 Kyv 显示器。请确认已连接受支持型号的显示器。有关详细信息，请参阅 README 文件和用户指南。&lt;br&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;font COLOR=red&gt;%n day(s) ago&lt;/font&gt;</source>
        <comment>CALIBRATION_NEXT_CALIBRATION_DUE_N_DAYS_AGO</comment>
        <translation>
            <numerusform>&lt;font COLOR=red&gt;%n 天前&lt;/font&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font COLOR=green&gt;In %n day(s)&lt;/font&gt;</source>
        <comment>CALIBRATION_NEXT_CALIBRATION_DUE_IN_N_DAYS</comment>
        <translation>
            <numerusform>&lt;font COLOR=green&gt;%n 天后&lt;/font&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>Target Name</source>
        <translation>目标名称</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>校准日期</translation>
    </message>
</context>
<context>
    <name>lw_color_sensor_setup_dialog</name>
    <message>
        <source>The calibration sensor is now ready to take measurements.</source>
        <translation>校准传感器现已准备好进行测量。</translation>
    </message>
</context>
<context>
    <name>lw_color_sensor_setup_dialogClass</name>
    <message>
        <source>Calibration Sensor Preparation</source>
        <translation>校准传感器准备</translation>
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
        <translation>原生色域</translation>
    </message>
</context>
<context>
    <name>lw_custom_color_gamut_dialogClass</name>
    <message>
        <source>Custom Color Gamut</source>
        <translation>自定义色域</translation>
    </message>
    <message>
        <source>Preset Color Gamuts:</source>
        <translation>预设色域：</translation>
    </message>
    <message>
        <source>Color Gamut CIE xy</source>
        <translation>色域 CIE xy</translation>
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
        <translation>红：</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>绿：</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>蓝：</translation>
    </message>
    <message>
        <source>The native color gamut of the display is shown by the yellow triangle. Colors outside this triangle can not be represented by the display and will be clipped to the nearest displayable color.</source>
        <translation>黄色三角形表示显示器的原生色域。此三角形以外的颜色无法由显示器呈现，将被裁剪为最接近的可显示颜色。</translation>
    </message>
</context>
<context>
    <name>lw_diagnostics_dialog</name>
    <message>
        <source>EDID:&lt;br&gt;&amp;nbsp;Model Name: %1&lt;br&gt;&amp;nbsp;Serial Number: %2&lt;br&gt;&amp;nbsp;DOM: %3 wk %4&lt;br&gt;&amp;nbsp;PnP ID: %5&lt;br&gt;&amp;nbsp;Max Size: %6x%7cm&lt;br&gt;&amp;nbsp;Preferred Resolution: %8 x %9</source>
        <translation>EDID：&lt;br&gt;&amp;nbsp;型号名称：%1&lt;br&gt;&amp;nbsp;序列号：%2&lt;br&gt;&amp;nbsp;生产日期：%3 年第 %4 周&lt;br&gt;&amp;nbsp;PnP ID：%5&lt;br&gt;&amp;nbsp;最大尺寸：%6x%7 cm&lt;br&gt;&amp;nbsp;首选分辨率：%8 x %9</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;nbsp;Red: x=%1 y=%2&lt;br&gt;&amp;nbsp;Green: x=%3 y=%4&lt;br&gt;&amp;nbsp;Blue: x=%5 y=%6&lt;br&gt;&amp;nbsp;White: x=%7 y=%8</source>
        <translation>&lt;br&gt;&amp;nbsp;红：x=%1 y=%2&lt;br&gt;&amp;nbsp;绿：x=%3 y=%4&lt;br&gt;&amp;nbsp;蓝：x=%5 y=%6&lt;br&gt;&amp;nbsp;白：x=%7 y=%8</translation>
    </message>
    <message>
        <source>&amp;nbsp;Name: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;名称：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;WhitePoint: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;白点：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Intensity: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;白场亮度：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;BlackLevel: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;黑场亮度：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;ContrastRatio: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;对比度：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamut: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;色域：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamut R: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;色域 R：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamut G: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;色域 G：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamut B: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;色域 B：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gamma: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;伽马：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Native R: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;原生 R：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Native G: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;原生 G：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Native B: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;原生 B：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Native W: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;原生 W：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr R: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;未校正 R：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr G: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;未校正 G：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr B: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;未校正 B：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr W: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;未校正 W：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Uncorr GR[%1]: %2&lt;br&gt;</source>
        <translation>&amp;nbsp;未校正 GR[%1]：%2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Corr R: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;已校正 R：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Corr G: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;已校正 G：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Corr B: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;已校正 B：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Corr W: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;已校正 W：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Corr GR[%1]: %2&lt;br&gt;</source>
        <translation>&amp;nbsp;已校正 GR[%1]：%2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CorMtx:&lt;br&gt;</source>
        <translation>&amp;nbsp;CorMtx：&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Sensor: %1 S/N: %2&lt;br&gt;</source>
        <translation>&amp;nbsp;传感器：%1 序列号：%2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Profile Name: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;配置文件名称：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Profile Desc: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;配置文件描述：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;HoursCal: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;校准时使用小时数：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CalLength: %1 sec&lt;br&gt;</source>
        <translation>&amp;nbsp;校准时长：%1 秒&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CalDate: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;校准日期：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CalOn: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;校准开启：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;RGBMode: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;RGB 模式：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;brt: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;brt：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;cnt: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;cnt：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;gainR: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;gainR：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;gainG: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;gainG：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;gainB: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;gainB：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;biasR: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;biasR：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;biasG: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;biasG：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;biasB: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;biasB：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;LUTsz: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;LUTsz：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;ColNo: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;ColNo：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Rxy*1K: %1 %2&lt;br&gt;</source>
        <translation>&amp;nbsp;Rxy*1K：%1 %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Gxy*1K: %1 %2&lt;br&gt;</source>
        <translation>&amp;nbsp;Gxy*1K：%1 %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Bxy*1K: %1 %2&lt;br&gt;</source>
        <translation>&amp;nbsp;Bxy*1K：%1 %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Wxy*1K: %1 %2&lt;br&gt;</source>
        <translation>&amp;nbsp;Wxy*1K：%1 %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;AutoLum: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;自动亮度：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;BacklightPWM: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;背光 PWM：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;InternalTemp: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;内部温度：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>/kyv diagnostics </source>
        <translation>/kyv diagnostics </translation>
    </message>
    <message>
        <source>&lt;html&gt;Click &lt;b&gt;Start&lt;/b&gt; to begin collecting diagnostics information.&lt;br&gt;If requested by technical support personnel, save the information using &lt;b&gt;Save As...&lt;/b&gt; when finished.&lt;/html&gt;</source>
        <translation>&lt;html&gt;单击&lt;b&gt;开始&lt;/b&gt;开始收集诊断信息。&lt;br&gt;如果技术支持人员要求，请在完成后使用&lt;b&gt;另存为...&lt;/b&gt;保存信息。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Querying displays...</source>
        <translation>正在查询显示器...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save Diagnostics Information File</source>
        <translation>保存诊断信息文件</translation>
    </message>
    <message>
        <source>Diagnostics Information File (*.lvd)</source>
        <translation>诊断信息文件 (*.lvd)</translation>
    </message>
    <message>
        <source>&lt;html&gt;Collecting information. Please wait...&lt;/html&gt;</source>
        <translation>&lt;html&gt;正在收集信息，请稍候...&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Lumenvale Version&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;Lumenvale 版本&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;OS Version&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;操作系统版本&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Qt run version: </source>
        <translation>Qt 运行版本：</translation>
    </message>
    <message>
        <source>Qt compiled version: </source>
        <translation>Qt 编译版本：</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Date and Time&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;日期和时间&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Desktop Geometry&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;桌面几何信息&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Screen #%1 Geometry (%2,%3)-(%4,%5) [%6x%7]&lt;br&gt;</source>
        <translation>屏幕 #%1 几何信息 (%2,%3)-(%4,%5) [%6x%7]&lt;br&gt;</translation>
    </message>
    <message>
        <source>Screen #%1 Available Geometry (%2,%3)-(%4,%5) [%6x%7]&lt;br&gt;</source>
        <translation>屏幕 #%1 可用几何信息 (%2,%3)-(%4,%5) [%6x%7]&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Display Communications&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;显示器通信&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Enumerated %1 displays&lt;br&gt;</source>
        <translation>已枚举 %1 个显示器&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Port #%1:&lt;/u&gt;&lt;br&gt;&amp;nbsp;Duplicate: %2&lt;br&gt;&amp;nbsp;EDID valid:%3&lt;br&gt;&amp;nbsp;Model Name: %4&lt;br&gt;&amp;nbsp;Serial Number: %5&lt;br&gt;&amp;nbsp;Interface name: %6&lt;br&gt;&amp;nbsp;Interface type: %7&lt;br&gt;</source>
        <translation>&lt;u&gt;端口 #%1：&lt;/u&gt;&lt;br&gt;&amp;nbsp;重复：%2&lt;br&gt;&amp;nbsp;EDID 有效：%3&lt;br&gt;&amp;nbsp;型号名称：%4&lt;br&gt;&amp;nbsp;序列号：%5&lt;br&gt;&amp;nbsp;接口名称：%6&lt;br&gt;&amp;nbsp;接口类型：%7&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;Supported model: %1&lt;/b&gt;&lt;br&gt;</source>
        <translation>&amp;nbsp;支持的型号：%1&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;&lt;b&gt;Unsupported model: %1&lt;/b&gt;&lt;br&gt;</source>
        <translation>&amp;nbsp;&lt;b&gt;不支持的型号：%1&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CapStr error: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;CapStr 错误：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;CapStr: %1&lt;br&gt;</source>
        <translation>&amp;nbsp;CapStr：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Settings: Error %1&lt;br&gt;</source>
        <translation>设置：错误 %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>VCP Values:&lt;br&gt;</source>
        <translation>VCP 值：&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;%1: %2 (%3)&lt;br&gt;</source>
        <translation>&amp;nbsp;%1：%2 (%3)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;%1: N/A&lt;br&gt;</source>
        <translation>&amp;nbsp;%1：不适用&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;%1: err %2&lt;br&gt;</source>
        <translation>&amp;nbsp;%1：错误 %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&amp;nbsp;%1 -&gt; %2&lt;br&gt;</source>
        <translation>&amp;nbsp;%1 -&gt; %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Display #%1 %2 S/N: %3 PnPID: %4&lt;/u&gt;&lt;br&gt;</source>
        <translation>&lt;u&gt;显示器 #%1 %2 序列号：%3 PnPID：%4&lt;/u&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>EnumNum: %1&lt;br&gt;Location: (%2,%3)-(%4,%5)&lt;br&gt;</source>
        <translation>EnumNum：%1&lt;br&gt;位置：(%2,%3)-(%4,%5)&lt;br&gt;</translation>
    </message>
    <message>
        <source>EDID Pri R: %1&lt;br&gt;EDID Pri G: %2&lt;br&gt;EDID Pri B: %3&lt;br&gt;</source>
        <translation>EDID 原色 R：%1&lt;br&gt;EDID 原色 G：%2&lt;br&gt;EDID 原色 B：%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Supported: %1&lt;br&gt;DDC Available: %2&lt;br&gt;Read DDC: %3&lt;br&gt;USB Conn: %4&lt;br&gt;CapStr: %5&lt;br&gt;Size: %6x%7cm&lt;br&gt;</source>
        <translation>受支持：%1&lt;br&gt;DDC 可用：%2&lt;br&gt;读取 DDC：%3&lt;br&gt;USB 连接：%4&lt;br&gt;CapStr：%5&lt;br&gt;尺寸：%6x%7 cm&lt;br&gt;</translation>
    </message>
    <message>
        <source>Screen Number: %1&lt;br&gt;</source>
        <translation>屏幕编号：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>No Record&lt;br&gt;</source>
        <translation>无记录&lt;br&gt;</translation>
    </message>
    <message>
        <source>Target:&lt;br&gt;%1</source>
        <translation>目标：&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Measurements:&lt;br&gt;%1</source>
        <translation>测量值：&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Y=%1: DeltaE1976=%2 ,DeltaE94=%3, DeltaE2000=%4&lt;br&gt;</source>
        <translation>Y=%1：DeltaE1976=%2，DeltaE94=%3，DeltaE2000=%4&lt;br&gt;</translation>
    </message>
    <message>
        <source>Average DeltaE1976=%1, DeltaE94=%2, DeltaE2000=%3&lt;br&gt;</source>
        <translation>平均 DeltaE1976=%1，DeltaE94=%2，DeltaE2000=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Maximum DeltaE1976=%1, DeltaE94=%2, DeltaE2000=%3&lt;br&gt;</source>
        <translation>最大 DeltaE1976=%1，DeltaE94=%2，DeltaE2000=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Adjust:&lt;br&gt;%1</source>
        <translation>调整：&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>VCG LUT H=%1 W=%2&lt;br&gt;</source>
        <translation>显卡 LUT 高=%1 宽=%2&lt;br&gt;</translation>
    </message>
    <message>
        <source>VCG LUT error %1&lt;br&gt;</source>
        <translation>显卡 LUT 错误 %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>VCG LUT sizes unequal or zero %1 %2 %3&lt;br&gt;</source>
        <translation>显卡 LUT 大小不一致或为零 %1 %2 %3&lt;br&gt;</translation>
    </message>
    <message>
        <source>VCG LUT [%1] R=%2 G=%3 B=%4 ([%5] R=%6 G=%7 B=%8)&lt;br&gt;</source>
        <translation>显卡 LUT [%1] R=%2 G=%3 B=%4 ([%5] R=%6 G=%7 B=%8)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Sensor: &lt;/b&gt;&lt;/u&gt;None&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;传感器：&lt;/b&gt;&lt;/u&gt;无&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Sensor&lt;/b&gt;&lt;/u&gt;&lt;br&gt;Model: %1&lt;br&gt;S/N: %2&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;传感器&lt;/b&gt;&lt;/u&gt;&lt;br&gt;型号：%1&lt;br&gt;序列号：%2&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured White: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>测得白色：Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured Black: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>测得黑色：Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured Red: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>测得红色：Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured Green: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>测得绿色：Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>Measured Blue: Y=%1 x=%2 y=%3&lt;br&gt;</source>
        <translation>测得蓝色：Y=%1 x=%2 y=%3&lt;br&gt;</translation>
    </message>
    <message>
        <source>CorMtx:&lt;br&gt;</source>
        <translation>CorMtx：&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Prefs&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;u&gt;首选项&lt;/u&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Preferences Folder: %1&lt;br&gt;</source>
        <translation>首选项文件夹：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Targets Folder: %1&lt;br&gt;</source>
        <translation>目标文件夹：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>MCS Folder: %1&lt;br&gt;</source>
        <translation>MCS 文件夹：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Color Profile Folder (User): %1&lt;br&gt;</source>
        <translation>颜色配置文件文件夹（用户）：%1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Color Profile Folder (Shared): %1&lt;br&gt;</source>
        <translation>颜色配置文件文件夹（共享）：%1&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>lw_diagnostics_dialogClass</name>
    <message>
        <source>Diagnostics Information</source>
        <translation>诊断信息</translation>
    </message>
    <message>
        <source>Perform color sensor test</source>
        <translation>执行颜色传感器测试</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>lw_select_display_technology_type_dialogClass</name>
    <message>
        <source>Select Display Technology Type</source>
        <translation>选择显示器技术类型</translation>
    </message>
    <message>
        <source>Lumenvale was unable to automatically determine the type of display being measured.&lt;br&gt;&lt;br&gt;In order to achieve the best possible color accuracy, select the type of display from the list below. Consult the display documentation or manufacturer if the display type is unknown.</source>
        <translation>Lumenvale 无法自动确定所测量显示器的类型。&lt;br&gt;&lt;br&gt;为了获得最佳的色彩准确性，请从下面的列表中选择显示器类型。如果不知道显示器类型，请查阅显示器文档或咨询制造商。</translation>
    </message>
    <message>
        <source>Display technology type:</source>
        <translation>显示器技术类型：</translation>
    </message>
</context>
<context>
    <name>lw_update_internal_calibration_dialogClass</name>
    <message>
        <source>Update Internal Calibration</source>
        <translation>更新内部校准</translation>
    </message>
    <message>
        <source>&lt;p&gt;The display has an internal reference calibration that was originally set during production. This internal calibration can be updated if necessary.&lt;/p&gt;&lt;p&gt;After updating, the brightness and color settings on the display OSD and in Orvanel will closely match the measurements from the currently connected color sensor.&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Note:&lt;/span&gt; It is recommended that after updating or resetting the internal calibration, any calibrated Targets used in Lumenvale should be recalibrated using the normal calibration.&lt;/p&gt;</source>
        <translation>&lt;p&gt;此显示器具有在生产时设定的内部基准校准。必要时可以更新此内部校准。&lt;/p&gt;&lt;p&gt;更新后，显示器 OSD 和 Orvanel 中的亮度和颜色设置将与当前连接的颜色传感器的测量值高度一致。&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;注意：&lt;/span&gt;更新或重置内部校准后，建议使用常规校准对 Lumenvale 中使用的所有已校准目标重新校准。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Updates the internal calibration of the display data using the currently connected calibration sensor. </source>
        <translation>使用当前连接的校准传感器更新显示器的内部校准。 </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Resets the updated internal calibration of the display, and restores the original reference calibration settings.</source>
        <translation>重置显示器已更新的内部校准，并恢复原始基准校准设置。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>目标设置</translation>
    </message>
    <message>
        <source>&lt;html&gt;Calibration Target presets&lt;/html&gt;</source>
        <translation>&lt;html&gt;校准目标预设&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Edit the Target settings&lt;/html&gt;</source>
        <translation>&lt;html&gt;编辑目标设置&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Open an existing Target file&lt;/html&gt;</source>
        <translation>&lt;html&gt;打开现有目标文件&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Save the current Target to a file&lt;/html&gt;</source>
        <translation>&lt;html&gt;将当前目标保存到文件&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Desired Target White Point&lt;/html&gt;</source>
        <translation>&lt;html&gt;所需的目标白点&lt;/html&gt;</translation>
    </message>
    <message>
        <source>White Point:</source>
        <translation>白点：</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>伽马：</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>白场亮度：</translation>
    </message>
    <message>
        <source>Contrast Ratio:</source>
        <translation>对比度：</translation>
    </message>
    <message>
        <source>Color Gamut:</source>
        <translation>色域：</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>&lt;html&gt;Status of the display calibration&lt;/html&gt;</source>
        <translation>&lt;html&gt;显示器校准状态&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>&lt;html&gt;Date and time of last calibration&lt;/html&gt;</source>
        <translation>&lt;html&gt;上次校准的日期和时间&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Last:</source>
        <translation>上次：</translation>
    </message>
    <message>
        <source>Next Due:</source>
        <translation>下次：</translation>
    </message>
    <message>
        <source>&lt;html&gt;Turns calibration On and Off.&lt;br&gt;Locks or Unlocks the monitor controls (if selected in Preferences).&lt;/html&gt;</source>
        <translation>&lt;html&gt;打开和关闭校准。&lt;br&gt;锁定或解锁显示器控制（如果在首选项中选择）。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibration On</source>
        <translation>启用校准</translation>
    </message>
    <message>
        <source>&lt;html&gt;Starts the display calibration process&lt;/html&gt;</source>
        <translation>&lt;html&gt;开始显示器校准过程&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>&lt;html&gt;Open and load previous Monitor Calibration&lt;/html&gt;</source>
        <translation>&lt;html&gt;打开并加载以前的显示器校准&lt;/html&gt;</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>&lt;html&gt;Selects display to calibrate&lt;/html&gt;</source>
        <translation>&lt;html&gt;选择要校准的显示器&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Change the current display configuration&lt;/html&gt;</source>
        <translation>&lt;html&gt;更改当前显示器配置&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Open Target...</source>
        <translation>打开目标(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save Target As...</source>
        <translation>目标另存为(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Calibrate...</source>
        <translation>校准(&amp;C)...</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Generate ICC Profile...</source>
        <translation>生成 ICC 配置文件(&amp;G)...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Validate Calibration...</source>
        <translation>验证校准(&amp;V)...</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open &amp;Previous Calibration...</source>
        <translation>打开以前的校准(&amp;P)...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>首选项(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Display Configuration...</source>
        <translation>显示器配置(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Target...</source>
        <translation>目标(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Information Window</source>
        <translation>信息窗口(&amp;I)</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Colorimeter Window...</source>
        <translation>色度计窗口(&amp;C)...</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Test Pattern</source>
        <translation>测试图案(&amp;T)</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Ambient Light Measurement...</source>
        <translation>环境光测量(&amp;A)...</translation>
    </message>
    <message>
        <source>Ambient Light Measurement...</source>
        <translation>环境光测量...</translation>
    </message>
    <message>
        <source>&amp;Monitor Settings...</source>
        <translation>显示器设置(&amp;M)...</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Check for updates...</source>
        <translation>检查更新(&amp;C)...</translation>
    </message>
    <message>
        <source>Update Internal Calibration...</source>
        <translation>更新内部校准...</translation>
    </message>
    <message>
        <source>Calbration Sensor Correction...</source>
        <translation>校准传感器校正...</translation>
    </message>
</context>
<context>
    <name>ui_lw_six_axis_color_adjust_dialog</name>
    <message>
        <source>6 Axis Color Trim</source>
        <translation>六轴色彩微调</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>调整项</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>红：</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Yellow:</source>
        <translation>黄：</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>绿：</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Cyan:</source>
        <translation>青：</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>蓝：</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Magenta:</source>
        <translation>品红：</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>品红</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Adjustments are &lt;u&gt;not&lt;/u&gt; reflected in the ICC profile generated during calibration. See User&apos;s Guide for details.</source>
        <translation>&lt;b&gt;注意：&lt;/b&gt;这些调整&lt;u&gt;不会&lt;/u&gt;反映在校准期间生成的 ICC 配置文件中。有关详细信息，请参阅用户指南。</translation>
    </message>
</context>
</TS>
