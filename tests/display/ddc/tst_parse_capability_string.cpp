/*
 * Feeds monitor capability strings to CParseCapabilityString and checks the code lists, value
 * rows, texts and numbers it gives back. Expected lists are written as hex text in data tables,
 * and checkVcps compares them with what the parser's array, count and yes/no queries return.
 * Strings from the tables pass through parseExact, which hands over a tight heap copy and frees it
 * before the queries run. Codes carry their page in the upper digits, so 0x2F9 is code F9 on page
 * 2. The last two tests use strings of real monitors and are skipped when that data is absent.
 */
#include "display/ddc/parse_capability_string.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QXmlStreamReader>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// "02 10 2F9" -> {0x02, 0x10, 0x2F9}
QList<int> hexList(const QString &text)
{
    QList<int> out;
    // A word that is not hexadecimal turns into 0 without notice, so a typing slip in an expected
    // list shows up as 00 in the comparison.
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out << word.toInt(nullptr, 16);
    return out;
}

// With a count of 0 the pointer is not read, so a null array is fine for an empty list.
QList<int> toList(const int *array, int count)
{
    QList<int> out;
    for (int i = 0; i < count; ++i)
        out << array[i];
    return out;
}

QString hexText(const QList<int> &list)
{
    QStringList words;
    for (int v : list)
        words << QString::number(v, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    return words.join(QLatin1Char(' '));
}

// Parses from a heap copy of exactly the string and its terminator, so that a read past the end
// is an AddressSanitizer report.
int parseExact(CParseCapabilityString &parser, const QByteArray &caps)
{
    // strlen and not size(), since the parser sees a C string and would stop at the first zero
    // byte too.
    const std::size_t n = std::strlen(caps.constData());
    auto copy = std::make_unique<char[]>(n + 1);
    std::memcpy(copy.get(), caps.constData(), n + 1);
    // The copy is freed on return. Whatever the parser is asked afterwards must come from its own
    // storage and not point into the input.
    return parser.ParseString(copy.get());
}

// Checks the VCP list, the enumerated list and every value row against "code: values; ..."
void checkVcps(const CParseCapabilityString &p, const QString &codes, const QString &rows)
{
    const int *array = nullptr;
    const int count = p.GetArrayOfVCPsFound(&array);
    QCOMPARE(count, p.GetNumberOfVCPsFound());
    // The order and repeats of the codes count, as the lists are compared as text.
    QCOMPARE(hexText(toList(array, count)), hexText(hexList(codes)));

    QList<int> enumerated;
    for (const QString &row : rows.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = row.split(QLatin1Char(':'));
        // A failing check here leaves this helper only. The calling test is marked as failed but
        // carries on with its next statement.
        QCOMPARE(parts.size(), 2);
        const int code = parts[0].trimmed().toInt(nullptr, 16);
        enumerated << code;
        // A row such as "60: " gives an empty list. It stands for a code with empty brackets,
        // which still counts as enumerated.
        const QList<int> values = hexList(parts[1]);
        const int *valueArray = nullptr;
        const int n = p.GetArrrayOfEnumeratedVCPValues(code, &valueArray);
        QVERIFY2(p.IsVCPEnumerated(code), qPrintable(parts[0]));
        // The array query and the count query have to agree for the same code.
        QCOMPARE(n, p.GetNumberOfEnumeratedValuesFound(code));
        QCOMPARE(hexText(toList(valueArray, n)), hexText(values));
        for (int v : values)
            QVERIFY(p.ContainsEnumeratedVCPofValue(code, v));
    }
    const int *enumeratedArray = nullptr;
    const int enumeratedCount = p.GetArrayOfEnumeratedVCPsFound(&enumeratedArray);
    QCOMPARE(enumeratedCount, p.GetNumberOfEnumeratedVCPsFound());
    // Rows must be written in the order in which the string lists the enumerated codes, with a
    // repeated code repeated.
    QCOMPARE(hexText(toList(enumeratedArray, enumeratedCount)), hexText(enumerated));
}

} // namespace

// Each slot named with _data fills the table for the slot of the same name, which then runs once
// per row.
class TestParseCapabilityString : public QObject
{
    Q_OBJECT

private slots:
    void vcpLists_data();
    void vcpLists();
    void queries();
    void displayType_data();
    void displayType();
    void scalarGroups_data();
    void scalarGroups();
    void commands();
    void withoutVcpGroup_data();
    void withoutVcpGroup();
    void boundedTexts_data();
    void boundedTexts();
    void boundedLists();
    void reparseForgetsEverything();
    void buildingBlocks();
    void realStrings_data();
    void realStrings();
    void packagedStrings_data();
    void packagedStrings();
};

void TestParseCapabilityString::vcpLists_data()
{
    // codes holds every code in list order and rows the value lists. Both are in hex, with the
    // page in front of the last two digits.
    QTest::addColumn<QByteArray>("caps");
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QString>("rows");

    QTest::newRow("plain codes and one value list")
        << QByteArray("vcp(10 12 14(05 06 08))") << "10 12 14"
        << "14: 05 06 08";
    // Two digits make a code and a bracket belongs to the code just before it: 02, 03 with 10 and
    // 00, then 04, 05, 12, 14 with 05 and 08, then 16.
    QTest::newRow("packed digits, no blanks")
        << QByteArray("vcp(0203(10 00)04051214(0508)16)") << "02 03 04 05 12 14 16"
        << "03: 10 00; 14: 05 08";
    QTest::newRow("lower case, blanks inside brackets")
        << QByteArray("vcp(0b 14( 05 0b ) df)") << "0B 14 DF"
        << "14: 05 0B";
    QTest::newRow("empty value list") << QByteArray("vcp(10 60() 62)") << "10 60 62"
                                      << "60: ";
    QTest::newRow("empty group") << QByteArray("vcp()") << ""
                                 << "";
    // The page stays in force after its bracket closes: the trailing 12 becomes 2 * 0x100 + 0x12 =
    // 0x212, not 0x12.
    QTest::newRow("page group in the list")
        << QByteArray("vcp(10 page2(68 F9(00 01)) 12)") << "10 268 2F9 212"
        << "2F9: 00 01";
    // "page%i(" with a fixed six-character skip misread every page of two digits.
    QTest::newRow("two-digit page") << QByteArray("vcp(10 page10(68 F9(00 01)))") << "10 A68 AF9"
                                    << "AF9: 00 01";
    QTest::newRow("pages of one and two digits")
        << QByteArray("vcp(page3(01) page12(02(07)))") << "301 C02"
        << "C02: 07";
    // The prefix makes the number hexadecimal, so page 0x1F and code 10 give 0x1F10.
    QTest::newRow("page number 0x prefix") << QByteArray("vcp(page0x1F(10))") << "1F10"
                                           << "";
    // The page number is read as "%i" reads it: blanks before it, a sign, a base prefix.
    QTest::newRow("page number after a blank")
        << QByteArray("vcp(10 page 2(68 F9(01)))") << "10 268 2F9"
        << "2F9: 01";
    QTest::newRow("page number with a plus sign") << QByteArray("vcp(page+3(01))") << "301"
                                                  << "";
    // The whole group is skipped, inner brackets included, and the page in force stays as it was:
    // 40 is still a plain code.
    QTest::newRow("negative page is stepped over")
        << QByteArray("vcp(10 page-1(20 30(01)) 40)") << "10 40"
        << "";
    // 255 is 0xFF, so 20 becomes 0xFF20, and the 40 after the group stays on that page as 0xFF40.
    QTest::newRow("page 255 is the highest")
        << QByteArray("vcp(10 page255(20 30(01)) 40)") << "10 FF20 FF30 FF40"
        << "FF30: 01";
    // One above the highest page; unlike page 255, it leaves the following 40 unchanged.
    QTest::newRow("page 256 is stepped over")
        << QByteArray("vcp(10 page256(20 30(01)) 40)") << "10 40"
        << "";
    QTest::newRow("page past 255 is stepped over")
        << QByteArray("vcp(10 page300(20 30(01)) 40)") << "10 40"
        << "";
    // Here the page is two hex digits in the group's name, so vcp_pFF gives page 0xFF.
    QTest::newRow("maker's page groups")
        << QByteArray("vcp(10)vcp_p02(68 F9(00 01))vcp_pFF(01(02 03))") << "10 268 2F9 FF01"
        << "2F9: 00 01; FF01: 02 03";
    // vcp_p10 means page 0x10, whereas page10( inside a list is decimal and means 0x0A. Codes of
    // the standard group come first in the result even when the page group precedes it.
    QTest::newRow("page group before the standard group")
        << QByteArray("vcp_p10(20(01))vcp(14(05))") << "14 1020"
        << "14: 05; 1020: 01";
    QTest::newRow("page group without closing bracket counts as absent")
        << QByteArray("vcp(10)vcp_p03(20 30") << "10"
        << "";
    // Nested sub-values belong to one value, not to the code.
    QTest::newRow("nested sub-value lists")
        << QByteArray("vcp(DC (00 (00 10 13) 01 02) E0(02 (00 01) ) E1)") << "DC E0 E1"
        << "DC: 00 01 02; E0: 02";
    // A one-digit value must not swallow the bracket that closes its list.
    QTest::newRow("one-digit value before a closing bracket")
        << QByteArray("vcp(F5(1) F6 F7(0 1))") << "F5 F6 F7"
        << "F5: 01; F7: 00 01";
    // Values are looked up by code, not by position, so both entries of 14 return the joined row
    // 05 08.
    QTest::newRow("code listed twice gets values of both lists")
        << QByteArray("vcp(14(05) 16 14(08))") << "14 16 14"
        << "14: 05 08; 14: 05 08";
    // The bracket has no code to belong to. Its content is read as ordinary codes instead of
    // values.
    QTest::newRow("bracket without a code is ignored") << QByteArray("vcp((10) 12)") << "10 12"
                                                       << "";
    // Commas, semicolons and letters outside hex act as separators, and a tab between a code and
    // its bracket doesn't part them.
    QTest::newRow("other characters are skipped")
        << QByteArray("vcp(10,12;zz 14\t(05))") << "10 12 14"
        << "14: 05";
}

void TestParseCapabilityString::vcpLists()
{
    QFETCH(QByteArray, caps);
    QFETCH(QString, codes);
    QFETCH(QString, rows);
    CParseCapabilityString p;
    QCOMPARE(parseExact(p, caps), kCapsParseOk);
    QCOMPARE(p.ParsedOK(), 1);
    // Runs after the result checks, so a string that fails to parse is reported as such and not as
    // a wrong list.
    checkVcps(p, codes, rows);
}

void TestParseCapabilityString::queries()
{
    CParseCapabilityString p;
    QCOMPARE(p.ParseString("(type(lcd)vcp(10 12 14(05 06 08))vcp_p02(68 F9(00 01)))"),
             kCapsParseOk);
    QCOMPARE(p.IsVCPSupported(0x14), 1);
    QCOMPARE(p.IsVCPSupported(0x16), 0);
    QCOMPARE(p.IsVCPSupported(0x268), 1);
    // 68 is listed on page 2 alone, so it is known as 0x268 and not by its bare code.
    QCOMPARE(p.IsVCPSupported(0x68), 0);
    QCOMPARE(p.IsVCPEnumerated(0x14), 1);
    QCOMPARE(p.IsVCPEnumerated(0x10), 0);
    QCOMPARE(p.ContainsEnumeratedVCPofValue(0x14, 6), 1);
    QCOMPARE(p.ContainsEnumeratedVCPofValue(0x14, 7), 0);
    QCOMPARE(p.ContainsEnumeratedVCPofValue(0x2F9, 1), 1);
    QCOMPARE(p.ContainsEnumeratedVCPofValue(0xF9, 1), 0);
    // 0x10 is supported but has no value list, so even value 0 is not contained in it.
    QCOMPARE(p.ContainsEnumeratedVCPofValue(0x10, 0), 0);
    const int *values = nullptr;
    QCOMPARE(p.GetArrrayOfEnumeratedVCPValues(0x10, &values), 0);
    QCOMPARE(p.GetNumberOfEnumeratedValuesFound(0x10), 0);
    QCOMPARE(p.GetNumberOfEnumeratedValuesFound(0x2F9), 2);
}

void TestParseCapabilityString::displayType_data()
{
    QTest::addColumn<QByteArray>("caps");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");

    QTest::newRow("LCD") << QByteArray("type(LCD)vcp(10)") << kCapsDisplayLcd << "LCD";
    QTest::newRow("lcd") << QByteArray("type(lcd)vcp(10)") << kCapsDisplayLcd << "lcd";
    // The type matches in all lower or all upper case; mixed case stays unknown, though the text
    // is kept as written.
    QTest::newRow("Lcd is not recognised")
        << QByteArray("type(Lcd)vcp(10)") << kCapsDisplayUnknown << "Lcd";
    QTest::newRow("CRT") << QByteArray("type(CRT)vcp(10)") << kCapsDisplayCrt << "CRT";
    QTest::newRow("crt_ag") << QByteArray("type(crt_ag)vcp(10)") << kCapsDisplayCrt << "crt_ag";
    QTest::newRow("CRT_AG") << QByteArray("type(CRT_AG)vcp(10)") << kCapsDisplayCrt << "CRT_AG";
    QTest::newRow("LED") << QByteArray("type(LED)vcp(10)") << kCapsDisplayUnknown << "LED";
    // The blank is not trimmed: it stays in the text and defeats the match.
    QTest::newRow("blank inside") << QByteArray("type( lcd)vcp(10)") << kCapsDisplayUnknown
                                  << " lcd";
    QTest::newRow("missing") << QByteArray("vcp(10)") << kCapsDisplayUnknown << "";
    // A type group without its closing bracket counts as missing, while the vcp group before it
    // still makes the parse succeed.
    QTest::newRow("unterminated") << QByteArray("vcp(10)type(lcd") << kCapsDisplayUnknown << "";
}

void TestParseCapabilityString::displayType()
{
    QFETCH(QByteArray, caps);
    QFETCH(int, type);
    QFETCH(QString, text);
    CParseCapabilityString p;
    QCOMPARE(parseExact(p, caps), kCapsParseOk);
    QCOMPARE(p.displayType(), type);
    QCOMPARE(QString::fromLatin1(p.typeText()), text);
}

void TestParseCapabilityString::scalarGroups_data()
{
    QTest::addColumn<QByteArray>("groups");
    QTest::addColumn<int>("asset");
    QTest::addColumn<int>("colourOffset");
    QTest::addColumn<QList<int>>("gamma"); // present, size, red, green, blue

    // The first number says whether the group is present; zeros alone would not tell a missing
    // table from an empty one.
    const QList<int> noGamma {0, 0, 0, 0, 0};
    // The monitor writes the sizes 64 and 32 in decimal digits; everything else is hexadecimal.
    QTest::newRow("asset 64") << QByteArray("asset_eep(64)") << 64 << 0 << noGamma;
    QTest::newRow("asset 32") << QByteArray("asset_eep(32)") << 32 << 0 << noGamma;
    // Read as hex, 80 is 128. The next row's 40 gives 64, the same size as the text "64" above.
    QTest::newRow("asset 80") << QByteArray("asset_eep(80)") << 128 << 0 << noGamma;
    QTest::newRow("asset 40") << QByteArray("asset_eep(40)") << 64 << 0 << noGamma;
    QTest::newRow("asset with 0x and blanks")
        << QByteArray("asset_eep( 0x100)") << 256 << 0 << noGamma;
    QTest::newRow("asset not a number") << QByteArray("asset_eep(zz)") << 0 << 0 << noGamma;
    // Twelve hex digits don't fit an int, so the result stops at the largest one, 2147483647, and
    // does not wrap.
    QTest::newRow("asset too large saturates")
        << QByteArray("asset_eep(FFFFFFFFFFFF)") << 2147483647 << 0 << noGamma;
    QTest::newRow("asset unterminated") << QByteArray("asset_eep(64") << 0 << 0 << noGamma;
    // 1A in hex is 26.
    QTest::newRow("colour-temperature offset")
        << QByteArray("c_tmp_ofst(1A)") << 0 << 26 << noGamma;
    // All four numbers are hex: 400 is 1024 and 800 is 2048. A plain decimal reading would fail
    // here.
    QTest::newRow("gamma table") << QByteArray(
        "gamma_table(size(400) r_ofs(0) g_ofs(400) b_ofs(800))")
                                 << 0 << 0 << QList<int> {1, 1024, 0, 1024, 2048};
    // A blank in the pattern matches any white space, also none.
    QTest::newRow("gamma table, no blanks, extra blanks")
        << QByteArray("gamma_table(size(1000)r_ofs(10)   g_ofs(1010)\tb_ofs(2010))") << 0 << 0
        << QList<int> {1, 4096, 16, 4112, 8208};
    // Parts missing at the end stay 0, and the table still counts as present.
    QTest::newRow("gamma table, only a size")
        << QByteArray("gamma_table(size(400))") << 0 << 0 << QList<int> {1, 1024, 0, 0, 0};
    // x_ofs stands where g_ofs is expected, so reading ends there. Blue stays 0 although
    // b_ofs(800) follows in good form.
    QTest::newRow("gamma table, reading stops at the first mismatch")
        << QByteArray("gamma_table(size(400) r_ofs(0) x_ofs(400) b_ofs(800))") << 0 << 0
        << QList<int> {1, 1024, 0, 0, 0};
    // The pattern has no blank before size, so the very first step fails. The group was found,
    // hence present is 1 with no numbers.
    QTest::newRow("gamma table, leading blank matches nothing")
        << QByteArray("gamma_table( size(400))") << 0 << 0 << QList<int> {1, 0, 0, 0, 0};
    QTest::newRow("gamma table, empty")
        << QByteArray("gamma_table()") << 0 << 0 << QList<int> {1, 0, 0, 0, 0};
    // The groups are found in whatever order they come: ff is 255, 32 is the decimal exception,
    // and 100 in hex is 256.
    QTest::newRow("all of them") << QByteArray(
        "c_tmp_ofst(ff)asset_eep(32)gamma_table(size(100) r_ofs(0) g_ofs(0) "
        "b_ofs(0))") << 32 << 255 << QList<int> {1, 256, 0, 0, 0};
}

void TestParseCapabilityString::scalarGroups()
{
    QFETCH(QByteArray, groups);
    QFETCH(int, asset);
    QFETCH(int, colourOffset);
    QFETCH(QList<int>, gamma);
    CParseCapabilityString p;
    // The prefix supplies the vcp list that kCapsParseOk depends on, so the scalar groups can be
    // malformed without changing the result.
    QCOMPARE(parseExact(p, "prot(monitor)type(lcd)vcp(10)" + groups), kCapsParseOk);
    QCOMPARE(p.assetMemorySize(), asset);
    QCOMPARE(p.colorTemperatureOffset(), colourOffset);
    QCOMPARE((QList<int> {p.hasGammaTable(), p.gammaTableSize(), p.gammaTableRedOffset(),
                          p.gammaTableGreenOffset(), p.gammaTableBlueOffset()}),
             gamma);
}

void TestParseCapabilityString::commands()
{
    CParseCapabilityString p;
    // Commands come from cmds_c2 alone: the plain cmds group lists 02, which is missing from the
    // five found.
    QCOMPARE(p.ParseString("cmds(01 02)vcp(10)cmds_c2(01 05(10 11 12) 0A page1(07(03)) 0B(00))"),
             kCapsParseOk);
    const int *array = nullptr;
    QCOMPARE(p.GetNumberOfCommandsFound(), 5);
    QCOMPARE(hexText(toList(array, p.GetArrayOfCommandsFound(&array))),
             QStringLiteral("01 05 0A 107 10B"));
    // The page stays in force after its group closes.
    QCOMPARE(hexText(toList(array, p.GetArrayOfEnumeratedCommandsFound(&array))),
             QStringLiteral("05 107 10B"));
    // Only commands that carry a value list count as supported.
    QCOMPARE(p.IsCommandSupported(0x05), 1);
    QCOMPARE(p.IsCommandSupported(0x01), 0);
    QCOMPARE(p.IsCommandSupported(0x0A), 0);
    QCOMPARE(p.IsCommandSupported(0x107), 1);
    // Needs both the command and the value in its list: 05 carries 10, 11 and 12, so 11 passes and
    // 13 does not.
    QCOMPARE(p.IsCommandAndVCPSupported(0x05, 0x11), 1);
    QCOMPARE(p.IsCommandAndVCPSupported(0x05, 0x13), 0);
    // 01 is listed but has no value list, so no value can be supported with it.
    QCOMPARE(p.IsCommandAndVCPSupported(0x01, 0x11), 0);
    QCOMPARE(p.GetNumberOfEnumeratedVCPsForCommandFound(0x05), 3);
    // 0B follows the page1 group and is therefore known as 0x10B.
    QCOMPARE(p.IsCommandSupported(0x0B), 0);
    QCOMPARE(hexText(toList(array, p.GetArrrayOfEnumeratedVCPsForCommandFound(0x10B, &array))),
             QStringLiteral("00"));
    QCOMPARE(p.GetArrrayOfEnumeratedVCPsForCommandFound(0x0A, &array), 0);
    // The commands never leak into the VCP list.
    QCOMPARE(p.GetNumberOfVCPsFound(), 1);
    // 05 is a command here, and the vcp group holds only 10.
    QCOMPARE(p.IsVCPSupported(0x05), 0);
}

void TestParseCapabilityString::withoutVcpGroup_data()
{
    QTest::addColumn<QByteArray>("caps");
    QTest::addColumn<QString>("mccs");
    QTest::addColumn<int>("commands");

    QTest::newRow("commands and version only")
        << QByteArray("(prot(monitor)cmds_c2(01(02))mccs_ver(2.2))") << "2.2" << 1;
    // The one closing bracket belongs to 14, so the vcp group stays open and counts as absent. The
    // version ahead of it is still read.
    QTest::newRow("vcp group not closed")
        << QByteArray("mccs_ver(2.1)vcp(10 12 14(05)") << "2.1" << 0;
    // A maker's page group doesn't stand in for the standard list.
    QTest::newRow("page groups only") << QByteArray("vcp_p02(10)") << "" << 0;
    QTest::newRow("empty string") << QByteArray("") << "" << 0;
    // The three counted bytes of the first section are 0xFF, a closing bracket and a blank, so the
    // brackets don't balance. The row checks that this is got through and ends as "no list".
    QTest::newRow("tagged binary") << QByteArray("edid bin(3(\xff) ))vdif bin(3 (abc))") << "" << 0;
}

void TestParseCapabilityString::withoutVcpGroup()
{
    QFETCH(QByteArray, caps);
    QFETCH(QString, mccs);
    QFETCH(int, commands);
    CParseCapabilityString p;
    QCOMPARE(parseExact(p, caps), kCapsNoVcpList);
    QCOMPARE(p.ParsedOK(), 0);
    // A missing vcp list does not stop the other groups: version and commands stay available after
    // kCapsNoVcpList.
    QCOMPARE(QString::fromLatin1(p.mccsVersion()), mccs);
    QCOMPARE(p.GetNumberOfCommandsFound(), commands);

    // A null string is accepted and gives the result of a string without a list.
    QCOMPARE(p.ParseString(nullptr), kCapsNoVcpList);
    QCOMPARE(p.ParsedOK(), 0);
}

void TestParseCapabilityString::boundedTexts_data()
{
    QTest::addColumn<QByteArray>("token");

    QTest::newRow("type") << QByteArray("type(");
    QTest::newRow("mccs_ver") << QByteArray("mccs_ver(");
    QTest::newRow("mpu_ver") << QByteArray("mpu_ver(");
}

void TestParseCapabilityString::boundedTexts()
{
    QFETCH(QByteArray, token);
    // Picks the accessor that belongs to the token, so one test body serves all three text groups.
    const auto textOf = [&](const CParseCapabilityString &p) {
        if (token == "type(")
            return QByteArray(p.typeText());
        if (token == "mccs_ver(")
            return QByteArray(p.mccsVersion());
        return QByteArray(p.mpuVersion());
    };
    // Lengths close to the bound, to catch a slip by one, and one far beyond it.
    for (int length : {254, 255, 256, 4000}) {
        const QByteArray content(length, 'x');
        CParseCapabilityString p;
        QCOMPARE(parseExact(p, "vcp(10)" + token + content + ")"), kCapsParseOk);
        // Text that is too long is cut at the bound and not refused; the parse still succeeds.
        QCOMPARE(textOf(p), content.left(int(CParseCapabilityString::kMaxTextLength)));
    }
    // Nested brackets stay part of the text.
    CParseCapabilityString p;
    // No vcp group this time, so the result is kCapsNoVcpList, yet the text is there. The closing
    // bracket is found by counting: the one after 2 closes the inner pair.
    QCOMPARE(parseExact(p, token + "1.(2)" + ")"), kCapsNoVcpList);
    QCOMPARE(textOf(p), QByteArray("1.(2)"));
}

void TestParseCapabilityString::boundedLists()
{
    // A value list of 300 values keeps the first 255 in its row.
    QByteArray caps = "vcp(10 14(";
    QList<int> kept;
    for (int i = 0; i < 300; ++i) {
        // Values wrap after FF, so the 257th is 00 again. Each is written with two digits, as the
        // parser would read them.
        caps += QByteArray::number(i & 0xFF, 16).rightJustified(2, '0') + ' ';
        if (i < CParseCapabilityString::kMaxValuesPerRow)
            kept << (i & 0xFF);
    }
    // The 16 after the list shows that the parser steps over the values it can't keep and goes on
    // behind the bracket.
    caps += ") 16)";
    CParseCapabilityString p;
    QCOMPARE(parseExact(p, caps), kCapsParseOk);
    const int *values = nullptr;
    QCOMPARE(p.GetArrrayOfEnumeratedVCPValues(0x14, &values),
             CParseCapabilityString::kMaxValuesPerRow);
    QCOMPARE(toList(values, CParseCapabilityString::kMaxValuesPerRow), kept);
    QCOMPARE(p.IsVCPSupported(0x16), 1);

    // More codes than a list holds: the list stops at its bound, parsing goes on.
    QByteArray many = "vcp(";
    // Each round adds one entry to the code list and one to the enumerated list, so both run past
    // their bound together.
    for (int i = 0; i < CParseCapabilityString::kMaxListEntries + 100; ++i)
        many += "10(01)";
    many += ")mccs_ver(2.2)";
    QCOMPARE(parseExact(p, many), kCapsParseOk);
    QCOMPARE(p.GetNumberOfVCPsFound(), CParseCapabilityString::kMaxListEntries);
    QCOMPARE(p.GetNumberOfEnumeratedVCPsFound(), CParseCapabilityString::kMaxListEntries);
    // Values of repeated codes are joined, so the many lists of a single 01 fill the row of 0x10
    // up to its own bound.
    QCOMPARE(p.GetNumberOfEnumeratedValuesFound(0x10), CParseCapabilityString::kMaxValuesPerRow);
    QCOMPARE(QByteArray(p.mccsVersion()), QByteArray("2.2"));
}

void TestParseCapabilityString::reparseForgetsEverything()
{
    CParseCapabilityString p;
    // Fills all kinds of groups at once, so that the short second string would expose whatever a
    // new parse forgets to reset.
    QCOMPARE(p.ParseString("type(lcd)vcp(10 14(05))vcp_p02(68)cmds_c2(01(02))mccs_ver(2.2)"
                           "mpu_ver(1.0.01)c_tmp_ofst(10)asset_eep(64)"
                           "gamma_table(size(400) r_ofs(0) g_ofs(400) b_ofs(800))"),
             kCapsParseOk);
    QCOMPARE(p.ParseString("vcp(20)"), kCapsParseOk);
    // Also proves that 0x268 is gone, since the lists must match exactly and not merely contain
    // 20.
    checkVcps(p, QStringLiteral("20"), QString());
    QCOMPARE(p.displayType(), kCapsDisplayUnknown);
    QCOMPARE(QByteArray(p.typeText()), QByteArray());
    QCOMPARE(QByteArray(p.mccsVersion()), QByteArray());
    QCOMPARE(QByteArray(p.mpuVersion()), QByteArray());
    QCOMPARE(p.GetNumberOfCommandsFound(), 0);
    QCOMPARE(p.IsCommandSupported(0x01), 0);
    QCOMPARE(p.colorTemperatureOffset(), 0);
    QCOMPARE(p.assetMemorySize(), 0);
    QCOMPARE(p.hasGammaTable(), 0);
    QCOMPARE(p.gammaTableGreenOffset(), 0);

    // Clear() returns 0 as its normal result and leaves the parser as if nothing had been parsed.
    QCOMPARE(p.Clear(), 0);
    QCOMPARE(p.ParsedOK(), 0);
    QCOMPARE(p.GetNumberOfVCPsFound(), 0);
    QCOMPARE(p.IsVCPSupported(0x20), 0);

    // A copy owns its own lists.
    QCOMPARE(p.ParseString("vcp(14(05 06))"), kCapsParseOk);
    const CParseCapabilityString copy = p;
    QCOMPARE(p.Clear(), 0);
    // Asked after the source was cleared; a copy sharing its lists with p would fail here.
    QCOMPARE(copy.ContainsEnumeratedVCPofValue(0x14, 6), 1);
}

void TestParseCapabilityString::buildingBlocks()
{
    // The text starts just behind an opening bracket. The pair around c is balanced, so the
    // bracket at index 6 is the one that closes it.
    QCOMPARE(CParseCapabilityString::findMatchingBracket("ab(c)d)e"), 6);
    QCOMPARE(CParseCapabilityString::findMatchingBracket(")"), 0);
    // Two brackets open and one closes, so there is no match. -1 is used because 0 is a valid
    // position, as the line above shows.
    QCOMPARE(CParseCapabilityString::findMatchingBracket("(()"), -1);
    QCOMPARE(CParseCapabilityString::findMatchingBracket(""), -1);

    // Starts with a value so that the miss below proves the output is emptied and not left as it
    // was.
    std::string content = "stale";
    // The content runs to the matching bracket, with the inner pair kept and the outer one
    // dropped; the second vcp group is ignored.
    QCOMPARE(CParseCapabilityString::FindToken("vcp(", "x vcp(10 (20)) vcp(30)", &content), 1);
    QCOMPARE(QByteArray::fromStdString(content), QByteArray("10 (20)"));
    QCOMPARE(CParseCapabilityString::FindToken("cmds(", "vcp(10)", &content), 0);
    QCOMPARE(QByteArray::fromStdString(content), QByteArray());
    // Only the first occurrence counts, even when it is not closed.
    QCOMPARE(CParseCapabilityString::FindToken("vcp(", "vcp(10 vcp(20", &content), 0);

    std::vector<int> codes;
    std::vector<int> enumerated;
    // Codes and enumerated codes are gathered in one pass: 20 on page 2 is stored as 0x220 in
    // both.
    CParseCapabilityString::search_vcps("10 14(05 06) page2(20(01))", &codes, &enumerated);
    QCOMPARE(QList<int>(codes.begin(), codes.end()), (QList<int> {0x10, 0x14, 0x220}));
    QCOMPARE(QList<int>(enumerated.begin(), enumerated.end()), (QList<int> {0x14, 0x220}));
    std::vector<int> values;
    // The code is asked for with its page, so the search has to follow page groups just as
    // search_vcps does.
    QCOMPARE(CParseCapabilityString::search_enum_vcps("10 14(05 06) page2(20(01))", 0x220, &values),
             1);
    QCOMPARE(QList<int>(values.begin(), values.end()), QList<int> {1});
    // 10 is listed without values, so the result is 0, and the output pointer may be null.
    QCOMPARE(CParseCapabilityString::search_enum_vcps("10 14(05 06)", 0x10, nullptr), 0);
}

// ---------------------------------------------------------------------------------------------
// Capability strings of real monitors.

namespace {

// What one real string must give, with codes and rows in the notation of checkVcps. Strings that
// are not checked in full carry a default object that realStrings doesn't look at.
struct Expectation
{
    int result = kCapsParseOk;
    QString type;
    QString mccs;
    QString codes;
    QString rows;
};

} // namespace
// Lets Qt store an Expectation in a test data column. The macro has to stand outside any
// namespace, hence the break after the anonymous one.
Q_DECLARE_METATYPE(Expectation)

void TestParseCapabilityString::realStrings_data()
{
    QTest::addColumn<QByteArray>("caps");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<Expectation>("expected");

    // The directory is a string literal set at build time; QStringLiteral accepts nothing else.
    QFile file(QStringLiteral(LUMENVALE_SHARED_DATA_DIR)
               + QStringLiteral("/caps/real-capability-strings.jsonl"));
    if (!file.open(QIODevice::ReadOnly))
        QSKIP("Real capability strings are absent (LUMENVALE_SHARED_DATA_DIR/caps)");

    // The strings this test reads in full, by line number.
    QMap<int, Expectation> chosen;
    // Codes are given in the order of the string, which is not sorted: here 62 follows DF and 15
    // follows 4F.
    chosen[1] = {kCapsParseOk, "lcd", "2.1",
                 "02 04 05 08 10 12 14 16 18 1A 52 60 AC AE B2 B6 C0 C6 C8 C9 D6 DF 62 8D F4 F5 "
                 "F6 4D 4E 4F 15 F7 F8 F9 E4 E5 E6 E7 E8 E9 EA EB EF FD FE FF",
                 "14: 05 08 0B; 60: 11 12 0F 10; D6: 01 04; F5: 01 02; F6: 00 01 02; "
                 "15: 01 06 11 13 14 28 29 32 48; F7: 00 01 02 03; F8: 00 01; FD: 00 01; "
                 "FE: 00 01 02"};
    // Packed codes without blanks.
    chosen[5] = {kCapsParseOk, "LED", "2.1",
                 "02 03 04 05 08 0B 0C 10 12 14 16 18 1A 52 60 6C 6E 70 87 AC AE B6 C0 C6 C8 C9 "
                 "D6 DF E4 E5 E6 E7 E8 E9 EA EB ED EE FE FF",
                 "03: 10 00; 14: 05 07 08 0B; 60: 03 04; D6: 01 04; ED: 00 10 20 40; EE: 00 01; "
                 "FE: 01 02 03"};
    // DC is the last code and the only one with values.
    chosen[6] = {kCapsParseOk, "lcd", "2.2", "02 03 10 12 C8 DC DF", "DC: 00 01 02 03 07"};
    // No type, no version; the vcpname group after the list is not part of it.
    chosen[8] = {kCapsParseOk, "", "", "14 44 80 82", "14: 01 02 03"};
    // A string without a usable vcp list: the failure code is expected, and the texts and lists
    // must be empty as well.
    chosen[9] = {kCapsNoVcpList, "", "", "", ""};
    // Nested sub-value lists (MCCS 2.2 style) are not values of their code.
    chosen[18] = {
        kCapsParseOk, "lcd", "2.2",
        "02 04 05 08 0B 0C 10 12 14 16 18 1A 52 60 6C 6E 70 86 87 AC AE B2 B6 C0 C6 C8 C9 CA CC "
        "D6 DA DC E0 E1 DF E6 E7 E8 E9 EA EB DE ED EE EE F4 FF",
        "14: 02 03 04 05 08 09 0B 0C 0D; 60: 0F 11; 86: 01 02 05; 87: 01 02 03 04 05 06 07; "
        "CA: 01 02; CC: 01 02 03 04 05 06 08 0A 0D 14; D6: 01 02 03 04 05; DA: 00 02; "
        "DC: 00 01 02 03; E0: 02; E1: 02 03 04 0F 10 27; E6: 00 01; E7: 00 01; "
        "E8: 00 01 02 03 04 05 06 80 81 82 83 84 85 86; E9: 00 01; EA: 00 01; EB: 00; DE: 00; "
        "ED: 00 01; EE: 01 02 03 01 02 03; EE: 01 02 03 01 02 03; F4: 00 01 02 0A 0B 11"};
    // No outer brackets.
    chosen[22] = {kCapsParseOk, "LCD", "2.2",
                  "02 04 05 08 0B 0C 10 12 14 16 18 1A 52 60 62 87 8D A5 AC AE B2 B6 C6 C8 CA CC "
                  "D6 DC DF E0 EC F6 F7 FA FB FC FD FE FF",
                  "14: 01 08 06 05 04 0B; 60: 0F 10 11 12; 8D: 01 02; "
                  "CC: 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 12 14 16 17 1A 1E 24; "
                  "D6: 01 04 05; DC: 00 01 02 03 05 08 1F; E0: 00 01 02 03 14; EC: 01 02 03; "
                  "F7: 42 FF; FA: 00 01 02; FE: 00 01 02 04"};
    // The list comes first, the other groups after it.
    chosen[21] = {kCapsParseOk, "LCD", "2.1",
                  "02 04 05 08 10 12 14 16 18 1A 60 6C 6E 70 C8 9B 9D 9F 9C A0 9E B0 B6 DF",
                  "14: 01 05 06 08 0B; 60: 01 03"};
    // Fully packed, values included.
    chosen[27] = {kCapsParseOk, "lcd", "0201",
                  "04 0E 10 12 13 14 16 18 1A 1E 20 30 3E 6C 6E 70 72 B6 C0 C9 DC DF",
                  "14: 05 08 01 0B; 72: 0A 78 FA 50 64 78 8C A0; DC: 00 08 09 04"};

    int line = 0;
    while (!file.atEnd()) {
        const QByteArray json = file.readLine().trimmed();
        if (json.isEmpty())
            continue;
        // Blank lines are not counted, so the keys of chosen are positions among the lines that
        // hold a string.
        ++line;
        // Each line is a bare JSON string. The brackets make it an array, which QJsonDocument
        // accepts at the top level.
        const QJsonDocument doc = QJsonDocument::fromJson("[" + json + "]");
        QVERIFY2(doc.isArray(), qPrintable(QStringLiteral("line %1").arg(line)));
        // One character per byte.
        const QByteArray caps = doc.array().at(0).toString().toLatin1();
        // All strings become rows; value() gives a default Expectation for those not chosen.
        QTest::addRow("line %d", line) << caps << chosen.contains(line) << chosen.value(line);
    }
    // Guards against a cut or empty file, which would otherwise pass with few rows or none.
    QVERIFY(line >= 29);
}

void TestParseCapabilityString::realStrings()
{
    QFETCH(QByteArray, caps);
    QFETCH(bool, checked);
    QFETCH(Expectation, expected);
    CParseCapabilityString p;
    const int result = parseExact(p, caps);
    // Checked for every string: the return value and ParsedOK() must agree. For strings not
    // chosen, this and the tight copy in parseExact are the whole test.
    QCOMPARE(result == kCapsParseOk, p.ParsedOK() == 1);
    if (!checked)
        return;
    // Compared before texts and lists, so a changed result is the first thing reported.
    QCOMPARE(result, expected.result);
    QCOMPARE(QString::fromLatin1(p.typeText()), expected.type);
    QCOMPARE(QString::fromLatin1(p.mccsVersion()), expected.mccs);
    checkVcps(p, expected.codes, expected.rows);
}

void TestParseCapabilityString::packagedStrings_data()
{
    QTest::addColumn<QByteArray>("caps");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<Expectation>("expected");

    const QDir dir(QStringLiteral("/usr/share/ddccontrol-db/monitor"));
    // Sorted by name, so the rows come in the same order on each run.
    const QStringList files = dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        QSKIP("The monitor database package (ddccontrol-db) is not installed");

    QMap<QString, Expectation> chosen;
    // Keyed by file name instead of position, so files added to the package don't shift the
    // expectations.
    chosen[QStringLiteral("ACR0364.xml")] = {
        kCapsParseOk, "LCD", "2.2",
        "02 04 05 08 0B 10 12 14 16 18 1A 52 60 62 AC AE B2 B6 C6 C8 C9 CC D6 DF",
        "14: 05 08 0B 0C; 60: 01 03 0F; CC: 01 02 03 04 05 06 08 09 0A 0C 0D 0E 14 16 1E; "
        "D6: 01 05"};
    // The list ahead of the type and version groups, codes in mixed case.
    chosen[QStringLiteral("ACI23B1.xml")] = {
        kCapsParseOk, "LCD", "2.0",
        "02 04 05 06 08 0E 10 12 14 16 18 1A 1E 20 30 3E 59 5A 5B 5C 5D 5E 68 6C 6E 70 8A 8C "
        "9B 9C 9D 9E 9F A0 AC AE B6 C6 C8 C9 CA CC DF",
        "14: 04 05 08 0B"};
    // A value list closed directly before the next code.
    chosen[QStringLiteral("ACR0692.xml")] = {
        kCapsParseOk, "lcd", "2.1",
        "02 04 05 08 0B 0C 10 12 14 16 18 1A 52 54 60 62 59 5A 5B 5C 5D 5E 9B 9C 9D 9E 9F A0 "
        "AC AE B6 C0 C6 C8 C9 CC D6 DF E0 E1 E2 E3 E4 E5 E7 E8",
        "14: 05 06 08 0B; 54: 00 01; 60: 03 11 0F; "
        "CC: 01 02 03 04 05 06 08 09 0A 0C 0D 0E 14 16 1E; D6: 01 04 05; E0: 04 05; "
        "E1: 00 02; E2: 00 01 02 03 04 09 0C 0D 17 18 19 1A 1B; E7: 00 01 02; "
        "E8: 00 01 02 03 04"};

    int rows = 0;
    for (const QString &name : files) {
        QFile file(dir.filePath(name));
        // A file that can't be opened is passed over; the row count at the end catches the case
        // where none could be read.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            // Reads on to a start tag named caps. atEnd() also becomes true on an XML error, so a
            // damaged file ends the loop without a row.
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"caps")
                continue;
            const QString caps = xml.attributes().value(QStringLiteral("add")).toString();
            // An element without text in its add attribute gives no row, and the search goes on in
            // the same file.
            if (caps.isEmpty())
                continue;
            QTest::newRow(qPrintable(name))
                << caps.toLatin1() << chosen.contains(name) << chosen.value(name);
            ++rows;
            // One row per file, from the first element that has text. It leaves the inner loop
            // alone.
            break;
        }
    }
    // Files were found, so having no string at all means that the reading went wrong.
    QVERIFY(rows > 0);
}

void TestParseCapabilityString::packagedStrings()
{
    // QFETCH looks columns up by name in the running test's table. Both tables use the names caps,
    // checked and expected, so the same body serves here.
    realStrings();
}

QTEST_GUILESS_MAIN(TestParseCapabilityString)
#include "tst_parse_capability_string.moc"
