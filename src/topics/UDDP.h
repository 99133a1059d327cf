#pragma once
// The matching game, opened by the topic chooser in its panel.
#include <QWidget>

class TfrmDDP : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmDDP(QWidget *parent = nullptr);
};
