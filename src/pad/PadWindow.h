#pragma once
// The pad's window "手写输入": a small window that stays on top and never takes
// the keyboard focus, so that the field the child is filling in keeps it. The
// writing square, undo and clear, and up to ten candidates as big buttons; a
// candidate goes to Kelvano (or to the clipboard when none runs or no blank takes
// it, which the hint line under them says). Kelvano can raise it.
#include "pad/PadRecognizer.h"

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

namespace pad {

class PadClient;
class WritingSquare;

class PadWindow : public QWidget
{
    Q_OBJECT
public:
    PadWindow(PadRecognizer &recognizer, PadClient *client, QWidget *parent = nullptr);

    WritingSquare *square{};
    QPushButton *btnUndo{}, *btnClear{};
    std::array<QPushButton *, 10> candidates{};
    QLabel *lblState{};

    // Recognise what is written and show the candidates.
    void recognize();
    // Send a candidate: to Kelvano, else to the clipboard (and say so); the square
    // is cleared.
    void choose(const QString &character);

private:
    void showState();
    // The character went to the clipboard: no Kelvano, or no blank had the focus.
    void showCopied(const QString &character);

    PadRecognizer &m_recognizer;
    PadClient *m_client{};
};

} // namespace pad
