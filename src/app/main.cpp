#include "platform/Application.h"

#include <QMainWindow>

int main(int argc, char **argv)
{
    Application app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Pimpoly"));
    w.showMaximized();
    return app.exec();
}
