#pragma once
// Marks a widget that is not a button but answers a click (a card label, a movie
// with a click handler), so that the click check of the tests finds it and makes
// sure nothing lies on top of it. Whoever installs the click handler marks it.
#include <QWidget>

inline constexpr char clickableProperty[] = "clickable";

inline void markClickable(QWidget *widget)
{
    widget->setProperty(clickableProperty, true);
}
