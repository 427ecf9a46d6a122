#include "widgets/userprompt.h"
#include "tests/common/testsupport.h"

#include <QPushButton>
#include <QTest>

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
};

QTEST_MAIN(TestUserPrompt)
#include "tst_userprompt.moc"
