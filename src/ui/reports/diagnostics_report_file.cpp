#include "ui/reports/diagnostics_report_file.h"

#include "ui/reports/lw_diagnostics_dialog.h"

#include <QDataStream>
#include <QSaveFile>

namespace {

constexpr int kCompressionLevel = 9;

bool writeReport(QIODevice &device, const QString &report)
{
    QDataStream stream(&device);
    stream.setVersion(QDataStream::Qt_4_8);
    stream.setByteOrder(QDataStream::BigEndian);
    stream << qCompress(report.toUtf8(), kCompressionLevel);
    return stream.status() == QDataStream::Ok;
}

} // namespace

bool writeDiagnosticsReportFile(const QString &path, const QString &report)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!writeReport(file, report)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString defaultDiagnosticsFileName(const QString &folder, const QDateTime &when)
{
    return folder + lw_diagnostics_dialog::tr("/kyv diagnostics ")
        + when.toString(QStringLiteral("yyMMdd-hhmm")) + QStringLiteral(".lvd");
}
