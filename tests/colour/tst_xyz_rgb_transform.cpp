/*
 * Checks the matrix code that converts between XYZ and RGB from three given primaries, and the
 * Bradford adaptation of primaries and white to D50. Valid input is tested by properties that must
 * hold, such as round trips and unit vectors, and against published sRGB tables. Input that cannot
 * be inverted must give a neutral answer, zeros or the identity, and no infinities. In both
 * classes a fill step, InitializeRGBXYZTransforms() or fill_in_c_matrix(), comes before the
 * results are of use.
 */
#include "colour/bradford.h"
#include "colour/xyz_rgb_transform.h"

#include <QTest>

namespace {

// Gamut types count from 1 but table rows from 0. A row holds x, y pairs in channel order, so
// blue, channel 2, is at columns 4 and 5.
xyYColor preset(int type, int channel, double luminance)
{
    const double *row = presets_gamuts[type - 1];
    return {row[2 * channel], row[2 * channel + 1], luminance};
}

QString describe(const double *m)
{
    QStringList parts;
    for (int i = 0; i < 9; ++i)
        parts << QString::number(m[i], 'f', 7);
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestXyzRgbTransform : public QObject
{
    Q_OBJECT

private slots:
    void primariesGiveUnitRgb_data();
    void primariesGiveUnitRgb();
    void publishedSrgbMatrix();
    void roundTripSweep();
    void singularPrimaries_data();
    void singularPrimaries();
    void xyYWithZeroY();
    void affineInverse();
    void bradfordPublishedD65ToD50();
    void bradfordD50WhiteIsIdentity();
    void bradfordSingularPrimaries();
    void matrixHelpers();
};

void TestXyzRgbTransform::primariesGiveUnitRgb_data()
{
    QTest::addColumn<int>("gamut");
    for (int type = 1; type <= kPresetGamutCount; ++type)
        QTest::newRow(qPrintable(QString::number(type))) << type;
}

void TestXyzRgbTransform::primariesGiveUnitRgb()
{
    QFETCH(int, gamut);
    CXYZ2RGBTransform transform;
    QVERIFY(!transform.isValid());
    QCOMPARE(transform.InitializeRGBXYZTransforms(preset(gamut, 0, 1.0), preset(gamut, 1, 1.0),
                                                  preset(gamut, 2, 1.0)),
             0);
    QVERIFY(transform.isValid());
    for (int channel = 0; channel < 3; ++channel) {
        // The primaries are the columns of the RGB to XYZ matrix, so its inverse must turn each
        // back into a unit vector: 1 in its own channel and 0 in the others. This holds at any
        // luminance, so 1.0 serves for all three.
        const rgbColor rgb = transform.xyY2RGB(preset(gamut, channel, 1.0));
        const double got[3] = {rgb.r, rgb.g, rgb.b};
        for (int c = 0; c < 3; ++c)
            QVERIFY2(qAbs(got[c] - (c == channel ? 1.0 : 0.0)) < 1e-12,
                     qPrintable(QStringLiteral("channel %1: %2 %3 %4")
                                    .arg(channel)
                                    .arg(rgb.r)
                                    .arg(rgb.g)
                                    .arg(rgb.b)));
    }
}

void TestXyzRgbTransform::publishedSrgbMatrix()
{
    // The sRGB primaries at the luminances that make their sum D65 (IEC 61966-2-1
    // as tabulated by Lindbloom): RGB to XYZ columns.
    const double published[3][3] = {{0.4124564, 0.3575761, 0.1804375},
                                    {0.2126729, 0.7151522, 0.0721750},
                                    {0.0193339, 0.1191920, 0.9503041}};
    CXYZ2RGBTransform transform;
    QCOMPARE(transform.InitializeRGBXYZTransforms(
                 xyzColor {published[0][0], published[1][0], published[2][0]},
                 xyzColor {published[0][1], published[1][1], published[2][1]},
                 xyzColor {published[0][2], published[1][2], published[2][2]}),
             0);
    // Full RGB adds up the three columns, so X is 0.4124564 + 0.3575761 + 0.1804375 = 0.95047, the
    // D65 white.
    const xyzColor white = transform.RGB2XYZ({1.0, 1.0, 1.0});
    QVERIFY(qAbs(white.X - 0.95047) < 1e-5);
    QVERIFY(qAbs(white.Y - 1.0) < 1e-5);
    QVERIFY(qAbs(white.Z - 1.08883) < 1e-5);

    // The published inverse, XYZ to linear sRGB.
    const double inverse[3][3] = {{3.2404542, -1.5371385, -0.4985314},
                                  {-0.9692660, 1.8760108, 0.0415560},
                                  {0.0556434, -0.2040259, 1.0572252}};
    const Matrix3Struct &m = transform.xyzToRgbMatrix();
    // Both tables are rounded to seven decimals and inverting magnifies that rounding, hence a
    // tolerance wider than the last printed digit.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            QVERIFY2(
                qAbs(m.m[r][c] - inverse[r][c]) < 2e-6,
                qPrintable(QStringLiteral("[%1][%2] %3").arg(r).arg(c).arg(m.m[r][c], 0, 'f', 7)));

    // A CCIEXYZ colour takes the same road.
    const rgbColor rgb = transform.XYZ2RGB(CCIEXYZ(0.95047, 1.0, 1.08883));
    QVERIFY(qAbs(rgb.r - 1.0) < 1e-5 && qAbs(rgb.g - 1.0) < 1e-5 && qAbs(rgb.b - 1.0) < 1e-5);
}

void TestXyzRgbTransform::roundTripSweep()
{
    CXYZ2RGBTransform transform;
    // These primaries are on a scale of 100 while RGB runs from 0 to 1, so the matrices must carry
    // the scale as well.
    QCOMPARE(transform.InitializeRGBXYZTransforms(
                 CCIEXYZ(41.2, 21.3, 1.9), CCIEXYZ(35.8, 71.5, 11.9), CCIEXYZ(18.0, 7.2, 95.0)),
             0);
    double worst = 0.0;
    for (int r = 0; r <= 10; ++r)
        for (int g = 0; g <= 10; ++g)
            for (int b = 0; b <= 10; ++b) {
                const rgbColor in {r / 10.0, g / 10.0, b / 10.0};
                const rgbColor out = transform.XYZ2RGB(transform.RGB2XYZ(in));
                worst = qMax(
                    worst, qMax(qAbs(out.r - in.r), qMax(qAbs(out.g - in.g), qAbs(out.b - in.b))));
            }
    qInfo("worst RGB round-trip error %g", worst);
    QVERIFY(worst < 1e-12);
}

void TestXyzRgbTransform::singularPrimaries_data()
{
    QTest::addColumn<xyzColor>("red");
    QTest::addColumn<xyzColor>("green");
    QTest::addColumn<xyzColor>("blue");

    const xyzColor red {41.2, 21.3, 1.9};
    const xyzColor green {35.8, 71.5, 11.9};
    // Three primaries can be inverted only if none is a mix of the others. The next row uses the
    // sum of red and green, (77, 92.8, 13.8), where rounding may leave the determinant slightly
    // off zero, so an exact comparison with zero might miss it.
    QTest::newRow("three equal primaries") << red << red << red;
    QTest::newRow("blue on the red-green line")
        << red << green << xyzColor {red.X + green.X, red.Y + green.Y, red.Z + green.Z};
    QTest::newRow("black primary") << red << green << xyzColor {0, 0, 0};
    QTest::newRow("not a number") << red << green << xyzColor {qQNaN(), 1, 1};
}

void TestXyzRgbTransform::singularPrimaries()
{
    QFETCH(xyzColor, red);
    QFETCH(xyzColor, green);
    QFETCH(xyzColor, blue);

    CXYZ2RGBTransform fresh;
    QCOMPARE(fresh.InitializeRGBXYZTransforms(red, green, blue), -1);
    QVERIFY(!fresh.isValid());
    // After a failed set-up a conversion gives black, not NaN, even for a non-zero colour.
    const rgbColor rgb = fresh.XYZ2RGB(xyzColor {10, 20, 30});
    QVERIFY(rgb.r == 0.0 && rgb.g == 0.0 && rgb.b == 0.0);
    const xyzColor xyz = fresh.RGB2XYZ({1, 1, 1});
    QVERIFY(xyz.X == 0.0 && xyz.Y == 0.0 && xyz.Z == 0.0);

    // A transform that was valid does not keep its old matrices after a failure.
    CXYZ2RGBTransform reused;
    QCOMPARE(reused.InitializeRGBXYZTransforms(preset(1, 0, 1), preset(1, 1, 1), preset(1, 2, 1)),
             0);
    QCOMPARE(reused.InitializeRGBXYZTransforms(red, green, blue), -1);
    QVERIFY(!reused.isValid());
    // The first, invertible matrices would turn this colour into something other than black, so
    // zeros show that they are gone.
    const rgbColor after = reused.XYZ2RGB(xyzColor {10, 20, 30});
    QVERIFY(after.r == 0.0 && after.g == 0.0 && after.b == 0.0);
}

void TestXyzRgbTransform::xyYWithZeroY()
{
    // Converting divides by y, so y = 0 is answered with black even though the luminance given is
    // 50.
    const xyzColor zero = CXYZ2RGBTransform::xyY2XYZ({0.3, 0.0, 50.0});
    QVERIFY(zero.X == 0.0 && zero.Y == 0.0 && zero.Z == 0.0);
    // X is 0.3127 / 0.329 * 100 = 95.0456 and Z is (1 - 0.3127 - 0.329) / 0.329 * 100 = 108.9058.
    const xyzColor d65 = CXYZ2RGBTransform::xyY2XYZ({0.3127, 0.329, 100.0});
    QVERIFY(qAbs(d65.X - 95.0456) < 1e-3 && d65.Y == 100.0 && qAbs(d65.Z - 108.9058) < 1e-3);
}

void TestXyzRgbTransform::affineInverse()
{
    Matrix4Struct m;
    // The last column is 0, 0, 0, 1 and the offsets 4, -2, 7 stand in the last row, so the inverse
    // must undo the shift as well.
    const double rows[4][4] = {{2, 0.5, 0, 0}, {-1, 3, 0.25, 0}, {0.5, 0, 1.5, 0}, {4, -2, 7, 1}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m.m[r][c] = rows[r][c];
    Matrix4Struct inverse;
    QCOMPARE(CXYZ2RGBTransform::affine_matrix4_inverse(&m, &inverse), 0);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += m.m[r][k] * inverse.m[k][c];
            QVERIFY2(qAbs(sum - (r == c ? 1.0 : 0.0)) < 1e-12,
                     qPrintable(QStringLiteral("[%1][%2] %3").arg(r).arg(c).arg(sum)));
        }

    // Nearly dependent rows: the determinant is lost in the cancellation.
    Matrix4Struct nearly;
    // Doubles near 6 lie about 9e-16 apart, so 6 + 1e-16 is stored as 6 and the second row is
    // exactly twice the first.
    const double nearlyRows[3][3] = {{1, 2, 3}, {2, 4, 6 + 1e-16}, {1, 1, 1}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            nearly.m[r][c] = nearlyRows[r][c];
    nearly.m[3][3] = 1.0;
    Matrix4Struct untouched;
    QCOMPARE(CXYZ2RGBTransform::affine_matrix4_inverse(&nearly, &untouched), -1);

    Matrix3Struct three;
    three.m[1][2] = 5.0;
    Matrix4Struct four;
    // The 3x3 matrix goes into the upper left; the 1 in the corner and the zeros beside it keep
    // the result affine.
    CXYZ2RGBTransform::ThreeBy2FourBy(three, &four);
    QCOMPARE(four.m[1][2], 5.0);
    QCOMPARE(four.m[3][3], 1.0);
    QCOMPARE(four.m[3][0], 0.0);
    Matrix3Struct back;
    CXYZ2RGBTransform::FourBy2ThreeBy(four, &back);
    QCOMPARE(back.m[1][2], 5.0);
}

void TestXyzRgbTransform::bradfordPublishedD65ToD50()
{
    // sRGB primaries and the D65 white, normalised to Y = 1 by the adaptation.
    CCIEXYZ red(0.4124564, 0.2126729, 0.0193339);
    CCIEXYZ green(0.3575761, 0.7151522, 0.1191920);
    CCIEXYZ blue(0.1804375, 0.0721750, 0.9503041);
    CCIEXYZ white(95.047, 100.0, 108.883);
    CBradford bradford;
    // The four colours are changed in place, each divided by its own Y. That is why a white on a
    // scale of 100 can go with primaries on a scale of 1, and why the loop below finds Y = 1 in
    // all of them.
    bradford.fill_in_c_matrix(&red, &green, &blue, &white);
    for (const CCIEXYZ *c : {&red, &green, &blue, &white})
        QCOMPARE(c->Y, 1.0);
    QVERIFY(qAbs(white.X - 0.95047) < 1e-12);

    // Lindbloom's Bradford matrix D65 to D50; his D50 white differs from the
    // profile connection space's in the fourth decimal.
    const double published[9] = {1.0478112,  0.0228866,  -0.0501270, 0.0295424, 0.9904844,
                                 -0.0170491, -0.0092345, 0.0150436,  0.7521316};
    double a[9];
    bradford.get_bradford_matrix(a);
    for (int i = 0; i < 9; ++i)
        QVERIFY2(qAbs(a[i] - published[i]) < 1e-3, qPrintable(describe(a)));

    // Lindbloom's Bradford-adapted sRGB to XYZ (D50) matrix: the adapted colorants.
    const double colorants[9] = {0.4360747, 0.3850649, 0.1430804, 0.2225045, 0.7168786,
                                 0.0606169, 0.0139322, 0.0971045, 0.7141733};
    CCIEXYZ r;
    CCIEXYZ g;
    CCIEXYZ b;
    // Normalising threw away the primaries' relative luminances, so they have to be worked out
    // again from the white: the three results together must add up to the adapted white.
    bradford.get_result_matrix(&r, &g, &b);
    // Each result is one column of the published matrix, so the values are regrouped row by row to
    // line up with the table.
    const double result[9] = {r.X, g.X, b.X, r.Y, g.Y, b.Y, r.Z, g.Z, b.Z};
    for (int i = 0; i < 9; ++i)
        QVERIFY2(qAbs(result[i] - colorants[i]) < 1e-3, qPrintable(describe(result)));
}

void TestXyzRgbTransform::bradfordD50WhiteIsIdentity()
{
    CCIEXYZ red(43.6, 22.3, 1.4);
    CCIEXYZ green(38.5, 71.7, 9.7);
    CCIEXYZ blue(14.3, 6.1, 71.4);
    // This white is already D50, so there is nothing to adapt and the matrix must come out close
    // to the identity.
    CCIEXYZ white(96.4188, 100.0, 82.489);
    CBradford bradford;
    bradford.fill_in_c_matrix(&red, &green, &blue, &white);
    double a[9];
    bradford.get_bradford_matrix(a);
    for (int i = 0; i < 9; ++i)
        QVERIFY2(qAbs(a[i] - (i % 4 == 0 ? 1.0 : 0.0)) < 1e-4, qPrintable(describe(a)));

    CCIEXYZ r;
    CCIEXYZ g;
    CCIEXYZ b;
    bradford.get_result_matrix(&r, &g, &b);
    QVERIFY(qAbs(r.X + g.X + b.X - 0.964188) < 1e-4);
    QVERIFY(qAbs(r.Y + g.Y + b.Y - 1.0) < 1e-4);
    QVERIFY(qAbs(r.Z + g.Z + b.Z - 0.82489) < 1e-4);
}

void TestXyzRgbTransform::bradfordSingularPrimaries()
{
    CBradford bradford;
    CCIEXYZ r;
    CCIEXYZ g;
    CCIEXYZ b;
    double a[9];
    // Asked before anything was filled in, the object gives zero colorants and an identity
    // adaptation, whose diagonal adds up to 3.
    bradford.get_result_matrix(&r, &g, &b);
    bradford.get_bradford_matrix(a);
    QCOMPARE(r.X + r.Y + r.Z + g.X + g.Y + g.Z + b.X + b.Y + b.Z, 0.0);
    QCOMPARE(a[0] + a[4] + a[8], 3.0);

    CCIEXYZ red(40, 20, 2);
    CCIEXYZ same(40, 20, 2);
    CCIEXYZ also(40, 20, 2);
    CCIEXYZ white(95, 100, 108);
    bradford.fill_in_c_matrix(&red, &same, &also, &white);
    bradford.get_result_matrix(&r, &g, &b);
    QCOMPARE(r.X + r.Y + r.Z + g.X + g.Y + g.Z + b.X + b.Y + b.Z, 0.0);

    // A black white: nothing to adapt from, and no infinities in the result.
    CBradford blackWhite;
    CCIEXYZ r2(40, 20, 2);
    CCIEXYZ g2(35, 70, 12);
    CCIEXYZ b2(18, 7, 95);
    CCIEXYZ none(0, 0, 0);
    blackWhite.fill_in_c_matrix(&r2, &g2, &b2, &none);
    blackWhite.get_result_matrix(&r, &g, &b);
    QCOMPARE(r.X + r.Y + r.Z + g.X + g.Y + g.Z + b.X + b.Y + b.Z, 0.0);
    blackWhite.get_bradford_matrix(a);
    QCOMPARE(a[0] + a[4] + a[8], 3.0);

    CCIEXYZ black(0, 0, 0);
    // Normalising divides by Y, so black needs its own case and must stay zero.
    CBradford::XYZNormalize(black);
    QCOMPARE(black.X, 0.0);
    QCOMPARE(black.Y, 0.0);
}

void TestXyzRgbTransform::matrixHelpers()
{
    const double m[9] = {2, 0, 1, 1, 3, 0, 0, 1, 4};
    // Along the first row: 2 * (3 * 4 - 0 * 1) + 1 * (1 * 1 - 3 * 0) = 25.
    QCOMPARE(CBradford::det(m), 25.0);
    double inv[9];
    QVERIFY(CBradford::inverse(m, inv));
    double product[9];
    CBradford::matrix_multiply(m, inv, product);
    for (int i = 0; i < 9; ++i)
        QVERIFY(qAbs(product[i] - (i % 4 == 0 ? 1.0 : 0.0)) < 1e-15);

    const double singular[9] = {1, 2, 3, 2, 4, 6, 0, 1, 1};
    // The sevens are a marker: when inverse() returns false, the output array must not have been
    // written.
    double untouched[9] = {7, 7, 7, 7, 7, 7, 7, 7, 7};
    QVERIFY(!CBradford::inverse(singular, untouched));
    for (double v : untouched)
        QCOMPARE(v, 7.0);

    double t[9];
    // What adjoint() gives is the transpose, not the matrix of cofactors used for inverting: t[1]
    // takes m[3] = 1 and t[3] takes m[1] = 0, where the cofactor form would have -4 at t[3].
    CBradford::adjoint(m, t);
    QCOMPARE(t[1], 1.0);
    QCOMPARE(t[3], 0.0);
    const double v[3] = {1, 2, 3};
    double out[3];
    // The vector is a column multiplied by each row in turn, so the first result is 2 * 1 + 0 * 2
    // + 1 * 3 = 5.
    CBradford::vect_mult(m, v, out);
    QCOMPARE(out[0], 5.0);
    QCOMPARE(out[1], 7.0);
    QCOMPARE(out[2], 14.0);
}

QTEST_GUILESS_MAIN(TestXyzRgbTransform)
#include "tst_xyz_rgb_transform.moc"
