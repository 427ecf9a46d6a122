#include "editor/autocorrectedit.h"
#include "editor/shortcuttable.h"
#include "presets/shortforms.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Until the main window exists, the main editor alone is the window: the
    // default shortcut table, empty lists, and the general preset's default
    // keys (Ctrl+Space expands, Tab avoids) and capitals.
    CShortcutTable shortcuts;
    CShortforms shortforms;
    CShortforms speakers;
    CShortforms autocorrections;
    CAutoCorrectEdit editor;
    editor.SetShortcutTable(&shortcuts);
    editor.SetTriggerKey(true, Qt::ControlModifier, Qt::Key_Space);
    editor.SetAvoidKey(true, Qt::NoModifier, Qt::Key_Tab);
    editor.SetAutoCapital(true, true);
    editor.SetAutoCorrectLists(&shortforms, &speakers, &autocorrections);
    editor.resize(900, 600);
    editor.show();
    return app.exec();
}
