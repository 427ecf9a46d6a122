#include "widgets/userprompt.h"
#include "tests/common/testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

class TestUserPrompt : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    // Names and paths in boxes are never taken for markup.
    void boxesShowPlainText()
    {
        QWidget parent;
        const QString text = QStringLiteral("Cannot read file \"<b>x</b>.txt\"");
        const std::unique_ptr<QMessageBox> box(CUserPrompt::CreateMessageBox(
            &parent, QMessageBox::Warning, QStringLiteral("Error"), text, QMessageBox::Yes | QMessageBox::No,
            QMessageBox::No, Qt::PlainText));
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->text(), text);
        QCOMPARE(box->windowTitle(), QStringLiteral("Error"));
        QCOMPARE(box->parentWidget(), &parent);
        QVERIFY(box->defaultButton());
        QCOMPARE(box->standardButton(box->defaultButton()), QMessageBox::No);
    }

    void noDefaultButtonWhenNoneIsGiven()
    {
        const std::unique_ptr<QMessageBox> box(CUserPrompt::CreateMessageBox(
            nullptr, QMessageBox::Information, QString(), QStringLiteral("x"), QMessageBox::Ok | QMessageBox::Cancel,
            QMessageBox::NoButton, Qt::RichText));
        QCOMPARE(box->textFormat(), Qt::RichText);
        QVERIFY(!box->defaultButton());
    }

    // A button with a text of our own keeps its role and answer; a text for a
    // button the box does not have adds none.
    void buttonTextsOfOurOwn()
    {
        const std::unique_ptr<QMessageBox> box(CUserPrompt::CreateMessageBox(
            nullptr, QMessageBox::Warning, QString(), QStringLiteral("x"),
            QMessageBox::Retry | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Retry, Qt::PlainText,
            {{QMessageBox::Discard, QStringLiteral("Close anyway")}, {QMessageBox::Ok, QStringLiteral("Never")}}));
        QAbstractButton* discard = box->button(QMessageBox::Discard);
        QVERIFY(discard);
        QCOMPARE(discard->text(), QStringLiteral("Close anyway"));
        QCOMPARE(box->buttonRole(discard), QMessageBox::DestructiveRole);
        QCOMPARE(box->standardButton(discard), QMessageBox::Discard);
        QVERIFY(!box->button(QMessageBox::Ok));
        QCOMPARE(box->buttons().size(), 3);
    }

    // Every box shows its whole text, however long, on a screen of 1280 by
    // 800 pixels: the label gets the height its wrapped lines need.
    void boxesShowTheirWholeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addRow("refused text") << QStringLiteral(
            "The text is longer than 1,048,576 characters, the most the text pane takes at once. Nothing was "
            "inserted.");
        QTest::addRow("several sentences") << QString(QStringLiteral("The text has more than 262,144 characters in "
                                                                     "a row without a space or another place to "
                                                                     "break the line. "))
                                                  .repeated(4);
        QTest::addRow("a long path") << QStringLiteral("Cannot read file \"/home/reporter/%1/report.txt\".")
                                            .arg(QString(300, QLatin1Char('x')));
    }

    void boxesShowTheirWholeText()
    {
        QFETCH(QString, text);
        QWidget parent;
        // The main window has a style sheet, which its boxes inherit.
        parent.setStyleSheet(QStringLiteral("QWidget#centralWidget { background: black; }"));
        parent.resize(1280, 800);
        parent.show();
        const std::unique_ptr<QMessageBox> box(CUserPrompt::CreateMessageBox(
            &parent, QMessageBox::Warning, QStringLiteral("Warning"), text, QMessageBox::Ok, QMessageBox::NoButton,
            Qt::PlainText));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QLabel* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        QVERIFY(label->wordWrap());
        QVERIFY2(label->height() >= label->heightForWidth(label->width()), "the label is cut off");
        QVERIFY(box->screen()->availableGeometry().contains(box->frameGeometry()));
    }

    // The program gives every widget a window of its own. A box's parts draw
    // into the box's window instead (under X11 a label with a window of its
    // own was sometimes cut off after its first line), the box is still
    // modal, and every other widget still gets its own window.
    void partsOfABoxDrawIntoItsWindow()
    {
        QCoreApplication::setAttribute(Qt::AA_NativeWindows);
        const auto restore = qScopeGuard([] { QCoreApplication::setAttribute(Qt::AA_NativeWindows, false); });
        QWidget parent;
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        // Looked at while the box runs, checked after it: a failed check
        // must not leave the box waiting.
        bool looked = false;
        Qt::WindowModality modality = Qt::NonModal;
        bool boxHasWindow = false;
        QStringList partsWithWindows;
        qsizetype partCount = 0;
        QTimer::singleShot(0, &parent, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            looked = true;
            modality = box->windowModality();
            boxHasWindow = box->internalWinId() != 0;
            const QList<QWidget*> parts = box->findChildren<QWidget*>();
            partCount = parts.size();
            for (QWidget* part : parts) {
                if (part->internalWinId())
                    partsWithWindows.append(part->objectName());
            }
            box->button(QMessageBox::Ok)->click();
        });
        const QMessageBox::StandardButton answer = CUserPrompt::Default()->Message(
            &parent, QMessageBox::Warning, QStringLiteral("Warning"),
            QStringLiteral("The text has more than 32,768 characters in a row without a space or another place to "
                           "break the line, the most the text pane takes. Nothing was inserted."),
            QMessageBox::Ok, QMessageBox::NoButton);
        QVERIFY(looked);
        QCOMPARE(answer, QMessageBox::Ok);
        QCOMPARE(modality, Qt::ApplicationModal);
        QVERIFY(boxHasWindow);
        QVERIFY(partCount > 0);
        QCOMPARE(partsWithWindows, QStringList());
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_NativeWindows));
        QWidget other(&parent);
        other.show();
        QVERIFY(other.internalWinId());
    }
};

// One screen of 1280 by 800 pixels, where a box's text was once cut off.
int main(int argc, char* argv[])
{
    QTemporaryDir dir;
    if (!ScribantTest::useOffscreenScreens(dir, {{QStringLiteral("screen"), QRect(0, 0, 1280, 800)}}))
        return 1;
    QApplication app(argc, argv);
    TestUserPrompt test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_userprompt.moc"
