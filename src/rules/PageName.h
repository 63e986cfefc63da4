#pragma once

#include <QString>

#include <optional>

// How a colouring page is named: "NN#page.ext", the same name for the page in coloringbook/ and
// its thumbnail in coloringbook/preview/. NN, two digits, is the page's number in the grid;
// "page" is what its label says ("2-3" for a double page).
namespace PageName {

// The page number a name starts with: its first two characters read as a number; none when
// they are not one.
std::optional<int> number(const QString &fileName);

// The label text of a name: after the last "#", (last "." − 4) characters. Names of another
// form give what that arithmetic gives, never an error.
QString label(const QString &fileName);

// Whether a name has the full form: two digits, "#", the page (no "#"), a dot and the type.
bool isWellFormed(const QString &fileName);

} // namespace PageName
