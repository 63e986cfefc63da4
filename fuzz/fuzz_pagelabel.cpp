// The page text of a colouring page's file name, on arbitrary names: the first byte says how
// the rest is taken (even: UTF-8, odd: UTF-16 in the machine's byte order).
#include "FuzzCheck.h"

#include "rules/PageName.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char *rest = reinterpret_cast<const char *>(data + 1);
    const std::size_t restSize = size - 1;
    QString name;
    if (data[0] % 2 == 0) {
        name = QString::fromUtf8(rest, qsizetype(restSize));
    } else {
        name.resize(qsizetype(restSize / 2));
        std::memcpy(name.data(), rest, restSize / 2 * 2);
    }

    const QString text = PageName::label(name);
    FUZZ_CHECK(text.size() <= name.size(), shown(name) + " -> " + shown(text));
    FUZZ_CHECK(name.contains(text), shown(name) + " -> " + shown(text));
    // The text starts right after the last "#" (at the start when there is none).
    if (!text.isEmpty()) {
        const qsizetype start = name.lastIndexOf(u'#') + 1;
        FUZZ_CHECK(QStringView(name).mid(start).startsWith(text),
                   shown(name) + " -> " + shown(text));
    }
    return 0;
}
