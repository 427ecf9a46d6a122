#pragma once

#include <QByteArray>
#include <QVariantMap>

// Writes a settings root map in the settings file's own layout: UTF-8 without
// byte-order mark, CR LF line breaks, every object on a new line indented two
// spaces per level with its members on that line joined by ", ", keys in
// ascending UTF-16 order. The same map always gives the same bytes.
//
// Strings escape only backslash, quotation mark, \b, \f, \n, \r and \t; every
// other character is written as raw UTF-8, except an unpaired surrogate, which
// UTF-8 cannot hold: it is written as its \uXXXX escape. Integers stay integers; a
// floating-point number uses %g with 6 significant digits when that reads back
// as the same value, and the shortest exact form otherwise, so numbers that
// other products put into the file are never changed.
// sizeHint (bytes) avoids regrowing the buffer, e.g. the size of the last file written.
QByteArray SettingsMapToJson(const QVariantMap& root, qsizetype sizeHint = 0);
