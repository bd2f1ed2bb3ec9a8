/*
 * Checks three small services on their own: the mapping between locale names, language codes and
 * menu numbers, the choice of a sensor picture from a model name, and the text describing the
 * operating system. The tests share no state and can run in any order. Apart from the system text,
 * which differs between machines, they compare complete results from tables of rows.
 */
#include "services/language.h"
#include "services/sensor_icons.h"
#include "services/system_info.h"

#include <QtTest>

class TestHelpers : public QObject
{
    Q_OBJECT

private slots:
    void systemLanguage_data();
    void systemLanguage();
    void indexAndCode_data();
    void indexAndCode();
    void codeToIndexIgnoresCase_data();
    void codeToIndexIgnoresCase();
    void sensorIcons_data();
    void sensorIcons();
    void osVersionName();
};

void TestHelpers::systemLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    QTest::newRow("German") << "de_DE"
                            << "de";
    QTest::newRow("Chinese") << "zh_CN"
                             << "zh";
    QTest::newRow("Russian") << "ru_RU"
                             << "ru";
    QTest::newRow("Portuguese falls back") << "pt_BR"
                                           << "en";
    QTest::newRow("C locale") << "C"
                              << "en";
    // Locale names are matched with their case, unlike the codes in codeToIndexIgnoresCase, so
    // this one takes the English fallback.
    QTest::newRow("upper case is not a match") << "DE_de"
                                               << "en";
}

void TestHelpers::systemLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, code);
    QCOMPARE(uiLanguageFromLocaleName(locale), code);
}

void TestHelpers::indexAndCode_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    QTest::newRow("1") << 1 << "en";
    QTest::newRow("2") << 2 << "it";
    QTest::newRow("3") << 3 << "es";
    QTest::newRow("4") << 4 << "de";
    QTest::newRow("5") << 5 << "ru";
    QTest::newRow("6") << 6 << "zh";
    QTest::newRow("7") << 7 << "fr";
}

void TestHelpers::indexAndCode()
{
    QFETCH(int, index);
    QFETCH(QString, code);
    // Both directions are checked on the same row, so the two mappings cannot drift apart: 4 gives
    // "de" and "de" gives 4.
    QCOMPARE(uiLanguageIndexToString(static_cast<unsigned char>(index)), code);
    QCOMPARE(uiLanguageStringToIndex(code), index);
}

void TestHelpers::codeToIndexIgnoresCase_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("index");
    QTest::newRow("DE") << "DE" << 4;
    QTest::newRow("Fr") << "Fr" << 7;
    QTest::newRow("unknown") << "pt" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestHelpers::codeToIndexIgnoresCase()
{
    QFETCH(QString, code);
    QFETCH(int, index);
    QCOMPARE(uiLanguageStringToIndex(code), index);
    // Outside 1..7 there is no code.
    QCOMPARE(uiLanguageIndexToString(0), QString());
    // 8 is the first number past the last language. As an unknown code gives 0 and 0 gives an
    // empty string, converting there and back does not end in English.
    QCOMPARE(uiLanguageIndexToString(8), QString());
}

void TestHelpers::sensorIcons_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("icon");
    const QString base = QStringLiteral(":/images/Resources/sensor icon_");
    // This model name contains the whole name of the next row, so the longer one has to win;
    // matching the shorter first would show the i1d2 picture. The i1Pro2 row guards the same
    // order.
    QTest::newRow("i1d3 before i1d2") << "KYV RIVIDURIDI3" << base + "i1d3.png";
    QTest::newRow("i1d2") << "KYV RIVIDURIDI" << base + "i1d2.png";
    QTest::newRow("Lumenprobe, any case") << "kyv LUMENPROBE pro" << base + "i1d3.png";
    QTest::newRow("spyder4") << "Datacolor Spyder4" << base + "spyder3.png";
    QTest::newRow("PR-655 in lower case") << "photo research pr-655" << base + "pr655.png";
    QTest::newRow("i1Pro2 before i1Pro") << "X-Rite i1Pro2" << base + "ionepro2.png";
    QTest::newRow("unknown") << "Something Else" << QString();
}

void TestHelpers::sensorIcons()
{
    QFETCH(QString, model);
    QFETCH(QString, icon);
    // Only the path text is compared; the picture itself is not opened. An unknown model gives an
    // empty path.
    QCOMPARE(GetSensorIconFileName(model), icon);
}

void TestHelpers::osVersionName()
{
    // The old content shows that the call replaces the text: had it appended, the result would not
    // start with "Sysname".
    QString text = QStringLiteral("old");
    QVERIFY(GetOSVersionName(text));
    // The host name and release vary, so only the labels around them are checked. The fixed
    // "Linux" ties this test to that platform.
    QVERIFY2(text.startsWith(QStringLiteral("Sysname=Linux nodename=")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral(" release=")));
}

QTEST_GUILESS_MAIN(TestHelpers)
#include "tst_helpers.moc"
