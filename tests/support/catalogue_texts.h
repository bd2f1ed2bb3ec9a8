#pragma once

// What code translates at run time against what the catalogues can hold: the
// texts lupdate extracts from sources (context, source text, disambiguation),
// and a translator that records every lookup. A lookup lupdate does not
// extract under the same context would stay untranslated in every language.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>
#include <set>
#include <tuple>

namespace cataloguetexts {

// Context, source text, disambiguation ("" when none).
using Key = std::tuple<QString, QString, QString>;

// Runs lupdate over the sources and reads back what it extracted. False, with
// the reason in `error`, when lupdate or its output fails.
inline bool extract(const QString &lupdate, const QStringList &sources, std::set<Key> &keys,
                    QString &error)
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString ts = dir.filePath(QStringLiteral("extracted.ts"));
    QProcess process;
    process.start(lupdate,
                  QStringList {QStringLiteral("-silent")} + sources
                      + QStringList {QStringLiteral("-ts"), ts});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        error = QStringLiteral("lupdate failed: ")
            + QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QString comment;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"message") {
            keys.insert({context, source, comment});
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            source.clear();
            comment.clear();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"comment") {
            comment = xml.readElementText();
        }
    }
    if (xml.hasError()) {
        error = xml.errorString();
        return false;
    }
    return true;
}

// The lookups lupdate does not extract from the sources, one line each; the
// reason alone when lupdate fails.
inline QStringList notExtracted(const QString &lupdate, const QStringList &sources,
                                const std::set<Key> &lookups)
{
    std::set<Key> extracted;
    QString error;
    if (!extract(lupdate, sources, extracted, error))
        return {error};
    QStringList missing;
    for (const Key &lookup : lookups) {
        if (!extracted.count(lookup))
            missing << QStringLiteral("%1: \"%2\" (%3)")
                           .arg(std::get<0>(lookup), std::get<1>(lookup), std::get<2>(lookup));
    }
    return missing;
}

// Records every lookup in the given contexts and translates nothing.
class LookupRecorder : public QTranslator
{
public:
    explicit LookupRecorder(QStringList contexts)
        : m_contexts(std::move(contexts))
    { }
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int) const override
    {
        const QString name = QString::fromUtf8(context);
        if (m_contexts.contains(name))
            lookups.insert({name, QString::fromUtf8(source), QString::fromUtf8(disambiguation)});
        return {};
    }
    mutable std::set<Key> lookups;

private:
    QStringList m_contexts;
};

// The lookups in `context` while `run` runs that lupdate does not extract
// from the sources; one line saying so when nothing was looked up.
inline QStringList lookupsNotExtracted(const QString &lupdate, const QString &context,
                                       const QStringList &sources, const std::function<void()> &run)
{
    LookupRecorder recorder({context});
    QCoreApplication::installTranslator(&recorder);
    run();
    QCoreApplication::removeTranslator(&recorder);
    if (recorder.lookups.empty())
        return {QStringLiteral("nothing was looked up in ") + context};
    return notExtracted(lupdate, sources, recorder.lookups);
}

} // namespace cataloguetexts
