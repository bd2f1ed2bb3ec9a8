#pragma once

// A translator for tests that records the context every lookup asks in and
// translates nothing.

#include <QString>
#include <QTranslator>

#include <set>

class ContextRecorder : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *, const char *, int) const override
    {
        contexts.insert(QString::fromLatin1(context));
        return {};
    }
    mutable std::set<QString> contexts;
};
