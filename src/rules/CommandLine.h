#pragma once

#include <QString>
#include <QStringList>

#include "rules/Language.h"

#include <optional>

// The command line: `pimpoly [volby] [KNIHA]`. Everything is read from the book folder; without
// one the program reads the folder it was started in.
namespace CommandLine {

struct Outcome
{
    bool run = true;    // go on and start the program
    int exitStatus = 0; // when not running: 0 after --help or --version, 2 after a wrong use
    QString output;     // for standard output
    QString error;      // one line for standard error
    QString book;       // the book folder given, empty for none
    std::optional<Language> language; // --language, when given and known
};

// Reads the arguments (the program's name first). Nothing is changed yet: a book folder given is
// checked to exist, to be a folder and to hold the poem catalogue.
Outcome parse(const QStringList &arguments, const QString &version);

// The folder the book is read from, absolute: `book` (as parse checked it), or the working
// directory when none was given.
QString bookFolder(const QString &book);

// An error line's message without the program's name before it and the line end: the same
// words for a message box, whose title names the program.
QString message(const QString &errorLine);

} // namespace CommandLine
