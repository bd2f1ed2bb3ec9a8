#include "colour/dicom.h"

#include <QTest>

#include <cmath>

class TestDicom : public QObject
{
    Q_OBJECT

private slots:
    void publishedTable_data();
    void publishedTable();
    void outsideTheFunction();
    void roundTripSweep();
    void levels();
    void levelsInSinglePrecision_data();
    void levelsInSinglePrecision();
    void levelsHaveEqualJndSteps();
    void degenerateRanges_data();
    void degenerateRanges();
};

void TestDicom::publishedTable_data()
{
    QTest::addColumn<float>("index");
    QTest::addColumn<double>("luminance");

    // Grayscale Standard Display Function table of DICOM PS3.14, cd/m2.
    QTest::newRow("1") << 1.0f << 0.0500;
    QTest::newRow("2") << 2.0f << 0.0547;
    QTest::newRow("3") << 3.0f << 0.0594;
    QTest::newRow("4") << 4.0f << 0.0643;
    QTest::newRow("5") << 5.0f << 0.0696;
    QTest::newRow("6") << 6.0f << 0.0750;
    QTest::newRow("10") << 10.0f << 0.0991;
    QTest::newRow("1023") << 1023.0f << 3993.4040;
}

void TestDicom::publishedTable()
{
    QFETCH(float, index);
    QFETCH(double, luminance);

    const double got = CDICOMCalc::IndexToLum(index);
    // Four significant digits are published; single precision adds little.
    QVERIFY2(qAbs(got - luminance) / luminance < 1e-3,
             qPrintable(QStringLiteral("j %1: %2").arg(index).arg(got, 0, 'g', 8)));
    // The inverse formula is an approximation of its own, good to a fraction of a JND.
    const double back = CDICOMCalc::LumToIndex(float(luminance));
    QVERIFY2(qAbs(back - index) < 0.5, qPrintable(QString::number(back, 'g', 8)));
}

void TestDicom::outsideTheFunction()
{
    QCOMPARE(CDICOMCalc::LumToIndex(0.0f), 0.0f);
    QCOMPARE(CDICOMCalc::LumToIndex(-3.0f), 0.0f);
    QCOMPARE(CDICOMCalc::IndexToLum(0.0f), 0.0f);
    QCOMPARE(CDICOMCalc::IndexToLum(-1.0f), 0.0f);
}

void TestDicom::roundTripSweep()
{
    // The two published formulas are inverse only approximately: worst at the
    // dark end (about 0.53 % near 0.052 cd/m2 even in double precision), within
    // 0.3 % from 0.1 cd/m2 up.
    double worst = 0.0;
    double worstAt = 0.0;
    double worstAbove = 0.0;
    for (int i = 0; i <= 2000; ++i) {
        const double l = 0.05 * std::pow(4000.0 / 0.05, i / 2000.0);
        const double back = CDICOMCalc::IndexToLum(CDICOMCalc::LumToIndex(float(l)));
        const double relative = qAbs(back - l) / l;
        if (l >= 0.1)
            worstAbove = qMax(worstAbove, relative);
        if (relative > worst) {
            worst = relative;
            worstAt = l;
        }
    }
    qInfo("worst relative luminance error %g at %g cd/m2, %g from 0.1 cd/m2 up", worst, worstAt,
          worstAbove);
    QVERIFY(worst < 6e-3);
    QVERIFY(worstAbove < 3e-3);
}

void TestDicom::levels()
{
    const CDICOMCalc dicom(0.5f, 200.0f, 255);
    QCOMPARE(dicom.GetLutIndex(0, 65535), 0);
    QCOMPARE(dicom.GetLutIndex(255, 65535), 65535);
    QCOMPARE(dicom.GetLutIndex(256, 65535), 0);
    QCOMPARE(dicom.GetLutIndexFloatRatio(0), 0.0f);
    QCOMPARE(dicom.GetLutIndexFloatRatio(255), 1.0f);
    QCOMPARE(dicom.GetLutIndexFloatRatio(300), 0.0f);
    QCOMPARE(dicom.GetAverageJNDperDDL(), dicom.GetTotalJNDs() / 255.0f);
    QVERIFY(qAbs(dicom.GetLumAtLutOffset(0) - 0.5f) < 0.5f * 3e-3f);
    QVERIFY(qAbs(dicom.GetLumAtLutOffset(255) - 200.0f) < 200.0f * 3e-3f);

    int previous = -1;
    for (int i = 0; i <= 255; ++i) {
        const int v = dicom.GetLutIndex(i, 65535);
        QVERIFY2(v > previous, qPrintable(QString::number(i)));
        previous = v;
        QCOMPARE(v, int(65535.0f * dicom.GetLutIndexFloatRatio(i) + 0.5));
    }
    // The curve is far from linear: the middle level sits well below half scale.
    QVERIFY(dicom.GetLutIndex(128, 65535) < 65535 / 4);
}

void TestDicom::levelsInSinglePrecision_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("value");

    // Black 0.5, white 200, 255 levels on a 65535 scale, from a separate evaluation
    // that rounds every step to single precision. The same formulas in double
    // precision give the value in the comment: tables stored in monitors were made
    // the single-precision way.
    QTest::newRow("1") << 1 << 11;
    QTest::newRow("64") << 64 << 1901;
    QTest::newRow("80") << 80 << 2924; // 2923
    QTest::newRow("128") << 128 << 8294;
    QTest::newRow("139") << 139 << 10202; // 10201
    QTest::newRow("192") << 192 << 25198;
    QTest::newRow("213") << 213 << 35012; // 35013
    QTest::newRow("254") << 254 << 64590;
}

void TestDicom::levelsInSinglePrecision()
{
    QFETCH(int, level);
    QFETCH(int, value);
    const CDICOMCalc dicom(0.5f, 200.0f, 255);
    QCOMPARE(dicom.GetLutIndex(level, 65535), value);
}

void TestDicom::levelsHaveEqualJndSteps()
{
    // Each level's luminance is the function's value at an equal JND step, so the
    // published function's own neighbours bracket it: level i of a curve spanning
    // JND indices 1 to 1023 in 1022 levels is exactly index i + 1.
    const CDICOMCalc dicom(0.05f, 3993.404f, 1022);
    // The table's first and last luminances lie 1022 JNDs apart.
    QVERIFY2(qAbs(dicom.GetTotalJNDs() - 1022.0f) < 1.0f,
             qPrintable(QString::number(dicom.GetTotalJNDs())));
    for (int i : {0, 1, 5, 9, 1022}) {
        const double expected = CDICOMCalc::IndexToLum(float(i + 1));
        // Within the inverse formula's own error at the dark end.
        QVERIFY2(qAbs(dicom.GetLumAtLutOffset(i) - expected) / expected < 7e-3,
                 qPrintable(QString::number(i)));
    }
}

void TestDicom::degenerateRanges_data()
{
    QTest::addColumn<float>("black");
    QTest::addColumn<float>("white");
    QTest::addColumn<int>("levels");

    QTest::newRow("black below the function") << 0.01f << 200.0f << 10;
    QTest::newRow("zero black") << 0.0f << 200.0f << 10;
    QTest::newRow("no levels") << 0.5f << 200.0f << 0;
    QTest::newRow("black equals white") << 100.0f << 100.0f << 10;
    QTest::newRow("black above white") << 200.0f << 0.5f << 10;
}

void TestDicom::degenerateRanges()
{
    QFETCH(float, black);
    QFETCH(float, white);
    QFETCH(int, levels);

    const CDICOMCalc dicom(black, white, levels);
    QVERIFY(std::isfinite(dicom.GetTotalJNDs()));
    QVERIFY(std::isfinite(dicom.GetAverageJNDperDDL()));
    for (int i = 0; i <= levels; ++i) {
        const int v = dicom.GetLutIndex(i, 1000);
        QVERIFY2(v >= -1000 && v <= 1000, qPrintable(QString::number(v)));
        QVERIFY(std::isfinite(dicom.GetLutIndexFloatRatio(i)));
    }
    if (levels > 0 && !(dicom.GetTotalJNDs() > 0.0f) && black < white) {
        // Without JND indices the levels are spread linearly.
        QCOMPARE(dicom.GetLutIndex(0, 1000), 0);
        QCOMPARE(dicom.GetLutIndex(levels / 2, 1000), 1000 * (levels / 2) / levels);
        QCOMPARE(dicom.GetLutIndex(levels, 1000), 1000);
    }
}

QTEST_GUILESS_MAIN(TestDicom)
#include "tst_dicom.moc"
