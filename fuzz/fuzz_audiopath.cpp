// The audio path rule on arbitrary line numbers and English names: a recording's path never
// leaves the MP3 folder, not even into a subfolder of it.
#include "FuzzCheck.h"

#include "rules/Catalogue.h"

#include <QDir>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    // The first two bytes: a line number, negative ones included.
    const int lineNumber = std::int16_t(std::uint16_t(data[0]) | std::uint16_t(data[1]) << 8);
    const QString english =
        QString::fromUtf8(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));

    const std::optional<QString> path = Catalogue::audioPath(lineNumber, english);
    // Messages are put together only when a rule is broken.
    const auto what = [&] { return QString::number(lineNumber) + " " + shown(english); };

    // The name as it goes into the path: cut before its last "?".
    const qsizetype q = english.lastIndexOf(u'?');
    const QString name = q >= 0 ? english.left(q) : english;
    const bool harmless = !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
    if (!path) {
        FUZZ_CHECK(!harmless, QStringLiteral("no path for ") + what());
        return 0;
    }

    const QString p = *path;
    const auto detail = [&] { return what() + " -> " + shown(p); };
    FUZZ_CHECK(p.startsWith(QLatin1String("MP3/")), detail());
    FUZZ_CHECK(!p.mid(4).contains(u'/') && !p.contains(u'\\') && !p.contains(QChar(0)), detail());
    FUZZ_CHECK(p.endsWith(QLatin1Char(' ') + name + QLatin1String(".mp3")), detail());
    const QString clean = QDir::cleanPath(p);
    FUZZ_CHECK(clean.startsWith(QLatin1String("MP3/")), detail() + " cleaned " + shown(clean));
    FUZZ_CHECK(QFileInfo(p).path() == QLatin1String("MP3"), detail());
    FUZZ_CHECK(QFileInfo(clean).path() == QLatin1String("MP3"),
               detail() + " cleaned " + shown(clean));
    return 0;
}
