/*
 * Converts between languages and their codes; both lookups end in languageCode, so the codes are
 * spelled in one place.
 */
#include "rules/Language.h"

QString languageCode(Language language)
{
    return language == Language::Slovak ? QStringLiteral("sk") : QStringLiteral("cs");
}

std::optional<Language> languageOfCode(const QString &code)
{
    for (Language l : {Language::Czech, Language::Slovak})
        if (code.compare(languageCode(l), Qt::CaseInsensitive) == 0)
            return l;
    return std::nullopt;
}

Language languageFor(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        // "sk", "sk-SK", "sk_SK.UTF-8", "sk@euro": the language is what comes before the
        // first separator.
        qsizetype end = 0;
        while (end < name.size() && name.at(end).isLetter())
            ++end;
        // A name such as "de_AT" yields "de", which matches neither language, so the next
        // preference is tried; an empty name likewise.
        if (const std::optional<Language> l = languageOfCode(name.left(end)))
            return *l;
    }
    return Language::Czech;
}
