#pragma once

// Swaps the two update-list addresses of the string table for addresses of a
// test's own server, so the update check never leaves the machine.

#include <QCoreApplication>
#include <QTranslator>

class UpdateAddressTranslator : public QTranslator
{
public:
    UpdateAddressTranslator() { QCoreApplication::installTranslator(this); }
    ~UpdateAddressTranslator() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char *context, const char *, const char *disambiguation,
                      int) const override
    {
        if (qstrcmp(context, "QObject") != 0 || !disambiguation)
            return {};
        if (qstrcmp(disambiguation, "STR_RES_ID_UPDATES_WEB_SERVER_URL") == 0)
            return primary;
        if (qstrcmp(disambiguation, "STR_RES_ID_UPDATES_WEB_SERVER_BACKUP_URL") == 0)
            return backup;
        return {};
    }
    bool isEmpty() const override { return false; }

    QString primary;
    QString backup;
};
