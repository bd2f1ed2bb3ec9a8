#pragma once

// The editor of a target's custom tone curve: one of four standard transfer
// curves, or a curve read from a text file of points, shown in a curves
// graph. The target editor hands it the curve and its kind and takes both
// back after OK.

#include "colour/spline.h"
#include "colour/target_value.h"

#include <QDialog>

#include <memory>

namespace Ui {
class LW_Custom_Gamma_Curve_DialogClass;
}

class LW_Custom_Gamma_Curve_Dialog : public QDialog
{
    Q_OBJECT

public:
    explicit LW_Custom_Gamma_Curve_Dialog(QWidget *parent = nullptr);
    ~LW_Custom_Gamma_Curve_Dialog() override;

    void SetCustomTargetSpline(CSpline curve);
    void SetCustomTargetCurveType(CTargetValue::typeCustomCurve kind);
    const CSpline &GetCustomTargetSpline() const { return m_curve; }
    CTargetValue::typeCustomCurve GetCustomTargetCurveType() const { return m_curveType; }

    // Reads a curve-points file (one number per line, 3 to 256 of them,
    // rising from 0) into `curve`, scaled to end at 1. 0, or the code of the
    // first failed check; the curve changes only on success.
    [[nodiscard]] static int ReadFile(const QString &path, CSpline *curve);

private slots:
    void onsRGB_pushButton();
    void onLstar_pushButton();
    void onNTSC_pushButton();
    void onSMPTE_240M_pushButton();
    void onImport_pushButton();

private:
    void setPreset(int (*build)(CSpline *), CTargetValue::typeCustomCurve kind);
    void UpdateCurves();

    std::unique_ptr<Ui::LW_Custom_Gamma_Curve_DialogClass> ui;
    CSpline m_curve;
    CTargetValue::typeCustomCurve m_curveType = CTargetValue::CustomCurveNone;
};
