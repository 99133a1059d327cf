#pragma once
// The word-pair quiz, opened by the topic chooser in its panel.
#include <QWidget>

class Tfrm_jinfanci_study : public QWidget
{
    Q_OBJECT
public:
    explicit Tfrm_jinfanci_study(QWidget *parent = nullptr);
};
