#pragma once

// Checks a translation catalogue (.ts) against what the program relies on:
// every entry translated and finished, with the plural forms its language
// needs, the source's placeholders and markup, and accelerators that stay
// unique among the entries shown together.

#include <QList>
#include <QString>

namespace catalogue {

enum class Fault {
    Unfinished, // marked unfinished
    Untranslated, // finished but empty, or an empty plural form
    PluralForms, // not as many plural forms as the language has
    Placeholders, // %1, %L1, %n: not the source's, or not as often
    Markup, // tags or entities not the source's
    Unbalanced, // tags the source nests properly, nested wrongly
    Accelerator, // an accelerator (&) where the source has none, or none where it has one
    DuplicateAccelerator, // the accelerator of another entry shown with it
};

struct Problem
{
    QString context;
    QString source;
    Fault fault;
    QString detail;
};

QString faultName(Fault fault);

// Checks the catalogue at `tsPath`. The forms under `formsFolder` tell which
// entries of a window share a menu: an accelerator must be unique among the
// entries of one drop-down menu, and among the rest of the window (its menu
// bar's titles and its own controls); a context without a form is one
// window, except the string table's ("QObject"), whose texts are shown in
// many different windows.
struct Result
{
    QString error; // the catalogue or a form could not be read
    QList<Problem> problems;
};
Result check(const QString &tsPath, const QString &formsFolder);

} // namespace catalogue
