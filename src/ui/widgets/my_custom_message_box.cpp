/*
 * Shows modal message boxes that can count down and accept themselves, and turns error codes into
 * a text and an icon. DisplayMessage and DisplayErrorMessage each build a box on the stack, fill
 * it and run it; the second takes its content from ErrorMessageText. The box prepares its
 * countdown in the constructor, but the timer runs only inside exec(), so time spent filling the
 * box does not count.
 */
#include "ui/widgets/my_custom_message_box.h"

#include "colour/file_errors.h"
#include "display/ddc/ddc_error_codes.h"
#include "services/calibration_codes.h"
#include "services/string_resource.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>

namespace {

// One second per countdown step.
constexpr int kCountdownStepMs = 1000;
// The countdown of DisplayMessage, DisplayErrorMessage and the display check.
constexpr unsigned int kStandardCountdownSeconds = 60;

namespace ddc = lumenvale::ddc;

// Counted with the read and write failures, though the present transport
// does not produce it.
constexpr int kTransferFailed = -10;

// The transport codes of a failed exchange with a monitor. -1023 belongs to
// the engine's range but means the monitor refused the exchange.
constexpr int kCommunicationCodes[] = {
    CalibrationCode::kMonitorRefused,
    ddc::kChunkVerifyFailed,
    ddc::kReplyAddress,
    ddc::kReplyMismatch,
    ddc::kVcpCodeMismatch,
    ddc::kReplyLength,
    ddc::kNullReply,
    ddc::kReplyChecksum,
    ddc::kWriteFailed,
    ddc::kReadFailed,
    kTransferFailed,
    ddc::kInterfaceNotPresent,
    ddc::kUnknownTransport,
};

// Ties an error code to its message and icon. Several codes may share one text, but the lookup
// takes the first row with a matching code, so a second row for the same code would have no
// effect.
struct ErrorRow
{
    int code;
    unsigned int stringId;
    QMessageBox::Icon icon;
};

constexpr auto kCritical = QMessageBox::Critical;
constexpr auto kWarning = QMessageBox::Warning;

// -1028 and -1029 name string ids without an entry: they show the table's
// "Missing message text".
constexpr ErrorRow kErrorRows[] = {
    {FileError::kSave, 104, kCritical},
    {FileError::kWrite, 104, kCritical},
    {FileError::kRead, 102, kCritical},
    {FileError::kMagic, 102, kCritical},
    {FileError::kVersion, 103, kCritical},
    {FileError::kOpen, 101, kCritical},
    {CalibrationCode::kConnectUsbCable, 182, kCritical},
    {CalibrationCode::kVideoLevelOutOfRange, 180, kCritical},
    {CalibrationCode::kSensorDefinitionFilesMissing, 179, kCritical},
    {CalibrationCode::kCurveFileNotMonotonic, 149, kCritical},
    {CalibrationCode::kCurveFileInvalidData, 147, kCritical},
    {CalibrationCode::kCurveFileTooManyPoints, 146, kCritical},
    {CalibrationCode::kCurveFileTooFewPoints, 148, kCritical},
    {CalibrationCode::kLuminanceUnsettled, 178, kCritical},
    {-1028, 177, kCritical},
    {CalibrationCode::kSelectorPosition, 151, kCritical},
    {CalibrationCode::kRestoreFailed, 144, kCritical},
    {CalibrationCode::kProfileAssociationFailed, 131, kWarning},
    {CalibrationCode::kProfileCreationFailed, 127, kWarning},
    {CalibrationCode::kCorrectionCurvesFailed, 125, kCritical},
    {CalibrationCode::kProfileSaveFailed, 123, kWarning},
    {CalibrationCode::kLuminanceAdjustmentFailed, 121, kCritical},
    {CalibrationCode::kWhitePointAdjustmentFailed, 119, kCritical},
    {CalibrationCode::kZeroCalibrationFailed, 117, kCritical},
    {CalibrationCode::kCancelled, 115, kWarning},
    {CalibrationCode::kInvalidMeasurement, 113, kCritical},
    {CalibrationCode::kSensorCommunication, 111, kCritical},
    {CalibrationCode::kNoMonitor, 107, kCritical},
    {CalibrationCode::kNoSensor, 105, kCritical},
};

constexpr unsigned int kUnknownErrorText = 100;
constexpr unsigned int kMonitorCommunicationText = 143;

} // namespace

// Zero seconds means no countdown, and placement 0 leaves the position to Qt. The order matters:
// the first countdown step must run before m_countdownShown is set at the end.
MyCustomMessageBox::MyCustomMessageBox(QWidget *parent, unsigned int seconds, int placement,
                                       bool dontShowBox)
    : QMessageBox(parent)
    , m_counter(static_cast<int>(seconds))
{
    if (seconds != 0) {
        m_timer.setSingleShot(false);
        m_timer.setInterval(kCountdownStepMs);
        connect(&m_timer, &QTimer::timeout, this, &MyCustomMessageBox::on_timeout);
        // No countdown line yet: this first step only takes off the second
        // in which the box appears with a blank line.
        on_timeout();
    }

    // Any nonzero placement uses the parent's screen, or the primary one without a parent. For a
    // screen of 1920 by 1080 at the origin and a frame width of 400, x is 480 - 200 = 280 and y is
    // 540. Adding the area's left and top keeps the box on that screen when it does not start at
    // the origin. Without a screen the area is empty and the box is not moved.
    if (placement != 0) {
        QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->geometry() : QRect();
        if (area.width() != 0) {
            const int frameWidth = frameGeometry().width();
            move(area.left() + area.width() / 4 - frameWidth / 2, area.top() + area.height() / 2);
        }
    }

    if (dontShowBox) {
        // The message box takes ownership in setCheckBox; the member only keeps a way to read the
        // tick later.
        m_checkBox = new QCheckBox(tr("Don't show this again"));
        setCheckBox(m_checkBox);
    }

    if (seconds != 0) {
        // The blank text gives the box its extra line from the start, so the first countdown text
        // replaces a line instead of adding one.
        setInformativeText(QStringLiteral(" "));
        m_countdownShown = true;
    }
}

bool MyCustomMessageBox::GetDontShowAgainValue() const
{
    // A box made without the check box answers false.
    return m_checkBox && m_checkBox->isChecked();
}

int MyCustomMessageBox::exec()
{
    // The counter is 0 for a box made without a countdown, and its timer then stays off.
    if (m_counter != 0)
        m_timer.start();
    const int result = QMessageBox::exec();
    // The user may have closed the box before the countdown ended, so the timer can still be
    // running here.
    m_timer.stop();
    return result;
}

// One countdown step. With 60 seconds the constructor's call lowers the counter to 59 silently;
// the first tick shows 59, the 59th shows 1 and leaves 0, and the 60th accepts the box, a full 60
// seconds after exec() started the timer.
void MyCustomMessageBox::on_timeout()
{
    if (m_counter == 0) {
        m_timer.stop();
        accept();
        return;
    }
    if (m_countdownShown)
        setInformativeText(tr("Closes in %n second(s)", "time in second(s)", m_counter));
    --m_counter;
}

void MyCustomMessageBox::redoLayout()
{
    // The check box may have been replaced by a caller's setCheckBox(nullptr);
    // put ours back so its state can still be read.
    if (m_checkBox && checkBox() != m_checkBox)
        setCheckBox(m_checkBox);
}

bool DisplayMessage(QWidget *parent, const QString &text, QMessageBox::Icon icon, bool countdown,
                    int placement, bool dontShowBox)
{
    MyCustomMessageBox box(parent, countdown ? kStandardCountdownSeconds : 0, placement,
                           dontShowBox);
    box.setText(text);
    box.setWindowTitle(GetStringResource(StringResourceId::kApplicationName));
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setIcon(icon);
    box.redoLayout();
    box.exec();
    // The tick counts however the box was closed, also when the countdown ended it. Without the
    // check box the result is always false.
    return dontShowBox && box.GetDontShowAgainValue();
}

// Looks the code up in two places: first among the communication codes, which share one text
// carrying the number, then in the table. For example, -10 is a communication code and gives text
// 143 with -10 filled in. A code found in neither place gets the general text, again with its
// number.
QString ErrorMessageText(int code, QMessageBox::Icon *icon)
{
    // Set before any return, so the communication and unknown cases report Critical and only a
    // table row can change it. The caller may pass null when it needs the text alone.
    if (icon)
        *icon = QMessageBox::Critical;
    if (IsErrorCommunicaitonsError(code))
        return GetStringResource(kMonitorCommunicationText).arg(code);
    for (const ErrorRow &row : kErrorRows) {
        if (row.code == code) {
            if (icon)
                *icon = row.icon;
            return GetStringResource(row.stringId);
        }
    }
    return GetStringResource(kUnknownErrorText).arg(code);
}

void DisplayErrorMessage(QWidget *parent, int code, bool countdown, int placement)
{
    QMessageBox::Icon icon = QMessageBox::Critical;
    const QString text = ErrorMessageText(code, &icon);
    MyCustomMessageBox box(parent, countdown ? kStandardCountdownSeconds : 0, placement, false);
    box.setText(text);
    box.setWindowTitle(GetStringResource(StringResourceId::kApplicationName));
    box.setStandardButtons(QMessageBox::Ok);
    box.setIcon(icon);
    // Does nothing here, as this box is made without a check box.
    box.redoLayout();
    box.exec();
}

// Tests membership in the list, not a range, so a code that lies between two listed ones is not
// counted. ErrorMessageText relies on this to choose the shared text.
bool IsErrorCommunicaitonsError(int code)
{
    for (const int known : kCommunicationCodes) {
        if (known == code)
            return true;
    }
    return false;
}
