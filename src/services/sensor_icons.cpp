/*
 * Picks a sensor's picture by searching its model name for known fragments. The rules are tried
 * from top to bottom and the first hit ends the search, so a longer fragment has to stand above a
 * shorter one that it contains. A new sensor needs a rule here and a picture in the resources.
 */
#include "services/sensor_icons.h"

#include <initializer_list>

namespace {

struct IconRule
{
    std::initializer_list<const char *> names;
    const char *resource;
};

// Order matters: "KYV RIVIDURIDI3" must be tested before "KYV RIVIDURIDI".
const IconRule kIconRules[] = {
    {{"KYV RIVIDURIDI3", "Kyv Lumenprobe Pro", "X-Rite i1 Display Pro"},
     ":/images/Resources/sensor icon_i1d3.png"},
    {{"Spyder2"}, ":/images/Resources/sensor icon_spyder2.png"},
    {{"Spyder3", "Spyder4"}, ":/images/Resources/sensor icon_spyder3.png"},
    {{"Spyder5"}, ":/images/Resources/sensor icon_spyder5.png"},
    {{"Munki"}, ":/images/Resources/sensor icon_colormunki.png"},
    {{"Discus"}, ":/images/Resources/sensor icon_discus.png"},
    {{"Kyv iOne Display v2", "KYV RIVIDURIDI", "X-Rite iOne Display", "Gretag iOne Display"},
     ":/images/Resources/sensor icon_i1d2.png"},
    {{"i1Pro2", "iOnePro2"}, ":/images/Resources/sensor icon_ionepro2.png"},
    {{"X-Rite EyeOne", "X-Rite i1Pro"}, ":/images/Resources/sensor icon_ionepro1.png"},
    {{"OptixXR", "DTP94"}, ":/images/Resources/sensor icon_dtp94.png"},
    {{"PR-"}, ":/images/Resources/sensor icon_pr655.png"},
};

} // namespace

QString GetSensorIconFileName(const QString &modelName)
{
    for (const IconRule &rule : kIconRules) {
        for (const char *name : rule.names) {
            // A fragment may occur anywhere in the name: "Spyder4Elite" contains "Spyder4" and
            // gets the Spyder3 picture. An empty fragment would match each name that reaches it.
            if (modelName.contains(QLatin1String(name), Qt::CaseInsensitive))
                return QLatin1String(rule.resource);
        }
    }
    return {};
}
