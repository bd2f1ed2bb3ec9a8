#pragma once

// Asks for the file name and the description of the ICC display profile about
// to be written. A check box lets the description repeat the file name; its
// state is kept in the settings when the user saves.

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class LW_Profile_Name_Description_DialogClass;
}

class LW_Profile_Name_Description_Dialog : public QDialog
{
    Q_OBJECT

public:
    // Starts with the given texts (each cut to 64 characters) and the stored
    // state of the check box. The parent may be null.
    LW_Profile_Name_Description_Dialog(QString fileName, QString description,
                                       QWidget *parent = nullptr);
    ~LW_Profile_Name_Description_Dialog() override;

    QString GetFileName() const;
    // The file name while "Set Description to File Name" is ticked.
    QString GetDescription() const;

    // A file name Save accepts: not empty, not "." or "..", and no "/", so
    // the name stays one file inside the profile folder.
    static bool IsAcceptableFileName(const QString &fileName);

public slots:
    // Save: keeps the check box's state in the settings, then accepts.
    void my_accept();

private:
    void updateSaveButton();
    void placeOnScreen();

    std::unique_ptr<Ui::LW_Profile_Name_Description_DialogClass> ui;
};

// Runs the dialog without a parent over the two texts; true when the user
// saved, with both texts replaced by the dialog's. Fits the profile writer's
// name request (measure/profile/profile_name_request.h); like every window, on
// the GUI thread only.
bool RunProfileNameDescriptionDialog(QString &fileName, QString &description);

// Makes the profile writer ask through the dialog above; the shell calls it
// at start-up.
void InstallProfileNameDescriptionDialog();
