/*
 * Checks CMovablePlaintextWidget, a pane that places an editor frame between margin frames held in
 * two nested splitters, a horizontal one holding a vertical one, with a link label shown above or
 * below the editor. The tests find children by object name to check the widget tree and splitter
 * settings, then drive the pane with clicks, events and resizes: a click on the link asks for the
 * other edge, a right click on a margin or the border resets the margins, and the border frame
 * hides its border without moving the text. Fixture shows the pane in a host window so that
 * geometry-dependent tests work with real sizes.
 */
#include "editor/autocorrectedit.h"
#include "editor/autohideborderframe.h"
#include "editor/movableplaintextwidget.h"
#include "platform/productinfo.h"
#include "tests/common/testsupport.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QTextDocument>

#include <memory>

namespace {

QLabel* label(const CMovablePlaintextWidget& pane, const char* name)
{
    // findChild searches by object name through all descendants and returns null when no such
    // label exists.
    return pane.findChild<QLabel*>(QLatin1String(name));
}

// A pane shown at a given size; inside a host, so that it may be smaller
// than its layout would allow a window to be.
struct Fixture
{
    // host is declared first, so it exists before pane is created as its child; host then deletes
    // the pane when the fixture is destroyed.
    QWidget host;
    CMovablePlaintextWidget* pane = new CMovablePlaintextWidget(&host);

    explicit Fixture(QSize size = QSize(1000, 400))
    {
        // The host is 20 pixels larger each way, so the pane's geometry fits inside it whatever
        // size is asked for.
        host.resize(size + QSize(20, 20));
        pane->setGeometry(QRect(QPoint(0, 0), size));
        host.show();
        // A host that is never exposed only warns here; the geometry checks in the test report the
        // failure.
        if (!QTest::qWaitForWindowExposed(&host))
            qWarning("host window not exposed");
    }
};

// The splitter's sizes for a failure message. QTest::toString hands over a
// new[] buffer, which the message must free.
QByteArray sizesText(const QSplitter* splitter)
{
    const std::unique_ptr<char[]> text(QTest::toString(splitter->sizes()));
    return QByteArray(text.get());
}

// True when each margin of the splitter is one twentieth of what it spreads.
bool atDefaultProportions(const QSplitter* splitter)
{
    const QList<int> sizes = splitter->sizes();
    // value gives 0 for a missing entry, so total can be summed before the count of three is
    // checked.
    const int total = sizes.value(0) + sizes.value(1) + sizes.value(2);
    // Two pixels of tolerance absorb rounding: sizes 50, 900 and 50 total 1000, total / 20 is 50,
    // so both margins match.
    return sizes.size() == 3 && qAbs(sizes[0] - total / 20) <= 2 && qAbs(sizes[2] - total / 20) <= 2;
}

} // namespace

class TestMovablePlaintextWidget : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    // Each row gives a child's object name, its parent widget's object name and its class, which
    // pins down the nesting: the horizontal splitter holds the vertical one, which holds
    // frameEdit, which holds the editor and both labels.
    void widgetTree_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QString>("className");

        QTest::addRow("horizontal splitter on the pane") << "splitterHorizontal" << "CMovablePlaintextWidget" << "QSplitter";
        QTest::addRow("left margin") << "frameLeft" << "splitterHorizontal" << "QFrame";
        QTest::addRow("vertical splitter in the middle") << "splitterVertical" << "splitterHorizontal" << "QSplitter";
        QTest::addRow("right margin") << "frameRight" << "splitterHorizontal" << "QFrame";
        QTest::addRow("top margin") << "frameTop" << "splitterVertical" << "QFrame";
        QTest::addRow("border frame") << "frameEdit" << "splitterVertical" << "CAutohideBorderFrame";
        QTest::addRow("bottom margin") << "frameBottom" << "splitterVertical" << "QFrame";
        QTest::addRow("top label") << "labelWebsiteTop" << "frameEdit" << "QLabel";
        QTest::addRow("editor") << "plainTextEditInput" << "frameEdit" << "CAutoCorrectEdit";
        QTest::addRow("bottom label") << "labelWebsite" << "frameEdit" << "QLabel";
    }

    void widgetTree()
    {
        QFETCH(QString, name);
        QFETCH(QString, parentName);
        QFETCH(QString, className);

        CMovablePlaintextWidget pane;
        QCOMPARE(pane.objectName(), QStringLiteral("CMovablePlaintextWidget"));
        // findChild searches recursively, so the direct parent is checked through its object name,
        // not through the search.
        const QWidget* widget = pane.findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), parentName);
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    }

    void splittersInOrder()
    {
        CMovablePlaintextWidget pane;
        // Lists a splitter's widgets in index order, which is their order on screen.
        const auto names = [](const QSplitter* s) {
            QStringList list;
            for (int i = 0; i < s->count(); ++i)
                list << s->widget(i)->objectName();
            return list;
        };
        QCOMPARE(names(pane.GetSplitterHorizontal()), QStringList({"frameLeft", "splitterVertical", "frameRight"}));
        QCOMPARE(names(pane.GetSplitterVertical()), QStringList({"frameTop", "frameEdit", "frameBottom"}));
        for (const QSplitter* splitter : {pane.GetSplitterHorizontal(), pane.GetSplitterVertical()}) {
            // Both splitters have 3-pixel handles and refuse to let any pane be dragged down to
            // nothing.
            QCOMPARE(splitter->handleWidth(), 3);
            QVERIFY(!splitter->childrenCollapsible());
        }
        QCOMPARE(pane.GetSplitterHorizontal()->orientation(), Qt::Horizontal);
        QCOMPARE(pane.GetSplitterVertical()->orientation(), Qt::Vertical);
        QCOMPARE(pane.GetEditor()->objectName(), QStringLiteral("plainTextEditInput"));
        QCOMPARE(pane.GetEditFrame()->objectName(), QStringLiteral("frameEdit"));
        QCOMPARE(pane.GetEditor()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(pane.GetEditor()->frameShape(), QFrame::NoFrame);
    }

    void labelsAtConstruction()
    {
        CMovablePlaintextWidget pane;
        // Both labels carry the same rich text with a placeholder link and a link style, have no
        // context menu, and do not open links themselves, so a click reaches the pane as a signal
        // instead.
        for (const char* name : {"labelWebsiteTop", "labelWebsite"}) {
            const QLabel* l = label(pane, name);
            QVERIFY(l->text().contains(QLatin1String("<a href=\"dummy\">")));
            QVERIFY(l->text().contains(QLatin1String("a { text-decoration: none; color: lightblue; }")));
            QCOMPARE(l->contextMenuPolicy(), Qt::NoContextMenu);
            QVERIFY(!l->openExternalLinks());
            // What the audience reads is the address the build was configured with.
            QTextDocument shown;
            // Rendering the HTML drops the markup and style, leaving only the visible text to
            // compare with kWebLabelText.
            shown.setHtml(l->text());
            QCOMPARE(shown.toPlainText(), QString::fromUtf8(kWebLabelText));
        }
        QCOMPARE(label(pane, "labelWebsiteTop")->text(), label(pane, "labelWebsite")->text());
        // At first only the bottom label is shown.
        QVERIFY(label(pane, "labelWebsiteTop")->isHidden());
        QVERIFY(!label(pane, "labelWebsite")->isHidden());
    }

    void placeLabels_data()
    {
        QTest::addColumn<QString>("calls");
        QTest::addColumn<bool>("topShown");
        QTest::addColumn<bool>("bottomShown");

        // Each letter of calls is one call, in order: T and B call SetWeblabelTop with true or
        // false, and H calls HideWeblabels; a later SetWeblabelTop shows a label again after
        // hiding.
        QTest::addRow("top") << "T" << true << false;
        QTest::addRow("back to bottom") << "TB" << false << true;
        QTest::addRow("hidden") << "TH" << false << false;
        QTest::addRow("shown again after hiding") << "HT" << true << false;
    }

    void placeLabels()
    {
        QFETCH(QString, calls);
        QFETCH(bool, topShown);
        QFETCH(bool, bottomShown);

        CMovablePlaintextWidget pane;
        for (const QChar call : calls) {
            if (call == QLatin1Char('H'))
                pane.HideWeblabels();
            else
                pane.SetWeblabelTop(call == QLatin1Char('T'));
        }
        QCOMPARE(!label(pane, "labelWebsiteTop")->isHidden(), topShown);
        QCOMPARE(!label(pane, "labelWebsite")->isHidden(), bottomShown);
    }

    void clickOnLinkReportsOtherEdge_data()
    {
        QTest::addColumn<bool>("top");
        QTest::addRow("top label reports bottom") << true;
        QTest::addRow("bottom label reports top") << false;
    }

    // A click on the shown label's link emits sig_WeblabelPositionChanged once, with true standing
    // for the top edge, here the edge opposite the clicked label.
    void clickOnLinkReportsOtherEdge()
    {
        QFETCH(bool, top);

        Fixture f;
        f.pane->SetWeblabelTop(top);
        QLabel* clicked = label(*f.pane, top ? "labelWebsiteTop" : "labelWebsite");
        QSignalSpy spy(f.pane, &CMovablePlaintextWidget::sig_WeblabelPositionChanged);

        // The label is right-aligned: the link ends at its right edge.
        QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(clicked->width() - 8, clicked->height() / 2));

        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), !top);
        // The pane leaves moving the labels to its owner.
        QVERIFY(!clicked->isHidden());
    }

    void resetMargins_data()
    {
        QTest::addColumn<QSize>("paneSize");
        QTest::addColumn<bool>("marginsEmpty");

        // A pane of 1000 by 400 with margins of one twentieth gives 50 : 900 : 50 across and 20 :
        // 360 : 20 down.
        QTest::addRow("1000 x 400: 1 : 18 : 1 both ways") << QSize(1000, 400) << false;
        QTest::addRow("tall and narrow") << QSize(300, 900) << false;
        // Both splitters take c from the height: below 20 pixels it is 0,
        // however wide the pane is.
        QTest::addRow("height below 20 gives empty margins") << QSize(600, 15) << true;
    }

    void resetMargins()
    {
        QFETCH(QSize, paneSize);
        QFETCH(bool, marginsEmpty);

        Fixture f(paneSize);
        QSplitter* horizontal = f.pane->GetSplitterHorizontal();
        QSplitter* vertical = f.pane->GetSplitterVertical();
        // Start far from the default proportions, so a pass shows that ResetMargins changed the
        // sizes.
        horizontal->setSizes({paneSize.width() / 3, paneSize.width() / 3, paneSize.width() / 3});
        vertical->setSizes({paneSize.height() / 4, paneSize.height() / 2, paneSize.height() / 4});

        f.pane->ResetMargins();

        if (marginsEmpty) {
            QCOMPARE(horizontal->sizes().first(), 0);
            QCOMPARE(horizontal->sizes().last(), 0);
            QCOMPARE(vertical->sizes().first(), 0);
            QCOMPARE(vertical->sizes().last(), 0);
        } else {
            QVERIFY2(atDefaultProportions(horizontal), sizesText(horizontal).constData());
            QVERIFY2(atDefaultProportions(vertical), sizesText(vertical).constData());
        }
    }

    void pressOnPane_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("editorMenu");
        QTest::addColumn<bool>("reset");

        // A right click on any margin or on the border resets the margins unless the editor has
        // its own context menu; the left and middle clicks tested here leave them alone.
        QTest::addRow("right click, left margin, no editor menu") << "frameLeft" << Qt::RightButton << false << true;
        QTest::addRow("right click, top margin, no editor menu") << "frameTop" << Qt::RightButton << false << true;
        QTest::addRow("right click, right margin, no editor menu") << "frameRight" << Qt::RightButton << false << true;
        QTest::addRow("right click, bottom margin, no editor menu") << "frameBottom" << Qt::RightButton << false << true;
        QTest::addRow("right click on the border, no editor menu") << "frameEdit" << Qt::RightButton << false << true;
        QTest::addRow("right click, editor has its menu") << "frameLeft" << Qt::RightButton << true << false;
        QTest::addRow("left click") << "frameLeft" << Qt::LeftButton << false << false;
        QTest::addRow("middle click") << "frameBottom" << Qt::MiddleButton << false << false;
    }

    void pressOnPane()
    {
        QFETCH(QString, target);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, editorMenu);
        QFETCH(bool, reset);

        Fixture f;
        // The editor's context-menu policy decides whether a right click on the pane resets the
        // margins.
        f.pane->GetEditor()->setContextMenuPolicy(editorMenu ? Qt::DefaultContextMenu : Qt::NoContextMenu);
        QSplitter* horizontal = f.pane->GetSplitterHorizontal();
        QSplitter* vertical = f.pane->GetSplitterVertical();
        // Sizes away from the default proportions, read back afterwards because the splitter may
        // adjust what it was given to fit its space.
        horizontal->setSizes({300, 394, 300});
        vertical->setSizes({100, 194, 100});
        const QList<int> draggedH = horizontal->sizes();
        const QList<int> draggedV = vertical->sizes();

        QWidget* widget = f.pane->findChild<QWidget*>(target);
        // On the border frame: inside its left margin, beside the editor.
        const QPoint at = target == QLatin1String("frameEdit") ? QPoint(1, widget->height() / 2) : widget->rect().center();
        QTest::mouseClick(widget, button, {}, at);

        if (reset) {
            QVERIFY2(atDefaultProportions(horizontal), sizesText(horizontal).constData());
            QVERIFY2(atDefaultProportions(vertical), sizesText(vertical).constData());
        } else {
            QCOMPARE(horizontal->sizes(), draggedH);
            QCOMPARE(vertical->sizes(), draggedV);
        }
    }

    void borderHidesInPlace()
    {
        Fixture f;
        CAutohideBorderFrame* frame = f.pane->GetEditFrame();
        const QRect shownText = f.pane->GetEditor()->geometry();
        const QRect shownContents = frame->contentsRect();
        QCOMPARE(frame->frameWidth(), 3); // drawn by the pane's "QFrame#frameEdit" rule

        // A 20 ms time-out keeps the waits short; QTRY_COMPARE polls until the border hides.
        frame->SetAutoHideTimeout(20);
        QEvent leave(QEvent::Leave);
        // sendEvent delivers the leave at once, starting the time-out as if the pointer had left
        // the frame.
        QApplication::sendEvent(frame, &leave);
        QTRY_COMPARE(frame->styleSheet(), QStringLiteral("#frameEdit{border:3px solid none;}"));
        QTest::qWait(60); // past another time-out: it stays hidden
        QVERIFY(!frame->styleSheet().isEmpty());
        // The hidden border keeps its width, so the text does not move.
        QCOMPARE(frame->contentsRect(), shownContents);
        QCOMPARE(f.pane->GetEditor()->geometry(), shownText);

        // Resizing the pane resizes the frame, which shows the border again.
        f.pane->resize(f.pane->size() + QSize(30, 30));
        // An empty style sheet means the pane's own rule draws the border again.
        QVERIFY(frame->styleSheet().isEmpty());
    }
};

QTEST_MAIN(TestMovablePlaintextWidget)
#include "tst_movableplaintextwidget.moc"
