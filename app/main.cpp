/*
 * Builds the Qt application and the window registry, starts the program, then runs the event loop
 * until a window ends it.
 */
#include "app/program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    keld::Windows windows;
    keld::startProgram(windows);
    return QApplication::exec();
}
