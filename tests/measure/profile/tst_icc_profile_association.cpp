// Attaching a written profile to the X outputs of its monitor, on the X test
// server laid out as DUMMY0 1920x1080 at (0, 0) and DUMMY1 2560x1440 at
// (1920, 0) with DUMMY2 mirroring it. What the outputs hold is read back
// through Xlib.

#include "colour/preferences.h"
#include "measure/profile/icc_display_profile.h"
#include "measure/profile/profile_codes.h"
#include "sample_calibration.h"
#include "test_controller.h"
#include "x_test_server.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace ProfileCode;

namespace {

// The property name is kept in one place because init() deletes it and the tests read it back.
constexpr char kProperty[] = "_ICC_PROFILE";

const QRect kLeft(0, 0, 1920, 1080);
const QRect kPair(1920, 0, 2560, 1440);

} // namespace

// Each test writes a profile for some monitor rectangle, attaches it and compares the property on
// the outputs with the file's bytes. The folders, the preferences and the controller last for the
// whole run, while init() clears the outputs, so no test sees what an earlier one attached.
class TestIccProfileAssociation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void mirroredPairBothTakeTheProfile();
    void replacedOnTheNextAssociation();
    void noOutputAtTheCentre();
    void missingFile();
    void noDisplay();

private:
    // Names, writes and attaches a profile; the code of the attachment.
    int writeAndAssociate(const QRect &rect, double luminance, QString *path = nullptr);

    QTemporaryDir m_home;
    QTemporaryDir m_profiles;
    // The controller is handed a plain pointer to this object. Members are destroyed in reverse
    // order, so declaring the preferences first keeps them alive for as long as the controller.
    std::unique_ptr<CPreferences> m_preferences;
    TestController m_controller;
};

void TestIccProfileAssociation::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(m_profiles.isValid());
    // HOME has to change before CPreferences is constructed, so that any lookup of the home folder
    // from there on lands in the temporary one.
    qputenv("HOME", m_home.path().toLocal8Bit());
    m_preferences = std::make_unique<CPreferences>();
    m_preferences->SetWritePreferencesOnClose(false);
    m_preferences->SetICCProfileLocation(m_profiles.path());
    m_controller.preferences = m_preferences.get();
}

void TestIccProfileAssociation::init()
{
    for (const char *output : {"DUMMY0", "DUMMY1", "DUMMY2"})
        xtest::deleteOutputProperty(output, kProperty);
}

int TestIccProfileAssociation::writeAndAssociate(const QRect &rect, double luminance, QString *path)
{
    CICCDisplayProfile profile(sample::target(), sample::result(luminance), sample::monitor(rect));
    // The name has to exist before the file can be written under it. A failure of either step
    // skips the attachment and comes back as 1, without the step's own code.
    if (profile.GenerateDefaultFileNameandDescription() != kOk
        || profile.CreateProfileFile(true) != kOk)
        return 1;
    if (path != nullptr)
        *path = profile.GetProfileNameAndPath();
    return profile.AssociateColorProfile();
}

void TestIccProfileAssociation::mirroredPairBothTakeTheProfile()
{
    QString path;
    QCOMPARE(writeAndAssociate(kPair, 120.0, &path), kOk);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // An ICC header alone takes 128 bytes, so a larger file has content after it.
    QVERIFY(bytes.size() > 128);
    QCOMPARE(xtest::outputProperty("DUMMY1", kProperty), bytes);
    QCOMPARE(xtest::outputProperty("DUMMY2", kProperty), bytes);
    // Starting from true means that only the lookup itself can turn this to false.
    bool found = true;
    (void)xtest::outputProperty("DUMMY0", kProperty, &found);
    QVERIFY(!found);
}

void TestIccProfileAssociation::replacedOnTheNextAssociation()
{
    QCOMPARE(writeAndAssociate(kLeft, 120.0), kOk);
    const QByteArray first = xtest::outputProperty("DUMMY0", kProperty);
    QString path;
    QCOMPARE(writeAndAssociate(kLeft, 160.0, &path), kOk);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray second = file.readAll();
    // Were the two profiles equal, the next comparison would also hold with the first one still
    // attached. The luminances 120 and 160 make them differ.
    QVERIFY(second != first);
    QCOMPARE(xtest::outputProperty("DUMMY0", kProperty), second);
}

void TestIccProfileAssociation::noOutputAtTheCentre()
{
    // The centre of this rectangle is near (320, 1740), below the bottom edges at 1080 and 1440.
    QCOMPARE(writeAndAssociate(QRect(0, 1500, 640, 480), 120.0), kNoOutput);
    bool found = true;
    for (const char *output : {"DUMMY0", "DUMMY1", "DUMMY2"}) {
        (void)xtest::outputProperty(output, kProperty, &found);
        QVERIFY2(!found, output);
    }
}

void TestIccProfileAssociation::missingFile()
{
    CAdjustValue result = sample::result();
    result.profileName = QStringLiteral("never written.icc");
    // The name is set by hand and CreateProfileFile() is not called. The rectangle does match an
    // output, which leaves the absent file as the reason for the code.
    CICCDisplayProfile profile(sample::target(), result, sample::monitor(kLeft));
    QCOMPARE(profile.AssociateColorProfile(), kCannotRead);
}

void TestIccProfileAssociation::noDisplay()
{
    const QByteArray saved = qgetenv("DISPLAY");
    qputenv("DISPLAY", "no-such-display");
    const int code = writeAndAssociate(kLeft, 120.0);
    // The display is restored before the check, because a failing QCOMPARE returns at once and
    // would leave the bad name to whatever runs next.
    qputenv("DISPLAY", saved);
    QCOMPARE(code, kNoDisplay);
}

QTEST_GUILESS_MAIN(TestIccProfileAssociation)
#include "tst_icc_profile_association.moc"
