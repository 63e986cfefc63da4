#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// The words on the built-in pictures. A drawing writes them in Czech, as the characters of its
// <text> elements or of their <tspan>s, and gives every element that holds words an id of its
// own. Their translations come from the program's translation files: in the context
// "BuiltinArt", the Czech words as the source text and the drawing's name (its file's name
// without ".svg", e.g. "menu_spring") as the disambiguation, so that the same word on two
// elements of one drawing (a word and its shadow) is translated once. The build tool
// render-art reads them from the drawings for lupdate, draws the pictures with them where the
// program carries pictures drawn at build time, and BuiltinArt puts them into a drawing before
// drawing it at run time. Used by both, so Qt Core only.
namespace ArtWords {

// The translations' context of the words.
inline constexpr char Context[] = "BuiltinArt";

struct Word
{
    QString id;
    QString text;  // the element's own characters, white space simplified as it is drawn
    QString whole; // all the words of the <text> it belongs to, for the translator to see
    qint64 line = 0;
};

// The words of a drawing, in the order they are written. Empty, with `fault` telling why and
// where, when the drawing is not well-formed XML, when an element with words has no id, or when
// a <text> holds words of its own beside <tspan>s (they are given <tspan>s of their own).
QList<Word> read(const QByteArray &svg, QString *fault);

// The drawing with the characters of each element holding words replaced by what `translate`
// gives for its words; where it gives an empty string or the words themselves, they stay as
// written, and a drawing with nothing to replace comes back byte for byte. Everything but the
// words is kept as written. A drawing that read() faults is returned as it is.
QByteArray translated(const QByteArray &svg,
                      const std::function<QString(const QString &words)> &translate);

} // namespace ArtWords
