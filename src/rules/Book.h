#pragma once

#include "rules/ContentTree.h"
#include "rules/PlaylistFile.h"

#include <QString>

// The book the program shows, for as long as it shows it: its folder, the lookup through which
// every content path is found below it, and the encoding the magic box saves playlists in. The
// program has one, which it hands down to the windows that read the book; a test makes one per
// case. The program never changes its working directory: every content path is the book's.
class Book
{
public:
    // The book in `folder` (made absolute against the working directory now).
    explicit Book(const QString &folder);
    Book(const Book &) = delete;
    Book &operator=(const Book &) = delete;

    // The book's folder, absolute and clean.
    const QString &folder() const { return m_names.root(); }

    // The lookup every file of the book is read through: a content path ("MP3/list.txt") is
    // found below the folder, a name that differs only in letter case too. Its listings are
    // forgotten at every showing of a screen, so that a tree changed in the meantime (another
    // disc) is seen anew. Pictures are also looked up on Qt's thread pool; the lookup guards
    // itself.
    NameLookup &names() { return m_names; }

    // Playlists are saved in the encoding of the last playlist file read while the book is
    // shown; Windows-1250 before any was read.
    PlaylistFile::Encoding playlistEncoding() const { return m_playlistEncoding; }
    void setPlaylistEncoding(PlaylistFile::Encoding encoding) { m_playlistEncoding = encoding; }

private:
    NameLookup m_names;
    PlaylistFile::Encoding m_playlistEncoding = PlaylistFile::Encoding::Ansi;
};
