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
};

QTEST_MAIN(TestUserPrompt)
#include "tst_userprompt.moc"
