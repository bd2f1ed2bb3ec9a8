<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>MyCustomMessageBox</name>
    <message numerus="yes">
        <source>Closes in %n second(s)</source>
        <comment>time in second(s)</comment>
        <translation>
            <numerusform>Closes in %n second</numerusform>
            <numerusform>Closes in %n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <comment>plural days</comment>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font COLOR=red&gt;%n day(s) ago&lt;/font&gt;</source>
        <comment>CALIBRATION_NEXT_CALIBRATION_DUE_N_DAYS_AGO</comment>
        <translation>
            <numerusform>&lt;font COLOR=red&gt;%n day ago&lt;/font&gt;</numerusform>
            <numerusform>&lt;font COLOR=red&gt;%n days ago&lt;/font&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;font COLOR=green&gt;In %n day(s)&lt;/font&gt;</source>
        <comment>CALIBRATION_NEXT_CALIBRATION_DUE_IN_N_DAYS</comment>
        <translation>
            <numerusform>&lt;font COLOR=green&gt;In %n day&lt;/font&gt;</numerusform>
            <numerusform>&lt;font COLOR=green&gt;In %n days&lt;/font&gt;</numerusform>
        </translation>
    </message>
</context>
</TS>
