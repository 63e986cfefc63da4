#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

// A broken rule ends the run with a message: libFuzzer takes the abort as a crash and keeps
// the input that caused it.
[[noreturn]] inline void fuzzFail(const char *rule, const QString &detail = {})
{
    std::fprintf(stderr, "\nRULE BROKEN: %s\n", rule);
    if (!detail.isEmpty())
        std::fprintf(stderr, "  %s\n", detail.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

#define FUZZ_CHECK(cond, detail)                                                                   \
    do {                                                                                           \
        if (!(cond))                                                                               \
            fuzzFail(#cond, detail);                                                               \
    } while (0)

// Text in a form that shows every character, for the messages.
inline QString shown(const QString &s)
{
    QString out;
    for (const QChar c : s) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return QLatin1Char('"') + out + QLatin1Char('"');
}

inline QString shown(const QByteArray &b)
{
    return QString::fromLatin1(b.toPercentEncoding(" !\"#$&'()*+,-./:;<=>?@[\\]^_`{|}~"));
}
