/*
 * Applies application-wide settings taken from the registry's shared resources, then opens the
 * instructions window as the first screen.
 */
#include "app/program.h"

#include <QApplication>

namespace keld {

void prepareApplication(Windows& windows)
{
    QApplication::setApplicationName(QStringLiteral("KELDORAN"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QApplication::setWindowIcon(windows.resources().pictures.icon(":/assets/icons/quiz.ico"));
    QApplication::setFont(windows.resources().fonts.interfaceFont());
}

void startProgram(Windows& windows)
{
    // Settings come first so that every window made afterwards starts from the application's icon
    // and font.
    prepareApplication(windows);
    windows.instructions().show();
}

}  // namespace keld
