// check_translation_catalogue [--lupdate LUPDATE --sources PROJECT.json [--plural-only]]
//                             FORMS_FOLDER CATALOGUE.ts...
//
// Prints every problem of the catalogues (see catalogue_check.h), one a line,
// and exits 1 when there is any, 2 when a file cannot be read or lupdate
// fails. With lupdate and the lupdate project file of the sources, each
// catalogue is also held against what lupdate extracts from them (only the
// texts with plural forms with --plural-only, as for the English catalogue).

#include "catalogue_check.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption lupdateOption(QStringLiteral("lupdate"),
                                           QStringLiteral("the lupdate program"),
                                           QStringLiteral("program"));
    const QCommandLineOption sourcesOption(QStringLiteral("sources"),
                                           QStringLiteral("lupdate's project file of the sources"),
                                           QStringLiteral("file"));
    const QCommandLineOption pluralOnlyOption(
        QStringLiteral("plural-only"),
        QStringLiteral("the catalogue holds only the texts with plural forms"));
    parser.addOptions({lupdateOption, sourcesOption, pluralOnlyOption});
    parser.process(application);
    const QStringList arguments = parser.positionalArguments();
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (arguments.size() < 2 || parser.isSet(lupdateOption) != parser.isSet(sourcesOption)) {
        err << "usage: check_translation_catalogue [--lupdate LUPDATE --sources PROJECT.json "
               "[--plural-only]] FORMS_FOLDER CATALOGUE.ts...\n";
        return 2;
    }

    const bool withSources = parser.isSet(sourcesOption);
    cataloguetexts::Entries extracted;
    if (withSources) {
        QStringList lupdateArguments {QStringLiteral("-project"), parser.value(sourcesOption)};
        if (parser.isSet(pluralOnlyOption))
            lupdateArguments << QStringLiteral("-pluralonly");
        QString error;
        if (!cataloguetexts::extract(parser.value(lupdateOption), lupdateArguments, extracted,
                                     error)) {
            err << error << '\n';
            return 2;
        }
    }

    int status = 0;
    for (const QString &path : arguments.mid(1)) {
        catalogue::Result result = catalogue::check(path, arguments.at(0));
        if (result.error.isEmpty() && withSources) {
            const catalogue::Result compared = catalogue::compareWithSources(path, extracted);
            result.error = compared.error;
            result.problems << compared.problems;
        }
        if (!result.error.isEmpty()) {
            err << result.error << '\n';
            return 2;
        }
        const QString file = QFileInfo(path).fileName();
        for (const catalogue::Problem &problem : std::as_const(result.problems)) {
            QString source = problem.source;
            source.replace(QLatin1Char('\n'), QLatin1String("\\n"));
            out << file << ": " << problem.context << ": \"" << source << '"';
            if (!problem.comment.isEmpty())
                out << " (" << problem.comment << ')';
            if (problem.numerus)
                out << " [plural forms]";
            out << ": " << catalogue::faultName(problem.fault);
            if (!problem.detail.isEmpty())
                out << ": " << problem.detail;
            out << '\n';
        }
        out << file << ": " << result.problems.size() << " problem(s)\n";
        if (!result.problems.isEmpty())
            status = 1;
    }
    return status;
}
