#pragma once

#include <QList>
#include <QtGlobal>

class QKeyEvent;
class QString;

// A command the main window runs for a shortcut key; 0 means no command.
typedef quint16 shortcut_command_t;

// One row of the shortcut table. `name`, typed as text, runs the command;
// `expandFirst` makes the editor expand the abbreviation before the cursor
// before it hands the command on. Every default row has an empty name and
// the flag off.
struct CShortcutEntry
{
    shortcut_command_t command;
    const char* name;  // static, zero-terminated, Latin-1
    int key;           // Qt::Key; 0 means the row has no key
    int modifiers;     // Qt::KeyboardModifiers that must be held, exactly
    bool expandFirst;
};

// Maps key presses and typed names to command codes. Holds its own copies of
// the default rows in their fixed order; the order is the search order, and
// the first matching row wins. Never changed after construction.
class CShortcutTable : public QList<CShortcutEntry>
{
public:
    CShortcutTable();

    // The command of the first row whose key equals the event's key and whose
    // modifiers equal the event's keyboard modifiers exactly; 0 for none or null.
    shortcut_command_t CommandForKeyEvent(const QKeyEvent* event) const;
    // The command of the first row whose name equals text (case-sensitive);
    // 0 for an empty text or no match.
    shortcut_command_t CommandForName(const QString& text) const;
    // Whether any row has a name, i.e. whether CommandForName can ever find one.
    bool HasNamedRows() const;
    // The expand-first flag of the first row carrying command; false for none.
    bool ExpandsFirst(shortcut_command_t command) const;
};
