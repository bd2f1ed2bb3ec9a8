/*
 * A fixed table fills the combo box, and each entry carries its answer as item data, so the result
 * does not depend on the text or the position of an entry. GetSelectedTargetDisplayType() turns
 * that one number into a screen type and a gamut.
 */
#include "ui/dialogs/lw_select_display_technology_type_dialog.h"

#include "ui_lw_select_display_technology_type_dialog.h"

namespace {

// The item data of the CRT entry; every other entry carries its gamut type.
constexpr int kCrtEntry = -1;

// The text is read as Latin-1 when the list is filled, so it has to stay within that character
// set.
struct TechnologyEntry
{
    const char *text;
    int data;
};

// Product names of backlight kinds; not translated.
constexpr TechnologyEntry kEntries[] = {
    {"Standard Color Gamut CCFL backlight LCD", CTargetDisplay::kGamutStandardCCFL},
    {"Wide Color Gamut CCFL backlight LCD", CTargetDisplay::kGamutWideCCFL},
    {"Wide Color Gamut RGB LED backlight LCD", CTargetDisplay::kGamutWideRGBLED},
    {"Standard Color Gamut White LED backlight LCD", CTargetDisplay::kGamutStandardWhiteLED},
    {"CRT", kCrtEntry},
};

} // namespace

lw_select_display_technology_type_dialog::lw_select_display_technology_type_dialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::lw_select_display_technology_type_dialogClass>())
{
    ui->setupUi(this);
    for (const TechnologyEntry &entry : kEntries)
        ui->technology_type_comboBox->addItem(QString::fromLatin1(entry.text), entry.data);
    ui->technology_type_comboBox->setCurrentIndex(0);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

lw_select_display_technology_type_dialog::~lw_select_display_technology_type_dialog() = default;

int lw_select_display_technology_type_dialog::GetSelectedTargetDisplayType(
    CTargetDisplay::typeMonitorScreenType *screen,
    CTargetDisplay::typeMonitorColorGamutType *gamut) const
{
    const int data = ui->technology_type_comboBox->currentData().toInt();
    // Must be decided before the cast below, since -1 is no gamut value. The CRT entry gives
    // kScreenCRT with kGamutStandardCCFL, while the wide CCFL entry gives kScreenLCD with
    // kGamutWideCCFL.
    const bool crt = data == kCrtEntry;
    if (screen != nullptr)
        *screen = crt ? CTargetDisplay::kScreenCRT : CTargetDisplay::kScreenLCD;
    if (gamut != nullptr)
        *gamut = crt ? CTargetDisplay::kGamutStandardCCFL
                     : CTargetDisplay::typeMonitorColorGamutType(data);
    return 0;
}
