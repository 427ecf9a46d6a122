#pragma once

#include "presets/presetbase.h"
#include "presets/shortforms.h"

// A section of abbreviation lists; this class holds the auto-correction lists
// (list key "list"), its two subclasses the shortform and speaker lists. A
// preset is an object whose list key holds abbreviation -> long form. m_list is
// the selected preset's list; its address never changes, so the editor and the
// panes may keep pointers to it. Removing the section's last preset leaves an
// empty "<default>", so that entries put into m_list can always be stored.
class CPresetAutocorrect : public CPresetBase
{
public:
    explicit CPresetAutocorrect(QVariantMap* root);
    // Takes over the other section's presets and its list; the selection and
    // the root map of this section stay its own.
    CPresetAutocorrect& operator=(const CPresetAutocorrect& other);

    void SetDefaults() override;
    void FromVariantMap(const QVariantMap& values) override;
    QVariantMap ToVariantMap() const override;

    // The printed overview: heading, then one table with a title row (name and
    // entry count) and one row per entry for each named preset, in the given
    // order. Names, abbreviations and long forms are escaped, so user text is
    // printed as written and never read as markup, and the table keeps their
    // blanks and tabs as they stand (white-space: pre-wrap). A name that is no preset
    // gives a count of 0. Reads the stored presets, not m_list.
    QString ListsToHtml(const QStringList& names, const QString& heading) const;

    CShortforms m_list;

    // The key under which a preset of this section stores its list.
    const QString& GetListKey() const { return m_listKey; }

protected:
    // A preset of the section stores its list under listKey.
    CPresetAutocorrect(QVariantMap* root, const QString& sectionKey, const QString& listKey);

private:
    QString m_listKey;
};
