#pragma once

#include <QString>
#include <QStringList>

// Checks the content tree in `folder` for what the program relies on: the catalogue's format
// and its lines 1 to 95, a recording for every poem, the pictures named by the season table,
// the playback buttons and the arrows, the font files, and the colouring pages' names, their
// full pages and the preview folder holding only pictures.
// Findings are lines "FILE:LINE: message" or "FILE: message", FILE being the path below
// `folder` as given. Problems are what the program cannot use as it is. Warnings ("warning: ")
// and notes ("note: ") are about trees that work: names that match only by letter case, as
// Windows matches them, catalogue lines that no screen shows, and a catalogue in Windows-1250
// or with a byte-order mark.
namespace ContentCheck {

enum class Kind
{
    Problem,
    Warning,
    Note,
};

struct Finding
{
    Kind kind;
    QString text;
};

// Every finding, in the order the tree was checked.
QList<Finding> findings(const QString &folder);

// The problems alone; no lines when the tree is fine.
QStringList check(const QString &folder);

} // namespace ContentCheck
