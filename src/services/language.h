#pragma once

// The interface languages: their two-letter codes, the settings' language
// index, and the language of the system locale.

#include <QString>

// The first two letters of the system locale's name when they are one of
// en, de, fr, it, es, ru, zh (case-sensitive), else "en".
QString getSystemUILanguageString();
// The same rule for a given locale name ("de_DE", "pt_BR", "C").
QString uiLanguageFromLocaleName(const QString &localeName);

// The settings' language index as a code: 1 "en", 2 "it", 3 "es", 4 "de",
// 5 "ru", 6 "zh", 7 "fr"; any other index gives "".
QString uiLanguageIndexToString(unsigned char index);
// The inverse, ignoring case; any other code gives 0 (the system language).
int uiLanguageStringToIndex(const QString &code);
