// The About box.

#include "ui/calibration/lw_about_dialog.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QtTest>

class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void showsVersionAndBuild();
    void fixedSizeWithoutHelpButton();
    void okAccepts();
};

void TestAboutDialog::showsVersionAndBuild()
{
    LW_About_Dialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("LW_About_DialogClass"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Lumenvale II"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("version_label"))->text(),
             QStringLiteral("Version 1.1.34 (Build 170331)"));
    QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("logo_label"))->pixmap().isNull());
    QVERIFY(!dialog.windowIcon().isNull());
    const auto *links = dialog.findChild<QLabel *>(QStringLiteral("URL_label"));
    QVERIFY(links->openExternalLinks());
    QCOMPARE(links->textFormat(), Qt::RichText);
}

void TestAboutDialog::fixedSizeWithoutHelpButton()
{
    LW_About_Dialog dialog;
    QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
}

void TestAboutDialog::okAccepts()
{
    LW_About_Dialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButton")),
                      Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(TestAboutDialog)
#include "tst_about_dialog.moc"
