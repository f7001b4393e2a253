#ifndef TESTMAIN_H
#define TESTMAIN_H

#include <QApplication>
#include <QtTest>

namespace TestMain
{

// Puts a handler directly over Qt Test's own that takes the lines logged from
// any thread but the test's.
//
// Qt Test's handler names the current test row from state the test's thread
// changes without a guard as one row ends and the next begins; a line logged
// at that moment from one of the program's threads (the link, the
// outgoing-data handler, the firmware worker) can crash it. Those lines go
// to standard error from here instead, formatted as Qt formats them.
void keepOtherThreadsOffTestLog();

} // namespace TestMain

// QTEST_MAIN with that handler in place from the first test function on.
#define VELMORA_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                         \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        QTest::qInit(&tc, argc, argv);                                                             \
        TestMain::keepOtherThreadsOffTestLog();                                                    \
        const int failed = QTest::qRun();                                                          \
        QTest::qCleanup();                                                                         \
        return failed;                                                                             \
    }

#endif // TESTMAIN_H
