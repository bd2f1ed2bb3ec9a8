// The catalogue check on a fixture of good and bad entries
// (fixtures/lumenvale_fixture_de.ts, whose window context has a form with
// menus in fixtures/forms), and on plural forms per language; a catalogue
// held against the texts lupdate extracts from a fixture source
// (fixtures/sources_fixture_de.ts, fixtures/sources/). The program's own
// catalogues are checked by the CTest entries translation_catalogue.<code>.

#include "catalogue_check.h"

#include <QTemporaryDir>
#include <QtTest>

using catalogue::Fault;

// Lets a list of faults be a column of the data tables: addColumn and QFETCH find types through
// Qt's meta-type system. The macro specialises a global template, so it has to stay outside the
// unnamed namespace below and ahead of the first use as a column.
Q_DECLARE_METATYPE(QList<Fault>)

namespace {

// LUMENVALE_SOURCE_DIR must be defined by the build as a string literal, since the compiler joins
// it to the path after it.
const QString kFixtures = QStringLiteral(LUMENVALE_SOURCE_DIR "/tests/resources/fixtures");

// Picks out of a result the faults of one text, in the order the check reported them and with
// repeats kept; empty when the text has none. Disambiguation and plural forms are not looked at,
// so entries that differ only in these would be lumped together; heldAgainstTheSources does its
// own filtering for that reason.
QList<Fault> faultsOf(const catalogue::Result &result, const QString &context,
                      const QString &source)
{
    QList<Fault> faults;
    for (const catalogue::Problem &problem : result.problems) {
        if (problem.context == context && problem.source == source)
            faults << problem.fault;
    }
    return faults;
}

// One row of fixtureEntries. The faults are compared as a list, so a row with several would have
// to name them in the order the check reports them.
struct Entry
{
    const char *tag;
    QString context;
    QString source;
    QList<Fault> faults;
};

// Every entry of the fixture but the vanished one, with what the check finds.
QList<Entry> fixtureTable()
{
    const QString window = QStringLiteral("FixtureWindow");
    const QString dialog = QStringLiteral("FixtureDialog");
    // The rows hold UTF-8 text beyond ASCII, such as the ² of "%L1 cd/m²", so the bytes are
    // decoded explicitly.
    const auto text = [](const char *source) { return QString::fromUtf8(source); };
    // Accelerators clash by the keys of the translations, not those of the source texts listed
    // here: "&Options" and "&Paste" differ in English and still clash in the fixture. Of two
    // clashing entries only one carries the fault, so "&Options" and "&Save" expect none while
    // "&Paste" and "&Close" do.
    return {
        // The window's menu bar titles and its button are shown together;
        // each menu, and the submenu in it, is a group of its own.
        {"menu bar title", window, text("&File"), {}},
        {"second title", window, text("&Edit"), {}},
        {"button with a title's key", window, text("&Apply"), {Fault::DuplicateAccelerator}},
        {"menu item", window, text("&Open"), {}},
        {"menu item with a title's key", window, text("&Print"), {}},
        {"submenu title", window, text("&Recent"), {}},
        {"submenu item", window, text("&Clear List"), {}},
        {"other menu", window, text("&Options"), {}},
        {"same key in that menu", window, text("&Paste"), {Fault::DuplicateAccelerator}},

        {"same as the source", dialog, text("Gamma"), {}},
        {"unfinished", dialog, text("White Point"), {Fault::Unfinished}},
        {"finished but empty", dialog, text("Luminance"), {Fault::Untranslated}},
        {"placeholders in another order", dialog, text("Display %1 of %2"), {}},
        {"placeholder twice", dialog, text("Step %1 of %2"), {Fault::Placeholders}},
        {"locale mark dropped", dialog, text("%L1 cd/m²"), {Fault::Placeholders}},
        {"rich text kept", dialog, text("<html>Click <b>OK</b> when complete.</html>"), {}},
        {"closing tag dropped", dialog, text("<b>Warning</b>"), {Fault::Markup}},
        {"tags crossed", dialog, text("<b>Black</b> and <i>white</i>"), {Fault::Unbalanced}},
        {"source's own unclosed tag kept", dialog, text("&nbsp;Supported model: %1</b><br>"), {}},
        {"entity dropped", dialog, text("&nbsp;Serial: %1<br>"), {Fault::Markup}},
        {"attribute changed",
         dialog,
         text("<font COLOR=red>Not calibrated</font>"),
         {Fault::Markup}},
        {"self-closing written open", dialog, text("<br/>Line"), {}},
        {"accelerator", dialog, text("&Save"), {}},
        {"accelerator taken in the dialog", dialog, text("&Close"), {Fault::DuplicateAccelerator}},
        {"accelerator dropped", dialog, text("&Help"), {Fault::Accelerator}},
        {"accelerator added", dialog, text("Contrast"), {Fault::Accelerator}},
        {"ampersands are no accelerators", dialog, text("Save && Close"), {}},
        {"plural forms", dialog, text("%n file(s)"), {}},
        {"one plural form of two", dialog, text("%n day(s)"), {Fault::PluralForms}},
        {"a plural form without its number", dialog, text("%n hour(s)"), {Fault::Placeholders}},
        {"unfinished plural", dialog, text("%n minute(s)"), {Fault::Unfinished}},
        {"empty plural form", dialog, text("%n second(s)"), {Fault::Untranslated}},
        // Another context is another window: its &Close takes no key of the
        // dialog.
        {"another context", QStringLiteral("OtherDialog"), text("&Close"), {}},
        // The string table's texts are shown in many windows.
        {"string table", QStringLiteral("QObject"), text("&Retry"), {}},
        {"string table, same key", QStringLiteral("QObject"), text("&Restore"), {}},
    };
}

// One row of heldAgainstTheSources. Context, source, comment and numerus together identify an
// entry, since the same source text occurs in several rows.
struct SourcesEntry
{
    const char *tag;
    QString context;
    QString source;
    QString comment;
    bool numerus;
    QList<Fault> faults;
};

// The fixture catalogue's entries and the fixture source's texts, with what
// holding the one against the other finds.
QList<SourcesEntry> sourcesTable()
{
    const QString here = QStringLiteral("FixtureSources");
    // An entry whose identity changed takes two rows, one for each side. "Native" with "gamma" is
    // Missing because only the sources have it, and "Native" with "white point" is Stale because
    // only the catalogue has it; plain "Native" is in both and has no fault. An empty {} comment
    // is a null QString, which compares equal to an empty one.
    return {
        {"in both", here, "Kept", {}, false, {}},
        {"unfinished is still an entry", here, "Unfinished", {}, false, {}},
        {"new in the sources", here, "New", {}, false, {Fault::Missing}},
        {"kept only as obsolete", here, "Revived", {}, false, {Fault::Missing}},
        {"gone from the sources", here, "Removed", {}, false, {Fault::Stale}},
        {"gone, kept as obsolete", here, "Gone", {}, false, {}},
        {"gone, kept as vanished", here, "Vanished", {}, false, {}},
        {"same text, no disambiguation", here, "Native", {}, false, {}},
        {"disambiguation changed, the sources'", here, "Native", "gamma", false, {Fault::Missing}},
        {"disambiguation changed, the catalogue's",
         here,
         "Native",
         "white point",
         false,
         {Fault::Stale}},
        {"moved to another context, the sources'", here, "Moved", {}, false, {Fault::Missing}},
        {"moved to another context, the catalogue's",
         QStringLiteral("OtherContext"),
         "Moved",
         {},
         false,
         {Fault::Stale}},
        {"now with plural forms, the sources'", here, "%n day(s)", {}, true, {Fault::Missing}},
        {"now with plural forms, the catalogue's", here, "%n day(s)", {}, false, {Fault::Stale}},
        {"plural forms in both", here, "%n hour(s)", {}, true, {}},
    };
}

} // namespace

// Two sets of tests in one class. The fixture catalogue is checked once, and its result is shared
// by fixtureEntries and everyProblemIsAnExpectedOne; the comparison with the sources is run anew
// for each row that needs it. Each set has a table test, which finds faults that are absent or
// different, and a reverse test, which finds problems no row accounts for.
class TestTranslationCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test pairs a slot with its data by name: the _data slot runs first and the test then runs
    // once for each row. Renaming one without the other would leave the test without its rows.
    void fixtureEntries_data();
    void fixtureEntries();
    void everyProblemIsAnExpectedOne();
    void pluralFormsOfTheLanguage_data();
    void pluralFormsOfTheLanguage();
    void unreadableCatalogue();
    void heldAgainstTheSources_data();
    void heldAgainstTheSources();
    void everySourcesProblemIsAnExpectedOne();

private:
    // The fixture catalogue held against the fixture source; false, with
    // the test skipped or failed, when that cannot be done.
    bool compareWithFixtureSources(catalogue::Result &result);

    // Filled by initTestCase and only read afterwards.
    catalogue::Result m_fixture;
};

void TestTranslationCatalogues::initTestCase()
{
    m_fixture = catalogue::check(kFixtures + QStringLiteral("/lumenvale_fixture_de.ts"),
                                 kFixtures + QStringLiteral("/forms"));
    // When initTestCase fails, Qt Test runs none of the test functions, so the rows that expect no
    // fault cannot pass on an empty result.
    QVERIFY2(m_fixture.error.isEmpty(), qPrintable(m_fixture.error));
}

void TestTranslationCatalogues::fixtureEntries_data()
{
    // The column names and types must match the QFETCH lines of the test, and the rows below must
    // stream their values in this same order.
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QList<Fault>>("faults");
    for (const Entry &entry : fixtureTable())
        QTest::newRow(entry.tag) << entry.context << entry.source << entry.faults;
}

void TestTranslationCatalogues::fixtureEntries()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QList<Fault>, faults);
    // Both lists are turned into names, so that a mismatch is printed as readable text instead of
    // enum values.
    QList<QString> found;
    for (Fault fault : faultsOf(m_fixture, context, source))
        found << catalogue::faultName(fault);
    QList<QString> expected;
    for (Fault fault : faults)
        expected << catalogue::faultName(fault);
    // Number and order count as well as kind; an empty expected list means the check may report
    // nothing for this text.
    QCOMPARE(found, expected);
}

// The reverse of fixtureEntries, which looks only at texts that have a row. A problem reported for
// the vanished entry, or for one added to the fixture without a row, fails here. The kind of fault
// is not compared, as fixtureEntries does that for each listed text.
void TestTranslationCatalogues::everyProblemIsAnExpectedOne()
{
    // The vanished entry is left out; every problem found belongs to a row.
    const QList<Entry> entries = fixtureTable();
    for (const catalogue::Problem &problem : std::as_const(m_fixture.problems)) {
        const bool expected = std::any_of(entries.cbegin(), entries.cend(), [&](const Entry &e) {
            return e.context == problem.context && e.source == problem.source;
        });
        // QVERIFY2 leaves the function at the first failure, so only the first unexpected problem
        // is named.
        QVERIFY2(expected, qPrintable(problem.context + QLatin1String(": ") + problem.source));
    }
}

// Too many forms are as wrong as too few: Chinese has one, so two fail, and Russian has three, so
// two fail. Each form keeps its %n, or a Placeholders fault would join the one expected.
void TestTranslationCatalogues::pluralFormsOfTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("forms");
    QTest::addColumn<bool>("right");
    QTest::newRow("Chinese, one") << "zh_CN" << QStringList {"%n 天"} << true;
    QTest::newRow("Chinese, two") << "zh_CN" << QStringList {"%n 天", "%n 天"} << false;
    QTest::newRow("Russian, three") << "ru" << QStringList {"%n день", "%n дня", "%n дней"} << true;
    QTest::newRow("Russian, two") << "ru" << QStringList {"%n день", "%n дней"} << false;
    QTest::newRow("French, two") << "fr" << QStringList {"%n jour", "%n jours"} << true;
    QTest::newRow("English, two") << "en" << QStringList {"%n day", "%n days"} << true;
}

void TestTranslationCatalogues::pluralFormsOfTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, forms);
    QFETCH(bool, right);
    // Deleted with its contents when the test function ends, also when a check fails midway.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Builds a catalogue with a single plural entry. arg replaces only the numbered marker %1, so
    // the %n of the source text stays as it is.
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TS version=\"2.1\" "
                                  "language=\"%1\"><context><name>Days</name><message "
                                  "numerus=\"yes\"><source>%n day(s)</source><translation>")
                       .arg(language);
    // The forms go into the XML unescaped, so those in the table must not contain & or <.
    for (const QString &form : std::as_const(forms))
        text += QStringLiteral("<numerusform>%1</numerusform>").arg(form);
    text += QStringLiteral("</translation></message></context></TS>\n");
    QFile file(folder.filePath(QStringLiteral("days.ts")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    // Closing writes out what is still buffered; the check opens the file by its path and would
    // otherwise read it incomplete.
    file.close();

    // The temporary folder doubles as the forms folder. It holds no form, so the context "Days"
    // counts as one window.
    const catalogue::Result result = catalogue::check(file.fileName(), folder.path());
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    // A wrong number of forms must give exactly one fault for the entry, not one for each form.
    QCOMPARE(faultsOf(result, QStringLiteral("Days"), QStringLiteral("%n day(s)")),
             right ? QList<Fault>() : QList<Fault> {Fault::PluralForms});
}

void TestTranslationCatalogues::unreadableCatalogue()
{
    const catalogue::Result missing =
        catalogue::check(kFixtures + QStringLiteral("/missing.ts"), kFixtures);
    // The error has to name the file, as the command line program prints it with nothing added.
    QVERIFY(missing.error.contains(QLatin1String("missing.ts")));
    // A form is no catalogue.
    const catalogue::Result form =
        catalogue::check(kFixtures + QStringLiteral("/forms/fixture_window.ui"),
                         kFixtures + QStringLiteral("/forms"));
    // The wording is part of what is tested: changing this message in the check means changing it
    // here.
    QVERIFY(form.error.contains(QLatin1String("not a translation catalogue")));
}

// Calls qSkip and qFail directly because the macros QSKIP and QVERIFY return without a value,
// which a function returning bool cannot do. These calls record the outcome but do not end the
// test, so a caller must return at once on false.
bool TestTranslationCatalogues::compareWithFixtureSources(catalogue::Result &result)
{
#ifndef LUMENVALE_LUPDATE
    Q_UNUSED(result);
    QTest::qSkip("lupdate was not found when the tests were configured", __FILE__, __LINE__);
    return false;
#else
    cataloguetexts::Entries extracted;
    QString error;
    // Hands lupdate the one source file instead of a project file, and without -pluralonly, so
    // texts with and without plural forms are both extracted.
    if (!cataloguetexts::extract(QStringLiteral(LUMENVALE_LUPDATE),
                                 {kFixtures + QStringLiteral("/sources/fixture_texts.cpp")},
                                 extracted, error)) {
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
        return false;
    }
    result = catalogue::compareWithSources(kFixtures + QStringLiteral("/sources_fixture_de.ts"),
                                           extracted);
    if (!result.error.isEmpty()) {
        QTest::qFail(qPrintable(result.error), __FILE__, __LINE__);
        return false;
    }
    return true;
#endif
}

// Columns follow the fields of SourcesEntry after its tag; comment and numerus are there to tell
// apart rows with the same context and source.
void TestTranslationCatalogues::heldAgainstTheSources_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<bool>("numerus");
    QTest::addColumn<QList<Fault>>("faults");
    for (const SourcesEntry &entry : sourcesTable())
        QTest::newRow(entry.tag) << entry.context << entry.source << entry.comment << entry.numerus
                                 << entry.faults;
}

void TestTranslationCatalogues::heldAgainstTheSources()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, comment);
    QFETCH(bool, numerus);
    QFETCH(QList<Fault>, faults);
    catalogue::Result result;
    // The skip or failure is already recorded, so returning is enough; going on would compare
    // against an empty or failed result.
    if (!compareWithFixtureSources(result))
        return;
    QList<QString> found;
    for (const catalogue::Problem &problem : std::as_const(result.problems)) {
        // All four fields must match. By context and source alone, the three "Native" rows would
        // each collect the Missing and the Stale fault of the other two.
        if (problem.context == context && problem.source == source && problem.comment == comment
            && problem.numerus == numerus)
            found << catalogue::faultName(problem.fault);
    }
    QList<QString> expected;
    for (Fault fault : std::as_const(faults))
        expected << catalogue::faultName(fault);
    QCOMPARE(found, expected);
}

// Catches problems for entries without a row, which heldAgainstTheSources never looks at. Unlike
// everyProblemIsAnExpectedOne it also requires the fault to be one the row lists, so a Stale
// reported where Missing is expected fails here too.
void TestTranslationCatalogues::everySourcesProblemIsAnExpectedOne()
{
    catalogue::Result result;
    if (!compareWithFixtureSources(result))
        return;
    const QList<SourcesEntry> entries = sourcesTable();
    for (const catalogue::Problem &problem : std::as_const(result.problems)) {
        const bool expected =
            std::any_of(entries.cbegin(), entries.cend(), [&](const SourcesEntry &e) {
                return e.context == problem.context && e.source == problem.source
                    && e.comment == problem.comment && e.numerus == problem.numerus
                    && e.faults.contains(problem.fault);
            });
        QVERIFY2(expected, qPrintable(problem.context + QLatin1String(": ") + problem.source));
    }
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestTranslationCatalogues)
#include "tst_translation_catalogues.moc"
