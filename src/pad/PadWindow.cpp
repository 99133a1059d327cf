/*
 * Builds the pad window: a writing square with undo and clear, a two-column grid of ten candidate
 * buttons, and a one-line hint. Each change to the strokes reruns recognition. A clicked candidate
 * is sent through the client, or else copied to the clipboard, and then the square is cleared. The
 * client's signals update the hint and the recogniser's volume and can raise the window. With a
 * null client, the window works with the clipboard only.
 */
#include "pad/PadWindow.h"

#include "pad/PadClient.h"
#include "pad/WritingSquare.h"
#include "shell/Fonts.h"
#include "shell/PadProtocol.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pad {
namespace {

// Gives the undo and clear buttons one shared look. NoFocus means a click never takes the focus
// from the field being filled in.
QPushButton *padButton(const QString &text, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFocusPolicy(Qt::NoFocus);
    b->setFont(windowsFont(QStringLiteral("宋体"), 16, true));
    b->setMinimumHeight(40);
    b->setStyleSheet(QStringLiteral(
        "QPushButton { color: #1d3557; background: #e8f1fb; border: 1px solid #8cb6db;"
        " border-radius: 6px; padding: 4px 10px; }"
        "QPushButton:hover { background: #d3e6f8; } QPushButton:pressed { background: #b7d6f2; }"));
    return b;
}

} // namespace

PadWindow::PadWindow(PadRecognizer &recognizer, PadClient *client, QWidget *parent)
    : QWidget(parent), m_recognizer(recognizer), m_client(client)
{
    setObjectName(QStringLiteral("frm_pad"));
    setWindowTitle(padlink::windowTitle);
    // Staying on top keeps the pad visible. Together with WA_ShowWithoutActivating, not accepting
    // focus leaves the keyboard focus in the other window's field.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xf3, 0xf6, 0xf9));
    pal.setColor(QPalette::WindowText, QColor(0x1d, 0x35, 0x57));
    setPalette(pal);
    setAutoFillBackground(true);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    column->addLayout(row);
    auto *left = new QVBoxLayout;
    square = new WritingSquare(this);
    square->setFixedSize(300, 300);
    left->addWidget(square);
    auto *tools = new QHBoxLayout;
    btnUndo = padButton(QStringLiteral("撤销"), "btnUndo", this);
    btnClear = padButton(QStringLiteral("清除"), "btnClear", this);
    tools->addWidget(btnUndo);
    tools->addWidget(btnClear);
    left->addLayout(tools);
    row->addLayout(left);

    auto *grid = new QGridLayout;
    grid->setSpacing(6);
    // Button i sits at row i / 2, column i % 2; for example, i = 5 goes to row 2, column 1. Every
    // button stays hidden until recognition fills it.
    for (int i = 0; i < int(candidates.size()); ++i) {
        auto *b = new QPushButton(this);
        b->setObjectName(QStringLiteral("candidate%1").arg(i));
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(76, 64);
        b->setFont(windowsFont(QStringLiteral("楷体_GB2312"), 40));
        b->setStyleSheet(
            QStringLiteral("QPushButton { color: #111; background: white; border: 2px solid "
                           "#c9d6e3; border-radius: 8px; }"
                           "QPushButton:hover { border-color: #3d9be9; background: #f0f7ff; }"
                           "QPushButton:pressed { background: #d3e6f8; }"));
        b->hide();
        // The text is read at click time, so a click sends whatever candidate the button shows
        // then.
        connect(b, &QPushButton::clicked, this, [this, b] { choose(b->text()); });
        grid->addWidget(b, i / 2, i % 2);
        candidates[size_t(i)] = b;
    }
    auto *right = new QVBoxLayout;
    right->addLayout(grid);
    right->addStretch(1);
    auto *holder = new QWidget(this);
    // The width is two candidate buttons plus the grid spacing: 2 × 76 + 6 = 158.
    holder->setFixedWidth(2 * 76 + 6);
    holder->setLayout(right);
    row->addWidget(holder);
    // The hint runs under the square and the candidates, on one line.
    lblState = new QLabel(this);
    lblState->setObjectName(QStringLiteral("lblState"));
    lblState->setFont(windowsFont(QStringLiteral("宋体"), 16));
    lblState->setWordWrap(false);
    column->addWidget(lblState);

    // Undo and clear are wired to the square, so any stroke change they cause reaches recognize
    // through this one connection.
    connect(square, &WritingSquare::strokesChanged, this, &PadWindow::recognize);
    connect(btnUndo, &QPushButton::clicked, square, &WritingSquare::undo);
    connect(btnClear, &QPushButton::clicked, square, &WritingSquare::clear);
    // Without a client, none of these signals are connected and the hint keeps the clipboard
    // wording.
    if (m_client) {
        connect(m_client, &PadClient::connectionChanged, this, &PadWindow::showState);
        connect(m_client, &PadClient::volumeChanged, this,
                [this](int volume) { m_recognizer.setVolume(volume); });
        connect(m_client, &PadClient::copiedToClipboard, this, &PadWindow::showCopied);
        connect(m_client, &PadClient::raiseRequested, this, [this] {
            showNormal();
            raise();
        });
    }
    showState();
}

void PadWindow::recognize()
{
    // Asks for exactly as many candidates as there are buttons. Buttons past the end of the result
    // get empty text and are hidden, and choose ignores empty text.
    const Candidates found = m_recognizer.recognize(square->strokes(), int(candidates.size()));
    for (size_t i = 0; i < candidates.size(); ++i) {
        const bool shown = qsizetype(i) < found.size();
        candidates[i]->setText(shown ? found[qsizetype(i)].character : QString());
        candidates[i]->setVisible(shown);
    }
}

void PadWindow::choose(const QString &character)
{
    if (character.isEmpty())
        return;
    // A missing client or a failed send both fall back to the clipboard; the null check
    // short-circuits before sendText.
    const bool sent = m_client && m_client->sendText(character);
    if (!sent) {
        QApplication::clipboard()->setText(character);
        showCopied(character);
    }
    // The square is cleared whether the character was sent or copied.
    square->clear();
}

void PadWindow::showCopied(const QString &character)
{
    // When connected, the client was reached but nothing took the character, so the longer message
    // is used; otherwise the character was only copied.
    lblState->setText(m_client && m_client->connected()
                          ? QStringLiteral("没有选中的答题框，“%1”已复制到剪贴板。").arg(character)
                          : QStringLiteral("“%1”已复制到剪贴板。").arg(character));
}

void PadWindow::showState()
{
    // When neither the zinnia model nor a median table is loaded, this message overrides both
    // connection hints.
    if (!m_recognizer.ready())
        lblState->setText(QStringLiteral("没有找到手写识别的字库，无法识别。"));
    else if (m_client && m_client->connected())
        lblState->setText(QStringLiteral("在格子里写一个字，点选右边的字，就会写进答题框。"));
    else
        lblState->setText(QStringLiteral("在格子里写一个字，点选右边的字，会复制到剪贴板。"));
}

} // namespace pad
