// The preferences dialog with the system's serial ports on the simulated
// desk: the preloaded stand-in lists the desk's serial instruments (and none
// of the machine's ports), the simulated PR-655 answers on each. Runs under
// simdesk-run on a desk with such instruments and on one without; what it
// expects comes from the desk file.

#include "../../measure/sensors/running_desk.h"
#include "colour/preferences.h"
#include "measure/sensors/target_sensor.h"
#include "test_controller.h"
#include "ui/reports/lw_preferences_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using lumenvale::sim::DeskSensor;

class PreferencesPortDeskCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void portListShowsTheDesksInstruments();
    void choosingTheInstrumentsPort();

private:
    QTemporaryDir m_home;
    std::vector<DeskSensor> m_instruments;
    QString m_stateDir;
    std::unique_ptr<CPreferences> m_preferences;
    CTargetSensor m_sensors;
    TestController m_controller;
};

void PreferencesPortDeskCheck::initTestCase()
{
    RUNNING_DESK_OR_SKIP(desk);
    for (const DeskSensor &s : desk->sensors) {
        if (s.type == QLatin1String("pr655"))
            m_instruments.push_back(s);
    }
    m_stateDir = desk->stateDir;
    qputenv("HOME", m_home.path().toLocal8Bit());
    m_preferences = std::make_unique<CPreferences>();
    m_preferences->SetWritePreferencesOnClose(false);
    m_controller.preferences = m_preferences.get();
    m_controller.targetSensor = &m_sensors;
}

void PreferencesPortDeskCheck::portListShowsTheDesksInstruments()
{
    QStringList expected {QStringLiteral("None=0")};
    int position = 0;
    for (const DeskSensor &s : m_instruments) {
        const QString node = publishedNode(m_stateDir, s.name);
        QVERIFY2(node.startsWith(QLatin1String("/dev/")), qPrintable(s.name));
        expected << QStringLiteral("%1=%2").arg(node.mid(5)).arg(++position);
    }
    LW_Preferences_Dialog dialog;
    auto *ports = dialog.findChild<QComboBox *>(QStringLiteral("preferences_com_port_comboBox"));
    QVERIFY(ports);
    QStringList shown;
    for (int i = 0; i < ports->count(); ++i)
        shown << QStringLiteral("%1=%2").arg(ports->itemText(i)).arg(ports->itemData(i).toInt());
    // The machine's own ports (ttyS0 is its console) are never offered.
    QCOMPARE(shown, expected);
}

void PreferencesPortDeskCheck::choosingTheInstrumentsPort()
{
    if (m_instruments.empty())
        QSKIP("no serial instrument on this desk");
    const DeskSensor &spectro = m_instruments.front();
    LW_Preferences_Dialog dialog;
    auto *types = dialog.findChild<QComboBox *>(QStringLiteral("preferences_SensorType_comboBox"));
    auto *ports = dialog.findChild<QComboBox *>(QStringLiteral("preferences_com_port_comboBox"));
    QVERIFY(types && ports);
    types->setCurrentIndex(types->findData(int(CTargetSensor::kSensorPhotoResearch)));
    QVERIFY(!ports->isHidden());
    ports->setCurrentIndex(1);
    QCOMPARE(m_preferences->RS232COMPortIndex, 1);
    QVERIFY(m_sensors.sensor && m_sensors.sensor->connected);
    QCOMPARE(
        dialog.findChild<QLabel *>(QStringLiteral("preferences_SensorModelName_label"))->text(),
        spectro.model);
    m_sensors.SelectType(CTargetSensor::kSensorNone);
}

QTEST_MAIN(PreferencesPortDeskCheck)
#include "preferences_port_desk_check.moc"
