#pragma once

// Checks a translation catalogue (.ts) against what the program relies on:
// every entry translated and finished, with the plural forms its language
// needs, the source's placeholders and markup, and accelerators that stay
// unique among the entries shown together; and every text the sources look
// up in it, nothing they no longer look up.

#include "catalogue_texts.h"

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
    Missing, // the sources look it up; the catalogue has no live entry for it
    Stale, // a live entry the sources no longer look up
};

struct Problem
{
    QString context;
    QString source;
    Fault fault;
    QString detail;
    QString comment = {}; // the disambiguation, for Missing and Stale
    bool numerus = false; // with plural forms, for Missing and Stale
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

// Holds the catalogue at `tsPath` against `extracted`, what lupdate extracts
// from the sources as the catalogue's update target runs it. A text the
// sources look up that the catalogue lacks, or keeps only as obsolete or
// vanished, is missing; a live entry they no longer look up is stale (kept
// as obsolete or vanished it is a record, no fault). The context, source
// text, disambiguation and plural forms make an entry: a text looked up with
// another disambiguation, or now with a number, is another entry.
Result compareWithSources(const QString &tsPath, const cataloguetexts::Entries &extracted);

} // namespace catalogue
