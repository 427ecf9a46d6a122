#pragma once

#include <QMap>
#include <QString>
#include <QVariantMap>

// One abbreviation list: abbreviation -> long form, kept sorted by abbreviation
// in UTF-16 code-unit order (digits < upper case < lower case). Abbreviations are
// unique and case-sensitive; long forms may be empty. Copies share the map
// until the first write, so lists are held by value and passed by pointer.
class CShortforms : public QMap<QString, QString>
{
public:
    CShortforms() = default;
};

// The settings file's form of a list: abbreviation -> long form as a string variant.
QVariantMap ShortformsToVariantMap(const CShortforms& shortforms);

// Fills the list from a settings map, taking every value by its string conversion
// (null, objects and arrays give an empty long form). Replaces the list's content
// unless merge is set; either way the whole list ends without U+2029.
void VariantMapToShortforms(CShortforms* shortforms, const QVariantMap& map, bool merge);

// Drops every U+2029 paragraph separator from the long forms (not the abbreviations).
void RemoveParagraphSeparators(CShortforms* shortforms);

// Moves one entry to the target list, replacing an entry of the same abbreviation
// there. An entry the source lacks arrives with an empty long form. A null target,
// or a target that is the source itself, changes nothing.
void MoveShortform(CShortforms* source, const QString& abbreviation, CShortforms* target);
