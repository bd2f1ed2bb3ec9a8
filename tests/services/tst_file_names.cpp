/*
 * Checks how a stem and a suffix are joined into one file name: unfit characters are replaced, and
 * the length is capped in UTF-8 bytes, not in characters. QtTest runs each function ending in
 * _data first, then calls the test of the same name once per row, where QFETCH reads the row's
 * columns by name. The first pair compares exact names; the second checks the byte count and where
 * the cut falls.
 */
#include "services/file_names.h"

#include <QtTest>

class TestFileNames : public QObject
{
    Q_OBJECT

private slots:
    void safeParts_data();
    void safeParts();
    void capsTheWholeNameOnACharacterBoundary_data();
    void capsTheWholeNameOnACharacterBoundary();
};

void TestFileNames::safeParts_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "CG279X 12345 2024-01-02 10-30 "
                           << ".mcs"
                           << "CG279X 12345 2024-01-02 10-30 .mcs";
    QTest::newRow("slash cannot climb out") << "../../.bashrc"
                                            << ".tgt"
                                            << ".._.._.bashrc.tgt";
    // The explicit length of 7 carries the NUL into the string; without it the text would end
    // after "A". Each control character, 0x7F included, becomes its own underscore, so CR LF gives
    // two.
    QTest::newRow("nul and controls") << QString::fromUtf8("A\0B\r\nC\x7f", 7) << ".tgt"
                                      << "A_B__C_.tgt";
    // A whole name of ".." would mean the parent folder, so an underscore goes in front. Dots
    // within a longer name stay, as in the slash row.
    QTest::newRow("dot dot alone") << ".."
                                   << ""
                                   << "_..";
    QTest::newRow("dot alone") << "."
                               << ""
                               << "_.";
    QTest::newRow("empty") << ""
                           << ""
                           << "_";
    QTest::newRow("other scripts kept")
        << QStringLiteral("Монитор 显示器") << ".tgt" << QStringLiteral("Монитор 显示器.tgt");
    QTest::newRow("suffix checked too") << "name"
                                        << "/x.tgt"
                                        << "name_x.tgt";
}

void TestFileNames::safeParts()
{
    QFETCH(QString, stem);
    QFETCH(QString, suffix);
    QFETCH(QString, expected);
    QCOMPARE(MakeFileName(stem, suffix), expected);
}

void TestFileNames::capsTheWholeNameOnACharacterBoundary_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("expectedBytes");

    QTest::newRow("ascii") << QString(300, QLatin1Char('a')) << ".mcs" << 255;
    QTest::newRow("with a copy number") << QString(300, QLatin1Char('a')) << " (2).tgt" << 255;
    // Two-byte letters: 251 bytes left for the stem fit 125 of them.
    QTest::newRow("two-byte letters") << QString(200, QChar(0x00E9)) << ".mcs" << 254;
    // Three-byte letters: 251 / 3 = 83 of them.
    QTest::newRow("three-byte letters") << QString(200, QChar(0x663E)) << ".mcs" << 253;
    // Four-byte characters are surrogate pairs and must not be split.
    QString emoji;
    for (int i = 0; i < 100; ++i)
        emoji += QString::fromUcs4(U"\U0001F5A5");
    // The suffix takes 9 bytes and leaves 246: 61 characters of four bytes make 244, and 244 + 9 =
    // 253. A 62nd would need 248.
    QTest::newRow("surrogate pairs") << emoji << " (12).tgt" << 253;
    QTest::newRow("short stays") << "short"
                                 << ".tgt" << 9;
}

void TestFileNames::capsTheWholeNameOnACharacterBoundary()
{
    QFETCH(QString, stem);
    QFETCH(QString, suffix);
    QFETCH(int, expectedBytes);
    const QString name = MakeFileName(stem, suffix);
    const QByteArray bytes = name.toUtf8();
    QCOMPARE(bytes.size(), expectedBytes);
    QVERIFY(bytes.size() <= kMaxFileNameBytes);
    // The suffix survives whole and the name round-trips: no broken character.
    QVERIFY(name.endsWith(suffix));
    // Half a surrogate pair has no valid UTF-8 form, so it would come back as something else and
    // fail here.
    QCOMPARE(QString::fromUtf8(bytes), name);
    // What precedes the suffix must be an unchanged start of the stem, so rows for this test need
    // stems without replaced characters.
    QVERIFY(stem.startsWith(name.chopped(suffix.size())));
}

QTEST_GUILESS_MAIN(TestFileNames)
#include "tst_file_names.moc"
