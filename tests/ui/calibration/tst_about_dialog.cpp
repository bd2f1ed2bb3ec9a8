// The About box.

#include "picture_folder.h"
#include "ui/calibration/lw_about_dialog.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void showsVersionAndBuild();
    void fixedSizeWithoutHelpButton();
    void okAccepts();
    void logoHasRoomOnBothSides();
};

// The child widgets are found by object name, so renaming one in the dialog breaks these lookups.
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
    // Without this a QLabel only emits linkActivated on a click and opens nothing itself.
    QVERIFY(links->openExternalLinks());
    QCOMPARE(links->textFormat(), Qt::RichText);
}

void TestAboutDialog::fixedSizeWithoutHelpButton()
{
    LW_About_Dialog dialog;
    // The layout constraint is the cause and the equal minimum and maximum below are its effect,
    // which is checked only after the dialog has been shown.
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
    // Read after the click: the result is Accepted and the dialog has hidden itself.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

void TestAboutDialog::logoHasRoomOnBothSides()
{
    LW_About_Dialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A format with an alpha channel, so that qAlpha tells drawn pixels from transparent ones.
    const QImage logo = dialog.findChild<QLabel *>(QStringLiteral("logo_label"))
                            ->pixmap()
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32);
    // The columns the drawing covers: none cut off at either edge, and as
    // much room on the right as on the left.
    int first = logo.width();
    // Starting at the opposite ends lets a fully transparent picture leave last below first, which
    // the check after the loop catches.
    int last = -1;
    for (int x = 0; x < logo.width(); ++x)
        for (int y = 0; y < logo.height(); ++y)
            if (qAlpha(logo.pixel(x, y)) > 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    QVERIFY(last >= first);
    const int left = first;
    // Counts the empty columns after the last drawn one: in a logo 100 pixels wide with last at
    // 89, columns 90 to 99 give 10.
    const int right = logo.width() - 1 - last;
    // Up to two pixels of difference count as centred, and the message gives both margins on
    // failure.
    QVERIFY2(left > 0 && right > 0 && std::abs(left - right) <= 2,
             qPrintable(QStringLiteral("left %1, right %2").arg(left).arg(right)));
    picturefolder::save(dialog, QStringLiteral("about"));
}

QTEST_MAIN(TestAboutDialog)
#include "tst_about_dialog.moc"
