#pragma once
// Built-in unit name lists per volume: the volume's name, then the names of the
// units that have characters (volume 1 leaves out its pinyin unit).
#include <QString>
#include <QStringList>

// volume as text ("1" ... "12"); any other value gives an empty list.
QStringList unitNameList(const QString &volume);
