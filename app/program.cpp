#include "app/program.h"

#include "forms/pictures.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace keld {

void startProgram(Windows& windows)
{
    QCoreApplication::setApplicationName(QStringLiteral("KELDORAN"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));
    QGuiApplication::setWindowIcon(loadIcon(":/assets/icons/quiz.ico"));
    windows.instructions().show();
}

}  // namespace keld
