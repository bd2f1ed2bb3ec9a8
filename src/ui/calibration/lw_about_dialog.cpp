/*
 * Fills the Designer form with the version text and locks the window to the size its layout asks
 * for.
 */
#include "ui/calibration/lw_about_dialog.h"

#include "services/version.h"
#include "ui_lw_about_dialog.h"

#include <QLayout>

LW_About_Dialog::LW_About_Dialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::LW_About_DialogClass>())
{
    ui->setupUi(this);
    ui->version_label->setText(GetVersionString());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

// Defined here, where the form class is complete and unique_ptr can delete it.
LW_About_Dialog::~LW_About_Dialog() = default;
