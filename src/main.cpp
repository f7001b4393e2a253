/*
 * Sets the startup attributes before QApplication is built, then returns runProgram's exit code.
 */
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    startup::setApplicationAttributes();
    QApplication app(argc, argv);
    return startup::runProgram(app);
}
