#include "presets/shortformedit.h"

QStringList ApplyShortformEdit(CShortforms* list, const ShortformCellEdit& edit)
{
    if (!list)
        return {};
    if (edit.promptRow) {
        if (edit.column != kAbbreviationColumn || edit.key.isEmpty() || list->contains(edit.key))
            return {};
        list->insert(edit.key, edit.text);
        return {edit.key};
    }
    if (edit.column != kAbbreviationColumn) {
        list->insert(edit.key, edit.text);
        return {edit.key};
    }
    QStringList touched;
    if (list->remove(edit.oldKey) > 0)
        touched << edit.oldKey;
    if (!edit.key.isEmpty()) {
        list->insert(edit.key, edit.text);
        if (edit.key != edit.oldKey || touched.isEmpty())
            touched << edit.key;
    }
    return touched;
}
