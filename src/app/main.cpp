#include "platform/Application.h"
#include "rules/CommandLine.h"
#include "rules/ProgramError.h"
#include "shell/Program.h"

#include <QStringList>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    // The command line is read before the application object exists, so that --help and a
    // wrong use are answered in a terminal that has no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine::Outcome use = CommandLine::parse(arguments, QStringLiteral(PIMPOLY_VERSION));
    // An error goes to standard error, and to the error box too when no terminal shows it.
    std::fputs(use.output.toLocal8Bit().constData(), stdout);
    Application::reportStartError(argv, use.error, CommandLine::message(use.error));
    if (!use.run)
        return use.exitStatus;
    if (const QString error = CommandLine::enterBook(use.book); !error.isEmpty()) {
        Application::reportStartError(argv, error, CommandLine::message(error));
        return 2;
    }

    // Everything on the command line has been read: Qt is given only the program's name, so
    // that a book folder named like one of Qt's own options is still a book folder.
    int qtArgc = 1;
    Application app(qtArgc, argv);
    app.loadCzechQtTexts();
    std::unique_ptr<Program> program;
    try {
        program = std::make_unique<Program>();
    } catch (const ProgramError &e) {
        // A window that cannot be built ends the program.
        Application::reportError(e.message());
        return 1;
    }
    program->showMainWindow();
    return app.exec();
}
