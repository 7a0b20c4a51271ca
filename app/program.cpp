#include "app/program.h"

#include <QApplication>

namespace keld {

void startProgram(Windows& windows)
{
    QApplication::setApplicationName(QStringLiteral("KELDORAN"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QApplication::setWindowIcon(windows.resources().pictures.icon(":/assets/icons/quiz.ico"));
    QApplication::setFont(windows.resources().fonts.interfaceFont());
    windows.instructions().show();
}

}  // namespace keld
