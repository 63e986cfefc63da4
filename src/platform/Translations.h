#pragma once

#include "rules/Language.h"

#include <QTranslator>

// The program's words in the language it speaks, for as long as this object lives: installed
// on the application object when made, removed when it goes. The program's texts are written
// in Czech: its own translation for Czech holds only the forms a number chooses between;
// Slovak is a whole translation. Both are built into the program (":/i18n/pimpoly_<code>.qm").
// Qt's words in its own dialogs and buttons come from Qt's translations (qt_<code>.qm in Qt's
// translations folder), and the few Qt's translation lacks from a supplement built in with
// ours (":/i18n/qtbase-supplement_<code>.qm"). Needs an application object, which must outlive it.
class Translations
{
public:
    enum class QtTexts
    {
        Left,     // the program's own words only (the command line, before any window)
        Included, // and Qt's
    };

    Translations(Language language, QtTexts qtTexts);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Whether every translation asked for was found; where one is missing, the words it would
    // give stay as written.
    bool complete() const { return m_complete; }

private:
    QTranslator m_own;
    QTranslator m_qt;
    QTranslator m_qtSupplement;
    bool m_complete = true;
};
