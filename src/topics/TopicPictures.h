#pragma once
// The pictures of the special-topic windows, drawn by the program: the
// background, heading and banner ribbons, the six tiles, the hover highlight,
// the return button and the game's bottom strip.
#include <QColor>
#include <QPixmap>
#include <QSize>

// The soft sky-and-meadow background of the chooser (and, copied, of its list
// and of the game).
QPixmap topicBackground(QSize size);
// A ribbon behind a heading or a title, in the topic's colour (0 antonyms, 1 synonyms,
// 2 the volume label, 3 the list and game banner).
QPixmap ribbonPicture(QSize size, int kind);
// Tile of a topic (0 antonyms, 1 synonyms) and action (0 list, 1 quiz, 2 game).
QPixmap tilePicture(int topic, int action);
// The hover highlight, 130 x 102.
QPixmap hoverPicture();
// The list's return button.
QPixmap returnPicture();
// The strip across the bottom of the game.
QPixmap bottomStripPicture(QSize size);
// Its colour, a dark green (lighter at the top, darker at the bottom).
QColor stripColor();
