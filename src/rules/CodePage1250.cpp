#include "rules/CodePage1250.h"

#include <QHash>

#ifdef _WIN32
#include <windows.h>
#else
#include <QStringDecoder>
#endif

namespace CodePage1250 {

#ifdef _WIN32

bool available()
{
    return IsValidCodePage(1250);
}

QString decode(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    const int n = MultiByteToWideChar(1250, 0, bytes.constData(), int(bytes.size()), nullptr, 0);
    QString out(n, Qt::Uninitialized);
    MultiByteToWideChar(1250, 0, bytes.constData(), int(bytes.size()),
                        reinterpret_cast<wchar_t *>(out.data()), n);
    return out;
}

#else

bool available()
{
    return QStringDecoder("windows-1250").isValid();
}

QString decode(const QByteArray &bytes)
{
    // Made once per thread: opening the code page costs more than decoding a whole
    // catalogue's pages.
    thread_local QStringDecoder decoder("windows-1250", QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

#endif

namespace {

// The byte of every character the code page holds, taken from the decoding so that whatever
// is written reads back as the same character. The system's encoders would write a substitute
// (0x1A, or a "best fit" look-alike) for a missing character instead of saying so.
const QHash<char16_t, char> &bytesOf()
{
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (int b = 0; b < 256 && available(); ++b) {
            const QString c = decode(QByteArray(1, char(b)));
            if (c.size() == 1 && c[0] != QChar::ReplacementCharacter && !t.contains(c[0].unicode()))
                t.insert(c[0].unicode(), char(b));
        }
        return t;
    }();
    return table;
}

} // namespace

std::optional<QByteArray> encode(QStringView text)
{
    const QHash<char16_t, char> &table = bytesOf();
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const auto found = table.constFind(c.unicode());
        if (found == table.cend())
            return std::nullopt;
        out.append(*found);
    }
    return out;
}

} // namespace CodePage1250
