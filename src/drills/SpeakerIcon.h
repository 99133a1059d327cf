#pragma once
// The loudspeaker picture of the drills' replay buttons, drawn rather than stored.
#include <QIcon>
#include <QSize>

QIcon speakerIcon(QSize size);
