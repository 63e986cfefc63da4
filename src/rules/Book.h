#pragma once

#include "rules/ContentTree.h"
#include "rules/PlaylistFile.h"
#include "rules/Season.h"

#include <array>

// What the program knows of the book it shows, for as long as it shows it: the season table,
// the lookup through which the content tree's names are found, and the encoding the magic box
// saves playlists in. The program has one, which it hands down to the windows that read the
// book; a test makes one per case.
class Book
{
public:
    // Every entry of the season table holds its fixed values (seasonDefaults) and no poems.
    Book();
    Book(const Book &) = delete;
    Book &operator=(const Book &) = delete;

    // An entry of the season table. The catalogue reader fills its poems at every showing of
    // the screen that shows it.
    Season &season(SeasonEntry entry) { return m_seasons[std::size_t(entry)]; }
    const Season &season(SeasonEntry entry) const { return m_seasons[std::size_t(entry)]; }

    // The lookup every file of the book is read through. Its listings are forgotten at every
    // showing of a screen, so that a tree changed in the meantime (another disc) is seen anew.
    // Pictures are also looked up on Qt's thread pool; the lookup guards itself.
    NameLookup &names() { return m_names; }

    // Playlists are saved in the encoding of the last playlist file read while the book is
    // shown; Windows-1250 before any was read.
    PlaylistFile::Encoding playlistEncoding() const { return m_playlistEncoding; }
    void setPlaylistEncoding(PlaylistFile::Encoding encoding) { m_playlistEncoding = encoding; }

private:
    std::array<Season, SeasonEntryCount> m_seasons;
    NameLookup m_names;
    PlaylistFile::Encoding m_playlistEncoding = PlaylistFile::Encoding::Ansi;
};
