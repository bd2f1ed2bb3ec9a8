/*
 * Checks the table that turns numeric ids into texts, first without a translator and then with one
 * that records each request. The recording translator marks what it returns and keeps the source
 * text with its disambiguation, so a test can tell a translated row from a fixed one. Two tests
 * scan the ids from 0 to kScanLimit: one counts the requests per id, the other compares them with
 * what lupdate extracts from the source. Each of these tests installs its own translator and
 * removes it after the lookups.
 */
#include "catalogue_texts.h"
#include "services/string_resource.h"

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>
#include <QtTest>

namespace {

// Highest id of the table, and a margin above it.
constexpr unsigned int kHighestId = 1009;
// Reaches past the table so that the scans also cover ids with no row; both loops include this
// value, so the last id asked is 1059.
constexpr unsigned int kScanLimit = kHighestId + 50;

using Lookup = std::pair<QString, QString>; // source text, disambiguation

// Translates everything asked under "QObject" by marking it, and records what
// was asked, so the tests see which rows go through translation and with which key.
class RecordingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int) const override
    {
        // A null string tells Qt that this translator has nothing, so requests from other contexts
        // keep their source text and are not recorded.
        if (qstrcmp(context, "QObject") != 0)
            return {};
        lookups.append({QString::fromUtf8(sourceText), QString::fromUtf8(disambiguation)});
        return QStringLiteral("<<") + QString::fromUtf8(sourceText) + QStringLiteral(">>");
    }
    // A translator with no file loaded counts as empty, and installTranslator then returns false,
    // which would fail the QVERIFY around each installation.
    bool isEmpty() const override { return false; }

    // Mutable because translate() is const in the base class but has to record here.
    mutable QList<Lookup> lookups;
};

} // namespace

class TestStringResource : public QObject
{
    Q_OBJECT

private slots:
    void untranslatedText_data();
    void untranslatedText();
    void translation_data();
    void translation();
    void onlyFixedTextsBypassTranslation();
    void everyTranslatedRowIsExtractable();
};

void TestStringResource::untranslatedText_data()
{
    QTest::addColumn<unsigned int>("id");
    QTest::addColumn<QString>("text");

    QTest::newRow("application name") << 1u << "Lumenvale II";
    QTest::newRow("company name") << 11u << "Kyv";
    QTest::newRow("settings file") << 12u << "preferences.dat";
    QTest::newRow("ICC extension") << 17u << ".icc";
    QTest::newRow("unknown display") << 19u << "Unknown Display";
    QTest::newRow("profile error ends with LF")
        << 127u << "Error: An error occurred while creating the display profile.\n";
    QTest::newRow("attribute quotes")
        << 703u << "<font COLOR=\"#ff0000\">Taking Measurement...</font>";
    QTest::newRow("reset warning")
        << 171u << "Monitor is about to be reset. The screen will go blank for a few seconds.";
    QTest::newRow("display list format") << 502u << "Display %1 - %2";
    QTest::newRow("two blanks between sentences")
        << 111u
        << "An error occurred while communicating with the calibration sensor.  Please make sure "
           "the device is properly connected and try again. It may be necessary to restart this "
           "application if the sensor was disconnected.";
    QTest::newRow("link attributes")
        << 159u
        << "<html>A newer version %1 is <a href=\"%2\">available for download</a>. %4See the "
           "<a href=\"%3\">README file</a> for more information.</html>";
    QTest::newRow("line feeds between lines")
        << 700u
        << "The last calibration for this Target was performed %1 days ago.\nThe recommended "
           "re-calibration date was %2 days ago.\nThe monitor calibration may have changed since "
           "this file was created.\nDo you want to continue to load it?";
    // %L1 is the form of %1 that QString::arg fills in with the locale's number format; the
    // percent sign after it is plain text. The table hands out its placeholders unfilled.
    QTest::newRow("percent after a number")
        << 170u << "Maximum DICOM Contrast Response error: %L1% at JND index %2<br>";
    QTest::newRow("splash picture") << 14u << ":/images/Resources/splashlw.png";
    QTest::newRow("last gamut") << 1009u << "CRT Display";
    // Ids without a row, whether between rows, past the end or zero, give this fixed text instead
    // of an empty string.
    QTest::newRow("gap in ids") << 6u << "Missing message text";
    QTest::newRow("gap in presets") << 204u << "Missing message text";
    QTest::newRow("above the table") << 1010u << "Missing message text";
    QTest::newRow("zero") << 0u << "Missing message text";
    // The largest 32-bit value would reach far outside the table if it were used as an index
    // unchecked.
    QTest::newRow("largest id") << 0xFFFFFFFFu << "Missing message text";
}

void TestStringResource::untranslatedText()
{
    QFETCH(unsigned int, id);
    QFETCH(QString, text);
    QCOMPARE(GetStringResource(id), text);
}

void TestStringResource::translation_data()
{
    QTest::addColumn<unsigned int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key"); // empty: returned untranslated

    QTest::newRow("translated preset") << 200u << "<<Digital Cinema>>"
                                       << "STR_RES_ID_PRESET_TARGET_NAME_DIGITAL_CINEMA";
    // Has the same words as id 200 but no markers: the preset's display name is translated, its
    // file name is not.
    QTest::newRow("fixed preset file name") << 250u << "Digital Cinema" << QString();
    QTest::newRow("fixed 2009 preset file name") << 259u << "DICOM Blue (2009)" << QString();
    QTest::newRow("settings file") << 12u << "preferences.dat" << QString();
    QTest::newRow("note as key") << 303u << "<< (Unsupported)>>"
                                 << "added to monitor name if not supported model";
    QTest::newRow("key with note")
        << 125u << "<<Error: Unable to calculate the display correction LUT.>>"
        << "STR_RES_ID_ERROR_UNABLE_TO_CREATE_CORRECTION_CURVES (should never see)";
    // The fallback text goes through translation too, with a key of its own, so it counts as one
    // request.
    QTest::newRow("missing entry") << 8u << "<<Missing message text>>"
                                   << "default text should never see this";
}

void TestStringResource::translation()
{
    QFETCH(unsigned int, id);
    QFETCH(QString, text);
    QFETCH(QString, key);

    RecordingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The only lookup made while the translator is installed, so whatever it recorded belongs to
    // this id.
    const QString result = GetStringResource(id);
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(result, text);
    if (key.isEmpty()) {
        QVERIFY(translator.lookups.isEmpty());
    } else {
        // The size is checked first because a failed QCOMPARE leaves the function, and first()
        // must not be called on an empty list.
        QCOMPARE(translator.lookups.size(), 1);
        QCOMPARE(translator.lookups.first().second, key);
    }
}

// The settings file name and the preset targets' file names must read the same
// in every language; every other id, listed or not, goes through translation once.
void TestStringResource::onlyFixedTextsBypassTranslation()
{
    // 254 is not in the set, so the scan expects one request for it, as for any other id.
    const QSet<unsigned int> fixed = {12, 250, 251, 252, 253, 255, 256, 257, 258, 259};
    RecordingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    for (unsigned int id = 0; id <= kScanLimit; ++id) {
        // Cleared for each id, so the size below is the count for that id alone and not a running
        // total.
        translator.lookups.clear();
        const QString text = GetStringResource(id);
        const qsizetype expected = fixed.contains(id) ? 0 : 1;
        QVERIFY2(
            translator.lookups.size() == expected,
            qPrintable(QStringLiteral("id %1: %2 lookups").arg(id).arg(translator.lookups.size())));
        QVERIFY2(!text.isEmpty(), qPrintable(QStringLiteral("id %1 is empty").arg(id)));
    }
    QCoreApplication::removeTranslator(&translator);
}

// Translation files are made by lupdate from the source; a row whose text or
// key lupdate does not see would never be translated.
void TestStringResource::everyTranslatedRowIsExtractable()
{
#ifndef LUMENVALE_LUPDATE
    // QSKIP leaves the function and reports the test as skipped, not as passed.
    QSKIP("lupdate was not found when the tests were configured");
#else
    cataloguetexts::Entries entries;
    QString error;
    QVERIFY2(cataloguetexts::extract(
                 QStringLiteral(LUMENVALE_LUPDATE),
                 {QStringLiteral(LUMENVALE_SOURCE_DIR "/src/services/string_resource.cpp")},
                 entries, error),
             qPrintable(error));
    // Holds pairs in the same order as Lookup, source text and then disambiguation, so recorded
    // requests can be looked up directly. The key's first part is the context, and only "QObject"
    // is kept, as in the translator.
    QSet<Lookup> extracted;
    for (const auto &[key, entry] : entries) {
        if (std::get<0>(key) == u"QObject")
            extracted.insert({std::get<1>(key), std::get<2>(key)});
    }

    RecordingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The texts are not needed here; the calls only fill the list, which this time grows over all
    // ids. Ids without a row add the fallback text, so lupdate has to see that as well.
    for (unsigned int id = 0; id <= kScanLimit; ++id)
        GetStringResource(id);
    QCoreApplication::removeTranslator(&translator);

    // With an empty list the loop below would check nothing and the test would pass.
    QVERIFY(!translator.lookups.isEmpty());
    for (const Lookup &lookup : std::as_const(translator.lookups)) {
        // Text and key must match together: a row extracted with the right text but another
        // disambiguation still fails.
        QVERIFY2(
            extracted.contains(lookup),
            qPrintable(
                QStringLiteral("not extracted: \"%1\" / \"%2\"").arg(lookup.first, lookup.second)));
    }
#endif
}

// This main creates a QCoreApplication, which installTranslator needs; without an application
// object it returns false.
QTEST_GUILESS_MAIN(TestStringResource)
#include "tst_string_resource.moc"
