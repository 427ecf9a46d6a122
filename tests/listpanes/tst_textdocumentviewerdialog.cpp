/*
 * Checks the text viewer dialog as a widget and as a modal HTML viewer. The window rows check its
 * name, its title rule, its 475×421 starting size, the named browser inside the named layout, and
 * that it can still be resized once shown. The showHtml rows queue a lambda that runs inside
 * ShowHtml's own event loop. That lambda reads what was rendered and closes the dialog, either by
 * Escape or by the close button, so ShowHtml returns.
 */
#include "listpanes/textdocumentviewerdialog.h"
#include "tests/common/testsupport.h"

#include <QLayout>
#include <QTest>
#include <QTextBrowser>

class TestTextDocumentViewerDialog : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void window_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shownTitle");

        // An empty title keeps the dialog's built-in title; any non-empty title replaces it as
        // given.
        QTest::addRow("no title keeps the dialog's own") << QString() << "Text viewer";
        QTest::addRow("a title replaces it") << "Preview" << "Preview";
    }

    void window()
    {
        QFETCH(QString, title);
        QFETCH(QString, shownTitle);

        QWidget parent;
        CTextDocumentViewerDialog dialog(&parent, title);
        QCOMPARE(dialog.objectName(), QStringLiteral("CTextDocumentViewerDialog"));
        QCOMPARE(dialog.windowTitle(), shownTitle);
        QCOMPARE(dialog.parentWidget(), &parent);
        QCOMPARE(dialog.size(), QSize(475, 421));
        QVERIFY(dialog.isSizeGripEnabled());
        // The title bar must offer no context-help button.
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
        auto* browser = dialog.findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
        QVERIFY(browser);
        QCOMPARE(dialog.layout()->objectName(), QStringLiteral("verticalLayout"));
        QVERIFY(dialog.layout()->indexOf(browser) >= 0);

        // Resizable: neither fixed by size nor by its layout.
        QCOMPARE(dialog.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetDefaultConstraint);
        // The resize is checked on a shown, exposed window, so the check covers the on-screen case
        // as well as the stored size.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.resize(700, 600);
        QCOMPARE(dialog.size(), QSize(700, 600));
    }

    void showHtml_data()
    {
        QTest::addColumn<bool>("escape"); // else the window's close button

        QTest::addRow("closed with its close button") << false;
        QTest::addRow("closed with Escape") << true;
    }

    void showHtml()
    {
        QFETCH(bool, escape);

        CTextDocumentViewerDialog dialog(nullptr, QString());
        auto* browser = dialog.findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
        QString shown;
        bool wasModal = false;
        // Runs inside the dialog's own event loop, once it is open.
        QMetaObject::invokeMethod(
            &dialog,
            [&] {
                shown = browser->toPlainText().trimmed();
                // Only while ShowHtml's loop is running can the dialog be both visible and modal,
                // so this is read here and not after the call returns.
                wasModal = dialog.isVisible() && dialog.isModal();
                if (escape)
                    QTest::keyClick(&dialog, Qt::Key_Escape);
                else
                    dialog.close();
            },
            Qt::QueuedConnection);
        // Both rows expect Rejected, whether the dialog closed by Escape or by close(). The entity
        // &amp; must come out as a plain '&' in the plain text, with the table cell and bold
        // markup dropped.
        QCOMPARE(dialog.ShowHtml(QStringLiteral("<table><tr><td><b>a &amp; b</b></td></tr></table>")),
                 int(QDialog::Rejected));
        QVERIFY(wasModal);
        QCOMPARE(shown, QStringLiteral("a & b"));
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(TestTextDocumentViewerDialog)
#include "tst_textdocumentviewerdialog.moc"
