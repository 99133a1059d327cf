#pragma once
// The texts of the special topics that depend on a number: the volume captions
// of the chooser and the clock of the quiz and the game.
#include <QString>

// "一年级上 ▼" ... "六年级下 ▼": the chooser's volume label (1 ... 12).
QString volumeLabelCaption(int volume);
// "一年级上册·" ... "六年级下册·": the start of the list title.
QString volumePrefix(int volume);
// "一年级上" ... "六年级下": the items of the volume menu.
QString volumeMenuCaption(int volume);

// The last two characters of "0" followed by n: 5 -> "05", 42 -> "42", 100 -> "00".
QString lastTwoDigits(int n);
// "用时：" + minutes + "分" + seconds + "秒", each of them two digits.
QString clockText(int seconds);
