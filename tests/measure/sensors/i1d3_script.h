#pragma once

// A well-behaved i1d3 program as a script: banner with its prompt, then a
// status-0 answer with a prompt to every command. Tests change single
// entries to inject the instrument's faults.

#include "scripted_instrument.h"

inline ScriptedReply i1d3Answer(const QByteArray &body, int afterMs = 10,
                                const QByteArray &status = QByteArrayLiteral("0"))
{
    // The prompt comes without a line break, as a program waiting for input writes it.
    return {{afterMs, QByteArrayLiteral("Status: ") + status + "\n" + body + "Command:"}};
}

inline InstrumentScript i1d3Script()
{
    InstrumentScript s;
    s.program = QStringLiteral("i1d3");
    s.banner = {{40, QByteArrayLiteral("Simulated i1d3 program\nready\n")},
                {60, QByteArrayLiteral("Command:\n")}};
    s.replies[QByteArrayLiteral("i\n")] = {i1d3Answer("i1d3 found\n")};
    s.replies[QByteArrayLiteral("n\n")] = {i1d3Answer("2\n")};
    s.replies[QByteArrayLiteral("s\n")] = {i1d3Answer("J0123456\n")};
    s.replies[QByteArrayLiteral("p\n")] = {i1d3Answer("0\n")};
    s.replies[QByteArrayLiteral("m\n")] = {i1d3Answer("12.5 40.1 8.0\n")};
    s.replies[QByteArrayLiteral("a\n")] = {i1d3Answer("100 0.33 0.31\n")};
    s.prefixReplies[QByteArrayLiteral("f")] = i1d3Answer("");
    s.prefixReplies[QByteArrayLiteral("t")] = i1d3Answer("");
    s.prefixReplies[QByteArrayLiteral("g")] = i1d3Answer("");
    return s;
}
