#include "ui/reports/diagnostics_system.h"

#include "display/ddc/monapi2.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstring>

namespace {

// An interface-table text field: its bytes up to the terminator or the
// field's end, whichever comes first.
template<std::size_t N>
QString recordText(const char (&field)[N], bool utf8)
{
    const auto length = qsizetype(strnlen(field, N));
    return utf8 ? QString::fromUtf8(field, length) : QString::fromLatin1(field, length);
}

} // namespace

DiagnosticsHeadings currentSystemHeadings(const QString &versionString,
                                          const std::optional<QString> &osVersion)
{
    DiagnosticsHeadings h;
    h.versionString = versionString;
    h.osVersion = osVersion;
    h.qtRunVersion = QString::fromLatin1(qVersion());
    h.qtCompiledVersion = QStringLiteral(QT_VERSION_STR);
    h.now = QDateTime::currentDateTime();
    for (const QScreen *screen : QGuiApplication::screens())
        h.screens.append({screen->geometry(), screen->availableGeometry()});
    return h;
}

DiagnosticsInterfaceHeader interfaceHeaderFromInfo(int index, const INTERFACE_INFO &info)
{
    // A USB link gives the device's own strings, narrowed to the locale's
    // encoding (UTF-8 here); an I2C port gives the EDID's bytes.
    const bool usb = info.transportType == kTransportUsb;
    DiagnosticsInterfaceHeader h;
    h.index = index;
    h.duplicate = info.duplicate;
    h.edidValid = info.edidValid;
    h.productName = recordText(info.modelName, usb);
    h.serialNumber = recordText(info.serialNumber, usb);
    h.transportName = recordText(info.interfaceName, false);
    h.transportType = info.transportType;
    h.vendorProductCode = info.vendorProductCode;
    return h;
}

DiagnosticsInterfaceHeader readInterfaceHeader(CMonAPIDummy &table, int index)
{
    // The table fills the record only when it knows the interface; a record
    // it left alone must not show what the stack held before.
    INTERFACE_INFO info {};
    info.size = int(sizeof info);
    (void)table.GetDisplayInterfaceInfo(unsigned(index), &info);
    return interfaceHeaderFromInfo(index, info);
}
