#include "platform/Application.h"
#include "platform/ProgramError.h"
#include "shell/Program.h"

#include <memory>

int main(int argc, char **argv)
{
    Application app(argc, argv);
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
