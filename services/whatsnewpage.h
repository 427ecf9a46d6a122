#pragma once

#include <QString>
#include <QVariantMap>

// The what's-new page comes from the network, so its pictures are bounded:
// a page with its pictures is some hundred kilobytes and holds a handful of
// pictures, and a text browser takes about a millisecond to show each one.
// Far above that, the page is shown as text without its pictures.
inline constexpr qsizetype kMaxWhatsNewPageChars = 8 * 1024 * 1024;
inline constexpr int kMaxWhatsNewPictures = 100;

// Replaces every src='name' (single quotes, the name at least one character,
// up to the next quote) whose name is a key of resources by
// src='data:image/PNG;base64,<the resource>'; a resource that is not plain
// Base64 stays out, so that it cannot end the attribute. One pass, in time
// linear in the page and its pictures. When the result would hold more than
// kMaxWhatsNewPictures pictures or kMaxWhatsNewPageChars characters, the
// page comes back unchanged.
QString InsertWhatsNewPictures(const QString& page, const QVariantMap& resources);
