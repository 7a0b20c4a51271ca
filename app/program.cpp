#include "app/program.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>

namespace keld {

void startProgram(Windows& windows)
{
    QCoreApplication::setApplicationName(QStringLiteral("KELDORAN"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icons/quiz.ico")));
    windows.instructions().show();
}

}  // namespace keld
