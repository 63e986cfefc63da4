/*
 * Keeps the content screens' texts, picture names, colours and poem ranges as plain literals and
 * turns them into Season values once, at the first request. Later requests only index the finished
 * table, so the references handed out stay valid until static objects are destroyed.
 */
#include "rules/Season.h"

namespace {

Season row(SeasonEntry entry)
{
    struct Row
    {
        const char16_t *title;
        const char16_t *mainImage;
        BgrColour color;
        const char16_t *motif;
        int motifWidth;
        std::uint8_t first, last;
    };
    // The rows must stand in the order of SeasonEntry, whose number is the index: Spring, 1, gets
    // poems 2 to 25. Colours are decimal BgrColour values: 13289671 is 0x00CAC8C7, so red 199,
    // green 200, blue 202.
    static const Row rows[SeasonEntryCount] = {
        {u"Pimpoly / YEAR - ROK - ROK", u"rokobr.jpg", 13289671, u"motivrok.png", 669, 1, 95},
        {u"Pimpoly / SPRING - JAR - JARO", u"jaroobr.jpg", 4636278, u"motivjaro.png", 242, 2, 25},
        {u"Pimpoly / SUMMER - LETO - LÉTO", u"letoobr.jpg", 6351090, u"motivleto.png", 160, 26, 50},
        {u"Pimpoly / AUTUMN - JESEŇ - PODZIM", u"podzimobr.jpg", 4080367, u"motivpodzim.png", 150,
         51, 74},
        {u"Pimpoly / WINTER - ZIMA - ZIMA", u"zimaobr.jpg", 16179383, u"motivzima.png", 242, 75,
         95},
        {u"Pimpoly / Magic Box - Čarovná škatuľka - Kouzelná krabička", u"", 11711154, u"", 0, 1,
         95},
        {u"Pimpoly / Coloring Book - Maľovanky - Omalovánky", u"", 11711154, u"", 0, 1, 95},
    };
    const Row &r = rows[int(entry)];
    Season s;
    s.title = QString::fromUtf16(r.title);
    s.picture = QString::fromUtf16(r.mainImage);
    s.bandColour = r.color;
    s.strip.file = QString::fromUtf16(r.motif);
    s.strip.width = r.motifWidth;
    s.firstPoem = r.first;
    s.lastPoem = r.last;
    return s;
}

} // namespace

const Season &seasonTable(SeasonEntry entry)
{
    static const std::array<Season, SeasonEntryCount> table = [] {
        std::array<Season, SeasonEntryCount> rows;
        for (int i = 0; i < SeasonEntryCount; ++i)
            rows[std::size_t(i)] = row(SeasonEntry(i));
        return rows;
    }();
    return table[std::size_t(entry)];
}
