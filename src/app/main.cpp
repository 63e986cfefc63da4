#include "platform/Application.h"
#include "platform/AudioPlayer.h"
#include "platform/Console.h"
#include "platform/Translations.h"
#include "rules/CommandLine.h"
#include "rules/Language.h"
#include "rules/ProgramError.h"
#include "shell/Program.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char **argv)
{
    const QStringList arguments = Console::arguments(argc, argv);
    const QString version = QStringLiteral(PIMPOLY_VERSION);
    // The language asked for on the command line, else the one the user's settings prefer.
    const Language language = CommandLine::parse(arguments, version)
                                  .language.value_or(languageFor(QLocale::system().uiLanguages()));

    // The command line is answered before the application object exists, so that --help and a
    // wrong use are answered in a terminal that has no display: in that language, on an
    // application object of the core alone, for as long as the answer is written.
    CommandLine::Outcome use;
    {
        int coreArgc = 1;
        QCoreApplication core(coreArgc, argv);
        const Translations words(language, Translations::QtTexts::Left);
        use = CommandLine::parse(arguments, version);
    }
    // An error goes to standard error, and to the error box too when no terminal shows it.
    std::fputs(use.output.toLocal8Bit().constData(), stdout);
    Application::reportStartError(argv, language, use.error, CommandLine::message(use.error));
    if (!use.run)
        return use.exitStatus;
    const QString bookFolder = CommandLine::bookFolder(use.book);

    // Everything on the command line has been read: Qt is given only the program's name, so
    // that a book folder named like one of Qt's own options is still a book folder.
    int qtArgc = 1;
    Application app(qtArgc, argv);
    const Translations words(language, Translations::QtTexts::Included);
    std::unique_ptr<Program> program;
    try {
        program = std::make_unique<Program>(bookFolder, language);
    } catch (const ProgramError &e) {
        // A window that cannot be built ends the program.
        Application::reportError(e.message());
        return 1;
    }
    program->showMainWindow();
    const int status = app.exec();
    program.reset();
    if (AudioPlayer::soundThreadsHeld()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
