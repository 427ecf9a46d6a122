/*
 * Tests that CPromptingQuorvaneServer reports a failed Start through the prompt it was given. The
 * scripted prompt records every message box and replies from its queue of answers. A server that
 * listens produces no message. A server that cannot listen produces exactly one critical box with
 * no parent, a fixed title, the socket error text, an Ok button and plain text.
 */
#include "services/dialogs/promptingquorvaneserver.h"

#include "tests/common/scriptedprompt.h"
#include "tests/common/testsupport.h"

#include <QNetworkProxy>
#include <QTest>

class tst_PromptingQuorvaneServer : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void aServerThatListensAsksNothing()
    {
        ScribantTest::CScriptedPrompt prompt;
        CPromptingQuorvaneServer server(&prompt);
        QVERIFY(server.Start());
        QVERIFY(prompt.messages.isEmpty());
    }

    void aServerThatCannotListenShowsACriticalBox()
    {
        ScribantTest::CScriptedPrompt prompt;
        // One Ok answer is queued for the single box expected.
        prompt.answers = {QMessageBox::Ok};
        CPromptingQuorvaneServer server(&prompt);
        server.SetPublishToNetwork(true);
        // A proxy that cannot listen makes listening fail without touching the network.
        server.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 9));
        // Start must report the failure and leave the server not listening.
        QVERIFY(!server.Start());
        QVERIFY(!server.isListening());
        QCOMPARE(prompt.messages.size(), 1);
        const auto& box = prompt.messages.first();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.parent, nullptr);
        QCOMPARE(box.title, QStringLiteral("Quorvane server"));
        // The text is a fixed prefix followed by the socket's own error string.
        QCOMPARE(box.text, QStringLiteral("Unable to start the server: Operation on socket is not supported."));
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.defaultButton, QMessageBox::NoButton);
        QCOMPARE(box.format, Qt::PlainText);
    }
};

QTEST_MAIN(tst_PromptingQuorvaneServer)
#include "tst_promptingquorvaneserver.moc"
