/*
 * Tests for the add-abbreviation dialog, driven through its own widgets as a user would: fields
 * and buttons are found by object name, and keys and clicks go through QTest or hand-built key
 * events. Each test builds a fresh dialog on a local parent, sometimes with a CAutoCorrectEdit as
 * the source of words and sometimes with the picking symbol dialog lent to it. The checks cover
 * the initial state and tab order, how the word buttons and Up/Down keys grow or shrink the long
 * form, how each finish path sets the exec result and what the dialog hands over, the
 * capital-letter warning, and symbol insertion.
 */
#include "editor/autocorrectedit.h"
#include "listpanes/addshortformdialog.h"
#include "tests/listpanes/pickingsymboldialog.h"
#include "tests/common/testsupport.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// The dialog's fields are looked up by object name, the same names that the tab-order check in
// startsEmptyWithoutWordButtons expects.
QLineEdit* abbrField(const QDialog& dialog)
{
    return dialog.findChild<QLineEdit*>(QStringLiteral("lineEditShortformAbbr"));
}

QLineEdit* textField(const QDialog& dialog)
{
    return dialog.findChild<QLineEdit*>(QStringLiteral("lineEditShortformText"));
}

// Takes a Latin-1 name so that callers can pass string literals or qPrintable results; the result
// is null if no child has that name.
QWidget* child(const QDialog& dialog, const char* name)
{
    return dialog.findChild<QWidget*>(QLatin1String(name));
}

// The action is matched by its visible text, mnemonic ampersand included, because it is reached
// through no object name; insertSymbol checks the null result with QVERIFY.
QAction* insertSymbolAction(const QDialog& dialog)
{
    const QList<QAction*> actions = dialog.findChildren<QAction*>();
    for (QAction* action : actions) {
        if (action->text() == QLatin1String("Insert &special symbol..."))
            return action;
    }
    return nullptr;
}

// Follows the focus chain to the next widget that accepts Tab focus. If no other widget does, the
// walk comes back to the starting widget, so the loop in the tab-order check still ends.
QWidget* nextTabStop(QWidget* widget)
{
    QWidget* next = widget->nextInFocusChain();
    while (next != widget && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

// Types text one code point at a time, each as one key event carrying it
// (QTest::keyClicks cannot type beyond Latin-1).
void typeText(QWidget* widget, const QString& text)
{
    // Splitting into UCS-4 keeps a character outside the BMP, which is two UTF-16 units, as one
    // key event. fromUcs4 with length 1 rebuilds it as one or two units.
    const QList<uint> codePoints = text.toUcs4();
    for (const uint codePoint : codePoints) {
        const QString unit = QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1);
        // Key code 0 carries no Qt key, only the text, so the widget sees exactly the character
        // typed.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, unit);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, unit);
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace

class TestAddShortformDialog : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void startsEmptyWithoutWordButtons()
    {
        QWidget parent;
        // The second argument is the symbol dialog lent to this one; nullptr lends none, which is
        // enough for these checks.
        CAddShortformDialog dialog(&parent, nullptr);
        QCOMPARE(dialog.objectName(), QStringLiteral("CAddShortformDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Add abbreviation"));
        dialog.show();
        // Focus and visibility are only meaningful once the window has been exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.focusWidget(), abbrField(dialog));
        QVERIFY(!child(dialog, "labelAbbrUppercaseDetected")->isVisible());
        QVERIFY(!child(dialog, "toolButtonIncWordcount")->isVisible());
        QVERIFY(!child(dialog, "toolButtonDecWordcount")->isVisible());
        // The Add-shortform button is the default button, so Return in a field finishes with the
        // shortform result (see finish).
        QVERIFY(child(dialog, "pushButtonAddShortform")->property("default").toBool());
        // Tab order; the word buttons take no focus.
        QWidget* stop = abbrField(dialog);
        QStringList tabOrder;
        // Collects object names from the abbreviation field around the focus chain until the chain
        // returns to it. The word buttons must not appear in the list.
        do {
            tabOrder.append(stop->objectName());
            stop = nextTabStop(stop);
        } while (stop != abbrField(dialog));
        QCOMPARE(tabOrder, QStringList({"lineEditShortformAbbr", "lineEditShortformText", "pushButtonAddShortform",
                                        "pushButtonAddAutoCorrection", "pushButtonAddSpeaker", "pushButtonCancel"}));

        // Without a source the word keys have nothing to take.
        QTest::keyClick(textField(dialog), Qt::Key_Up);
        QVERIFY(textField(dialog)->text().isEmpty());

        CAutoCorrectEdit editor;
        // Attaching an editor as the source shows the word buttons and puts the given text into
        // the long-form field.
        dialog.SetSource(&editor, QStringLiteral("word"));
        QVERIFY(child(dialog, "toolButtonIncWordcount")->isVisible());
        QVERIFY(child(dialog, "toolButtonDecWordcount")->isVisible());
        QCOMPARE(textField(dialog)->text(), QStringLiteral("word"));
    }

    void wordCount_data()
    {
        QTest::addColumn<QString>("editorText");
        QTest::addColumn<int>("cursorPosition"); // -1: the end
        // Each character is one step. For example "UUD" presses Up twice and Down once in the
        // abbreviation field; characters not listed are ignored by the switch in wordCount.
        QTest::addColumn<QString>("steps"); // + - buttons; U D keys in the abbreviation field, u d in the long form
        QTest::addColumn<QString>("longForm");

        const QString four = QStringLiteral("one two three four");
        QTest::addRow("-1 word with one word keeps one and refills from the editor") << four << -1 << "-" << "four";
        // The source text "given" counts as one word, so two presses of "+" go 1 -> 2 -> 3 words
        // and give "two three four".
        QTest::addRow("+1 word twice gives the last three words") << four << -1 << "++" << "two three four";
        QTest::addRow("more clicks than words give the whole text") << four << -1 << "++++++" << four;
        // The count stops at the four words there are, so after six presses a single "-" brings it
        // to three at once.
        QTest::addRow("-1 word after more clicks than words takes one off at once")
            << four << -1 << "++++++-" << "two three four";
        // The text holds three words; after four Ups one Down gives two, and the full stop and
        // trailing blank are left out.
        QTest::addRow("Down after more Ups than words takes one off at once")
            << QStringLiteral("it went well. ") << -1 << "UUUUD" << "went well";
        QTest::addRow("never below one word") << four << -1 << "---+" << "three four";
        QTest::addRow("Up and Down in the abbreviation field") << four << -1 << "UUD" << "three four";
        QTest::addRow("Up and Down in the long-form field") << four << -1 << "uuud" << "two three four";
        // Cursor position 7 in "one two three four" lies just after "one two", so one "+" takes
        // the two words before it.
        QTest::addRow("only words before the cursor") << four << 7 << "+" << "one two";
        // QTextCursor hands selected text back with U+2029 between paragraphs, and the long form
        // keeps it.
        QTest::addRow("a line break arrives as a paragraph separator")
            << "first line\nsecond" << -1 << "+" << QStringLiteral("line\u2029second");
        QTest::addRow("blanks at the ends are dropped") << "one two   " << -1 << "+" << "one two";
    }

    void wordCount()
    {
        QFETCH(QString, editorText);
        QFETCH(int, cursorPosition);
        QFETCH(QString, steps);
        QFETCH(QString, longForm);

        CAutoCorrectEdit editor;
        editor.setPlainText(editorText);
        QTextCursor cursor = editor.textCursor();
        // A cursor position of -1 means the end, here the text's size (18 for "one two three
        // four").
        cursor.setPosition(cursorPosition < 0 ? int(editorText.size()) : cursorPosition);
        editor.setTextCursor(cursor);

        QWidget parent;
        CAddShortformDialog dialog(&parent, nullptr);
        // "given" is the starting long form. In the first data row, a single "-" replaces it with
        // the editor's last word, showing that each step re-reads the editor.
        dialog.SetSource(&editor, QStringLiteral("given"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const QChar step : steps) {
            switch (step.unicode()) {
            case '+': QTest::mouseClick(child(dialog, "toolButtonIncWordcount"), Qt::LeftButton); break;
            case '-': QTest::mouseClick(child(dialog, "toolButtonDecWordcount"), Qt::LeftButton); break;
            case 'U': QTest::keyClick(abbrField(dialog), Qt::Key_Up); break;
            case 'D': QTest::keyClick(abbrField(dialog), Qt::Key_Down); break;
            case 'u': QTest::keyClick(textField(dialog), Qt::Key_Up); break;
            case 'd': QTest::keyClick(textField(dialog), Qt::Key_Down); break;
            }
        }
        QCOMPARE(textField(dialog)->text(), longForm);
        QVERIFY(dialog.isVisible());
        // The editor's own cursor has not moved and selects nothing.
        QCOMPARE(editor.textCursor().position(), cursor.position());
        QVERIFY(!editor.textCursor().hasSelection());
    }

    // The words come as the reporter typed them: a capital that the editor
    // made at a sentence start is no part of the long form, one the reporter
    // typed is.
    void wordsLeaveOutTheEditorsCapitals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("oneMore"); // the long form after "+1 word"

        QTest::addRow("line start") << "alpha beta" << "Alpha beta" << "alpha beta";
        QTest::addRow("sentence start") << "it is. alpha beta" << "It is. Alpha beta" << "alpha beta";
        QTest::addRow("the reporter's own capital") << "Alpha beta" << "Alpha beta" << "Alpha beta";
    }

    void wordsLeaveOutTheEditorsCapitals()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, oneMore);

        CAutoCorrectEdit editor;
        // Auto-capitals are turned on for line and sentence starts, so typing through key events
        // makes the editor add its own capitals.
        editor.SetAutoCapital(true, true);
        // typeText sends real key events, so the capitals come from the editor's key handling
        // rather than from setPlainText.
        typeText(&editor, typed);
        QCOMPARE(editor.toPlainText(), shown);

        QWidget parent;
        CAddShortformDialog dialog(&parent, nullptr);
        // The last single word seeds the long form; the test expects "beta" in every row.
        dialog.SetSource(&editor, editor.GetLastWords(1, false));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(textField(dialog)->text(), QStringLiteral("beta"));
        // Up in the abbreviation field adds one word. In the first two rows the editor's capital
        // on "alpha" must not come back, while the reporter's own capital in the third row stays.
        QTest::keyClick(abbrField(dialog), Qt::Key_Up);
        QCOMPARE(textField(dialog)->text(), oneMore);
        QCOMPARE(editor.toPlainText(), shown);
    }

    void finish_data()
    {
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<QString>("longForm");
        QTest::addColumn<QString>("finish"); // object name of a button, or a key and the field it goes to
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("handedAbbreviation");
        QTest::addColumn<QString>("handedText");

        QTest::addRow("shortforms") << "ps" << "public speaking" << "pushButtonAddShortform" << 1 << "ps" << "public speaking";
        QTest::addRow("auto correction") << "teh" << "the" << "pushButtonAddAutoCorrection" << 2 << "teh" << "the";
        QTest::addRow("speakers") << "ch" << "Chairman:" << "pushButtonAddSpeaker" << 3 << "ch" << "Chairman:";
        QTest::addRow("cancel hands nothing over") << "ps" << "x" << "pushButtonCancel" << 0 << QString() << QString();
        // The abbreviation "  p s  " is handed over as "p s", but the long form keeps its blanks
        // exactly.
        QTest::addRow("only the abbreviation is trimmed")
            << "  p s  " << " two  words " << "pushButtonAddShortform" << 1 << "p s" << " two  words ";
        // A blank abbreviation is handed over as a null string, yet exec still returns the chosen
        // list's code.
        QTest::addRow("an empty abbreviation still ends with the list")
            << "   " << "text" << "pushButtonAddAutoCorrection" << 2 << QString() << "text";
        QTest::addRow("Return in the abbreviation field gives the shortforms")
            << "ab" << "about" << "return-abbr" << 1 << "ab" << "about";
        QTest::addRow("keypad Enter in the long-form field gives the shortforms")
            << "ab" << "about" << "enter-text" << 1 << "ab" << "about";
        QTest::addRow("Escape cancels") << "ab" << "about" << "escape-text" << 0 << QString() << QString();
    }

    void finish()
    {
        QFETCH(QString, abbreviation);
        QFETCH(QString, longForm);
        QFETCH(QString, finish);
        QFETCH(int, result);
        QFETCH(QString, handedAbbreviation);
        QFETCH(QString, handedText);

        QWidget parent;
        CAddShortformDialog dialog(&parent, nullptr);
        // The zero-delay timer fires only once exec has started its event loop, so all typing and
        // the finishing click happen inside the modal dialog.
        QTimer::singleShot(0, &dialog, [&] {
            QTest::keyClicks(abbrField(dialog), abbreviation);
            QTest::keyClicks(textField(dialog), longForm);
            if (finish == QLatin1String("return-abbr"))
                QTest::keyClick(abbrField(dialog), Qt::Key_Return);
            else if (finish == QLatin1String("enter-text"))
                QTest::keyClick(textField(dialog), Qt::Key_Enter, Qt::KeypadModifier);
            else if (finish == QLatin1String("escape-text"))
                QTest::keyClick(textField(dialog), Qt::Key_Escape);
            else
                QTest::mouseClick(child(dialog, qPrintable(finish)), Qt::LeftButton);
            // If a finish path left the dialog open, done(-1) ends exec with a result that no data
            // row expects, so the comparison fails instead of blocking.
            if (dialog.isVisible())
                dialog.done(-1); // never leave the test hanging
        });
        // The exec results are 1 for shortforms, 2 for auto-correction, 3 for speakers and 0 for
        // cancel, as the data rows list them.
        QCOMPARE(dialog.exec(), result);
        QCOMPARE(dialog.Abbreviation(), handedAbbreviation);
        QCOMPARE(dialog.Text(), handedText);
    }

    void capitalWarning_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("backspaces");
        QTest::addColumn<bool>("warned");

        QTest::addRow("small letters and digits") << "abc12" << 0 << false;
        QTest::addRow("a capital anywhere") << "abCd" << 0 << true;
        // These rows use escaped characters whose case the warning must tell. typeText sends each
        // one as a single event, because keyClicks cannot type beyond Latin-1.
        QTest::addRow("an accented capital") << QStringLiteral("\u00c9t") << 0 << true;
        QTest::addRow("a title-case letter") << QStringLiteral("\u01c5a") << 0 << true;
        QTest::addRow("a capital outside the BMP") << QStringLiteral("x\U0001D400") << 0 << true;
        QTest::addRow("a small letter outside the BMP") << QStringLiteral("x\U0001D41A") << 0 << false;
        // One Backspace removes the trailing capital of "abC", and the warning must hide again.
        QTest::addRow("hidden again when the capital is deleted") << "abC" << 1 << false;
    }

    void capitalWarning()
    {
        QFETCH(QString, typed);
        QFETCH(int, backspaces);
        QFETCH(bool, warned);

        QWidget parent;
        CAddShortformDialog dialog(&parent, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        typeText(abbrField(dialog), typed);
        // Each Backspace removes one character from the end of the typed abbreviation.
        for (int i = 0; i < backspaces; ++i)
            QTest::keyClick(abbrField(dialog), Qt::Key_Backspace);
        QCOMPARE(child(dialog, "labelAbbrUppercaseDetected")->isVisible(), warned);
    }

    void insertSymbol_data()
    {
        QTest::addColumn<bool>("lent");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("inserted");

        QTest::addRow("accepted symbol goes in at the cursor") << true << true << true;
        QTest::addRow("cancelled symbol dialog inserts nothing") << true << false << false;
        QTest::addRow("no symbol dialog lent: nothing happens") << false << true << false;
    }

    void insertSymbol()
    {
        QFETCH(bool, lent);
        QFETCH(bool, accept);
        QFETCH(bool, inserted);

        QWidget parent;
        ShortformTest::CPickingSymbolDialog symbols;
        symbols.m_accept = accept;
        // When no dialog is lent, the insert action must do nothing; m_runs stays 0.
        CAddShortformDialog dialog(&parent, lent ? &symbols : nullptr);
        dialog.SetText(QStringLiteral("ab"));
        // The cursor sits between "a" and "b", so an accepted symbol is expected at index 1.
        textField(dialog)->setCursorPosition(1); // "a|b"
        QAction* action = insertSymbolAction(dialog);
        QVERIFY(action);
        action->trigger();

        // m_runs counts exec calls on the picking dialog, so one trigger must run it exactly once
        // when it is lent.
        QCOMPARE(symbols.m_runs, lent ? 1 : 0);
        // The picking dialog records the character of the cell it chose, so the expected text is
        // built from whatever that cell holds.
        const QString expected = inserted ? QStringLiteral("a") + symbols.m_offered + QStringLiteral("b")
                                          : QStringLiteral("ab");
        QCOMPARE(textField(dialog)->text(), expected);
    }
};

QTEST_MAIN(TestAddShortformDialog)
#include "tst_addshortformdialog.moc"
