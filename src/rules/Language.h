#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The languages the program speaks. Czech is the program's own: its texts are written in it,
// and it is spoken wherever the user's settings do not ask for Slovak.
enum class Language
{
    Czech,
    Slovak,
};

// The language's code, as in translation file names and on the command line: "cs", "sk".
QString languageCode(Language language);

// The language of a code given on the command line ("sk", "cs", in any letter case); none for
// any other.
std::optional<Language> languageOfCode(const QString &code);

// The language for the user's interface languages in order of preference, as the system gives
// them (QLocale::uiLanguages(): "sk-SK", "cs", "de_AT", ...): Slovak when Slovak comes before
// Czech, Czech otherwise.
Language languageFor(const QStringList &uiLanguages);
