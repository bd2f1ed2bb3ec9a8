// check_translation_catalogue FORMS_FOLDER CATALOGUE.ts...
//
// Prints every problem of the catalogues (see catalogue_check.h), one a line,
// and exits 1 when there is any, 2 when a file cannot be read.

#include "catalogue_check.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (arguments.size() < 3) {
        err << "usage: check_translation_catalogue FORMS_FOLDER CATALOGUE.ts...\n";
        return 2;
    }
    int status = 0;
    for (const QString &path : arguments.mid(2)) {
        const catalogue::Result result = catalogue::check(path, arguments.at(1));
        if (!result.error.isEmpty()) {
            err << result.error << '\n';
            return 2;
        }
        const QString file = QFileInfo(path).fileName();
        for (const catalogue::Problem &problem : result.problems) {
            QString source = problem.source;
            source.replace(QLatin1Char('\n'), QLatin1String("\\n"));
            out << file << ": " << problem.context << ": \"" << source
                << "\": " << catalogue::faultName(problem.fault);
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
