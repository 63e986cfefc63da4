#include "rules/Season.h"

std::array<TSeason, SeasonCount> season;

TSeason seasonDefaults(int entry)
{
    struct Row
    {
        const char16_t *title;
        const char16_t *mainImage;
        TColor color;
        const char16_t *motif;
        int motifWidth;
        std::uint8_t first, last;
    };
    static const Row rows[SeasonCount] = {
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
    const Row &r = rows[entry];
    TSeason s;
    s.Title = QString::fromUtf16(r.title);
    s.MainImage = QString::fromUtf16(r.mainImage);
    s.PanelColor = r.color;
    s.BottomImage.Image = QString::fromUtf16(r.motif);
    s.BottomImage.Width = r.motifWidth;
    s.FirstPoem = r.first;
    s.LastPoem = r.last;
    return s;
}

void fillSeasonEntries(SeasonEntry first, SeasonEntry last)
{
    for (int e = first; e <= last; ++e) {
        const TSeason d = seasonDefaults(e);
        TSeason &s = season[e];
        s.Title = d.Title;
        s.MainImage = d.MainImage;
        s.PanelColor = d.PanelColor;
        s.BottomImage = d.BottomImage;
        s.FirstPoem = d.FirstPoem;
        s.LastPoem = d.LastPoem;
    }
}
