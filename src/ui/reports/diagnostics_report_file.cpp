/*
 * Packs a finished report into one compressed record on disk and builds the proposed file name.
 */
#include "ui/reports/diagnostics_report_file.h"

#include "ui/reports/lw_diagnostics_dialog.h"

#include "colour/record_file.h"

#include <QDataStream>

namespace {
constexpr int kCompressionLevel = 9;
}

bool writeDiagnosticsReportFile(const QString &path, const QString &report)
{
    return WriteRecordFile(path,
                           [&](QDataStream &stream) {
                               stream << qCompress(report.toUtf8(), kCompressionLevel);
                               return 0;
                           })
        == 0;
}

QString defaultDiagnosticsFileName(const QString &folder, const QDateTime &when)
{
    // The slash is part of the translated text, so a translation must keep it or the name runs
    // into the folder.
    return folder + lw_diagnostics_dialog::tr("/kyv diagnostics ")
        + when.toString(QStringLiteral("yyMMdd-hhmm")) + QStringLiteral(".lvd");
}
