#pragma once

// What code translates at run time against what the catalogues hold: the
// entries of a catalogue (.ts), the texts lupdate extracts from the sources,
// and a translator that records every lookup. A lookup that a shipped
// catalogue lacks under the same context, source text and disambiguation
// stays in English in that language.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMutex>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

namespace cataloguetexts {

// Context, source text, disambiguation ("" when none).
using Key = std::tuple<QString, QString, QString>;

// An entry of a catalogue: whether it has plural forms, and whether the
// program gets it (live, finished or not) or it is only kept as a record
// (obsolete, vanished).
struct Entry
{
    bool numerus = false;
    bool live = true;
};
using Entries = std::map<Key, Entry>;

inline QString describe(const Key &key)
{
    const QString comment = std::get<2>(key);
    return QStringLiteral("%1: \"%2\"").arg(std::get<0>(key), std::get<1>(key))
        + (comment.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(comment));
}

// Reads the entries of a catalogue; false, with the reason in `error`, when
// it cannot be read.
inline bool read(const QString &path, Entries &entries, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QString comment;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"message") {
            entries[{context, source, comment}] = entry;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            source.clear();
            comment.clear();
            entry = Entry {xml.attributes().value(QLatin1String("numerus")) == u"yes", true};
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"comment") {
            comment = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const auto type = xml.attributes().value(QLatin1String("type"));
            entry.live = type != u"obsolete" && type != u"vanished";
        }
    }
    if (xml.hasError()) {
        error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

// Runs lupdate with `arguments` (source files, or "-project" and a project
// file, and options) into a temporary catalogue named `name`, and reads back
// what it extracted; false, with the reason in `error`, when lupdate or its
// output fails.
inline bool extract(const QString &lupdate, const QStringList &arguments, Entries &entries,
                    QString &error, const QString &name = QStringLiteral("extracted.ts"))
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString ts = dir.filePath(name);
    QProcess process;
    // lupdate is a tool here, not under test: under the simulated desk's
    // stand-in it would get the stand-in and the sanitizers' runtime too.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LD_PRELOAD"));
    process.setProcessEnvironment(environment);
    process.start(lupdate,
                  QStringList {QStringLiteral("-silent")} + arguments
                      + QStringList {QStringLiteral("-ts"), ts});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        error = QStringLiteral("lupdate failed: ") + process.errorString() + QLatin1Char(' ')
            + QString::fromLocal8Bit(process.readAllStandardError());
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
        return false;
    }
    return read(ts, entries, error);
}

// Where a test finds the project: lupdate, the lupdate project file of the
// sources (the catalogues' update target extracts the same), and the folder
// of the shipped catalogues lumenvale_<code>.ts.
struct Project
{
    QString lupdate;
    QString sources;
    QString catalogues;
};

#if defined(LUMENVALE_LUPDATE) && defined(LUMENVALE_LUPDATE_PROJECT)
// The project as the build tells a test program (lumenvale_use_lupdate).
inline Project thisProject()
{
    return {QStringLiteral(LUMENVALE_LUPDATE), QStringLiteral(LUMENVALE_LUPDATE_PROJECT),
            QStringLiteral(LUMENVALE_SOURCE_DIR "/resources/translations")};
}
#endif

// Records every lookup, whatever its context, and translates nothing. The
// translator installed last is asked first: installed after the program's
// own, it sees every lookup. Lookups may come from any thread.
class LookupRecorder : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int n) const override
    {
        const QMutexLocker lock(&m_mutex);
        bool &plural = m_lookups[{QString::fromUtf8(context), QString::fromUtf8(source),
                                  QString::fromUtf8(disambiguation)}];
        plural = plural || n >= 0;
        return {};
    }
    // Every key looked up, and whether it was ever looked up with a number
    // (for a plural form).
    std::map<Key, bool> lookups() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_lookups;
    }

private:
    mutable QMutex m_mutex;
    mutable std::map<Key, bool> m_lookups;
};

// The toolkit's own catalogues as installed, in every language the program
// ships them for.
inline std::vector<std::unique_ptr<QTranslator>> toolkitCatalogues()
{
    std::vector<std::unique_ptr<QTranslator>> catalogues;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *code : {"de", "es", "fr", "it", "ru", "zh_CN"}) {
        auto catalogue = std::make_unique<QTranslator>();
        if (catalogue->load(QStringLiteral("qtbase_") + QLatin1String(code), folder))
            catalogues.push_back(std::move(catalogue));
    }
    return catalogues;
}

// The project's lookups among `lookups` that a shipped catalogue lacks as a
// live entry, one line each with the catalogues that lack it; the reason
// alone when lupdate or a catalogue fails; a line saying so when none of the
// lookups is the project's. The toolkit looks up texts of its own (standard
// buttons, shortcuts): a lookup is the project's when lupdate extracts its
// context from the sources, or extracts its text and disambiguation under
// some context while the toolkit's own catalogues do not translate it. The
// English catalogue holds only the texts with plural forms.
inline QStringList notInCatalogues(const Project &project, const std::map<Key, bool> &lookups)
{
    Entries extracted;
    QString error;
    if (!extract(project.lupdate, {QStringLiteral("-project"), project.sources}, extracted, error))
        return {error};
    std::set<QString> contexts;
    std::set<std::pair<QString, QString>> texts;
    for (const auto &[key, entry] : extracted) {
        contexts.insert(std::get<0>(key));
        texts.insert({std::get<1>(key), std::get<2>(key)});
    }
    const auto toolkit = toolkitCatalogues();
    const auto toolkitTranslates = [&toolkit](const Key &key) {
        for (const auto &catalogue : toolkit) {
            if (!catalogue
                     ->translate(std::get<0>(key).toUtf8().constData(),
                                 std::get<1>(key).toUtf8().constData(),
                                 std::get<2>(key).toUtf8().constData())
                     .isEmpty())
                return true;
        }
        return false;
    };

    std::map<QString, Entries> catalogues;
    const QDir folder(project.catalogues);
    for (const QFileInfo &file :
         folder.entryInfoList({QStringLiteral("lumenvale_*.ts")}, QDir::Files, QDir::Name)) {
        const QString code = file.completeBaseName().mid(int(qstrlen("lumenvale_")));
        if (!read(file.filePath(), catalogues[code], error))
            return {error};
    }
    if (catalogues.empty())
        return {QStringLiteral("no catalogues in ") + project.catalogues};

    QStringList missing;
    bool anyOurs = false;
    for (const auto &[key, plural] : lookups) {
        const bool ours = contexts.count(std::get<0>(key))
            || (texts.count({std::get<1>(key), std::get<2>(key)}) && !toolkitTranslates(key));
        if (!ours)
            continue;
        anyOurs = true;
        QStringList lacking;
        for (const auto &[code, entries] : catalogues) {
            if (code == u"en" && !plural)
                continue;
            const auto entry = entries.find(key);
            if (entry == entries.end() || !entry->second.live)
                lacking << code;
        }
        if (!lacking.isEmpty())
            missing << describe(key) + QStringLiteral(": not in ") + lacking.join(QLatin1Char(' '));
    }
    if (!anyOurs)
        return {QStringLiteral("none of the project's texts was looked up")};
    return missing;
}

// The same for every lookup made while `run` runs.
inline QStringList lookupsNotInCatalogues(const Project &project, const std::function<void()> &run)
{
    LookupRecorder recorder;
    QCoreApplication::installTranslator(&recorder);
    run();
    QCoreApplication::removeTranslator(&recorder);
    return notInCatalogues(project, recorder.lookups());
}

} // namespace cataloguetexts
