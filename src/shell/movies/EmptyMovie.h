#pragma once
// The player given for a built-in movie name the program does not carry: it holds
// no movie and ignores every operation.
#include "BuiltinMovie.h"

class EmptyMovie : public BuiltinMovie
{
    Q_OBJECT
public:
    explicit EmptyMovie(QWidget *parent = nullptr) : BuiltinMovie(1, 1000, false, parent)
    {
        BuiltinMovie::load(false);
    }

protected:
    void load(bool) override {}
};
