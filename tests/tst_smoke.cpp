/*
 * Checks that the translation file is compiled into the resources.
 */
#include <QtTest>
class TestSmoke : public QObject {
    Q_OBJECT
private slots:
    void resourcesPresent() { QVERIFY(QFile::exists(":/img/image/ch.qm")); }
};
QTEST_MAIN(TestSmoke)
#include "tst_smoke.moc"
