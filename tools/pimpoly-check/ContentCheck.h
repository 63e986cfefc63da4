#pragma once

#include <QString>
#include <QStringList>

// Checks the content tree in `folder` for what the program relies on: the catalogue's format
// and its lines 1 to 95, a recording for every poem, the pictures named by the season table,
// the playback buttons and the arrows, the font files, and the colouring pages' names, their
// full pages and the preview folder holding only pictures.
// Returns one line per problem, "FILE:LINE: message" or "FILE: message", FILE being the path
// below `folder` as given; no lines when the tree is fine.
namespace ContentCheck {

QStringList check(const QString &folder);

} // namespace ContentCheck
