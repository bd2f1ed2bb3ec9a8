#pragma once

// The program's About box: logo, copyright line, version and build, and links
// to the maker's web sites.

#include <QDialog>

#include <memory>

namespace Ui {
class LW_About_DialogClass;
}

class LW_About_Dialog : public QDialog
{
    Q_OBJECT

public:
    explicit LW_About_Dialog(QWidget *parent = nullptr);
    ~LW_About_Dialog() override;

private:
    std::unique_ptr<Ui::LW_About_DialogClass> ui;
};
