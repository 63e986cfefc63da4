#pragma once

#include <QString>

#include <array>
#include <cstdint>

// Colours as the book's tables write them: 0x00BBGGRR, red in the low byte.
using BgrColour = std::uint32_t;

// The motif of the decorative strip along the bottom band.
struct StripMotif
{
    QString file;  // file name in image/
    int width = 0; // width of every strip picture
};

// The names and page of one poem of the catalogue.
struct Poem
{
    QString english;
    QString slovak;
    QString czech;
    QString page;
};

// A screen lists at most this many poems of its range.
constexpr int MaxPoems = 100;

// One way a content screen can be opened: the whole year, a season, the magic box or the
// colouring book. Constant: what a screen reads of the book it is handed by the catalogue.
struct Season
{
    QString title;
    QString picture; // file name in image/
    BgrColour bandColour = 0;
    StripMotif strip;
    std::uint8_t firstPoem = 0; // catalogue line numbers, inclusive
    std::uint8_t lastPoem = 0;
};

// The entries of the season table (seasonTable): the season player shows WholeYear to Winter,
// the magic box MagicBox and the colouring book ColoringBook. Navigation gives each content
// screen its entry.
enum class SeasonEntry : int
{
    WholeYear = 0,
    Spring = 1,
    Summer = 2,
    Autumn = 3,
    Winter = 4,
    MagicBox = 5,
    ColoringBook = 6,
};
constexpr int SeasonEntryCount = 7;

// The entries the season player shows, in the table's order.
constexpr std::array<SeasonEntry, 5> SeasonPlayerEntries = {
    SeasonEntry::WholeYear, SeasonEntry::Spring, SeasonEntry::Summer, SeasonEntry::Autumn,
    SeasonEntry::Winter};

// The row of the season table for one entry.
const Season &seasonTable(SeasonEntry entry);
