#pragma once

// A well-behaved i1d2 program as a script: a banner in one burst, then a
// status-0 answer to every command, each in one burst and without a prompt
// (a reply ends when the program falls silent). Tests change single entries
// to inject the instrument's faults.

#include "scripted_instrument.h"

inline ScriptedReply i1d2Answer(const QByteArray &body, int afterMs = 10,
                                const QByteArray &status = QByteArrayLiteral("0"))
{
    return {{afterMs, QByteArrayLiteral("Status: ") + status + "\n" + body}};
}

inline InstrumentScript i1d2Script(const QByteArray &serial = QByteArrayLiteral("2000123"))
{
    InstrumentScript s;
    s.program = QStringLiteral("i1d2");
    s.banner = {{40, QByteArrayLiteral("Simulated i1d2 program\nready\n")}};
    s.replies[QByteArrayLiteral("i\n")] = {i1d2Answer("i1Display 2 found\n")};
    s.replies[QByteArrayLiteral("s\n")] = {i1d2Answer(serial + "\n")};
    s.replies[QByteArrayLiteral("m\n")] = {i1d2Answer("12.5 40.1 8.0\n")};
    for (const char *command : {"e\n", "a\n", "c\n", "l\n"})
        s.replies[QByteArray(command)] = {i1d2Answer("")};
    return s;
}
