#pragma once

#include <QString>

#include <array>
#include <cstdint>

// Colours as the book's tables write them: 0x00BBGGRR, red in the low byte.
using TColor = std::uint32_t;

// The motif of the decorative strip along the bottom band.
struct TBottomImage
{
    QString Image; // file name in image/
    int Width = 0; // width of every strip picture
};

// One poem of the catalogue.
struct TNamePoem
{
    QString English;
    QString Slovak;
    QString Czech;
    QString PageNumber;
};

constexpr int MaxPoems = 100;

// One way a content screen can be opened: the whole year, a season, the magic box or the
// colouring book.
struct TSeason
{
    QString Title;
    QString MainImage; // file name in image/
    TColor PanelColor = 0;
    TBottomImage BottomImage;
    // Poems of the entry's range by poem number, 1 to MaxPoems; element 0 is not used.
    std::array<TNamePoem, MaxPoems + 1> NamePoem;
    std::uint8_t FirstPoem = 0; // catalogue line numbers, inclusive
    std::uint8_t LastPoem = 0;
};

// Entries of the season table, indexed by a content screen's Tag: the season player shows
// WholeYear to Winter, the magic box MagicBox and the colouring book ColoringBook. A Tag is one
// of these; navigation sets it by name.
enum SeasonEntry : int
{
    WholeYear = 0,
    Spring = 1,
    Summer = 2,
    Autumn = 3,
    Winter = 4,
    MagicBox = 5,
    ColoringBook = 6,
    SeasonCount = 7
};

// The season table. Entries are filled by the creation handlers of the screens that use them.
extern std::array<TSeason, SeasonCount> season;

// Fill entries first..last (inclusive) with their fixed values; NamePoem is left alone.
void fillSeasonEntries(SeasonEntry first, SeasonEntry last);

// The fixed values of one entry, for tests and tools.
TSeason seasonDefaults(int entry);
