/*
 * Holds a tone curve and its kind while the user picks a preset or imports a list of numbers. Each
 * preset slot hands setPreset a builder and the matching kind; import reads into a local curve and
 * commits it as CustomCurveUser only when ReadFile returns 0. Both paths store m_curve and
 * m_curveType together and then call UpdateCurves, which is what makes the graph follow. Closing
 * the dialog does not roll the members back, so a caller has to look at the dialog result before
 * taking them.
 */
#include "ui/dialogs/lw_custom_gamma_curve_dialog.h"

#include "colour/file_errors.h"
#include "colour/tone_curves.h"
#include "services/calibration_codes.h"
#include "ui/dialogs/dialog_services.h"
#include "ui_lw_custom_gamma_curve_dialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPen>
#include <QTextStream>

#include <cmath>
#include <limits>

namespace {

// Both limits are inclusive, so a file of exactly 3 or exactly 256 numbers passes.
constexpr int kMinimumPoints = 3;
constexpr int kMaximumPoints = 256;
constexpr int kCurvePenWidth = 2;

} // namespace

LW_Custom_Gamma_Curve_Dialog::LW_Custom_Gamma_Curve_Dialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::LW_Custom_Gamma_Curve_DialogClass>())
{
    ui->setupUi(this);

    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->custom_curve_sRGB_pushButton, &QPushButton::clicked, this,
            &LW_Custom_Gamma_Curve_Dialog::onsRGB_pushButton);
    connect(ui->custom_curve_Lstar_pushButton, &QPushButton::clicked, this,
            &LW_Custom_Gamma_Curve_Dialog::onLstar_pushButton);
    connect(ui->custom_curve_NTSC_pushButton, &QPushButton::clicked, this,
            &LW_Custom_Gamma_Curve_Dialog::onNTSC_pushButton);
    connect(ui->custom_curve_SMPTE_240M_pushButton, &QPushButton::clicked, this,
            &LW_Custom_Gamma_Curve_Dialog::onSMPTE_240M_pushButton);
    connect(ui->custom_curve_Import_pushButton, &QPushButton::clicked, this,
            &LW_Custom_Gamma_Curve_Dialog::onImport_pushButton);

    LW_curves_graph *graph = ui->widget_Color_Custom_Curve_Graph;
    // The setters below run with updates blocked, and the block has to be lifted again after the
    // last of them.
    graph->SetBlockUpdates(true);
    graph->SetShowXAxisLabel(false);
    graph->SetShowYAxisLabel(false);
    graph->SetShowXGradient(true);
    graph->SetShowYGradient(true);
    graph->SetGradientColor(QColor(0, 0, 0), QColor(255, 255, 255));
    graph->SetXAxisLabelString(tr("Input Level"));
    graph->SetShowXAxisLabel(true);
    graph->SetYAxisLabelString(tr("Output Luminance"));
    graph->SetShowYAxisLabel(true);
    graph->SetShowUnitLabels(false);
    graph->SetShowGraphLabel(false);
    graph->SetBlockUpdates(false);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

LW_Custom_Gamma_Curve_Dialog::~LW_Custom_Gamma_Curve_Dialog() = default;

// Curve and kind arrive through separate setters and neither checks the other, so a caller has to
// set both.
void LW_Custom_Gamma_Curve_Dialog::SetCustomTargetSpline(CSpline curve)
{
    m_curve = curve;
    UpdateCurves();
}

void LW_Custom_Gamma_Curve_Dialog::SetCustomTargetCurveType(CTargetValue::typeCustomCurve kind)
{
    m_curveType = kind;
    UpdateCurves();
}

void LW_Custom_Gamma_Curve_Dialog::UpdateCurves()
{
    ui->widget_Color_Custom_Curve_Graph->SetSplines({m_curve}, {QPen(Qt::white, kCurvePenWidth)});
}

void LW_Custom_Gamma_Curve_Dialog::setPreset(int (*build)(CSpline *),
                                             CTargetValue::typeCustomCurve kind)
{
    (void)build(&m_curve);
    m_curveType = kind;
    UpdateCurves();
}

void LW_Custom_Gamma_Curve_Dialog::onsRGB_pushButton()
{
    setPreset(CreatesRGBCurveSpline, CTargetValue::CustomCurveSRGB);
}

void LW_Custom_Gamma_Curve_Dialog::onNTSC_pushButton()
{
    setPreset(CreateNTSC_SMPTE170M_CurveSpline, CTargetValue::CustomCurveNTSC_SMPTE170M);
}

void LW_Custom_Gamma_Curve_Dialog::onSMPTE_240M_pushButton()
{
    setPreset(CreateHDTV_SMPTE240M_CurveSpline, CTargetValue::CustomCurveSMPTE240M);
}

void LW_Custom_Gamma_Curve_Dialog::onLstar_pushButton()
{
    setPreset(CreateLStarCurveSpline, CTargetValue::CustomCurveLStar);
}

void LW_Custom_Gamma_Curve_Dialog::onImport_pushButton()
{
    // The user's curve files are theirs: start in the home folder, not in
    // whatever folder the program was started from.
    QFileDialog dialog(this, QString(), QDir::homePath());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(tr("Text files (*.txt)"));
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setWindowTitle(tr("Open Custom Curve Points text file"));
    if (!dialog.exec() || dialog.selectedFiles().isEmpty())
        return;

    // Read into a local curve, so that a failed import leaves the shown curve and its kind as they
    // were.
    CSpline curve;
    const int code = ReadFile(dialog.selectedFiles().constFirst(), &curve);
    if (code != 0) {
        dialogServices().showError(this, code, false, 0);
        return;
    }
    m_curve = curve;
    m_curveType = CTargetValue::CustomCurveUser;
    UpdateCurves();
}

// Gathers the numbers first, then checks count, start and order before it reports why reading
// stopped. A file of 0, 0.5 and abc therefore returns kCurveFileTooFewPoints, not
// kCurveFileInvalidData.
int LW_Custom_Gamma_Curve_Dialog::ReadFile(const QString &path, CSpline *curve)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileError::kOpen;
    QTextStream stream(&file);

    QList<double> values;
    int stopCode = 0;
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        // Only truly empty lines are skipped; a line of spaces fails the number check below.
        if (line.isEmpty())
            continue;
        bool ok = false;
        const double value = line.toDouble(&ok);
        // "nan" and "inf" read as numbers, but no curve can be made of them.
        if (!ok || !std::isfinite(value)) {
            stopCode = CalibrationCode::kCurveFileInvalidData;
            break;
        }
        // Tested before the append, so the 256th number is kept and the 257th stops the reading.
        if (values.size() == kMaximumPoints) {
            stopCode = CalibrationCode::kCurveFileTooManyPoints;
            break;
        }
        values.append(value);
    }

    // This also keeps constFirst off an empty list and n - 1 further down from being 0.
    if (values.size() < kMinimumPoints)
        return CalibrationCode::kCurveFileTooFewPoints;
    if (values.constFirst() != 0.0)
        return CalibrationCode::kCurveFileBadStart;
    // Equal neighbours pass, so flat stretches are allowed.
    for (qsizetype i = 1; i < values.size(); ++i) {
        if (values[i] < values[i - 1])
            return CalibrationCode::kCurveFileNotMonotonic;
    }
    if (stopCode != 0)
        return stopCode;

    // The values are scaled by the last one as a single-precision number; one
    // that is 0 there (all zeros, or too small) or beyond its range would give
    // a curve of infinities or not-a-numbers. Rising from 0, the last value is
    // never negative.
    const double last = values.constLast();
    // Has to come before the cast, because converting a double beyond the float range is
    // undefined.
    if (last > double(std::numeric_limits<float>::max()))
        return CalibrationCode::kCurveFileInvalidData;
    const double divisor = double(float(last));
    if (divisor == 0.0)
        return CalibrationCode::kCurveFileInvalidData;

    const int n = int(values.size());
    (void)curve->InitSpline(SplineCatmullRom, n, 0.0, 1.0);
    // Inputs are spread evenly: 0, 50, 200 becomes (0, 0), (0.5, 0.25), (1, 1).
    for (int i = 0; i < n; ++i)
        curve->SetXY(i, double(i) / double(n - 1), values[i] / divisor);
    curve->setValid(true);
    return 0;
}
