#include "editor/insertspecialsymbolsdialog.h"
#include "importexport/dialogs/importexportpresetsdialog.h"
#include "listpanes/addshortformdialog.h"
#include "mainwindow/aboutdialog.h"
#include "mainwindow/mainwindow.h"
#include "platform/settings.h"
#include "presets/presets.h"
#include "services/dialogs/httpupdatecheckerwidget.h"
#include "services/dialogs/preferencesdialog.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsupport.h"
#include "tests/mainwindow/programlanguage.h"
#include "widgets/enternamedialog.h"
#include "widgets/lineeditext.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <memory>

// Alt and a letter reach one control of a window, menu or dialog only when no
// other text there has the same accelerator; otherwise the key goes to
// whichever comes first (Alt+F to a panel's field instead of the File menu).
// Each place is gathered from the real widgets, in English and in each
// catalogue, so a new text or translation is checked where it is shown.

namespace {

// The character after the single "&" of text, in lower case; a null
// character when there is none ("&&" is a plain "&").
QChar Accelerator(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return text.at(i + 1).toLower();
        ++i;
    }
    return QChar();
}

// Texts that are shown together, under the name of their place.
struct Group
{
    QString where;
    QStringList texts;
};

// The texts with accelerators that widget shows itself.
QStringList OwnTexts(const QWidget* widget)
{
    QStringList texts;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        texts << button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
        texts << label->text();
    else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
        texts << box->title();
    else if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    return texts;
}

// Every way the texts under root can be on screen together: one list for
// each choice of page in its stacks (the pages of a tab widget too). Windows
// of their own among the children and the widgets in skip are left out.
QList<QStringList> ShownTogether(const QWidget* root, const QList<const QWidget*>& skip)
{
    const QList<QWidget*> children = root->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (const auto* stack = qobject_cast<const QStackedWidget*>(root)) {
        QList<QStringList> pages;
        for (int i = 0; i < stack->count(); ++i)
            pages += ShownTogether(stack->widget(i), skip);
        return pages;
    }
    QList<QStringList> together{OwnTexts(root)};
    for (const QWidget* child : children) {
        if (child->isWindow() || skip.contains(child))
            continue;
        QList<QStringList> combined;
        const QList<QStringList> choices = ShownTogether(child, skip);
        for (const QStringList& before : std::as_const(together))
            for (const QStringList& choice : choices)
                combined.append(before + choice);
        together = combined;
    }
    return together;
}

void AddMenu(const QMenu* menu, const QString& where, QList<Group>* groups)
{
    Group group{where, {}};
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        group.texts << action->text();
        if (action->menu())
            AddMenu(action->menu(), where + QStringLiteral(" > ") + action->text(), groups);
    }
    groups->append(group);
}

// The context menu of field as the user opens it: the toolkit's entries and
// its owner's actions.
QStringList ContextMenuTexts(QLineEdit* field)
{
    QStringList texts;
    // The menu runs its own event loop: it is read and closed from there.
    QTimer reader;
    reader.setInterval(10);
    QObject::connect(&reader, &QTimer::timeout, field, [&texts, &reader] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        reader.stop();
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text();
        menu->close();
    });
    reader.start();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(field, &event);
    return texts;
}

// The places of window: its controls (page by page, with the texts in
// alsoShown), the menus of its buttons and the context menus of its fields.
void AddWindow(QWidget* window, const QString& where, const QStringList& alsoShown,
               const QList<const QWidget*>& skip, QList<Group>* groups)
{
    const QList<QStringList> together = ShownTogether(window, skip);
    for (const QStringList& texts : together)
        groups->append({where, alsoShown + texts});
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const auto* tool = qobject_cast<const QToolButton*>(button);
        if (tool && tool->menu())
            AddMenu(tool->menu(), where + QStringLiteral(", menu of ") + button->objectName(), groups);
    }
    for (CLineEditExt* field : window->findChildren<CLineEditExt*>())
        groups->append({where + QStringLiteral(", context menu of ") + field->objectName(),
                        ContextMenuTexts(field)});
}

// "where: 'a' and 'b' share Alt+x" for every clash in the groups.
QStringList Clashes(const QList<Group>& groups)
{
    QStringList clashes;
    for (const Group& group : groups) {
        QHash<QChar, QString> taken;
        for (const QString& text : group.texts) {
            const QChar key = Accelerator(text);
            if (key.isNull())
                continue;
            if (taken.contains(key))
                clashes << QStringLiteral("%1: \"%2\" and \"%3\" share Alt+%4")
                               .arg(group.where, taken.value(key), text, key);
            else
                taken.insert(key, text);
        }
    }
    clashes.removeDuplicates();
    return clashes;
}

} // namespace

class TestMainWindowMnemonics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Scribant"));
        ScribantTest::failOnConnectionWarnings();
    }

    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        QVERIFY(ScribantTest::sandboxMainWindowRun(*m_home));
    }

    void cleanup()
    {
        // Destroyed translators leave the application on their own.
        m_language.reset();
        QDir::setCurrent(QDir::tempPath());
        m_home.reset();
    }

    void fileMenuKeyWithTheAppearancePanelShown_data() { addLanguages(); }

    // The File menu's key opens the File menu while the appearance panel,
    // whose first field once had the same key, is shown.
    void fileMenuKeyWithTheAppearancePanelShown()
    {
        QFETCH(QString, locale);
        m_language = std::make_unique<ScribantTest::CProgramLanguage>(locale);
        const QChar key = Accelerator(QCoreApplication::translate("MainWindow", "&File"));
        QVERIFY(key.unicode() >= 'a' && key.unicode() <= 'z');

        ScribantTest::CScriptedPrompt prompt;
        MainWindow window(nullptr, &prompt);
        window.slot_ShowWithActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(ScribantTest::child<QWidget>(&window, "frameAppearance")->isVisible());
        auto* fileMenu = ScribantTest::child<QMenu>(&window, "menu_File");
        auto* fontSize = ScribantTest::child<QSpinBox>(&window, "spinBoxEditorFontSize");
        QVERIFY(fontSize->isVisible());
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);

        QTest::keyClick(focus, char(key.unicode()), Qt::AltModifier);
        QTRY_VERIFY(fileMenu->isVisible());
        QVERIFY(!fontSize->hasFocus());
        QTest::keyClick(fileMenu, Qt::Key_Escape);
        QTRY_VERIFY(!fileMenu->isVisible());
        QVERIFY(window.close());
    }

    void noSharedAccelerators_data() { addLanguages(); }

    void noSharedAccelerators()
    {
        QFETCH(QString, locale);
        m_language = std::make_unique<ScribantTest::CProgramLanguage>(locale);
        QList<Group> groups;

        ScribantTest::CScriptedPrompt prompt;
        MainWindow window(nullptr, &prompt);
        window.slot_ShowWithActivate();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto* menuBar = ScribantTest::child<QMenuBar>(&window, "menuBar");
        QStringList titles;
        for (const QAction* action : menuBar->actions()) {
            titles << action->text();
            AddMenu(action->menu(), QStringLiteral("menu ") + action->text(), &groups);
        }
        groups.append({QStringLiteral("menu bar"), titles});
        // The second screen's panel repeats the first one's keys by design:
        // the key moves between the two fields.
        AddWindow(&window, QStringLiteral("main window"), titles,
                  {ScribantTest::child<QWidget>(&window, "widgetAppearanceSettingsSecondscreen")}, &groups);

        CInsertSpecialSymbolsDialog symbols;
        AddWindow(&symbols, QStringLiteral("special symbols"), {}, {}, &groups);
        CAddShortformDialog quickAdd(nullptr, &symbols);
        AddWindow(&quickAdd, QStringLiteral("add abbreviation"), {}, {}, &groups);
        CPresets presets;
        CImportExportPresetsDialog transfer(&presets, nullptr, &prompt);
        AddWindow(&transfer, QStringLiteral("import/export"), {}, {}, &groups);
        CPreferencesDialog preferences(&presets);
        AddWindow(&preferences, QStringLiteral("preferences"), {}, {}, &groups);
        CSettings settings(m_home->filePath(QStringLiteral("about.ini")));
        CAboutDialog about(nullptr, &settings);
        AddWindow(&about, QStringLiteral("about"), {}, {}, &groups);
        CHttpUpdateCheckerWidget update;
        AddWindow(&update, QStringLiteral("update check"), {}, {}, &groups);
        CEnterNameDialog name(nullptr, QStringLiteral("checkbox"), QStringLiteral("name"));
        AddWindow(&name, QStringLiteral("name"), {}, {}, &groups);

        // The places really were found.
        const auto named = [&groups](const QString& where) {
            return std::count_if(groups.cbegin(), groups.cend(), [&where](const Group& g) { return g.where == where; });
        };
        QVERIFY(named(QStringLiteral("menu ") + QCoreApplication::translate("MainWindow", "&File")) == 1);
        QVERIFY(named(QStringLiteral("main window")) >= 6); // three tabs with two quick-insert pages each
        QVERIFY(named(QStringLiteral("add abbreviation")) == 1);
        QVERIFY(std::any_of(groups.cbegin(), groups.cend(), [](const Group& g) {
            return g.where.contains(QLatin1String("menu of toolButtonPresetMenu")) && g.texts.size() == 4;
        }));
        QVERIFY(std::any_of(groups.cbegin(), groups.cend(), [](const Group& g) {
            return g.where.contains(QLatin1String("context menu of lineEditShortformText")) && g.texts.size() > 5;
        }));

        const QStringList clashes = Clashes(groups);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
        QVERIFY(window.close());
    }

private:
    static void addLanguages()
    {
        QTest::addColumn<QString>("locale");
        QTest::addRow("English") << QStringLiteral("en_US");
        QTest::addRow("Dutch") << QStringLiteral("nl_NL");
        QTest::addRow("Swedish") << QStringLiteral("sv_SE");
    }

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<ScribantTest::CProgramLanguage> m_language;
};

QTEST_MAIN(TestMainWindowMnemonics)
#include "tst_mainwindow_mnemonics.moc"
