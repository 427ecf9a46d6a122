#include "editor/autocorrectedit.h"
#include "editor/movableplaintextwidget.h"
#include "mainwindow/textviewerdlg.h"
#include "tests/common/testsupport.h"

#include <QScrollBar>
#include <QTest>

class TestTextviewerDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void showsTextOnly();
};

void TestTextviewerDlg::init()
{
    ScribantTest::failOnConnectionWarnings();
}

void TestTextviewerDlg::showsTextOnly()
{
    CTextviewerDlg mirror;
    QCOMPARE(mirror.windowTitle(), QStringLiteral("Scribant twin view"));
    QVERIFY(mirror.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!mirror.parentWidget());
    // Showing the mirror never takes the focus from the main window.
    QVERIFY(mirror.testAttribute(Qt::WA_ShowWithoutActivating));
    // Nor does it ask for the focus where the platform honours that, and no
    // part of it takes the focus from the window (which passes keys on).
    QVERIFY(mirror.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    for (const QWidget* part : mirror.findChildren<QWidget*>())
        QVERIFY2(part->focusPolicy() == Qt::NoFocus, qPrintable(part->objectName()));
    QCOMPARE(mirror.GetEditor(), mirror.GetMovableWidget()->GetEditor());
    QCOMPARE(mirror.GetEditFrame(), mirror.GetMovableWidget()->GetEditFrame());

    CAutoCorrectEdit* editor = mirror.GetEditor();
    QVERIFY(editor->isReadOnly());
    QCOMPARE(editor->textInteractionFlags(), Qt::NoTextInteraction);
    QCOMPARE(editor->contextMenuPolicy(), Qt::NoContextMenu);
    QCOMPARE(editor->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!editor->document()->isUndoRedoEnabled());

    // Keys reach no text: nothing is typed into the mirror.
    editor->setPlainText(QStringLiteral("shown"));
    QTest::keyClicks(editor, QStringLiteral("xyz"));
    QCOMPARE(editor->toPlainText(), QStringLiteral("shown"));
}

QTEST_MAIN(TestTextviewerDlg)
#include "tst_textviewerdlg.moc"
