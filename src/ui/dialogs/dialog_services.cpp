#include "ui/dialogs/dialog_services.h"

#include "app/services/string_resource.h"
#include "colour/file_errors.h"
#include "ui/dialogs/target_editor_codes.h"

#include <QMessageBox>

namespace {

DialogServices g_defaults;
DialogServices *g_current = nullptr;

// String-table entries of the codes these dialogs report themselves.
struct CodeText
{
    int code;
    unsigned int text;
};

constexpr unsigned int kUnknownErrorText = 100;
constexpr CodeText kCodeTexts[] = {
    {FileError::kOpen, 101},
    {TargetEditorCode::kNoSensor, 105},
    {TargetEditorCode::kCurveFileTooManyPoints, 146},
    {TargetEditorCode::kCurveFileInvalidData, 147},
    {TargetEditorCode::kCurveFileTooFewPoints, 148},
    {TargetEditorCode::kCurveFileNotMonotonic, 149},
};

} // namespace

QWidget *DialogServices::testPatternWindow()
{
    return nullptr;
}

bool DialogServices::sensorPresent()
{
    return false;
}

int DialogServices::setupSensorForDisplay(QWidget *)
{
    return TargetEditorCode::kNoSensor;
}

int DialogServices::sensorSetupDialog(QWidget *)
{
    return TargetEditorCode::kNoSensor;
}

void DialogServices::sensorPreparationWarning(QWidget *) { }

int DialogServices::measure(CCIEXYZ &)
{
    return TargetEditorCode::kNoSensor;
}

void DialogServices::showError(QWidget *parent, int code, bool, int)
{
    QString text = GetStringResource(kUnknownErrorText).arg(code);
    for (const CodeText &entry : kCodeTexts) {
        if (entry.code == code)
            text = GetStringResource(entry.text);
    }
    QMessageBox box(QMessageBox::Critical, GetStringResource(StringResourceId::kApplicationName),
                    text, QMessageBox::Ok, parent);
    box.exec();
}

DialogServices &dialogServices()
{
    return g_current != nullptr ? *g_current : g_defaults;
}

DialogServices *setDialogServices(DialogServices *replacement)
{
    DialogServices *previous = g_current;
    g_current = replacement;
    return previous;
}
