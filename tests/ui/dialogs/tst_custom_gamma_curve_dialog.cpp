// The custom gamma curve editor: the curve-points file reader with its codes
// in their order of checks, the preset curves, and importing through the
// file dialog.

#include "colour/tone_curves.h"
#include "dialog_test_support.h"
#include "scripted_dialog_services.h"
#include "ui/dialogs/lw_custom_gamma_curve_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

using Points = QList<QPointF>;

// Builds a file body from line(0) to line(count - 1), joined by newlines with none at the end. A
// row can therefore append "\nx" and know that x stands on line count + 1.
QString lines(int count, const std::function<QString(int)> &line)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << line(i);
    return out.join(QLatin1Char('\n'));
}

// A curve that is easy to tell from the others here: two points, Bezier instead of Catmull-Rom,
// ending at y = 0.25 instead of near 1. The tests load it first, so an untouched curve can be told
// from a replaced one.
CSpline marker()
{
    CSpline curve;
    (void)curve.InitSpline(SplineBezier, 2, 0.0, 1.0);
    curve.SetXY(1, 1.0, 0.25);
    // Marked valid by hand, so that the curve counts as a usable one although no reader or preset
    // filled it.
    curve.setValid(true);
    return curve;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data; initTestCase runs before them all. The files written by the tests share one
// temporary folder, and rows of one test overwrite the same file.
class TestCustomGammaCurveDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void readFile_data();
    void readFile();
    void lastValueIsScaledInSinglePrecision();
    void unopenableFile();

    void presets_data();
    void presets();
    void setterAndGetterKeepCurveAndKind();

    void import_data();
    void import();
    void errorBoxOfTheShell_data();
    void errorBoxOfTheShell();

private:
    // Returns the full path, or an empty string when the file cannot be opened for writing. An
    // empty path means "cancel" to runImport, so the two must not be mixed up.
    QString write(const QString &name, const QString &text);
    // Clicks Import and answers the file dialog with path, or cancels it when path is empty. It
    // also checks how the file dialog was set up, so each import row covers that too.
    void runImport(LW_Custom_Gamma_Curve_Dialog &dialog, const QString &path);

    // Removed with its contents when the test object goes. It also holds the home folder that HOME
    // points to during the run.
    QTemporaryDir m_dir;
};

void TestCustomGammaCurveDialog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A home folder of the test's own, away from the folder it runs in.
    const QString home = m_dir.filePath(QStringLiteral("home"));
    // The folder must exist before HOME names it, because the file dialog is expected to open
    // there.
    QVERIFY(QDir().mkpath(home));
    // On Unix QDir::homePath() reads HOME, so this decides the start folder that runImport
    // compares with.
    qputenv("HOME", home.toLocal8Bit());
    // If home and the current folder were the same, the folder check in runImport could not tell a
    // dialog opened at home from one opened in the working folder.
    QVERIFY(QDir::current() != QDir(home));
}

QString TestCustomGammaCurveDialog::write(const QString &name, const QString &text)
{
    const QString path = m_dir.filePath(name);
    // The QFile closes and flushes when it leaves scope on return, so the text is on disk before a
    // caller has the path read.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(text.toUtf8());
    return path;
}

// Each row holds a file text, the expected return code and the expected points. For n values,
// point i lies at x = i / (n - 1) and y = value / last value. Rows with an error code leave the
// points empty, as readFile() then compares with the old curve instead.
void TestCustomGammaCurveDialog::readFile_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<Points>("points");

    // Three values give x = 0, 0.5 and 1; dividing by the last value 4 gives y = 0/4, 2/4 and 4/4.
    QTest::newRow("0 2 4") << "0\n2\n4\n" << 0 << Points {{0, 0}, {0.5, 0.5}, {1, 1}};
    // The curve may stay level but not fall: 1 after 1 is accepted, and both become 1/3 after
    // division by 3.
    QTest::newRow("equal neighbours")
        << "0\n1\n1\n3" << 0 << Points {{0, 0}, {1.0 / 3, 1.0 / 3}, {2.0 / 3, 1.0 / 3}, {1, 1}};
    // Empty lines are skipped and do not count as points; otherwise x would not be 0, 0.5 and 1
    // here.
    QTest::newRow("empty lines anywhere") << "\n\n0\n\n2\n4\n\n"
                                          << 0 << Points {{0, 0}, {0.5, 0.5}, {1, 1}};
    QTest::newRow("blanks around numbers, exponent, CRLF")
        << " 0 \r\n+5e-1\r\n\t1.0E0\r\n"
        << 0 << Points {{0, 0}, {0.5, 0.5}, {1, 1}};
    // 256 values is the largest accepted count. Just the first and last points are listed, which
    // readFile() takes as a short form.
    QTest::newRow("256 values") << lines(256, [](int i) { return QString::number(i); }) << 0
                                << Points {{0, 0}, {1, 1}};

    QTest::newRow("257 values") << lines(257, [](int i) { return QString::number(i); }) << -1031
                                << Points();
    // The bad line is also one value too many. It reports -1032 and not -1031, so a line is
    // checked for being a number before the count limit applies.
    QTest::newRow("257th line bad")
        << lines(256, [](int i) { return QString::number(i); }) + "\nx" << -1032 << Points();
    // At least three values are needed; two give -1030.
    QTest::newRow("two values") << "0\n1\n" << -1030 << Points();
    // A bad line ends the reading. With fewer than three values before it the code is -1030, as
    // for a short file; from three values on it is -1032, as in the next row.
    QTest::newRow("first line not a number") << "zero\n0\n1\n2\n" << -1030 << Points();
    QTest::newRow("bad line after three values") << "0\n1\n2\nthree\n4\n" << -1032 << Points();
    // A line of blanks is not an empty line: it is not skipped but fails as a number. The code
    // again depends on how many values came before it.
    QTest::newRow("blank-only line is bad") << "0\n1\n2\n   \n4\n" << -1032 << Points();
    QTest::newRow("blank-only line early") << "0\n \n1\n2\n" << -1030 << Points();
    QTest::newRow("first value 0.01") << "0.01\n0.5\n1\n" << -1034 << Points();
    QTest::newRow("0 0.5 0.4") << "0\n0.5\n0.4\n" << -1033 << Points();
    // The fall from 0.5 to 0.4 comes before the bad line and wins, so the result is -1033 and not
    // -1032.
    QTest::newRow("falling before a bad line") << "0\n0.5\n0.4\nbad\n" << -1033 << Points();
    // This file breaks two rules, a first value other than 0 and a fall from 1 to 0.5. The first
    // value is reported.
    QTest::newRow("first not 0 before falling") << "1\n0.5\n2\n" << -1034 << Points();
    QTest::newRow("decimal comma") << "0\n0,5\n1\n" << -1030 << Points();
    QTest::newRow("two numbers on a line") << "0\n0.5 0.6\n1\n2\n" << -1030 << Points();

    // Not-a-number and infinity read as numbers, but stop the file like a
    // line that is none.
    QTest::newRow("nan after three values") << "0\n1\n2\nnan\n" << -1032 << Points();
    QTest::newRow("inf after three values") << "0\n1\n2\ninf\n" << -1032 << Points();
    QTest::newRow("-inf after three values") << "0\n1\n2\n-inf\n" << -1032 << Points();
    QTest::newRow("nan early") << "0\nnan\n1\n2\n" << -1030 << Points();
    QTest::newRow("nan first") << "nan\n0\n1\n2\n" << -1030 << Points();
    // 1e400 is beyond the range of a double, so the line counts as bad like an infinity; three
    // values came before it, hence -1032.
    QTest::newRow("overflowing number") << "0\n1\n2\n1e400\n" << -1032 << Points();
    // The last value scales the curve as a single-precision number.
    QTest::newRow("all zeros") << "0\n0\n0\n" << -1032 << Points();
    // 1e-50 is a normal double but rounds to 0 as a float, so the file ends like the one with all
    // zeros.
    QTest::newRow("last value 1e-50") << "0\n1e-50\n1e-50\n" << -1032 << Points();
    // The opposite end: 1e300 fits a double but becomes infinite as a float.
    QTest::newRow("last value 1e300") << "0\n1\n1e300\n" << -1032 << Points();
    // 3.4e38 still fits a float, whose largest value is about 3.4028e38. The expected points
    // divide by the rounded float, so the last y need not be exactly 1.
    QTest::newRow("last value just below float range")
        << "0\n1\n3.4e38\n"
        << 0 << Points {{0, 0}, {0.5, 1.0 / double(3.4e38f)}, {1, 3.4e38 / double(3.4e38f)}};
}

void TestCustomGammaCurveDialog::readFile()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(Points, points);
    const QString path = write(QStringLiteral("curve.txt"), text);
    QVERIFY(!path.isEmpty());

    // Starting from a filled curve shows that a failing read leaves the caller's curve as it was.
    CSpline curve = marker();
    const CSpline before = curve;
    QCOMPARE(LW_Custom_Gamma_Curve_Dialog::ReadFile(path, &curve), code);
    if (code != 0) {
        QVERIFY(curve == before);
        return;
    }
    QVERIFY(curve.isValid());
    QCOMPARE(curve.kind(), SplineCatmullRom);
    QCOMPARE(curve.rangeMin(), 0.0);
    QCOMPARE(curve.rangeMax(), 1.0);
    const int n = curve.GetNumberOfPoints();
    // Two expected points stand for a 256-value file. This cannot clash with a real two-point
    // result, since a file needs three values to be read at all.
    if (points.size() == 2) {
        // First and last of a long file.
        QCOMPARE(n, 256);
        QCOMPARE(curve.GetX(0), points[0].x());
        QCOMPARE(curve.GetY(0), points[0].y());
        QCOMPARE(curve.GetX(n - 1), points[1].x());
        QCOMPARE(curve.GetY(n - 1), points[1].y());
        return;
    }
    QCOMPARE(n, int(points.size()));
    for (int i = 0; i < n; ++i) {
        // qFuzzyCompare compares relative to the size of the numbers and is of no use near 0, so 1
        // is added to both sides. The tiny y of 1 / 3.4e38 thereby compares equal to 0.
        QVERIFY2(qFuzzyCompare(1.0 + curve.GetX(i), 1.0 + points[i].x())
                     && qFuzzyCompare(1.0 + curve.GetY(i), 1.0 + points[i].y()),
                 qPrintable(QStringLiteral("point %1: (%2, %3), expected (%4, %5)")
                                .arg(i)
                                .arg(curve.GetX(i), 0, 'g', 17)
                                .arg(curve.GetY(i), 0, 'g', 17)
                                .arg(points[i].x(), 0, 'g', 17)
                                .arg(points[i].y(), 0, 'g', 17)));
        QVERIFY(std::isfinite(curve.GetY(i)));
    }
}

// The values are doubles but the divisor is the last value rounded to float. 0.1f is about
// 0.1000000015, so the last y is about 0.999999985 instead of 1.
void TestCustomGammaCurveDialog::lastValueIsScaledInSinglePrecision()
{
    const QString path = write(QStringLiteral("tenth.txt"), QStringLiteral("0\n0.05\n0.1\n"));
    CSpline curve;
    QCOMPARE(LW_Custom_Gamma_Curve_Dialog::ReadFile(path, &curve), 0);
    const double last = curve.GetY(2);
    QCOMPARE(last, 0.1 / double(0.1f));
    // States the shortfall outright: dividing by the double 0.1 would give exactly 1 and fail
    // here.
    QVERIFY(last < 1.0);
    QCOMPARE(curve.GetY(1), 0.05 / double(0.1f));
}

// The path is in the test's own folder and never written, so opening it must fail. That has its
// own code, -1500, and leaves the curve alone.
void TestCustomGammaCurveDialog::unopenableFile()
{
    CSpline curve = marker();
    QCOMPARE(LW_Custom_Gamma_Curve_Dialog::ReadFile(m_dir.filePath(QStringLiteral("missing.txt")),
                                                    &curve),
             -1500);
    QVERIFY(curve == marker());
}

void TestCustomGammaCurveDialog::presets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("kind");
    QTest::newRow("sRGB") << "custom_curve_sRGB_pushButton" << int(CTargetValue::CustomCurveSRGB);
    QTest::newRow("NTSC") << "custom_curve_NTSC_pushButton"
                          << int(CTargetValue::CustomCurveNTSC_SMPTE170M);
    QTest::newRow("SMPTE-240M") << "custom_curve_SMPTE_240M_pushButton"
                                << int(CTargetValue::CustomCurveSMPTE240M);
    QTest::newRow("L*") << "custom_curve_Lstar_pushButton" << int(CTargetValue::CustomCurveLStar);
}

// The expected curve comes from the same colour functions that the presets are named after, so
// this checks which curve and kind a button sets, not the curve formulas.
void TestCustomGammaCurveDialog::presets()
{
    QFETCH(QString, button);
    QFETCH(int, kind);
    CSpline expected;
    switch (kind) {
    case CTargetValue::CustomCurveSRGB:
        (void)CreatesRGBCurveSpline(&expected);
        break;
    case CTargetValue::CustomCurveNTSC_SMPTE170M:
        (void)CreateNTSC_SMPTE170M_CurveSpline(&expected);
        break;
    case CTargetValue::CustomCurveSMPTE240M:
        (void)CreateHDTV_SMPTE240M_CurveSpline(&expected);
        break;
    // The remaining row of presets_data(), L*. A new preset row needs its own case, or it would be
    // compared with the L* curve.
    default:
        (void)CreateLStarCurveSpline(&expected);
        break;
    }

    LW_Custom_Gamma_Curve_Dialog dialog;
    // Curve and kind start as values that no preset gives, so both must be changed by the click to
    // pass.
    dialog.SetCustomTargetSpline(marker());
    dialog.SetCustomTargetCurveType(CTargetValue::CustomCurveUser);
    auto *push = dialog.findChild<QPushButton *>(button);
    QVERIFY(push);
    push->click();
    QCOMPARE(int(dialog.GetCustomTargetCurveType()), kind);
    QVERIFY(dialog.GetCustomTargetSpline() == expected);
    QCOMPARE(dialog.GetCustomTargetSpline().GetNumberOfPoints(), 256);
}

// The marker is not an L* curve, yet it is stored with the L* kind: the setters keep what they are
// given and do not derive one from the other.
void TestCustomGammaCurveDialog::setterAndGetterKeepCurveAndKind()
{
    LW_Custom_Gamma_Curve_Dialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Custom Gamma Curve"));
    QCOMPARE(dialog.objectName(), QStringLiteral("LW_Custom_Gamma_Curve_DialogClass"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    dialog.SetCustomTargetSpline(marker());
    dialog.SetCustomTargetCurveType(CTargetValue::CustomCurveLStar);
    QVERIFY(dialog.GetCustomTargetSpline() == marker());
    QCOMPARE(dialog.GetCustomTargetCurveType(), CTargetValue::CustomCurveLStar);
}

void TestCustomGammaCurveDialog::runImport(LW_Custom_Gamma_Curve_Dialog &dialog,
                                           const QString &path)
{
    // Values are copied out while the file dialog is open and compared after the click, when the
    // dialog may no longer exist. The mode starts as AnyFile, so ExistingFile can come just from
    // the dialog.
    struct Seen
    {
        QString title;
        QStringList filters;
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        QString folder;
    };
    auto seen = std::make_shared<Seen>();
    // Set up before the click, because the file dialog has to be answered while click() is still
    // running. The shared pointer keeps the record alive for as long as the callback does.
    auto answered = answerNext<QFileDialog>([path, seen](QFileDialog &files) {
        seen->title = files.windowTitle();
        seen->filters = files.nameFilters();
        seen->mode = files.fileMode();
        // Read before selectFile(), which can move the dialog to the folder of the chosen file.
        seen->folder = files.directory().absolutePath();
        if (path.isEmpty()) {
            files.reject();
            return;
        }
        files.selectFile(path);
        // QFileDialog makes accept() protected, while it is public in QDialog; the call through
        // the base still reaches the override.
        static_cast<QDialog &>(files).accept();
    });
    child<QPushButton>(dialog, "custom_curve_Import_pushButton")->click();
    QVERIFY(*answered);
    QCOMPARE(seen->title, QStringLiteral("Open Custom Curve Points text file"));
    QCOMPARE(seen->filters, QStringList {QStringLiteral("Text files (*.txt)")});
    QCOMPARE(seen->mode, QFileDialog::ExistingFile);
    QCOMPARE(seen->folder, QDir::homePath());
}

void TestCustomGammaCurveDialog::import_data()
{
    QTest::addColumn<QString>("text"); // empty: the file dialog is cancelled
    QTest::addColumn<int>("error"); // 0: none shown
    QTest::newRow("good file") << "0\n2\n4\n" << 0;
    QTest::newRow("falling values") << "0\n0.5\n0.4\n" << -1033;
    QTest::newRow("nan") << "0\n1\n2\nnan\n" << -1032;
    QTest::newRow("cancelled") << QString() << 0;
}

// With the scripted services in place errors are recorded instead of shown. Curve and kind must
// change together on success and both stay as they were on an error or a cancel.
void TestCustomGammaCurveDialog::import()
{
    QFETCH(QString, text);
    QFETCH(int, error);
    ScriptedDialogServices services;
    const QString path = text.isEmpty() ? QString() : write(QStringLiteral("import.txt"), text);
    LW_Custom_Gamma_Curve_Dialog dialog;
    dialog.SetCustomTargetSpline(marker());
    // Starts as sRGB because a good import sets the kind to user; the change would not show
    // otherwise.
    dialog.SetCustomTargetCurveType(CTargetValue::CustomCurveSRGB);
    runImport(dialog, path);

    const bool imported = !text.isEmpty() && error == 0;
    if (error != 0) {
        QCOMPARE(services.errors.size(), 1);
        QCOMPARE(services.errors[0].code, error);
        QCOMPARE(services.errors[0].countdown, false);
        QCOMPARE(services.errors[0].placement, 0);
    } else {
        QVERIFY(services.errors.isEmpty());
    }
    // The marker stays the expected curve unless the import worked; then the same file is read
    // directly into it for comparison.
    CSpline expected = marker();
    if (imported)
        QCOMPARE(LW_Custom_Gamma_Curve_Dialog::ReadFile(path, &expected), 0);
    QVERIFY(dialog.GetCustomTargetSpline() == expected);
    QCOMPARE(dialog.GetCustomTargetCurveType(),
             imported ? CTargetValue::CustomCurveUser : CTargetValue::CustomCurveSRGB);
}

void TestCustomGammaCurveDialog::errorBoxOfTheShell_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("not monotonic") << "0\n0.5\n0.4\n"
                                   << "Error: Data points are not monotonic.";
    QTest::newRow("too few values") << "0\n1\n"
                                    << "Error: File does not contain enough data points.";
    QTest::newRow("not a number") << "0\n1\n2\ninf\n"
                                  << "Error: File contains invalid data.";
    // -1034 has no text of its own.
    QTest::newRow("first value not 0") << "1\n2\n3\n"
                                       << "Unknown Error #-1034";
}

// Like import(), but without scripted services, so the real message box appears and its text for
// the code can be checked.
void TestCustomGammaCurveDialog::errorBoxOfTheShell()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    const QString path = write(QStringLiteral("shell.txt"), text);
    LW_Custom_Gamma_Curve_Dialog dialog;
    dialog.SetCustomTargetSpline(marker());
    // The box comes once the file dialog has closed.
    auto box = std::make_shared<std::shared_ptr<SeenMessageBox>>();
    // The message box is armed from inside the file dialog's answer, so that its handler does not
    // wait while the file dialog is the one open. The outer pointer carries the handler back to
    // the test.
    auto answered = answerNext<QFileDialog>([path, box](QFileDialog &files) {
        *box = answerNextMessageBox(QMessageBox::Ok);
        files.selectFile(path);
        static_cast<QDialog &>(files).accept();
    });
    child<QPushButton>(dialog, "custom_curve_Import_pushButton")->click();
    QVERIFY(*answered);
    // The inner pointer is still null if the file dialog was never answered, so it is tested
    // before it is used.
    QVERIFY(*box && (*box)->seen);
    QCOMPARE((*box)->text, message);
    QCOMPARE((*box)->title, QStringLiteral("Lumenvale II"));
    QVERIFY(dialog.GetCustomTargetSpline() == marker());
}

QTEST_MAIN(TestCustomGammaCurveDialog)
#include "tst_custom_gamma_curve_dialog.moc"
