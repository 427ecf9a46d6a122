#pragma once

#include "presets/presetbase.h"
#include "presets/shortforms.h"

// A section of abbreviation lists; this class holds the auto-correction lists
// (list key "list"), its two subclasses the shortform and speaker lists. A
// preset is an object whose list key holds abbreviation -> long form. m_list is
// the selected preset's list; its address never changes, so the editor and the
// panes may keep pointers to it.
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

    CShortforms m_list;

protected:
    CPresetAutocorrect(QVariantMap* root, const QString& sectionKey);

    // The list becomes exactly the list map under listKey (empty when missing or not an object).
    void ListFromVariantMap(const QVariantMap& values, const QString& listKey);
    QVariantMap ListToVariantMap(const QString& listKey) const;
};
