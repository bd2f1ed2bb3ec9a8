// What the sensor interface itself decides: whether a reading of a patch can
// be that patch, and the user-preparation notice flag.

#include "stub_sensor.h"

#include <QTest>

class TestSensor : public QObject
{
    Q_OBJECT

private slots:
    // QTest pairs this slot with plausibility() by its name, so the two have to be renamed
    // together.
    void plausibility_data();
    void plausibility();
    void preparationNotice();
};

// Kinds 1 to 3 are tried at a fixed luminance of 50 with varying chromaticity, kinds 4 and 5 at a
// fixed chromaticity with varying luminance. Kinds 0 and 6 sit just outside that range and give
// -2, which keeps an unknown kind apart from an implausible reading, -1.
void TestSensor::plausibility_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("luminance");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("result");

    QTest::newRow("kind 0") << 0 << 50.0 << 0.3 << 0.3 << -2;
    QTest::newRow("kind 6") << 6 << 50.0 << 0.3 << 0.3 << -2;
    QTest::newRow("red") << 1 << 50.0 << 0.64 << 0.33 << 0;
    QTest::newRow("red too orange") << 1 << 50.0 << 0.44 << 0.33 << -1;
    QTest::newRow("red too low") << 1 << 50.0 << 0.64 << 0.14 << -1;
    QTest::newRow("red too high") << 1 << 50.0 << 0.5 << 0.46 << -1;
    QTest::newRow("green") << 2 << 50.0 << 0.3 << 0.6 << 0;
    QTest::newRow("green too blue") << 2 << 50.0 << 0.09 << 0.6 << -1;
    QTest::newRow("green too yellow") << 2 << 50.0 << 0.46 << 0.5 << -1;
    QTest::newRow("green too low") << 2 << 50.0 << 0.3 << 0.44 << -1;
    QTest::newRow("blue") << 3 << 50.0 << 0.15 << 0.06 << 0;
    QTest::newRow("blue too red") << 3 << 50.0 << 0.31 << 0.06 << -1;
    QTest::newRow("blue too green") << 3 << 50.0 << 0.15 << 0.21 << -1;
    // Both luminance bounds are inclusive: 15.0 still passes as black and 4.0 as white, while a
    // hundredth beyond fails.
    QTest::newRow("black at the bound") << 4 << 15.0 << 0.3 << 0.3 << 0;
    QTest::newRow("black too bright") << 4 << 15.01 << 0.3 << 0.3 << -1;
    QTest::newRow("white at the bound") << 5 << 4.0 << 0.3 << 0.3 << 0;
    QTest::newRow("white too dark") << 5 << 3.99 << 0.3 << 0.3 << -1;
}

void TestSensor::plausibility()
{
    QFETCH(int, kind);
    QFETCH(double, luminance);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, result);

    StubSensor sensor;
    // The check takes XYZ, so the row's values are converted first: the red row (50, 0.64, 0.33)
    // becomes roughly X 97, Y 50, Z 4.5.
    QCOMPARE(sensor.validate_phopshor_colors(CCIEXYZ(CCIEYxy(luminance, x, y)), kind), result);
}

void TestSensor::preparationNotice()
{
    StubSensor sensor;
    QVERIFY(sensor.GetSensorNeedsUserPreparationWarning());
    // Passing false is what clears the notice a new sensor starts with.
    sensor.SetSensorNeedsUserPreparationWarningCompleted(false);
    QVERIFY(!sensor.GetSensorNeedsUserPreparationWarning());
    QVERIFY(!sensor.connected);
}

QTEST_GUILESS_MAIN(TestSensor)
#include "tst_sensor.moc"
