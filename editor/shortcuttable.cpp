#include "editor/shortcuttable.h"

#include <QKeyEvent>
#include <QString>

#include <algorithm>

namespace {

constexpr int kCtrl = Qt::ControlModifier;
constexpr int kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
constexpr int kCtrlKeypad = Qt::ControlModifier | Qt::KeypadModifier;

// The default rows in search order. Command 4 (the clock) deliberately comes
// last; 12 to 15 are four keys for the same font-size step. Ctrl with the
// keypad's "+" and "-" changes the font size too: where "=" needs Shift
// (German, Nordic, Dutch layouts) the keypad is the key at hand, and the chord
// would otherwise type its character.
constexpr CShortcutEntry kDefaultShortcuts[] = {
    { 1, "", Qt::Key_N, kCtrl, false },
    { 2, "", Qt::Key_O, kCtrl, false },
    { 3, "", Qt::Key_S, kCtrl, false },
    { 5, "", Qt::Key_F4, 0, false },
    { 6, "", Qt::Key_F5, 0, false },
    { 7, "", Qt::Key_F6, 0, false },
    { 8, "", Qt::Key_F7, 0, false },
    { 9, "", Qt::Key_F9, 0, false },
    { 10, "", Qt::Key_F11, 0, false },
    { 11, "", Qt::Key_F12, 0, false },
    { 12, "", Qt::Key_Equal, kCtrl, false },
    { 13, "", Qt::Key_Equal, kCtrlShift, false },
    { 14, "", Qt::Key_Plus, kCtrl, false },
    { 15, "", Qt::Key_Plus, kCtrlShift, false },
    { 16, "", Qt::Key_Minus, kCtrl, false },
    { 14, "", Qt::Key_Plus, kCtrlKeypad, false },
    { 16, "", Qt::Key_Minus, kCtrlKeypad, false },
    { 4, "", Qt::Key_F1, kCtrl, false },
};

} // namespace

CShortcutTable::CShortcutTable()
{
    for (const CShortcutEntry& entry : kDefaultShortcuts)
        append(entry);
}

shortcut_command_t CShortcutTable::CommandForKeyEvent(const QKeyEvent* event) const
{
    if (!event)
        return 0;
    const int key = event->key();
    // The keypad bit stays in: Ctrl with the keypad's "+" has a row of its own.
    const int modifiers = event->modifiers().toInt() & Qt::KeyboardModifierMask;
    for (const CShortcutEntry& entry : *this) {
        if (entry.key != 0 && entry.key == key && entry.modifiers == modifiers)
            return entry.command;
    }
    return 0;
}

shortcut_command_t CShortcutTable::CommandForName(const QString& text) const
{
    if (text.isEmpty())
        return 0;
    for (const CShortcutEntry& entry : *this) {
        if (entry.name && text == QLatin1String(entry.name))
            return entry.command;
    }
    return 0;
}

bool CShortcutTable::HasNamedRows() const
{
    return std::any_of(cbegin(), cend(), [](const CShortcutEntry& entry) { return entry.name && entry.name[0]; });
}

bool CShortcutTable::ExpandsFirst(shortcut_command_t command) const
{
    for (const CShortcutEntry& entry : *this) {
        if (entry.command == command)
            return entry.expandFirst;
    }
    return false;
}
