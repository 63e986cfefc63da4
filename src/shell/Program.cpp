#include "shell/Program.h"

Program::Program() : MainForm(*this), MenuForm(MainForm.Panel, *this), CreditForm(&MainForm) {}

void Program::showMainWindow()
{
    // The window keeps its restored size, so that the window manager has a place to restore
    // it to with its title bar in sight.
    MainForm.showMaximized();
}
