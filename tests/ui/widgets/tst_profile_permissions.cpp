#include "modal_answer.h"
#include "ui/widgets/profile_permissions.h"

#include <QTemporaryDir>
#include <QtTest>

class TestProfilePermissions : public QObject
{
    Q_OBJECT

private slots:
    void writableFolderAsksNothing();
    void unwritableFolderAsks_data();
    void unwritableFolderAsks();

private:
    QTemporaryDir m_dir;
};

void TestProfilePermissions::writableFolderAsksNothing()
{
    qputenv("HOME", m_dir.path().toLocal8Bit());
    // Would answer a box within a short time; none may come.
    auto seen = answerNextMessageBox(QMessageBox::No, false, 200);
    QCOMPARE(CheckProfilePermissions(nullptr), 0);
    QTest::qWait(300);
    QVERIFY(!seen->seen);
}

void TestProfilePermissions::unwritableFolderAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("result");
    QTest::newRow("yes goes on") << int(QMessageBox::Yes) << 0;
    QTest::newRow("no declines") << int(QMessageBox::No) << -1;
}

void TestProfilePermissions::unwritableFolderAsks()
{
    QFETCH(int, answer);
    QFETCH(int, result);
    // A home folder that does not exist cannot take a profile, even for root.
    const QString home = m_dir.path() + QStringLiteral("/gone <b>away</b>");
    qputenv("HOME", home.toLocal8Bit());
    auto seen = answerNextMessageBox(QMessageBox::StandardButton(answer));
    QCOMPARE(CheckProfilePermissions(nullptr), result);
    QVERIFY(seen->seen);
    QCOMPARE(seen->icon, QMessageBox::Warning);
    QCOMPARE(seen->buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(seen->title, QStringLiteral("Lumenvale II"));
    // The path is shown as text, not read as markup.
    QVERIFY2(seen->text.contains(QStringLiteral("<tt>") + home.toHtmlEscaped()
                                 + QStringLiteral("</tt>")),
             qPrintable(seen->text));
}

QTEST_MAIN(TestProfilePermissions)
#include "tst_profile_permissions.moc"
