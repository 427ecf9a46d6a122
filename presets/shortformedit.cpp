/*
 * Every abbreviation passes through AbbreviationFromInput first, and ReplacesLongForm is the
 * shared overwrite test; the two query functions only read the list, while ApplyShortformEdit
 * writes it.
 */
#include "presets/shortformedit.h"

QString AbbreviationFromInput(const QString& typed)
{
    return typed.trimmed();
}

bool ReplacesLongForm(const CShortforms& list, const QString& key, const QString& text)
{
    const auto it = list.constFind(key);
    return it != list.cend() && it.value() != text;
}

QStringList ApplyShortformEdit(CShortforms* list, const ShortformCellEdit& edit)
{
    if (!list)
        return {};
    const QString key = AbbreviationFromInput(edit.key);
    if (edit.promptRow) {
        if (edit.column != kAbbreviationColumn || key.isEmpty() || list->contains(key))
            return {};
        list->insert(key, edit.text);
        return {key};
    }
    if (edit.column != kAbbreviationColumn) {
        list->insert(key, edit.text);
        return {key};
    }
    QStringList touched;
    // oldKey is removed untrimmed, as the row showed it; renaming 'ab' to 'ab' removes and
    // reinserts it, and the test below keeps it in touched only once.
    if (list->remove(edit.oldKey) > 0)
        touched << edit.oldKey;
    if (!key.isEmpty()) {
        list->insert(key, edit.text);
        if (key != edit.oldKey || touched.isEmpty())
            touched << key;
    }
    return touched;
}

QString ShortformEditReplaces(const CShortforms& list, const ShortformCellEdit& edit)
{
    const QString key = AbbreviationFromInput(edit.key);
    // An entry row that keeps its own key edits only its own entry, so it replaces nothing
    // unasked.
    if (edit.column != kAbbreviationColumn || key.isEmpty() || (!edit.promptRow && key == edit.oldKey))
        return QString();
    return ReplacesLongForm(list, key, edit.text) ? key : QString();
}

bool MoveReplacesEntry(const CShortforms& source, const QString& key, const CShortforms& target)
{
    // A missing source entry counts as an empty long form, so it replaces any target entry with a
    // non-empty one.
    return &source != &target && ReplacesLongForm(target, key, source.value(key));
}
