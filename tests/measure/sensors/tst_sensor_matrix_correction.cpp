// The correction matrix applied to readings, and the matrix calculated from
// measured and reference white and primaries.

#include "measure/sensors/sensor_matrix_correction.h"

#include <QTest>

#include <array>

namespace {

using Matrix = std::array<double, 9>;

// Matrices are nine values row by row. The product goes to an array of its own, so neither operand
// is overwritten while it is still being read.
Matrix multiply(const Matrix &a, const Matrix &b)
{
    Matrix out {};
    CalculateSensorCorrectionMatrix::matrix_multiply(a.data(), b.data(), out.data());
    return out;
}

// Works through the bare vector product instead of SensorMatrixCorrection, so expected values do
// not depend on the class they are compared with.
CCIEXYZ transformed(const Matrix &m, const CCIEXYZ &c)
{
    const double in[3] = {c.X, c.Y, c.Z};
    double out[3];
    CalculateSensorCorrectionMatrix::vect_mult(m.data(), in, out);
    return CCIEXYZ(out[0], out[1], out[2]);
}

// The largest difference of any single element, so one tolerance bounds all nine and a failure can
// print one number.
double worstDifference(const Matrix &a, const Matrix &b)
{
    double worst = 0;
    for (std::size_t i = 0; i < 9; ++i)
        worst = std::max(worst, std::abs(a[i] - b[i]));
    return worst;
}

const Matrix kIdentity {1, 0, 0, 0, 1, 0, 0, 0, 1};

// A display as a reference instrument sees it: primaries' chromaticities and
// a white of luminance 120 near D65.
const CCIEYxy kReferencePrimaries[3] = {{1, 0.68, 0.31}, {1, 0.21, 0.71}, {1, 0.15, 0.06}};
// In XYZ this is about (114.05, 120, 130.69): X is 120 * 0.3127 / 0.329, and Z uses 1 - x - y =
// 0.3583 in the same way.
const CCIEXYZ kReferenceWhite = CCIEXYZ(CCIEYxy(120, 0.3127, 0.329));

// The XYZ of the reference primaries at the luminances that add up to the white.
std::array<CCIEXYZ, 3> referencePrimaryXyz()
{
    // Column j holds x, y and 1 - x - y of primary j, so column 0 is 0.68, 0.31, 0.01. The
    // luminance of 1 in the table plays no part.
    Matrix p {};
    for (int j = 0; j < 3; ++j) {
        p[std::size_t(j)] = kReferencePrimaries[j].x;
        p[std::size_t(3 + j)] = kReferencePrimaries[j].y;
        p[std::size_t(6 + j)] = 1 - kReferencePrimaries[j].x - kReferencePrimaries[j].y;
    }
    Matrix inverse {};
    CalculateSensorCorrectionMatrix::inverse(p.data(), inverse.data());
    // Solves p * s = white. Each column of p sums to 1, so s[j] is the X + Y + Z of primary j, and
    // scaling column j by it gives that primary's XYZ. The three results add up to the white,
    // which the matrix tests rely on.
    const CCIEXYZ scale = transformed(inverse, kReferenceWhite);
    const double s[3] = {scale.X, scale.Y, scale.Z};
    std::array<CCIEXYZ, 3> out;
    for (int j = 0; j < 3; ++j)
        out[std::size_t(j)] = CCIEXYZ(p[std::size_t(j)] * s[j], p[std::size_t(3 + j)] * s[j],
                                      p[std::size_t(6 + j)] * s[j]);
    return out;
}

} // namespace

// Each slot builds its own corrections and matrices and shares only the constants above, so the
// slots do not depend on the order they run in.
class TestSensorMatrixCorrection : public QObject
{
    Q_OBJECT

private slots:
    void newCorrectionLeavesReadingsAlone();
    void correctsXyzAndYxy();
    void matchingMeasurementsGiveIdentity();
    void undoesASensorError_data();
    void undoesASensorError();
    void singularInputsLeaveTheResultAlone_data();
    void singularInputsLeaveTheResultAlone();
    void inverseAndDeterminant();
};

void TestSensorMatrixCorrection::newCorrectionLeavesReadingsAlone()
{
    // A correction nobody has set must hold the identity. A matrix of zeros would turn every
    // reading into black.
    SensorMatrixCorrection correction;
    const CCIEXYZ xyz = correction.CorrectSensorMeasurment(CCIEXYZ(12.5, 40.1, 8.0));
    QCOMPARE(xyz.X, 12.5);
    QCOMPARE(xyz.Y, 40.1);
    QCOMPARE(xyz.Z, 8.0);
    // Starts as zeros, so a getter that wrote nothing would fail the comparison.
    Matrix values {};
    correction.GetCorrectionMatrixValues(values.data());
    QCOMPARE(values, kIdentity);
}

void TestSensorMatrixCorrection::correctsXyzAndYxy()
{
    SensorMatrixCorrection correction;
    // Only X is scaled, so Y and Z show that the other channels pass through unchanged.
    const Matrix diagonal {2, 0, 0, 0, 1, 0, 0, 0, 1};
    correction.SetCorrectionMatrixValues(diagonal.data());

    const CCIEXYZ xyz = correction.CorrectSensorMeasurment(CCIEXYZ(1, 2, 3));
    QCOMPARE(xyz.X, 2.0);
    QCOMPARE(xyz.Y, 2.0);
    QCOMPARE(xyz.Z, 3.0);

    // y = 0 corrects (0, Y, 0).
    const CCIEYxy flat = correction.CorrectSensorMeasurment(CCIEYxy(5, 0.3, 0));
    // The corrected (0, 5, 0) has the sum 5, which gives x = 0 / 5 and y = 5 / 5. Dividing by the
    // y of 0 that came in would give no usable X or Z.
    QCOMPARE(flat.Y, 5.0);
    QCOMPARE(flat.x, 0.0);
    QCOMPARE(flat.y, 1.0);

    const CCIEYxy yxy = correction.CorrectSensorMeasurment(CCIEYxy(10, 0.25, 0.25));
    // X = Y = 10, Z = 20 before; X doubled after.
    QCOMPARE(yxy.Y, 10.0);
    // (20, 10, 20) has the sum 50, so x = 20 / 50 and y = 10 / 50.
    QCOMPARE(yxy.x, 0.4);
    QCOMPARE(yxy.y, 0.2);
}

// The measured primaries carry their real luminances, while the reference primaries carry a
// nominal 1. An identity result therefore shows that the reference scale is taken from the white
// and not from the primaries' Y.
void TestSensorMatrixCorrection::matchingMeasurementsGiveIdentity()
{
    const std::array<CCIEXYZ, 3> primaries = referencePrimaryXyz();
    Matrix result {};
    // The calculation returns 1 when it has written a matrix and 0 when it could not.
    QCOMPARE(
        CalculateSensorCorrectionMatrix().calculate_correction_matrix(
            kReferenceWhite, primaries.data(), kReferenceWhite, kReferencePrimaries, result.data()),
        1);
    QVERIFY2(worstDifference(result, kIdentity) < 1e-12,
             qPrintable(QString::number(worstDifference(result, kIdentity))));
}

void TestSensorMatrixCorrection::undoesASensorError_data()
{
    QTest::addColumn<Matrix>("error");
    QTest::newRow("scale") << Matrix {1.1, 0, 0, 0, 0.9, 0, 0, 0, 1.05};
    // The entries off the diagonal mix the channels, so a calculation that merely scaled X, Y and
    // Z separately would fail here.
    QTest::newRow("crosstalk") << Matrix {1.02, 0.05, -0.01, 0.03, 0.97, 0.02, -0.02, 0.04, 1.1};
    // All chromaticities stay right and only the level is wrong: the white reads 96 instead of
    // 120, and the matrix has to be 1.25 on the diagonal. Only the white can reveal this error.
    QTest::newRow("luminance only") << Matrix {0.8, 0, 0, 0, 0.8, 0, 0, 0, 0.8};
}

// A sensor that reports E times the true values: the matrix is E's inverse,
// it maps the measured white onto the reference white and each measured
// primary onto its reference chromaticity.
void TestSensorMatrixCorrection::undoesASensorError()
{
    QFETCH(Matrix, error);

    const std::array<CCIEXYZ, 3> truth = referencePrimaryXyz();
    std::array<CCIEXYZ, 3> measured;
    for (std::size_t i = 0; i < 3; ++i)
        measured[i] = transformed(error, truth[i]);
    // The white goes through the same error as the primaries. As the error is linear, the measured
    // primaries still add up to the measured white.
    const CCIEXYZ measuredWhite = transformed(error, kReferenceWhite);

    Matrix result {};
    QCOMPARE(
        CalculateSensorCorrectionMatrix().calculate_correction_matrix(
            measuredWhite, measured.data(), kReferenceWhite, kReferencePrimaries, result.data()),
        1);
    // The result applied after the error has to cancel it, whatever the individual elements are.
    const Matrix product = multiply(result, error);
    QVERIFY2(worstDifference(product, kIdentity) < 1e-9,
             qPrintable(QString::number(worstDifference(product, kIdentity))));

    // Runs the matrix through the object that corrects readings, which also shows that both agree
    // on the order of the nine values.
    SensorMatrixCorrection correction;
    correction.SetCorrectionMatrixValues(result.data());
    const CCIEXYZ white = correction.CorrectSensorMeasurment(measuredWhite);
    QVERIFY(std::abs(white.X - kReferenceWhite.X) < 1e-9);
    QVERIFY(std::abs(white.Y - kReferenceWhite.Y) < 1e-9);
    QVERIFY(std::abs(white.Z - kReferenceWhite.Z) < 1e-9);
    for (std::size_t i = 0; i < 3; ++i) {
        // Only x and y are compared, because the luminance of 1 in the reference table is not the
        // primary's real one.
        const CCIEYxy corrected = correction.CorrectSensorMeasurment(measured[i]).GetCIEYxy();
        QVERIFY(std::abs(corrected.x - kReferencePrimaries[i].x) < 1e-9);
        QVERIFY(std::abs(corrected.y - kReferencePrimaries[i].y) < 1e-9);
    }
}

void TestSensorMatrixCorrection::singularInputsLeaveTheResultAlone_data()
{
    QTest::addColumn<bool>("sameMeasuredPrimaries");
    QTest::addColumn<bool>("collinearReference");
    QTest::addColumn<double>("referenceLuminance");

    QTest::newRow("two measured primaries alike") << true << false << 120.0;
    QTest::newRow("reference primaries on one line") << false << true << 120.0;
    QTest::newRow("reference white without luminance") << false << false << 0.0;
}

void TestSensorMatrixCorrection::singularInputsLeaveTheResultAlone()
{
    QFETCH(bool, sameMeasuredPrimaries);
    QFETCH(bool, collinearReference);
    QFETCH(double, referenceLuminance);

    std::array<CCIEXYZ, 3> measured = referencePrimaryXyz();
    // Two equal columns make the matrix of measured primaries singular, so there is nothing to
    // invert.
    if (sameMeasuredPrimaries)
        measured[2] = measured[1];
    CCIEYxy reference[3] = {kReferencePrimaries[0], kReferencePrimaries[1], kReferencePrimaries[2]};
    // The midpoint of the first two primaries, (0.445, 0.51), is a mix of them. The three span no
    // triangle, and no scaling of them can be solved for.
    if (collinearReference)
        reference[2] = CCIEYxy(1, (reference[0].x + reference[1].x) / 2,
                               (reference[0].y + reference[1].y) / 2);
    // Only Y is replaced. X and Z keep their values, so the refusal has to come from the luminance
    // and not from an all-zero white.
    const CCIEXYZ referenceWhite(kReferenceWhite.X, referenceLuminance, kReferenceWhite.Z);

    Matrix result;
    // A fill of 7 makes even a partial write visible. Callers can thus keep a previous matrix in
    // the same array when the calculation returns 0.
    result.fill(7.0);
    QCOMPARE(CalculateSensorCorrectionMatrix().calculate_correction_matrix(
                 kReferenceWhite, measured.data(), referenceWhite, reference, result.data()),
             0);
    Matrix untouched;
    untouched.fill(7.0);
    QCOMPARE(result, untouched);
}

void TestSensorMatrixCorrection::inverseAndDeterminant()
{
    const Matrix m {2, -1, 0, 1, 3, 4, 0.5, 0, 1};
    // Along row 0: 2 (3 - 0) + 1 (1 - 2) + 0.
    QCOMPARE(CalculateSensorCorrectionMatrix::det(m.data()), 5.0);

    Matrix inverse {};
    QVERIFY(CalculateSensorCorrectionMatrix::inverse(m.data(), inverse.data()));
    // Checked from both sides, with a matrix that is not symmetric, so that a mix-up of rows and
    // columns would show.
    QVERIFY(worstDifference(multiply(m, inverse), kIdentity) < 1e-12);
    QVERIFY(worstDifference(multiply(inverse, m), kIdentity) < 1e-12);

    // Row 1 is twice row 0, and the determinant is exactly 1 * (4 - 6) - 2 * (2 - 0) + 3 * (2 - 0)
    // = 0. The inverse has to refuse it and leave the output as it was.
    const Matrix singular {1, 2, 3, 2, 4, 6, 0, 1, 1};
    Matrix out;
    out.fill(5.0);
    QVERIFY(!CalculateSensorCorrectionMatrix::inverse(singular.data(), out.data()));
    Matrix untouched;
    untouched.fill(5.0);
    QCOMPARE(out, untouched);

    Matrix transposed {};
    // What adjoint writes is the plain transpose, with no cofactors: the first column 2, 1, 0.5
    // becomes the first row.
    CalculateSensorCorrectionMatrix::adjoint(m.data(), transposed.data());
    QCOMPARE(transposed, (Matrix {2, 1, 0.5, -1, 3, 0, 0, 4, 1}));
}

QTEST_GUILESS_MAIN(TestSensorMatrixCorrection)
#include "tst_sensor_matrix_correction.moc"
