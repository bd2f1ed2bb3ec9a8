/*
 * Shows the progress of one monitor operation, driven by numbered messages. The constructor picks
 * the text and the bar's first state from the operation; afterwards Broadcast_MessageIn moves the
 * bar in one of two modes. With a single stage the bar counts plain steps up to the announced
 * number. After a stage count above 1 each stage owns an equal span, which its steps fill in
 * proportion.
 */
#include "ui/widgets/monitor_operation_progress_dialog.h"

#include "services/string_resource.h"
#include "ui_lw_restore_monitor_settings_dialog.h"

namespace {

// In stage mode every stage spans this many units of the bar.
constexpr int kUnitsPerStage = 1000;

constexpr unsigned int kRestoringText = 701;
constexpr unsigned int kVerifyingText = 702;
constexpr unsigned int kRedetectingText = 707;
constexpr unsigned int kReadingText = 708;

} // namespace

MonitorOperationProgressDialog::MonitorOperationProgressDialog(QWidget *parent,
                                                               typeRestoreFunction function,
                                                               const QString &displayName)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui_LW_restore_monitor_settings_dialogClass>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint);
    setWindowTitle(GetStringResource(StringResourceId::kApplicationName));
    // The window follows its layout's size hint, so it adapts when a text changes and the user
    // cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    QProgressBar *bar = m_ui->restore_settings_progressBar;
    QLabel *text = m_ui->restore_settings_progress_text_label;
    // The operation's text holds the monitor's own name: text, never markup.
    text->setTextFormat(Qt::PlainText);
    switch (function) {
    case RestoreSettings:
        text->setText(GetStringResource(kRestoringText).arg(displayName));
        // An empty range makes Qt show a busy bar without a percentage, until a step or stage
        // count sets a real maximum.
        bar->setRange(0, 0);
        break;
    case VerifySettings:
        text->setText(GetStringResource(kVerifyingText).arg(displayName));
        break;
    case RedetectDisplays:
        text->setText(GetStringResource(kRedetectingText));
        bar->setRange(0, 0);
        bar->setValue(0);
        break;
    case ReadSettings:
        text->setText(GetStringResource(kReadingText).arg(displayName));
        break;
    }
}

MonitorOperationProgressDialog::~MonitorOperationProgressDialog() = default;

void MonitorOperationProgressDialog::Broadcast_MessageIn(unsigned int message, unsigned int value)
{
    QProgressBar *bar = m_ui->restore_settings_progressBar;
    const int number = static_cast<int>(value);
    switch (message) {
    case kStepDone:
        if (!inStageMode()) {
            bar->setValue(bar->value() + 1);
        } else if (m_stageSteps > 0 && m_stepsCounted <= m_stageSteps) {
            ++m_stepsCounted;
            // The finished stages plus the share of the current one: in stage 1 (counted from 0)
            // with 3 of 4 steps done this is 1000 + 3 * 1000 / 4 = 1750. The test for a positive
            // step count above keeps the division from dividing by zero.
            bar->setValue(
                m_currentStage * kUnitsPerStage
                + static_cast<int>(m_stepsCounted * double(kUnitsPerStage) / m_stageSteps));
        }
        break;
    case kStepCount:
        if (!inStageMode()) {
            bar->setMaximum(number);
            bar->setValue(0);
        } else {
            // The bar stays where it is; only the share that each following step adds changes.
            m_stageSteps = number;
            m_stepsCounted = 0;
        }
        break;
    case kShowString:
        m_ui->restore_settings_progress_text_percentage_label->setTextFormat(Qt::AutoText);
        m_ui->restore_settings_progress_text_percentage_label->setText(GetStringResource(value));
        break;
    case kStageCount:
        // This message also selects the mode: 3 stages give a maximum of 3000, while a count of 1
        // leaves later steps to the plain counting.
        m_stageCount = number;
        m_currentStage = 0;
        bar->setMaximum(number * kUnitsPerStage);
        bar->setValue(0);
        break;
    case kNextStage:
        if (inStageMode()) {
            // The bar jumps to the start of the next stage even if the last one reported fewer
            // steps than announced. The step total is kept, so a stage that sends no count of its
            // own uses the previous one.
            ++m_currentStage;
            m_stepsCounted = 0;
            bar->setValue(m_currentStage * kUnitsPerStage);
        }
        break;
    default:
        break;
    }
}

void MonitorOperationProgressDialog::detectedMonitor(const QString &name)
{
    // The monitor chose its name; the table's texts may carry markup.
    m_ui->restore_settings_progress_text_percentage_label->setTextFormat(Qt::PlainText);
    m_ui->restore_settings_progress_text_percentage_label->setText(name);
}

// QDialog sends both Escape and the close request through reject(), so the empty body keeps the
// window open until done() is called.
void MonitorOperationProgressDialog::reject() { }
