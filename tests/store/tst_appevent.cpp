/*
 * These tests check AppEvent as a single shared object with no parent. Eight threads calling
 * instance() at once get one object back, and later calls return that same one. Its meta-object
 * declares exactly four signals, in a fixed order, with no arguments and no properties, and each
 * signal reaches only its own spy. The thread test has to run first, because once instance() has
 * been called the object exists and the race can no longer happen.
 */
#include "appevent.h"
#include "testmain.h"

#include <QSet>
#include <QThread>
#include <QtTest>

#include <array>
#include <functional>

class TestAppEvent : public QObject
{
    Q_OBJECT

private slots:
    void firstCreationFromManyThreadsGivesOneObject();
    void instanceIsTheSameObject();
    void signalsInOrderWithoutArguments();
    void eachSignalReachesOnlyItsListener_data();
    void eachSignalReachesOnlyItsListener();
};

void TestAppEvent::firstCreationFromManyThreadsGivesOneObject()
{
    // Runs first: no instance exists yet.
    std::array<AppEvent *, 8> seen{};
    QList<QThread *> threads;
    // Each thread writes only its own element of seen, so no two threads touch the same slot.
    for (int i = 0; i < int(seen.size()); ++i)
        threads << QThread::create([&seen, i] { seen[i] = AppEvent::instance(); });
    for (QThread *thread : threads)
        thread->start();
    for (QThread *thread : threads) {
        // Each thread gets at most 5 seconds to finish before the test fails.
        QVERIFY(thread->wait(5000));
        delete thread;
    }
    // If the threads had raced into separate creations, the set would hold more than one pointer.
    const QSet<AppEvent *> distinct(seen.cbegin(), seen.cend());
    QCOMPARE(distinct.size(), 1);
    QVERIFY(*distinct.cbegin() != nullptr);
    QCOMPARE(AppEvent::instance(), *distinct.cbegin());
}

void TestAppEvent::instanceIsTheSameObject()
{
    AppEvent *first = AppEvent::instance();
    QVERIFY(first);
    QCOMPARE(AppEvent::instance(), first);
    QVERIFY(!first->parent());
    QCOMPARE(QString::fromLatin1(first->metaObject()->className()), QStringLiteral("AppEvent"));
}

void TestAppEvent::signalsInOrderWithoutArguments()
{
    const QMetaObject &meta = AppEvent::staticMetaObject;
    const QStringList expected = {"sigInputLinkCH()", "sigOutLinkCH()", "sigInputNoLink()",
                                  "sigOutNoLink()"};
    QStringList declared;
    // methodOffset skips the methods inherited from QObject, so only AppEvent's own are checked,
    // and every one of them must be a signal.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        QVERIFY(meta.method(i).methodType() == QMetaMethod::Signal);
        declared << QString::fromLatin1(meta.method(i).methodSignature());
    }
    QCOMPARE(declared, expected);
    // When propertyCount equals propertyOffset, AppEvent declares no properties of its own.
    QCOMPARE(meta.propertyCount(), meta.propertyOffset());
}

void TestAppEvent::eachSignalReachesOnlyItsListener_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("sigInputLinkCH") << 0;
    QTest::newRow("sigOutLinkCH") << 1;
    QTest::newRow("sigInputNoLink") << 2;
    QTest::newRow("sigOutNoLink") << 3;
}

void TestAppEvent::eachSignalReachesOnlyItsListener()
{
    QFETCH(int, which);
    AppEvent *event = AppEvent::instance();
    QSignalSpy inputLink(event, &AppEvent::sigInputLinkCH);
    QSignalSpy outputLink(event, &AppEvent::sigOutLinkCH);
    QSignalSpy inputNoLink(event, &AppEvent::sigInputNoLink);
    QSignalSpy outputNoLink(event, &AppEvent::sigOutNoLink);
    const QList<std::function<void()>> emitters = {
        [event] { emit event->sigInputLinkCH(); }, [event] { emit event->sigOutLinkCH(); },
        [event] { emit event->sigInputNoLink(); }, [event] { emit event->sigOutNoLink(); }};
    // Only the chosen signal is emitted, and every other spy must stay at zero.
    emitters.at(which)();
    // Same thread: the listeners have run when the emission returns.
    QCOMPARE(inputLink.count(), which == 0 ? 1 : 0);
    QCOMPARE(outputLink.count(), which == 1 ? 1 : 0);
    QCOMPARE(inputNoLink.count(), which == 2 ? 1 : 0);
    QCOMPARE(outputNoLink.count(), which == 3 ? 1 : 0);
}

VELMORA_TEST_MAIN(TestAppEvent)
#include "tst_appevent.moc"
