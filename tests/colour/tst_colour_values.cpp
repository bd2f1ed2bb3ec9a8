/*
 * Checks the colour value types CCIEXYZ, CCIEYxy and _CIExy: conversion between them, equality
 * with a tolerance, arithmetic with a scalar on the left, colour temperature and the binary stream
 * form. Most checks are table driven, with a data slot supplying rows that the slot of the same
 * name fetches and tests. The stream tests share two helpers that turn a colour into bytes, and
 * they read those bytes back at the same stream version. The tests share no state, so they can run
 * singly or in any order.
 */
#include "colour/colour_values.h"

#include <QBuffer>
#include <QDataStream>
#include <QTest>

namespace {

// Returns the bytes that the stream operator makes of one colour. The stream writes through to the
// array at once, so the array is complete before the stream is destroyed. The version is pinned
// because the default follows the Qt release in use, and readers must set the same one.
QByteArray writeXyz(const CCIEXYZ &c)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_8);
    out << c;
    return bytes;
}

QByteArray writeYxy(const CCIEYxy &c)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_8);
    out << c;
    return bytes;
}

} // namespace

// Qt Test finds the private slots through the meta-object, so a test declared elsewhere in the
// class would not run. A slot ending in _data runs first, and its partner then runs once for each
// row.
class TestColourValues : public QObject
{
    Q_OBJECT

private slots:
    void xyzToChromaticity_data();
    void xyzToChromaticity();
    void yxyToXyz_data();
    void yxyToXyz();
    void xyzEquality_data();
    void xyzEquality();
    void yxyEquality_data();
    void yxyEquality();
    void scalarOperators();
    void temperature_data();
    void temperature();
    void streamGoldenBytes();
    void streamRoundTrip();
    void streamTruncated();
};

void TestColourValues::xyzToChromaticity_data()
{
    QTest::addColumn<double>("X");
    QTest::addColumn<double>("Y");
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    // A plain X / (X + Y + Z) would divide zero by zero here and give NaN, so the expected result
    // is (0, 0).
    QTest::newRow("black has no chromaticity") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    // CIE D65 white, 2 degree observer.
    QTest::newRow("D65") << 95.047 << 100.0 << 108.883 << 0.31271 << 0.32902;
    // Illuminant A.
    QTest::newRow("A") << 109.850 << 100.0 << 35.585 << 0.44757 << 0.40745;
    // Each share is 3 / (3 + 3 + 3) = 1/3.
    QTest::newRow("equal energy") << 3.0 << 3.0 << 3.0 << 1.0 / 3 << 1.0 / 3;
    // Components that cancel: the guard is an exact zero sum.
    QTest::newRow("sum exactly zero") << 1.0 << -0.5 << -0.5 << 0.0 << 0.0;
}

void TestColourValues::xyzToChromaticity()
{
    QFETCH(double, X);
    QFETCH(double, Y);
    QFETCH(double, Z);
    QFETCH(double, x);
    QFETCH(double, y);

    const CCIEXYZ colour(X, Y, Z);
    const _CIExy xy = colour.GetCIExy();
    // The reference values are rounded, so an exact match is not possible. For D65 the sum is
    // 303.93 and x = 95.047 / 303.93 = 0.312727, which is 0.000017 from the listed 0.31271 and
    // inside the 0.00005 allowed.
    QVERIFY2(qAbs(xy.x - x) < 5e-5 && qAbs(xy.y - y) < 5e-5,
             qPrintable(QStringLiteral("got (%1, %2)").arg(xy.x, 0, 'g', 8).arg(xy.y, 0, 'g', 8)));
    const CCIEYxy yxy = colour.GetCIEYxy();
    QCOMPARE(yxy.Y, Y);
    QCOMPARE(yxy.x, xy.x);
    QCOMPARE(yxy.y, xy.y);
    // The converting constructor must agree with the getters, so that callers may use either
    // route.
    const CCIEYxy constructed(colour);
    QCOMPARE(constructed.x, xy.x);
    QCOMPARE(constructed.y, xy.y);
}

void TestColourValues::yxyToXyz_data()
{
    QTest::addColumn<double>("Yin");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("X");
    QTest::addColumn<double>("Y");
    QTest::addColumn<double>("Z");

    // X and Z need a division by y. With y = 0 they are expected to be 0 while the luminance stays
    // as given.
    QTest::newRow("y zero keeps Y") << 80.0 << 0.3 << 0.0 << 0.0 << 80.0 << 0.0;
    // X = 0.3127 / 0.329 = 0.950456 and Z = (1 - 0.3127 - 0.329) / 0.329 = 1.089058, both times Y
    // = 1.
    QTest::newRow("D65 at 1") << 1.0 << 0.3127 << 0.329 << 0.950456 << 1.0 << 1.089058;
    QTest::newRow("D65 at 100") << 100.0 << 0.3127 << 0.329 << 95.0456 << 100.0 << 108.9058;
    QTest::newRow("black") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
}

void TestColourValues::yxyToXyz()
{
    QFETCH(double, Yin);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, X);
    QFETCH(double, Y);
    QFETCH(double, Z);

    const CCIEYxy yxy(Yin, x, y);
    // Runs the same checks on the getter and on the converting constructor.
    for (const CCIEXYZ &xyz : {yxy.GetCIEXYZ(), CCIEXYZ(yxy)}) {
        // The tolerance is relative above 1 and absolute below it: about 0.0095 for X = 95.0456,
        // but 0.0001 for black, where a purely relative limit would be zero and the strict
        // comparison could not pass.
        QVERIFY2(qAbs(xyz.X - X) < 1e-4 * qMax(1.0, X),
                 qPrintable(QString::number(xyz.X, 'g', 10)));
        QCOMPARE(xyz.Y, Y);
        QVERIFY2(qAbs(xyz.Z - Z) < 1e-4 * qMax(1.0, Z),
                 qPrintable(QString::number(xyz.Z, 'g', 10)));
    }

    // The chromaticity alone is the same colour at Y = 1.
    const CCIEXYZ unit(_CIExy {x, y});
    QCOMPARE(unit.Y, 1.0);
    if (y == 0.0) {
        QCOMPARE(unit.X, 0.0);
        QCOMPARE(unit.Z, 0.0);
    } else {
        // XYZ grows in proportion to luminance, so the unit colour times Yin must give the row's
        // values, for example 0.950456 * 100 = 95.0456.
        QVERIFY(qAbs(unit.X * Yin - X) < 1e-4 * qMax(1.0, X));
        QVERIFY(qAbs(unit.Z * Yin - Z) < 1e-4 * qMax(1.0, Z));
    }
}

void TestColourValues::xyzEquality_data()
{
    QTest::addColumn<CCIEXYZ>("a");
    QTest::addColumn<CCIEXYZ>("b");
    QTest::addColumn<bool>("equal");

    // The last component is a near-limit case: 100.1 - 100 comes out slightly below 0.1 in double
    // precision, so a strict and an inclusive limit both accept it.
    QTest::newRow("within 0.1 each")
        << CCIEXYZ(100, 100, 100) << CCIEXYZ(100.05, 99.95, 100.1) << true;
    QTest::newRow("Z off by 0.2") << CCIEXYZ(100, 100, 100) << CCIEXYZ(100, 100, 100.2) << false;
    QTest::newRow("X off by 0.11") << CCIEXYZ(1, 2, 3) << CCIEXYZ(1.11, 2, 3) << false;
    QTest::newRow("Y off by -0.11") << CCIEXYZ(1, 2, 3) << CCIEXYZ(1, 1.89, 3) << false;
}

void TestColourValues::xyzEquality()
{
    QFETCH(CCIEXYZ, a);
    QFETCH(CCIEXYZ, b);
    QFETCH(bool, equal);
    // Swapping the operands changes the sign of each difference. A comparison that forgot the
    // absolute value would pass one way round and fail the other.
    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
    QCOMPARE(a != b, !equal);
    QCOMPARE(b != a, !equal);
}

void TestColourValues::yxyEquality_data()
{
    QTest::addColumn<CCIEYxy>("a");
    QTest::addColumn<CCIEYxy>("b");
    QTest::addColumn<bool>("equal");

    QTest::newRow("identical") << CCIEYxy(80, 0.3127, 0.329) << CCIEYxy(80, 0.3127, 0.329) << true;
    QTest::newRow("Y within 0.1") << CCIEYxy(80, 0.3, 0.3) << CCIEYxy(80.09, 0.3, 0.3) << true;
    // This row and the next move x down and y up, so both signs are covered. Chromaticity needs a
    // far tighter limit than Y: 0.0002 already differs, while 0.00009 below still counts as equal.
    QTest::newRow("x 0.0002 below")
        << CCIEYxy(80, 0.3127, 0.329) << CCIEYxy(80, 0.3125, 0.329) << false;
    QTest::newRow("y 0.0002 above")
        << CCIEYxy(80, 0.3127, 0.329) << CCIEYxy(80, 0.3127, 0.3292) << false;
    QTest::newRow("x within 0.0001")
        << CCIEYxy(80, 0.31, 0.33) << CCIEYxy(80, 0.31009, 0.33) << true;
    QTest::newRow("Y off by 0.2") << CCIEYxy(80, 0.3, 0.3) << CCIEYxy(80.2, 0.3, 0.3) << false;
}

void TestColourValues::yxyEquality()
{
    QFETCH(CCIEYxy, a);
    QFETCH(CCIEYxy, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
    QCOMPARE(a != b, !equal);
    QCOMPARE(b != a, !equal);
}

void TestColourValues::scalarOperators()
{
    const CCIEXYZ c(1, 2, 3);
    // Subtraction and division depend on operand order: 5 - (1, 2, 3) is (4, 3, 2), and 6 / (1, 2,
    // 3) is (6, 3, 2). The results must be listed in the same order as the rows of expected.
    const CCIEXYZ minus = 5.0 - c;
    const CCIEXYZ divided = 6.0 / c;
    const CCIEXYZ plus = 0.5 + c;
    const CCIEXYZ times = -2.0 * c;
    const double expected[4][3] = {{4, 3, 2}, {6, 3, 2}, {1.5, 2.5, 3.5}, {-2, -4, -6}};
    const CCIEXYZ *results[4] = {&minus, &divided, &plus, &times};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(results[i]->X, expected[i][0]);
        QCOMPARE(results[i]->Y, expected[i][1]);
        QCOMPARE(results[i]->Z, expected[i][2]);
    }
}

void TestColourValues::temperature_data()
{
    QTest::addColumn<CCIEXYZ>("colour");
    QTest::addColumn<int>("kelvin");

    // Zero kelvin is the answer for a colour without a temperature, both for black and for
    // chromaticities outside the search range.
    QTest::newRow("black") << CCIEXYZ() << 0;
    QTest::newRow("D65 chromaticity") << CCIEXYZ(CCIEYxy(120, 0.3127, 0.3290)) << 6505;
    QTest::newRow("x below search range") << CCIEXYZ(CCIEYxy(120, 0.19, 0.3)) << 0;
    QTest::newRow("y above search range") << CCIEXYZ(CCIEYxy(120, 0.4, 0.51)) << 0;
}

void TestColourValues::temperature()
{
    QFETCH(CCIEXYZ, colour);
    QFETCH(int, kelvin);
    QCOMPARE(int(colour.GetTemperature()), kelvin);
}

void TestColourValues::streamGoldenBytes()
{
    // Big-endian IEEE doubles, no header.
    const QByteArray xyz = QByteArray::fromHex("3ff0000000000000"
                                               "4000000000000000"
                                               "bfe0000000000000");
    // The three values are exact in binary, so the bytes are fully determined; 0xbfe0 leads the
    // negative value -0.5.
    QCOMPARE(writeXyz(CCIEXYZ(1.0, 2.0, -0.5)), xyz);
    // Yxy keeps the luminance first.
    const QByteArray yxy = QByteArray::fromHex("4054000000000000"
                                               "3fd0000000000000"
                                               "3fe0000000000000");
    QCOMPARE(writeYxy(CCIEYxy(80.0, 0.25, 0.5)), yxy);

    CCIEYxy read;
    QDataStream in(yxy);
    in.setVersion(QDataStream::Qt_4_8);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.Y, 80.0);
    QCOMPARE(read.x, 0.25);
    QCOMPARE(read.y, 0.5);
}

void TestColourValues::streamRoundTrip()
{
    const CCIEYxy yxy(123.456, 0.3127, 0.329);
    const QByteArray bytes = writeYxy(yxy);
    // Three doubles of eight bytes each, with no length or version in front.
    QCOMPARE(bytes.size(), 24);
    CCIEYxy readYxy;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_8);
    in >> readYxy;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(readYxy.Y, yxy.Y);
    QCOMPARE(readYxy.x, yxy.x);
    QCOMPARE(readYxy.y, yxy.y);
    QVERIFY(in.atEnd());

    // The extremes guard the width: passing through a 32-bit float would turn -1e-300 into zero
    // and lose digits of 0.1.
    const CCIEXYZ xyz(-1e-300, 4.5e10, 0.1);
    const QByteArray xyzBytes = writeXyz(xyz);
    QCOMPARE(xyzBytes.size(), 24);
    CCIEXYZ readXyz;
    QDataStream in2(xyzBytes);
    in2.setVersion(QDataStream::Qt_4_8);
    in2 >> readXyz;
    QCOMPARE(readXyz.X, xyz.X);
    QCOMPARE(readXyz.Y, xyz.Y);
    QCOMPARE(readXyz.Z, xyz.Z);
}

void TestColourValues::streamTruncated()
{
    const QByteArray bytes = writeXyz(CCIEXYZ(1, 2, 3));
    // Tries 0 to 23 bytes, including cuts on a component boundary. With 8 bytes X is whole but Y
    // is missing, and the stream status must still report the failure.
    for (int size = 0; size < bytes.size(); ++size) {
        CCIEXYZ read;
        QDataStream in(bytes.left(size));
        in.setVersion(QDataStream::Qt_4_8);
        in >> read;
        QVERIFY2(in.status() != QDataStream::Ok, qPrintable(QString::number(size)));
    }
}

QTEST_GUILESS_MAIN(TestColourValues)
#include "tst_colour_values.moc"
