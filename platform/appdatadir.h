#pragma once

#include <QDir>
#include <QString>

// The data folder's name inside AppDataFolder(): the settings of every
// copy of the program live there.
inline constexpr char kDataFolderName[] = ".karnodex";

// The user's home folder: $HOME when it is an absolute path, else the one
// the user database gives for this user. Never the current folder; empty
// when neither tells.
QString HomeFolder();

// The per-user folder that holds the data folder: the XDG config home
// ($XDG_CONFIG_HOME when it is an absolute path, else HomeFolder()/.config).
// Empty when there is no home folder either.
QString AppDataFolder();

// The data folder subFolder inside AppDataFolder(), made with its parents
// when missing: the one place that holds the settings. The result is always
// that folder, never the one above it nor the current folder. When it cannot
// be made or entered (a link to a drive that is not there, a file in its
// place), problem, when given, names the folder and says why, translated;
// otherwise problem is emptied. With a problem nothing is to be read from
// or written into the folder returned (without any home folder its path is
// empty).
QDir GetAppDataDir(const QString& subFolder, QString* problem = nullptr);
