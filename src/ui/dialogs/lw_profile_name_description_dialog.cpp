/*
 * Two line edits and a check box are filled from the caller's texts and the preferences, and read
 * back through the getters after the dialog closed. One static check of the file name governs both
 * the Save button and my_accept(), so the two cannot disagree. RunProfileNameDescriptionDialog()
 * wraps the whole exchange in one call, and the install function registers it as the profile
 * writer's name request.
 */
#include "ui/dialogs/lw_profile_name_description_dialog.h"

#include "colour/preferences.h"
#include "measure/profile/profile_name_request.h"
#include "services/master_control_services.h"

#include "ui_lw_profile_name_description_dialog.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace {

// Null without a master control; the check box then starts unticked and its state is not kept.
CPreferences *settings()
{
    return pMasterControl != nullptr ? pMasterControl->GetPreferences() : nullptr;
}

} // namespace

LW_Profile_Name_Description_Dialog::LW_Profile_Name_Description_Dialog(QString fileName,
                                                                       QString description,
                                                                       QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::LW_Profile_Name_Description_DialogClass>())
{
    ui->setupUi(this);
    ui->profile_description_lineEdit->setText(description);
    ui->profile_file_name_lineEdit->setText(fileName);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this,
            &LW_Profile_Name_Description_Dialog::my_accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->profile_file_name_lineEdit, &QLineEdit::textChanged, this,
            &LW_Profile_Name_Description_Dialog::updateSaveButton);
    // The texts were set before textChanged was connected, so the button's first state has to be
    // worked out by hand.
    updateSaveButton();

    const CPreferences *preferences = settings();
    ui->profile_set_description_to_file_name_checkBox->setChecked(
        preferences != nullptr && preferences->ProfileSetDescriptionToFileName != 0);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Placed once the size is final, with the description row shown or
    // hidden, so that the window is centred on its line.
    placeOnScreen();
}

LW_Profile_Name_Description_Dialog::~LW_Profile_Name_Description_Dialog() = default;

QString LW_Profile_Name_Description_Dialog::GetFileName() const
{
    return ui->profile_file_name_lineEdit->text();
}

QString LW_Profile_Name_Description_Dialog::GetDescription() const
{
    // The tick is applied when the description is asked for; this method does not copy the file
    // name into the description line.
    if (ui->profile_set_description_to_file_name_checkBox->isChecked())
        return ui->profile_file_name_lineEdit->text();
    return ui->profile_description_lineEdit->text();
}

// "." and ".." are refused only as whole names: "a.b" and "..." pass, "a/b" does not.
bool LW_Profile_Name_Description_Dialog::IsAcceptableFileName(const QString &fileName)
{
    return !fileName.isEmpty() && fileName != QLatin1String(".") && fileName != QLatin1String("..")
        && !fileName.contains(QLatin1Char('/'));
}

void LW_Profile_Name_Description_Dialog::my_accept()
{
    // Checked again because this is a public slot and can be called without the Save button, whose
    // disabled state would otherwise be the only guard.
    if (!IsAcceptableFileName(GetFileName()))
        return;
    if (CPreferences *preferences = settings()) {
        preferences->SetProfileSetDescriptionToFileName(
            ui->profile_set_description_to_file_name_checkBox->isChecked() ? 1 : 0);
    }
    accept();
}

void LW_Profile_Name_Description_Dialog::updateSaveButton()
{
    ui->buttonBox->button(QDialogButtonBox::Save)
        ->setEnabled(IsAcceptableFileName(ui->profile_file_name_lineEdit->text()));
}

// Centres the window on the line a quarter of the way across the screen, with its top edge at half
// the height. On a 1920 x 1080 screen at 0, 0 a 400 pixel wide frame goes to x = 480 - 200 = 280
// and y = 540. Without a usable screen the position is left to the window system.
void LW_Profile_Name_Description_Dialog::placeOnScreen()
{
    QScreen *screen =
        parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->geometry();
    if (area.isEmpty())
        return;
    // The window has not been shown yet, so its width must be brought up to date before it is used
    // for centring.
    adjustSize();
    const int frameWidth = frameGeometry().width();
    move(area.left() + area.width() / 4 - frameWidth / 2, area.top() + area.height() / 2);
}

bool RunProfileNameDescriptionDialog(QString &fileName, QString &description)
{
    LW_Profile_Name_Description_Dialog dialog(fileName, description, nullptr);
    // The caller's strings are assigned only past this point, so a cancelled dialog leaves them
    // untouched.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    fileName = dialog.GetFileName();
    description = dialog.GetDescription();
    return true;
}

void InstallProfileNameDescriptionDialog()
{
    SetProfileNameRequest(RunProfileNameDescriptionDialog);
}
