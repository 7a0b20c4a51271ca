// The floor for the start-up probes: the least a Qt Widgets program does to
// put one window with one button on the screen.
#include "probe.h"

#include <QApplication>
#include <QPushButton>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("MODE D'EMPLOI"));
    window.resize(405, 418);
    QPushButton button(QStringLiteral("COMMENCER LE QUESTIONNAIRE"), &window);
    button.setGeometry(104, 264, 201, 65);
    keld::bench::afterFirstFrame(window, [] { QCoreApplication::exit(0); });
    window.show();
    const int rc = QApplication::exec();
    keld::bench::report("bare");
    return rc;
}
